// What the camera, picker, geolocation and external-API tests watch a
// device object with: native listeners that log every firing of its events
// with the info they were given (held), direct calls of its script members
// that answer their result codes.
//
//   device_test::Probe probe;
//   probe.Listen(*camera, "oncapture");
//   EXPECT_EQ(device_test::Invoke(*camera, "takePicture", {}, &result), 0);
//   app.PumpPending();
//   EXPECT_EQ(probe.Names(), "oncapture");
#pragma once

#include "tests/Support/DeviceApplication.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace device_test {

class Probe {
public:
    struct Firing {
        std::string event;
        Cy_ObjectPtr info;
    };

    // Listens to object's event; false when the object has no such event.
    bool Listen(Cy_Object& object, const char* event)
    {
        Cy_Variant value;
        if (object.GetProperty(Cy_XString(event), value) != 0)
            return false;
        auto* events = dynamic_cast<Cy_EventObject*>(value.Deref().GetObjectRaw());
        if (!events)
            return false;
        Cy_ObjectPtrT<Listener> listener = new Listener(*this, event);
        m_listeners.push_back(listener);
        return events->AddHandler(listener.Get(), static_cast<CY_EVENT_HANDLER>(&Listener::OnEvent)) >= 0;
    }

    // The events fired so far, in order, joined by commas.
    std::string Names() const
    {
        std::string names;
        for (const Firing& firing : firings)
            names += (names.empty() ? "" : ",") + firing.event;
        return names;
    }

    // The info of the last firing as T; null when none or of another class.
    template <class T>
    T* Last() const
    {
        return firings.empty() ? nullptr : dynamic_cast<T*>(firings.back().info.Get());
    }

    std::vector<Firing> firings;

private:
    class Listener : public Cy_Object {
    public:
        Listener(Probe& probe, const char* event) : m_probe(probe), m_event(event) {}
        int32_t OnEvent(const Cy_Object*, Cy_Object* info)
        {
            m_probe.firings.push_back({m_event, info});
            return 1;
        }

    private:
        Probe& m_probe;
        std::string m_event;
    };

    std::vector<Cy_ObjectPtrT<Listener>> m_listeners;
};

// A script method of object called directly: its result code; what it
// left in its result goes to *result when given.
inline int32_t Invoke(Cy_Object& object, const char* method, const std::vector<Cy_Variant>& args,
                      Cy_Variant* result = nullptr)
{
    Cy_Variant answer;
    const int32_t code = object.CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(),
                                           int(args.size()), answer);
    if (result)
        result->SetValue(answer.Deref());
    return code;
}

// What a call left in its result: "unset", or the value as text.
inline std::string Answer(const Cy_Variant& result)
{
    const Cy_Variant& value = result.Deref();
    return value.IsEmpty() ? "unset" : Text(value.ToString());
}

// A property of object as text.
inline std::string Read(const Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    return Text(value.Deref().ToString());
}

inline Cy_Variant TextOf(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// A property row as the design tools read it (event rows included).
struct PropRow {
    const char* name;
    int32_t typeCode;
    const char* description;
    const char* defaultText;
    const void* table;
    uint32_t flags;
    int32_t category;
    bool writable;
};

// An event row: the event's signature as its description.
inline PropRow EventRow(const char* name, const char* signature)
{
    return {name, 37, signature, "", nullptr, 0x1000, 6, false};
}

inline void ExpectPropRows(const Cy_Object& object, std::span<const PropRow> rows)
{
    for (const PropRow& row : rows) {
        const _MAP_OBJPROP_INFO* found = object.FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        const _OBJECTPROPINFO& info = found->info;
        EXPECT_EQ(info.typeCode, row.typeCode) << row.name;
        EXPECT_STREQ(info.helpText, row.description) << row.name;
        EXPECT_STREQ(info.defaultText, row.defaultText) << row.name;
        EXPECT_EQ(info.valueTable, row.table) << row.name;
        EXPECT_EQ(info.flags, row.flags) << row.name;
        EXPECT_EQ(info.category, row.category) << row.name;
        EXPECT_EQ(info.designFlag, 16) << row.name;
        EXPECT_EQ(info.setter.byValue != nullptr, row.writable) << row.name;
    }
}

// A method row: the arguments it declares and its signature.
struct MethodRow {
    const char* name;
    int32_t declared;
    const char* signature;
};

inline void ExpectMethodRows(const Cy_Object& object, std::span<const MethodRow> rows)
{
    for (const MethodRow& row : rows) {
        const _MAP_OBJMETHOD_INFO* found = object.FindObjMethodInfo(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->info.methodCount, row.declared) << row.name;
        EXPECT_EQ(found->info.methodFlag, 16) << row.name;
        EXPECT_STREQ(found->info.helpText, row.signature) << row.name;
    }
}

// The event a message number fires by the object's message map; "" when
// the map has no such number.
inline std::string MessageEvent(const Cy_Object& object, int32_t number)
{
    const _MAP_OBJMESSAGE_INFO* row = object.FindObjMessageInfo(number);
    return row && row->item.name ? row->item.name : "";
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

}  // namespace device_test
