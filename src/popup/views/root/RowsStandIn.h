#pragma once

#include <QWidget>

namespace tovanel {

class PopupModel;

// The content band until the history list fills it: the shown rows, one line each, the selected row tinted.
class RowsStandIn final : public QWidget {
    Q_OBJECT

public:
    explicit RowsStandIn(PopupModel& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopupModel& m_model;
};

} // namespace tovanel
