#pragma once

#include "settings/ShortcutsTabRows.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace tovanel {

class AppSettings;
class HotKeyRecorder;
class PopupShortcutRecorder;
class SettingRow;
class SymbolCaption;
class TovanelButton;

// The Shortcuts tab: the global hot key, Keep on top with the number-shortcuts switch, and every popup shortcut in
// "Paste & manage", "Browse" and "Filters" between the read-only rows of the built-in chords; a footer hint and, while
// a shortcut is rebound, "Reset shortcuts" behind a confirmation. Every recorder and switch writes the settings at
// once; the rows follow the settings live. Built afresh each time the tab is selected.
class ShortcutsSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutsSettingsView(AppSettings& settings, QWidget* parent = nullptr);

    HotKeyRecorder* hotKeyRecorder() const { return m_hotKey; }
    PopupShortcutRecorder* recorder(PopupShortcut shortcut) const;
    const QList<PopupShortcutRecorder*>& recorders() const { return m_recorders; }
    SettingRow* row(const QString& title) const;
    // The caps a derived row shows now.
    QStringList derivedCaps(ShortcutsTabRow::Derived which) const;
    SymbolCaption* hotKeyWarning() const { return m_warning; }
    // Which road carries the hot key in a Wayland session (hidden on X11).
    SymbolCaption* hotKeyRouteNote() const { return m_routeNote; }
    TovanelButton* resetButton() const { return m_reset; }

private:
    QWidget* buildSection(const ShortcutsTabSection& section);
    QWidget* buildRow(const ShortcutsTabRow& row);
    QWidget* buildFooter();
    void updateHotKeyRows();
    void updateWebSearch();
    void updateBindings();
    void confirmReset();

    struct DerivedRow {
        ShortcutsTabRow::Derived which;
        QWidget* caps;
    };
    struct RecorderRow {
        PopupShortcut shortcut;
        SettingRow* row;
        PopupShortcutRecorder* recorder;
    };

    AppSettings& m_settings;
    HotKeyRecorder* m_hotKey = nullptr;
    SymbolCaption* m_warning = nullptr;
    SymbolCaption* m_routeNote = nullptr;
    SettingRow* m_keepOnTopRow = nullptr;
    SettingRow* m_numberRow = nullptr;
    TovanelButton* m_reset = nullptr;
    QList<PopupShortcutRecorder*> m_recorders;
    QList<RecorderRow> m_recorderRows;
    QList<DerivedRow> m_derived;
};

} // namespace tovanel
