// The class wrapper: describing a class from the registry and its type
// library, attaching a control and advising its connection points, and
// events travelling to the parent component's FireEvent and back.
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"

#include "platform/com/tests/controls/AxTestControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/ClassRegistry.h"
#include "platform/registry/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace ax_test;

namespace {

constexpr CLSID kUserOnly = {0xA70000F1, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// One connection point of the control's; it keeps the sink it was given
// even after Unadvise, as a careless control would.
class Point final : public IConnectionPoint {
public:
    explicit Point(const IID& iid) : iid(iid) {}
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetConnectionInterface(IID* out) override
    {
        *out = iid;
        return S_OK;
    }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    HRESULT Advise(IUnknown* given, DWORD* cookie) override
    {
        sink = given;
        sink->AddRef();
        *cookie = 77;
        advised = true;
        return S_OK;
    }
    HRESULT Unadvise(DWORD cookie) override
    {
        EXPECT_EQ(cookie, 77u);
        sink->Release();
        advised = false;
        return S_OK;
    }
    IID iid;
    IUnknown* sink = nullptr;
    bool advised = false;
};

class Points final : public IConnectionPointContainer {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IConnectionPointContainer && iid != IID_IUnknown)
            return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override
    {
        asked.push_back(iid);
        *point = nullptr;
        if (iid == events.iid)
            *point = &events;
        else if (iid == IID_IPropertyNotifySink)
            *point = &changes;
        return *point ? S_OK : CONNECT_E_NOCONNECTION;
    }
    Point events {kEventsIid};
    Point changes {IID_IPropertyNotifySink};
    std::vector<IID> asked;
};

// The component hosting the control: it hands out the control's points
// and logs the events fired at it; a handler of "Changed" assigns its
// by-reference argument by name.
class HostComponent : public Cy_Component {
public:
    int32_t GetOleControl(void** out) override
    {
        *out = static_cast<IUnknown*>(&points);
        return 0;
    }
    int IsHandledEvent(int32_t, const Cy_XString& name) override { return handled ? 1 : 0; }
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override
    {
        std::string line = name.GetString();
        for (int i = 0; args->GetAt(i); ++i)
            line += std::string(" ") + args->GetAt(i)->name.GetString() + "=" +
                    args->GetAt(i)->value.ToString().GetString();
        log.push_back(line);
        if (Cy_Variable* text = args->Lookup("text"))
            text->value = Cy_Variant(Cy_XString("changed by handler"));
        return 0;
    }
    Points points;
    bool handled = true;
    std::vector<std::string> log;
};

std::string ClassText(const CLSID& clsid)
{
    return CyAxTextOf(GuidToString(clsid).c_str()).GetString();
}

void WriteServer(const CLSID& clsid, const std::u16string& server)
{
    plat::HKEY key = nullptr;
    const std::u16string path = u"SoftWare\\Classes\\CLSID\\" + GuidToString(clsid) + u"\\InprocServer32";
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, 0xF003F, nullptr, &key,
                                    nullptr),
              0u);
    plat::RegSetValueExW(key, u"", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(server.c_str()),
                         static_cast<uint32_t>((server.size() + 1) * 2));
    plat::RegCloseKey(key);
}

class AxClassWrapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/axclasswrap.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(RegisterInprocTypeLib(AxTestTypeLibTable()), S_OK);
        ASSERT_EQ(CoRegisterInprocClass(
                      kControlClsid, u"AxTest.Control",
                      [](REFIID iid, void** object) {
                          auto* control = new AxTestControl;
                          const HRESULT hr = control->QueryInterface(iid, object);
                          control->Release();
                          return hr;
                      },
                      u"AxTestLib"),
                  S_OK);
    }
    void TearDown() override
    {
        CoRevokeInprocClass(kControlClsid);
        RevokeInprocTypeLib(u"AxTestLib");
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    std::string m_root;
    std::optional<std::string> m_saved;
};

TEST_F(AxClassWrapTest, DescribesTheRegisteredClass)
{
    Cy_AxClassWrap wrap;
    ASSERT_EQ(wrap.GetClassInfoFromProgID("AxTest.Control"), 0);
    EXPECT_STREQ(wrap.GetClassIdText().GetString(), ClassText(kControlClsid).c_str());
    EXPECT_STREQ(wrap.GetClassName().GetString(), "AxTestControl");
    // The default interface for script, the source interface for events.
    EXPECT_EQ(wrap.GetTypeDescription().GetInterfaceId(), kControlIid);
    EXPECT_NE(wrap.FindProp(kTextId), nullptr);
    EXPECT_EQ(wrap.GetEventDescription().GetInterfaceId(), kEventsIid);
    ASSERT_NE(wrap.GetEventDescription().GetMethod(kChangedId), nullptr);
    // Every constant of the library, a VT_I2 one widened.
    int32_t value = 0;
    EXPECT_GE(wrap.GetEnumInfoList().FindEnumValue("shMid", value), 0);
    EXPECT_EQ(value, 2);
    // A VT_I2 constant of -1 stays -1.
    EXPECT_GE(wrap.GetEnumInfoList().FindEnumValue("sgMinus", value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(wrap.GetEnumInfoList().GetCount(), 4);

    // Default value texts: "" until set, null for no such property.
    ASSERT_NE(wrap.GetDefPropValue(kTextId), nullptr);
    EXPECT_STREQ(wrap.GetDefPropValue(kTextId)->GetString(), "");
    ASSERT_NE(wrap.SetDefPropValue(kTextId, Cy_XString("hello")), nullptr);
    EXPECT_STREQ(wrap.GetDefPropValue(kTextId)->GetString(), "hello");
    EXPECT_EQ(wrap.GetDefPropValue(4242), nullptr);
    EXPECT_EQ(wrap.SetDefPropValue(4242, Cy_XString("x")), nullptr);

    wrap.ClearTypeInfo();
    EXPECT_EQ(wrap.FindProp(kTextId), nullptr);
    EXPECT_NE(wrap.GetEventDescription().GetMethod(kChangedId), nullptr);
}

TEST_F(AxClassWrapTest, OnlyInprocRegistrationsAreDescribed)
{
    Cy_AxClassWrap wrap;
    ASSERT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kControlClsid).c_str()), 0);
    // A ProgID that names nothing leaves the class id text as it was.
    EXPECT_EQ(wrap.GetClassInfoFromProgID("No.Such.Control"), CO_E_CLASSSTRING);
    EXPECT_STREQ(wrap.GetClassIdText().GetString(), ClassText(kControlClsid).c_str());

    // No server value anywhere: 3.
    EXPECT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kUserOnly).c_str()), 3);
    EXPECT_EQ(wrap.GetClassInfoFromCLSID("not a class id"), 3);
    // Found below the user's own classes; a file there is never loaded,
    // with "%SystemRoot%" or without.
    WriteServer(kUserOnly, u"inproc:AxTestLib");
    EXPECT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kUserOnly).c_str()), 0);
    for (const char16_t* file : {u"/tmp/control.so", u"%SystemRoot%\\system32\\control.dll"}) {
        WriteServer(kUserOnly, file);
        EXPECT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kUserOnly).c_str()), TYPE_E_CANTLOADLIBRARY);
    }
    WriteServer(kUserOnly, u"");
    EXPECT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kUserOnly).c_str()), 3);
}

TEST_F(AxClassWrapTest, WrappersOfOneClassShareOneDescriptionButNotTheirSettings)
{
    Cy_AxClassWrap first;
    Cy_AxClassWrap second;
    ASSERT_EQ(first.GetClassInfoFromProgID("AxTest.Control"), 0);
    ASSERT_EQ(second.GetClassInfoFromCLSID(ClassText(kControlClsid).c_str()), 0);
    ASSERT_NE(first.GetClassDescription(), nullptr);
    EXPECT_EQ(first.GetClassDescription(), second.GetClassDescription());
    EXPECT_EQ(&first.GetTypeDescription(), &second.GetTypeDescription());
    EXPECT_EQ(first.FindProp(kTextId), second.FindProp(kTextId));

    // Default texts, stored texts and download modes stay with the wrapper
    // that was given them.
    ASSERT_NE(first.SetDefPropValue(kTextId, Cy_XString("mine")), nullptr);
    first.SetStoredText(kTextId, Cy_XString("logo.png"));
    auto* control = new AxTestControl;
    first.SetDownloadProps("Text:URL");
    ASSERT_EQ(first.AttachObject(nullptr, control, 0), 0);
    control->Release();
    const Cy_AxPropInfo* text = first.FindProp(kTextId);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(first.GetDefPropValue(kTextId)->GetString(), "mine");
    EXPECT_STREQ(first.GetStoredText(kTextId).GetString(), "logo.png");
    EXPECT_EQ(first.GetDownloadMode(*text), cy_ax::kDownloadByUrl);
    EXPECT_STREQ(second.GetDefPropValue(kTextId)->GetString(), "");
    EXPECT_STREQ(second.GetStoredText(kTextId).GetString(), "");
    EXPECT_EQ(second.GetDownloadMode(*text), 0);
    EXPECT_EQ(text->downloadMode, 0);

    // Describing a class again forgets what was set for the last one.
    ASSERT_EQ(first.GetClassInfoFromProgID("AxTest.Control"), 0);
    EXPECT_STREQ(first.GetDefPropValue(kTextId)->GetString(), "");
    EXPECT_STREQ(first.GetStoredText(kTextId).GetString(), "");
    EXPECT_EQ(first.GetDownloadMode(*text), 0);
}

TEST_F(AxClassWrapTest, AChangedRegistrationGivesAFreshDescription)
{
    Cy_AxClassWrap before;
    ASSERT_EQ(before.GetClassInfoFromProgID("AxTest.Control"), 0);
    ASSERT_NE(before.FindProp(kTextId), nullptr);
    const Cy_AxClassDescription* old = before.GetClassDescription();

    // The same library name, now without the Text property.
    ComTypeLibTable table = AxTestTypeLibTable();
    for (ComTypeRow& row : table.types) {
        if (row.guid == kControlIid)
            std::erase_if(row.funcs, [](const ComFuncRow& func) { return func.id == kTextId; });
    }
    ASSERT_EQ(RegisterInprocTypeLib(table), S_OK);
    Cy_AxClassWrap after;
    ASSERT_EQ(after.GetClassInfoFromProgID("AxTest.Control"), 0);
    EXPECT_NE(after.GetClassDescription(), old);
    EXPECT_EQ(after.FindProp(kTextId), nullptr);
    // The wrapper made before keeps the description it was given whole.
    EXPECT_EQ(before.GetClassDescription(), old);
    EXPECT_NE(before.FindProp(kTextId), nullptr);

    // Registering the class again reads it again too; the stale
    // descriptions are no longer shared.
    const Cy_AxClassDescription* second = after.GetClassDescription();
    ASSERT_EQ(CoRegisterInprocClass(
                  kControlClsid, u"AxTest.Control", [](REFIID, void**) { return E_NOINTERFACE; }, u"AxTestLib"),
              S_OK);
    Cy_AxClassWrap again;
    ASSERT_EQ(again.GetClassInfoFromProgID("AxTest.Control"), 0);
    EXPECT_NE(again.GetClassDescription(), second);
    EXPECT_EQ(Cy_AxClassDescription::SharedCount(), 1);
    CoRevokeInprocClass(kControlClsid);
    RevokeInprocTypeLib(u"AxTestLib");
    Cy_AxClassWrap none;
    EXPECT_NE(none.GetClassInfoFromProgID("AxTest.Control"), 0);
    EXPECT_EQ(Cy_AxClassDescription::SharedCount(), 0);
}

TEST_F(AxClassWrapTest, EventsReachTheComponentAndWriteBack)
{
    Cy_ObjectPtrT<HostComponent> host(new HostComponent);
    auto* control = new AxTestControl;
    {
        Cy_AxClassWrap wrap;
        ASSERT_EQ(wrap.GetClassInfoFromCLSID(ClassText(kControlClsid).c_str()), 0);
        wrap.SetParentComponent(host.Get());
        ASSERT_EQ(wrap.AttachObject(host.Get(), control, 1), 0);
        EXPECT_EQ(control->RefCount(), 2u);
        Point& events = host->points.events;
        ASSERT_TRUE(events.advised);
        EXPECT_TRUE(host->points.changes.advised);
        auto* sink = static_cast<IDispatch*>(static_cast<void*>(events.sink));
        ASSERT_EQ(static_cast<IUnknown*>(sink), static_cast<IUnknown*>(&wrap.GetEventSink()));

        // Clicked(x): arguments by parameter name.
        VARIANT x;
        VariantInit(&x);
        x.vt = VT_I4;
        x.lVal = 7;
        DISPPARAMS one {&x, nullptr, 1, 0};
        EXPECT_EQ(sink->Invoke(kClickedId, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), S_OK);
        // Changed(text) by reference: the handler's assignment reaches the
        // control's variable.
        VARIANT storage;
        VariantInit(&storage);
        storage.vt = VT_BSTR;
        storage.bstrVal = SysAllocString(u"before");
        VARIANT ref;
        VariantInit(&ref);
        ref.vt = VT_BSTR | VT_BYREF;
        ref.pbstrVal = &storage.bstrVal;
        DISPPARAMS byRef {&ref, nullptr, 1, 0};
        EXPECT_EQ(sink->Invoke(kChangedId, IID_NULL, 0, DISPATCH_METHOD, &byRef, nullptr, nullptr, nullptr), S_OK);
        EXPECT_EQ(std::u16string(storage.bstrVal), u"changed by handler");
        VariantClear(&storage);

        // The wrong number of arguments fires nothing; neither does an
        // event nobody handles; an unknown id is E_NOTIMPL.
        DISPPARAMS none {nullptr, nullptr, 0, 0};
        EXPECT_EQ(sink->Invoke(kClickedId, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
        host->handled = false;
        EXPECT_EQ(sink->Invoke(kClickedId, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), S_OK);
        host->handled = true;
        EXPECT_EQ(sink->Invoke(4242, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), E_NOTIMPL);
        // A property change raises the event of its id, here with no
        // arguments for a one-argument event: not fired.
        EXPECT_EQ(wrap.GetPropertySink().OnChanged(kClickedId), S_OK);
        EXPECT_EQ(wrap.GetPropertySink().OnChanged(4242), E_NOTIMPL);
        EXPECT_EQ(wrap.GetPropertySink().OnRequestEdit(kTextId), S_OK);

        const std::vector<std::string> expected = {"Clicked x=7", "Changed text=before"};
        EXPECT_EQ(host->log, expected);

        // Detaching twice is harmless; the control is given back its count.
        wrap.DetachObject();
        EXPECT_FALSE(events.advised);
        EXPECT_EQ(wrap.GetDispatch(), nullptr);
        wrap.DetachObject();
        EXPECT_EQ(control->RefCount(), 1u);
        // The control kept the sink past Unadvise: a late event meets a
        // sink that still works and still asks the living wrapper.
        EXPECT_EQ(sink->Invoke(kClickedId, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), S_OK);
        EXPECT_EQ(host->log.size(), 3u);
    }
    control->Release();
}

TEST_F(AxClassWrapTest, WithoutAnEventInterfaceTheSinkIsAdvisedOnIDispatch)
{
    Cy_ObjectPtrT<HostComponent> host(new HostComponent);
    host->points.events.iid = IID_IDispatch;
    auto* control = new AxTestControl;
    Cy_AxClassWrap wrap;
    ASSERT_EQ(wrap.AttachObject(host.Get(), control, 1), 0);
    ASSERT_FALSE(host->points.asked.empty());
    EXPECT_EQ(host->points.asked[0], IID_IDispatch);
    EXPECT_TRUE(host->points.events.advised);
    // Not connecting, or an owner that is no component: attached only.
    wrap.DetachObject();
    host->points.asked.clear();
    EXPECT_EQ(wrap.AttachObject(host.Get(), control, 0), 0);
    EXPECT_EQ(wrap.AttachObject(nullptr, control, 1), 0);
    EXPECT_TRUE(host->points.asked.empty());
    EXPECT_EQ(wrap.GetDispatch(), control);
    wrap.DetachObject();
    control->Release();
}

TEST(AxEventSinks, AnswerTheirIdentities)
{
    Cy_AxEventSink events;
    Cy_AxPropertyNotifySink changes;
    void* object = nullptr;
    const IID anything = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(events.QueryInterface(anything, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDispatch*>(&events));
    EXPECT_EQ(events.GetRefCount(), 1);
    EXPECT_EQ(events.Release(), 0u);
    EXPECT_EQ(events.Release(), 0u);
    EXPECT_EQ(events.GetIDsOfNames(IID_NULL, nullptr, 0, 0, nullptr), E_NOTIMPL);
    // Without an owner nothing is dispatched.
    EXPECT_EQ(events.Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);

    EXPECT_EQ(changes.QueryInterface(anything, &object), E_NOTIMPL);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(changes.QueryInterface(IID_IPropertyNotifySink, &object), S_OK);
    EXPECT_EQ(changes.AddRef(), 1u);
    EXPECT_EQ(changes.Release(), 0u);
    EXPECT_EQ(changes.OnChanged(1), E_NOTIMPL);
    EXPECT_EQ(changes.OnRequestEdit(1), S_OK);
}

}  // namespace
