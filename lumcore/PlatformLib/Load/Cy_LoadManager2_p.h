// What the load manager's two source files share: its catalogue codes, the
// type name of a transaction's item, and the removal of a byte-order mark
// from a delivered body.
#pragma once

#include "lumbase/text/Cy_Buffer.h"

#include <cstdint>

enum : uint32_t {
    CY_LOAD_E_INVALID_CACHE = 0x8001000Bu,
    CY_LOAD_E_LOAD_FAILED = 0x8001001Bu,
    CY_LOAD_E_UNKNOWN = 0x80010020u,
    CY_LOAD_E_ITEM_EXISTS = 0x80010027u,
    CY_LOAD_E_STOPPED = 0x8001002Cu,
    CY_LOAD_E_PATH_CHANGE = 0x80010037u,
    CY_LOAD_E_DUPLICATE_TRANSACTION = 0x8001005Au,
    CY_LOAD_E_PACKAGE = 0x80010048u,
    CY_LOAD_W_PACKAGE_ENTRY = 0x00010010u,
};

// The item of a transaction or dataset load.
inline constexpr char kDatasetItemType[] = "DatasetResourceItem";

// body without a leading UTF-8 or UTF-16 byte-order mark.
inline Cy_Buffer CyLoadStripBOM(const Cy_Buffer& body)
{
    Cy_Buffer copy = body;
    if (copy.CheckBOM() != 0 && !copy.SetBOM(0))
        return body;
    return copy;
}
