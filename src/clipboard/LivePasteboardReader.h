#pragma once

#include "clipboard/PasteboardReader.h"

#include <QHash>
#include <QPair>

#include <optional>

namespace tovanel {

class Pasteboard;

// Reads the live pasteboard for one classification: the item types once, and each type's bytes only when asked,
// at most once (later requests are answered from what was read). Use it for one change on the main thread and drop
// it; it never sees later changes.
class LivePasteboardReader final : public PasteboardReader {
public:
    explicit LivePasteboardReader(Pasteboard& pasteboard);

    std::optional<QList<QStringList>> itemTypes() const override;
    std::optional<QByteArray> itemData(qsizetype item, const QString& type) const override;

    // True when some type's bytes could not be read yet (worth reading the change again later).
    bool sawUnreadableData() const { return m_sawUnreadable; }

private:
    Pasteboard& m_pasteboard;
    mutable std::optional<QList<QStringList>> m_types;
    mutable QHash<QPair<qsizetype, QString>, std::optional<QByteArray>> m_data;
    mutable bool m_sawUnreadable = false;
};

} // namespace tovanel
