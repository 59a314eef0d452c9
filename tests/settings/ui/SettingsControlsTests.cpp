/*
 * Drives the settings widgets by clicks, setter calls and accessibility actions, then checks what
 * they report, write back and paint. The controls get closures over a test's own locals, so a test
 * can change a value behind a control and then announce it, or watch a click arrive in the local.
 * Motion is set through the view environment before the step it affects, and a slide is checked
 * straight after that step, while it is still under way. Where the look itself matters, the tests
 * read pixels from a grabbed picture instead of asking the widget.
 */
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SettingsTabBar.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Animations are armed in both cases, so reduceMotion is the one thing that differs between two
// calls: a knob or a pill that does not slide was held back by it and not by unarmed animations.
void setReduceMotion(QWidget* root, bool reduce)
{
    ViewEnvironment::setOverride(root, [reduce](ViewEnvironment& environment) {
        environment.reduceMotion = reduce;
        environment.animationsArmed = true;
    });
}

} // namespace

// The toggle reads its value through the first closure and writes through the second, so the local
// variable is the single truth. A click must write exactly once, and a change made elsewhere
// reaches the toggle when valueChanged() is called.
TEST(SettingsControls, ToggleWritesTheNegationAndFollowsOutsideChanges)
{
    bool value = false;
    int writes = 0;
    TovanelToggle toggle(ToggleBinding {[&] { return value; },
        [&](bool on) {
            value = on;
            ++writes;
        }});
    setReduceMotion(&toggle, true);
    toggle.show();
    // The click reads false and writes true. With motion reduced the knob stands at 1.0 as soon as
    // click() returns, without the event loop running.
    toggle.click();
    EXPECT_TRUE(value);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.knobPosition(), 1.0);

    // This assignment goes round the setter, so writes stays at 1 and the toggle has to be told.
    value = false; // changed elsewhere
    toggle.valueChanged();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.isSliding()) << "reduce motion: the knob jumps";
    EXPECT_EQ(toggle.knobPosition(), 0.0);
    EXPECT_EQ(toggle.size(), QSize(38, 22)) << "the hit area is the track";

    // The knob rests at 0.0 here. No time is given to the animation after valueChanged(), so a
    // sliding knob must still be short of 1.0, while a jump would already have reached it.
    setReduceMotion(&toggle, false);
    value = true;
    toggle.valueChanged();
    EXPECT_TRUE(toggle.isSliding());
    EXPECT_LT(toggle.knobPosition(), 1.0);
}

// The spoken name is chosen in order: the toggle's own label, then the title of the row that holds
// it, then nothing.
TEST(SettingsControls, ToggleSpeaksItsLabelElseTheRowsTitle)
{
    bool value = false;
    const ToggleBinding binding {[&] { return value; }, [&](bool on) { value = on; }};
    auto* unlabelled = new TovanelToggle(binding);
    SettingRow row(QStringLiteral("Capture clipboard history"), std::nullopt, unlabelled);
    EXPECT_EQ(unlabelled->accessibleName(), QStringLiteral("Capture clipboard history"));
    // The row's title is also readable from the control as the property "controlLabel", so a
    // rename of that property has to be made here too.
    EXPECT_EQ(unlabelled->property("controlLabel").toString(), QStringLiteral("Capture clipboard history"));
    // An empty label counts as no label: the name falls back to the row's title instead of
    // becoming blank.
    unlabelled->setAccessibilityLabel(QString());
    EXPECT_EQ(unlabelled->accessibleName(), QStringLiteral("Capture clipboard history"));
    unlabelled->setAccessibilityLabel(QStringLiteral("Own label"));
    EXPECT_EQ(unlabelled->accessibleName(), QStringLiteral("Own label"));

    // With neither a row nor a label the name stays empty; no default text is made up.
    TovanelToggle outside(binding);
    EXPECT_EQ(outside.accessibleName(), QString());
}

// Screen readers meet a switch as a check box with its checked state, named by its row's title, and it toggles when
// asked; nothing is left to read from a description.
TEST(SettingsControls, ToggleIsACheckBoxNamedByItsRow)
{
    bool value = false;
    auto* toggle = new TovanelToggle({[&] { return value; }, [&](bool on) { value = on; }});
    SettingRow row(QStringLiteral("Launch at login"), std::nullopt, toggle);
    // Qt keeps this interface in its own cache, so the test must not delete it. The same pointer
    // is asked again after each change, which shows that the state is read from the toggle and not
    // fixed when the interface was made.
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::CheckBox);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Launch at login"));
    EXPECT_TRUE(element->state().checkable);
    EXPECT_FALSE(element->state().checked);
    EXPECT_TRUE(element->text(QAccessible::Description).isEmpty());
    ASSERT_NE(element->actionInterface(), nullptr);
    // The action goes the way of a click: the bound value is written, and the checked state
    // follows from it.
    element->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(value);
    EXPECT_TRUE(element->state().checked);
    value = false; // changed elsewhere
    toggle->valueChanged();
    EXPECT_FALSE(element->state().checked);
}

// Both texts are shown literally, but by different means: the title label is set to plain text,
// while the subtitle is HTML with the caller's characters escaped, since its glyphs need styling
// of their own.
TEST(SettingsControls, SubtitleIsLiteralWithKeyTokensInTheDesktopsWordsAndWraps)
{
    SettingRow row(QStringLiteral("<b>Title</b>"), QStringLiteral("<b>A&B</b> then ⌘L or ↵"), new QWidget);
    EXPECT_EQ(row.titleLabel()->textFormat(), Qt::PlainText);
    // Decoding the HTML gives back what a reader sees. The caller's tags and ampersand survive the
    // decoding, so they were escaped, and ⌘L has become Ctrl+L while ↵ is kept.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(row.subtitleLabel()->text()).toPlainText(),
        QStringLiteral("<b>A&B</b> then Ctrl+L or ↵"));
    EXPECT_TRUE(row.subtitleLabel()->wordWrap());
    // The return glyph is drawn larger and in medium weight.
    EXPECT_TRUE(row.subtitleLabel()->text().contains(QStringLiteral("font-weight:500\">↵")));

    // A row without a subtitle still has the label, only hidden, so subtitleLabel() can be used
    // without a null check.
    SettingRow plain(QStringLiteral("Title"), std::nullopt, new QWidget);
    EXPECT_TRUE(plain.subtitleLabel()->isHidden()) << "no empty second line";
}

// A divider belongs to the row beneath it, and whether it shows depends on which rows above are
// shown at that moment. Rows can be hidden after they were added, so the answer has to be worked
// out again each time.
TEST(SettingsControls, DividersStandOnlyBetweenShownRows)
{
    SettingsSection section(QStringLiteral("Clipboard"));
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* third = new QWidget;
    auto* attached = new QWidget;
    section.addRow(first);
    section.addRow(second);
    // With false the row joins the one above it, and no divider is created for it at all:
    // dividerBefore() gives null, not a hidden widget.
    section.addRow(attached, false);
    section.addRow(third);
    // isVisible() is true only when the parents are shown too, so the section must be shown before
    // the dividers are checked.
    section.show();
    EXPECT_EQ(section.dividerBefore(first), nullptr);
    EXPECT_EQ(section.dividerBefore(attached), nullptr);
    EXPECT_TRUE(section.dividerBefore(second)->isVisible());
    // The hidden row takes its own divider with it. The third row keeps its divider, as the first
    // and the attached row still stand above it.
    second->hide();
    EXPECT_FALSE(section.dividerBefore(second)->isVisible());
    EXPECT_TRUE(section.dividerBefore(third)->isVisible());
    first->hide();
    attached->hide();
    EXPECT_FALSE(section.dividerBefore(third)->isVisible()) << "no divider above the first shown row";
}

// The tab is held by the navigation object. A pill click writes to it and an outside setTab() is
// followed from it, and either way the view builds the page for the new tab and drops the old one.
TEST(SettingsView, APillClickReplacesTheTabsViewAndAnOutsideChangeSlides)
{
    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    SettingsNavigation navigation;
    int built = 0;
    const auto page = [&](SettingsTab tab) {
        // Each page is a factory, so the counter tells how often a view was really built, and the
        // object name tells which page is on view.
        return SettingsTabPage {tab, [&built, tab] {
                                    ++built;
                                    auto* view = new QWidget;
                                    view->setObjectName(settingsTabCaseName(tab));
                                    return view;
                                }};
    };
    SettingsView view(settings, navigation, {page(SettingsTab::general), page(SettingsTab::privacy)});
    setReduceMotion(&view, false);
    view.resize(560, 560);
    view.show();
    ASSERT_EQ(view.tabView()->objectName(), QStringLiteral("general"));
    // QPointer turns null when the widget is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QWidget> general = view.tabView();
    EXPECT_EQ(view.tabBar()->pill(0)->objectName(), QStringLiteral("settings.tab.general"));

    view.tabBar()->pill(1)->click();
    EXPECT_EQ(navigation.tab(), SettingsTab::privacy);
    EXPECT_EQ(view.tabView()->objectName(), QStringLiteral("privacy"));
    // No event loop runs in the test, so deferred deletions wait until they are sent by hand.
    // Without this line the old view would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(general.isNull()) << "only the selected tab's view exists";
    EXPECT_TRUE(view.tabBar()->isSliding());

    // The same pill again: nothing is rebuilt.
    view.tabBar()->pill(1)->click();
    // One build for general at the start and one for privacy after the first click; the second
    // click adds none.
    EXPECT_EQ(built, 2);

    setReduceMotion(&view, true);
    navigation.setTab(SettingsTab::general);
    EXPECT_EQ(view.tabView()->objectName(), QStringLiteral("general"));
    EXPECT_FALSE(view.tabBar()->isSliding()) << "reduce motion: the selection jumps";
    // With motion reduced the background already lies exactly on the first pill, with no events
    // processed in between.
    EXPECT_EQ(view.tabBar()->backgroundRect(), QRectF(view.tabBar()->pill(0)->geometry()));

    // A tab without a page shows the first page.
    navigation.setTab(SettingsTab::storage);
    // shownTab() names the tab whose page is on view, not the one that was asked for.
    EXPECT_EQ(view.shownTab(), SettingsTab::general);
    EXPECT_TRUE(view.footerLabel()->text().startsWith(QStringLiteral("Tovanel ")));
}

// A height remembered for a width must be dropped when the text or the font changes; otherwise the
// row would keep its old height and cut the new text off.
TEST(SettingsControls, AWrappedRowTextsHeightFollowsItsTextAndFontAtAWidthAskedBefore)
{
    SettingRow row(QStringLiteral("Title"), QStringLiteral("One short line"), new QWidget);
    SettingsSubtitle* subtitle = row.subtitleLabel();
    const int oneLine = subtitle->heightForWidth(200);
    // Asking twice at 200 makes sure that a remembered answer is in play before the text changes.
    EXPECT_EQ(subtitle->heightForWidth(200), oneLine);
    subtitle->setSubtitle(
        QStringLiteral("A subtitle long enough to need several lines at two hundred points of width"));
    EXPECT_GT(subtitle->heightForWidth(200), oneLine);
    // The title wraps too, and follows a text set on it from outside and a new font.
    QLabel* title = row.titleLabel();
    const int titleHeight = title->heightForWidth(120);
    title->setText(QStringLiteral("A title that is much too long for one line of a hundred and twenty"));
    const int wrappedTitle = title->heightForWidth(120);
    EXPECT_GT(wrappedTitle, titleHeight);
    QFont larger = title->font();
    // pointSizeF() is -1 for a font sized in pixels, so the doubling relies on the title's font
    // being set in points.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    title->setFont(larger);
    EXPECT_GT(title->heightForWidth(120), wrappedTitle);
}

// A caption's symbol is centred on the text's first line, and the text starts at the top of the caption, however
// many lines it wraps onto: centred in a taller row, the text sank below the symbol, which then stood alone.
TEST(SettingsControls, ACaptionsSymbolSitsOnItsFirstLine)
{
    QWidget window;
    auto* caption = new SymbolCaption(
        QStringLiteral("lock.shield"),
        QStringLiteral("Tovanel automatically skips passwords, one-time codes, and other content apps mark as "
                       "sensitive — none of it is ever recorded."),
        11, QFont::Normal, [](const ViewEnvironment&) { return QColor(Qt::gray); }, QMargins(), &window);
    window.resize(320, 200);
    caption->setGeometry(0, 0, 320, 120);
    window.show();
    QCoreApplication::processEvents();
    auto* label = caption->findChild<QLabel*>();
    QWidget* glyph = nullptr;
    // The symbol is found as the caption's direct child that is not the label. A further direct
    // child would make this pick ambiguous, as the last one found wins.
    for (QWidget* child : caption->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != label)
            glyph = child;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(glyph, nullptr);
    const QFontMetricsF metrics(label->font());
    // The rows holding ink in a part of the picture.
    const QImage picture = caption->grab().toImage();
    // The bottom right corner serves as the background colour, so nothing may be painted there.
    // Geometry is used to index the picture directly, which needs a device pixel ratio of 1.
    const QColor background = picture.pixelColor(picture.width() - 1, picture.height() - 1);
    // Gives the rows in rising order, each one once, as the scan leaves a row at its first
    // differing pixel. The first and last entries are therefore the top and bottom of the ink.
    const auto inkedRows = [&](const QRect& area) {
        QList<int> rows;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixelColor(x, y) != background) {
                    rows.append(y);
                    break;
                }
            }
        }
        return rows;
    };
    const QList<int> text = inkedRows(label->geometry());
    const QList<int> symbol = inkedRows(glyph->geometry());
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(symbol.isEmpty());
    // The middle of the ink, not of the widget: ink from row 4 to row 15 gives 9.5. It must lie
    // between the top of the text's ink, with one row to spare, and one line height below that.
    const double symbolMiddle = (symbol.first() + symbol.last()) / 2.0;
    EXPECT_GE(symbolMiddle, text.first() - 1);
    EXPECT_LE(symbolMiddle, text.first() + metrics.height());
    // Guards the test itself: on a single line, centring on the first line and centring on the
    // whole text would look the same.
    EXPECT_GT(label->heightForWidth(label->width()), 2 * metrics.height() - 1) << "the text wraps";
}

// Titles too long for their pills shrink together: every pill's title has the size of the one that needs most room
// (down to 0.85), so a long translation ("Almacenamiento") does not read smaller than its neighbours; with room enough
// all keep 10.5 points.
TEST(SettingsTabBarTitles, ShrinkTogether)
{
    const QList<SettingsTab> tabs = allSettingsTabs();
    SettingsTabBar bar(
        tabs, [] { return SettingsTab::general; }, [](SettingsTab) {});
    // Widths are measured in demi-bold, the weight against which the titles' room is reckoned.
    const QFontMetricsF semibold(uiFont(10.5, QFont::DemiBold));
    double widest = 0;
    double narrowest = 1e9;
    for (const SettingsTab tab : tabs) {
        widest = std::max(widest, semibold.horizontalAdvance(settingsTabTitle(tab)));
        narrowest = std::min(narrowest, semibold.horizontalAdvance(settingsTabTitle(tab)));
    }
    // At 0.9 of the widest title the narrowest would fit unshrunk, so its smaller size there can
    // only come from shrinking together.
    ASSERT_LT(narrowest, widest * 0.9) << "titles of different lengths";
    // If the widest title takes 100, the widths are 90 and 104. At 90 each title gets 0.9 of the
    // full size, which is above the 0.85 floor; at 104 all keep the full size.
    for (const double width : {widest * 0.9, widest + 4}) {
        const double full = uiFont(10.5).pointSizeF();
        const double first = bar.titleFont(0, width).pointSizeF();
        for (int index = 0; index < bar.count(); ++index)
            EXPECT_DOUBLE_EQ(bar.titleFont(index, width).pointSizeF(), first) << index << " at " << width;
        if (width > widest)
            EXPECT_DOUBLE_EQ(first, full);
        else
            EXPECT_NEAR(first, full * 0.9, 0.01);
    }
}

// A picker the keyboard reaches shows it: the accent's ring runs along its edge, which the desktop style leaves
// plain; without the keyboard, or given it by a click, the edge stays as it was.
TEST(SettingsPickerFocus, TheKeyboardsPickerIsRinged)
{
    // Each reason gets a window and a picker of its own, so no focus state carries over from the
    // first pass to the second.
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
        QWidget window;
        window.resize(300, 80);
        auto* field = new QLineEdit(&window);
        field->setGeometry(0, 0, 100, 20);
        auto* picker = new SettingsPicker(
            {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}}, [] { return QVariant(1); },
            [](const QVariant&) {}, 160, &window);
        picker->move(40, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        // The field takes the focus first, so the picture taken before shows the picker without
        // it, and the later setFocus() is a real change.
        field->setFocus();
        QCoreApplication::processEvents();
        const QImage before = window.grab().toImage();
        picker->setFocus(reason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(picker->hasFocus());
        const QImage after = window.grab().toImage();
        const QColor accent = ViewEnvironment::of(picker).resolve(ViewEnvironment::of(picker).accent.base);
        // One pixel inside the left edge at half height, away from the corners: for a picker at
        // (40, 30) that is 24 high, this is (41, 42).
        const QPoint edge(picker->x() + 1, picker->y() + picker->height() / 2);
        const bool ringed = reason == Qt::TabFocusReason;
        EXPECT_EQ(picker->showsFocusRing(), ringed);
        // name() compares red, green and blue and leaves out alpha, which a grabbed picture need
        // not keep.
        if (ringed)
            EXPECT_EQ(after.pixelColor(edge).name(), accent.name());
        else
            EXPECT_EQ(after.pixelColor(edge), before.pixelColor(edge));
    }
}
