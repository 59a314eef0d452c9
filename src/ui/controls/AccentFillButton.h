#pragma once

#include "ui/controls/TovanelButton.h"

namespace tovanel {

class PaintedView;

// A main action drawn as a rounded rectangle filled with the accent, its title in the colour that reads on the
// accent. The geometry is the caller's: font size, side padding, height and corner radius. It brightens slightly and
// grows under the pointer and shrinks while pressed; the whole rectangle is the hit area.
class AccentFillButton final : public TovanelButton {
    Q_OBJECT
public:
    struct Geometry {
        double fontSize = 12;
        double sidePadding = 14;
        double height = 30;
        double cornerRadius = 7;
    };

    AccentFillButton(
        const QString& title, Geometry geometry, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    const Geometry& geometry() const { return m_geometry; }

private:
    QString m_title;
    Geometry m_geometry;
    PaintedView* m_label = nullptr;
};

} // namespace tovanel
