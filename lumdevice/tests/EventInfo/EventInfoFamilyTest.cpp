// The forty event infos as one table: each info's class, its class object,
// its own property rows (name, type code, description word, display level)
// over the base's map; then the same table through a running application:
// the registered names, creation by script, and errortype reading empty on
// every error info.
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"
#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"
#include "lumdevice/EventInfo/Cy_SoundEventInfos.h"
#include "lumdevice/EventInfo/Cy_TyrseEventInfos.h"
#include "lumdevice/EventInfo/Cy_UltraLiteEventInfos.h"
#include "lumdevice/EventInfo/Cy_VibrationEventInfos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// One property row as the design tools see it.
struct Row {
    const char* name;
    int32_t type;
    const char* word;
    int32_t display = 16;
};

struct Info {
    const char* scriptName;
    const char* className;
    Cy_ClassObjectBase* (*classObject)();
    const Cy_ObjectMapPtr& (*baseMap)();
    std::vector<Row> rows;

    bool HasErrorType() const
    {
        for (const Row& row : rows)
            if (std::string(row.name) == "errortype")
                return true;
        return false;
    }
};

template <class C>
Cy_ClassObjectBase* ClassObjectOf()
{
    return C::GetClassObject();
}

std::vector<Row> Plus(std::vector<Row> first, const std::vector<Row>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<Row> kErrorForm = {
    {"errortype", 1, "errortype"},
    {"statuscode", 0, "statuscode"},
    {"errormsg", 1, "errormsg"},
};

#define INFO(script, Class, Base) script, #Class, &ClassObjectOf<Class>, &Base::GetPropertyMapList

// Written from the family's table: rows in row order, [type codes], words.
const std::vector<Info>& Family()
{
    static const std::vector<Info> family = {
        {INFO("VibratorEventInfo", Cy_VibrationEventInfo, Cy_EventInfo), {}},
        {INFO("VibratorErrorEventInfo", Cy_VibrationErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("CameraEventInfo", Cy_CameraEventInfo, Cy_EventInfo),
         {{"reason", 1, "Reason"},
          {"url", 1, "Url"},
          {"imagedata", 100, "ImageData"},
          {"imagewidth", 0, "Imagewidth"},
          {"imageheight", 0, "Imageheight"}}},
        {INFO("CameraErrorEventInfo", Cy_CameraErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("CameraCaptureEventInfo", Cy_CameraCaptureEventInfo, Cy_EventInfo),
         {{"capturedata", 100, "CaptureData", 0}}},
        {INFO("SoundEventInfo", Cy_SoundEventInfo, Cy_EventInfo), {}},
        {INFO("SoundErrorEventInfo", Cy_SoundErrorEventInfo, Cy_EventInfo),
         {{"errortype", 1, "errortype"}, {"statuscode", 0, "statuscode"}, {"errormsg", 1, "errormsg", 0}}},
        {INFO("SmsEventInfo", Cy_SmsEventInfo, Cy_EventInfo),
         {{"smsid", 0, "smsid"}, {"phonenumber", 1, "phonenumber"}, {"message", 1, "message"}}},
        {INFO("SmsErrorEventInfo", Cy_SmsErrorEventInfo, Cy_EventInfo),
         Plus({{"smsid", 0, "smsid"}, {"phonenumber", 1, "phonenumber"}, {"message", 1, "message"}}, kErrorForm)},
        {INFO("SmsMessageListEventInfo", Cy_SmsMessageListEventInfo, Cy_EventInfo),
         {{"smsmessages", 100, "smsmessages"}}},
        {INFO("AudioEventInfo", Cy_AudioEventInfo, Cy_EventInfo),
         {{"reason", 1, "Reason"}, {"url", 1, "Url"}, {"currentpos", 1, "CurrentPos"}}},
        {INFO("AudioErrorEventInfo", Cy_AudioErrorEventInfo, Cy_EventInfo),
         Plus(Plus({{"url", 1, "Url"}, {"currentpos", 1, "CurrentPos"}}, kErrorForm), {{"reason", 1, "reason"}})},
        {INFO("GeolocationEventInfo", Cy_GeolocationEventInfo, Cy_EventInfo),
         {{"coords", 100, "Coords"}, {"timestamp", 5, "TimeStamp"}, {"sourcetype", 1, "SourceType"}}},
        {INFO("GeolocationErrorEventInfo", Cy_GeolocationErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("AccelerationEventInfo", Cy_AccelerationEventInfo, Cy_EventInfo),
         {{"xpos", 1, "XPos"},
          {"ypos", 1, "YPos"},
          {"zpos", 1, "ZPos"},
          {"timestamp", 1, "TimeStamp"},
          {"accuracy", 1, "Accuracy"}}},
        {INFO("AccelerationErrorEventInfo", Cy_AccelerationErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("NetworkEventInfo", Cy_NetworkEventInfo, Cy_EventInfo), {}},
        {INFO("NetworkErrorEventInfo", Cy_NetworkErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("ContactSetEventInfo", Cy_ContactSetEventInfo, Cy_EventInfo),
         {{"reason", 1, "Reason"}, {"contacts", 100, "Contacts"}}},
        {INFO("ContactSetErrorEventInfo", Cy_ContactSetErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("ImagePickerEventInfo", Cy_ImagePickerEventInfo, Cy_EventInfo),
         {{"imageurl", 1, "ImageUrl"}, {"imagedata", 1, "ImageData"}, {"imagefile", 5, "imagefile"}}},
        {INFO("ImagePickerErrorEventInfo", Cy_ImagePickerErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("AsyncVFileEventInfo", Cy_AsyncVFileEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"},
          {"textdata", 1, "TextData"},
          {"binarydata", 1, "BinaryData"},
          {"fileattributelist", 1, "FileAttributeList"},
          {"filesize", 0, "FileSize"},
          {"fileisexist", 2, "FileisExist"}}},
        {INFO("AsyncVFileErrorEventInfo", Cy_AsyncVFileErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("LiteDBEventInfo", Cy_AsyncLiteDBEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"}, {"returnvalue", 5, "ReturnValue"}}},
        {INFO("LiteDBErrorEventInfo", Cy_AsyncLiteDBErrorEventInfo, Cy_EventInfo),
         Plus(kErrorForm, {{"ldberrorcode", 0, "lDBerrorcode"}, {"ldberrormsg", 1, "lDBerrormsg"}})},
        {INFO("ExternalAPIEventInfo", Cy_ExternalAPIEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"}, {"recvid", 5, "RecvId"}, {"recvdata", 5, "RecvData"}}},
        {INFO("ExternalAPIErrorEventInfo", Cy_ExternalAPIErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("MapEventInfo", Cy_MapEventInfo, Cy_EventInfo),
         {{"centerlocation", 100, "CenterLocation"}, {"viewmode", 0, "ViewMode"}, {"zoomlevel", 0, "ZoomLevel"}}},
        // The change info shows its base's rows and adds none.
        {INFO("MapChangeEventInfo", Cy_MapChangeEventInfo, Cy_MapEventInfo), {}},
        {INFO("MapErrorEventInfo", Cy_MapErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("MapClickEventInfo", Cy_MapClickEventInfo, Cy_MouseEventInfo), {{"location", 100, "Location"}}},
        {INFO("MapDragEventInfo", Cy_MapDragEventInfo, Cy_DragEventInfo), {{"location", 100, "Location"}}},
        {INFO("AsyncHttpObjectEventInfo", Cy_AsyncHttpObjectEventInfo, Cy_EventInfo), {{"reason", 0, "Reason"}}},
        {INFO("AsyncHttpObjectErrorEventInfo", Cy_AsyncHttpObjectErrorEventInfo, Cy_EventInfo), kErrorForm},
        {INFO("AsyncUltraLiteEventInfo", Cy_AsyncUltraLiteEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"}, {"returnvalue", 5, "ReturnValue"}}},
        {INFO("AsyncUltraLiteSyncEventInfo", Cy_AsyncUltraLiteSyncEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"},
          {"transfertype", 5, "TransferType"},
          {"sentbytes", 0, "SentBytes"},
          {"receivedbytes", 0, "ReceivedBytes"},
          {"ignoredrows", 0, "IgnoredRows"},
          {"sentrows", 0, "SentRows"},
          {"receivedrows", 0, "ReceivedRows"},
          {"tablename", 5, "Tablename"},
          {"totaltables", 0, "TotalTables"},
          {"synctables", 0, "SyncTables"}}},
        {INFO("AsyncUltraLiteErrorEventInfo", Cy_AsyncUltraLiteErrorEventInfo, Cy_EventInfo),
         Plus(kErrorForm, {{"errorcode2", 0, "errorcode2"}, {"errormsg2", 1, "errormsg2"}})},
        {INFO("TyrseEventInfo", Cy_AsyncTyrseEventInfo, Cy_EventInfo),
         {{"reason", 0, "Reason"}, {"serverip", 1, "serverip"}, {"serverport", 0, "serverport"}}},
        {INFO("TyrseErrorEventInfo", Cy_AsyncTyrseErrorEventInfo, Cy_EventInfo),
         Plus(kErrorForm, {{"serverip", 1, "serverip"}, {"serverport", 1, "serverport"}})},
    };
    return family;
}

#undef INFO

// The own rows of every info: read-only rows of category 8 with the
// table's type codes, words and display levels, over the whole base map.
TEST(EventInfoFamily, PropertyRowsFollowTheTable)
{
    ASSERT_EQ(Family().size(), 40u);
    for (const Info& info : Family()) {
        SCOPED_TRACE(info.scriptName);
        Cy_ClassObjectBase* classObject = info.classObject();
        ASSERT_NE(classObject, nullptr);
        Cy_ObjectPtr instance = classObject->CreateInstanceObject();
        ASSERT_TRUE(instance);
        const Cy_ObjectMapPtr& base = info.baseMap();
        EXPECT_EQ(instance->GetObjPropMapCount(), CyObjMapCount(base) + int(info.rows.size()));
        for (const Row& row : info.rows) {
            SCOPED_TRACE(row.name);
            const _MAP_OBJPROP_INFO* found = instance->FindObjPropInfo(row.name);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(CyObjMapFindProp(base, row.name), nullptr) << "an own row, not the base's";
            EXPECT_NE(found->info.getter.byValue, nullptr);
            EXPECT_EQ(found->info.setter.byValue, nullptr);
            EXPECT_EQ(found->info.flags, 0u);
            EXPECT_EQ(found->info.category, 8);
            EXPECT_EQ(found->info.typeCode, row.type);
            EXPECT_EQ(found->info.designFlag, row.display);
            EXPECT_STREQ(found->info.helpText, (std::string(row.word) + " Property").c_str());
            EXPECT_EQ(found->info.valueTable, nullptr);
            EXPECT_STREQ(found->info.defaultText, "");
        }
        // Every base row is there too: the base's map was merged in.
        for (int i = 0; i < CyObjMapCount(base); ++i)
            EXPECT_NE(instance->FindObjPropInfo(CyObjMapPropAt(base, i)->item.name), nullptr);
    }
}

// A script cannot write an info property: there is no setter to call.
TEST(EventInfoFamily, PropertiesRefuseWrites)
{
    Cy_ObjectPtr info = Cy_SmsEventInfo::GetClassObject()->CreateInstanceObject();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SetProperty(Cy_XString("smsid"), Cy_Variant(int32_t(5))), -1);
    Cy_Variant smsid;
    ASSERT_EQ(info->GetProperty(Cy_XString("smsid"), smsid), 0);
    EXPECT_EQ(smsid.ToInt32(), -1);
}

// Class objects: own type name, flag 1, the class's own name before
// registration, the info's property map, instances that hold them, and
// copies that make instances of the same class.
TEST(EventInfoFamily, ClassObjects)
{
    std::set<const Cy_ClassObjectBase*> seen;
    for (const Info& info : Family()) {
        SCOPED_TRACE(info.scriptName);
        Cy_ClassObjectBase* classObject = info.classObject();
        ASSERT_NE(classObject, nullptr);
        EXPECT_TRUE(seen.insert(classObject).second) << "one class object per info";
        EXPECT_STREQ(classObject->GetTypeName(), (std::string(info.className) + "ClassObject").c_str());
        EXPECT_EQ(classObject->GetClassFlags(), 1u);
        EXPECT_STREQ(classObject->GetClassName(), info.className);

        const int32_t held = classObject->GetRefCount();
        {
            Cy_ObjectPtr instance = classObject->CreateInstanceObject();
            ASSERT_TRUE(instance);
            EXPECT_EQ(instance->GetClassObjectBase(), classObject);
            EXPECT_EQ(classObject->GetRefCount(), held + 1);
            EXPECT_STREQ(instance->GetTypeName(), info.className);
            EXPECT_EQ(&classObject->GetInstanceObjPropertyMap(), &instance->GetObjPropertyMap());
            EXPECT_EQ(instance->FindObjMessageInfo(3921), nullptr);
            Cy_Variant result;
            EXPECT_EQ(instance->TranslateObjectMessage(3921, nullptr, 0, result), 0);
        }
        EXPECT_EQ(classObject->GetRefCount(), held) << "the instance let its class object go";

        Cy_ObjectPtrT<Cy_ClassObjectBase> copy = classObject->GetCloneObj();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.Get(), classObject);
        EXPECT_STREQ(copy->GetTypeName(), classObject->GetTypeName());
        EXPECT_STREQ(copy->GetClassName(), classObject->GetClassName());
        EXPECT_EQ(copy->GetClassFlags(), 1u);
        Cy_ObjectPtr made = copy->CreateInstanceObject();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassObjectBase(), copy.Get());
        EXPECT_STREQ(made->GetTypeName(), info.className);
    }
}

// In an application: the table's names are the registered ones, a script
// makes every info by name through its class object, and errortype reads
// as an empty value on every error info.
TEST(EventInfoFamily, ScriptsMakeEveryInfoByName)
{
    device_test::DeviceApplication app;
    if (!device_test::StartOrSkip(app))
        return;
    std::string script =
        "function make(name) { return eval('new ' + name + '()'); }\n"
        "function errortype(name) { var e = make(name); return typeof e.errortype + ':' + e.statuscode + ':' + "
        "(e.errormsg == '') + ':' + e.errortype; }\n";
    Cy_FormBase* form = app.Build("", script);
    ASSERT_NE(form, nullptr);
    for (const Info& info : Family()) {
        SCOPED_TRACE(info.scriptName);
        EXPECT_STREQ(info.classObject()->GetClassName(), info.scriptName);

        Cy_Variant name(Cy_XString(info.scriptName));
        Cy_Variant result;
        ASSERT_EQ(form->CallMethod(Cy_XString("make"), &name, 1, result), 0);
        Cy_Object* made = result.Deref().ToObject();
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->GetTypeName(), info.scriptName);
        EXPECT_TRUE(made->IsInstanceOf(info.scriptName));
        EXPECT_TRUE(made->IsInstanceOf(Cy_EventInfo::_TypeCode()));
        EXPECT_EQ(made->GetClassObjectBase(), info.classObject());

        if (info.HasErrorType()) {
            Cy_Variant answer;
            ASSERT_EQ(form->CallMethod(Cy_XString("errortype"), &name, 1, answer), 0);
            EXPECT_EQ(device_test::Text(answer.Deref().ToString()), "undefined:0:true:undefined");
        }
    }
}

}  // namespace
