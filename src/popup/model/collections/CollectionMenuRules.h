#pragma once

#include "core/keys/PopupBindings.h"
#include "core/rules/SmartCollection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The collections menu's rules that need no widget: how its rows are numbered, how tall the collection list may grow
// and when it scrolls, the selection marks it keeps while closed, the key hints and the collection row's own values.
namespace CollectionMenuRules {

// Panel width in points.
constexpr double kWidth = 270;

// The rows of the open menu, numbered from 0: "All Collections", the paste-target row when there is a target, one row
// per visible collection, then "New Collection…".
struct Numbering {
    bool hasTarget = false;
    int visibleCount = 0;

    int targetOffset() const { return hasTarget ? 1 : 0; }
    // The target row's index, or -1 without a target.
    int targetIndex() const { return hasTarget ? 1 : -1; }
    int collectionIndex(int position) const { return position + 1 + targetOffset(); }
    int newCollectionIndex() const { return visibleCount + 1 + targetOffset(); }
    int rowCount() const { return visibleCount + 2 + targetOffset(); }
    // The visible position of the collection row a highlight is on; none for the fixed rows and -1.
    std::optional<int> collectionPosition(int highlight) const;
};

// The tallest the collection list may be: the panel's room less its fixed rows (207 points with a target row, 172
// without), at most 240 and at least 90, the cap before the floor.
double rowsMaxHeight(double maxHeight, bool hasTarget);
// Nine or more collections always scroll; fewer only when their measured height passes the cap by more than half a
// point.
bool needsScroll(int visibleCount, double rowsHeight, double rowsMaxHeight);

// "⌘1" … "⌘9" for the first nine visible collections, none after.
std::optional<QString> shortcutHint(int position);
// The "New Collection…" row's key caps: the effective chord's tokens joined; none while it is unbound.
std::optional<QString> newCollectionHint(const PopupBindings& bindings);

// One hint of the footer: its key caps and its label.
struct FooterHint {
    QStringList caps;
    QString label;
    bool operator==(const FooterHint&) const = default;
};
// Switch (the previous/next collection chords), Open (↵), Close (esc), left to right.
QList<FooterHint> footerHints(const PopupBindings& bindings);

// The marks the menu shows: "All Collections" checked, and the active collection. The menu keeps the marks of its last
// open evaluation, so a closing menu still shows what was chosen when it opened and reads nothing of the model.
struct SelectionMarks {
    bool allSelected = false;
    std::optional<QUuid> activeCollectionID;
    bool operator==(const SelectionMarks&) const = default;
};
class SelectionLatch {
public:
    // While open: `current` is read and kept. While closed: the kept marks, and `current` is not called.
    SelectionMarks marks(bool isOpen, const std::function<SelectionMarks()>& current);

private:
    SelectionMarks m_marks;
};

// The name a collection row shows: the collection's name as it is, or "Untitled" when it is empty.
QString folderDisplayName(const QString& name);
// The spoken name of a collection row: "<name> filter".
QString folderAccessibleLabel(const QString& name);
// The spoken value: "<count> items", or empty without a count.
QString folderAccessibleValue(const std::optional<qint64>& count);

// Everything a collection row shows; rows with equal inputs are not drawn again.
struct FolderRowInputs {
    SmartCollection collection;
    std::optional<qint64> count;
    std::optional<QString> shortcut;
    bool selected = false;
    bool highlighted = false;
    bool operator==(const FolderRowInputs&) const = default;
};

// The fill behind a row of the menu.
enum class RowFill {
    clear,
    hover, // the menu highlight colour
    selected, // the accent at 0.18
    selectedHighlighted, // the accent at 0.3
};
// A row's fill: selection wins, then the keyboard highlight, then an open context menu; hovering alone fills nothing.
RowFill rowFill(bool selected, bool highlighted, bool menuTarget = false);
// The accent's opacity for a fill (0 for the ones that are not accent fills).
double accentOpacity(RowFill fill);

} // namespace CollectionMenuRules

} // namespace tovanel
