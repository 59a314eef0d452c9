#include "paste/TerminalApplications.h"

namespace tovanel::TerminalApplications {

const QStringList& identifiers()
{
    static const QStringList list {
        // The terminals of the design this follows, as their identifiers are written there.
        QStringLiteral("com.apple.Terminal"),
        QStringLiteral("com.googlecode.iterm2"),
        QStringLiteral("com.mitchellh.ghostty"),
        QStringLiteral("net.kovidgoyal.kitty"),
        QStringLiteral("io.alacritty"),
        QStringLiteral("com.github.wez.wezterm"),
        QStringLiteral("co.zeit.hyper"),
        QStringLiteral("org.tabby"),
        QStringLiteral("dev.warp.Warp-Stable"),
        // The Linux terminals, as the frontmost application reports them (GTK application id, else desktop-entry
        // id, else WM_CLASS class).
        QStringLiteral("XTerm"),
        QStringLiteral("URxvt"),
        QStringLiteral("org.gnome.Terminal"),
        QStringLiteral("org.kde.konsole"),
        QStringLiteral("xfce4-terminal"),
        QStringLiteral("lxterminal"),
        QStringLiteral("terminator"),
        QStringLiteral("com.gexperts.Tilix"),
        QStringLiteral("kitty"),
        QStringLiteral("Alacritty"),
        QStringLiteral("org.wezfurlong.wezterm"),
    };
    return list;
}

bool contains(const std::optional<QString>& identifier)
{
    return identifier && identifiers().contains(*identifier, Qt::CaseSensitive);
}

} // namespace tovanel::TerminalApplications
