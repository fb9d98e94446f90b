// What the script bridge costs over calling the control itself: an
// "ActiveX" component hosting the tests' windowless control (its type
// information loaded, the control attached, initialised, on a canvas), and
// the same control's IDispatch.
//
//   bridge   the script methods setProperty("Text", v) then
//            getProperty("Text") on the component, as script calls them:
//            the row lookup, the name looked up in the type information,
//            the values converted both ways
//   direct   IDispatch::Invoke with DISPATCH_PROPERTYPUT of the text, then
//            DISPATCH_PROPERTYGET, the BSTRs made and freed by the caller
//
// Each side makes 10,000 round trips (a write and a read, so 20,000
// Invokes reach the control on either side), in rounds of 1,000 that
// alternate between the sides; every read is checked against the text
// written. Printed are the min and median milliseconds of a round and the
// ratio of the medians; the goal is the bridge within 3x of direct.
//
//   lumolehost_bridge_bench [rounds]
#include "Cy_BenchKit.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTripsPerRound = 1000;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

// The texts written, one a trip, so that every read proves its write.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < kTripsPerRound; ++i)
        texts.push_back("value " + std::to_string(i));
    return texts;
}

// The registry in a folder of its own, the control registered, a
// component hosting one.
struct Scene {
    Scene()
    {
        char pattern[] = "/tmp/axbench.XXXXXX";
        if (!mkdtemp(pattern))
            Fail("temporary registry");
        root = pattern;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        if (FAILED(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable())))
            Fail("type library");
        ax_test::AxSiteControl::RegisterClasses();

        component = new Cy_AxComponent;
        if (component->m_AxClass->GetClassInfoFromProgID("AxTest.Windowless") < 0)
            Fail("class information");
        if (FAILED(CoCreateInstance(ax_test::kWindowlessClsid, nullptr, 0x17, IID_IDispatch,
                                    reinterpret_cast<void**>(&dispatch))))
            Fail("control");
        control = ax_test::AxSiteControl::Last();
        // Held by the component as its creation leaves it.
        dispatch->AddRef();
        component->m_pAxDispatch = dispatch;
        if (component->m_AxClass->AttachObject(component.Get(), dispatch, 0) != 0)
            Fail("attach");
        component->m_bCreated = 1;
        component->statusFlags |= CY_COMPONENT_CREATED;
        component->canvas = new Cy_AxCanvas;
    }
    ~Scene()
    {
        component->m_AxClass->DetachObject();
        component->m_pAxDispatch->Release();
        component->m_pAxDispatch = nullptr;
        component->m_bCreated = 0;
        component->canvas.Release();
        component.Release();
        dispatch->Release();
        ax_test::AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The values as a script holds them: the names and texts made once.
    void Bridge(const std::vector<Cy_XString>& texts)
    {
        const Cy_XString write("setProperty"), read("getProperty");
        Cy_Variant args[2];
        args[0].Set(Cy_XString("Text"));
        for (const Cy_XString& text : texts) {
            args[1].Set(text);
            Cy_Variant ignored;
            if (component->CallMethod(write, args, 2, ignored) != 0)
                Fail("bridge write");
            Cy_Variant value;
            if (component->CallMethod(read, args, 1, value) != 0 || !(value.Deref().ToString() == text))
                Fail("bridge read");
        }
    }

    void Direct(const std::vector<std::u16string>& texts)
    {
        for (const std::u16string& text : texts) {
            VARIANT value;
            VariantInit(&value);
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
            DISPID put = DISPID_PROPERTYPUT;
            DISPPARAMS write {&value, &put, 1, 1};
            if (FAILED(dispatch->Invoke(ax_test::kTextId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &write, nullptr, nullptr,
                                        nullptr)))
                Fail("direct write");
            VariantClear(&value);
            VARIANT read;
            VariantInit(&read);
            DISPPARAMS none {};
            if (FAILED(dispatch->Invoke(ax_test::kTextId, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &read, nullptr,
                                        nullptr)) ||
                read.vt != VT_BSTR || std::u16string(read.bstrVal, SysStringLen(read.bstrVal)) != text)
                Fail("direct read");
            VariantClear(&read);
        }
    }

    std::string root;
    Cy_ObjectPtrT<Cy_AxComponent> component;
    IDispatch* dispatch = nullptr;
    ax_test::AxSiteControl* control = nullptr;
};

void Print(const char* name, const Samples& s)
{
    std::printf("  %-7s min %8.3f ms  median %8.3f ms  (per round of %d round trips)\n", name, s.Min(), s.Median(),
                kTripsPerRound);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<Cy_XString> texts;
    std::vector<std::u16string> wide;
    for (const std::string& text : Texts()) {
        texts.emplace_back(text.c_str());
        wide.emplace_back(text.begin(), text.end());
    }

    Scene scene;
    Samples bridge, direct;
    for (int round = 0; round < rounds; ++round) {
        bridge.values.push_back(Millis([&] { scene.Bridge(texts); }));
        // The control logs every call: the log is emptied outside the clock.
        scene.control->log.clear();
        direct.values.push_back(Millis([&] { scene.Direct(wide); }));
        scene.control->log.clear();
    }
    std::printf("%d rounds of %d getProperty/setProperty round trips on each side, interleaved\n", rounds,
                kTripsPerRound);
    Print("bridge", bridge);
    Print("direct", direct);
    std::printf("  bridge / direct %.2fx (goal 3x)\n", bridge.Median() / direct.Median());
    return 0;
}
