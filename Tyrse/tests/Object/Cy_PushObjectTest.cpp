// The push client object's script surface: its property rows and the
// values of a new object, the event objects, the channel type and the
// transport it selects, the run-time variables, calls by name and the
// enumeration.
#include "tests/Object/PushObjectFixture.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tyrse_test {
namespace {

struct PropertyCase {
    const char* name;
    int32_t typeCode;
    uint32_t flags;
    int32_t group;
    const char* defaultText;  // null: none
    const char* helpText;
    bool writable;
    const char* newValue;     // what a new object reads, as text
};

const PropertyCase kProperties[] = {
    {"name", 1, 0x20, 8, "", "", true, ""},
    {"timeout", 0, 0, 1, "30", "timeout", true, "30"},
    {"retry", 0, 0, 1, "2", "retry", true, "1"},
    {"userid", 1, 0, 1, "", "userid", true, ""},
    {"sessionid", 1, 0, 1, "", "sessionid", true, ""},
    {"iplist", 1, 0, 1, "", "iplist", true, ""},
    {"layouturl", 1, 0, 1, "", "layouturl", true, ""},
    {"controlretry", 0, 0, 1, "5", "controlretry", true, "5"},
    {"keepalivetime", 0, 0, 1, "30", "keepalivetime", true, "30"},
    {"keeptimeout", 0, 0, 1, "60", "keeptimeout", true, "60"},
    {"debug", 2, 0, 1, "false", "debug", true, "false"},
    {"sess", 2, 0, 1, "false", "sess", true, "false"},
    {"channeltype", 21, 0, 1, "dual", "Push Channel Property", true, "dual"},
    {"errorcode", 0, 0, 1, "0", "errorcode", false, "0"},
    {"errormsg", 1, 0, 1, "", "errormsg", false, ""},
    {"parent", 100, 0x20, 8, "", "parent  Property", false, nullptr},
    {"commandlist", 100, 0x20, 8, nullptr, "commandlist", false, nullptr},
    {"onerror", 37, 0x1000, 6, "", "onerror(obj:Object,e:lumetra.PushErrorEventInfo)", false, nullptr},
    {"onkeepalive", 37, 0x1000, 6, "", "onkeepalive(obj:Object,e:lumetra.PushKeepAliveEventInfo)", false, nullptr},
};

std::string Text(const char* text)
{
    return text ? text : "(none)";
}

TEST_F(PushObjectTest, NineteenPropertyRowsInOrderWithTheirDescriptionsAndANewObjectsValues)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    ASSERT_GE(object->GetObjPropMapCount(), 19);
    int index = 0;
    for (const PropertyCase& c : kProperties) {
        SCOPED_TRACE(c.name);
        const _MAP_OBJPROP_INFO* row = object->GetObjPropInfo(index++);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, c.name);
        EXPECT_EQ(row->item.kind, uint32_t(CY_MAP_PROPERTY));
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.valueType, 0);
        EXPECT_EQ(row->info.propertyId, -1);
        EXPECT_EQ(row->info.designFlag, 0);
        EXPECT_EQ(row->info.typeCode, c.typeCode);
        EXPECT_EQ(row->info.flags, c.flags);
        EXPECT_EQ(row->info.category, c.group);
        EXPECT_EQ(Text(row->info.defaultText), Text(c.defaultText));
        EXPECT_STREQ(row->info.helpText, c.helpText);
        EXPECT_EQ(CyHasSetter(&row->info), c.writable);
        const bool enumerated = std::string(c.name) == "channeltype";
        EXPECT_EQ(row->info.valueTable, enumerated ? static_cast<const void*>(&g_Enum_ChannelType) : nullptr);
        if (c.newValue)
            EXPECT_EQ(std::string(Read(*object, c.name).ToString().GetString()), c.newValue);
    }
    EXPECT_EQ(Read(*object, "timeout").ToInt32(), 30);
    EXPECT_EQ(Read(*object, "retry").ToInt32(), 1);
    EXPECT_FALSE(Read(*object, "debug").ToBoolean());
    EXPECT_EQ(Read(*object, "commandlist").ToObject(), object->GetTransport()->GetCommandList());
}

TEST_F(PushObjectTest, SettingsConvertAsTheirTypeAndReadOnlyRowsRefuseScripts)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    EXPECT_EQ(object->SetProperty(Cy_XString("timeout"), Cy_Variant(Cy_XString("7"))), 0);
    EXPECT_EQ(object->SetProperty(Cy_XString("debug"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(object->SetProperty(Cy_XString("userid"), Cy_Variant(Cy_XString("kim"))), 0);
    EXPECT_EQ(object->GetTimeout(), 7);
    const Cy_PushSettings settings = object->GetSettings();
    EXPECT_EQ(settings.timeout, 7);
    EXPECT_TRUE(settings.debug);
    EXPECT_STREQ(settings.userId.GetString(), "kim");
    EXPECT_EQ(settings.keepTimeout, 60);

    object->SetLastError(-300, Cy_XString("Fail to connect"));
    EXPECT_EQ(Read(*object, "errorcode").ToInt32(), -300);
    EXPECT_STREQ(Read(*object, "errormsg").ToString().GetString(), "Fail to connect");
    // No setter: the script cannot write the last error.
    EXPECT_NE(object->InvokeSetProperty(&object->FindObjPropInfo("errorcode")->info, Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(Read(*object, "errorcode").ToInt32(), -300);
}

TEST_F(PushObjectTest, TheEventObjectsAreMadeOnTheirFirstReadAndNamed)
{
    EXPECT_EQ(object->GetErrorEvent(), nullptr);
    EXPECT_EQ(object->GetKeepAliveEvent(), nullptr);
    const Cy_Variant first = Read(*object, "onerror");
    const Cy_Variant second = Read(*object, "onerror");
    ASSERT_NE(first.ToObject(), nullptr);
    EXPECT_EQ(first.ToObject(), second.ToObject());
    EXPECT_EQ(first.ToObject(), object->GetErrorEvent());
    EXPECT_STREQ(object->GetErrorEvent()->GetName(), "onerror");
    EXPECT_EQ(object->GetKeepAliveEvent(), nullptr);
    EXPECT_STREQ(static_cast<Cy_EventObject*>(Read(*object, "onkeepalive").ToObject())->GetName(), "onkeepalive");
}

TEST_F(PushObjectTest, NineMethodRowsPassOnToTheTransportBesideTheHandlerListMethods)
{
    struct MethodCase {
        const char* name;
        int32_t argumentCount;
    };
    const MethodCase methods[] = {{"connect", 2},     {"disConnect", 0},     {"command", 7},
                                  {"suspend", 0},     {"resume", 0},         {"getCurrentIP", 0},
                                  {"getCurrentPort", 0}, {"mappingdatasetgrid", 0}, {"requestMessage", 0}};
    int index = 0;
    for (const MethodCase& m : methods) {
        const _MAP_OBJMETHOD_INFO* row = object->GetObjMethodInfo(index++);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, m.name);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.methodCount, m.argumentCount) << m.name;
        EXPECT_EQ(row->info.methodTag, 0);
        EXPECT_EQ(row->info.methodFlag, 0);
    }
    EXPECT_STREQ(object->FindObjMethodInfo("command")->info.helpText,
                 "command(command,messageid,messagekey,formobj,datasetobj,type,callback[,row[,check[,"
                 "bactiveformcallback]]])");
    EXPECT_STREQ(object->FindObjMethodInfo("requestMessage")->info.helpText,
                 "requestMessage(messageType : string [ , fromUID : string [ , toUID : string ] ]");
    for (const char* sink : {"addEventHandler", "setEventHandler", "removeEventHandler", "findEventHandler",
                             "clearEventHandler", "addEventHandlerLookup"})
        EXPECT_NE(object->FindObjMethodInfo(sink), nullptr) << sink;

    // Carried out by the transport: the placeholder answers 0 with nothing.
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    Cy_Variant result;
    EXPECT_EQ(object->CallMethod(Cy_XString("getCurrentPort"), nullptr, 0, result), 0);
}

// --- channel type ----------------------------------------------------------------

struct ChannelCase {
    const char* definition;   // the definition element, or null
    const char* written;      // what a script sets afterwards, or null
    const char* reads;
    bool single;
};

const ChannelCase kChannels[] = {
    {nullptr, nullptr, "dual", false},
    {"<Tyrse id=\"push\"/>", nullptr, "dual", false},
    {"<Tyrse id=\"push\" channeltype=\"single\"/>", nullptr, "single", true},
    {"<Tyrse id=\"push\" channeltype=\"SINGLE\"/>", nullptr, "single", true},
    {"<Tyrse id=\"push\" channeltype=\"bogus\"/>", nullptr, "dual", false},
    {nullptr, "single", "single", true},
    {nullptr, "Single", "single", true},
    {nullptr, "bogus", "dual", false},
    {nullptr, "", "dual", false},
    {nullptr, "dual", "dual", false},
};

TEST_F(PushObjectTest, TheChannelTypeTextChoosesTheTransportAndABadNameReadsDual)
{
    for (const ChannelCase& c : kChannels) {
        SCOPED_TRACE(std::string(Text(c.definition)) + " / " + Text(c.written));
        Cy_ObjectPtrT<Cy_PushObject> push = MakePushObject();
        ASSERT_EQ(CreatePushObject(*push, nullptr, c.definition), 0);
        // The transport made at creation carries the command-control list.
        const bool replaced = c.written || (c.definition && std::strstr(c.definition, "channeltype"));
        if (c.written)
            ASSERT_EQ(push->SetProperty(Cy_XString("channeltype"), Cy_Variant(Cy_XString(c.written))), 0);
        EXPECT_STREQ(Read(*push, "channeltype").ToString().GetString(), c.reads);
        Cy_PushTransport* transport = push->GetTransport();
        ASSERT_NE(transport, nullptr);
        EXPECT_EQ(dynamic_cast<Cy_PushSingleObject*>(transport) != nullptr, c.single);
        EXPECT_EQ(dynamic_cast<Cy_PushDualObject*>(transport) != nullptr, !c.single);
        EXPECT_EQ(transport->GetOwner(), static_cast<Cy_PushOwner*>(push.Get()));
        EXPECT_EQ(transport->GetCommandList() != nullptr, !replaced);
        push->OnDestroy();
    }
}

// --- variables -------------------------------------------------------------------

int32_t g_calls = 0;
Cy_Object* g_calledThis = nullptr;
int32_t g_firstArgument = 0;

int32_t RecordCall(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    ++g_calls;
    g_calledThis = self;
    g_firstArgument = argc > 0 ? args[0].ToInt32() : -1;
    result.Set(int32_t(99));
    return 0;
}

const _MAP_NATIVEFUNC_INFO kRecordCall = {15, "recordCall", &RecordCall, 1, "recordCall(n)"};

TEST_F(PushObjectTest, AddingAPresentVariableKeepsItsPlaceAndTakesValueAndAttributes)
{
    EXPECT_EQ(object->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(1)), 0), 0);
    EXPECT_EQ(object->AddVariable(Cy_XString("b"), Cy_Variant(int32_t(2)), 0), 0);
    EXPECT_EQ(object->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(3)), 0x103), 0);
    EXPECT_EQ(object->GetVariableAttributes(Cy_XString("a")), 3);
    EXPECT_TRUE(object->HasVariableHighAttributes(Cy_XString("a")));
    EXPECT_EQ(object->GetVariableAttributes(Cy_XString("b")), 0);

    Cy_Variant value;
    ASSERT_EQ(object->GetVariable(Cy_XString("a"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 3);
    EXPECT_EQ(object->SetVariable(Cy_XString("b"), Cy_Variant(int32_t(20))), 0);
    ASSERT_EQ(object->GetVariable(Cy_XString("b"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 20);

    // Found by name after the members, as a reference to the variable.
    Cy_Object::_InvokeFuncInfo info{};
    Cy_Variant holder;
    EXPECT_EQ(object->GetObjectByName(Cy_XString("b"), &holder, info, 0), 1);
    EXPECT_EQ(holder.Deref().ToInt32(), 20);
    EXPECT_EQ(object->GetObjectByName(Cy_XString("timeout"), &holder, info, 0), 17);
    EXPECT_EQ(object->GetObjectByName(Cy_XString("nothing"), &holder, info, 0), -1);

    // "a" stays first among the variables: enumeration lists the
    // properties, then the visible variables (a is hidden now), then ends.
    const int properties = object->GetObjPropMapCount();
    std::vector<std::string> names;
    Cy_XString name;
    for (int at = object->GetNextEnumerable(-1, name, 0); at != -2; at = object->GetNextEnumerable(at, name, 0))
        names.push_back(name.GetString());
    ASSERT_EQ(int(names.size()), properties + 1);
    EXPECT_EQ(names.front(), "name");
    EXPECT_EQ(names[18], "onkeepalive");
    EXPECT_EQ(names.back(), "b");
    EXPECT_EQ(object->GetNextEnumerable(properties + 1, name, 0), -2);
    EXPECT_STREQ(name.GetString(), "");
    EXPECT_EQ(object->GetNextEnumerable(-5, name, 0), -2);

    // Skipping: the hidden-flagged rows (0x20 carries none of 0x88 or
    // 0x30000) stay; the enumeration reaches the variable from before it.
    EXPECT_EQ(object->GetNextEnumerable(properties - 1, name, 1), properties + 1);
    EXPECT_STREQ(name.GetString(), "b");
}

TEST_F(PushObjectTest, DeletingRefusesAFixedVariableAndAnUnknownName)
{
    ASSERT_EQ(object->DelVariable(Cy_XString("none")), -5);
    ASSERT_EQ(object->AddVariable(Cy_XString("fixed"), Cy_Variant(int32_t(1)), 2), 0);
    ASSERT_EQ(object->AddVariable(Cy_XString("free")), 0);
    EXPECT_EQ(object->DelVariable(Cy_XString("fixed")), -1);
    Cy_Variant value;
    EXPECT_EQ(object->GetVariable(Cy_XString("fixed"), value, 0), 0);
    EXPECT_EQ(object->DelVariable(Cy_XString("free")), 0);
    EXPECT_NE(object->GetVariable(Cy_XString("free"), value, 0), 0);
    EXPECT_EQ(object->DelVariable(Cy_XString("free")), -5);
}

TEST_F(PushObjectTest, CallingAVariableCallsItsScriptFunctionWithTheObjectAsThis)
{
    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject);
    ASSERT_EQ(function->SetNativeFunction(&kRecordCall), 0);
    Cy_Variant held;
    held.SetObject(function.Get(), 0);
    ASSERT_EQ(object->AddVariable(Cy_XString("fn"), held, 0), 0);
    ASSERT_EQ(object->AddVariable(Cy_XString("five"), Cy_Variant(int32_t(5)), 0), 0);

    g_calls = 0;
    const Cy_Variant argument(int32_t(42));
    Cy_Variant result;
    EXPECT_EQ(object->CallMethod(Cy_XString("fn"), &argument, 1, result), 0);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_calledThis, object.Get());
    EXPECT_EQ(g_firstArgument, 42);
    EXPECT_EQ(result.ToInt32(), 99);

    EXPECT_NE(object->CallMethod(Cy_XString("five"), &argument, 1, result), 0);
    EXPECT_EQ(g_calls, 1);
}

// A receive thread that reads until its transport closes (bounded).
uint32_t ReadUntilClosed(void* arg)
{
    auto* transport = static_cast<Cy_PushTransport*>(arg);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!transport->IsClosing() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}

TEST_F(PushObjectTest, DestroyingClosesFirstThenWaitsForTheReceiveThreadAndReleasesTheLists)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("a:1"))), 0);
    (void)object->GetServerKeys();
    ASSERT_EQ(object->GetRecvThread().CreateThread(&ReadUntilClosed, object->GetTransport(), 0, 0, 0), 0);
    const auto started = std::chrono::steady_clock::now();
    object->OnDestroy();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(object->GetRecvThread().IsRunning());
    EXPECT_EQ(object->GetAddressList(), nullptr);
    EXPECT_EQ(object->PickNextAddress(), nullptr);
    EXPECT_EQ(object->GetRecvQueue().GetLiveThreadCount(), 0);
}

}  // namespace
}  // namespace tyrse_test
