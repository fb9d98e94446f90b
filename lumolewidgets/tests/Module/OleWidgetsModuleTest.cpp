// The wrapped-component library as the platform library finds it: its
// twelve-row class table read through the exports of the loaded module,
// the wrapped classes' type identity before and after an application
// registers them, the load-time list, and the version export of both
// ActiveX component libraries.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaPlayer.h"
#include "lumolewidgets/Module/Cy_OleWidgetsLoadTime.h"
#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumolewidgets/Web/Cy_WebEventInfos.h"
#include "platform/module/Module.h"
#include "tests/Support/ModuleExports.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class OleWidgetsModule : public ole_module_test::LoadedModule {
protected:
    OleWidgetsModule() : LoadedModule("lumolewidgets") { }
};

using ole_module_test::Registered;

}  // namespace

TEST_F(OleWidgetsModule, TwelveRowsInTheirOrder)
{
    const struct {
        const char* name;
        int32_t status;
        int32_t group;
        bool present;
    } rows[] = {
        {"MediaPlayer", 0, 6, true},
        {"MediaPlayStateChangedEventInfo", 0, 2, true},
        {"MediaCurrentTimeChangedEventInfo", 0, 2, true},
        {"MediaErrorEventInfo", 0, 2, true},
        {"WebBrowser", 0x11, 6, true},
        {"WebLoadCompEventInfo", 0x11, 2, true},
        {"WebErrorEventInfo", 0x11, 2, true},
        {"WebTitleChangeEventInfo", 0x11, 2, true},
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
    EXPECT_EQ(exports.create(0), Cy_MediaPlayer::GetClassObject());
    EXPECT_EQ(exports.create(1), Cy_MediaPlayStateChangedEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(2), Cy_MediaCurrentTimeChangedEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(3), Cy_MediaErrorEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(4), Cy_WebBrowser::GetClassObject());
    EXPECT_EQ(exports.create(5), Cy_WebLoadCompEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(6), Cy_WebErrorEventInfo::GetClassObject());
    EXPECT_EQ(exports.create(7), Cy_WebTitleChangeEventInfo::GetClassObject());
}

// Registration names the classes after their rows; the player's instances then read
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
    EXPECT_STREQ(Cy_WebBrowser::_TypeName(), "WebBrowser");
    EXPECT_STREQ(Cy_WebTitleChangeEventInfo::_TypeName(), "WebTitleChangeEventInfo");
    Cy_ClassObjectBase* registered = app.Registry().Find("FlashPlayer");
    ASSERT_NE(registered, nullptr);
    Cy_ObjectPtr instance(registered->CreateInstanceObject());
    ASSERT_TRUE(instance);
    EXPECT_NE(dynamic_cast<Cy_FlashPlayer*>(instance.Get()), nullptr);
    EXPECT_STREQ(instance->GetTypeName(), "FlashPlayer");
    EXPECT_TRUE(instance->IsInstanceOf("FlashPlayer"));
    // The host's class by its own name, also once a registration has
    // renamed it, and by code.
    EXPECT_TRUE(instance->IsInstanceOf("Cy_AxComponent"));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_Component::_TypeCode()));
    ASSERT_NE(app.Registry().Find("FlashProgressEventInfo"), nullptr);

    // The media player the same way, under its own names.
    Cy_ClassObjectBase* media = app.Registry().Find("MediaPlayer");
    ASSERT_NE(media, nullptr);
    Cy_ObjectPtr player(media->CreateInstanceObject());
    ASSERT_NE(dynamic_cast<Cy_MediaPlayer*>(player.Get()), nullptr);
    EXPECT_TRUE(player->IsInstanceOf("MediaPlayer"));
    EXPECT_TRUE(player->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    for (const char* info : {"MediaPlayStateChangedEventInfo", "MediaCurrentTimeChangedEventInfo", "MediaErrorEventInfo"})
        EXPECT_NE(app.Registry().Find(info), nullptr) << info;
}

TEST_F(OleWidgetsModule, AfterUnloadTheTableHandsOutNothing)
{
    ASSERT_TRUE(CyOleWidgetsLoaded());
    CyOleWidgetsUnload();
    EXPECT_FALSE(CyOleWidgetsLoaded());
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(exports.create(i), nullptr) << i;
    EXPECT_STREQ(exports.getName(8), "FlashPlayer");
    CyOleWidgetsLoad();
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_NE(exports.create(i), nullptr) << i;
}

TEST(OleComponentModules, GetModuleVersionOfBothLibraries)
{
    for (const char* library : {"lumolewidgets", "lumplotole"}) {
        SCOPED_TRACE(library);
        plat::ModuleHandle module = plat::LoadModule(library);
        ASSERT_NE(module, nullptr);
        ole_module_test::ExpectModuleVersion(module, "2015,3,5,1");
        plat::FreeModule(module);
    }
}
