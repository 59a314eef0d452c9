#pragma once

class QAccessibleInterface;
class QWidget;

namespace tovanel {

// Tells screen readers that the current element of a container moved while the keyboard focus stays elsewhere (the
// popup's list and grid, whose search field keeps the focus): AT-SPI's `object:active-descendant-changed` on the
// container with the element as its detail, which Orca speaks by the element's name. Qt 6.4's bridge drops its own
// ActiveDescendantChanged event, so the signal goes out on the bridge's connection to the accessibility bus, in the
// form the bridge sends its other events. Does nothing while no assistive technology listens.
void announceActiveDescendant(QWidget* container, QAccessibleInterface* descendant);

} // namespace tovanel
