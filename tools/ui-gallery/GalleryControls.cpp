/*
 * Draws the gallery's sheets of sample controls and writes each one as a PNG for a given colour
 * scheme and scale. Every sheet function builds a Panel on the stack, gives it an environment with
 * environmentFor, fills a layout with captions and controls, and forces the controls into the
 * states to be pictured by calling them directly instead of sending mouse events. The button sheet
 * grabs and writes its own picture because focused buttons are pasted in one by one; the other
 * sheets hand the panel to save(). renderControls runs the sheets in turn and reports whether all
 * of them were written.
 */
#include "GallerySupport.h"
#include "settings/ThemePalette.h"
#include "ui/BrandColors.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/ConfidenceDot.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/DetailSaveHint.h"
#include "ui/controls/FlowLayout.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/SecondaryActionButton.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

using namespace tovanel;

namespace gallery {

namespace {

// A text with room around it and, when asked, a background of its own (what callers of the flush styles draw).
PaintedView* paddedText(const QString& text, double size, QSizeF padding, std::optional<SchemeColor> background,
    double radius, double minWidth = 0)
{
    // Both closures capture by value, because the view measures and paints long after this call
    // has returned. They build the same font, so the size reported for the text is right for the
    // text that is painted; change one and the other must follow.
    return new PaintedView(
        [=](const ViewEnvironment&) {
            const QFontMetricsF m(uiFont(size, QFont::Medium));
            // minWidth is a floor for the whole padded width, not for the text alone. With a
            // padding of 10 and text 40 wide, a minWidth of 70 gives 70, while text 60 wide gives
            // 80.
            return QSizeF(
                std::max(minWidth, m.horizontalAdvance(text) + 2 * padding.width()), m.height() + 2 * padding.height());
        },
        [=](QPainter& p, const QRectF& r, const ViewEnvironment& e) {
            if (background) {
                p.setPen(Qt::NoPen);
                p.setBrush(e.resolve(*background));
                p.drawRoundedRect(r, radius, radius);
            }
            p.setFont(uiFont(size, QFont::Medium));
            p.setPen(e.resolve(Palette::textPrimary()));
            p.drawText(r, Qt::AlignCenter, text);
        });
}

// The font size is a plain 11, not multiplied by the sheet's scale as the sample texts are.
QWidget* caption(const QString& text)
{
    return makeTextLabel(text, uiFont(11), Palette::textTertiary());
}

// Lays out one row per button style and one column per state. The first five states can be set on
// all buttons at once and come out of a single grab; the focus column is filled in afterwards,
// button by button.
bool renderButtons(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    // label is a factory and not a widget, because a row needs a separate content widget for each
    // of its six buttons. style is a reference, so a row keeps no copy of the style.
    struct Row {
        const char* name;
        const ButtonStyle& style;
        std::function<QWidget*()> label;
    };
    const double s = scale;
    // Returns a factory that makes a new symbol label on each call. It keeps only the name
    // pointer, which is fine for the string literals passed here but would not be for a temporary
    // string.
    const auto symbol = [s](const char* name, double size) {
        return [=] { return makeSymbolLabel(QString::fromLatin1(name), size * s, Palette::textPrimary()); };
    };
    const std::vector<Row> rows {
        {"icon", ButtonStyle::icon(), symbol("doc.on.doc", 14)},
        {"iconCircle", ButtonStyle::iconCircle(), symbol("eye", 14)},
        {"iconFlush", ButtonStyle::iconFlush(),
            [s] {
                return new PaintedView([s](const ViewEnvironment&) { return QSizeF(24 * s, 24 * s); },
                    [s](QPainter& p, const QRectF& r, const ViewEnvironment& e) {
                        drawSymbol(p, r, u"pin.fill", 13 * s, e.resolve(Palette::textPrimary()));
                    });
            }},
        {"bare", ButtonStyle::bare(),
            [s] {
                return paddedText(QStringLiteral("Recognize Text"), 12 * s, {14, 7}, Palette::subtleFill(), 7);
            }},
        {"compact", ButtonStyle::compact(),
            [s] {
                return paddedText(QStringLiteral("Paste"), 12 * s, {2, 0}, std::nullopt, 0);
            }},
        {"chip", ButtonStyle::chip(),
            [s] {
                return paddedText(QStringLiteral("All apps"), 11 * s, {10, 3}, std::nullopt, 0);
            }},
        {"segment", ButtonStyle::segment(),
            [s] {
                // The side padding is 0, so the width comes from the 70 minimum unless the text
                // itself is wider.
                return paddedText(QStringLiteral("Light"), 12 * s, {0, 5}, std::nullopt, 0, 70);
            }},
        {"menuRow", ButtonStyle::menuRow(),
            [s] {
                return paddedText(QStringLiteral("Copy as Plain Text"), 12 * s, {8, 4}, std::nullopt, 0, 150);
            }},
        {"sheetListRow", ButtonStyle::sheetListRow(),
            [s] {
                return paddedText(QStringLiteral("Backup 2026-12-16"), 12 * s, {8, 4}, std::nullopt, 0, 150);
            }},
        {"settingsControl", ButtonStyle::settingsControl(), symbol("slider.horizontal.3", 16)},
    };
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(14, 10, 14, 14);
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(12);
    // The position in this list is the column number c that the loop below tests: 1 and 3 hover, 2
    // and 3 press, 4 disables, 5 is kept for focus. Reordering or inserting a state means changing
    // those tests too.
    const QStringList states {QStringLiteral("idle"), QStringLiteral("hovered"), QStringLiteral("pressed"),
        QStringLiteral("hovered+pressed"), QStringLiteral("disabled"), QStringLiteral("keyboard focus")};
    for (int c = 0; c < states.size(); ++c) {
        // Row 0 holds the state captions and column 0 the style names, hence c + 1 here and r
        // starting at 1 below.
        grid->addWidget(caption(states[c]), 0, c + 1, Qt::AlignCenter);
    }
    // Borrowed pointers: the grid makes each button a child of the panel, which deletes it.
    QList<TovanelButton*> focusable;
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(caption(QString::fromLatin1(row.name)), r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 0; c < states.size(); ++c) {
            auto* button = new TovanelButton(row.style);
            button->setContent(row.label());
            grid->addWidget(button, r, c + 1, Qt::AlignCenter);
            // Column 3 passes both this test and the next, which is how it ends up hovered and
            // pressed together.
            if (c == 1 || c == 3) {
                button->hoverReported(true);
            }
            if (c == 2 || c == 3) {
                button->setPressed(true);
            }
            if (c == 4) {
                button->setEnabled(false);
            }
            // Focus cannot be set yet, since giving it to the next row's button would take it from
            // this one. The button is only remembered here.
            if (c == 5) {
                focusable.append(button);
            }
        }
        ++r;
    }
    // Only one widget holds focus at a time: each focusable button is drawn focused in turn into one picture.
    panel.show();
    // Qt gives keyboard focus only to a widget in the active window, so the panel is shown and
    // activated, and the pending events handled, before anything is grabbed or focused.
    QApplication::setActiveWindow(&panel);
    QApplication::processEvents();
    // This grab supplies the whole sheet. The loop below replaces only the patches around the
    // focus column's buttons.
    QImage picture = panel.grab().toImage();
    for (TovanelButton* button : focusable) {
        // The tab reason marks the focus as coming from the keyboard, which is the state this
        // column shows.
        button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The patch reaches 4 pixels past the button on each side to take in what is drawn just
        // outside it. A button at (100, 50) of 30 by 20 gives a patch at (96, 46) of 38 by 28.
        // Rows are 12 apart, so a patch stays clear of the buttons above and below.
        const QRect area = button->geometry().adjusted(-4, -4, 4, 4);
        // The patch goes back to the spot it was grabbed from. The painter is a temporary that
        // ends with this statement, so the picture is not being painted on when it is grabbed into
        // again or saved.
        QPainter(&picture).drawImage(area.topLeft(), panel.grab(area).toImage());
    }
    const QString path = out + QStringLiteral("/buttons-%1.png").arg(suffix);
    // save returns false when the file cannot be written, for instance when the folder out does
    // not exist; this function does not create it.
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A cell whose background stands for the surface a key cap sits on, with the selection style the theme would have.
class Surface final : public QWidget {
public:
    // fill must hold a callable, as paintEvent calls it without a check and an empty std::function
    // throws.
    Surface(std::function<QColor(const ViewEnvironment&)> fill, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_fill(std::move(fill))
    { }

protected:
    // The colour is worked out at each paint from the environment in force at this widget, so
    // overrides set on the cell after construction still count.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill(ViewEnvironment::of(this)));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    std::function<QColor(const ViewEnvironment&)> m_fill;
};

bool renderKeycaps(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    // fill colours the surface behind the caps, selection replaces the theme's selection style for
    // the cell, and the two flags go to every cap in it. Nothing ties fill to selection, so an
    // entry has to name matching colours in both.
    struct Column {
        const char* name;
        std::function<QColor(const ViewEnvironment&)> fill;
        std::optional<SelectionStyle> selection;
        bool selected, onAccent;
    };
    const QColor blue(0x2F, 0x6F, 0xEB);
    const std::vector<Column> columns {
        {"plain", [](const ViewEnvironment& e) { return e.theme.panelBackground; }, std::nullopt, false, false},
        {"selected solid", [blue](const ViewEnvironment&) { return blue; },
            SelectionStyle {SelectionStyle::Solid {blue}}, true, false},
        {"selected gradient", [blue](const ViewEnvironment&) { return blue.lighter(120); },
            SelectionStyle {SelectionStyle::Gradient {blue, blue.lighter(130)}}, true, false},
        {"selected card", [](const ViewEnvironment& e) { return e.resolve(Palette::rowFill()); },
            SelectionStyle {SelectionStyle::RaisedCard {Qt::white}}, true, false},
        {"selected tint", [](const ViewEnvironment& e) { return e.resolve(Palette::menuHighlight()); },
            SelectionStyle {SelectionStyle::Tint {blue, std::nullopt, blue}}, true, false},
        {"on accent", [](const ViewEnvironment& e) { return e.resolve(e.accent.base); }, std::nullopt, false, true},
    };
    // The name spells out font, minimum width and height by hand, so "cheat sheet 11.5/18/20" must
    // be edited along with its numbers.
    struct Size {
        const char* name;
        double font, minWidth, height;
    };
    const std::vector<Size> sizes {
        {"detail 11/18/18", 11, 18, 18}, {"cheat sheet 11.5/18/20", 11.5, 18, 20}, {"row 10/0/16", 10, 0, 16}};
    // The closing empty string shows a cap without any text.
    const QStringList labels {QStringLiteral("⌘"), QStringLiteral("⌥"), QStringLiteral("⌃"), QStringLiteral("⇧"),
        QStringLiteral("K"), QStringLiteral("7"), QStringLiteral("↩"), QStringLiteral("⌫"), QStringLiteral("←"),
        QStringLiteral("⎋"), QString()};
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->setSpacing(6);
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->addWidget(caption(QString::fromLatin1(columns[c].name)), 0, c + 1, Qt::AlignCenter);
    }
    for (int r = 0; r < int(sizes.size()); ++r) {
        grid->addWidget(caption(QString::fromLatin1(sizes[r].name)), r + 1, 0);
        for (int c = 0; c < int(columns.size()); ++c) {
            const Column& column = columns[c];
            auto* cell = new Surface(column.fill);
            if (column.selection) {
                const SelectionStyle selection = *column.selection;
                // The override is set on the cell and not on the panel, so that each column can
                // have its own selection style side by side. The closure holds a copy of the style
                // and does not depend on the columns vector. Columns without a selection keep the
                // theme's own.
                ViewEnvironment::setOverride(cell, [selection](ViewEnvironment& e) { e.theme.selection = selection; });
            }
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(6, 5, 6, 5);
            row->setSpacing(3);
            for (const QString& label : labels) {
                auto* cap = new Keycap(label, sizes[r].font, sizes[r].minWidth, sizes[r].height);
                cap->setSelected(column.selected);
                cap->setOnAccent(column.onAccent);
                row->addWidget(cap);
            }
            grid->addWidget(cell, r + 1, c + 1);
        }
    }
    return save(panel, out + QStringLiteral("/keycaps-%1.png").arg(suffix));
}

// One row per case, each with a control in a fixed state, then a last row caught in mid-animation.
// That last row decides the order of the second half: show, change the choice, wait, save.
bool renderSegmented(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(14, 10, 14, 14);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const QList<SegmentOption> appearance {{QStringLiteral("system"), QStringLiteral("System")},
        {QStringLiteral("light"), QStringLiteral("Light")}, {QStringLiteral("dark"), QStringLiteral("Dark")}};
    const QList<SegmentOption> two {
        {QStringLiteral("raw"), QStringLiteral("Raw")}, {QStringLiteral("formatted"), QStringLiteral("Formatted")}};
    // value is the id of the chosen option and need not be among options, as "sepia" shows. state
    // may be null, which leaves the control as built.
    struct Case {
        const char* name;
        QList<SegmentOption> options;
        QString value;
        int width;
        std::function<void(SegmentedControl*)> state;
    };
    // The numbers given to segment() are positions in the option list. With "light" chosen, 2 is
    // Dark and 0 is System, both unchosen, while 1 is the chosen option itself.
    const std::vector<Case> cases {
        {"first chosen", appearance, QStringLiteral("system"), 260, nullptr},
        {"middle chosen", appearance, QStringLiteral("light"), 260, nullptr},
        {"last chosen", appearance, QStringLiteral("dark"), 260, nullptr},
        {"no option matches", appearance, QStringLiteral("sepia"), 260, nullptr},
        {"hovered option", appearance, QStringLiteral("light"), 260,
            [](SegmentedControl* c) { c->segment(2)->hoverReported(true); }},
        {"pressed option", appearance, QStringLiteral("light"), 260,
            [](SegmentedControl* c) { c->segment(0)->setPressed(true); }},
        {"chosen pressed", appearance, QStringLiteral("light"), 260,
            [](SegmentedControl* c) { c->segment(1)->setPressed(true); }},
        {"disabled", appearance, QStringLiteral("light"), 260, [](SegmentedControl* c) { c->setEnabled(false); }},
        {"two options", two, QStringLiteral("formatted"), 180, nullptr},
        {"too narrow", two, QStringLiteral("raw"), 90, nullptr},
    };
    for (int r = 0; r < int(cases.size()); ++r) {
        const Case& c = cases[r];
        grid->addWidget(caption(QString::fromLatin1(c.name)), r, 0);
        // Copied so that the getter owns its string and does not refer to the case.
        const QString value = c.value;
        auto* control = new SegmentedControl(c.options, {[value] { return QVariant(value); }, nullptr});
        control->setFixedWidth(c.width);
        // Calling an empty std::function would throw, so cases without a state are skipped.
        if (c.state) {
            c.state(control);
        }
        grid->addWidget(control, r, 1, Qt::AlignLeft);
    }
    // The pill half-way through its slide from the first option to the last.
    const int sliding = int(cases.size());
    grid->addWidget(caption(QStringLiteral("sliding, 0.06 s in")), sliding, 0);
    // Shared between this function and the getter, so that assigning to it later changes what the
    // control reads. A plain captured copy would stay at "system" for good.
    auto chosen = std::make_shared<QString>(QStringLiteral("system"));
    auto* slider = new SegmentedControl(appearance, {[chosen] { return QVariant(*chosen); }, nullptr});
    // Motion is turned on for this control alone, whatever the panel's environment says, because
    // with reduced motion there would be no slide to catch.
    ViewEnvironment::setOverride(slider, [](ViewEnvironment& e) { e.reduceMotion = false; });
    slider->setFixedWidth(260);
    grid->addWidget(slider, sliding, 1, Qt::AlignLeft);
    // The control has to be on screen and laid out with "system" chosen before the choice changes,
    // so that the slide has a place to start from.
    panel.show();
    QApplication::processEvents();
    *chosen = QStringLiteral("dark");
    // Assigning to the shared string notifies nobody; this call tells the control that its value
    // has changed.
    slider->selectionChanged();
    QElapsedTimer clock;
    clock.start();
    // Events are handled while waiting, because the animation advances through the event loop and
    // a plain sleep would hold it still. A pass begun at 58 ms may end a few milliseconds past 60,
    // so the pill's place can differ slightly from run to run.
    while (clock.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return save(panel, out + QStringLiteral("/segmented-%1.png").arg(suffix));
}

bool renderSwatches(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(14, 10, 14, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // The last two entries are not of the # and six digits form: "#12345" is a digit short and
    // "teal" is a word. The eleven entries fill the four-column grid up to row 2, column 2, and
    // the tiny swatch below relies on the cell after that being free.
    const char* hexes[] = {"#000000", "#FFFFFF", "#757575", "#767676", "#808080", "#FF0000", "#0000FF", "#008000",
        "#2F6FEB", "#12345", "teal"};
    int index = 0;
    for (const char* hex : hexes) {
        // Fills the grid row by row: index 6 lands in row 1, column 2.
        const int r = index / 4;
        const int c = index % 4;
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(3);
        column->addWidget(caption(QString::fromLatin1(hex)));
        // The detail pane's large swatch with its sample, and the side preview's small one without.
        auto* large = new ColorSwatch(QString::fromLatin1(hex), 90, 10, true);
        large->setFixedWidth(150);
        column->addWidget(large);
        auto* small = new ColorSwatch(QString::fromLatin1(hex), 24, 6, false);
        small->setFixedWidth(150);
        column->addWidget(small);
        grid->addWidget(cell, r, c);
        ++index;
    }
    auto* tiny = new ColorSwatch(QStringLiteral("#12345"), 8, 0, false);
    tiny->setFixedWidth(20);
    // Row 2, column 3 is where a twelfth entry of hexes would go, so adding one means moving this
    // pair. The caption and the swatch share the cell, one at the top and one in the middle.
    grid->addWidget(caption(QStringLiteral("20 × 8, no colour")), 2, 3, Qt::AlignTop);
    grid->addWidget(tiny, 2, 3, Qt::AlignCenter);
    return save(panel, out + QStringLiteral("/swatches-%1.png").arg(suffix));
}

// state is a column number in the list of states in renderDetailControls. 0 is idle and, like any
// number above 3, changes nothing.
void applyState(TovanelButton* button, int state)
{
    if (state == 1) {
        button->hoverReported(true);
    } else if (state == 2) {
        button->setPressed(true);
    } else if (state == 3) {
        button->setEnabled(false);
    }
}

// Shows button kinds against four states first, then the save hint and the confidence dots in rows
// below that reuse the same columns. r carries the next free row from one part to the next.
bool renderDetailControls(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(14, 10, 14, 14);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const QStringList states {
        QStringLiteral("idle"), QStringLiteral("hovered"), QStringLiteral("pressed"), QStringLiteral("disabled")};
    for (int c = 0; c < states.size(); ++c) {
        grid->addWidget(caption(states[c]), 0, c + 1, Qt::AlignCenter);
    }
    int r = 1;
    // Adds one row and moves r on. make is called once per state, since each cell needs a button
    // of its own. With stretch the buttons get a fixed width of 200 instead of their natural one.
    // The closure captures r and grid by reference, so it must not outlive this function.
    const auto addRow = [&](const QString& name, const std::function<TovanelButton*()>& make, bool stretch) {
        grid->addWidget(caption(name), r, 0);
        for (int c = 0; c < states.size(); ++c) {
            TovanelButton* button = make();
            applyState(button, c);
            if (stretch) {
                button->setFixedWidth(200);
            }
            grid->addWidget(button, r, c + 1, Qt::AlignCenter);
        }
        ++r;
    };
    addRow(
        QStringLiteral("secondary"),
        [] { return new SecondaryActionButton(QStringLiteral("Recognize Text"), QStringLiteral("text.viewfinder")); },
        true);
    addRow(
        QStringLiteral("secondary, no symbol"),
        [] { return new SecondaryActionButton(QStringLiteral("Recognize Text"), std::nullopt); }, true);
    addRow(
        QStringLiteral("pill with caps"),
        [] {
            return new DetailPillButton(
                QStringLiteral("pencil"), QStringLiteral("Edit"), QStringLiteral("⌘E"), std::nullopt);
        },
        false);
    addRow(
        QStringLiteral("pill, done"),
        [] {
            return new DetailPillButton(
                QStringLiteral("checkmark"), QStringLiteral("Done"), QStringLiteral("⌘↩"), std::nullopt);
        },
        false);
    addRow(
        QStringLiteral("pill, no caps"),
        [] { return new DetailPillButton(QStringLiteral("pencil"), QStringLiteral("Edit"), QString(), std::nullopt); },
        false);

    grid->addWidget(caption(QStringLiteral("save hint, wide / narrow")), r, 0);
    auto* wide = new DetailSaveHint;
    // Both widths are taken from the same hint, one 10 above it and the other 4 below. With a hint
    // of 160 they are 170 and 156, so the second has less room than the hint asks for.
    wide->setFixedWidth(wide->sizeHint().width() + 10);
    // Each hint spans two of the four state columns: this one takes 1 and 2, the narrow one 3 and
    // 4.
    grid->addWidget(wide, r, 1, 1, 2, Qt::AlignLeft);
    auto* narrow = new DetailSaveHint;
    narrow->setFixedWidth(wide->sizeHint().width() - 4);
    grid->addWidget(narrow, r, 3, 1, 2, Qt::AlignLeft);
    ++r;
    grid->addWidget(caption(QStringLiteral("confidence")), r, 0);
    int c = 1;
    for (const auto confidence : {OCRConfidence::High, OCRConfidence::Med, OCRConfidence::Low}) {
        // c is raised after use, so High, Med and Low land in columns 1, 2 and 3.
        grid->addWidget(new ConfidenceDot(confidence), r, c++, Qt::AlignCenter);
    }
    return save(panel, out + QStringLiteral("/detail-controls-%1.png").arg(suffix));
}

// Sets section headers, a full group and a single-row group next to each other in three columns.
bool renderInfoGroups(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* columns = new QHBoxLayout(&panel);
    columns->setContentsMargins(14, 12, 14, 14);
    columns->setSpacing(24);

    auto* headers = new QVBoxLayout;
    headers->setSpacing(8);
    headers->addWidget(new SectionHeader(QStringLiteral("Information"), 11, SectionHeaderTint::muted, true));
    headers->addWidget(new SectionHeader(QStringLiteral("Collections"), 11, SectionHeaderTint::faint, true));
    headers->addWidget(new SectionHeader(QStringLiteral("Pinned"), 10, SectionHeaderTint::muted, false));
    auto* inherit = new SectionHeader(QStringLiteral("Accent header"), 11, SectionHeaderTint::inherit, true);
    // palette() gives a reference to a const palette, so the colour is changed in a copy and then
    // set back. Only this header gets it, which shows the inherit tint against the fixed ones
    // above.
    QPalette accent = inherit->palette();
    accent.setColor(QPalette::WindowText, QColor(0x2F, 0x6F, 0xEB));
    inherit->setPalette(accent);
    headers->addWidget(inherit);
    headers->addWidget(new SectionHeader(QStringLiteral("Straße"), 13, SectionHeaderTint::muted, true));
    // Takes up the spare height below, so the headers stay together at the top.
    headers->addStretch();
    columns->addLayout(headers);

    // The rows differ on purpose: only Source fills the last field, only SHA-256 sets the flag,
    // and its 64 characters have no space to break at.
    const QList<InfoRow> rows {
        {QStringLiteral("Kind"), QStringLiteral("Text"), false, std::nullopt},
        {QStringLiteral("Source"), QStringLiteral("Files"), false, QStringLiteral("org.gnome.Nautilus")},
        {QStringLiteral("Copied"), QStringLiteral("16 Dec 2026, 13:54"), false, std::nullopt},
        {QStringLiteral("SHA-256"), QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"),
            true, std::nullopt},
        {QStringLiteral("Size"), QStringLiteral("1,204 chars"), false, std::nullopt},
    };
    auto* wide = new InfoGroup(QStringLiteral("Details"), rows);
    // The cast cuts off the fraction: at a scale of 1.333 the 399.9 becomes 399.
    wide->setFixedWidth(static_cast<int>(300 * scale));
    columns->addWidget(wide, 0, Qt::AlignTop);
    auto* single = new InfoGroup(QStringLiteral("One row"), {rows[0]});
    single->setFixedWidth(static_cast<int>(200 * scale));
    columns->addWidget(single, 0, Qt::AlignTop);
    // The width follows the content while the height is set by hand. The groups are aligned to the
    // top, so they are not stretched to fill it.
    panel.resize(panel.sizeHint().width(), static_cast<int>(260 * scale));
    return save(panel, out + QStringLiteral("/info-groups-%1.png").arg(suffix));
}

// A box of a fixed size with its width written in it, for the flow's worked example.
PaintedView* sizedChip(double width, double height)
{
    // The sizes are not multiplied by the scale, so the sums in renderFlow hold for every sheet. A
    // width of 50.0 is written as "50".
    return new PaintedView([=](const ViewEnvironment&) { return QSizeF(width, height); },
        [width](QPainter& p, const QRectF& r, const ViewEnvironment& e) {
            p.setPen(Qt::NoPen);
            p.setBrush(e.resolve(e.accent.soft));
            p.drawRect(r);
            p.setPen(e.resolve(Palette::textSecondary()));
            p.setFont(uiFont(10));
            p.drawText(r, Qt::AlignCenter, QString::number(width));
        });
}

// Checks wrapping by eye in three parts: chips with known sums, a line of mixed heights, and
// buttons with real text.
bool renderFlow(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(14, 10, 14, 14);
    column->setSpacing(6);
    // The worked example: chips of 50, 60 and 70 in widths 130, 186 and 192, and a tall chip in a mixed row.
    for (const int width : {130, 186, 192}) {
        column->addWidget(caption(QStringLiteral("%1 wide").arg(width)));
        auto* host = new Surface([](const ViewEnvironment& e) { return e.resolve(Palette::subtleFill()); });
        auto* flow = new FlowLayout(6, 6, host);
        for (const double w : {50.0, 60.0, 70.0}) {
            flow->addWidget(sizedChip(w, 20));
        }
        // The height is asked for once all chips are in the flow, as it depends on how they wrap
        // at this width. Asking earlier would size the host for too few chips.
        host->setFixedSize(width, flow->heightForWidth(width));
        column->addWidget(host);
    }
    column->addWidget(caption(QStringLiteral("heights 20 and 30, 90 wide")));
    {
        // Two chips need 40 + 6 + 40 = 86 and fit in 90, while three would need 132. The first
        // line therefore mixes heights 20 and 30, and the third chip wraps.
        auto* host = new Surface([](const ViewEnvironment& e) { return e.resolve(Palette::subtleFill()); });
        auto* flow = new FlowLayout(6, 6, host);
        flow->addWidget(sizedChip(40, 20));
        flow->addWidget(sizedChip(40, 30));
        flow->addWidget(sizedChip(40, 20));
        host->setFixedSize(90, flow->heightForWidth(90));
        column->addWidget(host);
    }
    column->addWidget(caption(QStringLiteral("source pills, 280 wide")));
    {
        auto* host = new QWidget;
        auto* flow = new FlowLayout(6, 6, host);
        for (const char* name : {"Files", "Text Editor", "Terminal", "Web Browser", "Mail",
                 "A very long application name", "Calculator", "Notes"}) {
            auto* pill = new TovanelButton(ButtonStyle::chip());
            // The text and corner radius grow with the scale while the host stays 280 wide, so
            // fewer pills fit on a line at larger scales.
            pill->setContent(
                paddedText(QString::fromLatin1(name), 11 * scale, {9, 3}, Palette::subtleFill(), 11 * scale));
            flow->addWidget(pill);
        }
        host->setFixedSize(280, flow->heightForWidth(280));
        column->addWidget(host);
    }
    column->addStretch();
    return save(panel, out + QStringLiteral("/flow-%1.png").arg(suffix));
}

// Shows the name in the scheme's brand colour beside a labelled swatch of each brand colour.
bool renderBrand(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    Panel panel;
    environmentFor(&panel, scheme, scale, nullptr);
    panel.resize(static_cast<int>(360 * scale), static_cast<int>(110 * scale));
    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);
    // Each colour as the scheme uses it, then both swatches on the other backdrop for comparison.
    row->addWidget(new PaintedView([scale](const ViewEnvironment&) { return QSizeF(150 * scale, 80 * scale); },
        [scale](QPainter& p, const QRectF& r, const ViewEnvironment& e) {
            // The colour is chosen when painting, from the scheme in the view's environment.
            p.setPen(Brand::forScheme(e.colorScheme));
            p.setFont(uiFont(26 * scale, QFont::Bold));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Tovanel"));
        }));
    for (const auto& [name, colour] : {std::pair {"BrandBone", Brand::bone()}, std::pair {"BrandInk", Brand::ink()}}) {
        // Copied into ordinary variables because lambdas cannot capture structured bindings before
        // C++20.
        const QColor fill = colour;
        const QString label = QString::fromLatin1(name);
        row->addWidget(new PaintedView([scale](const ViewEnvironment&) { return QSizeF(70 * scale, 80 * scale); },
            [fill, label, scale](QPainter& p, const QRectF& r, const ViewEnvironment& e) {
                p.setPen(e.resolve(Palette::cardStroke()));
                p.setBrush(fill);
                // The box leaves room for the label below it. At scale 1 and a height of 80 it
                // runs from 0.5 to 61.5, and the label has the last 16, from 64 to 80. The half
                // pixels centre the one-pixel outline on whole pixels.
                p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -18.5 * scale), 8, 8);
                p.setPen(e.resolve(Palette::textTertiary()));
                p.setFont(uiFont(10 * scale));
                p.drawText(r.adjusted(0, r.height() - 16 * scale, 0, 0), Qt::AlignCenter, label);
            }));
    }
    return save(panel, out + QStringLiteral("/brand-%1.png").arg(suffix));
}

} // namespace

// Returns true only if every sheet was written.
bool renderControls(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = renderButtons(out, scheme, scale, suffix);
    // The call stands to the left of && so that it runs even when an earlier sheet failed. With ok
    // first, the first failure would skip all the sheets after it. The lines below keep the same
    // order for the same reason.
    ok = renderKeycaps(out, scheme, scale, suffix) && ok;
    ok = renderSegmented(out, scheme, scale, suffix) && ok;
    ok = renderSwatches(out, scheme, scale, suffix) && ok;
    ok = renderDetailControls(out, scheme, scale, suffix) && ok;
    ok = renderInfoGroups(out, scheme, scale, suffix) && ok;
    ok = renderFlow(out, scheme, scale, suffix) && ok;
    ok = renderBrand(out, scheme, scale, suffix) && ok;
    return ok;
}

} // namespace gallery
