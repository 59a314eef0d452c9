/*
 * Draws one line of key text, picking between a long and a short wording from the current width
 * each time it paints. The same two texts set the layout's bounds: the long one gives the
 * preferred size, the short one the minimum. The choice is not stored, so it cannot go stale after
 * a resize.
 */
#include "ui/controls/DetailSaveHint.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kFontSize = 10;

QSize ceilSize(double width, double height)
{
    return {static_cast<int>(std::ceil(width - 1e-6)), static_cast<int>(std::ceil(height - 1e-6))};
}

} // namespace

QString saveHintLongText()
{
    //: Detail content editor: hint that ⌘Return or clicking away saves; Return adds a line
    return QCoreApplication::translate("DetailSaveHint", "⌘↵ or click away to save");
}

QString saveHintShortText()
{
    // Key glyphs only: nothing to translate.
    return QStringLiteral("⌘↵");
}

int saveHintChoice(double available, double longWidth)
{
    return longWidth <= available ? 0 : 1;
}

DetailSaveHint::DetailSaveHint(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QList<TextRun> DetailSaveHint::runsFor(const QString& sourceText)
{
    return keycapAttributedText(displayKeyText(sourceText), kFontSize);
}

QString DetailSaveHint::shownText() const
{
    // Measured through runsFor, after the key conversion, because the converted text differs in
    // width from the source text.
    const double longWidth = textRunsWidth(runsFor(saveHintLongText()));
    const int choice = saveHintChoice(width(), longWidth);
    return displayKeyText(choice == 0 ? saveHintLongText() : saveHintShortText());
}

QSize DetailSaveHint::sizeHint() const
{
    const QList<TextRun> runs = runsFor(saveHintLongText());
    return ceilSize(textRunsWidth(runs), textRunsHeight(runs));
}

QSize DetailSaveHint::minimumSizeHint() const
{
    const QList<TextRun> runs = runsFor(saveHintShortText());
    return ceilSize(textRunsWidth(runs), textRunsHeight(runs));
}

void DetailSaveHint::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // shownText has already converted the keys, so the runs are built directly; runsFor would
    // convert them a second time.
    drawTextRuns(painter, keycapAttributedText(shownText(), kFontSize), QRectF(rect()),
        environment.resolve(Palette::textQuaternary()), Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace tovanel
