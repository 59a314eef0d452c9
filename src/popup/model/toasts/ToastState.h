#pragma once

#include <QColor>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The one short feedback message the popup shows: a line of text with a symbol (a name the views map to an icon) and
// a tint, optionally with Undo and one action button. Every toast is a new one: two are equal only by identity.
struct ToastState {
    QUuid id;
    QString message;
    QString systemImage;
    QColor tint;
    std::function<void()> undo;
    std::function<void()> action;
    std::optional<QString> actionLabel;

    bool operator==(const ToastState& other) const { return id == other.id; }
};

// The tints of toasts, from the theme's status colours.
namespace ToastTint {
QColor statusGreen();
QColor statusOrange();
QColor statusAmber();
QColor statusRed();
// Secondary ink for quiet outcomes: the light scheme's member, whatever the scheme.
QColor mutedInk();
} // namespace ToastTint

} // namespace tovanel
