// The form object's test scene (FormObjectScene.h).
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>

namespace FormObjectSceneDetail {

// Builds a complete design-time form for tests and takes it down again: engine, XML document,
// project tree items and form object, tied to one another. The constructor works in a fixed order
// and returns early when a needed step fails, which leaves m_ready false, so Ready() has to be
// checked before the scene is used. Get and Item then give the two sides of a component, the live
// object and its tree item, while Select drives the form's trackers as a user's clicks would. The
// destructor releases the parts so that none outlives what it points to.
constexpr char kButtons[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
  </Form>
</FDL>)";

// Returns a value only so that it can initialise m_reset. Members are initialised in declaration
// order and m_reset stands before m_parent, so moving it below would wipe out the parent window
// just made.
int ResetWindows()
{
    plat::headless::Reset();
    return 0;
}

// Searches depth first through node, its following siblings and their children, and returns the
// first element that matches by tag name or by id. Passing a null id searches by name alone;
// passing "-", which no tag is called, searches by id alone. A null node gives nullptr.
_xmlNode* FindElement(_xmlNode* node, const char* name, const char* id)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        // xmlGetProp returns a copy the caller must free, or null when there is no such attribute;
        // hence the null test below and the free before any return.
        xmlChar* text = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
        const bool match = std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0 ||
                           (text && id && std::strcmp(reinterpret_cast<const char*>(text), id) == 0);
        xmlFree(text);
        if (match)
            return node;
        if (_xmlNode* inner = FindElement(node->children, name, id))
            return inner;
    }
    return nullptr;
}

}  // namespace FormObjectSceneDetail

FormObjectScene::FormObjectScene(const std::string& text, Cy_PlatformGlobal* engine, bool siteEngine,
                                 SceneDesignFormSites* givenSites)
    : m_reset(engine ? 0 : FormObjectSceneDetail::ResetWindows()), sites(givenSites ? *givenSites : m_ownSites)
{
    using namespace FormObjectSceneDetail;
    (void)SetWindowPos(m_parent.Handle(), nullptr, 0, 0, 1000, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    (void)ShowWindow(m_parent.Handle(), SW_SHOWNOACTIVATE);
    Cy_PlatformApp::SetDesignMode(1);
    if (engine) {
        m_global = engine;
        m_ownGlobal = false;
    } else {
        m_global = new Cy_PlatformGlobal();
        // This reference is the one the destructor releases after Close; a foreign engine gets
        // neither.
        m_global->AddRef();
        m_global->SetDesignMode(1);
        if (m_global->InitClassRegistry() != 0)
            return;
        if (plat::ModuleHandle module = plat::LoadModule("lumwidgets")) {
            m_modules.push_back(module);
            (void)m_global->RegisterModuleClasses(module);
        }
    }
    if (engine || siteEngine)
        sites.defaultGlobal = [global = m_global] { return global; };
    const std::string form = text.empty() ? std::string(kButtons) : text;
    m_doc = new Cy_XmlDoc();
    if (!m_doc->LoadXML(form.c_str(), int(form.size())))
        return;
    HTREEITEM formTree = m_tree.InsertItem("design", QD_ITEM_FDL, nullptr, nullptr);
    m_formItem = new CTiFDLItem(FindElement(m_doc->GetRootNode(), "Form", nullptr), &m_tree, formTree, "design",
                                QD_ITEM_FDL, nullptr, 127);
    m_tree.SetItemData(formTree, m_formItem.Get());
    m_form = new CQDPIDFormBase(sites.Sites());
    m_form->SetPlatformGlobal(m_global);
    m_form->SetUrl(Cy_XString("file:///tmp/design/abc.jfdl"));
    m_form->SetName("QdForm");
    m_form->SetFDLItem(m_formItem.Get());
    // The invisible objects' items are there before the load ties them.
    if (_xmlNode* dataset = FindElement(m_doc->GetRootNode(), "Dataset", nullptr)) {
        // A form text without a Dataset skips this block, and DatasetItem() then stays null.
        HTREEITEM objects = m_tree.InsertItem("Objects", QD_ITEM_FORM_OBJECTS, nullptr, formTree);
        HTREEITEM item = m_tree.InsertItem("ds1", QD_ITEM_COMPONENT, nullptr, objects);
        m_dataset = new CTiObject(dataset, &m_tree, item, "ds1", QD_ITEM_COMPONENT, nullptr, 127);
        m_tree.SetItemData(item, m_dataset.Get());
    }
    // LoadFDL runs only once Init has answered 1, since the definition is loaded into the window
    // that Init makes.
    if (m_form->Init(m_parent.Handle(), CY_PIDLAYOUT_RULER, 0, 0, 640, 480, 30, 30, 340, 260) != 1 ||
        m_form->LoadFDL(m_doc.Get()) != 1)
        return;
    HTREEITEM layout = m_tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, formTree);
    for (const char* id : {"A", "B", "C"}) {
        Cy_Object* object = Get(id);
        if (!object)
            continue;
        HTREEITEM item = m_tree.InsertItem(id, QD_ITEM_COMPONENT, nullptr, layout);
        Cy_ObjectPtrT<CTiObject> tiObject(new CTiObject(FindElement(m_doc->GetRootNode(), "-", id), &m_tree, item,
                                                        id, QD_ITEM_COMPONENT, nullptr, 127));
        tiObject->SetObject(object, QD_ITEM_COMPONENT);
        m_tree.SetItemData(item, tiObject.Get());
        m_items[id] = tiObject;
    }
    // A custom form text must therefore also hold components with the ids A, B and C, or the scene
    // never becomes ready.
    m_ready = m_items.size() == 3;
}

FormObjectScene::~FormObjectScene()
{
    // The form goes first, while the items and the engine it was given still exist.
    if (m_form) {
        m_form->Destroy();
        m_form = nullptr;
    }
    m_items.clear();
    m_dataset = nullptr;
    m_formItem = nullptr;
    if (m_tree.GetSafeHwnd())
        m_tree.DestroyWindow();  // the tree is a window: it goes before the reset
    if (m_global && m_ownGlobal) {
        m_global->Close();
        m_global->Release();
    }
    // Modules are freed after the engine is closed and released, because the classes registered
    // with it live in their code.
    for (plat::ModuleHandle module : m_modules)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
    // A foreign engine's windows are its owner's to close.
    if (m_ownGlobal)
        plat::headless::Reset();
}

Cy_Object* FormObjectScene::Get(const char* id) const
{
    return m_form ? m_form->GetComponentObject(Cy_XString(id)) : nullptr;
}

CTiObject* FormObjectScene::Item(const char* id) const
{
    auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second.Get();
}

void FormObjectScene::Select(std::initializer_list<const char*> ids)
{
    // The first id passes 0 and replaces the old selection, the later ones pass 1 and join it:
    // {"C", "A"} gives C with 0, then A with 1.
    int keep = 0;
    for (const char* id : ids) {
        (void)m_form->AddTracker(CYTRCK_COMPONENT, nullptr, Get(id), keep);
        keep = 1;
    }
    (void)m_form->OnUpdateSelection();
}

Cy_Rect FormObjectScene::RectOf(const char* id) const { return Cy_PIDFormBase::GetRect(Get(id)); }

void FormObjectScene::Pump()
{
    MSG msg{};
    // PeekMessageW returns at once when nothing is waiting, where GetMessageW would block the
    // test.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
