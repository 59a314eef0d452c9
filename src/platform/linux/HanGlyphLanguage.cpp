#include "platform/linux/HanGlyphLanguage.h"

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
    qputenv("FC_LANG", language);
    // Reading the default languages now fixes them for the process, before the variable goes again.
    FcStrSetDestroy(FcGetDefaultLangs());
    qunsetenv("FC_LANG");
}

} // namespace tovanel::HanGlyphLanguage
