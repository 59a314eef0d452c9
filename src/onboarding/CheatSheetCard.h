#pragma once

#include "core/keys/PopupBindings.h"
#include "popup/model/keys/CheatSheetContent.h"
#include "popup/model/values/PopupModelTypes.h"
#include "settings/AccentPalette.h"
#include "settings/SettingsValueTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tovanel {

class TovanelButton;

// What the card shows: the bindings and settings its rows come from, the page it was opened from and how much it
// shows. Fixture groups or essentials, when given, replace the computed ones.
struct CheatSheetCardInputs {
    PopupBindings bindings;
    ThemeID themeID = ThemeID::graphite;
    AccentPalette accent = AccentPalette::defaultPalette();
    double uiScale = 1.0;
    bool enterCopies = false;
    QStringList keepOpenCaps;
    bool webSearchOff = false;
    // The height budget the rows' limit comes from: the popup screen's visible height less 116.
    double maxHeight = 700;
    // The tallest the card's window may be (the screen's visible height less the insets; 0: no bound). The rows
    // scroll sooner when the rest of the card, as this language and size draw it, leaves them less than their budget.
    double maxCardHeight = 0;
    std::optional<QList<CheatSheetGroup>> fixtureGroups;
    CheatSheetTier tier = CheatSheetTier::Essentials;
    CheatSheetContext context = CheatSheetContext::list;
    bool activeIsImage = false;
    std::optional<QList<CheatSheetRow>> fixtureEssentials;
};

// The keyboard cheat sheet: a card listing the popup's shortcuts as bound. The essentials tier is a narrow card with
// the essential rows and an "All shortcuts" button; the full tier is a wide card with the Basics band and every group
// in two columns, titled for its page. The rows scroll in a block of fixed height when they are taller than the
// budget allows. It never takes the keyboard: a press anywhere on the card dismisses it, except on "All shortcuts",
// which expands it. Screen readers hear it as it shows: its first group is a notification named by the title, its
// rows labels of their action and keys.
//
// Its window is transparent with compositing: the card then sits in a 50-point margin that holds its two shadows.
// Without compositing the card fills its window, opaque, with neither margin nor shadows, and the window is shaped to
// its outline.
class CheatSheetCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMargin = 50;
    static constexpr double kCornerRadius = 12; // not scaled
    static constexpr double kPadding = 18;

    CheatSheetCard(CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand,
        QWidget* parent = nullptr);

    // New inputs for a card of the same identity: the content is built again when its look or rows changed; the
    // measured height stays until the next measurement.
    void setInputs(CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand);
    const CheatSheetCardInputs& inputs() const { return m_inputs; }
    QString identity() const;

    void setTranslucent(bool translucent);
    bool translucent() const { return m_translucent; }

    QList<CheatSheetGroup> groups() const;
    QList<CheatSheetRow> essentials() const;
    double rowsMaxHeight() const;
    // The height the rows show at most: their budget, or less when the rest of the card leaves less room in the
    // window.
    double rowsLimit() const;
    double estimatedRowsHeight() const;
    double rowsHeight() const { return m_rowsHeight; }
    bool rowsOverflow() const;
    // The scroll area around the rows while they scroll; none while they show directly.
    QScrollArea* rowsScrollArea() const { return m_scroll; }
    QWidget* rowsContent() const { return m_rowsContent; }
    TovanelButton* allShortcutsButton() const { return m_allShortcuts; }
    // The visible card inside the widget (the widget less the margin) and its outline.
    QRectF cardRect() const;
    QPainterPath outline() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyEnvironment();
    bool sameRows(const CheatSheetCardInputs& previous) const;
    void build();
    QWidget* buildEssentials();
    QWidget* buildFull();
    QWidget* buildRowsEssentials();
    QWidget* buildRowsFull(const QString& title);
    void announceOnShow(QWidget* group, const QString& title);
    QWidget* groupBlock(const QList<CheatSheetGroup>& groups, int index);
    void measureRows();
    void placeRows();
    double margin() const;
    double scale() const { return m_inputs.uiScale; }
    double contentWidth() const;

    CheatSheetCardInputs m_inputs;
    std::function<void()> m_onDismiss;
    std::function<void()> m_onExpand;
    bool m_translucent = true;
    double m_rowsHeight = 0;
    double m_besideRows = -1; // the card's height less its rows, once measured
    QVBoxLayout* m_outer = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_rowsHolder = nullptr;
    QPointer<QWidget> m_rowsContent;
    QScrollArea* m_scroll = nullptr;
    TovanelButton* m_allShortcuts = nullptr;
    bool m_measurePending = false;
    ColorScheme m_builtScheme = ColorScheme::light; // the scheme the texts were coloured for
};

} // namespace tovanel
