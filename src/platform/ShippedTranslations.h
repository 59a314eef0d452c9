#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

// The interface translations compiled into the application, one per file translations/tovanel_<code>.ts. Only the
// files present in the tree are compiled in, so a language without its file is never offered.
namespace ShippedTranslations {

// Their language codes as the language setting writes them ("en", "zh-Hans"), sorted.
QStringList codes();
// The code in `shipped` that serves the first preferred language it can, the region ignored ("de-AT" → "de",
// "ja_JP" → "ja"). Chinese goes by its script: "zh-Hant", or a region that writes it (Taiwan, Hong Kong, Macao), is
// Traditional, any other Chinese Simplified. A language that does not ship passes to the next; "en" when none serves.
QString chooseFor(const QStringList& preferred, const QStringList& shipped);
// Installs the translation chosen for the preferred languages over the English one (which main installs first and
// which stays the fallback for missing texts), and Qt's own for the dialogs Qt draws, when the system has it.
// Returns the code chosen; nothing is installed when it is English.
QString installForApplication(const QStringList& preferred);

} // namespace ShippedTranslations

} // namespace tovanel
