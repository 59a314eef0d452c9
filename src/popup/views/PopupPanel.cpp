/*
 * Shows one content widget in a frameless window that stays on top, and reports focus, activation,
 * moves and size changes through signals and callbacks. It keeps no pointer to the search field
 * but walks the widget tree at each request, so replacing the content leaves no old field behind.
 * Closing hides the panel without deleting it, so it can be shown again.
 */
#include "popup/views/PopupPanel.h"

#include "popup/views/PanelEdgeResize.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace tovanel {

namespace {

QString searchPlaceholder()
{
    // searchField knows the field by this text, so the context and string here have to yield the
    // same placeholder as the field shows.
    return QCoreApplication::translate("PopupHeader", "Search clipboard…");
}

} // namespace

PopupPanel::PopupPanel(QWidget* content, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Tovanel"));
    setAccessibleName(QStringLiteral("Tovanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setMinimumSize(360, 420);
    resize(kInitialSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setContent(content);
    connect(qApp, &QApplication::focusChanged, this, &PopupPanel::focusMoved);
    // The panel owns this as its QObject child. Its drags take their lower limit from
    // minimumSize(), so they stop at 360 by 420.
    new PanelEdgeResize(this);
}

PopupPanel::~PopupPanel()
{
    // Hiding while the base class is destroyed moves the focus: nothing of this class may hear it then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    onClose = {};
    onFirstResponderChange = {};
}

void PopupPanel::setContent(QWidget* content)
{
    if (m_content == content) {
        return;
    }
    if (m_content) {
        layout()->removeWidget(m_content);
        // Deleted from the event loop, so the content can be replaced from within one of its own
        // handlers.
        m_content->deleteLater();
    }
    m_content = content;
    if (content != nullptr) {
        layout()->addWidget(content);
    }
}

QLineEdit* PopupPanel::searchField() const
{
    const QString placeholder = searchPlaceholder();
    // Depth first with an explicit stack: the most recently pushed widget is looked at next.
    QList<QObject*> stack {const_cast<PopupPanel*>(this)};
    while (!stack.isEmpty()) {
        QObject* object = stack.takeLast();
        if (auto* field = qobject_cast<QLineEdit*>(object);
            field != nullptr && !field->isReadOnly() && field->placeholderText() == placeholder) {
            return field;
        }
        const QObjectList children = object->children();
        for (QObject* child : children) {
            if (child->isWidgetType()) {
                stack.append(child);
            }
        }
    }
    return nullptr;
}

bool PopupPanel::focusSearchField()
{
    QLineEdit* field = searchField();
    if (field == nullptr) {
        return false;
    }
    if (field->hasFocus()) {
        return true;
    }
    field->setFocus(Qt::OtherFocusReason);
    // In a window that is not active the field has no focus yet, but focusWidget() already names
    // it as the one to get it on activation; that counts as success.
    return field->hasFocus() || focusWidget() == field;
}

void PopupPanel::resignSearchField()
{
    QLineEdit* field = searchField();
    if (field != nullptr && field->hasFocus()) {
        field->clearFocus();
        setFocus(Qt::OtherFocusReason);
    }
}

bool PopupPanel::isKey() const
{
    // Without the null check, a panel with no native window yet would equal a null focus window
    // and count as key.
    return windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle();
}

void PopupPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (onClose) {
            onClose();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopupPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Q_EMIT moved();
}

void PopupPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void PopupPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            Q_EMIT becameKey();
        } else {
            Q_EMIT resignedKey();
        }
    }
}

void PopupPanel::focusMoved(QWidget*, QWidget* now)
{
    // A null `now` is passed on, as no widget of the application has the focus then; a move into
    // another of its windows is not reported.
    if (now != nullptr && now->window() != this) {
        return;
    }
    if (onFirstResponderChange) {
        onFirstResponderChange(now);
    }
}

} // namespace tovanel
