// A "Plugin" component in a layout: its members come from the control it
// loads, so its node is judged by the map of an instance loaded from the
// element (one of the shared test controls, registered for the test), not
// by the class's own rows, and the instance goes with the load.
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "TempRegistryStore.h"

#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace LayoutPluginTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

using Entry = std::tuple<std::string, std::string, int>;

class EmitLayoutPlugin : public EngineClassesSupport::WidgetClasses {
protected:
    void SetUp() override
    {
        WidgetClasses::SetUp();
        store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(store->Ready());
        ASSERT_EQ(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable()), S_OK);
        ax_test::AxSiteControl::RegisterClasses();
        olehost = plat::LoadModule("lumolehost");
        ASSERT_NE(olehost, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(olehost), 0);
    }
    void TearDown() override
    {
        ax_test::AxSiteControl::RevokeClasses();
        (void)RevokeInprocTypeLib(u"AxTestLib");
        WidgetClasses::TearDown();
        if (olehost)
            plat::FreeModule(olehost);
        store.reset();
    }

    std::unique_ptr<plat_test::TempRegistryStore> store;
    plat::ModuleHandle olehost = nullptr;
};

TEST_F(EmitLayoutPlugin, MembersComeFromTheLoadedControl)
{
    lumemit::ComponentSource source;
    ASSERT_TRUE(source.LoadXml(X("<Plugin id=\"plug\" classid=\"{A7000021-1111-2222-3333-444455556666}\" "
                                 "Text=\"hosted\" BackColor=\"255\" Nosuch=\"1\" left=\"3\"/>")));
    const Cy_ObjectMapPtr classMap = lumemit::GetClassPropertyMap(global, X("Plugin"));
    ASSERT_TRUE(classMap);
    EXPECT_EQ(lumemit::FlaggedPropertyState(classMap, X("Text")), -1);
    EXPECT_EQ(lumemit::FlaggedPropertyState(classMap, X("BackColor")), -1);

    const int alive = ax_test::AxTestControl::Alive();
    lumemit::LayoutClassMaps classes(global);
    for (int round = 0; round < 2; ++round) {
        lumemit::CComponentNodeStruct node(&classes);
        ASSERT_EQ(node.Load(source.Element(), 0), 1);
        std::vector<Entry> entries;
        for (const lumemit::PropertyEntry& e : node.properties)
            entries.emplace_back(S(e.name), S(e.value), e.kind);
        EXPECT_EQ(entries, (std::vector<Entry>{{"id", "plug", 0},
                                               {"classid", "{A7000021-1111-2222-3333-444455556666}", 0},
                                               {"Text", "hosted", 0},
                                               {"BackColor", "255", 0},
                                               {"Nosuch", "1", -1},
                                               {"left", "3", 0}}));
        // The instance and the control it made went with the load, and
        // its map was not kept for the next.
        EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);
    }
}

}  // namespace LayoutPluginTest
