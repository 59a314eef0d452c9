#pragma once

#include <QUuid>

#include <optional>

namespace tovanel {

class InlineNoteField;
struct ListContext;
class ListRowPresenter;

// The list's one inline note field: made over the viewport, hidden until a row's note is edited, then laid over
// that row's note line where the row layout puts it, in the row's text colour and with the text the model holds.
// Its keystrokes and its end go to the popup model for the item whose edit it shows. It remembers which item that
// is: the field takes the keyboard focus only when an edit starts.
class InlineNotePlacement final {
public:
    InlineNotePlacement(const ListContext& context, const ListRowPresenter& presenter);
    InlineNotePlacement(const InlineNotePlacement&) = delete;
    InlineNotePlacement& operator=(const InlineNotePlacement&) = delete;

    InlineNoteField* field() const { return m_field; }
    // Shows, moves or hides the field for the row whose note the inputs say is edited.
    void place();

private:
    const ListContext& m_context;
    const ListRowPresenter& m_presenter;
    InlineNoteField* m_field;
    std::optional<QUuid> m_editingID;
};

} // namespace tovanel
