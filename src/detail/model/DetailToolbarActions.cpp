/*
 * Builds the detail top bar's buttons as plain values, in display order, from the item's kind, the
 * current bindings and the two view flags. Key caps are read from the bindings on each call, so a
 * rebound shortcut shows the next time the list is built. An image changes what the copy chord
 * stands for, which affects both the first button and the extra image button.
 */
#include "detail/model/DetailToolbarActions.h"

#include "core/keys/PopupKeyState.h"
#include "history/WebSearchActions.h"
#include "popup/model/keys/ChordLiveness.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// Unavailable shares the magnifying glass only to complete the switch; detailToolbarActions leaves
// the web button out for that kind.
QString webSymbol(WebSearchAction::Kind kind)
{
    switch (kind) {
    case WebSearchAction::Kind::Open:
        return QStringLiteral("arrow.up.forward.app");
    case WebSearchAction::Kind::Reveal:
        return QStringLiteral("folder");
    case WebSearchAction::Kind::Search:
    case WebSearchAction::Kind::Unavailable:
        break;
    }
    return QStringLiteral("magnifyingglass");
}

} // namespace

QString DetailActionSpec::help() const
{
    return caps.isEmpty() ? label : label + QStringLiteral(" (") + caps + QLatin1Char(')');
}

QString detailChordCaps(const PopupBindings& bindings, PopupShortcut shortcut)
{
    return bindings.chord(shortcut).displayTokens().join(QString());
}

QString detailCopyTextCaps(const PopupBindings& bindings)
{
    // Derived from the current copy chord, so rebinding copy moves this hint with it. If the
    // shifted chord is unbound or already live, the button is still listed, but without caps.
    const PopupChord shifted = bindings.chord(PopupShortcut::copySelected).withShift();
    if (shifted.isUnbound() || chordIsLive(shifted, PopupKeyState::representativeProbes(false), bindings))
        return {};
    return shifted.displayTokens().join(QString());
}

QList<DetailActionSpec> detailToolbarActions(const ClipboardEntry& entry, const PopupBindings& bindings,
    WebSearchEngine engine, bool findOffered, bool lightboxOpen)
{
    const bool image = entry.kind == ClipboardContentType::Image;
    // For an image these caps go to Copy image, while the first button takes the shifted chord;
    // for other kinds they belong to the first button.
    const QString copyCaps = detailChordCaps(bindings, PopupShortcut::copySelected);
    QList<DetailActionSpec> actions;
    actions.append({DetailActionVerb::copy, QStringLiteral("doc.on.doc"),
        image ? QCoreApplication::translate("DetailToolbar", "Copy text")
              : QCoreApplication::translate("DetailToolbar", "Copy"),
        image ? detailCopyTextCaps(bindings) : copyCaps, QStringLiteral("detail.copy")});
    actions.append({DetailActionVerb::saveToFile, QStringLiteral("square.and.arrow.down"),
        QCoreApplication::translate("DetailToolbar", "Save to file"),
        detailChordCaps(bindings, PopupShortcut::saveToFile), QStringLiteral("detail.saveAs")});
    // The trailing values are positional: disabled, then shareAnchor. The false has to stay for
    // the true to reach shareAnchor.
    actions.append({DetailActionVerb::share, QStringLiteral("square.and.arrow.up"),
        QCoreApplication::translate("DetailToolbar", "Share"), detailChordCaps(bindings, PopupShortcut::share),
        QStringLiteral("detail.share"), false, true});
    if (image)
        actions.append({DetailActionVerb::copyImage, QStringLiteral("photo.on.rectangle"),
            QCoreApplication::translate("DetailToolbar", "Copy image"), copyCaps, QStringLiteral("detail.copyImage")});
    // The kind found here both decides whether the button exists and picks its symbol.
    if (const WebSearchAction::Kind web = WebSearchAction::kindFor(entry, engine);
        web != WebSearchAction::Kind::Unavailable)
        actions.append({DetailActionVerb::web, webSymbol(web), WebSearchAction::verbTitle(entry),
            detailChordCaps(bindings, PopupShortcut::webSearch), QStringLiteral("detail.searchWeb")});
    // An open lightbox fills the disabled field instead of dropping the button, so the bar keeps
    // its set of buttons.
    if (findOffered)
        actions.append({DetailActionVerb::find, QStringLiteral("text.magnifyingglass"),
            QCoreApplication::translate("DetailToolbar", "Find in clip"),
            detailChordCaps(bindings, PopupShortcut::findInDetail), QStringLiteral("detail.find"), lightboxOpen});
    return actions;
}

} // namespace tovanel
