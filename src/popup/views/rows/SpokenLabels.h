#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/keys/PopupBindings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel::SpokenLabels {

// What screen readers speak for the popup's items and keys. Key names are spoken as key names in the user's
// language (translatable in the context "SpokenKeys"), never as verbs. The
// modifiers are named by the keys that stand for them here (⌘ "Control", ⌥ "Alt", ⇧ "Shift", ⌃ "Super"), in the
// desktop's order, as the key caps show them.

// A key-cap token spoken: the glyphs ⌘ ⌥ ⇧ ⌃ ⏎ ↩ ↵ ⌫ ⎋ ↑ ↓ ← → by their names, other characters in runs as they
// are, the words joined by a space; "esc" in any letter case is the Escape key.
QString spokenKey(const QString& token);
// The tokens spoken one after the other.
QString spokenKeycaps(const QStringList& tokens);
// "Paste: Return": a footer hint's verb and its spoken key.
QString footerHintSpokenLabel(const QString& verb, const QString& keyToken);

// The hint of a list row: what Return and the right arrow do, and the user's delete, copy, pin and note chords.
QString entryRowAccessibilityHint(const PopupBindings& bindings);

// "just now" under a minute (and for dates ahead), else the relative time in the largest non-zero unit ("5 minutes
// ago"), long style, in the timestamp locale.
QString spokenRelativeTime(const QDateTime& date, const QDateTime& now);

// The main text of a row's label: a link's title or domain, else the given display line (used as it is: it was
// masked when it was made), else the item's row line cut at 2400 UTF-8 bytes and masked; at most 80 characters and
// "…".
QString entryRowSpokenPrimary(
    const ClipboardEntry& entry, const std::optional<QString>& line, bool maskSensitive, bool maskLinks);

// The label of a row or tile: kind, main text, source application, age, pinned, note, recognised text, video;
// joined by ", ".
QString entryRowAccessibilityLabel(const ClipboardEntry& entry, const std::optional<QString>& line, bool maskSensitive,
    bool maskLinks, const QDateTime& now);

// The first `count` user-perceived characters of a text and "…" when it has more.
QString cappedCharacters(const QString& text, int count);

} // namespace tovanel::SpokenLabels
