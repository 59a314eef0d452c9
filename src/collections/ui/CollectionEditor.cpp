/*
 * Builds the editor card and keeps what the user enters in m_state, while m_original stays as it
 * was passed in. Name, rule, condition and kind edits write to m_state and end in refresh, which
 * derives from it the rule group's visibility, the caption, the Save button and the navigation
 * data. Switching between the simple and advanced form also replaces widgets, so rebuildRuleGroup
 * has to run before refresh there. Key commands arrive in performCommand and use the same methods
 * as the buttons. On saving, the result of m_state and m_original goes to the callback.
 */
#include "collections/ui/CollectionEditor.h"

#include "collections/ui/CollectionColorPicker.h"
#include "collections/ui/ConditionRow.h"
#include "collections/ui/EditorKit.h"
#include "collections/ui/RuleBuilderSection.h"
#include "settings/AppSettings.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// Plain text format keeps a translated caption from being read as rich text. The colour is left
// out here because refresh sets it from the current environment.
QLabel* captionLabel(QWidget* parent = nullptr)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(11));
    return label;
}

} // namespace

CollectionEditor::CollectionEditor(bool isNew, const SmartCollection& original, QList<SourceAppOption> knownApps,
    AppSettings& settings, Callbacks callbacks, QWidget* parent)
    : EditorCard(parent)
    , m_isNew(isNew)
    , m_original(original)
    , m_knownApps(std::move(knownApps))
    , m_settings(settings)
    , m_callbacks(std::move(callbacks))
    , m_state(CollectionEditorState::seeded(original))
{
    setObjectName(QStringLiteral("collection.editor"));
    // Wraps the callback so that an empty one makes cancelling do nothing. The Cancel button calls
    // onCancel at click time and so takes the same path.
    onCancel = [this] {
        if (m_callbacks.onCancel)
            m_callbacks.onCancel();
    };

    // Header: the title and Cancel.
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(makeTextLabel(
        isNew ? tr("New Collection") : tr("Edit Collection"), uiFont(15, QFont::DemiBold), EditorKit::primaryInk()));
    headerLayout->addStretch(1);
    TovanelButton* cancel = EditorKit::textButton(
        tr("Cancel"), uiFont(12), EditorKit::secondaryInk(), QStringLiteral("collection.editor.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, [this] { onCancel(); });
    headerLayout->addWidget(cancel);
    QList<QWidget*> top {header};

    // The kind tabs of a new collection: Tab reaches them like every control, and so do Left and Right from the name.
    if (isNew) {
        auto* tabsBox = new QWidget;
        auto* tabsLayout = new QVBoxLayout(tabsBox);
        tabsLayout->setContentsMargins(0, 0, 0, 0);
        tabsLayout->setSpacing(6);
        SegmentBinding binding;
        // The tabs read the kind from m_state and write it through selectKind, so a click and the
        // key commands have the same effect. A change of m_state.kind has to be followed by
        // selectionChanged, which refresh calls.
        binding.read = [this] { return QVariant(int(m_state.kind)); };
        binding.write = [this](const QVariant& value) { selectKind(CollectionKind(value.toInt())); };
        m_tabs = new SegmentedControl({{int(CollectionKind::manual),
                                           //: Collection editor kind tab: a hand-curated collection.
                                           QCoreApplication::translate("CollectionEditor", "Collection")},
                                          {int(CollectionKind::smart),
                                              //: Collection editor kind tab: a rule-based auto-collecting collection.
                                              QCoreApplication::translate("CollectionEditor", "Auto Collection")}},
            binding);
        //: VoiceOver label for the new-collection kind segmented control
        m_tabs->setAccessibilityLabel(QCoreApplication::translate("CollectionEditor", "Collection kind"));
        m_tabs->setObjectName(QStringLiteral("collection.editor.kind"));
        tabsLayout->addWidget(m_tabs);
        m_caption = captionLabel();
        tabsLayout->addWidget(m_caption);
        top.append(tabsBox);
    }

    // The scrolling middle: the name, and the rule of an auto collection.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    m_name = EditorKit::plainField(13, QStringLiteral("collection.editor.name"));
    m_name->setText(m_state.name);
    // textEdited reports typing but not setText, so filling the field from m_state doesn't come
    // back as an edit. toggleAdvanced relies on the same for the simple field.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.name = text;
        refresh();
    });
    registerField(EditorField::name(), m_name);
    //: Collection editor: name field label.
    contentLayout->addWidget(EditorKit::labeledField(QCoreApplication::translate("CollectionEditor", "Name"), m_name));

    m_ruleGroup = new QWidget;
    auto* ruleLayout = new QVBoxLayout(m_ruleGroup);
    ruleLayout->setContentsMargins(0, 0, 0, 0);
    ruleLayout->setSpacing(12);
    m_simple = EditorKit::plainField(13, QStringLiteral("collection.editor.simpleText"));
    m_simple->setText(m_state.simpleText);
    connect(m_simple, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.simpleText = text;
        refresh();
    });
    registerField(EditorField::rule(), m_simple);
    m_simpleBox = EditorKit::labeledField(
        //: Collection editor (simple mode): contains-this-text field label.
        QCoreApplication::translate("CollectionEditor", "Show clips containing"), m_simple);
    ruleLayout->addWidget(m_simpleBox);
    // A fixed place for the form toggle, whose button is replaced at each switch of form. The
    // stretch stays in the layout and keeps each new button, inserted at index 0, at the left.
    m_toggleSlot = new QWidget;
    auto* toggleLayout = new QHBoxLayout(m_toggleSlot);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->addStretch(1);
    ruleLayout->addWidget(m_toggleSlot);
    contentLayout->addWidget(m_ruleGroup);
    contentLayout->addStretch(1);

    // The colour, the divider and the footer.
    auto* colorBox = new QWidget;
    auto* colorLayout = new QVBoxLayout(colorBox);
    colorLayout->setContentsMargins(0, 0, 0, 0);
    colorLayout->setSpacing(6);
    //: Collection editor: colour picker label.
    colorLayout->addWidget(new SectionHeader(
        QCoreApplication::translate("CollectionEditor", "Color"), 10, SectionHeaderTint::faint, true));
    // Runs on a click, by which time m_colors is assigned. It skips refresh, unlike the text
    // fields, and the colour waits in m_state until saving.
    m_colors = new CollectionColorPicker(m_state.colorID, [this](const std::optional<QString>& id) {
        m_state.colorID = id;
        m_colors->setColorID(id);
    });
    m_colors->setObjectName(QStringLiteral("collection.editor.colour"));
    colorLayout->addWidget(m_colors, 0, Qt::AlignLeft);

    auto* footer = new QWidget;
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    // Whether deleting is offered is settled here, once. Without the callback m_delete,
    // m_confirmRow and m_confirmDelete stay null, so code that uses them has to check first.
    if (m_callbacks.onDelete) {
        m_delete = EditorKit::textButton(
            tr("Delete"), uiFont(12, QFont::Medium), EditorKit::errorRed(), QStringLiteral("collection.editor.delete"));
        connect(m_delete, &QAbstractButton::clicked, this, [this] { setConfirmingDelete(true); });
        footerLayout->addWidget(m_delete);
        m_confirmRow = new QWidget;
        auto* confirmLayout = new QHBoxLayout(m_confirmRow);
        confirmLayout->setContentsMargins(0, 0, 0, 0);
        confirmLayout->setSpacing(8);
        confirmLayout->addWidget(makeTextLabel(tr("Delete collection?"), uiFont(11), EditorKit::secondaryInk()));
        m_confirmDelete = EditorKit::textButton(tr("Delete"), uiFont(12, QFont::DemiBold), EditorKit::errorRed(),
            QStringLiteral("collection.editor.confirmDelete"));
        connect(m_confirmDelete, &QAbstractButton::clicked, this, [this] {
            if (m_callbacks.onDelete)
                m_callbacks.onDelete();
        });
        confirmLayout->addWidget(m_confirmDelete);
        TovanelButton* keep = EditorKit::textButton(
            tr("Cancel"), uiFont(12), EditorKit::secondaryInk(), QStringLiteral("collection.editor.cancelDelete"));
        connect(keep, &QAbstractButton::clicked, this, [this] { setConfirmingDelete(false); });
        confirmLayout->addWidget(keep);
        m_confirmRow->hide();
        footerLayout->addWidget(m_confirmRow);
    }
    footerLayout->addStretch(1);
    m_save = EditorKit::saveButton(isNew ? tr("Create") : tr("Save"), QStringLiteral("collection.editor.save"));
    connect(m_save, &QAbstractButton::clicked, this, &CollectionEditor::save);
    footerLayout->addWidget(m_save);

    // The rule group gets its toggle and, for an advanced rule, its builder before the card is
    // assembled. refresh comes last because it uses m_save, m_ruleGroup and, for a new collection,
    // the tabs and caption, which must all exist by then.
    rebuildRuleGroup();
    buildCard(
        top, content, {colorBox, EditorKit::divider(), footer}, CollectionEditorState::initialContentHeight(original));
    refresh();
}

// Makes the toggle and the condition builder anew for the form in m_state.isAdvanced. The simple
// text box is kept and merely hidden, so its field stays registered in both forms. Callers set
// m_state first and call refresh afterwards.
void CollectionEditor::rebuildRuleGroup()
{
    // The form toggle's label follows the form.
    if (m_toggle) {
        // deleteLater leaves the old button alive until the event loop runs again, so it is hidden
        // to keep it from showing beside its successor.
        m_toggle->hide();
        m_toggle->deleteLater(); // it may be the button whose click runs this
    }
    const bool advanced = m_state.isAdvanced;
    const QString text = advanced ? tr("Simple match") : tr("Advanced…");
    const QString symbol = advanced ? QStringLiteral("chevron.up") : QStringLiteral("slider.horizontal.3");
    m_toggle = EditorKit::textButton(
        text, uiFont(11, QFont::Medium), EditorKit::secondaryInk(), QStringLiteral("collection.editor.advancedToggle"));
    const QFont font = uiFont(11, QFont::Medium);
    // The 16 is the 12 wide symbol plus a gap of 4, and the painting below starts the text at the
    // same offset. A text 70 wide therefore measures 86; change both numbers together or the text
    // is cut off or loses its spacing.
    m_toggle->setContent(new PaintedView(
        [text, font](const ViewEnvironment&) {
            return QSizeF(QFontMetricsF(font).horizontalAdvance(text) + 16, QFontMetricsF(font).height());
        },
        [text, symbol, font](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const QColor ink = env.resolve(EditorKit::secondaryInk());
            drawSymbol(painter, QRectF(rect.left(), rect.top(), 12, rect.height()), symbol, 11, ink);
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(rect.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }));
    connect(m_toggle, &QAbstractButton::clicked, this, &CollectionEditor::toggleAdvanced);
    static_cast<QHBoxLayout*>(m_toggleSlot->layout())->insertWidget(0, m_toggle);

    if (m_builder) {
        // The field list comes from the builder and not from m_state, which toggleAdvanced has
        // already switched by now. It is read before the builder is let go, so that no condition
        // field stays registered for a widget about to be deleted.
        for (const EditorField& field : conditionFields(m_builder->conditions()))
            unregisterField(field);
        m_builder->hide();
        m_builder->deleteLater();
        m_builder = nullptr;
    }
    if (advanced) {
        RuleBuilderSection::Host host;
        // The builder reports the operator and the whole condition list, which replace those in
        // m_state. The refresh then brings Save and the list of condition fields up to date.
        host.onChanged = [this](GroupOperator op, const QList<EditCondition>& conditions) {
            m_state.groupOp = op;
            m_state.conditions = conditions;
            refresh();
        };
        // Asked for each new condition, so a regex preference changed while the editor is open
        // counts for the next one. The two callbacks below write that preference at once, without
        // waiting for Save.
        host.newConditionKind = [this] {
            return m_settings.collectionRegexDefault() ? CondKind::contentRegex : CondKind::contentContains;
        };
        host.onRegexChosen = [this] { m_settings.setCollectionRegexDefault(true); };
        host.onRegexCleared = [this] { m_settings.setCollectionRegexDefault(false); };
        host.onFieldShown = [this](const EditorField& field, QWidget* widget) { registerField(field, widget); };
        host.onFieldGone = [this](const EditorField& field) { unregisterField(field); };
        host.onConditionAdded = [this](QWidget* addButton) { revealOncePlaced(addButton); };
        m_builder = new RuleBuilderSection(m_state.groupOp, m_state.conditions, m_knownApps, std::move(host));
        // Index 1 puts the builder between the simple text box and the toggle's slot. The
        // insertion also gives it a parent; without one, the show call below would open it as a
        // window of its own.
        static_cast<QVBoxLayout*>(m_ruleGroup->layout())->insertWidget(1, m_builder);
        m_builder->show(); // at once, so that a focus request can reach its fields now
    }
    m_simpleBox->setVisible(!advanced);
}

// Brings the widgets and the navigation data in line with m_state and can be called repeatedly.
// For a manual collection the rule group is hidden but its text and conditions stay in m_state, so
// switching back to the other tab finds them again.
void CollectionEditor::refresh()
{
    const bool smart = m_state.kind == CollectionKind::smart;
    m_ruleGroup->setVisible(smart);
    if (m_caption) {
        m_caption->setText(smart
                //: Collection editor: smart-kind descriptor.
                ? QCoreApplication::translate("CollectionEditor", "Auto-collect clips by a rule.")
                //: Collection editor: manual-kind descriptor.
                : QCoreApplication::translate("CollectionEditor", "Add clips by hand."));
        // The palette holds a resolved colour, not the ink itself, so it has to be set again
        // whenever the environment changes; applyEnvironment calls refresh for this.
        QPalette palette = m_caption->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(EditorKit::secondaryInk()));
        m_caption->setPalette(palette);
    }
    if (m_tabs)
        m_tabs->selectionChanged();
    m_save->setEnabled(m_state.canSave());
    syncNav();
}

void CollectionEditor::applyEnvironment()
{
    EditorCard::applyEnvironment();
    refresh();
}

// Copies the kind, the form and the condition fields into the navigation data that key handling
// works from. It runs after each refresh and once more on first showing.
void CollectionEditor::syncNav()
{
    EditorNav& navigation = nav();
    navigation.isNew = m_isNew;
    navigation.kind = m_state.kind;
    navigation.isAdvanced = m_state.isAdvanced;
    const QList<EditorField> fields = m_state.conditionFields();
    // Focus is repaired only when the list of condition fields differs, so typing in the name
    // leaves it alone. If the desired field belonged to a removed condition, repairFocus supplies
    // what to use instead. The new list is stored before the focus is set, so both agree.
    if (fields != navigation.conditionFields) {
        navigation.conditionFields = fields;
        const std::optional<EditorField> repaired = repairFocus(desiredFocus(), fields);
        if (repaired != desiredFocus())
            setDesiredFocus(repaired);
    }
    syncNavFocus();
}

void CollectionEditor::save()
{
    // The disabled button doesn't cover direct calls to this public method, so the check is made
    // here too.
    if (!m_state.canSave())
        return;
    // An empty optional leaves the regex preference as it is. The setting is written before
    // onSave, which comes last so that no member is used after a callback that might close the
    // editor.
    if (m_state.kind == CollectionKind::smart)
        if (const std::optional<bool> regex = m_state.regexDefaultAfterSave())
            m_settings.setCollectionRegexDefault(*regex);
    if (m_callbacks.onSave)
        m_callbacks.onSave(m_state.saved(m_original));
}

void CollectionEditor::toggleAdvanced()
{
    // The order matters: the state converts the rule first, then the simple field takes the
    // resulting text, and rebuildRuleGroup reads the new form and conditions. refresh then updates
    // Save and the navigation.
    m_state.toggleAdvanced(m_settings.collectionRegexDefault());
    m_simple->setText(m_state.simpleText);
    rebuildRuleGroup();
    refresh();
}

void CollectionEditor::selectKind(CollectionKind kind)
{
    // An existing collection keeps its kind, so the tab commands do nothing there.
    if (!m_isNew)
        return;
    m_state.kind = kind;
    refresh();
    // Focus returns to the name, which both kinds have, since the rule field or condition that
    // held it may just have been hidden. refresh runs first so that the navigation data already
    // has the new kind.
    setDesiredFocus(EditorField::name());
    applyDesiredFocus();
}

// Swaps the Delete button for the confirmation row, or back. The deletion itself is left to the
// confirm button's click.
void CollectionEditor::setConfirmingDelete(bool confirming)
{
    m_confirmingDelete = confirming;
    if (m_delete)
        m_delete->setVisible(!confirming);
    if (m_confirmRow)
        m_confirmRow->setVisible(confirming);
}

void CollectionEditor::showEvent(QShowEvent* event)
{
    EditorCard::showEvent(event);
    // A widget can be shown more than once; the initial focus is set the first time, so a later
    // showing doesn't pull it back to the name.
    if (m_appeared)
        return;
    m_appeared = true;
    syncNav();
    setDesiredFocus(EditorField::name());
    applyDesiredFocus();
}

// Moves by delta through the fixed fields without wrapping and tells whether it moved. The actual
// focus counts first, then the desired one. With two fields, going from index 1 by 1 gives target
// 2, which equals the size, so the result is false and the focus stays. A field outside the list,
// or no focus, also gives false.
bool CollectionEditor::moveFocus(int delta)
{
    const std::optional<EditorField> current = nav().focus ? nav().focus : desiredFocus();
    if (!current)
        return false;
    const QList<EditorField> fixed = EditorNav::fieldOrder(m_state.kind, m_state.isAdvanced);
    const qsizetype index = fixed.indexOf(*current);
    if (index < 0)
        return false;
    const qsizetype target = index + delta;
    if (target < 0 || target >= fixed.size())
        return false;
    setDesiredFocus(fixed.at(target));
    applyDesiredFocus();
    return true;
}

void CollectionEditor::performCommand(EditorNav::Command command)
{
    switch (command) {
    case EditorNav::Command::prevTab:
        // With two kinds, previous and next name a fixed kind each rather than a step, so
        // repeating a command keeps the kind and just returns the focus to the name.
        selectKind(CollectionKind::manual);
        break;
    case EditorNav::Command::nextTab:
        selectKind(CollectionKind::smart);
        break;
    case EditorNav::Command::down:
        moveFocus(1);
        break;
    case EditorNav::Command::up:
        moveFocus(-1);
        break;
    case EditorNav::Command::submit:
        // moveFocus is tried first and acts as it answers: while a next field exists, submit goes
        // there. When it returns false, at the last field or outside the fixed list, the
        // collection is saved if m_state allows it.
        if (!moveFocus(1) && m_state.canSave())
            save();
        break;
    case EditorNav::Command::nextField:
        // Uses the card's cycleFocus instead of moveFocus, so this walk isn't confined to the
        // fixed fields.
        cycleFocus(1);
        break;
    case EditorNav::Command::prevField:
        cycleFocus(-1);
        break;
    }
}

} // namespace tovanel
