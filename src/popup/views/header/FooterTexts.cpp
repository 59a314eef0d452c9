#include "popup/views/header/FooterTexts.h"

#include "core/keys/KeyDisplay.h"
#include "popup/model/list/ListEmptyState.h"
#include "popup/views/header/FilterBarLabels.h"
#include "popup/views/rows/SpokenLabels.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace tovanel {

QList<FooterHintText> footerHintList(
    bool full, bool enterCopiesInsteadOfPastes, const PopupBindings& bindings, const QString& detailsKeyLabel)
{
    QList<FooterHintText> hints;
    if (!enterCopiesInsteadOfPastes)
        //: Footer hint: the key that copies the selected clip
        hints.append({chordCaps(bindings, PopupShortcut::copySelected), QCoreApplication::translate("Footer", "Copy")});
    //: Footer hint: the key that opens the selected clip's details
    hints.append({detailsKeyLabel, QCoreApplication::translate("Footer", "Details")});
    if (full)
        //: Footer hint: the key that shows the selected clip's actions
        hints.append(
            {chordCaps(bindings, PopupShortcut::showRowActions), QCoreApplication::translate("Footer", "Actions")});
    hints.removeIf([](const FooterHintText& hint) { return hint.cap.isEmpty(); });
    return hints;
}

FooterCounter footerCounter(bool hasMarks, const std::function<int()>& liveMarkedCount, bool isFiltered,
    qint64 visibleCount, qint64 historyCount)
{
    const int marked = hasMarks && liveMarkedCount ? liveMarkedCount() : 0;
    if (marked >= 1)
        //: Footer counter: how many clips are marked
        return {QCoreApplication::translate("Footer", "%n selected", nullptr, marked), true};
    if (isFiltered) {
        if (visibleCount == 0)
            //: Footer counter: the search and filters match nothing
            return {QCoreApplication::translate("Footer", "No matches"), false};
        //: Footer counter: %1 clips shown of %2 in the history
        return {QCoreApplication::translate("Footer", "%1 of %2").arg(visibleCount).arg(historyCount), false};
    }
    // Counted apart from the call: lupdate's parser never returns from a template argument list inside it.
    const int items = static_cast<int>(std::min<qint64>(historyCount, INT_MAX));
    //: Footer counter: the number of clips in the history
    return {QCoreApplication::translate("Footer", "%n items", nullptr, items), false};
}

std::optional<QString> footerMemoryNote(bool historyInMemoryOnly, HistoryWritesRefused refused, qint64 historyCount)
{
    switch (refused) {
    case HistoryWritesRefused::folderReadOnly:
        //: Footer: after the item count while the data folder is read-only: new copies are not saved for now
        return QCoreApplication::translate("Footer", "not saved: read-only folder");
    case HistoryWritesRefused::diskFull:
        //: Footer: after the item count while the disk is full: new copies are not saved for now
        return QCoreApplication::translate("Footer", "not saved: disk full");
    case HistoryWritesRefused::other:
        //: Footer: after the item count while the history cannot be written: new copies are not saved for now
        return QCoreApplication::translate("Footer", "new copies not saved");
    case HistoryWritesRefused::none:
        break;
    }
    if (!historyInMemoryOnly || historyCount <= 0)
        return std::nullopt;
    //: Footer: after the item count while the keyring gave no keys: this run's history is lost at quit
    return QCoreApplication::translate("Footer", "not saved");
}

QString footerMemoryHint(bool historyInMemoryOnly, HistoryWritesRefused refused)
{
    switch (refused) {
    case HistoryWritesRefused::folderReadOnly:
        //: Footer note's hint while Tovanel's data folder is read-only
        return QCoreApplication::translate("Footer",
            "Tovanel’s data folder is read-only. New copies are kept until it can be written, and are lost if "
            "Tovanel quits first.");
    case HistoryWritesRefused::diskFull:
        //: Footer note's hint while the disk holding Tovanel's data folder is full
        return QCoreApplication::translate("Footer",
            "The disk holding Tovanel’s data folder is full. New copies are kept until there is room, and are lost "
            "if Tovanel quits first.");
    case HistoryWritesRefused::other:
        //: Footer note's hint while Tovanel's history cannot be written for another reason
        return QCoreApplication::translate("Footer",
            "Tovanel can’t write its history. New copies are kept until it can, and are lost if Tovanel quits first.");
    case HistoryWritesRefused::none:
        break;
    }
    return historyInMemoryOnly ? historyInMemoryOnlyText() : QString();
}

qsizetype firstFittingCandidate(const QList<double>& naturalWidths, double available)
{
    for (qsizetype i = 0; i < naturalWidths.size(); ++i) {
        if (naturalWidths.at(i) <= available)
            return i;
    }
    return naturalWidths.size() - 1;
}

QString primaryConfirmVerb(bool copies, bool hasTargetIcon)
{
    if (copies)
        //: Footer: what Return does when it copies the selected clip
        return QCoreApplication::translate("Footer", "Copy");
    if (hasTargetIcon)
        //: Footer: what Return does; the paste target's icon follows right after this text
        return QCoreApplication::translate("Footer", "Paste to");
    //: Footer: what Return does when it pastes the selected clip
    return QCoreApplication::translate("Footer", "Paste");
}

QString nextMatchVerb()
{
    //: Footer: what Return does while the detail page's find field has focus
    return QCoreApplication::translate("Footer", "Next match");
}

QString keepOnTopName()
{
    //: Footer: the Keep on Top indicator's spoken name and hint
    return QCoreApplication::translate("Footer", "Keep on Top");
}

QString keepOnTopHintText(const QString& shortcutCaps)
{
    if (shortcutCaps.isEmpty())
        return keepOnTopName();
    //: Footer: hint of the Keep on Top indicator; %1 is the shortcut that toggles it
    return QCoreApplication::translate("Footer", "Keep on Top (%1)").arg(displayKeyText(shortcutCaps));
}

QString footerHintAccessibleName(const QString& verb, const QString& cap, const std::optional<QString>& appName)
{
    const QString spokenVerb = appName ? verb + QLatin1Char(' ') + *appName : verb;
    return cap.isEmpty() ? spokenVerb : SpokenLabels::footerHintSpokenLabel(spokenVerb, cap);
}

} // namespace tovanel
