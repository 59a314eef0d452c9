/*
 * Turns the state of the key-stroke sink into a note for the user. Both operations end in the same
 * callback; they differ only in whether the sink is asked first if it can post.
 */
#include "paste/PermissionsService.h"

#include "platform/KeyStrokeSink.h"

#include <QCoreApplication>

namespace tovanel {

// The sink is kept by reference and must outlive this object.
PermissionsService::PermissionsService(const KeyStrokeSink& keys, ShowNote showNote)
    : m_keys(keys)
    , m_showNote(std::move(showNote))
{ }

void PermissionsService::promptForAccessibility() const
{
    if (!m_keys.canPost()) {
        openAccessibilitySettings();
    }
}

void PermissionsService::openAccessibilitySettings() const
{
    // Calling an empty std::function throws, so without a callback the note is dropped.
    if (m_showNote) {
        // The title is shared; only the body depends on whether the sink reports Wayland at this
        // moment.
        m_showNote(noteTitle(), m_keys.onWayland() ? waylandNoteBody() : noteBody());
    }
}

QString PermissionsService::noteTitle()
{
    return QCoreApplication::translate("PermissionsService", "Tovanel can’t type the paste keys",
        "Title of the note shown when pasting cannot type the paste keys");
}

QString PermissionsService::noteBody()
{
    return QCoreApplication::translate("PermissionsService",
        "Pasting needs an X11 session with the XTest extension. The item is on the clipboard: paste it with Ctrl+V.",
        "Body of the note shown when pasting cannot type the paste keys");
}

QString PermissionsService::waylandNoteBody()
{
    return QCoreApplication::translate("PermissionsService",
        "Pasting into Wayland windows needs a desktop that offers virtual keyboards. The item is on the clipboard: "
        "paste it with Ctrl+V.",
        "Body of the note shown when pasting cannot type the paste keys into a Wayland window");
}

} // namespace tovanel
