// The out-of-line part of the plain containers: the untyped-pointer null
// element and the count of changes to watched names.
#include "lumbase/core/Cy_Array.h"

void* const Cy_TraitT<void*>::_CyNullPVOID = nullptr;

std::atomic<uint64_t> lum::g_watchedNamesEpoch{1};
