// The popup in every shipped language: its header and filter bar, the list, its empty states and its footer, at
// its first size and at its smallest. No text wider than its label.

#include "TranslatedLayout.h"
#include "detail/DetailPage.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "ui/ViewEnvironment.h"

#include <QDateTime>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Four clips that differ in what a row has to show: plain text, a pinned one, a link with a note
// and a colour, copied from 1 to 200 minutes ago. None is an image, which the "images only" scene
// relies on.
QList<ClipboardEntry> items()
{
    ClipboardEntry pinned = layoutClip(ClipboardContentType::Text, QStringLiteral("Meeting notes for Thursday"), 3);
    pinned.isPinned = true;
    ClipboardEntry noted = layoutClip(ClipboardContentType::Link, QStringLiteral("https://example.org/guides"), 30);
    noted.note = QStringLiteral("the guide");
    return {layoutClip(ClipboardContentType::Text, QStringLiteral("Bring the agenda"), 1), pinned, noted,
        layoutClip(ClipboardContentType::Color, QStringLiteral("#3A7BD5"), 200)};
}

// The popup at a size over a history; `prepare` may then act on the model.
LayoutScene popupScene(
    const QString& name, QSize size, QList<ClipboardEntry> entries, std::function<void(PopupModel&)> prepare = {})
{
    // The size is part of the name, as in "popup, no match, 360×420", so a failure tells the two
    // sizes apart.
    return {QStringLiteral("popup, %1, %2×%3").arg(name).arg(size.width()).arg(size.height()),
        [size, entries, prepare]() -> std::unique_ptr<QWidget> {
            // The world is on the heap because the model, the root view and the panel use it after
            // this function returns. The panel's destroyed signal frees it.
            auto* world = new PopupWorld;
            world->history.setEntries(entries);
            world->model = std::make_unique<PopupModel>(world->history, &world->collections, &world->contexts);
            auto* root = new PopupRootView(*world->model, world->settings, nullptr, {}, {});
            auto panel = std::make_unique<PopupPanel>(root);
            QObject::connect(panel.get(), &QObject::destroyed, [world] { delete world; });
            DetailPage::install(*root);
            ViewEnvironment::setOverride(panel.get(), [](ViewEnvironment& e) {
                e.colorScheme = ColorScheme::light;
                e.reduceMotion = true;
            });
            // An explicit resize also keeps the shared check from adjusting the panel to its size
            // hint.
            panel->resize(size);
            panel->show();
            settleViews();
            // The model is changed once the popup is shown and settled, so the view reaches the
            // state through its own updates. The second settling lets those land before the texts
            // are measured.
            if (prepare) {
                prepare(*world->model);
                settleViews();
            }
            return panel;
        }};
}

} // namespace

TEST_F(TranslatedLayout, Popup)
{
    QList<LayoutScene> scenes;
    // Five states at two sizes make ten scenes, and each scene is built anew for each language.
    for (const QSize size : {QSize(480, 600), QSize(360, 420)}) {
        scenes.append(popupScene(QStringLiteral("four items"), size, items()));
        scenes.append(popupScene(QStringLiteral("kept on top"), size, items(),
            [](PopupModel& model) { model.layers().setKeepWindowOpen(true); }));
        scenes.append(popupScene(QStringLiteral("no history"), size, {}));
        // No text or note among the items contains a "z", so this query leaves the list empty
        // while the history is not.
        scenes.append(popupScene(QStringLiteral("no match"), size, items(),
            [](PopupModel& model) { model.search().setQuery(QStringLiteral("zzzz")); }));
        scenes.append(popupScene(QStringLiteral("images only"), size, items(),
            [](PopupModel& model) { model.search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image)); }));
    }
    expectEverythingFits(scenes);
}
