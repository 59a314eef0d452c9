/*
 * Decides whether a full reload waits for a note edit in a row, and builds the debug lines for
 * that wait and for the selected row's anchor. The decision and the line builders touch no state.
 * The guard's log function tests its own switches before it formats anything, while the anchor's
 * writes whatever it gets and leaves that test to logEnabled.
 */
#include "popup/model/notes/ListNoteGuard.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

QString idText(const std::optional<QUuid>& id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool ListNoteGuard::defersFullReload(
    const std::optional<QUuid>& editingNoteID, bool initial, bool onlyQueryOrEpochs, bool rowsMatch)
{
    if (!editingNoteID || initial)
        return false;
    // A new query whose rows no longer match still waits, and so does any other kind of change,
    // even with matching rows.
    return !(onlyQueryOrEpochs && rowsMatch);
}

QString ListNoteGuard::line(const QString& what, const std::optional<QUuid>& editingNoteID)
{
    // Both values go in through one call, so a "%2" inside `what` stays literal text.
    return QStringLiteral("note-guard: deferred %1 mid-note-edit (id=%2)").arg(what, idText(editingNoteID));
}

void ListNoteGuard::log(const QString& what, const std::optional<QUuid>& editingNoteID)
{
    if (!qEnvironmentVariableIsSet("TOVANEL_DEBUG_INLINENOTE") || !diagnosticsEnabled())
        return;
    // Built once, by the first call that passes the check above.
    static const log::Logger logger(QStringLiteral("inlinenote"));
    logger.notice(line(what, editingNoteID));
}

QString ListAnchors::selectedLine(const QRectF& anchor, qsizetype row, double contentHeight, bool visible)
{
    const QString rect = QStringLiteral("{{%1, %2}, {%3, %4}}")
                             .arg(anchor.x())
                             .arg(anchor.y())
                             .arg(anchor.width())
                             .arg(anchor.height());
    // The rectangle holds only numbers, so the later arg calls find no place marker in it. The
    // content height has six fixed decimals: 640 prints as 640.000000.
    return QStringLiteral("selectedAnchor \u2192 %1 (row=%2 contentH=%3 visible=%4)")
        .arg(rect)
        .arg(row)
        .arg(contentHeight, 0, 'f', 6)
        .arg(boolText(visible));
}

QString ListAnchors::missingLine(bool hasTable, const std::optional<QUuid>& selectedID, qsizetype row, bool hasWindow)
{
    return QStringLiteral("selectedAnchor \u2192 nil (table=%1 id=%2 row=%3 win=%4)")
        .arg(boolText(hasTable), idText(selectedID))
        .arg(row)
        .arg(boolText(hasWindow));
}

bool ListAnchors::logEnabled()
{
    return qEnvironmentVariableIsSet("TOVANEL_DEBUG_ANCHOR") && diagnosticsEnabled();
}

void ListAnchors::log(const QString& line)
{
    static const log::Logger logger(QStringLiteral("anchor"));
    logger.notice(line);
}

} // namespace tovanel
