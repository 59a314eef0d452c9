#pragma once

#include "core/rules/CollectionKind.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

namespace tovanel {

// A field of an editor that can take the keyboard: a condition's text field, the collection's name, or the text of a
// simple auto collection.
struct EditorField {
    enum class Kind : quint8 { condition, name, rule };
    Kind kind = Kind::name;
    QUuid conditionID; // only for a condition

    static EditorField condition(const QUuid& id) { return {Kind::condition, id}; }
    static EditorField name() { return {Kind::name, {}}; }
    static EditorField rule() { return {Kind::rule, {}}; }
    bool isCondition() const { return kind == Kind::condition; }
    bool operator==(const EditorField&) const = default;
};

// What an editor's key filter may take, as plain facts of one key press.
struct EditorKeyPress {
    int key = 0; // Qt::Key; Shift+Tab arrives as Key_Backtab
    bool shift = false;
    bool control = false; // Ctrl, Alt or Super: any of them lets the key through
    bool inPopupWindow = false; // the receiver's window is the popup panel
    bool inputMethodBusy = false; // preedit text in the focused field, or the candidate window is up
};

// The navigation model an editor shares with its key filter. The filter sees only this object: the editor keeps the
// copies below current, the filter posts commands, and the editor performs each one as it arrives. Main thread only.
class EditorNav final : public QObject {
    Q_OBJECT

public:
    enum class Command : quint8 { prevTab, nextTab, down, up, submit, nextField, prevField };

    explicit EditorNav(QObject* parent = nullptr);

    bool isNew = false;
    CollectionKind kind = CollectionKind::manual;
    bool isAdvanced = false;
    std::optional<EditorField> focus;
    QList<EditorField> conditionFields;
    // A control of the editor that is not one of its fields (a button, a segment, a swatch, a picker) has the
    // keyboard: the arrows and Return are that control's.
    bool controlFocused = false;

    std::optional<Command> command() const { return m_command; }
    qint64 commandSeq() const { return m_commandSeq; }

    // The fixed fields: the name, and the simple auto collection's text after it.
    static QList<EditorField> fieldOrder(CollectionKind kind, bool isAdvanced);
    QList<EditorField> fieldOrder() const { return fieldOrder(kind, isAdvanced); }
    // Of `count` entries, the one `offset` steps from the entry at `current`, wrapping at both ends; from none (a
    // negative `current`) the first entry, or the last for a negative offset; none of no entries.
    static std::optional<qsizetype> neighbor(qsizetype current, qsizetype count, int offset);

    // Takes a key without modifiers when the focus is on a fixed field: the arrows and Return. Posts the command.
    bool handle(int key, bool inputMethodBusy);
    // The whole key filter: Tab and Shift+Tab walk the editor's controls, other plain keys go to handle(). True when
    // the key is taken (and a command posted); keys in other windows and keys with Ctrl, Alt or Super always pass.
    bool filter(const EditorKeyPress& press);

    void send(Command command);

Q_SIGNALS:
    void commandPosted(tovanel::EditorNav::Command command);

private:
    std::optional<Command> m_command;
    qint64 m_commandSeq = 0;
};

} // namespace tovanel
