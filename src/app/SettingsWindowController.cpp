/*
 * Builds the settings window on demand, brings it to the requested screen and to the front, and
 * stores its frame when it closes. show() picks the tab, makes the window if there is none, moves
 * it, fits it to the screen, and shows and raises it. A close reaches windowClosed() through the
 * window's callback, which saves the frame and then tells the owner; the next show() reuses the
 * same window. The saved frame is read only while the window is being made.
 */
#include "app/SettingsWindowController.h"

#include "app/SettingsWindowPlacement.h"
#include "platform/UserDefaults.h"
#include "popup/views/QtScreenLayout.h"
#include "ui/ScreenFit.h"
#include "ui/UiFont.h"
#include "ui/WindowCloseKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

const QString kFrameKey = QStringLiteral("TovanelSettingsWindow");

// The top-level window around the settings root: reports its closing and keeps its size above the minimum. Escape and
// Ctrl+W close it (WindowCloseKeys). A dialog to the window manager: a tiling one (sway, i3) floats it at its own size
// instead of squeezing it into a column beside the others.
class SettingsWindow final : public QWidget {
public:
    explicit SettingsWindow(std::function<void()> closed)
        : QWidget(nullptr,
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                | Qt::WindowMaximizeButtonHint)
        , m_closed(std::move(closed))
    {
        WindowCloseKeys::install(this);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (m_closed)
            m_closed();
    }

private:
    std::function<void()> m_closed;
};

// UpRect is filled with Qt's y-down values unchanged. The window's geometry uses the same
// coordinates, so overlaps and relative places come out right without a flip.
QList<ScreenFrames> screenFrames()
{
    QList<ScreenFrames> result;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRectF frame = screen->geometry();
        const QRectF visible = screen->availableGeometry();
        result.append({UpRect {frame.x(), frame.y(), frame.width(), frame.height()},
            UpRect {visible.x(), visible.y(), visible.width(), visible.height()}});
    }
    return result;
}

} // namespace

SettingsWindowController::SettingsWindowController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{ }

SettingsWindowController::~SettingsWindowController()
{
    // The window has no parent widget that would destroy it, so it is deleted here. The guarded
    // pointer is null if no window was made, and deleting null does nothing.
    delete m_window.data();
}

// Takes the larger of two layout rules: one fed with each title's own width at 12 points, the
// other with the widest title at 10.5 points and the number of tabs. Titles are measured on each
// call, so the result follows the font and wording in use.
double SettingsWindowController::minimumWidth()
{
    const QFontMetricsF metrics(uiFont(12, QFont::DemiBold));
    const QFontMetricsF pill(uiFont(10.5, QFont::DemiBold));
    QList<double> widths;
    double widest = 0;
    for (const SettingsTab tab : allSettingsTabs()) {
        widths.append(metrics.horizontalAdvance(settingsTabTitle(tab)));
        widest = std::max(widest, pill.horizontalAdvance(settingsTabTitle(tab)));
    }
    return std::max(settingsMinimumWidth(widths),
        settingsMinimumWidthForEqualPills(widest, static_cast<int>(allSettingsTabs().size())));
}

bool SettingsWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

void SettingsWindowController::show(std::optional<SettingsTab> tab, QScreen* screen)
{
    if (tab)
        m_navigation.setTab(*tab);
    if (!m_window)
        makeWindow(screen);
    // No origin comes back when the window is already on that screen, or when the screen is not in
    // the list and indexOf gives -1; the window then stays where it is. The move comes before the
    // fit, which works on the window at its new place.
    if (screen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const int target = static_cast<int>(screens.indexOf(screen));
        if (const auto origin
            = SettingsWindowPlacement::movedOnto(QRectF(m_window->geometry()), screenFrames(), target))
            m_window->move(origin->toPoint());
    }
    // Never larger than the screen it shows on, so its title bar stays in reach; its tabs scroll.
    ScreenFit::fitWindow(m_window, screen ? screen : m_window->screen());
    m_window->show();
    bringToFront();
}

void SettingsWindowController::bringToFront()
{
    if (!m_window)
        return;
    m_window->raise();
    m_window->activateWindow();
    // A sheet up over the window keeps the keyboard: it is brought forward after the window.
    QWidget* front = m_window;
    // Only a modal whose parent widget lies in this window counts; one opened over another window
    // is left alone. It then becomes the front window, so the activate service gives the keyboard
    // to the sheet and not to the window it blocks.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != m_window && modal->parentWidget() && modal->parentWidget()->window() == m_window) {
        modal->raise();
        modal->activateWindow();
        front = modal;
    }
    if (m_services.activate)
        m_services.activate(front);
}

void SettingsWindowController::makeWindow(QScreen* screen)
{
    QPointer<SettingsWindowController> self(this);
    auto* window = new SettingsWindow([self] {
        if (self)
            self->windowClosed();
    });
    //: Settings window title
    window->setWindowTitle(tr("Tovanel Settings"));
    window->setObjectName(QStringLiteral("settings.window"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SettingsView(
        m_services.settings, m_navigation, m_services.pages ? m_services.pages() : QList<SettingsTabPage>(), window);
    layout->addWidget(m_view);
    const double minWidth = minimumWidth();
    window->setMinimumSize(static_cast<int>(std::ceil(minWidth)), static_cast<int>(settingsMinimumHeight));

    std::optional<QRectF> saved;
    // A missing value, one that is not a string and text that does not parse all leave the frame
    // empty, and the window then opens centred at its initial size.
    if (const auto value = m_services.defaults.value(kFrameKey); value && value->isString())
        saved = SettingsWindowPlacement::frameFromText(value->toString());
    if (saved) {
        // The minimum width depends on the tab titles, so a frame saved earlier may be too narrow
        // now: one saved 480 wide opens 520 wide if that is the minimum, with its origin kept.
        const QRectF frame = SettingsWindowPlacement::raisedToMinimum(*saved, minWidth, settingsMinimumHeight);
        window->setGeometry(frame.toRect());
    } else {
        const QSizeF size = SettingsWindowPlacement::raisedToMinimum(
            QRectF(0, 0, settingsInitialSide, settingsInitialSide), minWidth, settingsMinimumHeight)
                                .size();
        window->resize(size.toSize());
        const QScreen* centreOn = screen ? screen : QGuiApplication::primaryScreen();
        if (centreOn) {
            const QRect available = centreOn->availableGeometry();
            // For a 560 by 560 window on an available area of 1920 by 1080 at the origin, QRect's
            // integer centre is (959, 539) and the window goes to (679, 259).
            window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
        }
    }
    m_window = window;
}

void SettingsWindowController::windowClosed()
{
    // geometry() leaves out the decorations, matching the setGeometry() that restores it; a frame
    // measured with its title bar would make the window grow from run to run.
    if (m_window)
        m_services.defaults.setString(kFrameKey, SettingsWindowPlacement::frameText(QRectF(m_window->geometry())));
    if (m_onClose)
        m_onClose();
}

} // namespace tovanel
