// The design-mode form with its project tree.
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiFdlXml.h"

// Opens a form in design mode and builds its project tree on demand. Item and Folder call each
// other, one dotted step up at a time, until the empty id answers the form item: "div0.btn1" needs
// the folder of "div0", which needs the form's. Both keep what they made in maps, so asking again
// adds no second tree item.
DesignTreeScene::DesignTreeScene(const std::string& text)
{
    m_ready = m_design.Open(text);
}

DesignTreeScene::~DesignTreeScene()
{
    // The items let go of their engine objects here, while m_design still exists; members are
    // destroyed after this body.
    for (auto& [dotted, item] : m_items)
        item->SetObject(nullptr, item->GetItemType());
    m_items.clear();
}

HTREEITEM DesignTreeScene::Folder(const std::string& dotted)
{
    auto found = m_folders.find(dotted);
    if (found != m_folders.end())
        return found->second;
    CTiObject* owner = Item(dotted);
    if (!owner)
        return nullptr;
    HTREEITEM folder = m_design.Tree().InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, owner->GetTreeItem());
    m_folders[dotted] = folder;
    return folder;
}

_xmlNode* DesignTreeScene::ElementOf(const std::string& dotted)
{
    Cy_Object* object = m_design.Find(dotted);
    return object ? m_design.ElementOf(object) : nullptr;
}

CTiObject* DesignTreeScene::Item(const std::string& dotted)
{
    if (dotted.empty())
        return m_design.FormItem();
    auto found = m_items.find(dotted);
    if (found != m_items.end())
        return found->second.Get();
    Cy_Object* object = m_design.Find(dotted);
    if (!object)
        return nullptr;
    // Cutting at the last dot names the container: "div0.tab1.p1" gives "div0.tab1", while "btn0"
    // has no dot and goes to the form's folder.
    const size_t dot = dotted.rfind('.');
    HTREEITEM folder = Folder(dot == std::string::npos ? std::string() : dotted.substr(0, dot));
    if (!folder)
        return nullptr;
    CTiTreeCtrl& tree = m_design.Tree();
    HTREEITEM treeItem = tree.InsertItem(object->GetName(), QD_ITEM_COMPONENT, nullptr, folder);
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(m_design.ElementOf(object), &tree, treeItem, object->GetName(),
                                                QD_ITEM_COMPONENT, nullptr, 127));
    item->SetObject(object, QD_ITEM_COMPONENT);
    tree.SetItemData(treeItem, item.Get());
    m_items[dotted] = item;
    return item.Get();
}
