/*
 * Builds the shortcuts tab from a table of sections and keeps it in step with the settings. The
 * rows are made once, in the constructor; buildRow remembers those that change later, and the
 * update methods rewrite their texts, caps and visibility when a settings signal arrives. The
 * recorders and the reset button write to the settings and not to each other, so a change comes
 * back to every row through popupBindingsChanged. The sections therefore have to be built before
 * the first updates run.
 */
#include "settings/ui/ShortcutsSettingsView.h"

#include "core/WebSearch.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/keys/ShortcutsDerivedCaps.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRoute.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/PopupShortcutRecorder.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "settings/ui/WrappingLabel.h"
#include "ui/AccessibleTree.h"
#include "ui/MessageBoxTitleRoom.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kCapFontSize = 11;
constexpr double kCapMinWidth = 18;
constexpr double kCapHeight = 20;

// A row of key caps 3 points apart, each identified by its position.
class CapsRow final : public QWidget {
public:
    explicit CapsRow(const QStringList& caps, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_layout(new QHBoxLayout(this))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(3);
        setAccessibleContainerRole(this, QAccessible::Grouping);
        setCaps(caps);
    }

    // Replaces the caps shown. The list is kept in the order it was given, and only the widgets
    // and the spoken name use the desktop order, so caps() answers what the caller passed in.
    void setCaps(const QStringList& caps)
    {
        // An unchanged list keeps its widgets, since updateBindings calls this on every change of
        // the bindings, whichever shortcut it concerned.
        if (caps == m_caps)
            return;
        m_caps = caps;
        // Taking an item out of a layout hands over the item but leaves its widget a child of the
        // row, so both are deleted; otherwise the old caps would stay on screen under the new
        // ones.
        while (QLayoutItem* item = m_layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const QStringList ordered = capsInDesktopOrder(caps);
        for (const QString& label : ordered)
            m_layout->addWidget(new Keycap(label, kCapFontSize, kCapMinWidth, kCapHeight, this));
        // Read as the chord it shows, spoken as the recorders speak theirs ("Control 1–9").
        setAccessibleName(SpokenLabels::spokenKeycaps(ordered));
        setVisible(!caps.isEmpty());
        updateGeometry();
    }
    const QStringList& caps() const { return m_caps; }

private:
    QHBoxLayout* m_layout;
    QStringList m_caps;
};

// The footer's hint: 11-point text in the faint ink, wrapping where a language's sentence is longer than the line
// beside the reset button.
class FooterHint final : public WrappingLabel {
public:
    explicit FooterHint(const QString& text, QWidget* parent = nullptr)
        : WrappingLabel(displayKeyText(text), parent)
    {
        setObjectName(QStringLiteral("settings.shortcutsHint"));
        setWordWrap(true);
        setFont(uiFont(11));
        // The label's own text, already put through displayKeyText, and not the parameter of the
        // same name, so that what is spoken matches what is shown.
        setAccessibleName(this->text());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        restyle();
    }

protected:
    bool event(QEvent* event) override
    {
        // The ink chosen in the constructor is resolved from the environment of that moment; a new
        // theme or a move into the window brings this event, and the colour is resolved again.
        if (event->type() == EnvironmentChangeEvent::eventType())
            restyle();
        return WrappingLabel::event(event);
    }

private:
    void restyle()
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::faint()));
        setPalette(palette);
    }
};

ButtonStyle resetStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.hoverScale = 1.0;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

// Used both when the rows are built and when the engine changes, so the two agree on what counts
// as off.
bool webSearchIsOff(const AppSettings& settings)
{
    return settings.webSearchEngine() == WebSearchEngine::Off;
}

} // namespace

ShortcutsSettingsView::ShortcutsSettingsView(AppSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("settings.shortcuts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    // The web search state only picks the first texts. A later change of the engine does not
    // rebuild the sections: updateWebSearch relabels the rows that exist.
    for (const ShortcutsTabSection& section : shortcutsTabSections(webSearchIsOff(settings)))
        page->addSection(buildSection(section));
    page->addSection(buildFooter());

    AppSettings* source = &m_settings;
    connect(source, &AppSettings::hotKeyLabelChanged, this, &ShortcutsSettingsView::updateHotKeyRows);
    connect(source, &AppSettings::hotKeyCodeChanged, this, &ShortcutsSettingsView::updateHotKeyRows);
    connect(source, &AppSettings::hotKeyModifiersChanged, this, &ShortcutsSettingsView::updateHotKeyRows);
    connect(source, &AppSettings::hotKeyUnavailableChanged, this, &ShortcutsSettingsView::updateHotKeyRows);
    connect(source, &AppSettings::hotKeyRouteChanged, this, &ShortcutsSettingsView::updateHotKeyRows);
    connect(source, &AppSettings::webSearchEngineChanged, this, &ShortcutsSettingsView::updateWebSearch);
    connect(source, &AppSettings::popupBindingsChanged, this, &ShortcutsSettingsView::updateBindings);
    // Needs the table to hold the number shortcuts row, since buildRow sets m_numberRow there. The
    // subtitle depends on two settings, so both signals below lead here, and the arguments must
    // stay the same as in buildRow.
    const auto updateNumberRow = [this] {
        m_numberRow->setSubtitle(numberShortcutsSubtitle(
            m_settings.enterCopiesInsteadOfPastes(), m_settings.hotKeyRoute().kind != HotKeyRoute::Kind::x11));
    };
    connect(source, &AppSettings::enterCopiesInsteadOfPastesChanged, this, updateNumberRow);
    connect(source, &AppSettings::hotKeyRouteChanged, this, updateNumberRow);
    // The warning, the route note, the derived caps and the reset button have no final state until
    // these two calls, which also have to come after the sections are in the page: showing a
    // widget that has no parent yet would open it as a window.
    updateHotKeyRows();
    updateBindings();
}

// Answers null when the tab has no recorder for the shortcut.
PopupShortcutRecorder* ShortcutsSettingsView::recorder(PopupShortcut shortcut) const
{
    for (PopupShortcutRecorder* candidate : m_recorders) {
        if (candidate->shortcut() == shortcut)
            return candidate;
    }
    return nullptr;
}

// Compares the title both as given and as displayed, so a caller may pass the table's text even
// where the row shows it converted. The first match wins, and an unknown title gives null.
SettingRow* ShortcutsSettingsView::row(const QString& title) const
{
    for (SettingRow* candidate : findChildren<SettingRow*>()) {
        if (candidate->title() == displayKeyText(title) || candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

QStringList ShortcutsSettingsView::derivedCaps(ShortcutsTabRow::Derived which) const
{
    for (const DerivedRow& row : m_derived) {
        // The cast holds because only the derivedCaps case of buildRow appends to m_derived, and
        // it stores a CapsRow. An unknown kind falls through to an empty list.
        if (row.which == which)
            return static_cast<CapsRow*>(row.caps)->caps();
    }
    return {};
}

QWidget* ShortcutsSettingsView::buildSection(const ShortcutsTabSection& section)
{
    auto* card = new SettingsSection(section.title);
    for (const ShortcutsTabRow& row : section.rows) {
        card->addRow(buildRow(row));
        // The two captions belong directly under the hot key's row, so they are added here and not
        // as table rows. Their visibility, and the note's text, come from updateHotKeyRows.
        if (row.kind == ShortcutsTabRow::Kind::hotKey) {
            m_warning = new SymbolCaption(
                QStringLiteral("exclamationmark.triangle.fill"), hotKeyTakenWarning(), 11, QFont::Normal,
                [](const ViewEnvironment&) { return SettingsInk::warningAmber(); }, QMargins(12, 0, 12, 8));
            m_warning->setObjectName(QStringLiteral("settings.hotKeyTakenWarning"));
            card->addRow(m_warning, false);
            m_routeNote = new SymbolCaption(
                QStringLiteral("info.circle"), QString(), 11, QFont::Normal,
                [](const ViewEnvironment& environment) { return environment.resolve(SettingsInk::muted()); },
                QMargins(12, 0, 12, 8));
            m_routeNote->setObjectName(QStringLiteral("settings.hotKeyRouteNote"));
            // The command to bind is copied from here into the desktop's settings.
            m_routeNote->setTextSelectable(true);
            card->addRow(m_routeNote, false);
        }
    }
    return card;
}

// Makes the widget for one table row and records what later updates need: recorders in m_recorders
// and m_recorderRows, derived caps in m_derived, and the hot key, keep-on-top and number rows in
// members of their own. A new kind whose content can change needs such a record too.
QWidget* ShortcutsSettingsView::buildRow(const ShortcutsTabRow& row)
{
    AppSettings* source = &m_settings;
    switch (row.kind) {
    case ShortcutsTabRow::Kind::hotKey: {
        m_hotKey = HotKeyRecorder::forSettings(m_settings);
        return new SettingRow(row.title, row.subtitle, m_hotKey);
    }
    case ShortcutsTabRow::Kind::recorder: {
        // A row of this kind must carry a shortcut: the optional is read without a check.
        const PopupShortcut shortcut = *row.shortcut;
        const bool off = webSearchIsOff(m_settings);
        auto* recorder = new PopupShortcutRecorder(shortcut,
            PopupBindingsBinding {
                [source] { return source->popupBindings(); },
                [source](const PopupBindings& bindings) { source->setPopupBindings(bindings); },
            },
            off);
        m_recorders.append(recorder);
        auto* trailing = new QWidget;
        auto* line = new QHBoxLayout(trailing);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        if (row.leadingCap) {
            auto* cap = new Keycap(*row.leadingCap, kCapFontSize, kCapMinWidth, kCapHeight, trailing);
            auto* dim = new QGraphicsOpacityEffect(cap);
            dim->setOpacity(0.55);
            cap->setGraphicsEffect(dim);
            line->addWidget(cap, 0, Qt::AlignVCenter);
        }
        line->addWidget(recorder, 0, Qt::AlignVCenter);
        auto* settingRow = new SettingRow(popupShortcutSettingsRowTitle(shortcut, off), row.subtitle, trailing);
        m_recorderRows.append({shortcut, settingRow, recorder});
        // Kept apart because its subtitle depends on the hot key, which updateHotKeyRows follows.
        if (shortcut == PopupShortcut::keepOnTop)
            m_keepOnTopRow = settingRow;
        return settingRow;
    }
    case ShortcutsTabRow::Kind::keycaps:
        return new SettingRow(row.title, row.subtitle, new CapsRow(row.caps));
    case ShortcutsTabRow::Kind::derivedCaps: {
        // Starts empty; the constructor's call of updateBindings fills it, as the caps are worked
        // out from the current bindings.
        auto* caps = new CapsRow({});
        m_derived.append({row.derived, caps});
        return new SettingRow(row.title, row.subtitle, caps);
    }
    case ShortcutsTabRow::Kind::numberShortcutsToggle: {
        auto* toggle = new TovanelToggle(ToggleBinding {
            [source] { return source->unfocusedNumberPaste(); },
            [source](bool value) { source->setUnfocusedNumberPaste(value); },
        });
        toggle->setObjectName(QStringLiteral("settings.unfocusedPasteToggle"));
        connect(source, &AppSettings::unfocusedNumberPasteChanged, toggle, &TovanelToggle::valueChanged);
        m_numberRow = new SettingRow(row.title,
            numberShortcutsSubtitle(
                m_settings.enterCopiesInsteadOfPastes(), m_settings.hotKeyRoute().kind != HotKeyRoute::Kind::x11),
            toggle);
        return m_numberRow;
    }
    }
    // Each case above returns, so this is reached only by a value outside them; the caller still
    // gets a widget to add.
    return new QWidget;
}

QWidget* ShortcutsSettingsView::buildFooter()
{
    auto* footer = new QWidget;
    auto* line = new QHBoxLayout(footer);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    // The stretch of 1 gives the hint all the width the button leaves, and the sentence wraps
    // within it.
    line->addWidget(new FooterHint(shortcutsFooterHint(), footer), 1, Qt::AlignVCenter);
    m_reset = new TovanelButton(resetStyle(), footer);
    m_reset->setObjectName(QStringLiteral("settings.resetShortcuts"));
    //: Shortcuts settings: footer button that brings every popup shortcut back to its default
    auto* label = new QLabel(tr("Reset shortcuts"));
    label->setFont(uiFont(11, QFont::Medium));
    m_reset->setContent(label);
    m_reset->setAccessibleName(label->text());
    connect(m_reset, &QAbstractButton::clicked, this, &ShortcutsSettingsView::confirmReset);
    line->addWidget(m_reset, 0, Qt::AlignVCenter);
    return footer;
}

// Brings everything that depends on the hot key up to date in one pass. Five signals lead here, so
// a change of key, modifiers and label together may run it several times; it only sets values from
// the current settings, and repeating it does no harm.
void ShortcutsSettingsView::updateHotKeyRows()
{
    const bool unavailable = m_settings.hotKeyUnavailable();
    if (m_warning)
        m_warning->setVisible(unavailable);
    if (m_routeNote) {
        const QString note = tovanel::hotKeyRouteNote(m_settings.hotKeyRoute());
        m_routeNote->setText(note);
        // An empty note means the route needs no explanation, and the caption is hidden rather
        // than left as a lone symbol.
        m_routeNote->setVisible(!note.isEmpty());
    }
    if (m_keepOnTopRow)
        m_keepOnTopRow->setSubtitle(keepOnTopSubtitle(m_settings.hotKeyCombo(), !unavailable));
}

void ShortcutsSettingsView::updateWebSearch()
{
    const bool off = webSearchIsOff(m_settings);
    for (const RecorderRow& row : m_recorderRows) {
        // All recorders learn the state and all titles are asked for again, with
        // popupShortcutSettingsRowTitle deciding by shortcut; only the web search row has a
        // subtitle that depends on it.
        row.recorder->setWebSearchOff(off);
        row.row->titleLabel()->setText(popupShortcutSettingsRowTitle(row.shortcut, off));
        if (row.shortcut == PopupShortcut::webSearch)
            row.row->setSubtitle(webSearchRowSubtitle(off));
    }
}

void ShortcutsSettingsView::updateBindings()
{
    const PopupBindings& bindings = m_settings.popupBindings();
    for (PopupShortcutRecorder* recorder : m_recorders)
        recorder->bindingsChanged();
    for (const DerivedRow& row : m_derived) {
        // Every kind other than copyPlainText gets the edit caps, so a further Derived value needs
        // its own branch here.
        static_cast<CapsRow*>(row.caps)->setCaps(row.which == ShortcutsTabRow::Derived::copyPlainText
                ? copyPlainTextCaps(bindings)
                : editContextCaps(bindings));
    }
    // Decided by the number of overrides, so the button's visibility is worked out again after
    // each rebinding and after a reset.
    if (m_reset)
        m_reset->setVisible(shortcutsResetShown(bindings.overrides().size()));
}

// Asks before resetting and returns at once: open() does not wait for the answer, which arrives
// through buttonClicked. The box deletes itself on closing, so no pointer to it is kept.
void ShortcutsSettingsView::confirmReset()
{
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("settings.resetShortcutsConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    //: Shortcuts settings: reset confirmation title
    const QString title = tr("Reset all shortcuts?");
    box->setWindowTitle(title);
    box->setText(title);
    //: Shortcuts settings: reset confirmation message
    box->setInformativeText(tr("Every shortcut returns to its default."));
    //: Shortcuts settings: reset confirmation button
    QPushButton* reset = box->addButton(tr("Reset"), QMessageBox::DestructiveRole);
    reset->setObjectName(QStringLiteral("settings.resetShortcutsConfirm"));
    //: Shortcuts settings: reset confirmation button that changes nothing
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Return on the freshly opened box cancels, and so does Escape, because this is the one button
    // with the reject role.
    box->setDefaultButton(cancel);
    AppSettings* source = &m_settings;
    // The buttons are custom ones, so the answer is told by comparing pointers. The view itself is
    // not touched: the recorders, caps and reset button follow from popupBindingsChanged.
    connect(box, &QMessageBox::buttonClicked, this, [source, reset](QAbstractButton* clicked) {
        if (clicked == reset)
            source->resetPopupBindings();
    });
    MessageBoxTitleRoom::keep(box);
    box->open();
}

} // namespace tovanel
