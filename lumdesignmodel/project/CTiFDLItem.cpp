// CTiFDLItem: opening a form definition, its bind list, style references,
// handler stubs and the replay of style actions.
#include "lumdesignmodel/project/CTiFDLItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <string>
#include <vector>

#include <libxml/tree.h>

namespace {

// Null in gives null out, so the result of a search can be passed straight in without a check
// first.
const char* Attr(_xmlNode* element, const char* name)
{
    return element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
}

// Element names compare without case, so "form" and "Form" are the same here. The cast is needed
// because libxml2 holds names as unsigned characters.
bool NameIs(_xmlNode* element, const char* name)
{
    return element && CompareStrNoCase(reinterpret_cast<const char*>(element->name), name) == 0;
}

} // namespace

CY_IMPLEMENT_TYPE(CTiFDLItem, CTiFileItem, "TiFDLItem")

int CTiFDLItem::Open(const Cy_XString& path, uint32_t opMask)
{
    // Read and parsed once; a file that holds no form leaves the item as
    // it was.
    CTiFile* file = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    if (!ReadDocument(path, file, document))
        return 0;
    // The form is looked for before anything is adopted: up to this point only locals have
    // changed, which is what lets a refused file leave the item untouched.
    _xmlNode* form = TiAcceptedElement(TiFileKind::kForm, document->GetRootNode());
    if (!form) {
        // The file object has not been handed to Adopt yet, so it is still this method's to free.
        // The document goes with its smart pointer.
        delete file;
        return 0;
    }
    Adopt(file, document, opMask);
    // The form element belongs to the document's tree, so the pointer stored here holds only as
    // long as that document does.
    SetNode(form);
    return 1;
}

bool CTiFDLItem::HasForm() const
{
    return GetNode() && NameIs(GetNode(), TiFdl::kForm);
}

_xmlNode* CTiFDLItem::GetBindNode() const
{
    return HasForm() ? TiFindChild(GetNode(), TiFdl::kBind) : nullptr;
}

int CTiFDLItem::GetBinditemCount() const
{
    return TiElementChildCount(GetBindNode());
}

_xmlNode* CTiFDLItem::GetBinditemNode(int index) const
{
    return TiElementChildAt(GetBindNode(), index);
}

// Returns the first match in document order; a form without a bind list gives null, the same
// answer as no match. Text and comment nodes between the items are skipped by the element type
// test.
_xmlNode* CTiFDLItem::FindBinditemNode_ByCompProp(const char* compid, const char* propid) const
{
    _xmlNode* bind = GetBindNode();
    for (_xmlNode* item = bind ? bind->children : nullptr; item; item = item->next)
        if (item->type == XML_ELEMENT_NODE && CompareStr(Attr(item, "compid"), compid) == 0 &&
            CompareStr(Attr(item, "propid"), propid) == 0)
            return item;
    return nullptr;
}

// Creates what is missing on the way, first the bind list and then the item, so a call with an
// empty value still leaves an item behind. Returns 0 when done and -1 without a form or when an
// element could not be made.
long CTiFDLItem::SetBindProperty(const char* compid, const char* propid, const char* name, const char* value)
{
    if (!HasForm())
        return -1;
    if (!TiFindOrAddChild(GetNode(), TiFdl::kBind))
        return -1;
    _xmlNode* item = FindBinditemNode_ByCompProp(compid, propid);
    if (!item) {
        item = xmlNewChild(GetBindNode(), nullptr, BAD_CAST TiFdl::kBindItem, nullptr);
        if (!item)
            return -1;
        Cy_XString id;
        // The id joins both keys: compid "Edit00" and propid "value" give "Edit00_value". It is
        // written only when the item is made; lookups go by compid and propid, not by this id.
        id.Format("%s_%s", compid ? compid : "", propid ? propid : "");
        Cy_XmlNode node(item);
        node.SetAttrStr("id", id);
        node.SetAttrStr("compid", compid ? compid : "");
        node.SetAttrStr("propid", propid ? propid : "");
    }
    // The attribute is removed first in every case, so a null or empty value clears the property
    // instead of storing an empty one.
    Cy_XmlNode(item).RemoveAttribute(name);
    if (value && *value)
        Cy_XmlNode(item).SetAttrStr(name, value);
    return 0;
}

long CTiFDLItem::GetBindProperty(const char* compid, const char* propid, const char* name, Cy_XString& value) const
{
    if (!HasForm())
        return -1;
    // Without a matching item the result is still 0 and value keeps what the caller had in it;
    // with an item that lacks the attribute, value becomes empty. A caller that must tell the two
    // apart has to set value beforehand.
    if (_xmlNode* item = FindBinditemNode_ByCompProp(compid, propid)) {
        const char* text = Attr(item, name);
        value = text ? text : "";
    }
    return 0;
}

// The kind doubles as the name of the attribute to rewrite: kind "compid", old "Edit00", new
// "Edit01" changes every bind item whose compid is exactly "Edit00". Items that don't match stay
// as they are, and finding none still returns 0.
long CTiFDLItem::UpdateBinditems(const Cy_XString& kind, const Cy_XString& oldName, const Cy_XString& newName,
                                 const Cy_XString& text)
{
    if (!HasForm())
        return -1;
    if (kind.CompareNoCase("column") == 0 && text.IsEmpty())
        return -1;
    // Column changes touch no bind item, and an empty old name is turned away before the walk, so
    // it can't be matched against items.
    if (kind.CompareNoCase("column") == 0 || oldName.IsEmpty())
        return 0;
    _xmlNode* bind = GetBindNode();
    for (_xmlNode* item = bind ? bind->children : nullptr; item; item = item->next)
        if (item->type == XML_ELEMENT_NODE && CompareStr(Attr(item, kind), oldName) == 0)
            Cy_XmlNode(item).SetAttrStr(kind, newName);
    return 0;
}

// The checks run in order and the first that fails sets the code: a form shown in a view reports
// -2 even if the url is present too. The element is made only after all checks pass, so a refusal
// leaves nothing to free.
_xmlNode* CTiFDLItem::InsertStyle(const char* url, int* code, int index)
{
    int result = 1;
    _xmlNode* style = nullptr;
    if (!HasForm())
        result = -1;
    else if (GetLinkedViewCount() > 0)
        result = -2;
    else if (TiFindStyle(GetNode(), url))
        result = -3;
    else if (!(style = xmlNewDocNode(GetNode()->doc, nullptr, BAD_CAST TiFdl::kStyle, nullptr)))
        result = -4;
    else {
        // The new element is not linked to any parent until this call, which gives it its place
        // among the form's children.
        TiInsertAtPosition(GetNode(), style, index);
        Cy_XmlNode(style).SetAttrStr("url", url ? url : "");
    }
    if (code)
        *code = result;
    return result == 1 ? style : nullptr;
}

int CTiFDLItem::DeleteStyle(const char* url)
{
    if (!HasForm() || GetLinkedViewCount() > 0 || !GetNode()->children)
        return -1;
    // The index counts every element child of the form, not just styles: with children Objects,
    // Style a, Style b, deleting b returns 2. Reading the count once is enough, as the loop ends
    // with the first removal.
    for (int i = 0, count = TiElementChildCount(GetNode()); i < count; ++i) {
        _xmlNode* child = TiElementChildAt(GetNode(), i);
        if (NameIs(child, TiFdl::kStyle) && CompareStrNoCase(Attr(child, "url"), url) == 0) {
            // libxml2 needs the node unlinked before it is freed, or the form's child list would
            // keep pointers to released memory.
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            return i;
        }
    }
    return -1;
}

// Returns 0 without touching the script when there is no object, no body could be made or the item
// has no form. The object makes the stub's text; this method only stores it.
int CTiFDLItem::MakeEvent(CTiObject* object, const char* eventName, Cy_XString& handlerName, bool common,
                          const char* prefix)
{
    if (!object)
        return 0;
    Cy_XString body;
    if (!object->MakeEventBody(eventName, handlerName, body, common, prefix))
        return 0;
    if (!HasForm())
        return 0;
    _xmlNode* script = TiFindChild(GetNode(), TiFdl::kScript);
    if (!script) {
        script = xmlNewChild(GetNode(), nullptr, BAD_CAST TiFdl::kScript, nullptr);
        if (!script)
            return 0;
        Cy_XmlNode(script).SetAttrStr("type", kTiScriptType);
    }
    // The whole script is read, extended and written back as one CDATA section, so existing code
    // stays in front and the new handler goes at the end.
    Cy_XString text = TiGetText(script);
    text += body;
    return TiSetCData(script, text);
}

int CTiFDLItem::doUndoAction(CTiUndoItem* group, int index, int undo)
{
    if (!group)
        return 0;
    const int action = group->GetAction(index);
    if (action != 29 && action != 30)
        return 0;
    const Cy_XString url = group->GetIDList(index);
    // Undoing 29 and redoing 30 both delete the style; redoing 29 and undoing 30 both insert it.
    // For example, action 30 with undo 0 compares false with false, which is true, so it deletes.
    if ((action == 29) == (undo != 0))
        DeleteStyle(url);
    else
        InsertStyle(url, nullptr, group->GetSequence(index));
    // The notice goes out whatever DeleteStyle or InsertStyle answered, so a listener hears of a
    // replay that changed nothing too.
    SendUndoNotice(group, index, undo);
    return 1;
}

namespace {

constexpr int kObjectsFolder = QD_ITEM_FORM_OBJECTS, kLayoutFolder = QD_ITEM_LAYOUT;
// Bounds the climb through parent objects, so a parent chain that loops still ends.
constexpr int kMaxAncestors = 256;

// Looks at direct children only and returns the first of the type, so with several layout folders
// the first one in tree order is taken.
TiTreeItem ChildOfType(TiObjectTree* tree, TiTreeItem item, int type)
{
    for (TiTreeItem child = tree->TreeFirstChild(item); child; child = tree->TreeNextSibling(child))
        if (tree->TreeItemType(child) == type)
            return child;
    return nullptr;
}

// The name a child answers to in a walk by engine object: its engine
// object's name (its element's id while the object has none; the tree
// object's own name without an object).
Cy_XString ObjectNameOf(CTiObject* data)
{
    if (Cy_Object* object = data->GetObject()) {
        const char* engine = object->GetName();
        return engine && *engine ? Cy_XString(engine) : data->GetAttrStr("id");
    }
    return Cy_XString(data->GetName());
}

} // namespace

CTiObject* CTiFDLItem::FindObjectItem(const char* dottedId) const
{
    TiObjectTree* tree = GetTree();
    if (!tree || !GetObject() || !dottedId || !*dottedId)
        return nullptr;
    if (CTiObject* found = FindObjectItem(ChildOfType(tree, GetTreeItem(), kObjectsFolder), dottedId))
        return found;
    return FindObjectItem(ChildOfType(tree, GetTreeItem(), kLayoutFolder), dottedId);
}

// The first step is searched directly below the given item, each later one in the layout folder of
// the item found before, or right below that item if it has no such folder. One step that finds
// nothing ends the search with null.
CTiObject* CTiFDLItem::FindObjectItem(TiTreeItem item, const char* dottedId) const
{
    TiObjectTree* tree = GetTree();
    if (!tree || !item || !dottedId)
        return nullptr;
    TiTreeItem current = item;
    bool first = true;
    std::string text = dottedId;
    size_t at = 0;
    while (at <= text.size()) {
        size_t dot = text.find('.', at);
        std::string segment = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        // For "Div00.Button01" the first step takes "Div00" and moves to 6; the second finds no
        // dot, takes "Button01" and moves to 15, past the length of 14, which ends the loop. Empty
        // steps are skipped, so "a..b" reads as "a.b".
        at = dot == std::string::npos ? text.size() + 1 : dot + 1;
        if (segment.empty())
            continue;
        TiTreeItem base = first ? item : ChildOfType(tree, current, kLayoutFolder);
        if (!base)
            base = current;
        TiTreeItem found = ChildNamedHinted(tree, base, segment.c_str());
        if (!found)
            return nullptr;
        current = found;
        first = false;
    }
    // Nothing was walked when the id held only dots; the starting item is a folder or container,
    // not an answer.
    return current == item ? nullptr : tree->TreeItemObject(current);
}

CTiObject* CTiFDLItem::FindObjectItem(Cy_Object* object) const
{
    TiObjectTree* tree = GetTree();
    if (!tree || !object)
        return nullptr;
    // The walk below asks the tree for every sibling's text: a form of many
    // components would make each lookup as long as the form.
    if (auto hint = m_itemHints.find(object); hint != m_itemHints.end()) {
        // A hint counts only if its item still holds this very object under the object's current
        // name. After a rename that has not reached the tree object the hint is dropped and the
        // full walk decides.
        CTiObject* known = tree->TreeItemObject(hint->second);
        if (known && known->GetObject() == object &&
            Cy_XString(known->GetName()).Compare(object->GetName() ? object->GetName() : "") == 0)
            return known;
        m_itemHints.erase(hint);
    }
    std::vector<Cy_Object*> chain;
    // Containers of this engine answer to the form's class name as well, so
    // the walk stops at the designed form itself when the item knows it.
    Cy_Object* own = GetObject();
    for (Cy_Object* at = object; at && static_cast<int>(chain.size()) < kMaxAncestors; at = at->GetParentObject()) {
        if (own ? at == own : at->IsInstanceOf("QdForm"))
            break;
        // Inserting at the front puts the outermost container first, the order the walk down
        // needs: a Button01 inside Div00 gives Div00, Button01.
        chain.insert(chain.begin(), at);
    }
    // The chain is empty only when the object is the form itself, which this item stands for.
    if (chain.empty())
        return const_cast<CTiFDLItem*>(this);
    TiTreeItem current = ChildOfType(tree, GetTreeItem(), IsVisibleObject(object) ? kLayoutFolder : kObjectsFolder);
    for (Cy_Object* step : chain) {
        if (!current)
            return nullptr;
        // A component's children are in its layout folder; a folder's own
        // children are the components (a walk of them for a folder would
        // read the whole form at every step).
        if (tree->TreeItemType(current) != kLayoutFolder)
            if (TiTreeItem layout = ChildOfType(tree, current, kLayoutFolder))
                current = layout;
        TiTreeItem found = ChildOfObjectName(tree, current, step->GetName());
        // Only when the current item has no children at all are the layout folders after it tried
        // in turn. This finds components that stand in a later layout while the first one is
        // empty.
        for (TiTreeItem sibling = current; !found && !tree->TreeFirstChild(current) && sibling;) {
            sibling = tree->TreeNextSibling(sibling);
            if (sibling && tree->TreeItemType(sibling) == kLayoutFolder)
                found = ChildOfObjectName(tree, sibling, step->GetName());
        }
        if (!found)
            return nullptr;
        current = found;
    }
    CTiObject* found = tree->TreeItemObject(current);
    // The walk goes by name and may end at an item that holds another engine object. That item is
    // still returned, but it is not noted as this object's place.
    if (found && found->GetObject() == object)
        NoteObjectItem(object, current);
    return found;
}

void CTiFDLItem::NoteObjectItem(const Cy_Object* object, TiTreeItem item) const
{
    // Objects that went leave their hints behind; a long session of
    // creations and Undo starts the hints again rather than keep them all.
    if (!object || !item)
        return;
    if (HintsFull(m_itemHints.size()))
        m_itemHints.clear();
    m_itemHints[object] = item;
}

// Must run while the subtree still stands, since it reads the items from the tree. Name hints are
// left alone: ChildNamedBy checks parent and name before it uses one.
void CTiFDLItem::ForgetObjectItems(TiTreeItem item) const
{
    TiObjectTree* tree = GetTree();
    if (!tree || !item || m_itemHints.empty())
        return;
    // Depth first over the item's subtree, the item included.
    std::vector<TiTreeItem> pending{item};
    while (!pending.empty()) {
        const TiTreeItem at = pending.back();
        pending.pop_back();
        if (CTiObject* data = tree->TreeItemObject(at))
            if (auto hint = m_itemHints.find(data->GetObject()); hint != m_itemHints.end() && hint->second == at)
                m_itemHints.erase(hint);
        for (TiTreeItem child = tree->TreeFirstChild(at); child; child = tree->TreeNextSibling(child))
            pending.push_back(child);
    }
}

bool CTiFDLItem::HintsFull(size_t hints) const
{
    // Twice the tree's items at the least: a form of more components than
    // the floor keeps every component's hint, or the lookups of all of them
    // in turn would start the walks again and again.
    constexpr size_t kMinHints = 1 << 16;
    if (hints < kMinHints)
        return false;
    TiObjectTree* tree = GetTree();
    // With 65536 hints, a tree of 40000 items keeps them (the limit is 80000), while one of 30000
    // starts again (60000). Without a tree there is nothing to check hints against, so they count
    // as full.
    return !tree || hints >= 2 * size_t(tree->TreeItemCount());
}

namespace {

std::string NameHintKey(TiTreeItem base, const char* name)
{
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(base));
    // The separator keeps base and name apart: without it base 12 with name "3x" and base 123 with
    // name "x" would both give "123x".
    key += '\x1f';
    key += name ? name : "";
    return key;
}

// The tree object's own name.
Cy_XString TreeNameOf(CTiObject* data)
{
    return Cy_XString(data->GetName());
}

} // namespace

TiTreeItem CTiFDLItem::ChildNamedHinted(TiObjectTree* tree, TiTreeItem base, const char* name) const
{
    return ChildNamedBy(tree, base, name, m_nameHints, TreeNameOf);
}

TiTreeItem CTiFDLItem::ChildOfObjectName(TiObjectTree* tree, TiTreeItem base, const char* name) const
{
    return ChildNamedBy(tree, base, name, m_objectNameHints, ObjectNameOf);
}

TiTreeItem CTiFDLItem::ChildNamedBy(TiObjectTree* tree, TiTreeItem base, const char* name,
                                   std::unordered_map<std::string, TiTreeItem>& hints,
                                   Cy_XString (*nameOf)(CTiObject*)) const
{
    const std::string key = NameHintKey(base, name);
    if (auto hint = hints.find(key); hint != hints.end()) {
        CTiObject* known = tree->TreeItemObject(hint->second);
        if (known && tree->TreeParent(hint->second) == base && CompareStr(nameOf(known).GetString(), name) == 0)
            return hint->second;
        hints.erase(hint);
    }
    // Checked before the walk, so the children noted below all survive it; the map may pass the
    // limit until the next walk.
    if (HintsFull(hints.size()))
        hints.clear();
    // The whole walk is noted, the first child of each name kept (ids are
    // unique among a container's children; of two that share one, the
    // first is the one the walk answers), and each engine object's item
    // on the way.
    TiTreeItem found = nullptr;
    std::vector<std::pair<std::string, TiTreeItem>> seen;
    for (TiTreeItem child = tree->TreeFirstChild(base); child; child = tree->TreeNextSibling(child)) {
        CTiObject* data = tree->TreeItemObject(child);
        if (!data)
            continue;
        if (Cy_Object* object = data->GetObject())
            NoteObjectItem(object, child);
        const Cy_XString own = nameOf(data);
        seen.emplace_back(NameHintKey(base, own.GetString()), child);
        if (!found && CompareStr(own.GetString(), name) == 0)
            found = child;
    }
    // Going backwards writes the first child of a shared name last, so it wins over later ones and
    // the next lookup answers the same item as this walk. A name not found is not noted, so asking
    // for it again walks again.
    for (auto at = seen.rbegin(); at != seen.rend(); ++at)
        hints.insert_or_assign(std::move(at->first), at->second);
    return found;
}

// An object without a parent, and a null object, get the form item as well. For a deeper parent
// the answer can be null when the tree has no item for it.
CTiObject* CTiFDLItem::FindParentItem(Cy_Object* object) const
{
    Cy_Object* parent = object ? object->GetParentObject() : nullptr;
    if (!parent || parent == GetObject())
        return const_cast<CTiFDLItem*>(this);
    return FindObjectItem(parent);
}

_xmlNode* CTiFDLItem::FindParentNode(Cy_Object* object, bool create)
{
    if (!object || !HasForm() || !object->GetClassObjectBase())
        return nullptr;
    TiObjectTree* tree = GetTree();
    // Objects that are not visible share the one "Objects" element of the form, whatever their
    // parent is. With create, the matching tree folder is added too, after the layout folder if
    // there is one.
    if (!IsVisibleObject(object)) {
        _xmlNode* objects = create ? TiFindOrAddChild(GetNode(), TiFdl::kObjects) : TiFindChild(GetNode(), TiFdl::kObjects);
        if (objects && create && tree && GetTreeItem() && !ChildOfType(tree, GetTreeItem(), kObjectsFolder)) {
            TiTreeItem layout = ChildOfType(tree, GetTreeItem(), kLayoutFolder);
            tree->InsertTreeItem("Objects", kObjectsFolder, nullptr, GetTreeItem(),
                                 layout ? TiObjectTree::Place::After : TiObjectTree::Place::Last, layout);
        }
        return objects;
    }
    CTiObject* parent = FindParentItem(object);
    _xmlNode* parentElement = parent ? parent->GetNode() : nullptr;
    if (!parentElement)
        return nullptr;
    const bool tabpage = IsTabpageObject(object);
    _xmlNode* container = tabpage ? TiFindChild(parentElement, TiFdl::kTabpages) : GetChildLayoutNode(parentElement, 0);
    // Passes over layouts that carry a name until one without a name is reached. If all in the run
    // are named, the last of them is used; an element other than a layout also ends the search.
    while (container && !tabpage && Attr(container, "name") && *Attr(container, "name") && container->next) {
        _xmlNode* next = container->next;
        while (next && next->type != XML_ELEMENT_NODE)
            next = next->next;
        if (!next || !NameIs(next, TiFdl::kLayout))
            break;
        container = next;
    }
    if (!create)
        return container;
    if (!container) {
        if (tabpage)
            container = TiFindOrAddChild(parentElement, TiFdl::kTabpages);
        else {
            // A layout is appended only when the form stands directly below an "FDL" element;
            // otherwise null is returned and nothing is added.
            _xmlNode* root = GetNode()->parent;
            if (!root || root->type != XML_ELEMENT_NODE || !NameIs(root, "FDL"))
                return nullptr;
            container = AppendLayoutNode(parentElement, GetFdlVersion(parentElement) < 1.4 ? 1 : 0);
        }
    }
    TiTreeItem parentTree = parent->GetTreeItem();
    // The element and the tree folder are made separately, so the folder is added here even if the
    // element existed before. The lookups by object search this folder for the parent's children.
    if (container && tree && parentTree && !ChildOfType(tree, parentTree, kLayoutFolder))
        tree->InsertTreeItem("Layout", kLayoutFolder, nullptr, parentTree, TiObjectTree::Place::First);
    return container;
}
