#pragma once

#include "settings/SettingsValueTypes.h"
#include "settings/ui/FollowAppScopeSection.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace tovanel {

class AppSettings;
class SettingRow;
class SettingsPicker;
class SettingsSection;
class SettingsSmallButton;
class SegmentedControl;
class ShowAtCard;
class TovanelToggle;

// What the General tab reaches beyond the settings object.
struct GeneralSettingsServices {
    // The codes of the translations compiled in ("en", …): the language picker offers these.
    QStringList shippedLanguages;
    // The language this process started with: "Relaunch to apply" shows while the stored one differs.
    AppLanguage languageAtStart = AppLanguage::system;
    // Restarts the application in the stored language (none: the row's button does nothing and is not shown).
    std::function<void()> relaunch;
    FollowAppScopeServices followApp;
};

// The General tab: the "Clipboard", "Appearance", "Launch behavior" and "Language & Input" cards. Every control is
// bound to one setting: a change is stored at once, and a change made anywhere else shows at once. Built afresh each
// time the tab is selected.
class GeneralSettingsView final : public QWidget {
    Q_OBJECT
public:
    GeneralSettingsView(AppSettings& settings, GeneralSettingsServices services, QWidget* parent = nullptr);

    // The controls by the object names tests and automation use ("settings.captureEnabledToggle", …).
    template<typename T> T* control(const QString& name) const { return findChild<T*>(name); }
    SettingRow* row(const QString& title) const;
    FollowAppScopeSection* followAppSection() const { return m_followApp; }

private:
    TovanelToggle* toggle(bool (AppSettings::*read)() const, void (AppSettings::*write)(bool),
        void (AppSettings::*changed)(), const QString& name = {});
    QWidget* buildClipboard();
    QWidget* buildAppearance();
    QWidget* buildLaunchBehavior();
    QWidget* buildLanguage();
    void updateCaptureSubtitle();
    void updateWebSearchSubtitle();
    void updateTrayIconLock();
    void updateRelaunchRow();

    AppSettings& m_settings;
    GeneralSettingsServices m_services;
    SettingRow* m_captureRow = nullptr;
    SettingRow* m_webSearchRow = nullptr;
    SettingRow* m_trayIconRow = nullptr;
    TovanelToggle* m_trayIconToggle = nullptr;
    SettingRow* m_relaunchRow = nullptr;
    FollowAppScopeSection* m_followApp = nullptr;
};

} // namespace tovanel
