/*
 * Computes the collections menu's numbering, sizes, hints, row texts and fills from the values
 * passed in. The one state kept between calls is the latch's last marks, which a closed menu goes
 * on showing. A row's look takes two steps: rowFill picks the fill from the row's flags, and
 * accentOpacity turns that fill into a strength.
 */
#include "popup/model/collections/CollectionMenuRules.h"

#include "core/keys/PopupShortcut.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel::CollectionMenuRules {

std::optional<int> Numbering::collectionPosition(int highlight) const
{
    // Inverse of collectionIndex. With a target and three visible collections, highlight 2 gives
    // position 0 and 4 gives 2, while 5, the "New Collection…" row, gives 3 and fails the upper
    // bound.
    const int position = highlight - 1 - targetOffset();
    if (position < 0 || position >= visibleCount)
        return std::nullopt;
    return position;
}

double rowsMaxHeight(double maxHeight, bool hasTarget)
{
    const double fixedRows = hasTarget ? 207 : 172;
    // With a target, a maxHeight of 400 gives 193, 600 is cut to 240, and 250 leaves only 43 but
    // is raised to 90.
    return std::max(90.0, std::min(240.0, maxHeight - fixedRows));
}

bool needsScroll(int visibleCount, double rowsHeight, double rowsMaxHeight)
{
    return visibleCount >= 9 || rowsHeight > rowsMaxHeight + 0.5;
}

std::optional<QString> shortcutHint(int position)
{
    if (position < 0 || position > 8)
        return std::nullopt;
    return QStringLiteral("⌘") + QString::number(position + 1);
}

std::optional<QString> newCollectionHint(const PopupBindings& bindings)
{
    const PopupChord chord = bindings.chord(PopupShortcut::newCollection);
    if (chord.isUnbound())
        return std::nullopt;
    return chord.displayTokens().join(QString());
}

QList<FooterHint> footerHints(const PopupBindings& bindings)
{
    return {
        {bindings.collectionStepHint(),
            //: Collections dropdown footer hint: the previous/next-collection chord switches the active collection.
            QCoreApplication::translate("CollectionMenu", "Switch")},
        //: Collections dropdown footer hint: Return opens the highlighted collection.
        {{QStringLiteral("↵")}, QCoreApplication::translate("CollectionMenu", "Open")},
        //: Collections dropdown footer hint: Esc closes the menu.
        {{QStringLiteral("esc")}, QCoreApplication::translate("CollectionMenu", "Close")},
    };
}

SelectionMarks SelectionLatch::marks(bool isOpen, const std::function<SelectionMarks()>& current)
{
    // An empty function leaves the kept marks in place even while open; before the first
    // evaluation these are the defaults, with nothing selected.
    if (isOpen && current)
        m_marks = current();
    return m_marks;
}

QString folderDisplayName(const QString& name)
{
    if (!name.isEmpty())
        return name;
    //: Fallback name for an unnamed collection.
    return QCoreApplication::translate("SmartFolderRow", "Untitled");
}

QString folderAccessibleLabel(const QString& name)
{
    //: VoiceOver label for a collection row: '<name> filter'.
    return QCoreApplication::translate("SmartFolderRow", "%1 filter").arg(folderDisplayName(name));
}

QString folderAccessibleValue(const std::optional<qint64>& count)
{
    // A count of zero still reads "0 items"; only an absent count gives the empty string.
    if (!count)
        return {};
    //: VoiceOver value: number of clips in a collection.
    return QCoreApplication::translate("SmartFolderRow", "%1 items").arg(*count);
}

RowFill rowFill(bool selected, bool highlighted, bool menuTarget)
{
    // An open context menu does not alter a selected row's fill; only the highlight does.
    if (selected)
        return highlighted ? RowFill::selectedHighlighted : RowFill::selected;
    if (highlighted || menuTarget)
        return RowFill::hover;
    return RowFill::clear;
}

double accentOpacity(RowFill fill)
{
    switch (fill) {
    case RowFill::selectedHighlighted:
        return 0.3;
    case RowFill::selected:
        return 0.18;
    case RowFill::clear:
    case RowFill::hover:
        break;
    }
    return 0;
}

} // namespace tovanel::CollectionMenuRules
