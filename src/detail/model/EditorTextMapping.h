#pragma once

#include "core/TextHelpers.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tovanel {

// A text document holds a line break as one block separator whatever it was ("\r\n", "\r", "\n", U+2028, U+2029)
// and reads a no-break space back as a space. The editor keeps the exact text itself and maps between the two, so
// an edit changes only what the user changed and find ranges (UTF-16 offsets of the exact text) land on the same
// characters in the document.

// The text as the document is given it: every line-break sequence a single "\n".
QString documentTextFor(const QString& exact);

// The document's own form of the text: every line-break sequence a single U+2029, everything else as it is.
QString documentFormOf(const QString& exact);

// Positions between the exact text and the document: they differ by one for every "\r\n" before them. Built once
// per text in one pass; each lookup is a binary search.
class CrLfIndex {
public:
    CrLfIndex() = default;
    explicit CrLfIndex(QStringView exact);

    qsizetype documentPosition(qsizetype exactPosition) const;
    qsizetype exactPosition(qsizetype documentPosition) const;
    TextRange documentRange(const TextRange& exactRange) const;
    bool isEmpty() const { return m_pairStarts.isEmpty(); }

private:
    QList<qsizetype> m_pairStarts; // exact offsets of every "\r"
};

// The exact text after the document changed to `newDocumentForm` (its U+2029 form): the part that differs is found
// between the common start and the common end, and only that part of the exact text is replaced; new block
// separators come in as "\n". The document's own change report is not trusted, since it may cover more than changed.
QString applyDocumentEdit(const QString& exact, QStringView newDocumentForm);

} // namespace tovanel
