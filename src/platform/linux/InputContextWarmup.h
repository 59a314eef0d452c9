#pragma once

namespace tovanel {

// The toolkit's compose input context (dead keys and compose sequences) reads the compose table of the user's locale
// at the first key it filters, 3 to 5 ms on the GUI thread inside that key's handling: the first key of a launch
// settled that much later than the others. This makes it read the table at the first moment it can, once a text field
// of ours has the keyboard (it filters nothing before): at the first focus that takes text, the table is read in a
// turn of its own shortly after (past the window's first frame), once per launch. Only the compose context is warmed
// this way (another input method, as an ibus client, would pass the probe on to its daemon).
//
// Main thread, after the application object exists; a call after the first does nothing.
void warmInputContextAtFirstTextFocus();

} // namespace tovanel
