// Linked-in data resources (LinkedResources.h).
#include "lummfc/resource/LinkedResources.h"

#include "lumstrings/strings/CString.h"

#include <cstdlib>
#include <strings.h>

namespace {

// Files a library's linked-in rows in the resource registry, each under a type and an id.
// TypeNumber settles whether a row's type name stands for a number, and FindLinkedResource later
// searches the modules for the block.
struct NumberedType {
    const char* name;
    UINT number;
};

constexpr NumberedType kNumberedTypes[] = {
    {"CURSOR", 1}, {"BITMAP", 2}, {"ICON", 3}, {"MENU", 4}, {"DIALOG", 5},
    {"STRING", 6}, {"ACCELERATOR", 9}, {"RCDATA", 10}, {"GROUP_ICON", 14}, {"HTML", 23},
};

// The type's numbered form, or 0 for a named type.
UINT TypeNumber(const char* type)
{
    for (const NumberedType& known : kNumberedTypes)
        if (strcasecmp(known.name, type) == 0)
            return known.number;
    // A folder may also be named by number: "10" gives 10, while "10x" stops at the x and "0" or
    // "65536" is out of range, so these give 0 and count as names.
    char* end = nullptr;
    unsigned long number = std::strtoul(type, &end, 10);
    return end != type && *end == 0 && number > 0 && number < 0x10000 ? static_cast<UINT>(number) : 0;
}

}  // namespace

namespace lummfc {

void RegisterLinkedResources(HINSTANCE module, const LINKEDRESOURCEROW* rows, size_t count)
{
    for (size_t i = 0; rows && i < count; ++i) {
        const LINKEDRESOURCEROW& row = rows[i];
        // Ids must fit in 16 bits, or MAKEINTRESOURCEW would cut them down to another resource's
        // id.
        if (!row.type || !*row.type || row.id < 0 || row.id > 0xFFFF)
            continue;
        UINT number = TypeNumber(row.type);
        // The registry keeps its own copy of a type's name.
        CString named(row.type);
        // "bitmap" becomes number 2, the same key as RT_BITMAP; "PNG" has no number and is
        // registered by its text.
        LPCWSTR type = number ? MAKEINTRESOURCEW(number) : named.GetString();
        RegisterResource(module, type, MAKEINTRESOURCEW(row.id), row.data, row.size);
    }
}

const ResourceBlock* FindLinkedResource(UINT id, LPCWSTR type) { return FindResourceBlockInModules(type, MAKEINTRESOURCEW(id)); }

}  // namespace lummfc
