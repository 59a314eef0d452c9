#pragma once

#include <QWidget>

namespace tovanel {

class AppSettings;
class SettingRow;

// The Paste tab: "Paste behavior" and "Formatting", seven switches each bound to one setting; a switch writes at once
// and follows changes made anywhere else. No row depends on another.
class PasteSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit PasteSettingsView(AppSettings& settings, QWidget* parent = nullptr);

    SettingRow* row(const QString& title) const;
};

} // namespace tovanel
