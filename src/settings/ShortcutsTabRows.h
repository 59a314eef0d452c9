#pragma once

#include "core/keys/HotKeyCombo.h"
#include "core/keys/PopupShortcut.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// One row of the Shortcuts tab. Texts are the stored ones (glyphs ⌘ ⌥ ⌃ ⇧); the views show them in the desktop's
// words.
struct ShortcutsTabRow {
    enum class Kind {
        hotKey, // the global hot key's recorder
        recorder, // one popup shortcut's recorder, titled by the shortcut
        keycaps, // fixed caps
        derivedCaps, // caps computed from the bindings
        numberShortcutsToggle, // the switch of unfocusedNumberPaste
    };
    enum class Derived { none, copyPlainText, editContext };

    Kind kind = Kind::keycaps;
    std::optional<PopupShortcut> shortcut;
    QString title; // empty for recorder rows: their title follows the shortcut and web search
    std::optional<QString> subtitle; // the keep-on-top and number-shortcut subtitles are computed by the view
    std::optional<QString> leadingCap;
    QStringList caps;
    Derived derived = Derived::none;
};

struct ShortcutsTabSection {
    QString title;
    QList<ShortcutsTabRow> rows;
};

// The five sections: "Global", "Keep on top", "Paste & manage", "Browse" and "Filters". Every popup shortcut has
// exactly one recorder row.
QList<ShortcutsTabSection> shortcutsTabSections(bool webSearchOff);

// The keep-on-top row's subtitle: the Esc-only text without a working hot key, else the one naming the hot key.
QString keepOnTopSubtitle(const HotKeyCombo& combo, bool hotKeyAvailable);
// The number-shortcuts row's subtitle: the copy wording while Return copies, else the paste wording.
// `overX11Only`: a Wayland session, where the number keys are X key grabs that hear them only while an X11 window
// has the keyboard.
QString numberShortcutsSubtitle(bool returnCopies, bool overX11Only = false);
// The webSearch row's subtitle.
QString webSearchRowSubtitle(bool webSearchOff);
// The line under the hot-key row while the stored hot key is taken.
QString hotKeyTakenWarning();
// The footer hint.
QString shortcutsFooterHint();
// The Reset button shows while at least one popup shortcut has an override.
bool shortcutsResetShown(qsizetype overrideCount);

} // namespace tovanel
