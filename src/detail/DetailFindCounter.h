#pragma once

#include <QString>
#include <QWidget>

namespace tovanel {

// The find counter ("2/17", "999/999+") of the find bar and the footer: the faint ink, digits in cells as wide as
// the widest digit, in a slot as wide as the widest counter there is, so the counter never changes its width while
// the user types or steps. Read out as "Search matches: …" while it has a text.
class DetailFindCounter final : public QWidget {
    Q_OBJECT
public:
    // `fontSize` before the interface scale; the text sits at the slot's leading or trailing edge.
    DetailFindCounter(double fontSize, Qt::Alignment alignment, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    // The slot's width for the font size (already scaled): the widest counter, rounded up, plus 1.
    static double slotWidth(double scaledFontSize);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    double m_fontSize;
    Qt::Alignment m_alignment;
    QString m_text;
};

} // namespace tovanel
