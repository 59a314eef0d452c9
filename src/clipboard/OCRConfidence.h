#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel {

// The confidence of recognised text, persisted by its raw value "high", "med", "low". One byte wide, so that an
// item's optional confidence packs with its other small fields.
enum class OCRConfidence : quint8 { High, Med, Low };

QString ocrConfidenceRawValue(OCRConfidence confidence);

// Exactly "high", "med" or "low"; anything else gives nothing.
std::optional<OCRConfidence> ocrConfidenceFromRawValue(QStringView raw);

// Hashing follows the raw value.
size_t qHash(OCRConfidence confidence, size_t seed = 0) noexcept;

} // namespace tovanel

template<> struct std::hash<tovanel::OCRConfidence> {
    size_t operator()(tovanel::OCRConfidence confidence) const noexcept { return tovanel::qHash(confidence, 0); }
};
