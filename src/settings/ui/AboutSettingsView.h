#pragma once

#include "platform/Timestamp.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tovanel {

class AccentFillButton;
class SettingRow;
class SettingsLinkButton;
class SymbolCaption;
class TovanelToggle;

// What the About tab reaches: the update checker's two values and its check, the clock, the clipboard and the
// desktop's opener.
struct AboutSettingsServices {
    // The version text ("1.2.0 (build 7)").
    QString versionText;
    QString websiteHost;
    QString supportAddress;
    // Whether the build (or the settings) name an update feed; without one the tab offers no check (none: there is
    // one).
    std::function<bool()> updatesConfigured;
    std::function<bool()> automaticChecks;
    std::function<void(bool)> setAutomaticChecks;
    std::function<std::optional<Timestamp>()> lastCheck;
    std::function<void()> checkNow;
    // Calls `changed` on the receiver whenever either value of the update checker changes.
    std::function<void(QObject* receiver, std::function<void()> changed)> observeUpdater;
    // Wall-clock now, for the relative date of the last check (none: the system clock).
    std::function<Timestamp()> now;
    // The ICU locale of date texts (none: the timestamp locale's).
    std::function<QString()> localeName;
    // Writes plain text to the clipboard as one of the application's own writes, so it is never captured.
    std::function<void(const QString&)> copyText;
    // Hands an http, https or mailto address to the desktop and tells, later and on the GUI thread, whether an
    // application took it.
    std::function<void(const QUrl& address, std::function<void(bool opened)> done)> openUrl;
    // Runs `action` on the receiver after `seconds` on a monotonic timer (none: a single-shot QTimer).
    std::function<void(QObject* receiver, double seconds, std::function<void()> action)> schedule;
};

// The About tab: the logo with its word mark, the version and the tagline; the "Updates" card with the update status,
// "Check now" and "Check automatically" (in a build without an update feed only the status, which says so); the
// "Links" card (website, feedback, privacy policy, terms of use); and the
// note that the history stays on this computer. It starts nothing when it opens; its state is the short "Copied"
// after "Copy", which each press shows and resets 0.9 s later without cancelling an earlier press's reset, and the
// line under the links that says no application could open the last one (gone once a link opens).
class AboutSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit AboutSettingsView(AboutSettingsServices services, QWidget* parent = nullptr);

    QString statusText() const;
    // Whether the line saying that no application could open a link is shown.
    bool openFailureShown() const;
    bool updatesConfigured() const;
    bool copiedEmail() const { return m_copiedEmail; }
    SettingRow* row(const QString& title) const;
    template<typename T> T* control(const QString& name) const { return findChild<T*>(name); }

private:
    QWidget* buildHeader();
    QWidget* buildUpdates();
    QWidget* buildLinks();
    QWidget* buildNote();
    SettingRow* linkRow(const QString& title, const QString& label, const QUrl& address, const QString& name);
    void refreshUpdates();
    void copySupportAddress();
    void setCopiedEmail(bool copied);
    void open(const QUrl& address);

    AboutSettingsServices m_s;
    bool m_copiedEmail = false;
    SettingRow* m_updateRow = nullptr;
    AccentFillButton* m_checkNow = nullptr;
    SettingRow* m_automaticRow = nullptr;
    TovanelToggle* m_automatic = nullptr;
    SettingsLinkButton* m_copyButton = nullptr;
    SymbolCaption* m_openFailure = nullptr;
};

} // namespace tovanel
