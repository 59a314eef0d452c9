#include "core/keys/KeyDisplay.h"

#include <algorithm>

namespace tovanel {

namespace {

// The desktop's order of the modifiers in a chord: Ctrl, Alt, Shift, Super; -1 for a character that is no modifier.
int desktopRank(QChar c)
{
    switch (c.unicode()) {
    case u'⌘':
        return 0;
    case u'⌥':
        return 1;
    case u'⇧':
        return 2;
    case u'⌃':
        return 3;
    default:
        return -1;
    }
}

QString modifierWord(int rank)
{
    static const QString words[] {
        QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Shift"), QStringLiteral("Super")};
    return words[rank];
}

// Whether the punctuation at `at` closes the modifier's word in a sentence ("Add ⌘, ⌃, or ⌥", "a ⌘/⌃/⌥ chord")
// rather than being the key of its chord ("⌘,"): it is followed by a space or by another modifier, or ends a text
// that is a sentence ("plus ⇧.").
bool endsTheWord(const QString& text, qsizetype at)
{
    const QChar mark = text.at(at);
    if (mark != u',' && mark != u'.' && mark != u';' && mark != u'/' && mark != u')')
        return false;
    if (at + 1 >= text.size())
        return text.contains(u' ');
    return text.at(at + 1).isSpace() || desktopRank(text.at(at + 1)) >= 0;
}

} // namespace

QString modifiersInDesktopOrder(const QString& text)
{
    QString ordered = text;
    for (qsizetype i = 0; i < ordered.size();) {
        if (desktopRank(ordered.at(i)) < 0) {
            ++i;
            continue;
        }
        // A run of modifier glyphs is one chord's modifiers, written in the other platform's order (⌃⌥⇧⌘).
        const qsizetype start = i;
        while (i < ordered.size() && desktopRank(ordered.at(i)) >= 0) {
            ++i;
        }
        std::stable_sort(ordered.begin() + start, ordered.begin() + i,
            [](QChar left, QChar right) { return desktopRank(left) < desktopRank(right); });
    }
    return ordered;
}

QString displayKeyText(const QString& text)
{
    const QString ordered = modifiersInDesktopOrder(text);
    QString shown;
    shown.reserve(ordered.size() + 8);
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const int rank = desktopRank(ordered.at(i));
        if (rank < 0) {
            shown += ordered.at(i);
            continue;
        }
        shown += modifierWord(rank);
        if (i + 1 < ordered.size() && !ordered.at(i + 1).isSpace() && !endsTheWord(ordered, i + 1)) {
            shown += u'+';
        }
    }
    return shown;
}

QStringList capsInDesktopOrder(const QStringList& tokens)
{
    const auto isModifier = [](const QString& token) {
        return token.size() == 1 && (token[0] == u'⌘' || token[0] == u'⌥' || token[0] == u'⇧' || token[0] == u'⌃');
    };
    QString modifiers;
    for (const QString& token : tokens) {
        if (isModifier(token))
            modifiers.append(token);
    }
    const QString ordered = modifiersInDesktopOrder(modifiers);
    QStringList result;
    qsizetype next = 0;
    for (const QString& token : tokens)
        result.append(isModifier(token) ? QString(ordered[next++]) : token);
    return result;
}

} // namespace tovanel
