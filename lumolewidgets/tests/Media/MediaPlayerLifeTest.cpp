// The media player's life around its control: every own member answers
// -1 before the control exists; creation puts the player's UI mode and
// hands it the URL policy before the element's attributes reach it; each
// url keeps one media object, the one before released; a long address
// goes to the player whole; and the component's teardown lets go of every
// media object.
#include "tests/Media/MediaScene.h"

#include "platform/com/ClassRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using media_scene::MediaScene;
using media_test::MediaTestControl;
using media_test::MediaTestItem;

class MediaLife : public MediaScene {};

// A form placing a media player whose control cannot be made (a class
// under the player's id that makes nothing, in the place of the bundled
// one): the component loads without a control, every own member answers
// -1 and changes nothing, and nobody is told of an error.
TEST_F(MediaLife, WithoutAControlEveryOwnMemberAnswersMinusOne)
{
    MediaTestControl::RevokeClass();
    CoRegisterInprocClass(CLSID_WindowsMediaPlayer, u"WMPlayer.OCX",
                          [](REFIID, void** object) {
                              *object = nullptr;
                              return HRESULT(E_FAIL);
                          },
                          nullptr);
    Build(R"(<MediaPlayer id="media" left="10" top="10" width="160" height="120" url="http://host/app/a.ogv"/>)");
    Cy_MediaPlayer* player = Player("media");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_bCreated, 0);
    EXPECT_EQ(MediaTestControl::Last(), nullptr);
    for (const char* name : {"windowlessVideo", "startmode", "screenmode", "aspectratio", "size", "duration",
                             "currenttime", "mute", "volumn", "rewindmode", "status", "url"}) {
        SCOPED_TRACE(name);
        Cy_Variant out {Cy_XString("(unset)")};
        EXPECT_EQ(player->GetProperty(Cy_XString(name), out), -1);
        EXPECT_STREQ(out.ToString().GetString(), "(unset)");
        EXPECT_EQ(player->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString("1"))), -1);
    }
    for (const char* name : {"play", "stop", "pause", "rewind", "togglemute"}) {
        Cy_Variant result;
        EXPECT_EQ(player->CallMethod(Cy_XString(name), nullptr, 0, result), -1) << name;
    }
    // The kept texts are still the starting ones: nothing was stored.
    EXPECT_STREQ(player->m_strScreenMode.GetString(), "none");
    EXPECT_STREQ(player->m_strMute.GetString(), "false");
    EXPECT_STREQ(player->m_strStartMode.GetString(), "false");
    EXPECT_STREQ(player->m_strRewindMode.GetString(), "true");
    EXPECT_STREQ(player->m_strUrl.GetString(), "");
    EXPECT_EQ(player->m_bMediaPlayer, 1);
    EXPECT_EQ(player->m_bWindowed, 1);
    EXPECT_TRUE(Global().errors.empty());
}

TEST_F(MediaLife, CreationSetsTheModeAndPolicyBeforeTheAttributes)
{
    Cy_MediaPlayer* player = BuildPlayer(R"(screenmode="mini" url="http://host/app/clip.ogv")");
    ASSERT_NE(player, nullptr);
    MediaTestControl* control = PlayerOf(player);
    ASSERT_NE(control, nullptr);
    const auto at = [&](const char* line) {
        return std::find(creationLog.begin(), creationLog.end(), line) - creationLog.begin();
    };
    const auto count = std::ptrdiff_t(creationLog.size());
    ASSERT_LT(at("uiMode=none"), count);
    ASSERT_LT(at("SetUrlPolicy(policy)"), count);
    ASSERT_LT(at("uiMode=mini"), count);
    ASSERT_LT(at("URL=http://host/app/clip.ogv"), count);
    EXPECT_LT(at("uiMode=none"), at("SetUrlPolicy(policy)"));
    EXPECT_LT(at("SetUrlPolicy(policy)"), at("uiMode=mini"));
    EXPECT_LT(at("uiMode=mini"), at("URL=http://host/app/clip.ogv"));
    EXPECT_NE(control->policy, nullptr);
    EXPECT_EQ(control->uiMode, u"mini");
    Cy_Variant url;
    EXPECT_EQ(player->GetProperty(Cy_XString("url"), url), 0);
    EXPECT_STREQ(url.ToString().GetString(), "http://host/app/clip.ogv");
}

// Each url holds the one media object it made: the one of the url before
// is released, and the component's end releases the last.
TEST_F(MediaLife, EachUrlReleasesTheMediaBefore)
{
    const int before = MediaTestItem::Alive();
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    for (const char* url : {"http://host/app/a.ogv", "http://host/app/b.ogv", "http://host/app/c.ogv"}) {
        ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(url))), 0);
        // The player's current item and the component's media object.
        EXPECT_EQ(MediaTestItem::Alive() - before, 2) << url;
    }
    PlayerOf(player)->mediaLog.clear();
    form->Destroy();
    form = nullptr;
    EXPECT_EQ(MediaTestItem::Alive(), before);
}

// The teardown with media open stops the player before letting it go.
TEST_F(MediaLife, DestroyStopsAPlayerWithMedia)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString("http://host/app/a.ogv"))), 0);
    MediaTestControl* control = PlayerOf(player);
    control->AddRef();
    control->mediaLog.clear();
    player->OnDestroy();
    EXPECT_EQ(control->mediaLog, (std::vector<std::string> {"controls?", "stop()"}));
    EXPECT_EQ(player->m_pCreatedMedia, nullptr);
    EXPECT_EQ(player->m_bCreated, 0);
    control->Release();
}

// An address longer than the 255 characters a first buffer holds reaches
// the player whole.
TEST_F(MediaLife, ALongUrlIsNeverCut)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    const std::string url = "http://host/app/" + std::string(400, 'a') + ".ogv";
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(url.c_str()))), 0);
    const std::vector<std::string>& log = PlayerOf(player)->mediaLog;
    EXPECT_NE(std::find(log.begin(), log.end(), "URL=" + url), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "newMedia(" + url + ")"), log.end());
}

}  // namespace
