/*
 * Recognises HEVC pictures by collecting the brands of the leading file-type box and testing them
 * against fixed lists, without decoding anything.
 */
#include "platform/HeifHeader.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace tovanel {

namespace {

constexpr std::array<QByteArrayView, 8> kHevcBrands {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs"};
constexpr std::array<QByteArrayView, 3> kGenericBrands {"mif1", "msf1", "mif2"};
constexpr std::array<QByteArrayView, 2> kAv1Brands {"avif", "avis"};

template<std::size_t N> bool isOneOf(QByteArrayView brand, const std::array<QByteArrayView, N>& brands)
{
    return std::find(brands.cbegin(), brands.cend(), brand) != brands.cend();
}

} // namespace

bool isHeifHeader(QByteArrayView leadingBytes)
{
    const QByteArrayView head = leadingBytes.first(std::min(leadingBytes.size(), kHeifHeaderBytes));
    // The box: its length, "ftyp", the major brand, a minor version, then the compatible brands to the box's end.
    if (head.size() < 12 || head.sliced(4, 4) != "ftyp") {
        return false;
    }
    // The stated length is capped by the bytes at hand. A length of 24 gives brands at 8, 16 and
    // 20, skipping the minor version at 12; a length below 20 leaves only the major brand.
    const qsizetype boxEnd = std::min(head.size(), qsizetype(qFromBigEndian<quint32>(head.data())));
    QList<QByteArrayView> brands {head.sliced(8, 4)};
    for (qsizetype at = 16; at + 4 <= boxEnd; at += 4) {
        brands.append(head.sliced(at, 4));
    }
    bool generic = false;
    bool av1 = false;
    for (const QByteArrayView brand : brands) {
        if (isOneOf(brand, kHevcBrands)) {
            // An HEVC brand settles it even beside an AV1 one.
            return true;
        }
        generic = generic || isOneOf(brand, kGenericBrands);
        av1 = av1 || isOneOf(brand, kAv1Brands);
    }
    // Decided after all brands are seen, because order varies: "mif1" followed by "avif" must give
    // false.
    return generic && !av1;
}

} // namespace tovanel
