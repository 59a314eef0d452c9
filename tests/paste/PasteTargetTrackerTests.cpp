/*
 * Feeds PasteTargetTracker a series of frontmost applications and checks which one it keeps as the
 * paste target and how often it announces a change. noteApp filters and compares before it stores,
 * while setTarget announces each write. A target therefore survives the desktop or our own popup
 * coming to the front, and only another eligible application replaces it.
 */
#include "paste/PasteTargetTracker.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Counts the tracker's target changes while it lives.
struct Emissions {
    int count = 0;
    QMetaObject::Connection connection;
    // The slot captures this, so the object must stay where it was built: copying is deleted, and
    // the destructor disconnects because the tracker may outlive the counter.
    explicit Emissions(PasteTargetTracker& tracker)
        : connection(QObject::connect(&tracker, &PasteTargetTracker::targetChanged, [this] { count += 1; }))
    { }
    ~Emissions() { QObject::disconnect(connection); }
    Emissions(const Emissions&) = delete;
    Emissions& operator=(const Emissions&) = delete;
};

// The defaults describe an application that qualifies as a target; a test spoils one property at a
// time to have it ignored.
RunningApplication app(std::optional<QString> bundleID, std::optional<QString> name, bool regular = true)
{
    RunningApplication application;
    application.bundleIdentifier = std::move(bundleID);
    application.localizedName = std::move(name);
    application.processId = 4242;
    application.window = 0x1200007;
    application.regular = regular;
    return application;
}

const PasteTargetApp kEditor {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};

struct IgnoredCase {
    const char* name;
    std::optional<RunningApplication> application;
};

TEST(PasteTargetTracker, ApplicationsThatNeverBecomeTargetsLeaveTheTargetAsItWas)
{
    const std::vector<IgnoredCase> cases {
        {"absent", std::nullopt},
        {"desktop or dock window", app(QStringLiteral("org.xfce.panel"), QStringLiteral("Panel"), false)},
        {"no identity", app(std::nullopt, QStringLiteral("Untitled"))},
        {"our own windows", app(FrontmostApplication::ownBundleIdentifier(), QStringLiteral("Tovanel"))},
    };
    for (const IgnoredCase& ignored : cases) {
        SCOPED_TRACE(ignored.name);
        // Runs with and without an earlier target, since being ignored must neither set a first
        // target nor clear an existing one.
        for (const bool withTarget : {false, true}) {
            PasteTargetTracker tracker;
            if (withTarget)
                tracker.noteApp(app(kEditor.bundleID, kEditor.name));
            const auto before = tracker.target();
            // Created after the first noteApp, so the target set up there is not counted.
            Emissions changes(tracker);
            tracker.noteApp(ignored.application);
            EXPECT_EQ(tracker.target(), before);
            EXPECT_EQ(changes.count, 0);
        }
    }
}

TEST(PasteTargetTracker, AnApplicationWithoutANameIsNamedByItsIdentity)
{
    PasteTargetTracker tracker;
    tracker.noteApp(app(QStringLiteral("org.kde.konsole"), std::nullopt));
    ASSERT_TRUE(tracker.target().has_value());
    EXPECT_EQ(tracker.target()->bundleID, QStringLiteral("org.kde.konsole"));
    EXPECT_EQ(tracker.target()->name, QStringLiteral("org.kde.konsole"));
}

TEST(PasteTargetTracker, NotingTheSameTargetAgainIsSilentButARenameIsANewTarget)
{
    PasteTargetTracker tracker;
    Emissions changes(tracker);
    tracker.noteApp(app(kEditor.bundleID, kEditor.name));
    EXPECT_EQ(changes.count, 1);

    // Another window of the same application, even another process: the same target.
    RunningApplication otherWindow = app(kEditor.bundleID, kEditor.name);
    // Only identity and name make a target, so a new window and process id must not cause a second
    // announcement.
    otherWindow.window = 0x1400003;
    otherWindow.processId = 7;
    tracker.noteApp(otherWindow);
    EXPECT_EQ(changes.count, 1);

    tracker.noteApp(app(kEditor.bundleID, QStringLiteral("Text Editor (Preview)")));
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(tracker.target()->name, QStringLiteral("Text Editor (Preview)"));
}

TEST(PasteTargetTracker, TheTargetOutlivesItsApplicationUntilAnotherIsNoted)
{
    PasteTargetTracker tracker;
    tracker.noteApp(app(kEditor.bundleID, kEditor.name));
    // The editor quits: the desktop comes to the front, then our own popup.
    tracker.noteApp(app(QStringLiteral("nautilus-desktop"), QStringLiteral("Desktop"), false));
    // Our own identity is ignored even without a name; it must not become a target named by its
    // identity.
    tracker.noteApp(app(FrontmostApplication::ownBundleIdentifier(), std::nullopt));
    EXPECT_EQ(tracker.target(), kEditor);

    tracker.noteApp(app(QStringLiteral("firefox"), QStringLiteral("Firefox")));
    EXPECT_EQ(tracker.target(), (PasteTargetApp {QStringLiteral("firefox"), QStringLiteral("Firefox")}));
}

TEST(PasteTargetTracker, EveryWriteOfTheTargetIsAnnounced)
{
    PasteTargetTracker tracker;
    Emissions changes(tracker);
    // Unlike noteApp, setTarget does not compare with the current value: the same target set twice
    // counts two changes.
    tracker.setTarget(kEditor);
    tracker.setTarget(kEditor);
    EXPECT_EQ(changes.count, 2);
}

} // namespace
} // namespace tovanel
