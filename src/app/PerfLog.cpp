/*
 * Measures named spans of the interface and logs how long after the start each stage was reached.
 * One process-wide State holds the cached switch and the current span: open() fills in the name
 * and start, and the marks read them. The switch is settled once, while the diagnostics setting is
 * asked again for each line.
 */
#include "app/PerfLog.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QTimer>

namespace tovanel::perflog {

namespace {

struct State {
    const UserDefaults* defaults = nullptr;
    std::optional<bool> enabled;
    double start = 0; // seconds; 0 until the first span
    QString name;
};

State& state()
{
    static State instance;
    return instance;
}

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("perflog"));
    return instance;
}

double nowSeconds()
{
    // Time since the epoch is far from 0, which lets a start of 0 mean that no span has been
    // opened.
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void writeElapsed(const QString& name, const QString& stage, double start)
{
    if (!diagnosticsEnabled())
        return;
    // A span begun at 100.000 s and read at 100.045 s is written as +45.0ms.
    const double milliseconds = (nowSeconds() - start) * 1000.0;
    logger().info(QStringLiteral("perflog %1 %2 +%3ms").arg(name, stage, QString::number(milliseconds, 'f', 1)));
}

} // namespace

bool computeSwitch(const UserDefaults* defaults, const std::optional<QByteArray>& environmentValue)
{
    // A stored false does not veto: the environment is still asked, and there only the exact text
    // 1 counts.
    if (defaults && defaults->boolValue(QStringLiteral("TovanelPerfLog")).value_or(false))
        return true;
    return environmentValue && *environmentValue == "1";
}

void useDefaults(const UserDefaults* defaults)
{
    state().defaults = defaults;
}

bool enabled()
{
    State& s = state();
    // Kept after the first answer, so useDefaults() has to run before it; a later change to either
    // source goes unseen.
    if (!s.enabled) {
        const std::optional<QByteArray> environment
            = qEnvironmentVariableIsSet("TOVANEL_PERFLOG") ? std::optional(qgetenv("TOVANEL_PERFLOG")) : std::nullopt;
        s.enabled = computeSwitch(s.defaults, environment);
    }
    return *s.enabled;
}

void open(const QString& name)
{
    if (!enabled())
        return;
    state().start = nowSeconds();
    state().name = name;
    if (diagnosticsEnabled())
        logger().info(QStringLiteral("perflog OPEN %1").arg(name));
}

void mark(const QString& stage)
{
    if (!enabled() || state().start == 0)
        return;
    writeElapsed(state().name, stage, state().start);
}

void firstFrame()
{
    if (!enabled() || state().start == 0)
        return;
    // Queued behind the paint events already posted: the frame the change produced is drawn by then.
    QTimer::singleShot(
        0, [name = state().name, start = state().start] { writeElapsed(name, QStringLiteral("first-frame"), start); });
}

void firstFrameOf(const QString& name)
{
    // If popup-show has replaced popup-query by now, a call for popup-query writes nothing.
    if (enabled() && state().name == name)
        firstFrame();
}

void setEnabledForTesting(std::optional<bool> value)
{
    state().enabled = value;
    state().start = 0;
    state().name.clear();
}

} // namespace tovanel::perflog
