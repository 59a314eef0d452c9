/*
 * Replaces secrets in a text by a fixed run of bullets, using a series of ICU patterns. mask feeds
 * the result of each pattern into the next, the strong patterns first and the long-token pattern
 * after them. For each one replaceMatches collects the match ranges, drops those that overlap a
 * link or fail the validator, and rewrites the rest. The compiled patterns are function statics,
 * built on first use and only read afterwards.
 */
#include "clipboard/SensitiveMask.h"

#include "core/TextHelpers.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <utility>
#include <vector>

namespace tovanel::SensitiveMask {

namespace {

std::shared_ptr<const icu::RegexPattern> compile(const char16_t* source)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString(source), 0, parseError, status));
    // Failure gives null instead of an error, so callers test the pointer and go on without that
    // pattern.
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return std::shared_ptr<const icu::RegexPattern>(std::move(pattern));
}

// The text must stay alive and unchanged for as long as the result is used, since no characters
// are copied.
icu::UnicodeString toUnicode(const QString& text)
{
    // A read-only alias of the QString's UTF-16 buffer; offsets reported by ICU are offsets into the QString.
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

using Range = std::pair<qsizetype, qsizetype>; // start, end (exclusive), in UTF-16 units

std::vector<Range> matchRanges(const icu::RegexPattern& pattern, const QString& text)
{
    std::vector<Range> ranges;
    // The matcher refers to this string instead of copying it, so it is declared first and
    // outlives the matcher.
    const icu::UnicodeString subject = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(subject, status));
    if (U_FAILURE(status)) {
        return ranges;
    }
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status)) {
            break;
        }
        ranges.emplace_back(start, end);
    }
    return ranges;
}

} // namespace

QString maskText()
{
    return QString(6, QChar(0x2022));
}

const QList<StrongPattern>& strongPatterns()
{
    static const QList<StrongPattern> patterns = [] {
        QList<StrongPattern> list;
        // The grouped form takes a block of four digits and two to four more, so 12 to 20 digits
        // with an optional space or dash between blocks.
        const std::pair<const char16_t*, bool> sources[] = {
            {u"\\beyJ[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\b", false},
            {u"\\b\\d{4}(?:[ -]?\\d{4}){2,4}\\b", true},
            {u"\\b\\d{13,19}\\b", true},
        };
        for (const auto& [source, requiresLuhn] : sources) {
            if (auto regex = compile(source)) {
                list.append(StrongPattern {std::move(regex), requiresLuhn});
            }
        }
        return list;
    }();
    return patterns;
}

std::shared_ptr<const icu::RegexPattern> longTokenPattern()
{
    static const auto pattern
        = compile(u"\\b(?=[A-Za-z0-9_\\-]*[A-Za-z])(?=[A-Za-z0-9_\\-]*\\d)[A-Za-z0-9_\\-]{24,}\\b");
    return pattern;
}

std::shared_ptr<const icu::RegexPattern> linkPattern()
{
    static const auto pattern = compile(u"(?i)\\b(?:[a-z][a-z0-9+.\\-]{0,15}://\\S+|www\\.\\S+|"
                                        u"(?:[a-z0-9](?:[a-z0-9\\-]{0,61}[a-z0-9])?\\.)+[a-z]{2,24}(?::\\d{1,5})?"
                                        u"(?:[/?#]\\S*)?)");
    return pattern;
}

QString replaceMatches(const icu::RegexPattern& pattern, const QString& text, bool skipLinks,
    const std::function<bool(const QString&)>& validator)
{
    const std::vector<Range> matches = matchRanges(pattern, text);
    if (matches.empty()) {
        return text;
    }
    std::vector<Range> links;
    if (skipLinks) {
        if (const auto link = linkPattern()) {
            links = matchRanges(*link, text);
        }
    }
    QString working = text;
    const QString bullets = maskText();
    // Last to first, so the earlier ranges still point at the same characters of the working text.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        const auto [start, end] = *it;
        if (start < 0 || end > text.size() || start > end) {
            continue;
        }
        if (skipLinks) {
            bool insideLink = false;
            for (const auto& [linkStart, linkEnd] : links) {
                // The ends are exclusive: a match from 20 to 44 does not overlap a link from 4 to
                // 20, but one starting at 19 does.
                if (start < linkEnd && linkStart < end) {
                    insideLink = true;
                    break;
                }
            }
            if (insideLink) {
                continue;
            }
        }
        if (validator && !validator(text.mid(start, end - start))) {
            continue;
        }
        working.replace(start, end - start, bullets);
    }
    return working;
}

QString mask(const QString& text, bool maskInLinks)
{
    if (text.isEmpty()) {
        return text;
    }
    QString result = text;
    for (const StrongPattern& pattern : strongPatterns()) {
        // Links are found anew for each pattern, because a replacement can change the length of
        // the text and with it the later offsets.
        result = replaceMatches(*pattern.regex, result, !maskInLinks,
            pattern.requiresLuhn ? std::function<bool(const QString&)>(passesLuhn) : nullptr);
    }
    // Long tokens come last: run earlier, this pattern could replace single parts of a web token
    // between its dots, and the web-token pattern would no longer match the whole.
    if (const auto token = longTokenPattern()) {
        result = replaceMatches(*token, result, true);
    }
    return result;
}

bool passesLuhn(const QString& text)
{
    const QList<qint64> digits = digitValues(text);
    if (digits.size() < 12) {
        return false;
    }
    qint64 sum = 0;
    int position = 0;
    // Counts from the right and doubles every second digit; a doubled 7 gives 14 - 9 = 5, the sum
    // of its digits. For 4111 1111 1111 1111 the doubled digits add up to 8 + 7 * 2 = 22 and the
    // others to 8, so the sum is 30 and the number passes.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++position) {
        qint64 digit = *it;
        if (position % 2 == 1) {
            digit *= 2;
            if (digit > 9) {
                digit -= 9;
            }
        }
        sum += digit;
    }
    return sum % 10 == 0;
}

} // namespace tovanel::SensitiveMask
