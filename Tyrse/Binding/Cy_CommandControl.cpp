// The command-control list's type identity.
#include "Tyrse/Binding/Cy_CommandControl.h"

CY_IMPLEMENT_TYPE(Cy_CommandControlArrayObject, Cy_ObjectArrayObject, "CommandControlArray")
