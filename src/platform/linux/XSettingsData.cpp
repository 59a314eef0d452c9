/*
 * Finds one integer in the serialized XSETTINGS data without building a table of the rest.
 * integer() takes the byte order from the first byte, then walks the settings in sequence through
 * a Reader, whose position moves forward with each successful read. Since entries vary in length,
 * every one before the wanted name has to be consumed in full, whatever its type. The walk stops
 * at the first entry with that name or at the first read that fails.
 */
#include "platform/linux/XSettingsData.h"

#include <QtEndian>

#include <limits>

namespace tovanel::xsettings {

namespace {

enum SettingType : quint8 { Integer = 0, String = 1, Color = 2 };

// Rounds up to the next multiple of four: 5 gives 8, 8 stays 8 and 0 stays 0.
qsizetype padded(qsizetype length)
{
    return (length + 3) & ~qsizetype(3);
}

// Reads the fields of the data in its own byte order, failing softly past the end.
class Reader {
public:
    Reader(QByteArrayView data, bool bigEndian)
        : m_data(data)
        , m_bigEndian(bigEndian)
    { }

    bool skip(qsizetype bytes)
    {
        // Comparing with the bytes that remain, instead of adding to the position, keeps a huge
        // length from overflowing the sum.
        if (bytes < 0 || m_data.size() - m_position < bytes)
            return false;
        m_position += bytes;
        return true;
    }
    std::optional<quint8> card8()
    {
        if (m_data.size() - m_position < 1)
            return std::nullopt;
        return static_cast<quint8>(m_data[m_position++]);
    }
    std::optional<quint16> card16()
    {
        if (m_data.size() - m_position < 2)
            return std::nullopt;
        // The qFrom...Endian functions accept unaligned addresses, so the position need not be a
        // multiple of the field's size.
        const uchar* at = reinterpret_cast<const uchar*>(m_data.data()) + m_position;
        m_position += 2;
        return m_bigEndian ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at);
    }
    std::optional<quint32> card32()
    {
        if (m_data.size() - m_position < 4)
            return std::nullopt;
        const uchar* at = reinterpret_cast<const uchar*>(m_data.data()) + m_position;
        m_position += 4;
        return m_bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    }
    std::optional<QByteArrayView> bytes(qsizetype length)
    {
        if (length < 0 || m_data.size() - m_position < length)
            return std::nullopt;
        // The view points into the caller's data and copies nothing, so it is valid only while
        // that data is.
        const QByteArrayView view = m_data.sliced(m_position, length);
        m_position += length;
        return view;
    }

private:
    QByteArrayView m_data;
    bool m_bigEndian;
    qsizetype m_position = 0;
};

} // namespace

std::optional<qint32> integer(QByteArrayView data, QByteArrayView name)
{
    if (data.isEmpty())
        return std::nullopt;
    // The first byte is the byte order of everything after it: 0 least significant byte first, 1 most.
    const auto order = static_cast<quint8>(data[0]);
    if (order > 1)
        return std::nullopt;
    Reader reader(data, order == 1);
    if (!reader.skip(4) || !reader.card32()) // byte order with its padding, serial
        return std::nullopt;
    const std::optional<quint32> count = reader.card32();
    if (!count)
        return std::nullopt;
    // The count comes from the data itself; if it is larger than the entries present, the first
    // failing read ends the loop.
    for (quint32 i = 0; i < *count; ++i) {
        const auto type = reader.card8();
        const auto nameLength = reader.skip(1) ? reader.card16() : std::nullopt;
        if (!type || !nameLength)
            return std::nullopt;
        const auto settingName = reader.bytes(*nameLength);
        // A name of 5 bytes is followed by 3 bytes of padding, which must be skipped for the
        // serial to be read from the right place.
        if (!settingName || !reader.skip(padded(*nameLength) - *nameLength) || !reader.card32()) // last-change serial
            return std::nullopt;
        switch (*type) {
        case Integer: {
            const auto value = reader.card32();
            if (!value)
                return std::nullopt;
            // The value is read before the name is compared, so a non-matching entry is already
            // consumed. The cast brings back the sign: 0xFFFFFFFF becomes -1.
            if (*settingName == name)
                return static_cast<qint32>(*value);
            break;
        }
        case String: {
            const auto length = reader.card32();
            if (!length || *length > quint32(std::numeric_limits<int>::max())
                || !reader.skip(padded(static_cast<qsizetype>(*length))))
                return std::nullopt;
            // The name was found with another type, which ends the search; a later entry of the
            // same name is not considered.
            if (*settingName == name)
                return std::nullopt;
            break;
        }
        case Color:
            if (!reader.skip(8))
                return std::nullopt;
            if (*settingName == name)
                return std::nullopt;
            break;
        // The size of an unknown type is unknown too, so the start of the next entry cannot be
        // found.
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace tovanel::xsettings
