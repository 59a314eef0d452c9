/*
 * Encodes settings as XSETTINGS property bytes for tests: a 12-byte header, then the settings in
 * list order, each field in the chosen byte order.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace tovanel::testing {

// One setting of an XSETTINGS property: an integer, a string or a colour.
struct XSetting {
    // These values are written out as the type byte, so they have to stay those of the format.
    enum Type : char { Integer = 0, String = 1, Color = 2 };
    Type type;
    QByteArray name;
    qint32 integer = 0;
    QByteArray string;
};

// The _XSETTINGS_SETTINGS property bytes of the settings, in the given byte order.
inline QByteArray encodeXSettings(const QList<XSetting>& settings, bool bigEndian = false)
{
    QByteArray out;
    const auto card16 = [&](quint16 value) {
        uchar bytes[2];
        bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
        out.append(reinterpret_cast<const char*>(bytes), 2);
    };
    const auto card32 = [&](quint32 value) {
        uchar bytes[4];
        bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
        out.append(reinterpret_cast<const char*>(bytes), 4);
    };
    // Counts from the start of the buffer, which works because each padded field begins at a
    // multiple of four: a 13-byte name gets 3 zero bytes.
    const auto pad = [&] {
        while (out.size() % 4 != 0)
            out.append('\0');
    };
    out.append(bigEndian ? '\1' : '\0');
    out.append(3, '\0');
    card32(7); // serial
    card32(static_cast<quint32>(settings.size()));
    for (const XSetting& setting : settings) {
        out.append(setting.type);
        out.append('\0');
        card16(static_cast<quint16>(setting.name.size()));
        out.append(setting.name);
        pad();
        card32(3); // last-change serial
        switch (setting.type) {
        case XSetting::Integer:
            card32(static_cast<quint32>(setting.integer));
            break;
        case XSetting::String:
            // The length is that of the text without its padding, so a reader has to round it up
            // to find the next setting.
            card32(static_cast<quint32>(setting.string.size()));
            out.append(setting.string);
            pad();
            break;
        case XSetting::Color:
            // Four channels of 2 bytes make 8, so a colour needs no padding.
            for (int i = 0; i < 4; ++i)
                card16(0xffff);
            break;
        }
    }
    return out;
}

} // namespace tovanel::testing
