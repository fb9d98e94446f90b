// The scaffolding the lumwidgets benches share: a form built from a
// definition in a window of the headless window layer, the way the tests
// build one (the library loaded by name, its classes registered, canvases
// made and torn down in order), the checks that stop a bench before any
// time counts, the bundled fonts, rounds of runs, and the printed table.
#pragma once

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace lum_bench {

// A bench whose check fails has nothing worth timing: it says what and stops.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// The bundled fonts, as the tests draw with them (the target names their
// configuration in LUM_FONT_TEST_CONFIG).
inline void UseBundledFonts()
{
#ifdef LUM_FONT_TEST_CONFIG
    char resolved[PATH_MAX];
    setenv("FONTCONFIG_FILE", realpath(LUM_FONT_TEST_CONFIG, resolved) ? resolved : LUM_FONT_TEST_CONFIG, 1);
#endif
}

// The rounds asked for on the command line ("bench [rounds]"), 20 by default.
inline int Rounds(int argc, char** argv)
{
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
}

// The seconds one of runs calls of f takes, on average.
template <class F>
double PerRun(int runs, F&& f)
{
    return Time([&] {
               for (int i = 0; i < runs; ++i)
                   f();
           }) /
           runs;
}

// One line of the table: min and median in microseconds and the median's
// ratio to the baseline's.
inline void PrintRow(int labelWidth, const char* label, const Samples& s, const Samples& baseline)
{
    std::printf("  %-*s %12.2f %12.2f %10.2f\n", labelWidth, label, s.Min() * 1e6, s.Median() * 1e6,
                s.Median() / baseline.Median());
}
inline void PrintHeader(int labelWidth, const char* ratio)
{
    std::printf("  %-*s %12s %12s %10s\n", labelWidth, "operation", "min us", "median us", ratio);
}

// A form of the library's components in a width x height window. fill runs
// after the definition is loaded and before any canvas is made (datasets
// filled there are in place when the components first take them).
class FormBench {
public:
    FormBench(const char* definition, size_t length, const char* url, int width, int height,
              const std::function<void(Cy_FormBase&)>& fill)
    {
        plat::headless::Reset();
        library = plat::LoadModule("lumwidgets");
        if (!library || global->InitClassRegistry() != 0 || global->RegisterModuleClasses(library) != 0)
            Fail("the library's classes");
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString(url));
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(definition, int(length)) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        if (fill)
            fill(*form);
        const Cy_Rect all(0, 0, width, height);
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0,
                               form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
            Fail("form canvas");
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            if (!component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()))
                Fail("component canvas");
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        window = new Cy_Window();
        window->AttachCanvas(form->GetComponentCanvas(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, width, height, nullptr) != 1)
            Fail("window");
    }
    ~FormBench()
    {
        window->Destroy();
        Pump();
        window->DetachCanvas();
        for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            (void)component->DestroyComponentCanvas(component);
        }
        (void)form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        form = nullptr;
        global->Close();
        plat::headless::Reset();
        plat::FreeModule(library);
    }
    FormBench(const FormBench&) = delete;
    FormBench& operator=(const FormBench&) = delete;

    // The application's loop, the window's own look at each message first.
    void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The whole form repainted into the window's back buffer.
    void PaintAll()
    {
        (void)form->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
    }
    // The component asked to repaint and the window painting what that
    // invalidated, through the paint road into the back buffer.
    void Repaint(Cy_Component& component)
    {
        component.Redraw(4);
        window->UpdateWindow();
        Pump();
    }

    // The window's pixels as the back buffer holds them, read back once.
    plat::WindowPixels Shown()
    {
        plat::WindowPixels shown;
        if (!plat::ReadWindowPixels(window->GetWindowHandle(), &shown))
            Fail("read back");
        return shown;
    }
    static uint32_t PixelAt(const plat::WindowPixels& shown, int x, int y)
    {
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    template <class T>
    T* Get(const char* id)
    {
        return dynamic_cast<T*>(form->GetComponentObject(Cy_XString(id)));
    }

    plat::ModuleHandle library = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
};

}  // namespace lum_bench
