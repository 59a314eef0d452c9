/*
 * Holds at most one payload and signals after it is written; updates and withdrawals compare ids
 * first, so a replaced hint's late calls change nothing.
 */
#include "ui/HintCenter.h"

namespace tovanel {

void HintCenter::show(const QUuid& id, const QString& text, const QRectF& frame, HintAlignment alignment)
{
    m_payload = Payload {id, text, frame, alignment};
    Q_EMIT payloadChanged();
}

void HintCenter::updateText(const QUuid& id, const QString& text)
{
    if (m_payload && m_payload->id == id) {
        m_payload->text = text;
        Q_EMIT payloadChanged();
    }
}

void HintCenter::hide(const QUuid& id)
{
    if (m_payload && m_payload->id == id) {
        m_payload.reset();
        Q_EMIT payloadChanged();
    }
}

void HintCenter::dismiss()
{
    // With nothing shown, no signal goes out.
    if (m_payload) {
        m_payload.reset();
        Q_EMIT payloadChanged();
    }
}

} // namespace tovanel
