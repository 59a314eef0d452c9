#include "core/keys/KeyDisplay.h"

namespace tovanel {

namespace {

QString modifierWord(QChar c)
{
    switch (c.unicode()) {
    case u'⌘':
        return QStringLiteral("Ctrl");
    case u'⌥':
        return QStringLiteral("Alt");
    case u'⌃':
        return QStringLiteral("Super");
    case u'⇧':
        return QStringLiteral("Shift");
    default:
        return {};
    }
}

} // namespace

QString displayKeyText(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString word = modifierWord(text.at(i));
        if (word.isEmpty()) {
            shown += text.at(i);
            continue;
        }
        shown += word;
        if (i + 1 < text.size() && !text.at(i + 1).isSpace()) {
            shown += u'+';
        }
    }
    return shown;
}

} // namespace tovanel
