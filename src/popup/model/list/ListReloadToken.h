#pragma once

#include "core/ClipboardFilter.h"
#include "settings/AccentPalette.h"
#include "settings/SchemeColor.h"
#include "settings/ThemeTokens.h"

#include <QFont>
#include <QString>
#include <QUuid>

#include <limits>
#include <optional>

namespace tovanel {

// Everything that changes what the list's rows show. The list rebuilds its rows and reloads them all only when the
// token changes; selection, hover, marks and the like refresh single rows under an unchanged token.
struct ListReloadToken {
    qint64 dataVersion = std::numeric_limits<qint64>::min();
    qint64 collectionsVersion = std::numeric_limits<qint64>::min();
    qint64 epoch = std::numeric_limits<qint64>::min();
    bool showSections = false;
    bool maskSensitive = false;
    bool maskLinks = true;
    bool largeImageThumbnails = false;
    bool showTypeIcons = true;
    bool showCollectionMarkers = false;
    QFont::Weight titleWeight = QFont::DemiBold;
    ColorScheme scheme = ColorScheme::light;
    double uiScale = -1.0;
    ThemeTokens theme = ThemeTokens::environmentDefault();
    AccentPalette accent = AccentPalette::defaultPalette();
    ClipboardFilter filter;
    std::optional<QUuid> collectionID;
    QString query;
    std::optional<QString> scope;
    qint64 resultsEpoch = 0;

    bool operator==(const ListReloadToken&) const = default;

    // What a new list holds before its first update: no live token equals it (a live scale is positive).
    static const ListReloadToken& initial();

    // Whether the two differ in the query, the window epoch or the results epoch alone (or not at all).
    bool differsOnlyInQueryOrEpochs(const ListReloadToken& stored) const;
    // Whether the two differ in the history's or the collections' version or the results epoch alone (or not at
    // all): the same listing of newer items.
    bool differsOnlyInVersions(const ListReloadToken& stored) const;
};

// The weight of row titles for the list text weight setting.
QFont::Weight listTitleWeight(int listTextWeight);

} // namespace tovanel
