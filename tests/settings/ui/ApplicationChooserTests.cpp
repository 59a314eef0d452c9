/*
 * Drives a dialog that picks one of the installed applications, from the empty start to each way
 * of leaving it. setApplications() fills the list, text in the search field narrows it, and the
 * selected entry is what the add button hands out through the chosen signal. Browsing leaves by
 * another signal. The tests call the widgets directly and read the results at once, without
 * running an event loop.
 */
#include "settings/ui/ApplicationChooser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

QStringList names(const QList<ContextAppSource>& applications)
{
    QStringList result;
    for (const ContextAppSource& application : applications)
        result.append(application.name);
    return result;
}

TEST(ApplicationChooserTests, TheInstalledApplicationsSortedByNameAndNarrowedAsOneTypes)
{
    ApplicationChooser chooser;
    chooser.show();
    // Until the entries are read the list says so, and nothing can be added.
    EXPECT_TRUE(chooser.emptyNote()->isVisible());
    EXPECT_EQ(chooser.emptyNote()->text(), QStringLiteral("Reading the installed applications…"));
    EXPECT_FALSE(chooser.addButton()->isEnabled());

    // Out of order on purpose, with mixed case, numbers of different length and one repeat: six
    // entries go in and five come out.
    chooser.setApplications({{QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")},
        {QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR")},
        {QStringLiteral("org.gnome.Terminal"), QStringLiteral("terminal")},
        {QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR")}, // the same entry twice
        {QStringLiteral("app10"), QStringLiteral("App 10")}, {QStringLiteral("app9"), QStringLiteral("App 9")}});
    // Compared letter by letter, "App 10" would come before "App 9", and "Text Editor" before the
    // lower-case "terminal".
    EXPECT_EQ(
        names(chooser.shownApplications()), (QStringList {"App 9", "App 10", "Firefox ESR", "terminal", "Text Editor"}))
        << "by name, case and digits as people read them";

    const struct {
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"te", {"terminal", "Text Editor"}},
        {"text ed", {"Text Editor"}},
        {"GNOME", {"terminal", "Text Editor"}}, // the identity counts too
        {"  fire  ", {"Firefox ESR"}},
        {"", {"App 9", "App 10", "Firefox ESR", "terminal", "Text Editor"}},
    };
    // One chooser serves all cases, so each text replaces the last; the empty one at the end must
    // bring the full list back. Spaces around the text do not count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        chooser.searchField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(names(chooser.shownApplications()), c.shown);
        EXPECT_TRUE(chooser.list()->isVisible());
    }
    chooser.searchField()->setText(QStringLiteral("zzz"));
    EXPECT_TRUE(chooser.shownApplications().isEmpty());
    EXPECT_EQ(chooser.emptyNote()->text(), QStringLiteral("No matching applications"));
    EXPECT_FALSE(chooser.addButton()->isEnabled());
}

TEST(ApplicationChooserTests, TheArrowsMoveFromTheFieldAndAddTakesTheSelectedOne)
{
    ApplicationChooser chooser;
    chooser.setApplications({{QStringLiteral("a"), QStringLiteral("Alpha")},
        {QStringLiteral("b"), QStringLiteral("Beta")}, {QStringLiteral("c"), QStringLiteral("Gamma")}});
    chooser.show();
    QList<ContextAppSource> chosen;
    QObject::connect(
        &chooser, &ApplicationChooser::chosen, [&chosen](const ContextAppSource& app) { chosen.append(app); });
    // Read without a check, so an entry must be selected as soon as the list is filled, before any
    // key or click.
    EXPECT_EQ(chooser.selectedApplication()->name, QStringLiteral("Alpha")) << "the first is ready to take";
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The key goes to the search field, not to the list, so that one can type and move without
    // changing focus. sendEvent() returns after delivery, which lets the event live on the stack.
    QApplication::sendEvent(chooser.searchField(), &down);
    EXPECT_EQ(chooser.selectedApplication()->name, QStringLiteral("Beta"));
    chooser.addButton()->click();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().bundleID, QStringLiteral("b"));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

TEST(ApplicationChooserTests, BrowseHandsOverWithoutCancelling)
{
    ApplicationChooser chooser;
    chooser.show();
    int browse = 0;
    int rejected = 0;
    QObject::connect(&chooser, &ApplicationChooser::browseRequested, [&browse] { ++browse; });
    QObject::connect(&chooser, &QDialog::rejected, [&rejected] { ++rejected; });
    // The dialog must close without the rejected signal, or whoever listens would take browsing
    // for a cancel.
    chooser.browseButton()->click();
    EXPECT_EQ(browse, 1);
    EXPECT_EQ(rejected, 0);
    EXPECT_FALSE(chooser.isVisible());
}

} // namespace
} // namespace tovanel
