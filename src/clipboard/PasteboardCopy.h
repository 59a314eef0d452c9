#pragma once

#include "clipboard/PasteboardReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

class Pasteboard;

// What the capture poll read of one change on the GUI thread, as a value the classification takes to another thread:
// the items' types and the bytes of the types read, or that a type gave none or could not be read yet. Reading is
// cheap there (the clipboard's thread has fetched the data already); what grows with the copy, classifying it, is not.
//
// A classification that asks for a type not read yet reads it as absent and notes it; the poll then reads what was
// missed and classifies again, so that the classification sees exactly what it would have read from the live
// pasteboard. The first read takes what a classification asks for first, so a second round is rare.
//
// Read on the main thread; read from by one classification at a time, on any thread.
class PasteboardCopy final : public PasteboardReader {
public:
    PasteboardCopy() = default;

    // The types of every item and the bytes of: every item's file URLs, the plain text (else the HTML and the RTF),
    // the first captured image type offered, and, with formatting kept and no file offered, every type in order until
    // the rich capture's budget is spent (as RichPasteboardPayload::capture reads them).
    static PasteboardCopy read(Pasteboard& pasteboard, bool includeRich);
    // Reads the types the last classification missed; when the pasteboard holds another copy by now, they read as
    // absent.
    void readMissed(Pasteboard& pasteboard);

    std::optional<QList<QStringList>> itemTypes() const override;
    std::optional<QByteArray> itemData(qsizetype item, const QString& type) const override;

    // Begins a classification: what the last one missed and whether it met unreadable data are forgotten.
    void beginReading() const;
    // The classification asked for a type that could not be read yet (worth reading the change again later).
    bool sawUnreadableData() const { return m_sawUnreadable; }
    // The classification asked for a type not read yet.
    bool missedData() const { return !m_missed.isEmpty(); }

    // Classifying it costs next to nothing (the GUI thread may do it at once): at most kSmallBytes were read, and it
    // needs no rendering (it offers plain text, or no HTML and no RTF).
    bool isSmall() const;
    static constexpr qint64 kSmallBytes = 64 * 1024;
    // The bytes of the types read.
    qint64 bytesRead() const { return m_bytesRead; }

private:
    using Key = QPair<qsizetype, QString>;
    struct Read {
        std::optional<QByteArray> bytes;
        bool unreadable = false;
    };

    void readType(Pasteboard& pasteboard, qsizetype item, const QString& type);

    qint64 m_changeCount = 0;
    std::optional<QList<QStringList>> m_types;
    QHash<Key, Read> m_reads;
    qint64 m_bytesRead = 0;
    mutable QSet<Key> m_missed;
    mutable bool m_sawUnreadable = false;
};

} // namespace tovanel
