#pragma once

#include "ui/controls/TovanelButton.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

class EasedFlag;
class OptionalHoverHint;
class PaintedView;

// What a dropdown button of the filter bar shows.
struct DropdownButtonFace {
    QString systemImage;
    // An application's icon, drawn instead of the symbol.
    QIcon appIcon;
    QString label;
    // A filter of this dropdown is in force: accent capsule, icon shown.
    bool active = false;
    bool open = false;
    // Text and chevron; off, the button shows its icon alone.
    bool showLabel = true;
    std::optional<QString> tooltip;
};

// The pill in the filter bar that opens a dropdown. It fires on the mouse press, once per press: the release of that
// press, a drag away and back, or a release outside fire nothing more; Space on a focused button and an accessible
// press fire through the ordinary click. Its object name is "filter.dropdown." and its id, its spoken name the label
// followed by " filter".
class DropdownButton final : public TovanelButton {
    Q_OBJECT

public:
    DropdownButton(const QString& id, std::function<void()> action, QWidget* parent = nullptr);

    void setFace(const DropdownButtonFace& face);
    const DropdownButtonFace& face() const { return m_face; }

    // The press that fired has not been released yet (its click must not fire again).
    bool firedOnDown() const { return m_firedOnDown; }
    // The size the face asks for.
    static QSizeF naturalSize(const DropdownButtonFace& face, double uiScale);
    OptionalHoverHint& hoverHint() const { return *m_hint; }
    // 0 closed, 1 open, between while the change animates.
    double openProgress() const;

    // The spoken name: "<label> filter".
    static QString accessibleLabel(const QString& label);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void clickedByButton();
    void syncHint();
    void resetFiredOnDown();

    std::function<void()> m_action;
    DropdownButtonFace m_face;
    bool m_firedOnDown = false;
    bool m_wasArmed = true;
    PaintedView* m_view;
    OptionalHoverHint* m_hint;
    // The open state as drawn: the chevron's turn and the open capsule's fill.
    EasedFlag* m_openEase;
};

} // namespace tovanel
