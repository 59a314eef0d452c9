/*
 * Exercises the privacy page, the paste page and the chips of excluded apps through clicks, key
 * events and the layout function, over an in-memory store. Views and tests share one settings
 * object, so a click is checked by reading the setting and a setting by looking at the view. Two
 * flows wait for an answer: adding an app goes through the browse service, and turning on the lock
 * wipe goes through a confirmation box that the test finds by its object name.
 */
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ui/ExcludedAppsList.h"
#include "settings/ui/PasteSettingsView.h"
#include "settings/ui/PrivacySettingsView.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SymbolCaption.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

class PrivacySettingsViewTests : public ::testing::Test {
protected:
    // The settings come first and further arguments are passed on, so the same helper builds a
    // view that needs services and one that does not. It shows the view because isVisible is false
    // for children of a hidden window.
    template<typename View, typename... Args> std::unique_ptr<View> show(Args&&... args)
    {
        auto view = std::make_unique<View>(settings, std::forward<Args>(args)...);
        ViewEnvironment::setOverride(view.get(), [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        view->resize(560, 900);
        view->show();
        return view;
    }

    static TovanelToggle* toggleOf(SettingRow* row) { return qobject_cast<TovanelToggle*>(row->trailing()); }

    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
};

// Null when no such box exists, which the lock test uses as the sign that nothing was asked.
QMessageBox* confirmation(QWidget* view)
{
    return view->findChild<QMessageBox*>(QStringLiteral("settings.clearOnLockConfirmation"));
}

} // namespace

TEST_F(PrivacySettingsViewTests, BlurOffHidesTheLinksRowAndItsDividerWithoutTouchingIt)
{
    const auto view = show<PrivacySettingsView>(PrivacySettingsServices {});
    SettingRow* links = view->row(QStringLiteral("Blur secrets in links"));
    ASSERT_NE(links, nullptr);
    // From the row up to its section there are two parents. The cast and the assertion after it
    // stop the test if that nesting changes, before section is used.
    auto* section = qobject_cast<SettingsSection*>(links->parentWidget()->parentWidget());
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(links->isVisible());

    toggleOf(view->row(QStringLiteral("Blur sensitive data")))->click();
    EXPECT_FALSE(settings.blurSensitive());
    EXPECT_FALSE(links->isVisible());
    EXPECT_FALSE(section->dividerBefore(links)->isVisible());
    // Hiding the row leaves its value alone, so the old choice still stands once blurring is back
    // on.
    EXPECT_TRUE(settings.blurSensitiveLinks());
    settings.setBlurSensitive(true);
    EXPECT_TRUE(links->isVisible());
}

TEST_F(PrivacySettingsViewTests, LockWipeAsksBeforeTurningOnAndShowsItsRedCaption)
{
    const auto view = show<PrivacySettingsView>(PrivacySettingsServices {});
    TovanelToggle* wipe = view->clearOnLockToggle();
    EXPECT_FALSE(view->clearOnLockCaption()->isVisible());

    // An assertion inside a lambda leaves the lambda, not the test. While the box is open neither
    // the switch nor the setting has turned on; the answer decides.
    const auto answer = [&](const QString& button) {
        wipe->click();
        QMessageBox* box = confirmation(view.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Clear history every time your screen locks?"));
        EXPECT_FALSE(wipe->isOn());
        EXPECT_FALSE(settings.clearOnLock());
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button)
                candidate->click();
        }
        // A box released with deleteLater lives on until that event is handled. Flushing such
        // events keeps the next lookup by name from finding the old box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(settings.clearOnLock());
    answer(QStringLiteral("Turn On"));
    EXPECT_TRUE(settings.clearOnLock());
    EXPECT_TRUE(wipe->isOn());
    EXPECT_TRUE(view->clearOnLockCaption()->isVisible());
    EXPECT_EQ(view->clearOnLockCaption()->textColor(), Palette::danger());

    // Turning it off needs no confirmation.
    wipe->click();
    EXPECT_EQ(confirmation(view.get()), nullptr);
    EXPECT_FALSE(settings.clearOnLock());
    EXPECT_FALSE(view->clearOnLockCaption()->isVisible());
}

TEST_F(PrivacySettingsViewTests, ExcludedAppsWellAddsOnceAndRemovesByItsChipButton)
{
    PrivacySettingsServices services;
    // The browse callback captures this by reference, so assigning a new value later changes what
    // the next click on the add button gets.
    std::optional<ContextAppSource> chosen = ContextAppSource {QStringLiteral("org.gnome.TextEditor"), QString()};
    services.browse
        = [&chosen](QWidget*, std::function<void(std::optional<ContextAppSource>)> answer) { answer(chosen); };
    // The lookup knows one id and gives no name for others. The list then falls back to the last
    // part of the id: com.example.Gone is shown as Gone.
    services.loadNames = [](QObject*, std::function<void(PrivacySettingsServices::NameLookup)> ready) {
        ready([](const QString& id) -> std::optional<QString> {
            return id == QStringLiteral("org.gnome.TextEditor") ? std::optional<QString>(QStringLiteral("Text Editor"))
                                                                : std::nullopt;
        });
    };
    const auto view = show<PrivacySettingsView>(std::move(services));
    EXPECT_TRUE(view->emptyWellLabel()->isVisible());
    EXPECT_EQ(view->emptyWellLabel()->text(), QStringLiteral("No excluded apps."));
    EXPECT_FALSE(view->excludedApps()->isVisible());

    // The second click brings the same id and adds no duplicate; the third gets no app from the
    // chooser and changes nothing.
    view->addButton()->click();
    view->addButton()->click();
    chosen = std::nullopt;
    view->addButton()->click();
    EXPECT_EQ(settings.excludedAppBundleIDs(), QStringList {QStringLiteral("org.gnome.TextEditor")});
    EXPECT_FALSE(view->emptyWellLabel()->isVisible());
    ExcludedAppsList* list = view->excludedApps();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->appsModel()->displayName(0), QStringLiteral("Text Editor"));

    // The id kitty is given twice, yet com.example.Gone is expected at row 1, and one removal at
    // row 0 must leave no kitty behind.
    settings.setExcludedAppBundleIDs({"kitty", "com.example.Gone", "kitty"});
    EXPECT_EQ(list->appsModel()->displayName(1), QStringLiteral("Gone"));
    const QPointF at = list->removeButtonRect(0).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    EXPECT_EQ(settings.excludedAppBundleIDs(), QStringList {QStringLiteral("com.example.Gone")});
}

TEST_F(PrivacySettingsViewTests, PasteSwitchesWriteTheirSettingAtOnce)
{
    const auto view = show<PasteSettingsView>();
    SettingRow* restore = view->row(QStringLiteral("Restore previous clipboard"));
    ASSERT_NE(restore, nullptr);
    EXPECT_FALSE(toggleOf(restore)->isOn());
    toggleOf(restore)->click();
    EXPECT_TRUE(settings.restoreClipboardAfterPaste());
    settings.setRestoreClipboardAfterPaste(false);
    EXPECT_FALSE(toggleOf(restore)->isOn());
    // The count covers the whole page, so adding or dropping a switch there means changing this
    // number.
    EXPECT_EQ(view->findChildren<TovanelToggle*>().size(), 7);
}

TEST_F(PrivacySettingsViewTests, LongChipNamesWrapToASecondLineCutAtItsEnd)
{
    const QString longName = QStringLiteral("Password Safe with a Rather Long Name That Goes On and On Past Two Lines "
                                            "of the Well Without Ever Stopping");
    // The row has no height: layout takes the width as its limit and works out the height of the
    // chip from its lines.
    const QRectF row(0, 0, 400, 0);
    const ExcludedAppChipLayout shortChip
        = ExcludedAppChipDelegate::layout(row, QStringLiteral("Editor"), QStringLiteral("org.gnome.TextEditor"));
    EXPECT_EQ(shortChip.nameLines, QStringList {QStringLiteral("Editor")});
    EXPECT_EQ(shortChip.chip.height(), ExcludedAppChipDelegate::kChipHeight);
    EXPECT_LT(shortChip.chip.width(), row.width()) << "a short chip is as wide as its content";

    const ExcludedAppChipLayout longChip
        = ExcludedAppChipDelegate::layout(row, longName, QStringLiteral("org.example.PasswordSafe"));
    ASSERT_EQ(longChip.nameLines.size(), 2);
    // The first line is an unchanged start of the name; the second ends in an ellipsis, U+2026, as
    // the rest does not fit.
    EXPECT_TRUE(longName.startsWith(longChip.nameLines.first()));
    EXPECT_TRUE(longChip.nameLines.last().endsWith(QChar(0x2026)));
    EXPECT_GT(longChip.chip.height(), shortChip.chip.height());
    EXPECT_LE(longChip.chip.right(), row.right());
    // The identifier keeps its line and the cross its place at the chip's end, level with its middle.
    EXPECT_FALSE(longChip.shownIdentifier.isEmpty());
    EXPECT_GE(longChip.identifier.left(), longChip.name.right());
    EXPECT_DOUBLE_EQ(longChip.remove.center().y(), longChip.chip.center().y());
    // One unbroken word wider than the room breaks anywhere rather than running past the chip.
    const ExcludedAppChipLayout word
        = ExcludedAppChipDelegate::layout(row, QString(80, QLatin1Char('W')), QStringLiteral("w"));
    ASSERT_EQ(word.nameLines.size(), 2);
    EXPECT_LE(word.chip.right(), row.right());

    // In the well the list grows by the taller chip.
    const auto view = show<PrivacySettingsView>(PrivacySettingsServices {});
    settings.setExcludedAppBundleIDs({QStringLiteral("org.gnome.TextEditor")});
    ExcludedAppsList* list = view->excludedApps();
    const int oneLine = list->heightForWidth(400);
    // No service supplies a name for this id, so the long part after the last dot is what the chip
    // shows.
    settings.setExcludedAppBundleIDs(
        {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("org.example.") + longName});
    // One more chip of normal height would add at most kChipHeight plus kChipSpacing; growing by
    // strictly more shows that the second chip is taller.
    EXPECT_GT(list->heightForWidth(400),
        oneLine + ExcludedAppChipDelegate::kChipHeight + ExcludedAppChipDelegate::kChipSpacing);
}

TEST_F(PrivacySettingsViewTests, TheKeyboardRemovesTheCurrentChipWhoseCrossIsSpokenWithTheName)
{
    settings.setExcludedAppBundleIDs({"org.example.One", "org.example.Two", "org.example.Three"});
    const auto view = show<PrivacySettingsView>(PrivacySettingsServices {});
    ExcludedAppsList* list = view->excludedApps();
    EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(list->appsModel()->index(1).data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Remove Two"));

    list->setCurrentIndex(list->appsModel()->index(1));
    // Delete removes Two from row 1 and leaves One and Three, with row 1, now Three, still
    // current. Space then removes Three, and since row 1 no longer exists the current row becomes
    // 0.
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Space}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list, &event);
    }
    // The keyboard stays on the chip that took the removed one's place, then on the last.
    EXPECT_EQ(settings.excludedAppBundleIDs(), QStringList {QStringLiteral("org.example.One")});
    EXPECT_EQ(list->currentIndex().row(), 0);
}
