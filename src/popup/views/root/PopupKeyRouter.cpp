#include "popup/views/root/PopupKeyRouter.h"

#include "core/keys/KeyIdentity.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/linux/MacKeyCodeTable.h"
#include "popup/model/keys/PopupKeyClaims.h"
#include "popup/model/keys/PopupKeyResolver.h"
#include "popup/views/root/PopupEventMonitors.h"
#include "popup/views/root/PopupRootPorts.h"
#include "popup/views/root/PopupRootState.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>

namespace tovanel {

namespace {

bool printable(QChar c)
{
    return c.isPrint() && c.category() != QChar::Other_Control;
}

std::optional<QChar> layoutCharacterOf(const RoutedKeyPress& press)
{
    if (press.nativeScanCode == 0)
        return std::nullopt;
    const std::optional<quint32> keyCode = MacKeyCodeTable::virtualKeyCode(press.nativeScanCode);
    if (!keyCode)
        return std::nullopt;
    return KeyIdentity::layoutCharacter(*keyCode, press.modifiers.testFlag(Qt::ShiftModifier));
}

// The one-line field's own editing keys that stand where the popup has chords. On this desktop Qt's line edit takes
// Emacs-style chords from the platform's key bindings: Ctrl+D deletes the next character, Ctrl+E moves to the end of
// the line, Ctrl+K deletes to it and Ctrl+U the whole line; with some desktop themes more. It also deletes words,
// redoes, moves and selects by character, word and line, and types the text of a key held with Super or Alt. The
// field keeps the editing keys it has on every desktop (select all, copy, cut, paste, undo and redo with Z): the
// claims decide those.
bool fieldTakesAsItsOwnEditing(const RoutedKeyPress& press, const KeyChord& chord)
{
    if (chord.modifiers.contains(KeyChord::Modifiers::Command) && chord.key.isCharacter()) {
        const QString lower = chord.key.character.toLower();
        if (lower == u"a" || lower == u"c" || lower == u"x" || lower == u"v" || lower == u"z")
            return false;
    }
    if (press.modifiers.testAnyFlags(Qt::MetaModifier | Qt::AltModifier) && !press.text.isEmpty()
        && printable(press.text.front()))
        return true;
    // Every binding the line edit acts on besides those, as the platform's theme binds them.
    static constexpr QKeySequence::StandardKey kLineEditing[] {QKeySequence::Delete, QKeySequence::Backspace,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::Redo, QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
        QKeySequence::Deselect};
    const QKeyEvent event(QEvent::KeyPress, press.qtKey, press.modifiers, press.text);
    for (const QKeySequence::StandardKey key : kLineEditing) {
        if (event.matches(key))
            return true;
    }
    return false;
}

// Page Up and Page Down page as the popup's own paging chords do: Ctrl+↑ and Ctrl+↓ on the list and the grid, Alt+↑
// and Alt+↓ (a page of the content) on an item's page. Every list on this desktop pages with them.
std::optional<KeyChord> pagingChord(const RoutedKeyPress& press, bool isList)
{
    const bool pageKey = press.qtKey == Qt::Key_PageUp || press.qtKey == Qt::Key_PageDown;
    if (!pageKey || (press.modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    using Kind = KeyChord::Key::Kind;
    using Mods = KeyChord::Modifiers;
    return KeyChord {KeyChord::Key::named(press.qtKey == Qt::Key_PageUp ? Kind::Up : Kind::Down),
        Mods(isList ? Mods::Command : Mods::Option)};
}

bool isCopy(const PopupKeyAction& action)
{
    using Kind = PopupKeyAction::Kind;
    return action.kind() == Kind::copy || action.kind() == Kind::copyImage || action.kind() == Kind::copyPlainText;
}

QString roleName(KeyWindowRole role)
{
    switch (role) {
    case KeyWindowRole::none:
        return QStringLiteral("none");
    case KeyWindowRole::popupPanel:
        return QStringLiteral("panel");
    case KeyWindowRole::lightbox:
        return QStringLiteral("image window");
    case KeyWindowRole::filePreview:
        return QStringLiteral("file preview");
    case KeyWindowRole::other:
        break;
    }
    return QStringLiteral("other");
}

// The diagnostic line of an Escape typed while the detail page shows: the window it was typed in, the keyboard's
// focus and the key state before it, and what the popup did with it (none: it went on to the focused control). Names
// only, never the text a control holds.
class EscapeTrace {
public:
    EscapeTrace(const RoutedKeyPress& press, PopupKeyRouterHost& host, const PopupRootState& rootState)
        : m_host(host)
        , m_window(press.window)
    {
        if (press.qtKey != Qt::Key_Escape || !diagnosticLoggingEnabled())
            return;
        const PopupKeyState state = host.keyState();
        if (state.isList)
            return;
        m_on = true;
        const QWidget* focused = QApplication::focusWidget();
        m_before = QStringLiteral("focus %1(%2) in %3, editor %4 note %5 find %6/%7 image window %8 composing %9")
                       .arg(focused ? QString::fromLatin1(focused->metaObject()->className()) : QStringLiteral("none"),
                           focused ? focused->objectName() : QString(),
                           roleName(PopupEventMonitors::roleOf(QGuiApplication::focusWindow())))
                       .arg(state.detailTextFocused)
                       .arg(rootState.detailNoteFocused)
                       .arg(state.detailFindOpen)
                       .arg(state.detailFindFocused)
                       .arg(state.lightboxOpen)
                       .arg(state.isComposing);
    }
    ~EscapeTrace()
    {
        if (!m_on)
            return;
        static const log::Logger logger(QStringLiteral("keys"));
        logger.info(QStringLiteral("escape on the detail page: typed in %1, %2; action %3, now on the %4")
                        .arg(roleName(m_window), m_before,
                            m_action ? popupKeyActionKindName(m_action->kind()) : QStringLiteral("none"),
                            m_host.keyState().isList ? QStringLiteral("list") : QStringLiteral("page")));
    }
    EscapeTrace(const EscapeTrace&) = delete;
    EscapeTrace& operator=(const EscapeTrace&) = delete;

    void performed(const PopupKeyAction& action) { m_action = action; }

private:
    PopupKeyRouterHost& m_host;
    KeyWindowRole m_window;
    bool m_on = false;
    QString m_before;
    std::optional<PopupKeyAction> m_action;
};

} // namespace

QString RoutedKeyPress::charactersIgnoringModifiers() const
{
    if (!text.isEmpty() && printable(text.front()))
        return text;
    // Under Ctrl the typed text is a control character; the key itself names the character.
    if (qtKey > 0 && qtKey < 0x110000 && qtKey != Qt::Key_Space) {
        const QString key = QString::fromUcs4(reinterpret_cast<const char32_t*>(&qtKey), 1);
        if (!key.isEmpty() && printable(key.front()))
            return modifiers.testFlag(Qt::ShiftModifier) ? key : key.toLower();
    }
    return text;
}

KeyIdentity::KeyEventFacts RoutedKeyPress::facts() const
{
    KeyIdentity::KeyEventFacts facts;
    if (nativeScanCode != 0)
        facts.keyCode = MacKeyCodeTable::virtualKeyCode(nativeScanCode).value_or(0);
    facts.charactersIgnoringModifiers = charactersIgnoringModifiers();
    facts.characters = text;
    facts.command = modifiers.testFlag(Qt::ControlModifier);
    facts.option = modifiers.testFlag(Qt::AltModifier);
    facts.control = modifiers.testFlag(Qt::MetaModifier);
    facts.shift = modifiers.testFlag(Qt::ShiftModifier);
    return facts;
}

KeyChord RoutedKeyPress::chord() const
{
    const QString typed = charactersIgnoringModifiers();
    return KeyChord::fromKeyPress(qtKey, modifiers, typed, layoutCharacterOf(*this));
}

bool RoutedKeyPress::isModifierKey() const
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

PopupKeyRouter::PopupKeyRouter(PopupKeyRouterHost& host, PopupRootState& state, PopupRootActions& actions)
    : m_host(host)
    , m_state(state)
    , m_actions(actions)
{ }

bool PopupKeyRouter::handleKeyDown(const RoutedKeyPress& press)
{
    if (press.isModifierKey())
        return false;
    EscapeTrace trace(press, m_host, m_state);
    if (press.window != KeyWindowRole::popupPanel) {
        // Another window's keys are its own, except that Ctrl+Q in the lightbox or the file preview dismisses the
        // popup instead of quitting.
        const KeyChord chord = press.chord();
        const bool commandQ = chord.modifiers.rawValue == KeyChord::Modifiers::Command && chord.key.isCharacter()
            && chord.key.character.toLower() == QStringLiteral("q");
        if (commandQ && (press.window == KeyWindowRole::lightbox || press.window == KeyWindowRole::filePreview)) {
            trace.performed(PopupKeyAction::Kind::dismiss);
            m_host.perform(PopupKeyAction::Kind::dismiss);
            return true;
        }
        return false;
    }

    m_host.keyboardTakesOverFromPointer();

    const PopupKeyState state = m_host.keyState();
    const KeyChord chord = pagingChord(press, state.isList).value_or(press.chord());
    const PopupBindings& bindings = m_host.bindings();
    if (!popupKeyIsHandled(chord, state, bindings) && !KeyIdentity::shortcutASCII(press.facts())) {
        // A chord the list leaves to the search field acts as the popup's when the field would take it only as one
        // of its own platform editing keys (Super+1 typing "1", Ctrl+U clearing the line): it never shadows a
        // shortcut of the popup.
        if (state.isList && !state.editingNote && !state.isEditing && !state.isComposing
            && fieldTakesAsItsOwnEditing(press, chord)) {
            if (const std::optional<PopupKeyAction> action = resolvePopupKeyAction(chord, state, bindings)) {
                trace.performed(*action);
                m_host.perform(*action);
                return true;
            }
        }
        return passOn(state);
    }

    const std::optional<KeyChord> alternate
        = chord.alternateFromCharacters(press.charactersIgnoringModifiers(), press.text);
    std::optional<PopupKeyAction> action = resolvePopupKeyAction(chord, state, bindings);
    if (!action) {
        // A shortcut may match the character the user typed when the layout's character for the key differs; a
        // chord the popup reserves is not tried again.
        if (!alternate || popupClaimsKeyEquivalent(chord, bindings))
            return passOn(state);
        action = resolvePopupKeyAction(*alternate, state, bindings);
        if (!action)
            return passOn(state);
    }

    // Text selected in a read-only view of the detail page is what the user means to copy, not the whole clip.
    if (isCopy(*action) && !state.isList && !state.detailTextFocused && !state.detailFindFocused
        && m_host.readOnlyTextHasSelection()) {
        m_host.copyReadOnlySelection();
        return true;
    }
    trace.performed(*action);
    m_host.perform(*action);
    return true;
}

bool PopupKeyRouter::passOn(const PopupKeyState& state)
{
    // The first key the popup does not claim after coming back from a detail page takes the pending refocus. The key
    // itself goes to the field, as if the field had had the keyboard: typed text lands there, and a chord the field
    // leaves alone comes back up to the popup (which had no control to send it up from).
    if (m_state.pendingBackRefocus && state.isList) {
        m_state.pendingBackRefocus = false;
        if (m_actions.searchRefocusAllowed()) {
            m_actions.refocusSearch();
            m_host.focusSearchFieldNow();
        }
    }
    return false;
}

} // namespace tovanel
