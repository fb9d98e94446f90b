// The push shell: its settings and rows, methods that do nothing, the
// command list's replacement rule, its command controls and the two
// completions a mobile host posts.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncTyrseCommandControl.h"
#include "lumdevice/Push/Cy_AsyncTyrse.h"
#include "lumdevice/EventInfo/Cy_TyrseEventInfos.h"
#include "lumdevice/Push/Cy_AsyncTyrseCommandControls.h"

#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

class AsyncTyrseTest : public device_test::OneDeviceTest<Cy_AsyncTyrse> {
protected:
    bool Start() { return OneDeviceTest::Start("Tyrse"); }
};

TEST_F(AsyncTyrseTest, StartsWithTheTableDefaults)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        const char* read;
    } const rows[] = {
        {"controlretry", "5"}, {"retry", "1"},     {"keepalivetime", "30"}, {"keeptimeout", "60"},
        {"timeout", "30"},     {"debug", "false"}, {"async", "true"},       {"connectport", "0"},
        {"connectip", ""},     {"iplist", ""},     {"layouturl", ""},       {"userid", ""},
        {"sessionid", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Read(*device, row.property), row.read) << row.property;
    ASSERT_NE(device->GetCommandList(), nullptr);
    EXPECT_EQ(device->GetCommandList()->GetCount(), 0);
}

TEST_F(AsyncTyrseTest, Rows)
{
    if (!Start())
        return;
    constexpr uint32_t kReadOnly = CY_PROPFLAG_READONLY;
    const device_test::PropRowExpected rows[] = {
        {"controlretry", 0, "controlretry", "5", nullptr, 0, 2, true},
        {"debug", 2, "debug", "false", nullptr, 0, 2, true},
        {"iplist", 1, "iplist", "", nullptr, 0, 2, true},
        {"keepalivetime", 0, "keepalivetime", "30", nullptr, 0, 2, true},
        {"keeptimeout", 0, "keeptimeout", "60", nullptr, 0, 2, true},
        {"layouturl", 1, "layouturl", "", nullptr, 0, 2, true},
        {"retry", 0, "retry", "1", nullptr, 0, 2, true},
        {"sessionid", 1, "sessionid", "", nullptr, 0, 2, true},
        {"timeout", 0, "timeout", "30", nullptr, 0, 2, true},
        {"userid", 1, "userid", "", nullptr, 0, 2, true},
        {"connectip", 1, "connectip", "", nullptr, kReadOnly, 2, false},
        {"connectport", 0, "connectport", "", nullptr, kReadOnly, 2, false},
        {"commandlist", 100, "AsyncTyrse commandlist Property", "", nullptr, 0, 2, true},
        {"async", 2, "Async Property", "true", nullptr, 0, 2, true},
        // The help texts name infos of other libraries; the events fire
        // this library's infos.
        device_test::EventRowExpected("onkeepalive", "onkeepalive(obj:Object,e:lumetra.TyrseKeepAliveEventInfo)"),
        device_test::EventRowExpected("onsuccess", "onsuccess(obj:Object, e:TyrseEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:TyrseErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*device, rows);
    EXPECT_STREQ(device->FindObjPropInfo("commandlist")->info.typeName, "AsyncTyrseCommandControls");
    const device_test::MethodRowExpected methods[] = {
        {"command", 10,
         "command(strCommand, strMessageType, strMessgageKey, objForm, objDataset, strType, strCallBack[, nRow[, "
         "strCheck[, bUseActiveFormCallBack]]])))"},
        {"connect", 2, "connect([strUserID, strSessionID])"},
        {"disconnect", 0, "disconnect()"},
        {"resume", 0, "resume()"},
        {"suspend", 0, "suspend()"},
        {"getCurrentIP", 0, "getCurrentIP()"},
        {"getCurrentPort", 0, "getCurrentPort()"},
    };
    device_test::ExpectMethodRows(*device, methods);
    EXPECT_EQ(device_test::MessageEvent(*device, Cy_AsyncTyrse::kMsgSuccess), "onsuccess");
    EXPECT_EQ(device_test::MessageEvent(*device, Cy_AsyncTyrse::kMsgError), "onerror");
}

TEST_F(AsyncTyrseTest, SettingsConvertByKind)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        Cy_Variant written;
        const char* read;
    } const rows[] = {
        {"controlretry", TextValue("9"), "9"},  {"timeout", Cy_Variant(7.8), "7"},
        {"retry", TextValue("x"), "0"},         {"debug", Cy_Variant(int32_t(1)), "true"},
        {"async", Cy_Variant(int32_t(0)), "false"},
        {"userid", Cy_Variant(int32_t(42)), "42"}, {"layouturl", TextValue("a b"), "a b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        EXPECT_EQ(Write(*device, row.property, row.written), 0);
        EXPECT_EQ(Read(*device, row.property), row.read);
    }
}

// Every method answers 0 and changes nothing: connect's user and session
// stay as they were, and nothing is posted.
TEST_F(AsyncTyrseTest, MethodsDoNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsuccess"));
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    const int32_t held = device->GetRefCount();
    EXPECT_EQ(Invoke(*device, "connect", {TextValue("u"), TextValue("s")}), 0);
    EXPECT_EQ(Read(*device, "userid"), "");
    EXPECT_EQ(Read(*device, "sessionid"), "");
    for (const char* method : {"command", "connect", "disconnect", "resume", "suspend", "getCurrentIP",
                               "getCurrentPort"}) {
        Cy_Variant result;
        EXPECT_EQ(Invoke(*device, method, {TextValue("ADDF"), Cy_Variant(int32_t(1))}, &result), 0) << method;
        EXPECT_TRUE(result.IsEmpty()) << method;
    }
    EXPECT_EQ(Read(*device, "connectip"), "");
    EXPECT_EQ(Read(*device, "connectport"), "0");
    EXPECT_EQ(device->GetCommandList()->GetCount(), 0);
    EXPECT_EQ(device->GetRefCount(), held);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// Only another command list replaces the list; a dataset, a number, a
// control or the list itself leave it.
TEST_F(AsyncTyrseTest, CommandListTakesOnlyAnotherList)
{
    if (!Start())
        return;
    Cy_ObjectPtrT<Cy_AsyncTyrseCommandControls> first = device->GetCommandList();
    Cy_ObjectPtrT<Cy_NormalDatasetObject> dataset = new Cy_NormalDatasetObject;
    Cy_ObjectPtrT<Cy_AsyncTyrseCommandControl> control = new Cy_AsyncTyrseCommandControl;
    Cy_Variant datasetValue, controlValue, sameValue;
    datasetValue.SetObject(dataset.Get(), 0);
    controlValue.SetObject(control.Get(), 0);
    sameValue.SetObject(first.Get(), 0);
    for (const Cy_Variant* value : {&datasetValue, &controlValue, &sameValue}) {
        EXPECT_EQ(Write(*device, "commandlist", *value), 0);
        EXPECT_EQ(device->GetCommandList(), first.Get());
    }
    EXPECT_EQ(Write(*device, "commandlist", Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(device->GetCommandList(), first.Get());

    Cy_ObjectPtrT<Cy_AsyncTyrseCommandControls> second = new Cy_AsyncTyrseCommandControls;
    Cy_Variant secondValue;
    secondValue.SetObject(second.Get(), 0);
    const int32_t count = second->GetRefCount();
    EXPECT_EQ(Write(*device, "commandlist", secondValue), 0);
    EXPECT_EQ(device->GetCommandList(), second.Get());
    EXPECT_EQ(second->GetRefCount(), count + 1) << "the shell holds the list it took";
    Cy_Variant read;
    ASSERT_EQ(device->GetProperty(Cy_XString("commandlist"), read), 0);
    EXPECT_EQ(read.Deref().ToObject(), second.Get());
}

// The list answers every name, storing nothing; a control reads its
// defaults and refuses writes.
TEST_F(AsyncTyrseTest, CommandListAndControl)
{
    if (!Start())
        return;
    Cy_AsyncTyrseCommandControls& list = *device->GetCommandList();
    Cy_Variant value;
    EXPECT_EQ(list.GetProperty(Cy_XString("nosuchname"), value), 0);
    EXPECT_EQ(list.SetProperty(Cy_XString("nosuchname"), TextValue("x")), 0);
    EXPECT_EQ(list.SetProperty(Cy_XString("length"), Cy_Variant(int32_t(4))), 0);
    EXPECT_EQ(Read(list, "length"), "0");
    EXPECT_TRUE(list.IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));

    Cy_ObjectPtrT<Cy_AsyncTyrseCommandControl> control = new Cy_AsyncTyrseCommandControl;
    struct Row {
        const char* property;
        int32_t typeCode;
        const char* description;
        const char* read;
    } const rows[] = {
        {"messagetype", 1, "messagetype Property", ""}, {"messagekey", 1, "messagekey Property", ""},
        {"objform", 5, "formobj Property", "undefined"},       {"objdataset", 1, "datasetid Property", ""},
        {"type", 1, "type Property", ""},               {"callback", 1, "callback Property", ""},
        {"row", 0, "row Property", "0"},                {"check", 2, "check Property", "false"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        const _MAP_OBJPROP_INFO* found = control->FindObjPropInfo(row.property);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->info.typeCode, row.typeCode);
        EXPECT_STREQ(found->info.helpText, row.description);
        EXPECT_EQ(Read(*control, row.property), row.read);
        EXPECT_NE(Write(*control, row.property, TextValue("1")), 0);
        EXPECT_EQ(Read(*control, row.property), row.read);
    }
}

// Both infos, made by script through their class objects, carry a command
// control of their own that scripts know by its registered name and that
// reads its defaults.
TEST_F(AsyncTyrseTest, InfosCarryACommandControlEach)
{
    if (!Start())
        return;
    std::vector<Cy_ObjectPtr> made;
    for (const char* name : {"TyrseEventInfo", "TyrseErrorEventInfo", "TyrseEventInfo"}) {
        Cy_ClassObjectBase* infoClass = app.Registry().Find(name);
        ASSERT_NE(infoClass, nullptr) << name;
        made.emplace_back(infoClass->CreateInstanceObject());
        ASSERT_TRUE(made.back()) << name;
    }
    const Cy_AsyncTyrseCommandControl* controls[] = {
        &dynamic_cast<Cy_AsyncTyrseEventInfo&>(*made[0]).commandcontrol,
        &dynamic_cast<Cy_AsyncTyrseErrorEventInfo&>(*made[1]).commandcontrol,
        &dynamic_cast<Cy_AsyncTyrseEventInfo&>(*made[2]).commandcontrol,
    };
    EXPECT_NE(controls[0], controls[2]) << "each info has its own";
    for (const Cy_AsyncTyrseCommandControl* control : controls) {
        EXPECT_STREQ(control->GetTypeName(), "TyrseCommandControl");
        EXPECT_TRUE(control->IsInstanceOf(Cy_ContentsItem_Interface::_TypeCode()));
        EXPECT_EQ(Read(*control, "messagetype"), "");
        EXPECT_EQ(Read(*control, "row"), "0");
        EXPECT_EQ(Read(*control, "check"), "false");
    }
}

TEST_F(AsyncTyrseTest, MobileCompletions)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsuccess"));
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    {
        device_test::MobileMode mobile;
        const auto* info = device_test::PostForInfo<Cy_AsyncHttpObjectEventInfo>(
            app, log, device, Cy_AsyncTyrse::kMsgSuccess, std::vector<Cy_Variant>{Cy_Variant(int32_t(7))},
            "onsuccess");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, 7);
    }
    const device_test::ErrorRow errors[] = {
        {true, {Cy_Variant(int32_t(5)), TextValue("x")}, 5, "x"},
        {true, {TextValue("5"), TextValue("x")}, 0, ""},
        {false, {Cy_Variant(int32_t(5)), TextValue("x")}, 0, ""},
    };
    device_test::ExpectErrorRows<Cy_AsyncHttpObjectErrorEventInfo>(app, log, device, Cy_AsyncTyrse::kMsgError,
                                                                    "onerror", errors);
}

}  // namespace
