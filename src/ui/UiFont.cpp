#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <mutex>

namespace tovanel {

namespace {

QString& pinnedUiFamily()
{
    static QString family;
    return family;
}

QString& pinnedMonospacedFamily()
{
    static QString family;
    return family;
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
    font.setFamilies({resolvedFamily(font), QString::fromLatin1(kEmojiFamily)});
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
    QFont font
        = pinnedUiFamily().isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(pinnedUiFamily());
    return sized(font, size, weight);
}

QFont monospacedFont(double size, QFont::Weight weight)
{
    QFont font = pinnedMonospacedFamily().isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                                    : QFont(pinnedMonospacedFamily());
    font.setStyleHint(QFont::Monospace);
    return sized(font, size, weight);
}

void pinFontFamilies(const QString& uiFamily, const QString& monospacedFamily)
{
    pinnedUiFamily() = uiFamily;
    pinnedMonospacedFamily() = monospacedFamily;
}

} // namespace tovanel
