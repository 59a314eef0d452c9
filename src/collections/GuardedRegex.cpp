/*
 * Compiles rule patterns with ICU and runs their matches under time limits. RegexGuard::firstMatch
 * posts the match to a separate pool and waits on a GuardState shared with the worker, first for
 * the start and then for the result. When a wait runs out, the caller sets a flag that the worker
 * reads through the callbacks firstMatchUnguarded hands to ICU. Cutting long texts is a separate
 * step that firstMatch does not take itself, so a caller that wants the limit calls cutToTextLimit
 * first.
 */
#include "collections/GuardedRegex.h"

#include "platform/ConcurrentPool.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/utext.h>

namespace tovanel {

namespace {

QString describeRegexError(UErrorCode status, const UParseError& where)
{
    QString what;
    switch (status) {
    case U_REGEX_MISMATCHED_PAREN:
        what = QStringLiteral("unbalanced parentheses");
        break;
    case U_REGEX_MISSING_CLOSE_BRACKET:
        what = QStringLiteral("missing closing bracket of a character class");
        break;
    case U_REGEX_RULE_SYNTAX:
        what = QStringLiteral("syntax error");
        break;
    case U_REGEX_BAD_ESCAPE_SEQUENCE:
        what = QStringLiteral("unrecognised escape sequence");
        break;
    case U_REGEX_PROPERTY_SYNTAX:
        what = QStringLiteral("invalid Unicode property");
        break;
    case U_REGEX_BAD_INTERVAL:
    case U_REGEX_MAX_LT_MIN:
        what = QStringLiteral("invalid repetition count");
        break;
    case U_REGEX_INVALID_BACK_REF:
        what = QStringLiteral("back reference to a group that does not exist");
        break;
    case U_REGEX_INVALID_RANGE:
        what = QStringLiteral("invalid range in a character class");
        break;
    case U_REGEX_LOOK_BEHIND_LIMIT:
        what = QStringLiteral("look-behind without a bounded length");
        break;
    case U_REGEX_INVALID_FLAG:
        what = QStringLiteral("invalid flag");
        break;
    case U_REGEX_INVALID_CAPTURE_GROUP_NAME:
        what = QStringLiteral("invalid capture group name");
        break;
    default:
        what = QString::fromLatin1(u_errorName(status));
        break;
    }
    // compile() presets the offset to -1, so a position is added only when ICU reported one; 0 is
    // a valid position.
    if (where.offset >= 0)
        return QStringLiteral("%1 at position %2").arg(what).arg(where.offset);
    return what;
}

// Carries the caller's function through ICU's untyped context pointer. It does not own the
// function, so both must outlive the find() call.
struct MatchProgress {
    const std::function<bool()>* keepGoing;
};

// ICU calls this after a number of steps inside one match attempt; false makes find() end with a
// failed status.
UBool U_CALLCONV continueMatch(const void* context, int32_t /*steps*/)
{
    const auto* progress = static_cast<const MatchProgress*>(context);
    return (*progress->keepGoing)() ? true : false;
}

// Asked as the search moves through start positions, which covers a long text where each single
// attempt is too short to reach the step callback.
UBool U_CALLCONV continueFind(const void* context, int64_t /*matchIndex*/)
{
    const auto* progress = static_cast<const MatchProgress*>(context);
    return (*progress->keepGoing)() ? true : false;
}

// The guarded matches run on lanes of their own, never on the shared pool: the passes that wait for them run on the
// shared pool, and a lane taken by its own waiters would never start the work they wait for.
ConcurrentPool& guardLanes()
{
    // Built on first use. With 2 hardware threads the size is max(8, 6) = 8, with 16 it is 20.
    static ConcurrentPool pool(std::max(8, QThread::idealThreadCount() + 4));
    return pool;
}

// Guards the two values below. firstMatch copies them under this lock, so a change reaches only
// later calls.
std::mutex g_testingMutex;
std::function<void()> g_beforeStartHook;
double g_startDeadline = -1;

// Held through a shared_ptr by both caller and worker, because the caller may return while the
// worker still runs. The mutex covers started, done and found; abandoned is atomic because the
// running match polls it without the lock.
struct GuardState {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
    bool found = false;
    std::atomic<bool> abandoned {false};
};

} // namespace

GuardedRegex::GuardedRegex(QString pattern, std::shared_ptr<const icu::RegexPattern> compiled)
    : m_pattern(std::move(pattern))
    , m_compiled(std::move(compiled))
{ }

Result<GuardedRegex, QString> GuardedRegex::compile(const QString& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError where {};
    where.offset = -1;
    // Aliases the QString's buffer without copying it, so the text must stay alive while ICU reads
    // it.
    const icu::UnicodeString source(false, reinterpret_cast<const UChar*>(pattern.utf16()), pattern.size());
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, 0, where, status));
    if (U_FAILURE(status) || !compiled)
        return describeRegexError(status, where);
    return GuardedRegex(pattern, std::shared_ptr<const icu::RegexPattern>(std::move(compiled)));
}

bool GuardedRegex::firstMatchUnguarded(const QString& text, const std::function<bool()>& keepGoing) const
{
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string rather than copying it, so it is declared first and
    // destroyed after the matcher.
    const icu::UnicodeString subject(false, reinterpret_cast<const UChar*>(text.utf16()), text.size());
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->matcher(subject, status));
    if (U_FAILURE(status) || !matcher)
        return false;
    MatchProgress progress {&keepGoing};
    // Calling an empty std::function would throw, so the callbacks are installed only when there
    // is something to call.
    if (keepGoing) {
        matcher->setMatchCallback(continueMatch, &progress, status);
        matcher->setFindProgressCallback(continueFind, &progress, status);
    }
    // ICU calls do nothing when given a failed status; the reset lets the search run even if a
    // callback could not be set.
    status = U_ZERO_ERROR;
    const bool found = matcher->find(status);
    // A search stopped by keepGoing or by an ICU limit ends with a failed status and answers
    // false, just like a plain miss.
    return U_SUCCESS(status) && found;
}

namespace RegexGuard {

// Blocks the caller for at most about the start deadline plus the budget: 2.0 + 0.1 s with the
// default constants.
Outcome firstMatch(const GuardedRegex& regex, const QString& text, double budget)
{
    auto state = std::make_shared<GuardState>();
    std::function<void()> beforeStart;
    double startDeadline = kStartDeadline;
    {
        std::lock_guard lock(g_testingMutex);
        beforeStart = g_beforeStartHook;
        if (g_startDeadline >= 0)
            startDeadline = g_startDeadline;
    }

    // Everything is captured by value, since the job may outlive this call and the caller's
    // arguments.
    guardLanes().post(Priority::Utility, [state, regex, text, beforeStart] {
        // Runs before started is set, so time spent in the hook counts against the start deadline.
        if (beforeStart)
            beforeStart();
        {
            std::lock_guard lock(state->mutex);
            state->started = true;
        }
        state->changed.notify_all();
        bool found = false;
        // A job whose caller gave up while it was queued still gets its turn, but skips the match.
        if (!state->abandoned.load(std::memory_order_relaxed)) {
            const std::function<bool()> keepGoing
                = [&state] { return !state->abandoned.load(std::memory_order_relaxed); };
            found = regex.firstMatchUnguarded(text, keepGoing);
        }
        {
            // found and done change under one lock, so a waiter that sees done also sees the
            // matching answer.
            std::lock_guard lock(state->mutex);
            state->found = found;
            state->done = true;
        }
        state->changed.notify_all();
    });

    using SteadyClock = std::chrono::steady_clock;
    const auto seconds = [](double value) {
        return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(value));
    };
    // The worker may have finished by now. wait_until tests its condition before sleeping, so an
    // earlier notification is not missed.
    std::unique_lock lock(state->mutex);
    if (!state->changed.wait_until(lock, SteadyClock::now() + seconds(startDeadline), [&] { return state->started; })) {
        state->abandoned.store(true, std::memory_order_relaxed);
        return Outcome::notStarted;
    }
    // The budget counts from when the caller sees the start, so queueing time does not use it up.
    if (!state->changed.wait_until(lock, SteadyClock::now() + seconds(budget), [&] { return state->done; })) {
        state->abandoned.store(true, std::memory_order_relaxed);
        return Outcome::timedOut;
    }
    return state->found ? Outcome::found : Outcome::notFound;
}

QString cutToTextLimit(const QString& text)
{
    // A character takes at least one UTF-16 unit, so a text this short cannot hold more.
    if (text.size() <= kTextLimit)
        return text;
    // An iterator holds a text and a position, so each thread keeps its own and reuses it between
    // calls. The root locale keeps the boundaries independent of the user's language.
    thread_local std::unique_ptr<icu::BreakIterator> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    // Without an iterator the cut counts UTF-16 units, which can never keep more than kTextLimit
    // characters.
    if (!characters)
        return text.left(kTextLimit);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (U_FAILURE(status))
        return text.left(kTextLimit);
    characters->setText(utext, status);
    // Stays at the full length if the iterator refuses the text, which is then returned whole.
    qsizetype end = text.size();
    if (U_SUCCESS(status)) {
        characters->first();
        // Each next() gives the UTF-16 offset where a character ends. For 30000 plain letters the
        // loop stops at offset 20000; for 15000 letters each followed by a combining accent, also
        // 30000 units, it reaches DONE and the text stays whole.
        for (int count = 0; count < kTextLimit; ++count) {
            const int32_t next = characters->next();
            if (next == icu::BreakIterator::DONE)
                break;
            end = next;
        }
    }
    // The iterator keeps its own shallow clone of the text; it is not read again before the next setText.
    utext_close(utext);
    return end >= text.size() ? text : text.left(end);
}

void setBeforeStartHookForTesting(std::function<void()> hook)
{
    std::lock_guard lock(g_testingMutex);
    g_beforeStartHook = std::move(hook);
}

void setStartDeadlineForTesting(double seconds)
{
    std::lock_guard lock(g_testingMutex);
    g_startDeadline = seconds;
}

} // namespace RegexGuard

} // namespace tovanel
