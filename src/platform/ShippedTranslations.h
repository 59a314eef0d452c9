#pragma once

#include <QString>
#include <QStringList>

namespace tovanel {

// The interface translations compiled into the application, one per file translations/tovanel_<code>.ts.
namespace ShippedTranslations {

// Their language codes as the language setting writes them ("en", "zh-Hans"), sorted.
QStringList codes();
// The code in `shipped` that serves the first preferred language it can ("de-DE" → "de", "zh-Hans-CN" →
// "zh-Hans", "ja_JP" → "ja"); "en" when none does.
QString chooseFor(const QStringList& preferred, const QStringList& shipped);
// Installs the translation chosen for the preferred languages over the English one (which main installs first and
// which stays the fallback for missing texts). Nothing to do when English is chosen.
void installForApplication(const QStringList& preferred);

} // namespace ShippedTranslations

} // namespace tovanel
