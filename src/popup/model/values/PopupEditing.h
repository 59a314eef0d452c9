#pragma once

#include "core/rules/SmartCollection.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovanel {

// An application offered as a source in the editors' rule builders.
struct SourceAppOption {
    QString bundleID; // may be empty for an application known only by name
    QString name;
    bool operator==(const SourceAppOption&) const = default;
};

// How many clips of the history came from one application.
struct SourceAppTally {
    SourceAppOption app;
    qint64 count = 0;
    bool operator==(const SourceAppTally&) const = default;
};

// The open collection editor: what it starts from and whether saving creates the collection.
struct PopupEditingCollection {
    QUuid id; // made when the editor opens; not the collection's id
    SmartCollection seed;
    bool isNew = false;
    QList<SourceAppOption> knownApps;
    bool operator==(const PopupEditingCollection&) const = default;
};

} // namespace tovanel
