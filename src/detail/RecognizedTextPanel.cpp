/*
 * Shows the text recognized in an image and lets the user search it and correct it in place. New
 * inputs come in through update(), which compares them with the previous ones, turns the
 * differences into steps (reset or move the current match, rebuild the key cap, begin editing) and
 * ends in render(), where visibility is set and the editor field is fed. Edits travel the other
 * way: the field's callbacks fill the draft in m_editing, and finishEditing() or commitIfChanged()
 * hands a changed text to updateOCR. Searching is off while editing, and the find status is held
 * back until the first show.
 */
#include "detail/RecognizedTextPanel.h"

#include "detail/ContentEditorField.h"
#include "detail/DetailStyle.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ConfidenceDot.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/DetailSaveHint.h"
#include "ui/controls/SecondaryActionButton.h"
#include "ui/controls/SectionHeader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

namespace {

constexpr double kStripeWidth = 3;
constexpr int kInset = 12;

// The rounded card of the text: the text fill, and along its leading edge the stripe of the confidence's colour.
class RecognizedTextCard final : public QWidget {
public:
    using QWidget::QWidget;
    // None paints the neutral hairline colour instead. render() sets this from outside and has to
    // call update() on the card afterwards, as assigning a plain field triggers no repaint.
    std::optional<OCRConfidence> confidence;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = ViewEnvironment::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.fillPath(shape, env.resolve(DetailStyle::textFill()));
        // The stripe is a plain rectangle, so the clip has to be in place before it is filled;
        // without it the stripe's corners would stick out of the rounded card.
        painter.setClipPath(shape);
        const QColor stripe = confidence ? confidenceColor(*confidence) : env.resolve(Palette::hairline());
        painter.fillRect(QRectF(0, 0, kStripeWidth, height()), stripe);
    }
};

} // namespace

RecognizedTextPanel::RecognizedTextPanel(
    const RecognizedTextPanelInputs& inputs, RecognizedTextPanelCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_inputs(inputs)
    , m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("detail.ocr"));
    const double s = ViewEnvironment::of(parent).uiScale;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    //: Detail OCR section header: the text recognized from an image
    headerRow->addWidget(new SectionHeader(QCoreApplication::translate("RecognizedTextPanel", "Recognized text"),
        11 * s, SectionHeaderTint::muted, true, header));
    headerRow->addStretch(1);
    // Low only stands in where the entry has no confidence; render() hides the dot in that case,
    // so it is not shown as a real rating.
    m_dot = new ConfidenceDot(inputs.entry.ocrConfidence.value_or(OCRConfidence::Low), header);
    headerRow->addWidget(m_dot);
    column->addWidget(header);

    auto* card = new RecognizedTextCard(this);
    m_card = card;
    auto* cardRow = new QHBoxLayout(card);
    // The left margin also has to clear the stripe: 3 + 12 = 15 there, against 12 on the other
    // three sides.
    cardRow->setContentsMargins(int(kStripeWidth) + kInset, kInset, kInset, kInset);
    ContentEditorCallbacks editorCallbacks;
    editorCallbacks.textChanged = [this](const QString& text) { setDraft(text); };
    editorCallbacks.commit = [this] { finishEditing(); };
    // One turn later, as the field is still handling its focus loss; a loss the field has recovered from by then
    // (editing began again) ends nothing.
    editorCallbacks.blur = [this] {
        // Focus is tested when the timer fires, not when the loss is reported. If the edit has
        // been ended some other way by then, finishEditing() finds nothing open and returns.
        QPointer<RecognizedTextPanel> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && !self->m_editor->editorWidget()->hasFocus())
                self->finishEditing();
        });
    };
    ContentEditorInputs editorInputs;
    editorInputs.readText = inputs.entry.ocrText ? *inputs.entry.ocrText : QString();
    editorInputs.font = monospacedFont(12.5 * s);
    m_editor = new ContentEditorField(editorInputs, std::move(editorCallbacks), card);
    m_editor->editorWidget()->setObjectName(QStringLiteral("detail.recognizedText"));
    m_editor->editorWidget()->setAccessibleName(QCoreApplication::translate("RecognizedTextPanel", "Recognized text"));
    cardRow->addWidget(m_editor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(!m_editor->isLargeMode());
    card->setSizePolicy(policy);
    column->addWidget(card);

    m_actions = new QWidget(this);
    auto* actionRow = new QHBoxLayout(m_actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    // rebuildEditButton() reads this pointer to tell the first build from a replacement, and the
    // header gives it no initial value, so it has to be null before that call.
    m_editButton = nullptr;
    //: Detail OCR editor: finish editing the recognized text
    m_doneButton
        = new DetailPillButton(QStringLiteral("checkmark"), QCoreApplication::translate("RecognizedTextPanel", "Done"),
            std::nullopt, QStringLiteral("detail.ocr.done"), m_actions);
    connect(m_doneButton, &QAbstractButton::clicked, this, [this] { finishEditing(); });
    m_saveHint = new DetailSaveHint(m_actions);
    actionRow->addWidget(m_doneButton);
    actionRow->addSpacing(8);
    actionRow->addWidget(m_saveHint);
    actionRow->addStretch(1);
    // The row is already filled here; the button is inserted at index 0 and so still comes before
    // Done and the save hint.
    rebuildEditButton();
    column->addWidget(m_actions);

    m_emptyBlock = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(m_emptyBlock);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(10);
    emptyColumn->addWidget(makeTextLabel(QCoreApplication::translate("RecognizedTextPanel", "No text recognized yet."),
                               uiFont(12 * s), DetailStyle::secondaryText(), m_emptyBlock),
        0, Qt::AlignLeft);
    //: Detail (image clip): run OCR to recognize text in the image
    m_recognize = new SecondaryActionButton(QCoreApplication::translate("RecognizedTextPanel", "Recognize text"),
        QStringLiteral("text.viewfinder"), m_emptyBlock);
    m_recognize->setObjectName(QStringLiteral("detail.ocr.recognize"));
    connect(m_recognize, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.recognize)
            m_callbacks.recognize();
    });
    emptyColumn->addWidget(m_recognize);
    column->addWidget(m_emptyBlock);
    // Needs all the widgets above to exist. It settles which of them show at first; no find status
    // goes out yet, because m_appeared is still false.
    render();
}

// The owner commits an open correction before it lets the panel go (commitIfChanged).
RecognizedTextPanel::~RecognizedTextPanel() = default;

// The tokens are joined without a separator, so "A" and "B" become "AB".
QString RecognizedTextPanel::editCaps() const
{
    return m_inputs.bindings.chord(PopupShortcut::editContent).displayTokens().join(QString());
}

// The key cap text is passed to the button's constructor, so a changed chord means a new button in
// the old one's place. A pointer taken earlier from editButton() is dangling after this. Both
// callers go on to render(), which gives the new button its visibility.
void RecognizedTextPanel::rebuildEditButton()
{
    auto* row = static_cast<QHBoxLayout*>(m_actions->layout());
    //: Detail: edit/correct the recognized (OCR) text
    auto* pill = new DetailPillButton(QStringLiteral("square.and.pencil"),
        QCoreApplication::translate("RecognizedTextPanel", "Edit text"), editCaps(), QStringLiteral("detail.ocr.edit"),
        m_actions);
    connect(pill, &QAbstractButton::clicked, this, [this] { beginEdit(); });
    if (m_editButton) {
        // The layout finds the slot by the old button, so that button may be deleted only after
        // the swap.
        row->replaceWidget(m_editButton, pill);
        delete m_editButton;
    } else {
        row->insertWidget(0, pill);
    }
    m_editButton = pill;
}

// The hasText() test also guards currentMatches(), which dereferences ocrText without a check of
// its own.
bool RecognizedTextPanel::findIsActive() const
{
    return !m_editing.editing() && !m_inputs.find.text.isEmpty() && RecognizedTextEditing::hasText(m_inputs.entry);
}

// While the search is off the cache is not touched, so it keeps the result of its last search.
DetailFindMatches RecognizedTextPanel::currentMatches()
{
    if (!findIsActive())
        return {};
    return m_findCache.matches(*m_inputs.entry.ocrText, m_inputs.find);
}

// None means that no search applies. A search that finds nothing still gives a status, with a
// count of 0, so the owner can tell the two apart.
std::optional<DetailFindStatus> RecognizedTextPanel::findStatus()
{
    if (!findIsActive())
        return std::nullopt;
    const DetailFindMatches matches = currentMatches();
    return DetailFindStatus {
        matches.ranges.size(), detailFindCurrentMatch(m_findCurrent, matches.ranges.size()), matches.overflow};
}

// Brings all widgets in line with m_inputs, m_editing and m_findCurrent, and can be repeated at
// will. The card and the actions show together, the empty block only without them, and within the
// actions either Edit text or Done with its hint.
void RecognizedTextPanel::render()
{
    const RecognizedTextState shown = state();
    const bool hasBlock = shown != RecognizedTextState::empty;
    const bool editing = shown == RecognizedTextState::editing;
    m_dot->setVisible(m_inputs.entry.ocrConfidence.has_value());
    if (m_inputs.entry.ocrConfidence)
        m_dot->setConfidence(*m_inputs.entry.ocrConfidence);
    // The cast holds because the constructor stores nothing but a RecognizedTextCard in m_card.
    static_cast<RecognizedTextCard*>(m_card)->confidence = m_inputs.entry.ocrConfidence;
    m_card->update();
    m_card->setVisible(hasBlock);
    m_actions->setVisible(hasBlock);
    m_editButton->setVisible(!editing);
    m_doneButton->setVisible(editing);
    m_saveHint->setVisible(editing);
    m_emptyBlock->setVisible(!hasBlock);

    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    ContentEditorInputs editor;
    editor.text = m_editing.draft();
    editor.readText = m_inputs.entry.ocrText ? *m_inputs.entry.ocrText : QString();
    editor.editing = editing;
    editor.font = monospacedFont(12.5 * s);
    editor.textColor = env.resolve(DetailStyle::primaryText());
    editor.lineSpacing = DetailStyle::kEditorLineSpacing * s;
    // Empty while editing, so the field then gets no highlight; a search without hits leaves
    // editor.find unset too.
    const DetailFindMatches matches = currentMatches();
    if (!matches.ranges.isEmpty())
        editor.find = DetailFindHighlight {matches.ranges, detailFindCurrentMatch(m_findCurrent, matches.ranges.size()),
            matchHighlightColor(env.colorScheme), currentMatchHighlightColor(env.colorScheme),
            detailFindCurrentTextColor(), m_inputs.findOcclusion, m_inputs.findNav.nonce};
    m_editor->update(editor);
    reportFindStatus(false);
}

// m_reportedStatus is an optional inside an optional: the outer one is empty until something has
// been reported, the inner one is empty when the last report was "no search". Going from 3 matches
// to an inactive search is thus a change and is reported once, while further renders with the
// search still off stay silent.
void RecognizedTextPanel::reportFindStatus(bool force)
{
    if (!m_appeared)
        return;
    const std::optional<DetailFindStatus> status = findStatus();
    if (!force && m_reportedStatus && *m_reportedStatus == status)
        return;
    m_reportedStatus = status;
    if (m_callbacks.findStatusChange)
        m_callbacks.findStatusChange(status);
}

void RecognizedTextPanel::update(const RecognizedTextPanelInputs& inputs)
{
    // The old inputs are copied before they are overwritten, and the new ones are stored before
    // any step runs, because stepFind(), editCaps() and beginEdit() all read m_inputs.
    const RecognizedTextPanelInputs previous = m_inputs;
    m_inputs = inputs;
    // A changed query wins over a step: if both change in one update, the current match is reset
    // and the direction is ignored.
    if (inputs.find != previous.find)
        m_findCurrent.reset();
    else if (inputs.findNav != previous.findNav)
        stepFind(inputs.findNav.direction);
    if (!(inputs.bindings.chord(PopupShortcut::editContent) == previous.bindings.chord(PopupShortcut::editContent)))
        rebuildEditButton();
    // Only the difference counts, not the value: going from 4 to 5 asks for editing, and staying
    // at 5 does not ask again.
    if (inputs.beginEditSignal != previous.beginEditSignal)
        beginEdit();
    render();
}

// Counts the matches the cache already holds, so a step runs no search of its own. The stored
// index is first resolved against that count, as it may be none, and the caller renders afterwards
// to show the move.
void RecognizedTextPanel::stepFind(int direction)
{
    if (!findIsActive())
        return;
    const qsizetype count = m_findCache.cachedValue().ranges.size();
    if (count == 0)
        return;
    m_findCurrent = detailFindStepIndex(detailFindCurrentMatch(m_findCurrent, count), direction, count);
}

// Passes the draft on only when m_editing reports that it took a change, so a repeated text is not
// announced again.
void RecognizedTextPanel::setDraft(const QString& draft)
{
    if (m_editing.setDraft(draft) && m_callbacks.draftChange)
        m_callbacks.draftChange(draft);
}

void RecognizedTextPanel::beginEdit()
{
    // Kept to see whether begin() replaced the draft; draftChange is called only if it did.
    const QString before = m_editing.draft();
    if (!m_editing.begin(m_inputs.entry))
        return;
    m_findCurrent.reset();
    if (m_editing.draft() != before && m_callbacks.draftChange)
        m_callbacks.draftChange(m_editing.draft());
    // The field has to be switched to editing before it is given the focus.
    render();
    m_editor->editorWidget()->setFocus(Qt::OtherFocusReason);
}

// Compares the draft with m_inputs.entry, so the owner has to call this before update() brings in
// another item's entry.
void RecognizedTextPanel::commitIfChanged()
{
    if (const std::optional<QString> text = m_editing.commitIfChanged(m_inputs.entry); text && m_callbacks.updateOCR)
        m_callbacks.updateOCR(*text);
}

// Done, the field's commit and the delayed focus check can all arrive for the same edit. The first
// one ends it and the others return at the check, so the text is handed up once. The panel does
// not change its own entry: the stored text appears when the owner sends it back through update().
void RecognizedTextPanel::finishEditing()
{
    if (!m_editing.editing())
        return;
    const std::optional<QString> text = m_editing.finish(m_inputs.entry);
    if (text && m_callbacks.updateOCR)
        m_callbacks.updateOCR(*text);
    render();
}

void RecognizedTextPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    // Set before beginEdit(), whose render() may then report. Later shows stop at the check above,
    // so hiding and showing the panel does not reopen the editor.
    m_appeared = true;
    if (m_inputs.beginEditOnAppear)
        beginEdit();
    reportFindStatus(true);
}

} // namespace tovanel
