/*
 * Filters the collections menu by name. The filter text is trimmed first; a blank one returns the
 * list unchanged, otherwise each name is searched with ICU collation and the hits keep their
 * incoming order. When ICU supplies no usable collator or refuses the search, a plain Qt
 * case-insensitive search takes its place.
 */
#include "collections/VisibleMenuCollections.h"

#include <QLocale>

#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

namespace tovanel {

namespace {

bool isMenuFilterSpace(QChar c)
{
    // Tab is a control character, not a space separator, so it needs its own test; line breaks
    // fail both.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// One collator per thread for the locale the process runs in, at secondary strength: "a" and "A" compare equal,
// "e" and "é" do not.
icu::RuleBasedCollator* secondaryCollator()
{
    // Built at a thread's first call, so a default locale changed later does not reach that
    // thread's collator.
    thread_local std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = QLocale().name().toLatin1();
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(name.constData()), status));
        if (U_FAILURE(status) || !made) {
            // ICU calls do nothing when handed a failed status, so it is reset before the root
            // locale is tried.
            status = U_ZERO_ERROR;
            made.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        if (made)
            made->setStrength(icu::Collator::SECONDARY);
        return made;
    }();
    return dynamic_cast<icu::RuleBasedCollator*>(collator.get());
}

} // namespace

QString trimmedMenuFilterText(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // For "\t work \n" start stops at 2 and end stays 8, because the line break is not trimmed,
    // leaving "work \n".
    while (start < end && isMenuFilterSpace(text.at(start)))
        ++start;
    while (end > start && isMenuFilterSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool localizedCaseInsensitiveContains(const QString& text, const QString& needle)
{
    // ICU rejects an empty pattern or text, so both are settled before the search; an empty needle
    // wins even over an empty text.
    if (needle.isEmpty())
        return true;
    if (text.isEmpty())
        return false;
    icu::RuleBasedCollator* collator = secondaryCollator();
    if (!collator)
        return text.contains(needle, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(toIcu(needle), toIcu(text), collator, nullptr, status);
    if (U_FAILURE(status))
        return text.contains(needle, Qt::CaseInsensitive);
    const int32_t found = search.first(status);
    // Offset 0 is a hit, so the result is compared with USEARCH_DONE.
    return U_SUCCESS(status) && found != USEARCH_DONE;
}

QList<SmartCollection> visibleMenuCollections(const QList<SmartCollection>& inRecencyOrder, const QString& filterText)
{
    const QString needle = trimmedMenuFilterText(filterText);
    if (needle.isEmpty())
        return inRecencyOrder;
    QList<SmartCollection> visible;
    for (const SmartCollection& collection : inRecencyOrder) {
        if (localizedCaseInsensitiveContains(collection.name, needle))
            visible.append(collection);
    }
    return visible;
}

} // namespace tovanel
