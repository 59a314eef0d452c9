/*
 * Fixes a widget tree's scheme, scale, theme and hint centre, then shows the widget and grabs it
 * into a picture file. Set the override before the save that should show it.
 */
#include "GallerySupport.h"

#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

using namespace tovanel;

namespace gallery {

void environmentFor(QWidget* root, ColorScheme scheme, double scale, HintCenter* center)
{
    // The captures are copies, but `center` stays a plain pointer.
    ViewEnvironment::setOverride(root, [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = true;
        e.hintCenter = center;
    });
}

bool save(QWidget& widget, const QString& path)
{
    widget.show();
    QApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace gallery
