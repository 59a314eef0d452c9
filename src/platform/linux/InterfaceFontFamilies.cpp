#include "platform/linux/InterfaceFontFamilies.h"

#include "platform/linux/HanGlyphLanguage.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace tovanel::InterfaceFontFamilies {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

} // namespace

QString resolvedFor(const QString& family, const QByteArray& language)
{
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    // The language named in the pattern: the process's default (the interface's) would pick the CJK family.
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch || !found)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(found));
}

QStringList forInterface(const QString& family, const QString& interfaceCode)
{
    const QByteArray language = HanGlyphLanguage::fontconfigLanguageFor(interfaceCode);
    if (language.isEmpty())
        return {};
    const QString latin = resolvedFor(family, QByteArrayLiteral("en"));
    if (latin.isEmpty())
        return {};
    const QString own = resolvedFor(family, language);
    if (own.isEmpty() || own == latin)
        return {latin};
    return {latin, own};
}

} // namespace tovanel::InterfaceFontFamilies
