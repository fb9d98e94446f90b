// The design canvas as the form benches stand it up: the design-time
// engine with the component library's classes (as the IDE's engine tools
// make it for a project of plain components), a plain frame shown on the
// window back end in force holding a canvas host over its client area,
// and a form file read into its item as the project pane reads it and
// loaded onto the canvas; with it the timing and screen read-back the
// benches share. Header only: each bench is one program.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/app/CAppProfile.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace canvas_bench {

inline double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The pixels that differ from the top-left one (a blank paint has none).
inline long Differing(const plat::WindowPixels& pixels)
{
    long differing = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        differing += pixels.bgra[i] != pixels.bgra[0] || pixels.bgra[i + 1] != pixels.bgra[1] ||
                     pixels.bgra[i + 2] != pixels.bgra[2];
    return differing;
}

// What reached the screen of the window, served until its paint is there;
// the differing pixels, -1 when the screen could not be read.
inline long ReadScreen(HWND window, plat::WindowPixels& pixels)
{
    if (!plat::ReadWindowPixels(window, &pixels) || pixels.bgra.size() < 4)
        return -1;
    return Differing(pixels);
}

// The frame painted now, every child with it; what reached the screen.
inline long PaintAndRead(CWnd& frame, plat::WindowPixels& pixels)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    return ReadScreen(frame.GetSafeHwnd(), pixels);
}

// What reached the screen as a binary PPM, to look at.
inline void WritePicture(const plat::WindowPixels& pixels, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        out << char(pixels.bgra[i + 2]) << char(pixels.bgra[i + 1]) << char(pixels.bgra[i]);
}

// The form view as a canvas in a bench sees it.
class BenchView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }
    CTiUndoItemList undo;
};

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene()
    {
        if (canvas)
            canvas->DestroyWindow();
        canvas.reset();
        item = nullptr;
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
        CQDPIDFormBase::Site() = CQDFormSite();
    }

    // The design-time engine with the component library; null, or what
    // failed.
    const char* StartEngine(const char16_t* profileName)
    {
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        m_profile.SetRegistryKey(u"Lumetra");
        m_profile.m_pszProfileName = profileName;
        Cy_PlatformApp::SetDesignMode(1);
        m_global = new Cy_PlatformGlobal();
        m_global->SetDesignMode(1);
        m_widgets = plat::LoadModule("lumwidgets");
        if (m_global->InitClassRegistry() != 0 || !m_widgets || m_global->RegisterModuleClasses(m_widgets) != 0)
            return "no design-time engine with the component library";
        CQDPIDFormBase::Site().defaultGlobal = [this] { return m_global.Get(); };
        return nullptr;
    }

    // The canvas's frame sites: the scene's pane layout store and engine,
    // and the project items of the given site.
    lumide::CanvasSites Sites(lumide::ProjectItemSite& items = lumide::NoSite<lumide::ProjectItemSite>())
    {
        return {m_shell, lumide::NoSite<lumide::ComponentImageSite>(), m_engines, items};
    }

    // The engine, the frame of that size and its canvas over the given
    // view (the scene's own when null) and project items; null, or what
    // failed.
    const char* Start(const char16_t* title, const char16_t* profileName, int width, int height,
                      FormCtrlView* view = nullptr,
                      lumide::ProjectItemSite& items = lumide::NoSite<lumide::ProjectItemSite>())
    {
        if (const char* failed = StartEngine(profileName))
            return failed;
        if (!frame.CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0))
            return "no frame window";
        canvas = std::make_unique<CQDFormCtrl>(&frame, Sites(items));
        if (!canvas->Create(QDFORMCTRL_DIALOG, &frame))
            return "no canvas host";
        canvas->SetView(view ? view : &m_view);
        CRect client;
        frame.GetClientRect(&client);
        canvas->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
        return nullptr;
    }

    // The form file read into its item and loaded onto the canvas; null,
    // or what failed.
    const char* Load(const std::string& formFile)
    {
        item = new CTiFDLItem();
        if (!item->Open(Cy_XString(formFile.c_str()), 127))
            return "the form file did not open";
        if (canvas->LoadForm(item.Get(), nullptr) != 1)
            return "LoadForm did not load the form";
        return nullptr;
    }

    CWnd frame;
    std::unique_ptr<CQDFormCtrl> canvas;
    Cy_ObjectPtrT<CTiFDLItem> item;

private:
    class Shell : public lumide::FrameShellSite {
    public:
        explicit Shell(CAppProfile& profile) : m_profile(profile) {}
        CAppProfile* Profile() override { return &m_profile; }

    private:
        CAppProfile& m_profile;
    };
    class Engines : public lumide::DesignEngineSite {
    public:
        explicit Engines(Cy_ObjectPtrT<Cy_PlatformGlobal>& global) : m_global(global) {}
        Cy_PlatformGlobal* PlatformGlobal(const Cy_XString&) override { return m_global.Get(); }

    private:
        Cy_ObjectPtrT<Cy_PlatformGlobal>& m_global;
    };

    CAppProfile m_profile;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    Shell m_shell{m_profile};
    Engines m_engines{m_global};
    plat::ModuleHandle m_widgets{};
    BenchView m_view;
};

}  // namespace canvas_bench
