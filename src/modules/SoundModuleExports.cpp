// The sound module: Qt Multimedia's sound effect behind the function ui/SoundModule.h names, so that the program
// itself does not load Qt Multimedia and its audio libraries at start.
#include "ui/SoundModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

namespace {

// Qt Multimedia's sound effect: the file is decoded on Qt's sample thread and played through the default output, so
// neither making the player nor starting it waits for an audio device. Without a device (a bare X server, CI) the
// effect reports an error and the sound falls back to the beep.
class SoundEffectPlayer final : public tovanel::CopyConfirmationSound::Player {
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

} // namespace

extern "C" __attribute__((visibility("default"))) tovanel::CopyConfirmationSound::Player* tovanel_make_sound_player(
    const QString& resourcePath)
{
    if (!QCoreApplication::instance()) {
        return nullptr;
    }
    return new SoundEffectPlayer(resourcePath);
}

static_assert(std::is_same_v<decltype(&tovanel_make_sound_player), tovanel::SoundModule::MakePlayer>);
