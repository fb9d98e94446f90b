// Finding a variable up an object's parent chain: what form-definition
// loading does for event handler names and "@name" references.
#pragma once

class Cy_Object;
class Cy_Variant;
class Cy_XString;

// The first object up from start (itself included) that holds a variable of
// that name, with the value found; null when none does. A chain that loops
// back is walked a bounded number of steps.
Cy_Object* CyFindVariableUp(Cy_Object* start, const Cy_XString& name, Cy_Variant& value);
