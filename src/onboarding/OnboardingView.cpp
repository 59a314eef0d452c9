#include "onboarding/OnboardingView.h"

#include "core/keys/KeyDisplay.h"
#include "onboarding/OnboardingCard.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRoute.h"
#include "settings/LaunchAtLoginNote.h"
#include "settings/ShortcutsTabRows.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsInk.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/BrandMark.h"
#include "ui/PaintedView.h"
#include "ui/PopTransition.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/AccentFillButton.h"
#include "ui/controls/DefaultButtonKey.h"
#include "ui/controls/Keycap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// A label whose colour follows the scheme.
class InkLabel final : public QLabel {
public:
    InkLabel(const QString& text, const QFont& font, SchemeColor ink, QWidget* parent = nullptr)
        : QLabel(text, parent)
        , m_ink(std::move(ink))
    {
        setTextFormat(Qt::PlainText);
        setFont(font);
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
        palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(m_ink));
        setPalette(palette);
    }
    SchemeColor m_ink;
};

constexpr int kPollIntervalMs = 1000;

} // namespace

OnboardingView::OnboardingView(
    AppSettings& settings, OnboardingPasteAccess paste, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_paste(std::move(paste))
    , m_onDone(std::move(onDone))
    , m_trusted(m_paste.trusted && m_paste.trusted())
    , m_poll(new QTimer(this))
{
    setObjectName(QStringLiteral("onboarding.view"));
    setMinimumSize(480, 580);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    auto* steps = new QVBoxLayout;
    steps->setContentsMargins(20, 20, 20, 20);
    steps->setSpacing(14);
    m_hotKeyCard = new OnboardingCard;
    m_hotKeyCard->setObjectName(QStringLiteral("onboarding.hotKeyCard"));
    m_hotKeyCard->setTrailing(hotKeyCaps());
    m_pasteCard = new OnboardingCard;
    m_pasteCard->setObjectName(QStringLiteral("onboarding.pasteCard"));
    AppSettings* store = &m_settings;
    auto* loginToggle = new TovanelToggle(ToggleBinding {
        [store] { return store->launchAtLogin(); },
        [store](bool on) { store->setLaunchAtLogin(on); },
    });
    loginToggle->setObjectName(QStringLiteral("onboarding.launchAtLoginToggle"));
    connect(store, &AppSettings::launchAtLoginChanged, loginToggle, &TovanelToggle::valueChanged);
    //: Welcome window: subtitle of the launch-at-login card
    const QString loginSubtitle = tr("Keep your clipboard history running in the background.");
    // Where the compositor starts no autostart entries, the same words as the settings' switch: what to add instead.
    auto* loginRow = new SettingRow(
        //: Welcome window: title of the launch-at-login card
        tr("Launch at login"),
        launchAtLoginCompositorNote(QProcessEnvironment::systemEnvironment()).value_or(loginSubtitle), loginToggle);
    steps->addWidget(m_hotKeyCard);
    steps->addWidget(m_pasteCard);
    steps->addWidget(new OnboardingCardFill(loginRow));
    column->addLayout(steps);
    column->addWidget(buildNote());
    column->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(20, 20, 20, 20);
    bottom->addStretch(1);
    m_final = new AccentFillButton(QString(), AccentFillButton::Geometry {13, 18, 36, 9});
    m_final->setObjectName(QStringLiteral("onboarding.finalButton"));
    // Its picture in a cross-fade is the capsule alone, without a window-coloured backdrop.
    m_final->setAttribute(Qt::WA_NoSystemBackground);
    connect(m_final, &QAbstractButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    bottom->addWidget(m_final);
    column->addLayout(bottom);
    // Return presses the final button from anywhere in the window.
    DefaultButtonKey::set(this, m_final);

    // Beside the recorder while the hot key is taken, as the popup's empty state then offers none.
    m_hotKeyNote = new SymbolCaption(
        QStringLiteral("exclamationmark.triangle.fill"), hotKeyTakenWarning(), 11, QFont::Normal,
        [](const ViewEnvironment&) { return SettingsInk::warningAmber(); }, QMargins(0, 4, 0, 0));
    m_hotKeyNote->setObjectName(QStringLiteral("onboarding.hotKeyTaken"));
    m_hotKeyCard->setNote(m_hotKeyNote);
    applyHotKeyState();
    // A Wayland desktop's shortcuts portal may answer while the window is up: the card then says which road the key
    // takes.
    for (auto changed : {&AppSettings::hotKeyUnavailableChanged, &AppSettings::trayUnavailableChanged,
             &AppSettings::hotKeyRouteChanged})
        connect(store, changed, this, &OnboardingView::applyHotKeyState);
    applyAccent();
    connect(store, &AppSettings::accentHexChanged, this, &OnboardingView::applyAccent);
    for (auto changed :
        {&AppSettings::hotKeyCodeChanged, &AppSettings::hotKeyModifiersChanged, &AppSettings::hotKeyLabelChanged}) {
        connect(store, changed, this, [this] {
            if (!m_hasRecorder)
                m_hotKeyCard->setTrailing(hotKeyCaps());
        });
    }
    applyTrust(false);

    m_poll->setInterval(kPollIntervalMs);
    m_poll->setTimerType(Qt::PreciseTimer);
    connect(m_poll, &QTimer::timeout, this, &OnboardingView::pollTrust);
    m_poll->start();
}

QWidget* OnboardingView::buildHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 28, 0, 6);
    column->setSpacing(10);
    auto* mark = new BrandMark;
    mark->setFixedSize(72, 72);
    column->addWidget(mark, 0, Qt::AlignHCenter);
    //: Welcome window: headline (also the window's title)
    column->addWidget(new InkLabel(tr("Welcome to Tovanel"), uiFont(22, QFont::DemiBold), Palette::textPrimary()));
    column->addWidget(new InkLabel(
        //: Welcome window: tagline under the headline
        tr("Your clipboard history, a keystroke away."), uiFont(13), Palette::textTertiary()));
    return header;
}

QWidget* OnboardingView::buildNote()
{
    auto* note = new QWidget;
    auto* column = new QVBoxLayout(note);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    //: Welcome window: privacy note, first line
    m_storageNote
        = new InkLabel(tr("Your clipboard history is stored on this computer."), uiFont(11), Palette::textQuaternary());
    m_storageNote->setObjectName(QStringLiteral("onboarding.storageNote"));
    m_storageNote->setWordWrap(true);
    column->addWidget(m_storageNote);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addStretch(1);
    line->addWidget(makeSymbolLabel(QStringLiteral("lock.shield"), 11, Palette::textQuaternary()), 0, Qt::AlignVCenter);
    //: Welcome window: privacy note, second line
    line->addWidget(new InkLabel(
        tr("Passwords and sensitive copies are skipped automatically."), uiFont(11), Palette::textQuaternary()));
    line->addStretch(1);
    column->addLayout(line);
    return note;
}

QWidget* OnboardingView::hotKeyCaps() const
{
    auto* caps = new QWidget;
    caps->setObjectName(QStringLiteral("onboarding.hotKeyCaps"));
    auto* row = new QHBoxLayout(caps);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // In the desktop's order (Ctrl, Alt, Shift, Super), as the recorder shows them.
    for (const QString& glyph : capsInDesktopOrder(m_settings.hotKeyCombo().displayGlyphs()))
        row->addWidget(new Keycap(glyph, 12, 24, 24));
    return caps;
}

void OnboardingView::applyHotKeyState()
{
    // A taken hot key is not offered as the way in: the warning beside the recorder says what to do. Without a tray
    // the hot key is the way in, and the card says what else opens Tovanel.
    const bool taken = m_settings.hotKeyUnavailable();
    QString subtitle;
    if (m_settings.trayUnavailable() && taken) {
        //: Welcome window: the hot-key card's subtitle on a desktop without a tray while the hot key is taken;
        //: "tovanel" is the command that starts Tovanel
        subtitle = tr("This desktop has no tray: running tovanel again opens Tovanel.");
    } else if (m_settings.trayUnavailable() && m_settings.hotKeyRoute().kind == HotKeyRoute::Kind::xwaylandOnly) {
        //: Welcome window: the hot-key card's subtitle on a Wayland desktop without a tray and without a shortcuts
        //: portal; "tovanel" is the command that starts Tovanel, %1 the command to bind, keep both verbatim
        subtitle
            = tr("This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running "
                 "tovanel again. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.")
                  .arg(m_settings.hotKeyRoute().toggleCommand);
    } else if (m_settings.trayUnavailable()) {
        //: Welcome window: the hot-key card's subtitle on a desktop without a tray; "tovanel" is the command
        subtitle = tr("This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click "
                      "it to pick your own.");
    } else if (!taken) {
        subtitle = onboardingHotKeySubtitle(m_settings.hotKeyRoute());
        //: Welcome window: the hot-key card's subtitle
        subtitle = subtitle.isEmpty() ? tr("Press this hotkey to open Tovanel — click it to pick your own.") : subtitle;
    }
    //: Welcome window: the hot-key card's title
    m_hotKeyCard->setContent(
        QStringLiteral("command"), SchemeColor::same(Qt::black), tr("Open your history anywhere"), subtitle);
    m_hotKeyNote->setVisible(taken);
}

void OnboardingView::setHistoryInMemoryOnly(bool inMemoryOnly)
{
    m_storageNote->setText(inMemoryOnly
            //: Welcome window: privacy note, first line, when the keyring gave no keys: nothing is saved this run
            ? tr("This time your clipboard history is kept in memory only: unlock the keyring and restart Tovanel to "
                 "keep it.")
            : tr("Your clipboard history is stored on this computer."));
}

QString OnboardingView::storageNote() const
{
    return m_storageNote->text();
}

void OnboardingView::setHotKeyRecorder(QWidget* recorder)
{
    m_hasRecorder = recorder != nullptr;
    m_hotKeyCard->setTrailing(recorder ? recorder : hotKeyCaps());
}

void OnboardingView::pollTrust()
{
    const bool trusted = m_paste.trusted && m_paste.trusted();
    if (trusted == m_trusted)
        return;
    m_trusted = trusted;
    applyTrust(isVisible());
}

void OnboardingView::applyTrust(bool animated)
{
    // A change while the window is up: the paste card's icon and texts and the final button's title fade from the old
    // to the new on the snappy curve, and the grant button comes or goes with its rise, scale and fade; under reduce
    // motion only the grant button fades.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    animated = animated && environment.animationsArmed;
    const bool crossfade = animated && !environment.reduceMotion;
    if (crossfade) {
        m_pasteCard->crossfadeContent(Motion::slide());
        PopTransition::play(m_final, PopTransition::Direction::exit, false, Motion::slide());
    }
    if (m_trusted) {
        m_pasteCard->setContent(QStringLiteral("checkmark.shield.fill"), SchemeColor::same(Palette::success()),
            //: Welcome window: paste card title when the X server lets Tovanel type the paste keys
            tr("Pasting works"),
            //: Welcome window: paste card subtitle when pasting works
            tr("Tovanel can paste straight into the app you’re using."));
        if (animated && m_grant)
            PopTransition::play(m_grant, PopTransition::Direction::exit, crossfade, Motion::slide());
        m_pasteCard->setTrailing(nullptr);
        m_grant = nullptr;
        //: Welcome window: final button when pasting works
        m_final->setTitle(tr("Start using Tovanel"));
        return;
    }
    m_pasteCard->setContent(QStringLiteral("lock.shield"), SchemeColor::same(Palette::caution()),
        //: Welcome window: paste card title when pasting cannot type keys on this desktop
        tr("Enable paste"),
        //: Welcome window: paste card subtitle when pasting cannot type keys; ⌘V is shown in the desktop's words
        displayKeyText(tr("Tovanel types ⌘V to paste for you, which needs an X server with the XTest extension. "
                          "Without it, items still copy — you’d just paste them yourself with ⌘V.")));
    if (!m_grant) {
        //: Welcome window: the button that asks for the paste permission
        m_grant = new AccentFillButton(tr("Grant…"), AccentFillButton::Geometry {12, 14, 30, 7});
        m_grant->setObjectName(QStringLiteral("onboarding.grantButton"));
        m_grant->setAttribute(Qt::WA_NoSystemBackground);
        connect(m_grant, &QAbstractButton::clicked, this, [this] {
            if (m_paste.promptForAccessibility)
                m_paste.promptForAccessibility();
        });
        m_pasteCard->setTrailing(m_grant);
        if (animated) {
            m_pasteCard->layout()->activate();
            m_grant->show();
            PopTransition::play(m_grant, PopTransition::Direction::enter, crossfade, Motion::slide());
        }
    }
    //: Welcome window: final button while pasting cannot type keys
    m_final->setTitle(tr("Continue without paste"));
}

void OnboardingView::applyAccent()
{
    const AccentPalette accent = m_settings.accentPalette();
    ViewEnvironment::setOverride(this, [accent](ViewEnvironment& environment) { environment.accent = accent; });
    m_hotKeyCard->setContent(m_hotKeyCard->symbol(), accent.base, m_hotKeyCard->title(), m_hotKeyCard->subtitle());
}

void OnboardingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewEnvironment::of(this).resolve(Palette::windowOpaque()));
}

} // namespace tovanel
