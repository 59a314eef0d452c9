// Writes the settings window's views as PNG files into the folder given as the first argument (default: a new
// temporary folder), one file per state, scheme and display scale. Run with QT_QPA_PLATFORM=offscreen.

#include "AutoBackupGallery.h"
#include "BackupGallery.h"
#include "BackupMotionGallery.h"
#include "GalleryPanel.h"
#include "ShortcutsGallery.h"
#include "StorageGallery.h"
#include "platform/EnglishTranslator.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/SettingsTab.h"
#include "settings/ThemeTokens.h"
#include "settings/ui/AddAppPicker.h"
#include "settings/ui/ApplicationChooser.h"
#include "settings/ui/FollowAppScopeSection.h"
#include "settings/ui/GeneralSettingsView.h"
#include "settings/ui/SettingsView.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

using namespace tovanel;

namespace {

// One look in which every picture is taken. The suffix ends each file name and must differ between
// variants, or a later picture would overwrite an earlier one.
struct Variant {
    ColorScheme scheme;
    // Enlarges nothing in the views built here, since save ignores it and environmentFor leaves it
    // out. The storage pictures do use it, as their interface scale.
    double scale;
    QString suffix;
};

// Each call makes a new id, so two contexts for the same application remain distinct. The one name
// serves as both application and context name.
AppContext contextFor(const QString& bundleID, const QString& name)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = bundleID;
    context.appName = name;
    context.name = name;
    return context;
}

// Handling an event may post another, such as a repaint after a layout change, so several passes
// are made. None of them waits, so a timer that is due later is not served here.
void settle()
{
    for (int i = 0; i < 6; ++i)
        QApplication::processEvents();
}

// The settings window is an ordinary window, which the desktop's scale factor enlarges as a whole: pictures at a
// display scale come from a run under QT_SCALE_FACTOR.
bool save(QWidget& widget, const QString& path, double)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

void environmentFor(QWidget* root, const Variant& variant)
{
    // "Interface size" scales the popup alone; the 1.25 pictures are the window on a display scaled by 1.25.
    ViewEnvironment::setOverride(root, [scheme = variant.scheme](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
    });
}

// Stands in for the desktop: the lists come from the arguments instead of real contexts and
// running programs. The lambdas hold copies because they are called after this function has
// returned.
FollowAppScopeServices followApp(const QList<AppContext>& contexts, int candidates)
{
    FollowAppScopeServices services;
    services.contexts = [contexts] { return contexts; };
    services.runningApplications = [candidates](QObject*, std::function<void(QList<ContextAppSource>)> answer) {
        const QStringList names {"Terminal", "Text Editor", "Web Browser", "Mail", "Calendar", "Music", "Notes",
            "Files", "Calculator", "Image Viewer", "Spreadsheet"};
        QList<ContextAppSource> apps;
        // Three candidates are Terminal, Text Editor and Web Browser, with the ids
        // org.example.app0 to app2. Beyond the eleven names, the fallback is "App 11" and so on.
        for (int i = 0; i < candidates; ++i)
            apps.append({QStringLiteral("org.example.app%1").arg(i), names.value(i, QStringLiteral("App %1").arg(i))});
        // Answers before the call returns, so a caller must be ready for its callback to run at
        // once.
        answer(apps);
    };
    services.ownIdentity = QStringLiteral("io.tovanel.Tovanel");
    return services;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the translator is installed and before any widget is made.
    QApplication application(argc, argv);
    // Counted texts read as the application shows them ("1 clip").
    EnglishTranslator::installForApplication();
    // A fixed version, so a view that shows it looks the same from run to run.
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    // Done before the first view is built, so the desktop's own motion setting does not decide how
    // the pictures look.
    DesktopMotionSetting::disableForTesting();
    const QString out = gallery::prepareOutput(argc, argv);
    const QList<Variant> variants {
        {ColorScheme::light, 1.0, QStringLiteral("light")},
        {ColorScheme::dark, 1.0, QStringLiteral("dark")},
        {ColorScheme::light, 1.25, QStringLiteral("light@1.25")},
        {ColorScheme::dark, 1.25, QStringLiteral("dark@1.25")},
    };
    bool ok = true;
    for (const Variant& variant : variants) {
        // Each variant starts from empty settings held in memory. Within a variant, the window,
        // the faces and the pickers all share this one settings object, so the order of the
        // sections below matters.
        testing::InMemoryUserDefaults defaults;
        AppSettings settings(defaults, {});
        SettingsNavigation navigation;
        const QList<AppContext> contexts {contextFor(QStringLiteral("org.example.mail"), QStringLiteral("Mail"))};
        GeneralSettingsServices services;
        services.shippedLanguages = {QStringLiteral("en")};
        // Does nothing, so no control in the view can restart the gallery.
        services.relaunch = [] {};
        services.followApp = followApp(contexts, 3);

        // The window at its minimum size, top of the General tab, then scrolled to the middle and the bottom.
        SettingsView view(settings, navigation,
            {{SettingsTab::general, [&] { return new GeneralSettingsView(settings, services); }}});
        environmentFor(&view, variant);
        view.resize(480, 460);
        view.show();
        ok &= save(view, out + QStringLiteral("/window-minimum-%1.png").arg(variant.suffix), variant.scale);
        view.resize(560, 560);
        ok &= save(view, out + QStringLiteral("/general-top-%1.png").arg(variant.suffix), variant.scale);
        QScrollBar* bar = view.scrollArea()->verticalScrollBar();
        for (const int step : {1, 2, 3}) {
            // The stops are 420, 840 and 1260, held to the end of the range: with a maximum of
            // 1000 they become 420, 840 and 1000.
            bar->setValue(std::min(bar->maximum(), step * 420));
            ok &= save(
                view, out + QStringLiteral("/general-scrolled%1-%2.png").arg(step).arg(variant.suffix), variant.scale);
        }

        // The follow-app section's faces on a panel of the window's width.
        const auto face = [&](const QString& name, bool on, FollowAppScopeMode mode, QList<ContextAppSource> apps,
                              QList<AppContext> withContexts) {
            // All three values are set for every face, so nothing from the face before shows
            // through. They are set before the section is built, which then starts out in the
            // wanted state.
            settings.setFollowAppScope(on);
            settings.setFollowAppScopeMode(mode);
            settings.setFollowAppScopeApps(apps);
            // A new panel for each face. It owns the section and the layout, which go with it at
            // the end of the call.
            gallery::Panel panel;
            environmentFor(&panel, variant);
            auto* column = new QVBoxLayout(&panel);
            column->setContentsMargins(0, 8, 0, 8);
            column->addWidget(new FollowAppScopeSection(settings, followApp(withContexts, 3), &panel));
            column->addStretch(1);
            // A provisional height. Only after the layout has settled can the column tell how much
            // height its wrapped text needs at this width.
            panel.resize(480, 100);
            panel.show();
            settle();
            // Fits the panel to its content at a width of 480, but never lower than 60.
            panel.resize(480, std::max(60, column->totalHeightForWidth(480)));
            ok &= save(panel, out + QStringLiteral("/followapp-%1-%2.png").arg(name, variant.suffix), variant.scale);
        };
        QList<ContextAppSource> many;
        // The id is the name without spaces, so "Text Editor" becomes org.example.TextEditor.
        for (const char* name : {"Terminal", "Text Editor", "Web Browser", "Calendar", "Music", "Notes", "Files"})
            many.append(
                {QStringLiteral("org.example.") + QString::fromLatin1(name).remove(' '), QString::fromLatin1(name)});
        // The only face with following switched off. The next has it on with neither apps nor
        // contexts, and the last two show three and then seven chosen apps.
        face(QStringLiteral("contexts"), false, FollowAppScopeMode::allApps, {}, contexts);
        face(QStringLiteral("warning"), true, FollowAppScopeMode::onlySelected, {}, {});
        face(QStringLiteral("list"), true, FollowAppScopeMode::onlySelected, many.mid(0, 3), contexts);
        face(QStringLiteral("folded"), true, FollowAppScopeMode::allApps, many, contexts);

        // The picker with 3 and 9 candidates.
        for (const int count : {3, 9}) {
            // Clears what the last face left behind, which was seven chosen apps. The picker must
            // open with none chosen, or some candidates could be treated as already added.
            settings.setFollowAppScope(true);
            settings.setFollowAppScopeApps({});
            gallery::Panel host;
            environmentFor(&host, variant);
            // A child of the host, yet it lives on the stack. Being declared after the host, it is
            // destroyed first and detaches itself; in the other order the host would delete a
            // stack object.
            FollowAppScopeSection section(settings, followApp({}, count), &host);
            host.resize(480, 200);
            // The host has no layout, so the section is placed by hand at the height it asks for.
            section.setGeometry(0, 0, 480, section.sizeHint().height());
            host.show();
            section.toggleAddPicker();
            settle();
            // Asked for only after the toggle has settled. Without a picker no picture is taken
            // and the flag stays as it was.
            if (AddAppPicker* picker = section.picker()) {
                // The picker is pictured by itself, so it gets the scheme and theme directly.
                environmentFor(picker, variant);
                ok &= save(
                    *picker, out + QStringLiteral("/picker%1-%2.png").arg(count).arg(variant.suffix), variant.scale);
                picker->close();
            }
        }
        // The application chooser of "Add Application…", all listed and narrowed by typing.
        for (const QString& typed : {QString(), QStringLiteral("te")}) {
            ApplicationChooser chooser;
            environmentFor(&chooser, variant);
            QList<ContextAppSource> installed;
            for (const char* name : {"Text Editor", "Terminal", "Web Browser", "Calendar", "Music", "Notes", "Files",
                     "Calculator", "Image Viewer", "Spreadsheet", "Mail", "Settings"})
                installed.append({QStringLiteral("org.example.") + QString::fromLatin1(name).remove(' '),
                    QString::fromLatin1(name)});
            // The list goes in before the search text, so the typed text works on all twelve
            // applications. The empty text leaves the list whole.
            chooser.setApplications(installed);
            chooser.searchField()->setText(typed);
            chooser.show();
            ok &= save(chooser,
                out + QStringLiteral("/chooser-%1-%2.png").arg(typed.isEmpty() ? "all" : "typed", variant.suffix),
                variant.scale);
        }
        // These writers run even when an earlier picture failed, because &= evaluates its right
        // side in any case.
        ok &= writeStorageGallery(out, variant.scheme, variant.scale, variant.suffix);
        ok &= writeBackupGallery(out, variant.scheme, variant.scale, variant.suffix);
        ok &= writeBackupMotionGallery(out, variant.scheme, variant.scale, variant.suffix);
        ok &= writeAutoBackupGallery(out, variant.scheme, variant.scale, variant.suffix);
        ok &= writeShortcutsGallery(out, variant.scheme, variant.scale, variant.suffix);
    }
    // One failed save in any variant is enough for exit code 1, which a calling script can test.
    return ok ? 0 : 1;
}
