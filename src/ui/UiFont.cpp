#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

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

QStringList& interfaceUiFamilies()
{
    static QStringList families;
    return families;
}

QStringList& interfaceMonospacedFamilies()
{
    static QStringList families;
    return families;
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
    QFont font = pinnedUiFamily().isEmpty()
        ? withFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont), interfaceUiFamilies())
        : QFont(pinnedUiFamily());
    return sized(font, size, weight);
}

QFont monospacedFont(double size, QFont::Weight weight)
{
    QFont font = pinnedMonospacedFamily().isEmpty()
        ? withFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont), interfaceMonospacedFamilies())
        : QFont(pinnedMonospacedFamily());
    font.setStyleHint(QFont::Monospace);
    return sized(font, size, weight);
}

void setInterfaceFamilies(const QStringList& uiFamilies, const QStringList& monospacedFamilies)
{
    interfaceUiFamilies() = uiFamilies;
    interfaceMonospacedFamilies() = monospacedFamilies;
}

void pinFontFamilies(const QString& uiFamily, const QString& monospacedFamily)
{
    pinnedUiFamily() = uiFamily;
    pinnedMonospacedFamily() = monospacedFamily;
}

} // namespace tovanel
