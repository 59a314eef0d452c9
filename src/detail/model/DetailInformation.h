#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// One fact of the Information group: a label, its value, whether the value is fixed-width, and the application whose
// icon leads the value.
struct InformationRow {
    QString label;
    QString value;
    bool mono = false;
    std::optional<QString> iconBundleID = {};
    bool operator==(const InformationRow&) const = default;
};

// The Information group's rows for an item, in display order: the kind's own facts, the note that only a part of the
// copy was kept (a text whose rendering met a bound), the source application, the copy history, the rich-content note
// (second, when kept and the setting preserves rich content) and the edit time.
QList<InformationRow> detailInformationRows(
    const ClipboardEntry& entry, bool preserveRichContent, const QDateTime& now);
// The same with the text's counts given (absent: not known yet, each shown as an ellipsis).
QList<InformationRow> detailInformationRows(const ClipboardEntry& entry, bool preserveRichContent, const QDateTime& now,
    const std::optional<TextMetrics>& metrics);

// The one-line type of the item: "Text", a link's domain, "Swift · Code", "Image · PNG", "Color", "File".
QString detailTypeLabel(const ClipboardEntry& entry);

// The caption under the detail page's title: an image's "1920 × 1080 · PNG", else the kind's name.
QString entryKindCaption(const ClipboardEntry& entry);

// The item's short measure, as its page's name says it to screen readers after the caption: a text's words ("8
// words"), a copy of several files' files ("3 files"), an image's size ("2.4 MB"); nothing for the rest, or for a
// text whose counts are not known yet (a long one is counted on the pool, never for this).
QString detailSpokenMeasure(const ClipboardEntry& entry, const std::optional<TextMetrics>& metrics);

// A count in the interface locale's number format ("12,345").
QString formatInformationCount(qint64 count);

// A date with the medium date and the short time of the interface locale (24-hour clock).
QString formatInformationDate(const QDateTime& date);

// "White · 4.5:1" or "Black · 21.0:1": the legible text colour on a colour of relative luminance L and its contrast.
QString legibleTextValue(double luminance);

} // namespace tovanel
