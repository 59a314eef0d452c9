/*
 * Builds the sentences a screen reader speaks for entries, keys and ages.
 * entryRowAccessibilityLabel collects fragments in a fixed order, with the main text from
 * entryRowSpokenPrimary, which masks and then shortens, and the age from spokenRelativeTime. The
 * key functions all end in spokenKey, which swaps glyphs for translated names, so caps, footer
 * hints and the row hint agree. Two things outlive a call: the key names, translated once, and the
 * relative-time formatter, which a mutex guards.
 */
#include "popup/views/rows/SpokenLabels.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FileContentPreviewPolicy.h"
#include "clipboard/SensitiveMask.h"
#include "core/ClipboardContentType.h"
#include "core/TextHelpers.h"
#include "core/TimestampLocale.h"
#include "core/keys/KeyDisplay.h"
#include "core/keys/PopupShortcut.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextBoundaryFinder>

#include <memory>
#include <mutex>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace tovanel::SpokenLabels {

namespace {

// Bounds the text that is masked, however long the clip is. It leaves 30 bytes for each of the 80
// characters that can be spoken.
constexpr qsizetype kPrimaryByteBudget = 2400;
// Four bytes, the longest UTF-8 code point, for each of 80 characters, so a name of 80 plain code
// points is not cut by bytes.
constexpr qsizetype kAppNameByteBudget = 320;
constexpr int kCharacterCap = 80;

const QString& spokenEscapeName()
{
    // Looked up at the first call and kept for the life of the process, so the translator must be
    // installed before then.
    static const QString name = QCoreApplication::translate("SpokenKeys", "Escape",
        "Screen reader: spoken name of the Escape key, glyph or spelled. A KEY NAME, not the verb — screen readers "
        "speak key names "
        "in the user's language.");
    return name;
}

const QHash<QChar, QString>& spokenKeyNames()
{
    // Filled once like the Escape name, under the same condition on the translator.
    static const QHash<QChar, QString> names = [] {
        // The modifiers by the keys that stand for them on this desktop: ⌘ is Ctrl, ⌥ Alt, ⌃ Super.
        const QString control = QCoreApplication::translate(
            "SpokenKeys", "Control", "Screen reader: spoken name of a key (a key name, not a verb).");
        const QString alt = QCoreApplication::translate(
            "SpokenKeys", "Alt", "Screen reader: spoken name of a key (a key name, not a verb).");
        const QString shift = QCoreApplication::translate(
            "SpokenKeys", "Shift", "Screen reader: spoken name of a key (a key name, not a verb).");
        const QString super = QCoreApplication::translate(
            "SpokenKeys", "Super", "Screen reader: spoken name of a key (a key name, not a verb).");
        const QString returnKey = QCoreApplication::translate(
            "SpokenKeys", "Return", "Screen reader: spoken name of a key (a key name, not a verb).");
        const QString deleteKey = QCoreApplication::translate("SpokenKeys", "Delete",
            "Screen reader: spoken name of the Delete key: the key's name, NOT the delete action.");
        // Three Return glyphs share one name, and the Escape glyph takes the same string as the
        // spelled token, so different spellings of a key sound alike.
        return QHash<QChar, QString> {
            {QChar(0x2318), control},
            {QChar(0x2325), alt},
            {QChar(0x21E7), shift},
            {QChar(0x2303), super},
            {QChar(0x23CE), returnKey},
            {QChar(0x21A9), returnKey},
            {QChar(0x21B5), returnKey},
            {QChar(0x232B), deleteKey},
            {QChar(0x238B), spokenEscapeName()},
            {QChar(0x2191),
                QCoreApplication::translate(
                    "SpokenKeys", "Up Arrow", "Screen reader: spoken name of a key (a key name, not a verb).")},
            {QChar(0x2193),
                QCoreApplication::translate(
                    "SpokenKeys", "Down Arrow", "Screen reader: spoken name of a key (a key name, not a verb).")},
            {QChar(0x2190),
                QCoreApplication::translate(
                    "SpokenKeys", "Left Arrow", "Screen reader: spoken name of a key (a key name, not a verb).")},
            {QChar(0x2192),
                QCoreApplication::translate(
                    "SpokenKeys", "Right Arrow", "Screen reader: spoken name of a key (a key name, not a verb).")},
        };
    }();
    return names;
}

// Masking of a text cut at a byte budget: a cut may have split a sensitive run that the mask then misses.
QString preparedCandidate(const QString& candidate, bool maskSensitive, bool maskLinks)
{
    // The cut comes before masking, so the mask never runs over more than the budget.
    const QString cut = prefixWithinUTF8Bytes(candidate, kPrimaryByteBudget);
    if (!maskSensitive) {
        return cut;
    }
    const QString masked = SensitiveMask::mask(cut, maskLinks);
    // Equal length means nothing was cut off, so no run can have been split and the masked text is
    // complete.
    if (cut.size() >= candidate.size()) {
        return masked;
    }
    // From here on the text was cut, so its end may hold the first part of a sensitive run that
    // the mask did not recognise; the tail is dropped.
    const QString trimmed = trimmingUnsafeTail(masked);
    if (!trimmed.isEmpty()) {
        return trimmed;
    }
    // Trimming left nothing. The masked text is spoken only if it passes the check as a whole;
    // otherwise the result is empty and the label goes without a main text.
    return isSafeToShowWhole(masked) ? masked : QString();
}

} // namespace

QString cappedCharacters(const QString& text, int count)
{
    // A user-perceived character takes at least one UTF-16 unit, so a text of no more than count
    // units cannot exceed the cap, and the boundary search is skipped.
    if (text.size() <= count) {
        return text;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (int i = 0; i < count; ++i) {
        position = finder.toNextBoundary();
        // The end was reached within count characters, so the text fits and gets no ellipsis. With
        // count 3, "abcd" stops at position 3 of 4 and becomes "abc…", while three letters that
        // each carry a combining accent come back whole.
        if (position < 0 || position >= text.size()) {
            return text;
        }
    }
    return text.left(position) + QChar(0x2026);
}

QString spokenKey(const QString& token)
{
    // Tested on the whole token first, because the loop below would pass the letters through and
    // speak them as "esc".
    if (token.compare(QLatin1StringView("esc"), Qt::CaseInsensitive) == 0) {
        return spokenEscapeName();
    }
    QStringList words;
    QString buffer;
    // Characters without a name gather in the buffer and come out as one word, so ⌘F5 gives
    // "Control F5" and not "Control F 5".
    for (const QChar c : modifiersInDesktopOrder(token)) {
        const auto found = spokenKeyNames().constFind(c);
        if (found == spokenKeyNames().constEnd()) {
            buffer.append(c);
            continue;
        }
        // The pending run is written before the name that follows it, which keeps the words in the
        // order of the characters.
        if (!buffer.isEmpty()) {
            words.append(buffer);
            buffer.clear();
        }
        words.append(*found);
    }
    if (!buffer.isEmpty()) {
        words.append(buffer);
    }
    return words.join(u' ');
}

QString spokenKeycaps(const QStringList& tokens)
{
    // Caps of one modifier glyph each are spoken in the desktop's order too: the run is reordered as one text.
    const auto isModifierCap = [](const QString& token) { return token.size() == 1 && displayKeyText(token) != token; };
    QStringList spoken;
    // The index moves inside the body: by one for an ordinary cap, or past a whole run of modifier
    // caps.
    for (qsizetype i = 0; i < tokens.size();) {
        if (!isModifierCap(tokens.at(i))) {
            spoken.append(spokenKey(tokens.at(i)));
            ++i;
            continue;
        }
        // For the caps ⌘, ⇧ and K, the first two join into one text that spokenKey can reorder,
        // and K is spoken by itself. Speaking each cap alone would leave the modifiers in the
        // order given. The first cap has already passed the test, so the loop below takes at least
        // one.
        QString run;
        for (; i < tokens.size() && isModifierCap(tokens.at(i)); ++i) {
            run += tokens.at(i);
        }
        spoken.append(spokenKey(run));
    }
    return spoken.join(u' ');
}

QString footerHintSpokenLabel(const QString& verb, const QString& keyToken)
{
    // Both values go in with one arg call, so a percent sign followed by a digit in the verb is
    // not taken for a placeholder.
    return QCoreApplication::translate(
        "SpokenLabels", "%1: %2", "Screen reader footer hint joining a verb and its spoken key, e.g. 'Paste: Return'.")
        .arg(verb, spokenKey(keyToken));
}

QString entryRowAccessibilityHint(const PopupBindings& bindings)
{
    const auto spoken
        = [&bindings](PopupShortcut shortcut) { return spokenKeycaps(bindings.chord(shortcut).displayTokens()); };
    // The four chords must keep the order delete, copy, pin, note to match %1 to %4. Return and
    // Right Arrow are part of the sentence itself and do not come from the bindings.
    return QCoreApplication::translate("SpokenLabels",
        "Return pastes. Right Arrow shows details. %1 removes. %2 copies. %3 pins or unpins. %4 adds a note.",
        "Screen reader hint for a list row: available actions. %1/%2/%3/%4 are spoken delete/copy/pin/note shortcuts.")
        .arg(spoken(PopupShortcut::deleteItem), spoken(PopupShortcut::copySelected), spoken(PopupShortcut::togglePin),
            spoken(PopupShortcut::addNote));
}

QString spokenRelativeTime(const QDateTime& date, const QDateTime& now)
{
    const qint64 seconds = date.secsTo(now);
    // A date ahead of now gives a negative distance and also ends here, so the code below sees at
    // least 60 seconds.
    if (seconds < 60) {
        return QCoreApplication::translate(
            "SpokenLabels", "just now", "Screen reader relative time for a clip copied moments ago.");
    }
    // The largest unit in which the distance is at least one.
    double value = 0;
    // Minutes are the starting unit, and the last branch below relies on that by setting only the
    // value.
    UDateRelativeUnit unit = UDAT_RELATIVE_MINUTES;
    const QDate from = date.date();
    const QDate to = now.date();
    // Months are counted on the calendar, since their lengths differ. From 20 March to 10 May the
    // difference is first 2, but 20 March plus two months is 20 May, past the end, so it drops to
    // 1. When the days match, the time of day decides in the same way.
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    if (from.addMonths(months) > to || (from.addMonths(months) == to && date.time() > now.time())) {
        --months;
    }
    const qint64 days = seconds / 86400;
    // The order of the tests picks the unit, and the divisions drop the remainder: 25 months are 2
    // years, 20 days are 2 weeks, 3599 seconds are 59 minutes. Months come before weeks, so 1 to
    // 31 March is 4 weeks, but 1 February to 1 March is 1 month.
    if (months >= 12) {
        value = months / 12;
        unit = UDAT_RELATIVE_YEARS;
    } else if (months >= 1) {
        value = months;
        unit = UDAT_RELATIVE_MONTHS;
    } else if (days >= 7) {
        value = static_cast<double>(days / 7);
        unit = UDAT_RELATIVE_WEEKS;
    } else if (days >= 1) {
        value = static_cast<double>(days);
        unit = UDAT_RELATIVE_DAYS;
    } else if (seconds >= 3600) {
        value = static_cast<double>(seconds / 3600);
        unit = UDAT_RELATIVE_HOURS;
    } else {
        value = static_cast<double>(seconds / 60);
    }
    static std::mutex mutex;
    static std::unique_ptr<icu::RelativeDateTimeFormatter> formatter;
    static QString formatterLocale;
    const QString localeName = timestampLocale().name();
    // Held to the end of the function, because the formatter and its locale name are shared by all
    // callers and must change together.
    std::lock_guard lock(mutex);
    // The formatter is kept between calls and rebuilt only when the timestamp locale has changed.
    if (!formatter || formatterLocale != localeName) {
        UErrorCode status = U_ZERO_ERROR;
        formatter = std::make_unique<icu::RelativeDateTimeFormatter>(icu::Locale(localeName.toUtf8().constData()),
            nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
        formatterLocale = localeName;
        if (U_FAILURE(status)) {
            // Dropping the formatter makes the next call try again, even for the same locale. This
            // call falls back to the bare number without a unit.
            formatter.reset();
            return QString::number(value);
        }
    }
    icu::UnicodeString result;
    UErrorCode status = U_ZERO_ERROR;
    // The value is positive and the direction carries the past: 5 with minutes reads "5 minutes
    // ago" in English.
    formatter->format(value, UDAT_DIRECTION_LAST, unit, result, status);
    if (U_FAILURE(status)) {
        return QString::number(value);
    }
    // Both types hold 16-bit UTF-16 units, so the buffer can be read as it is. The length is
    // passed because the buffer need not end in a null, and the QString copies the units before
    // result goes away.
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

QString entryRowSpokenPrimary(
    const ClipboardEntry& entry, const std::optional<QString>& line, bool maskSensitive, bool maskLinks)
{
    QString result;
    // A link with a title or domain takes this branch even when a display line was given; the
    // title wins over the domain.
    if (entry.kind == ClipboardContentType::Link && (entry.title || entry.linkDomain)) {
        result = preparedCandidate(entry.title ? *entry.title : *entry.linkDomain, maskSensitive, maskLinks);
    } else if (line) {
        // This branch is not masked here, so the caller must pass a line that already is.
        result = *line;
    } else if (entry.kind == ClipboardContentType::Link) {
        result = preparedCandidate(entry.text, maskSensitive, maskLinks);
    } else {
        result = preparedCandidate(EntryTexts::rowLine(entry), maskSensitive, maskLinks);
    }
    // The cap comes after masking: shortening first could leave only part of a sensitive run,
    // which the mask might then miss.
    return cappedCharacters(result, kCharacterCap);
}

QString entryRowAccessibilityLabel(const ClipboardEntry& entry, const std::optional<QString>& line, bool maskSensitive,
    bool maskLinks, const QDateTime& now)
{
    // The kind and the age are present in each label; the other fragments join only when they have
    // something to say, so the separators never enclose an empty part.
    QStringList fragments;
    fragments.append(contentTypeLocalizedName(entry.kind));
    const QString primary = entryRowSpokenPrimary(entry, line, maskSensitive, maskLinks);
    if (!primary.isEmpty()) {
        fragments.append(primary);
    }
    if (entry.sourceApp && !entry.sourceApp->isEmpty()) {
        // The byte cut comes first and bounds the search for character boundaries when a name is
        // very long.
        const QString name
            = cappedCharacters(prefixWithinUTF8Bytes(*entry.sourceApp, kAppNameByteBudget), kCharacterCap);
        fragments.append(QCoreApplication::translate("SpokenLabels", "from %1",
            "Screen reader row label fragment: the app a clip came from. %1 is the app name.")
                             .arg(name));
    }
    fragments.append(spokenRelativeTime(entry.copiedAt.toDateTime(), now));
    if (entry.isPinned) {
        fragments.append(QCoreApplication::translate(
            "SpokenLabels", "pinned", "Screen reader row label fragment: the clip is pinned."));
    }
    if (entry.note && !entry.note->isEmpty()) {
        fragments.append(QCoreApplication::translate(
            "SpokenLabels", "has note", "Screen reader row label fragment: the clip has a note."));
    }
    // Recognised text is only announced, never read out, and only for images.
    if (entry.kind == ClipboardContentType::Image && entry.ocrText && !entry.ocrText->isEmpty()) {
        fragments.append(QCoreApplication::translate(
            "SpokenLabels", "recognized text available", "Screen reader row label fragment: an image with OCR text."));
    }
    // A file entry's text is its path, which is what the movie test looks at.
    if (entry.kind == ClipboardContentType::File && FileContentPreviewPolicy::isMovie(entry.text)) {
        fragments.append(QCoreApplication::translate(
            "SpokenLabels", "video", "Screen reader row label fragment: the file is a movie."));
    }
    return fragments.join(QStringLiteral(", "));
}

} // namespace tovanel::SpokenLabels
