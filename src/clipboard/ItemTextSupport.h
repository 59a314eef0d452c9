#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tovanel {

// Byte-level line functions over UTF-8 bytes. A null view is the "missing" run and reads like an empty
// one.

// 1 plus the number of 0x0A bytes; an empty or missing run gives 1.
qint64 lineCountOfBytes(QByteArrayView bytes);
// The number of 0x0A bytes; an empty or missing run gives 0.
qint64 newlineCountOfBytes(QByteArrayView bytes);
// Whether the run holds an indented line: a line feed followed by a tab or two spaces, or an indented first line (a
// tab or two spaces at the start) when the run holds a line feed that is not its last byte.
bool hasIndentedLine(QByteArrayView bytes);

// nonBlankCharacters: every character except white space and line breaks (the platform's white-space-and-newline
// set, inverted). The set itself is a test, so nothing needs building.
bool isNonBlankCharacter(char32_t scalar);
// Whether the text holds a character of nonBlankCharacters, i.e. anything but white space and line breaks.
bool containsNonBlankCharacter(QStringView text);

// A byte count in the platform's file style (decimal units, 1000 bytes to the kilobyte), e.g. "Zero KB", "1 byte",
// "345 bytes", "12 KB", "1.2 MB", "3.45 GB"; the number uses the default QLocale's decimal separator.
QString formatFileByteCount(qint64 byteCount);

} // namespace tovanel
