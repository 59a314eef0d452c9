#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace tovanel {

class SectionHeader;

// A hairline between two rows of a settings card, inset 12 points on the leading side so it starts under the row
// text and runs to the card's right edge.
class SettingsDivider final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsDivider(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {24, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The rounded card that holds a section's rows: white at 0.52 (0.095 dark) with a 0.5-point border; its shadow is
// drawn by the page below it (SettingsPage), since a widget cannot paint outside itself.
class SettingsCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr double cornerRadius = 12;
    explicit SettingsCard(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A titled card of settings rows: the upper-cased caption, 8 points above the card. Rows are separated by dividers,
// never before the first shown row or after the last; a hidden row hides the divider in front of it. A row added
// without a divider sits directly under the row above it.
class SettingsSection final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsSection(const QString& title, QWidget* parent = nullptr);

    void addRow(QWidget* row, bool dividerBefore = true);
    SettingsCard* card() const { return m_card; }
    SectionHeader* header() const { return m_header; }
    // The divider shown in front of the row, if it has one.
    SettingsDivider* dividerBefore(QWidget* row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateDividers();

    struct Entry {
        QWidget* row;
        SettingsDivider* divider; // none for a row added without one
    };
    SectionHeader* m_header;
    SettingsCard* m_card;
    QVBoxLayout* m_rows;
    QList<Entry> m_entries;
};

// The column a settings tab is made of: its sections 20 points apart, with 20 points around, over the cards'
// shadows (black at 0.08, 0.18 dark; blurred by 9 points and lowered by 3).
class SettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);
    void addSection(QWidget* section);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tovanel
