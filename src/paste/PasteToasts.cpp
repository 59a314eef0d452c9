/*
 * Builds the messages that report how a paste or copy ended. The public functions translate their
 * text in the "PasteOrchestrator" context and pass it, with a symbol name and a tone, to one local
 * helper that fills a new PasteToast. Nothing is kept between calls, so the text follows the
 * translators installed when the toast is built.
 */
#include "paste/PasteToasts.h"

#include <QCoreApplication>

namespace tovanel::paste_toasts {

namespace {

// Leaves the action and its label as PasteToast initialises them; a toast with a button sets both
// afterwards. The symbol is decoded as Latin-1, so its name must stay within that range.
PasteToast toast(QString message, const char* symbol, PasteToast::Tone tone)
{
    PasteToast result;
    result.message = std::move(message);
    result.systemImage = QString::fromLatin1(symbol);
    result.tone = tone;
    return result;
}

} // namespace

PasteToast nothingToPaste()
{
    return toast(QCoreApplication::translate("PasteOrchestrator", "Nothing to paste",
                     "Toast when Paste as Plain Text has no text (e.g. an image with no recognized text)."),
        "doc.on.clipboard", PasteToast::Tone::error);
}

PasteToast couldNotLoadImage()
{
    return toast(QCoreApplication::translate("PasteOrchestrator", "Couldn’t load image",
                     "Error toast when an image clip's blob can't be read (missing file or undecryptable)."),
        "exclamationmark.triangle.fill", PasteToast::Tone::error);
}

PasteToast copiedAfterRefusal()
{
    // The same words appear in copiedWithoutStrokes, but the note to the translator is part of the
    // key Qt looks a translation up by. Editing a note can therefore detach the existing
    // translation.
    return toast(QCoreApplication::translate("PasteOrchestrator", "Copied — press ⌘V to paste",
                     "Toast after a refused paste (Tovanel frontmost with no real target): the clip is on the "
                     "clipboard, paste it manually. ⌘V is a key glyph, keep verbatim."),
        "doc.on.clipboard", PasteToast::Tone::warning);
}

PasteToast copiedWithoutStrokes(std::function<void()> openSettings)
{
    PasteToast result = toast(QCoreApplication::translate("PasteOrchestrator", "Copied — press ⌘V to paste",
                                  "Toast after a paste attempt without Accessibility: the clip is on the clipboard, "
                                  "paste it manually. ⌘V is a key glyph, keep verbatim."),
        "doc.on.clipboard", PasteToast::Tone::warning);
    // Only stored here, never called: whatever the callback captures must live as long as the
    // toast can be clicked.
    result.action = std::move(openSettings);
    result.actionLabel = QCoreApplication::translate("PasteOrchestrator", "Settings",
        "Toast button after a paste attempt without Accessibility: opens System Settings → Privacy & Security → "
        "Accessibility so the user can grant the permission.");
    return result;
}

PasteToast copied()
{
    return toast(QCoreApplication::translate("PasteOrchestrator", "Copied", "Toast confirming a clip was copied."),
        "checkmark.circle.fill", PasteToast::Tone::success);
}

PasteToast imageCopied()
{
    return toast(QCoreApplication::translate("PasteOrchestrator", "Image copied",
                     "Toast confirming the image itself (not its text) was copied to the clipboard."),
        "photo.on.rectangle", PasteToast::Tone::success);
}

} // namespace tovanel::paste_toasts
