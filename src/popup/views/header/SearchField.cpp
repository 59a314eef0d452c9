/*
 * Combines a transparent line edit for the typing, a drag handle above it for the mouse, a clear
 * button, and a pip and glyph the widget paints itself. What the user types goes out through
 * queryEdited, while setQuery brings text in without a signal. The layout depends on the width,
 * the scale, the focus and whether the clear button shows, so a change in one of these ends in
 * relayout. Font and colours are set by applyEnvironment, which runs again when the environment or
 * the parent changes.
 */
#include "popup/views/header/SearchField.h"

#include "popup/views/WindowDragHandle.h"
#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace tovanel {

SearchField::SearchField(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_clear(new TovanelButton(ButtonStyle::icon(), this))
    , m_handle(new WindowDragHandle(this))
    , m_pip(new EasedFlag(
          buttonHoverMotion(), [this] { update(); }, this))
    , m_focus(new EasedFlag(
          buttonHoverMotion(), [this] { update(); }, this))
{
    setCursor(Qt::IBeamCursor);
    m_edit->setObjectName(QStringLiteral("popup.search"));
    m_edit->setPlaceholderText(placeholder());
    //: Accessibility label of the popup's search field
    m_edit->setAccessibleName(QCoreApplication::translate("PopupHeader", "Search clipboard history"));
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setAutoFillBackground(false);
    m_edit->setClearButtonEnabled(false);
    m_edit->setTextMargins(0, 0, 0, 0);
    m_edit->setContentsMargins(0, 0, 0, 0);
    // Focus events go to the line edit and not to this widget, so a filter is needed to follow
    // them.
    m_edit->installEventFilter(this);

    // The handle is the search area's top layer: a left drag moves the window, and a click places the caret.
    m_handle->setCursor(Qt::IBeamCursor);
    m_handle->raise();
    // The handle covers the line edit, so a click reaches the edit only through this callback.
    // Focus comes first because gaining it can shift the edit by a point, and the mapping should
    // use the final position.
    m_handle->onClick = [this](QPoint at) {
        m_edit->setFocus(Qt::MouseFocusReason);
        const QPoint inEdit = m_edit->mapFrom(this, m_handle->mapToParent(at));
        // A click on the pip or the glyph lies outside the edit: it gives the focus but leaves the
        // caret where it was.
        if (m_edit->rect().contains(inEdit))
            m_edit->setCursorPosition(m_edit->cursorPositionAt(inEdit));
    };

    m_clear->setObjectName(QStringLiteral("search.clear"));
    //: Tooltip and accessibility label of the search field's clear button
    const QString clearText = QCoreApplication::translate("PopupHeader", "Clear search");
    m_clear->setAccessibleName(clearText);
    m_clear->setToolTip(clearText);
    m_clear->setContent(new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(kGlyphSize * env.uiScale, kGlyphSize * env.uiScale); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            drawSymbol(
                painter, rect, u"xmark.circle.fill", kGlyphSize * env.uiScale, env.resolve(Palette::textQuaternary()));
        }));
    // An explicit hide makes isVisibleTo answer false even before the field itself is shown, and
    // the layout relies on that answer.
    m_clear->hide();

    // Qt emits textEdited for the user's edits but not for setText or clear, so a query set from
    // outside is not reported back.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        syncClearButton();
        Q_EMIT queryEdited(text);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (onSubmitIME)
            onSubmitIME();
    });
    connect(m_clear, &QAbstractButton::clicked, this, &SearchField::clearPressed);
    // Ends in relayout, so the children have to exist and the clear button has to be hidden by
    // now.
    applyEnvironment();
}

double SearchField::pipOpacity() const
{
    return m_pip->value();
}

bool SearchField::activeIndicatorVisible(bool keepOnTop, bool panelIsKey)
{
    return keepOnTop && panelIsKey;
}

double SearchField::textOffset(bool focused, double uiScale)
{
    // Negative is upwards: unfocused at scale 1.0 gives -1, while scale 1.1 or having the focus
    // gives 0.
    return !focused && uiScale < 1.1 ? -1 : 0;
}

double SearchField::placeholderRoom(double uiScale)
{
    // The font and its letter spacing repeat those of applyEnvironment and must change with them,
    // or the width would no longer match the text drawn. At scale 1 the part besides the text is
    // 32 + 15 + 10 + 6 = 63 points; of this only the glyph's 15 grows with the scale.
    const double s = uiScale;
    QFont font = uiFont(kInputSize * s);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.01 * kInputSize * s);
    // The insets on both sides, the glyph and its spacing, and the line edit's own margins around its text.
    return 2 * kBarInset + kGlyphSize * s + kSpacing + QFontMetricsF(font).horizontalAdvance(placeholder()) + 6;
}

QString SearchField::placeholder()
{
    //: Placeholder of the popup's search field; the panel finds the field by this text
    return QCoreApplication::translate("PopupHeader", "Search clipboard…");
}

void SearchField::setQuery(const QString& query)
{
    // Setting the same text again would still move the caret to the end and drop the selection and
    // undo history, which would disturb typing when the query comes back from the model.
    if (m_edit->text() != query)
        m_edit->setText(query);
    syncClearButton();
}

QString SearchField::query() const
{
    return m_edit->text();
}

void SearchField::setShowsActiveIndicator(bool shows)
{
    if (m_showsIndicator == shows)
        return;
    m_showsIndicator = shows;
    m_pip->set(shows, ViewEnvironment::of(this).animates());
}

void SearchField::clearPressed()
{
    // With onClear set, the text stays until the owner passes the emptied query to setQuery.
    if (onClear) {
        onClear();
        return;
    }
    // Clearing in code emits no textEdited, so the button and the listeners have to be told here.
    m_edit->clear();
    syncClearButton();
    Q_EMIT queryEdited(QString());
}

void SearchField::syncClearButton()
{
    const bool shows = !m_edit->text().isEmpty();
    // Asked relative to this widget because plain isVisible is false for as long as the field or
    // its window is hidden. The layout runs only when the answer changes.
    if (m_clear->isVisibleTo(this) == shows)
        return;
    m_clear->setVisible(shows);
    relayout();
}

void SearchField::applyEnvironment()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    QFont font = uiFont(kInputSize * s);
    // At scale 1 this is -0.16 points between letters.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.01 * kInputSize * s);
    m_edit->setFont(font);
    QPalette palette = m_edit->palette();
    // Transparent, so that the line edit does not cover the bar behind it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, env.resolve(Palette::textPrimary()));
    palette.setColor(QPalette::PlaceholderText, env.resolve(Palette::textQuaternary()));
    palette.setColor(QPalette::Highlight, colorAt(env.resolve(env.accent.base), 0.35));
    palette.setColor(QPalette::HighlightedText, env.resolve(Palette::textPrimary()));
    m_edit->setPalette(palette);
    relayout();
}

QRectF SearchField::searchAreaRect() const
{
    // Starts at 16 - 10 = 6, where the pip's slot begins. A field 300 wide without the clear
    // button therefore has its search area from 6 to 284.
    const double left = kBarInset - kPipSlot;
    double right = width() - kBarInset;
    if (m_clear->isVisibleTo(this))
        right = m_clear->geometry().left() - kSpacing;
    return QRectF(left, 0, std::max(0.0, right - left), height());
}

void SearchField::relayout()
{
    const double s = ViewEnvironment::of(this).uiScale;
    const double h = height();
    double right = width() - kBarInset;
    // The button is placed before the rest, since the text gives up its width and searchAreaRect
    // reads its geometry.
    if (m_clear->isVisibleTo(this)) {
        const QSize size = m_clear->sizeHint();
        m_clear->setGeometry(int(std::lround(right - size.width())), int(std::lround((h - size.height()) / 2)),
            size.width(), size.height());
        right -= size.width() + kSpacing;
    }
    // At scale 1 the text starts at 16 + 15 + 10 = 41, and at 1.5 at 48.5.
    const double textLeft = kBarInset + kGlyphSize * s + kSpacing;
    const double fieldHeight = 22 * s;
    const double offset = textOffset(m_edit->hasFocus(), s);
    m_edit->setGeometry(
        QRectF(textLeft, (h - fieldHeight) / 2 + offset, std::max(0.0, right - textLeft), fieldHeight).toAlignedRect());
    m_handle->setGeometry(searchAreaRect().toAlignedRect());
    update();
}

void SearchField::resizeEvent(QResizeEvent*)
{
    relayout();
}

bool SearchField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The text's offset and the glyph's colour follow the focus.
        m_focus->set(event->type() == QEvent::FocusIn, ViewEnvironment::of(this).animates());
        relayout();
    }
    // The events are only observed; the line edit still receives them.
    return QWidget::eventFilter(watched, event);
}

bool SearchField::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        applyEnvironment();
    return QWidget::event(e);
}

void SearchField::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double midY = height() / 2.0;
    if (m_pip->value() > 0) {
        // At scale 1 the dot is 5 wide and centred at 9.5, so it ends at 12, four points before
        // the glyph. At 1.5 keeping that gap would push it out of its slot, so the slot's left
        // edge wins and the centre is at 9.75.
        const double pip = kPipSize * s;
        painter.setOpacity(m_pip->value());
        // Within its slot, held off the glyph: centred, it came within two points of the glass, whose symbol fills its
        // square here, and seemed to touch it.
        const double cx = std::max(kBarInset - kPipSlot + pip / 2, kBarInset - kPipGlyphGap * s - pip / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(env.resolve(env.accent.base));
        painter.drawEllipse(QPointF(cx, midY), pip / 2, pip / 2);
        // Restored so that the glyph does not fade with the pip.
        painter.setOpacity(1);
    }
    const double glyph = kGlyphSize * s;
    const QColor glyphColor = m_edit->hasFocus() ? env.resolve(env.accent.base) : env.resolve(Palette::textTertiary());
    drawSymbol(painter, QRectF(kBarInset, midY - glyph / 2, glyph, glyph), u"magnifyingglass", glyph, glyphColor);
}

} // namespace tovanel
