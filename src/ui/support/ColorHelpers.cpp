/*
 * Parses colour text in one pass over a view of the string, without copying it, and gives up at
 * the first character that is no digit.
 */
#include "ui/support/ColorHelpers.h"

namespace tovanel {

std::optional<RGB> parseHexRGB(const QString& text)
{
    QStringView view = QStringView(text).trimmed();
    if (view.startsWith(u'#'))
        view = view.mid(1);
    if (view.size() != 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : view) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return std::nullopt;
        // FF8000 builds up to 0xFF8000, giving 255, 128 and 0; six digits cannot overflow an int.
        value = value * 16 + digit;
    }
    return RGB { (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF };
}

} // namespace tovanel
