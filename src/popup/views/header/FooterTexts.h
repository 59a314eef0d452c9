#pragma once

#include "core/keys/PopupBindings.h"
#include "settings/SettingsValueTypes.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// One key hint of the footer: the key caps (glyphs, as the key cap shows them) and the verb.
struct FooterHintText {
    QString cap;
    QString label;
    bool operator==(const FooterHintText&) const = default;
};

// The footer bar's hints for the selected item: Copy (unless Return already copies), Details, and Actions in the full
// list. A hint without a key (an unbound shortcut, no details key) is left out.
QList<FooterHintText> footerHintList(
    bool full, bool enterCopiesInsteadOfPastes, const PopupBindings& bindings, const QString& detailsKeyLabel);

// The counter at the footer's trailing end: the marked items, else what the narrowing shows of the history, else the
// history's size. `marked` texts are drawn medium in the secondary ink, the others regular in the tertiary ink.
struct FooterCounter {
    QString text;
    bool marked = false;
    bool operator==(const FooterCounter&) const = default;
};
// `liveMarkedCount` is asked only while there are marks.
FooterCounter footerCounter(bool hasMarks, const std::function<int()>& liveMarkedCount, bool isFiltered,
    qint64 visibleCount, qint64 historyCount);

// The quiet note after the counter while the key store gave no keys and the history holds items: nothing of this run
// is saved, which the empty history says itself but a filled list would not. While the history takes no new copies
// (its folder read-only, its disk full) the note says so and why, whatever it holds. Nothing otherwise.
std::optional<QString> footerMemoryNote(bool historyInMemoryOnly, HistoryWritesRefused refused, qint64 historyCount);
// The note's hover hint: what becomes of this run's copies.
QString footerMemoryHint(bool historyInMemoryOnly, HistoryWritesRefused refused);

// Which of the footer's candidate rows shows: the first whose natural width fits, else the last.
qsizetype firstFittingCandidate(const QList<double>& naturalWidths, double available);

// The Return hint's verb.
QString primaryConfirmVerb(bool copies, bool hasTargetIcon);
// The Return hint's replacement on the detail page while its find field has focus.
QString nextMatchVerb();

// The Keep on Top indicator's hint bubble, with the toggle's live chord when it has one.
QString keepOnTopHintText(const QString& shortcutCaps);
QString keepOnTopName();

// The spoken form of one footer hint (the verb, a colon, the key's spoken name); a hint without a key speaks its
// verb alone.
QString footerHintAccessibleName(const QString& verb, const QString& cap, const std::optional<QString>& appName);

} // namespace tovanel
