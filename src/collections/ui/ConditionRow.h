#pragma once

#include "collections/editors/EditCondition.h"
#include "popup/model/values/PopupEditing.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace tovanel {

class TovanelButton;
namespace EditorKit {
class PopupPicker;
}

// One condition of a rule: Include or Exclude, what is tested, its value (a text or pattern field, a kind, an
// application) and the remove button. A pattern is compiled as it is typed and a refused one shows the engine's
// message in red below the row. The row lays itself out on one line while the wide form fits, else the pickers and
// the remove button go on a first line and the value gets a second line of its own.
class ConditionRow final : public QWidget {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(const EditCondition&)> onChange;
        std::function<void()> onRemove;
        std::function<void()> onRegexChosen;
        std::function<void()> onRegexCleared;
    };

    ConditionRow(const EditCondition& condition, QList<SourceAppOption> knownApps, Callbacks callbacks,
        QWidget* parent = nullptr);

    const EditCondition& condition() const { return m_condition; }
    void setRemovable(bool removable);
    bool removable() const { return m_removable; }
    // The text field of a text kind (hidden for the others).
    QLineEdit* valueField() const { return m_field; }
    // The engine's message under the row; empty without one.
    QString regexMessage() const;
    bool isWide() const { return m_wide; }
    // The width the one-line form needs.
    int wideWidth() const;
    // The applications the "from app" menu lists: the known ones, with the chosen one first when it left the history.
    static QList<SourceAppOption> appOptions(const EditCondition& condition, const QList<SourceAppOption>& knownApps);
    // The kind and polarity pickers, for tests.
    EditorKit::PopupPicker* kindPicker() const { return m_kind; }
    EditorKit::PopupPicker* polarityPicker() const { return m_polarity; }
    // Applies a pick of the kind menu, as a click would.
    void pickKind(CondKind kind);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void changed();
    void refreshValue();
    void openSourceMenu();
    int layoutRows(int width, bool apply);

    EditCondition m_condition;
    QList<SourceAppOption> m_knownApps;
    Callbacks m_callbacks;
    bool m_removable = false;
    bool m_wide = true;
    EditorKit::PopupPicker* m_polarity;
    EditorKit::PopupPicker* m_kind;
    EditorKit::PopupPicker* m_type;
    QWidget* m_fieldFrame;
    QLineEdit* m_field;
    QWidget* m_appButton;
    QLabel* m_noApps;
    TovanelButton* m_remove;
    QLabel* m_message;
};

} // namespace tovanel
