// The scene the chart's painting tests build: a window holding a form of a
// layout, the chart library and the standard components loaded by name and
// registered, every component on a canvas of its own, painted once; and the
// comparison of what the window shows with a reference image.
#pragma once

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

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

namespace chart_scene {

class ChartScene : public cy_paint_test::PaintScene {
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
    // canvases of their own, painted once; objects, when given, is the
    // form's Objects section.
    void Build(int width, int height, const std::string& layout, const std::string& objects = "")
    {
        Cy_ContainerCanvas* root = MakeWindow(width, height, 0xFFF4F1EA);
        root->SetFocusAcceptable(1);
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\">" +
                                       (objects.empty() ? "" : "<Objects>" + objects + "</Objects>") + "<Layout>" +
                                       layout + "</Layout></Form></FDL>";
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumplot"}) {
            m_libraries.push_back(plat::LoadModule(name));
            ASSERT_NE(m_libraries.back(), nullptr) << name;
            ASSERT_EQ(m_global->RegisterModuleClasses(m_libraries.back()), 0) << name;
        }
        m_formClass->SetOwningManager(&classes);
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/charts.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        const Cy_Rect all(0, 0, width, height);
        ASSERT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0,
                                     form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            ASSERT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
    }

    // Every series of the chart onto the rectangle, where a test has
    // placed the board by hand.
    static void MoveSeries(Cy_Chart& chart, const Cy_Rect& rect)
    {
        if (Cy_ChartSeriesSet* set = chart.GetSeriesSet())
            for (int i = 0; i < set->GetSeriesCount(); ++i)
                if (Cy_ChartSeries* series = set->GetSeries(i))
                    series->MovePosition(rect);
    }

    Cy_Chart* Chart(const char* id) { return dynamic_cast<Cy_Chart*>(form->GetComponentObject(Cy_XString(id))); }

    // The window against the reference scene of the folder; LUM_CHART_SCENE_SAVE
    // names a file that takes what the window showed.
    void CompareWith(const char* folder, const char* scene)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumplot/tests/" + folder + "/scenes/" + scene + ".png";
        if (const char* save = std::getenv("LUM_CHART_SCENE_SAVE"))
            std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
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
    std::vector<plat::ModuleHandle> m_libraries;
};

}  // namespace chart_scene
