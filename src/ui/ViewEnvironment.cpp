/*
 * Works out the environment of a widget from one application-wide value and the overrides hung on
 * the widget and its ancestors. Nothing is cached per widget: each read copies the application
 * value and runs the modifiers again. Changing the value or an override therefore only has to
 * store it and then notify the widgets below, which read afresh.
 */
#include "ui/ViewEnvironment.h"

#include "ui/DesktopMotionSetting.h"

#include <QApplication>
#include <QObject>
#include <QWidget>

#include <vector>

namespace tovanel {

namespace {

// The override a widget carries, as a direct child object, so it goes with the widget.
class EnvironmentOverride final : public QObject {
public:
    explicit EnvironmentOverride(QWidget* owner, ViewEnvironment::Modifier modifier)
        : QObject(owner)
        , modifier(std::move(modifier))
    {
        setObjectName(QStringLiteral("tovanel-environment-override"));
    }
    ViewEnvironment::Modifier modifier;
};

EnvironmentOverride* overrideOf(const QWidget* widget)
{
    // The class has no Q_OBJECT, so the object name is what tells an override from other child
    // objects. The search stops at direct children, or a descendant's override would pass for this
    // widget's own.
    return widget->findChild<EnvironmentOverride*>(
        QStringLiteral("tovanel-environment-override"), Qt::FindDirectChildrenOnly);
}

ViewEnvironment& applicationValue()
{
    static ViewEnvironment value = [] {
        ViewEnvironment initial;
        // Runs once, on the first read or write of the application value.
        DesktopMotionSetting::shared().start();
        return initial;
    }();
    return value;
}

} // namespace

ViewEnvironment ViewEnvironment::of(const QWidget* widget)
{
    ViewEnvironment environment = application();
    std::vector<const EnvironmentOverride*> chain;
    // Parents are followed across windows, so a dialog with a parent takes that parent's overrides
    // as well.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* o = overrideOf(w)) {
            chain.push_back(o);
        }
    }
    // The chain was gathered from the widget upwards, so it is run backwards: if a window sets
    // uiScale to 1.15 and a panel inside it to 0.9, the panel's modifier runs last and 0.9 stands.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->modifier(environment);
    }
    return environment;
}

void ViewEnvironment::setOverride(QWidget* widget, Modifier modifier)
{
    if (auto* existing = overrideOf(widget)) {
        existing->modifier = std::move(modifier);
    } else {
        new EnvironmentOverride(widget, std::move(modifier));
    }
    notifyEnvironmentChanged(widget);
}

void ViewEnvironment::clearOverride(QWidget* widget)
{
    if (auto* existing = overrideOf(widget)) {
        // Deleted before the notice goes out, so widgets that read their environment in response
        // no longer find it.
        delete existing;
        notifyEnvironmentChanged(widget);
    }
}

const ViewEnvironment& ViewEnvironment::application()
{
    return applicationValue();
}

void ViewEnvironment::setApplication(const ViewEnvironment& environment)
{
    applicationValue() = environment;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        notifyEnvironmentChanged(w);
    }
}

double ViewEnvironment::scaleFor(InterfaceSize size)
{
    switch (size) {
    case InterfaceSize::compact:
        return 0.9;
    case InterfaceSize::standard:
        return 1.0;
    case InterfaceSize::large:
        return 1.15;
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return 1.0;
}

EnvironmentChangeEvent::EnvironmentChangeEvent()
    : QEvent(eventType())
{ }

QEvent::Type EnvironmentChangeEvent::eventType()
{
    // Registered once and kept, because each registration hands out a new number and receivers
    // compare against this one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void notifyEnvironmentChanged(QWidget* root)
{
    if (root == nullptr) {
        return;
    }
    // A widget may rebuild its children when told (a file preview swapping its content): the ones gone are skipped.
    QList<QPointer<QWidget>> widgets {root};
    for (QWidget* child : root->findChildren<QWidget*>())
        widgets.append(child);
    for (const QPointer<QWidget>& w : widgets) {
        if (!w)
            continue;
        EnvironmentChangeEvent event;
        // Delivered before the call returns, so the event can live on the stack. The handler may
        // delete its own widget, hence the second check before the repaint.
        QCoreApplication::sendEvent(w, &event);
        if (w)
            w->update();
    }
}

} // namespace tovanel
