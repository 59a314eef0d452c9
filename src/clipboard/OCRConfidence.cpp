/*
 * Maps each confidence to its stored text and back. The forward switch is the one place that holds
 * the spellings; parsing and hashing both go through it, so a changed spelling reaches all three
 * together.
 */
#include "clipboard/OCRConfidence.h"

#include <QHashFunctions>

namespace tovanel {

QString ocrConfidenceRawValue(OCRConfidence confidence)
{
    switch (confidence) {
    case OCRConfidence::High:
        return QStringLiteral("high");
    case OCRConfidence::Med:
        return QStringLiteral("med");
    case OCRConfidence::Low:
        return QStringLiteral("low");
    }
    // Reached only by a value outside the three enumerators.
    return QStringLiteral("low");
}

std::optional<OCRConfidence> ocrConfidenceFromRawValue(QStringView raw)
{
    for (OCRConfidence confidence : {OCRConfidence::High, OCRConfidence::Med, OCRConfidence::Low}) {
        if (raw == ocrConfidenceRawValue(confidence))
            return confidence;
    }
    return std::nullopt;
}

size_t qHash(OCRConfidence confidence, size_t seed) noexcept
{
    return ::qHash(ocrConfidenceRawValue(confidence), seed);
}

} // namespace tovanel
