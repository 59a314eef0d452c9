#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// A shared module of ours that the program opens at run time instead of linking it: found like a shared library (on
// the program's run path) and never closed, since what its functions hand out lives for the run. Each function asked
// for and not found is noted, so that one failure names every function the file lacks.
class RuntimeModule {
public:
    // The opened module; nothing, with the loader's reason in `failure` (else the file's name), when it cannot open.
    static std::optional<RuntimeModule> open(const char* fileName, QString& failure);

    // The function the module exports under `name`; null, and noted, when it has none.
    template<typename Function> Function function(const char* name) { return reinterpret_cast<Function>(symbol(name)); }
    // Whether every function asked for was found; when not, `failure` names the file and the functions it lacks.
    bool foundAll(QString& failure) const;

    // The module `Module::load` makes of `Module::kFileName`, loaded at the first call and kept; null when it cannot
    // be loaded, with the reason logged once under `category` as the failure of `action`. Safe on any thread.
    template<typename Module> static const Module* loadOnce(const char* category, const char* action)
    {
        static const std::optional<Module> module = [&] {
            QString failure;
            std::optional<Module> loaded = Module::load(Module::kFileName, failure);
            if (!loaded)
                logFailure(category, action, failure);
            return loaded;
        }();
        return module ? &*module : nullptr;
    }

private:
    RuntimeModule(const char* fileName, void* handle);
    void* symbol(const char* name);
    static void logFailure(const char* category, const char* action, const QString& failure);

    QString m_fileName;
    void* m_handle = nullptr;
    QStringList m_missing;
};

} // namespace tovanel
