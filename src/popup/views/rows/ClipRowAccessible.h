#pragma once

#include "popup/views/rows/ClipRowActions.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QDateTime>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

// What the accessible interface of one painted row reads, asked afresh at every query so it always matches the row
// as drawn.
struct ClipRowAccessibleState {
    QString label;
    QString hint;
    bool selected = false;
    QString identifier; // "popup.row." + the item's UUID in upper case
    QRect rect; // in the host widget's coordinates
    QList<ClipRowActions::SpokenAction> actions;

    // The state of a row as it stands: the label from the row line cache's display line with the row's masking, the
    // hint from the bindings, the named actions.
    static ClipRowAccessibleState forRow(const ClipRowRender& row, const ClipRowSettings& settings,
        const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash, const QRect& rect,
        const QDateTime& now = QDateTime::currentDateTime());
};

// The accessible element of one painted row of a list or grid (rows have no widget of their own): name = the spoken
// label, description = the hint, the selected state and the named actions in order; it has no children (the note field
// edited over a row is a widget, and a widget's element names its widget parent, the list, as its parent). Qt 6.4 has
// no identifier role: the identifier is the text of QAccessible::UserText,
// the one carrier every row and tile uses.
class ClipRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    using StateProvider = std::function<std::optional<ClipRowAccessibleState>()>;

    // `host` is the widget that paints the row (its parent interface); `provider` answers nothing once the row is
    // gone.
    ClipRowAccessible(QWidget* host, StateProvider provider);

    static constexpr QAccessible::Text kIdentifierText = QAccessible::UserText;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> m_host;
    StateProvider m_provider;
};

} // namespace tovanel
