#pragma once

namespace qs {

class IWindowPorts;

// Gives the keyboard focus back to the page window, so that the keys the
// user types next go to the music (a palette's list keeps none of them).
void FocusPageWindow(const IWindowPorts& context);

} // namespace qs
