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

#include <string>

namespace flash_scene {

using flash_test::FlashTestControl;

class FlashScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Into the scene's registry, which exists from here on.
        FlashTestControl::RegisterClass(fsCommandParams);
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        FlashTestControl::RevokeClass();
        (void)RevokeInprocTypeLib(u"FlashTestLib");
    }
    std::string ExtraComponentRows() const override
    {
        return R"(<Component id="FlashPlayer" type="BIN" classname="FlashPlayer" module="lumolewidgets"/>)";
    }

    // How many parameters the registered class's FSCommand declares (a
    // derived fixture's constructor may change it).
    int fsCommandParams = 2;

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
