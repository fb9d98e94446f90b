// The form scene of the Flash player's tests: the ActiveX host's scene
// (OleHostScene.h) whose type definition also lists "FlashPlayer" from
// lumolewidgets, loaded by the module agent by name, with the tests' Flash
// control (FlashTestControl.h) registered under the Shockwave Flash class
// id.
//
//   class MyTest : public flash_scene::FlashScene {};
//   TEST_F(MyTest, Something) {
//       Build(R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="60"/>)");
//       Cy_FlashPlayer* flash = Player("flash");
//       FlashTestControl* control = ControlOf(flash);
//   }
#pragma once

#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "tests/Support/OleHostScene.h"
#include "tests/controls/FlashTestControl.h"

#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include <string>

namespace flash_scene {

using flash_test::FlashTestControl;

class FlashScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        FlashTestControl::RegisterClass();
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RegisterPlayerClass();
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        FlashTestControl::RevokeClass();
        (void)RevokeInprocTypeLib(u"FlashTestLib");
    }
    // The player's class into the application's registry, as the
    // library's class table registers it (row 8: "FlashPlayer", 0x11, 6).
    void RegisterPlayerClass()
    {
        static Cy_ObjectPtrT<Cy_ClassObjectBase> classObject(new Cy_FlashPlayer::Cy_FlashPlayerClassObject());
        static Cy_ClassObjectBase* held = classObject.Get();
        const Cy_InnerClassExports exports {
            [] { return int32_t(1); },
            [](int32_t index) -> const char* { return index == 0 ? "FlashPlayer" : nullptr; },
            [](int32_t index) -> Cy_ClassObjectBase* { return index == 0 ? held : nullptr; },
            [](int32_t) { return int32_t(0x11); },
            [](int32_t) { return int32_t(6); },
        };
        ASSERT_EQ(CyRegisterInnerClasses(m_global->GetClassObjectManager(), exports), 0);
        ASSERT_NE(m_global->GetClassObjectManager().Find("FlashPlayer"), nullptr);
    }

    // The form's Flash player of that id, or null.
    Cy_FlashPlayer* Player(const char* id) const { return dynamic_cast<Cy_FlashPlayer*>(ComponentOf(id)); }
    // The tests' Flash control a player hosts, or null.
    static FlashTestControl* FlashOf(const Cy_Component* component)
    {
        return static_cast<FlashTestControl*>(ControlOf(component));
    }
    // A form of one player "flash" with the attributes given, the control
    // it made and its log emptied.
    Cy_FlashPlayer* BuildPlayer(const std::string& attributes = "", const std::string& script = "")
    {
        Build(R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="60" )" + attributes + "/>", script);
        Cy_FlashPlayer* player = Player("flash");
        if (FlashTestControl* control = FlashOf(player))
            control->flashLog.clear();
        return player;
    }
};

}  // namespace flash_scene
