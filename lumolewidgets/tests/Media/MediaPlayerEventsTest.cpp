// The media player control's events as the component's script events: the
// control fires through its connection point, the player's info travels
// through the platform window (0x0F01) back to "fireeventfromsendmessage",
// and the script handler reads the info's values. The media error becomes
// "onerror" too, with the error "Media error"; an address the URL policy
// refuses ends there as well.
#include "tests/Media/MediaScene.h"

#include "lumolewidgets/Media/Cy_MediaEventInfos.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using media_scene::MediaScene;
using media_test::MediaTestControl;

constexpr int32_t kNoInterface = int32_t(0x8500012bu);

constexpr char kScript[] = R"(
    var heard = "";
    function on_state(obj, e) { heard += obj.name + ":" + e.id + ":" + e.newstate + ";"; }
    function on_time(obj, e) { heard += "time:" + e.currenttime + ";"; }
    function on_error(obj, e) { heard += "error:[" + e.error + "];"; }
    function hook() {
        media.addEventHandler("onplaystatuschanged", on_state, this);
        media.addEventHandler("oncurrenttimechanged", on_time, this);
        media.addEventHandler("onerror", on_error, this);
        return "hooked";
    }
    function heardSoFar() { var h = heard; heard = ""; return h; }
)";

class MediaEvents : public MediaScene {};

TEST_F(MediaEvents, ControlEventsRunTheirScriptHandlersWithTheirInfos)
{
    Cy_MediaPlayer* player = BuildPlayer("", kScript);
    ASSERT_NE(player, nullptr);
    MediaTestControl* control = PlayerOf(player);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");

    const struct {
        const char* title;
        std::function<HRESULT()> fire;
        const char* heard;
    } cases[] = {
        {"play state", [&] { return control->FirePlayStateChange(3); }, "media:onplaystatuschanged:3;"},
        {"ended", [&] { return control->FirePlayStateChange(8); }, "media:onplaystatuschanged:8;"},
        {"position in whole seconds", [&] { return control->FirePositionChange(1.0, 12.7); }, "time:12;"},
        {"error without text", [&] { return control->FireError(); }, "error:[];"},
        {"media error", [&] { return control->FireMediaError(); }, "error:[Media error];"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(row.fire(), S_OK);
        EXPECT_EQ(Call("heardSoFar"), row.heard);
    }
}

// An address the policy refuses is never loaded: the control reports a
// media error, which the form hears as "onerror".
TEST_F(MediaEvents, ARefusedAddressEndsInAMediaError)
{
    Cy_MediaPlayer* player = BuildPlayer("", kScript);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");
    for (const char* url : {"ftp://host/app/clip.ogv", "file:///etc/../etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(url))), 0);
        EXPECT_EQ(Call("heardSoFar"), "error:[Media error];");
        EXPECT_EQ(PlayerOf(player)->currentItem, nullptr);
    }
}

// Which control events the component takes: those mapped to a script
// event whose event object exists, and the media error while "onerror"
// has one; nothing once the class information is cleared.
TEST_F(MediaEvents, OnlyMappedEventsAreHandled)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    const struct {
        int32_t dispid;
        const char* name;
        int handled;
    } rows[] = {
        {DISPID_WMPCOREEVENT_PLAYSTATECHANGE, "PlayStateChange", 1},
        {DISPID_WMPCOREEVENT_POSITIONCHANGE, "PositionChange", 1},
        {DISPID_WMPCOREEVENT_ERROR, "Error", 1},
        {DISPID_WMPCOREEVENT_MEDIAERROR, "MediaError", 1},
        // No row of the id, and a name the tables do not map.
        {5999, "Buffering", 0},
        {5999, "PlayStateChange", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(player->IsHandledEvent(row.dispid, Cy_XString(row.name)), row.handled) << row.name;
    for (const char* name : {"onplaystatuschanged", "oncurrenttimechanged", "onerror"}) {
        const _MAP_OBJPROP_INFO* found = player->FindObjPropInfo(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->item.kind, 0x13u) << name;
    }
    EXPECT_STREQ(player->FindObjPropInfo("onplaystatuschanged")->info.helpText,
                 "onplaystatuschanged(obj:Object,e:lumetra.MediaPlayStateChangedEventInfo)");
    EXPECT_EQ(CyObjMapFindProp(Cy_MediaPlayer::GetPropertyMapList(), "onerror"), nullptr);

    (void)player->ClearClassInfo();
    EXPECT_EQ(player->IsHandledEvent(DISPID_WMPCOREEVENT_PLAYSTATECHANGE, Cy_XString("PlayStateChange")), 0);
    EXPECT_EQ(player->IsHandledEvent(DISPID_WMPCOREEVENT_MEDIAERROR, Cy_XString("MediaError")), 0);
    Cy_Variant result;
    EXPECT_EQ(player->FireEvent(Cy_XString("MediaError"), nullptr, result), 0);
}

TEST_F(MediaEvents, FireEventFromSendMessageTakesOnlyItsInfos)
{
    Cy_MediaPlayer* player = BuildPlayer("", kScript);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");
    Cy_Variant result;
    EXPECT_EQ(player->CallMethod(Cy_XString("fireeventfromsendmessage"), nullptr, 0, result), kNoInterface);

    // A text that names an info class is no info.
    const Cy_Variant text(Cy_XString("MediaErrorEventInfo"));
    EXPECT_EQ(player->CallMethod(Cy_XString("fireeventfromsendmessage"), &text, 1, result), 0);
    EXPECT_EQ(Call("heardSoFar"), "");

    Cy_ObjectPtrT<Cy_EventInfo> info(Cy_MediaErrorEventInfo::MakeWithText(Cy_XString("onerror"), nullptr,
                                                                          Cy_XString("direct")));
    Cy_Variant args[2];
    args[0].SetObjectValue(info.Get(), 0);
    EXPECT_EQ(player->CallMethod(Cy_XString("fireeventfromsendmessage"), args, 2, result), kNoInterface);
    EXPECT_EQ(player->CallMethod(Cy_XString("fireeventfromsendmessage"), args, 1, result), 0);
    EXPECT_EQ(Call("heardSoFar"), "error:[direct];");
}

}  // namespace
