// The scene the grid's painting tests build: a window holding a form of a
// layout, the component and grid libraries loaded by name and registered,
// every component on a canvas of its own, a grid bound to a dataset the
// test fills, painted; and the comparison of what the window shows with a
// reference image.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace grid_scene {

inline std::string Str(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

class GridScene : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_global)
            m_global->Close();
        cy_paint_test::PaintScene::TearDown();
        for (plat::ModuleHandle library : m_libraries)
            if (library)
                plat::FreeModule(library);
    }

    // A window of the size holding a form of the layout, its components on
    // canvases of their own, painted once.
    void Build(int width, int height, const std::string& layout)
    {
        Cy_ContainerCanvas* root = MakeWindow(width, height, 0xFFFFFFFF);
        root->SetFocusAcceptable(1);
        const std::string definition =
            "<FDL version=\"2.0\"><Form id=\"main\"><Layout>" + layout + "</Layout></Form></FDL>";
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            m_libraries.push_back(plat::LoadModule(name));
            ASSERT_NE(m_libraries.back(), nullptr) << name;
            ASSERT_EQ(m_global->RegisterModuleClasses(m_libraries.back()), 0) << name;
        }
        m_formClass->SetOwningManager(&classes);
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/grids.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        const Cy_Rect all(0, 0, width, height);
        ASSERT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0,
                                     form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            ASSERT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
    }

    Cy_Grid* Grid(const char* id) { return dynamic_cast<Cy_Grid*>(form->GetComponentObject(Cy_XString(id))); }

    // A dataset of the columns (name, type) with rows of texts, bound to
    // the grid, which is painted again.
    Cy_NormalDataset* Bind(Cy_Grid& grid, const std::vector<std::pair<const char*, int>>& columns,
                           const std::vector<std::vector<const char*>>& rows)
    {
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
        dataset->SetName("ds");
        for (const auto& [name, type] : columns)
            EXPECT_GE(dataset->AddColumn(Cy_XString(name), type, 32, 0), 0);
        for (const auto& values : rows) {
            const int row = dataset->AppendRow(0);
            for (size_t c = 0; c < values.size(); ++c)
                EXPECT_GE(dataset->SetColumn(row, int(c), Cy_Variant(Cy_XString(values[c]))), 0);
        }
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid.set_binddataset(bind), 0);
        m_datasets.push_back(dataset);
        PaintAll();
        return dataset.Get();
    }

    // The bars' parts in colours of their own, as a theme would give.
    void ColourBars(Cy_Grid& grid)
    {
        for (Cy_ScrollBar* bar : {grid.GetVScrollBar(), grid.GetHScrollBar()}) {
            if (!bar)
                continue;
            for (const auto& [part, colour] : {std::pair<Cy_Component*, const char*>{bar, "#d8dde3"},
                                               {bar->GetTrackBar(), "#5a6470"},
                                               {bar->GetDecButton(), "#9aa5b1"},
                                               {bar->GetIncButton(), "#9aa5b1"}})
                EXPECT_EQ(part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(colour))), 0);
        }
        PaintAll();
    }

    // The colour at a pixel of what the window shows, as 0xRRGGBB.
    uint32_t Pixel(int x, int y) { return PixelOf(Presented(), x, y); }
    static uint32_t PixelOf(const plat::WindowPixels& shown, int x, int y)
    {
        const uint8_t* p = shown.bgra.data() + (size_t(y) * shown.width + size_t(x)) * 4;
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }

    // The window against the reference scene of the folder;
    // LUM_GRID_SCENE_SAVE names a folder that takes what the window showed
    // as <scene>.png (how the -gtk screenshots beside the references are
    // taken under Xvfb).
    void CompareWith(const char* scene)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumsheet/tests/Paint/scenes/" + scene + ".png";
        if (const char* save = std::getenv("LUM_GRID_SCENE_SAVE"))
            std::ofstream(std::string(save) + "/" + scene + ".png", std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(std::string(scene) + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << scene
                          << "-actual.png";
        }
    }

    Cy_ObjectPtrT<Cy_FormBase> form;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    std::vector<Cy_ObjectPtrT<Cy_NormalDataset>> m_datasets;
    std::vector<plat::ModuleHandle> m_libraries;
};

}  // namespace grid_scene
