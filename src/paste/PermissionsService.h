#pragma once

#include <QString>

#include <functional>

namespace tovanel {

class KeyStrokeSink;

// What the user is told when pasting cannot type the paste keys. On this desktop the permission to type into other
// applications is no setting the user grants: it comes with an X11 session whose server offers the XTest extension.
// So there is nothing to prompt for and no settings page to open; both operations show a short note instead.
// Whether strokes can be typed is always read fresh from the key-stroke sink by whoever needs to know.
//
// Main thread only. Holds no state.
class PermissionsService {
public:
    // Shows a title and a sentence to the user (the desktop's notification, or the tray's balloon).
    using ShowNote = std::function<void(const QString& title, const QString& body)>;

    PermissionsService(const KeyStrokeSink& keys, ShowNote showNote);

    // Nothing when strokes can be typed; otherwise the note.
    void promptForAccessibility() const;
    // The note, whatever the session offers (the "Settings" action of the toast after a paste that could not type).
    void openAccessibilitySettings() const;

    static QString noteTitle();
    // The body on X11, and in a Wayland session without a virtual keyboard.
    static QString noteBody();
    static QString waylandNoteBody();

private:
    const KeyStrokeSink& m_keys;
    ShowNote m_showNote;
};

} // namespace tovanel
