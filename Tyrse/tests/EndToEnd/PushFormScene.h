// The scene of the push sessions' end-to-end tests: an application whose
// documents come from a loopback folder server (the shared test
// support's serve_folder.py), shown in an engine window. Its type definition sends
// "Tyrse" to the module of that name, "Dataset" to lumwidgets and "Grid"
// to lumsheet: the module agent loads them by name, so the test program
// needs no link to the grid's library (it is only built beside it). The
// form of app/push.xfdl declares a Tyrse whose address list and layout
// document are filled in when the form is served, datasets for the two
// message types and a grid bound to the price feed; its script notes
// every callback and every onerror in logs the test reads.
//
// The window is the headless image by default and the screen with
// LUM_WINDOW_BACKEND=gtk (under xvfb-run); CompareWith reads it back on
// either and checks it against scenes/<scene>.png, the same file for both
// back ends. LUM_PUSH_SCENE_SAVE=<folder> writes what was shown there.
#pragma once

#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "ServedFolder.h"
#include "tests/Support/TyrseApplication.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace tyrse_e2e {

inline std::string TestFolder() { return std::string(LUM_ENGINE_SOURCE_DIR) + "Tyrse/tests/EndToEnd/"; }

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// text with every "@NAME@" of fills replaced.
inline std::string Filled(std::string text, const std::map<std::string, std::string>& fills)
{
    for (const auto& [name, value] : fills)
        for (size_t at; (at = text.find("@" + name + "@")) != std::string::npos;)
            text.replace(at, name.size() + 2, value);
    return text;
}

class PushFormScene : public cy_paint_test::PaintScene {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 240;

    void SetUp() override
    {
        PaintScene::SetUp();
        if (IsSkipped())
            return;
        if (!site.Start(m_skip))
            return;
        ASSERT_EQ(StartCommQueue(0, -1), 1) << "the communication workers do not start";
        m_commStarted = true;
        for (const char* name : {"td.xml", "layout.xml"})
            site.Write(name, ReadFile(TestFolder() + "app/" + name));
        m_typesUrl = site.Url("/td.xml");
        global = new RecordingGlobal();
        global->SetADLUrl(Cy_XString(site.Url("/start.jadl").c_str()));
        global->SetBaseUrl(Cy_XString(site.Url("/").c_str()));
        ASSERT_EQ(global->Init(Cy_XString(site.Private().c_str()), Cy_XString(), Cy_XString()), 0);
        global->SetTypeDefinitionName(Cy_XString(m_typesUrl.c_str()));
        m_loaded = true;
        ASSERT_EQ(global->BuildTypeDefinitionContext(Cy_XString(m_typesUrl.c_str()), nullptr), 0)
            << "the type definition does not load";
    }

    void TearDown() override
    {
        if (form) {
            CyTestTearDownForm(*form);
            form->Destroy();
            form = nullptr;
        }
        if (m_loaded) {
            // Class objects the modules made go with the registry, before
            // the agent lets the modules go.
            global->OnDestroy();
            CyGetApp()->GetContextList().Remove(m_typesUrl.c_str());
            (void)CyGetApp()->RemoveModuleAgent(m_typesUrl.c_str());
        }
        global = nullptr;
        PaintScene::TearDown();
        if (m_commStarted) {
            Cy_CommManager2::GetManager().ClearQueueObjects();
            StopCommQueue(-1);
        }
    }

    // Why the scene cannot run here (a program missing), else empty.
    const std::string& SkipReason() const { return m_skip; }

    // The form of app/push.xfdl served with fills (IPLIST, LAYOUT and
    // CHANNEL are the Tyrse's), made in the window and painted; null with
    // failures noted when it does not load.
    Cy_FormBase* Build(std::map<std::string, std::string> fills)
    {
        fills.emplace("LAYOUT", site.Url("/layout.xml"));
        const std::string definition = Filled(ReadFile(TestFolder() + "app/push.xfdl"), fills);
        site.Write("push.xfdl", definition);
        Cy_ContainerCanvas* root = MakeWindow(kWidth, kHeight, 0xFFFFFFFF);
        m_formClass->SetOwningManager(&global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString(site.Url("/push.xfdl").c_str()));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) ||
            form->LoadUrl(m_doc.Get(), nullptr, 0) != 0) {
            ADD_FAILURE() << "the form does not load";
            return nullptr;
        }
        const Cy_Rect all(0, 0, kWidth, kHeight);
        EXPECT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0, form->GetCanvasCreateFlag()), 0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            EXPECT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
        return form.Get();
    }

    Cy_PushObject* Push() const
    {
        return form ? dynamic_cast<Cy_PushObject*>(form->GetInvisibleObject(Cy_XString("push"), 0)) : nullptr;
    }
    Cy_NormalDataset* Dataset(const char* id) const
    {
        return form ? dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString(id))) : nullptr;
    }
    Cy_Component* Grid() const
    {
        return form ? dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString("grid"))) : nullptr;
    }

    // Calls a function of the form's script with text arguments: its
    // answer as text.
    std::string Call(const char* function, std::initializer_list<std::string> texts = {})
    {
        std::vector<Cy_Variant> args;
        for (const std::string& text : texts)
            args.emplace_back(Cy_XString(text.c_str()));
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), args.data(), int(args.size()), result), 0) << function;
        return tyrse_test::Text(result.Deref().ToString());
    }

    // The window against scenes/<scene>.png. What it showed goes to
    // <scene>-actual.png in the working folder when it differs.
    void CompareWith(const std::string& scene)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const bool headless = std::string(plat::CurrentWindowBackend().Name()) == "headless";
        if (const char* save = std::getenv("LUM_PUSH_SCENE_SAVE"))
            std::ofstream(std::string(save) + "/" + scene + (headless ? "" : "-gtk") + ".png",
                          std::ios::binary | std::ios::trunc)
                << png;
        const std::string reference = TestFolder() + "scenes/" + scene + ".png";
        if (png != ReadFile(reference)) {
            std::ofstream(scene + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << scene
                          << "-actual.png";
        }
    }

    tyrse_test::KeptClassNames names;
    plat_test::ServedFolder site;
    Cy_ObjectPtrT<RecordingGlobal> global;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::string m_skip;
    std::string m_typesUrl;
    bool m_loaded = false;
    bool m_commStarted = false;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace tyrse_e2e
