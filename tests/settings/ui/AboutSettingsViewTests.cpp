/*
 * Drives the About tab through its buttons and checks what it shows and what it asks of its
 * services. AboutFixture stands in for the outside world: it records copied texts, opened
 * addresses and check requests, and keeps delayed actions and opener answers until a test runs
 * them by hand. No test therefore waits for a real timer or desktop. State changed in the fixture
 * reaches the tab when updaterChanged() is called, which works only once a view has been built and
 * has registered its callback.
 */
#include "settings/ThemePalette.h"
#include "settings/ui/AboutSettingsView.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsLinkButton.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/BrandLockup.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/AccentFillButton.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <optional>

using namespace tovanel;

namespace {

// The checker, the clock, the clipboard and the opener the tab reaches, all in the test's hands.
struct AboutFixture : QObject {
    bool automatic = false;
    std::optional<Timestamp> lastCheck;
    int checks = 0;
    // A fixed clock: a check 86400 seconds earlier reads as "yesterday" on whatever day the test
    // runs.
    Timestamp now = Timestamp::fromReferenceSeconds(800000000);
    QStringList copied;
    QList<QUrl> opened;
    // The opener's pending answers, one per address handed to it.
    QList<std::function<void(bool)>> answers;
    // Each entry is a delay in seconds and its action. Nothing runs until a test calls the action,
    // so tests choose the order.
    QList<std::pair<double, std::function<void()>>> scheduled;
    std::function<void()> updaterChanged;

    // The callbacks hold a pointer to this fixture, so it must outlive the view. The tests declare
    // it first, which makes it the last to be destroyed.
    AboutSettingsServices services()
    {
        AboutSettingsServices s;
        s.versionText = QStringLiteral("1.2.0 (build 57)");
        s.websiteHost = QStringLiteral("tovanel.io");
        s.supportAddress = QStringLiteral("support@tovanel.io");
        s.automaticChecks = [this] { return automatic; };
        // Answers like a checker that announces its own change: the value is stored first, so a
        // tab that reads it back during the call sees the new one.
        s.setAutomaticChecks = [this](bool on) {
            automatic = on;
            if (updaterChanged)
                updaterChanged();
        };
        s.lastCheck = [this] { return lastCheck; };
        s.checkNow = [this] { ++checks; };
        // The QObject handed in is ignored and one callback is kept, so a second view on the same
        // fixture would replace the first one's.
        s.observeUpdater = [this](QObject*, std::function<void()> changed) { updaterChanged = std::move(changed); };
        s.now = [this] { return now; };
        s.localeName = [] { return QStringLiteral("en"); };
        s.copyText = [this](const QString& text) { copied.append(text); };
        s.openUrl = [this](const QUrl& url, std::function<void(bool)> done) {
            opened.append(url);
            answers.append(std::move(done));
        };
        s.schedule = [this](QObject*, double seconds, std::function<void()> action) {
            scheduled.append({seconds, std::move(action)});
        };
        return s;
    }
};

TEST(AboutSettingsViewTests, BeforeAndAfterACheck)
{
    AboutFixture f;
    AboutSettingsView view(f.services());
    view.resize(520, 900);
    view.show();
    SettingRow* update = view.row(QStringLiteral("Software Update"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->subtitleLabel()->subtitle(), QStringLiteral("You’re on Tovanel 1.2.0 (build 57)."));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("settings.about.version"))->text(),
        QStringLiteral("Version 1.2.0 (build 57)"));
    EXPECT_EQ(f.checks, 0) << "opening the tab starts no check";

    // The control is looked up again for the second press, and both presses must count although no
    // check has finished in between.
    view.control<AccentFillButton>(QStringLiteral("settings.about.checkNow"))->click();
    view.control<AccentFillButton>(QStringLiteral("settings.about.checkNow"))->click();
    EXPECT_EQ(f.checks, 2) << "the button is never disabled";
    // Setting the field alone tells the tab nothing; the call after it makes the tab read the last
    // check again.
    f.lastCheck = f.now.addingSeconds(-86400);
    f.updaterChanged();
    EXPECT_EQ(
        update->subtitleLabel()->subtitle(), QStringLiteral("Tovanel 1.2.0 (build 57) · last checked yesterday."));

    auto* toggle = view.control<TovanelToggle>(QStringLiteral("settings.about.checkAutomatically"));
    EXPECT_FALSE(toggle->isOn());
    // The press goes through setAutomaticChecks, which stores the value and calls updaterChanged,
    // before both sides are compared.
    toggle->click();
    EXPECT_TRUE(f.automatic);
    EXPECT_TRUE(toggle->isOn());
    // A change made outside the tab must move the toggle as well.
    f.automatic = false;
    f.updaterChanged();
    EXPECT_FALSE(toggle->isOn());
}

TEST(AboutSettingsViewTests, ABuildWithoutAFeedSaysSoAndOffersNoCheck)
{
    AboutFixture f;
    // Captured by reference below, so that flipping it later changes the answer; it is declared
    // before the view and outlives it.
    bool configured = false;
    AboutSettingsServices services = f.services();
    services.updatesConfigured = [&configured] { return configured; };
    // A last check from an earlier build with a feed says nothing about this one.
    f.lastCheck = f.now.addingSeconds(-86400);
    AboutSettingsView view(std::move(services));
    view.resize(520, 900);
    // isVisible() is false for a child of a window that is not shown. Without show() the hidden
    // checks below would pass for the wrong reason and the later visible ones would fail.
    view.show();
    SettingRow* update = view.row(QStringLiteral("Software Update"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->subtitleLabel()->subtitle(),
        QStringLiteral("Tovanel 1.2.0 (build 57) · updates aren’t set up for this build."));
    auto* checkNow = view.control<AccentFillButton>(QStringLiteral("settings.about.checkNow"));
    ASSERT_NE(checkNow, nullptr);
    EXPECT_FALSE(checkNow->isVisible());
    // A press made from code, while the button is hidden, must start no check either.
    checkNow->click();
    EXPECT_EQ(f.checks, 0);
    EXPECT_FALSE(view.row(QStringLiteral("Check automatically"))->isVisible());

    // A feed named later (the setting) brings both back at the next change of the checker.
    configured = true;
    f.updaterChanged();
    EXPECT_TRUE(checkNow->isVisible());
    EXPECT_TRUE(view.row(QStringLiteral("Check automatically"))->isVisible());
    EXPECT_EQ(
        update->subtitleLabel()->subtitle(), QStringLiteral("Tovanel 1.2.0 (build 57) · last checked yesterday."));
}

TEST(AboutSettingsViewTests, LinksOpenTheirAddressesAndCopyShowsCopiedForItsOwnTime)
{
    AboutFixture f;
    AboutSettingsView view(f.services());
    view.show();
    const struct {
        const char* name;
        const char* address;
    } links[] = {
        {"settings.about.website", "https://tovanel.io"},
        {"settings.about.privacy", "https://tovanel.io/privacy"},
        {"settings.about.terms", "https://tovanel.io/terms"},
        {"settings.about.email", "mailto:support@tovanel.io?subject=Tovanel%20Feedback"},
    };
    for (const auto& link : links) {
        f.opened.clear();
        view.control<SettingsLinkButton>(QString::fromLatin1(link.name))->click();
        ASSERT_EQ(f.opened.size(), 1) << link.name;
        // Fully encoded, the space in the mail subject stays %20; the default form of toString()
        // would turn it back into a space.
        EXPECT_EQ(f.opened[0].toString(QUrl::FullyEncoded), QString::fromLatin1(link.address));
    }

    auto* copy = view.control<SettingsLinkButton>(QStringLiteral("settings.about.copyEmail"));
    EXPECT_EQ(
        view.row(QStringLiteral("Send feedback"))->subtitleLabel()->subtitle(), QStringLiteral("support@tovanel.io"));
    // Both presses come before either reset has run, so two resets are pending while "Copied"
    // shows.
    copy->click();
    copy->click();
    EXPECT_EQ(f.copied, (QStringList {QStringLiteral("support@tovanel.io"), QStringLiteral("support@tovanel.io")}));
    EXPECT_TRUE(view.copiedEmail());
    EXPECT_EQ(copy->text(), QStringLiteral("Copied"));
    EXPECT_EQ(copy->labelColor(), Palette::success());
    ASSERT_EQ(f.scheduled.size(), 2) << "each press schedules its own reset";
    EXPECT_DOUBLE_EQ(f.scheduled[0].first, 0.9);
    f.scheduled[0].second(); // the first press's reset: back to "Copy" although the second was later
    EXPECT_FALSE(view.copiedEmail());
    EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
    EXPECT_EQ(copy->labelColor(), ViewEnvironment::of(copy).resolve(ViewEnvironment::of(copy).accent.base));
    // The late second reset finds the label back at "Copy" already and must leave it so.
    f.scheduled[1].second();
    EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
}

// A link that nothing opens is not left silent: a line under the links says so until a link opens, and an answer that
// comes after the tab has gone reaches nothing.
TEST(AboutSettingsViewTests, ALinkNothingOpensIsSaidUnderTheLinksUntilOneOpens)
{
    AboutFixture f;
    // Held in an optional, built in place, so that the view can be destroyed in the middle of the
    // test while the fixture lives on.
    std::optional<AboutSettingsView> view(std::in_place, f.services());
    view->show();
    auto* failure = view->findChild<QWidget*>(QStringLiteral("settings.about.openFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(view->openFailureShown());

    view->control<SettingsLinkButton>(QStringLiteral("settings.about.website"))->click();
    ASSERT_EQ(f.answers.size(), 1);
    EXPECT_FALSE(view->openFailureShown()) << "nothing is said before the desktop answers";
    // The test plays the desktop here: false means that nothing opened the address.
    f.answers[0](false);
    EXPECT_TRUE(view->openFailureShown());
    EXPECT_TRUE(failure->isVisible());
    EXPECT_NE(failure->findChild<QLabel*>()->text().indexOf(QStringLiteral("No application could open")), -1);

    view->control<SettingsLinkButton>(QStringLiteral("settings.about.email"))->click();
    ASSERT_EQ(f.answers.size(), 2);
    f.answers[1](true);
    EXPECT_FALSE(view->openFailureShown()) << "a link that opened clears the line";

    view->control<SettingsLinkButton>(QStringLiteral("settings.about.terms"))->click();
    ASSERT_EQ(f.answers.size(), 3);
    // The view goes while its third answer is still pending. The fixture keeps the callback, so
    // calling it next must not touch the destroyed view; getting through that call is the whole
    // check.
    view.reset();
    f.answers[2](false);
}

// "Copied" comes and goes with the old label fading out over the new one, unless motion is reduced; a press while it
// shows changes nothing on screen.
TEST(AboutSettingsViewTests, CopiedFadesInAndOutUnlessMotionIsReduced)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        AboutFixture f;
        AboutSettingsView view(f.services());
        // Animations are armed in both rounds, so reduceMotion is the one difference between them.
        ViewEnvironment::setOverride(&view, [reduceMotion](ViewEnvironment& environment) {
            environment.animationsArmed = true;
            environment.reduceMotion = reduceMotion;
        });
        view.resize(520, 900);
        view.show();
        auto* copy = view.control<SettingsLinkButton>(QStringLiteral("settings.about.copyEmail"));
        // Counts the snapshots that are visible under the button's parent; one stands for one fade
        // in progress.
        const auto fading = [copy] {
            int shown = 0;
            for (const FadeSnapshot* shot : copy->parentWidget()->findChildren<FadeSnapshot*>())
                shown += shot->isVisible() ? 1 : 0;
            return shown;
        };
        copy->click();
        EXPECT_EQ(copy->text(), QStringLiteral("Copied"));
        EXPECT_EQ(fading(), reduceMotion ? 0 : 1);
        copy->click();
        EXPECT_EQ(fading(), reduceMotion ? 0 : 1) << "a second press while \"Copied\" shows starts nothing";
        f.scheduled[0].second();
        EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
        // No event loop runs between the steps, so the first fade is still on screen when the way
        // back adds its own: 1 + 1 = 2.
        EXPECT_EQ(fading(), reduceMotion ? 0 : 2);
    }
}

TEST(AboutSettingsViewTests, HeaderLogoIsThirtyHighInItsProportions)
{
    AboutFixture f;
    AboutSettingsView view(f.services());
    view.show();
    auto* lockup = view.findChild<BrandLockup*>();
    ASSERT_NE(lockup, nullptr);
    EXPECT_EQ(lockup->orientation(), BrandLockup::Orientation::horizontal);
    EXPECT_EQ(lockup->height(), 30);
    // The width is in whole pixels, so the proportions can only be close: half a pixel over a
    // height of 30 is about 0.017, within the 0.05 allowed. The cast keeps the division from
    // dropping the fraction.
    EXPECT_NEAR(double(lockup->width()) / lockup->height(),
        lockup->naturalSize().width() / lockup->naturalSize().height(), 0.05);
}

} // namespace
