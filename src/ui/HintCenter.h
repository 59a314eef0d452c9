#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// How a hint bubble lines up with what it describes: centred on it, or starting at its left edge.
enum class HintAlignment { centered, leading };

// The one hint bubble of a popup: its text, the frame it describes (in the popup window's coordinates, y down) and
// its alignment. The popup makes one, hands it to its content through the view environment and lays one
// HintBubbleHost over that content. Every write is announced, equal or not. Main thread only.
class HintCenter final : public QObject {
    Q_OBJECT
public:
    struct Payload {
        QUuid id; // the hint that showed it
        QString text;
        QRectF frame;
        HintAlignment alignment = HintAlignment::centered;
        bool operator==(const Payload&) const = default;
    };

    using QObject::QObject;

    const std::optional<Payload>& payload() const { return m_payload; }

    // Replaces whatever is shown.
    void show(const QUuid& id, const QString& text, const QRectF& frame, HintAlignment alignment);
    // Changes the text only when the bubble on screen is this hint's.
    void updateText(const QUuid& id, const QString& text);
    // Withdraws the bubble only when it is this hint's: a hint never withdraws another's.
    void hide(const QUuid& id);
    // Withdraws any bubble (the popup is being dismissed).
    void dismiss();

Q_SIGNALS:
    void payloadChanged();

private:
    std::optional<Payload> m_payload;
};

} // namespace tovanel
