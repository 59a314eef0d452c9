/*
 * Shows one clip's text, lets it be edited in place and keeps the find highlight and status in
 * step with it. Most state changes end in render(), which rebuilds what the child widgets show
 * from the members and then reports the find status upward. New data arrives through update(),
 * typing through setDraft(), and the results of the two background jobs (searching a long text,
 * formatting) through callbacks that render again. Text to be saved leaves only through
 * commitEdit(), which the Done button, the commit shortcut, editor blur, hiding and destruction
 * reach. Status reports and formatting wait for the first show.
 */
#include "detail/EditableClipPreview.h"

#include "detail/ClipPreview.h"
#include "detail/ContentEditorField.h"
#include "detail/EditedMarker.h"
#include "detail/model/ContentEditorRules.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/DetailSaveHint.h"
#include "ui/controls/SegmentedControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tovanel {

namespace {

bool editableKind(ClipboardContentType kind)
{
    return kind == ClipboardContentType::Text || kind == ClipboardContentType::Link
        || kind == ClipboardContentType::Code || kind == ClipboardContentType::Color;
}

// An entry that was never edited gives an invalid QDateTime; render() keeps the marker hidden in
// that case.
QDateTime editTime(const ClipboardEntry& entry)
{
    return entry.editedAt ? entry.editedAt->toDateTime() : QDateTime();
}

} // namespace

EditableClipPreview::EditableClipPreview(
    const EditableClipPreviewInputs& inputs, EditableClipPreviewCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_inputs(inputs)
    , m_callbacks(std::move(callbacks))
    , m_text(inputs.entry.text.toString())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_toggleRow = new QWidget(this);
    auto* toggleLayout = new QHBoxLayout(m_toggleRow);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    m_toggle = new SegmentedControl(
        {
            //: Detail content view toggle: show the clip's exact captured text
            {QVariant::fromValue(static_cast<int>(ContentViewMode::raw)),
                QCoreApplication::translate("EditableClipPreview", "Raw")},
            //: Detail content view toggle: show pretty-printed JSON
            {QVariant::fromValue(static_cast<int>(ContentViewMode::formatted)),
                QCoreApplication::translate("EditableClipPreview", "Formatted")},
        },
        SegmentBinding {[this] {
                            // Reads the mode in effect rather than m_userMode, so the toggle
                            // stands on Formatted before the user has chosen anything.
                            return QVariant::fromValue(static_cast<int>(
                                formattedSelected() ? ContentViewMode::formatted : ContentViewMode::raw));
                        },
            [this](const QVariant& value) { setUserMode(static_cast<ContentViewMode>(value.toInt())); }},
        m_toggleRow);
    m_toggle->setObjectName(QStringLiteral("detail.content.formatToggle"));
    //: Detail: accessibility label for the Raw/Formatted content-view toggle
    m_toggle->setAccessibilityLabel(QCoreApplication::translate("EditableClipPreview", "Content view"));
    m_toggle->setPreferredWidth(168);
    toggleLayout->addWidget(m_toggle);
    toggleLayout->addStretch(1);
    layout->addWidget(m_toggleRow);

    ClipPreviewCallbacks previewCallbacks;
    previewCallbacks.draftChanged = [this](const QString& text) { setDraft(text); };
    previewCallbacks.commitShortcut = [this] { finishEditing(); };
    previewCallbacks.editorBlur = [this] { handleEditorBlur(); };
    previewCallbacks.activate = [this] {
        if (m_callbacks.activate)
            m_callbacks.activate();
    };
    // Wrapped only when the owner supplied it, so a missing zoom reaches the preview as an empty
    // function, not as one that would throw when called.
    if (m_callbacks.zoom)
        previewCallbacks.zoom = [this] { m_callbacks.zoom(); };
    previewCallbacks.pasteboardWriteString = m_callbacks.pasteboardWriteString;
    // previewInputs() already runs here, before the child pointers are set, so it must not touch
    // the child widgets. With find on and a long text, it also starts the background search.
    m_preview = new ClipPreview(previewInputs(), std::move(previewCallbacks), this);
    m_preview->setMaximumImageHeight(inputs.imageMaxHeight);
    m_preview->installEventFilter(this);
    layout->addWidget(m_preview);

    m_editBar = new QWidget(this);
    auto* bar = new QHBoxLayout(m_editBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    //: Detail content editor: button that finishes editing and saves
    m_doneButton
        = new DetailPillButton(QStringLiteral("checkmark"), QCoreApplication::translate("EditableClipPreview", "Done"),
            std::nullopt, QStringLiteral("detail.content.done"), m_editBar);
    //: Detail: button beneath a clip that starts editing its content
    m_editButton = new DetailPillButton(QStringLiteral("square.and.pencil"),
        QCoreApplication::translate("EditableClipPreview", "Edit content"), editCaps(),
        QStringLiteral("detail.content.edit"), m_editBar);
    connect(m_doneButton, &QAbstractButton::clicked, this, [this] { finishEditing(); });
    connect(m_editButton, &QAbstractButton::clicked, this, [this] { beginEdit(); });
    m_saveHint = new DetailSaveHint(m_editBar);
    m_marker = new EditedMarker(editTime(inputs.entry), QDateTime::currentDateTime(), m_editBar);
    bar->addWidget(m_doneButton);
    bar->addWidget(m_editButton);
    bar->addStretch(1);
    bar->addWidget(m_saveHint);
    bar->addWidget(m_marker, 1);
    layout->addWidget(m_editBar);
    render();
}

EditableClipPreview::~EditableClipPreview()
{
    // The child widgets outlive this body, since the QWidget destructor deletes them, so
    // commitEdit() below can still flush text from the editor.
    m_deferred.cancel();
    m_findJob.cancel();
    // Going away stores a pending change; the callbacks must not reach into a half-destroyed view after this.
    commitEdit();
}

bool EditableClipPreview::canEdit() const
{
    return m_callbacks.commitEdit && editableKind(m_inputs.entry.kind);
}

std::optional<QString> EditableClipPreview::alternate()
{
    (void)m_deferredGeneration; // read on every build: a landed background result raises it
    return formattedAlternate(m_inputs.entry, m_alternateCache);
}

bool EditableClipPreview::formattedSelected()
{
    // With no choice made, Formatted wins whenever an alternate exists. A choice of Raw lasts
    // across entries, because update() does not reset m_userMode.
    return alternate().has_value() && m_userMode.value_or(ContentViewMode::formatted) == ContentViewMode::formatted;
}

bool EditableClipPreview::formattedShown()
{
    // The editor works on the raw text, so the formatted view is off during an edit. The selected
    // mode is kept and returns when the edit ends.
    return !m_editing && formattedSelected();
}

QString EditableClipPreview::displayText()
{
    if (!m_editing && formattedShown())
        return *alternate();
    return m_text;
}

bool EditableClipPreview::findIsActive() const
{
    return !m_inputs.find.text.isEmpty() && detailFindIsTextKind(m_inputs.entry.kind);
}

// An empty result and nullopt mean different things. Find switched off gives an empty result,
// which clears the highlight; nullopt means the matches are not known yet, and callers then keep
// what they showed last.
std::optional<DetailFindMatches> EditableClipPreview::currentMatches()
{
    if (!findIsActive())
        return DetailFindMatches {};
    // Searches exactly the text on screen, so the ranges fit the text they are painted on: the
    // draft during an edit, else the raw or formatted text.
    const QString text = m_editing ? m_draft : displayText();
    if (std::optional<DetailFindMatches> known = m_findCache.cached(text, m_inputs.find))
        return known;
    // A text of exactly kDetailFindBackgroundFrom units is still searched here, while the caller
    // waits; one unit more goes to the background.
    if (text.size() <= kDetailFindBackgroundFrom)
        return m_findCache.matches(text, m_inputs.find);
    startBackgroundFind(text);
    return std::nullopt;
}

void EditableClipPreview::startBackgroundFind(const QString& text)
{
    // Each render asks for the matches again, so a running search for the same text and query is
    // left alone; restarting it every time could keep it from ever landing.
    if (m_findPending && m_pendingFindText == text && m_pendingFindQuery == m_inputs.find)
        return;
    m_findJob.cancel();
    m_findJob = CancellationToken();
    m_findPending = true;
    m_pendingFindText = text;
    m_pendingFindQuery = m_inputs.find;
    // The result can arrive after the widget is gone; the QPointer is null by then and the result
    // is dropped.
    QPointer<EditableClipPreview> self(this);
    detailFindComputeInBackground(text, m_inputs.find, m_findJob, [self](DetailFindMatches matches) {
        if (self)
            self->backgroundFindLanded(std::move(matches));
    });
}

void EditableClipPreview::backgroundFindLanded(DetailFindMatches matches)
{
    m_findPending = false;
    const QString text = std::exchange(m_pendingFindText, QString());
    // Stored under the text and query it was computed for, not the current ones. If those have
    // changed meanwhile, the render() below looks up the current ones afresh.
    m_findCache.store(text, m_pendingFindQuery, std::move(matches));
    // The steps asked for while the search ran, in order, now that there are matches to step through.
    const qsizetype count = m_findCache.cachedValue().ranges.size();
    // The exchange empties the list in any case, so steps that find no matches are dropped and not
    // kept for a later search.
    for (const int direction : std::exchange(m_pendingFindSteps, {}))
        if (count > 0)
            m_findCurrent = detailFindStepIndex(detailFindCurrentMatch(m_findCurrent, count), direction, count);
    render();
}

std::optional<DetailFindStatus> EditableClipPreview::findStatus()
{
    if (!findIsActive())
        return std::nullopt;
    const std::optional<DetailFindMatches> matches = currentMatches();
    // While a long text is searched, the status told last stands (the counter changes when the search lands).
    if (!matches)
        return m_reportedStatus ? *m_reportedStatus : std::nullopt;
    return DetailFindStatus {
        matches->ranges.size(), detailFindCurrentMatch(m_findCurrent, matches->ranges.size()), matches->overflow};
}

ClipPreviewInputs EditableClipPreview::previewInputs()
{
    ClipPreviewInputs inputs;
    inputs.entry = m_inputs.entry;
    inputs.editing = m_editing;
    inputs.draft = m_draft;
    inputs.displayText = displayText();
    inputs.forceMonospace = formattedShown();
    // While a long text is searched, the highlight shown stays as it is until the matches land.
    if (const std::optional<DetailFindMatches> matches = currentMatches())
        m_shownFind = {matches->ranges, detailFindCurrentMatch(m_findCurrent, matches->ranges.size())};
    inputs.findRanges = m_shownFind.ranges;
    inputs.findCurrent = m_shownFind.current;
    inputs.findOcclusion = m_inputs.findOcclusion;
    inputs.findNavToken = m_inputs.findNav.nonce;
    inputs.findRefocusToken = m_findRefocusToken;
    return inputs;
}

QString EditableClipPreview::editCaps() const
{
    return m_inputs.bindings.chord(PopupShortcut::editContent).displayTokens().join(QString());
}

// Callers change the members first and then call this once; it derives visibility, preview content
// and find status from them and keeps no state of its own.
void EditableClipPreview::render()
{
    const bool hasAlternate = alternate().has_value();
    m_toggleRow->setVisible(hasAlternate);
    // During an edit the row stays in place but is disabled, and its selection still shows the
    // mode that comes back afterwards.
    m_toggleRow->setEnabled(!m_editing);
    m_toggle->selectionChanged();
    if (m_preview)
        m_preview->update(previewInputs());
    const bool editable = canEdit();
    m_editBar->setVisible(editable);
    m_doneButton->setVisible(editable && m_editing);
    m_saveHint->setVisible(editable && m_editing);
    m_editButton->setVisible(editable && !m_editing);
    const bool edited = m_inputs.entry.editedAt.has_value();
    m_marker->setVisible(editable && !m_editing && edited);
    // The age is worked out against the clock on each render; between renders the label stands
    // still.
    if (edited)
        m_marker->setTimes(editTime(m_inputs.entry), QDateTime::currentDateTime());
    reportFindStatus(false);
}

void EditableClipPreview::reportFindStatus(bool force)
{
    // Nothing is reported before the first show; showEvent() then sends the first status with
    // force.
    if (!m_appeared)
        return;
    const std::optional<DetailFindStatus> status = findStatus();
    // The outer optional is empty until something has been reported; the inner one is empty when
    // find was off in that report. So "find is off" is sent once and not repeated.
    if (!force && m_reportedStatus && *m_reportedStatus == status)
        return;
    m_reportedStatus = status;
    if (m_callbacks.findStatusChange)
        m_callbacks.findStatusChange(status);
}

// The order counts: the new text must be in m_text before beginEdit() copies it into the draft,
// and the find changes come before render() so that one pass shows them. beginEditSignal and
// findNav act by changing, so the same value twice does nothing.
void EditableClipPreview::update(const EditableClipPreviewInputs& inputs)
{
    const EditableClipPreviewInputs previous = m_inputs;
    m_inputs = inputs;
    // The same version of the text is the same buffer: only an edit widens it again, and the edit just committed is
    // the text itself when the item took it as it was.
    if (!(inputs.entry.text == previous.entry.text)) {
        // The size comparison spares comparing whole texts of different lengths. Reusing the
        // committed string keeps its buffer shared with the draft.
        if (m_lastCommitted && inputs.entry.text.size() == m_lastCommitted->size()
            && inputs.entry.text == *m_lastCommitted)
            m_text = *m_lastCommitted;
        else
            m_text = inputs.entry.text.toString();
    }
    m_preview->setMaximumImageHeight(inputs.imageMaxHeight);
    if (inputs.beginEditSignal != previous.beginEditSignal && canEdit() && !m_editing)
        beginEdit();
    const bool occlusionWasShown = previous.findOcclusion.width() != 0 || previous.findOcclusion.height() != 0;
    const bool occlusionShown = inputs.findOcclusion.width() != 0 || inputs.findOcclusion.height() != 0;
    // A find bar that closes during an edit should give the keyboard back to the editor, which the
    // raised token asks for. An occlusion going from 300 by 40 to 0 by 0 raises it; a mere resize
    // to 280 by 40 does not.
    if (m_editing && occlusionWasShown && !occlusionShown)
        ++m_findRefocusToken;
    // The chosen match and the waiting steps belong to the old query's matches. When query and
    // navigation change in the same update, the query wins and no step is taken.
    if (inputs.find != previous.find) {
        m_findCurrent.reset();
        m_pendingFindSteps.clear();
    } else if (inputs.findNav != previous.findNav)
        stepFind(inputs.findNav.direction);
    if (!(inputs.bindings.chord(PopupShortcut::editContent) == previous.bindings.chord(PopupShortcut::editContent))) {
        // The caps are part of the pill; a new binding makes a new pill in its place.
        auto* bar = static_cast<QHBoxLayout*>(m_editBar->layout());
        auto* pill = new DetailPillButton(QStringLiteral("square.and.pencil"),
            QCoreApplication::translate("EditableClipPreview", "Edit content"), editCaps(),
            QStringLiteral("detail.content.edit"), m_editBar);
        // The old pill's connection ends with its deletion, so the new one needs its own. A child
        // made under a visible parent also starts hidden; the render() below settles its
        // visibility.
        connect(pill, &QAbstractButton::clicked, this, [this] { beginEdit(); });
        bar->replaceWidget(m_editButton, pill);
        delete m_editButton;
        m_editButton = pill;
    }
    render();
    // An update that leaves the format key unchanged lets a running format job go on. Before the
    // first show nothing starts here, as showEvent() does it.
    if (m_appeared && !(DeferredFormatKey::of(inputs.entry) == DeferredFormatKey::of(previous.entry)))
        startDeferredFormat();
}

void EditableClipPreview::setUserMode(ContentViewMode mode)
{
    m_userMode = mode;
    render();
}

void EditableClipPreview::setDraft(const QString& draft)
{
    // An unchanged draft stops here, which spares a render and the find lookup that goes with it.
    if (draft == m_draft)
        return;
    m_draft = draft;
    // A draft that arrives outside an edit is kept but not announced to the owner.
    if (m_editing && m_callbacks.draftChange)
        m_callbacks.draftChange(m_draft);
    render();
}

void EditableClipPreview::beginEdit()
{
    if (!canEdit() || m_editing)
        return;
    // Forgets the previous edit's commit, so textToCommit() judges this edit without it.
    m_lastCommitted.reset();
    // The searched text may switch from the formatted view to the raw draft, where an index into
    // the old matches has no meaning.
    m_findCurrent.reset();
    m_editing = true;
    // The draft can still hold the text of an earlier edit. m_editing is already set, so an owner
    // that asks during draftChange sees an edit in progress.
    if (m_text != m_draft) {
        m_draft = m_text;
        if (m_callbacks.draftChange)
            m_callbacks.draftChange(m_draft);
    }
    render();
}

void EditableClipPreview::commitEdit()
{
    // Must come before m_draft is read below: the editor may hold typed text that setDraft() has
    // not received yet.
    if (m_editing && m_preview && m_preview->textEditor())
        m_preview->textEditor()->flushPendingText();
    const auto text
        = textToCommit(m_editing, static_cast<bool>(m_callbacks.commitEdit), m_lastCommitted, m_draft, m_text);
    if (!text)
        return;
    // Recorded before the callback, which may lead straight back into update(), where the incoming
    // text is compared with it.
    m_lastCommitted = *text;
    m_callbacks.commitEdit(*text);
}

void EditableClipPreview::finishEditing()
{
    // Runs while m_editing is still true, because both the flush and textToCommit() depend on it.
    // The check afterwards ends a call made outside an edit, or one whose commit callback has
    // already finished it.
    commitEdit();
    if (!m_editing)
        return;
    m_editing = false;
    render();
}

void EditableClipPreview::handleEditorBlur()
{
    // One turn later, so a focus move into the find field is visible by then.
    QTimer::singleShot(0, this, [this] {
        // Focus in the find field keeps the edit open, so the draft can be searched. Without this
        // callback, each blur ends the edit.
        if (m_callbacks.isFindFieldFocused && m_callbacks.isFindFieldFocused())
            return;
        finishEditing();
    });
}

// Moves only m_findCurrent; update() calls this and renders afterwards.
void EditableClipPreview::stepFind(int direction)
{
    if (!findIsActive())
        return;
    // A step taken while a long text is searched is taken when the matches land.
    if (!currentMatches()) {
        m_pendingFindSteps.append(direction);
        return;
    }
    // currentMatches() has just succeeded, so the cached value holds the matches of the text on
    // screen.
    const qsizetype count = m_findCache.cachedValue().ranges.size();
    if (count == 0)
        return;
    m_findCurrent = detailFindStepIndex(detailFindCurrentMatch(m_findCurrent, count), direction, count);
}

void EditableClipPreview::startDeferredFormat()
{
    m_deferred.cancel();
    m_deferred = CancellationToken();
    m_deferredKey = DeferredFormatKey::of(m_inputs.entry);
    QPointer<EditableClipPreview> self(this);
    runDeferredFormat(m_inputs.entry, m_deferred, [self](bool stored) {
        // A result that lands during an edit needs no render: the formatted view is off, and the
        // render that ends the edit asks for the alternate again.
        if (!self || !stored || self->m_editing)
            return;
        ++self->m_deferredGeneration;
        self->render();
    });
}

void EditableClipPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    // Set before the calls below, since reportFindStatus() sends nothing without it. Later shows
    // return above, so beginEditOnAppear counts once.
    m_appeared = true;
    reportFindStatus(true);
    if (m_inputs.beginEditOnAppear && canEdit())
        beginEdit();
    startDeferredFormat();
    reportCardTop();
}

void EditableClipPreview::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Saves without ending the edit: m_editing stays on until finishEditing() clears it.
    commitEdit();
}

// Measures against the scrolled content, not the viewport, so scrolling leaves the value alone: a
// preview 120 pixels below the content's top reports 120 at any scroll position. Outside a scroll
// area the window serves instead.
void EditableClipPreview::reportCardTop()
{
    if (!m_callbacks.cardTopChange)
        return;
    QWidget* space = nullptr;
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent); area && area->widget()) {
            space = area->widget();
            break;
        }
    }
    const double top = m_preview->mapTo(space ? space : window(), QPoint(0, 0)).y();
    if (m_reportedTop && *m_reportedTop == top)
        return;
    m_reportedTop = top;
    m_callbacks.cardTopChange(top);
}

bool EditableClipPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Catches the preview being moved by its own layout, for example when the toggle row appears
    // above it. The event is only observed and still reaches the preview.
    if (watched == m_preview && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_appeared)
        reportCardTop();
    return QWidget::eventFilter(watched, event);
}

} // namespace tovanel
