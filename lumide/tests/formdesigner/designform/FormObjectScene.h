// A design-time form object as the canvas host makes it: initialised in a
// recording parent window over a design-mode engine with the widget
// classes, holding a form of three buttons A (40, 30, 140, 70), B (146,
// 30, 246, 70) and C (140, 70, 240, 110) and a dataset ds1, and told its
// form item, whose tree has an item for each as the project pane builds it.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "platform/module/Module.h"
#include "tests/formdesigner/designform/SceneDesignFormSites.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class Cy_PlatformGlobal;

class FormObjectScene {
public:
    // The form text; empty for the three buttons. With an engine (not
    // owned) the form is made on it, and the frame's end answers it as the
    // default engine from the start, so the surface takes the program's
    // pictures as it is made; siteEngine does the same with the scene's
    // own engine. The window layer is left as it is around a foreign
    // engine, whose windows its owner closes. The form is made over the
    // given sites (which outlive the scene), else the scene's own.
    explicit FormObjectScene(const std::string& text = std::string(), Cy_PlatformGlobal* engine = nullptr,
                             bool siteEngine = false, SceneDesignFormSites* givenSites = nullptr);
    ~FormObjectScene();
    FormObjectScene(const FormObjectScene&) = delete;
    FormObjectScene& operator=(const FormObjectScene&) = delete;

    bool Ready() const { return m_ready; }
    CQDPIDFormBase* Form() const { return m_form.Get(); }
    Cy_Object* Get(const char* id) const;
    CTiObject* Item(const char* id) const;
    CTiFDLItem* FormItem() const { return m_formItem.Get(); }
    // The item of the form's dataset "ds1".
    CTiObject* DatasetItem() const { return m_dataset.Get(); }
    Cy_PlatformGlobal* Global() const { return m_global; }
    // Selects the components (the last is the main selection) and lets
    // the form object report it.
    void Select(std::initializer_list<const char*> ids);
    Cy_Rect RectOf(const char* id) const;
    // Serves the thread's queue until it is empty.
    static void Pump();

private:
    // The window layer starts afresh before the parent window is made.
    int m_reset;

public:
    // Every message of the form object to its host.
    TiRecordingWindow m_parent{2025, 2026, 2027, 2028, 2029, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2125,
                               2126, 2127, 2128, 2129, 2130, 2131, 2225, 2226, 3025, 0x020A};

private:
    SceneDesignFormSites m_ownSites;

public:
    // The form object's sites, the frame's end a test fills.
    SceneDesignFormSites& sites;

private:
    bool m_ready = false;
    Cy_PlatformGlobal* m_global = nullptr;
    bool m_ownGlobal = true;
    std::vector<plat::ModuleHandle> m_modules;
    Cy_ObjectPtrT<CQDPIDFormBase> m_form;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    CTiTreeCtrl m_tree;
    Cy_ObjectPtrT<CTiFDLItem> m_formItem;
    std::map<std::string, Cy_ObjectPtrT<CTiObject>> m_items;
    Cy_ObjectPtrT<CTiObject> m_dataset;
};

// The tests' fixture: a ready scene and its form object.
struct FormObjectFixture : ::testing::Test {
    FormObjectScene scene;
    CQDPIDFormBase* form = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        form = scene.Form();
        scene.m_parent.m_log.clear();
    }
};
