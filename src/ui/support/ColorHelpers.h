#pragma once

#include <QString>
#include <optional>

namespace tovanel {

// Red, green and blue components, each 0 to 255.
struct RGB {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RGB&) const = default;
};

// Trims white space and line breaks from both ends, drops one leading "#", requires exactly six hexadecimal digits
// (either letter case) and returns their high, middle and low byte; any other text gives nothing (Part 0.10).
std::optional<RGB> parseHexRGB(const QString& text);

} // namespace tovanel
