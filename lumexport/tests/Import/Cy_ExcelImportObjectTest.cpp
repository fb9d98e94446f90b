// The import object's script surface: its rows as the designer reads
// them, the stored properties, importData() and destroy() doing nothing,
// the event objects made once on first read, and a handler added to one
// never called.
#include "lumexport/Import/Cy_ExcelImportObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class ExcelImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Cy_ExcelImportObject::GetClassObject(), nullptr);
        object = static_cast<Cy_ExcelImportObject*>(Cy_ExcelImportObject::GetClassObject()->CreateInstanceObject());
        ASSERT_NE(object.Get(), nullptr);
    }

    Cy_Variant Read(const char* name) const
    {
        Cy_Variant value;
        EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
        return value;
    }
    int32_t Write(const char* name, const Cy_Variant& value)
    {
        return object->SetProperty(Cy_XString(name), value);
    }
    int32_t Call(const char* method, Cy_Variant& result)
    {
        return object->CallMethod(Cy_XString(method), nullptr, 0, result);
    }

    Cy_ObjectPtrT<Cy_ExcelImportObject> object;
};

// A native handler that counts its calls.
class Listener : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object*)
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

}  // namespace

TEST_F(ExcelImport, PropertyRowsAsTheDesignerReadsThem)
{
    struct RowCase {
        const char* name;
        int32_t kind;
        uint32_t flags;
        int32_t group;
        bool setter;
        const char* help;
    };
    const RowCase rows[] = {
        {"name", 1, 0x20, 19, true, "name Property"},
        {"importtype", 0, 0, 19, true, "importtype Property"},
        {"importurl", 10, 0, 19, true, "importurl Property"},
        {"commcompress", 2, 0, 19, true, "commcompress Property"},
        {"onsuccess", 37, 0x1000, 6, false, "onsuccess(obj:Object,e:lumetra.ExcelImportEventInfo)"},
        {"onerror", 37, 0x1000, 6, false, "onerror(obj:Object,e:lumetra.ExcelImportErrorEventInfo)"},
    };
    ASSERT_GE(object->GetObjPropMapCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const RowCase& r = rows[i];
        const _MAP_OBJPROP_INFO* row = object->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_STREQ(row->item.name, r.name);
        EXPECT_EQ(row->info.typeCode, r.kind) << r.name;
        EXPECT_EQ(row->info.flags, r.flags) << r.name;
        EXPECT_EQ(row->info.designFlag, 1) << r.name;
        EXPECT_EQ(row->info.category, r.group) << r.name;
        EXPECT_EQ(row->info.setter.byValue != nullptr, r.setter) << r.name;
        EXPECT_STREQ(row->info.helpText, r.help) << r.name;
        EXPECT_STREQ(row->info.defaultText, "") << r.name;
    }
}

TEST_F(ExcelImport, MethodRowsInMapOrder)
{
    const char* const names[] = {"importData",         "destroy",
                                 "addEventHandler",    "setEventHandler",
                                 "removeEventHandler", "findEventHandler",
                                 "clearEventHandler",  "addEventHandlerLookup",
                                 "setEventHandlerLookup", "removeEventHandlerLookup",
                                 "findEventHandlerLookup"};
    ASSERT_GE(object->GetObjMethodMapCount(), 11);
    for (int i = 0; i < 11; ++i) {
        const _MAP_OBJMETHOD_INFO* row = object->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr) << names[i];
        EXPECT_STREQ(row->item.name, names[i]);
        const bool own = i < 2;
        EXPECT_EQ(row->info.methodTag, 1) << names[i];
        EXPECT_EQ(row->info.methodCount, own ? 0 : 2) << names[i];
        EXPECT_EQ(row->info.methodFlag, 1) << names[i];
        EXPECT_EQ(row->info.accessFlags, 0u) << names[i];
    }
    EXPECT_STREQ(object->GetObjMethodInfo(0)->info.helpText, "importData()");
    EXPECT_STREQ(object->GetObjMethodInfo(1)->info.helpText, "destroy()");
    EXPECT_STREQ(object->GetObjMethodInfo(6)->info.helpText, "clearEventHandler(evt_id)");
    EXPECT_STREQ(object->GetObjMethodInfo(10)->info.helpText, "findEventHandlerLookup(evt_id, funcstr, target)");
}

TEST_F(ExcelImport, PropertiesAreStored)
{
    EXPECT_EQ(Read("importtype").ToInt32(), 0);
    EXPECT_EQ(Write("importtype", Cy_Variant(int32_t(256))), 0);
    EXPECT_EQ(Read("importtype").ToInt32(), 256);
    EXPECT_EQ(object->GetImportType(), 256);

    EXPECT_EQ(Write("importurl", Cy_Variant(Cy_XString("file:///tmp/in.xlsx"))), 0);
    EXPECT_STREQ(Read("importurl").ToString().GetString(), "file:///tmp/in.xlsx");

    EXPECT_EQ(Read("commcompress").ToBoolean(), 0);
    EXPECT_EQ(Write("commcompress", Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(Read("commcompress").ToBoolean(), 1);

    EXPECT_STREQ(object->GetName(), "");
    EXPECT_EQ(Write("name", Cy_Variant(Cy_XString("imp"))), 0);
    EXPECT_STREQ(object->GetName(), "imp");
    EXPECT_STREQ(Read("name").ToString().GetString(), "imp");
    // The events have no setter.
    EXPECT_NE(Write("onsuccess", Cy_Variant(int32_t(1))), 0);
}

// Both methods answer 0 and leave the result as the caller passed it.
TEST_F(ExcelImport, ImportDataAndDestroyDoNothing)
{
    ASSERT_EQ(Write("importtype", Cy_Variant(int32_t(256))), 0);
    ASSERT_EQ(Write("importurl", Cy_Variant(Cy_XString("http://host/data.xlsx"))), 0);
    for (const char* method : {"importData", "destroy"}) {
        Cy_Variant result(int32_t(4711));
        EXPECT_EQ(Call(method, result), 0) << method;
        EXPECT_EQ(result.GetTag(), CY_VT_INT32) << method;
        EXPECT_EQ(result.ToInt32(), 4711) << method;
    }
    EXPECT_EQ(object->GetImportType(), 256);
    EXPECT_STREQ(object->GetImportUrl().GetString(), "http://host/data.xlsx");
}

TEST_F(ExcelImport, EventObjectsAreMadeOnceAndNeverFired)
{
    const Cy_Variant first = Read("onsuccess");
    Cy_Object* event = first.ToObject();
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->IsInstanceOf(Cy_EventObject::_TypeCode()));
    EXPECT_STREQ(event->GetName(), "onsuccess");
    EXPECT_EQ(Read("onsuccess").ToObject(), event);
    Cy_Object* error = Read("onerror").ToObject();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error, event);
    EXPECT_STREQ(error->GetName(), "onerror");

    Cy_ObjectPtrT<Listener> listener(new Listener);
    auto* success = static_cast<Cy_EventObject*>(event);
    EXPECT_GE(success->AddHandler(listener.Get(), CyEventHandler(&Listener::OnEvent)), 0);
    Cy_Variant result;
    EXPECT_EQ(Call("importData", result), 0);
    EXPECT_EQ(Call("destroy", result), 0);
    EXPECT_EQ(listener->calls, 0);
    success->RemoveHandler(listener.Get(), CyEventHandler(&Listener::OnEvent));
}

// The event-sink methods check their argument counts and name only event
// rows.
TEST_F(ExcelImport, EventSinkMethodsNeedAnEventAndAFunction)
{
    Cy_Variant result;
    EXPECT_EQ(object->CallMethod(Cy_XString("addEventHandler"), nullptr, 0, result), static_cast<int32_t>(0x8500012b));
    const Cy_Variant notAFunction[] = {Cy_Variant(Cy_XString("onsuccess")), Cy_Variant(int32_t(3))};
    EXPECT_EQ(object->CallMethod(Cy_XString("addEventHandler"), notAFunction, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    const Cy_Variant notAnEvent[] = {Cy_Variant(Cy_XString("importtype"))};
    EXPECT_EQ(object->CallMethod(Cy_XString("clearEventHandler"), notAnEvent, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
}
