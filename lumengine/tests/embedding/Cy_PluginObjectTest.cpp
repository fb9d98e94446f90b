// Hosted objects for script: the handle table, the generic conversions
// both ways, and calls, reads and writes through a record.
#include "lumengine/embedding/Cy_PluginObjectWrapper.h"

#include "tests/embedding/AxRuntimeFixture.h"

#include "lumengine/embedding/Cy_DispatchEx.h"
#include "lumengine/embedding/Cy_PluginValueConvert.h"

#include "lummem/CyMem.h"

#include <cmath>
#include <map>

namespace lumrt {
namespace {

class Cy_PluginObjectTest : public AxRuntimeTest {
protected:
    std::string Show(v8::Local<v8::Value> value)
    {
        if (value->IsNumberObject())
            return "handle";
        Cy_XString out;
        Cy_ScriptUtil::V8ValueToXString(value, out);
        return (value->IsString() ? "s:" : "") + out.ToUtf8String();
    }
};

TEST_F(Cy_PluginObjectTest, HandleTableStartsAndClearsAtFiveBuckets)
{
    Cy_PluginObjectHandleManager* manager = Cy_PluginObjectHandleManager::GetManager();
    EXPECT_EQ(manager, Cy_PluginObjectHandleManager::GetManager());
    EXPECT_EQ(manager->BucketCount(), 5);
    int dummy[8];
    int32_t handles[8];
    for (int i = 0; i < 8; ++i) {
        handles[i] = manager->Register(&dummy[i], nullptr, 1);
        ASSERT_NE(handles[i], 0);
    }
    EXPECT_GT(manager->BucketCount(), 5);
    PLUGINOBJECT* record = manager->FromHandle(handles[3]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->object, &dummy[3]);
    EXPECT_EQ(Cy_PluginObjectHandleManager::CreateHandleValue(record), handles[3]);
    EXPECT_EQ(Cy_PluginObjectHandleManager::CreateHandleValue(reinterpret_cast<PLUGINOBJECT*>(0x1000)),
              int32_t(uint32_t(0x400) * 0x9E3779B1u));
    // One handle names one record: a second record under it is refused.
    EXPECT_FALSE(manager->SetHandle(handles[3], record));
    EXPECT_FALSE(manager->SetHandle(0, record));
    manager->RemoveHandle(handles[3]);
    EXPECT_EQ(manager->FromHandle(handles[3]), nullptr);
    manager->Clear();
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_EQ(manager->BucketCount(), 5);
}

TEST_F(Cy_PluginObjectTest, VariantsToScriptValues)
{
    double real = 2.9;
    double negative = -2.9;
    float huge = -4.5e9f;
    VARIANT inner;
    VariantInit(&inner);
    inner.vt = VT_I2;
    inner.iVal = -7;
    VARIANT_BOOL yes = VARIANT_TRUE;
    BSTR text = SysAllocString(u"hi");
    // GCC 12 counts the reserved words a designated initializer leaves
    // out as missing fields; they are zero, as intended.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    struct Row { VARIANT value; std::string shown; } rows[] = {
        {{.vt = VT_EMPTY, .llVal = 0}, "null"},
        {{.vt = VT_NULL, .llVal = 0}, "null"},
        {{.vt = VT_I4, .lVal = -5}, "-5"},
        {{.vt = VT_UI4, .ulVal = 0xFFFFFFFFu}, "-1"},
        {{.vt = VT_UI1, .bVal = 200}, "200"},
        {{.vt = VT_R4, .fltVal = 0.5f}, "0.5"},
        {{.vt = VT_R8, .dblVal = 2.9}, "undefined"},
        {{.vt = VT_BYREF | VT_R8, .pdblVal = &real}, "2"},
        {{.vt = VT_BYREF | VT_R8, .pdblVal = &negative}, "-2"},
        {{.vt = VT_BYREF | VT_R4, .pfltVal = &huge}, "-4499999744"},  // past 32 bits: kept whole
        {{.vt = VT_BOOL, .boolVal = VARIANT_TRUE}, "true"},
        {{.vt = VT_BOOL, .boolVal = 1}, "false"},
        {{.vt = VT_BYREF | VT_BOOL, .pboolVal = &yes}, "true"},
        {{.vt = VT_BSTR, .bstrVal = nullptr}, "s:"},
        {{.vt = VT_BSTR, .bstrVal = text}, "s:hi"},
        {{.vt = VT_BYREF | VT_BSTR, .pbstrVal = &text}, "s:hi"},
        {{.vt = VT_BYREF | VT_VARIANT, .pvarVal = &inner}, "-7"},
        {{.vt = VT_CY, .llVal = 0}, "undefined"},
        {{.vt = VT_DATE, .llVal = 0}, "undefined"},
        {{.vt = VT_I8, .llVal = 1234567890123}, "1234567890123"},
        {{.vt = VT_DISPATCH, .pdispVal = nullptr}, "undefined"},
    };
#pragma GCC diagnostic pop
    for (Row& row : rows) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(Show(ToScriptValue(&row.value)), row.shown);
    }
    SysFreeString(text);
}

TEST_F(Cy_PluginObjectTest, ScriptValuesToVariants)
{
    struct Row { const char16_t* script; VARTYPE vt; } rows[] = {
        {u"true", VT_BOOL}, {u"7", VT_I4}, {u"2.5", VT_EMPTY}, {u"'x'", VT_BSTR}, {u"''", VT_BSTR},
        {u"null", VT_EMPTY}, {u"undefined", VT_EMPTY}, {u"[1]", VT_EMPTY}, {u"({})", VT_EMPTY},
        {u"new Date(Date.UTC(2024, 0, 2))", VT_DATE},
    };
    for (const Row& row : rows) {
        VARIANT out;
        ToVariant(Value(row.script), &out);
        EXPECT_EQ(out.vt, row.vt) << std::string(row.script, row.script + std::char_traits<char16_t>::length(row.script));
        if (out.vt == VT_BSTR)
            EXPECT_NE(out.bstrVal, nullptr);
        if (out.vt == VT_DATE)
            EXPECT_EQ(out.date, 45293.0);
        VariantClear(&out);
    }
}

TEST_F(Cy_PluginObjectTest, PluginValuesBothWays)
{
    struct Row { const char16_t* script; NPVariantType type; int32_t number; const char* text; } rows[] = {
        {u"true", NPVariantType_Bool, 1, nullptr},
        {u"7", NPVariantType_Int32, 7, nullptr},
        {u"2.5", NPVariantType_Int32, 2, nullptr},  // a script 2.5 reaches a plug-in as 2
        {u"-2.5", NPVariantType_Int32, -2, nullptr},
        {u"null", NPVariantType_Null, 0, nullptr},
        {u"undefined", NPVariantType_Void, 0, nullptr},
        {u"[1]", NPVariantType_Void, 0, nullptr},
        {u"'h\u00e9'", NPVariantType_String, 3, "h\xc3\xa9"},
        {u"''", NPVariantType_String, 0, ""},
    };
    for (const Row& row : rows) {
        NPVariant out;
        ToNPVariant(Value(row.script), &out);
        EXPECT_EQ(out.type, row.type);
        if (row.type == NPVariantType_Int32)
            EXPECT_EQ(out.value.intValue, row.number);
        if (row.type == NPVariantType_Bool)
            EXPECT_EQ(out.value.boolValue, row.number != 0);
        if (row.type == NPVariantType_String) {
            EXPECT_EQ(out.value.stringValue.UTF8Length, uint32_t(row.number));
            EXPECT_EQ(std::string(out.value.stringValue.UTF8Characters, out.value.stringValue.UTF8Length), row.text);
            CyMemFree(const_cast<char*>(out.value.stringValue.UTF8Characters));
        }
    }
    // Back: a string's bytes count, not its terminator.
    const char bytes[] = "abcdef";
    NPObject object {nullptr, 1};
    struct Back { NPVariant value; std::string shown; } back[] = {
        {{NPVariantType_Void, {}}, "undefined"},
        {{NPVariantType_Null, {}}, "null"},
        {{NPVariantType_Bool, {.boolValue = true}}, "true"},
        {{NPVariantType_Int32, {.intValue = -4}}, "-4"},
        {{NPVariantType_Double, {.doubleValue = 2.5}}, "2.5"},
        {{NPVariantType_String, {.stringValue = {bytes, 3}}}, "s:abc"},
        {{NPVariantType_String, {.stringValue = {nullptr, 0}}}, "s:"},
        {{NPVariantType_Object, {.objectValue = &object}}, "handle"},
        {{NPVariantType_Object, {.objectValue = nullptr}}, "undefined"},
        {{NPVariantType(42), {}}, "undefined"},
    };
    for (const Back& row : back)
        EXPECT_EQ(Show(FromNPVariant(&row.value)), row.shown);
    EXPECT_EQ(Cy_PluginObjectHandleManager::GetManager()->Count(), 1);  // the object's record, kind 1
}

TEST_F(Cy_PluginObjectTest, CallsAndPropertiesThroughARecord)
{
    auto* control = new ax_test::AxTestControl();  // "AxTestLib"'s dual control, one reference
    const int32_t handle = Cy_PluginObjectHandleManager::GetManager()->Register(static_cast<IDispatch*>(control),
                                                                               nullptr, 0);
    PLUGINOBJECT* record = Cy_PluginObjectHandleManager::GetManager()->FromHandle(handle);
    ASSERT_NE(record, nullptr);

    v8::Local<v8::Value> append[] = {Value(u"0"), Value(u"'Append'"), Value(u"'x'"), Value(u"2.5")};
    // A method returning nothing answers the number 0.
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallMethod(record, 4, append)), "0");
    EXPECT_EQ(control->text, u"startx");
    ASSERT_FALSE(control->log.empty());
    EXPECT_EQ(control->log.back().types, (std::vector<VARTYPE> {VT_EMPTY, VT_BSTR}));  // 2.5 arrives empty
    v8::Local<v8::Value> unknown[] = {Value(u"0"), Value(u"'NoSuch'")};
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallMethod(record, 2, unknown)), "undefined");
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallMethod(record, 1, unknown)), "undefined");
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallMethod(nullptr, 2, unknown)), "undefined");

    EXPECT_EQ(Show(Cy_PluginObjectWrapper::GetAttribute(record, u"Text")), "s:startx");
    Cy_PluginObjectWrapper::SetAttribute(record, u"Text", Value(u"'new'"));
    EXPECT_EQ(control->text, u"new");
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::GetAttribute(record, u"Missing")), "undefined");

    Cy_PluginObjectWrapper::Destroy(record);  // gives back the one reference
    EXPECT_EQ(record->object, nullptr);
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::GetAttribute(record, u"Text")), "undefined");
    Cy_PluginObjectHandleManager::GetManager()->RemoveHandle(handle);
}

// A script engine behind an IDispatch, as far as rebuilding values needs
// one: "Array" and "Object" constructors that make bags of members, and a
// method "take" that keeps what it was given.
class FakeObject final : public IDispatchEx {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IDispatchEx) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IDispatchEx*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override
    {
        const ULONG left = --count;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        const std::u16string name(names[0]);
        ids[0] = name == u"Array" ? 1 : name == u"Object" ? 2 : name == u"take" ? 3 : -1;
        return ids[0] < 0 ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        if ((id == 1 || id == 2) && (flags & DISPATCH_PROPERTYGET)) {
            auto* ctor = new FakeObject;
            ctor->kind = id == 1 ? u"array" : u"object";
            result->vt = VT_DISPATCH;
            result->pdispVal = ctor;
            return S_OK;
        }
        if (id == 3) {
            for (UINT i = 0; i < params->cArgs; ++i) {
                VARIANT copy;
                VariantInit(&copy);
                VariantCopy(&copy, &params->rgvarg[i]);
                taken.push_back(copy);
            }
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT GetDispID(BSTR name, DWORD, DISPID* id) override
    {
        const std::u16string key(name);
        auto found = ids.find(key);
        if (found == ids.end())
            found = ids.emplace(key, DISPID(ids.size() + 100)).first;
        *id = found->second;
        return S_OK;
    }
    HRESULT InvokeEx(DISPID id, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                     IServiceProvider*) override
    {
        if (flags == DISPATCH_CONSTRUCT) {
            auto* made = new FakeObject;
            made->kind = kind;
            result->vt = VT_DISPATCH;
            result->pdispVal = made;
            return S_OK;
        }
        for (const auto& [name, memberId] : ids)
            if (memberId == id) {
                VARIANT& slot = members[name];
                VariantClear(&slot);
                VariantCopy(&slot, &params->rgvarg[0]);
            }
        return S_OK;
    }
    HRESULT DeleteMemberByName(BSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT DeleteMemberByDispID(DISPID) override { return E_NOTIMPL; }
    HRESULT GetMemberProperties(DISPID, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT GetMemberName(DISPID, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetNextDispID(DWORD, DISPID, DISPID*) override { return E_NOTIMPL; }
    HRESULT GetNameSpaceParent(IUnknown**) override { return E_NOTIMPL; }

    ~FakeObject()
    {
        for (auto& [name, value] : members)
            VariantClear(&value);
        for (VARIANT& value : taken)
            VariantClear(&value);
    }
    // "array" or "object" for what the constructors make.
    std::u16string kind;
    std::map<std::u16string, DISPID> ids;
    std::map<std::u16string, VARIANT> members;
    std::vector<VARIANT> taken;
    ULONG count = 1;
};

TEST_F(Cy_PluginObjectTest, ScriptCallsRebuildArraysInTheTargetsEngine)
{
    auto* engine = new FakeObject;
    const int32_t handle = Cy_PluginObjectHandleManager::GetManager()->Register(static_cast<IDispatchEx*>(engine),
                                                                               nullptr, 0);
    PLUGINOBJECT* record = Cy_PluginObjectHandleManager::GetManager()->FromHandle(handle);
    v8::Local<v8::Value> args[] = {Value(u"0"), Value(u"'take'"), Value(u"[7, 'x', [true], {k: 2}]"),
                                   Value(u"2.5")};
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallScriptMethod(record, 4, args)), "0");
    ASSERT_EQ(engine->taken.size(), 2u);
    EXPECT_EQ(engine->taken[0].vt, VT_EMPTY);  // 2.5, the last argument first
    ASSERT_EQ(engine->taken[1].vt, VT_DISPATCH);
    auto* array = static_cast<FakeObject*>(static_cast<IDispatchEx*>(engine->taken[1].pdispVal));
    EXPECT_EQ(array->kind, u"array");
    ASSERT_EQ(array->members.size(), 4u);
    EXPECT_EQ(array->members[u"0"].vt, VT_I4);
    EXPECT_EQ(array->members[u"0"].lVal, 7);
    EXPECT_EQ(std::u16string(array->members[u"1"].bstrVal), u"x");
    ASSERT_EQ(array->members[u"2"].vt, VT_DISPATCH);
    auto* inner = static_cast<FakeObject*>(static_cast<IDispatchEx*>(array->members[u"2"].pdispVal));
    EXPECT_EQ(inner->members[u"0"].vt, VT_BOOL);
    ASSERT_EQ(array->members[u"3"].vt, VT_DISPATCH);
    auto* object = static_cast<FakeObject*>(static_cast<IDispatchEx*>(array->members[u"3"].pdispVal));
    EXPECT_EQ(object->kind, u"object");
    EXPECT_EQ(object->members[u"k"].lVal, 2);
    // A value holding itself stops at the depth bound instead of recursing
    // without end.
    Value(u"var loop = []; loop.push(loop);");
    v8::Local<v8::Value> looped[] = {Value(u"0"), Value(u"'take'"), Value(u"loop")};
    EXPECT_EQ(Show(Cy_PluginObjectWrapper::CallScriptMethod(record, 3, looped)), "0");
    Cy_PluginObjectWrapper::Destroy(record);
    Cy_PluginObjectHandleManager::GetManager()->RemoveHandle(handle);
}

}  // namespace
}  // namespace lumrt
