#include "clipboard/BulkActions.h"

#include "clipboard/BoundedFileProbe.h"

#include <QHash>

namespace tovanel {

BulkPasteboardPayload bulkPasteboardObjects(const QList<BulkItem>& items, const BoundedFileProbe& probe)
{
    QStringList texts;
    QList<BulkPasteboardObject> objects;
    int replaced = 0;
    for (const BulkItem& item : items) {
        const ClipboardEntry& entry = item.entry;
        switch (entry.kind) {
        case ClipboardContentType::Text:
        case ClipboardContentType::Link:
        case ClipboardContentType::Code:
        case ClipboardContentType::Color:
            if (!entry.text.isEmpty()) {
                texts.append(entry.text);
            }
            break;
        case ClipboardContentType::Image:
            if (item.picture) {
                objects.append(*item.picture);
            } else if (entry.ocrText && !entry.ocrText->isEmpty()) {
                texts.append(*entry.ocrText);
                ++replaced;
            }
            break;
        case ClipboardContentType::File: {
            const QString path = entry.text.toString().trimmed();
            if (path.isEmpty()) {
                break;
            }
            if (probe.isReachable(path)) {
                objects.append(QUrl::fromLocalFile(path));
            } else {
                texts.append(path);
            }
            break;
        }
        }
    }
    BulkPasteboardPayload payload;
    if (!texts.isEmpty()) {
        payload.objects.append(texts.join(QLatin1Char('\n')));
    }
    payload.objects.append(objects);
    payload.imagesReplacedByText = replaced;
    return payload;
}

std::optional<QString> bulkPlainText(const QList<ClipboardContentType>& kinds, const QStringList& texts)
{
    for (ClipboardContentType kind : kinds) {
        if (kind == ClipboardContentType::Image || kind == ClipboardContentType::File) {
            return std::nullopt;
        }
    }
    return texts.join(QLatin1Char('\n'));
}

bool containsNonEmptyText(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            return true;
        }
    }
    return false;
}

bool containsNonLinkKind(const QList<ClipboardContentType>& kinds)
{
    for (ClipboardContentType kind : kinds) {
        if (kind != ClipboardContentType::Link) {
            return true;
        }
    }
    return false;
}

QString numberedFileName(const QString& name, int n)
{
    const QString number = QString::number(n);
    const qsizetype componentStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > componentStart && dot < name.size() - 1) {
        return name.left(dot) + QLatin1Char(' ') + number + name.mid(dot);
    }
    return name + QLatin1Char(' ') + number;
}

QStringList uniqueShareFileNames(const QStringList& wanted, const QSet<QString>& takenLowercased)
{
    QSet<QString> taken = takenLowercased;
    // The number to try next for a name seen before: every lower one was taken then, and names are only ever added,
    // so a folder save of many files of one name does not count up from 2 for each.
    QHash<QString, int> nextNumber;
    QStringList chosen;
    chosen.reserve(wanted.size());
    for (const QString& name : wanted) {
        const QString key = name.toLower();
        QString candidate = name;
        if (taken.contains(key)) {
            int n = nextNumber.value(key, 2);
            for (candidate = numberedFileName(name, n); taken.contains(candidate.toLower());
                 candidate = numberedFileName(name, ++n)) { }
            nextNumber.insert(key, n + 1);
        }
        taken.insert(candidate.toLower());
        chosen.append(candidate);
    }
    return chosen;
}

} // namespace tovanel
