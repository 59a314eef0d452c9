#pragma once

#include "detail/model/DetailInformation.h"

#include <QList>

class QWidget;

namespace tovanel {

class InfoGroup;

// The Information group of the detail page: the kit's titled card over an item's facts.
InfoGroup* makeInformationGroup(const QList<InformationRow>& rows, QWidget* parent = nullptr);

} // namespace tovanel
