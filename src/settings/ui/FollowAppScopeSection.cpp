/*
 * Builds the widgets of the follow-app section once, in the constructor, and from then on brings
 * them up to date in one place, refresh(), which derives the whole state again from the settings
 * and the saved contexts. User actions change no widget content directly: they write the settings
 * or call a service, and the change notifications connected in the constructor lead back to
 * refresh(). Folding is the exception, a flag of the widget itself that its button flips before
 * refreshing. Adding and removing can finish later, after the picker, the browser or the
 * confirmation has answered, so those paths look up the current state again when the answer comes.
 */
#include "settings/ui/FollowAppScopeSection.h"

#include "settings/AppSettings.h"
#include "settings/FollowAppScope.h"
#include "settings/ThemePalette.h"
#include "settings/ui/AddAppPicker.h"
#include "settings/ui/FollowAppList.h"
#include "settings/ui/SettingsInk.h"
#include "ui/PaintedView.h"
#include "ui/PopTransition.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tovanel {

namespace {

using namespace FollowAppScopeSectionRules;

void setTextColor(QLabel* label, const QColor& color)
{
    // Edits a copy of the label's palette, so its other colour roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A text button of the section (fold, add): 11-point medium text, optionally after a symbol, in a colour of the
// environment.
PaintedView* textButtonLabel(
    std::function<QString()> text, QString symbol, std::function<QColor(const ViewEnvironment&)> ink)
{
    // The text is a function called at every measurement and every painting, so a label whose
    // wording depends on state needs no setter, only an invalidation when that state changes.
    return new PaintedView(
        [text, symbol](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(11, QFont::Medium));
            // An 11-point symbol and a 4-point gap: the same 15 points by which the painting below
            // shifts the text. The two must change together, or the text is cut off or leaves a
            // gap.
            const double symbolWidth = symbol.isEmpty() ? 0 : 11 + 4;
            return QSizeF(symbolWidth + metrics.horizontalAdvance(text()), metrics.height());
        },
        [text, symbol, ink](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const QColor color = ink(environment);
            QRectF textRect = rect;
            if (!symbol.isEmpty()) {
                // 5.5 is half the symbol's height, which centres it on the text's line.
                drawSymbol(painter, QRectF(rect.left(), rect.center().y() - 5.5, 11, 11), symbol, 11, color);
                textRect.setLeft(rect.left() + 15);
            }
            painter.setFont(uiFont(11, QFont::Medium));
            painter.setPen(color);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        });
}

} // namespace

// The settings are kept by reference and must outlive the section. m_footnote has to stay declared
// before its symbol and text in the class, because members are initialised in declaration order
// and both take it as their parent.
FollowAppScopeSection::FollowAppScopeSection(AppSettings& settings, FollowAppScopeServices services, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
    , m_footnote(new QWidget(this))
    , m_footnoteSymbol(makeSymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 10,
          SchemeColor::same(SettingsInk::warningAmber()), m_footnote))
    , m_footnoteText(new QLabel(m_footnote))
    , m_contextLabel(new QLabel(this))
    , m_list(new FollowAppList(this))
    , m_fold(new TovanelButton(ButtonStyle::compact(), this))
    , m_add(new TovanelButton(ButtonStyle::compact(), this))
{
    setObjectName(QStringLiteral("settings.followApp"));
    AppSettings* store = &m_settings;
    // The modes travel as int inside QVariant in the options, the getter and the setter alike; the
    // three have to use the same form for the current choice to match an option.
    m_mode = new SegmentedControl(
        {
            //: Follow-app section: mode option, the filter runs in every app
            {QVariant(static_cast<int>(FollowAppScopeMode::allApps)), tr("In every app")},
            //: Follow-app section: mode option, the filter runs only in the listed apps
            {QVariant(static_cast<int>(FollowAppScopeMode::onlySelected)), tr("Only in these apps")},
        },
        SegmentBinding {
            [store] { return QVariant(static_cast<int>(store->followAppScopeMode())); },
            [store](const QVariant& value) {
                store->setFollowAppScopeMode(static_cast<FollowAppScopeMode>(value.toInt()));
            },
        },
        this);
    m_mode->setObjectName(QStringLiteral("settings.followApp.mode"));
    //: Follow-app section: spoken label of the mode control
    m_mode->setAccessibilityLabel(tr("Which apps the active-app filter runs in"));
    // As wide as the section allows, up to 340 points (more when its choices need it), at the leading edge.
    m_mode->setPreferredWidth(340);

    auto* footnoteRow = new QHBoxLayout(m_footnote);
    footnoteRow->setContentsMargins(0, 0, 0, 0);
    footnoteRow->setSpacing(4);
    footnoteRow->addWidget(m_footnoteSymbol, 0, Qt::AlignTop);
    m_footnoteText->setTextFormat(Qt::PlainText);
    m_footnoteText->setWordWrap(true);
    m_footnoteText->setFont(uiFont(11));
    footnoteRow->addWidget(m_footnoteText, 1);

    //: Follow-app section: label above the apps that have a context, shown while the filter is off
    m_contextLabel->setText(tr("Apps you've set a context for"));
    m_contextLabel->setTextFormat(Qt::PlainText);
    m_contextLabel->setWordWrap(true);
    m_contextLabel->setFont(uiFont(11));

    m_fold->setObjectName(QStringLiteral("settings.followApp.expand"));
    m_foldLabel = textButtonLabel(
        [this] {
            // Computed from the same row count and flag as in refresh(), so the number in the
            // title agrees with the rows left out of the list. The qualified name is needed
            // because the variable being declared hides the function of the same name.
            const Fold fold = FollowAppScopeSectionRules::fold(static_cast<int>(m_section.rows.size()), m_expanded);
            //: Follow-app section: unfolds the long list; %1 is the number of hidden apps
            return fold.hidden > 0 ? tr("Show %1 more…").arg(fold.hidden)
                                   //: Follow-app section: folds the long list again
                                   : tr("Show fewer");
        },
        QString(), [](const ViewEnvironment& environment) { return environment.resolve(SettingsInk::primary()); });
    m_fold->setContent(m_foldLabel);
    // The flag flips first: refresh() cuts the list by it, and animateChanges() notices the fold
    // by comparing it with the value last shown.
    connect(m_fold, &QAbstractButton::clicked, this, [this] {
        m_expanded = !m_expanded;
        refresh();
    });

    //: Follow-app section: opens the add-app picker
    const QString addTitle = tr("Add app…");
    m_add->setObjectName(QStringLiteral("settings.followApp.addApp"));
    m_add->setText(addTitle);
    m_add->setAccessibleName(addTitle);
    m_add->setContent(textButtonLabel([addTitle] { return addTitle; }, QStringLiteral("plus"),
        [](const ViewEnvironment& environment) { return environment.resolve(environment.accent.base); }));
    connect(m_add, &QAbstractButton::clicked, this, &FollowAppScopeSection::toggleAddPicker);
    connect(m_list, &FollowAppList::removeRequested, this, &FollowAppScopeSection::requestRemoval);
    connect(m_list, &FollowAppList::editRequested, this, &FollowAppScopeSection::editApp);

    auto* column = new QVBoxLayout(this);
    // The 32-point left margin keeps the content clear of the guide rail, which paintEvent() draws
    // at 18.
    column->setContentsMargins(32, 2, 12, 12);
    column->setSpacing(8);
    column->addWidget(m_mode);
    column->addWidget(m_footnote);
    column->addWidget(m_contextLabel);
    auto* listBlock = new QVBoxLayout;
    listBlock->setContentsMargins(0, 2, 0, 0);
    listBlock->setSpacing(2);
    listBlock->addWidget(m_list);
    auto* foldRow = new QHBoxLayout;
    foldRow->setContentsMargins(0, 2, 0, 0);
    foldRow->addWidget(m_fold);
    foldRow->addStretch(1);
    listBlock->addLayout(foldRow);
    column->addLayout(listBlock);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_add);
    addRow->addStretch(1);
    column->addLayout(addRow);

    connect(store, &AppSettings::followAppScopeChanged, this, &FollowAppScopeSection::refresh);
    connect(store, &AppSettings::followAppScopeAppsChanged, this, &FollowAppScopeSection::refresh);
    // The mode can also change from outside the control, so the control is notified too; the
    // refresh is for the footnote, whose text and warning depend on the mode.
    connect(store, &AppSettings::followAppScopeModeChanged, this, [this] {
        m_mode->selectionChanged();
        refresh();
    });
    if (m_services.observeContexts)
        m_services.observeContexts(this, [this] { refresh(); });
    // The first pass only fills the content: no row count has been remembered yet, so nothing
    // counts as a change to animate.
    refresh();
}

FollowAppScopeSection::~FollowAppScopeSection() = default;

// Null before the first confirmation and again once the box is destroyed. Reading the QPointer
// needs the complete class, which the header only declares.
QMessageBox* FollowAppScopeSection::removalConfirmation() const
{
    return m_confirmation;
}

AddAppPicker* FollowAppScopeSection::picker() const
{
    return m_picker;
}

// Filled in by every refresh, even while the footnote itself is hidden.
QString FollowAppScopeSection::footnoteText() const
{
    return m_footnoteText->text();
}

// The context is looked up at the moment of the click. When there is one but no service to edit
// it, nothing happens; it does not fall back to creating a second context.
void FollowAppScopeSection::editApp(const ContextAppSource& app)
{
    if (const std::optional<AppContext> context = contextFor(app.bundleID)) {
        if (m_services.editContext)
            m_services.editContext(context->id);
    } else if (m_services.createContext) {
        m_services.createContext(app);
    }
}

// Asks the service for the list at each call and returns a copy, so the result stays valid after
// the list is gone. The first match wins if several contexts name the same application.
std::optional<AppContext> FollowAppScopeSection::contextFor(const QString& bundleID) const
{
    if (!m_services.contexts)
        return std::nullopt;
    for (const AppContext& context : m_services.contexts()) {
        if (context.appBundleID == bundleID)
            return context;
    }
    return std::nullopt;
}

// Can be called at any time and as often as needed, since it keeps nothing from the previous pass
// except what animateChanges() compares. m_section must be replaced first, because the rest of the
// method and the fold button's title read it.
void FollowAppScopeSection::refresh()
{
    const QList<AppContext> contexts = m_services.contexts ? m_services.contexts() : QList<AppContext>();
    m_section = section(m_settings.followAppScope(), m_settings.followAppScopeApps(), contexts);
    // Has to run before any widget changes: the transition fades out the old picture, and
    // m_footnoteWarning must still hold the old value for the comparison.
    animateChanges(m_section.rows.size(),
        followAppScopeFootnote(m_settings.followAppScopeMode(), m_section.fullCount > 0).isWarning);
    const bool followApp = m_section.face == Face::followApp;
    // A section not yet placed in its card is only ever hidden here: showing it would make it a window of its own.
    const bool shown = m_section.face != Face::empty;
    if (parentWidget() || !shown)
        setVisible(shown);
    m_mode->setVisible(followApp);
    m_footnote->setVisible(followApp);
    m_add->setVisible(followApp);
    m_contextLabel->setVisible(m_section.face == Face::contextList);

    const FollowAppScopeFootnote footnote
        = followAppScopeFootnote(m_settings.followAppScopeMode(), m_section.fullCount > 0);
    m_footnoteText->setText(footnote.text);
    m_footnoteWarning = footnote.isWarning;
    m_footnoteSymbol->setVisible(footnote.isWarning);

    // The list receives only the first fold.shown rows, so that number must not exceed the size of
    // m_section.rows.
    const Fold fold = FollowAppScopeSectionRules::fold(static_cast<int>(m_section.rows.size()), m_expanded);
    QList<FollowAppRow> rows;
    for (int index = 0; index < fold.shown; ++index) {
        const ContextAppSource& app = m_section.rows.at(index);
        const std::optional<AppContext> context = contextFor(app.bundleID);
        rows.append({app, followAppScopeOpensWithText(context), context.has_value()});
    }
    m_list->setRows(rows);
    m_list->setVisible(!rows.isEmpty());
    m_fold->setVisible(fold.hasButton);
    // The title is computed from m_section and m_expanded, both changed without the label's
    // knowledge.
    m_foldLabel->invalidate();

    // Comes after m_footnoteWarning is set, which decides the footnote's colour.
    recolor();
    // Rows and labels may have come or gone, so the surrounding layout has to ask for the height
    // again.
    updateGeometry();
    update();
}

// Compares the total number of rows, not the visible ones: going from 3 to 4 animates, while one
// application replaced by another leaves the count at 3 and does not.
void FollowAppScopeSection::animateChanges(qsizetype rowCount, bool warning)
{
    const bool rowsChanged = m_shownRowCount && *m_shownRowCount != rowCount;
    const bool foldChanged = m_shownRowCount && m_shownExpanded != m_expanded;
    const bool warningChanged = m_shownRowCount && m_footnoteWarning != warning && m_footnote->isVisible();
    // Remembered before the early return, so a change made while the section is hidden is not
    // animated at a later refresh.
    m_shownRowCount = rowCount;
    m_shownExpanded = m_expanded;
    if (!isVisible() || !ViewEnvironment::of(this).animates())
        return;
    // The old picture fades out over the new content, on the settling curve for the rows and the quick one for the
    // footnote.
    if (rowsChanged || foldChanged)
        PopTransition::play(this, PopTransition::Direction::exit, false, Motion::expand());
    else if (warningChanged)
        PopTransition::play(m_footnote, PopTransition::Direction::exit, false, Motion::quick());
}

// Label palettes hold resolved colours, so they have to be set again whenever the environment or
// the warning state changes.
void FollowAppScopeSection::recolor()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    setTextColor(
        m_footnoteText, m_footnoteWarning ? SettingsInk::warningAmber() : environment.resolve(SettingsInk::muted()));
    setTextColor(m_contextLabel, environment.resolve(SettingsInk::muted()));
}

bool FollowAppScopeSection::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        recolor();
    return QWidget::event(event);
}

// The context decides the path, since deleting it is what the user has to confirm.
void FollowAppScopeSection::requestRemoval(const ContextAppSource& app)
{
    if (!contextFor(app.bundleID)) {
        removeApp(app);
        return;
    }
    // A second request replaces a box that is still open; the box goes without its removal being
    // carried out.
    if (m_confirmation)
        m_confirmation->deleteLater();
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("settings.followApp.removeConfirmation"));
    box->setIcon(QMessageBox::Warning);
    // The application's name becomes part of the text, and plain format shows characters such as <
    // literally.
    box->setTextFormat(Qt::PlainText);
    //: Follow-app section: title of the removal confirmation; %1 is the app's name
    box->setText(tr("Remove %1?").arg(app.name));
    //: Follow-app section: message of the removal confirmation
    box->setInformativeText(tr("Its setup is deleted too. Collections and clips are not touched."));
    //: Follow-app section: destructive button of the removal confirmation
    QPushButton* remove = box->addButton(tr("Remove"), QMessageBox::DestructiveRole);
    //: Follow-app section: cancel button of the removal confirmation
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Cancel answers both Return and Escape, so removal takes a deliberate choice of the other
    // button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Emitted however the box closes, hence the check of the clicked button. The application is
    // captured by value because open() returns at once and the caller's reference may be gone by
    // the time the user answers.
    connect(box, &QMessageBox::finished, this, [this, box, remove, app] {
        if (box->clickedButton() == remove)
            removeApp(app);
    });
    m_confirmation = box;
    box->open();
}

// Checks for a restore here and not in requestRemoval(), because one may have begun while the
// confirmation was open. The context is looked up again for the same reason.
void FollowAppScopeSection::removeApp(const ContextAppSource& app)
{
    if (m_services.restoreInFlight && m_services.restoreInFlight())
        return;
    if (const auto context = contextFor(app.bundleID); context && m_services.removeContext)
        m_services.removeContext(context->id);
    const QList<ContextAppSource> apps = m_settings.followAppScopeApps();
    const QList<ContextAppSource> kept = withoutApp(apps, app.bundleID);
    // An application shown only because it has a context is not in the stored list; the sizes are
    // then equal and the settings are not written.
    if (kept.size() != apps.size())
        m_settings.setFollowAppScopeApps(kept);
}

void FollowAppScopeSection::addApp(const ContextAppSource& app)
{
    // An empty result means there is nothing to add, and the settings stay untouched.
    if (const auto apps = withApp(m_settings.followAppScopeApps(), app))
        m_settings.setFollowAppScopeApps(*apps);
}

// A click closes a visible picker, is ignored while an earlier click still waits for the running
// applications, and otherwise starts a new request.
void FollowAppScopeSection::toggleAddPicker()
{
    // A closed picker is on its way out (it deletes itself).
    if (m_picker && m_picker->isVisible()) {
        m_picker->close();
        return;
    }
    if (m_pickerPending)
        return;
    // Set before the request, because the answer clears it and may arrive within the call, as it
    // does when there is no service. The service has to answer, if only with an empty list, before
    // the button can open a picker again.
    m_pickerPending = true;
    const auto open = [this](const QList<ContextAppSource>& running) {
        m_pickerPending = false;
        // Read when the answer arrives, not at the click, so the candidates take in changes made
        // in between.
        const QList<AppContext> contexts = m_services.contexts ? m_services.contexts() : QList<AppContext>();
        const QList<ContextAppSource> history
            = m_services.historySources ? m_services.historySources() : QList<ContextAppSource>();
        auto* picker = new AddAppPicker(
            addCandidates(running, history, m_settings.followAppScopeApps(), contexts, m_services.ownIdentity), this);
        const ViewEnvironment environment = ViewEnvironment::of(this);
        // Gives the picker a copy of the section's environment as it is now, except for
        // hintCenter, which stays the picker's own.
        ViewEnvironment::setOverride(picker, [environment](ViewEnvironment& e) {
            const auto hintCenter = e.hintCenter;
            e = environment;
            e.hintCenter = hintCenter;
        });
        connect(picker, &AddAppPicker::picked, this, &FollowAppScopeSection::addApp);
        connect(picker, &AddAppPicker::browseRequested, this, [this] {
            if (!m_services.browse)
                return;
            // The choice may arrive after the section has been destroyed; the guarded pointer is
            // then null and the answer is dropped.
            QPointer<FollowAppScopeSection> self(this);
            m_services.browse(window(), [self](std::optional<ContextAppSource> app) {
                if (self && app)
                    self->addApp(*app);
            });
        });
        m_picker = picker;
        // The size must be settled before the position, which is computed from the height.
        picker->adjustSize();
        // Above the button, pointing down at it; below when the screen has no room above.
        QPoint origin = m_add->mapToGlobal(QPoint(0, -picker->height() - 4));
        const QScreen* screen = m_add->screen();
        // With the button's top at 30, its height 24 and a picker 200 high, the origin is 30 - 200
        // - 4 = -174, above a screen that starts at 0, so the picker goes to 30 + 24 + 4 = 58.
        if (screen && origin.y() < screen->availableGeometry().top())
            origin = m_add->mapToGlobal(QPoint(0, m_add->height() + 4));
        picker->move(origin);
        picker->show();
    };
    // Without the service the picker still opens, with candidates drawn from the history and the
    // contexts.
    if (m_services.runningApplications)
        m_services.runningApplications(this, open);
    else
        open({});
}

// The rail is 1 point wide and stops 3 points short of both ends: at a height of 100 it runs from
// 3 to 97.
void FollowAppScopeSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The guide rail down the section's margin.
    painter.fillRect(QRectF(18, 3, 1, height() - 6), ViewEnvironment::of(this).resolve(SettingsInk::hairline()));
}

} // namespace tovanel
