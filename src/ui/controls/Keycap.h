#pragma once

#include "settings/AccentPalette.h"
#include "settings/SchemeColor.h"
#include "settings/ThemeTokens.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace tovanel {

// One piece of text in one font.
struct TextRun {
    QString text;
    double size = 0; // points
    QFont::Weight weight = QFont::Normal;
    // Digits take the width of the widest digit, so numbers do not shift.
    bool tabularDigits = false;

    QFont font() const;
    bool operator==(const TextRun& other) const
    {
        return text == other.text && size == other.size && weight == other.weight
            && tabularDigits == other.tabularDigits;
    }
};

// The key glyphs drawn larger than the other characters of a key label: ↩ ⏎ ↵ → ← ↑ ↓ ⌫ ⌦ ⎋. The modifier glyphs
// ⌃ ⌥ ⇧ ⌘ are not among them.
bool isKeycapGlyph(QChar character);

// A key label inside other text (the save hint, the shortcut rows): one run per character; key glyphs at size + 1.5
// in medium weight, every other character at the size in regular weight. Not scaled.
QList<TextRun> keycapAttributedText(const QString& label, double fontSize);

// The label of a key cap: one run per character; key glyphs at (size + 1.5) × scale in medium weight, every other
// character at size × scale in semibold with tabular digits.
QList<TextRun> keycapLabelRuns(const QString& label, double fontSize, double uiScale);

// Adjacent runs in the same font joined, so text is shaped (kerned) as a whole.
QList<TextRun> mergedRuns(const QList<TextRun>& runs);
// The natural width of the runs and the height of their line.
double textRunsWidth(const QList<TextRun>& runs);
double textRunsHeight(const QList<TextRun>& runs);
// Draws the runs on one line, their line box centred vertically in `rect` and the text placed by `alignment`'s
// horizontal part (left or centre).
void drawTextRuns(QPainter& painter, const QList<TextRun>& runs, const QRectF& rect, const QColor& color,
    Qt::Alignment alignment = Qt::AlignCenter);

struct KeycapColors {
    QColor text;
    QColor fill;
    bool operator==(const KeycapColors&) const = default;
};

// The first case that applies: on an accent fill, the accent's own foreground at 0.92 on the same at 0.2; selected
// on a solid or gradient selection, black at 0.8 on white at 0.92; dark, white at 0.8 on white at 0.1; light, black
// at 0.78 on black at 0.08. A raised-card or tint selection keeps the plain look.
KeycapColors keycapColors(
    ColorScheme scheme, const SelectionStyle& selection, const AccentPalette& accent, bool selected, bool onAccent);

// Padding on each side (5 × scale) and the corner radius, which does not scale.
inline constexpr double kKeycapPadding = 5;
inline constexpr double kKeycapCornerRadius = 5;

// The key's size: at least minWidth × scale wide (wider when the label needs it, never truncated), exactly
// height × scale high; nothing for an empty label.
QSizeF keycapSize(const QString& label, double fontSize, double minWidth, double height, double uiScale);

// Draws a key cap filling `rect`: the rounded fill and the label centred.
void paintKeycap(QPainter& painter, const QRectF& rect, const QString& label, double fontSize, double uiScale,
    const KeycapColors& colors);

// The small rounded key that shows one token of a chord. It reads the scheme, scale, theme selection and accent
// from its view environment and shows its label as users read it on Linux (⌘ as "Ctrl"). An empty label draws
// nothing and takes no space (the key hides).
class Keycap final : public QWidget {
    Q_OBJECT
public:
    Keycap(const QString& label, double fontSize, double minWidth, double height, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    const QString& label() const { return m_label; }
    // The label as drawn.
    QString shownLabel() const;
    void setSelected(bool selected);
    void setOnAccent(bool onAccent);
    KeycapColors colors() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_label;
    double m_fontSize;
    double m_minWidth;
    double m_height;
    bool m_selected = false;
    bool m_onAccent = false;
};

} // namespace tovanel
