// The Flash control's events as the player's script events: the control
// fires through its connection point, the player's info travels through
// the platform window (0x0F01) back to "fireeventfromsendmessage", and the
// script handler reads the info's values. Also the infos on their own and
// which event object the rows answer before and after the class load.
#include "tests/Flash/FlashScene.h"

#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"

#include <string>
#include <vector>

namespace {

using flash_scene::FlashScene;
using flash_test::FlashTestControl;

constexpr char kScript[] = R"(
    var heard = "";
    function on_progress(obj, e) { heard += obj.name + ":" + e.id + ":" + e.percentdone + ";"; }
    function on_state(obj, e) { heard += "state:" + e.newstate + ";"; }
    function on_fs(obj, e) { heard += "fs:" + e.command + "|" + e.args + ";"; }
    function hook() {
        flash.addEventHandler("onprogress", on_progress, this);
        flash.addEventHandler("onreadystatechange", on_state, this);
        flash.addEventHandler("fscommand", on_fs, this);
        return "hooked";
    }
    function heardSoFar() { return heard; }
)";

VARIANT Text(const char16_t* text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

class FlashEvents : public FlashScene {};

TEST_F(FlashEvents, ControlEventsRunTheirScriptHandlersWithTheirInfos)
{
    Cy_FlashPlayer* flash = BuildPlayer("", kScript);
    ASSERT_NE(flash, nullptr);
    FlashTestControl* control = FlashOf(flash);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");

    EXPECT_EQ(control->FireProgress(40), S_OK);
    EXPECT_EQ(control->FireReadyStateChange(3), S_OK);
    EXPECT_EQ(control->FireFSCommand(u"quit", u"now"), S_OK);
    EXPECT_EQ(Call("heardSoFar"), "flash:onprogress:40;state:3;fs:quit|now;");
}

// A control whose FSCommand brings its command only: the info's argument
// text is empty. One whose FSCommand brings more than the info holds: the
// info takes the ones it declares.
struct FSCommandCase {
    int params;
    std::vector<const char16_t*> args;
    const char* heard;
};

class FlashFSCommand : public FlashScene, public ::testing::WithParamInterface<FSCommandCase> {
protected:
    FlashFSCommand() { fsCommandParams = GetParam().params; }
};

TEST_P(FlashFSCommand, FillsTheDeclaredValues)
{
    Cy_FlashPlayer* flash = BuildPlayer("", kScript);
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");
    std::vector<VARIANT> args;
    for (const char16_t* text : GetParam().args)
        args.push_back(Text(text));
    EXPECT_EQ(FlashOf(flash)->FireEvent(flash_test::kFSCommandId, args), S_OK);
    for (VARIANT& value : args)
        VariantClear(&value);
    EXPECT_EQ(Call("heardSoFar"), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Arguments, FlashFSCommand,
                         ::testing::Values(FSCommandCase {1, {u"cmd"}, "fs:cmd|;"},
                                           FSCommandCase {3, {u"cmd", u"a", u"b"}, "fs:cmd|a;"}));

// Before the class load the static rows hand out the player's own event
// objects; once it is loaded the control-event rows take their places and
// hand out those of the control-event array, and the class's static map
// keeps its rows for the design tools.
TEST_F(FlashEvents, TheControlEventRowsReplaceTheStaticRows)
{
    Cy_ObjectPtrT<Cy_FlashPlayer> unplaced(new Cy_FlashPlayer());
    Cy_Variant own;
    ASSERT_EQ(unplaced->GetProperty(Cy_XString("onprogress"), own), 0);
    EXPECT_EQ(own.ToObject(), unplaced->onprogress.Get());

    Cy_FlashPlayer* flash = BuildPlayer();
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(flash->m_arAxEvent);
    for (const char* name : {"onprogress", "onreadystatechange", "fscommand"}) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = flash->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->item.kind, 0x13u);
        Cy_Variant event;
        ASSERT_EQ(flash->GetProperty(Cy_XString(name), event), 0);
        const int index = flash->m_arAxEvent->IndexOfName(name);
        ASSERT_GE(index, 0);
        EXPECT_EQ(event.ToObject(), flash->m_arAxEvent->GetObjectAt(index));
        EXPECT_TRUE(flash->IsAxEventRegistered(Cy_XString(name)));
        const _MAP_OBJPROP_INFO* designed = CyObjMapFindProp(Cy_FlashPlayer::GetPropertyMapList(), name);
        EXPECT_EQ(designed->item.kind, uint32_t(CY_MAP_PROPERTY));
    }
    EXPECT_STREQ(flash->FindObjPropInfo("fscommand")->info.helpText,
                 "onfscommand(obj:Object,e:lumetra.FlashFSCommandEventInfo)");
    EXPECT_STREQ(flash->FindObjPropInfo("onprogress")->info.helpText,
                 "onprogress(obj:Object,e:lumetra.FlashProgressEventInfo)");
    EXPECT_FALSE(flash->IsAxEventRegistered(Cy_XString("OnProgress")));
}

// What the platform window's handler calls: an info of the player's
// classes fires the event object of its id; a foreign info or another
// argument count fires nothing.
TEST_F(FlashEvents, FireEventFromSendMessageFiresTheEventOfTheInfosId)
{
    Cy_FlashPlayer* flash = BuildPlayer("", kScript);
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(Call("hook"), "hooked");
    Cy_VariableArray args;
    ASSERT_GE(args.Set("command", Cy_Variant(Cy_XString("go"))), 0);
    ASSERT_GE(args.Set("args", Cy_Variant(Cy_XString("far"))), 0);
    Cy_ObjectPtrT<Cy_EventInfo> info(Cy_FlashFSCommandEventInfo::Make(Cy_XString("fscommand"), &args));
    ASSERT_TRUE(info);
    Cy_Variant argument;
    argument.SetObjectValue(info.Get(), 0);
    Cy_Variant result;
    EXPECT_EQ(flash->CallMethod(Cy_XString("fireeventfromsendmessage"), &argument, 1, result), 0);
    EXPECT_EQ(Call("heardSoFar"), "fs:go|far;");

    Cy_ObjectPtrT<Cy_EventInfo> foreign(new Cy_EventInfo());
    Cy_Variant other;
    other.SetObjectValue(foreign.Get(), 0);
    EXPECT_EQ(flash->CallMethod(Cy_XString("fireeventfromsendmessage"), &other, 1, result), 0);
    EXPECT_EQ(flash->CallMethod(Cy_XString("fireeventfromsendmessage"), nullptr, 0, result), int32_t(0x8500012bu));
    EXPECT_EQ(Call("heardSoFar"), "fs:go|far;");
}

// The infos' rows and values on their own.
TEST(FlashEventInfos, RowsAndValuesFromTheArguments)
{
    Cy_VariableArray args;
    ASSERT_GE(args.Set("percentDone", Cy_Variant(Cy_XString("75"))), 0);
    Cy_ObjectPtrT<Cy_EventInfo> progress(Cy_FlashProgressEventInfo::Make(Cy_XString("onprogress"), &args));
    ASSERT_TRUE(progress);
    const struct {
        Cy_EventInfo* info;
        const char* name;
        const char* value;
        int32_t kind;
        const char* defaultText;
    } rows[] = {
        {progress.Get(), "id", "onprogress", 1, "1"},
        {progress.Get(), "percentdone", "75", 0, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* described = row.info->FindObjPropInfo(row.name);
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(described->info.callKind, 1);
        EXPECT_EQ(described->info.propertyId, 0);
        EXPECT_EQ(described->info.designFlag, 1);
        EXPECT_EQ(described->info.flags, 0x20u);
        EXPECT_EQ(described->info.category, 8);
        EXPECT_EQ(described->info.typeCode, row.kind);
        EXPECT_STREQ(described->info.defaultText, row.defaultText);
        EXPECT_STREQ(described->info.helpText, "");
        Cy_Variant out;
        EXPECT_EQ(row.info->GetProperty(Cy_XString(row.name), out), 0);
        EXPECT_STREQ(out.ToString().GetString(), row.value);
    }
    // Its own rows come first, then the base info's of other names.
    EXPECT_STREQ(progress->GetObjPropInfo(0)->item.name, "id");
    EXPECT_STREQ(progress->GetObjPropInfo(1)->item.name, "percentdone");
    EXPECT_GT(progress->GetObjPropMapCount(), 2);

    // Without arguments the values keep their defaults.
    Cy_ObjectPtrT<Cy_EventInfo> state(Cy_FlashReadyStateChangeEventInfo::Make(Cy_XString("onreadystatechange"), nullptr));
    ASSERT_TRUE(state);
    Cy_Variant newState;
    EXPECT_EQ(state->GetProperty(Cy_XString("newstate"), newState), 0);
    EXPECT_EQ(newState.ToInt32(), 0);
    EXPECT_EQ(state->FindObjPropInfo("newstate")->info.typeCode, 1);
    EXPECT_EQ(state->SetProperty(Cy_XString("newstate"), Cy_Variant(Cy_XString("4"))), 0);
    EXPECT_EQ(static_cast<Cy_FlashReadyStateChangeEventInfo*>(state.Get())->m_nNewState, 4);
    EXPECT_TRUE(state->IsInstanceOf(Cy_EventInfo::_TypeCode()));
}

}  // namespace
