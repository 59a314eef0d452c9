#include "clipboard/FormattedText.h"

#include "platform/PasteboardTypes.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <utility>

namespace tovanel::FormattedText {

namespace {

// Windows-1252 where it differs from Latin-1 (0x80 to 0x9F); the five unassigned codes stay as they are.
char16_t windows1252(unsigned char byte)
{
    static constexpr char16_t high[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Groups whose text is never shown: tables, metadata, pictures, embedded objects, field instructions.
const QSet<QByteArray>& hiddenDestinations()
{
    static const QSet<QByteArray> names {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "fldinst",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore",
        "latentstyles", "filetbl", "revtbl", "bkmkstart", "bkmkend", "nonshppict", "mmathPr", "expandedcolortbl"};
    return names;
}

// The characters some control words stand for.
std::optional<QString> wordText(const QByteArray& word)
{
    static const QHash<QByteArray, QString> texts {
        {"par", QStringLiteral("\n")},
        {"line", QStringLiteral("\n")},
        {"sect", QStringLiteral("\n")},
        {"page", QStringLiteral("\n")},
        {"row", QStringLiteral("\n")},
        {"tab", QStringLiteral("\t")},
        {"cell", QStringLiteral("\t")},
        {"emdash", QString(QChar(0x2014))},
        {"endash", QString(QChar(0x2013))},
        {"lquote", QString(QChar(0x2018))},
        {"rquote", QString(QChar(0x2019))},
        {"ldblquote", QString(QChar(0x201C))},
        {"rdblquote", QString(QChar(0x201D))},
        {"bullet", QString(QChar(0x2022))},
    };
    const auto found = texts.constFind(word);
    return found == texts.constEnd() ? std::nullopt : std::optional(*found);
}

// A document that loads nothing the markup names (style sheets, pictures): a copied page may point anywhere on the
// disk, and its words are all that is wanted of it.
class OfflineDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

QString fromHtml(const QByteArray& html)
{
    const QStringConverter::Encoding encoding
        = QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8);
    QStringDecoder decode(encoding);
    // A character cut in two at the limit stays in the decoder, unread; the part is cut again before its last "<" so
    // that no tag is left half written.
    QString markup = decode(QByteArrayView(html).first(std::min(html.size(), renderedHtmlByteLimit)));
    if (html.size() > renderedHtmlByteLimit) {
        const qsizetype lastTag = markup.lastIndexOf(QLatin1Char('<'));
        if (lastTag > 0)
            markup.truncate(lastTag);
    }
    OfflineDocument document;
    document.setHtml(markup);
    // Pictures stand in the plain text as object replacement characters: they are no words of the copy.
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QString fromRtf(const QByteArray& rtf)
{
    struct Group {
        bool hidden = false;
        int skipAfterUnicode = 1; // \ucN: how many fallback characters follow each \uN
    };
    QList<Group> groups {Group {}};
    QString text;
    int fallbackLeft = 0; // fallback characters of the last \uN still to pass over
    bool groupStart = false; // right after "{": a destination word may follow
    const auto put = [&](const QString& piece) {
        if (groups.last().hidden) {
            return;
        }
        if (fallbackLeft > 0) {
            --fallbackLeft;
            return;
        }
        text += piece;
    };
    const qsizetype size = rtf.size();
    qsizetype at = 0;
    while (at < size) {
        const char c = rtf.at(at);
        if (c == '{') {
            groups.append(groups.last());
            groupStart = true;
            ++at;
            continue;
        }
        if (c == '}') {
            if (groups.size() > 1) {
                groups.removeLast();
            }
            fallbackLeft = 0;
            groupStart = false;
            ++at;
            continue;
        }
        const bool startsGroup = std::exchange(groupStart, false);
        if (c == '\r' || c == '\n') {
            ++at;
            continue;
        }
        if (c != '\\') {
            put(QString(QChar(windows1252(static_cast<unsigned char>(c)))));
            ++at;
            continue;
        }
        if (at + 1 >= size) {
            break;
        }
        const char next = rtf.at(at + 1);
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            at += 2;
            switch (next) {
            case '\\':
            case '{':
            case '}':
                put(QString(QLatin1Char(next)));
                break;
            case '~':
                put(QStringLiteral(" "));
                break;
            case '_':
                put(QStringLiteral("-"));
                break;
            case '*':
                if (startsGroup) {
                    groups.last().hidden = true;
                }
                break;
            case '\r':
            case '\n':
                put(QStringLiteral("\n"));
                break;
            case '\'':
                if (at + 1 < size && hexDigit(rtf.at(at)) >= 0 && hexDigit(rtf.at(at + 1)) >= 0) {
                    const int byte = hexDigit(rtf.at(at)) * 16 + hexDigit(rtf.at(at + 1));
                    put(QString(QChar(windows1252(static_cast<unsigned char>(byte)))));
                    at += 2;
                }
                break;
            default: // "\-" (an optional hyphen) and the rest show nothing
                break;
            }
            continue;
        }
        // A control word: letters, an optional signed number, and one blank that ends it.
        qsizetype end = at + 1;
        while (end < size && std::isalpha(static_cast<unsigned char>(rtf.at(end)))) {
            ++end;
        }
        const QByteArray word = rtf.mid(at + 1, end - at - 1);
        std::optional<int> number;
        qsizetype digits = end;
        if (digits < size && rtf.at(digits) == '-') {
            ++digits;
        }
        const qsizetype numberStart = digits;
        while (digits < size && std::isdigit(static_cast<unsigned char>(rtf.at(digits))) && digits - numberStart < 10) {
            ++digits;
        }
        if (digits > numberStart) {
            number = rtf.mid(end, digits - end).toInt();
            end = digits;
        }
        if (end < size && rtf.at(end) == ' ') {
            ++end;
        }
        at = end;
        if (startsGroup && hiddenDestinations().contains(word)) {
            groups.last().hidden = true;
        } else if (word == "uc" && number) {
            groups.last().skipAfterUnicode = std::max(0, *number);
        } else if (word == "u" && number) {
            const int unit = *number < 0 ? *number + 65536 : *number;
            put(QString(QChar(char16_t(unit & 0xFFFF))));
            fallbackLeft = groups.last().hidden ? 0 : groups.last().skipAfterUnicode;
        } else if (const std::optional<QString> piece = wordText(word)) {
            put(*piece);
        }
    }
    return text;
}

std::optional<QString> renderedText(const PasteboardReader& pasteboard)
{
    if (const std::optional<QByteArray> html = pasteboard.data(QString(pasteboard_type::kHTML))) {
        return fromHtml(*html);
    }
    if (const std::optional<QByteArray> rtf = pasteboard.data(QString(pasteboard_type::kRTF))) {
        return fromRtf(*rtf);
    }
    return std::nullopt;
}

} // namespace tovanel::FormattedText
