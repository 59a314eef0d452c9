/*
 * Puts the application in one shipped language at a time, shows windows in it and checks that
 * their texts fit. For a language, the check builds a scene's window, shows it, lets the event
 * loop settle, asks the scene for any further windows it opens, and probes them against that
 * language's text catalogue. Windows are built after the language is installed and destroyed
 * before it is removed, so a view takes its texts from the right translators. The font families
 * are pinned for the whole suite, because the measured widths depend on them.
 */
#include "TranslatedLayout.h"

#include "platform/MainThread.h"
#include "platform/ShippedTranslations.h"
#include "settings/ThemeTokens.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPointer>
#include <QScrollArea>
#include <QTranslator>

namespace tovanel::testing {

namespace {

// What a title bar's icon and buttons take at least, beside the title.
constexpr int kTitleBarControls = 100;

} // namespace

// The translators already on the application are noted before the body installs more, so the
// destructor can tell its own from those that were there.
InterfaceLanguage::InterfaceLanguage(const QString& code)
    : m_before(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
{
    ShippedTranslations::installForApplication({code});
}

InterfaceLanguage::~InterfaceLanguage()
{
    // findChildren returns a list of its own, so deleting translators inside the loop does not
    // disturb it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (m_before.contains(translator))
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

ClipboardEntry layoutClip(ClipboardContentType kind, const QString& text, int minutesAgo)
{
    ClipboardEntry entry;
    // A name-based id: the same text and kind give the same id on each run, whatever the age. Two
    // clips that share both would therefore share an id.
    entry.id = QUuid::createUuidV5(QUuid(), text + QString::number(int(kind)));
    entry.kind = kind;
    entry.text = text;
    // Minutes become negative seconds: 3 minutes ago adds -180.
    entry.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
    entry.createdAt = entry.copiedAt;
    entry.sourceApp = QStringLiteral("Text Editor");
    entry.sourceAppBundleID = QStringLiteral("org.gnome.TextEditor");
    return entry;
}

void settleViews()
{
    // One pass is not enough, since handling an event can post further events or queue work for
    // the main thread.
    for (int i = 0; i < 6; ++i) {
        QApplication::processEvents();
        drainMainThread(5);
    }
}

std::unique_ptr<QWidget> themedWindow(double scale)
{
    auto window = std::make_unique<QWidget>();
    ViewEnvironment::setOverride(window.get(), [scale](ViewEnvironment& e) {
        e.colorScheme = ColorScheme::light;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, ColorScheme::light);
        e.reduceMotion = true;
        e.animationsArmed = false;
        e.uiScale = scale;
    });
    return window;
}

void TranslatedLayout::SetUpTestSuite()
{
    // Inter, as every picture and test; TOVANEL_LAYOUT_FONT names another to try the views with (a desktop's own).
    pinFontFamilies(
        qEnvironmentVariable("TOVANEL_LAYOUT_FONT", QStringLiteral("Inter")), QStringLiteral("DejaVu Sans Mono"));
    DesktopMotionSetting::disableForTesting();
}

void TranslatedLayout::TearDownTestSuite()
{
    pinFontFamilies({}, {});
}

void TranslatedLayout::expectEverythingFits(const QList<LayoutScene>& scenes)
{
    for (const QString& code : ShippedTranslations::codes()) {
        // Declared before the scenes' windows, so it is destroyed after them at the end of the
        // round, and also when the assertion below returns early.
        InterfaceLanguage language(code);
        const TextCatalogue catalogue = TextCatalogue::forLanguage(code);
        // A missing or nearly empty catalogue would leave the probe little to compare with, and
        // the test could pass without having looked.
        ASSERT_GT(catalogue.size(), 500) << code.toStdString();
        for (const LayoutScene& scene : scenes) {
            std::unique_ptr<QWidget> window = scene.make();
            // Qt sets WA_Resized on an explicit resize, so a scene that chose its size keeps it
            // and the others take their size hint.
            if (window->size().isEmpty() || !window->testAttribute(Qt::WA_Resized))
                window->adjustSize();
            window->show();
            settleViews();
            // Guarded pointers, because a window may go while the loop settles; it then reads as
            // null and is skipped below.
            QList<QPointer<QWidget>> windows {window.get()};
            if (scene.extraWindows) {
                for (QWidget* extra : scene.extraWindows()) {
                    EXPECT_NE(extra, nullptr) << code.toStdString() << ", " << scene.name.toStdString()
                                              << ": the window it opens did not open";
                    windows.append(extra);
                }
                settleViews();
            }
            for (const QPointer<QWidget>& shown : windows) {
                if (!shown)
                    continue;
                // Pictures of every scene to look at, when asked for (a folder).
                if (const QString folder = qEnvironmentVariable("TOVANEL_LAYOUT_SHOTS"); !folder.isEmpty())
                    shown->grab().save(folder + QStringLiteral("/%1-%2.png").arg(code, scene.name).replace(' ', '_'));
                QList<TextFitProblem> problems = textFitProblems(shown, catalogue);
                // The window manager draws the title beside its icon and buttons, and cuts it when the window is
                // narrower than that.
                QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
                // The title is measured in bold, the wider case. A title 200 pixels wide needs a
                // window of at least 300, with the 100 for the controls.
                titleFont.setBold(true);
                if (!shown->windowTitle().isEmpty()
                    && shown->width()
                        < QFontMetrics(titleFont).horizontalAdvance(shown->windowTitle()) + kTitleBarControls)
                    problems.append({QString::fromLatin1(shown->metaObject()->className()), shown->windowTitle(),
                        QStringLiteral("title cut"), QStringLiteral("window %1 wide").arg(shown->width())});
                // Every Tab stop shows where it is: a plain scroll area draws no ring, and the controls inside it are
                // stops of their own (the language does not change them: looked at once).
                if (code == QLatin1String("en")) {
                    for (QScrollArea* area : shown->findChildren<QScrollArea*>()) {
                        // Comparing the meta-objects exactly leaves subclasses of QScrollArea out,
                        // as they may draw a focus mark of their own.
                        if (area->metaObject() == &QScrollArea::staticMetaObject && area->isVisibleTo(shown)
                            && (area->focusPolicy() & Qt::TabFocus) != 0)
                            problems.append({QStringLiteral("QScrollArea ") + area->objectName(), QString(),
                                QStringLiteral("a Tab stop that shows nothing")});
                    }
                }
                EXPECT_TRUE(problems.isEmpty()) << code.toStdString() << ", " << scene.name.toStdString() << ":\n"
                                                << describe(problems).toStdString();
            }
        }
    }
}

} // namespace tovanel::testing
