// The scaffolding the grid benches share: a form holding one grid, built
// from a definition in a window of the headless window layer the way the
// tests build one (the component and grid libraries loaded by name, their
// classes registered, canvases made and torn down in order), the grid
// bound to a dataset the bench fills, and the paint road driven by hand.
// The clock, the checks and the printed table are the component
// library's (FormBench.h).
#pragma once

#include "../../lumwidgets/bench/FormBench.h"

#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace lum_bench {

// The form of the definition in its width x height window; its component
// "grid" is the grid.
class GridFrame {
public:
    GridFrame(const std::string& definition, const char* url, int width, int height)
    {
        plat::headless::Reset();
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            m_libraries.push_back(plat::LoadModule(name));
            if (!m_libraries.back())
                Fail("a library");
        }
        if (m_global->InitClassRegistry() != 0)
            Fail("the class registry");
        for (plat::ModuleHandle library : m_libraries)
            if (m_global->RegisterModuleClasses(library) != 0)
                Fail("the libraries' classes");
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        m_form->SetPlatformGlobal(m_global.Get());
        m_form->SetClassObjectBase(m_formClass.Get());
        m_form->SetUrl(Cy_XString(url));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || m_form->LoadUrl(m_doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        const Cy_Rect all(0, 0, width, height);
        // The canvas takes the focus, so that an editor the grid shows can.
        if (m_form->CreateCanvas(nullptr, nullptr, nullptr, all, 0,
                                 m_form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
            Fail("form canvas");
        grid = dynamic_cast<Cy_Grid*>(m_form->GetComponentObject(Cy_XString("grid")));
        if (!grid || !grid->CreateComponentCanvas(grid, m_form->GetComponentCanvas(), m_form.Get()))
            Fail("the grid");
        (void)m_form->RunOnCreated();
        m_form->Cy_Component::MovePosition(all);
        m_window = new Cy_Window();
        m_window->AttachCanvas(m_form->GetComponentCanvas(), 0);
        if (m_window->Create(WS_VISIBLE | WS_POPUP, 0, 0, width, height, nullptr) != 1)
            Fail("window");
    }
    ~GridFrame()
    {
        (void)grid->set_binddataset(Cy_Variant());
        m_window->Destroy();
        Pump();
        m_window->DetachCanvas();
        (void)grid->DestroyComponentCanvas(grid);
        (void)m_form->DestroyComponentCanvas(m_form.Get());
        m_form->Destroy();
        m_form = nullptr;
        m_global->Close();
        plat::headless::Reset();
        for (plat::ModuleHandle library : m_libraries)
            plat::FreeModule(library);
    }
    GridFrame(const GridFrame&) = delete;
    GridFrame& operator=(const GridFrame&) = delete;

    // The grid bound to the rows, which must show all count of them; then
    // painted. The frame keeps the rows until the grid lets go of them.
    void Bind(Cy_Dataset& rows, int32_t count)
    {
        m_bound = &rows;
        Cy_Variant bind;
        bind.SetObject(&rows, 0);
        if (grid->set_binddataset(bind) != 0 || grid->m_nRowCount != count)
            Fail("the binding");
        Paint();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // Whatever the grid asked to repaint, painted now.
    void Paint()
    {
        m_window->UpdateWindow();
        Pump();
    }
    void Repaint()
    {
        grid->Redraw(4);
        Paint();
    }
    // What a body cell shows at a display row.
    std::string CellText(int cell, int row)
    {
        const Cy_XString text = grid->GetCellDispText(grid->GetBodyBand()->Get(cell), row, 0, 0, 1);
        return text.GetString() ? text.GetString() : "";
    }
    // A point of the grid's client area in the window.
    Cy_Point WindowPoint(int x, int y) { return grid->Component2Window(Cy_Point(x, y)); }

    Cy_Grid* grid = nullptr;

private:
    std::vector<plat::ModuleHandle> m_libraries;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> m_form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_Window> m_window;
    Cy_ObjectPtrT<Cy_Dataset> m_bound;
};

// A dataset of the columns (name, type, size), named name.
inline Cy_ObjectPtrT<Cy_NormalDataset> MakeDataset(const char* name,
                                                   const std::vector<std::tuple<const char*, int, int>>& columns)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    rows->SetName(name);
    for (const auto& [id, type, size] : columns)
        if (rows->AddColumn(Cy_XString(id), type, size, 0) < 0)
            Fail("the dataset's columns");
    return rows;
}

}  // namespace lum_bench
