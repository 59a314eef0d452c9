#pragma once

#include "core/rules/ContextAppSource.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tovanel {

class AppSettings;
class ExcludedAppsList;
class SettingRow;
class SymbolCaption;
class TovanelButton;
class TovanelToggle;

// What the Privacy tab reaches beyond the settings object.
struct PrivacySettingsServices {
    // The General tab's application chooser: answers the chosen application (its desktop-file id), or nothing.
    std::function<void(QWidget* parent, std::function<void(std::optional<ContextAppSource>)> chosen)> browse;
    // Names of installed applications by desktop-file id, handed over once the desktop entries are read (off the GUI
    // thread); the receiver guards the answer.
    using NameLookup = std::function<std::optional<QString>(const QString& identifier)>;
    std::function<void(QObject* receiver, std::function<void(NameLookup)> ready)> loadNames;
};

// The Privacy tab: the "Safety" card (password managers, blur, blur in links while blurring is on, the lock wipe
// with its confirmation and red caption), its footnote, and the excluded applications' well with "Add
// Application…". Every control writes the settings at once and follows changes made anywhere else.
class PrivacySettingsView final : public QWidget {
    Q_OBJECT
public:
    PrivacySettingsView(AppSettings& settings, PrivacySettingsServices services, QWidget* parent = nullptr);

    SettingRow* row(const QString& title) const;
    TovanelToggle* clearOnLockToggle() const { return m_clearOnLock; }
    SymbolCaption* clearOnLockCaption() const { return m_caption; }
    QMessageBox* clearOnLockConfirmation() const { return m_confirmation; }
    ExcludedAppsList* excludedApps() const { return m_list; }
    QLabel* emptyWellLabel() const { return m_empty; }
    TovanelButton* addButton() const { return m_add; }

    // The add button's action with a chosen application.
    void addExcludedApp(const std::optional<ContextAppSource>& app);
    void removeExcludedApp(const QString& identifier);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* buildSafety();
    QWidget* buildExcludedApps();
    void writeClearOnLock(bool value);
    void confirmClearOnLock();
    void updateRows();
    void updateWell();

    AppSettings& m_settings;
    PrivacySettingsServices m_services;
    SettingRow* m_linksRow = nullptr;
    TovanelToggle* m_clearOnLock = nullptr;
    SymbolCaption* m_caption = nullptr;
    QPointer<QMessageBox> m_confirmation;
    ExcludedAppsList* m_list = nullptr;
    QLabel* m_empty = nullptr;
    TovanelButton* m_add = nullptr;
};

} // namespace tovanel
