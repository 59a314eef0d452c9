#pragma once

#include <QByteArray>

namespace tovanel::testing {

// The name of the index-th file of a large copy made for measuring: every fifth is not UTF-8, the others hold blanks,
// "#", "%" and a line break, which each road of file names must keep as they are.
inline QByteArray awkwardFileName(int index)
{
    const QByteArray number = QByteArray::number(index);
    switch (index % 5) {
    case 0:
        return "report " + number + ".pdf";
    case 1:
        return "caf\xe9 " + number;
    case 2:
        return "#" + number + " 100%";
    case 3:
        return "Photo " + number + ".jpg";
    default:
        return "two\nlines " + number;
    }
}

} // namespace tovanel::testing
