#pragma once

#include <QDir>
#include <QStringList>
#include <QStringView>

namespace tovanel {

// The names in `directory` that `filters` let through and that start with `prefix` and end with `suffix`, compared
// without regard to case as QDir's name filters compare "<prefix>*<suffix>", in the order `sort` gives. Without a
// name filter: QDir turns each into a regular expression, and the launch, which lists the shipped translations and
// the desktop entries, would bring the expression compiler and its just-in-time code into every start for them.
QStringList directoryEntriesNamed(
    const QDir& directory, QStringView prefix, QStringView suffix, QDir::Filters filters, QDir::SortFlags sort);

} // namespace tovanel
