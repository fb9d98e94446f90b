// A device class made for the tests of the shared device-object machinery,
// so they need no real family: "TestDevice" with two events and three
// message rows, its two event infos, and a recorder that counts what fires.
// Its numbers lie above the window's own codes and the device families',
// where the platform window hands a message to its target.
//
//   start(nTag)     completes with ondone (4101); the tag must be a whole
//                   number, anything else answers false and posts nothing
//   fail()          completes with onerror (4102)
//
// In mobile mode 4101 copies one integer into the info's tag (default -1)
// and 4102 takes the error form (statuscode, errormsg). Number 4101 has two
// rows: the later one is the handler that runs.
//
// Include this header in one source file of a program: it defines the
// classes' class objects and maps. It needs no test framework, so the
// benchmark uses it too.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_TestDeviceEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TestDeviceEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t tag = -1;
};

class Cy_TestDeviceErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TestDeviceErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t statuscode = 0;
    Cy_XString errormsg;
};

class Cy_TestDevice : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_TestDevice)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    static constexpr int kOnDone = 0;
    static constexpr int kOnError = 1;
    static constexpr int32_t kDoneNumber = 4101;
    static constexpr int32_t kErrorNumber = 4102;

    const char* GetTypeName() const override { return _TypeName(); }

    int32_t method_start(const Cy_Variant* args, int argc, Cy_Variant& result)
    {
        result.SetBoolean(false);
        if (const int32_t code = CheckArgCount(argc, 1, 1))
            return code;
        if (!CanPost(kOnDone))
            return 0;
        const Cy_PostedValues values(args, argc);
        if (!values.Is(0, Cy_PostedValues::Kind::Int))
            return 0;
        result.SetBoolean(Post(kDoneNumber, {Cy_Variant(values.Int(0))}) == 0);
        return 0;
    }

    int32_t method_fail(const Cy_Variant*, int argc, Cy_Variant& result)
    {
        result.SetBoolean(false);
        if (const int32_t code = CheckArgCount(argc, 0, 0))
            return code;
        if (!CanPost(kOnError))
            return 0;
        result.SetBoolean(Post(kErrorNumber) == 0);
        return 0;
    }

    // Posts through window instead of the application's: the seam for a
    // window that refuses the message.
    int32_t PostThrough(Cy_Window* window) { return Post(window, kDoneNumber, {Cy_Variant(int32_t(7))}); }

    int32_t msg_done(const Cy_Variant* values, int count, Cy_Variant&)
    {
        ++delivered;
        return Deliver<Cy_TestDeviceEventInfo>(kOnDone, values, count,
                                               [](Cy_TestDeviceEventInfo& info, const Cy_PostedValues& posted) {
                                                   if (posted.Matches({Cy_PostedValues::Kind::Int}))
                                                       info.tag = posted.Int(0);
                                               });
    }

    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant&)
    {
        ++delivered;
        return DeliverError<Cy_TestDeviceErrorEventInfo>(kOnError, values, count);
    }

    // The earlier row of 4101, which the later one replaces.
    int32_t msg_replaced(const Cy_Variant*, int, Cy_Variant&)
    {
        ++replacedCalls;
        return 0;
    }

    // Messages that reached a handler of this object, events or not.
    int delivered = 0;
    int replacedCalls = 0;
};

// What fired, in order, with the fields of the two test infos ("ondone -1",
// "onerror 1101 text").
class Cy_EventRecorder : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        if (auto* done = dynamic_cast<Cy_TestDeviceEventInfo*>(info))
            lines.push_back("ondone " + std::to_string(done->tag));
        else if (auto* error = dynamic_cast<Cy_TestDeviceErrorEventInfo*>(info))
            lines.push_back("onerror " + std::to_string(error->statuscode) + " " +
                            std::string(error->errormsg.GetString() ? error->errormsg.GetString() : "",
                                        size_t(error->errormsg.GetLength())));
        else
            lines.push_back(info ? info->GetTypeName() : "no info");
        return 0;
    }

    // Adds a recording handler to the event of slot index of device;
    // false when the event could not be made.
    bool Watch(Cy_DeviceObject& device, int index, const char* name)
    {
        Cy_EventObject* event = device.EventAt(index, name);
        return event && event->AddHandler(this, CyEventHandler(&Cy_EventRecorder::OnEvent)) >= 0;
    }

    std::vector<std::string> lines;
};

namespace test_device_rows {

using D = Cy_TestDevice;

constexpr _MAP_OBJPROP_INFO kDoneInfoRows[] = {
    CyDeviceProp<CyReadMember<&Cy_TestDeviceEventInfo::tag>>("tag", CY_DEVICE_TYPE_INT, "Tag Property", "", nullptr,
                                                              0, 16, CY_DEVICE_CATEGORY_INFO),
};
constexpr _MAP_OBJPROP_INFO kErrorInfoRows[] = {
    CyDeviceProp<CyReadMember<&Cy_TestDeviceErrorEventInfo::statuscode>>(
        "statuscode", CY_DEVICE_TYPE_INT, "Statuscode Property", "", nullptr, 0, 16, CY_DEVICE_CATEGORY_INFO),
    CyDeviceProp<CyReadMember<&Cy_TestDeviceErrorEventInfo::errormsg>>(
        "errormsg", CY_DEVICE_TYPE_TEXT, "Errormsg Property", "", nullptr, 0, 16, CY_DEVICE_CATEGORY_INFO),
};
constexpr _MAP_OBJPROP_INFO kDeviceRows[] = {
    CyDeviceEvent<D::kOnDone, "ondone">("ondone(obj:Object, e:lumetra.TestDeviceEventInfo)"),
    CyDeviceEvent<D::kOnError, "onerror">("onerror(obj:Object, e:lumetra.TestDeviceErrorEventInfo)"),
};
constexpr _MAP_OBJMETHOD_INFO kDeviceMethods[] = {
    CyDeviceMethod<&D::method_start>("start", 1, "start(nTag)"),
    CyDeviceMethod<&D::method_fail>("fail", 0, "fail()"),
};
constexpr _MAP_OBJMESSAGE_INFO kDeviceMessages[] = {
    CyDeviceMessage<&D::msg_replaced>(D::kDoneNumber, "ondone"),
    CyDeviceMessage<&D::msg_error>(D::kErrorNumber, "onerror"),
    CyDeviceMessage<&D::msg_done>(D::kDoneNumber, "ondone"),
};

}  // namespace test_device_rows

CY_IMPLEMENT_CLASS_OBJECT(Cy_TestDeviceEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TestDeviceEventInfo, Cy_EventInfo, test_device_rows::kDoneInfoRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_TestDeviceErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TestDeviceErrorEventInfo, Cy_EventInfo, test_device_rows::kErrorInfoRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_TestDevice, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TestDevice, Cy_DeviceObject, test_device_rows::kDeviceRows,
                         test_device_rows::kDeviceMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_TestDevice, test_device_rows::kDeviceMessages)
