#pragma once

#include "settings/SettingsTab.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;

namespace tovanel {

class AppSettings;
class SettingsNavigation;
class SettingsTabBar;

// One tab the window shows: its case and the function that builds its view afresh each time the tab is selected.
struct SettingsTabPage {
    SettingsTab tab;
    std::function<QWidget*()> build;
};

// The settings window's root: the tab pills, the selected tab's view in a scroll area with the kit's overlay thumb,
// and the footer with the version, over the painted backdrop. Only the selected tab's view exists; switching
// replaces it at once while the pill background slides. The tabs are the pages it is given, in the order of the
// tab list; a selected tab without a page shows the first page. The root hands its subtree the accent palette and
// the theme tokens of the settings, and follows their changes, the reduce-transparency switch and the navigation.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    SettingsView(
        AppSettings& settings, SettingsNavigation& navigation, QList<SettingsTabPage> pages, QWidget* parent = nullptr);

    SettingsTabBar* tabBar() const { return m_tabBar; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* tabView() const;
    SettingsTab shownTab() const { return m_shown; }
    QLabel* footerLabel() const { return m_footer; }

    // "Tovanel " and the version: the application's version, and its build number when one is set (the application
    // property "buildNumber").
    static QString versionLine();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showSelectedTab();
    void applyEnvironment();
    void recolorFooter();

    AppSettings& m_settings;
    SettingsNavigation& m_navigation;
    QList<SettingsTabPage> m_pages;
    SettingsTabBar* m_tabBar;
    QScrollArea* m_scroll;
    QLabel* m_footer;
    SettingsTab m_shown = SettingsTab::general;
};

} // namespace tovanel
