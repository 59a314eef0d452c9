/*
 * Takes pictures of the Shortcuts, Paste and Privacy tabs in prepared states and writes them as
 * PNG files. Every state goes through one helper, which builds fresh settings and a fresh window,
 * lets the state change the settings before the window exists, shows it, and then hands both to a
 * body that clicks, types and saves. Each save first runs the event loop for a while, so the
 * picture holds the outcome of the last change. Some states are saved as a run of overlapping
 * pages. One flag collects the result of all saves, so a failed picture does not stop the later
 * ones.
 */
#include "ShortcutsGallery.h"

#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/PasteSettingsView.h"
#include "settings/ui/PopupShortcutRecorder.h"
#include "settings/ui/PrivacySettingsView.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/ShortcutsSettingsView.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <cstdio>

using namespace tovanel;

namespace {

// Serves events for at least the given time, not just those already waiting, so timers that fall
// due meanwhile run too. The short sleep keeps an idle loop from using a whole processor core.
void settle(int milliseconds = 120)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// The display's scale comes from the environment the gallery runs in (QT_SCALE_FACTOR).
bool save(QWidget& widget, const QString& path, double)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The tab top to bottom, one window height at a time.
bool savePages(SettingsView& view, const QString& pathFor, double scale)
{
    bool ok = true;
    QScrollBar* bar = view.scrollArea()->verticalScrollBar();
    int page = 0;
    // Pages overlap by 120 pixels of window height: a window of 900 moves on by 780 each time. The
    // window must be taller than 120, or the offset would not advance.
    for (int offset = 0;; offset += view.height() - 120) {
        // The last page is held to the end of the scroll range. With a maximum of 1000 the pages
        // sit at 0, 780 and 1000; a tab that fits has a maximum of 0 and gives one page.
        bar->setValue(std::min(offset, bar->maximum()));
        // The path still carries a placeholder for the page number. The save runs even when an
        // earlier one failed, because &= does not short-circuit.
        ok &= save(view, pathFor.arg(page++), scale);
        if (offset >= bar->maximum())
            break;
    }
    return ok;
}

// Delivers the key straight to the target, whichever widget holds the focus. The event is handled
// before sendEvent returns, so it can live on the stack.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

bool writeShortcutsGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    const auto name = [&](const QString& state) { return out + QStringLiteral("/%1-%2.png").arg(state, suffix); };
    // Runs one state from start to end. Everything it builds lives on its stack and is destroyed
    // in reverse order, so the view goes before the navigation, services, settings and defaults it
    // was given. The body must not keep references to its arguments.
    const auto withTab = [&](SettingsTab tab, int height, const std::function<void(AppSettings&)>& prepare,
                             const std::function<void(AppSettings&, SettingsView&)>& body) {
        testing::InMemoryUserDefaults defaults;
        AppSettings settings(defaults, {});
        // Gives each state the same hot key. It is set ahead of prepare, so a state could still
        // replace it.
        settings.setHotKeyCombo(HotKeyCombo {49, HotKeyCombo::kOption, QStringLiteral("Space")});
        prepare(settings);
        SettingsNavigation navigation;
        navigation.setTab(tab);
        PrivacySettingsServices privacy;
        // Answers at once, inside the call, so the names need no real application lookup. Two
        // identifiers have names, and any other gets nullopt.
        privacy.loadNames = [](QObject*, std::function<void(PrivacySettingsServices::NameLookup)> ready) {
            ready([](const QString& id) -> std::optional<QString> {
                if (id == QStringLiteral("org.gnome.TextEditor"))
                    return QStringLiteral("Text Editor");
                if (id == QStringLiteral("org.keepassxc.KeePassXC"))
                    return QStringLiteral("KeePassXC Password Safe with a Rather Long Name for Wrapping");
                return std::nullopt;
            });
        };
        SettingsView view(settings, navigation,
            {
                {SettingsTab::general, [] { return new QWidget; }},
                {SettingsTab::shortcuts, [&] { return new ShortcutsSettingsView(settings); }},
                {SettingsTab::paste, [&] { return new PasteSettingsView(settings); }},
                {SettingsTab::privacy, [&] { return new PrivacySettingsView(settings, privacy); }},
            });
        // Set before the window is shown, so its first painting already has the scheme. Reduced
        // motion keeps half-finished animations out of the pictures.
        ViewEnvironment::setOverride(&view, [scheme](ViewEnvironment& e) {
            e.colorScheme = scheme;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
            e.reduceMotion = true;
        });
        view.resize(560, height);
        view.show();
        QApplication::setActiveWindow(&view);
        settle(200);
        body(settings, view);
    };
    const auto nothing = [](AppSettings&) {};

    const auto pages = [&](const QString& state) {
        // Puts a literal %1 where the page number goes, for savePages to fill in. All three
        // arguments are replaced in one pass, so the inserted %1 survives: "shortcuts-rest" and
        // "light" give shortcuts-rest-%1-light.png, and page 0 becomes shortcuts-rest-0-light.png.
        return out + QStringLiteral("/%1-%2-%3.png").arg(state, QStringLiteral("%1"), suffix);
    };
    withTab(SettingsTab::shortcuts, 900, nothing, [&](AppSettings&, SettingsView& view) {
        ok &= savePages(view, pages(QStringLiteral("shortcuts-rest")), scale);
    });
    withTab(SettingsTab::shortcuts, 900, nothing, [&](AppSettings&, SettingsView& view) {
        // The cast holds because withTab selected the shortcuts tab, whose factory builds this
        // type.
        auto* tab = qobject_cast<ShortcutsSettingsView*>(view.tabView());
        tab->hotKeyRecorder()->click();
        tab->recorder(PopupShortcut::togglePin)->click();
        tab->recorder(PopupShortcut::deleteItem)->click();
        ok &= savePages(view, pages(QStringLiteral("shortcuts-armed")), scale);
        // The same window goes on to the second set of pages, so its state carries over from the
        // first.
        tab->hotKeyRecorder()->click();
        tab->recorder(PopupShortcut::deleteItem)->click();
        PopupShortcutRecorder* copy = tab->recorder(PopupShortcut::copySelected);
        copy->click();
        // Each of the three recorders is clicked before it gets its chord: plain Q, then Ctrl+P,
        // then Ctrl+1. Only the plain key brings text with it.
        press(copy, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        PopupShortcutRecorder* filter = tab->recorder(PopupShortcut::filterText);
        filter->click();
        press(filter, Qt::Key_P, Qt::ControlModifier, QString());
        PopupShortcutRecorder* find = tab->recorder(PopupShortcut::findNext);
        find->click();
        press(find, Qt::Key_1, Qt::ControlModifier, QString());
        ok &= savePages(view, pages(QStringLiteral("shortcuts-refusals")), scale);
    });
    // A desktop without a tray: the armed hot-key recorder says the shortcut stays.
    withTab(
        SettingsTab::shortcuts, 900, [](AppSettings& settings) { settings.setTrayUnavailable(true); },
        [&](AppSettings&, SettingsView& view) {
            qobject_cast<ShortcutsSettingsView*>(view.tabView())->hotKeyRecorder()->click();
            ok &= save(view, name(QStringLiteral("shortcuts-armed-no-tray")), scale);
        });
    withTab(
        SettingsTab::shortcuts, 900,
        [](AppSettings& settings) {
            // The warning and the changed bindings share one set of pages. One shortcut is rebound
            // and another unbound, so both ways of departing from the defaults are present.
            settings.setHotKeyUnavailable(true);
            PopupBindings rebound;
            rebound.setOverride(
                PopupChord {QStringLiteral("c"), true, true, false, false}, PopupShortcut::copySelected);
            rebound.unbind(PopupShortcut::togglePin);
            settings.setPopupBindings(rebound);
        },
        [&](AppSettings&, SettingsView& view) {
            ok &= savePages(view, pages(QStringLiteral("shortcuts-warning-reset")), scale);
        });
    // A Wayland desktop: the hot key through its shortcuts portal, and without one the command to bind.
    for (const auto& [state, kind] : {std::pair {QStringLiteral("shortcuts-wayland-portal"), HotKeyRoute::Kind::portal},
             std::pair {QStringLiteral("shortcuts-wayland-command"), HotKeyRoute::Kind::xwaylandOnly}}) {
        withTab(
            SettingsTab::shortcuts, 900,
            [kind](AppSettings& settings) {
                // Both routes carry the same command, so the two pictures differ only through the
                // kind.
                settings.setHotKeyRoute(HotKeyRoute {kind, QStringLiteral("tovanel --toggle")});
            },
            [&, state](AppSettings&, SettingsView& view) { ok &= save(view, name(state), scale); });
    }
    withTab(SettingsTab::paste, 560, nothing,
        [&](AppSettings&, SettingsView& view) { ok &= save(view, name(QStringLiteral("paste")), scale); });
    withTab(SettingsTab::privacy, 900, nothing,
        [&](AppSettings&, SettingsView& view) { ok &= save(view, name(QStringLiteral("privacy-empty")), scale); });
    withTab(
        SettingsTab::privacy, 900,
        [](AppSettings& settings) {
            settings.setClearOnLock(true);
            settings.setBlurSensitive(false);
            // The first two identifiers have names in loadNames above, the second one long enough
            // to wrap. The third gets nullopt there, so its chip is built without a name.
            settings.setExcludedAppBundleIDs({"org.gnome.TextEditor", "org.keepassxc.KeePassXC",
                "com.example.enterprise.secrets.VeryLongIdentifierOfAnApplicationNoLongerInstalled"});
        },
        [&](AppSettings&, SettingsView& view) { ok &= save(view, name(QStringLiteral("privacy-chips")), scale); });
    return ok;
}
