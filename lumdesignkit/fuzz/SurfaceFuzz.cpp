// Hunts for crashes, hangs and leaks in loading form definitions onto the
// design surface: every input is loaded as a buffer (LoadFDL) and, when its
// first byte is odd, reloaded over what is there (ReloadFDL2); the form is
// emptied after each input. Form definitions are outside input: parsing
// reads no network and no DTD, and the engine's nesting limit ends deep
// definitions. One surface in design mode serves the whole run.
#include "FuzzFonts.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>

namespace {

LRESULT Plain(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Held to the end of the process.
struct Scene {
    Cy_PlatformGlobal* global = nullptr;
    Cy_PIDFormBase* surface = nullptr;
};

Scene Build()
{
    Scene scene;
    lum_fuzz_fonts::PinBundledFonts();
    plat::headless::Reset();
    Cy_PlatformApp::SetDesignMode(1);
    scene.global = new Cy_PlatformGlobal();
    scene.global->AddRef();
    scene.global->SetDesignMode(1);
    if (scene.global->InitClassRegistry() != 0)
        return scene;
    if (plat::ModuleHandle module = plat::LoadModule("lumwidgets"))
        (void)scene.global->RegisterModuleClasses(module);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Plain;
    wc.lpszClassName = u"SurfaceFuzzParent";
    (void)RegisterClassExW(&wc);
    HWND parent = CreateWindowExW(0, u"SurfaceFuzzParent", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
    scene.surface = new Cy_PIDFormBase();
    scene.surface->AddRef();
    scene.surface->SetPlatformGlobal(scene.global);
    scene.surface->SetUrl(Cy_XString("file:///tmp/fuzz/form.jfdl"));
    if (scene.surface->Init(parent, CY_PIDLAYOUT_RULER, 0, 0, 400, 300, 30, 30, 340, 260) != 1) {
        scene.surface->Release();
        scene.surface = nullptr;
    }
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene scene = Build();
    if (!scene.surface || size > 1 << 20)
        return 0;
    Cy_Buffer buffer;
    if (!buffer.Append(data, int(size)))
        return 0;
    (void)scene.surface->LoadFDL(buffer);
    if (size > 0 && (data[0] & 1)) {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        if (doc->LoadXML(reinterpret_cast<const char*>(data + 1), int(size - 1)))
            (void)scene.surface->ReloadFDL2(doc.Get());
    }
    (void)scene.surface->ClearFDL();
    return 0;
}
