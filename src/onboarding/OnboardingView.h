#pragma once

#include <QWidget>

#include <functional>

class QTimer;

class QLabel;

namespace tovanel {

class AccentFillButton;
class AppSettings;
class OnboardingCard;

// Whether pasting works on this desktop (typing Ctrl+V needs an X server with XTest), and the note that says what to
// do when it does not.
struct OnboardingPasteAccess {
    std::function<bool()> trusted;
    std::function<void()> promptForAccessibility;
};

// The whole content of the welcome window, on an opaque backdrop: the logo, "Welcome to Tovanel" and the tagline;
// three cards (the hot key, which says when another program holds it and when the desktop has no tray; pasting;
// launching at login); the privacy note; and the final button at the bottom right.
// The cards write their settings at once. Whether pasting works is asked again every second and written only when the
// answer changes; it decides the paste card, the "Grant…" button and the final button's text.
class OnboardingView final : public QWidget {
    Q_OBJECT
public:
    OnboardingView(
        AppSettings& settings, OnboardingPasteAccess paste, std::function<void()> onDone, QWidget* parent = nullptr);

    // Puts the hot-key recorder into the hot-key card in place of the key caps of the current hot key.
    void setHotKeyRecorder(QWidget* recorder);
    // Without the key store's keys the history of this run is not saved: the privacy note says so instead of saying
    // that it is stored on this computer.
    void setHistoryInMemoryOnly(bool inMemoryOnly);
    QString storageNote() const;

    bool axTrusted() const { return m_trusted; }
    // One tick of the trust poll (the timer's, and tests').
    void pollTrust();
    OnboardingCard* hotKeyCard() const { return m_hotKeyCard; }
    // The warning beside the recorder while the hot key is taken.
    QWidget* hotKeyNote() const { return m_hotKeyNote; }
    OnboardingCard* pasteCard() const { return m_pasteCard; }
    AccentFillButton* grantButton() const { return m_grant; }
    AccentFillButton* finalButton() const { return m_final; }
    QTimer* trustPoll() const { return m_poll; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildNote();
    QWidget* hotKeyCaps() const;
    // The hot-key card's words for the hot key and the tray as they stand.
    void applyHotKeyState();
    // Shows the trust state; `animated` when it changed while the window is up.
    void applyTrust(bool animated);
    void applyAccent();

    AppSettings& m_settings;
    OnboardingPasteAccess m_paste;
    std::function<void()> m_onDone;
    bool m_trusted = false;
    QTimer* m_poll;
    OnboardingCard* m_hotKeyCard = nullptr;
    QWidget* m_hotKeyNote = nullptr;
    QLabel* m_storageNote = nullptr;
    OnboardingCard* m_pasteCard = nullptr;
    AccentFillButton* m_grant = nullptr;
    AccentFillButton* m_final = nullptr;
    bool m_hasRecorder = false;
};

} // namespace tovanel
