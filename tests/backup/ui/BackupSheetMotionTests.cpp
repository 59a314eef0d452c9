// How the backup sheets' states move: a check box crossfades to its new state, a note's warning ink and triangle fade
// while its text moves aside, and a sheet's height and rows ease when rows come and go. Each is driven by hand to a
// point of its curve (no clock is read), and each happens at once under reduce motion.

#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupNoteRow.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "settings/ThemePalette.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/EasedFlag.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QVariantAnimation>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tovanel;

namespace {

// The animation of an eased state under `owner`, stopped at `milliseconds` from its start when it runs; null when
// none runs.
QVariantAnimation* pausedAt(QObject* owner, int milliseconds)
{
    // The search for flags goes through the whole tree under `owner`, but each flag gives only its
    // direct animation children. Animations that hang elsewhere, such as the sheets'
    // "backup.columnEasing", are therefore not picked up unless a flag is their parent.
    QList<QVariantAnimation*> animations;
    for (EasedFlag* flag : owner->findChildren<EasedFlag*>())
        animations += flag->findChildren<QVariantAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (QVariantAnimation* animation : std::as_const(animations)) {
        if (animation->state() != QAbstractAnimation::Running)
            continue;
        // Paused first, so that the animation timer no longer moves it and the value stays put
        // while a test compares it. `setCurrentTime` still works on a paused animation and updates
        // its value at once. A paused animation no longer counts as running, so a second call
        // would pass over it.
        animation->pause();
        animation->setCurrentTime(milliseconds);
        return animation;
    }
    return nullptr;
}

class BackupSheetMotionTests : public ::testing::Test {
protected:
    // Runs once, before the first fixture is built. Whether a case animates is then chosen by the
    // override that `show()` puts on the host.
    static void SetUpTestSuite() { DesktopMotionSetting::disableForTesting(); }

    void show(bool reduceMotion)
    {
        host.resize(560, 560);
        // Must come before the widgets under test are built, as they are children of `host` and
        // are meant to start with the chosen setting. The flag is captured by value because the
        // override is kept after `show()` has returned. The tests call this once for each round of
        // their loops, replacing the setting of the round before.
        ViewEnvironment::setOverride(
            &host, [reduceMotion](ViewEnvironment& environment) { environment.reduceMotion = reduceMotion; });
        host.show();
    }

    // Parent of the widgets the tests create as locals. Those are destroyed first and leave the
    // host's child list, so the host does not delete them a second time.
    QWidget host;
};

TEST_F(BackupSheetMotionTests, ACheckCrossfadesToItsNewStateOrChangesAtOnce)
{
    // One row whose text and id stay the same, so that a second `setItems` changes only its check
    // and not which row it is.
    const auto item = [](bool checked) {
        return QList<BackupCheckItem> {{QStringLiteral("Text"), checked, QStringLiteral("kind.text"), std::nullopt}};
    };
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "animated");
        show(reduceMotion);
        BackupCheckListView list(1, &host);
        list.setItems(item(false));
        list.show();
        EXPECT_EQ(list.checkedAmount(0), 0.0);
        list.setItems(item(true));
        if (!reduceMotion) {
            // 60 ms lies inside the curve, so the amount must be strictly between its ends. A jump
            // to either end would fail one of the two comparisons below.
            QVariantAnimation* animation = pausedAt(&list, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(list.checkedAmount(0), 0.0);
            EXPECT_LT(list.checkedAmount(0), 1.0);
            // Setting the time to the full duration gives the end value and stops the animation,
            // even from the paused state. The exact comparison with 1.0 below relies on that.
            animation->setCurrentTime(animation->duration());
        }
        // Both rounds meet here: the animated one after its curve was driven to the end, the other
        // directly after `setItems`.
        EXPECT_EQ(list.checkedAmount(0), 1.0);
        EXPECT_TRUE(list.checkModel()->items().first().checked);
    }
}

TEST_F(BackupSheetMotionTests, ANoteWarningFadesInAndOutWithItsTriangleOrChangesAtOnce)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "animated");
        show(reduceMotion);
        BackupNoteRow note(&host);
        note.setNote(QStringLiteral("Everything is backed up."), false);
        note.show();
        EXPECT_EQ(note.warningAmount(), 0.0);
        // Read from the note itself, so that the way back can be compared with the ink it really
        // started from.
        const QColor calm = note.label()->palette().color(QPalette::WindowText);
        // Where the text starts: at the leading edge, or after the triangle (11) and its gap (4).
        const auto textStart = [&note] {
            // A changed layout is normally applied by a later posted event. Activating it here
            // applies the change now, as `x()` would otherwise give the position from before it.
            note.layout()->activate();
            return note.label()->x();
        };
        EXPECT_EQ(textStart(), 0);

        note.setNote(QStringLiteral("Nothing will be backed up."), true);
        if (!reduceMotion) {
            QVariantAnimation* animation = pausedAt(&note, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(note.warningAmount(), 0.0);
            EXPECT_LT(note.warningAmount(), 1.0);
            const QColor easing = note.label()->palette().color(QPalette::WindowText);
            // Part way, the ink must be neither of its two end colours, which shows that it is
            // blended and not switched.
            EXPECT_NE(easing, calm);
            EXPECT_NE(easing, Palette::caution());
            EXPECT_GT(textStart(), 0);
            // 15 is the full shift, 11 + 4, so a text that is still moving lies strictly between 0
            // and 15.
            EXPECT_LT(textStart(), 15);
            animation->setCurrentTime(animation->duration());
        }
        EXPECT_EQ(note.warningAmount(), 1.0);
        EXPECT_EQ(note.label()->palette().color(QPalette::WindowText), Palette::caution());
        EXPECT_EQ(textStart(), 15);

        // Going back, the triangle stays while it fades, and goes at the end.
        note.setNote(QStringLiteral("Everything is backed up."), false);
        // Collected while the warning stands, so the triangle is among the children whether or not
        // it is visible later on.
        const QList<QWidget*> children = note.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto triangleShown = [&] {
            for (QWidget* child : children) {
                // Any visible child other than the label counts as the triangle. `isVisibleTo`
                // looks only at what is hidden between the child and the note, so the result does
                // not depend on the host being on screen.
                if (child != note.label() && child->isVisibleTo(&note))
                    return true;
            }
            return false;
        };
        if (!reduceMotion) {
            QVariantAnimation* animation = pausedAt(&note, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_TRUE(triangleShown());
            EXPECT_GT(textStart(), 0);
            EXPECT_LT(textStart(), 15);
            animation->setCurrentTime(animation->duration());
        }
        EXPECT_FALSE(triangleShown());
        EXPECT_EQ(note.label()->palette().color(QPalette::WindowText), calm);
        EXPECT_EQ(textStart(), 0);
    }
}

TEST_F(BackupSheetMotionTests, ASheetsHeightAndTheRowsBelowAChangeEaseToTheirPlacesOrMoveAtOnce)
{
    // A sheet in a first state, and a change that shows or hides rows above `below` and the buttons at the bottom
    // (in a row of their own), over a curve of `duration` ms.
    struct Built {
        // Owns the widgets that `below` and `bottom` point to, and the sheet that `change`
        // captured. None of the three may be used once this is gone.
        std::unique_ptr<BackupSheet> sheet;
        QWidget* below;
        QWidget* bottom;
        std::function<void()> change;
    };
    struct Case {
        const char* name;
        int duration;
        // A function and not a finished sheet, because each case runs twice and needs a fresh
        // sheet in its first state both times.
        std::function<Built(QWidget*)> build;
    };
    const auto exportSheet = [](QWidget* host) {
        auto sheet = std::make_unique<BackupExportSheet>(BackupExportServices {}, host);
        // The scope block, under the encryption and passphrase blocks.
        QWidget* below = sheet->scopeHint()->parentWidget();
        return std::make_pair(std::move(sheet), below);
    };
    const Case cases[] = {
        {"choosing None hides the passphrase fields", 200,
            [&](QWidget* host) {
                auto [sheet, below] = exportSheet(host);
                // Taken before the move: braces are evaluated from left to right, so `sheet` is
                // already empty when `primaryButton()` is asked for. Moving the pointer leaves the
                // sheet itself where it is, so `raw` and `below` stay valid.
                BackupExportSheet* raw = sheet.get();
                return Built {std::move(sheet), below, raw->primaryButton(),
                    [raw] { raw->setEncryption(BackupEncryptionMode::None); }};
            }},
        {"choosing a passphrase again shows them", 200,
            [&](QWidget* host) {
                auto [sheet, below] = exportSheet(host);
                BackupExportSheet* raw = sheet.get();
                // Set before the sheet opens, so that the measured change is the fields coming
                // back and not their going.
                raw->setEncryption(BackupEncryptionMode::None);
                return Built {std::move(sheet), below, raw->primaryButton(),
                    [raw] { raw->setEncryption(BackupEncryptionMode::Passphrase); }};
            }},
        {"the mismatch hint comes", 120,
            [&](QWidget* host) {
                auto [sheet, below] = exportSheet(host);
                BackupExportSheet* raw = sheet.get();
                // Typed beforehand with the confirmation still empty, which shows no hint. The "b"
                // of the change then differs from "apple" and brings the hint.
                raw->passphraseField()->setText(QStringLiteral("apple"));
                return Built {std::move(sheet), below, raw->primaryButton(),
                    [raw] { raw->confirmField()->setText(QStringLiteral("b")); }};
            }},
        {"the restore sheet asks for the passphrase", 200,
            [](QWidget* host) {
                auto sheet = std::make_unique<BackupRestoreSheet>(
                    QStringLiteral("/backups/a.tovanelbak"), BackupRestoreServices {}, [] {}, host);
                BackupRestoreSheet* raw = sheet.get();
                // The starting state, without a passphrase field, so that the second plan adds the
                // rows whose easing is measured.
                raw->applyKeyPlan(RestoreKeyPlan::probing());
                QWidget* below = raw->modeSubtitle()->parentWidget();
                return Built {std::move(sheet), below, raw->primaryButton(), [raw] {
                                  raw->applyKeyPlan(RestoreKeyPlan {RestoreKeyPlan::Kind::needsPassphrase, {}});
                              }};
            }},
    };
    // Handling one event can post others, such as a layout request that follows a change of
    // visibility, so a single pass may leave work behind.
    const auto settle = [] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Declared outside the inner loop: the animated round fills it, and the reduced one
        // compares its own height with it.
        std::optional<int> settledHeight;
        for (const bool reduceMotion : {false, true}) {
            SCOPED_TRACE(reduceMotion ? "reduce motion" : "animated");
            show(reduceMotion);
            Built built = test.build(&host);
            built.sheet->open();
            settle();
            const int heightBefore = built.sheet->height();
            const int rowBefore = built.below->y();
            const int bottomBefore = built.bottom->y();
            built.change();
            settle();
            // Looked up by its object name. It has to exist under reduce motion too, where it is
            // expected to stand still.
            auto* easing = built.sheet->findChild<QVariantAnimation*>(QStringLiteral("backup.columnEasing"));
            ASSERT_NE(easing, nullptr);
            if (!reduceMotion) {
                ASSERT_EQ(easing->state(), QAbstractAnimation::Running);
                EXPECT_EQ(easing->duration(), test.duration);
                easing->pause();
                // A third of the way, in whole milliseconds: 66 for a curve of 200, 40 for one of
                // 120.
                easing->setCurrentTime(test.duration / 3);
                const int heightBetween = built.sheet->height();
                const int rowBetween = built.below->y();
                const int bottomBetween = built.bottom->y();
                easing->setCurrentTime(test.duration);
                const int heightAfter = built.sheet->height();
                const int rowAfter = built.below->y();
                const int bottomAfter = built.bottom->y();
                EXPECT_NE(heightAfter, heightBefore);
                // The product is positive only when the middle value lies strictly between the two
                // ends, whether the sheet grows or shrinks. With 400, 430 and 460 it is 30 * 30 =
                // 900; an overshoot to 470 gives 70 * -10, and a value that has not moved gives 0.
                EXPECT_GT((heightBetween - heightBefore) * (heightAfter - heightBetween), 0);
                EXPECT_GT((rowBetween - rowBefore) * (rowAfter - rowBetween), 0);
                EXPECT_GT((bottomBetween - bottomBefore) * (bottomAfter - bottomBetween), 0);
                // The buttons keep their distance to the sheet's lower edge all the way.
                EXPECT_EQ(heightBetween - bottomBetween, heightAfter - bottomAfter);
            }
            // Holds for both rounds: the animated curve was driven to its end, and under reduce
            // motion none may be running.
            EXPECT_EQ(easing->state(), QAbstractAnimation::Stopped);
            EXPECT_NE(built.sheet->height(), heightBefore);
            // Settled, the sheet fits its rows exactly, and the same height whether it eased or not.
            EXPECT_EQ(built.sheet->height(), built.sheet->layout()->totalSizeHint().height());
            if (settledHeight) {
                EXPECT_EQ(built.sheet->height(), *settledHeight);
            }
            settledHeight = built.sheet->height();
            built.sheet->reject();
        }
    }
}

} // namespace
