/*
 * Builds a one-line snapshot of the popup for a key action. The line starts with the action's
 * description, followed by name=value facts separated by spaces, read from the model's results,
 * selection, search and layers and from the view facts the caller passes in. Small helpers turn
 * flags, the cheat sheet and the open editor into fixed words. Nothing is kept between calls, so
 * the line shows the state at the moment of the call.
 */
#include "popup/views/root/PopupKeyTrace.h"

#include "core/ClipboardContentType.h"
#include "popup/model/PopupModel.h"

#include <QStringList>

namespace tovanel {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The tier is read only while the sheet is open; any tier other than Full reads as essentials.
QString tierName(PopupModel& model)
{
    if (!model.layers().cheatSheetOpen())
        return QStringLiteral("closed");
    return model.layers().cheatSheetTier() == CheatSheetTier::Full ? QStringLiteral("full")
                                                                   : QStringLiteral("essentials");
}

// The collection editor is tested first, so it is the one named if both editors report open.
QString editorName(PopupModel& model)
{
    if (model.layers().collectionEditorOpen())
        return QStringLiteral("collection");
    if (model.layers().contextEditorOpen())
        return QStringLiteral("context");
    return QStringLiteral("none");
}

} // namespace

QString popupKeyTraceLine(const PopupKeyAction& action, PopupModel& model, const PopupKeyTraceViews& views)
{
    // The rows are taken once, so the count, the selected index and the pinned flag all speak of
    // the same list.
    const PopupRows rows = model.results().filteredEntries();
    const std::optional<qsizetype> selected = model.selection().indexOfSelection(rows);
    // Without a selected row there is no entry, which gives selected=- and pinned=0.
    const std::optional<ClipboardEntry> entry = selected ? std::optional(rows.at(*selected)) : std::nullopt;
    const ClipboardFilter filter = model.search().filter();
    // With 12 rows and the third one selected and pinned, this holds rows=12, selected=2 and
    // pinned=1, as the index counts from zero. The query goes in as its length only, and the
    // filter's kind is read only when the filter is not "all".
    const QStringList facts {
        QStringLiteral("route=%1")
            .arg(model.layers().route().isList() ? QStringLiteral("list") : QStringLiteral("page")),
        QStringLiteral("view=%1").arg(views.showsGrid ? QStringLiteral("grid") : QStringLiteral("list")),
        QStringLiteral("rows=%1").arg(rows.size()),
        QStringLiteral("selected=%1").arg(selected ? QString::number(*selected) : QStringLiteral("-")),
        QStringLiteral("pinned=%1").arg(flag(entry && entry->isPinned)),
        QStringLiteral("marks=%1").arg(model.marks().markedIDs().size()),
        QStringLiteral("filter=%1").arg(filter.isAll() ? QStringLiteral("all") : contentTypeRawValue(*filter.kind())),
        QStringLiteral("collection=%1").arg(flag(model.search().activeCollectionID().has_value())),
        QStringLiteral("scope=%1").arg(flag(model.search().sourceScope().has_value())),
        QStringLiteral("query=%1").arg(model.search().query().size()),
        QStringLiteral("note=%1").arg(flag(model.layers().editingNoteID().has_value())),
        QStringLiteral("editor=%1").arg(editorName(model)),
        QStringLiteral("menu=%1").arg(flag(views.filterMenuOpen)),
        QStringLiteral("picker=%1").arg(flag(model.layers().addPickerOpen())),
        QStringLiteral("sheet=%1").arg(tierName(model)),
        QStringLiteral("find=%1").arg(flag(model.layers().detailFindQuery().has_value())),
        QStringLiteral("lightbox=%1").arg(flag(model.layers().lightboxOpen())),
        QStringLiteral("keepOnTop=%1").arg(flag(model.layers().keepWindowOpen())),
        QStringLiteral("focus=%1").arg(views.focus),
    };
    // Both values go into one arg call, so a percent sign followed by a digit in the description
    // is not taken for a placeholder.
    return QStringLiteral("key %1: %2").arg(action.description(), facts.join(u' '));
}

} // namespace tovanel
