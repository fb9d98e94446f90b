// The form scene of the media player's tests: the ActiveX host's scene
// (OleHostScene.h) whose type definition also lists "MediaPlayer" from
// lumolewidgets, loaded by the module agent by name, with the tests' media
// player control (MediaTestControl.h) registered under the player's class
// id.
//
//   class MyTest : public media_scene::MediaScene {};
//   TEST_F(MyTest, Something) {
//       Cy_MediaPlayer* player = BuildPlayer(R"(screenmode="mini")");
//       MediaTestControl* control = PlayerOf(player);
//   }
#pragma once

#include "lumolewidgets/Media/Cy_MediaPlayer.h"
#include "tests/Support/OleHostScene.h"
#include "tests/controls/MediaTestControl.h"

#include <string>

namespace media_scene {

using media_test::MediaTestControl;

class MediaScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Into the scene's registry, which exists from here on.
        if (registerTestControl)
            MediaTestControl::RegisterClass();
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        MediaTestControl::RevokeClass();
    }
    std::string ExtraComponentRows() const override
    {
        return R"(<Component id="MediaPlayer" type="BIN" classname="MediaPlayer" module="lumolewidgets"/>)";
    }

    // Whether the tests' control stands in for the player (a derived
    // fixture's constructor may choose the bundled one).
    bool registerTestControl = true;

    // The form's media player of that id, or null.
    Cy_MediaPlayer* Player(const char* id) const { return dynamic_cast<Cy_MediaPlayer*>(ComponentOf(id)); }
    // The tests' control a player hosts, or null.
    static MediaTestControl* PlayerOf(const Cy_Component* component)
    {
        return static_cast<MediaTestControl*>(ControlOf(component));
    }
    // A form of one player "media" with the attributes given, the control
    // it made and its log emptied (the log of its creation kept in
    // creationLog).
    Cy_MediaPlayer* BuildPlayer(const std::string& attributes = "", const std::string& script = "")
    {
        Build(R"(<MediaPlayer id="media" left="10" top="10" width="160" height="120" )" + attributes + "/>",
              script);
        Cy_MediaPlayer* player = Player("media");
        if (MediaTestControl* control = registerTestControl ? PlayerOf(player) : nullptr) {
            creationLog = control->mediaLog;
            control->mediaLog.clear();
        }
        return player;
    }
    std::vector<std::string> creationLog;
};

}  // namespace media_scene
