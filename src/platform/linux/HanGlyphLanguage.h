#pragma once

#include <QByteArray>
#include <QString>

namespace tovanel {

// Japanese, Simplified Chinese, Traditional Chinese and Korean write many of the same Han characters in different
// shapes, and one font family holds them all: fontconfig draws them in the shapes of its default language, which it
// reads once, from FC_LANG or else the locale. A desktop in English (or in another of these languages) would show a
// Chinese interface in Japanese shapes, so the interface's language decides instead.
namespace HanGlyphLanguage {

// The fontconfig language whose shapes an interface language's Han text takes ("zh-Hans" → "zh-cn"); empty for a
// language that writes none.
QByteArray fontconfigLanguageFor(const QString& interfaceCode);

// Makes fontconfig take the interface language's shapes. Effective only before any text is measured (fontconfig keeps
// the language it read first), so main calls it at once after installing the translation. A FC_LANG the user set is
// kept, and so is a locale in the interface's language (its region may pick other shapes: "zh_HK"); the environment
// the programs Tovanel starts inherit is left as it was.
void applyForInterface(const QString& interfaceCode);

} // namespace HanGlyphLanguage

} // namespace tovanel
