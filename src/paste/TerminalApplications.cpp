#include "paste/TerminalApplications.h"

namespace tovanel::TerminalApplications {

const QStringList& identifiers()
{
    static const QStringList list {
        // The terminals of the design this follows, as their identifiers are written there.
        QStringLiteral("com.apple.Terminal"), QStringLiteral("com.googlecode.iterm2"),
        QStringLiteral("com.mitchellh.ghostty"), QStringLiteral("net.kovidgoyal.kitty"), QStringLiteral("io.alacritty"),
        QStringLiteral("com.github.wez.wezterm"), QStringLiteral("co.zeit.hyper"), QStringLiteral("org.tabby"),
        QStringLiteral("dev.warp.Warp-Stable"),
        // The Linux terminals, as the frontmost application reports them: the GTK application id, else the id of
        // the desktop entry that names the window's class, else the class itself. Read off the running programs
        // (Debian 12) where noted; xterm and urxvt also by their class, for systems without Debian's entries.
        QStringLiteral("debian-xterm"), // xterm (seen)
        QStringLiteral("debian-uxterm"), // uxterm
        QStringLiteral("XTerm"), QStringLiteral("UXTerm"),
        QStringLiteral("rxvt-unicode"), // urxvt (seen)
        QStringLiteral("URxvt"),
        QStringLiteral("org.gnome.Terminal"), // GNOME Terminal (seen)
        QStringLiteral("org.kde.konsole"), // Konsole
        QStringLiteral("xfce4-terminal"), // Xfce Terminal (seen)
        QStringLiteral("lxterminal"), // LXTerminal (seen)
        QStringLiteral("terminator"), // Terminator (seen)
        QStringLiteral("com.gexperts.Tilix"), // Tilix (seen)
        QStringLiteral("kitty"), // kitty (seen)
        QStringLiteral("Alacritty"), // Alacritty (seen)
        QStringLiteral("org.wezfurlong.wezterm"), // WezTerm
        // Ghostty reports its GTK application id, "com.mitchellh.ghostty", listed above.
    };
    return list;
}

bool contains(const std::optional<QString>& identifier)
{
    return identifier && identifiers().contains(*identifier, Qt::CaseSensitive);
}

} // namespace tovanel::TerminalApplications
