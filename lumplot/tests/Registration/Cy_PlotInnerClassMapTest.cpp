// The chart library as the platform library finds it: its class table read
// through the exports of the loaded module, registered into an
// application's registry, and its version export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/Registration/Cy_PlotLoadTime.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Loads the chart library as a module, fetches its class table as a set of function pointers and
// compares what they answer with the expected rows in kRows. The fixture keeps the module loaded
// for the whole test, because those pointers lead into it. The tests without the fixture make
// class objects directly, register the module with an application, or empty and refill the table's
// slots, and the last two load and free the module themselves.
class PlotInnerClassMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumplot");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
        ASSERT_NE(exports.getStatus, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion stopped SetUp, so the handle may still be null
        // here.
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

// One expected table row: the name a class is registered under, its C++ class name without the
// "ClassObject" ending, and its status and group numbers.
struct Row {
    const char* name;
    const char* className;
    int32_t status;
    int32_t group;
};

// The order counts: a row's position is the index passed to the exports. Chart alone has group 6,
// its parts have 7 and the event infos 2 with status 0.
constexpr Row kRows[] = {
    {"Chart", "Cy_Chart", 0x11, 6},
    {"ChartAxis", "Cy_ChartAxis", 0x11, 7},
    {"ChartBoard", "Cy_ChartBoard", 0x11, 7},
    {"ChartLegend", "Cy_ChartLegend", 0x11, 7},
    {"ChartTitle", "Cy_ChartTitle", 0x11, 7},
    {"ChartSeriesSet", "Cy_ChartSeriesSet", 0x11, 7},
    {"ChartSeries", "Cy_ChartSeries", 0x11, 7},
    {"ChartDetail", "Cy_ChartDetail", 0x11, 7},
    {"ChartAxisEventInfo", "Cy_ChartAxisEventInfo", 0, 2},
    {"ChartClickEventInfo", "Cy_ChartClickEventInfo", 0, 2},
    {"ChartDataEventInfo", "Cy_ChartDataEventInfo", 0, 2},
    {"ChartDragEventInfo", "Cy_ChartDragEventInfo", 0, 2},
    {"ChartMouseEventInfo", "Cy_ChartMouseEventInfo", 0, 2},
    {"ChartSelectEventInfo", "Cy_ChartSelectEventInfo", 0, 2},
    {"ChartSeriesEventInfo", "Cy_ChartSeriesEventInfo", 0, 2},
    {"ChartFormatChangeEventInfo", "Cy_ChartFormatChangeEventInfo", 0, 2},
};

}  // namespace

TEST_F(PlotInnerClassMap, SixteenRowsWithTheirNamesStatusesAndGroups)
{
    // Checked first and fatally, since the loop below uses the same 16 as its bound for both the
    // table and kRows.
    ASSERT_EQ(exports.getCount(), 16);
    for (int32_t i = 0; i < 16; ++i) {
        const Row& row = kRows[i];
        EXPECT_STREQ(exports.getName(i), row.name) << i;
        EXPECT_EQ(exports.getStatus(i), row.status) << row.name;
        EXPECT_EQ(exports.getGroup(i), row.group) << row.name;
        Cy_ClassObjectBase* made = exports.create(i);
        ASSERT_NE(made, nullptr) << row.name;
        // The singleton itself, no reference for the caller.
        const int32_t count = made->GetRefCount();
        EXPECT_EQ(exports.create(i), made) << row.name;
        // Asking for the object twice leaves the count as it was, so a caller that only looks at
        // it must not release it.
        EXPECT_EQ(made->GetRefCount(), count) << row.name;
        // For "Cy_Chart" the name asked for is "Cy_ChartClassObject".
        EXPECT_EQ(made->IsInstanceOf((std::string(row.className) + "ClassObject").c_str()), 1) << row.name;
        // Only the visual classes have the component class object.
        EXPECT_EQ(made->IsInstanceOf(Cy_ClassObject::_TypeCode()) != 0, row.group != 2 && i != 5) << row.name;
    }
}

TEST_F(PlotInnerClassMap, OutsideTheTableNothingAndZero)
{
    // 16 is the first index past the last row, 15, and -1 lies just below the first.
    for (int32_t index : {16, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
        // Zero is also the status of the event info rows, so it does not by itself mean a bad
        // index; a null name does.
        EXPECT_EQ(exports.getStatus(index), 0) << index;
        EXPECT_EQ(exports.getGroup(index), 0) << index;
    }
}

TEST_F(PlotInnerClassMap, TheVersionIsTheFilesNote)
{
    using VersionFn = int32_t (*)(Cy_XString&);
    // The export is found by its plain name, and nothing checks the cast: VersionFn must match the
    // exported function's real signature.
    auto version = reinterpret_cast<VersionFn>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}

// A fresh class object starts with the instance class's name and its flag
// words: the components status 1, the others as event infos.
TEST(PlotClassObject, StartsWithItsClassNameAndMakesItsInstances)
{
    // These are new objects beside the ones in the module's table, held by counted pointers so
    // that they go away with the test.
    Cy_ObjectPtrT<Cy_ClassObjectBase> chart = new Cy_Chart::Cy_ChartClassObject;
    Cy_ObjectPtrT<Cy_ClassObjectBase> info = new Cy_ChartAxisEventInfo::Cy_ChartAxisEventInfoClassObject;
    Cy_ObjectPtrT<Cy_ClassObjectBase> set = new Cy_ChartSeriesSet::Cy_ChartSeriesSetClassObject;
    ASSERT_TRUE(chart && info && set);
    EXPECT_STREQ(chart->GetClassName(), "Cy_Chart");
    // This is the class object's own status word, not the 0x11 that the table's getStatus answers
    // for the same class.
    EXPECT_EQ(chart->GetStatus(), 1u);
    EXPECT_STREQ(info->GetClassName(), "Cy_ChartAxisEventInfo");
    EXPECT_STREQ(Cy_Chart::Cy_ChartClassObject::_TypeName(), "Cy_ChartClassObject");
    EXPECT_TRUE(Cy_ObjectPtr(set->CreateInstanceObject()));
    for (Cy_ClassObjectBase* kind : {chart.Get(), info.Get()}) {
        Cy_ObjectPtr instance = kind->CreateInstanceObject();
        ASSERT_TRUE(instance) << kind->GetClassName();
        // An instance reports the very class object that made it, here the local one and not the
        // table's.
        EXPECT_EQ(instance->GetClassObjectBase(), kind) << kind->GetClassName();
    }
}

// Registered as the module agent registers a component module: the Chart
// also under its style type name.
TEST(PlotRegistration, TheRegistryKnowsEveryRowAndChartControl)
{
    plat::ModuleHandle module = plat::LoadModule("lumplot");
    ASSERT_NE(module, nullptr);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    // The registry has to be set up before the module's classes can be registered into it.
    ASSERT_EQ(global->InitClassRegistry(), 0);
    {
        // The agent and its module pointer end with this block, before the lookups. The handle
        // taken at the top of the test is held until the end.
        Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
        Cy_ModulePtr loaded = agent->LoadModule("lumplot", "", "", global.Get());
        ASSERT_TRUE(loaded);
        ASSERT_EQ(global->RegisterModuleClasses(loaded->GetHandle()), 0);
    }
    Cy_ClassObjectManager& registry = global->GetClassObjectManager();
    for (const Row& row : kRows)
        EXPECT_NE(registry.Find(row.name), nullptr) << row.name;
    Cy_ClassObjectBase* chart = registry.Find("Chart");
    ASSERT_NE(chart, nullptr);
    // The style type name differs from "Chart", the name the table gives and the lookup uses.
    EXPECT_STREQ(chart->GetClassText().GetString(), "ChartControl");
    // The application is closed before the module is freed, because its registry refers to classes
    // that live in that module.
    global->Close();
    plat::FreeModule(module);
}

// Unloading empties the slots before it lets go: the table then answers
// null; loading again fills them with new class objects.
TEST(PlotLoadTime, AfterUnloadTheTableHandsOutNothing)
{
    plat::ModuleHandle module = plat::LoadModule("lumplot");
    ASSERT_NE(module, nullptr);
    Cy_InnerClassExports exports{};
    ASSERT_EQ(CyGetInnerClassExports(module, exports), 0);
    ASSERT_TRUE(CyPlotLoaded());
    // Called directly, this empties the slots while the module stays loaded, so the export
    // pointers fetched above can still be called. They read the slots on each call, which is why
    // the same pointers see the refill later.
    CyPlotUnload();
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(exports.create(i), nullptr) << i;
    // Filling the slots again also restores the table before the module handle is given back.
    CyPlotLoad();
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_NE(exports.create(i), nullptr) << i;
    plat::FreeModule(module);
}
