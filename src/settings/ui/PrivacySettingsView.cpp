/*
 * Builds the Safety card and the excluded applications' well, then keeps both in step with
 * AppSettings. Data runs in a circle: a control writes to the settings, a changed signal comes
 * back, and updateRows() or updateWell() adjusts the widgets, so edits made elsewhere take the
 * same path. Turning on the lock wipe can take a detour through a confirmation box, which writes
 * the setting only when its confirm button is clicked. The application chooser and the name lookup
 * come in as services; either may be empty, and their callbacks hold guarded pointers in case the
 * view is gone by then.
 */
#include "settings/ui/PrivacySettingsView.h"

#include "settings/AppSettings.h"
#include "settings/PastePrivacyRows.h"
#include "settings/ui/ExcludedAppsList.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SettingsToggleRows.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/MessageBoxTitleRoom.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// The rounded box behind the excluded applications.
const SchemeColor& fillGroup()
{
    // Both colours are almost transparent (alpha 0.04 and 0.05), so the box tints the page behind
    // it instead of covering it.
    static const SchemeColor color {QColor::fromRgbF(0.102f, 0.102f, 0.1216f, 0.04f), QColor::fromRgbF(1, 1, 1, 0.05f)};
    return color;
}

// The colour is resolved at each paint and not cached, so a repaint is enough to follow an
// environment change.
class Well final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, ViewEnvironment::of(this).resolve(fillGroup()));
    }
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            update();
        return QWidget::event(event);
    }
};

// The add button's label: the "plus" symbol and the title in the accent.
class AddLabel final : public QWidget {
public:
    explicit AddLabel(QString title, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_title(std::move(title))
    { }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(uiFont(12, QFont::Medium));
        // Symbol 14, gap 4, then the title, rounded up so that the text is not cut: a title 90.3
        // wide gives 108.3, hence 109. paintEvent() relies on the same split.
        return {static_cast<int>(std::ceil(14 + 4 + metrics.horizontalAdvance(m_title))),
            static_cast<int>(std::ceil(metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        const QColor ink = environment.resolve(environment.accent.base);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawSymbol(painter, QRectF(0, 0, 14, height()), u"plus", 12, ink);
        painter.setFont(uiFont(12, QFont::Medium));
        painter.setPen(ink);
        // The text starts at 18, the 14 of the symbol plus the 4 of the gap counted in sizeHint().
        painter.drawText(QRectF(18, 0, width() - 18, height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            update();
        return QWidget::event(event);
    }

private:
    QString m_title;
};

ButtonStyle addStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    // A scale of 1 means no growth on hover; hovering shows through the brightening alone.
    style.hoverScale = 1;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

} // namespace

PrivacySettingsView::PrivacySettingsView(AppSettings& settings, PrivacySettingsServices services, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("settings.privacy"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    // The two builders set the pointers that updateRows() and updateWell() use without a check, so
    // they must run before the connections and first updates below.
    page->addSection(buildSafety());
    page->addSection(buildExcludedApps());

    AppSettings* source = &m_settings;
    connect(source, &AppSettings::blurSensitiveChanged, this, &PrivacySettingsView::updateRows);
    connect(source, &AppSettings::clearOnLockChanged, this, &PrivacySettingsView::updateRows);
    connect(source, &AppSettings::excludedAppBundleIDsChanged, this, &PrivacySettingsView::updateWell);
    // The signals report later changes only, so the state at opening is applied by hand.
    updateRows();
    updateWell();
    // The lookup is optional and may arrive late. The list is already filled by then, and the
    // guard covers a view destroyed before the answer.
    if (m_services.loadNames) {
        QPointer<PrivacySettingsView> self(this);
        m_services.loadNames(this, [self](PrivacySettingsServices::NameLookup lookup) {
            if (self)
                self->m_list->appsModel()->setNameLookup(std::move(lookup));
        });
    }
}

SettingRow* PrivacySettingsView::row(const QString& title) const
{
    // Hidden rows are found as well, such as the links row while blurring is off. The first exact
    // match wins; no match gives null.
    for (SettingRow* candidate : findChildren<SettingRow*>()) {
        if (candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

QWidget* PrivacySettingsView::buildSafety()
{
    const SettingsToggleCard card = privacySafetyCard();
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* section = new SettingsSection(card.title, group);
    // The rows are taken by position, so privacySafetyCard() must keep at least four in this
    // order: index 2 is the row shown while blurring is on, index 3 the lock wipe. Reordering that
    // table means changing the indexes here.
    section->addRow(settingsToggleRow(m_settings, card.rows[0]));
    section->addRow(settingsToggleRow(m_settings, card.rows[1]));
    m_linksRow = settingsToggleRow(m_settings, card.rows[2]);
    section->addRow(m_linksRow);

    AppSettings* source = &m_settings;
    QPointer<PrivacySettingsView> self(this);
    // This toggle is built by hand instead of through settingsToggleRow() because its write must
    // pass through writeClearOnLock(), which may ask first. Reading still goes straight to the
    // settings.
    m_clearOnLock = new TovanelToggle(ToggleBinding {
        [source] { return source->clearOnLock(); },
        [self](bool value) {
            if (self)
                self->writeClearOnLock(value);
        },
    });
    m_clearOnLock->setObjectName(QStringLiteral("settings.clearOnLockToggle"));
    connect(source, &AppSettings::clearOnLockChanged, m_clearOnLock, &TovanelToggle::valueChanged);
    section->addRow(new SettingRow(card.rows[3].title, card.rows[3].subtitle, m_clearOnLock));

    m_caption = new SymbolCaption(
        QStringLiteral("exclamationmark.triangle.fill"), clearOnLockTexts().caption, 11, QFont::Medium,
        [](const ViewEnvironment&) { return Palette::danger(); }, QMargins(12, 8, 12, 8));
    m_caption->setObjectName(QStringLiteral("settings.clearOnLockWarning"));
    // The caption is always part of the card; updateRows() shows it while the lock wipe is on.
    section->addRow(m_caption);
    column->addWidget(section);

    //: Privacy settings: footnote under the Safety card
    column->addWidget(new SymbolCaption(
        QStringLiteral("lock.shield"),
        tr("Tovanel automatically skips passwords, one-time codes, and other content apps mark as sensitive — none of "
           "it is ever recorded."),
        11, QFont::Normal, [](const ViewEnvironment& environment) { return environment.resolve(SettingsInk::faint()); },
        QMargins()));
    return group;
}

QWidget* PrivacySettingsView::buildExcludedApps()
{
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    //: Privacy settings: header of the excluded applications
    column->addWidget(new SectionHeader(tr("Excluded apps"), SettingsInk::captionSize));

    auto* well = new Well(group);
    auto* wellColumn = new QVBoxLayout(well);
    wellColumn->setContentsMargins(12, 12, 12, 12);
    wellColumn->setSpacing(10);
    // The list and the "No excluded apps." label share this column, and updateWell() shows exactly
    // one of them.
    m_list = new ExcludedAppsList(well);
    connect(m_list, &ExcludedAppsList::removeRequested, this, &PrivacySettingsView::removeExcludedApp);
    wellColumn->addWidget(m_list);
    //: Privacy settings: the excluded applications' well when it is empty
    m_empty = new QLabel(tr("No excluded apps."), well);
    m_empty->setObjectName(QStringLiteral("settings.excludedAppsEmpty"));
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setFont(uiFont(12));
    wellColumn->addWidget(m_empty);

    m_add = new TovanelButton(addStyle(), well);
    m_add->setObjectName(QStringLiteral("settings.addExcludedApp"));
    //: Privacy settings: button that chooses an application to exclude
    const QString title = tr("Add Application…");
    m_add->setContent(new AddLabel(title));
    m_add->setAccessibleName(title);
    QPointer<PrivacySettingsView> self(this);
    connect(m_add, &QAbstractButton::clicked, this, [self] {
        // Without a chooser service the click does nothing.
        if (!self || !self->m_services.browse)
            return;
        self->m_services.browse(self, [self](std::optional<ContextAppSource> app) {
            if (self)
                self->addExcludedApp(app);
        });
    });
    wellColumn->addWidget(m_add, 0, Qt::AlignLeft);
    column->addWidget(well);

    column->addWidget(new SymbolCaption(
        QString(),
        //: Privacy settings: caption under the excluded applications
        tr("Tovanel never records anything copied while these apps are active."), 11, QFont::Normal,
        [](const ViewEnvironment& environment) { return environment.resolve(SettingsInk::faint()); }, QMargins()));
    return group;
}

void PrivacySettingsView::addExcludedApp(const std::optional<ContextAppSource>& app)
{
    // An empty answer means that no application was chosen, and the stored list stays as it is.
    if (!app)
        return;
    // The setting is written only if a new list comes back. The well is not touched here: it
    // follows through excludedAppBundleIDsChanged.
    if (const std::optional<QStringList> list = withExcludedApp(m_settings.excludedAppBundleIDs(), app->bundleID))
        m_settings.setExcludedAppBundleIDs(*list);
}

void PrivacySettingsView::removeExcludedApp(const QString& identifier)
{
    // Works like adding: no returned list, no write. Once the last entry is gone, updateWell()
    // swaps the list for the empty label.
    if (const std::optional<QStringList> list = withoutExcludedApp(m_settings.excludedAppBundleIDs(), identifier))
        m_settings.setExcludedAppBundleIDs(*list);
}

void PrivacySettingsView::writeClearOnLock(bool value)
{
    // The decision rests on both the wanted and the stored value. In the confirm case nothing is
    // written yet, so the setting keeps its value until the box is answered.
    if (clearOnLockWrite(value, m_settings.clearOnLock()) == ClearOnLockWrite::confirm) {
        confirmClearOnLock();
        return;
    }
    m_settings.setClearOnLock(value);
}

void PrivacySettingsView::confirmClearOnLock()
{
    // One box at a time. WA_DeleteOnClose destroys a closed box, which resets this QPointer, so a
    // later attempt can open a new one.
    if (m_confirmation)
        return;
    const ClearOnLockTexts texts = clearOnLockTexts();
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("settings.clearOnLockConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(texts.title);
    box->setText(texts.title);
    box->setInformativeText(texts.message);
    QPushButton* turnOn = box->addButton(texts.confirm, QMessageBox::DestructiveRole);
    turnOn->setObjectName(QStringLiteral("settings.clearOnLockConfirm"));
    //: Privacy settings: confirmation button that leaves the lock wipe off
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Cancel is the default, so pressing Enter by habit does not turn on the wipe.
    box->setDefaultButton(cancel);
    AppSettings* source = &m_settings;
    // Only a click on the confirm button writes. Cancelling needs no code, since the setting was
    // never changed.
    connect(box, &QMessageBox::buttonClicked, this, [source, turnOn](QAbstractButton* clicked) {
        if (clicked == turnOn)
            source->setClearOnLock(true);
    });
    m_confirmation = box;
    MessageBoxTitleRoom::keep(box);
    // open() returns at once, so the lines after it run while the box is still showing; the answer
    // arrives later through buttonClicked.
    box->open();
    // The switch keeps showing off until "Turn On".
    m_clearOnLock->valueChanged();
}

void PrivacySettingsView::updateRows()
{
    // Hiding the links row changes visibility only; its stored setting stays and is shown again
    // when blurring is turned back on.
    m_linksRow->setVisible(m_settings.blurSensitive());
    m_caption->setVisible(m_settings.clearOnLock());
}

bool PrivacySettingsView::event(QEvent* event)
{
    // The empty label's colour is fixed in its palette rather than resolved at paint time, so an
    // environment change has to compute it again.
    if (event->type() == EnvironmentChangeEvent::eventType())
        updateWell();
    return QWidget::event(event);
}

void PrivacySettingsView::updateWell()
{
    const QStringList& identifiers = m_settings.excludedAppBundleIDs();
    // This method also runs on environment changes, when the list is usually the same; the
    // comparison spares the model a needless reset.
    if (identifiers != m_list->appsModel()->identifiers())
        m_list->appsModel()->setIdentifiers(identifiers);
    m_list->setVisible(!identifiers.isEmpty());
    m_empty->setVisible(identifiers.isEmpty());
    QPalette palette = m_empty->palette();
    palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::muted()));
    m_empty->setPalette(palette);
}

} // namespace tovanel
