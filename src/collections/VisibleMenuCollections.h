#pragma once

#include "core/rules/SmartCollection.h"

#include <QList>
#include <QString>

namespace tovanel {

// The collections the collections menu lists, in the order given (the store's recency order): all of them while the
// filter text is blank, else those whose name contains it as the user's language compares text (case ignored,
// accents kept). The menu's rows and its keyboard commands both ask this one function, so row numbers agree.
QList<SmartCollection> visibleMenuCollections(const QList<SmartCollection>& inRecencyOrder, const QString& filterText);

// The filter text without tabs and Unicode space separators (the no-break space among them) at either end; line
// breaks stay, as the menu's field keeps them.
QString trimmedMenuFilterText(const QString& text);

// Whether the text contains the needle under the current locale's collator at secondary strength. An empty needle is
// contained everywhere.
bool localizedCaseInsensitiveContains(const QString& text, const QString& needle);

} // namespace tovanel
