/*
 * Opens a library at run time, looks up one function in it and hands the result out as a shared
 * pointer that may be null.
 */
#include "ui/SoundModule.h"

#include "platform/RuntimeModule.h"

namespace tovanel {

std::optional<SoundModule> SoundModule::load(const char* fileName, QString& failure)
{
    // Never closed: the player it makes lives for the run.
    std::optional<RuntimeModule> opened = RuntimeModule::open(fileName, failure);
    if (!opened)
        return std::nullopt;
    SoundModule module;
    module.makePlayer = opened->function<SoundModule::MakePlayer>(SoundModule::kMakePlayerName);
    // Checked after the look-up, so a failure here returns nothing rather than a module without
    // its function.
    if (!opened->foundAll(failure))
        return std::nullopt;
    return module;
}

const SoundModule* SoundModule::get()
{
    return RuntimeModule::loadOnce<SoundModule>("capture", "loading the sound player");
}

} // namespace tovanel
