// Writes the history list in its states as PNG files into the folder given as the first argument (default: a new
// temporary folder), one file per state, scheme and scale. Run with QT_QPA_PLATFORM=offscreen.

#include "GalleryPanel.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListTableView.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

using namespace tovanel;

namespace {

using gallery::Panel;

// Builds each sample clip list in memory, shows it in a real history list widget under a chosen
// scheme, scale and theme, and saves what the widget paints. A scene wires store, models, window
// and list together in its constructor; the main loop then changes the state through the scene's
// model and grabs the window. Each picture gets a new scene, except the three note editor
// pictures, which follow one edit as it grows. Events have to be processed between a change and
// its grab, which the save step does itself.
ClipboardEntry item(const QString& text, bool pinned, double age, const QString& app = QString())
{
    ClipboardEntry e;
    e.id = QUuid::createUuid();
    e.text = text;
    e.isPinned = pinned;
    // The age is in seconds before now, so 86400 * 3 gives a clip from three days ago. Both times
    // are set alike: the clip counts as copied when it was created.
    e.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc()).addingSeconds(-age);
    e.copiedAt = e.createdAt;
    // An empty name leaves both source fields at their defaults; a given one serves as name and as
    // identifier.
    if (!app.isEmpty()) {
        e.sourceApp = app;
        e.sourceAppBundleID = app;
    }
    return e;
}

// Gives 20 clips: three pinned, three recent ones of differing looks, and 14 numbered fillers that
// are one to fourteen hours old. The unpinned ones are appended newest first. A kind or note is
// set through last(), so each such line must directly follow the append it belongs to.
QList<ClipboardEntry> sampleHistory()
{
    QList<ClipboardEntry> list;
    list << item(QStringLiteral("ssh deploy@build-07.internal"), true, 86400 * 3);
    list << item(QStringLiteral("Meeting notes: quarterly planning"), true, 86400 * 9);
    list << item(QStringLiteral("#3A7BD5"), true, 3600);
    list.last().kind = ClipboardContentType::Color;
    list << item(QStringLiteral("https://example.org/articles/painted-lists"), false, 30);
    list.last().kind = ClipboardContentType::Link;
    list << item(QStringLiteral("let total = rows.reduce(0, +)"), false, 300);
    list.last().kind = ClipboardContentType::Code;
    list << item(QStringLiteral("The quick brown fox jumps over the lazy dog"), false, 900);
    list.last().note = QStringLiteral("pangram for the font test");
    for (int i = 0; i < 14; ++i)
        list << item(QStringLiteral("Clip number %1 with some text to show").arg(i + 1), false, 3600.0 * (i + 1));
    return list;
}

// Owns everything one picture needs. Members are destroyed in reverse order, so the window goes
// first and takes the list with it while the model is still alive, and the history that the others
// point to goes last. Keep the declarations in this order.
struct Scene {
    ClipboardStore history;
    std::unique_ptr<CollectionStore> collections;
    std::unique_ptr<ContextStore> contexts;
    std::unique_ptr<PopupModel> model;
    std::unique_ptr<Panel> window;
    // Not owned here: the window is its parent and deletes it.
    HistoryList* list = nullptr;

    Scene(QList<ClipboardEntry> entries, bool table, ColorScheme scheme, double scale, ThemeID theme)
    {
        history.setEntries(std::move(entries));
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
        contexts = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
        model = std::make_unique<PopupModel>(history, collections.get(), contexts.get());
        // Runs each ranking job at once on the calling thread, so no result can arrive from
        // another thread after the picture is taken.
        model->results().ranking().setBackgroundRunner([](std::function<void()> job) { job(); });
        window = std::make_unique<Panel>();
        window->resize(480, 600);
        // Captures by value, because the override stays with the window after the constructor's
        // parameters are gone. It is set before the list is built, so the list finds the scheme,
        // scale and theme from its start.
        ViewEnvironment::setOverride(window.get(), [=](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.uiScale = scale;
            e.theme = ThemeTokens::resolve(theme, scheme);
            e.reduceMotion = true;
        });
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new HistoryList(model.get(), table, window.get());
        layout->addWidget(list);
        window->show();
        list->follow(nullptr);
        settle();
    }
    // Handling one event can post others, such as a layout followed by a repaint, so the queue is
    // worked through six times. It does not wait for timers that are not yet due.
    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    // Counts in the filtered results, not in the order of sampleHistory(). The ids are random, so
    // a row can only be named by its place; the index must lie within the results.
    QUuid at(int i) { return model->results().filteredEntries().at(i).id; }
    // Types into the focused row's note field key by key, as the keyboard would.
    void type(const QString& text)
    {
        // Lets the list create the note field first, as findChild sees only widgets that already
        // exist. Without such a field the call types nothing.
        settle();
        auto* field = list->findChild<QLineEdit*>(QStringLiteral("row.note.field"));
        if (!field)
            return;
        for (const QChar c : text) {
            // The key code is 0: the line edit inserts the event's text, so the character alone is
            // enough. sendEvent delivers at once and leaves ownership here, which is why the event
            // can live on the stack.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QApplication::processEvents();
        }
    }
    // Settles first, so callers can change the model and save straight away. The result is printed
    // and also returned, for the exit code.
    bool save(const QString& path)
    {
        settle();
        const bool ok = window->grab().save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        return ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any widget. It also removes the options Qt knows, such as -platform, from
    // argc and argv, so prepareOutput() sees only what is left.
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    const QList<std::pair<ThemeID, QString>> selectionThemes {{ThemeID::graphite, QStringLiteral("solid")},
        {ThemeID::iris, QStringLiteral("gradient")}, {ThemeID::porcelain, QStringLiteral("raised")},
        {ThemeID::arctic, QStringLiteral("tint")}};

    // Two schemes by three scales make six passes of 14 pictures, 84 files in all.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const double scale : {0.9, 1.0, 1.15}) {
            // Two fixed decimals keep the names even: light at 0.9 ends in "-light-0.90.png".
            const QString suffix
                = QStringLiteral("-%1-%2.png")
                      .arg(scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                      .arg(scale, 0, 'f', 2);
            {
                // Sections with quick-paste caps, a selected row, a hovered row with its wash, two marked rows.
                Scene s(sampleHistory(), true, scheme, scale, ThemeID::graphite);
                s.model->selection().setSelectedID(s.at(3));
                s.model->selection().setLastInteraction(PopupInteractionSource::Mouse);
                s.model->selection().setHoveredID(s.at(5));
                s.model->actionTargets().toggleMark(s.at(7));
                s.model->actionTargets().toggleMark(s.at(8));
                // Selects row 3 again after the marks, so that the picture does not depend on what
                // toggling does to the selection.
                s.model->selection().setSelectedID(s.at(3));
                // Unlike &&, &= still runs the save after an earlier failure, so one bad file does
                // not keep the rest from being written.
                ok &= s.save(out + QStringLiteral("/list-sections") + suffix);
            }
            for (const auto& [theme, name] : selectionThemes) {
                Scene s(sampleHistory(), true, scheme, scale, theme);
                s.model->selection().setSelectedID(s.at(4));
                ok &= s.save(out + QStringLiteral("/list-selection-") + name + suffix);
            }
            {
                // The field opens with its placeholder, then grows as the note is typed, up to its widest; in the
                // stacked list, the one users get unless they ask for the table.
                Scene s(sampleHistory(), false, scheme, scale, ThemeID::graphite);
                s.model->notes().beginInlineNoteEdit(s.at(5));
                ok &= s.save(out + QStringLiteral("/list-note-editor-empty") + suffix);
                s.type(QStringLiteral("pangram for the font"));
                ok &= s.save(out + QStringLiteral("/list-note-editor") + suffix);
                // Continues in the same field, so the note now reads "pangram for the font test,
                // typed well past the widest field".
                s.type(QStringLiteral(" test, typed well past the widest field"));
                ok &= s.save(out + QStringLiteral("/list-note-editor-long") + suffix);
            }
            {
                Scene s({}, true, scheme, scale, ThemeID::graphite);
                ok &= s.save(out + QStringLiteral("/empty-history") + suffix);
            }
            {
                // The keyring gave no keys: this run's history is kept in memory only.
                testing::InMemoryUserDefaults defaults;
                // Defaults and settings are declared before the scene and so outlive the list that
                // follows them. The same order holds in the next block.
                AppSettings settings(defaults, {});
                settings.setHistoryInMemoryOnly(true);
                Scene s({}, true, scheme, scale, ThemeID::graphite);
                // Replaces the null settings that the constructor made the list follow.
                s.list->follow(&settings);
                Scene::settle();
                ok &= s.save(out + QStringLiteral("/empty-history-in-memory") + suffix);
            }
            {
                // A Wayland desktop without a shortcuts portal: the hot key is heard only over X11 windows.
                testing::InMemoryUserDefaults defaults;
                AppSettings settings(defaults, {});
                settings.setHotKeyRoute(
                    HotKeyRoute {HotKeyRoute::Kind::xwaylandOnly, QStringLiteral("tovanel --toggle")});
                Scene s({}, true, scheme, scale, ThemeID::graphite);
                s.list->follow(&settings);
                Scene::settle();
                ok &= s.save(out + QStringLiteral("/empty-history-wayland-command") + suffix);
            }
            {
                Scene s(sampleHistory(), true, scheme, scale, ThemeID::graphite);
                // No sample text or note contains these words.
                s.model->search().setQuery(QStringLiteral("zebra crossing"));
                s.model->flushQuery();
                ok &= s.save(out + QStringLiteral("/empty-search") + suffix);
            }
            {
                Scene s(sampleHistory(), true, scheme, scale, ThemeID::graphite);
                // sampleHistory() gives no clip the image kind, so this filter has nothing of its
                // own to show.
                s.model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
                ok &= s.save(out + QStringLiteral("/empty-type") + suffix);
            }
            {
                Scene s(sampleHistory(), false, scheme, scale, ThemeID::graphite);
                s.model->selection().setSelectedID(s.at(4));
                ok &= s.save(out + QStringLiteral("/stacked") + suffix);
            }
        }
    }
    return ok ? 0 : 1;
}
