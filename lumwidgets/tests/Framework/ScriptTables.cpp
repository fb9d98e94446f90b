// The checks behind ScriptTables.h.
#include "tests/Framework/ScriptTables.h"

#include <gtest/gtest.h>

#include <set>

namespace cy_table_test {

namespace {

// Compares a class's method and property maps, entry by entry, with expected rows, and reports
// mismatches through gtest. ExpectClassMaps drives ExpectMethodMap and ExpectPropertyMap for each
// case. Both gather the class's own names in a set and hand it to ExpectBaseAfter, which takes the
// set's size as the index where inherited entries begin. The set must therefore match the map's
// leading entries one for one. At lets that shared tail check serve both row types.
template <class Row>
const Row* At(const Cy_ObjectMapPtr& map, int index)
{
    if constexpr (std::is_same_v<Row, _MAP_OBJMETHOD_INFO>)
        return CyObjMapMethodAt(map, index);
    else
        return CyObjMapPropAt(map, index);
}

// The entries after the own ones: the base map's, in its order, each the
// base's very row, less the names the class has.
template <class Row>
void ExpectBaseAfter(const char* what, const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base,
                     const std::set<std::string>& own)
{
    // With own names {a, b} and base entries a, c, d, checking starts at 2: a is skipped, c must
    // sit at 2, d at 3, and the count must be 4.
    int next = int(own.size());
    for (int i = 0; i < CyObjMapCount(base); ++i) {
        const Row* inherited = At<Row>(base, i);
        ASSERT_NE(inherited, nullptr) << what << " base entry " << i;
        if (own.count(inherited->item.name))
            continue;
        // Compares addresses, so a copied row with equal contents fails.
        EXPECT_EQ(At<Row>(map, next), inherited) << what << " " << inherited->item.name;
        ++next;
    }
    EXPECT_EQ(CyObjMapCount(map), next) << what;
}

void ExpectSetter(const _MAP_OBJPROP_INFO& row, const SetterCase& want)
{
    // With any set, only presence is checked; otherwise the setter must match exactly, so a
    // default SetterCase demands a null one.
    if (want.any)
        EXPECT_NE(row.info.setter.byValue, nullptr) << row.item.name;
    else
        EXPECT_TRUE(row.info.setter.byValue == want.exact) << row.item.name;
}

void ExpectPropertyRow(const _MAP_OBJPROP_INFO& row, const PropertyCase& want)
{
    EXPECT_STREQ(row.item.name, want.name);
    EXPECT_EQ(row.item.kind, uint32_t(CY_MAP_PROPERTY)) << want.name;
    EXPECT_EQ(row.info.callKind, 1) << want.name;
    EXPECT_EQ(row.info.getter.byValue != nullptr, want.getter) << want.name;
    ExpectSetter(row, want.setter);
    // kOwnTable is a marker address, compared but never dereferenced; a null table in the case
    // demands a null one in the row.
    if (want.table == kOwnTable)
        EXPECT_NE(row.info.valueTable, nullptr) << want.name;
    else
        EXPECT_EQ(row.info.valueTable, want.table) << want.name;
}

}  // namespace

void ExpectMethodMap(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base, std::span<const MethodCase> rows)
{
    std::set<std::string> own;
    int index = 0;
    for (const MethodCase& want : rows) {
        // A repeat is skipped before index advances: rows a, b, a read entries 0 and 1 and leave
        // two names in the set.
        if (!own.insert(want.name).second)
            continue;
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(map, index++);
        ASSERT_NE(row, nullptr) << want.name;
        EXPECT_STREQ(row->item.name, want.name);
        EXPECT_EQ(row->item.kind, uint32_t(CY_MAP_METHOD)) << want.name;
        EXPECT_EQ(row->info.callKind, 1) << want.name;
        EXPECT_STREQ(row->info.helpText, want.signature) << want.name;
        EXPECT_EQ(row->info.methodTag, want.extra1) << want.name;
        EXPECT_EQ(row->info.methodCount, want.extra2) << want.name;
        EXPECT_EQ(row->info.methodFlag, want.support) << want.name;
        EXPECT_EQ(row->info.accessFlags, want.flags) << want.name;
        // A null handler in the case is no wildcard: the row's must be null too.
        EXPECT_TRUE(row->info.handler.byValue == want.handler) << want.name;
    }
    ExpectBaseAfter<_MAP_OBJMETHOD_INFO>("methods", map, base, own);
}

void ExpectPropertyMap(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base, std::span<const PropertyCase> rows,
                       bool allOwn)
{
    std::set<std::string> own;
    // Row i is matched to entry i with no skipping of repeats, so the listed names must be
    // distinct here.
    if (allOwn) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, int(i));
            ASSERT_NE(row, nullptr) << rows[i].name;
            ExpectPropertyRow(*row, rows[i]);
            own.insert(rows[i].name);
        }
    } else {
        // The own entries run up to the first that is the base's row.
        for (int i = 0; i < CyObjMapCount(map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            ASSERT_NE(row, nullptr) << "entry " << i << " is no property row";
            // A row that redefines a base name has a different address from the base's, so it
            // still counts as own.
            if (CyObjMapFindProp(base, row->item.name) == row)
                break;
            own.insert(row->item.name);
        }
        for (const PropertyCase& want : rows) {
            const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, want.name);
            ASSERT_NE(row, nullptr) << want.name;
            // The lookup by name spans the whole map, so without this an inherited row could
            // satisfy the case.
            EXPECT_TRUE(own.count(want.name)) << want.name << " is the class's own row";
            ExpectPropertyRow(*row, want);
        }
    }
    ExpectBaseAfter<_MAP_OBJPROP_INFO>("properties", map, base, own);
}

std::vector<std::string> OwnMethodNames(const Cy_ObjectMapPtr& map, const Cy_ObjectMapPtr& base)
{
    std::vector<std::string> own;
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(map, i);
        if (!row) {
            // ASSERT macros return void and can't be used in a function with a result, so the
            // failure is recorded and the names gathered so far are returned.
            ADD_FAILURE() << "entry " << i << " is no method row";
            break;
        }
        if (CyObjMapFindMethod(base, row->item.name) == row)
            break;
        own.push_back(row->item.name);
    }
    return own;
}

void ExpectClassMaps(std::span<const ClassCase> cases)
{
    for (const ClassCase& c : cases) {
        // Tags failures with the case's name. A failed ASSERT in a helper leaves only that helper,
        // so the remaining maps and cases are still checked.
        SCOPED_TRACE(c.name);
        ExpectMethodMap(c.methods(), c.methodBase(), c.ownMethods);
        ExpectPropertyMap(c.properties(), c.propertyBase(), c.ownProperties, c.allOwnProperties);
    }
}

}  // namespace cy_table_test
