#pragma once

#include <QFont>
#include <QLabel>
#include <QList>

#include <utility>

namespace tovanel {

// A label that wraps its text and remembers the heights it had at the last few widths. Layouts ask a wrapping label
// for its height at several widths in turn while a settings tab is laid out, and a label lays its text out afresh at
// every change of width: kept heights spare most of that work. They are forgotten when the text or the font changes.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    mutable QList<std::pair<int, int>> m_heights;
    mutable QString m_heightsText;
    mutable QFont m_heightsFont;
};

} // namespace tovanel
