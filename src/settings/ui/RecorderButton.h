#pragma once

#include "settings/SchemeColor.h"
#include "ui/controls/TovanelButton.h"

#include <QStringList>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

// The sizes of one kind of recorder.
struct RecorderMetrics {
    double minWidth = 96;
    double minHeight = 30;
    double horizontalPadding = 10;
    double capFontSize = 12;
    double capMinWidth = 22;
    double capHeight = 24;
    static RecorderMetrics hotKey() { return {96, 30, 10, 12, 22, 24}; }
    static RecorderMetrics popupShortcut() { return {76, 26, 8, 11, 18, 20}; }
};

// What a recorder shows: key caps (stored tokens), or a text in one of its inks.
struct RecorderFace {
    enum class Ink { muted, faint, warning };
    QStringList caps;
    QString text; // shown through displayKeyText
    double textSize = 11;
    Ink ink = Ink::muted;
    bool operator==(const RecorderFace&) const = default;
};

// The shared look of the shortcut recorders: one button (no surface, 1.02 on hover, 0.97 pressed, brightened 0.06)
// whose label is a rounded rectangle (radius 7) filled with the subtle fill and stroked inside its edge, 2 points in
// the accent while armed and 1 point in the resting border otherwise, holding the face centred: key caps 3 points
// apart, or a medium-weight text. A change of the armed state or of the face fades over 0.12 s ease-in-out, at once
// under reduce motion. The whole rectangle is the hit area.
class RecorderButton : public TovanelButton {
    Q_OBJECT
public:
    explicit RecorderButton(RecorderMetrics metrics, QWidget* parent = nullptr);

    void setArmedLook(bool armed);
    bool armedLook() const { return m_armed; }
    void setFace(const RecorderFace& face);
    // The next face fades in over the old one (ease-in-out, 0.12 s); at once under reduce motion or while hidden.
    void fadeToNextFace();
    const RecorderFace& face() const { return m_face; }
    // The face's text as drawn ("Press shortcut · Backspace clears · Esc cancels"), or the caps as drawn, joined by
    // spaces.
    QString shownText() const;
    // 0 at rest, 1 armed; between the two while the stroke changes.
    double armedProgress() const { return m_progress; }
    const RecorderMetrics& metrics() const { return m_metrics; }

private:
    friend class RecorderFaceView;
    void animateTo(double target);

    RecorderMetrics m_metrics;
    RecorderFace m_face;
    bool m_armed = false;
    double m_progress = 0;
    QVariantAnimation* m_animation;
};

} // namespace tovanel
