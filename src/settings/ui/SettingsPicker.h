#pragma once

#include <QComboBox>
#include <QList>
#include <QVariant>

#include <functional>

namespace tovanel {

// One entry of a settings picker: the value it stands for, its label (plain text) and whether a separator line comes
// before it.
struct PickerEntry {
    QVariant value;
    QString label;
    bool separatorBefore = false;
};

// The settings' pop-up picker without a visible label, at a fixed width: choosing an entry writes its value at once;
// the owner calls selectionChanged() when the value changes from elsewhere. A value no entry stands for shows the
// first entry.
class SettingsPicker final : public QComboBox {
    Q_OBJECT
public:
    SettingsPicker(QList<PickerEntry> entries, std::function<QVariant()> read,
        std::function<void(const QVariant&)> write, int width, QWidget* parent = nullptr);

    void selectionChanged();
    // The labels in order, separators left out.
    QStringList labels() const;
    // Chooses the entry of that value as the user would.
    void choose(const QVariant& value);
    // Whether the keyboard's ring shows now: the picker holds the keyboard, which a click does not give it.
    bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<QVariant()> m_read;
    std::function<void(const QVariant&)> m_write;
    bool m_updating = false;
    bool m_keyboardFocus = false;
};

} // namespace tovanel
