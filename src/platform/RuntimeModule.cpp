/*
 * Wraps dlopen and dlsym: open() yields a module, symbol() looks functions up and collects the
 * names not found, and foundAll() reports those together, so it has to run after the lookups.
 */
#include "platform/RuntimeModule.h"

#include "platform/Log.h"

#include <dlfcn.h>

namespace tovanel {

RuntimeModule::RuntimeModule(const char* fileName, void* handle)
    : m_fileName(QString::fromLatin1(fileName))
    , m_handle(handle)
{ }

std::optional<RuntimeModule> RuntimeModule::open(const char* fileName, QString& failure)
{
    // RTLD_NOW resolves undefined functions here, so an unresolved one fails the open and not a
    // later call.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears its message when read, so it is called once and kept.
        const char* error = dlerror();
        failure = error != nullptr ? QString::fromLocal8Bit(error) : QString::fromLatin1(fileName);
        return std::nullopt;
    }
    return RuntimeModule(fileName, handle);
}

void* RuntimeModule::symbol(const char* name)
{
    void* found = dlsym(m_handle, name);
    if (found == nullptr)
        m_missing.append(QString::fromLatin1(name));
    return found;
}

bool RuntimeModule::foundAll(QString& failure) const
{
    if (m_missing.isEmpty())
        return true;
    failure = QStringLiteral("%1 lacks %2").arg(m_fileName, m_missing.join(QStringLiteral(", ")));
    return false;
}

void RuntimeModule::logFailure(const char* category, const char* action, const QString& failure)
{
    log::Logger(QString::fromLatin1(category)).failed(QString::fromLatin1(action), failure);
}

} // namespace tovanel
