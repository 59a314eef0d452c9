/*
 * Keeps one process-wide pointer without owning it; installed() returns null until install() sets
 * one.
 */
#include "platform/PointerWatcher.h"

namespace tovanel {

namespace {

PointerWatcher* g_installed = nullptr;

} // namespace

void PointerWatcher::install(PointerWatcher* watcher)
{
    g_installed = watcher;
}

PointerWatcher* PointerWatcher::installed()
{
    return g_installed;
}

} // namespace tovanel
