#pragma once

#include <QWidget>

class QLineEdit;

namespace tovanel {

class PopupModel;

// What the panel holds until the popup's root view fills it: a card with the search field, bound both ways to the
// model's query.
class PopupSearchContent final : public QWidget {
    Q_OBJECT

public:
    explicit PopupSearchContent(PopupModel& model, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopupModel& m_model;
    QLineEdit* m_field;
};

} // namespace tovanel
