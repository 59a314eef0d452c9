// The collections menus in the real tovanel on the test desktop, with collections seeded as the file the application
// reads: Ctrl+O opens the menu, typing narrows it, Ctrl+1 narrows the list to the first collection and closes the
// menu, Alt+→ steps while it stays open; a right click on a collection, "Color", "Blue" recolours it; Ctrl+Alt+A
// with a new name files the selected clip into a new collection, again takes it out, and files three marked clips at
// once; "Choose Collection…" in a row's menu opens the same picker; Escape closes each. Each step reads the panel
// once for all it checks: a reading is a slow text recognition. The collections file read
// after the quit holds the colour and the three members.
//
// The editors, in a second launch: Shift+Ctrl+N, "Work", Return makes a manual collection; Shift+Ctrl+N, "Invoices",
// → to the Auto Collection tab, Return, "invoice", Return makes an auto collection whose row in the collections menu
// shows exactly the clips holding the word; Escape writes nothing; Delete twice removes a collection; Shift+Ctrl+B
// opens "Context for" the application pasted into, where "Add…" ▸ "Type" ▸ "Image" and Create save its context, which
// Ctrl+B then applies (the application's clips and every image); "Remove Context" removes it. The files read after the
// quit.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

SmartCollection seeded(const QString& name, CollectionKind kind, const QString& rule)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = kind;
    collection.rule = CollectionRule::simple(rule);
    collection.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    return collection;
}

class CollectionMenusEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    void seedCollections(const QList<SmartCollection>& collections)
    {
        QDir().mkpath(home.dataDirectory());
        QFile file(home.dataDirectory() + QStringLiteral("/collections.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*SmartCollection::listToJsonData(collections));
    }

    QList<SmartCollection> storedCollections()
    {
        QFile file(home.dataDirectory() + QStringLiteral("/collections.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto decoded = SmartCollection::listFromJsonData(
            file.readAll(), Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()));
        return decoded ? decoded.value() : QList<SmartCollection>();
    }

    QString seen(quint64 window)
    {
        const std::optional<QRect> frame = windowGeometry(window);
        return frame ? lettersAndDigits(joinedWords(readScreenWords(*frame))) : QString();
    }

    // Waits until one reading of the panel shows every text of `shown` and none of `absent` (letters and digits,
    // one slip allowed); each reading is a text recognition of the panel, so a step checks all it needs at once.
    bool waitFor(quint64 panel, const QStringList& shownTexts, const QStringList& absent = {}, int timeoutMs = 20000)
    {
        return waitUntil(
            [&] {
                const QString now = seen(panel);
                for (const QString& text : shownTexts)
                    if (!containsApproximately(now, lettersAndDigits(text), 1))
                        return false;
                for (const QString& text : absent)
                    if (containsApproximately(now, lettersAndDigits(text), 1))
                        return false;
                return true;
            },
            timeoutMs);
    }

    // The centre of the lowest place the panel shows the word: a row of the open menu or the list lies below the
    // filter bar, whose collection chip may carry the same name.
    std::optional<QPoint> wordIn(quint64 window, const QString& word)
    {
        std::optional<QPoint> found;
        waitUntil(
            [&] {
                const std::optional<QRect> frame = windowGeometry(window);
                const QList<ScreenWord> words = frame ? readScreenWords(*frame) : QList<ScreenWord>();
                for (const ScreenWord& candidate : words) {
                    if (lettersAndDigits(candidate.text) == lettersAndDigits(word)
                        && (!found || candidate.box.center().y() > found->y()))
                        found = candidate.box.center();
                }
                return found.has_value();
            },
            20000);
        return found;
    }

    // A window of tovanel's other than the panel (and those given) that shows the word: a menu.
    std::optional<std::pair<quint64, QPoint>> menuWord(
        const TovanelProcess& tovanel, const QList<quint64>& besides, const QString& word)
    {
        std::optional<std::pair<quint64, QPoint>> found;
        waitUntil(
            [&] {
                for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                    if (besides.contains(window))
                        continue;
                    const std::optional<QRect> frame = windowGeometry(window);
                    if (const auto hit = frame ? findWord(readScreenWords(*frame), word) : std::nullopt) {
                        found = std::pair {window, hit->box.center()};
                        return true;
                    }
                }
                return false;
            },
            20000);
        return found;
    }

    static void click(const QPoint& at, int button = 1)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
            QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
        QThread::msleep(500);
    }

    TovanelHome home;
    std::list<XclipCopy> copies;
};

TEST_F(CollectionMenusEndToEnd, TheCollectionsMenuAndTheAddToCollectionPicker)
{
    const SmartCollection fruit = seeded(QStringLiteral("Fruit"), CollectionKind::smart, QStringLiteral("banana"));
    const SmartCollection work = seeded(QStringLiteral("Workbench"), CollectionKind::manual, QString());
    seedCollections({fruit, work});

    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kPlainDiagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    for (const QByteArray& text :
        {QByteArray("alpha apple"), QByteArray("beta banana"), QByteArray("gamma grape"), QByteArray("delta date")})
        ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(text); }), QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> opened = openPopup(tovanel);
    ASSERT_TRUE(opened) << tovanel.logText().toStdString();
    const quint64 panel = *opened;

    // Ctrl+O: the menu with both collections; typing narrows it; Escape closes it.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    EXPECT_TRUE(waitFor(panel, {"All Collections", "Workbench", "Fruit"})) << seen(panel).toStdString();
    typeText(QStringLiteral("bench"), 600);
    EXPECT_TRUE(waitFor(panel, {"Workbench"}, {"Fruit"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("Escape"), 600);
    EXPECT_TRUE(waitFor(panel, {}, {"All Collections"})) << seen(panel).toStdString();

    // Ctrl+1 shows the first collection's clips and closes the menu; Alt+→ steps on while it stays open.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    pressKeys(QStringLiteral("ctrl+1"), 800);
    EXPECT_TRUE(waitFor(panel, {"beta banana"}, {"alpha apple", "All Collections"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("ctrl+o"), 600);
    pressKeys(QStringLiteral("alt+Right"), 800);
    EXPECT_TRUE(waitFor(panel, {"All Collections"}, {"beta banana"})) << seen(panel).toStdString();

    // A right click on a collection: "Color" ▸ "Blue".
    const std::optional<QPoint> workRow = wordIn(panel, QStringLiteral("Workbench"));
    ASSERT_TRUE(workRow) << seen(panel).toStdString();
    click(*workRow, 3);
    // The menu is too small a picture to read reliably; it has the keyboard: "Color", its submenu, five down to
    // "Blue" (after "None", "Red", "Amber", "Yellow", "Green").
    ASSERT_TRUE(waitForOtherWindowOf(tovanel.pid(), panel)) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("Down"), 300);
    pressKeys(QStringLiteral("Right"), 500);
    for (int i = 0; i < 5; ++i)
        pressKeys(QStringLiteral("Down"), 150);
    pressKeys(QStringLiteral("Return"), 600);

    // Back to every clip (the collections menu stays open behind the colour menu), then Ctrl+Alt+A on the selected
    // (newest) clip with a new name.
    if (!waitFor(panel, {"All Collections"}, {}, 10000))
        pressKeys(QStringLiteral("ctrl+o"), 600);
    for (int i = 0; i < 4; ++i)
        pressKeys(QStringLiteral("Up"), 150);
    pressKeys(QStringLiteral("Return"), 800);
    pressKeys(QStringLiteral("ctrl+alt+a"), 800);
    EXPECT_TRUE(waitFor(panel, {"alpha apple", "Workbench"})) << seen(panel).toStdString();
    typeText(QStringLiteral("Trip"), 400);
    EXPECT_TRUE(waitFor(panel, {"Create Trip"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("Return"), 400);
    EXPECT_TRUE(waitFor(panel, {"Added to Trip"})) << seen(panel).toStdString();

    // Again: the clip is in Trip, so Return takes it out, with Undo offered.
    pressKeys(QStringLiteral("ctrl+alt+a"), 800);
    typeText(QStringLiteral("Trip"), 400);
    pressKeys(QStringLiteral("Return"), 400);
    EXPECT_TRUE(waitFor(panel, {"Removed from Trip", "Undo"})) << seen(panel).toStdString();

    // Three marked clips filed at once.
    pressKeys(QStringLiteral("shift+Down"), 300);
    pressKeys(QStringLiteral("shift+Down"), 300);
    pressKeys(QStringLiteral("ctrl+alt+a"), 800);
    typeText(QStringLiteral("Trip"), 400);
    pressKeys(QStringLiteral("Return"), 400);
    EXPECT_TRUE(waitFor(panel, {"Added 3 clips to Trip"})) << seen(panel).toStdString();

    // "Choose Collection…" in a row's menu opens the same picker; Escape closes it.
    const std::optional<QPoint> row = wordIn(panel, QStringLiteral("gamma"));
    ASSERT_TRUE(row) << seen(panel).toStdString();
    click(*row, 3);
    // "Add to Collection": the one word "Collection" of the row menu itself ("Add Note…" shares "Add").
    const auto add = menuWord(tovanel, {panel}, QStringLiteral("Collection"));
    ASSERT_TRUE(add) << tovanel.logText().toStdString();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(add->second.x()),
        QString::number(add->second.y())});
    const auto choose = menuWord(tovanel, {panel, add->first}, QStringLiteral("Choose"));
    ASSERT_TRUE(choose) << tovanel.logText().toStdString();
    click(choose->second);
    EXPECT_TRUE(waitFor(panel, {"Workbench"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("Escape"), 800);
    EXPECT_TRUE(waitFor(panel, {}, {"Workbench"})) << seen(panel).toStdString();

    ASSERT_TRUE(tovanel.terminate());
    const QList<SmartCollection> stored = storedCollections();
    const auto named = [&](const QString& name) -> std::optional<SmartCollection> {
        for (const SmartCollection& collection : stored)
            if (collection.name == name)
                return collection;
        return std::nullopt;
    };
    ASSERT_TRUE(named(QStringLiteral("Workbench")));
    EXPECT_EQ(named(QStringLiteral("Workbench"))->colorID, QStringLiteral("blue"));
    ASSERT_TRUE(named(QStringLiteral("Trip")));
    EXPECT_EQ(named(QStringLiteral("Trip"))->kind, CollectionKind::manual);
    EXPECT_EQ(named(QStringLiteral("Trip"))->members.size(), 3);
}

TEST_F(CollectionMenusEndToEnd, TheCollectionAndContextEditors)
{
    const SmartCollection old = seeded(QStringLiteral("Outdated"), CollectionKind::manual, QString());
    seedCollections({old});
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kPlainDiagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    for (const QByteArray& text : {QByteArray("invoice march"), QByteArray("lunch plans"), QByteArray("invoice april")})
        ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(text); }), QStringLiteral("CAPTURED kind=text"));
    // Another application's text and picture: outside the context made below, until it takes in every image.
    SourceWindow other(QStringLiteral("E2eOther"), QStringLiteral("org.tovanel.e2e.Other"));
    ASSERT_TRUE(other.activate());
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(QByteArray("other app note")); }),
        QStringLiteral("CAPTURED kind=text"));
    ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(solidImage(96, 64, 0x3366CC), "image/png"); }),
        QStringLiteral("CAPTURED kind=image"));
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> opened = openPopup(tovanel);
    ASSERT_TRUE(opened) << tovanel.logText().toStdString();
    const quint64 panel = *opened;

    // A manual collection from the keyboard alone.
    pressKeys(QStringLiteral("shift+ctrl+n"), 800);
    EXPECT_TRUE(waitFor(panel, {"New Collection", "Add clips by hand"})) << seen(panel).toStdString();
    typeText(QStringLiteral("Work"), 400);
    pressKeys(QStringLiteral("Return"), 800);
    EXPECT_TRUE(waitFor(panel, {"lunch plans"}, {"New Collection"})) << seen(panel).toStdString();

    // An auto collection: → to its tab, Return to the text, Return saves.
    pressKeys(QStringLiteral("shift+ctrl+n"), 800);
    typeText(QStringLiteral("Invoices"), 400);
    pressKeys(QStringLiteral("Right"), 400);
    EXPECT_TRUE(waitFor(panel, {"Auto-collect clips by a rule", "Show clips containing"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("Return"), 400);
    typeText(QStringLiteral("invoice"), 400);
    pressKeys(QStringLiteral("Return"), 800);
    EXPECT_TRUE(waitFor(panel, {}, {"New Collection"})) << seen(panel).toStdString();

    // Picked in the collections menu it narrows the list to the two invoices. Typing into the menu's filter puts the
    // highlight back on "All Collections", so Return there would show every clip: Ctrl+1 takes the first match.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    typeText(QStringLiteral("Invoices"), 400);
    pressKeys(QStringLiteral("ctrl+1"), 800);
    EXPECT_TRUE(waitFor(panel, {"invoice march", "invoice april"}, {"lunch plans"})) << seen(panel).toStdString();

    // Escape leaves a new collection unsaved.
    pressKeys(QStringLiteral("shift+ctrl+n"), 800);
    typeText(QStringLiteral("Discarded"), 400);
    pressKeys(QStringLiteral("Escape"), 800);
    EXPECT_TRUE(waitFor(panel, {}, {"New Collection"})) << seen(panel).toStdString();
    // So does a click on the dimmed backdrop beside the card.
    pressKeys(QStringLiteral("shift+ctrl+n"), 800);
    typeText(QStringLiteral("Backdropped"), 400);
    ASSERT_TRUE(waitFor(panel, {"New Collection"})) << seen(panel).toStdString();
    if (const std::optional<QRect> frame = windowGeometry(panel))
        click(QPoint(frame->left() + 12, frame->center().y()));
    EXPECT_TRUE(waitFor(panel, {}, {"New Collection"})) << seen(panel).toStdString();

    // "Edit…" on a row's right-click menu, then Delete twice.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    const std::optional<QPoint> outdated = wordIn(panel, QStringLiteral("Outdated"));
    ASSERT_TRUE(outdated) << seen(panel).toStdString();
    click(*outdated, 3);
    const auto edit = menuWord(tovanel, {panel}, QStringLiteral("Edit"));
    ASSERT_TRUE(edit) << tovanel.logText().toStdString();
    click(edit->second);
    EXPECT_TRUE(waitFor(panel, {"Edit Collection", "Delete"})) << seen(panel).toStdString();
    const std::optional<QPoint> remove = wordIn(panel, QStringLiteral("Delete"));
    ASSERT_TRUE(remove) << seen(panel).toStdString();
    click(*remove);
    EXPECT_TRUE(waitFor(panel, {"Delete collection"})) << seen(panel).toStdString();
    // The confirmation's button is the right one of the two words "Delete" on that line.
    std::optional<QPoint> confirm;
    if (const std::optional<QRect> frame = windowGeometry(panel)) {
        for (const ScreenWord& word : readScreenWords(*frame))
            if (lettersAndDigits(word.text) == lettersAndDigits(QStringLiteral("Delete"))
                && (!confirm || word.box.center().x() > confirm->x()))
                confirm = word.box.center();
    }
    ASSERT_TRUE(confirm) << seen(panel).toStdString();
    click(*confirm);
    EXPECT_TRUE(waitFor(panel, {}, {"Edit Collection"})) << seen(panel).toStdString();

    // The context of the application pasted into: Shift+Ctrl+B, then Create.
    // The collections menu may still be open behind the closed editor; Escape closes it, not the popup.
    if (waitFor(panel, {"All Collections"}, {}, 2000))
        pressKeys(QStringLiteral("Escape"), 400);
    pressKeys(QStringLiteral("shift+ctrl+b"), 800);
    EXPECT_TRUE(waitFor(panel, {"Context for", "Show clips from"})) << seen(panel).toStdString();
    // "Add…" ▸ "Type" ▸ "Image": every image joins the application's own clips. The editor opens with the keyboard
    // on its first source's chip: Tab goes on to "Add…", Space opens its menu.
    pressKeys(QStringLiteral("Tab"), 300);
    pressKeys(QStringLiteral("space"), 600);
    const auto type = menuWord(tovanel, {panel}, QStringLiteral("Type"));
    ASSERT_TRUE(type) << "the add menu did not open";
    click(type->second);
    const auto image = menuWord(tovanel, {panel, type->first}, QStringLiteral("Image"));
    ASSERT_TRUE(image) << "the type submenu did not open";
    click(image->second);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QList<quint64> shown = visibleWindowsOf(tovanel.pid());
            return !shown.contains(type->first) && !shown.contains(image->first);
        },
        20000))
        << "the add menu stayed open";
    // Light text on the accent capsule does not read back: Create sits under the card's Cancel, below the last
    // section ("Add condition"), past the divider.
    const std::optional<QPoint> cancel = wordIn(panel, QStringLiteral("Cancel"));
    const std::optional<QPoint> last = wordIn(panel, QStringLiteral("condition"));
    ASSERT_TRUE(cancel && last) << seen(panel).toStdString();
    click(QPoint(cancel->x() - 8, last->y() + 48));
    EXPECT_TRUE(waitFor(panel, {}, {"Context for"})) << seen(panel).toStdString();
    QFile contexts(home.dataDirectory() + QStringLiteral("/contexts.json"));
    const auto storedContexts = [&contexts] {
        contexts.close();
        if (!contexts.open(QIODevice::ReadOnly))
            return QList<AppContext> {};
        auto decoded = AppContext::listFromJsonData(
            contexts.readAll(), Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()));
        return decoded ? decoded.value() : QList<AppContext> {};
    };
    ASSERT_TRUE(waitUntil([&] { return storedContexts().size() == 1; }, 20000));
    EXPECT_EQ(storedContexts().first().appBundleID, kPermittedId);
    EXPECT_TRUE(storedContexts().first().includesOwnClips);
    EXPECT_EQ(storedContexts().first().kinds, QList<ClipboardContentType> {ClipboardContentType::Image});

    // Ctrl+B scopes the list to the context: the application's clips and the other one's picture ("96 × 64 · PNG"),
    // not its text; again, and every clip is back. First the whole history again: "All Collections" in the menu
    // (typing puts the highlight on it).
    pressKeys(QStringLiteral("ctrl+o"), 600);
    typeText(QStringLiteral("All"), 400);
    pressKeys(QStringLiteral("Return"), 800);
    ASSERT_TRUE(waitFor(panel, {"lunch plans", "other app note"}, {"All Collections"}, 20000))
        << seen(panel).toStdString();
    pressKeys(QStringLiteral("ctrl+b"), 800);
    EXPECT_TRUE(waitFor(panel, {"invoice march", "lunch plans", "PNG"}, {"other app note"}, 20000))
        << seen(panel).toStdString();
    pressKeys(QStringLiteral("ctrl+b"), 800);
    EXPECT_TRUE(waitFor(panel, {"other app note"}, {}, 20000)) << seen(panel).toStdString();

    // Opened again, the stored context offers "Remove Context", which removes it.
    pressKeys(QStringLiteral("shift+ctrl+b"), 800);
    EXPECT_TRUE(waitFor(panel, {"Context for", "Remove"})) << seen(panel).toStdString();
    const std::optional<QPoint> removeContext = wordIn(panel, QStringLiteral("Remove"));
    ASSERT_TRUE(removeContext) << seen(panel).toStdString();
    click(*removeContext);
    EXPECT_TRUE(waitFor(panel, {}, {"Context for"})) << seen(panel).toStdString();
    EXPECT_TRUE(waitUntil([&] { return storedContexts().isEmpty(); }, 20000));

    ASSERT_TRUE(tovanel.terminate());
    QStringList names;
    for (const SmartCollection& collection : storedCollections())
        names.append(collection.name);
    EXPECT_TRUE(names.contains(QStringLiteral("Work"))) << names.join(',').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Discarded")));
    EXPECT_FALSE(names.contains(QStringLiteral("Outdated")));
    for (const SmartCollection& collection : storedCollections()) {
        if (collection.name == u"Invoices") {
            EXPECT_EQ(collection.kind, CollectionKind::smart);
            EXPECT_EQ(collection.rule, CollectionRule::simple(QStringLiteral("invoice")));
        } else if (collection.name == u"Work") {
            EXPECT_EQ(collection.kind, CollectionKind::manual);
        }
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Invoices")));
    EXPECT_FALSE(names.contains(QStringLiteral("Backdropped")));
}

} // namespace
} // namespace tovanel::e2e
