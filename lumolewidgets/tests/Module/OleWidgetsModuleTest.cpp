// The wrapped-component library as the platform library finds it: its
// twelve-row class table read through the exports of the loaded module
// (the rows of classes it does not hold yet answer no class object and are
// skipped by registration), the Flash player's type identity before and
// after an application registers it, the load-time list, and the version
// export of both ActiveX component libraries.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Module/Cy_OleWidgetsLoadTime.h"
#include "platform/module/Module.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class OleWidgetsModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumolewidgets");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports {};
};

// An application's registry, as the module agent registers a module.
struct Registered {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    ~Registered() { global->Close(); }
    Cy_ClassObjectManager& Registry() { return global->GetClassObjectManager(); }
};

}  // namespace

TEST_F(OleWidgetsModule, TwelveRowsInTheirOrder)
{
    const struct {
        const char* name;
        int32_t status;
        int32_t group;
        bool present;
    } rows[] = {
        {"MediaPlayer", 0, 6, false},
        {"MediaPlayStateChangedEventInfo", 0, 2, false},
        {"MediaCurrentTimeChangedEventInfo", 0, 2, false},
        {"MediaErrorEventInfo", 0, 2, false},
        {"WebBrowser", 0x11, 6, false},
        {"WebLoadCompEventInfo", 0x11, 2, false},
        {"WebErrorEventInfo", 0x11, 2, false},
        {"WebTitleChangeEventInfo", 0x11, 2, false},
        {"FlashPlayer", 0x11, 6, true},
        {"FlashProgressEventInfo", 0, 2, true},
        {"FlashReadyStateChangeEventInfo", 0, 2, true},
        {"FlashFSCommandEventInfo", 0, 2, true},
    };
    ASSERT_EQ(exports.getCount(), 12);
    for (int32_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(exports.getName(i), rows[i].name);
        EXPECT_EQ(exports.getStatus(i), rows[i].status);
        EXPECT_EQ(exports.getGroup(i), rows[i].group);
        EXPECT_EQ(exports.create(i) != nullptr, rows[i].present);
    }
    for (int32_t index : {12, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
    }
    // The singletons themselves, of their classes.
    EXPECT_EQ(exports.create(8), Cy_FlashPlayer::GetClassObject());
    EXPECT_EQ(exports.create(9), Cy_FlashProgressEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(10), Cy_FlashReadyStateChangeEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(11), Cy_FlashFSCommandEventInfo::GetClassObject());
}

// Registration skips the rows without a class object and names the
// others after their rows; the player's instances then read
// "FlashPlayer" and still answer for the ActiveX component.
TEST_F(OleWidgetsModule, RegistrationNamesTheFlashClasses)
{
    CyOleWidgetsUnload();
    CyOleWidgetsLoad();
    EXPECT_STREQ(Cy_FlashPlayer::_TypeName(), "Cy_FlashPlayer");
    EXPECT_STREQ(Cy_FlashProgressEventInfo::_TypeName(), "Cy_FlashProgressEventInfo");

    Registered app;
    ASSERT_EQ(CyRegisterInnerClasses(app.Registry(), exports), 0);
    EXPECT_STREQ(Cy_FlashPlayer::_TypeName(), "FlashPlayer");
    EXPECT_STREQ(Cy_FlashFSCommandEventInfo::_TypeName(), "FlashFSCommandEventInfo");
    for (const char* absent : {"MediaPlayer", "WebBrowser", "MediaErrorEventInfo"})
        EXPECT_EQ(app.Registry().Find(absent), nullptr) << absent;
    Cy_ClassObjectBase* registered = app.Registry().Find("FlashPlayer");
    ASSERT_NE(registered, nullptr);
    Cy_ObjectPtr instance(registered->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_NE(dynamic_cast<Cy_FlashPlayer*>(instance.Get()), nullptr);
    EXPECT_STREQ(instance->GetTypeName(), "FlashPlayer");
    EXPECT_TRUE(instance->IsInstanceOf("FlashPlayer"));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_Component::_TypeCode()));
    ASSERT_NE(app.Registry().Find("FlashProgressEventInfo"), nullptr);
}

TEST_F(OleWidgetsModule, AfterUnloadTheTableHandsOutNothing)
{
    ASSERT_TRUE(CyOleWidgetsLoaded());
    CyOleWidgetsUnload();
    EXPECT_FALSE(CyOleWidgetsLoaded());
    for (int32_t i = 8; i < 12; ++i)
        EXPECT_EQ(exports.create(i), nullptr) << i;
    EXPECT_STREQ(exports.getName(8), "FlashPlayer");
    CyOleWidgetsLoad();
    for (int32_t i = 8; i < 12; ++i)
        EXPECT_NE(exports.create(i), nullptr) << i;
}

TEST(OleComponentModules, GetModuleVersionOfBothLibraries)
{
    for (const char* library : {"lumolewidgets", "lumplotole"}) {
        SCOPED_TRACE(library);
        plat::ModuleHandle module = plat::LoadModule(library);
        ASSERT_NE(module, nullptr);
        using VersionExport = int32_t (*)(Cy_XString&);
        auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(module, "GetModuleVersion"));
        ASSERT_NE(version, nullptr);
        Cy_XString text;
        EXPECT_EQ(version(text), 0);
        EXPECT_STREQ(text.GetString(), "2015,3,5,1");
        plat::FreeModule(module);
    }
}
