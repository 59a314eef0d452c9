/*
 * Shows one clip in the child widget that suits its kind: a text editor on a card, an image, a
 * colour or a file card. The constructor picks the child and leaves the other pointers null, and
 * every later step branches on which one is set. New inputs arrive through update(), are kept in
 * m_inputs and are translated into what the child takes; edits travel back through m_callbacks.
 * Text also depends on the window's scheme and scale, so event() replays the stored inputs when
 * those may have changed.
 */
#include "detail/ClipPreview.h"

#include "detail/ColorPreview.h"
#include "detail/ContentEditorField.h"
#include "detail/DetailStyle.h"
#include "detail/FileClipCard.h"
#include "detail/ImagePreview.h"
#include "platform/ConcurrentPool.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <utility>

namespace tovanel {

namespace {

// A rounded card filled by the text style's fill, holding the editor at the style's inset.
class TextCard final : public QWidget {
public:
    using QWidget::QWidget;
    // Written by restyleTextCard(); it selects the fill when painting.
    bool monospace = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
        painter.fillPath(shape, environment.resolve(monospace ? DetailStyle::codeFill() : DetailStyle::textFill()));
    }
};

bool isTextKind(ClipboardContentType kind)
{
    return kind == ClipboardContentType::Text || kind == ClipboardContentType::Code
        || kind == ClipboardContentType::Link;
}

ColorPreviewInputs colorInputs(const ClipPreviewInputs& inputs)
{
    return {inputs.entry.text, inputs.editing, inputs.draft};
}

} // namespace

// The kind is read only here. update() does not look at it again, so a clip of another kind needs
// a new ClipPreview.
ClipPreview::ClipPreview(const ClipPreviewInputs& inputs, ClipPreviewCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_inputs(inputs)
    , m_callbacks(std::move(callbacks))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The editor's callbacks go through m_callbacks, since the constructor's parameter has already
    // been moved from. Each is tested first because calling an empty std::function throws.
    const ContentEditorCallbacks editor {[this](const QString& text) {
                                             if (m_callbacks.draftChanged)
                                                 m_callbacks.draftChanged(text);
                                         },
        [this] {
            if (m_callbacks.commitShortcut)
                m_callbacks.commitShortcut();
        },
        [this] {
            if (m_callbacks.editorBlur)
                m_callbacks.editorBlur();
        }};
    const ClipboardContentType kind = inputs.entry.kind;
    if (isTextKind(kind)) {
        auto* card = new TextCard(this);
        m_textCard = card;
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->setSpacing(0);
        m_textEditor = new ContentEditorField(textEditorInputs(inputs), editor, card);
        m_textEditor->editorWidget()->setObjectName(QStringLiteral("detail.content.editor"));
        //: Detail: accessibility label for the clip content (read + in-place editor)
        m_textEditor->editorWidget()->setAccessibleName(QCoreApplication::translate("ClipPreview", "Clip content"));
        cardLayout->addWidget(m_textEditor);
        // Outside large mode the card's height follows its width, as wrapped text needs. The mode
        // is asked of the editor, so the editor has to exist before the policy is set.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(!m_textEditor->isLargeMode());
        card->setSizePolicy(policy);
        layout->addWidget(card);
        // Comes last because it needs m_textCard, the card's layout and m_inputs in place.
        restyleTextCard();
    } else if (kind == ClipboardContentType::Image) {
        m_image = new ImagePreview(inputs.entry, m_callbacks.zoom, this);
        layout->addWidget(m_image);
    } else if (kind == ClipboardContentType::Color) {
        m_color = new ColorPreview(colorInputs(inputs), {editor, m_callbacks.pasteboardWriteString}, this);
        layout->addWidget(m_color);
    } else {
        m_file = new FileClipCard(inputs.entry, m_callbacks.activate, m_callbacks.zoom, this);
        layout->addWidget(m_file);
    }
}

// Presence decides, not content: a display text that is set but empty is still shown instead of
// the item's text.
QString ClipPreview::shownText(const ClipPreviewInputs& inputs)
{
    return inputs.displayText ? *inputs.displayText : inputs.entry.text.toString();
}

bool ClipPreview::usesMonospace(const ClipPreviewInputs& inputs)
{
    return inputs.entry.kind == ClipboardContentType::Code || inputs.forceMonospace;
}

// The colours are resolved for the scheme of the moment, so a highlight kept across a scheme
// change would be stale; event() has it built anew.
std::optional<DetailFindHighlight> ClipPreview::findHighlight(const ClipPreviewInputs& inputs) const
{
    if (inputs.findRanges.isEmpty())
        return std::nullopt;
    const ColorScheme scheme = ViewEnvironment::of(this).colorScheme;
    return DetailFindHighlight {inputs.findRanges, inputs.findCurrent, matchHighlightColor(scheme),
        currentMatchHighlightColor(scheme), detailFindCurrentTextColor(), inputs.findOcclusion, inputs.findNavToken};
}

// Carries both the draft and the read text, with `editing` beside them. Sizes are multiplied by
// the interface scale here: at 1.2, monospaced text is 12.5 * 1.2 = 15 and other text 13.5 * 1.2 =
// 16.2. Anything that changes the scale therefore has to lead back through this method.
ContentEditorInputs ClipPreview::textEditorInputs(const ClipPreviewInputs& inputs) const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const double s = environment.uiScale;
    ContentEditorInputs editor;
    editor.text = inputs.draft;
    editor.readText = shownText(inputs);
    editor.editing = inputs.editing;
    editor.font = usesMonospace(inputs) ? monospacedFont(12.5 * s) : uiFont(13.5 * s);
    editor.textColor = environment.resolve(DetailStyle::primaryText());
    editor.lineSpacing = DetailStyle::kEditorLineSpacing * s;
    editor.centerVertically = false;
    editor.find = findHighlight(inputs);
    editor.refocusToken = inputs.findRefocusToken;
    return editor;
}

// Reads m_inputs rather than taking inputs, so they must be stored before the call. It also needs
// a text card: callers check m_textEditor, which is set together with it.
void ClipPreview::restyleTextCard()
{
    auto* card = static_cast<TextCard*>(m_textCard);
    card->monospace = usesMonospace(m_inputs);
    // The inset is in fixed units and, unlike the font, does not follow the interface scale.
    const int inset = card->monospace ? 14 : 12;
    card->layout()->setContentsMargins(inset, inset, inset, inset);
    card->update();
}

// The order matters. `otherFile` compares against the old entry, so it is worked out before
// m_inputs is replaced; restyleTextCard() reads m_inputs, so it runs after. This overload hides
// QWidget::update(), so a plain repaint of this widget has to name the base class.
void ClipPreview::update(const ClipPreviewInputs& inputs)
{
    // Another file of a several-file item may have been chosen: its own card then takes the old one's place.
    const bool otherFile = m_file && !(inputs.entry.text == m_inputs.entry.text);
    // The inputs replaced may hold the last reference to a text of megabytes (the draft of an edit just saved):
    // freeing its pages took 20 ms of a 50 MB text's save. They are let go of on the pool.
    ConcurrentPool::shared().post(
        Priority::Utility, [released = std::exchange(m_inputs, inputs)] { Q_UNUSED(released); });
    if (m_textEditor) {
        m_textEditor->update(textEditorInputs(inputs));
        restyleTextCard();
    } else if (m_image) {
        m_image->setEntry(inputs.entry);
        m_image->setOnZoom(m_callbacks.zoom);
    } else if (m_color) {
        m_color->update(colorInputs(inputs));
    } else if (otherFile) {
        // Reached only when the entry's text differs; with the same text the present card stays as
        // it is.
        QWidget* card = new FileClipCard(inputs.entry, m_callbacks.activate, m_callbacks.zoom, this);
        // replaceWidget() hands back the old layout item, which the caller must delete. That does
        // not delete the old card, so it is hidden at once and destroyed later from the event
        // loop; an update made from inside one of the card's own callbacks then does not destroy
        // it in mid-call.
        delete layout()->replaceWidget(m_file, card);
        m_file->hide();
        m_file->deleteLater();
        m_file = card;
    }
}

// Does nothing for clips that are not images.
void ClipPreview::setMaximumImageHeight(double height)
{
    if (m_image)
        m_image->setMaximumImageHeight(height);
}

bool ClipPreview::event(QEvent* event)
{
    // A new window or place may bring another scheme or scale; moving a widget sends no environment change.
    const bool restyle = event->type() == EnvironmentChangeEvent::eventType() || event->type() == QEvent::ParentChange
        || event->type() == QEvent::Show;
    // Uses the stored inputs, since no new ones come with these events. The event still goes on to
    // QWidget afterwards.
    if (restyle && m_textEditor) {
        m_textEditor->update(textEditorInputs(m_inputs));
        restyleTextCard();
    }
    return QWidget::event(event);
}

} // namespace tovanel
