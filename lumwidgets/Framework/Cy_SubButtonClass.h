// The class object of the push buttons the framework's controls are built
// of: the scroll bar's arrows and track, the scrolling container's corner
// button. The button family lies above this folder, so the framework names
// the class through this one function, which the family defines
// (Button/Cy_SubButtonClass.cpp); the buttons it makes are plain
// components to it.
#pragma once

class Cy_ClassObjectBase;

// Null before the library loaded or after it unloaded, as every class
// object's slot is.
Cy_ClassObjectBase* CySubButtonClassObject();
