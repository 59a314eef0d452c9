#pragma once

#include <QWidget>

namespace tovanel {

// A one-point hairline across its width, in the theme's hairline colour; the panels of the collections menus put one
// between their sections.
class MenuDivider final : public QWidget {
    Q_OBJECT

public:
    explicit MenuDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

// `content` inside margins of its own, for the sections' insets.
QWidget* insetSection(QWidget* content, int left, int top, int right, int bottom);

} // namespace tovanel
