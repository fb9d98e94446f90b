// CTiADLItem: opening an application definition, its element accessors,
// the project entry, and the replay of the application editors' actions.
#include "lumdesignmodel/project/CTiADLItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/project/TiUndoReplay.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* NameOf(_xmlNode* node)
{
    return node ? reinterpret_cast<const char*>(node->name) : "";
}

// Never null, so results can be compared directly. A missing attribute looks the same as an empty
// one.
const char* AttrOf(_xmlNode* node, const char* name)
{
    const char* value = node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

// Empty steps are dropped, so "a..b." gives "a" and "b". The loop also handles the terminating
// zero, since that is what closes the last step.
std::vector<std::string> PathSteps(const Cy_XString& path)
{
    std::vector<std::string> steps;
    std::string step;
    for (const char* at = path.GetString();; ++at) {
        if (*at == '.' || !*at) {
            if (!step.empty())
                steps.push_back(step);
            step.clear();
            if (!*at)
                break;
        } else
            step += *at;
    }
    return steps;
}

// The element child whose attribute equals value, exactly or without case.
_xmlNode* ChildByAttr(_xmlNode* container, const char* attr, const char* value, bool exact)
{
    for (int i = 0, count = TiElementChildCount(container); i < count; ++i) {
        _xmlNode* child = TiElementChildAt(container, i);
        const char* own = AttrOf(child, attr);
        if (exact ? CompareStr(own, value) == 0 : CompareStrNoCase(own, value) == 0)
            return child;
    }
    return nullptr;
}

bool IsFrameSet(_xmlNode* frame)
{
    for (const char* kind : {"FrameSet", "VFrameSet", "HFrameSet", "TileFrameSet"})
        if (CompareStrNoCase(NameOf(frame), kind) == 0)
            return true;
    return false;
}

// A frame set written without its "Frames" holder, its frames right below
// it (as the engine reads them too).
bool HoldsFramesDirectly(_xmlNode* frame)
{
    for (_xmlNode* child = frame->children; child; child = child->next) {
        // Text and comment nodes sit between the elements and say nothing about the layout.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (IsFrameSet(child) || CompareStrNoCase(NameOf(child), "ChildFrame") == 0 ||
            CompareStrNoCase(NameOf(child), "TabFrame") == 0)
            return true;
    }
    return false;
}

} // namespace

CY_IMPLEMENT_TYPE(CTiADLItem, CTiFileItem, "TiADLItem")

CTiADLItem::CTiADLItem() : m_screenInfo(new Cy_XmlDoc) {}

CTiADLItem::CTiADLItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                       Cy_Object* object, CTiFile* file, uint32_t opMask)
    : CTiFileItem(node, tree, treeItem, name, itemType, object, file, opMask), m_screenInfo(new Cy_XmlDoc)
{
}

// A separate item reads the file first and checks its element, so a file that is refused leaves
// this item as it was.
int CTiADLItem::Open(const Cy_XString& path, uint32_t opMask)
{
    CTiADLItem probe;
    // The base class Open is named explicitly; a plain call on the probe would come back into this
    // method without end.
    if (!probe.CTiFileItem::Open(path, opMask) || !TiAcceptedElement(TiFileKind::kApplication, probe.GetNode()))
        return 0;
    if (!CTiFileItem::Open(path, opMask))
        return 0;
    // The node must be set before the snapshot below, because GetScreenInfoNode searches from it.
    SetNode(TiAcceptedElement(TiFileKind::kApplication, GetNode()));
    m_opened = 1;
    TakeScreenInfoSnapshot();
    return 1;
}

// Keeps a deep copy of the screen information in a document of its own, so later edits do not
// reach it. Without such an element the snapshot holds just the root of the new document.
void CTiADLItem::TakeScreenInfoSnapshot()
{
    m_screenInfo = new Cy_XmlDoc;
    if (m_screenInfo->CreateLibXml2()) {
        _xmlNode* root = m_screenInfo->GetRootNode();
        if (_xmlNode* screen = GetScreenInfoNode()) {
            // The copy is made for the snapshot's document. xmlReplaceNode only unlinks the old
            // root, so it has to be freed separately.
            _xmlNode* copy = xmlDocCopyNode(screen, root->doc, 1);
            xmlReplaceNode(root, copy);
            xmlFreeNode(root);
        }
    }
}

_xmlNode* CTiADLItem::GetScreenInfoSnapshot() const
{
    return m_screenInfo ? m_screenInfo->GetRootNode() : nullptr;
}

CTiProjectItem* CTiADLItem::GetProjectItem() const
{
    TiObjectTree* tree = GetTree();
    if (!tree || !tree->TreeRoot())
        return nullptr;
    TiTreeItem root = tree->TreeRoot();
    TiTreeItem item = tree->TreeItemType(root) == QD_ITEM_PROJECT ? root : tree->TreeFindChild(root, 0, nullptr, 1);
    // The cast gives null when the object found is not a project item, and callers test for that.
    return dynamic_cast<CTiProjectItem*>(tree->TreeItemObject(item));
}

// Without a given project, the one in the tree is used. The entry is matched by id, ignoring case.
_xmlNode* CTiADLItem::GetProjectAdlNode(CTiProjectItem* project) const
{
    if (!GetTree())
        return nullptr;
    if (!project)
        project = GetProjectItem();
    if (!project || !GetNode())
        return nullptr;
    const char* id = AttrOf(GetNode(), "id");
    for (int i = 0;; ++i) {
        _xmlNode* entry = TiFindChild(project->GetNode(), TiPrj::kADL, i);
        // The loop ends at a match or when the entries run out; in the second case entry is null
        // and serves as the answer.
        if (!entry || CompareStrNoCase(AttrOf(entry, "id"), id) == 0)
            return entry;
    }
}

_xmlNode* CTiADLItem::GetLayoutNode() const
{
    return TiFindChild(GetNode(), TiAdl::kLayout);
}

_xmlNode* CTiADLItem::GetScreenInfoNode() const
{
    return TiFindChild(GetNode(), TiAdl::kScreenInfo);
}

// Creates the element when it is absent, unlike GetLayoutNode, which leaves the document as it is.
// Use the getter for mere lookups.
_xmlNode* CTiADLItem::AddLayoutNode()
{
    return TiFindOrAddChild(GetNode(), TiAdl::kLayout);
}

_xmlNode* CTiADLItem::AddScreenInfoNode()
{
    return TiFindOrAddChild(GetNode(), TiAdl::kScreenInfo);
}

_xmlNode* CTiADLItem::GetMainFrameNode() const
{
    return TiFindChild(GetLayoutNode(), TiAdl::kMainFrame);
}

_xmlNode* CTiADLItem::GetAppMenuNode() const
{
    return TiFindChild(GetMainFrameNode(), TiAdl::kApplicationMenu);
}

// Answers the element whose children are the frames or pages inside frame. The main frame is its
// own holder, frame sets and tab frames have a named one, and other frames hold none and give
// null.
_xmlNode* CTiADLItem::GetFrameContentsNode(_xmlNode* frame, int create)
{
    if (!frame)
        return nullptr;
    if (CompareStrNoCase(NameOf(frame), TiAdl::kMainFrame) == 0)
        return frame;
    const char* holder = IsFrameSet(frame) ? TiAdl::kFrames
                         : CompareStrNoCase(NameOf(frame), "TabFrame") == 0 ? TiAdl::kTabFramePages
                                                                            : nullptr;
    if (!holder)
        return nullptr;
    if (_xmlNode* found = TiFindChild(frame, holder))
        return found;
    // This comes before any creation, so a set with its frames right below it never gets an extra
    // holder. Comparing pointers is enough, as holder was assigned from that same constant.
    if (holder == TiAdl::kFrames && HoldsFramesDirectly(frame))
        return frame;
    return create ? TiFindOrAddChild(frame, holder) : nullptr;
}

namespace {

// The frame at the path's step (0: the main frame itself), or null.
_xmlNode* FrameAt(_xmlNode* mainFrame, const std::vector<std::string>& steps, size_t upTo)
{
    _xmlNode* frame = mainFrame;
    // Step 0 stands for the main frame and its id is not compared. For "main.vf.left" and upTo 2
    // the loop looks for "vf" in the main frame and then "left" in "vf"; a missing step ends it
    // with null.
    for (size_t i = 1; frame && i <= upTo && i < steps.size(); ++i)
        frame = ChildByAttr(CTiADLItem::GetFrameContentsNode(frame, 0), "id", steps[i].c_str(), true);
    return frame;
}

} // namespace

Cy_XString CTiADLItem::GetRecordPath(const Cy_XString& ids) const
{
    Cy_Object* application = GetObject();
    const char* name = application ? application->GetName() : nullptr;
    const size_t length = name ? std::strlen(name) : 0;
    const char* text = ids.GetString() ? ids.GetString() : "";
    // Strips the application's name from the front of a recorded path: with the name "App",
    // "App.main.vf" becomes "main.vf". The test for "." keeps "Apple.main" whole.
    if (length && std::strncmp(text, name, length) == 0 && text[length] == '.')
        return Cy_XString(text + length + 1);
    return ids;
}

// Undoes or redoes the adding (action 1) or removing (action 2) of one element: it finds the
// container for the area, then removes the child at the recorded position or inserts a copy of the
// stored element there.
void CTiADLItem::ReplayElement(CTiUndoItem& group, int index, int undo, int action)
{
    const int area = group.GetArea(index);
    const int sequence = group.GetSequence(index);
    // Undoing an addition and redoing a removal both take the element away; the other two
    // combinations put it back.
    const bool remove = (action == 1) == (undo != 0);
    _xmlNode* stored = group.GetXmlNode(index, action == 2);
    _xmlNode* container = nullptr;
    switch (area) {
    case 13: container = GetNode(); break;
    case 15: container = GetMainFrameNode(); break;
    case 16: case 17: container = GetLayoutNode(); break;
    case 20: container = GetScreenInfoNode(); break;
    case 18: {
        std::vector<std::string> steps = PathSteps(GetRecordPath(group.GetIDList(index)));
        // The path is a tray's id and an item's id. The items sit in a holder of their own inside
        // the tray.
        if (steps.size() == 2)
            container = TiFindChild(ChildByAttr(GetLayoutNode(), "id", steps[0].c_str(), false),
                                    TiAdl::kTrayPopupMenuItems);
        break;
    }
    case 14: {
        std::vector<std::string> steps = PathSteps(GetRecordPath(group.GetIDList(index)));
        if (!GetLayoutNode() || steps.empty())
            break;
        // A path of one step is the main frame itself, which sits directly in the layout.
        if (steps.size() == 1) {
            container = GetLayoutNode();
            break;
        }
        // To remove, the frame exists and its real parent is the container. To insert, it does
        // not, so the container comes from the frame one step up and is created if needed: for
        // "main.vf.left" that is the holder in "vf".
        if (remove) {
            _xmlNode* last = FrameAt(GetMainFrameNode(), steps, steps.size() - 1);
            container = last ? last->parent : nullptr;
        } else
            container = GetFrameContentsNode(FrameAt(GetMainFrameNode(), steps, steps.size() - 2), 1);
        break;
    }
    default: break;
    }
    if (!container)
        return;
    if (remove)
        TiRemoveChildAt(container, sequence);
    else
        TiInsertCopyAt(container, stored, sequence);
}

// Puts one attribute back to its value before or after the change. The element is found by a key
// that depends on the area and may itself be the attribute that changed.
void CTiADLItem::ReplayAttribute(CTiUndoItem& group, int index, int undo)
{
    const int area = group.GetArea(index);
    const Cy_XString id = GetRecordPath(group.GetIDList(index));
    const Cy_XString changed = group.GetXmlAttrID(index, undo);
    const char* key = area == 13 ? "url" : area == 20 ? "name" : "id";
    // A change of the identifying key finds the element by the key it has now.
    const bool keyChanged = changed.CompareNoCase(key) == 0;
    const Cy_XString before = group.GetXmlAttrVal(index, 1);
    // The recorded path names the element by its new key. Before a redo the element still carries
    // the old one: after a change from "a" to "b", undo looks for "b" and redo for "a". The
    // pointer refers to one of the two strings above, which must outlive the search.
    const char* lookup = keyChanged && !undo ? before.GetString() : id.GetString();
    _xmlNode* target = nullptr;
    switch (area) {
    case 11: target = GetNode(); break;
    case 13: target = ChildByAttr(GetNode(), "url", lookup, false); break;
    case 15: target = GetAppMenuNode(); break;
    case 16: case 17: target = ChildByAttr(GetLayoutNode(), "id", lookup, false); break;
    case 20: target = ChildByAttr(GetScreenInfoNode(), "name", lookup, false); break;
    case 14: {
        std::vector<std::string> steps = PathSteps(id);
        // Only the last step names the changed frame; the frames above it keep their ids, so the
        // rest of the path stands.
        if (keyChanged && !undo && !steps.empty())
            steps.back() = before.GetString();
        target = steps.empty() ? nullptr : FrameAt(GetMainFrameNode(), steps, steps.size() - 1);
        break;
    }
    case 18: {
        std::vector<std::string> steps = PathSteps(id);
        if (steps.size() == 2) {
            _xmlNode* tray = ChildByAttr(GetLayoutNode(), "id", steps[0].c_str(), false);
            target = ChildByAttr(TiFindChild(tray, TiAdl::kTrayPopupMenuItems), "id", steps[1].c_str(), false);
        }
        break;
    }
    default: break;
    }
    TiReplayAttribute(target, group, index, undo);
}

// Swaps the whole contents of an element for the stored state: the dataset of the application menu
// (area 15) or a child of the layout (area 17).
void CTiADLItem::ReplayContents(CTiUndoItem& group, int index, int undo)
{
    const int area = group.GetArea(index);
    _xmlNode* stored = group.GetXmlNode(index, undo);
    _xmlNode* target = nullptr;
    if (area == 15) {
        _xmlNode* menu = GetAppMenuNode();
        target = TiFindChild(menu, TiService::kDataset);
        // The dataset is created only when there is something to put in it, so going back to a
        // state without one adds no empty element.
        if (!target && menu && stored)
            target = xmlNewChild(menu, nullptr, BAD_CAST TiService::kDataset, nullptr);
    } else if (area == 17)
        target = ChildByAttr(GetLayoutNode(), "id", GetRecordPath(group.GetIDList(index)), false);
    if (!target)
        return;
    // Each child must be unlinked before it is freed, which also moves target->children on to the
    // next one and ends the loop.
    while (target->children) {
        xmlNode* gone = target->children;
        xmlUnlinkNode(gone);
        xmlFreeNode(gone);
    }
    // No stored node means the element had no contents in that state, so emptying it was the whole
    // job.
    if (!stored)
        return;
    // For the menu the stored node is the dataset itself, so its children and attributes are
    // copied over one by one. For area 17 it is the content and goes in whole as one child. Copies
    // are used because the record is needed again for the next undo or redo.
    if (area == 15) {
        for (xmlNode* child = stored->children; child; child = child->next)
            xmlAddChild(target, xmlDocCopyNode(child, target->doc, 1));
        for (xmlAttr* attr = stored->properties; attr; attr = attr->next) {
            // The content comes back as a new string that belongs to the caller, hence the xmlFree
            // after it is set.
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
            xmlSetProp(target, attr->name, value);
            xmlFree(value);
        }
    } else
        xmlAddChild(target, xmlDocCopyNode(stored, target->doc, 1));
}

void CTiADLItem::ReplayScript(CTiUndoItem& group, int index, int undo)
{
    if (group.GetArea(index) != 19 || !GetDocument())
        return;
    // The script hangs below the root of the document, not below the item's own node, and is
    // created if absent.
    _xmlNode* script = TiFindOrAddChild(GetDocument()->GetRootNode(), TiAdl::kScript);
    Cy_XmlNode(script).SetAttrStr("type", kTiScriptType);
    TiSetCData(script, group.GetXmlValue(index, undo));
}

// Replays one record of the group, backwards when undo is set and forwards otherwise. The result
// is 0 only without a group; an unknown action or an element that is not found still answers 1.
int CTiADLItem::doUndoAction(CTiUndoItem* group, int index, int undo)
{
    if (!group)
        return 0;
    switch (const int action = group->GetAction(index)) {
    case 1: case 2: ReplayElement(*group, index, undo, action); break;
    case 3: case 8: ReplayAttribute(*group, index, undo); break;
    case 4: ReplayContents(*group, index, undo); break;
    case 7: ReplayScript(*group, index, undo); break;
    default: break;
    }
    // Sent after the document has changed, so that whoever receives it reads the new state.
    SendUndoNotice(group, index, undo);
    return 1;
}
