#include "popup/views/header/FooterHintSpokenLabel.h"

#include "core/keys/KeyDisplay.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// The keys of the footer's hints that have a name of their own; other tokens are read as users see them.
QString spokenKey(const QString& token)
{
    if (token == QStringLiteral("↵"))
        //: Spoken name of the Return key
        return QCoreApplication::translate("FooterHintSpeech", "Return");
    if (token == QStringLiteral("→"))
        //: Spoken name of the right arrow key
        return QCoreApplication::translate("FooterHintSpeech", "Right Arrow");
    return displayKeyText(token);
}

} // namespace

QString footerHintSpokenLabel(const QString& verb, const QString& keyToken)
{
    //: VoiceOver footer hint joining a verb and its spoken key, e.g. 'Paste: Return'.
    return QCoreApplication::translate("FooterHintSpeech", "%1: %2").arg(verb, spokenKey(keyToken));
}

} // namespace tovanel
