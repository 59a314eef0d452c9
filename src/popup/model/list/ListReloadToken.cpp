/*
 * Tests what kind of change separates two reload tokens by copying the permitted fields over from
 * the stored one and then comparing the whole. A field added to the token therefore counts as a
 * real difference in both tests until it is copied too. The text weight setting is also turned
 * into a font weight here.
 */
#include "popup/model/list/ListReloadToken.h"

#include "settings/SettingsValueTypes.h"

namespace tovanel {

const ListReloadToken& ListReloadToken::initial()
{
    static const ListReloadToken token = [] {
        ListReloadToken t;
        t.theme = ThemeTokens::lightTokens(ThemeID::graphite);
        return t;
    }();
    return token;
}

bool ListReloadToken::differsOnlyInQueryOrEpochs(const ListReloadToken& stored) const
{
    ListReloadToken copy = *this;
    copy.query = stored.query;
    copy.epoch = stored.epoch;
    copy.resultsEpoch = stored.resultsEpoch;
    return copy == stored;
}

bool ListReloadToken::differsOnlyInVersions(const ListReloadToken& stored) const
{
    ListReloadToken copy = *this;
    copy.dataVersion = stored.dataVersion;
    copy.collectionsVersion = stored.collectionsVersion;
    copy.resultsEpoch = stored.resultsEpoch;
    return copy == stored;
}

QFont::Weight listTitleWeight(int listTextWeight)
{
    switch (static_cast<ListTextWeight>(listTextWeight)) {
    case ListTextWeight::standard:
        return QFont::DemiBold;
    case ListTextWeight::lighter:
        return QFont::Medium;
    case ListTextWeight::lightest:
        return QFont::Normal;
    }
    // Reached when the number matches no enumerator, as the cast accepts every int.
    return QFont::DemiBold;
}

} // namespace tovanel
