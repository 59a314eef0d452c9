#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/TextHelpers.h"
#include "detail/ContentEditorInputs.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class ColorPreview;
class ContentEditorField;
class ImagePreview;

// What the editable preview gives the clip preview on every update.
struct ClipPreviewInputs {
    ClipboardEntry entry;
    bool editing = false;
    QString draft;
    std::optional<QString> displayText; // shown instead of the item's text (the formatted alternate)
    bool forceMonospace = false;
    QList<TextRange> findRanges;
    std::optional<qsizetype> findCurrent;
    QSizeF findOcclusion {0, 0};
    int findNavToken = 0;
    int findRefocusToken = 0;
};

struct ClipPreviewCallbacks {
    std::function<void(const QString&)> draftChanged = {};
    std::function<void()> commitShortcut = {};
    std::function<void()> editorBlur = {};
    std::function<void()> activate = {}; // double-click on a file card
    std::function<void()> zoom = {}; // empty: no zoomed view
    std::function<void(const QString&)> pasteboardWriteString = {}; // an own write of plain text
};

// The content area of the detail page: one item shown in full as its kind asks. Text, code and links in the content
// editor on a rounded card (monospaced for code and formatted text), images large, colours as a swatch with value
// rows; files show the file card (picture or icon, name and path, the preview chip). It keeps no state but the
// image's hover; everything comes from its builder on each update.
class ClipPreview final : public QWidget {
    Q_OBJECT
public:
    ClipPreview(const ClipPreviewInputs& inputs, ClipPreviewCallbacks callbacks, QWidget* parent = nullptr);

    void update(const ClipPreviewInputs& inputs);
    // The environment's maximum image height (at least 200; 360 by default).
    void setMaximumImageHeight(double height);

    // The text shown by the text preview: the display text, else the item's text.
    static QString shownText(const ClipPreviewInputs& inputs);
    // Whether the text preview uses the monospaced style.
    static bool usesMonospace(const ClipPreviewInputs& inputs);
    // The find highlight handed to the editor; none without ranges.
    std::optional<DetailFindHighlight> findHighlight(const ClipPreviewInputs& inputs) const;

    ContentEditorField* textEditor() const { return m_textEditor; }
    ImagePreview* imagePreview() const { return m_image; }
    ColorPreview* colorPreview() const { return m_color; }
    QWidget* fileCard() const { return m_file; }
    QWidget* textCard() const { return m_textCard; }

protected:
    bool event(QEvent* event) override;

private:
    ContentEditorInputs textEditorInputs(const ClipPreviewInputs& inputs) const;
    void restyleTextCard();

    ClipPreviewInputs m_inputs;
    ClipPreviewCallbacks m_callbacks;
    QWidget* m_textCard = nullptr;
    ContentEditorField* m_textEditor = nullptr;
    ImagePreview* m_image = nullptr;
    ColorPreview* m_color = nullptr;
    QWidget* m_file = nullptr;
};

} // namespace tovanel
