// The property maps of the standard component library's frame and tray
// classes as the classes themselves declare them, with or without an
// engine: the application serialiser tells a frame's or the tray's
// handlers from its properties by them, also when no engine runs and the
// engine's registry holds no class. They are read from the class objects
// of the library's class table, the library loaded by name from the module
// folder as the component modules are (the folder of the engine's own
// libraries when the module folder has none), so that the generator links
// no component library.
#pragma once

#include "lumbase/object/Cy_Object.h"

namespace lumemit {

// The map of the class the library's table names exactly so; null for a
// name it does not hold or while the library cannot be loaded.
Cy_ObjectMapPtr WidgetClassMap(const char* className);

}  // namespace lumemit
