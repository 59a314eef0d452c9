#pragma once

#include "platform/Result.h"

#include <QString>

#include <functional>
#include <memory>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace tovanel {

// A regular expression of a rule, compiled once with ICU and no flags: case-sensitive, "^" and "$" anchor the whole
// text, "." stops at line breaks. Immutable and shared between threads; each match makes its own matcher.
class GuardedRegex {
public:
    // The engine's description of a pattern it refuses.
    static Result<GuardedRegex, QString> compile(const QString& pattern);

    const QString& pattern() const { return m_pattern; }
    const icu::RegexPattern& icuPattern() const { return *m_compiled; }

    // An unguarded search for the first match over the whole text, on the calling thread. `keepGoing` is asked now
    // and then while a long match runs; false abandons it and the answer is false.
    bool firstMatchUnguarded(const QString& text, const std::function<bool()>& keepGoing = {}) const;

private:
    GuardedRegex(QString pattern, std::shared_ptr<const icu::RegexPattern> compiled);

    QString m_pattern;
    std::shared_ptr<const icu::RegexPattern> m_compiled;
};

// Runs one match of a rule's regular expression on a worker thread of its own lanes and waits for it with two
// deadlines: the work must start within `kStartDeadline`, and once started it has `budget` seconds. A caller that gives
// up tells the worker, which stops the match at its next check instead of running on unseen.
namespace RegexGuard {

enum class Outcome { found, notFound, timedOut, notStarted };

inline constexpr double kMatchBudget = 0.1;
inline constexpr double kStartDeadline = 2.0;
// Longer texts are cut to this many user-perceived characters (extended grapheme clusters) before a match.
inline constexpr int kTextLimit = 20000;

Outcome firstMatch(const GuardedRegex& regex, const QString& text, double budget);

// The first `kTextLimit` characters of the text; the text itself when it has no more.
QString cutToTextLimit(const QString& text);

// Test seams: a hook that runs on the worker before it reports having started (to hold the worker back), and a
// shorter start deadline. Both are process-wide; pass an empty hook and a negative deadline to restore the defaults.
void setBeforeStartHookForTesting(std::function<void()> hook);
void setStartDeadlineForTesting(double seconds);

} // namespace RegexGuard

} // namespace tovanel
