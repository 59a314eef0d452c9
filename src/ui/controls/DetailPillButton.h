#pragma once

#include "ui/controls/TovanelButton.h"

#include <QString>

#include <optional>

namespace tovanel {

class HoverHint;
class Keycap;

// The pill's help text: the title, and its key caps in brackets when there are any ("Edit (⌘E)").
QString detailPillHelpText(const QString& title, const std::optional<QString>& caps);
// The key caps shown: the text when it has at least one character (spaces count), else none.
std::optional<QString> detailPillCaps(const std::optional<QString>& caps);

// A compact pill of the detail pane (edit, done): a symbol (11 pt medium) and the title (12 pt medium) 6 pt apart,
// then, 8 pt further, the key cap of its shortcut when it has one; 10 pt on each side, 28 pt high, as wide as its
// content, on a rounded block of the subtle fill, in the bare button style. Its help text shows through the hint
// system; it is read out by its title and found by its identifier (the title when none is given).
class DetailPillButton final : public TovanelButton {
    Q_OBJECT
public:
    DetailPillButton(const QString& symbol, const QString& title, const std::optional<QString>& caps,
        const std::optional<QString>& accessibilityID, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    QString helpText() const;
    // The help text as the hint shows it, keys in Linux words ("Edit (Ctrl+E)").
    QString shownHelpText() const;
    Keycap* keycap() const { return m_keycap; }

private:
    QString m_title;
    std::optional<QString> m_caps;
    Keycap* m_keycap = nullptr;
    HoverHint* m_hint = nullptr;
};

} // namespace tovanel
