#include "settings/ui/SettingsPicker.h"

#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>

#include <algorithm>

namespace tovanel {

namespace {

// The picker as screen readers meet it: a combo box named by its settings row (or its own accessible name) whose
// value is the chosen entry, with the list of entries as its child. Qt's own element on this desktop names a combo
// box by its current text, so that a reader would say "Google" where the row asks "Search the web with". The value
// is also its read-only text: a reader says a combo box's value from its text when no child is selected, and Qt's
// bridge does not carry the Value text alone.
class SettingsPickerAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SettingsPickerAccessible(SettingsPicker* picker)
        : QAccessibleWidget(picker, QAccessible::ComboBox)
    { }

    SettingsPicker* picker() const { return static_cast<SettingsPicker*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (const QString own = picker()->accessibleName(); !own.isEmpty())
                return own;
            return ViewEnvironment::of(picker()).controlLabel.value_or(QString());
        case QAccessible::Value:
            return picker()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = picker()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == picker()->view() ? 0 : -1;
    }

    // The focus action last: a screen reader's "grab focus" moves the keyboard to the picker.
    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!picker()->isEnabled())
            return;
        if (name == showMenuAction() || name == pressAction())
            picker()->showPopup();
        else if (name == setFocusAction())
            picker()->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text: the chosen entry's label, without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString value = picker()->currentText();
        startOffset = std::clamp(startOffset, 0, int(value.size()));
        endOffset = endOffset < 0 ? int(value.size()) : std::clamp(endOffset, startOffset, int(value.size()));
        return value.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(picker()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

QAccessibleInterface* pickerAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tovanel::SettingsPicker") && object->isWidgetType())
        return new SettingsPickerAccessible(static_cast<SettingsPicker*>(object));
    return nullptr;
}

} // namespace

SettingsPicker::SettingsPicker(QList<PickerEntry> entries, std::function<QVariant()> read,
    std::function<void(const QVariant&)> write, int width, QWidget* parent)
    : QComboBox(parent)
    , m_read(std::move(read))
    , m_write(std::move(write))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pickerAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFixedWidth(width);
    setFont(uiFont(13));
    setFocusPolicy(Qt::TabFocus);
    for (const PickerEntry& entry : entries) {
        if (entry.separatorBefore && count() > 0)
            insertSeparator(count());
        addItem(entry.label, entry.value);
    }
    selectionChanged();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_updating || index < 0)
            return;
        if (m_write)
            m_write(itemData(index));
        selectionChanged();
    });
}

void SettingsPicker::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!showsFocusRing())
        return;
    // The desktop style draws no focus of its own here: the ring of the application's buttons, in the accent along
    // the edge, shows where the keyboard is.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(environment.resolve(environment.accent.base), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

void SettingsPicker::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    QComboBox::focusInEvent(event);
    update();
}

void SettingsPicker::selectionChanged()
{
    const QVariant value = m_read ? m_read() : QVariant();
    int index = findData(value);
    if (index < 0)
        index = 0;
    m_updating = true;
    setCurrentIndex(index);
    m_updating = false;
}

QStringList SettingsPicker::labels() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, Qt::AccessibleDescriptionRole).toString() != QLatin1String("separator"))
            result.append(itemText(i));
    }
    return result;
}

void SettingsPicker::choose(const QVariant& value)
{
    const int index = findData(value);
    if (index < 0)
        return;
    setCurrentIndex(index);
    Q_EMIT activated(index);
}

} // namespace tovanel
