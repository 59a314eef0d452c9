/*
 * Builds the page once from the table that pasteSettingsCards() returns: one section per card, one
 * bound row per entry. A switch is therefore added in that table, not here.
 */
#include "settings/ui/PasteSettingsView.h"

#include "settings/AppSettings.h"
#include "settings/PastePrivacyRows.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsSection.h"
#include "settings/ui/SettingsToggleRows.h"

#include <QVBoxLayout>

namespace tovanel {

PasteSettingsView::PasteSettingsView(AppSettings& settings, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settings.paste"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new SettingsPage(this);
    layout->addWidget(page);
    for (const SettingsToggleCard& card : pasteSettingsCards()) {
        auto* section = new SettingsSection(card.title);
        for (const SettingsToggleRow& row : card.rows)
            section->addRow(settingsToggleRow(settings, row));
        page->addSection(section);
    }
}

SettingRow* PasteSettingsView::row(const QString& title) const
{
    // The title must match the displayed text exactly; the first match is returned, and an unknown
    // title gives null.
    for (SettingRow* candidate : findChildren<SettingRow*>()) {
        if (candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

} // namespace tovanel
