/*
 * Opens the network library at run time and looks up its one factory function, handing back either
 * the filled table or nothing with a reason.
 */
#include "app/updates/NetworkModule.h"

#include "platform/RuntimeModule.h"

namespace tovanel {

std::optional<NetworkModule> NetworkModule::load(const char* fileName, QString& failure)
{
    // Never closed: the transport it makes lives for the run.
    std::optional<RuntimeModule> opened = RuntimeModule::open(fileName, failure);
    if (!opened)
        return std::nullopt;
    NetworkModule module;
    module.makeFeedTransport
        = opened->function<NetworkModule::MakeFeedTransport>(NetworkModule::kMakeFeedTransportName);
    // Asked after the lookup, so a library lacking the function yields nothing.
    if (!opened->foundAll(failure))
        return std::nullopt;
    return module;
}

const NetworkModule* NetworkModule::get()
{
    return RuntimeModule::loadOnce<NetworkModule>("updates", "loading the network access");
}

} // namespace tovanel
