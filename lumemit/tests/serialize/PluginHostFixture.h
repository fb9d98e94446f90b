// A test fixture for the "Plugin" component: the standard components and
// the hosting module's classes, with the shared test controls and their
// type library registered in a temporary registry store, so that a plug-in
// element naming one of them loads it in design mode.
#pragma once

#include "lumemit/tests/support/EngineClasses.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "TempRegistryStore.h"

#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace SerializeTestSupport {

// The class id of the windowless test control.
inline constexpr char kTestControlClassId[] = "{A7000021-1111-2222-3333-444455556666}";

class PluginHost : public EngineClassesSupport::WidgetClasses {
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

}  // namespace SerializeTestSupport
