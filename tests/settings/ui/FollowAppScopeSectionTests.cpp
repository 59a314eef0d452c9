/*
 * Drives the settings section that scopes history by application, against an in-memory store and
 * plain lists instead of real services. The fixture plays the outside world: its callbacks read
 * contexts, running, history and restoring live, and note what the section asks for in
 * removedContexts, editedContexts and createdFor. Tests fill settings and contexts, build the
 * section, then change something and look at models, widgets or those records. Changes to settings
 * reach the section by themselves, while an edit to contexts needs announceContexts after it.
 */
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ui/AddAppPicker.h"
#include "settings/ui/FollowAppList.h"
#include "settings/ui/FollowAppScopeSection.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tovanel;
using Face = FollowAppScopeSectionRules::Face;

namespace {

AppContext contextFor(const QString& bundleID, const QString& name)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = name;
    context.name = name;
    return context;
}

class FollowAppScopeSectionTests : public ::testing::Test {
protected:
    // The callbacks capture the fixture, so the section must not outlive it; a pointer held in the
    // test body is gone in time. Settings made before the call form the state the section starts
    // from.
    std::unique_ptr<FollowAppScopeSection> makeSection()
    {
        FollowAppScopeServices services;
        services.contexts = [this] { return contexts; };
        // Any QObject already has the objectNameChanged signal, so it serves as the change notice
        // without a class of its own. Passing receiver as the connection's context ends the
        // connection when that object is destroyed.
        services.observeContexts = [this](QObject* receiver, std::function<void()> changed) {
            QObject::connect(&contextsChanged, &QObject::objectNameChanged, receiver, std::move(changed));
        };
        services.restoreInFlight = [this] { return restoring; };
        // The id is noted, the context dropped and the change announced last, so a section that
        // rereads the list on the notice finds the context gone.
        services.removeContext = [this](const QUuid& id) {
            removedContexts.append(id);
            contexts.removeIf([&](const AppContext& context) { return context.id == id; });
            announceContexts();
        };
        services.runningApplications
            = [this](QObject*, std::function<void(QList<ContextAppSource>)> answer) { answer(running); };
        services.historySources = [this] { return history; };
        services.editContext = [this](const QUuid& id) { editedContexts.append(id); };
        services.createContext = [this](const ContextAppSource& app) { createdFor.append(app); };
        services.ownIdentity = QStringLiteral("io.tovanel.Tovanel");
        auto section = std::make_unique<FollowAppScopeSection>(settings, services);
        // With motion reduced, a change shows its final state at once and the tests need not wait
        // for a fade. The fade test sets its own override over this one.
        ViewEnvironment::setOverride(
            section.get(), [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        section->resize(480, 400);
        return section;
    }

    // Qt emits objectNameChanged when the name differs from the old one, so a fresh UUID makes
    // sure that each call is heard.
    void announceContexts() { contextsChanged.setObjectName(QUuid::createUuid().toString()); }

    static QStringList rowNames(const FollowAppScopeSection& section)
    {
        QStringList names;
        for (int row = 0; row < section.list()->rowsModel()->rowCount(); ++row)
            names.append(section.list()->rowsModel()->row(row).app.name);
        return names;
    }

    // Must stand before settings, which is built from it: members are initialised in the order of
    // their declaration.
    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    QList<AppContext> contexts;
    QObject contextsChanged;
    QList<QUuid> removedContexts;
    QList<QUuid> editedContexts;
    QList<ContextAppSource> createdFor;
    bool restoring = false;
    QList<ContextAppSource> running;
    QList<ContextAppSource> history;
};

} // namespace

TEST_F(FollowAppScopeSectionTests, FacesFollowTheSwitchTheListAndTheContexts)
{
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}});
    const auto section = makeSection();
    EXPECT_EQ(section->face(), Face::empty);
    EXPECT_TRUE(section->isHidden()) << "no space, no label, no rail";

    contexts.append(contextFor("mail.id", "Mail"));
    announceContexts();
    EXPECT_EQ(section->face(), Face::contextList);
    EXPECT_EQ(rowNames(*section), (QStringList {"Mail"})) << "added apps without a context are not listed";
    EXPECT_TRUE(section->addButton()->isHidden());
    EXPECT_TRUE(section->modeControl()->isHidden());

    settings.setFollowAppScope(true);
    EXPECT_EQ(section->face(), Face::followApp);
    EXPECT_EQ(rowNames(*section), (QStringList {"Editor", "Mail"}));
    EXPECT_FALSE(section->addButton()->isHidden());
    EXPECT_EQ(section->footnoteText(), QStringLiteral("Add an app below to set up a context for it."));

    settings.setFollowAppScopeMode(FollowAppScopeMode::onlySelected);
    EXPECT_EQ(section->footnoteText(), QStringLiteral("Everywhere else opens on your full history."));
    EXPECT_FALSE(section->footnoteIsWarning());
    // Both sources have to be emptied, since the Mail context would keep a row in the list on its
    // own. The switch stays on, but the footnote turns into a warning and the list is hidden.
    settings.setFollowAppScopeApps({});
    contexts.clear();
    announceContexts();
    EXPECT_EQ(section->footnoteText(), QStringLiteral("No apps yet — nothing is filtered."));
    EXPECT_TRUE(section->footnoteIsWarning());
    EXPECT_TRUE(section->list()->isHidden());
}

// The limit is inclusive: five apps show five rows and no fold button, a sixth leaves five rows
// and brings the button, and a click on it shows six.
TEST_F(FollowAppScopeSectionTests, LongListsFoldAfterFiveRows)
{
    QList<ContextAppSource> apps;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        apps.append({QString::fromLatin1(name).toLower() + QStringLiteral(".id"), QString::fromLatin1(name)});
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps(apps.mid(0, 5));
    const auto section = makeSection();
    EXPECT_EQ(section->list()->rowsModel()->rowCount(), 5);
    EXPECT_TRUE(section->foldButton()->isHidden());
    settings.setFollowAppScopeApps(apps);
    EXPECT_EQ(section->list()->rowsModel()->rowCount(), 5);
    EXPECT_FALSE(section->foldButton()->isHidden());
    section->foldButton()->click();
    EXPECT_EQ(section->list()->rowsModel()->rowCount(), 6);
}

// Removal has two paths. An app without a context goes at once, because just a list entry is lost;
// one with a context waits for an answer, because agreeing deletes the context as well.
TEST_F(FollowAppScopeSectionTests, RemovalConfirmsOnlyForAnAppWithAContext)
{
    settings.setFollowAppScope(true);
    // Markup in the name shows that the question prints it as plain text; read as rich text, the
    // tags would vanish from the message.
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}, {"mail.id", "<b>A&B</b>"}});
    contexts.append(contextFor("mail.id", "Mail"));
    const auto section = makeSection();
    section->show();

    section->requestRemoval({"ed.id", "Editor"});
    EXPECT_EQ(section->removalConfirmation(), nullptr) << "no context: removed at once";
    EXPECT_EQ(settings.followAppScopeApps(), (QList<ContextAppSource> {{"mail.id", "<b>A&B</b>"}}));
    EXPECT_TRUE(defaults.value(QStringLiteral("followAppScopeApps")).has_value());

    section->requestRemoval({"mail.id", "<b>A&B</b>"});
    QMessageBox* box = section->removalConfirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Remove <b>A&B</b>?"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const auto press = [](QMessageBox* confirmation, const QString& text) {
        for (QAbstractButton* button : confirmation->buttons()) {
            if (button->text() == text)
                button->click();
        }
    };
    press(box, QStringLiteral("Cancel"));
    EXPECT_EQ(settings.followAppScopeApps().size(), 1) << "Cancel keeps the entry and the context";
    EXPECT_TRUE(removedContexts.isEmpty());

    section->requestRemoval({"mail.id", "<b>A&B</b>"});
    // Fetched anew for the second request, because the first pointer may dangle once its box has
    // been answered.
    box = section->removalConfirmation();
    ASSERT_NE(box, nullptr);
    press(box, QStringLiteral("Remove"));
    EXPECT_TRUE(settings.followAppScopeApps().isEmpty());
    EXPECT_EQ(removedContexts.size(), 1);
}

TEST_F(FollowAppScopeSectionTests, TheEditButtonOpensTheContextOrSetsOneUp)
{
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}, {"mail.id", "Mail"}});
    const AppContext mail = contextFor("mail.id", "Mail");
    contexts.append(mail);
    const auto section = makeSection();
    section->show();
    FollowAppList* list = section->list();
    ASSERT_EQ(list->rowsModel()->rowCount(), 2);
    EXPECT_FALSE(list->rowsModel()->row(0).hasContext);
    EXPECT_TRUE(list->rowsModel()->row(1).hasContext);
    // The buttons sit side by side at the row's end and do not overlap.
    EXPECT_FALSE(list->editButtonRect(0).intersects(list->removeButtonRect(0)));

    // Row 0 is Editor, without a context, and should end in createdFor; row 1 is Mail and should
    // end in editedContexts.
    for (int row : {0, 1}) {
        const QPoint at = list->editButtonRect(row).center();
        // The button rects are in viewport coordinates, so the events go to the viewport and not
        // to the list. A press carries the left button in its button state too, a release no
        // longer does, as with a real mouse.
        QMouseEvent press(
            QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(list->viewport(), &release);
    }
    EXPECT_EQ(createdFor, (QList<ContextAppSource> {{"ed.id", "Editor"}}));
    EXPECT_EQ(editedContexts, QList<QUuid> {mail.id});
    EXPECT_TRUE(removedContexts.isEmpty());
}

// removeApp is called directly, past the question that requestRemoval would ask, so the refusal
// comes from the restore check itself. That state is asked at removal time, which is why it can be
// set after the section is built.
TEST_F(FollowAppScopeSectionTests, NothingIsRemovedWhileARestoreIsApplied)
{
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}});
    contexts.append(contextFor("ed.id", "Editor"));
    const auto section = makeSection();
    restoring = true;
    section->removeApp({"ed.id", "Editor"});
    EXPECT_EQ(settings.followAppScopeApps().size(), 1);
    EXPECT_TRUE(removedContexts.isEmpty());
}

TEST_F(FollowAppScopeSectionTests, ThePickerOffersCandidatesAndAddsThePickedOne)
{
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}});
    // Of these three, the section's own identity and the already listed Editor are left out.
    // Terminal remains, and with the one app from history the picker has two rows, Terminal at row
    // 1.
    running = {{"io.tovanel.Tovanel", "Tovanel"}, {"term.id", "Terminal"}, {"ed.id", "Editor"}};
    history = {{"web.id", "<b>A&B</b>"}};
    const auto section = makeSection();
    section->show();
    section->toggleAddPicker();
    AddAppPicker* picker = section->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->width(), 260);
    ASSERT_NE(picker->list(), nullptr);
    EXPECT_EQ(picker->list()->model()->rowCount(), 2);
    EXPECT_EQ(picker->list()->model()->index(0, 0).data().toString(), QStringLiteral("<b>A&B</b>"));
    EXPECT_EQ(picker->list()->height(), 56);
    picker->pick(1);
    EXPECT_EQ(settings.followAppScopeApps().last(), (ContextAppSource {"term.id", "Terminal"}));

    // With nothing running and nothing in history no candidate is left. The next picker then has
    // no list at all, so list() is null and a note is shown, while the browse button is still
    // offered.
    running.clear();
    history.clear();
    section->toggleAddPicker();
    QCoreApplication::processEvents();
    ASSERT_NE(section->picker(), nullptr);
    EXPECT_EQ(section->picker()->list(), nullptr);
    EXPECT_EQ(section->picker()->emptyNote()->text(), QStringLiteral("Every running app is already on the list."));
    EXPECT_NE(section->picker()->browseButton(), nullptr);
}

TEST_F(FollowAppScopeSectionTests, TheKeyboardReachesTheCrossesWhichAreSpokenWithTheName)
{
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps({{"ed.id", "Editor"}, {"mail.id", "Mail"}});
    const AppContext mail = contextFor("mail.id", "Mail");
    contexts.append(mail);
    const auto section = makeSection();
    section->show();
    FollowAppList* list = section->list();
    EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(
        list->rowsModel()->index(1).data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Remove Mail"));

    const auto key = [&](Qt::Key pressed) {
        QKeyEvent event(QEvent::KeyPress, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &event);
    };
    list->setCurrentIndex(list->rowsModel()->index(1));
    key(Qt::Key_Return);
    EXPECT_EQ(editedContexts, QList<QUuid> {mail.id});
    // Delete on an application with a context asks first, as the cross does.
    key(Qt::Key_Delete);
    ASSERT_NE(section->removalConfirmation(), nullptr);
    // Rejecting the question leaves Mail in place, which is why the final list still holds it.
    section->removalConfirmation()->reject();
    list->setCurrentIndex(list->rowsModel()->index(0));
    key(Qt::Key_Backspace);
    EXPECT_EQ(settings.followAppScopeApps(), (QList<ContextAppSource> {{"mail.id", "Mail"}}));
}

TEST_F(FollowAppScopeSectionTests, RowsComingGoingAndFoldingFadeUnlessMotionIsReduced)
{
    settings.setFollowAppScope(true);
    settings.setFollowAppScopeApps({{"a.id", "A"}});
    // Builds a fresh section in a shown host, applies the change and reports whether a
    // FadeSnapshot is among the host's children straight after it. Both widgets are gone when the
    // lambda returns, so no fade carries over to the next case, but the settings do.
    const auto fades = [&](bool reduceMotion, const std::function<void(FollowAppScopeSection*)>& change) {
        QWidget host;
        // The host owns the section.
        FollowAppScopeSection* section = makeSection().release();
        // Overrules the reduced motion from makeSection; otherwise even the first case would show
        // no fade.
        ViewEnvironment::setOverride(
            section, [reduceMotion](ViewEnvironment& environment) { environment.reduceMotion = reduceMotion; });
        section->setParent(&host);
        host.resize(480, 400);
        host.show();
        change(section);
        return !host.findChildren<FadeSnapshot*>().isEmpty();
    };
    const auto addApp = [&](FollowAppScopeSection*) {
        settings.setFollowAppScopeApps(settings.followAppScopeApps() + QList<ContextAppSource> {{"b.id", "B"}});
    };
    EXPECT_TRUE(fades(false, addApp));
    // Back to one app, so that adding B is a new row again; otherwise b.id would already be on the
    // list.
    settings.setFollowAppScopeApps({{"a.id", "A"}});
    EXPECT_FALSE(fades(true, addApp));
    settings.setFollowAppScopeApps({{"a.id", "A"}});
    // Switching the mode changes no row: nothing fades but the footnote's warning, when it turns.
    EXPECT_FALSE(
        fades(false, [&](FollowAppScopeSection*) { settings.setFollowAppScopeMode(FollowAppScopeMode::allApps); }));

    QList<ContextAppSource> many;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        many.append({QString::fromLatin1(name).toLower() + QStringLiteral(".id"), QString::fromLatin1(name)});
    settings.setFollowAppScopeApps(many);
    EXPECT_TRUE(fades(false, [](FollowAppScopeSection* section) { section->foldButton()->click(); }));
}
