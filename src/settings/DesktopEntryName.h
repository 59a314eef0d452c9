#pragma once

#include "core/rules/ContextAppSource.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// What an application chosen by its desktop entry file is added as.
namespace DesktopEntryName {

// The desktop-file id of a file: its path below the first applications folder that holds it with "/" turned into
// "-" and without ".desktop"; outside those folders, the file name without ".desktop". Nothing for a file that does
// not end in ".desktop".
std::optional<QString> fileIdentity(const QString& path, const QStringList& applicationFolders);
// The entry's name for the locale ("de_DE"): Name[de_DE], else Name[de], else Name, from its [Desktop Entry] group;
// else `fallback`. Only an entry whose Type is Application (or says none) names an application: nothing otherwise.
std::optional<QString> applicationName(const QString& contents, const QString& localeName, const QString& fallback);
// The application the file names, or nothing when it is not an application's entry.
std::optional<ContextAppSource> chosenApplication(
    const QString& path, const QString& contents, const QStringList& applicationFolders, const QString& localeName);

} // namespace DesktopEntryName

} // namespace tovanel
