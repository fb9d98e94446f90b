// The last managed error: the code (and a value) of the last failure a
// native method or an object's error hook recorded on the calling thread,
// for the caller to read afterwards; and the system's text for an error
// number.
//
// Records are thread-local: each thread sees only its own, and a record
// ends with its thread, so a later thread never inherits one.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <cstdint>

// code ≠ 0 records code and a copy of value for this thread; 0 removes it.
void CySetLastManagedError(int32_t code, const Cy_Variant& value);

// How many threads hold a record. A thread sees its own changes to it, so
// when it reads 0 this thread holds none.
extern std::atomic<int32_t> g_cyLastManagedErrorsHeld;

// Removes this thread's record, as CySetLastManagedError(0, ...) does; when
// no thread holds one there is nothing to remove and the record is not read.
inline void CyClearLastManagedError()
{
    if (g_cyLastManagedErrorsHeld.load(std::memory_order_relaxed) != 0)
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}
// This thread's code, 0 when none.
int32_t CyLastManagedError();
// A copy of this thread's value; the static EMPTY value when none.
Cy_Variant CyLastManagedErrorValue();

// The system's message text for an error number, without a trailing line
// end; "Unknown error." when there is none.
Cy_XString CySysErrorStr(int code);
