#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

// The font families the interface draws with. fontconfig resolves the desktop's font ("Sans Serif") for the default
// language, which for a Japanese, Chinese or Korean interface is that language (HanGlyphLanguage): its CJK family
// would draw everything, Latin text of clips included, whose "·" and "×" it has full width ("320 × 200 · PNG" with
// wide gaps). The family the font resolves to for Latin text comes first; the CJK one only after it, for the
// characters the first lacks.
namespace InterfaceFontFamilies {

// The family `family` resolves to for text in the fontconfig language `language` ("en", "ja", "zh-cn"); empty when
// fontconfig finds none.
QString resolvedFor(const QString& family, const QByteArray& language);

// The families, in order, for the interface language's code ("ja", "zh-Hans"): the Latin family, then the one of the
// language's own script when that is another family. The Latin family is one that writes no Han itself, in Chinese
// as in Japanese and Korean, whatever the process's default languages are, unless the desktop names a CJK family
// outright. Empty for a language writing no Han ("de"), whose default is
// Latin already: the desktop's font stays as it is.
QStringList forInterface(const QString& family, const QString& interfaceCode);

} // namespace InterfaceFontFamilies

} // namespace tovanel
