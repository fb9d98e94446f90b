// The grid library as the platform library finds it: its class table read
// through the exports of the loaded module, and its version export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// SetUp loads the module and has CyGetInnerClassExports fill one struct of function pointers; the
// tests then reach the library's classes through those pointers, by row index. The first test
// walks the whole table against kRows, the second goes on from row 0 to a live grid and looks up
// one more export by name. TearDown gives the module back after each test.
class SheetInnerClassMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These checks are fatal, so a test body never runs with an export table that was not
        // filled.
        m_module = plat::LoadModule("lumsheet");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
        ASSERT_NE(exports.getStatus, nullptr);
    }
    void TearDown() override
    {
        // TearDown runs even after a fatal failure in SetUp, so the handle can still be null here.
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

struct Row {
    const char* name;
    const char* className;
    int32_t status;
    int32_t group;
};

// The position in this array is the index handed to the exports, so the order matters; Grid has to
// stay at 0, which the second test passes to create.
constexpr Row kRows[] = {
    {"Grid", "Cy_Grid", 17, 6},
    {"Cell", "Cy_Cell", 17, 7},
    {"Band", "Cy_CellBand", 17, 7},
    {"GridMouseEventInfo", "Cy_GridMouseEventInfo", 17, 2},
    {"GridClickEventInfo", "Cy_GridClickEventInfo", 17, 2},
    {"GridSubClickEventInfo", "Cy_GridSubClickEventInfo", 0, 2},
    {"GridSelectEventInfo", "Cy_GridSelectEventInfo", 0, 2},
    {"GridDragEventInfo", "Cy_GridDragEventInfo", 17, 2},
    {"GridEditEventInfo", "Cy_GridEditEventInfo", 17, 2},
    {"GridFormatChangedEventInfo", "Cy_GridFormatChangedEventInfo", 0, 2},
    {"GridTreeStatusEventInfo", "Cy_GridTreeStatusEventInfo", 17, 2},
    {"GridEditCharEventInfo", "Cy_GridEditCharEventInfo", 0, 2},
    {"GridEditTextChangeEventInfo", "Cy_GridEditTextChangeEventInfo", 0, 2},
    {"GridEditTextChangedEventInfo", "Cy_GridEditTextChangedEventInfo", 0, 2},
    {"GridSizeChangedEventInfo", "Cy_GridSizeChangedEventInfo", 0, 2},
};

}  // namespace

TEST_F(SheetInnerClassMap, FifteenRowsWithTheirNamesStatusesAndGroups)
{
    ASSERT_EQ(exports.getCount(), 15);
    for (int32_t i = 0; i < 15; ++i) {
        const Row& row = kRows[i];
        EXPECT_STREQ(exports.getName(i), row.name) << i;
        EXPECT_EQ(exports.getStatus(i), row.status) << row.name;
        EXPECT_EQ(exports.getGroup(i), row.group) << row.name;
        Cy_ClassObjectBase* made = exports.create(i);
        ASSERT_NE(made, nullptr) << row.name;
        // A second call must answer the same pointer: a row has one class object, not a new one
        // per call.
        EXPECT_EQ(exports.create(i), made) << row.name;
        // The type name is built from the row: "Cy_Grid" is checked as "Cy_GridClassObject".
        EXPECT_EQ(made->IsInstanceOf((std::string(row.className) + "ClassObject").c_str()), 1) << row.name;
    }
    // Valid indexes run from 0 to 14, so 15 is the first one past the end.
    EXPECT_EQ(exports.getName(15), nullptr);
    EXPECT_EQ(exports.create(15), nullptr);
}

TEST_F(SheetInnerClassMap, TheGridClassMakesGridsAndTheVersionIsTheFilesNote)
{
    Cy_ClassObjectBase* gridClass = exports.create(0);
    ASSERT_NE(gridClass, nullptr);
    EXPECT_EQ(gridClass->IsInstanceOf(Cy_ClassObject::_TypeCode()), 1);
    // The holder is local, so it lets go of the grid before TearDown frees the module.
    Cy_ObjectPtr grid(gridClass->CreateInstanceObject());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->IsInstanceOf("Cy_Grid"), 1);
    EXPECT_EQ(grid->GetClassObjectBase(), gridClass);

    using VersionFn = int32_t (*)(Cy_XString&);
    // The lookup goes by name alone and the cast is unchecked, so VersionFn has to be kept in step
    // with the export's signature by hand.
    auto version = reinterpret_cast<VersionFn>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}
