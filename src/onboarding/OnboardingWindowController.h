#pragma once

#include "onboarding/OnboardingView.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QScreen;

namespace tovanel {

class AppSettings;
class OnboardingWindow;

// The first-run window "Welcome to Tovanel": a decorated top-level window around the onboarding view, at least
// 480 × 580, centred on the screen under the pointer, its content scrolled so that the control with the keyboard is in
// sight. Finishing is one event with two triggers, the final button and closing the window in any way (its close
// button, Escape, Ctrl+W): the first `finish` stores "hasCompletedOnboarding", closes the window and calls
// `onComplete` (the controller opens the popup, which then takes the keyboard); every later one does nothing. The
// window is kept after closing; `show` brings the one window forward.
//
// Main thread only.
class OnboardingWindowController final : public QObject {
    Q_OBJECT
public:
    struct Services {
        AppSettings& settings;
        OnboardingPasteAccess paste;
        std::function<void()> onComplete;
        // Raises the window with the keyboard, as the popup's panel is activated (none: Qt's own activation).
        std::function<void(QWidget* window)> activate;
        // The screen to centre on (none: the one under the pointer).
        std::function<QScreen*()> screen;
        // The key store gave no keys: this run's history is kept in memory only.
        bool historyInMemoryOnly = false;
    };

    explicit OnboardingWindowController(Services services, QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    void show();
    void finish();

    bool didFinish() const { return m_didFinish; }
    QWidget* window() const;
    OnboardingView* view() const { return m_view; }
    // Given to the view's hot-key card, now or when the window is built.
    void setHotKeyRecorder(QWidget* recorder);

private:
    Services m_s;
    std::unique_ptr<OnboardingWindow> m_window;
    QPointer<OnboardingView> m_view;
    QPointer<QWidget> m_recorder;
    bool m_didFinish = false;
};

} // namespace tovanel
