#pragma once

#include "ui/controls/TovanelButton.h"

namespace tovanel {

class EasedFlag;
class PaintedView;

// The accent-filled main action of a backup sheet: the title at 12 pt semibold in the colour that reads on the accent,
// 14 pt either side, 30 high, on a rounded fill of radius 7. While disabled the label fades to half (0.12 s, at once
// under reduce motion) and the button's own disabled look comes on top.
class BackupPrimaryButton final : public TovanelButton {
    Q_OBJECT
public:
    explicit BackupPrimaryButton(const QString& title, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // The label's own opacity now (1 enabled, 0.5 disabled, between while fading).
    double labelOpacity() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_title;
    PaintedView* m_label = nullptr;
    EasedFlag* m_dimmed = nullptr;
};

} // namespace tovanel
