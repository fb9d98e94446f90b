// The class wrap over the in-process registry: class information from a
// ProgID or a class id, the tables it builds from the type library, the
// conversion of script arguments by declared type, method calls through
// the table, and events from the control to "on_plugin_event".
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"

#include "tests/embedding/AxRuntimeFixture.h"

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "lumengine/embedding/activex/Cy_AxDispatchSink.h"
#include "lumengine/embedding/activex/Cy_AxPropertyNotifySink.h"
#include "platform/registry/Registry.h"

#include <functional>
#include <vector>

namespace lumrt {
namespace {

using namespace axprobe;

std::vector<std::u16string> MethodNames(const Cy_AxClassWrap& wrap)
{
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < wrap.Methods().GetSize(); ++i)
        names.emplace_back(wrap.Methods()[i]->name.GetString());
    return names;
}

std::vector<std::u16string> EventNames(const Cy_AxClassWrap& wrap)
{
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < wrap.Events().GetSize(); ++i)
        names.emplace_back(wrap.Events()[i]->name.GetString());
    return names;
}

const Cy_AxMethodInfo* Method(const Cy_AxClassWrap& wrap, const char16_t* name, DISPID id)
{
    for (int32_t i = 0; i < wrap.Methods().GetSize(); ++i)
        if (wrap.Methods()[i]->name == name && wrap.Methods()[i]->id == id)
            return wrap.Methods()[i];
    return nullptr;
}

class Cy_AxClassWrapTest : public AxRuntimeTest {
protected:
    // A probe control of the class, attached to the wrap.
    ax_test::AxSiteControl* Attach(Cy_AxClassWrap& wrap, const CLSID& clsid)
    {
        IDispatch* dispatch = nullptr;
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
        ax_test::AxSiteControl* control = LastProbe();
        wrap.AttachDispatch(dispatch);
        return control;
    }
};

TEST_F(Cy_AxClassWrapTest, ClassInformationComesOnlyFromInProcessRegistrations)
{
    // A registry value naming a file is never loaded.
    plat::HKEY key = nullptr;
    const std::u16string path = u"CLSID\\" + GuidToString(kFileServerClsid) + u"\\InprocServer32";
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                    nullptr, &key, nullptr),
              0u);
    const std::u16string file = u"/usr/lib/x86_64-linux-gnu/libc.so.6";
    plat::RegSetValueExW(key, u"", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(file.c_str()),
                         uint32_t((file.size() + 1) * 2));
    plat::RegCloseKey(key);

    struct Row { std::u16string classId; int result; bool tables; } rows[] = {
        {u"RtAx.Probe", 0, true},
        {GuidToString(kProbeClsid), 0, true},
        {GuidToString(kUnregisteredClsid), 3, false},
        {u"RtAx.NotThere", 3, false},
        {u"RtAx.NoLib", -1, false},
        {GuidToString(kFileServerClsid), -1, false},
        {u"", -1, false},
    };
    std::vector<std::u16string> first;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.classId.begin(), row.classId.end()));
        Cy_AxClassWrap wrap(nullptr);
        EXPECT_EQ(wrap.LoadClassInfo(row.classId.c_str()), row.result);
        EXPECT_EQ(wrap.Methods().GetSize() > 0, row.tables);
        EXPECT_EQ(wrap.Events().GetSize() > 0, row.tables);
        if (row.tables && first.empty())
            first = MethodNames(wrap);
        else if (row.tables)
            EXPECT_EQ(MethodNames(wrap), first);  // ProgID and class id read the same tables
    }
}

TEST_F(Cy_AxClassWrapTest, TablesFollowTheTypeLibrary)
{
    Cy_AxClassWrap wrap(nullptr);
    ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.Probe"), 0);
    EXPECT_EQ(MethodNames(wrap), (std::vector<std::u16string> {u"Take", u"Flag", u"Real", u"Many", u"Odd", u"Pick",
                                                                 u"QueryInterface", u"get_Value", u"set_Value"}));
    EXPECT_NE(Method(wrap, u"QueryInterface", kQueryLikeId), nullptr);
    EXPECT_EQ(Method(wrap, u"QueryInterface", 0x60000000), nullptr);
    // Two events of one id: the names are read by member id, so both
    // entries carry the first one's name.
    EXPECT_EQ(EventNames(wrap), (std::vector<std::u16string> {u"Fired", u"First", u"First", u"NameChanged"}));
    EXPECT_TRUE(wrap.EventIid() == kProbeEventsIid);

    ASSERT_EQ(wrap.Enums().GetSize(), 3);
    EXPECT_EQ(wrap.Enums()[2]->name, u"mC");
    EXPECT_EQ(wrap.Enums()[2]->value, -2);

    const Cy_AxMethodInfo* odd = Method(wrap, u"Odd", kOddId);
    ASSERT_NE(odd, nullptr);
    const uint16_t oddCodes[] = {VT_CY, VT_I8, VT_DISPATCH, CY_AXTYPE_COLOR, CY_AXTYPE_FONT, CY_AXTYPE_PICTURE};
    ASSERT_EQ(odd->params.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(odd->params[i]->type, oddCodes[i]) << i;
    const Cy_AxMethodInfo* pick = Method(wrap, u"Pick", kPickId);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->params[0]->type, CY_AXTYPE_ENUM);
    EXPECT_EQ(pick->params[0]->enums.GetSize(), 3);
    const Cy_AxMethodInfo* getValue = Method(wrap, u"get_Value", kValueId);
    ASSERT_NE(getValue, nullptr);
    ASSERT_EQ(getValue->params.GetSize(), 1);
    EXPECT_EQ(getValue->params[0]->name, u"index");

    const Cy_AxPropInfo* value = wrap.Properties().FindById(kValueId);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type.type, VT_BSTR);
    EXPECT_EQ(value->getKind, 2);
    EXPECT_EQ(value->putKind, 4);
    EXPECT_EQ(value->params.GetSize(), 1);
    ASSERT_NE(wrap.Properties().FindById(kNameId), nullptr);

    // The shared control's library: pointer to an enumeration is 0xC000, a
    // colour alias 0x8001, a font pointer 0x8002.
    Cy_AxClassWrap shared(nullptr);
    ASSERT_EQ(shared.LoadClassInfo(u"AxTest.Windowless"), 0);
    const Cy_AxMethodInfo* sum = Method(shared, u"Sum", ax_test::kSumId);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->params[2]->type, CY_AXTYPE_ENUM_BYREF);
    EXPECT_EQ(shared.Properties().FindById(ax_test::kBackColorId)->type.type, CY_AXTYPE_COLOR);
    EXPECT_EQ(shared.Properties().FindById(ax_test::kFontId)->type.type, CY_AXTYPE_FONT);
    EXPECT_EQ(shared.Properties().FindById(ax_test::kPictureId)->picture, 1);
}

TEST_F(Cy_AxClassWrapTest, ArgumentsConvertByTheirDeclaredType)
{
    Cy_AxClassWrap wrap(nullptr);
    ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.Probe"), 0);
    const Cy_AxParamInfo* modeParam = Method(wrap, u"Pick", kPickId)->params[0];
    using Check = std::function<void(const VARIANT&)>;
    auto number = [](int64_t expected) {
        return Check([expected](const VARIANT& v) {
            VARIANT n;
            VariantInit(&n);
            ASSERT_EQ(VariantChangeType(&n, &v, 0, VT_R8), S_OK);
            EXPECT_EQ(n.dblVal, double(expected));
        });
    };
    auto text = [](std::u16string expected) {
        return Check([expected](const VARIANT& v) {
            const BSTR b = (v.vt & VT_BYREF) ? *v.pbstrVal : v.bstrVal;
            EXPECT_EQ(std::u16string(b ? b : u"", SysStringLen(b)), expected);
        });
    };
    struct Row {
        uint16_t type;
        const char16_t* script;  // null: the argument is missing
        VARTYPE vt;
        Check check;
    } rows[] = {
        {VT_I4, u"'mA, mB'", VT_I4, number(5)},
        {VT_I4, u"'mA,mB+mC'", VT_I4, number(3)},
        {VT_I4, u"'mA+mB'", VT_I4, number(0)},  // one name, not found: the text's number
        {VT_I4, u"'12'", VT_I4, number(12)},
        {VT_I4, u"'mA, nope'", VT_I4, number(0)},
        {VT_BOOL, u"true", VT_BOOL, number(VARIANT_TRUE)},
        {VT_BOOL, u"false", VT_BOOL, number(VARIANT_FALSE)},
        {VT_R8, u"2.5", VT_R8, [](const VARIANT& v) { EXPECT_EQ(v.dblVal, 2.5); }},
        {VT_R4, u"0.5", VT_R4, [](const VARIANT& v) { EXPECT_EQ(v.fltVal, 0.5f); }},
        {VT_I2, u"70000", VT_I2, number(4464)},
        {VT_UI1, u"300", VT_UI1, number(44)},
        {VT_BSTR, u"12", VT_BSTR, text(u"12")},
        {VT_BSTR, nullptr, VT_EMPTY, nullptr},
        {VT_I4, nullptr, VT_I4, number(0)},
        {VT_DATE, u"'2024-01-02'", VT_DATE, [](const VARIANT& v) { EXPECT_EQ(v.date, 45293.0); }},
        {VT_CY, u"1", VT_EMPTY, nullptr},
        {VT_I8, u"1", VT_EMPTY, nullptr},
        {VT_DISPATCH, u"({})", VT_EMPTY, nullptr},
        {CY_AXTYPE_COLOR, u"255", VT_EMPTY, nullptr},
        {CY_AXTYPE_FONT, u"1", VT_EMPTY, nullptr},
        {CY_AXTYPE_PICTURE, u"1", VT_EMPTY, nullptr},
        {0, u"2.5", VT_EMPTY, nullptr},
        {0, u"7", VT_I4, number(7)},
        {VT_VARIANT, u"'w'", VT_BSTR, text(u"w")},
        {VT_BYREF | VT_I4, u"'mA, mB'", VT_BYREF | VT_I4, [](const VARIANT& v) { EXPECT_EQ(*v.plVal, 5); }},
        {VT_BYREF | VT_BSTR, u"'x'", VT_BYREF | VT_BSTR, text(u"x")},
        {VT_BYREF | VT_R8, u"1.25", VT_BYREF | VT_R8, [](const VARIANT& v) { EXPECT_EQ(*v.pdblVal, 1.25); }},
        {VT_BYREF | VT_VARIANT, u"3", VT_BYREF | VT_I4, [](const VARIANT& v) { EXPECT_EQ(*v.plVal, 3); }},
        {VT_BYREF | VT_CY, u"3", VT_EMPTY, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.type << " " << std::string(row.script ? "given" : "missing"));
        Cy_AxParamInfo param;
        param.type = row.type;
        VARIANT out;
        VARIANT temp;
        VariantInit(&temp);
        Cy_AxClassWrap::ConvertArgument(&param, wrap.Enums(), row.script ? Value(row.script) : v8::Local<v8::Value>(),
                                        &out, &temp);
        EXPECT_EQ(out.vt, row.vt);
        if (row.check && out.vt == row.vt)
            row.check(out);
        VariantClear(&out);
        VariantClear(&temp);
    }
    // An enumeration parameter names its own constants first.
    VARIANT out;
    VARIANT temp;
    VariantInit(&temp);
    Cy_AxClassWrap::ConvertArgument(modeParam, wrap.Enums(), Value(u"'mB'"), &out, &temp);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, 4);
}

TEST_F(Cy_AxClassWrapTest, MethodsPassTheDeclaredArgumentsLastFirst)
{
    Cy_AxClassWrap wrap(nullptr);
    ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.Probe"), 0);
    VARIANT result;
    VariantInit(&result);
    v8::Local<v8::Value> none[1];
    EXPECT_EQ(wrap.CallMethod(u"Take", 0, none, 0, &result), -1);  // no control yet
    ax_test::AxSiteControl* control = Attach(wrap, kProbeClsid);
    ASSERT_NE(control, nullptr);

    v8::Local<v8::Value> args[] = {Value(u"0"), Value(u"'Many'"), Value(u"1"), Value(u"'b'"), Value(u"'extra'")};
    struct Row { const char16_t* name; int argc; int result; DISPID id; std::vector<VARTYPE> types; } rows[] = {
        {u"Many", 5, 0, kManyId, {VT_BSTR, VT_I4}},  // more than declared: only the declared
        {u"many", 3, 0, kManyId, {VT_I4}},           // fewer: only those given; names ignore case
        {u"get_Value", 3, 0, kValueId, {VT_I4}},
        {u"QueryInterface", 2, 0, kQueryLikeId, {}},
        {u"Name", 3, -1, 0, {}},  // a get with only its return value is no method
        {u"NoSuch", 3, -1, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::u16string(row.name).size());
        control->log.clear();
        EXPECT_EQ(wrap.CallMethod(row.name, row.argc, args, 2, &result), row.result);
        if (row.result != 0) {
            EXPECT_TRUE(control->log.empty());
            continue;
        }
        ASSERT_EQ(control->log.size(), 1u);
        EXPECT_EQ(control->log[0].id, row.id);
        EXPECT_EQ(control->log[0].flags, DISPATCH_METHOD);
        EXPECT_EQ(control->log[0].types, row.types);
        VariantClear(&result);
    }
    wrap.DetachDispatch();
}

// The wrapper a hosted control's events reach, with its script receiver
// and "on_plugin_event" recording what it was given.
class EventTarget {
public:
    explicit EventTarget(AxRuntimeTest& test, v8::Local<v8::Value> element, v8::Local<v8::Value> handler)
        : wrapper(new Cy_WrapperObject)
    {
        component.wrapperObject = wrapper.Get();
        wrapper->scriptElement = CyMakeScriptFunction(element);
        m_handler = CyMakeScriptFunction(handler);
        wrapper->eventHandlers->SetHandle(Cy_XString(u"on_plugin_event"), m_handler);
    }
    ~EventTarget()
    {
        CyDisposeScriptFunction(wrapper->scriptElement);
        CyDisposeScriptFunction(m_handler);
    }
    Cy_WrapperComponent component;
    Cy_ObjectPtrT<Cy_WrapperObject> wrapper;

private:
    Cy_ScriptFunction m_handler = nullptr;
};

TEST_F(Cy_AxClassWrapTest, EventsReachOnPluginEventWithTheirParametersInOrder)
{
    EventTarget target(*this, Value(u"var element = {}; element"),
                       Value(u"(function () { seen = [this === element].concat(Array.from(arguments)).join('|'); })"));
    Cy_AxClassWrap wrap(&target.component);
    ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.Probe"), 0);
    ax_test::AxSiteControl* control = Attach(wrap, kProbeClsid);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->sink, nullptr);

    // The control asking the sink for its own event interface gets it.
    void* asked = nullptr;
    ASSERT_EQ(control->sink->QueryInterface(kProbeEventsIid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(wrap.DispatchSink()));
    wrap.DispatchSink()->Release();

    VARIANT args[3];
    for (VARIANT& arg : args)
        VariantInit(&arg);
    args[0].vt = VT_BOOL;  // the last parameter first
    args[0].boolVal = VARIANT_TRUE;
    args[1].vt = VT_BSTR;
    args[1].bstrVal = SysAllocString(u"two");
    args[2].vt = VT_I4;
    args[2].lVal = 1;
    DISPPARAMS params {args, nullptr, 3, 0};
    struct Row { DISPID id; DISPPARAMS* params; const char* seen; } rows[] = {
        {kFiredId, &params, "true|Fired|1|two|true"},
        {kDupId, nullptr, "true|First"},  // names are read by member id
        {99, nullptr, "none"},             // not in the event table
    };
    for (const Row& row : rows) {
        Run(u"seen = 'none'");
        EXPECT_EQ(control->sink->Invoke(row.id, IID_NULL, 0, DISPATCH_METHOD, row.params, nullptr, nullptr, nullptr),
                  0);
        EXPECT_EQ(Run(u"seen"), row.seen);
    }
    // A property change under an event's id: the event's name alone.
    Run(u"seen = 'none'");
    EXPECT_EQ(wrap.PropertyNotifySink()->OnChanged(kNameId), 0);
    EXPECT_EQ(Run(u"seen"), "true|NameChanged");
    VariantClear(&args[1]);

    // Detached, a sink the control kept past its release reaches nothing.
    IDispatch* kept = control->sink;
    kept->AddRef();
    control->AddRef();
    wrap.DetachDispatch();
    EXPECT_EQ(control->sink, nullptr);
    control->Release();
    Run(u"seen = 'none'");
    EXPECT_EQ(kept->Invoke(kFiredId, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), E_NOTIMPL);
    kept->Release();
    EXPECT_EQ(Run(u"seen"), "none");
}

TEST_F(Cy_AxClassWrapTest, ObjectParametersAreHandlesForTheCallOnly)
{
    EventTarget target(*this, Value(u"var element = {}; element"),
                       Value(u"(function (name, x) { seen = typeof x + ':' + (x instanceof Number); })"));
    Cy_AxClassWrap wrap(&target.component);
    ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.Probe"), 0);
    IDispatch* object = nullptr;
    ASSERT_EQ(CoCreateInstance(kProbeClsid, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&object)),
              S_OK);
    auto* probe = LastProbe();
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_DISPATCH;
    arg.pdispVal = object;
    DISPPARAMS params {&arg, nullptr, 1, 0};
    const ULONG before = probe->RefCount();
    EXPECT_EQ(wrap.FireEvent(kFiredId, &params), 0);
    EXPECT_EQ(Run(u"seen"), "object:true");
    EXPECT_EQ(Cy_PluginObjectHandleManager::GetManager()->Count(), 0);
    EXPECT_EQ(probe->RefCount(), before);  // the record's reference went back
    object->Release();
}

TEST_F(Cy_AxClassWrapTest, ControlsWithoutASourceOrALibrary)
{
    EventTarget target(*this, Value(u"var element = {}; element"), Value(u"(function () { seen = 'called'; })"));
    {
        // No default source: advised on IDispatch.
        Cy_AxClassWrap wrap(&target.component);
        ASSERT_EQ(wrap.LoadClassInfo(u"RtAx.NoSource"), 0);
        EXPECT_EQ(wrap.Events().GetSize(), 0);
        ax_test::AxSiteControl* control = Attach(wrap, kNoSourceClsid);
        EXPECT_NE(control->sink, nullptr);
        wrap.DetachDispatch();
    }
    {
        // No type library: properties by name still work, no method, no event.
        Cy_AxClassWrap wrap(&target.component);
        EXPECT_EQ(wrap.LoadClassInfo(u"RtAx.NoLib"), -1);
        ax_test::AxSiteControl* control = Attach(wrap, kNoLibClsid);
        ASSERT_NE(control, nullptr);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(wrap.GetPropertyByName(u"Text", &result), 0);
        EXPECT_EQ(result.vt, VT_BSTR);
        EXPECT_EQ(std::u16string(result.bstrVal), u"start");
        VariantClear(&result);
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        text.bstrVal = SysAllocString(u"set");
        EXPECT_EQ(wrap.SetPropertyByName(u"Text", &text, &result), 0);
        EXPECT_EQ(control->text, u"set");
        VariantClear(&text);
        EXPECT_EQ(wrap.GetPropertyByName(u"Missing", &result), -1);
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        EXPECT_EQ(wrap.SetPropertyByName(u"Missing", &value, &result), 0);  // unknown: nothing called
        EXPECT_EQ(wrap.SetPropertyByName(u"Name", &value, &result), -1);   // the control refuses
        EXPECT_EQ(control->log.back().named, 1u);
        v8::Local<v8::Value> args[] = {Value(u"0"), Value(u"'Take'"), Value(u"1")};
        EXPECT_EQ(wrap.CallMethod(u"Take", 3, args, 2, &result), -1);
        Run(u"seen = 'none'");
        EXPECT_EQ(wrap.FireEvent(kFiredId, nullptr), 0);
        EXPECT_EQ(Run(u"seen"), "none");
        wrap.DetachDispatch();
    }
}

}  // namespace
}  // namespace lumrt
