/*
 * Answers the root dispatch's reads from public fields that a test fills in beforehand, and turns
 * each command it issues into a line of text. Plain reads leave no line, so comparing the log
 * checks which commands ran and in what order; scrollDetail is the one call that both logs and
 * returns a prepared answer. The three recorders and the lambdas from recordingCallbacks refer to
 * the log without owning it, so it must be created before them and outlive them.
 */
#pragma once

// Recording stand-ins for what the root view's dispatch calls: the popup model, the popup actions, the environment
// and the controller's callbacks all write one line each to one shared log, so a test reads the whole sequence.

#include "popup/views/root/PopupRootDispatch.h"

#include <QStringList>

namespace tovanel::testing {

// Every call draws a new random id, so two clips made from the same text are separate entries,
// although the log shows both under that text. To have one clip in several places, such as stored
// and active, call this once and reuse the returned entry.
inline ClipboardEntry clip(
    const QString& text, ClipboardContentType kind = ClipboardContentType::Text, bool pinned = false)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    entry.kind = kind;
    entry.isPinned = pinned;
    return entry;
}

// Nothing empties the lines between steps. A test that wants to see only the later calls has to
// clear the list itself.
struct RecordingLog {
    QStringList lines;
    void add(const QString& line) { lines.append(line); }
};

// Commands normally leave the answering fields as the test set them: after showList, routeIsList
// still returns whatever is in list. The exceptions are setCheatSheetOpen, cycleCheatSheetTier and
// setKeepWindowOpen, which write a field that later reads return.
class RecordingModel final : public PopupRootModelPort {
public:
    explicit RecordingModel(RecordingLog& log)
        : m_log(log)
    { }

    // What the reads answer.
    qint64 columns = 4;
    bool wholeHistory = true;
    bool list = true;
    // Independent of active and stored. With only this set, activeEntry still answers nothing, and
    // storedEntry finds the id only if a clip with it was also put in stored.
    std::optional<QUuid> selected;
    QList<ClipboardEntry> stored;
    std::optional<ClipboardEntry> active;
    QList<QUuid> targets; // empty: the active clip alone
    QList<ClipboardEntry> recent;
    QList<ClipboardEntry> pinned;
    bool cheatSheet = false;
    bool cheatSheetStaysOpenOnCycle = true;
    bool contextEditor = false;
    bool keepOnTop = false;

    void flushQuery() override { m_log.add("flushQuery"); }
    void moveSelection(qint64 delta) override { m_log.add(QStringLiteral("moveSelection(%1)").arg(delta)); }
    qint64 gridColumns() const override { return columns; }
    void moveGridSelectionToRowEdge(bool toStart) override
    {
        // The flag goes through arg as an integer, so the row's start is logged as
        // moveGridSelectionToRowEdge(1) and its end as moveGridSelectionToRowEdge(0). Other flags
        // passed to arg read the same way, and expected lines must use 1 and 0 rather than true
        // and false.
        m_log.add(QStringLiteral("moveGridSelectionToRowEdge(%1)").arg(toStart));
    }
    void selectFirstEntry() override { m_log.add("selectFirstEntry"); }
    void selectLastEntry() override { m_log.add("selectLastEntry"); }
    void commitInlineNoteEdit() override { m_log.add("commitInlineNoteEdit"); }
    void markAllFiltered() override { m_log.add("markAllFiltered"); }
    void clearMarks() override { m_log.add("clearMarks"); }
    bool showsWholeHistory() const override { return wholeHistory; }
    bool routeIsList() const override { return list; }
    std::optional<QUuid> selectedID() const override { return selected; }
    std::optional<ClipboardEntry> storedEntry(const QUuid& id) const override
    {
        // Only stored is searched. A clip placed just in recent, pinned or active gives no entry
        // here, even though name() can still label it.
        for (const ClipboardEntry& entry : stored)
            if (entry.id == id)
                return entry;
        return std::nullopt;
    }
    void movePinnedSelection(const QUuid& id, qint64 places) override
    {
        // There is no space after the comma: moving a clip with the text alpha by -1 is logged as
        // movePinnedSelection(alpha,-1).
        m_log.add(QStringLiteral("movePinnedSelection(%1,%2)").arg(name(id)).arg(places));
    }
    void movePinnedToTop(const QUuid& id) override { m_log.add("movePinnedToTop(" + name(id) + ")"); }
    void movePinnedToBottom(const QUuid& id) override { m_log.add("movePinnedToBottom(" + name(id) + ")"); }
    void requestScrollToSelection() override { m_log.add("requestScrollToSelection"); }
    void openDetail(const QUuid& id) override { m_log.add("openDetail(" + name(id) + ")"); }
    void showList() override { m_log.add("showList"); }
    void setLightboxOpen(bool open) override { m_log.add(QStringLiteral("setLightboxOpen(%1)").arg(open)); }
    void openNoteInDetail(const QUuid& id) override { m_log.add("openNoteInDetail(" + name(id) + ")"); }
    void startNoteForTarget(const QUuid& id) override { m_log.add("startNoteForTarget(" + name(id) + ")"); }
    void openContentEditInDetail(const QUuid& id) override { m_log.add("openContentEditInDetail(" + name(id) + ")"); }
    std::optional<ClipboardEntry> activeEntry() override { return active; }
    // A filled targets list replaces the id instead of adding to it. With targets {b, c} and id a,
    // the answer is b and c, so a test that wants a among them has to list it.
    QList<QUuid> actionTargetIDs(const QUuid& id) override { return targets.isEmpty() ? QList<QUuid> {id} : targets; }
    std::optional<ClipboardEntry> recentEntryAtPosition(qint64 position) override
    {
        // Positions count from 1 while the list counts from 0, hence the subtraction. With three
        // recent clips, position 1 gives recent[0] and position 3 gives recent[2]; 0, 4 and
        // negative positions give nothing. An empty list gives nothing for every position, because
        // the range check comes before the element access.
        return position >= 1 && position <= recent.size() ? std::optional(recent[position - 1]) : std::nullopt;
    }
    std::optional<ClipboardEntry> pinnedEntryAtPosition(qint64 position) override
    {
        // Same 1-based rule as for the recent clips, but over the separate pinned list. The
        // isPinned flag of an entry is not consulted, so a pinned clip has to be put in this list
        // to be found.
        return position >= 1 && position <= pinned.size() ? std::optional(pinned[position - 1]) : std::nullopt;
    }
    void setNextPasteVerbatim() override { m_log.add("nextPasteVerbatim"); }
    void setNextPastePlainText() override { m_log.add("nextPastePlainText"); }
    void setNextPasteTerminalImage() override { m_log.add("nextPasteTerminalImage"); }
    void undoFromKeyboard() override { m_log.add("undoFromKeyboard"); }
    void openAddPickerForSelection() override { m_log.add("openAddPickerForSelection"); }
    bool cheatSheetOpen() const override { return cheatSheet; }
    void setCheatSheetOpen(bool open) override
    {
        // The field changes along with the log, so a dispatch that opens the sheet and then asks
        // cheatSheetOpen gets the new state.
        cheatSheet = open;
        m_log.add(QStringLiteral("setCheatSheetOpen(%1)").arg(open));
    }
    void cycleCheatSheetTier() override
    {
        m_log.add("cycleCheatSheetTier");
        // Cycling can end with the sheet closed. Setting cheatSheetStaysOpenOnCycle to false plays
        // that case: the next cheatSheetOpen read answers false, yet the log holds only
        // cycleCheatSheetTier and no setCheatSheetOpen line.
        if (!cheatSheetStaysOpenOnCycle)
            cheatSheet = false;
    }
    bool contextEditorOpen() const override { return contextEditor; }
    // contextEditor keeps its value, so contextEditorOpen goes on answering true after this call
    // until the test resets the field.
    void closeContextEditor() override { m_log.add("closeContextEditor"); }
    void closeCollectionEditor() override { m_log.add("closeCollectionEditor"); }
    void openNewCollectionEditor(bool regexDefault) override
    {
        m_log.add(QStringLiteral("openNewCollectionEditor(%1)").arg(regexDefault));
    }
    void commitAddToCollectionPicker() override { m_log.add("commitAddToCollectionPicker"); }
    void closeAddToCollectionPicker() override { m_log.add("closeAddToCollectionPicker"); }
    void moveAddPickerHighlight(qint64 delta) override
    {
        m_log.add(QStringLiteral("moveAddPickerHighlight(%1)").arg(delta));
    }
    void changeFilter(ClipboardFilter filter) override
    {
        // isAll is tested first because the kind is dereferenced in the other branch. A filter for
        // one kind is logged by that kind's raw value.
        m_log.add(
            "changeFilter(" + (filter.isAll() ? QStringLiteral("all") : contentTypeRawValue(*filter.kind())) + ")");
    }
    void clearQuery() override { m_log.add("clearQuery"); }
    void clearActiveCollection() override { m_log.add("clearActiveCollection"); }
    void clearSourceScope() override { m_log.add("clearSourceScope"); }
    void cycleCollection(qint64 step) override { m_log.add(QStringLiteral("cycleCollection(%1)").arg(step)); }
    void toggleTargetAppScope(const std::optional<PasteTargetApp>& target) override
    {
        // A missing target is logged as none, so passing no application can be told apart from not
        // calling at all.
        m_log.add("toggleTargetAppScope(" + (target ? target->bundleID : QStringLiteral("none")) + ")");
    }
    void openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target) override
    {
        m_log.add("openContextEditorForTargetApp(" + (target ? target->bundleID : QStringLiteral("none")) + ")");
    }
    bool keepWindowOpen() const override { return keepOnTop; }
    void setKeepWindowOpen(bool value) override
    {
        // Stored so that a second toggle in the same test starts from the result of the first one.
        keepOnTop = value;
        m_log.add(QStringLiteral("setKeepWindowOpen(%1)").arg(value));
    }
    // The logged text differs from the method's name, so expected sequences must contain
    // sessionCompletedPending.
    void noteSessionCompleted() override { m_log.add("sessionCompletedPending"); }

    // Clips are named by their text in the log.
    QString name(const QUuid& id) const
    {
        // The first list holding the id decides the label, in the order stored, recent, pinned.
        for (const QList<ClipboardEntry>* list : {&stored, &recent, &pinned})
            for (const ClipboardEntry& entry : *list)
                if (entry.id == id)
                    return entry.text;
        // The active clip may be in none of the lists, so it is tried separately before giving up
        // on a label.
        if (active && active->id == id)
            return active->text;
        // An id that no field knows still yields a line, showing the id itself. Since clip() draws
        // random ids, such a line cannot be matched against a fixed text.
        return id.toString();
    }

private:
    RecordingLog& m_log;
};

class RecordingActions final : public PopupRootActions {
public:
    explicit RecordingActions(RecordingLog& log)
        : m_log(log)
    { }

    // These three flags only answer reads. closeFilterMenu does not clear menuOpen and bulkPaste
    // does not raise bulkInFlight, so a test sets them for each state it wants to play.
    bool menuOpen = false;
    bool bulkInFlight = false;
    bool refocusAllowed = true;

    bool filterMenuOpen() const override { return menuOpen; }
    void closeFilterMenu(bool animated, bool refocusSearch) override
    {
        m_log.add(QStringLiteral("closeFilterMenu(animated %1, refocus %2)").arg(animated).arg(refocusSearch));
    }
    void toggleCollectionsMenu() override { m_log.add("toggleCollectionsMenu"); }
    void moveFilterMenuHighlight(int delta) override
    {
        m_log.add(QStringLiteral("moveFilterMenuHighlight(%1)").arg(delta));
    }
    void commitFilterMenuHighlight() override { m_log.add("commitFilterMenuHighlight"); }
    void pickFilterMenuCollection(int position) override
    {
        m_log.add(QStringLiteral("pickFilterMenuCollection(%1)").arg(position));
    }
    void stepFilterMenuCollection(int step) override
    {
        m_log.add(QStringLiteral("stepFilterMenuCollection(%1)").arg(step));
    }
    void openDetailFind() override { m_log.add("openDetailFind"); }
    void closeDetailFind() override { m_log.add("closeDetailFind"); }
    void extendMarksFromSelection(int step) override
    {
        m_log.add(QStringLiteral("extendMarksFromSelection(%1)").arg(step));
    }
    void copySelection() override { m_log.add("copySelection"); }
    void copyEntries(const ClipboardEntry& entry) override { m_log.add("copyEntries(" + entry.text + ")"); }
    void copyEntriesAsPlainText(const ClipboardEntry& entry) override
    {
        m_log.add("copyEntriesAsPlainText(" + entry.text + ")");
    }
    void copyClipPlainText(const ClipboardEntry& entry) override { m_log.add("copyClipPlainText(" + entry.text + ")"); }
    void bulkPaste(const QList<QUuid>& targets, const ClipboardEntry& active) override
    {
        // Only the number of targets is logged, not which ones. The clip's text is filled in last,
        // so a percent sign inside it is not taken for a placeholder.
        m_log.add(QStringLiteral("bulkPaste(%1 targets, %2)").arg(targets.size()).arg(active.text));
    }
    bool bulkPasteInFlight() const override { return bulkInFlight; }
    void searchWeb(const ClipboardEntry& entry) override { m_log.add("searchWeb(" + entry.text + ")"); }
    void saveToFile(const ClipboardEntry& entry) override { m_log.add("saveToFile(" + entry.text + ")"); }
    void shareActiveEntry() override { m_log.add("shareActiveEntry"); }
    void togglePinActiveEntry() override { m_log.add("togglePinActiveEntry"); }
    void deleteActiveEntry() override { m_log.add("deleteActiveEntry"); }
    void showRowActions() override { m_log.add("showRowActions"); }
    void endTextEditing() override { m_log.add("endTextEditing"); }
    bool searchRefocusAllowed() const override { return refocusAllowed; }
    void refocusSearch() override { m_log.add("refocusSearch"); }

private:
    RecordingLog& m_log;
};

class RecordingEnvironment final : public PopupRootEnvironment {
public:
    explicit RecordingEnvironment(RecordingLog& log)
        : m_log(log)
    { }

    bool enterCopies = false;
    bool regexDefault = true;
    double scale = 1.0;
    bool reduce = false;
    bool grid = false;
    std::optional<PasteTargetApp> target;
    // What scrollDetail returns, whatever it is asked to scroll. Set this to play the other
    // outcomes.
    DetailScrolled scrolls = DetailScrolled::content;

    bool enterCopiesInsteadOfPastes() const override { return enterCopies; }
    bool collectionRegexDefault() const override { return regexDefault; }
    void toggleGridView() override { m_log.add("toggleGridView"); }
    double lineScale() const override { return scale; }
    bool reduceMotion() const override { return reduce; }
    bool showsGrid() const override { return grid; }
    std::optional<PasteTargetApp> pasteTarget() const override { return target; }
    void suppressHoverUntilMouseMoves() override { m_log.add("suppressHoverUntilMouseMoves"); }
    DetailScrolled scrollDetail(
        int amount, DetailScrollMode mode, DetailColumn column, bool reduceMotion, double lineScale) override
    {
        // The mode is logged as its enum number, so reordering DetailScrollMode changes the
        // expected lines. The scale uses the short number format: 1.0 is logged as 1 and 1.5 as
        // 1.5.
        m_log.add(QStringLiteral("scrollDetail(%1, mode %2, %3, reduce %4, scale %5)")
                      .arg(amount)
                      .arg(int(mode))
                      .arg(column == DetailColumn::meta ? "meta" : "content")
                      .arg(reduceMotion)
                      .arg(lineScale));
        return scrolls;
    }

private:
    RecordingLog& m_log;
};

inline PopupRootCallbacks recordingCallbacks(RecordingLog& log)
{
    // Each lambda captures the log by reference and stays valid after this function returns, as
    // long as the caller's log lives.
    PopupRootCallbacks callbacks;
    callbacks.onPaste = [&log](const ClipboardEntry& e) { log.add("onPaste(" + e.text + ")"); };
    callbacks.onCopyClip = [&log](const ClipboardEntry& e) { log.add("onCopyClip(" + e.text + ")"); };
    callbacks.onRecognize = [&log](const ClipboardEntry& e) { log.add("onRecognize(" + e.text + ")"); };
    callbacks.onCopyImage = [&log](const ClipboardEntry& e) { log.add("onCopyImage(" + e.text + ")"); };
    // The optional number is left unnamed and unlogged, so tests on this log cannot tell which one
    // was passed. A call without a clip reads onSidePreview(none, 0) outside the grid.
    callbacks.onSidePreview = [&log](const std::optional<ClipboardEntry>& e, std::optional<double>, bool grid) {
        log.add(QStringLiteral("onSidePreview(%1, %2)").arg(e ? e->text.toString() : QStringLiteral("none")).arg(grid));
    };
    callbacks.onLightbox = [&log](const std::optional<ClipboardEntry>& e) {
        log.add("onLightbox(" + (e ? e->text.toString() : QStringLiteral("none")) + ")");
    };
    callbacks.onFilePreview = [&log](const ClipboardEntry& e) { log.add("onFilePreview(" + e.text + ")"); };
    // The optional argument is dropped: opening settings with or without a number gives the same
    // line.
    callbacks.onOpenSettings = [&log](std::optional<int>) { log.add("onOpenSettings"); };
    callbacks.onDismiss = [&log] { log.add("onDismiss"); };
    callbacks.onCheatSheet = [&log](bool show) { log.add(QStringLiteral("onCheatSheet(%1)").arg(show)); };
    return callbacks;
}

} // namespace tovanel::testing
