// The Flash player's script tables as the design tools read them: 60
// property rows and 53 method rows in their order, the fields of the rows
// that are the player's own or differ from the component's, help texts as
// stored (misspellings included), and the four keyword tables.
#include "lumolewidgets/Flash/Cy_FlashKeywords.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects the names by index, so the result keeps the order the object itself reports; a moved
// row changes the list just as a renamed one does.
std::vector<std::string> PropertyNames(const Cy_Object& object)
{
    std::vector<std::string> names;
    for (int i = 0; i < object.GetObjPropMapCount(); ++i)
        names.emplace_back(object.GetObjPropInfo(i)->item.name);
    return names;
}

// The list is order sensitive: a new property has to be entered at the place its row takes in the
// table, and the count of 60 at the end raised with it.
TEST(FlashPlayerRows, SixtyPropertiesInTheirOrder)
{
    Cy_ObjectPtrT<Cy_FlashPlayer> player(new Cy_FlashPlayer());
    const std::vector<std::string> expected = {
        "movie", "readstate", "totalframe", "framenum", "playing", "quality", "scalemode", "loop", "alignmode",
        "backgroundcolor", "WMode", "text", "position1", "position", "left", "top", "right", "bottom", "width",
        "height", "position2", "positiontype", "positionstep", "parent", "anchor", "taborder", "tabstop",
        "enableevent", "cssclass", "style", "name", "codebase", "adjustalpha", "enable", "visible", "align",
        "background", "blur", "border", "bordertype", "color", "cursor", "font", "hideeffect", "glow", "gradation",
        "margin", "moveeffect", "mouseentereffect", "mouseleaveeffect", "opacity", "padding", "shadow", "showeffect",
        "transformation", "onsetfocus", "onkillfocus", "fscommand", "onprogress", "onreadystatechange"};
    // The names come from walking an unplaced instance, while the next check counts the class's
    // static map. Both have to give 60, so before it is placed the player neither hides a row of
    // its class nor adds one.
    EXPECT_EQ(PropertyNames(*player), expected);
    EXPECT_EQ(CyObjMapCount(Cy_FlashPlayer::GetPropertyMapList()), 60);
}

// One expected row. Some fields are named differently from those they are held against: support
// goes with designFlag, kind with typeCode, group with category, help with helpText and keywords
// with valueTable. The "quality" row, for example, expects designFlag 1, typeCode 21 and category
// 8.
struct PropertyRowCase {
    const char* name;
    int32_t support;
    uint32_t flags;
    const char* typeName;
    int32_t kind;
    // Untyped because a row's valueTable can point at different things, a keyword table for
    // "quality" but a plain text for "adjustalpha". The check compares addresses, so an equal copy
    // of a table would fail it.
    const void* keywords;
    const char* defaultText;
    const char* help;
    int32_t group;
};

// Rows are found by name, so the order of this list is free and a property left out of it has its
// fields unchecked. Each listed row must have callKind 1 and propertyId -1, which is why those two
// are not columns.
TEST(FlashPlayerRows, PropertyRowFields)
{
    const PropertyRowCase rows[] = {
        {"movie", 1, 0x11, "", 11, nullptr, "", "Movie Property", 8},
        {"readstate", 0, 0x40, "", 1, nullptr, "", "Readstate Property", 8},
        {"totalframe", 0, 0x40, "", 1, nullptr, "", "Totalframe Property", 8},
        {"framenum", 0, 0x0, "", 0, nullptr, "", "Framenum Property", 8},
        {"playing", 1, 0x0, "", 2, nullptr, "false", "Playing Property,", 8},
        {"quality", 1, 0x0, "", 21, &g_Enum_Quality, "high", "Quality Property", 8},
        {"scalemode", 1, 0x0, "", 21, &g_Enum_Scalemode, "showall", "Scalemode Peoperty", 8},
        {"loop", 1, 0x0, "", 2, nullptr, "false", "Loop Property", 8},
        {"alignmode", 0, 0x0, "", 21, &g_Enum_Alignmode, "", "Alignmode Peoperty", 8},
        {"backgroundcolor", 0, 0x0, "", 9, nullptr, "", "Backgroundcolor Peoperty", 8},
        {"WMode", 0, 0x80, "", 1, nullptr, "Transparent", "WMode Property", 8},
        {"text", 0, 0x0, "", 28, nullptr, "", "Text Property", 19},
        {"position1", 1, 0x4c0, "", 21, &g_Enum_PositionType, "absolute", "Position Property", 3},
        {"positiontype", 1, 0x481, "Enum", 21, &g_Enum_PositionUsingType, "position", "PositionType Property", 3},
        {"anchor", 0, 0x80, "Anchor", 34, &g_Enum_AnchorSubChild, "left top", "anchor Property", 3},
        {"taborder", 0, 0x0, "", 0, nullptr, "-9999", "Taborder Property", 1},
        {"tabstop", 0, 0x0, "", 2, nullptr, "TRUE", "TabStop Property", 1},
        {"enableevent", 0, 0x0, "", 2, nullptr, "true", "(m_pControl) Property", 1},
        {"cssclass", 0, 0x0, "", 26, nullptr, "", "Class Property", 19},
        {"name", 0, 0x20, "", 1, nullptr, "", "Name Property", 8},
        {"codebase", 1, 0x100, "", 1, nullptr, "", "codebase Property", 1},
        {"blur", 0, 0x10000008, "Blur", 100, nullptr, "", "Blur Property", 5},
        {"cursor", 2, 0x10000008, "Enum", 21, &g_Enum_CursorType, "auto", "Cursor Property", 5},
        {"opacity", 2, 0x8, "Scalar", 0, &g_Unit_Opacity, "100", "Opacity Property", 5},
        {"fscommand", 1, 0x1000, "", 37, nullptr, "", "fscommand(obj:Object,e:lumetra.FlashFSCommandEventInfo)", 6},
        {"onreadystatechange", 1, 0x1000, "", 37, nullptr, "",
         "onreadystatechange(obj:Object,e:lumetra.FlashReadyStateChangeEventInfo)", 6},
    };
    // Reads the class's static map without making a player. On a placed player the control-event
    // rows stand in for rows such as "fscommand", so a lookup through an instance could find a
    // different row under the same name.
    const Cy_ObjectMapPtr& map = Cy_FlashPlayer::GetPropertyMapList();
    for (const PropertyRowCase& expected : rows) {
        SCOPED_TRACE(expected.name);
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, expected.name);
        // The checks below read through the pointer, so a missing name ends the test here; the
        // trace set above tells which row it was.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.propertyId, -1);
        EXPECT_EQ(row->info.designFlag, expected.support);
        EXPECT_EQ(row->info.flags, expected.flags);
        EXPECT_STREQ(row->info.typeName, expected.typeName);
        EXPECT_EQ(row->info.typeCode, expected.kind);
        // A null in the list means that the table is not compared at all, not that the row must
        // have none.
        if (expected.keywords)
            EXPECT_EQ(row->info.valueTable, expected.keywords);
        EXPECT_STREQ(row->info.defaultText, expected.defaultText);
        EXPECT_STREQ(row->info.helpText, expected.help);
        EXPECT_EQ(row->info.category, expected.group);
    }
    // Read-only rows have no setter; "adjustalpha" carries an empty keyword
    // text, which reads as a table without entries.
    for (const char* name : {"position1", "parent", "onsetfocus", "onprogress", "fscommand"})
        EXPECT_EQ(CyObjMapFindProp(map, name)->info.setter.byValue, nullptr) << name;
    const _MAP_OBJPROP_INFO* adjust = CyObjMapFindProp(map, "adjustalpha");
    ASSERT_NE(adjust->info.valueTable, nullptr);
    // This cast fits only a row whose table is a text. For "quality" the same field holds the
    // address of a Cy_StyleEnumInfo, which must not be read as characters.
    EXPECT_STREQ(static_cast<const char*>(adjust->info.valueTable), "");
}

// Unlike the property test, this one reads both the order and the fields through an instance, by
// index for the names and by name for the selected rows.
TEST(FlashPlayerRows, FiftyThreeMethodsWithTheirWords)
{
    Cy_ObjectPtrT<Cy_FlashPlayer> player(new Cy_FlashPlayer());
    // A wrong count ends the test before the names are compared, so a failure here says only that
    // a row was added or dropped, not which one.
    ASSERT_EQ(player->GetObjMethodMapCount(), 53);
    const std::vector<std::string> expected = {
        "play", "stop", "back", "forward", "rewind", "setzoomrect", "zoom", "pan", "sendToNext", "sendToBack",
        "bringToPrev", "bringToFront", "moveToNext", "moveToPrev", "print", "redraw", "move", "resize", "init",
        "destroy", "show", "constructor", "saveToImage", "saveToImageObject", "fireeventfromsendmessage", "setFocus",
        "addEventHandler", "setEventHandler", "removeEventHandler", "findEventHandler", "clearEventHandler",
        "addEventHandlerLookup", "setEventHandlerLookup", "removeEventHandlerLookup", "findEventHandlerLookup",
        "getPixelLeft", "getPixelTop", "getPixelRight", "getPixelBottom", "getPixelWidth", "getPixelHeight",
        "getOffsetLeft", "getOffsetTop", "getOffsetRight", "getOffsetBottom", "getOffsetWidth", "getOffsetHeight",
        "setOffsetLeft", "setOffsetTop", "setOffsetRight", "setOffsetBottom", "setOffsetWidth", "setOffsetHeight"};
    std::vector<std::string> names;
    for (int i = 0; i < player->GetObjMethodMapCount(); ++i)
        names.emplace_back(player->GetObjMethodInfo(i)->item.name);
    EXPECT_EQ(names, expected);

    const struct {
        const char* name;
        // Holds methodTag, methodCount and methodFlag in that order: {0, 3, 0} for "pan" means tag
        // 0, count 3 and flag 0.
        int32_t words[3];
        uint32_t flags;
        const char* help;
    } rows[] = {
        {"setzoomrect", {0, 4, 0}, 0x0, "SetZoomRect(nLeft,nTop,nRight,nBottom)"},
        {"pan", {0, 3, 0}, 0x0, "Pan(nX,nY,nMode)"},
        {"bringToFront", {0, 1, 1}, 0x0, "bringToFornt()"},
        {"moveToNext", {0, 1, 1}, 0x0, "moveToNext(objTarget)\nmoveToNext(strTargetid)"},
        {"resize", {1, 2, 0}, 0x0, "resize(nSx,nSy)"},
        {"constructor", {0, 5, 0}, 0x0, "constructor(strid[,nLeft,nTop,nRight,nBottm])"},
        {"fireeventfromsendmessage", {0, 0, 0}, 0x80, "fireeventfromsendmessage()"},
        {"setFocus", {0, 1, 0}, 0x0, "setFocus()"},
        {"setOffsetLeft", {1, 1, 1}, 0x0, "setOffsetLeft(val)"},
        {"setOffsetTop", {1, 0, 1}, 0x0, "setOffsetTop(val)"},
    };
    // The stored count cannot be worked out from the help text: "setFocus" has count 1 with no
    // parameter in its help, and "setOffsetTop" has 0 with one. Take expected values from the row
    // itself.
    for (const auto& expectedRow : rows) {
        SCOPED_TRACE(expectedRow.name);
        const _MAP_OBJMETHOD_INFO* row = player->FindObjMethodInfo(expectedRow.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.callKind, 1);
        // Only the presence of a handler is checked, so a row bound to the wrong function would
        // still pass here.
        EXPECT_NE(row->info.handler.byValue, nullptr);
        EXPECT_EQ(row->info.methodTag, expectedRow.words[0]);
        EXPECT_EQ(row->info.methodCount, expectedRow.words[1]);
        EXPECT_EQ(row->info.methodFlag, expectedRow.words[2]);
        // Among the rows listed only "fireeventfromsendmessage", the call that brings an event
        // info back to the player, carries a flag, 0x80.
        EXPECT_EQ(row->info.accessFlags, expectedRow.flags);
        EXPECT_STREQ(row->info.helpText, expectedRow.help);
    }
}

// The order checked is that of the table, not of the values: "high" has value 1 but stands last in
// the quality table, after "autohigh" with 3. Sorting a table by value would break this test.
TEST(FlashPlayerRows, KeywordTablesInTheirOrder)
{
    const struct {
        // A reference, so the loop reads the global table itself and not a copy.
        const Cy_StyleEnumInfo& table;
        std::vector<std::pair<std::string, int32_t>> entries;
    } tables[] = {
        {g_Enum_Quality, {{"low", 0}, {"autolow", 2}, {"autohigh", 3}, {"high", 1}}},
        {g_Enum_Scalemode, {{"showall", 0}, {"noborder", 1}, {"exactfit", 2}, {"noscale", 3}}},
        {g_Enum_Alignmode,
         {{"center", 0}, {"left", 1}, {"right", 2}, {"leftright", 3}, {"top", 4}, {"topright", 6},
          {"lefttopright", 7}, {"bottom", 8}, {"lefttop", 5}, {"leftbottom", 9}, {"rightbottom", 10},
          {"leftbottomright", 11}}},
        {g_Enum_Event, {{"onprogress", 0}, {"onreadystatechange", 1}, {"fscommand", 2}}},
    };
    // The alignmode values add up from left 1, right 2, top 4 and bottom 8, with center as 0. So
    // "topright" is 4 + 2 = 6 and "leftbottomright" is 1 + 8 + 2 = 11; a new combination has to
    // follow the same sums.
    for (const auto& expected : tables) {
        std::vector<std::pair<std::string, int32_t>> entries;
        for (int i = 0; i < expected.table.GetCount(); ++i)
            entries.emplace_back(expected.table.GetAt(i)->name, expected.table.GetAt(i)->value);
        // Name, value and position are compared in one go, and an extra entry at the end fails
        // too.
        EXPECT_EQ(entries, expected.entries);
    }
}

// A player that was never placed has no control: its own members answer
// -1, the window mode still reads its text, and the kept texts start as
// the rows' defaults.
TEST(FlashPlayerRows, ANewPlayerHasNoControl)
{
    Cy_ObjectPtrT<Cy_FlashPlayer> player(new Cy_FlashPlayer());
    Cy_Variant out;
    // The return code and the value are separate answers here: the call reports -1 for the absent
    // control and still fills in the text, so a caller that stops at the code misses it.
    EXPECT_EQ(player->GetProperty(Cy_XString("WMode"), out), -1);
    EXPECT_STREQ(out.ToString().GetString(), "Transparent");
    // The marker text shows whether a failing getter touches its output. "playing" leaves it as it
    // was, while "readstate" below overwrites it with an empty text, though both answer -1.
    Cy_Variant playing{Cy_XString("(unset)")};
    EXPECT_EQ(player->GetProperty(Cy_XString("playing"), playing), -1);
    EXPECT_STREQ(playing.ToString().GetString(), "(unset)");
    Cy_Variant state{Cy_XString("(unset)")};
    EXPECT_EQ(player->GetProperty(Cy_XString("readstate"), state), -1);
    EXPECT_STREQ(state.ToString().GetString(), "");
    Cy_Variant result;
    // No arguments are passed even to methods that take some, such as "pan"; without a control the
    // answer is -1 all the same.
    for (const char* method : {"play", "stop", "zoom", "pan", "setzoomrect"})
        EXPECT_EQ(player->CallMethod(Cy_XString(method), nullptr, 0, result), -1) << method;
    // While it initialises a write only waits in the argument list.
    EXPECT_EQ(player->SetProperty(Cy_XString("movie"), Cy_Variant(Cy_XString("a.swf"))), 0);
    // The write above returned 0, yet the member stays empty: success here means only that the
    // value was queued under its name in m_pArgList, from where it reaches the control once that
    // exists.
    EXPECT_TRUE(player->m_strMovie.IsEmpty());
    ASSERT_NE(player->m_pArgList.Get(), nullptr);
    EXPECT_STREQ(player->m_pArgList->GetValue("movie").GetString(), "a.swf");
    // Read from the member because GetProperty answers -1 for "playing" without a control. The
    // text equals the default in the property row, "false", and the two have to be changed
    // together.
    EXPECT_STREQ(player->m_strPlaying.GetString(), "false");
    EXPECT_STREQ(player->m_strLoop.GetString(), "false");
    // The host's type, by its current name (registration renames it) and
    // by code.
    EXPECT_TRUE(player->IsInstanceOf(Cy_AxComponent::_TypeName()));
    EXPECT_TRUE(player->IsInstanceOf(Cy_AxComponent::_TypeCode()));
    // The type check climbs past the direct host type, so code that asks for any Cy_Component
    // accepts the player as well.
    EXPECT_TRUE(player->IsInstanceOf(Cy_Component::_TypeCode()));
}

}  // namespace
