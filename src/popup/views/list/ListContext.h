#pragma once

#include "popup/views/list/ListInputs.h"

#include <QPointer>

namespace tovanel {

class InlineNoteField;
class ListRowModel;
class ListTableView;
class PopupModel;

// The two forms of the list: the table of rows, and the stacked list that lays out a smaller render window.
enum class ListMode { table, stacked };

// What the list coordinator and its collaborators share: the model, the view and its rows, the form, the root
// view's actions, and the inputs of the last update (read by everyone, written by the coordinator only). The
// coordinator holds it and outlives every collaborator that keeps a reference to it.
struct ListContext {
    QPointer<PopupModel> model;
    ListTableView* view = nullptr;
    ListRowModel* rows = nullptr;
    ListMode mode = ListMode::table;
    InlineNoteField* noteField = nullptr;
    ListCallbacks callbacks;
    // Whether the first update came; before it the rows are drawn at scale 1 and not painted.
    bool started = false;
    ListInputs in;
};

} // namespace tovanel
