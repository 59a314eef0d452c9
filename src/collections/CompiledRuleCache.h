#pragma once

#include "collections/CompiledRule.h"
#include "core/rules/CollectionRule.h"

#include <QHash>
#include <QUuid>

#include <memory>

namespace tovanel {

// One compiled rule per owner id (a collection, a context's extra rule), compiled again only when the rule changes.
// Compile errors are kept like compiled rules: a broken rule is not recompiled until it is edited. Main thread only.
class CompiledRuleCache {
public:
    // The rule compiled, from the cache while the owner's rule is unchanged.
    CompileOutcome compiled(const QUuid& id, const CollectionRule& rule)
    {
        if (const auto cached = m_entries.constFind(id); cached != m_entries.constEnd() && (*cached)->rule == rule)
            return (*cached)->compiled;
        auto entry = std::make_shared<const Entry>(Entry {rule, CompiledRule::compile(rule)});
        m_entries.insert(id, entry);
        return entry->compiled;
    }
    void remove(const QUuid& id) { m_entries.remove(id); }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        CollectionRule rule;
        CompileOutcome compiled;
    };
    QHash<QUuid, std::shared_ptr<const Entry>> m_entries;
};

} // namespace tovanel
