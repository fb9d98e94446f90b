// What a form pays for hosting windowless controls through "ActiveX"
// components over driving the hosting core itself: 1,000 of the tests'
// windowless controls created, activated in place, moved and torn down.
//
//   component  1,000 Cy_AxComponent under one form: "progid" set (the
//              class and its type information loaded), the canvas made
//              under the form's, OnCreated (the control created, sited,
//              activated in place, its dispatch attached to the class
//              wrapper, the stock values given), then a move through the
//              component, then OnDestroy and release
//   core       1,000 Cy_AxCanvas under the same form canvas, each with its
//              Cy_AXContainerImpl site: CreateAxObject, ActivateAx at the
//              rectangle, SetRect to the moved one, DeleteAxObject, the
//              canvas destroyed; one host component serves them all
//
// A round makes all 1,000, then moves all, then tears all down, so the
// form holds 1,000 live controls at its peak; the rounds alternate between
// the sides. Checked on every round: each control created and activated in
// place, each placed where it was asked to be (the rectangle the control
// was given after the move), every control released (the live test
// controls counted before and after). Printed are the min and median
// milliseconds of a timed round, the ratio of the medians and the growth
// of the peak resident size after each side's untimed first round.
//
//   lumolehost_lifecycle_bench [rounds]
#include "Cy_BenchKit.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ax_test::AxSiteControl;

constexpr int kControls = 1000;
// The controls lie in a grid of 40 columns on the form, each 18 x 14
// pixels in a cell of 20 x 16; the move takes each 1 right and 1 down.
constexpr int kColumns = 40;
constexpr int kCellWidth = 20;
constexpr int kCellHeight = 16;
constexpr int kWidth = 18;
constexpr int kHeight = 14;
constexpr int kFormWidth = kColumns * kCellWidth + 2;
constexpr int kFormHeight = (kControls / kColumns) * kCellHeight + 2;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

long PeakKilobytes()
{
    rusage usage {};
    (void)getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Where control i is first placed, and where the move takes it (form
// coordinates, which are the window's: the form fills the window).
Cy_Rect Placed(int i)
{
    const int x = 1 + (i % kColumns) * kCellWidth;
    const int y = 1 + (i / kColumns) * kCellHeight;
    return Cy_Rect(x, y, x + kWidth, y + kHeight);
}

Cy_Rect Moved(int i)
{
    Cy_Rect at = Placed(i);
    at.Offset(1, 1);
    return at;
}

bool Same(const RECT& a, const Cy_Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

AxSiteControl* ControlOf(Cy_AxCanvas* canvas)
{
    IUnknown* object = canvas ? canvas->GetControlObject() : nullptr;
    return object ? static_cast<AxSiteControl*>(
                        static_cast<ax_test::AxTestControl*>(static_cast<IDispatch*>(object)))
                  : nullptr;
}

// The host component the core side's canvases share: a windowless
// control with no arguments, as the component side's have.
class CoreHost : public Cy_Component {
public:
    int IsWindowed() override { return 0; }
    int32_t GetArgumentList(Cy_NamedStrArray& out) override
    {
        out = Cy_NamedStrArray();
        return 0;
    }
};

// The registry in a folder of its own with the controls registered, an
// engine window holding a form that fills it, created as a frame creates
// a form.
struct Scene {
    Scene()
    {
        char pattern[] = "/tmp/axlifebench.XXXXXX";
        if (!mkdtemp(pattern))
            Fail("temporary registry");
        root = pattern;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        plat::headless::Reset();
        if (FAILED(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable())))
            Fail("type library");
        ax_test::AxSiteControl::RegisterClasses();

        global = new Cy_PlatformGlobal();
        global->AddRef();
        rootComponent = new Cy_Component();
        rootComponent->SetPlatformGlobal(global);
        rootCanvas = new Cy_ContainerCanvas();
        const Cy_Rect all(0, 0, kFormWidth, kFormHeight);
        (void)rootCanvas->Create(rootComponent.Get(), nullptr, nullptr, all, 0, 0);
        window = new Cy_Window();
        window->AttachCanvas(rootCanvas.Get(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kFormWidth, kFormHeight, nullptr) != 1)
            Fail("window");

        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\"><Layout></Layout></Form></FDL>";
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(global);
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/lifecycle.xfdl"));
        document = new Cy_XmlDoc();
        if (!document->LoadXML(definition.c_str(), int(definition.size())) ||
            form->LoadUrl(document.Get(), nullptr, 0) != 0)
            Fail("form");
        if (form->CreateCanvas(nullptr, rootCanvas.Get(), nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
            Fail("form canvas");
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        formCanvas = form->GetComponentCanvas();
        if (!formCanvas || !formCanvas->GetRootWindow())
            Fail("form canvas");
        core = new CoreHost();
        core->SetPlatformGlobal(global);
        core->SetParentObject(form.Get());
        core->SetBaseFormObject(form.Get());
    }

    ~Scene()
    {
        core.Release();
        form->Destroy();
        form.Release();
        window->Destroy();
        window->DetachCanvas();
        window.Release();
        rootCanvas->AttachObject(nullptr);
        rootCanvas.Release();
        rootComponent.Release();
        global->Release();
        ax_test::AxSiteControl::RevokeClasses();
        RevokeInprocTypeLib(u"AxTestLib");
        plat::headless::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The component side: the components as a form makes, places, moves
    // and destroys them.
    void Components()
    {
        const int alive = ax_test::AxTestControl::Alive();
        const Cy_XString progId("progid"), className("AxTest.Windowless");
        std::vector<Cy_ObjectPtrT<Cy_AxComponent>> components(kControls);
        for (int i = 0; i < kControls; ++i) {
            Cy_ObjectPtrT<Cy_AxComponent>& ax = components[size_t(i)];
            ax = new Cy_AxComponent();
            ax->SetPlatformGlobal(global);
            ax->SetParentObject(form.Get());
            ax->SetBaseFormObject(form.Get());
            (void)ax->SetProperty(progId, Cy_Variant(className));
            const Cy_Rect at = Placed(i);
            (void)ax->set_left(Cy_Variant(at.left));
            (void)ax->set_top(Cy_Variant(at.top));
            (void)ax->set_width(Cy_Variant(kWidth));
            (void)ax->set_height(Cy_Variant(kHeight));
            if (!ax->CreateComponentCanvas(ax.Get(), formCanvas, form.Get()))
                Fail("component canvas", i);
            (void)ax->OnCreated();
            AxSiteControl* control = ControlOf(dynamic_cast<Cy_AxCanvas*>(ax->canvas.Get()));
            if (!ax->m_bCreated || !control || !ax->m_pAxDispatch ||
                !static_cast<Cy_AxCanvas*>(ax->canvas.Get())->IsInPlaceActive())
                Fail("component created and active", i);
            if (!Same(control->rects, Placed(i)))
                Fail("component placed", i);
        }
        if (ax_test::AxTestControl::Alive() != alive + kControls)
            Fail("components' controls alive");
        for (int i = 0; i < kControls; ++i) {
            Cy_AxComponent& ax = *components[size_t(i)];
            (void)ax.MovePosition(Moved(i));
            if (!Same(ControlOf(static_cast<Cy_AxCanvas*>(ax.canvas.Get()))->rects, Moved(i)))
                Fail("component moved", i);
        }
        for (Cy_ObjectPtrT<Cy_AxComponent>& ax : components) {
            ax->Destroy();
            ax.Release();
        }
        if (ax_test::AxTestControl::Alive() != alive)
            Fail("components' controls released");
    }

    // The core side: the canvases and sites the component side's core
    // makes, driven directly.
    void Core()
    {
        const int alive = ax_test::AxTestControl::Alive();
        Cy_Canvas* parent = formCanvas->ContainerCanvas();
        const HWND handle = formCanvas->GetRootWindow()->GetWindowHandle();
        struct Hosted {
            Cy_ObjectPtrT<Cy_AxCanvas> canvas;
            Cy_AXContainerImpl container;
        };
        std::vector<Hosted> hosted(kControls);
        for (int i = 0; i < kControls; ++i) {
            Hosted& h = hosted[size_t(i)];
            h.canvas = new Cy_AxCanvas();
            (void)h.canvas->Create(core.Get(), parent, nullptr, Placed(i), 0, 4);
            h.container.windowHandle = handle;
            (void)h.container.SetForm(form.Get());
            const Cy_Rect at = Placed(i);
            if (h.canvas->CreateAxObject(core.Get(), ax_test::kWindowlessClsid, &h.container) != S_OK ||
                h.canvas->ActivateAx(RECT {at.left, at.top, at.right, at.bottom}, 0, nullptr) != 0 ||
                !h.canvas->IsInPlaceActive())
                Fail("core created and active", i);
            if (!Same(ControlOf(h.canvas.Get())->rects, at))
                Fail("core placed", i);
        }
        if (ax_test::AxTestControl::Alive() != alive + kControls)
            Fail("core's controls alive");
        for (int i = 0; i < kControls; ++i) {
            Hosted& h = hosted[size_t(i)];
            const Cy_Rect at = Moved(i);
            (void)h.canvas->Cy_Canvas::MovePosition(at);
            (void)h.canvas->SetRect(RECT {at.left, at.top, at.right, at.bottom});
            if (!Same(ControlOf(h.canvas.Get())->rects, at))
                Fail("core moved", i);
        }
        for (Hosted& h : hosted) {
            (void)h.canvas->DeleteAxObject();
            h.canvas->Destroy();
            h.canvas->SetParentObject(nullptr);
            h.canvas.Release();
        }
        if (ax_test::AxTestControl::Alive() != alive)
            Fail("core's controls released");
    }

    std::string root;
    Cy_PlatformGlobal* global = nullptr;
    Cy_ObjectPtrT<Cy_Component> rootComponent;
    Cy_ObjectPtrT<Cy_ContainerCanvas> rootCanvas;
    Cy_ObjectPtrT<Cy_Window> window;
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    Cy_ObjectPtrT<Cy_FormBase> form;
    Cy_Canvas* formCanvas = nullptr;
    Cy_ObjectPtrT<CoreHost> core;
};

void Print(const char* name, const Samples& s)
{
    std::printf("  %-9s min %8.3f ms  median %8.3f ms  (per round of %d controls)\n", name, s.Min(), s.Median(),
                kControls);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Samples components, core;
    long peakCore = 0, peakComponents = 0;
    {
        Scene scene;
        // A first round of each side, untimed, brings the libraries' pages
        // and the allocator's arenas in; the core goes first, so the peak
        // it leaves is its own.
        const long before = PeakKilobytes();
        scene.Core();
        peakCore = PeakKilobytes() - before;
        scene.Components();
        peakComponents = PeakKilobytes() - before;
        for (int round = 0; round < rounds; ++round) {
            core.values.push_back(Millis([&] { scene.Core(); }));
            components.values.push_back(Millis([&] { scene.Components(); }));
        }
    }
    std::printf("%d rounds of %d windowless controls created, placed, moved and torn down on each side, "
                "interleaved\n",
                rounds, kControls);
    Print("component", components);
    Print("core", core);
    std::printf("  component / core %.2fx\n", components.Median() / core.Median());
    std::printf("  peak resident growth after the first round: core %ld KiB, then with the components %ld KiB\n",
                peakCore, peakComponents);
    return 0;
}
