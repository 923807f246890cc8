#pragma once
// Hooks on the toolkit's own X connection: Xlib converts each event of a type through one function
// before queueing it, and XESetWireToEvent puts ours in front of the toolkit's. A hook runs on the
// main thread (the only one reading that connection) with the connection locked, so it makes no
// Xlib call; it answers False to drop the event.
#include <X11/Xlib.h>

// Last: the extension interface defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace display {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

}  // namespace display
