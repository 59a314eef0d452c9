#include "settings/CollectionColorNames.h"

#include <QCoreApplication>

namespace tovanel::CollectionColor {

namespace {

QString capitalisedWords(const QString& text)
{
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& ch : out) {
        if (ch.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            ch = ch.toUpper();
            wordStart = false;
        }
    }
    return out;
}

} // namespace

QString displayName(const QString& colorID)
{
    // The comments are the translators' own words for each name.
    if (colorID == u"red")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Red");
    if (colorID == u"amber")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Amber");
    if (colorID == u"yellow")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Yellow");
    if (colorID == u"green")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Green");
    if (colorID == u"blue")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Blue");
    if (colorID == u"purple")
        //: Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Purple");
    if (colorID == u"stone")
        //: Collection colour name — a warm neutral grey (right-click Color ▸ menu, colour-picker VoiceOver label)
        return QCoreApplication::translate("CollectionColor", "Stone");
    return capitalisedWords(colorID);
}

QString dotAccessibleName(const std::optional<QString>& colorID)
{
    if (!colorID)
        //: Colour picker: no colour.
        return QCoreApplication::translate("CollectionColor", "None");
    return displayName(*colorID);
}

bool dotSelected(const std::optional<QString>& current, const std::optional<QString>& dotID)
{
    return current == dotID;
}

} // namespace tovanel::CollectionColor
