#pragma once

#include "clipboard/ClipboardEntry.h"
#include "collections/GuardedRegex.h"
#include "core/ClipboardContentType.h"
#include "core/rules/CollectionRule.h"
#include "history/SearchQuery.h"

#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace tovanel {

class CompiledRule;

// The rule text of one item, built at most once per evaluation of one rule, and only when a condition needs it.
class MatchableTextBox {
public:
    explicit MatchableTextBox(const ClipboardEntry& entry)
        : m_entry(entry)
    { }
    const ClipboardEntry& entry() const { return m_entry; }
    const QString& text();

private:
    const ClipboardEntry& m_entry;
    std::optional<QString> m_cached;
};

// The outcome of one regular-expression step of a rule.
enum class RegexVerdict { matched, notMatched, indeterminate };

struct CompiledCondition {
    struct ContentContains {
        HistorySearch::Needle needle;
    };
    struct NoteContains {
        HistorySearch::Needle needle;
    };
    struct TypeIs {
        ClipboardContentType type;
    };
    struct SourceApp {
        QString bundleID;
        QString name;
    };
    struct Regex {
        GuardedRegex regex;
    };
    struct HasNote { };
    using Test = std::variant<ContentContains, NoteContains, TypeIs, SourceApp, Regex, HasNote>;

    Test test;
    bool negated = false;

    // The test's result exclusive-or `negated`; an undecided regular expression makes the condition false whatever
    // its negation.
    bool evaluate(const ClipboardEntry& entry, MatchableTextBox& box, const CompiledRule& rule) const;
};

struct CompiledForm {
    struct Simple {
        HistorySearch::Needle needle;
    };
    struct Advanced {
        GroupOperator op = GroupOperator::all;
        QList<CompiledCondition> conditions;
    };
    std::variant<Simple, Advanced> value;
};

// Why a rule could not be compiled: the first invalid pattern in condition order, with the engine's reason.
struct RuleCompileError {
    QString pattern;
    QString reason;

    bool operator==(const RuleCompileError&) const = default;
    // “Invalid regular expression “<pattern>”: <reason>”.
    QString description() const;
};

// A rule compiled once: needles prepared, regular expressions compiled. Shared between threads by reference; the form
// never changes, and the two flags through which evaluation reports an undecided regular expression are guarded by
// the rule's own lock.
class CompiledRule {
public:
    static Result<std::shared_ptr<CompiledRule>, RuleCompileError> compile(const CollectionRule& rule);

    explicit CompiledRule(CompiledForm form)
        : m_form(std::move(form))
    { }
    CompiledRule(const CompiledRule&) = delete;
    CompiledRule& operator=(const CompiledRule&) = delete;

    const CompiledForm& form() const { return m_form; }
    // True for the advanced form holding at least one regular-expression condition.
    bool hasRegexCondition() const;

    // A regular expression of this rule exceeded its budget; latched for the life of the compiled rule.
    bool didTimeOut() const;
    void setDidTimeOut(bool value) const;
    // A regular expression of this rule could not start in time; cleared by the runner of each pass.
    bool wasIndeterminate() const;
    void setWasIndeterminate(bool value) const;

    // Whether the item satisfies the rule. Blocks while a regular expression is guarded; an undecided one counts as
    // no match here (read the flags to tell).
    bool matches(const ClipboardEntry& entry) const;

    // One guarded regular-expression step over the text (cut to the character limit), setting the flags.
    RegexVerdict evaluateRegex(const GuardedRegex& regex, const QString& text) const;

private:
    CompiledForm m_form;
    mutable std::mutex m_lock;
    mutable bool m_didTimeOut = false;
    mutable bool m_wasIndeterminate = false;
};

using CompileOutcome = Result<std::shared_ptr<CompiledRule>, RuleCompileError>;

// Whether the item came from the application: by bundle identifier when one is given, else by name, each compared
// whole and ignoring letter case; false when both are empty or the item lacks the field compared.
bool sourceAppMatches(const ClipboardEntry& entry, const QString& bundleID, const QString& name);

} // namespace tovanel
