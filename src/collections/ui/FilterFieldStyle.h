#pragma once

class QLineEdit;

namespace tovanel {

struct ViewEnvironment;

// The plain filter fields of the collections menus: no frame, no background of their own, the primary ink for the
// text and the faint ink for the placeholder; applied again when the environment changes.
void applyFilterFieldStyle(QLineEdit* field, double fontSize, const ViewEnvironment& env);

} // namespace tovanel
