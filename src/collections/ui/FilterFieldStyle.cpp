/*
 * Styles a line edit through its font and palette, resolving the inks once, so a later change of
 * environment shows only after another call.
 */
#include "collections/ui/FilterFieldStyle.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QLineEdit>

namespace tovanel {

void applyFilterFieldStyle(QLineEdit* field, double fontSize, const ViewEnvironment& env)
{
    field->setFrame(false);
    field->setFont(uiFont(fontSize));
    // Starts from the field's own palette so that the roles not set here, such as the selection
    // colours, stay.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, env.resolve(Palette::textPrimary()));
    palette.setColor(QPalette::PlaceholderText, env.resolve(Palette::textQuaternary()));
    field->setPalette(palette);
    field->setAutoFillBackground(false);
}

} // namespace tovanel
