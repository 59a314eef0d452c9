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

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The pattern for `family` in `language`, with the configuration's substitutions done. The language named in the
// pattern leads; the process's default languages (the interface's) still join it, weakly.
Pattern substituted(const QString& family, const QByteArray& language)
{
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

QString familyOf(FcPattern* font)
{
    FcChar8* found = nullptr;
    if (font == nullptr || FcPatternGetString(font, FC_FAMILY, 0, &found) != FcResultMatch || !found)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(found));
}

// Whether the font writes `language` (a Traditional Chinese font counts for Simplified Chinese too).
bool writes(FcPattern* font, const QByteArray& language)
{
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch || !languages)
        return false;
    return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.constData())) != FcLangDifferentLang;
}

// The family `family` draws Latin text with in an interface writing the Han language `hanLanguage`. fontconfig's
// Chinese rules put their CJK family ahead of the desktop's alias with a strong binding whenever the process's
// default languages are Chinese, over the Latin language a pattern names (Japanese and Korean ones bind weakly): the
// family then is the first in fontconfig's order for Latin text that does not write the Han language itself. A
// family the desktop names outright (not an alias) stays, whatever it writes.
QString latinFamilyFor(const QString& family, const QByteArray& hanLanguage)
{
    const Pattern pattern = substituted(family, QByteArrayLiteral("en"));
    if (!pattern)
        return {};
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    const QString matched = familyOf(match.get());
    if (matched.isEmpty() || matched.compare(family, Qt::CaseInsensitive) == 0 || !writes(match.get(), hanLanguage))
        return matched;
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    for (int index = 0; sorted && index < sorted->nfont; ++index) {
        FcPattern* font = sorted->fonts[index];
        if (!writes(font, hanLanguage) && writes(font, QByteArrayLiteral("en")))
            return familyOf(font);
    }
    return matched;
}

} // namespace

QString resolvedFor(const QString& family, const QByteArray& language)
{
    const Pattern pattern = substituted(family, language);
    if (!pattern)
        return {};
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    return familyOf(match.get());
}

QStringList forInterface(const QString& family, const QString& interfaceCode)
{
    const QByteArray language = HanGlyphLanguage::fontconfigLanguageFor(interfaceCode);
    if (language.isEmpty())
        return {};
    const QString latin = latinFamilyFor(family, language);
    if (latin.isEmpty())
        return {};
    const QString own = resolvedFor(family, language);
    if (own.isEmpty() || own == latin)
        return {latin};
    return {latin, own};
}

} // namespace tovanel::InterfaceFontFamilies
