#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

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

QFont sized(QFont font, double size, QFont::Weight weight)
{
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
