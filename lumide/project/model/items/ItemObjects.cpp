// The engine objects of tree items and the frame tree of an application.
// Items that stand for something the property pane edits carry an object:
// the IDE's own design-time objects for component groups, style entries
// and screens, engine objects of the design-time engines for frames,
// datasets and the rest (made only while the engines are there). Frames
// are walked from the MainFrame down: a frame set's "Frames", a TabFrame's
// pages, never a ChildFrame's children; the walk is bounded in depth, as
// the file is outside input.
#include "lumide/project/model/items/ItemBuilder.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/controls/designobjects/CQdScreenObject.h"
#include "lumide/controls/designobjects/FileEntryObjects.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/names/UniqueNames.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <vector>

namespace lumide::project {

namespace {

constexpr int kItemMainFrameType = 22;
constexpr int kItemChildFrame = 27;
constexpr int kItemTabFrame = 28;
constexpr int kItemTabFramePage = 29;
constexpr int kItemApplicationMenu = 30;
constexpr int kUndoAreaWidgets = 13;
// Lies outside the frame types 23 to 29, so it cannot be taken for a known kind. It also becomes
// the tree type of an unknown element found inside a "Frames" holder.
constexpr int kItemUnknownFrame = 255;
// The frame directly below the MainFrame is walked at depth 0, so the deepest call that still
// reads children is the one at depth 63.
constexpr int kMaxFrameDepth = 64;

struct FrameKind {
    const char* name;
    int type;
};
// The numbers must agree with kNames in FrameElementName, which maps them back: "VFrameSet" is 24
// here and kNames[24 - 23] there.
constexpr FrameKind kFrameKinds[] = {
    {"HFrameSet", 25}, {"VFrameSet", 24}, {"TileFrameSet", 26}, {"FrameSet", 23}, {"TabFrame", 28}, {"ChildFrame", 27},
};

// libxml2 keeps names as unsigned bytes, hence the cast. The text belongs to the node and is gone
// when the node is freed.
const char* ElementName(_xmlNode* element)
{
    return reinterpret_cast<const char*>(element->name);
}

int FrameTypeOf(_xmlNode* element)
{
    for (const FrameKind& kind : kFrameKinds) {
        if (CompareStrNoCase(ElementName(element), kind.name) == 0)
            return kind.type;
    }
    return kItemUnknownFrame;
}

} // namespace

// Makes the object of an item already in the tree, ties it to the item's project object and fills
// it from the element's attributes. The caller gets a plain pointer without a reference of its
// own, or null when the item has no element or no object could be made; the tree item stays in
// either case.
Cy_Object* ItemBuilder::CreateItemObject(HTREEITEM item, int type, Cy_Object* parent)
{
    CTiObject* project = item ? m_tree.GetItemData(item) : nullptr;
    _xmlNode* element = project ? project->GetNode() : nullptr;
    if (!element)
        return nullptr;
    // Application-level objects hang below the application's object
    // whatever the caller passed.
    if (type == kItemMainFrameType || type == kItemApplicationMenu || type == kItemWidget || type == kItemTray) {
        // This is why InsertMainFrame and AddWidget can pass a null parent. When the application
        // is not found or has no object, parent becomes null even if the caller gave one, and the
        // new object is left without a parent.
        HTREEITEM application = m_tree.GetParentItem(item, kItemApplication);
        CTiObject* owner = application ? m_tree.GetItemData(application) : nullptr;
        parent = owner ? owner->GetObject() : nullptr;
    }
    Cy_ObjectPtr object;
    switch (type) {
    case kItemComponentFolder: object = Cy_ObjectPtr(new CQdCompGroupObject); break;
    case kItemStyleSheet: object = Cy_ObjectPtr(new CQdStyleFileObject); break;
    case kItemScreen: object = Cy_ObjectPtr(new CQdScreenObject); break;
    // Without design tools the pointer stays empty and the call ends with null below, so callers
    // must expect items that have no object.
    default:
        // The engine objects are the design-time engines' to make.
        if (m_model.m_designTools)
            object = m_model.m_designTools->CreateItemObject(type, element, parent);
        break;
    }
    if (!object)
        return nullptr;
    if (parent)
        object->SetParentObject(parent);
    project->SetObject(object.Get(), type);
    Cy_XmlNode node(element);
    // The attributes come last, when the object already has its parent and its place in the
    // project.
    SetPropertiesByAttr(object.Get(), node);
    if (type == kItemTray)
        m_model.AddTrayPopupItems(element, item);
    return object.Get();
}

// Adds the items below one frame and calls itself for each nested frame with depth + 1. A null
// object does not stop the walk: the items are still added, and their objects are made without a
// parent.
void ItemBuilder::LoadFrameChildren(_xmlNode* element, HTREEITEM item, Cy_Object* object, int depth)
{
    if (!element || !item || depth >= kMaxFrameDepth)
        return;
    if (CompareStr(ElementName(element), "TabFrame") == 0) {
        // Pages sit in their own holder and are not walked further. A TabFrame without
        // "TabFramePages" simply gets no children.
        _xmlNode* pages = FirstChildNamed(element, "TabFramePages");
        for (_xmlNode* page = pages ? pages->children : nullptr; page; page = page->next) {
            if (page->type != XML_ELEMENT_NODE)
                continue;
            HTREEITEM pageItem = AddFileItem(AttributeOf(page, "id").c_str(), page, kItemTabFramePage, item);
            CreateItemObject(pageItem, kItemTabFramePage, object);
        }
        return;
    }
    // Frames stand in a "Frames" holder; files written by hand (as the
    // engine reads them) may put them right below the frame set, where
    // only elements of the frame kinds count.
    _xmlNode* frames = FirstChildNamed(element, "Frames");
    // Set when there is no holder. A ChildFrame right below an HFrameSet is then loaded, while an
    // element of another name beside it is skipped; inside a holder that same element would be
    // kept as an unknown frame.
    const bool direct = !frames;
    for (_xmlNode* frame = frames ? frames->children : element->children; frame; frame = frame->next) {
        if (frame->type != XML_ELEMENT_NODE)
            continue;
        const int type = FrameTypeOf(frame);
        if (direct && type == kItemUnknownFrame)
            continue;
        HTREEITEM frameItem = AddFileItem(AttributeOf(frame, "id").c_str(), frame, type, item);
        // An unknown element in a holder gets a tree item but no engine object. Its own children
        // are still walked, with null as their parent object.
        Cy_Object* frameObject = type == kItemUnknownFrame ? nullptr : CreateItemObject(frameItem, type, object);
        if (type != kItemChildFrame)
            LoadFrameChildren(frame, frameItem, frameObject, depth + 1);
    }
}

// Loads the application menu and one frame below the MainFrame. The elements may stand in either
// order, since the menu is handled before the frame check and the loop runs on after the frame is
// found.
void ItemBuilder::LoadMainFrameContents(_xmlNode* mainFrame, HTREEITEM item)
{
    if (!mainFrame || !item)
        return;
    // The MainFrame's object has to be made by CreateItemObject before this call, as it is read
    // from the item here and passed on as the parent of the menu and the frame.
    CTiObject* project = m_tree.GetItemData(item);
    Cy_Object* object = project ? project->GetObject() : nullptr;
    bool frameShown = false;
    for (_xmlNode* child = mainFrame->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (CompareStr(ElementName(child), "ApplicationMenu") == 0) {
            HTREEITEM menu = FindOrAddChildFolder(item, kItemApplicationMenu, "ApplicationMenu", child);
            CreateItemObject(menu, kItemApplicationMenu, object);
            continue;
        }
        const int type = FrameTypeOf(child);
        // The first element of a known kind wins: with a VFrameSet followed by a ChildFrame, only
        // the VFrameSet is loaded. Unknown elements are passed over without using up the one
        // place.
        if (frameShown || type == kItemUnknownFrame)
            continue;
        frameShown = true;
        HTREEITEM frameItem = AddFileItem(AttributeOf(child, "id").c_str(), child, type, item);
        Cy_Object* frameObject = CreateItemObject(frameItem, type, object);
        if (type != kItemChildFrame)
            LoadFrameChildren(child, frameItem, frameObject);
    }
}

namespace {

// The reverse of FrameTypeOf, with the pages added: 24 gives kNames[1], "VFrameSet", and 29 gives
// "TabFramePage". Any type outside 23 to 29 gives null, which InsertFrame and InsertFrameAt take
// as a refusal.
const char* FrameElementName(int type)
{
    static constexpr const char* kNames[] = {"FrameSet",   "VFrameSet", "HFrameSet",   "TileFrameSet",
                                             "ChildFrame", "TabFrame",  "TabFramePage"};
    return type >= 23 && type <= 29 ? kNames[type - 23] : nullptr;
}

} // namespace

// The selected item's application, when it is one with a file.
CTiADLItem* ItemBuilder::SelectedApplication() const
{
    HTREEITEM application = m_tree.GetParentItem(m_tree.GetSelectedItem(), kItemApplication);
    auto* adl = application ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application)) : nullptr;
    return adl && adl->GetFile() ? adl : nullptr;
}

// Call it once the element is linked and the object made, because the step takes the object from
// the item and the index from the element's place among its siblings. With undoPoint false the
// step is recorded but no undo point is set, which leaves that to the caller.
void ItemBuilder::RecordFrameAdded(CTiADLItem* adl, HTREEITEM item, int index, _xmlNode* element, bool undoPoint)
{
    CTiUndoItem* undo = adl->GetUndoItem();
    if (!undo)
        return;
    CTiObject* project = m_tree.GetItemData(item);
    // Every frame kind is recorded under the MainFrame's undo area. There is no element before the
    // change, so the old one is null and the new one is the added element.
    undo->Add(static_cast<__qd_act_area>(GetUndoAreaOfItemType(kItemMainFrameType)), static_cast<__qd_action_basic>(1),
              project ? project->GetObject() : nullptr, index, nullptr, element, -1);
    if (undoPoint)
        adl->OnUndoPoint();
}

// Gives the selected application its MainFrame, and null when it already has one. A missing Layout
// is added first; should that give null, AppendNewMainFrame passes the null on and nothing is
// inserted.
HTREEITEM ItemBuilder::InsertMainFrame(bool undoPoint)
{
    CTiADLItem* adl = SelectedApplication();
    if (!adl || adl->GetMainFrameNode())
        return nullptr;
    _xmlNode* layout = adl->GetLayoutNode();
    if (!layout)
        layout = adl->AddLayoutNode();
    _xmlNode* element = AppendNewMainFrame(layout);
    if (!element)
        return nullptr;
    HTREEITEM item = FindOrAddChildFolder(adl->GetTreeItem(), kItemMainFrameType, "MainFrame", element);
    if (CreateItemObject(item, kItemMainFrameType, nullptr))
        LoadMainFrameContents(element, item);
    RecordFrameAdded(adl, item, ElementIndexOf(element), element, undoPoint);
    return item;
}

// Appends a new frame of the type as the last child of the selected item, in the document and in
// the tree, as one undo step of its own.
HTREEITEM ItemBuilder::InsertFrame(int type)
{
    const char* elementName = FrameElementName(type);
    CTiADLItem* adl = SelectedApplication();
    HTREEITEM selected = m_tree.GetSelectedItem();
    CTiObject* selectedObject = selected ? m_tree.GetItemData(selected) : nullptr;
    if (!elementName || !adl || !selectedObject || !selectedObject->GetNode())
        return nullptr;
    const int selectedType = m_tree.GetItemType(selected);
    // Frame sets (23 to 26) and TabFrames keep their children in a contents node; for other items,
    // such as the MainFrame, the new element goes right below the item's own element.
    _xmlNode* container = (selectedType >= 23 && selectedType <= 26) || selectedType == kItemTabFrame
                              ? CTiADLItem::GetFrameContentsNode(selectedObject->GetNode(), 1)
                              : selectedObject->GetNode();
    if (!container)
        return nullptr;
    // Only the labels of the selected item's children are gathered, so the new id is unique among
    // its siblings and not necessarily in the whole application.
    std::vector<Cy_XString> names;
    for (HTREEITEM child = m_tree.GetChildItem(selected); child; child = m_tree.GetNextSiblingItem(child))
        names.push_back(m_tree.GetItemText(child));
    const Cy_XString id = MakeUniqueNumberedName(elementName, &names);
    _xmlNode* element = xmlNewChild(container, nullptr, reinterpret_cast<const xmlChar*>(elementName), nullptr);
    if (!element)
        return nullptr;
    SetAttributeText(element, "id", id);
    HTREEITEM item = m_tree.InsertItem(id, type, element, 0, selected, TVI_LAST);
    CreateItemObject(item, type, selectedObject->GetObject());
    RecordFrameAdded(adl, item, ElementIndexOf(element), element, true);
    return item;
}

// Works on the given parent instead of the selection. A null before appends; otherwise the new
// frame goes directly in front of that item, in both the document and the tree.
HTREEITEM ItemBuilder::InsertFrameAt(int type, HTREEITEM parent, HTREEITEM before)
{
    const char* elementName = FrameElementName(type);
    HTREEITEM application = parent ? m_tree.GetParentItem(parent, kItemApplication) : nullptr;
    auto* adl = application ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application)) : nullptr;
    CTiObject* parentObject = parent ? m_tree.GetItemData(parent) : nullptr;
    if (!elementName || !adl || !adl->GetFile() || !parentObject || !parentObject->GetNode())
        return nullptr;
    const int parentType = m_tree.GetItemType(parent);
    _xmlNode* container = (parentType >= 23 && parentType <= 26) || parentType == kItemTabFrame
                              ? CTiADLItem::GetFrameContentsNode(parentObject->GetNode(), 1)
                              : parentObject->GetNode();
    CTiObject* beforeObject = before ? m_tree.GetItemData(before) : nullptr;
    _xmlNode* beforeElement = beforeObject ? beforeObject->GetNode() : nullptr;
    // Checked before anything changes. xmlAddPrevSibling links beside beforeElement wherever that
    // stands, so a before from under another parent would put the element in one place and the
    // tree item in another.
    if (!container || (before && (!beforeElement || beforeElement->parent != container)))
        return nullptr;
    const Cy_XString id = MakeUniqueObjectName(m_tree, parent, elementName, 0, false);
    // Made unlinked, because xmlNewChild could only append it at the end of the container.
    _xmlNode* element = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(elementName));
    if (!element)
        return nullptr;
    if (beforeElement)
        xmlAddPrevSibling(beforeElement, element);
    else
        xmlAddChild(container, element);
    // Set after linking, when the element already belongs to its document.
    SetAttributeText(element, "id", id);
    // A page appended at the end also gets its id as its text; one put in front of a sibling gets
    // the id alone.
    if (!before && type == kItemTabFramePage)
        SetAttributeText(element, "text", id);
    HTREEITEM after = TVI_LAST;
    if (before) {
        // The tree inserts after a sibling, so the one in front of before is looked up. With
        // children A, B, C and before C the loop ends on B; with before A it does not run, and
        // TVI_FIRST puts the item at the top.
        HTREEITEM previous = TVI_FIRST;
        for (HTREEITEM child = m_tree.GetChildItem(parent); child && child != before;
             child = m_tree.GetNextSiblingItem(child))
            previous = child;
        after = previous;
    }
    HTREEITEM item = m_tree.InsertItem(id, type, element, 0, parent, after);
    CreateItemObject(item, type, parentObject->GetObject());
    RecordFrameAdded(adl, item, ElementIndexOf(element), element, true);
    return item;
}

// Builds the item, object and nested frames for an element that already exists. It records no undo
// step and changes no XML. The item is inserted directly, so it lands at the given place even when
// a sibling has the same id.
HTREEITEM ItemBuilder::AddFrameItem(_xmlNode* element, int type, HTREEITEM parent, HTREEITEM after)
{
    CTiObject* parentObject = parent ? m_tree.GetItemData(parent) : nullptr;
    if (!element || !parentObject)
        return nullptr;
    HTREEITEM item = m_tree.InsertItem(Cy_XString(AttributeOf(element, "id").c_str()), type, element, 0, parent, after);
    if (!item)
        return nullptr;
    Cy_Object* object = CreateItemObject(item, type, parentObject->GetObject());
    if (type != kItemChildFrame)
        LoadFrameChildren(element, item, object);
    return item;
}

// Adds to the active application, whatever is selected, and answers 1 when the widget was added or
// 0 when it was not. Unlike InsertMainFrame it does not create a missing Layout.
int ItemBuilder::AddWidget(const char* formUrl, const char* backgroundImage)
{
    CTiADLItem* adl = m_model.m_activeAdlItem;
    HTREEITEM application = adl ? adl->GetTreeItem() : nullptr;
    _xmlNode* layout = adl ? adl->GetLayoutNode() : nullptr;
    if (!application || !layout)
        return 0;
    // The folder exists only in the tree and carries the application's element as its node; the
    // Widget elements themselves stand in the Layout.
    HTREEITEM folder = FindOrAddChildFolder(application, kItemWidgetFolder, "Widgets", adl->GetNode());
    // Named past every id of the Layout as well as the folder's items: the
    // engine objects that would tell the names may not be there.
    std::vector<Cy_XString> names;
    for (_xmlNode* child = layout->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            names.emplace_back(AttributeOf(child, "id").c_str());
    }
    for (HTREEITEM child = m_tree.GetChildItem(folder); child; child = m_tree.GetNextSiblingItem(child))
        names.push_back(m_tree.GetItemText(child));
    const Cy_XString id = MakeUniqueNumberedName("Widget", &names);
    _xmlNode* element = xmlNewChild(layout, nullptr, reinterpret_cast<const xmlChar*>("Widget"), nullptr);
    if (!element)
        return 0;
    SetAttributeText(element, "id", id);
    SetAttributeText(element, "formurl", formUrl);
    SetAttributeText(element, "left", "0");
    SetAttributeText(element, "top", "0");
    SetAttributeText(element, "visible", "true");
    SetAttributeText(element, "backgroundimage", backgroundImage);
    SetAttributeText(element, "openeffect", "");
    SetAttributeText(element, "closeeffect", "");
    HTREEITEM item = m_tree.InsertItem(id, kItemWidget, element, 0, folder, TVI_LAST);
    // The null parent is replaced inside by the application's object. The result may be null, and
    // the undo step below is then recorded without an object.
    Cy_Object* object = CreateItemObject(item, kItemWidget, nullptr);
    if (CTiUndoItem* undo = adl->GetUndoItem()) {
        // Recorded here and not through RecordFrameAdded, which would file the step under the
        // MainFrame's area.
        undo->Add(static_cast<__qd_act_area>(kUndoAreaWidgets), static_cast<__qd_action_basic>(1), object,
                  ElementIndexOf(element), nullptr, element, -1);
        adl->OnUndoPoint();
    }
    return 1;
}

// Appends only the element with its starting attributes; the tree item, the engine object and the
// undo step are the caller's work. It does not look for an existing MainFrame, so the caller has
// to, as InsertMainFrame does.
_xmlNode* ItemBuilder::AppendNewMainFrame(_xmlNode* layout)
{
    if (!layout)
        return nullptr;
    _xmlNode* element = xmlNewChild(layout, nullptr, reinterpret_cast<const xmlChar*>("MainFrame"), nullptr);
    if (!element)
        return nullptr;
    SetAttributeText(element, "id", "MainFrame");
    SetAttributeText(element, "title", "maintitle");
    SetAttributeText(element, "resizable", "true");
    SetAttributeText(element, "showtitlebar", "true");
    SetAttributeText(element, "showtitleicon", "true");
    SetAttributeText(element, "showstatusbar", "true");
    SetAttributeText(element, "position1", "absolute 0 0 800 800");
    return element;
}

} // namespace lumide::project
