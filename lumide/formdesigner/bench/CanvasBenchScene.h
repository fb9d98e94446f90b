// The design canvas as the form benches stand it up: the design-time
// engine with the component library's classes (as the IDE's engine tools
// make it for a project of plain components), a plain frame shown on the
// window back end in force holding a canvas host over its client area,
// and a form file read into its item as the project pane reads it and
// loaded onto the canvas. Header only: each bench is one program.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/app/CAppProfile.h"
#include "lummfc/controls/ControlClasses.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <fstream>
#include <memory>
#include <string>

namespace canvas_bench {

inline void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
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
        CQDFormCtrl::Site() = FormCtrlSite();
        CQDPIDFormBase::Site() = CQDFormSite();
    }

    // The engine, the frame of that size and its canvas; null, or what
    // failed.
    const char* Start(const char16_t* title, const char16_t* profileName, int width, int height)
    {
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        m_profile.SetRegistryKey(u"Lumetra");
        m_profile.m_pszProfileName = profileName;
        CQDFormCtrl::Site().profile = [this] { return &m_profile; };
        Cy_PlatformApp::SetDesignMode(1);
        m_global = new Cy_PlatformGlobal();
        m_global->SetDesignMode(1);
        m_widgets = plat::LoadModule("lumwidgets");
        if (m_global->InitClassRegistry() != 0 || !m_widgets || m_global->RegisterModuleClasses(m_widgets) != 0)
            return "no design-time engine with the component library";
        CQDFormCtrl::Site().platformGlobal = [this](const Cy_XString&) { return m_global.Get(); };
        CQDPIDFormBase::Site().defaultGlobal = [this] { return m_global.Get(); };
        if (!frame.CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0))
            return "no frame window";
        canvas = std::make_unique<CQDFormCtrl>(&frame);
        if (!canvas->Create(QDFORMCTRL_DIALOG, &frame))
            return "no canvas host";
        canvas->SetView(&m_view);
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
    CAppProfile m_profile;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    plat::ModuleHandle m_widgets{};
    BenchView m_view;
};

}  // namespace canvas_bench
