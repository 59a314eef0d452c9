#include "settings/ui/AboutSettingsView.h"

#include "core/TimestampLocale.h"
#include "platform/Clock.h"
#include "settings/AboutSettingsRules.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SettingsLinkButton.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/BrandLockup.h"
#include "ui/PopTransition.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/AccentFillButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// A label in the muted ink that follows the scheme.
class MutedLabel final : public QLabel {
public:
    MutedLabel(const QString& text, double size, QWidget* parent = nullptr)
        : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setFont(uiFont(size));
        setAlignment(Qt::AlignHCenter);
        restyle();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == EnvironmentChangeEvent::eventType())
            restyle();
        return QLabel::event(event);
    }

private:
    void restyle()
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(SettingsInk::muted()));
        setPalette(palette);
    }
};

// The header's lockup height.
constexpr int kLockupHeight = 30;

} // namespace

AboutSettingsView::AboutSettingsView(AboutSettingsServices services, QWidget* parent)
    : QWidget(parent)
    , m_s(std::move(services))
{
    setObjectName(QStringLiteral("settings.about"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    page->addSection(buildHeader());
    page->addSection(buildUpdates());
    page->addSection(buildLinks());
    page->addSection(buildNote());
    if (m_s.observeUpdater) {
        QPointer<AboutSettingsView> self(this);
        m_s.observeUpdater(this, [self] {
            if (self)
                self->refreshUpdates();
        });
    }
    refreshUpdates();
}

QWidget* AboutSettingsView::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("settings.about.header"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);
    auto* lockup = new BrandLockup(BrandLockup::Orientation::horizontal);
    lockup->setFixedSize(
        qRound(kLockupHeight * lockup->naturalSize().width() / lockup->naturalSize().height()), kLockupHeight);
    auto* lockupBox = new QVBoxLayout;
    lockupBox->setContentsMargins(0, 6, 0, 6);
    lockupBox->addWidget(lockup, 0, Qt::AlignHCenter);
    column->addLayout(lockupBox);
    //: About: the version line; %1 is the version text
    auto* version = new MutedLabel(tr("Version %1").arg(m_s.versionText), 12);
    version->setObjectName(QStringLiteral("settings.about.version"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(version);
    //: About: the tagline under the version
    auto* tagline = new MutedLabel(tr("A fast, keyboard-first clipboard manager for Linux."), 12);
    tagline->setWordWrap(true);
    column->addWidget(tagline);
    return header;
}

QWidget* AboutSettingsView::buildUpdates()
{
    //: About: section title of the update check
    auto* section = new SettingsSection(tr("Updates"));
    //: About: the filled button that checks for updates now
    m_checkNow = new AccentFillButton(tr("Check now"), AccentFillButton::Geometry {12, 14, 28, 7});
    m_checkNow->setObjectName(QStringLiteral("settings.about.checkNow"));
    connect(m_checkNow, &QAbstractButton::clicked, this, [this] {
        if (m_s.checkNow && updatesConfigured())
            m_s.checkNow();
    });
    //: About: row title of the update status
    m_updateRow = new SettingRow(tr("Software Update"), QString(), m_checkNow);
    section->addRow(m_updateRow);
    m_automatic = new TovanelToggle(ToggleBinding {
        [this] { return m_s.automaticChecks && m_s.automaticChecks(); },
        [this](bool on) {
            if (m_s.setAutomaticChecks)
                m_s.setAutomaticChecks(on);
        },
    });
    m_automatic->setObjectName(QStringLiteral("settings.about.checkAutomatically"));
    //: About: row title of the automatic update check switch
    m_automaticRow = new SettingRow(tr("Check automatically"), std::nullopt, m_automatic);
    section->addRow(m_automaticRow);
    return section;
}

SettingRow* AboutSettingsView::linkRow(
    const QString& title, const QString& label, const QUrl& address, const QString& name)
{
    auto* button = new SettingsLinkButton(label);
    button->setObjectName(name);
    connect(button, &QAbstractButton::clicked, this, [this, address] { open(address); });
    return new SettingRow(title, std::nullopt, button);
}

QWidget* AboutSettingsView::buildLinks()
{
    //: About: section title of the links
    auto* section = new SettingsSection(tr("Links"));
    const QString host = m_s.websiteHost;
    //: About: row title of the website link
    section->addRow(linkRow(
        tr("Website"), host, AboutSettingsRules::websiteAddress(host), QStringLiteral("settings.about.website")));

    auto* buttons = new QWidget;
    auto* group = new QHBoxLayout(buttons);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(12);
    //: About: copies the support address
    m_copyButton = new SettingsLinkButton(tr("Copy"));
    m_copyButton->setObjectName(QStringLiteral("settings.about.copyEmail"));
    // Its picture in the cross-fade is the label alone, without a window-coloured backdrop.
    m_copyButton->setAttribute(Qt::WA_NoSystemBackground);
    connect(m_copyButton, &QAbstractButton::clicked, this, &AboutSettingsView::copySupportAddress);
    //: About: writes an email to the support address
    auto* email = new SettingsLinkButton(tr("Email →"));
    email->setObjectName(QStringLiteral("settings.about.email"));
    const QString support = m_s.supportAddress;
    connect(email, &QAbstractButton::clicked, this, [this, support] {
        // Formed once and kept for the life of the process.
        static const QUrl mail = AboutSettingsRules::feedbackMailAddress(support);
        open(mail);
    });
    group->addWidget(m_copyButton, 0, Qt::AlignVCenter);
    group->addWidget(email, 0, Qt::AlignVCenter);
    //: About: row title of the feedback row; its subtitle is the support address
    section->addRow(new SettingRow(tr("Send feedback"), support, buttons));

    //: About: label of the privacy policy and terms links
    const QString view = tr("View →");
    //: About: row title of the privacy policy link
    section->addRow(linkRow(tr("Privacy Policy"), view, AboutSettingsRules::privacyAddress(host),
        QStringLiteral("settings.about.privacy")));
    //: About: row title of the terms of use link
    section->addRow(linkRow(
        tr("Terms of Use"), view, AboutSettingsRules::termsAddress(host), QStringLiteral("settings.about.terms")));

    // The desktop may have nothing that opens web or mail links: the tab says so rather than stay silent.
    //: About: shown under the links when the desktop has no application for the link just pressed
    m_openFailure = new SymbolCaption(
        QStringLiteral("exclamationmark.triangle.fill"), tr("No application could open the link"), 11, QFont::Medium,
        [](const ViewEnvironment&) { return Palette::danger(); }, QMargins(12, 8, 12, 8));
    m_openFailure->setObjectName(QStringLiteral("settings.about.openFailure"));
    m_openFailure->setVisible(false);
    section->addRow(m_openFailure);
    return section;
}

QWidget* AboutSettingsView::buildNote()
{
    //: About: the closing note under the links
    auto* note = new MutedLabel(tr("Your clipboard history is stored locally on this computer."), 11);
    note->setObjectName(QStringLiteral("settings.about.note"));
    note->setWordWrap(true);
    return note;
}

bool AboutSettingsView::updatesConfigured() const
{
    return !m_s.updatesConfigured || m_s.updatesConfigured();
}

QString AboutSettingsView::statusText() const
{
    if (!updatesConfigured())
        return AboutSettingsRules::updatesNotSetUpText(m_s.versionText);
    const Timestamp now = m_s.now ? m_s.now() : Clock::system().now();
    const QString locale = m_s.localeName ? m_s.localeName() : timestampLocaleIdentifier();
    return AboutSettingsRules::updateStatusText(
        m_s.versionText, m_s.lastCheck ? m_s.lastCheck() : std::nullopt, now, locale);
}

SettingRow* AboutSettingsView::row(const QString& title) const
{
    for (SettingRow* candidate : findChildren<SettingRow*>()) {
        if (candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

void AboutSettingsView::refreshUpdates()
{
    // Without a feed every check would fail at once: nothing offers one, the status says why.
    const bool configured = updatesConfigured();
    m_checkNow->setVisible(configured);
    m_automaticRow->setVisible(configured);
    m_updateRow->setSubtitle(statusText());
    m_automatic->valueChanged();
}

void AboutSettingsView::copySupportAddress()
{
    if (m_s.copyText)
        m_s.copyText(m_s.supportAddress);
    setCopiedEmail(true);
    // Each press schedules its own reset; an earlier one still pending is left to run.
    QPointer<AboutSettingsView> self(this);
    auto reset = [self] {
        if (self)
            self->setCopiedEmail(false);
    };
    if (m_s.schedule)
        m_s.schedule(this, AboutSettingsRules::kCopiedSeconds, reset);
    else
        QTimer::singleShot(qRound(AboutSettingsRules::kCopiedSeconds * 1000), Qt::PreciseTimer, this, reset);
}

void AboutSettingsView::setCopiedEmail(bool copied)
{
    // The old label fades out over the new one: on the spring as "Copied" comes, on the short ease as it goes; at once
    // under reduce motion.
    if (copied != m_copiedEmail && ViewEnvironment::of(this).animates())
        PopTransition::play(
            m_copyButton, PopTransition::Direction::exit, false, copied ? Motion::bounce() : Motion::quick());
    m_copiedEmail = copied;
    if (copied) {
        //: About: the copy button's label just after the address was copied
        m_copyButton->setLabel(tr("Copied"), SchemeColor::same(Palette::success()));
    } else {
        m_copyButton->setLabel(tr("Copy"));
    }
}

bool AboutSettingsView::openFailureShown() const
{
    return m_openFailure && !m_openFailure->isHidden();
}

void AboutSettingsView::open(const QUrl& address)
{
    if (!address.isValid() || !m_s.openUrl)
        return;
    QPointer<AboutSettingsView> self(this);
    m_s.openUrl(address, [self](bool opened) {
        if (self && self->m_openFailure)
            self->m_openFailure->setVisible(!opened);
    });
}

} // namespace tovanel
