// The event infos of forms, frames and the application as scripts and the
// firing code see them: their names and registration, their member rows,
// what their getters answer, the close info's owner, and infos handed
// through real firings (each firing with a fresh info).
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CopyDataEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_InitEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_OrientationChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TimerEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_UserNotifyEventInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct InfoClass {
    const char* scriptName;  // null: not registered
    const char* typeName;
    Cy_ClassObjectBase* classObject;
    int32_t status;
    const char* base;  // the nearest named base
};

std::vector<InfoClass> InfoClasses()
{
    return {
        {"InitEventInfo", "Cy_InitEventInfo", Cy_InitEventInfo::GetClassObject(), 0x11, "Cy_EventInfo"},
        {"LoadEventInfo", "Cy_LoadEventInfo", Cy_LoadEventInfo::GetClassObject(), 0x11, "Cy_EventInfo"},
        {"CloseEventInfo", "Cy_CloseEventInfo", Cy_CloseEventInfo::GetClassObject(), 0x11, "Cy_EventInfo"},
        {"SysCommandEventInfo", "Cy_SysCommandEventInfo", Cy_SysCommandEventInfo::GetClassObject(), 0,
         "Cy_EventInfo"},
        {"ActivateEventInfo", "Cy_ActivateEventInfo", Cy_ActivateEventInfo::GetClassObject(), 0, "Cy_EventInfo"},
        {"OrientationChangeEventInfo", "Cy_OrientationChangeEventInfo",
         Cy_OrientationChangeEventInfo::GetClassObject(), 0x11, "Cy_EventInfo"},
        {"TimerEventInfo", "Cy_TimerEventInfo", Cy_TimerEventInfo::GetClassObject(), 0x11, "WinMsgEventInfo"},
        {"ErrorEventInfo", "Cy_ErrorEventInfo", Cy_ErrorEventInfo::GetClassObject(), 0x11, "Cy_EventInfo"},
        {nullptr, "Cy_UserNotifyEventInfo", Cy_UserNotifyEventInfo::GetClassObject(), 0, "Cy_EventInfo"},
        {"DeviceButtonEventInfo", "Cy_DeviceButtonEventInfo", Cy_DeviceButtonEventInfo::GetClassObject(), 0,
         "Cy_EventInfo"},
        {"LayoutChangeEventInfo", "Cy_LayoutChangeEventInfo", Cy_LayoutChangeEventInfo::GetClassObject(), 0,
         "Cy_EventInfo"},
        {"CopyDataEventInfo", "Cy_CopyDataEventInfo", Cy_CopyDataEventInfo::GetClassObject(), 0, "WinMsgEventInfo"},
    };
}

int32_t TableIndex(const Cy_InnerClassExports& table, const char* name)
{
    for (int32_t index = 0; index < table.getCount(); ++index)
        if (std::strcmp(table.getName(index), name) == 0)
            return index;
    return -1;
}

template <class Info>
Cy_ObjectPtrT<Info> Make()
{
    return Cy_ObjectPtrT<Info>(static_cast<Info*>(Info::GetClassObject()->CreateInstanceObject()));
}

Cy_Variant Read(Cy_Object* info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString(name), value), 0) << name;
    return value;
}

std::string Text(const Cy_Variant& value)
{
    return value.ToString().GetString();
}

}  // namespace

TEST(Cy_FormEventInfo, ClassesAreNamedRegisteredAndKnowTheirBases)
{
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    for (const InfoClass& c : InfoClasses()) {
        ASSERT_NE(c.classObject, nullptr) << c.typeName;
        EXPECT_STREQ(c.classObject->GetTypeName(), (std::string(c.typeName) + "ClassObject").c_str());
        EXPECT_EQ(c.classObject->GetClassFlags(), 1u) << c.typeName;
        Cy_ObjectPtr instance(c.classObject->CreateInstanceObject());
        ASSERT_TRUE(instance) << c.typeName;
        EXPECT_STREQ(instance->GetTypeName(), c.typeName);
        EXPECT_EQ(instance->GetClassObjectBase(), c.classObject) << c.typeName;
        for (const char* name : {c.typeName, c.base, "Cy_EventInfo"})
            EXPECT_EQ(instance->IsInstanceOf(name), 1) << c.typeName << " is " << name;
        EXPECT_EQ(instance->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1) << c.typeName;
        EXPECT_EQ(instance->IsInstanceOf("CharMsgEventInfo"), 0) << c.typeName;

        if (!c.scriptName) {
            EXPECT_EQ(TableIndex(table, c.typeName + 3), -1) << c.typeName;
            continue;
        }
        const int32_t index = TableIndex(table, c.scriptName);
        ASSERT_GE(index, 0) << c.scriptName;
        EXPECT_EQ(table.create(index), c.classObject) << c.scriptName;
        EXPECT_EQ(table.getStatus(index), c.status) << c.scriptName;
        EXPECT_EQ(table.getGroup(index), 2) << c.scriptName;
    }
}

TEST(Cy_FormEventInfo, ScriptNamesResolveInAnApplicationsRegistry)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> platform(new Cy_PlatformGlobal);
    ASSERT_EQ(platform->InitClassRegistry(), 0);
    Cy_ClassObjectManager& registry = platform->GetClassObjectManager();
    for (const InfoClass& c : InfoClasses()) {
        if (!c.scriptName)
            continue;
        Cy_ClassObjectBase* found = registry.Request(c.scriptName, "", 1);
        EXPECT_EQ(found, c.classObject) << c.scriptName;
        // A registered class's instances carry the name it was registered
        // under, and their type tests follow it.
        Cy_ObjectPtr instance(c.classObject->CreateInstanceObject());
        EXPECT_STREQ(instance->GetTypeName(), c.classObject->GetClassName());
        EXPECT_EQ(instance->IsInstanceOf(c.classObject->GetClassName()), 1) << c.scriptName;
        EXPECT_EQ(instance->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1) << c.scriptName;
    }
    platform->Close();
}

TEST(Cy_FormEventInfo, PropertyRowsCarryTheirWordsAndTexts)
{
    struct Row {
        Cy_ClassObjectBase* classObject;
        const char* name;
        int32_t typeCode;
        const char* defaultText;
        const char* helpText;
        int32_t wordAfterSetter;
        int32_t wordBeforeFlags;
        bool writable;
    };
    const Row rows[] = {
        {Cy_LoadEventInfo::GetClassObject(), "url", 1, "", "url Property", -1, 1, false},
        {Cy_CloseEventInfo::GetClassObject(), "fromobject", 100, "0", "", 0, 1, false},
        {Cy_CloseEventInfo::GetClassObject(), "fromreferenceobject", 100, "0", "", 0, 1, false},
        {Cy_SysCommandEventInfo::GetClassObject(), "systemcommand", 1, "1", "systemcommand Property", -1, 0, false},
        {Cy_ActivateEventInfo::GetClassObject(), "state", 0, "1", "nstate Property", -1, 1, false},
        {Cy_OrientationChangeEventInfo::GetClassObject(), "orientation", 0, "1", "orientation Property", -1, 1,
         false},
        {Cy_TimerEventInfo::GetClassObject(), "timerid", 0, "", "timerid Property", -1, 1, false},
        {Cy_ErrorEventInfo::GetClassObject(), "errorobj", 100, "", "errorobj Property", -1, 1, true},
        {Cy_ErrorEventInfo::GetClassObject(), "errortype", 1, "", "errortype Property", -1, 1, true},
        {Cy_ErrorEventInfo::GetClassObject(), "errormsg", 1, "", "errormsg Property", -1, 1, true},
        {Cy_ErrorEventInfo::GetClassObject(), "statuscode", 0, "", "statuscode Property", -1, 1, true},
        {Cy_ErrorEventInfo::GetClassObject(), "requesturi", 1, "", "requesturi Property", -1, 1, true},
        {Cy_ErrorEventInfo::GetClassObject(), "locationuri", 1, "", "locationuri Property", -1, 1, true},
        {Cy_UserNotifyEventInfo::GetClassObject(), "notifyid", 0, "", "notifyid Property", -1, 0, false},
        {Cy_UserNotifyEventInfo::GetClassObject(), "message", 1, "", "message Property", -1, 0, false},
        {Cy_DeviceButtonEventInfo::GetClassObject(), "button", 0, "", "devicebutton Property", -1, 0, false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "oldlayout", 1, "", "oldlayout Property", -1, 1, false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "newlayout", 1, "", "newlayout Property", -1, 1, false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "oldlayoutwidth", 1, "", "oldlayoutwidth Property", -1, 1,
         false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "oldlayoutheight", 1, "", "oldlayoutheight Property", -1, 1,
         false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "newlayoutwidth", 1, "", "newlayoutwidth Property", -1, 1,
         false},
        {Cy_LayoutChangeEventInfo::GetClassObject(), "newlayoutheight", 1, "", "newlayoutheight Property", -1, 1,
         false},
        {Cy_CopyDataEventInfo::GetClassObject(), "length", 0, "0", "", 0, 0, false},
        {Cy_CopyDataEventInfo::GetClassObject(), "data", 1, "0", "", 0, 0, false},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtr info(row.classObject->CreateInstanceObject());
        _MAP_OBJPROP_INFO* found = info->FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->item.kind, uint32_t(CY_MAP_PROPERTY)) << row.name;
        EXPECT_EQ(found->info.callKind, 1) << row.name;
        EXPECT_EQ(found->info.typeCode, row.typeCode) << row.name;
        EXPECT_STREQ(found->info.defaultText, row.defaultText) << row.name;
        EXPECT_STREQ(found->info.helpText, row.helpText) << row.name;
        EXPECT_STREQ(found->info.typeName, "") << row.name;
        EXPECT_EQ(found->info.propertyId, row.wordAfterSetter) << row.name;
        EXPECT_EQ(found->info.designFlag, row.wordBeforeFlags) << row.name;
        EXPECT_EQ(found->info.flags, 0u) << row.name;
        EXPECT_EQ(found->info.category, 8) << row.name;
        EXPECT_EQ(CyHasSetter(&found->info), row.writable) << row.name;
        if (!row.writable) {
            // What a script's assignment meets.
            EXPECT_EQ(info->InvokeSetProperty(&found->info, Cy_Variant(int32_t(5))), CY_E_READONLY_PROPERTY)
                << row.name;
        }
    }
}

TEST(Cy_FormEventInfo, OwnRowsComeFirstThenTheInheritedOnes)
{
    const auto names = [](Cy_Object* info) {
        std::vector<std::string> listed;
        Cy_XString name;
        for (int index = info->GetNextEnumerable(-1, name, 1); index >= 0;
             index = info->GetNextEnumerable(index, name, 1))
            listed.push_back(name.GetString());
        return listed;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Make<Cy_InitEventInfo>().Get()), (Names{"eventid", "fromobject", "fromreferenceobject"}));
    // An orientation never has a value, yet scripts see the property.
    EXPECT_EQ(names(Make<Cy_OrientationChangeEventInfo>().Get()),
              (Names{"orientation", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(names(Make<Cy_CopyDataEventInfo>().Get()),
              (Names{"length", "data", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(names(Make<Cy_CloseEventInfo>().Get()), (Names{"fromobject", "fromreferenceobject", "eventid"}));
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> plain(new Cy_WinMsgEventInfo(nullptr));
    EXPECT_EQ(names(plain.Get()), (Names{"eventid", "fromobject", "fromreferenceobject"}));
}

TEST(Cy_FormEventInfo, GettersAnswerTheirFieldsOrNoValue)
{
    auto command = Make<Cy_SysCommandEventInfo>();
    const std::pair<int32_t, const char*> commands[] = {
        {0xF030, "maximize"}, {0xF020, "minimize"}, {0xF120, "restore"}, {0xF060, nullptr}, {0, nullptr}};
    for (const auto& [code, text] : commands) {
        command->SetCommand(code);
        const Cy_Variant value = Read(command.Get(), "systemcommand");
        if (text) {
            EXPECT_EQ(Text(value), text) << code;
        } else {
            EXPECT_TRUE(value.IsEmpty()) << code;
        }
    }

    auto activate = Make<Cy_ActivateEventInfo>();
    for (const auto& [state, expected] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{7, 1}}) {
        activate->SetState(state);
        const Cy_Variant value = Read(activate.Get(), "state");
        EXPECT_EQ(value.GetTag(), CY_VT_BOOLEAN) << state;
        EXPECT_EQ(value.ToBoolean(), expected) << state;
    }

    EXPECT_TRUE(Read(Make<Cy_OrientationChangeEventInfo>().Get(), "orientation").IsEmpty());
    // A timer info made through its class object (as a script makes one).
    EXPECT_EQ(Read(Make<Cy_TimerEventInfo>().Get(), "timerid").ToInt32(), -1);

    auto copy = Make<Cy_CopyDataEventInfo>();
    const Cy_Variant noData = Read(copy.Get(), "data");
    EXPECT_EQ(noData.GetTag(), CY_VT_STRING);
    EXPECT_EQ(Text(noData), "");
    copy->SetData(Cy_XString("payload"));
    copy->SetLength(12);
    EXPECT_EQ(Text(Read(copy.Get(), "data")), "payload");
    EXPECT_EQ(Read(copy.Get(), "length").ToInt32(), 12);

    auto load = Make<Cy_LoadEventInfo>();
    load->SetUrl(Cy_XString("Base::main.xfdl"));
    EXPECT_EQ(Text(Read(load.Get(), "url")), "Base::main.xfdl");

    auto notify = Make<Cy_UserNotifyEventInfo>();
    notify->SetNotifyId(3);
    notify->SetMessage(Cy_XString("ready"));
    EXPECT_EQ(Read(notify.Get(), "notifyid").ToInt32(), 3);
    EXPECT_EQ(Text(Read(notify.Get(), "message")), "ready");

    auto device = Make<Cy_DeviceButtonEventInfo>();
    device->SetButton(27);
    EXPECT_EQ(Read(device.Get(), "button").ToInt32(), 27);

    auto layout = Make<Cy_LayoutChangeEventInfo>();
    layout->oldLayout = Cy_XString("default");
    layout->newLayout = Cy_XString("narrow");
    layout->oldLayoutWidth = Cy_XString("1024");
    layout->oldLayoutHeight = Cy_XString("768");
    layout->newLayoutWidth = Cy_XString("480");
    layout->newLayoutHeight = Cy_XString("800");
    const std::pair<const char*, const char*> texts[] = {
        {"oldlayout", "default"},   {"newlayout", "narrow"},     {"oldlayoutwidth", "1024"},
        {"oldlayoutheight", "768"}, {"newlayoutwidth", "480"}, {"newlayoutheight", "800"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(Text(Read(layout.Get(), name)), text) << name;
}

TEST(Cy_FormEventInfo, StopPropagationDoesNothingAndSucceeds)
{
    const Cy_ObjectPtr withIt[] = {Cy_ObjectPtr(Make<Cy_CloseEventInfo>().Get()),
                                   Cy_ObjectPtr(Make<Cy_SysCommandEventInfo>().Get()),
                                   Cy_ObjectPtr(Make<Cy_LayoutChangeEventInfo>().Get())};
    for (const Cy_ObjectPtr& info : withIt) {
        const _MAP_OBJMETHOD_INFO* row = info->FindObjMethodInfo("stopPropagation");
        ASSERT_NE(row, nullptr) << info->GetTypeName();
        EXPECT_STREQ(row->info.helpText, "stopPropagation()");
        EXPECT_EQ(row->info.methodTag, 0);
        EXPECT_EQ(row->info.methodCount, 0);
        EXPECT_EQ(row->info.methodFlag, 1);
        EXPECT_EQ(row->info.accessFlags, 0u);
        Cy_Variant result(Cy_XString("as passed"));
        EXPECT_EQ(info->CallMethod(Cy_XString("stopPropagation"), nullptr, 0, result), 0);
        EXPECT_EQ(Text(result), "as passed");
        EXPECT_EQ(info->FindObjMethodInfo("preventDefault"), nullptr);
    }
    const Cy_ObjectPtr without[] = {Cy_ObjectPtr(Make<Cy_LoadEventInfo>().Get()),
                                    Cy_ObjectPtr(Make<Cy_ActivateEventInfo>().Get())};
    for (const Cy_ObjectPtr& info : without)
        EXPECT_EQ(info->FindObjMethodInfo("stopPropagation"), nullptr) << info->GetTypeName();

    const _MAP_OBJMETHOD_INFO* hexa = Make<Cy_ErrorEventInfo>()->FindObjMethodInfo("getHexaErrorCode");
    ASSERT_NE(hexa, nullptr);
    EXPECT_STREQ(hexa->info.helpText, "getHexaErrorCode()");
    EXPECT_EQ(hexa->info.methodFlag, 0);
}

TEST(Cy_FormEventInfo, MessageInfosKeepTheirRecordsUncounted)
{
    CY_WINDOW_MESSAGE_ARGUMENT record;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> message(new Cy_WinMsgEventInfo(&record));
    EXPECT_STREQ(message->GetTypeName(), "WinMsgEventInfo");
    EXPECT_EQ(message->IsInstanceOf("WinMsgEventInfo"), 1);
    EXPECT_EQ(message->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1);
    EXPECT_EQ(message->GetMessageArgument(), &record);
    EXPECT_EQ(message->GetObjPropMapCount(), Make<Cy_InitEventInfo>()->GetObjPropMapCount());

    Cy_ObjectPtrT<Cy_CharMsgEventInfo> character(new Cy_CharMsgEventInfo(&record, nullptr));
    EXPECT_STREQ(character->GetTypeName(), "CharMsgEventInfo");
    for (const char* name : {"CharMsgEventInfo", "WinMsgEventInfo", "Cy_EventInfo"})
        EXPECT_EQ(character->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(character->GetMessageArgument(), &record);

    // Made by its class object, a timer info has no record until the
    // firing code gives it one.
    auto timer = Make<Cy_TimerEventInfo>();
    EXPECT_EQ(timer->GetMessageArgument(), nullptr);
    timer->SetMessageArgument(&record);
    EXPECT_EQ(timer->GetMessageArgument(), &record);
}

namespace {

// A firing object whose script-level object is its delegate, and a second
// one that stands for an owner frame.
class Sender : public Cy_Object {
public:
    Cy_Object* GetDerivedObject() const override { return derived; }
    Cy_Object* derived = nullptr;
};

// What a script handler saw of its info.
struct Seen {
    std::string eventId;
    Cy_Object* fromObject = nullptr;
    Cy_Object* fromReferenceObject = nullptr;
    bool hadMark = false;
};

// A script handler: records what it sees, adds the variable "mark" to its
// info, and answers `answer`.
Cy_ObjectPtrT<Cy_JFunctionObject> Handler(Cy_Object* owner, Seen& seen, Cy_Variant answer)
{
    return Cy_ObjectPtrT<Cy_JFunctionObject>(new Cy_JFunctionObject(
        owner, [&seen, answer](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result) {
            if (argc < 2)
                return -1;
            Cy_Object* info = args[1].ToObject();
            seen.eventId = Text(Read(info, "eventid"));
            seen.fromObject = Read(info, "fromobject").ToObject();
            seen.fromReferenceObject = Read(info, "fromreferenceobject").ToObject();
            Cy_Variant mark;
            seen.hadMark = info->GetVariable(Cy_XString("mark"), mark, 0) == 0 && !mark.IsEmpty();
            info->AddVariable(Cy_XString("mark"), Cy_Variant(int32_t(1)));
            result = answer;
            return 0;
        }));
}

Cy_ObjectPtrT<Cy_EventObject> Event(const char* name, Cy_Object* owner, Cy_JFunctionObject* handler)
{
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject);
    event->SetName(name);
    event->AddHandler(owner, handler);
    return event;
}

}  // namespace

TEST(Cy_FormEventInfo, EachCloseEventGetsAFreshInfoStampedWithItsName)
{
    Cy_ObjectPtrT<Sender> form(new Sender);
    Cy_ObjectPtrT<Sender> scriptForm(new Sender);
    form->derived = scriptForm.Get();

    Seen before;
    Seen closing;
    auto beforeHandler = Handler(form.Get(), before, Cy_Variant(int32_t(1)));
    auto closeHandler = Handler(form.Get(), closing, Cy_Variant());
    auto onbeforeclose = Event("onbeforeclose", form.Get(), beforeHandler.Get());
    auto onclose = Event("onclose", form.Get(), closeHandler.Get());

    // A form without an owner frame reports itself as the owner.
    auto first = Make<Cy_CloseEventInfo>();
    first->SetOwner(form.Get());
    EXPECT_EQ(onbeforeclose->FireEvent(form.Get(), first.Get(), 1), 1);
    auto second = Make<Cy_CloseEventInfo>();
    second->SetOwner(form.Get());
    onclose->FireEvent(form.Get(), second.Get(), 0);

    EXPECT_EQ(before.eventId, "onbeforeclose");
    EXPECT_EQ(closing.eventId, "onclose");
    EXPECT_FALSE(closing.hadMark);  // the onbeforeclose handler marked the other info
    EXPECT_EQ(closing.fromObject, scriptForm.Get());
    EXPECT_EQ(closing.fromReferenceObject, form.Get());

    // A false answer refuses the close.
    auto refuse = Handler(form.Get(), before, Cy_Variant(false));
    auto refusing = Event("onbeforeclose", form.Get(), refuse.Get());
    EXPECT_EQ(refusing->FireEvent(form.Get(), Make<Cy_CloseEventInfo>().Get(), 1), 0);
}

TEST(Cy_FormEventInfo, CloseInfoAnswersForItsOwnerOrForTheFiringObject)
{
    Cy_ObjectPtrT<Sender> form(new Sender);
    Cy_ObjectPtrT<Sender> scriptForm(new Sender);
    form->derived = scriptForm.Get();
    Cy_ObjectPtrT<Sender> frame(new Sender);
    Cy_ObjectPtrT<Sender> scriptFrame(new Sender);
    frame->derived = scriptFrame.Get();

    struct Case {
        const char* label;
        Cy_Object* owner;
        Cy_Object* fromObject;
        Cy_Object* fromReferenceObject;
    };
    const Case cases[] = {
        {"owner frame", frame.Get(), scriptFrame.Get(), frame.Get()},
        {"made by script", nullptr, scriptForm.Get(), form.Get()},
    };
    for (const Case& c : cases) {
        Seen seen;
        auto handler = Handler(form.Get(), seen, Cy_Variant());
        auto onclose = Event("onclose", form.Get(), handler.Get());
        auto info = Make<Cy_CloseEventInfo>();
        info->SetOwner(c.owner);
        onclose->FireEvent(form.Get(), info.Get(), 0);
        EXPECT_EQ(seen.fromObject, c.fromObject) << c.label;
        EXPECT_EQ(seen.fromReferenceObject, c.fromReferenceObject) << c.label;
    }
}

TEST(Cy_FormEventInfo, ErrorHandlerReadsBackWhatItWrote)
{
    Cy_ObjectPtrT<Sender> app(new Sender);
    std::string readBack;
    Cy_ObjectPtrT<Cy_JFunctionObject> handler(new Cy_JFunctionObject(
        app.Get(), [&readBack](Cy_Object*, Cy_Object*, const Cy_Variant* args, int, Cy_Variant&) {
            Cy_Object* info = args[1].ToObject();
            EXPECT_EQ(info->SetProperty(Cy_XString("errormsg"), Cy_Variant(Cy_XString("handled"))), 0);
            readBack = Text(Read(info, "errormsg"));
            return 0;
        }));
    auto onerror = Event("onerror", app.Get(), handler.Get());
    auto info = Make<Cy_ErrorEventInfo>();
    info->SetErrorMsg(Cy_XString("formatted"));
    onerror->FireEvent(app.Get(), info.Get(), 0);
    EXPECT_EQ(readBack, "handled");
}
