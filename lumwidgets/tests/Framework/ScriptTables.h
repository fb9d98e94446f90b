// What the table tests expect of a class's member maps, as the platform
// library reads them: the class's own rows first, in table order and exact
// to what the design tools show (name, signature text, the two extras, the
// support code, the flags, the handler), then every entry of the base map
// it merges with, in the base's order and pointing at the base's own rows,
// less the names its own rows hide. A repeated name in a table keeps its
// first row, so the map has one entry fewer than the table has rows.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cy_table_test {

template <class F>
constexpr CY_METHOD_HANDLER Handler(F handler)
{
    return static_cast<CY_METHOD_HANDLER>(handler);
}

// The setter a property row holds: none, exactly the one named, or one of
// the class's own whose address the test does not name.
struct SetterCase {
    constexpr SetterCase(std::nullptr_t = nullptr) {}
    constexpr SetterCase(CY_PROP_SETTER setter, bool any) : exact(setter), any(any) {}
    CY_PROP_SETTER exact = nullptr;
    bool any = false;
};
template <class S>
constexpr SetterCase Setter(S setter)
{
    return {static_cast<CY_PROP_SETTER>(setter), false};
}
inline constexpr SetterCase kOwnSetter{nullptr, true};

// A keyword table the class keeps to itself; its entries are checked by
// the keyword-table cases.
inline const void* const kOwnTable = reinterpret_cast<const void*>(uintptr_t{1});

struct MethodCase {
    const char* name;
    const char* signature;
    int32_t extra1;
    int32_t extra2;
    int32_t support;
    uint32_t flags;
    CY_METHOD_HANDLER handler;  // null: the class's own, which comes later
};

struct PropertyCase {
    const char* name;
    bool getter;
    SetterCase setter;
    const void* table;  // null, an imported table, or kOwnTable
};

// A class's two maps and the bases they merge with.
struct ClassCase {
    const char* name;
    CyMapListFunc methods;
    CyMapListFunc methodBase;
    std::vector<MethodCase> ownMethods;
    CyMapListFunc properties;
    CyMapListFunc propertyBase;
    std::vector<PropertyCase> ownProperties;
    // False where the class's own property rows are more than those listed
    // (a class whose table is complete): the listed ones are then found by
    // name among them.
    bool allOwnProperties = true;
};

// The method map: the own rows as listed (a repeated name counts once, at
// its first row), then the base map's entries.
void ExpectMethodMap(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base, std::span<const MethodCase> rows);
// The property map: the listed rows are the own entries, in their order
// (or found among them by name), then the base map's entries.
void ExpectPropertyMap(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base, std::span<const PropertyCase> rows,
                       bool allOwn = true);
// The names of the map's own entries: those before the first entry that is
// the base's own row.
std::vector<std::string> OwnMethodNames(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base);
// Both maps of every case.
void ExpectClassMaps(std::span<const ClassCase> cases);

}  // namespace cy_table_test
