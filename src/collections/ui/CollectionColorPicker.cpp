/*
 * Lays out a row of dots, one per colour identifier, and keeps their selection in step with the
 * chosen identifier. A click goes through setColorID and then to the callback, while a direct
 * setColorID call changes the dots silently.
 */
#include "collections/ui/CollectionColorPicker.h"

#include "collections/ui/ColorDot.h"
#include "settings/CollectionColorNames.h"
#include "settings/ThemePalette.h"

#include <cmath>

namespace tovanel {

CollectionColorPicker::CollectionColorPicker(
    const std::optional<QString>& colorID, std::function<void(const std::optional<QString>&)> onChange, QWidget* parent)
    : QWidget(parent)
    , m_colorID(colorID)
    , m_onChange(std::move(onChange))
{
    setObjectName(QStringLiteral("colorPicker"));
    // The empty optional stands for no colour and comes first, so m_dots index 0 is that dot and
    // the palette order starts at index 1.
    QList<std::optional<QString>> ids {std::nullopt};
    for (const QString& id : CollectionColor::order())
        ids.append(id);
    for (const std::optional<QString>& id : ids) {
        auto* dot = new ColorDot(id, CollectionColor::dotSelected(colorID, id), {}, this);
        connect(dot, &QAbstractButton::clicked, this, [this, id] {
            setColorID(id);
            if (m_onChange)
                m_onChange(id);
        });
        m_dots.append(dot);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CollectionColorPicker::setColorID(const std::optional<QString>& colorID)
{
    m_colorID = colorID;
    for (ColorDot* dot : std::as_const(m_dots))
        dot->setSelected(CollectionColor::dotSelected(colorID, dot->colorID()));
}

QSize CollectionColorPicker::sizeHint() const
{
    // The dots sit 17 + 9 apart; each widget has room around its dot for the ring and the hover scale.
    const double pitch = ColorDot::kDiameter + kSpacing;
    const double width = (m_dots.size() - 1) * pitch + ColorDot::kDiameter + 2 * ColorDot::kMargin;
    return {int(std::ceil(width)), int(std::ceil(ColorDot::kDiameter + 2 * ColorDot::kMargin))};
}

void CollectionColorPicker::resizeEvent(QResizeEvent*)
{
    // Each widget is as wide as its dot plus two margins, yet the step is one dot plus one gap.
    // With the pitch of 26, dot 3 starts at x = 78; stepping by the widget width would widen the
    // gaps.
    const double pitch = ColorDot::kDiameter + kSpacing;
    const int side = int(std::ceil(ColorDot::kDiameter + 2 * ColorDot::kMargin));
    const int top = (height() - side) / 2;
    for (qsizetype i = 0; i < m_dots.size(); ++i)
        m_dots.at(i)->setGeometry(int(std::lround(i * pitch)), top, side, side);
}

} // namespace tovanel
