// The scene the grid's end-to-end tests share: a window holding a served
// form (its definition read from the test's folder), the component and
// grid libraries loaded by name and registered, the process's load
// managers started in a folder of the test's own and a scripted peer on
// 127.0.0.1 serving what the test puts there. At teardown the grid
// library's class objects are made afresh, so that the tests after this
// one see them as they were.
#pragma once

#include "lumsheet/Registration/Cy_SheetLoadTime.h"
#include "lumsheet/Core/Cy_Grid.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/WindowBackend.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace grid_served_rows {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ServedRowsScene : public cy_paint_test::PaintScene {
protected:
    // folder: the test's folder (the form's definition and its scenes);
    // form: the definition's file name, also the path the peer serves it
    // under (/app/<form>); temp: the mkdtemp pattern of the load folder.
    ServedRowsScene(std::string folder, std::string formName, std::string temp)
        : m_testFolder(std::move(folder)), m_formName(std::move(formName)), m_tempPattern(std::move(temp))
    {
    }

    void SetUp() override
    {
        PaintScene::SetUp();
        if (IsSkipped())
            return;
        std::vector<char> pattern(m_tempPattern.begin(), m_tempPattern.end());
        pattern.push_back('\0');
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern.data();
        ASSERT_EQ(CyGetApp()->InitManagers(2, -1, Cy_XString((m_folder + "/").c_str()), Cy_XString(), 0), 1);
        m_serving = peer.StartServing(m_why);
    }

    void TearDown() override
    {
        if (form) {
            CyTestTearDownForm(*form);
            form->Destroy();
            form = nullptr;
        }
        if (m_started)
            m_global->OnDestroy();
        if (m_global && !m_folder.empty())
            m_global->Close();
        PaintScene::TearDown();
        for (plat::ModuleHandle library : m_libraries)
            if (library)
                plat::FreeModule(library);
        // Registered by name, the grid library's classes answer to the
        // script's names ("Band", "Cell"); the program links the library,
        // so they stay so for the tests after this one unless the class
        // objects are made afresh.
        if (!m_libraries.empty()) {
            CySheetUnload();
            CySheetLoad();
        }
        if (m_folder.empty())
            return;
        CyGetApp()->CloseManagers(-1);
        peer.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The form with its grid, painted over no rows yet.
    Cy_Grid* Build()
    {
        const Cy_XString start(peer.Url("/app/start.jadl").c_str());
        m_global->SetADLUrl(start);
        EXPECT_EQ(m_global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), start), 0);
        m_started = true;
        Cy_ContainerCanvas* root = MakeWindow(kWidth, kHeight, 0xFFFFFFFF);
        root->SetFocusAcceptable(1);
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        EXPECT_EQ(m_global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            m_libraries.push_back(plat::LoadModule(name));
            EXPECT_NE(m_libraries.back(), nullptr) << name;
            if (!m_libraries.back() || m_global->RegisterModuleClasses(m_libraries.back()) != 0)
                return nullptr;
        }
        m_formClass->SetOwningManager(&classes);
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString(peer.Url("/app/" + m_formName).c_str()));
        const std::string definition = ReadFile(m_testFolder + m_formName);
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || form->LoadUrl(m_doc.Get(), nullptr, 0) != 0)
            return nullptr;
        const Cy_Rect all(0, 0, kWidth, kHeight);
        EXPECT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0, form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            EXPECT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
        return dynamic_cast<Cy_Grid*>(form->GetComponentObject(Cy_XString("grid")));
    }

    Cy_NormalDataset* Rows() { return dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsRows"))); }

    // The form's variable name, as text.
    std::string Variable(const char* name)
    {
        Cy_Variant value;
        (void)form->GetVariable(Cy_XString(name), value, 0);
        return cy_transaction_road::Text(value.Deref().ToString());
    }

    // The window against <the test's folder>/scenes/<scene>.png;
    // LUM_GRID_SCENE_SAVE names a folder that takes what the window showed
    // (with -gtk on that back end, how the GTK screenshot is taken under
    // Xvfb).
    void CompareWith(const std::string& scene)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const bool headless = std::string(plat::CurrentWindowBackend().Name()) == "headless";
        if (const char* save = std::getenv("LUM_GRID_SCENE_SAVE"))
            std::ofstream(std::string(save) + "/" + scene + (headless ? "" : "-gtk") + ".png",
                          std::ios::binary | std::ios::trunc)
                << png;
        const std::string reference = m_testFolder + "scenes/" + scene + ".png";
        if (png != ReadFile(reference)) {
            std::ofstream(scene + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << scene
                          << "-actual.png";
        }
    }

    static constexpr int kWidth = 460;
    static constexpr int kHeight = 210;

    lumtest::ScriptedHttpPeer peer;
    bool m_serving = false;
    std::string m_why;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::string m_testFolder, m_formName, m_tempPattern;
    std::string m_folder;
    bool m_started = false;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    std::vector<plat::ModuleHandle> m_libraries;
};

}  // namespace grid_served_rows
