#include "settings/ui/SettingsPicker.h"

#include "ui/UiFont.h"

namespace tovanel {

SettingsPicker::SettingsPicker(QList<PickerEntry> entries, std::function<QVariant()> read,
    std::function<void(const QVariant&)> write, int width, QWidget* parent)
    : QComboBox(parent)
    , m_read(std::move(read))
    , m_write(std::move(write))
{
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
