#pragma once

#include "settings/ThemePalette.h"

#include <QObject>

#include <functional>

class QVariantAnimation;

namespace tovanel {

// A yes-or-no state drawn as a value from 0 to 1 that moves to its new end over a curve, or jumps there when the
// change is not animated: the fades, turns and tints of small view states. Each step calls the change function.
class EasedFlag final : public QObject {
    Q_OBJECT

public:
    EasedFlag(const MotionCurve& curve, std::function<void()> onChange, QObject* parent = nullptr);

    // Moves toward the state's end: over the curve when `animate`, else at once. Setting the same state again keeps a
    // running move.
    void set(bool on, bool animate);
    bool isOn() const { return m_on; }
    // 0 off, 1 on, between while moving.
    double value() const { return m_value; }
    bool isAnimating() const;

private:
    std::function<void()> m_onChange;
    QVariantAnimation* m_animation;
    bool m_on = false;
    double m_value = 0;
};

} // namespace tovanel
