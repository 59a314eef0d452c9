// Every view that shows interface texts, drawn offscreen in each shipped language: no label's text may be wider than
// its label (cut or elided).

#include "TranslatedLayout.h"
#include "app/windows/CheatSheetController.h"
#include "app/windows/CheatSheetPanel.h"
#include "onboarding/CheatSheetCard.h"
#include "onboarding/OnboardingWindowController.h"
#include "platform/ShippedTranslations.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

QList<LayoutScene> cheatSheetScenes()
{
    QList<LayoutScene> scenes;
    for (const double scale : {1.0, 1.25}) {
        for (const CheatSheetTier tier : {CheatSheetTier::Essentials, CheatSheetTier::Full}) {
            scenes.append({QStringLiteral("cheat sheet %1 at %2")
                               .arg(tier == CheatSheetTier::Essentials ? "essentials" : "full")
                               .arg(scale),
                [scale, tier] {
                    auto window = themedWindow();
                    CheatSheetCardInputs inputs;
                    inputs.tier = tier;
                    inputs.maxHeight = 1200;
                    inputs.uiScale = scale;
                    auto* layout = new QVBoxLayout(window.get());
                    auto* card = new CheatSheetCard(
                        inputs, [] {}, [] {}, window.get());
                    card->setFixedSize(card->sizeHint());
                    layout->addWidget(card);
                    return window;
                }});
        }
    }
    return scenes;
}

// The cheat sheet's window is as tall as its card, at most the screen's visible height less its insets, and the card's
// rows scroll in a block whose height comes from that budget. In every language, at every interface size, on a tall
// and a short screen, the card fits its window whole: nothing is lost below its edge (in German at Large the full sheet
// once lost its last three rows).
TEST_F(TranslatedLayout, TheCheatSheetFitsItsWindowOrScrollsAtEverySizeInEveryLanguage)
{
    for (const QString& code : ShippedTranslations::codes()) {
        InterfaceLanguage language(code);
        for (const double scale : {0.9, 1.0, 1.15}) {
            for (const int visible : {1048, 760, 540}) {
                for (const CheatSheetTier tier : {CheatSheetTier::Essentials, CheatSheetTier::Full}) {
                    for (const CheatSheetContext context : {CheatSheetContext::list, CheatSheetContext::detail}) {
                        for (const bool translucent : {true, false}) {
                            // The controller's budgets for a screen of that visible height.
                            CheatSheetCardInputs inputs;
                            inputs.tier = tier;
                            inputs.context = context;
                            inputs.uiScale = scale;
                            inputs.maxHeight = visible - CheatSheetController::kHeightReserve;
                            inputs.maxCardHeight = visible - 2 * CheatSheetController::kScreenInset;
                            const QSize maximum(1900, int(inputs.maxCardHeight));
                            CheatSheetPanel panel(translucent);
                            panel.setCard(new CheatSheetCard(
                                inputs, [] {}, [] {}));
                            panel.fitCard(maximum);
                            const int fitted = panel.height();
                            panel.show();
                            settleViews();
                            // The window is the card's hint, bounded: the card fits while its hint does, and the hint
                            // it was fitted to is the one it keeps.
                            const int card = panel.card()->sizeHint().height();
                            const std::string what = code.toStdString() + " at " + std::to_string(scale) + " on "
                                + std::to_string(visible) + (tier == CheatSheetTier::Full ? ", full" : ", essentials")
                                + (context == CheatSheetContext::detail ? ", details" : ", list")
                                + (translucent ? ", translucent" : ", opaque");
                            EXPECT_LE(card, maximum.height()) << what;
                            EXPECT_EQ(fitted, std::min(card, maximum.height())) << what;
                        }
                    }
                }
            }
        }
    }
}

// The probe itself, on labels made to fail: a one-line label narrower than its text, a painted text elided to its
// width, a wrapping label shorter than its lines; and the same labels given their room.
TEST_F(TranslatedLayout, TheProbeFindsCutAndElidedLabels)
{
    const TextCatalogue catalogue = TextCatalogue::forLanguage(QStringLiteral("en"));
    const QString longText = QStringLiteral("Press any key to close");
    for (const bool room : {false, true}) {
        auto window = themedWindow();
        window->resize(300, 200);
        auto* label = new QLabel(longText, window.get());
        label->setGeometry(0, 0, room ? label->sizeHint().width() : 60, 20);
        auto* wrapping = new QLabel(longText + QStringLiteral(" ") + longText, window.get());
        wrapping->setWordWrap(true);
        wrapping->setGeometry(0, 40, 120, room ? wrapping->heightForWidth(120) : 10);
        auto* painted = new PaintedView([](const ViewEnvironment&) { return QSizeF(10, 10); },
            [longText, room](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
                painter.setFont(uiFont(12));
                const QString shown
                    = room ? longText : painter.fontMetrics().elidedText(longText, Qt::ElideRight, int(rect.width()));
                painter.drawText(rect, Qt::AlignLeft, shown);
            },
            window.get());
        painted->setGeometry(0, 100, room ? 200 : 70, 20);
        window->show();
        settleViews();
        const QList<TextFitProblem> problems = textFitProblems(window.get(), catalogue);
        if (room) {
            EXPECT_TRUE(problems.isEmpty()) << describe(problems).toStdString();
            continue;
        }
        QStringList kinds;
        for (const TextFitProblem& problem : problems)
            kinds.append(problem.what);
        EXPECT_GE(kinds.count(QStringLiteral("cut")), 2) << describe(problems).toStdString();
        EXPECT_EQ(kinds.count(QStringLiteral("elided")), 1) << describe(problems).toStdString();
    }
}

TEST_F(TranslatedLayout, CheatSheet)
{
    expectEverythingFits(cheatSheetScenes());
}

} // namespace

// The welcome window as it opens, with pasting available and not, and a long hot key in its card.
TEST_F(TranslatedLayout, WelcomeWindow)
{
    QList<LayoutScene> scenes;
    for (const bool trusted : {true, false}) {
        // The controller makes and owns the window; the scene's own window only holds it.
        auto welcome = std::make_shared<QPointer<OnboardingWindowController>>();
        scenes.append({QStringLiteral("welcome window, pasting %1").arg(trusted ? "works" : "unavailable"),
            [trusted, welcome]() -> std::unique_ptr<QWidget> {
                struct Holder final : QWidget {
                    InMemoryUserDefaults defaults;
                    AppSettings settings {defaults, {}};
                };
                auto holder = std::make_unique<Holder>();
                holder->resize(10, 10);
                holder->settings.setHotKeyCombo(
                    {40, HotKeyCombo::kCommand | HotKeyCombo::kOption | HotKeyCombo::kShift | HotKeyCombo::kControl,
                        QStringLiteral("K")});
                *welcome = new OnboardingWindowController(
                    {holder->settings, {[trusted] { return trusted; }, [] {}}, {}, [](QWidget*) {}, {}}, holder.get());
                return holder;
            },
            [welcome]() -> QList<QWidget*> {
                if (!*welcome)
                    return {nullptr};
                (*welcome)->show();
                ViewEnvironment::setOverride((*welcome)->window(), [](ViewEnvironment& e) { e.reduceMotion = true; });
                return {(*welcome)->window()};
            }});
    }
    expectEverythingFits(scenes);
}
