// The out-of-line part of the plain containers: the untyped-pointer null
// element.
#include "lumbase/core/Cy_Array.h"

void* const Cy_TraitT<void*>::_CyNullPVOID = nullptr;
