#pragma once

#include "ui/controls/TovanelButton.h"

#include <QString>

#include <optional>

namespace tovanel {

// A quiet, full-width action of the detail pane (starting text recognition, for example): an optional symbol and
// the caption in 12 pt medium primary ink, centred in a 30 pt high rounded block of the subtle fill that spreads
// over the width it is offered, in the bare button style.
class SecondaryActionButton final : public TovanelButton {
    Q_OBJECT
public:
    SecondaryActionButton(const QString& title, const std::optional<QString>& systemImage, QWidget* parent = nullptr,
        HoverArbiter* arbiter = nullptr);

    // The content's natural width: 14 pt on each side of the symbol, the 6 pt gap and the caption.
    double naturalWidth() const;

private:
    QString m_title;
    std::optional<QString> m_systemImage;
};

} // namespace tovanel
