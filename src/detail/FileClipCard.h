#pragma once

#include "clipboard/ClipboardEntry.h"
#include "detail/model/FileQuickLookProbe.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QFont;

namespace tovanel {

class FileContentPreview;
class TovanelButton;

// The detail page's card of a file item: the file's picture or poster frame large (200 to 360 points high, the play
// badge 56 across), else its icon, name and path (two lines at most, cut in the middle). A double click runs the item's
// web action (reveal in the file manager). While the pointer is over the card, an eye chip in its top-right corner
// opens the preview window, once a check on the pool's utility lane has found the file; each hover start, revalidation
// or new path asks again, and an answer for an older trigger or generation is dropped.
class FileClipCard final : public QWidget {
    Q_OBJECT
public:
    FileClipCard(const ClipboardEntry& entry, std::function<void()> activate, std::function<void()> preview,
        QWidget* parent = nullptr);

    // The path as the card's header shows it in a column `width` wide: one line when it fits, else the first line as
    // far as it goes and the rest on a second, cut in the middle when it is still too long.
    static QStringList pathLines(const QString& path, const QFont& font, double width);

    const FileQuickLookProbeState& probeState() const { return m_probe; }
    FileQuickLookProbeTrigger currentTrigger() const;
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    TovanelButton* chip() const { return m_chip; }
    FileContentPreview* content() const { return m_preview; }
    // The file check for tests: how a path's existence is found (off the main thread).
    std::function<bool(const QString&)> fileExists;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void probe();
    void refreshChip();

    ClipboardEntry m_entry;
    std::function<void()> m_activate;
    std::function<void()> m_previewAction;
    FileQuickLookProbeState m_probe;
    bool m_hovering = false;
    int m_hoverGeneration = 0;
    qint64 m_token = 0;
    FileContentPreview* m_preview;
    TovanelButton* m_chip;
    bool m_chipShown = false;
};

} // namespace tovanel
