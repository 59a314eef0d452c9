/*
 * Plays a short sound when asked, falling back to a beep when there is no working player. playNow
 * gets the player from player(), which makes it on first need and keeps it, and restarts it unless
 * it began a moment ago. File check, player, clock and beep come in as functions, so they can be
 * replaced; systemDependencies supplies the real ones.
 */
#include "ui/CopyConfirmationSound.h"

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "ui/SoundModule.h"

#include <QApplication>
#include <QFile>

namespace tovanel {

namespace {

const log::Logger& captureLog()
{
    static const log::Logger logger(QStringLiteral("capture"));
    return logger;
}

CopyConfirmationSound::Dependencies systemDependencies()
{
    CopyConfirmationSound::Dependencies dependencies;
    dependencies.makePlayer = [](const QString& path) -> std::unique_ptr<CopyConfirmationSound::Player> {
        const SoundModule* module = SoundModule::get();
        // Without the module the pointer is null, which leads playNow to beep; otherwise the
        // caller owns the new player.
        return std::unique_ptr<CopyConfirmationSound::Player>(module ? module->makePlayer(path) : nullptr);
    };
    dependencies.resourceExists = [](const QString& path) { return QFile::exists(path); };
    dependencies.uptime = [] { return Clock::system().continuousSeconds(); };
    dependencies.beep = [] {
        // Only a widget application has a platform to beep through.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::beep();
        }
    };
    dependencies.diagnostics = [] { return diagnosticLoggingEnabled(); };
    return dependencies;
}

} // namespace

const QString& CopyConfirmationSound::topLevelResource()
{
    static const QString path = QStringLiteral(":/CopyConfirm.wav");
    return path;
}

const QString& CopyConfirmationSound::soundsFolderResource()
{
    static const QString path = QStringLiteral(":/Sounds/CopyConfirm.wav");
    return path;
}

CopyConfirmationSound::CopyConfirmationSound(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

CopyConfirmationSound::~CopyConfirmationSound() = default;

CopyConfirmationSound& CopyConfirmationSound::shared()
{
    // Kept for the life of the process, like the player it makes.
    static CopyConfirmationSound* const sound = new CopyConfirmationSound(systemDependencies());
    return *sound;
}

void CopyConfirmationSound::play()
{
    shared().playNow();
}

std::optional<QString> CopyConfirmationSound::locateResource(const std::function<bool(const QString&)>& exists)
{
    // The top-level path wins when both exist.
    for (const QString* path : {&topLevelResource(), &soundsFolderResource()}) {
        if (exists(*path)) {
            return *path;
        }
    }
    return std::nullopt;
}

CopyConfirmationSound::Player* CopyConfirmationSound::player()
{
    if (!m_playerMade) {
        // Set before the attempt, so a missing file or a null player is not tried again on later
        // calls.
        m_playerMade = true;
        if (const std::optional<QString> path = locateResource(m_dependencies.resourceExists)) {
            m_player = m_dependencies.makePlayer(*path);
        }
    }
    // A failed player is dropped for good: m_playerMade stays true, so later calls beep.
    if (m_player && m_player->hasFailed()) {
        m_player.reset();
    }
    return m_player.get();
}

void CopyConfirmationSound::playNow()
{
    if (m_dependencies.diagnostics()) {
        captureLog().info(QStringLiteral("copy confirmation sound played"));
    }
    Player* current = player();
    if (!current) {
        m_dependencies.beep();
        return;
    }
    const double now = m_dependencies.uptime();
    // A sound still playing is left alone if it started less than kRestartInterval ago; past that,
    // or once it has ended, it starts over. Skipped calls do not move m_lastStart, so a rapid run
    // of copies cannot put off the next restart.
    if (current->isPlaying() && m_lastStart && now - *m_lastStart < kRestartInterval) {
        return;
    }
    current->restart();
    m_lastStart = now;
}

} // namespace tovanel
