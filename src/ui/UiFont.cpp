#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <mutex>

namespace tovanel {

namespace {

// The families the views draw with: pinned ones (tests, pictures), else the interface's order of the desktop's.
struct Families {
    QString pinnedUi;
    QString pinnedMonospaced;
    QStringList interfaceUi;
    QStringList interfaceMonospaced;
};

Families& families()
{
    static Families chosen;
    return chosen;
}

QFont withFamilies(QFont font, const QStringList& families)
{
    if (!families.isEmpty())
        font.setFamilies(families);
    return font;
}

// The colour emoji font behind the family: an emoji the family lacks draws from it rather than from whichever font
// the desktop's fallback reaches first, which may draw it in outline or as an empty box.
constexpr const char* kEmojiFamily = "Noto Color Emoji";

// The family a name stands for: the desktop's font is often an alias ("Sans Serif"), which a list of families would
// pass over for the emoji font, drawing every letter from it. Resolved once per name.
QString resolvedFamily(const QFont& font)
{
    static std::mutex mutex;
    static QHash<QString, QString> resolved;
    const std::lock_guard lock(mutex);
    const auto found = resolved.constFind(font.family());
    if (found != resolved.cend())
        return *found;
    const QString family = QFontInfo(font).family();
    resolved.insert(font.family(), family);
    return family;
}

QFont sized(QFont font, double size, QFont::Weight weight)
{
    // The interface's own order stays (the Latin family first, then the CJK one), with the emoji font last.
    QStringList chosen = font.families();
    const QString first = resolvedFamily(font);
    if (chosen.isEmpty())
        chosen = {first};
    else
        chosen.front() = first;
    if (!chosen.contains(QString::fromLatin1(kEmojiFamily)))
        chosen.append(QString::fromLatin1(kEmojiFamily));
    font.setFamilies(chosen);
    font.setPointSizeF(qtPointSizeForLogicalPixels(size));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

double qtPointSizeForLogicalPixels(double size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return size * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QFont uiFont(double size, QFont::Weight weight)
{
    QFont font = families().pinnedUi.isEmpty()
        ? withFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont), families().interfaceUi)
        : QFont(families().pinnedUi);
    return sized(font, size, weight);
}

QFont monospacedFont(double size, QFont::Weight weight)
{
    QFont font = families().pinnedMonospaced.isEmpty()
        ? withFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont), families().interfaceMonospaced)
        : QFont(families().pinnedMonospaced);
    font.setStyleHint(QFont::Monospace);
    return sized(font, size, weight);
}

void setInterfaceFamilies(const QStringList& uiFamilies, const QStringList& monospacedFamilies)
{
    families().interfaceUi = uiFamilies;
    families().interfaceMonospaced = monospacedFamilies;
}

void pinFontFamilies(const QString& uiFamily, const QString& monospacedFamily)
{
    families().pinnedUi = uiFamily;
    families().pinnedMonospaced = monospacedFamily;
}

} // namespace tovanel
