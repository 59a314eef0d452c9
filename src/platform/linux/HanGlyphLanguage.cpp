#include "platform/linux/HanGlyphLanguage.h"

#include "platform/ShippedTranslations.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace tovanel::HanGlyphLanguage {

QByteArray fontconfigLanguageFor(const QString& interfaceCode)
{
    if (interfaceCode == QLatin1String("ja"))
        return QByteArrayLiteral("ja");
    if (interfaceCode == QLatin1String("zh-Hans"))
        return QByteArrayLiteral("zh-cn");
    if (interfaceCode == QLatin1String("zh-Hant"))
        return QByteArrayLiteral("zh-tw");
    if (interfaceCode == QLatin1String("ko"))
        return QByteArrayLiteral("ko");
    return {};
}

void applyForInterface(const QString& interfaceCode)
{
    const QByteArray language = fontconfigLanguageFor(interfaceCode);
    if (language.isEmpty() || qEnvironmentVariableIsSet("FC_LANG"))
        return;
    // A locale in the interface's language already gives its shapes, and a regional one ("zh_HK") its region's.
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LC_CTYPE");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LANG");
    if (ShippedTranslations::chooseFor({locale}, {interfaceCode}) == interfaceCode)
        return;
    qputenv("FC_LANG", language);
    // Reading the default languages now fixes them for the process, before the variable goes again.
    FcStrSetDestroy(FcGetDefaultLangs());
    qunsetenv("FC_LANG");
}

} // namespace tovanel::HanGlyphLanguage
