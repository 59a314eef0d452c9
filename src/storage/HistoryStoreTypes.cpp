#include "storage/HistoryStoreTypes.h"

#include <QHash>

namespace tovanel {

namespace {

bool equalIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z') {
            x = static_cast<char16_t>(x + 32);
        }
        if (y >= u'A' && y <= u'Z') {
            y = static_cast<char16_t>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

} // namespace

QString importModeRawValue(ImportMode mode)
{
    return mode == ImportMode::Replace ? QStringLiteral("replace") : QStringLiteral("merge");
}

std::optional<ImportMode> importModeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("replace")) {
        return ImportMode::Replace;
    }
    if (raw == QLatin1String("merge")) {
        return ImportMode::Merge;
    }
    return std::nullopt;
}

QString exportAppScopeRawValue(ExportAppScope scope)
{
    return scope == ExportAppScope::ExcludeSelected ? QStringLiteral("excludeSelected")
                                                    : QStringLiteral("includeOnlySelected");
}

std::optional<ExportAppScope> exportAppScopeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("excludeSelected")) {
        return ExportAppScope::ExcludeSelected;
    }
    if (raw == QLatin1String("includeOnlySelected")) {
        return ExportAppScope::IncludeOnlySelected;
    }
    return std::nullopt;
}

bool ExportAppRef::matches(const std::optional<QString>& itemBundleID, const std::optional<QString>& itemName) const
{
    if (!bundleID.isEmpty()) {
        return itemBundleID && equalIgnoringAsciiCase(*itemBundleID, bundleID);
    }
    if (!name.isEmpty()) {
        return itemName && equalIgnoringAsciiCase(*itemName, name);
    }
    return false;
}

size_t qHash(const ExportAppRef& ref, size_t seed) noexcept
{
    return qHashMulti(seed, ref.bundleID, ref.name);
}

ExportFilter ExportFilter::everything()
{
    return ExportFilter {};
}

ExportFilter ExportFilter::shareable()
{
    ExportFilter filter;
    filter.includePrivate = false;
    return filter;
}

QString exportFilterModeRawValue(ExportFilter::Mode mode)
{
    return mode == ExportFilter::Mode::FullContent ? QStringLiteral("fullContent") : QStringLiteral("metadataOnly");
}

std::optional<ExportFilter::Mode> exportFilterModeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("fullContent")) {
        return ExportFilter::Mode::FullContent;
    }
    if (raw == QLatin1String("metadataOnly")) {
        return ExportFilter::Mode::MetadataOnly;
    }
    return std::nullopt;
}

QString storedCollectionKindRawValue(StoredCollection::Kind kind)
{
    return kind == StoredCollection::Kind::Smart ? QStringLiteral("smart") : QStringLiteral("manual");
}

std::optional<StoredCollection::Kind> storedCollectionKindFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("smart")) {
        return StoredCollection::Kind::Smart;
    }
    if (raw == QLatin1String("manual")) {
        return StoredCollection::Kind::Manual;
    }
    return std::nullopt;
}

} // namespace tovanel
