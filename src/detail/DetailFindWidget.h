#pragma once

#include "detail/model/DetailFind.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace tovanel {

class DetailFindCounter;
class PaintedView;
class TovanelButton;

// What the find bar hands to its host; the bar owns no find state of its own.
struct DetailFindWidgetCallbacks {
    std::function<void(const QString&)> queryChange = {};
    std::function<void(bool)> focusChange = {};
    std::function<void()> armed = {}; // at the start of arming, before the focus moves
    std::function<void()> focusedUnmount = {}; // the bar leaves the screen while its field has the keyboard
    std::function<void()> next = {};
    std::function<void()> previous = {};
    std::function<void()> close = {};
};

// The find bar floating over the content column of an item's page: the magnifying glass, the find field with the
// match counter laid over its trailing end (in a slot as wide as the widest counter, so typing never moves anything),
// then previous, next and close. The host feeds it the text, the focus, the status and the arm request; the bar
// draws them and arms on request: it reports the arming, takes the keyboard on the next turn and selects the whole
// text on the turn after, so the next keystroke replaces it.
//
// The widget is larger than the bar by the room its two shadows take (shadowMargins); the host places the bar's own
// rectangle with setBarGeometry. Main thread only.
class DetailFindWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kBarHeight = 30;
    static constexpr double kFieldMinWidth = 96;
    static constexpr double kFieldMaxWidth = 150;

    explicit DetailFindWidget(DetailFindWidgetCallbacks callbacks, QWidget* parent = nullptr);
    ~DetailFindWidget() override;

    // The field's text; the field is written only when it differs, so the caret and the selection stay.
    void setQuery(const QString& query);
    QString query() const;
    void setStatus(const std::optional<DetailFindStatus>& status);
    const std::optional<DetailFindStatus>& status() const { return m_status; }
    // The host's focus state: false takes the keyboard away from the field; true gives it the keyboard.
    void setFocusState(bool focused);
    // The host's arm request: arms when it becomes true while the bar shows (and on showing while it is true).
    void setArmOnAppear(bool arm);

    bool hasMatches() const { return m_status && m_status->count > 0; }
    QString counterText() const;
    // The width of the counter's slot at the scale: the widest counter in the counter's font, rounded up, plus 1.
    static double counterWidth(double scale);
    // The bar's width at the scale with the field at the given width (clamped to 96–150 × scale).
    static double barWidth(double scale, double fieldWidth);
    // Room the shadows take around the bar, at the scale.
    static QMargins shadowMargins(double scale);
    // Places the bar's own rectangle, in the parent's coordinates; the field takes what the width leaves.
    void setBarGeometry(const QRect& bar);
    QRect barGeometry() const;

    QLineEdit* field() const { return m_field; }
    TovanelButton* previousButton() const { return m_previous; }
    TovanelButton* nextButton() const { return m_next; }
    TovanelButton* closeButton() const { return m_close; }
    DetailFindCounter* counter() const { return m_counter; }
    bool hadFocus() const { return m_hadFocus; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arm();
    void layoutRow();
    void refreshButtons();
    void noteFocus(bool focused);
    double scale() const;

    DetailFindWidgetCallbacks m_callbacks;
    std::optional<DetailFindStatus> m_status;
    bool m_armOnAppear = false;
    bool m_hadFocus = false;
    bool m_unmountReported = false;
    int m_edits = 0; // the field's edits by the user so far
    QLineEdit* m_field;
    PaintedView* m_glyph;
    DetailFindCounter* m_counter;
    TovanelButton* m_previous;
    TovanelButton* m_next;
    TovanelButton* m_close;
};

} // namespace tovanel
