/*
 * Shows one colour text as a swatch over three rows of derived values, and lets the hex row be
 * edited in place. The stored inputs are the single source: the row values, the hex editor's
 * inputs and the text that a copy button writes are computed from them whenever they are needed.
 * The constructor builds the widgets, then runs restyle for fonts and colours and update for
 * contents; later, update follows the owner's data and event follows the environment. Edits leave
 * through the callbacks and show up here once the owner sends new inputs.
 */
#include "detail/ColorPreview.h"

#include "detail/ContentEditorField.h"
#include "detail/DetailStyle.h"
#include "detail/EditorTextView.h"
#include "detail/model/ColorValues.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

// The rounded panel behind the value rows, with hairlines between them.
class ValuePanel final : public QWidget {
public:
    using QWidget::QWidget;

    // Filled by the owner in top to bottom order, since painting puts a line above each row but
    // the first. The rows are children of this panel, so their geometry is already in its
    // coordinates.
    QList<QWidget*> rows;

protected:
    // The lines are drawn in the one-pixel gaps that the row layout leaves. With three rows 40
    // high, the tops are 0, 41 and 82, so lines are painted at y 40 and 81. Changing the layout's
    // spacing means changing this offset too.
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.fillPath(shape, environment.resolve(DetailStyle::textFill()));
        const QColor line = environment.resolve(DetailStyle::hairline());
        for (int i = 1; i < rows.size(); ++i)
            painter.fillRect(QRectF(0, rows[i]->geometry().top() - 1, width(), 1), line);
    }
};

// With no brightening and a transparent hover fill, the button answers the pointer by size alone:
// it grows to 1.06 under it and shrinks to 0.9 while pressed.
ButtonStyle copyButtonStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {6};
    style.labelPadding = 5;
    style.hoverScale = 1.06;
    style.pressScale = 0.9;
    style.hoverBrighten = 0;
    style.hoverFill = SchemeColor::same(Qt::transparent);
    return style;
}

} // namespace

// The inputs are stored before any widget is made, because the hex editor is constructed from
// hexEditorInputs(), which reads them. restyle and update come last, as both walk the label, value
// and button lists filled by the loop.
ColorPreview::ColorPreview(const ColorPreviewInputs& inputs, ColorPreviewCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_inputs(inputs)
    , m_callbacks(std::move(callbacks))
{
    const double s = ViewEnvironment::of(this).uiScale;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_swatch = new ColorSwatch(inputs.colorText, 140 * s, DetailStyle::kCornerRadius, true, this);
    layout->addWidget(m_swatch);

    auto* panel = new ValuePanel(this);
    m_panel = panel;
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1); // the hairlines
    // The order is shared with rowValues(): a row's index here picks its value there, so the two
    // lists must change together.
    const QStringList labels {QStringLiteral("HEX"), QStringLiteral("RGB"), QStringLiteral("HSL")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* row = new QWidget(panel);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(0);
        // The labels are codes, shown as they are in every language.
        auto* label = new QLabel(labels[i], row);
        m_labels.append(label);
        line->addWidget(label, 0, Qt::AlignVCenter);
        if (i == 0) {
            m_hexEditor = new ContentEditorField(hexEditorInputs(), m_callbacks.editor, row);
            m_hexEditor->editorWidget()->setObjectName(QStringLiteral("detail.content.editor"));
            //: Detail: accessibility label for the clip content editor field
            m_hexEditor->editorWidget()->setAccessibleName(
                QCoreApplication::translate("ClipPreview", "Edit clip content"));
            line->addWidget(m_hexEditor, 1);
        } else {
            auto* value = new QLabel(row);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // The hex row adds nothing to this list, so it runs one behind the rows: entry 0 is
            // RGB and entry 1 is HSL.
            m_values.append(value);
            line->addWidget(value, 1, Qt::AlignVCenter);
        }
        line->addSpacing(8);
        auto* button = new TovanelButton(copyButtonStyle(), row);
        // Both functions are handed the environment when they are called, so the icon takes its
        // size and colour from there and restyle has nothing to do for it.
        button->setContent(new PaintedView(
            [](const ViewEnvironment& environment) {
                return QSizeF(11 * environment.uiScale, 11 * environment.uiScale);
            },
            [](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
                drawSymbol(painter, rect, u"doc.on.doc", 11 * environment.uiScale,
                    environment.resolve(DetailStyle::secondaryText()));
            }));
        //: Detail (color clip): tooltip and accessibility label of a value row's copy button; %1 = HEX, RGB or HSL
        const QString copyLabel = QCoreApplication::translate("ClipPreview", "Copy %1").arg(labels[i]);
        button->setAccessibleName(copyLabel);
        if (i == 0)
            m_hexCopyLabel = copyLabel;
        new HoverHint(button, copyLabel);
        const int index = i;
        // The value is computed at the click, not captured here, so a button copies the colour
        // from the latest update. Only the row number is captured.
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (m_callbacks.pasteboardWriteString)
                m_callbacks.pasteboardWriteString(rowValues().at(index));
        });
        m_copyButtons.append(button);
        line->addWidget(button, 0, Qt::AlignVCenter);
        rows->addWidget(row);
        panel->rows.append(row);
    }
    layout->addWidget(panel);
    restyle();
    update(inputs);
}

QStringList ColorPreview::rowValues() const
{
    return {hexValue(m_inputs.colorText), rgbValue(m_inputs.colorText), hslValue(m_inputs.colorText)};
}

// Passes both texts along: the draft, shown while editing, and the formatted hex value, shown
// otherwise. Font and colour are resolved here as well, so a change of scale or theme reaches the
// editor only when these inputs are built and sent again.
ContentEditorInputs ColorPreview::hexEditorInputs() const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    ContentEditorInputs inputs;
    inputs.text = m_inputs.draft;
    inputs.readText = hexValue(m_inputs.colorText);
    inputs.editing = m_inputs.editing;
    inputs.font = monospacedFont(12 * environment.uiScale);
    inputs.textColor = environment.resolve(DetailStyle::primaryText());
    inputs.lineSpacing = 0;
    inputs.centerVertically = true;
    return inputs;
}

// The inputs are stored first because rowValues() and hexEditorInputs() read the member, not the
// argument. The swatch and the RGB and HSL rows follow the stored colour, so a draft does not move
// them.
void ColorPreview::update(const ColorPreviewInputs& inputs)
{
    m_inputs = inputs;
    m_swatch->setHex(inputs.colorText);
    const QStringList values = rowValues();
    static_cast<QLabel*>(m_values[0])->setText(values[1]);
    static_cast<QLabel*>(m_values[1])->setText(values[2]);
    m_hexEditor->update(hexEditorInputs());
    // The hex row's copy button steps aside while the row is edited.
    // It keeps its place (the row does not shift) but draws nothing, takes no click and is not read out.
    TovanelButton* hexCopy = m_copyButtons.first();
    hexCopy->setEnabled(!inputs.editing);
    hexCopy->content()->setVisible(!inputs.editing);
    // The label is kept in a member because hiding the button clears its accessible name, which
    // has to come back when editing ends.
    hexCopy->setAccessibleName(inputs.editing ? QString() : m_hexCopyLabel);
}

void ColorPreview::restyle()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const double s = environment.uiScale;
    for (QWidget* label : m_labels) {
        auto* text = static_cast<QLabel*>(label);
        text->setFont(uiFont(11 * s, QFont::DemiBold));
        // One fixed width for the three labels makes the values start at the same x. It is rounded
        // up so that a fractional scale does not cut it short: 40 at scale 1.33 is 53.2 and
        // becomes 54.
        text->setFixedWidth(static_cast<int>(std::ceil(40 * s)));
        QPalette colours = text->palette();
        colours.setColor(QPalette::WindowText, environment.resolve(DetailStyle::secondaryText()));
        text->setPalette(colours);
    }
    for (QWidget* value : m_values) {
        value->setFont(monospacedFont(12 * s));
        QPalette colours = value->palette();
        colours.setColor(QPalette::WindowText, environment.resolve(DetailStyle::primaryText()));
        value->setPalette(colours);
    }
    m_panel->update();
}

// Fonts and colours are resolved values, so they are taken again when the environment changes, and
// also on a new parent or on showing. The hex editor gets its font and colour through its inputs,
// which is why it is updated besides restyle. The event still goes on to QWidget.
bool ColorPreview::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType() || event->type() == QEvent::ParentChange
        || event->type() == QEvent::Show) {
        restyle();
        m_hexEditor->update(hexEditorInputs());
    }
    return QWidget::event(event);
}

} // namespace tovanel
