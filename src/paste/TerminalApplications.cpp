#include "paste/TerminalApplications.h"

namespace tovanel::TerminalApplications {

const QList<Family>& families()
{
    // The Linux terminals as the frontmost application reports them: the GTK application id, else the id of the
    // desktop entry that names the window's class, else the class itself (several are listed by their class too,
    // for systems without the desktop entry). Read off the running programs (Debian 12) where noted.
    static const QList<Family> list {
        // The terminals of the design this follows, as their identifiers are written there.
        {QStringLiteral("the design's terminals"),
            {QStringLiteral("com.apple.Terminal"), QStringLiteral("com.googlecode.iterm2"),
                QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("net.kovidgoyal.kitty"),
                QStringLiteral("io.alacritty"), QStringLiteral("com.github.wez.wezterm"),
                QStringLiteral("co.zeit.hyper"), QStringLiteral("org.tabby"), QStringLiteral("dev.warp.Warp-Stable")},
            PasteKey::controlShiftV},
        {QStringLiteral("xterm, uxterm"),
            {
                QStringLiteral("debian-xterm"), // xterm (seen)
                QStringLiteral("debian-uxterm"), // uxterm
                QStringLiteral("XTerm"),
                QStringLiteral("UXTerm"),
            },
            PasteKey::shiftInsert},
        {QStringLiteral("rxvt-unicode"),
            {
                QStringLiteral("rxvt-unicode"), // urxvt (seen)
                QStringLiteral("URxvt"),
            },
            PasteKey::shiftInsert},
        {QStringLiteral("VTE terminals"),
            {
                QStringLiteral("org.gnome.Terminal"), // GNOME Terminal (seen)
                QStringLiteral("org.gnome.Console"),
                QStringLiteral("xfce4-terminal"), // Xfce Terminal (seen)
                QStringLiteral("lxterminal"), // LXTerminal (seen)
                QStringLiteral("mate-terminal"),
                QStringLiteral("terminator"), // Terminator (seen)
                QStringLiteral("com.gexperts.Tilix"), // Tilix (seen)
                QStringLiteral("guake"),
                QStringLiteral("sakura"),
            },
            PasteKey::controlShiftV},
        {QStringLiteral("Konsole"), {QStringLiteral("org.kde.konsole"), QStringLiteral("konsole")},
            PasteKey::controlShiftV},
        {QStringLiteral("kitty"), {QStringLiteral("kitty") /* seen */}, PasteKey::controlShiftV},
        {QStringLiteral("Alacritty"), {QStringLiteral("Alacritty") /* seen */}, PasteKey::controlShiftV},
        {QStringLiteral("WezTerm"), {QStringLiteral("org.wezfurlong.wezterm")}, PasteKey::controlShiftV},
        {QStringLiteral("foot"), {QStringLiteral("foot"), QStringLiteral("footclient")}, PasteKey::controlShiftV},
        {QStringLiteral("st"), {QStringLiteral("st-256color"), QStringLiteral("St")}, PasteKey::controlShiftV},
        // Ghostty reports its GTK application id, "com.mitchellh.ghostty", listed with the design's terminals.
    };
    return list;
}

const QStringList& identifiers()
{
    static const QStringList list = [] {
        QStringList all;
        for (const Family& family : families()) {
            all += family.identifiers;
        }
        return all;
    }();
    return list;
}

bool contains(const std::optional<QString>& identifier)
{
    return pasteKey(identifier).has_value();
}

std::optional<PasteKey> pasteKey(const std::optional<QString>& identifier)
{
    if (!identifier) {
        return std::nullopt;
    }
    for (const Family& family : families()) {
        if (family.identifiers.contains(*identifier, Qt::CaseSensitive)) {
            return family.pasteKey;
        }
    }
    return std::nullopt;
}

} // namespace tovanel::TerminalApplications
