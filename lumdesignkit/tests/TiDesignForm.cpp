// The design-mode form of the tests.
#include "tests/TiDesignForm.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "platform/window/Headless.h"
#include "tests/doubles/Cy_TestTabForm.h"

// Starts the component engine in design mode, loads a form from XML and makes the project tree
// objects a test asks for. The constructor resets the headless window layer and registers the
// component classes, which Build needs in order to create the form. Open or OpenItem comes next:
// both set m_doc before calling Build and then bind the form item. Find, ElementOf and Item work
// on that form and document, and the destructor takes everything down from the tree objects to the
// modules.
TiDesignForm::TiDesignForm()
{
    plat::headless::Reset();
    Cy_PlatformApp::SetDesignMode(1);
    m_global = new Cy_PlatformGlobal();
    m_global->AddRef();
    if (m_global->InitClassRegistry() == 0 && (m_library = plat::LoadModule("lumwidgets")))
        m_global->RegisterModuleClasses(m_library);
}

TiDesignForm::~TiDesignForm()
{
    // The tree objects let go of their engine objects first, so that none still points at a
    // component when the form is destroyed below.
    for (auto& [name, item] : m_items)
        item->SetObject(nullptr, item->GetItemType());
    m_items.clear();
    if (m_formItem)
        m_formItem->SetObject(nullptr, QD_ITEM_FDL);
    m_formItem = nullptr;
    if (m_form) {
        CyTestTearDownForm(*m_form);
        m_form->Destroy();
        m_form = nullptr;
    }
    m_doc = nullptr;
    if (m_global) {
        m_global->Close();
        m_global->Release();
    }
    // The modules hold the code of the component classes, so they are unloaded only after the form
    // and the global that use it.
    if (m_library)
        plat::FreeModule(m_library);
    for (plat::ModuleHandle module : m_extra)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
    if (m_ownTree.GetSafeHwnd())
        m_ownTree.DestroyWindow();  // the tree is a window: it goes before the reset
    plat::headless::Reset();
}

bool TiDesignForm::AddModule(const char* name)
{
    plat::ModuleHandle module = plat::LoadModule(name);
    if (!module)
        return false;
    // Kept before the classes are registered, so the destructor unloads the module even when
    // registration fails.
    m_extra.push_back(module);
    // The engine call reports success as 0, which becomes true here.
    return m_global->RegisterModuleClasses(module) == 0;
}

bool TiDesignForm::OpenItem(CTiFDLItem* item)
{
    if (!item || !item->GetDocument() || !item->GetTreeCtrl())
        return false;
    // Build loads the form from m_doc, so the document has to be in place first.
    m_doc = item->GetDocument();
    if (!Build())
        return false;
    // The tree is switched only once the form is built; after a failure Tree() still gives the
    // fixture's own tree. From here on Item inserts below the given item's node.
    m_tree = item->GetTreeCtrl();
    m_formTreeItem = item->GetTreeItem();
    m_formItem = item;
    m_formItem->SetObject(m_form.Get(), QD_ITEM_FDL);
    m_formItem->SetLoadSuccess(1);
    return true;
}

bool TiDesignForm::Open(const std::string& text)
{
    m_doc = new Cy_XmlDoc();
    if (!m_doc->LoadXML(text.c_str(), static_cast<int>(text.size())) || !Build())
        return false;
    m_formTreeItem = m_tree->InsertItem("design", QD_ITEM_FDL, nullptr, nullptr);
    m_formItem = new CTiFDLItem(FormElement(), m_tree, m_formTreeItem, "design", QD_ITEM_FDL, nullptr, 127);
    m_formItem->SetObject(m_form.Get(), QD_ITEM_FDL);
    m_tree->SetItemData(m_formTreeItem, m_formItem.Get());
    m_formItem->SetLoadSuccess(1);
    return true;
}

bool TiDesignForm::Build()
{
    Cy_ClassObjectBase* formClass = m_global->GetClassObjectManager().Find("Form");
    if (!formClass)
        return false;
    m_form = dynamic_cast<Cy_Form*>(formClass->CreateInstanceObject());
    if (!m_form)
        return false;
    m_form->SetPlatformGlobal(m_global);
    m_form->SetUrl(Cy_XString("file:///tmp/design.jfdl"));
    // The form is loaded from the document already in memory; 0 means success.
    return m_form->LoadUrl(m_doc.Get(), nullptr, 0) == 0;
}

_xmlNode* TiDesignForm::FormElement() const
{
    // The first "Form" child of the root element, or null while no document is set.
    return m_doc ? Cy_XmlNode(m_doc->GetRootNode()).GetChild("Form", 0) : nullptr;
}

Cy_Object* TiDesignForm::Find(const std::string& dotted) const
{
    if (dotted.empty())
        return m_form.Get();
    Cy_XStrArray parts;
    // Splits the path at the dots. For "a.b", a is looked up in the form and b in a, which must
    // itself be a Cy_FormBase; otherwise the result is null.
    if (parts.Parse(dotted.c_str(), -1, ".", 0, 1, 0, 0, 1, 0) <= 0)
        return nullptr;
    Cy_Object* at = m_form.Get();
    for (int i = 0; at && i < parts.GetCount(); ++i) {
        auto* holder = dynamic_cast<Cy_FormBase*>(at);
        if (!holder)
            return nullptr;
        // Components are tried first, then the invisible objects. When neither has the name, at
        // becomes null, which ends the loop and is the result.
        Cy_Object* next = holder->GetComponentObject(parts.GetAt(i));
        at = next ? next : holder->GetInvisibleObject(parts.GetAt(i), 0);
    }
    return at;
}

_xmlNode* TiDesignForm::ElementOf(Cy_Object* object) const
{
    if (object == m_form.Get())
        return FormElement();
    // The form is handled above because the search here starts at its own element and looks for a
    // component among a parent's children.
    return FindComponentNodeInChildList(object, FindComponentParentNode(object, FormElement(), false));
}

CTiObject* TiDesignForm::Item(const std::string& dotted)
{
    if (dotted.empty())
        return m_formItem.Get();
    // One tree object is kept for each path, so asking again neither adds a second tree node nor
    // makes a second object.
    auto found = m_items.find(dotted);
    if (found != m_items.end())
        return found->second.Get();
    Cy_Object* object = Find(dotted);
    if (!object)
        return nullptr;
    // Each node goes directly under the form's node whatever its depth, so "a.b" sits beside "a".
    // A form must be open by now, as the node hangs from m_formTreeItem.
    HTREEITEM item = m_tree->InsertItem(object->GetName(), QD_ITEM_COMPONENT, nullptr, m_formTreeItem);
    Cy_ObjectPtrT<CTiObject> tiObject(
        new CTiObject(ElementOf(object), m_tree, item, object->GetName(), QD_ITEM_COMPONENT, nullptr, 127));
    tiObject->SetObject(object, QD_ITEM_COMPONENT);
    m_tree->SetItemData(item, tiObject.Get());
    // The map's reference keeps the object alive after the local pointer goes; the tree's item
    // data and the caller get only a plain pointer.
    m_items[dotted] = tiObject;
    return tiObject.Get();
}

std::string TiDesignForm::Saved() const
{
    Cy_XString text;
    // Writes out the document as it now stands in memory, so changes made to its elements since
    // loading show in the text.
    SaveDOM(m_doc.Get(), text);
    return text.GetString();
}
