#include "TextFitProbe.h"

#include "core/keys/KeyDisplay.h"
#include "ui/PaintedView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTextItem>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace tovanel::testing {

namespace {

// --- The catalogue ---

QStringList textsOfLanguage(const QString& code)
{
    const QString folder = qEnvironmentVariable("TOVANEL_TEST_SOURCE_DIR") + QStringLiteral("/translations/");
    const bool english = code == QLatin1String("en");
    // English reads the sources of another file (every file holds every text) and its own plural forms.
    QStringList files {folder
        + QStringLiteral("tovanel_%1.ts")
              .arg(english ? QStringLiteral("de") : QString(code).replace(QLatin1Char('-'), QLatin1Char('_')))};
    if (english)
        files.append(folder + QStringLiteral("tovanel_en.ts"));
    QStringList texts;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool sources = english && path.endsWith(QLatin1String("_de.ts"));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            const QStringView name = xml.name();
            if (sources && name == QLatin1String("source")) {
                texts.append(xml.readElementText());
            } else if (!sources && name == QLatin1String("translation")) {
                // A counted text holds its forms in numerusform children; a plain one its text.
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        texts.append(xml.readElementText());
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                if (!text.trimmed().isEmpty())
                    texts.append(text);
            }
        }
    }
    return texts;
}

// The text as a whole-text pattern in which a placeholder stands for any text.
QString patternOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[0-9]+|n)"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(text.mid(at, match.capturedStart() - at)) + QStringLiteral("(.*?)");
        at = match.capturedEnd();
    }
    return pattern + QRegularExpression::escape(text.mid(at));
}

QString withoutAccelerator(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

constexpr double kTolerance = 1.5;
constexpr double kAcrossTolerance = 1;

// --- The recording device ---

struct TextRun {
    QPointer<QWidget> widget;
    QString text;
    QRectF ink; // in the window's coordinates
    QRectF clip; // the painter's clip, in the window's coordinates; empty without one
    double baseline = 0;
    double left = 0;
    double right = 0;
};

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    QPointer<QWidget> painting;
    QList<TextRun> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
    void drawRects(const QRectF*, int) override { }
    void drawRects(const QRect*, int) override { }
    void drawLines(const QLineF*, int) override { }
    void drawLines(const QLine*, int) override { }
    void drawEllipse(const QRectF&) override { }
    void drawPoints(const QPointF*, int) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        QPainter* p = painter();
        if (!p || !painting)
            return;
        // Where the widget's own coordinates land: its place in the window after the painter's world transform.
        // (The device transform is no help: a widget drawn through a graphics effect paints with an attached painter
        // whose redirection counts the widget's offset twice.)
        const QPoint offset = painting->mapTo(painting->window(), QPoint(0, 0));
        const QTransform device = p->worldTransform() * QTransform::fromTranslate(offset.x(), offset.y());
        const QString text = item.text();
        const QFontMetricsF metrics(item.font());
        // Across, the run's advance, which is what layouts give a text room for; up and down, its glyphs' own
        // extent (a label as tall as its font's ascent and descent holds its ink). A run of glyphs without their
        // characters has only its advance and the font's height.
        QRectF ink(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        if (!text.trimmed().isEmpty()) {
            const QRectF glyphs = metrics.tightBoundingRect(text).translated(origin);
            ink.setTop(glyphs.top());
            ink.setBottom(glyphs.bottom());
        }
        TextRun run;
        run.widget = painting;
        run.text = text;
        run.ink = device.mapRect(ink);
        if (p->hasClipping())
            run.clip = device.mapRect(p->clipBoundingRect());
        run.baseline = device.map(origin).y();
        run.left = device.map(origin).x();
        run.right = device.map(QPointF(origin.x() + item.width(), origin.y())).x();
        runs.append(run);
    }
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    { }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / dpi);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// Names the widget that drew a text: its class and object name, then those of its ancestors up to the window.
QString pathOf(const QWidget* widget)
{
    QStringList parts;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = w->objectName();
        parts.prepend(QString::fromLatin1(w->metaObject()->className())
            + (name.isEmpty() ? QString() : QStringLiteral("#") + name));
    }
    return parts.join(QStringLiteral(" > "));
}

// What shows of the widget in the window: its rectangle cut by every ancestor's.
QRectF visibleRect(const QWidget* widget, const QWidget* window)
{
    QRectF shown(widget->mapTo(window, QPoint(0, 0)), QSizeF(widget->size()));
    for (const QWidget* w = widget->parentWidget(); w && w != window->parentWidget(); w = w->parentWidget()) {
        shown &= QRectF(w->mapTo(window, QPoint(0, 0)), QSizeF(w->size()));
        if (w == window)
            break;
    }
    return shown;
}

// A viewport whose content scrolls up and down: a row half out of view there is scrolled, not cut. One that cannot
// scroll (a field that grows to its text) cuts what passes its edge.
bool isScrollingViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget && area->verticalScrollBar()->maximum() > 0;
}

// Whether the glyphs reach past the edge of a viewport that scrolls, the widget's own or an ancestor's: scrolled
// out of view, not cut.
bool isScrolledOut(const QRectF& ink, const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (!isScrollingViewport(w))
            continue;
        const QRectF shown = visibleRect(w, window);
        if (ink.top() < shown.top() - kTolerance || ink.bottom() > shown.bottom() + kTolerance)
            return true;
    }
    return false;
}

// Records which widget paints while the window draws into the recording device.
class PaintTracker final : public QObject {
public:
    explicit PaintTracker(RecordingEngine& engine)
        : m_engine(engine)
    {
        qApp->installEventFilter(this);
    }
    ~PaintTracker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_engine.painting = static_cast<QWidget*>(watched);
        return false;
    }

private:
    RecordingEngine& m_engine;
};

void checkRuns(const QList<TextRun>& runs, QWidget* window, const TextCatalogue& catalogue, QList<TextFitProblem>& out)
{
    // Cut: the glyphs reach beyond what shows.
    QSet<QString> reported;
    for (const TextRun& run : runs) {
        // Spaces have no glyphs to cut (a run of glyphs without their characters has no text at all).
        if (!run.widget || (run.text.trimmed().isEmpty() && !run.text.isEmpty()))
            continue;
        QRectF across = visibleRect(run.widget, window);
        QRectF own(run.widget->mapTo(window, QPoint(0, 0)), QSizeF(run.widget->size()));
        if (!run.clip.isEmpty()) {
            across &= run.clip;
            own &= run.clip;
        }
        // A pixel's grace across (a text laid out to the pixel it ends in); a little more up and down, where the
        // glyphs' extent is rounded to whole pixels.
        const bool horizontal
            = run.ink.left() < across.left() - kAcrossTolerance || run.ink.right() > across.right() + kAcrossTolerance;
        const bool vertical = !isScrolledOut(run.ink, run.widget, window)
            && (run.ink.top() < own.top() - kTolerance || run.ink.bottom() > own.bottom() + kTolerance);
        if (horizontal || vertical) {
            const QString key = pathOf(run.widget) + run.text;
            if (!reported.contains(key)) {
                reported.insert(key);
                const auto box = [](const QRectF& r) {
                    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                };
                out.append({pathOf(run.widget), run.text, QStringLiteral("cut"),
                    QStringLiteral("glyphs at %1, shown %2").arg(box(run.ink), box(horizontal ? across : own))});
            }
        }
    }
    // Elided: the runs of one line of one widget, joined, show a language's text stopped by "…".
    QList<TextRun> sorted = runs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TextRun& a, const TextRun& b) {
        if (a.widget != b.widget)
            return a.widget.data() < b.widget.data();
        if (std::abs(a.baseline - b.baseline) > 0.5)
            return a.baseline < b.baseline;
        return a.left < b.left;
    });
    for (qsizetype i = 0; i < sorted.size();) {
        QString line = sorted.at(i).text;
        double right = sorted.at(i).right;
        qsizetype j = i + 1;
        while (j < sorted.size() && sorted.at(j).widget == sorted.at(i).widget
            && std::abs(sorted.at(j).baseline - sorted.at(i).baseline) <= 0.5 && sorted.at(j).left - right < 1.5) {
            line += sorted.at(j).text;
            right = sorted.at(j).right;
            ++j;
        }
        const qsizetype ellipsis = line.indexOf(QChar(0x2026));
        if (ellipsis > 0 && sorted.at(i).widget) {
            const QString shown = line.trimmed();
            const QString head = line.left(ellipsis).trimmed();
            if (!catalogue.isWholeText(shown) && catalogue.beginsLongerText(head))
                out.append({pathOf(sorted.at(i).widget), shown, QStringLiteral("elided")});
        }
        i = j;
    }
}

void checkLabels(
    QWidget* window, const QList<TextRun>& runs, const TextCatalogue& catalogue, QList<TextFitProblem>& out)
{
    // The widgets that drew glyphs without their characters: their runs have no place to be measured by.
    QSet<const QWidget*> placeless;
    for (const TextRun& run : runs) {
        if (run.widget && run.text.isEmpty())
            placeless.insert(run.widget);
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits)
                out.append({pathOf(label), label->text(), QStringLiteral("cut")});
        } else if (widget->hasHeightForWidth() && widget->layout() == nullptr
            && widget->heightForWidth(widget->width()) > widget->height()) {
            // A painted widget that wraps, given fewer lines than its width needs.
            out.append({pathOf(widget),
                QStringLiteral("needs %1 at %2, has %3")
                    .arg(widget->heightForWidth(widget->width()))
                    .arg(widget->width())
                    .arg(widget->height()),
                QStringLiteral("squeezed")});
        } else if (placeless.contains(widget) && widget->layout() == nullptr && !widget->hasHeightForWidth()
            && widget->sizeHint().width() > widget->width() + kTolerance
            && catalogue.isWholeText(widget->accessibleName())) {
            // A text of its own drawn as glyphs the recording cannot place (kept shaped glyphs, key-cap glyphs) and
            // named by the text it shows: narrower than that text.
            out.append({pathOf(widget),
                QStringLiteral("%1 wide in %2: %3")
                    .arg(widget->sizeHint().width())
                    .arg(widget->width())
                    .arg(widget->accessibleName()),
                QStringLiteral("cut")});
        } else if (auto* painted = qobject_cast<PaintedView*>(widget)) {
            const QSizeF natural = painted->naturalSize();
            if (natural.width() > painted->width() + kTolerance || natural.height() > painted->height() + kTolerance)
                out.append({pathOf(painted),
                    QStringLiteral("%1×%2 in %3×%4")
                        .arg(natural.width())
                        .arg(natural.height())
                        .arg(painted->width())
                        .arg(painted->height()),
                    QStringLiteral("squeezed")});
        }
    }
}

} // namespace

TextCatalogue TextCatalogue::forLanguage(const QString& code)
{
    TextCatalogue catalogue;
    const QLocale locale(code == QLatin1String("en") ? QStringLiteral("en_US") : QString(code).replace('-', '_'));
    QSet<QString> seen;
    for (const QString& text : textsOfLanguage(code)) {
        const QString plain = withoutAccelerator(text);
        for (const QString& variant : {text, plain, displayKeyText(plain), locale.toUpper(plain)}) {
            if (variant.isEmpty() || seen.contains(variant))
                continue;
            seen.insert(variant);
            const QString pattern = patternOf(variant);
            catalogue.m_patterns.append({QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                             QRegularExpression::DotMatchesEverythingOption),
                pattern.startsWith(QLatin1String("(.*?)"))});
        }
    }
    return catalogue;
}

bool TextCatalogue::isWholeText(const QString& text) const
{
    return std::any_of(m_patterns.cbegin(), m_patterns.cend(),
        [&](const Pattern& pattern) { return pattern.expression.match(text).hasMatch(); });
}

bool TextCatalogue::beginsLongerText(const QString& text) const
{
    if (text.isEmpty())
        return false;
    return std::any_of(m_patterns.cbegin(), m_patterns.cend(), [&](const Pattern& pattern) {
        return !pattern.leadingPlaceholder
            && pattern.expression.match(text, 0, QRegularExpression::PartialPreferFirstMatch).hasPartialMatch();
    });
}

QList<TextFitProblem> textFitProblems(QWidget* window, const TextCatalogue& catalogue)
{
    QList<TextFitProblem> problems;
    RecordingDevice device(window->size());
    {
        PaintTracker tracker(device.engine());
        window->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    checkRuns(device.engine().runs, window, catalogue, problems);
    checkLabels(window, device.engine().runs, catalogue, problems);
    return problems;
}

QString describe(const QList<TextFitProblem>& problems)
{
    QStringList lines;
    for (const TextFitProblem& problem : problems)
        lines.append(QStringLiteral("  %1: \"%2\" in %3%4")
                         .arg(problem.what, problem.text, problem.widget,
                             problem.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(problem.detail)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace tovanel::testing
