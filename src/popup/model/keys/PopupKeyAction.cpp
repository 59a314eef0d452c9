/*
 * Gives key actions a readable text form and decides which of them need a pending search brought
 * up to date first. The order of the Kind enumerators is shared ground: the name table is indexed
 * by it, and payloadOf tells number cases from plain ones by position. The compile-time checks
 * guard the ends of those two ranges. A description is built from the name table and whichever
 * payload field payloadOf points to.
 */
#include "popup/model/keys/PopupKeyAction.h"

#include <array>

namespace tovanel {

// Holds only while consume is the last enumerator, at 75, and the two counts add up to 76. A case
// added before it without raising a count stops the build.
static_assert(static_cast<int>(PopupKeyAction::Kind::consume) + 1 == PopupKeyAction::kCaseCount);
// These two enumerators sit on either side of the payload boundary, 17 and 18. If a plain case
// slipped in among the payload cases, or the count went stale, payloadOf would sort cases wrongly,
// and these checks catch the shift.
static_assert(PopupKeyAction::payloadOf(PopupKeyAction::Kind::extendMarks) == PopupKeyAction::Payload::number);
static_assert(PopupKeyAction::payloadOf(PopupKeyAction::Kind::closeCheatSheet) == PopupKeyAction::Payload::none);

QString popupKeyActionKindName(PopupKeyAction::Kind kind)
{
    // Entries must stand in exactly the order of the enum, since the position is the only link
    // between them. The compiler rejects too many names but not too few or two swapped ones:
    // missing entries at the end would become empty strings, and swapped ones would mislabel
    // actions. The table is built once, on the first call.
    static const std::array<QString, PopupKeyAction::kCaseCount> names {
        QStringLiteral("moveSelectionBy"),
        QStringLiteral("moveGridRows"),
        QStringLiteral("gridRowEdge"),
        QStringLiteral("scrollDetailLines"),
        QStringLiteral("scrollDetailPages"),
        QStringLiteral("scrollDetailToEdge"),
        QStringLiteral("movePinned"),
        QStringLiteral("movePinnedToEdge"),
        QStringLiteral("activateUnpinnedAt"),
        QStringLiteral("activateRowAt"),
        QStringLiteral("findStep"),
        QStringLiteral("cycleCollection"),
        QStringLiteral("setTypeFilter"),
        QStringLiteral("moveMenuHighlight"),
        QStringLiteral("pickMenuEntry"),
        QStringLiteral("cycleMenuCollection"),
        QStringLiteral("stepAddPickerHighlight"),
        QStringLiteral("extendMarks"),
        QStringLiteral("closeCheatSheet"),
        QStringLiteral("openCheatSheet"),
        QStringLiteral("cycleCheatSheet"),
        QStringLiteral("closeEditor"),
        QStringLiteral("commitNote"),
        QStringLiteral("commitNoteMoveUp"),
        QStringLiteral("commitNoteMoveDown"),
        QStringLiteral("selectPrevious"),
        QStringLiteral("selectNext"),
        QStringLiteral("selectFirstTile"),
        QStringLiteral("selectLastTile"),
        QStringLiteral("jumpUpTen"),
        QStringLiteral("jumpDownTen"),
        QStringLiteral("openDetail"),
        QStringLiteral("backToList"),
        QStringLiteral("openLightbox"),
        QStringLiteral("closeLightbox"),
        QStringLiteral("quickLookFile"),
        QStringLiteral("toggleDetailColumn"),
        QStringLiteral("togglePin"),
        QStringLiteral("paste"),
        QStringLiteral("pasteVerbatim"),
        QStringLiteral("pastePlainText"),
        QStringLiteral("pasteImageForTerminal"),
        QStringLiteral("copy"),
        QStringLiteral("copyImage"),
        QStringLiteral("copyPlainText"),
        QStringLiteral("openFind"),
        QStringLiteral("closeFind"),
        QStringLiteral("webSearch"),
        QStringLiteral("saveToFile"),
        QStringLiteral("share"),
        QStringLiteral("undoDelete"),
        QStringLiteral("addNote"),
        QStringLiteral("editContentInDetail"),
        QStringLiteral("editSelectedContent"),
        QStringLiteral("newCollection"),
        QStringLiteral("showRowActions"),
        QStringLiteral("deleteItem"),
        QStringLiteral("toggleAppScope"),
        QStringLiteral("editAppContext"),
        QStringLiteral("toggleGridView"),
        QStringLiteral("toggleCollectionsMenu"),
        QStringLiteral("closeMenu"),
        QStringLiteral("chooseMenuEntry"),
        QStringLiteral("openAddPicker"),
        QStringLiteral("commitAddPicker"),
        QStringLiteral("closeAddPicker"),
        QStringLiteral("clearMarks"),
        QStringLiteral("markAll"),
        QStringLiteral("clearQuery"),
        QStringLiteral("clearScope"),
        QStringLiteral("clearCollection"),
        QStringLiteral("endTextEditing"),
        QStringLiteral("toggleKeepOnTop"),
        QStringLiteral("openSettings"),
        QStringLiteral("dismiss"),
        QStringLiteral("consume"),
    };
    // The bounds-checked access throws std::out_of_range for a value cast from outside the enum
    // instead of reading past the table.
    return names.at(static_cast<size_t>(kind));
}

bool PopupKeyAction::commitsPendingSearchFirst() const
{
    // The exceptions are listed and the rest falls to the default, so a newly added kind commits
    // the search first unless it is entered here. The compiler gives no reminder, because the
    // default covers it.
    switch (m_kind) {
    case Kind::closeCheatSheet:
    case Kind::openCheatSheet:
    case Kind::cycleCheatSheet:
    case Kind::closeEditor:
    case Kind::backToList:
    case Kind::toggleDetailColumn:
    case Kind::openFind:
    case Kind::closeFind:
    case Kind::endTextEditing:
    case Kind::toggleKeepOnTop:
    case Kind::consume:
    case Kind::scrollDetailLines:
    case Kind::scrollDetailPages:
    case Kind::scrollDetailToEdge:
    case Kind::findStep:
        return false;
    default:
        return true;
    }
}

QString PopupKeyAction::description() const
{
    const QString name = popupKeyActionKindName(m_kind);
    switch (payloadOf(m_kind)) {
    case Payload::none:
        return name;
    case Payload::number:
        // The name goes in first and the number second, which works because no name contains a
        // place marker. A negative payload keeps its sign, as in "movePinned(-2)".
        return QStringLiteral("%1(%2)").arg(name).arg(m_number);
    case Payload::flag:
        return QStringLiteral("%1(%2)").arg(name, m_flag ? QStringLiteral("true") : QStringLiteral("false"));
    case Payload::filter:
        // The test for all comes first because kind() is dereferenced only on the other branch,
        // where the filter stands for a single content type.
        return QStringLiteral("%1(%2)").arg(
            name, m_filter.isAll() ? QStringLiteral("all") : contentTypeRawValue(*m_filter.kind()));
    }
    // Each payload type returns inside the switch; this return covers the path after it, so the
    // function yields a value even for a Payload outside the four listed.
    return name;
}

} // namespace tovanel
