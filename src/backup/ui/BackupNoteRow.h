#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace tovanel {

class EasedFlag;
class PaintedView;

// A note of the backup sheets: 11 pt text that wraps onto as many lines as it needs, in the muted ink, or in amber
// after a warning triangle (size 10) aligned on its first line while it warns. A change of warning eases the ink,
// fades the triangle and moves the text aside for it or back (the theme's hover curve, ease-in-out over 0.12 s; at
// once under reduce motion or off screen).
class BackupNoteRow final : public QWidget {
    Q_OBJECT
public:
    explicit BackupNoteRow(QWidget* parent = nullptr);

    void setNote(const QString& text, bool warning);
    QString text() const;
    bool isWarning() const { return m_warning; }
    // 1 warning, 0 not, between while the change eases.
    double warningAmount() const;
    QLabel* label() const { return m_text; }

protected:
    bool event(QEvent* event) override;

private:
    void restyle();

    QHBoxLayout* m_row = nullptr;
    PaintedView* m_symbol = nullptr;
    QLabel* m_text = nullptr;
    EasedFlag* m_tint = nullptr;
    bool m_warning = false;
};

} // namespace tovanel
