#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace tovanel {

// The colour of a section header: the tertiary ink, the quaternary ink, or the colour of its surroundings (the
// palette's window text, which the container sets).
enum class SectionHeaderTint { muted, faint, inherit };

// The text shown: upper-cased by the Unicode default mapping (no locale rules) when asked, else unchanged.
QString sectionHeaderText(const QString& text, bool uppercased);
// Semibold at `size` with a tracking of 0.06 × size.
QFont sectionHeaderFont(double size);

// A small, bold, tracked title of a section.
class SectionHeader final : public QLabel {
    Q_OBJECT
public:
    SectionHeader(const QString& text, double size = 11, SectionHeaderTint tint = SectionHeaderTint::muted,
        bool uppercased = true, QWidget* parent = nullptr);

    SectionHeaderTint tint() const { return m_tint; }
    // The colour the text is drawn in now.
    QColor textColor() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SectionHeaderTint m_tint;
};

} // namespace tovanel
