// The undo mirror of the global variables file: the "Images" group
// (area 5), datasets (6), images (7), variables (8) and objects (9) taken
// out of and put back into their folders, renamed and changed, with the
// design-time engines and the file's views following; an animation whose
// contents changed gets its items made again.
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/undo/UndoMirror.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lummfc/docview/CView.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace undo_globals {

// Brings the tree items, the design-time engines and the linked view of the global variables file
// in line with a step just undone or redone. MirrorGlobalsStep finds the member's folder through
// the kAreas table, then branches on the action: a member is added or removed, has a property
// changed, or is refreshed from its element. m_designTools leads to the engines and may be null,
// in which case the calls to it are skipped. MirrorPropertyStep also serves the application and
// frame mirrors, so its label rules cover screens and style sheets too.
constexpr int kAreaImageGroup = 5;
constexpr unsigned kMsgDatasetRemoved = 0x0400 + 481; // 1505, to the dataset view

struct GlobalArea {
    int area;
    int folderType;
    const char* folderText;
    int itemType;
    const char* engineKind;
};
// A row ties an area to its folder, its member type and the kind name passed to the engines; area
// 8, say, is a "Variable" in the "Variables" folder. An area without a row, other than 5, is not
// mirrored.
constexpr GlobalArea kAreas[] = {
    {6, kItemDatasetFolder, "Datasets", kItemDataset, "Dataset"},
    {7, kItemImageFolder, "Images", kItemImage, "Image"},
    {8, kItemVariableFolder, "Variables", kItemVariable, "Variable"},
    {9, kItemObjectFolder, "Objects", kItemObject, "Objects"},
};

const GlobalArea* AreaOf(int area)
{
    for (const GlobalArea& entry : kAreas)
        if (entry.area == area)
            return &entry;
    return nullptr;
}

// The engine's kind of a global object: its local-database connections
// are kept apart.
const char* EngineKindOf(const GlobalArea& area, _xmlNode* element)
{
    // Only in area 9 is the element's name looked at, without regard to case; a null element falls
    // back to the row's kind.
    if (area.area == 9 && element && CompareStrNoCase(reinterpret_cast<const char*>(element->name), "LiteDBConnection") == 0)
        return "LiteDBConnection";
    return area.engineKind;
}

// An animation's items follow its element again: a new collection of the
// animation's kind holding an item object made from each child element
// ("TransitionPropItem" for a transition, the element's own class in a
// composite), set as the animation's "items". Other objects are left.
void RebuildAnimationItems(Cy_PlatformGlobal* global, CTiObject* object)
{
    Cy_Object* engine = object->GetObject();
    const bool transition = engine && engine->IsInstanceOf("TransitionAnimation");
    if (!global || !engine || (!transition && !engine->IsInstanceOf("CompositeAnimation")))
        return;
    Cy_ObjectPtr made(global->CreateClassInstance(transition ? "TransitionPropItems" : "CompositeAnimationItems"));
    // A failed creation and an object of another class both give null here, and the animation then
    // keeps the items it has.
    auto* items = dynamic_cast<Cy_ObjectArrayObject*>(made.Get());
    if (!items)
        return;
    for (_xmlNode* child = object->GetNode()->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        Cy_ObjectPtr item(global->CreateClassInstance(
            transition ? "TransitionPropItem" : reinterpret_cast<const char*>(child->name)));
        Cy_XmlNode node(child);
        // An item goes in only when both creation calls return 0 or more; a failing one is left
        // out and the rest still follow.
        if (item && item->RunOnCreate(engine, &node, nullptr, 0) >= 0 && item->RunOnCreated() >= 0)
            (void)items->Add(item);
    }
    // The collection is set once it is complete, so the animation gets the new items in one go
    // rather than one by one.
    Cy_Variant value;
    value.SetObject(items, 0);
    (void)engine->SetProperty(Cy_XString("items"), value);
    (void)engine->RunOnCreated();
}

} // namespace undo_globals

int CBarProjectModel::MirrorGlobalsStep(CTiGlobalvarsItem* globals, const UndoStep& step)
{
    HTREEITEM globalsItem = globals->GetTreeItem();
    _xmlNode* root = globals->GetNode();
    if (!root)
        return 0;
    // Area 5 is the folder itself rather than a member, so it has no row in the table and is
    // handled before the lookup.
    if (step.area == undo_globals::kAreaImageGroup && (step.action == kStepAdded || step.action == kStepRemoved)) {
        HTREEITEM folder = ChildOfType(m_tree, globalsItem, kItemImageFolder);
        if (step.Removes()) {
            if (folder)
                m_tree.DeleteItem(folder);
        } else if (_xmlNode* group = FirstChildNamed(root, "Images")) {
            FindOrAddChildFolder(globalsItem, kItemImageFolder, "Images", group);
        }
        return 0;
    }
    const undo_globals::GlobalArea* area = undo_globals::AreaOf(step.area);
    if (!area)
        return 0;
    HTREEITEM folder = ChildOfType(m_tree, globalsItem, area->folderType);
    CTiUndoItem& group = *step.group;
    const int sequence = group.GetSequence(step.index);
    // An added or removed member is named by the element the step keeps.
    std::string id = step.action == kStepAdded || step.action == kStepRemoved
                         ? AttributeOf(group.GetXmlNode(step.index, step.action == kStepAdded ? 0 : 1), "id")
                         : std::string();
    // Steps of other kinds, and kept elements without an id, go by the step's last id.
    if (id.empty())
        id = step.LastId();

    if (step.action == kStepAdded || step.action == kStepRemoved) {
        if (step.Removes()) {
            HTREEITEM member = FindMemberItem(folder, area->itemType, id.c_str());
            if (!member)
                return 0;
            // Fetched before the item goes, because the message to the view below needs the
            // object.
            CTiObject* object = m_tree.GetItemData(member);
            if (m_designTools)
                m_designTools->DeleteGlobalItem(
                    undo_globals::EngineKindOf(*area, group.GetXmlNode(step.index, step.action == kStepAdded ? 0 : 1)),
                    id.c_str());
            // The message is sent, not posted: the view has handled it by the time
            // RemoveMemberItem takes the item away.
            if (area->itemType == kItemDataset && globals->GetLinkedViewCount() > 0)
                if (CView* view = globals->GetLinkedView(0))
                    if (view->GetSafeHwnd())
                        SendMessageW(view->GetSafeHwnd(), undo_globals::kMsgDatasetRemoved,
                                     reinterpret_cast<WPARAM>(object ? object->GetObject() : nullptr), 0);
            // The true also drops the folder with its last member; the addition branch below makes
            // it again when needed.
            RemoveMemberItem(member, sequence, true);
            return 0;
        }
        // Images sit in a group element of their own, so their positions count inside it; the
        // other members' positions count directly under the root.
        _xmlNode* container = step.area == 7 ? FirstChildNamed(root, "Images") : root;
        _xmlNode* element = ElementAt(container, sequence);
        // The element the step put back must be the one it names.
        if (!element || AttributeOf(element, "id") != id)
            return 0;
        if (!folder) {
            // A refresh lists the images last.
            HTREEITEM images = ChildOfType(m_tree, globalsItem, kItemImageFolder);
            HTREEITEM after = TVI_LAST;
            if (step.area != 7 && images) {
                // A new folder goes just before the images: with Datasets and Images present,
                // Variables is inserted after Datasets. If Images is the first child there is no
                // sibling to insert after, and TVI_FIRST puts the folder ahead of it.
                HTREEITEM previous = m_tree.GetPrevSiblingItem(images);
                after = previous ? previous : TVI_FIRST;
            }
            folder = m_tree.InsertItem(area->folderText, area->folderType, nullptr, 0, globalsItem, after);
        }
        AddMemberItem(folder, area->itemType, element, id.c_str(), nullptr, sequence);
        // Variables and images are told to the engines as their items are made.
        if (m_designTools && (area->itemType == kItemDataset || area->itemType == kItemObject))
            m_designTools->AddGlobalItem(element, undo_globals::EngineKindOf(*area, element), id.c_str());
        return 0;
    }
    if (step.action == kStepPropertySet || step.action == kStepPropertyChanged) {
        const std::string name = group.GetXmlAttrID(step.index, step.undo ? 1 : 0).GetString();
        // A renamed member still shows the id the step takes away.
        const std::string shown =
            name == "id" ? std::string(group.GetXmlAttrVal(step.index, step.undo ? 0 : 1).GetString()) : id;
        HTREEITEM member = FindMemberItem(folder, area->itemType, shown.c_str());
        if (!member && name == "id")
            member = FindMemberItem(folder, area->itemType, group.GetXmlAttrVal(step.index, step.undo ? 1 : 0));
        if (!member)
            return 0;
        MirrorPropertyStep(member, step);
        // The engines are told of a global by its id, so a rename gives them both the old id and
        // the new one; other properties reach the engine object through MirrorPropertyStep.
        if (name == "id" && m_designTools) {
            CTiObject* object = m_tree.GetItemData(member);
            _xmlNode* element = object ? object->GetNode() : nullptr;
            m_designTools->UpdateGlobalItem(element, undo_globals::EngineKindOf(*area, element), shown.c_str(),
                                            group.GetXmlAttrVal(step.index, step.undo ? 1 : 0).GetString());
        }
        return 0;
    }
    if ((step.action == kStepAttributeAdded || step.action == kStepAttributeRemoved) && step.area == 6) {
        HTREEITEM member = FindMemberItem(folder, kItemDataset, id.c_str());
        CTiObject* object = member ? m_tree.GetItemData(member) : nullptr;
        if (!object || !object->GetNode())
            return 0;
        OnObjectChanged(object, true);
        // The same id is passed as old and new, since the dataset changes but keeps its name.
        if (m_designTools)
            m_designTools->UpdateGlobalItem(object->GetNode(), "Dataset", id.c_str(), id.c_str());
        return 0;
    }
    if (step.action == kStepContents && (step.area == 6 || step.area == 9)) {
        HTREEITEM member = FindMemberItem(folder, area->itemType, id.c_str());
        CTiObject* object = member ? m_tree.GetItemData(member) : nullptr;
        if (!object || !object->GetNode())
            return 0;
        if (m_designTools)
            m_designTools->UpdateGlobalItem(object->GetNode(), undo_globals::EngineKindOf(*area, object->GetNode()),
                                            id.c_str(), id.c_str());
        if (step.area == 6) {
            // The dataset's column items follow its element again.
            if (auto* dataset = dynamic_cast<CTiDatasetItem*>(object))
                dataset->RefreshColumnList();
        } else if (m_designTools) {
            undo_globals::RebuildAnimationItems(m_designTools->GetPlatformGlobal(nullptr, false), object);
        }
        // Reported last, so that whoever reacts finds the refreshed columns or the new animation
        // items in place.
        OnObjectChanged(object, true);
    }
    return 0;
}

// Carries one replayed attribute into the tree label, the object's name and the engine object,
// then reports the change. A tree item without an object is left as it is.
void CBarProjectModel::MirrorPropertyStep(HTREEITEM member, const UndoStep& step)
{
    CTiObject* object = m_tree.GetItemData(member);
    if (!object)
        return;
    // Undo takes side 1, the old value, and redo side 0, the new one: for a dataset renamed from
    // ds0 to ds1, an undo writes ds0 back.
    const int side = step.undo ? 1 : 0;
    const std::string name = step.group->GetXmlAttrID(step.index, side).GetString();
    const Cy_XString value = step.group->GetXmlAttrVal(step.index, side);
    if (name == "id" || name == "name" || name == "url") {
        // The label comes from one attribute per item type: a screen shows its name, a style sheet
        // its url, other types their id. A changed id on a style sheet must therefore not touch
        // its label, which later steps search by.
        const bool shownName = (name == "id" && m_tree.GetItemType(member) != kItemScreen &&
                                m_tree.GetItemType(member) != kItemStyleSheet) ||
                               (name == "name" && m_tree.GetItemType(member) == kItemScreen) ||
                               (name == "url" && m_tree.GetItemType(member) == kItemStyleSheet);
        if (shownName) {
            m_tree.SetItemText(member, value);
            object->SetName(value);
        }
    }
    if (Cy_Object* engine = object->GetObject())
        (void)engine->SetProperty(Cy_XString(name.c_str()), Cy_Variant(value));
    // The globals' and the application's members, whose owner is the file.
    OnObjectChanged(step.file, object, true);
}

} // namespace lumide::project
