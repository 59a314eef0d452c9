/*
 * Measures and paints key labels as runs of text, and wraps that in a small widget. A label is
 * split into one run per character, because arrow and editing symbols use a larger size and
 * another weight than letters; neighbouring runs of equal style are joined again before they are
 * measured or drawn. Width and drawing cut the runs into the same pieces, so a cap sized from the
 * text also fits it. The widget stores the raw label and flags, and works out shown text, size and
 * colours from the current environment when asked.
 */
#include "ui/controls/Keycap.h"

#include "core/keys/KeyDisplay.h"
#include "ui/AccessibleTree.h"
#include "ui/ShapedText.h"
#include "ui/TextWidths.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// Added to the font size, not multiplied: a 10.5 label draws its symbols at 12.
constexpr double kGlyphEnlargement = 1.5;

// Built on the first call and shared from then on.
const QSet<QChar>& glyphSet()
{
    static const QSet<QChar> set = [] {
        QSet<QChar> characters;
        for (const QChar c : QStringLiteral("↩⏎↵→←↑↓⌫⌦⎋")) {
            characters.insert(c);
        }
        return characters;
    }();
    return set;
}

// The widest of the ten digits sets the cell, so each digit fits and labels with equally many
// digits take equal room for them.
double digitCellWidth(const QFont& font)
{
    static const QString digits = QStringLiteral("0123456789");
    double widest = 0;
    for (qsizetype d = 0; d < digits.size(); ++d) {
        widest = std::max(widest, textWidth(font, digits.mid(d, 1)));
    }
    return widest;
}

// Calls `piece` for each stretch of a run that is drawn as one: a single digit in a tabular run (with the cell width
// it takes) or a stretch of other characters (cell width 0: its own advance).
template<typename Piece> void forEachPiece(const TextRun& run, const QFont& font, Piece piece)
{
    if (!run.tabularDigits) {
        piece(run.text, 0.0);
        return;
    }
    // In a tabular run, "F12" gives "F" at its own advance, then "1" and "2" in one cell each.
    const double cell = digitCellWidth(font);
    qsizetype start = 0;
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        // isDigit also accepts the digits of other scripts; these stay in the ordinary stretches,
        // because the cell is measured from 0 to 9 only.
        if (run.text.at(i).isDigit() && run.text.at(i).unicode() < 128) {
            if (i > start) {
                piece(run.text.mid(start, i - start), 0.0);
            }
            piece(run.text.mid(i, 1), cell);
            start = i + 1;
        }
    }
    // Hands over what follows the last digit, or the whole text when it holds none.
    if (start < run.text.size()) {
        piece(run.text.mid(start), 0.0);
    }
}

// Goes through the same pieces as drawTextRuns; if the two split a run differently, centred text
// would sit off centre.
double runWidth(const TextRun& run)
{
    const QFont font = run.font();
    double width = 0;
    forEachPiece(
        run, font, [&](const QString& text, double cell) { width += cell > 0 ? cell : textWidth(font, text); });
    return width;
}

} // namespace

QFont TextRun::font() const
{
    return uiFont(size, weight);
}

bool isKeycapGlyph(QChar character)
{
    return glyphSet().contains(character);
}

// The unscaled form, with normal weight and proportional digits; keycapLabelRuns applies the scale
// and uses a heavier weight and tabular digits.
QList<TextRun> keycapAttributedText(const QString& label, double fontSize)
{
    QList<TextRun> runs;
    for (const QChar c : label) {
        if (isKeycapGlyph(c)) {
            runs.append({QString(c), fontSize + kGlyphEnlargement, QFont::Medium, false});
        } else {
            runs.append({QString(c), fontSize, QFont::Normal, false});
        }
    }
    return runs;
}

QList<TextRun> keycapLabelRuns(const QString& label, double fontSize, double uiScale)
{
    QList<TextRun> runs;
    for (const QChar c : label) {
        if (isKeycapGlyph(c)) {
            // The enlargement is added before scaling, so it grows with the interface: 10.5 at
            // scale 1.25 gives (10.5 + 1.5) × 1.25 = 15.
            runs.append({QString(c), (fontSize + kGlyphEnlargement) * uiScale, QFont::Medium, true});
        } else {
            runs.append({QString(c), fontSize * uiScale, QFont::DemiBold, true});
        }
    }
    return runs;
}

// Joins neighbours of the same style so that their characters are shaped together: "F5" becomes
// one run, while a symbol beside a letter stays apart. Sizes are compared exactly, which works
// because equal runs get theirs from the same calculation.
QList<TextRun> mergedRuns(const QList<TextRun>& runs)
{
    QList<TextRun> merged;
    for (const TextRun& run : runs) {
        if (!merged.isEmpty() && merged.last().size == run.size && merged.last().weight == run.weight
            && merged.last().tabularDigits == run.tabularDigits) {
            merged.last().text += run.text;
        } else {
            merged.append(run);
        }
    }
    return merged;
}

double textRunsWidth(const QList<TextRun>& runs)
{
    double width = 0;
    for (const TextRun& run : mergedRuns(runs)) {
        width += runWidth(run);
    }
    return width;
}

// Ascent and descent are maximised separately, since the runs share one baseline: runs of 10 + 3
// and 12 + 2 need 12 + 3 = 15, more than either alone.
double textRunsHeight(const QList<TextRun>& runs)
{
    double ascent = 0;
    double descent = 0;
    for (const TextRun& run : runs) {
        const QFontMetricsF metrics(run.font());
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    return ascent + descent;
}

void drawTextRuns(
    QPainter& painter, const QList<TextRun>& runs, const QRectF& rect, const QColor& color, Qt::Alignment alignment)
{
    const QList<TextRun> merged = mergedRuns(runs);
    double ascent = 0;
    double descent = 0;
    for (const TextRun& run : merged) {
        const QFontMetricsF metrics(run.font());
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    // Centres the combined line in the rectangle: with a height of 16, an ascent of 10 and a
    // descent of 2, the baseline lies 2 + 10 = 12 below the top.
    const double baseline = rect.top() + (rect.height() - (ascent + descent)) / 2 + ascent;
    double x = rect.left();
    // Without this flag the text starts at the left edge. Text wider than the rectangle gives a
    // negative shift and overhangs equally on both sides.
    if (alignment & Qt::AlignHCenter) {
        x += (rect.width() - textRunsWidth(merged)) / 2;
    }
    painter.save();
    painter.setPen(color);
    for (const TextRun& run : merged) {
        const QFont font = run.font();
        painter.setFont(font);
        forEachPiece(run, font, [&](const QString& text, double cell) {
            const double advance = textWidth(font, text);
            // A digit narrower than its cell is centred in it: an advance of 6 in a cell of 8
            // shifts it by 1, and x still moves on by 8.
            ShapedText::draw(painter, QPointF(x + (cell > 0 ? (cell - advance) / 2 : 0), baseline), text);
            x += cell > 0 ? cell : advance;
        });
    }
    painter.restore();
}

KeycapColors keycapColors(
    ColorScheme scheme, const SelectionStyle& selection, const AccentPalette& accent, bool selected, bool onAccent)
{
    // Tested first, so it overrides the selected state. Text and fill are the same foreground
    // colour at two opacities.
    if (onAccent) {
        const QColor foreground = onAccentForegroundColor(accent.base).resolve(scheme);
        return {colorAt(foreground, 0.92), colorAt(foreground, 0.2)};
    }
    // Only solid and gradient selections give a selected key its own colours; with the other
    // styles it keeps those of the colour scheme.
    const bool strongSelection = std::holds_alternative<SelectionStyle::Solid>(selection.value)
        || std::holds_alternative<SelectionStyle::Gradient>(selection.value);
    if (selected && strongSelection) {
        return {colorAt(Qt::black, 0.8), colorAt(Qt::white, 0.92)};
    }
    if (scheme == ColorScheme::dark) {
        return {colorAt(Qt::white, 0.8), colorAt(Qt::white, 0.1)};
    }
    return {colorAt(Qt::black, 0.78), colorAt(Qt::black, 0.08)};
}

QSizeF keycapSize(const QString& label, double fontSize, double minWidth, double height, double uiScale)
{
    if (label.isEmpty()) {
        return {0, 0};
    }
    const double textWidth = textRunsWidth(keycapLabelRuns(label, fontSize, uiScale));
    // The text width already includes uiScale through its fonts, while minimum width, padding and
    // height are scaled here. At scale 2, a short label with a minimum of 20 and a height of 16
    // gives 40 by 32.
    return {std::max(minWidth * uiScale, textWidth + 2 * kKeycapPadding * uiScale), height * uiScale};
}

void paintKeycap(QPainter& painter, const QRectF& rect, const QString& label, double fontSize, double uiScale,
    const KeycapColors& colors)
{
    if (label.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.fill);
    painter.drawRoundedRect(rect, kKeycapCornerRadius, kKeycapCornerRadius);
    painter.restore();
    drawTextRuns(painter, keycapLabelRuns(label, fontSize, uiScale), rect, colors.text);
}

Keycap::Keycap(const QString& label, double fontSize, double minWidth, double height, QWidget* parent)
    : QWidget(parent)
    , m_fontSize(fontSize)
    , m_minWidth(minWidth)
    , m_height(height)
{
    // A fixed policy holds the key at its sizeHint, so a layout neither stretches nor squeezes it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleContainerRole(this, QAccessible::StaticText);
    setLabel(label);
}

void Keycap::setLabel(const QString& label)
{
    m_label = label;
    setAccessibleName(shownLabel());
    // Hidden, an empty key takes no space in a layout. A key without a parent is never shown here: that would make
    // it a window.
    if (label.isEmpty()) {
        hide();
    } else if (parentWidget() != nullptr) {
        show();
    }
    updateGeometry();
    update();
}

// Converted at each call from the raw label; measuring, painting and the accessible name all use
// this form, so they cannot drift apart.
QString Keycap::shownLabel() const
{
    return displayKeyText(m_label);
}

// A repaint is enough here, as in setOnAccent, because these flags change colours but not the
// size.
void Keycap::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void Keycap::setOnAccent(bool onAccent)
{
    m_onAccent = onAccent;
    update();
}

KeycapColors Keycap::colors() const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    return keycapColors(
        environment.colorScheme, environment.theme.selection, environment.accent, m_selected, m_onAccent);
}

QSize Keycap::sizeHint() const
{
    const QSizeF size = keycapSize(shownLabel(), m_fontSize, m_minWidth, m_height, ViewEnvironment::of(this).uiScale);
    // Rounded up to whole pixels so the text is not cut, with a small allowance so that 30.0000001
    // stays 30.
    return {static_cast<int>(std::ceil(size.width() - 1e-6)), static_cast<int>(std::ceil(size.height() - 1e-6))};
}

void Keycap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintKeycap(painter, QRectF(rect()), shownLabel(), m_fontSize, ViewEnvironment::of(this).uiScale, colors());
}

bool Keycap::event(QEvent* e)
{
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        // The size depends on uiScale, so the layout has to ask for sizeHint again when the
        // environment changes.
        updateGeometry();
    }
    return QWidget::event(e);
}

} // namespace tovanel
