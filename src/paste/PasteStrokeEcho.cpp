/*
 * Keeps the last paste stroke for a short while so that a command arriving right after it can be
 * recognised as its echo. A stored stroke is handed out at most once, and a target read drops it
 * early.
 */
#include "paste/PasteStrokeEcho.h"

#include "paste/PasteService.h"

#include <utility>

namespace tovanel {

void PasteStrokeEcho::strokePosted(const KeyStroke& stroke, double now)
{
    m_stroke = stroke;
    m_postedAt = now;
}

void PasteStrokeEcho::targetRead()
{
    m_stroke.reset();
}

std::optional<KeyStroke> PasteStrokeEcho::takeEcho(double now)
{
    // Cleared before the age is checked, so a stale stroke is gone too.
    const std::optional<KeyStroke> stroke = std::exchange(m_stroke, std::nullopt);
    // An age of exactly kEchoSeconds still counts; a time before the post does not.
    if (!stroke || now < m_postedAt || now - m_postedAt > kEchoSeconds) {
        return std::nullopt;
    }
    return stroke;
}

QString PasteStrokeEcho::chordName(const KeyStroke& stroke)
{
    QString name;
    if (stroke.has(StrokeModifier::Control)) {
        name += QStringLiteral("Ctrl+");
    }
    if (stroke.has(StrokeModifier::Shift)) {
        name += QStringLiteral("Shift+");
    }
    switch (stroke.keyCode) {
    case PasteService::kVKeyCode:
        return name + QStringLiteral("V");
    case PasteService::kInsertKeyCode:
        return name + QStringLiteral("Insert");
    default:
        return name + QStringLiteral("key %1").arg(stroke.keyCode);
    }
}

} // namespace tovanel
