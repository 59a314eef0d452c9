/*
 * Holds a single process-wide pointer that it never deletes; installed() returns null before
 * install() is called.
 */
#include "platform/PrimarySelection.h"

namespace tovanel {

namespace {

PrimarySelection* g_installed = nullptr;

} // namespace

void PrimarySelection::install(PrimarySelection* selection)
{
    g_installed = selection;
}

PrimarySelection* PrimarySelection::installed()
{
    return g_installed;
}

} // namespace tovanel
