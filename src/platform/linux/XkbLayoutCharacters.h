#pragma once

#include <QByteArray>
#include <QHash>

#include <memory>
#include <optional>

namespace tovanel {

// The characters the keys type in the first ASCII-capable layout of the keyboard, for key names that stay readable
// under a Cyrillic, Greek or Japanese layout. Built once per keyboard map with xkbcommon from the server's rule
// names; immutable afterwards, so any thread may read it.
class XkbLayoutCharacters {
public:
    // The server's keyboard description (the root window's _XKB_RULES_NAMES); empty fields take xkbcommon's defaults.
    struct RuleNames {
        QByteArray rules;
        QByteArray model;
        QByteArray layout;
        QByteArray variant;
        QByteArray options;

        // Parses the property's value: five strings, each ended by a NUL.
        static RuleNames fromProperty(const QByteArray& value);
    };

    // Nothing when the keymap does not compile. A keymap without an ASCII-capable layout gives an object that answers
    // nothing.
    static std::shared_ptr<const XkbLayoutCharacters> compile(const RuleNames& names);

    // The character of the key (a virtual key code) in the ASCII-capable layout, with or without Shift; nothing for
    // a key that types no ASCII character there.
    std::optional<QChar> character(quint32 virtualKeyCode, bool shift) const;
    // The layout (xkb group) used, or -1 when the keymap has none that types ASCII letters.
    int group() const { return m_group; }

private:
    int m_group = -1;
    QHash<quint32, QChar> m_plain;
    QHash<quint32, QChar> m_shifted;
};

} // namespace tovanel
