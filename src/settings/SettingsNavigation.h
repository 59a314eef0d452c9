#pragma once

#include "settings/SettingsTab.h"

#include <QObject>

namespace tovanel {

// The settings window's selected tab. Made once per run at General and kept while the application runs, so the
// window reopens on the tab it was closed on; never stored. Every write is announced, also of the same tab.
class SettingsNavigation final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    SettingsTab tab() const { return m_tab; }
    void setTab(SettingsTab tab)
    {
        m_tab = tab;
        Q_EMIT tabChanged();
    }

Q_SIGNALS:
    void tabChanged();

private:
    SettingsTab m_tab = SettingsTab::general;
};

} // namespace tovanel
