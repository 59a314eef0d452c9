/*
 * Converts property lists between bytes and a PropertyListValue tree, writing the binary form and
 * reading both the binary and the XML one. Writing takes two passes: Writer::flatten() numbers the
 * values, then serialise() lays them out with an offset table and a trailer. Reader checks the
 * trailer first and follows references down from the top object, while XmlReader walks the
 * elements in document order. Strings, data, arrays and dictionaries keep their contents; other
 * accepted kinds come back as a bare other(). A failure met on the way makes the whole read or
 * write return nullopt.
 */
#include "clipboard/BinaryPropertyList.h"

#include <QHash>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tovanel {

namespace {

constexpr char kMagic[] = "bplist00";
constexpr qsizetype kMagicLength = 8;
constexpr qsizetype kTrailerLength = 32;
// Deeper nesting than any real file needs; guards the recursion of both readers against crafted input.
constexpr int kMaxDepth = 512;

// The high nibble names the kind. The low nibble carries a count, or for kInt the power of two of
// its width in bytes.
enum Marker : std::uint8_t {
    kInt = 0x10,
    kData = 0x40,
    kAsciiString = 0x50,
    kUnicodeString = 0x60,
    kArray = 0xA0,
    kDictionary = 0xD0,
};

// Bytes needed to hold `count`, rounded up to 1, 2, 4 or 8. Sizing by the count itself rather than by the largest
// index (count - 1) is how the system's writer does it, and files must match it byte for byte.
std::uint8_t byteCount(std::uint64_t count)
{
    // The mask gives up one more low byte each round until it covers nothing of the count. 300
    // takes two rounds, giving 2; 65536 takes three and is raised to 4 below; 0 takes none and is
    // raised to 1.
    std::uint64_t mask = ~std::uint64_t(0);
    std::uint8_t size = 0;
    while (count & mask) {
        ++size;
        mask <<= 8;
    }
    while (size != 1 && size != 2 && size != 4 && size != 8 && size <= 8) {
        ++size;
    }
    return size;
}

// Writes the low `width` bytes, highest first; anything above them is lost, so the caller must
// pick a sufficient width. 0x1234 in 2 bytes gives 12 34.
void appendBigEndian(QByteArray& out, std::uint64_t value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Takes the narrowest of the four widths. 300 does not fit a byte and becomes 11 01 2C, where the
// marker's low nibble 1 means 2 bytes.
void appendInt(QByteArray& out, std::uint64_t value)
{
    if (value <= 0xFF) {
        out.append(static_cast<char>(kInt | 0));
        appendBigEndian(out, value, 1);
    } else if (value <= 0xFFFF) {
        out.append(static_cast<char>(kInt | 1));
        appendBigEndian(out, value, 2);
    } else if (value <= 0xFFFFFFFFULL) {
        out.append(static_cast<char>(kInt | 2));
        appendBigEndian(out, value, 4);
    } else {
        out.append(static_cast<char>(kInt | 3));
        appendBigEndian(out, value, 8);
    }
}

// A nibble of F announces a separate integer, so a count of 15 already needs one. Three data bytes
// get the marker 43, twenty get 4F 10 14.
void appendMarker(QByteArray& out, std::uint8_t marker, std::uint64_t count)
{
    out.append(static_cast<char>(marker | (count < 15 ? count : 0xF)));
    if (count >= 15) {
        appendInt(out, count);
    }
}

bool isAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// Collects the tree as a flat list of nodes, then writes it. One writer serves one root: flatten()
// must have succeeded for it before serialise() runs, because the trailer names object 0 as the
// root.
class Writer {
public:
    // Puts the number of `value` in `ref` and adds nodes for whatever it contains. Returns false
    // as soon as a value is none of the four kinds; the nodes gathered so far are then incomplete
    // and must not be serialised.
    bool flatten(const PropertyListValue& value, int& ref)
    {
        if (value.isString()) {
            return unique(m_strings, value.toString(), value, ref);
        }
        if (value.isData()) {
            return unique(m_data, value.toData(), value, ref);
        }
        if (value.isArray()) {
            // The container takes its number before its children do, which puts the root at 0.
            ref = appendNode(value);
            std::vector<int> children;
            for (const PropertyListValue& element : value.toArray()) {
                int child = 0;
                if (!flatten(element, child)) {
                    return false;
                }
                children.push_back(child);
            }
            // Looked up by number only now, since the recursion may have moved the vector's
            // elements.
            m_nodes[size_t(ref)].children = std::move(children);
            return true;
        }
        if (value.isDictionary()) {
            ref = appendNode(value);
            std::vector<int> children;
            // All keys first, then all values, as the system's writer orders them.
            for (const auto& entry : value.toDictionary()) {
                int child = 0;
                // The result can be ignored because a string is never refused. A key equal to a
                // string elsewhere shares its object.
                flatten(PropertyListValue::string(entry.first), child);
                children.push_back(child);
            }
            for (const auto& entry : value.toDictionary()) {
                int child = 0;
                if (!flatten(entry.second, child)) {
                    return false;
                }
                children.push_back(child);
            }
            m_nodes[size_t(ref)].children = std::move(children);
            return true;
        }
        return false;
    }

    // A dictionary that maps "a" to "a" has two nodes, the string being shared. The dictionary D1
    // 01 01 starts at 8, the string 51 61 at 11 and the table 08 0B at 13; with the trailer the
    // file has 47 bytes.
    QByteArray serialise() const
    {
        QByteArray out(kMagic, kMagicLength);
        const std::uint8_t refSize = byteCount(m_nodes.size());
        std::vector<std::uint64_t> offsets;
        offsets.reserve(m_nodes.size());
        for (const Node& node : m_nodes) {
            offsets.push_back(std::uint64_t(out.size()));
            const PropertyListValue& value = node.value;
            if (value.isString()) {
                const QString& text = value.toString();
                if (isAscii(text)) {
                    appendMarker(out, kAsciiString, std::uint64_t(text.size()));
                    out.append(text.toLatin1());
                } else {
                    // The count is in UTF-16 units, not bytes: "é" becomes 61 00 E9, and a
                    // surrogate pair counts as two.
                    appendMarker(out, kUnicodeString, std::uint64_t(text.size()));
                    for (QChar c : text) {
                        appendBigEndian(out, c.unicode(), 2);
                    }
                }
            } else if (value.isData()) {
                appendMarker(out, kData, std::uint64_t(value.toData().size()));
                out.append(value.toData());
            } else {
                const std::uint64_t count
                    = value.isArray() ? std::uint64_t(node.children.size()) : std::uint64_t(node.children.size() / 2);
                appendMarker(out, value.isArray() ? kArray : kDictionary, count);
                for (int child : node.children) {
                    appendBigEndian(out, std::uint64_t(child), refSize);
                }
            }
        }
        const std::uint64_t tableOffset = std::uint64_t(out.size());
        // Each object starts before the table, so a width that holds the table's own offset holds
        // every entry.
        const std::uint8_t offsetSize = byteCount(tableOffset);
        for (std::uint64_t offset : offsets) {
            appendBigEndian(out, offset, offsetSize);
        }
        out.append(QByteArray(6, '\0')); // five unused bytes and the sort version
        out.append(static_cast<char>(offsetSize));
        out.append(static_cast<char>(refSize));
        appendBigEndian(out, std::uint64_t(m_nodes.size()), 8);
        appendBigEndian(out, 0, 8); // the root is always the first object
        appendBigEndian(out, tableOffset, 8);
        return out;
    }

private:
    // Children are numbers of other nodes: an array's elements in order, or a dictionary's keys
    // followed by its values in the same order. Strings and data have none.
    struct Node {
        PropertyListValue value;
        std::vector<int> children;
    };

    int appendNode(const PropertyListValue& value)
    {
        m_nodes.push_back(Node {value, {}});
        return int(m_nodes.size() - 1);
    }

    // Equal strings, and equal data, become one object however often they occur. The result is
    // always true, for flatten() to pass on.
    template<typename Key> bool unique(QHash<Key, int>& table, const Key& key, const PropertyListValue& value, int& ref)
    {
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            ref = found.value();
            return true;
        }
        ref = appendNode(value);
        table.insert(key, ref);
        return true;
    }

    std::vector<Node> m_nodes;
    QHash<QString, int> m_strings;
    QHash<QByteArray, int> m_data;
};

// Parses from the top object downwards; objects it does not lead to are never looked at. It keeps
// a pointer into the byte array without copying, so the array must outlive the reader unchanged.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()))
        , m_size(std::uint64_t(bytes.size()))
    { }

    std::optional<PropertyListValue> read()
    {
        if (m_size < std::uint64_t(kMagicLength + kTrailerLength)
            || std::memcmp(m_bytes, kMagic, size_t(kMagicLength)) != 0) {
            return std::nullopt;
        }
        const std::uint8_t* trailer = m_bytes + (m_size - kTrailerLength);
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        const std::uint64_t objectCount = bigEndian(trailer + 8, 8);
        const std::uint64_t top = bigEndian(trailer + 16, 8);
        m_tableOffset = bigEndian(trailer + 24, 8);
        // A size of 0 would divide by zero below, and one above 8 would not fit the 64-bit
        // numbers.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || objectCount == 0
            || top >= objectCount || m_tableOffset < std::uint64_t(kMagicLength)) {
            return std::nullopt;
        }
        const std::uint64_t tableEnd = m_size - kTrailerLength;
        // Dividing instead of multiplying keeps a huge object count from wrapping round. A count
        // that passes is also no larger than the file, which bounds the two vectors allocated
        // next.
        if (m_tableOffset > tableEnd || objectCount > (tableEnd - m_tableOffset) / m_offsetSize) {
            return std::nullopt;
        }
        m_objectCount = objectCount;
        m_cache.assign(size_t(objectCount), std::nullopt);
        m_visiting.assign(size_t(objectCount), false);
        return object(top, 0);
    }

private:
    static std::uint64_t bigEndian(const std::uint8_t* at, int width)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            value = (value << 8) | at[i];
        }
        return value;
    }

    // Bytes [from, from + length) lie inside the object area.
    bool fits(std::uint64_t from, std::uint64_t length) const
    {
        // Written as a subtraction because from + length could wrap for a huge length; the first
        // test keeps the subtraction from going below zero.
        return from <= m_tableOffset && length <= m_tableOffset - from;
    }

    // The count in the low nibble of a marker, or in the integer object that follows it when the nibble is 0xF.
    bool count(std::uint64_t& position, std::uint8_t nibble, std::uint64_t& result) const
    {
        if (nibble != 0xF) {
            result = nibble;
            return true;
        }
        if (!fits(position, 1)) {
            return false;
        }
        const std::uint8_t marker = m_bytes[position];
        if ((marker & 0xF0) != kInt || (marker & 0x0F) > 3) {
            return false;
        }
        const int width = 1 << (marker & 0x0F);
        if (!fits(position + 1, std::uint64_t(width))) {
            return false;
        }
        // For 4F 10 14 the marker 10 gives a width of 1 and a count of 20, and the position moves
        // on by 2 to the contents.
        result = bigEndian(m_bytes + position + 1, width);
        position += 1 + std::uint64_t(width);
        return true;
    }

    // Reads n references and rejects one that names no object; object() relies on this when it
    // indexes its vectors.
    bool refs(std::uint64_t position, std::uint64_t n, std::vector<std::uint64_t>& out) const
    {
        // The first test also keeps n * m_refSize from wrapping.
        if (n > m_tableOffset || !fits(position, n * m_refSize)) { // every reference takes at least a byte
            return false;
        }
        out.reserve(size_t(n));
        for (std::uint64_t i = 0; i < n; ++i) {
            const std::uint64_t ref = bigEndian(m_bytes + position + i * m_refSize, m_refSize);
            if (ref >= m_objectCount) {
                return false;
            }
            out.push_back(ref);
        }
        return true;
    }

    // Returns object number `ref`, which must be below m_objectCount, from the cache or by parsing
    // it. object() and parse() call each other down the tree, the depth growing by one per level.
    std::optional<PropertyListValue> object(std::uint64_t ref, int depth)
    {
        if (depth > kMaxDepth || m_visiting[size_t(ref)]) {
            return std::nullopt; // too deep, or a container that contains itself
        }
        // An object shared by several containers is parsed once. Failures are not kept, since one
        // ends the whole read.
        if (m_cache[size_t(ref)]) {
            return m_cache[size_t(ref)];
        }
        const std::uint64_t offset = bigEndian(m_bytes + m_tableOffset + ref * m_offsetSize, m_offsetSize);
        if (offset < std::uint64_t(kMagicLength) || !fits(offset, 1)) {
            return std::nullopt;
        }
        m_visiting[size_t(ref)] = true;
        std::optional<PropertyListValue> value = parse(offset, depth);
        // Cleared so that the same object may turn up again beside itself; only one inside itself
        // is refused.
        m_visiting[size_t(ref)] = false;
        if (value) {
            m_cache[size_t(ref)] = value;
        }
        return value;
    }

    // `offset` has to lie in the object area, as object() checks. Kinds whose contents are dropped
    // still have their size or references checked before they become other().
    std::optional<PropertyListValue> parse(std::uint64_t offset, int depth)
    {
        const std::uint8_t marker = m_bytes[offset];
        const std::uint8_t nibble = marker & 0x0F;
        std::uint64_t position = offset + 1;
        switch (marker & 0xF0) {
        case 0x00:
            if (marker == 0x00 || marker == 0x08 || marker == 0x09 || marker == 0x0F) {
                return PropertyListValue::other();
            }
            return std::nullopt;
        case 0x10: // integer of 2^n bytes
            if (nibble > 4 || !fits(position, std::uint64_t(1) << nibble)) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        case 0x20: // real of 4 or 8 bytes
            if ((nibble != 2 && nibble != 3) || !fits(position, std::uint64_t(1) << nibble)) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        case 0x30: // date
            if (marker != 0x33 || !fits(position, 8)) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        case 0x40: {
            std::uint64_t length = 0;
            // count() moves the position past a separate count, so it has to run before fits()
            // tests the contents.
            if (!count(position, nibble, length) || !fits(position, length)) {
                return std::nullopt;
            }
            return PropertyListValue::data(
                QByteArray(reinterpret_cast<const char*>(m_bytes + position), qsizetype(length)));
        }
        case 0x50: {
            std::uint64_t length = 0;
            if (!count(position, nibble, length) || !fits(position, length)) {
                return std::nullopt;
            }
            for (std::uint64_t i = 0; i < length; ++i) {
                if (m_bytes[position + i] >= 0x80) {
                    return std::nullopt;
                }
            }
            return PropertyListValue::string(
                QString::fromLatin1(reinterpret_cast<const char*>(m_bytes + position), qsizetype(length)));
        }
        case 0x60: {
            std::uint64_t length = 0;
            // The length is held against half the object area first, so that length * 2 cannot
            // wrap.
            if (!count(position, nibble, length) || length > m_tableOffset / 2 || !fits(position, length * 2)) {
                return std::nullopt;
            }
            QString text(qsizetype(length), Qt::Uninitialized);
            for (std::uint64_t i = 0; i < length; ++i) {
                text[qsizetype(i)] = QChar(char16_t(bigEndian(m_bytes + position + i * 2, 2)));
            }
            return PropertyListValue::string(text);
        }
        case 0x80: // UID
            if (!fits(position, std::uint64_t(nibble) + 1)) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        case 0xA0: {
            std::uint64_t n = 0;
            std::vector<std::uint64_t> children;
            if (!count(position, nibble, n) || !refs(position, n, children)) {
                return std::nullopt;
            }
            PropertyListValue::Array elements;
            elements.reserve(qsizetype(n));
            for (std::uint64_t child : children) {
                std::optional<PropertyListValue> element = object(child, depth + 1);
                if (!element) {
                    return std::nullopt;
                }
                elements.append(std::move(*element));
            }
            return PropertyListValue::array(std::move(elements));
        }
        case 0xB0: // ordered set
        case 0xC0: { // set
            std::uint64_t n = 0;
            std::vector<std::uint64_t> children;
            if (!count(position, nibble, n) || !refs(position, n, children)) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        }
        case 0xD0: {
            std::uint64_t n = 0;
            std::vector<std::uint64_t> children;
            // n is bounded before it is doubled, again to avoid wrapping.
            if (!count(position, nibble, n) || n > m_tableOffset || !refs(position, n * 2, children)) {
                return std::nullopt;
            }
            PropertyListValue::Dictionary entries;
            entries.reserve(qsizetype(n));
            for (std::uint64_t i = 0; i < n; ++i) {
                std::optional<PropertyListValue> key = object(children[size_t(i)], depth + 1);
                // Keys come first, then values: with n = 2 the references are k0 k1 v0 v1, so
                // entry 0 pairs numbers 0 and 2.
                std::optional<PropertyListValue> value = object(children[size_t(n + i)], depth + 1);
                if (!key || !key->isString() || !value) {
                    return std::nullopt;
                }
                entries.append({key->toString(), std::move(*value)});
            }
            return PropertyListValue::dictionary(std::move(entries));
        }
        default:
            return std::nullopt;
        }
    }

    const std::uint8_t* m_bytes;
    std::uint64_t m_size;
    std::uint64_t m_tableOffset = 0;
    std::uint64_t m_objectCount = 0;
    std::uint8_t m_offsetSize = 0;
    std::uint8_t m_refSize = 0;
    std::vector<std::optional<PropertyListValue>> m_cache;
    std::vector<bool> m_visiting;
};

// The XML form: <plist version="1.0"> around one value.
class XmlReader {
public:
    explicit XmlReader(const QByteArray& bytes)
        : m_xml(bytes)
    { }

    std::optional<PropertyListValue> read()
    {
        if (!nextElement() || m_xml.name() != QLatin1String("plist")) {
            return std::nullopt;
        }
        if (!nextElement()) {
            return std::nullopt;
        }
        std::optional<PropertyListValue> root = value(0);
        // The string and data branches return without looking at the error state, so broken text
        // is caught here or by the container around it.
        if (!root || m_xml.hasError()) {
            return std::nullopt;
        }
        return root;
    }

private:
    // Moves to the next start element; false at an end element, the end of the document or an error.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            // Callers that loop until false ask hasError() afterwards, to tell a closed container
            // from broken input.
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return false;
    }

    // Reads the value whose start element is current, leaving the reader on its end element.
    std::optional<PropertyListValue> value(int depth)
    {
        if (depth > kMaxDepth) {
            return std::nullopt;
        }
        // The view belongs to the reader and goes stale at its next step, so it is compared before
        // a branch reads on.
        const QStringView name = m_xml.name();
        if (name == QLatin1String("string")) {
            return PropertyListValue::string(m_xml.readElementText());
        }
        if (name == QLatin1String("data")) {
            const QByteArray text = m_xml.readElementText().toLatin1();
            QByteArray compact;
            compact.reserve(text.size());
            for (char c : text) {
                if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                    compact.append(c);
                }
            }
            auto decoded = QByteArray::fromBase64Encoding(compact);
            if (!decoded) {
                return std::nullopt;
            }
            return PropertyListValue::data(*decoded);
        }
        if (name == QLatin1String("array")) {
            PropertyListValue::Array elements;
            // Each value() leaves the reader on the end tag of its own element, so an end tag met
            // here is the array's.
            while (nextElement()) {
                std::optional<PropertyListValue> element = value(depth + 1);
                if (!element) {
                    return std::nullopt;
                }
                elements.append(std::move(*element));
            }
            if (m_xml.hasError()) {
                return std::nullopt;
            }
            return PropertyListValue::array(std::move(elements));
        }
        if (name == QLatin1String("dict")) {
            PropertyListValue::Dictionary entries;
            while (nextElement()) {
                if (m_xml.name() != QLatin1String("key")) {
                    return std::nullopt;
                }
                QString key = m_xml.readElementText();
                // A key with no value after it meets the dict's end tag here and fails.
                if (!nextElement()) {
                    return std::nullopt;
                }
                std::optional<PropertyListValue> element = value(depth + 1);
                if (!element) {
                    return std::nullopt;
                }
                entries.append({std::move(key), std::move(*element)});
            }
            if (m_xml.hasError()) {
                return std::nullopt;
            }
            return PropertyListValue::dictionary(std::move(entries));
        }
        if (name == QLatin1String("true") || name == QLatin1String("false") || name == QLatin1String("integer")
            || name == QLatin1String("real") || name == QLatin1String("date")) {
            // The text is read only to bring the reader to the end tag; what it says is not
            // checked.
            m_xml.readElementText();
            if (m_xml.hasError()) {
                return std::nullopt;
            }
            return PropertyListValue::other();
        }
        return std::nullopt;
    }

    QXmlStreamReader m_xml;
};

} // namespace

namespace binary_plist {

std::optional<QByteArray> write(const PropertyListValue& root)
{
    Writer writer;
    int ref = 0;
    // `ref` is not needed afterwards: the root is the first node of an empty writer and has number
    // 0.
    if (!writer.flatten(root, ref)) {
        return std::nullopt;
    }
    return writer.serialise();
}

std::optional<PropertyListValue> read(const QByteArray& bytes)
{
    return Reader(bytes).read();
}

} // namespace binary_plist

std::optional<PropertyListValue> readPropertyList(const QByteArray& bytes)
{
    // The first eight bytes alone decide the form. Input that starts with them and then fails is
    // not tried as XML.
    if (bytes.startsWith(QByteArrayView(kMagic, kMagicLength))) {
        return binary_plist::read(bytes);
    }
    return XmlReader(bytes).read();
}

} // namespace tovanel
