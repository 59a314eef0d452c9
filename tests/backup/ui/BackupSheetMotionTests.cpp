// How the backup sheets' states move: a check box crossfades to its new state, a note's warning ink and triangle fade.
// Each is driven by hand to a point of its curve (no clock is read), and each happens at once under reduce motion.

#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupNoteRow.h"
#include "settings/ThemePalette.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/EasedFlag.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The animation of an eased state under `owner`, stopped at `milliseconds` from its start when it runs; null when
// none runs.
QVariantAnimation* pausedAt(QObject* owner, int milliseconds)
{
    QList<QVariantAnimation*> animations;
    for (EasedFlag* flag : owner->findChildren<EasedFlag*>())
        animations += flag->findChildren<QVariantAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (QVariantAnimation* animation : std::as_const(animations)) {
        if (animation->state() != QAbstractAnimation::Running)
            continue;
        animation->pause();
        animation->setCurrentTime(milliseconds);
        return animation;
    }
    return nullptr;
}

class BackupSheetMotionTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DesktopMotionSetting::disableForTesting(); }

    void show(bool reduceMotion)
    {
        host.resize(560, 560);
        ViewEnvironment::setOverride(
            &host, [reduceMotion](ViewEnvironment& environment) { environment.reduceMotion = reduceMotion; });
        host.show();
    }

    QWidget host;
};

TEST_F(BackupSheetMotionTests, ACheckCrossfadesToItsNewStateOrChangesAtOnce)
{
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
            QVariantAnimation* animation = pausedAt(&list, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(list.checkedAmount(0), 0.0);
            EXPECT_LT(list.checkedAmount(0), 1.0);
            animation->setCurrentTime(animation->duration());
        }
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
        const QColor calm = note.label()->palette().color(QPalette::WindowText);

        note.setNote(QStringLiteral("Nothing will be backed up."), true);
        if (!reduceMotion) {
            QVariantAnimation* animation = pausedAt(&note, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(note.warningAmount(), 0.0);
            EXPECT_LT(note.warningAmount(), 1.0);
            const QColor easing = note.label()->palette().color(QPalette::WindowText);
            EXPECT_NE(easing, calm);
            EXPECT_NE(easing, Palette::caution());
            animation->setCurrentTime(animation->duration());
        }
        EXPECT_EQ(note.warningAmount(), 1.0);
        EXPECT_EQ(note.label()->palette().color(QPalette::WindowText), Palette::caution());

        // Going back, the triangle stays while it fades, and goes at the end.
        note.setNote(QStringLiteral("Everything is backed up."), false);
        const QList<QWidget*> children = note.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto triangleShown = [&] {
            for (QWidget* child : children) {
                if (child != note.label() && child->isVisibleTo(&note))
                    return true;
            }
            return false;
        };
        if (!reduceMotion) {
            QVariantAnimation* animation = pausedAt(&note, 60);
            ASSERT_NE(animation, nullptr);
            EXPECT_TRUE(triangleShown());
            animation->setCurrentTime(animation->duration());
        }
        EXPECT_FALSE(triangleShown());
        EXPECT_EQ(note.label()->palette().color(QPalette::WindowText), calm);
    }
}

} // namespace
