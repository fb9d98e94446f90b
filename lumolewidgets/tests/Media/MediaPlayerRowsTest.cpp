// The media player's script tables as the design tools read them: 57
// property rows and 32 method rows in their order, the fields of its own
// rows, the small number before the flags (1 only for the position rows,
// "parent" and the two focus events), the four integers of the methods,
// and the three keyword tables.
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaKeywords.h"
#include "lumolewidgets/Media/Cy_MediaPlayer.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(MediaPlayerRows, FiftySevenPropertiesInTheirOrder)
{
    Cy_ObjectPtrT<Cy_MediaPlayer> player(new Cy_MediaPlayer());
    const std::vector<std::string> expected = {
        "text", "position1", "left", "top", "right", "bottom", "width", "height", "position2", "positiontype",
        "positionstep", "parent", "anchor", "taborder", "tabstop", "enableevent", "cssclass", "style", "codebase",
        "adjustalpha", "enable", "visible", "name", "windowlessVideo", "startmode", "screenmode", "aspectratio",
        "size", "duration", "currenttime", "mute", "volumn", "rewindmode", "status", "url", "align", "background",
        "blur", "border", "bordertype", "color", "cursor", "font", "glow", "gradation", "hideeffect", "margin",
        "moveeffect", "mouseentereffect", "mouseleaveeffect", "opacity", "padding", "shadow", "showeffect",
        "transformation", "onsetfocus", "onkillfocus"};
    std::vector<std::string> names;
    for (int i = 0; i < player->GetObjPropMapCount(); ++i)
        names.emplace_back(player->GetObjPropInfo(i)->item.name);
    EXPECT_EQ(names, expected);

    const std::set<std::string> marked = {"position1", "left",         "top",    "right",      "bottom",
                                          "width",     "height",       "position2", "positiontype", "positionstep",
                                          "parent",    "onsetfocus",   "onkillfocus"};
    for (const std::string& name : expected)
        EXPECT_EQ(CyObjMapFindProp(Cy_MediaPlayer::GetPropertyMapList(), name.c_str())->info.designFlag,
                  marked.count(name) ? 1 : 0)
            << name;
}

TEST(MediaPlayerRows, OwnRowFields)
{
    const struct {
        const char* name;
        int32_t kind;
        uint32_t flags;
        const char* defaultText;
        const char* help;
    } rows[] = {
        {"windowlessVideo", 2, 0x80, "true", "windowlessVideo Property"},
        {"startmode", 2, 0x11, "false", "Start Mode Property"},
        {"screenmode", 21, 0x11, "none", "ScreenMode Property"},
        {"aspectratio", 1, 0x40, "", "Aspectratio Property"},
        {"size", 1, 0x40, "", "Size Property"},
        {"duration", 1, 0x40, "", "Duration Property"},
        {"currenttime", 1, 0x11, "", "Current Time Property"},
        {"mute", 2, 0x11, "false", "Mute Property"},
        {"volumn", 1, 0x11, "", "Volumn Property"},
        {"rewindmode", 2, 0x11, "true", "Rewind Mode Property"},
        {"status", 1, 0x40, "", "Status Property"},
        {"url", 1, 0x11, "", "URL Property"},
    };
    for (const auto& expected : rows) {
        SCOPED_TRACE(expected.name);
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_MediaPlayer::GetPropertyMapList(), expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.typeCode, expected.kind);
        EXPECT_EQ(row->info.flags, expected.flags);
        EXPECT_STREQ(row->info.defaultText, expected.defaultText);
        EXPECT_STREQ(row->info.helpText, expected.help);
        EXPECT_EQ(row->info.category, 8);
        EXPECT_NE(row->info.setter.byValue, nullptr);
    }
    EXPECT_EQ(CyObjMapFindProp(Cy_MediaPlayer::GetPropertyMapList(), "screenmode")->info.valueTable,
              &g_Enum_EventUIMode);
}

TEST(MediaPlayerRows, ThirtyTwoMethodsWithTheirWords)
{
    Cy_ObjectPtrT<Cy_MediaPlayer> player(new Cy_MediaPlayer());
    const std::vector<std::string> expected = {
        "play", "stop", "pause", "rewind", "togglemute", "sendToNext", "sendToBack", "bringToPrev", "bringToFront",
        "moveToNext", "moveToPrev", "print", "redraw", "move", "resize", "init", "destroy", "show", "constructor",
        "saveToImage", "saveToImageObject", "fireeventfromsendmessage", "setFocus", "addEventHandler",
        "setEventHandler", "removeEventHandler", "findEventHandler", "clearEventHandler", "addEventHandlerLookup",
        "setEventHandlerLookup", "removeEventHandlerLookup", "findEventHandlerLookup"};
    std::vector<std::string> names;
    for (int i = 0; i < player->GetObjMethodMapCount(); ++i)
        names.emplace_back(player->GetObjMethodInfo(i)->item.name);
    EXPECT_EQ(names, expected);

    const struct {
        const char* name;
        int32_t a, b, c;
        uint32_t d;
        const char* help;
    } rows[] = {
        {"play", 0, 0, 0, 0, "play()"},           {"togglemute", 0, 0, 0, 0, "togglemute()"},
        {"move", 1, 4, 0, 0, nullptr},           {"resize", 1, 2, 0, 0, nullptr},
        {"show", 1, 0, 0, 0, nullptr},           {"print", 0, 3, 0, 0, nullptr},
        {"saveToImage", 0, 3, 0, 0, nullptr},    {"init", 0, 5, 0, 0, nullptr},
        {"constructor", 0, 5, 0, 0, nullptr},    {"sendToBack", 0, 1, 0, 0, nullptr},
        {"moveToPrev", 0, 1, 0, 0, nullptr},     {"setFocus", 0, 1, 0, 0, nullptr},
        {"addEventHandler", 1, 2, 1, 0, nullptr}, {"findEventHandlerLookup", 1, 2, 1, 0, nullptr},
        {"fireeventfromsendmessage", 0, 0, 0, 0x80, nullptr}, {"destroy", 0, 0, 0, 0, nullptr},
        {"redraw", 0, 0, 0, 0, nullptr},         {"saveToImageObject", 0, 0, 0, 0, nullptr},
    };
    for (const auto& expected : rows) {
        SCOPED_TRACE(expected.name);
        const _MAP_OBJMETHOD_INFO* row = player->FindObjMethodInfo(expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.methodTag, expected.a);
        EXPECT_EQ(row->info.methodCount, expected.b);
        EXPECT_EQ(row->info.methodFlag, expected.c);
        EXPECT_EQ(row->info.accessFlags, expected.d);
        if (expected.help)
            EXPECT_STREQ(row->info.helpText, expected.help);
    }
}

TEST(MediaPlayerRows, KeywordTablesIndexedAlike)
{
    const char* const control[] = {"playstatechange", "positionchange", "error"};
    const char* const script[] = {"onplaystatuschanged", "oncurrenttimechanged", "onerror"};
    ASSERT_EQ(g_Enum_EventMediaOgn.GetCount(), 3);
    ASSERT_EQ(g_Enum_EventMedia.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(g_Enum_EventMediaOgn.GetAt(i)->name, control[i]);
        EXPECT_STREQ(g_Enum_EventMedia.GetAt(i)->name, script[i]);
        EXPECT_EQ(g_Enum_EventMedia.GetAt(i)->value, i);
    }
    ASSERT_EQ(g_Enum_EventUIMode.GetCount(), 2);
    EXPECT_EQ(g_Enum_EventUIMode.ConvToValue("invisible", -1), 0);
    EXPECT_EQ(g_Enum_EventUIMode.ConvToValue("none", -1), 1);
}

// Each info lists "id" and its value first, flags 0x20, group 8, no
// default, then the rows of the event info base.
TEST(MediaPlayerRows, EventInfoRows)
{
    Cy_ObjectPtrT<Cy_EventInfo> infos[] = {
        Cy_ObjectPtrT<Cy_EventInfo>(new Cy_MediaPlayStateChangedEventInfo()),
        Cy_ObjectPtrT<Cy_EventInfo>(new Cy_MediaCurrentTimeChangedEventInfo()),
        Cy_ObjectPtrT<Cy_EventInfo>(new Cy_MediaErrorEventInfo()),
    };
    const struct {
        const char* value;
        int32_t kind;
    } own[] = {{"newstate", 0}, {"currenttime", 0}, {"error", 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(own[i].value);
        ASSERT_GE(infos[i]->GetObjPropMapCount(), 2);
        const _MAP_OBJPROP_INFO* id = infos[i]->GetObjPropInfo(0);
        const _MAP_OBJPROP_INFO* value = infos[i]->GetObjPropInfo(1);
        EXPECT_STREQ(id->item.name, "id");
        EXPECT_EQ(id->info.typeCode, 1);
        EXPECT_STREQ(value->item.name, own[i].value);
        EXPECT_EQ(value->info.typeCode, own[i].kind);
        for (const _MAP_OBJPROP_INFO* row : {id, value}) {
            EXPECT_EQ(row->info.flags, 0x20u);
            EXPECT_EQ(row->info.category, 8);
            EXPECT_STREQ(row->info.defaultText, "");
            EXPECT_NE(row->info.setter.byValue, nullptr);
        }
    }
}

}  // namespace
