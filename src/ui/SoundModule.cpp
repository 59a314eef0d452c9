#include "ui/SoundModule.h"

#include "platform/Log.h"

#include <dlfcn.h>
#include <optional>

namespace tovanel {

std::optional<SoundModule> SoundModule::load(const char* fileName, QString& failure)
{
    // Never closed: the player it makes lives for the run.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        failure = error != nullptr ? QString::fromLocal8Bit(error) : QString::fromLatin1(fileName);
        return std::nullopt;
    }
    SoundModule module;
    module.makePlayer = reinterpret_cast<SoundModule::MakePlayer>(dlsym(handle, SoundModule::kMakePlayerName));
    if (module.makePlayer == nullptr) {
        failure = QStringLiteral("%1 lacks its function").arg(QString::fromLatin1(fileName));
        return std::nullopt;
    }
    return module;
}

const SoundModule* SoundModule::get()
{
    static const std::optional<SoundModule> module = [] {
        QString failure;
        std::optional<SoundModule> found = load(kFileName, failure);
        if (!found) {
            log::Logger(QStringLiteral("capture")).failed(QStringLiteral("loading the sound player"), failure);
        }
        return found;
    }();
    return module ? &*module : nullptr;
}

} // namespace tovanel
