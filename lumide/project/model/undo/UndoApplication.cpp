// The undo mirror of an application file: its styles (area 13), frames
// (14), application menu (15), widgets (16), trays (17) and their popup
// items (18) and screens (20) taken out of and put back into the tree, the
// application's own properties (11) and theme (action 7), and property
// changes of its members.
#include "lumide/project/model/undo/ProjectUndoMirror.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/undo/UndoMirror.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace lumide::project {

namespace undo_application {

// Replays one undone or redone step of an application file on the project tree.
// MirrorApplicationStep sorts the step by area and action: frames go to MirrorFrameStep, while the
// theme, the application's own properties, the menu and the tray popup items have branches of
// their own, and the remaining member kinds share one path driven by the kAreas table. The file's
// XML already stands as the step left it, so an addition looks its element up there, while a
// removal goes by the tree and what the step keeps. Only a frame path that cannot be followed ends
// in -1.
constexpr int kAreaApplication = 11;
constexpr int kAreaFrames = 14;
constexpr int kAreaMenu = 15;
constexpr int kAreaTrays = 17;
constexpr int kAreaTrayItems = 18;
constexpr int kAreaScreens = 20;
// No code in ItemTypes.h is 30, and a new one there must not take it, or the search for the menu
// under the MainFrame item could match another child.
constexpr int kItemApplicationMenu = 30;

// A member area: its folder, its items, the attribute their text comes
// from and the element that holds them ("" the application element).
struct MemberArea {
    int area;
    int folderType;
    const char* folderText;
    int itemType;
    const char* textAttribute;
    const char* container;
};
// Areas 14, 15 and 18 have no row because they need code of their own. To read a row: area 16 puts
// an element of "Layout" into the "Widgets" folder as an item of type 32, labelled with its id.
constexpr MemberArea kAreas[] = {
    {13, kItemStyleFolder, "Styles", kItemStyleSheet, "url", ""},
    {16, kItemWidgetFolder, "Widgets", kItemWidget, "id", "Layout"},
    {17, kItemTrayFolder, "Trays", kItemTray, "id", "Layout"},
    {20, kItemScreenFolder, "ScreenInfo", kItemScreen, "name", "ScreenInfo"},
};

const MemberArea* AreaOf(int area)
{
    for (const MemberArea& entry : kAreas)
        if (entry.area == area)
            return &entry;
    return nullptr;
}

std::vector<std::string> SplitIds(const std::string& ids)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= ids.size()) {
        // Empty parts are kept: "a.b" gives a and b, "a." gives a and an empty id, and an empty
        // string gives one empty id, so the result has at least one part.
        const size_t dot = ids.find('.', start);
        out.push_back(ids.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return out;
}

// The step's own id, below the application.
std::string RecordId(CTiADLItem* application, const UndoStep& step)
{
    return UndoStep::LastIdOf(application->GetRecordPath(step.group->GetIDList(step.index)).GetString());
}

} // namespace undo_application

using undo_application::RecordId;

int ProjectUndoMirror::MirrorApplicationStep(CTiADLItem* application, const UndoStep& step)
{
    HTREEITEM appItem = application->GetTreeItem();
    _xmlNode* root = application->GetNode();
    if (!root)
        return 0;
    CTiUndoItem& group = *step.group;
    const bool addsOrRemoves = step.action == kStepAdded || step.action == kStepRemoved;
    // Taken out before the table lookup, since frames nest and have to be found by path rather
    // than in one flat folder.
    if (step.area == undo_application::kAreaFrames &&
        (addsOrRemoves || step.action == kStepPropertySet || step.action == kStepPropertyChanged))
        return MirrorFrameStep(application, step);
    if (step.action == kStepTheme) {
        m_model.MarkActiveTheme(appItem);
        return 0;
    }
    if (step.area == undo_application::kAreaApplication &&
        (step.action == kStepPropertySet || step.action == kStepPropertyChanged)) {
        // Side 1 is the state before the original change and side 0 the state after it: with an id
        // changed from A to B, an undo reads A as the value to set and B as the id to replace.
        const int side = step.undo ? 1 : 0;
        const std::string name = group.GetXmlAttrID(step.index, side).GetString();
        const Cy_XString value = group.GetXmlAttrVal(step.index, side);
        Cy_Object* engine = application->GetObject();
        // The engine gets the value first. With no engine, or when it returns a negative result,
        // only themeid is still written, straight to the file item's attribute.
        if (!engine || engine->SetProperty(Cy_XString(name.c_str()), Cy_Variant(value)) < 0)
            if (name == "themeid")
                application->SetAttrStr("themeid", value);
        m_model.OnObjectChanged(application, true);
        if (name == "themeid")
            m_model.MarkActiveTheme(appItem);
        else if (name == "id")
            m_model.SetAdlAttribute(group.GetXmlAttrVal(step.index, step.undo ? 0 : 1).GetString(), "id", value);
        return 0;
    }
    HTREEITEM mainFrame = ChildOfType(m_tree, appItem, kItemMainFrameFolder);
    if (step.area == undo_application::kAreaMenu && addsOrRemoves) {
        HTREEITEM menu = mainFrame ? ChildOfType(m_tree, mainFrame, undo_application::kItemApplicationMenu)
                                   : nullptr;
        if (step.Removes()) {
            if (menu)
                m_tree.DeleteItem(menu);
            return 0;
        }
        // The menu hangs under the MainFrame item, so it can come back only when that item, its
        // node and the ApplicationMenu element are all there.
        CTiObject* frame = mainFrame ? m_tree.GetItemData(mainFrame) : nullptr;
        _xmlNode* element = frame && frame->GetNode() ? FirstChildNamed(frame->GetNode(), "ApplicationMenu") : nullptr;
        if (!element)
            return 0;
        HTREEITEM item =
            m_model.FindOrAddChildFolder(mainFrame, undo_application::kItemApplicationMenu, "ApplicationMenu", element);
        m_model.CreateItemObject(item, undo_application::kItemApplicationMenu, frame->GetObject());
        return 0;
    }
    if (step.area == undo_application::kAreaTrayItems && addsOrRemoves) {
        const std::vector<std::string> ids =
            undo_application::SplitIds(application->GetRecordPath(group.GetIDList(step.index)).GetString());
        // The last two ids are the tray and its popup item, so a shorter path names no popup item.
        if (ids.size() < 2)
            return 0;
        HTREEITEM trays = ChildOfType(m_tree, appItem, kItemTrayFolder);
        HTREEITEM tray = FindMemberItem(trays, kItemTray, ids[ids.size() - 2].c_str());
        if (!tray)
            return 0;
        if (step.Removes()) {
            if (HTREEITEM popup = FindMemberItem(tray, kItemTrayPopupItem, ids.back().c_str()))
                RemoveMemberItem(popup, group.GetSequence(step.index), false);
            return 0;
        }
        CTiObject* trayObject = m_tree.GetItemData(tray);
        _xmlNode* popups = trayObject && trayObject->GetNode()
                               ? FirstChildNamed(trayObject->GetNode(), "TrayPopupMenuItems")
                               : nullptr;
        _xmlNode* element = ElementAt(popups, group.GetSequence(step.index));
        // The position alone is no proof: the element there must also carry the id the step names,
        // or nothing is added.
        if (!element || AttributeOf(element, "id") != ids.back())
            return 0;
        AddMemberItem(tray, kItemTrayPopupItem, element, ids.back().c_str(), trayObject->GetObject(),
                      group.GetSequence(step.index));
        return 0;
    }
    if (step.action == kStepContents && (step.area == undo_application::kAreaMenu ||
                                         step.area == undo_application::kAreaTrays)) {
        HTREEITEM member = step.area == undo_application::kAreaMenu
                               ? (mainFrame ? ChildOfType(m_tree, mainFrame,
                                                                            undo_application::kItemApplicationMenu)
                                            : nullptr)
                               : FindMemberItem(ChildOfType(m_tree, appItem, kItemTrayFolder),
                                                kItemTray, RecordId(application, step).c_str());
        CTiObject* object = member ? m_tree.GetItemData(member) : nullptr;
        if (!object)
            return 0;
        m_model.OnObjectChanged(object, true);
        if (step.area == undo_application::kAreaTrays)
            m_model.AddTrayPopupItems(object->GetNode(), member);
        return 0;
    }
    const undo_application::MemberArea* area = undo_application::AreaOf(step.area);
    if (!area)
        return 0;
    HTREEITEM folder = ChildOfType(m_tree, appItem, area->folderType);
    const int sequence = group.GetSequence(step.index);
    if (addsOrRemoves) {
        // Here the side goes by the action, not by the direction: an added element is kept on side
        // 0 and a removed one on side 1, whether the step is undone or redone.
        _xmlNode* stored = group.GetXmlNode(step.index, step.action == kStepAdded ? 0 : 1);
        const std::string text = AttributeOf(stored, area->textAttribute);
        if (step.Removes()) {
            // The false keeps the folder in the tree even when this was its last member.
            if (HTREEITEM member = FindMemberItem(folder, area->itemType, text.c_str()))
                RemoveMemberItem(member, sequence, false);
            return 0;
        }
        _xmlNode* container = *area->container ? FirstChildNamed(root, area->container) : root;
        _xmlNode* element = ElementAt(container, sequence);
        if (!element || AttributeOf(element, area->textAttribute) != text)
            return 0;
        // Made only now that the element is confirmed, so a mismatch does not leave an empty
        // folder behind.
        folder = m_model.FindOrAddChildFolder(appItem, area->folderType, area->folderText, container);
        // Only a tray's object is made under the application's object; the other kinds pass null.
        Cy_Object* parent = area->itemType == kItemTray ? application->GetObject() : nullptr;
        if (area->itemType == kItemWidget) {
            // Widgets have no object of their own in the tree.
            if (HTREEITEM item = m_model.AddFileItem(text.c_str(), element, kItemWidget, folder))
                m_model.NotifyObjectAdded(m_tree.GetItemData(item), sequence);
        } else {
            AddMemberItem(folder, area->itemType, element, text.c_str(), parent, sequence);
        }
        if (area->area == undo_application::kAreaScreens && m_model.m_panes)
            m_model.m_panes->RefillScreenList();
        return 0;
    }
    if (step.action == kStepPropertySet || step.action == kStepPropertyChanged) {
        const std::string name = group.GetXmlAttrID(step.index, step.undo ? 1 : 0).GetString();
        // The tree still shows the text from before this replay. When the step changes the
        // attribute the label comes from, the member is therefore searched by the value the step
        // takes away: a widget renamed from A to B still shows B when the undo arrives. For other
        // attributes the step's own id serves.
        const std::string shown = name == area->textAttribute
                                      ? std::string(group.GetXmlAttrVal(step.index, step.undo ? 0 : 1).GetString())
                                      : RecordId(application, step);
        HTREEITEM member = FindMemberItem(folder, area->itemType, shown.c_str());
        // An item that already shows the value being put in is found as well, so the replay does
        // not depend on the label still being the old one.
        if (!member && name == area->textAttribute)
            member = FindMemberItem(folder, area->itemType, group.GetXmlAttrVal(step.index, step.undo ? 1 : 0));
        if (member)
            MirrorPropertyStep(member, step);
        return 0;
    }
    if ((step.action == kStepAttributeAdded || step.action == kStepAttributeRemoved) &&
        step.area == undo_application::kAreaScreens) {
        HTREEITEM member = FindMemberItem(folder, kItemScreen, RecordId(application, step).c_str());
        if (CTiObject* object = member ? m_tree.GetItemData(member) : nullptr)
            m_model.OnObjectChanged(object, true);
    }
    return 0;
}

int ProjectUndoMirror::MirrorFrameStep(CTiADLItem* application, const UndoStep& step)
{
    HTREEITEM appItem = application->GetTreeItem();
    const std::vector<std::string> ids =
        undo_application::SplitIds(application->GetRecordPath(step.group->GetIDList(step.index)).GetString());
    HTREEITEM mainFrame = ChildOfType(m_tree, appItem, kItemMainFrameFolder);
    const bool addsOrRemoves = step.action == kStepAdded || step.action == kStepRemoved;
    // A path of one id is the MainFrame itself, which is deleted or loaded as a whole.
    if (ids.size() == 1 && addsOrRemoves) {
        if (step.Removes()) {
            if (mainFrame)
                m_tree.DeleteItem(mainFrame);
            return 0;
        }
        _xmlNode* layout = FirstChildNamed(application->GetNode(), "Layout");
        _xmlNode* element = FirstChildNamed(layout, "MainFrame");
        if (!element)
            return 0;
        HTREEITEM item = m_model.FindOrAddChildFolder(appItem, kItemMainFrameFolder, "MainFrame", element);
        m_model.CreateItemObject(item, kItemMainFrameFolder, application->GetObject());
        m_model.LoadMainFrameContents(element, item);
        return 0;
    }
    // The path below the MainFrame; an addition's last id is not in the
    // tree yet.
    const size_t walked = addsOrRemoves && !step.Removes() ? ids.size() - 1 : ids.size();
    // The walk starts at the MainFrame item, which stands for ids[0]. With the path
    // Main.Left.Inner, a removal or property change walks on to Inner, while an addition stops at
    // Left, the parent whose frames are to be listed again. A label that is not found ends the
    // walk with null, which gives -1.
    HTREEITEM item = mainFrame;
    for (size_t at = 1; item && at < walked; ++at)
        item = m_tree.FindChildByLabel(item, ids[at].c_str());
    if (!item || ids.empty())
        return -1;
    if (!addsOrRemoves) {
        MirrorPropertyStep(item, step);
        return 0;
    }
    if (step.Removes()) {
        RemoveMemberItem(item, step.group->GetSequence(step.index), false);
        return 0;
    }
    // The parent's frames listed again from its element, in its order.
    CTiObject* parent = m_tree.GetItemData(item);
    if (!parent || !parent->GetNode())
        return -1;
    // The property pane lets go of a frame whose item goes.
    if (CTiObject* shown = m_model.m_panes ? m_model.m_panes->GetShownObject() : nullptr) {
        // Climbs from the shown object's item towards the root. Meeting item on the way means the
        // shown frame lies below it and its tree item is about to be deleted; the parent itself
        // keeps its item, so its properties stay up.
        HTREEITEM at = reinterpret_cast<HTREEITEM>(shown->GetTreeItem());
        while (at && at != item)
            at = m_tree.GetParentItem(at);
        if (at == item && shown != parent)
            m_model.m_panes->ClearProperties();
    }
    // The old child items must go first, or the reload would list the frames twice.
    m_tree.DeleteChildItem(item);
    m_model.LoadFrameChildren(parent->GetNode(), item, parent->GetObject());
    // Any item type is accepted (-1). Only the child with the step's last id is announced as new,
    // although its siblings' items were made again too.
    if (HTREEITEM added = FindMemberItem(item, -1, ids.back().c_str()))
        m_model.NotifyObjectAdded(m_tree.GetItemData(added), step.group->GetSequence(step.index));
    return 0;
}

} // namespace lumide::project
