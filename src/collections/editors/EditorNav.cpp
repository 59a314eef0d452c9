/*
 * Decides which key presses an editor's navigation takes and turns each one into a command.
 * filter() screens the press and answers Tab itself, handle() maps the arrows and Return by the
 * focused field, and send() records and emits the result. The decisions rest on the public
 * members, so their owner must update them before the next key.
 */
#include "collections/editors/EditorNav.h"

namespace tovanel {

EditorNav::EditorNav(QObject* parent)
    : QObject(parent)
{ }

QList<EditorField> EditorNav::fieldOrder(CollectionKind kind, bool isAdvanced)
{
    if (kind == CollectionKind::smart && !isAdvanced)
        return {EditorField::name(), EditorField::rule()};
    return {EditorField::name()};
}

std::optional<qsizetype> EditorNav::neighbor(qsizetype current, qsizetype count, int offset)
{
    if (count <= 0)
        return std::nullopt;
    if (current < 0 || current >= count)
        return offset < 0 ? count - 1 : 0;
    // A C++ remainder keeps the sign, hence the second round: with 3 entries, current 0 and offset
    // -1 give -1, then 2.
    return ((current + offset) % count + count) % count;
}

bool EditorNav::handle(int key, bool inputMethodBusy)
{
    if (inputMethodBusy || !focus || controlFocused)
        return false;
    const QList<EditorField> order = fieldOrder();
    const qsizetype index = order.indexOf(*focus);
    if (index < 0)
        return false; // a condition field: its text field has the arrows and Return
    std::optional<Command> posted;
    switch (key) {
    case Qt::Key_Left:
        if (isNew && *focus == EditorField::name())
            posted = Command::prevTab;
        break;
    case Qt::Key_Right:
        if (isNew && *focus == EditorField::name())
            posted = Command::nextTab;
        break;
    case Qt::Key_Down:
        // No wrapping here: Down on the last field is not taken.
        if (index != order.size() - 1)
            posted = Command::down;
        break;
    case Qt::Key_Up:
        if (index != 0)
            posted = Command::up;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        posted = Command::submit;
        break;
    default:
        break;
    }
    if (!posted)
        return false;
    send(*posted);
    return true;
}

bool EditorNav::filter(const EditorKeyPress& press)
{
    if (!press.inPopupWindow || press.control)
        return false;
    if (press.key == Qt::Key_Tab || press.key == Qt::Key_Backtab) {
        if (press.inputMethodBusy)
            return false;
        send(press.key == Qt::Key_Backtab || press.shift ? Command::prevField : Command::nextField);
        return true;
    }
    if (press.shift)
        return false;
    return handle(press.key, press.inputMethodBusy);
}

void EditorNav::send(Command command)
{
    m_command = command;
    // Both members change before the signal, so a slot reading them sees this command; the count
    // tells two equal commands in a row apart.
    ++m_commandSeq;
    Q_EMIT commandPosted(command);
}

} // namespace tovanel
