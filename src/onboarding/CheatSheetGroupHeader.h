#pragma once

#include <QString>
#include <QWidget>

namespace tovanel {

class SectionHeader;

// The head of one group of the full cheat sheet: the group's symbol and its upper-cased title, with a hairline rule
// under both across the full width. The symbol is decoration: screen readers read the title only.
class CheatSheetGroupHeader final : public QWidget {
    Q_OBJECT
public:
    CheatSheetGroupHeader(const QString& title, const QString& symbol, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    SectionHeader* title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyScale();

    QString m_symbol;
    SectionHeader* m_title;
};

} // namespace tovanel
