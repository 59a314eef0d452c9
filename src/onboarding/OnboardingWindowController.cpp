#include "onboarding/OnboardingWindowController.h"

#include "settings/AppSettings.h"
#include "ui/ScreenFit.h"
#include "ui/WindowCloseKeys.h"
#include "ui/controls/AccentFillButton.h"
#include "ui/controls/ScrollIndicator.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace tovanel {

// The decorated window; any close runs the controller's finish, Escape and Ctrl+W as well as its close button.
class OnboardingWindow final : public QWidget {
public:
    explicit OnboardingWindow(std::function<void()> closed)
        : m_closed(std::move(closed))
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

namespace {

// Keeps the control with the keyboard in sight as the scroll area changes size: the window opens smaller than its view
// on a small or scaled screen (a scale of 2 on 1920 × 1080), and its final button, which has the keyboard, lies at the
// bottom. After the area has taken its new size (on the next turn: the area lays itself out after this filter).
class FocusInSight final : public QObject {
public:
    explicit FocusInSight(QScrollArea* scroll)
        : QObject(scroll)
        , m_scroll(scroll)
    {
        scroll->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            QPointer<QScrollArea> scroll(m_scroll);
            QTimer::singleShot(0, this, [scroll] {
                QWidget* focused = scroll ? scroll->window()->focusWidget() : nullptr;
                if (focused && scroll->widget() && scroll->widget()->isAncestorOf(focused))
                    scroll->ensureWidgetVisible(focused, 0, 20);
            });
        }
        return false;
    }

private:
    QScrollArea* m_scroll;
};

} // namespace

OnboardingWindowController::OnboardingWindowController(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
{ }

OnboardingWindowController::~OnboardingWindowController() = default;

QWidget* OnboardingWindowController::window() const
{
    return m_window.get();
}

void OnboardingWindowController::setHotKeyRecorder(QWidget* recorder)
{
    m_recorder = recorder;
    if (m_view)
        m_view->setHotKeyRecorder(recorder);
}

void OnboardingWindowController::show()
{
    if (!m_window) {
        QPointer<OnboardingWindowController> self(this);
        m_window = std::make_unique<OnboardingWindow>([self] {
            if (self)
                self->finish();
        });
        m_window->setObjectName(QStringLiteral("onboarding.window"));
        //: Title of the first-run window (the same text is its headline)
        m_window->setWindowTitle(tr("Welcome to Tovanel"));
        // A dialog to the window manager: a tiling one floats it at its own size rather than over the whole screen.
        m_window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new OnboardingView(m_s.settings, m_s.paste, [self] {
            if (self)
                self->finish();
        });
        if (m_recorder)
            m_view->setHotKeyRecorder(m_recorder);
        m_view->setHistoryInMemoryOnly(m_s.historyInMemoryOnly);
        // In a scroll area: on a screen smaller than the view (a scale of 2) the window stays within the screen
        // and the view scrolls.
        auto* scroll = new QScrollArea(m_window.get());
        scroll->setObjectName(QStringLiteral("onboarding.scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_view);
        // Not a Tab stop of its own, which would show nothing: Tab goes from control to control.
        scroll->setFocusPolicy(Qt::NoFocus);
        OverlayScrollIndicator::install(scroll);
        new FocusInSight(scroll);
        layout->addWidget(scroll);
        // The window opens with the keyboard on its final button (not on the first switch), ringed.
        m_view->finalButton()->setFocus(Qt::OtherFocusReason);
        m_window->setMinimumSize(480, 580);
        m_window->resize(m_view->sizeHint().expandedTo(m_window->minimumSize()));
        QScreen* screen = m_s.screen ? m_s.screen() : QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame(QPoint(), m_window->size());
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
            ScreenFit::fitWindow(m_window.get(), screen);
        }
    }
    m_window->show();
    m_window->raise();
    if (m_s.activate)
        m_s.activate(m_window.get());
    else
        m_window->activateWindow();
}

void OnboardingWindowController::finish()
{
    if (m_didFinish)
        return;
    m_didFinish = true;
    m_s.settings.setHasCompletedOnboarding(true);
    if (m_window)
        m_window->close();
    if (m_s.onComplete)
        m_s.onComplete();
}

} // namespace tovanel
