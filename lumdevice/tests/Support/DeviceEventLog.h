// What the device tests watch a device object with: native listeners on
// its events that log each firing (event name, sender and the info, held),
// a direct caller of its script members that answers their result codes
// exactly, and checks of its member rows as the design tools read them.
//
//   device_test::EventLog log;
//   log.Listen(*vibrator, "onplay");
//   EXPECT_EQ(device_test::Invoke(*vibrator, "play"), 0);
//   app.PumpPending();
//   EXPECT_EQ(log.Names(), "onplay");
#pragma once

#include "tests/Support/DeviceApplication.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace device_test {

struct LoggedEvent {
    std::string name;
    const Cy_Object* sender = nullptr;
    Cy_ObjectPtrT<Cy_Object> info;
};

class EventLog {
public:
    // Adds a listener to object's event; it answers answer (0 vetoes a
    // firing that stops on false). False when the object has no such event.
    bool Listen(Cy_Object& object, const char* event, int32_t answer = 1)
    {
        Cy_Variant value;
        if (object.GetProperty(Cy_XString(event), value) != 0)
            return false;
        auto* events = dynamic_cast<Cy_EventObject*>(value.Deref().GetObjectRaw());
        if (!events)
            return false;
        Cy_ObjectPtrT<Listener> listener = new Listener(*this, event, answer);
        m_listeners.push_back(listener);
        return events->AddHandler(listener.Get(), static_cast<CY_EVENT_HANDLER>(&Listener::OnEvent)) >= 0;
    }

    // The names of the events fired so far, comma-separated, in order.
    std::string Names() const
    {
        std::string names;
        for (const LoggedEvent& event : events)
            names += (names.empty() ? "" : ",") + event.name;
        return names;
    }

    // The info of event index, as T (null when missing or of another class).
    template <class T>
    T* Info(size_t index) const
    {
        return index < events.size() ? dynamic_cast<T*>(events[index].info.Get()) : nullptr;
    }

    // The info of the last firing as T; null when none or of another class.
    template <class T>
    T* Last() const
    {
        return events.empty() ? nullptr : Info<T>(events.size() - 1);
    }

    std::vector<LoggedEvent> events;

private:
    class Listener : public Cy_Object {
    public:
        Listener(EventLog& log, const char* name, int32_t answer) : m_log(log), m_name(name), m_answer(answer) {}
        int32_t OnEvent(const Cy_Object* sender, Cy_Object* info)
        {
            m_log.events.push_back({m_name, sender, info});
            return m_answer;
        }

    private:
        EventLog& m_log;
        std::string m_name;
        int32_t m_answer;
    };

    std::vector<Cy_ObjectPtrT<Listener>> m_listeners;
};

// Calls a script method of object directly: its result code; the result
// value in *result when given.
inline int32_t Invoke(Cy_Object& object, const char* method, std::span<const Cy_Variant> args,
                      Cy_Variant* result = nullptr)
{
    std::vector<Cy_Variant> values(args.begin(), args.end());
    Cy_Variant answer;
    const int32_t code =
        object.CallMethod(Cy_XString(method), values.empty() ? nullptr : values.data(), int(values.size()), answer);
    if (result)
        result->SetValue(answer.Deref());
    return code;
}

inline int32_t Invoke(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args = {},
                      Cy_Variant* result = nullptr)
{
    return Invoke(object, method, std::span<const Cy_Variant>(args.begin(), args.size()), result);
}

// A property of object as text ("" for no value).
inline std::string Read(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    const Cy_XString text = value.Deref().ToString();
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// Writes a property of object: its result code.
inline int32_t Write(Cy_Object& object, const char* name, const Cy_Variant& value)
{
    return object.SetProperty(Cy_XString(name), value);
}

// A property row as the design tools read it (event rows included).
struct PropRowExpected {
    const char* name;
    int32_t typeCode;
    const char* description;
    const char* defaultText;
    const void* table;
    uint32_t flags;
    int32_t category;
    bool writable;
};

// An event row: the event's signature as its description; extraFlags for a
// hidden row.
inline PropRowExpected EventRowExpected(const char* name, const char* signature, uint32_t extraFlags = 0)
{
    return {name, 37, signature, "", nullptr, 0x1000 | extraFlags, 6, false};
}

inline void ExpectPropRows(const Cy_Object& object, std::span<const PropRowExpected> rows)
{
    for (const PropRowExpected& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* found = object.FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr);
        const _OBJECTPROPINFO& info = found->info;
        EXPECT_EQ(info.typeCode, row.typeCode);
        EXPECT_STREQ(info.helpText, row.description);
        EXPECT_STREQ(info.defaultText, row.defaultText);
        EXPECT_EQ(info.valueTable, row.table);
        EXPECT_EQ(info.flags, row.flags);
        EXPECT_EQ(info.category, row.category);
        EXPECT_EQ(info.designFlag, 16);
        EXPECT_EQ(info.setter.byValue != nullptr, row.writable);
    }
}

// A method row: the arguments it declares, its signature and its last
// design integer.
struct MethodRowExpected {
    const char* name;
    int32_t declared;
    const char* signature;
    uint32_t last = 0;
};

inline void ExpectMethodRows(const Cy_Object& object, std::span<const MethodRowExpected> rows)
{
    for (const MethodRowExpected& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJMETHOD_INFO* found = object.FindObjMethodInfo(row.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->info.methodTag, 0);
        EXPECT_EQ(found->info.methodCount, row.declared);
        EXPECT_EQ(found->info.methodFlag, 16);
        EXPECT_EQ(found->info.accessFlags, row.last);
        EXPECT_STREQ(found->info.helpText, row.signature);
    }
}

// The event a message number fires by the object's message map; "" when
// the map has no such number.
inline std::string MessageEvent(const Cy_Object& object, int32_t number)
{
    const _MAP_OBJMESSAGE_INFO* row = object.FindObjMessageInfo(number);
    return row && row->item.name ? row->item.name : "";
}

// What a host completing a request does, and what the test sees: posts
// values to target as message number, dispatches it, and answers the info
// of the one event that fired, as T. Null, with the failure noted, when
// nothing was posted, the events fired are not exactly event, or the info
// is of another class.
template <class T>
const T* PostForInfo(DeviceApplication& app, EventLog& log, Cy_Object* target, int32_t number,
                     std::span<const Cy_Variant> values, const std::string& event)
{
    log.events.clear();
    if (PostListToObject(app, target, number, values) != 0) {
        ADD_FAILURE() << "message " << number << " was not posted";
        return nullptr;
    }
    app.PumpPending();
    if (log.Names() != event) {
        ADD_FAILURE() << "fired \"" << log.Names() << "\", not \"" << event << "\"";
        return nullptr;
    }
    const T* info = log.Info<T>(0);
    if (!info)
        ADD_FAILURE() << "the info of " << event << " is of another class";
    return info;
}

// A host's error list and what the error info then shows; a row that is
// not mobile posts the same list on a desktop.
struct ErrorRow {
    bool mobile;
    std::vector<Cy_Variant> values;
    int32_t statuscode;
    const char* errormsg;
};

// Posts each row's values to target as message number, in mobile mode when
// the row says so, and checks that event fired once with the row's
// statuscode and errormsg in its info.
template <class Info>
void ExpectErrorRows(DeviceApplication& app, EventLog& log, Cy_Object* target, int32_t number,
                     const std::string& event, std::span<const ErrorRow> rows)
{
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.values.size()) + " value(s)" + (row.mobile ? ", mobile" : ", desktop"));
        const Info* info = nullptr;
        {
            std::optional<MobileMode> mobile;
            if (row.mobile)
                mobile.emplace();
            info = PostForInfo<Info>(app, log, target, number, row.values, event);
        }
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->statuscode, row.statuscode);
        EXPECT_EQ(Text(info->errormsg), row.errormsg);
    }
}

// A form holding one device object, declared <className id="d"/>, with
// script.
template <class T>
T* BuildOne(DeviceApplication& app, const char* className, const std::string& script = "")
{
    Cy_FormBase* form = app.Build(std::string("<") + className + " id=\"d\"/>", script);
    T* device = form ? ObjectOf<T>(*form, "d") : nullptr;
    if (!device)
        ADD_FAILURE() << "the form holds no " << className;
    return device;
}

// A fixture over a form holding one device object of class T, declared as
// <className id="d"/>.
template <class T>
class OneDeviceTest : public ::testing::Test {
protected:
    // False (the test skipped, or failed) when there is no such object.
    bool Start(const char* className, const std::string& script = "")
    {
        if (!StartOrSkip(app))
            return false;
        device = BuildOne<T>(app, className, script);
        return device != nullptr;
    }

    DeviceApplication app;
    EventLog log;
    T* device = nullptr;
};

// What a call left in its result: "true", "false", "unset" or the value's
// text.
inline std::string ResultOf(const Cy_Variant& result)
{
    const Cy_Variant& value = result.Deref();
    if (value.IsEmpty())
        return "unset";
    const Cy_XString text = value.ToString();
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

inline Cy_Variant TextValue(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

}  // namespace device_test
