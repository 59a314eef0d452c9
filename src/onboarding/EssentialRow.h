#pragma once

#include "popup/model/keys/CheatSheetContent.h"
#include "settings/SchemeColor.h"

#include <QWidget>

#include <optional>

namespace tovanel {

// One row of the cheat sheet: the action's label and its key caps. On one line, the caps pushed to the trailing
// edge, when the width allows; otherwise the label above the caps, both flush with the leading edge. Every length
// follows the interface scale of its view environment. Painted whole and read as one element: "label: spoken
// caps", or the label alone without caps. It takes no clicks: a press goes to the card around it.
class EssentialRow final : public QWidget {
    Q_OBJECT
public:
    EssentialRow(CheatSheetRow item, bool emphasized, QWidget* parent = nullptr);

    const CheatSheetRow& item() const { return m_item; }
    bool emphasized() const { return m_emphasized; }
    // Whether the row fits on one line at the given width; at its own width for the second.
    bool fitsOnOneLine(int width) const;
    bool isOneLine() const { return fitsOnOneLine(width()); }
    // The label's colour: the primary ink when emphasized, else at 0.56 (light) or 0.6 (dark).
    static QColor labelColor(ColorScheme scheme, bool emphasized);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Metrics {
        double scale = 1;
        double labelWidth = 0;
        double labelHeight = 0;
        QList<QSizeF> caps; // one per drawn cap (empty strings draw none)
        QStringList shownCaps;
        double capsWidth = 0;
        double capsHeight = 0;
        double oneLineWidth() const;
        double oneLineHeight() const;
        double twoLineHeight() const;
    };
    // Measured once and kept until the environment (the scale) changes: layouts ask for it many times.
    const Metrics& metrics() const;

    CheatSheetRow m_item;
    bool m_emphasized;
    mutable std::optional<Metrics> m_metrics;
};

} // namespace tovanel
