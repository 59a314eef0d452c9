#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace tovanel {

// Hides secrets in the text shown for an item: web tokens, card numbers and long access tokens become "••••••".
// Works on a display copy only; stored items never change. Pure and callable from any thread.
namespace SensitiveMask {

// Six U+2022 bullets.
QString maskText();

struct StrongPattern {
    std::shared_ptr<const icu::RegexPattern> regex;
    bool requiresLuhn = false; // a match is masked only when its digits pass the Luhn test
};

// Web tokens, then card numbers in groups of four, then runs of 13 to 19 digits. Compiled once; a pattern that fails
// to compile is left out.
const QList<StrongPattern>& strongPatterns();
// Runs of at least 24 letters, digits, underscores and dashes holding both a letter and a digit; null when absent.
std::shared_ptr<const icu::RegexPattern> longTokenPattern();
// Finds the ranges that count as links; null when absent.
std::shared_ptr<const icu::RegexPattern> linkPattern();

// The text with secrets replaced. Inside links, strong secrets are masked only when `maskInLinks` is set; long
// tokens inside links never are.
QString mask(const QString& text, bool maskInLinks);

// The text with every accepted match of the pattern replaced by the mask: matches overlapping a link are left when
// `skipLinks` is set, and matches the validator rejects are left.
QString replaceMatches(const icu::RegexPattern& pattern, const QString& text, bool skipLinks,
    const std::function<bool(const QString&)>& validator = {});

// Whether the decimal digits of the text (in any script; other characters skipped) pass the Luhn test. Fewer than
// 12 digits never do.
bool passesLuhn(const QString& text);

} // namespace SensitiveMask

} // namespace tovanel
