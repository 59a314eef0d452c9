#include "app/Appearance.h"

#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace tovanel {

namespace {

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x2B, 0x2B, 0x2E);
    const QColor base(0x1E, 0x1E, 0x20);
    const QColor text(0xEC, 0xEC, 0xEE);
    const QColor disabledText(0x80, 0x80, 0x86);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xD6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // Fusion etches a disabled menu entry with the light colour beneath its text: the default white made a disabled
    // entry read brighter than the enabled ones on a dark menu.
    palette.setColor(QPalette::Light, window.lighter(130));
    return palette;
}

// The kit's own views (the popup's card, rows and bars) paint from the view environment, not from the widget
// palette: they follow the chosen theme only once its colour scheme is handed to every window.
void applyColorScheme(ColorScheme scheme)
{
    ViewEnvironment environment = ViewEnvironment::application();
    if (environment.colorScheme == scheme)
        return;
    environment.colorScheme = scheme;
    ViewEnvironment::setApplication(environment);
}

} // namespace

ColorScheme colorSchemeFor(AppTheme theme, const QPalette& desktop)
{
    switch (theme) {
    case AppTheme::dark:
        return ColorScheme::dark;
    case AppTheme::light:
        return ColorScheme::light;
    case AppTheme::system:
        break;
    }
    return desktop.color(QPalette::Window).lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

void applyApplicationAppearance(AppTheme theme)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (theme == AppTheme::system) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        applyColorScheme(colorSchemeFor(theme, QApplication::palette()));
        return;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(theme == AppTheme::dark ? darkPalette() : QApplication::style()->standardPalette());
    applyColorScheme(colorSchemeFor(theme, QApplication::palette()));
}

} // namespace tovanel
