#pragma once

#include <QString>
#include <QUuid>

#include <algorithm>

namespace tovanel {

// One row of the add-to-collection picker: a listed manual collection, or the row that creates one from the typed
// name. Rows are equal when they are the same case and, for a collection, name the same one.
struct AddPickerRow {
    enum class Kind { collection, create };
    Kind kind = Kind::create;
    QUuid collectionID; // for `collection` only

    static AddPickerRow collection(const QUuid& id) { return {Kind::collection, id}; }
    static AddPickerRow create() { return {Kind::create, {}}; }
    bool operator==(const AddPickerRow& other) const
    {
        return kind == other.kind && (kind == Kind::create || collectionID == other.collectionID);
    }
    // "addPicker.row.<UPPER-UUID>" or "addPicker.row.create".
    QString accessibleIdentifier() const
    {
        if (kind == Kind::create)
            return QStringLiteral("addPicker.row.create");
        return QStringLiteral("addPicker.row.") + collectionID.toString(QUuid::WithoutBraces).toUpper();
    }
};

// How tall the picker's list may be in a popup of height `containerHeight`: all but 128 points, at least 120; the rows
// scroll only when their natural height passes that by more than half a point.
namespace AddPickerLayout {
constexpr double kPanelWidth = 300;
constexpr double kTopSpace = 64;
inline double maxListHeight(double containerHeight)
{
    return std::max(containerHeight - 128, 120.0);
}
inline bool scrolls(double rowsHeight, double maxListHeight)
{
    return rowsHeight > maxListHeight + 0.5;
}
} // namespace AddPickerLayout

} // namespace tovanel
