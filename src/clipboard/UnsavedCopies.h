#pragma once

#include "clipboard/ClassifiedContent.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <deque>
#include <optional>

namespace tovanel {

// The copies the history database refused for now (its folder read-only, its disk full), oldest first: each is shown
// in the history at once and kept here with what its recording needs, until the database takes writes again. Kept in
// memory only, within a bound: a copy past it is not kept, and counted as lost. Main thread only.
class UnsavedCopies {
public:
    static constexpr qsizetype kMaxCopies = 10'000;
    static constexpr qint64 kMaxBytes = qint64(256) << 20;

    struct Copy {
        ClassifiedContent content;
        std::optional<QString> sourceName;
        std::optional<QString> sourceBundleID;
        Timestamp capturedAt;
        std::optional<QByteArray> richPayload;
        QUuid id; // the item shown for it, which its row takes when its content is new
        bool ownItem = false; // it was shown as an item of its own (not merged into an equal one)
    };

    // False when the copy is past the bound (it is then lost).
    bool keep(Copy copy);
    bool isEmpty() const { return m_copies.empty(); }
    qsizetype count() const { return static_cast<qsizetype>(m_copies.size()); }
    // Copies not kept, or kept and given up, since the start.
    qsizetype lostCount() const { return m_lost; }
    const Copy& oldest() const { return m_copies.front(); }
    // The oldest was written (or will never be).
    void dropOldest();
    // A copy kept but dropped for good (the database refused it for another reason).
    void noteLost() { ++m_lost; }

private:
    static qint64 bytesOf(const Copy& copy);

    std::deque<Copy> m_copies;
    qint64 m_bytes = 0;
    qsizetype m_lost = 0;
};

} // namespace tovanel
