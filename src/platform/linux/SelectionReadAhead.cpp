#include "platform/linux/SelectionReadAhead.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"

#include <algorithm>

namespace tovanel::selection_read_ahead {

namespace {

bool isMarker(const QString& type)
{
    return type.startsWith(QLatin1String("org.nspasteboard.")) || type == pasteboard_type::kKdePasswordManagerHint;
}

int rank(const QString& type, const QString& preferredImage)
{
    using namespace pasteboard_type;
    if (isMarker(type)) {
        return 0;
    }
    if (type == kString) {
        return 1;
    }
    if (type == kFileURL) {
        return 2;
    }
    if (type == preferredImage) {
        return 3;
    }
    return 4;
}

} // namespace

bool isEssential(const QString& type)
{
    using namespace pasteboard_type;
    return type == kString || type == kFileURL || isMarker(type);
}

void logCut(qsizetype offered, qsizetype considered)
{
    log::Logger(QStringLiteral("pasteboard"))
        .info(
            QStringLiteral("the clipboard offers %1 targets; %2 of them are considered").arg(offered).arg(considered));
}

QList<SelectionSnapshot::Entry> entriesFor(const QList<OfferedType>& offered)
{
    QString preferredImage;
    for (const QString& candidate : {QString(pasteboard_type::kPNG), QString(pasteboard_type::kTIFF)}) {
        if (preferredImage.isEmpty() && std::any_of(offered.cbegin(), offered.cend(), [&](const OfferedType& type) {
                return type.type == candidate;
            })) {
            preferredImage = candidate;
        }
    }
    QList<SelectionSnapshot::Entry> entries;
    for (const OfferedType& type : offered) {
        SelectionSnapshot::Entry entry;
        entry.type = type.type;
        entry.form = type.form;
        entry.prefetch = type.type == preferredImage || !target_table::isImageTarget(type.form.target);
        entries.append(entry);
    }
    return entries;
}

bool hasKdeHint(const QList<SelectionSnapshot::Entry>& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
        [](const SelectionSnapshot::Entry& entry) { return entry.type == pasteboard_type::kKdePasswordManagerHint; });
}

void applyKdeHint(QList<SelectionSnapshot::Entry>& entries, bool read, const QByteArray& hint)
{
    const bool secret = read && hint.trimmed() == "secret";
    const bool listed = std::any_of(entries.cbegin(), entries.cend(),
        [](const SelectionSnapshot::Entry& entry) { return entry.type == pasteboard_type::kConcealed; });
    if (!secret || listed) {
        return;
    }
    SelectionSnapshot::Entry concealed;
    concealed.type = QString(pasteboard_type::kConcealed);
    concealed.form = TargetForm {concealed.type, TargetEncoding::Bytes};
    concealed.state = SelectionSnapshot::State::Ready;
    concealed.prefetch = false;
    entries.append(concealed);
}

QStringList order(QList<SelectionSnapshot::Entry>& entries)
{
    QString preferredImage;
    for (const SelectionSnapshot::Entry& entry : entries) {
        if (entry.prefetch && entry.state == SelectionSnapshot::State::Pending
            && target_table::isImageTarget(entry.form.target)) {
            preferredImage = entry.type;
        }
    }
    QList<std::pair<int, QString>> ranked;
    for (SelectionSnapshot::Entry& entry : entries) {
        if (entry.prefetch && entry.state == SelectionSnapshot::State::Pending) {
            entry.queued = true;
            ranked.append({rank(entry.type, preferredImage), entry.type});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList types;
    for (const auto& [rankOfType, type] : ranked) {
        types.append(type);
    }
    return types;
}

} // namespace tovanel::selection_read_ahead
