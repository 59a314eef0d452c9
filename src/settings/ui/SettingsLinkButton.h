#pragma once

#include "settings/SchemeColor.h"
#include "ui/controls/TovanelButton.h"

#include <optional>

namespace tovanel {

class PaintedView;

// A text button of the settings' link rows ("View →", "Copy", "Email →"): 12-point medium text in the accent, or in
// the colour given, on the compact rounded style.
class SettingsLinkButton final : public TovanelButton {
    Q_OBJECT
public:
    explicit SettingsLinkButton(const QString& text, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    QString text() const { return m_text; }
    void setLabel(const QString& text, const std::optional<SchemeColor>& color = std::nullopt);
    // The colour the label draws in now (for tests and screenshots).
    QColor labelColor() const;

private:
    QString m_text;
    std::optional<SchemeColor> m_color;
    PaintedView* m_label = nullptr;
};

} // namespace tovanel
