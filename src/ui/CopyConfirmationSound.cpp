#include "ui/CopyConfirmationSound.h"

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace tovanel {

namespace {

// Qt Multimedia's sound effect: the file is decoded on Qt's sample thread and played through the default output, so
// neither making the player nor starting it waits for an audio device. Without a device (a bare X server, CI) the
// effect reports an error and the sound falls back to the beep.
class SoundEffectPlayer final : public CopyConfirmationSound::Player {
public:
    explicit SoundEffectPlayer(const QString& resourcePath)
        // Owned by the application, so it is gone before Qt Multimedia shuts down; the player outlives neither.
        : m_effect(new QSoundEffect(QCoreApplication::instance()))
    {
        m_effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    }

    bool isPlaying() const override { return m_effect && m_effect->isPlaying(); }

    void restart() override
    {
        if (!m_effect) {
            return;
        }
        m_effect->stop();
        m_effect->play();
    }

    bool hasFailed() const override { return !m_effect || m_effect->status() == QSoundEffect::Error; }

private:
    QPointer<QSoundEffect> m_effect;
};

const log::Logger& captureLog()
{
    static const log::Logger logger(QStringLiteral("capture"));
    return logger;
}

CopyConfirmationSound::Dependencies systemDependencies()
{
    CopyConfirmationSound::Dependencies dependencies;
    dependencies.makePlayer = [](const QString& path) -> std::unique_ptr<CopyConfirmationSound::Player> {
        if (!QCoreApplication::instance()) {
            return nullptr;
        }
        return std::make_unique<SoundEffectPlayer>(path);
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
        m_playerMade = true;
        if (const std::optional<QString> path = locateResource(m_dependencies.resourceExists)) {
            m_player = m_dependencies.makePlayer(*path);
        }
    }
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
    if (current->isPlaying() && m_lastStart && now - *m_lastStart < kRestartInterval) {
        return;
    }
    current->restart();
    m_lastStart = now;
}

} // namespace tovanel
