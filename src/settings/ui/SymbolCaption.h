#pragma once

#include <QFont>
#include <QMargins>
#include <QWidget>

#include <functional>

class QLabel;

namespace tovanel {

struct ViewEnvironment;

// A caption of the settings tabs led by a named symbol: the text wraps onto as many lines as it needs (never cut),
// both in one colour the caption reads from its environment (so it follows light and dark).
class SymbolCaption final : public QWidget {
    Q_OBJECT
public:
    using Ink = std::function<QColor(const ViewEnvironment&)>;

    SymbolCaption(const QString& symbol, const QString& text, double size, QFont::Weight weight, Ink ink,
        const QMargins& margins, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Lets the reader select and copy the text (a command to bind, say).
    void setTextSelectable(bool selectable);
    QColor textColor() const;

protected:
    bool event(QEvent* event) override;

private:
    void restyle();

    QString m_symbol;
    double m_size;
    Ink m_ink;
    QWidget* m_glyph;
    QLabel* m_label;
};

} // namespace tovanel
