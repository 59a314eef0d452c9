/*
 * Checks the digit chords that paste from the popup while another window holds the keyboard: which
 * action a press leads to, when the chords are armed, and what is logged. The decision is tested
 * first as a plain function of its inputs. The fixture then runs the whole object against
 * callbacks that read its fields, so a test changes a field, calls sync or perform, and reads the
 * recorded actions. A registrar stands in for the desktop and keeps the press handlers, which lets
 * a test fire a chord directly.
 */
#include "paste/UnfocusedPasteChords.h"
#include "platform/Diagnostics.h"
#include "platform/testing/LogCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Partition = UnfocusedPasteHotKeys::Partition;
using Action = UnfocusedChordAction;

const QString kOwn = QStringLiteral("io.tovanel.Tovanel");
const QString kCategory = QStringLiteral("unfocusedPaste");

ClipboardEntry entry(const QString& text, bool pinned = false)
{
    ClipboardEntry item;
    // A fresh id for each entry lets the log lines tell which row was taken.
    item.id = QUuid::createUuid();
    item.text = text;
    item.isPinned = pinned;
    return item;
}

// Matches the form of ids in the log: upper case and without braces.
QString idText(const ClipboardEntry& item)
{
    return item.id.toString(QUuid::WithoutBraces).toUpper();
}

// An application that is not regular plays the part of a panel or desktop, which must not receive
// a paste.
RunningApplication application(const QString& identity, bool regular = true)
{
    RunningApplication app;
    app.bundleIdentifier = identity;
    app.processId = 4242;
    app.regular = regular;
    return app;
}

TEST(UnfocusedChordDecisionTests, FirstRuleThatAppliesWins)
{
    const ClipboardEntry item = entry(QStringLiteral("a"));
    const std::optional<QString> editor = QStringLiteral("org.gnome.TextEditor");
    struct Case {
        const char* what;
        std::optional<ClipboardEntry> entry;
        bool isList;
        bool enterCopies;
        std::optional<QString> front;
        bool regular;
        bool overlay;
        Action expected;
    };
    // The order shown is: a detail page, a modal layer or an empty slot swallows the press; then
    // copying, if chosen, wins; only then does the front application matter. The copy row with no
    // front application and regular off proves that a copy needs no target, while the same missing
    // front swallows a paste.
    const Case cases[] = {
        {"paste", item, true, false, editor, true, false, Action::paste(item)},
        {"detail page", item, false, true, editor, true, false, Action::swallow()},
        {"modal layer", item, true, true, editor, true, true, Action::swallow()},
        {"no item", std::nullopt, true, true, editor, true, false, Action::swallow()},
        {"copy wins over the front checks", item, true, true, std::nullopt, false, false, Action::copy(item)},
        {"copy into ourselves", item, true, true, kOwn, true, false, Action::copy(item)},
        {"no front", item, true, false, std::nullopt, true, false, Action::swallow()},
        {"we are in front", item, true, false, kOwn, true, false, Action::swallow()},
        {"a panel or desktop in front", item, true, false, editor, false, false, Action::swallow()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnfocusedPasteChords::decide(c.entry, c.isList, c.enterCopies, c.front, c.regular, kOwn, c.overlay),
            c.expected)
            << c.what;
    }
}

// Drives the chords through fields that stand for the settings, the panel and the desktop. The
// callbacks capture the fixture and read a field at the moment of the call, so changing one has no
// effect until the next sync or press. That gap is used on purpose to let a press arrive after the
// state has changed.
class UnfocusedPasteChordsTest : public ::testing::Test {
protected:
    UnfocusedPasteChordsTest()
        : chords(host(), registrar(), kOwn)
    {
        // The switch is read once per process, so this helps only if nothing has read it before;
        // tests that compare logs check the result and skip themselves otherwise.
        qputenv("TOVANEL_DIAG", "1");
    }

    UnfocusedPasteChords::Host host()
    {
        UnfocusedPasteChords::Host h;
        h.settingOn = [this] { return settingOn; };
        h.keepWindowOpen = [this] { return keepOpen; };
        h.panelVisible = [this] { return visible; };
        h.panelIsKey = [this] { return key; };
        h.enterCopiesInsteadOfPastes = [this] { return enterCopies; };
        h.listShown = [this] { return listShown; };
        h.modalOverlayOpen = [this] { return overlay; };
        h.entryAt = [this](Partition partition, int number) -> std::optional<ClipboardEntry> {
            const QList<ClipboardEntry>& rows = partition == Partition::Recent ? recent : pinned;
            // Numbers start at 1 while the list starts at 0: with two recent rows, 2 gives the row
            // at index 1 and 9 gives nothing, which is an empty slot.
            return number >= 1 && number <= rows.size() ? std::optional(rows.at(number - 1)) : std::nullopt;
        };
        h.frontmost = [this] { return front; };
        h.copy = [this](const ClipboardEntry& item) { actions << QStringLiteral("copy ") + item.text; };
        h.paste = [this](const ClipboardEntry& item, const RunningApplication& app) {
            // The dereference relies on every application in these tests having an identity, which
            // the helper above sets.
            actions << QStringLiteral("paste ") + item.text + QStringLiteral(" into ") + *app.bundleIdentifier;
        };
        return h;
    }

    UnfocusedPasteHotKeys::Registrar registrar()
    {
        return [this](const UnfocusedPasteHotKeys::Chord& chord,
                   std::function<void()> fire) -> UnfocusedPasteHotKeys::Registration {
            // A null registration means the desktop refused the chord. Refusing the whole pinned
            // partition leaves 18 - 9 = 9 chords.
            if (refuseSuper && chord.partition == Partition::Pinned) {
                return nullptr;
            }
            // Handlers pile up in registration order and are not removed on disarming, so after a
            // first full arming indexes 0 to 8 are the recent chords and 9 to 17 the pinned ones.
            handlers.append(fire);
            auto live = std::make_shared<int>(0);
            // Only a weak pointer is kept, so the chords object alone holds the registration and
            // letting go of it shows up as an expired entry.
            registrations.append(live);
            return live;
        };
    }

    int liveRegistrations() const
    {
        int count = 0;
        for (const auto& registration : registrations) {
            count += registration.expired() ? 0 : 1;
        }
        return count;
    }

    // Kept on top beside another application, with the setting on.
    void armedState()
    {
        settingOn = true;
        keepOpen = true;
        visible = true;
        key = false;
        chords.sync();
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(chords.isArmed());
    }

    testing::LogCapture logs {testing::LogCapture::Stderr::Silence};
    bool settingOn = false;
    bool keepOpen = false;
    bool visible = false;
    bool key = false;
    bool enterCopies = false;
    bool listShown = true;
    bool overlay = false;
    bool refuseSuper = false;
    QList<ClipboardEntry> recent {entry(QStringLiteral("r1")), entry(QStringLiteral("r2"))};
    QList<ClipboardEntry> pinned {entry(QStringLiteral("p1"), true)};
    std::optional<RunningApplication> front = application(QStringLiteral("org.gnome.TextEditor"));
    QStringList actions;
    QList<std::function<void()>> handlers;
    QList<std::weak_ptr<int>> registrations;
    // Declared last because its callbacks use the fields above: they exist before it is built and
    // outlive it when the fixture is destroyed.
    UnfocusedPasteChords chords;
};

TEST_F(UnfocusedPasteChordsTest, ArmedOnlyWhileKeptOnTopBesideAnotherWindow)
{
    struct Case {
        bool setting;
        bool keep;
        bool shown;
        bool panelKey;
        bool armed;
    };
    // All rows run on one object, so they are also transitions: the first arms 9 digits in 2
    // partitions, 18 in all, the second releases them, and the rest must not arm again. Each later
    // row breaks just one of the four conditions.
    const Case cases[] = {
        {true, true, true, false, true}, {false, true, true, false, false}, {true, false, true, false, false},
        {true, true, false, false, false},
        {true, true, true, true, false}, // the popup holds the keyboard: Ctrl+1 is its own
    };
    for (const Case& c : cases) {
        settingOn = c.setting;
        keepOpen = c.keep;
        visible = c.shown;
        key = c.panelKey;
        // The predicate already follows the fields before sync acts on it.
        EXPECT_EQ(chords.shouldArm(), c.armed);
        chords.sync();
        EXPECT_EQ(chords.isArmed(), c.armed);
        EXPECT_EQ(liveRegistrations(), c.armed ? 18 : 0);
    }
}

TEST_F(UnfocusedPasteChordsTest, SyncLogsEveryCheckAndEachChange)
{
    if (!diagnosticsEnabled()) {
        GTEST_SKIP() << "the diagnostics switch was fixed off earlier in this process";
    }
    refuseSuper = true; // a desktop that holds Super+digit
    armedState();
    // Nothing has changed, so this adds a check line but no second ARMED line.
    chords.sync();
    key = true; // the user clicked back into the popup
    chords.scheduleSync();
    // A scheduled sync waits for the event loop, so the chords are still armed until events are
    // processed.
    EXPECT_TRUE(chords.isArmed());
    QCoreApplication::processEvents();
    EXPECT_FALSE(chords.isArmed());
    // Three checks and two changes make five lines; the second check is the one without a change
    // after it.
    EXPECT_EQ(logs.messages(kCategory),
        (QStringList {QStringLiteral("sync: toggle=true keepOpen=true visible=true key=false → armed"),
            QStringLiteral("unfocusedPaste: ARMED (9 chords)"),
            QStringLiteral("sync: toggle=true keepOpen=true visible=true key=false → armed"),
            QStringLiteral("sync: toggle=true keepOpen=true visible=true key=true → disarmed"),
            QStringLiteral("unfocusedPaste: disarmed (0 chords)")}));
}

TEST_F(UnfocusedPasteChordsTest, PressesPasteCopyOrDoNothing)
{
    if (!diagnosticsEnabled()) {
        GTEST_SKIP() << "the diagnostics switch was fixed off earlier in this process";
    }
    armedState();
    // Drops the lines written while arming, so the list below starts with the first press.
    logs.clear();
    ASSERT_EQ(handlers.size(), 18);
    handlers.at(0)(); // ⌘1
    handlers.at(9)(); // ⌃1
    handlers.at(8)(); // ⌘9: no ninth unpinned row
    EXPECT_EQ(actions,
        (QStringList {QStringLiteral("paste r1 into org.gnome.TextEditor"),
            QStringLiteral("paste p1 into org.gnome.TextEditor")}));

    // Copying chosen: a copy, even with ourselves in front.
    enterCopies = true;
    front = application(kOwn);
    // Calls the press handling directly, without going through a registered handler.
    chords.perform(Partition::Recent, 2);
    enterCopies = false;
    // The same press with copying off is swallowed, because our own application is in front and is
    // no paste target.
    chords.perform(Partition::Recent, 2);
    // A detail page or a modal layer takes the press without doing anything.
    front = application(QStringLiteral("org.gnome.TextEditor"));
    listShown = false;
    chords.perform(Partition::Recent, 1);
    listShown = true;
    overlay = true;
    chords.perform(Partition::Pinned, 1);
    overlay = false;
    // The state moved on before the press arrived.
    key = true;
    // No sync has run since the field changed, so the chords are still registered; the press has
    // to check the conditions again itself.
    chords.perform(Partition::Recent, 1);
    // Two pastes and one copy: the swallowed and dropped presses added nothing.
    EXPECT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.last(), QStringLiteral("copy r2"));

    const QStringList expected {
        QStringLiteral("unfocusedPaste: ⌘1 → %1 into org.gnome.TextEditor").arg(idText(recent.at(0))),
        QStringLiteral("unfocusedPaste: ⌃1 → %1 into org.gnome.TextEditor").arg(idText(pinned.at(0))),
        QStringLiteral("unfocusedPaste: ⌘9 swallowed (slot=empty front=org.gnome.TextEditor)"),
        QStringLiteral("unfocusedPaste: ⌘2 → COPY %1").arg(idText(recent.at(1))),
        QStringLiteral("unfocusedPaste: ⌘2 swallowed (slot=filled front=io.tovanel.Tovanel)"),
        QStringLiteral("unfocusedPaste: ⌘1 swallowed (slot=filled front=org.gnome.TextEditor)"),
        QStringLiteral("unfocusedPaste: ⌃1 swallowed (slot=filled front=org.gnome.TextEditor)"),
        QStringLiteral("unfocusedPaste: chord 1 dropped — predicate re-check failed"),
    };
    // Eight presses give eight lines. A press stopped by the arming conditions is logged as
    // dropped, which sets it apart from one that was swallowed.
    EXPECT_EQ(logs.messages(kCategory), expected);

    // No application in front at all.
    key = false;
    front.reset();
    logs.clear();
    chords.perform(Partition::Recent, 1);
    EXPECT_EQ(
        logs.messages(kCategory), QStringList {QStringLiteral("unfocusedPaste: ⌘1 swallowed (slot=filled front=nil)")});
    EXPECT_EQ(actions.size(), 3);
}

} // namespace
} // namespace tovanel
