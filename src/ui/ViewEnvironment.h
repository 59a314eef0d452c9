#pragma once

#include "settings/AccentPalette.h"
#include "settings/SchemeColor.h"
#include "settings/SettingsValueTypes.h"
#include "settings/ThemeTokens.h"
#include "ui/HintCenter.h"

#include <QEvent>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tovanel {

class HintCenter;

// The values every view of the kit reads from the window it sits in: colour scheme, interface scale, accent and
// theme colours, the motion switches, the pointer-hand switch, the popup's hint centre and the label of the settings
// row around a control. A container hands its value to its whole subtree; any widget below may override fields for
// its own subtree. Widgets that depend on it repaint on an EnvironmentChangeEvent, which every widget of a subtree
// receives when a value above it changes.
struct ViewEnvironment {
    ColorScheme colorScheme = ColorScheme::light;
    double uiScale = 1.0;
    AccentPalette accent = AccentPalette::defaultPalette();
    ThemeTokens theme = ThemeTokens::environmentDefault();
    // The desktop asked for less motion: slides, fades and state animations are off.
    bool reduceMotion = false;
    // Off while a window is being set up, so its first layout does not animate.
    bool animationsArmed = true;
    // A subtree may turn the pointing hand off; hover still reports.
    bool showsPointerHandCursor = true;
    // The popup's hint centre; none outside popup content, so hints there never show.
    QPointer<HintCenter> hintCenter;
    // The label of the settings row around a control, its fallback accessible name.
    std::optional<QString> controlLabel;
    // Raised each time the popup is shown: file previews look at their files again when it changes.
    qint64 previewRevalidationToken = 0;
    // Whether such a look first goes back to the file's icon until the checked preview arrives.
    bool previewRevalidationFlashesOnRefresh = true;

    // Whether fades and slides run: armed and not reduced.
    bool animates() const { return animationsArmed && !reduceMotion; }
    QColor resolve(const SchemeColor& color) const { return color.resolve(colorScheme); }

    using Modifier = std::function<void(ViewEnvironment&)>;

    // The environment a widget sees: the application's value with every override from the top-level widget down to
    // the widget itself applied in that order. Null gives the application's value.
    static ViewEnvironment of(const QWidget* widget);
    // Adds an override for the widget's subtree (replacing an earlier one of the same widget) and notifies the
    // subtree.
    static void setOverride(QWidget* widget, Modifier modifier);
    static void clearOverride(QWidget* widget);

    // The value at the root of every window; starts with the defaults above and reduceMotion from the desktop once
    // it has answered. Setting it notifies every widget.
    static const ViewEnvironment& application();
    static void setApplication(const ViewEnvironment& environment);

    // The interface scale of the stored interface size: 0.9, 1.0 or 1.15.
    static double scaleFor(InterfaceSize size);
};

// Sent (not posted) to every widget of a subtree whose environment may have changed.
class EnvironmentChangeEvent : public QEvent {
public:
    EnvironmentChangeEvent();
    static QEvent::Type eventType();
};

// Sends an EnvironmentChangeEvent to the widget and every widget below it and schedules a repaint of each.
void notifyEnvironmentChanged(QWidget* root);

} // namespace tovanel
