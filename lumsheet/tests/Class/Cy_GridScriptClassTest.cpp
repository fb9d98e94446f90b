// The grid's merged member maps as scripts see them: the grid's own rows
// first, then each base row whose name the grid does not have, in the
// base's order; lookups by index and by name over the whole map; and every
// method row called with no arguments on a bound grid, where a refusal for
// too few arguments leaves the grid as it was.
#include "../Core/GridCursorFixture_p.h"

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kGridProps = 139;
constexpr int kGridMethods = 98;
constexpr int32_t kTooFew = 0x8500012b;

// The names of a map's rows by index, as the object answers them.
template <class At>
std::vector<std::string> Names(int count, At at)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(at(i)->item.name);
    return names;
}

// The expected merged order: own rows, then the base's rows not shadowed.
std::vector<std::string> Merged(std::vector<std::string> own, const std::vector<std::string>& base)
{
    const std::set<std::string> seen(own.begin(), own.end());
    for (const std::string& name : base)
        if (!seen.count(name))
            own.push_back(name);
    return own;
}

}  // namespace

TEST(CyGridScriptClass, PropertyMapIsTheGridsRowsThenTheUnshadowedBaseRows)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    const Cy_ObjectMapPtr& base = Cy_ContainerNcComponent::GetPropertyMapList();
    const int count = grid->GetObjPropMapCount();
    const int baseCount = CyObjMapCount(base);
    ASSERT_GT(count, kGridProps);
    const auto own = Names(kGridProps, [&](int i) { return grid->GetObjPropInfo(i); });
    const auto baseNames = Names(baseCount, [&](int i) { return CyObjMapPropAt(base, i); });
    const auto merged = Merged(own, baseNames);
    EXPECT_EQ(Names(count, [&](int i) { return grid->GetObjPropInfo(i); }), merged);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(grid->GetObjPropInfo(i)->item.kind, uint32_t(CY_MAP_PROPERTY)) << i;
    EXPECT_EQ(grid->GetObjPropInfo(count), nullptr);
    EXPECT_EQ(grid->GetObjPropInfo(-1), nullptr);
    EXPECT_EQ(grid->FindObjPropInfo("nosuchproperty"), nullptr);
    EXPECT_EQ(grid->FindObjPropInfo("Formats"), nullptr);  // names compare exactly

    // "formats" is the grid's; a base-only name is the base's own row; a
    // name both define is the grid's row (the marker word -1 tells it).
    EXPECT_EQ(grid->FindObjPropInfo("formats"), grid->GetObjPropInfo(4));
    int shadowed = 0;
    for (const std::string& name : baseNames) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = grid->FindObjPropInfo(name.c_str());
        ASSERT_NE(row, nullptr);
        const bool gridHasIt = std::find(own.begin(), own.end(), name) != own.end();
        shadowed += gridHasIt;
        EXPECT_EQ(row == CyObjMapFindProp(base, name.c_str()), !gridHasIt);
        if (gridHasIt)
            EXPECT_EQ(row->info.propertyId, -1);
    }
    EXPECT_GT(shadowed, 0);  // taborder, tabstop, cssclass at least
}

TEST(CyGridScriptClass, MethodMapIsTheGridsRowsThenTheComponentsUnshadowedRows)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    const Cy_ObjectMapPtr& base = Cy_Component::GetMethodMapList();
    const int count = grid->GetObjMethodMapCount();
    ASSERT_GT(count, kGridMethods);
    const auto own = Names(kGridMethods, [&](int i) { return grid->GetObjMethodInfo(i); });
    const auto baseNames = Names(CyObjMapCount(base), [&](int i) { return CyObjMapMethodAt(base, i); });
    EXPECT_EQ(Names(count, [&](int i) { return grid->GetObjMethodInfo(i); }), Merged(own, baseNames));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(grid->GetObjMethodInfo(i)->item.kind, uint32_t(CY_MAP_METHOD)) << i;
    EXPECT_EQ(grid->GetObjMethodInfo(count), nullptr);
    EXPECT_EQ(grid->GetObjMethodInfo(-1), nullptr);
    // setFocus is a row of both: the grid's first row answers.
    EXPECT_EQ(grid->FindObjMethodInfo("setFocus"), grid->GetObjMethodInfo(0));
    EXPECT_EQ(std::string(grid->GetObjMethodInfo(1)->info.helpText), "creatFormat()");
}

// With no arguments every handler answers 0 or the too-few code, and a
// refusal changes nothing a script can see: format, current cell,
// selection, row count and the dataset.
TEST(CyGridScriptClass, EveryMethodWithoutArgumentsAnswersAndARefusalChangesNothing)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = grid_cursor_test::Rows(3);
    Cy_ObjectPtrT<grid_cursor_test::CursorGrid> grid = grid_cursor_test::LaidOut(rows.Get());
    ASSERT_EQ(grid->ChangeCellPos(1, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
    const auto state = [&] {
        Cy_Variant format;
        (void)grid->CallMethod(Cy_XString("getCurFormatString"), nullptr, 0, format);
        return grid_test::Str(format.Deref().ToString()) + "|" + std::to_string(grid->m_current.m_nRow) + "," +
               std::to_string(grid->m_current.m_nCell) + "|" + std::to_string(grid->m_nRowCount) + "|" +
               std::to_string(grid->m_nSelectCount) + "|" + std::to_string(rows->GetRowCount());
    };
    std::vector<std::string> refused;
    for (int i = 0; i < kGridMethods; ++i) {
        const char* name = grid->GetObjMethodInfo(i)->item.name;
        SCOPED_TRACE(name);
        const std::string before = state();
        Cy_Variant result;
        const int32_t code = grid->CallMethod(Cy_XString(name), nullptr, 0, result);
        EXPECT_TRUE(code == 0 || code == kTooFew) << std::hex << code;
        if (code == kTooFew) {
            refused.push_back(name);
            EXPECT_EQ(state(), before);
        }
    }
    // The methods whose first argument is not optional refuse; the rest
    // answer 0: the eleven that do nothing, and isSelectedCell, which
    // answers false for no cell.
    const std::vector<std::string> expected = {
        "setFormat", "setCellPos", "getCellCount", "getCellProperty", "setCellProperty", "getCellRect",
        "getCellText", "getCellValue", "getSubCellCount", "getSubCellProperty", "getSubCellRect", "getSubCellText",
        "getSubCellValue", "setSubCellProperty", "blinkCell", "setFormatColProperty", "setFormatRowProperty",
        "getFormatColProperty", "getFormatRowProperty", "getFormatColSize", "getFormatRowSize", "setRealColSize",
        "setRealRowSize", "getRealColSize", "getRealRowSize", "insertContentsRow", "insertContentsCol",
        "deleteContentsRow", "deleteContentsCol", "mergeContentsCell", "splitContentsCell", "setBandProperty",
        "getBandProperty", "autoSizeRow", "autoSizeCol", "getHeadValue", "getSummValue", "getBindCellIndex",
        "setEditCaret", "setEditSelect", "setEditSelectedText", "setEditText", "setTreeStatus", "getTreeStatus",
        "getTreeChildCount", "getTreeChildRow", "getTreeParentRow", "getTreeSiblingRow", "getTreePath",
        "getTreeRow", "getDatasetRow", "isTreeLeafRow", "isTreeRootRow", "isTreeExpandedRow", "isTreeCollapsedRow",
    };
    std::string listed;
    for (const std::string& name : refused)
        listed += name + " ";
    EXPECT_EQ(refused, expected) << listed;
}
