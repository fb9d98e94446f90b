// The identifiers plug-ins name properties and methods by: one process-wide
// table interns each UTF-8 name (exact, case-sensitive comparison), so a
// name asked twice gives the same identifier. Every integer maps to the
// identifier of the empty name. The table and all identifiers go together
// when the last running plug-in stops; none is freed alone. Used on the
// window's thread only, without a lock.
#pragma once

#include "platform/npapi/NPRuntime.h"

#include <cstdint>

namespace lumrt {

struct Cy_NPIdentifier {
    uint8_t isString;
    union {
        char* name;  // CyMemAlloc copy
        int32_t number;
    } value;
};

class Cy_NPIdentifiers {
public:
    // The interned identifier of name; null for a null name or when
    // memory is out.
    static NPIdentifier FromName(const char* name);
    static NPIdentifier FromInt(int32_t number);
    static bool IsString(NPIdentifier id);
    // A new CyMemAlloc copy of a string identifier's name, else null.
    static char* NameCopy(NPIdentifier id);
    // The identifier's name (not a copy), or null.
    static const char* Name(NPIdentifier id);
    static int32_t IntOf(NPIdentifier id);
    static void FreeAll();
    static int32_t Count();
};

}  // namespace lumrt
