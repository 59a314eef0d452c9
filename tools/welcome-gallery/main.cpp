// Writes the About tab (also in a build without an update feed), the welcome window (also with a taken hot key and on
// a desktop without a tray) and the logos as PNG files into the folder given as the first argument (default: a new
// temporary folder), one file per state and scheme. Run with QT_QPA_PLATFORM=offscreen, and again with
// QT_SCALE_FACTOR=1.25 for the pictures at that scale.

#include "GalleryPanel.h"
#include "onboarding/OnboardingView.h"
#include "platform/EnglishTranslator.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/AboutSettingsView.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/SettingsLinkButton.h"
#include "settings/ui/SettingsView.h"
#include "ui/BrandLockup.h"
#include "ui/BrandMark.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tovanel;

namespace {

struct Variant {
    ColorScheme scheme;
    double scale;
    QString suffix;
};

void environmentFor(QWidget* root, const Variant& variant)
{
    ViewEnvironment::setOverride(root, [scheme = variant.scheme](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
}

// The widget as the screen shows it; run the gallery again with QT_SCALE_FACTOR=1.25 for the larger pictures.
bool save(QWidget& widget, const Variant&, const QString& path)
{
    for (int i = 0; i < 6; ++i)
        QApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

AboutSettingsServices aboutServices(std::optional<Timestamp> lastCheck, bool feed)
{
    AboutSettingsServices s;
    s.updatesConfigured = [feed] { return feed; };
    s.versionText = QStringLiteral("1.0.0 (build 42)");
    s.websiteHost = QStringLiteral("tovanel.io");
    s.supportAddress = QStringLiteral("support@tovanel.io");
    s.automaticChecks = [] { return false; };
    s.lastCheck = [lastCheck] { return lastCheck; };
    s.now = [] { return Timestamp::fromReferenceSeconds(800000000); };
    s.localeName = [] { return QStringLiteral("en"); };
    s.schedule = [](QObject*, double, std::function<void()>) {};
    // A desktop where nothing opens links.
    s.openUrl = [](const QUrl&, std::function<void(bool)> done) { done(false); };
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    EnglishTranslator::installForApplication();
    DesktopMotionSetting::disableForTesting();
    const QString folder = gallery::prepareOutput(argc, argv);
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const QString at = scale == 1.0 ? QString() : QStringLiteral("@") + QString::number(scale);
    const QList<Variant> variants {
        {ColorScheme::light, scale, QStringLiteral("light") + at},
        {ColorScheme::dark, scale, QStringLiteral("dark") + at},
    };
    bool ok = true;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    for (const Variant& variant : variants) {
        const QString suffix = variant.suffix + QStringLiteral(".png");
        const struct {
            const char* name;
            std::optional<Timestamp> lastCheck;
            bool copied;
            bool feed = true;
            bool linkFailed = false;
        } abouts[] = {
            {"about-before-check", std::nullopt, false},
            {"about-checked-yesterday", Timestamp::fromReferenceSeconds(800000000 - 86400), false},
            {"about-copied", std::nullopt, true},
            {"about-no-feed", std::nullopt, false, false},
            {"about-link-not-opened", std::nullopt, false, true, true},
        };
        for (const auto& state : abouts) {
            // In the settings window's root, over its backdrop, with the General pill beside it.
            SettingsNavigation navigation;
            navigation.setTab(SettingsTab::about);
            const std::optional<Timestamp> lastCheck = state.lastCheck;
            const bool feed = state.feed;
            SettingsView window(settings, navigation,
                {{SettingsTab::general, [] { return new QWidget; }}, {SettingsTab::about, [lastCheck, feed] {
                                                                          return new AboutSettingsView(
                                                                              aboutServices(lastCheck, feed));
                                                                      }}});
            environmentFor(&window, variant);
            window.resize(560, 720);
            window.show();
            if (state.copied)
                window.findChild<SettingsLinkButton*>(QStringLiteral("settings.about.copyEmail"))->click();
            if (state.linkFailed)
                window.findChild<SettingsLinkButton*>(QStringLiteral("settings.about.website"))->click();
            ok &= save(window, variant, folder + QStringLiteral("/%1-").arg(QLatin1String(state.name)) + suffix);
        }
        for (const bool trusted : {false, true}) {
            OnboardingView welcome(settings, {[trusted] { return trusted; }, {}}, {});
            environmentFor(&welcome, variant);
            welcome.resize(welcome.sizeHint().expandedTo(QSize(480, 580)));
            welcome.show();
            ok &= save(welcome, variant,
                folder + (trusted ? QStringLiteral("/welcome-trusted-") : QStringLiteral("/welcome-untrusted-"))
                    + suffix);
        }
        // A Wayland desktop: the hot key through its shortcuts portal, and without one the command to bind.
        for (const auto& [state, kind] : {std::pair {"welcome-wayland-portal-", HotKeyRoute::Kind::portal},
                 std::pair {"welcome-wayland-command-", HotKeyRoute::Kind::xwaylandOnly}}) {
            settings.setHotKeyRoute(HotKeyRoute {kind, QStringLiteral("tovanel --toggle")});
            OnboardingView welcome(settings, {[] { return true; }, {}}, {});
            environmentFor(&welcome, variant);
            welcome.resize(welcome.sizeHint().expandedTo(QSize(480, 580)));
            welcome.show();
            ok &= save(welcome, variant, folder + QStringLiteral("/") + QLatin1String(state) + suffix);
            settings.setHotKeyRoute(HotKeyRoute {});
        }
        // The hot-key card with the recorder, as the application shows it: the hot key taken by another program, and
        // a desktop without a tray (both together last).
        const struct {
            const char* name;
            bool taken;
            bool noTray;
        } hotKeyStates[]
            = {{"hotkey-taken", true, false}, {"no-tray", false, true}, {"hotkey-taken-no-tray", true, true}};
        for (const auto& state : hotKeyStates) {
            settings.setHotKeyUnavailable(state.taken);
            settings.setTrayUnavailable(state.noTray);
            OnboardingView welcome(settings, {[] { return true; }, {}}, {});
            HotKeyRecorder* recorder = HotKeyRecorder::forSettings(settings);
            welcome.setHotKeyRecorder(recorder);
            environmentFor(&welcome, variant);
            welcome.resize(welcome.sizeHint().expandedTo(QSize(480, 580)));
            welcome.show();
            ok &= save(
                welcome, variant, folder + QStringLiteral("/welcome-%1-").arg(QLatin1String(state.name)) + suffix);
            if (state.noTray != state.taken) {
                // Armed: the prompt beside the card's texts (without a tray it says the hot key stays).
                recorder->click();
                ok &= save(welcome, variant,
                    folder + QStringLiteral("/welcome-%1-armed-").arg(QLatin1String(state.name)) + suffix);
                recorder->click();
            }
        }
        settings.setHotKeyUnavailable(false);
        {
            // A Wayland desktop without a tray or a shortcuts portal, in a run whose history is kept in memory only.
            settings.setTrayUnavailable(true);
            settings.setHotKeyRoute(HotKeyRoute {HotKeyRoute::Kind::xwaylandOnly, QStringLiteral("tovanel --toggle")});
            OnboardingView welcome(settings, {[] { return true; }, {}}, {});
            welcome.setHistoryInMemoryOnly(true);
            environmentFor(&welcome, variant);
            welcome.resize(welcome.sizeHint().expandedTo(QSize(480, 580)));
            welcome.show();
            ok &= save(welcome, variant, folder + QStringLiteral("/welcome-wayland-no-tray-in-memory-") + suffix);
            settings.setHotKeyRoute(HotKeyRoute {});
        }
        settings.setTrayUnavailable(false);
        {
            // Halfway through the change to pasting working: the card and the final button fading from old to new,
            // the grant button leaving.
            bool trusted = false;
            OnboardingView welcome(settings, {[&trusted] { return trusted; }, {}}, {});
            ViewEnvironment::setOverride(&welcome, [scheme = variant.scheme](ViewEnvironment& e) {
                e.colorScheme = scheme;
                e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
                e.reduceMotion = false;
                e.animationsArmed = true;
            });
            welcome.resize(welcome.sizeHint().expandedTo(QSize(480, 580)));
            welcome.show();
            for (int i = 0; i < 6; ++i)
                QApplication::processEvents();
            trusted = true;
            welcome.pollTrust();
            QElapsedTimer halfway;
            halfway.start();
            while (halfway.elapsed() < 70)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            const bool grabbed = welcome.grab().save(folder + QStringLiteral("/welcome-granting-") + suffix);
            std::printf("%s welcome-granting-%s\n", grabbed ? "wrote" : "FAILED", qPrintable(suffix));
            ok &= grabbed;
        }
        gallery::Panel logos;
        environmentFor(&logos, variant);
        auto* column = new QVBoxLayout(&logos);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(24);
        auto* mark = new BrandMark;
        mark->setFixedSize(72, 72);
        auto* horizontal = new BrandLockup(BrandLockup::Orientation::horizontal);
        horizontal->setFixedSize(232, 64);
        auto* stacked = new BrandLockup(BrandLockup::Orientation::stacked);
        stacked->setFixedSize(168, 116);
        auto* squeezed = new BrandLockup(BrandLockup::Orientation::horizontal);
        squeezed->setFixedSize(300, 30); // a space of another shape: fitted, centred
        for (QWidget* logo : QList<QWidget*> {mark, horizontal, stacked, squeezed})
            column->addWidget(logo, 0, Qt::AlignHCenter);
        logos.adjustSize();
        logos.show();
        ok &= save(logos, variant, folder + QStringLiteral("/logos-") + suffix);
    }
    return ok ? 0 : 1;
}
