// The form clipboard's document, written, read and pasted (FormClipboard.h).
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/CTiPositionKeeper.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "platform/window/Clipboard.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace lumide::formclipboard {

namespace {

// Row flags: style rows, event rows.
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kEventRow = 0x1000;
// Properties a paste without normal properties keeps.
constexpr const char* kKeptProperties[] = {"style", "text", "position1", "position2", "positiontype", "positionstep"};
// Added to all four edges of a rectangle, so a paste moves and keeps its width and height.
constexpr int kPasteOffset = 8;

// libxml2 stores names as unsigned bytes; the cast lets them go to the C string functions. The
// node must be one that has a name, such as an element.
const char* Name(const _xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// Takes null and non-element nodes as no match, so text and comment nodes between elements do no
// harm. The comparison is case-sensitive, unlike the root test in ReadClipboardDocument.
bool IsElementNamed(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(Name(node), name) == 0;
}

// A missing element, a missing attribute and an empty value all come back as an empty string, so
// callers cannot tell them apart.
std::string Attr(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

const char* Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// Looks at direct children only and accepts a null parent, which lets callers chain it onto a
// lookup that may have failed.
_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (IsElementNamed(child, name))
            return child;
    return nullptr;
}

bool IsDesignForm(Cy_PIDFormBase* designForm, Cy_Object* object)
{
    return object == static_cast<Cy_Object*>(designForm);
}

// The element that holds a component's children: its first Layout (direct
// or under Layouts), or the Form's for the design form.
_xmlNode* ChildContainerElement(_xmlNode* element) { return element ? GetChildLayoutNode(element, 0) : nullptr; }

// The component's element in the form definition: its project item's, or
// found below its parent's.
_xmlNode* ElementOf(CTiFDLItem* form, Cy_PIDFormBase* designForm, Cy_Object* object, int depth = 0)
{
    // The depth grows by one for each parent climbed in the recursion below, so a very long or
    // circular parent chain ends in null instead of exhausting the stack.
    if (!form || !object || depth > kMaxFdlDepth)
        return nullptr;
    if (IsDesignForm(designForm, object))
        return form->GetNode();
    // Not every component has a project item with an element. Those without one are searched for
    // by way of the parent's element below.
    if (CTiObject* item = form->FindObjectItem(object); item && item->GetNode())
        return item->GetNode();
    Cy_Object* parent = object->GetParentObject();
    _xmlNode* parentElement = parent ? ElementOf(form, designForm, parent, depth + 1) : nullptr;
    if (!parentElement)
        return nullptr;
    // Only the parent's first layout is searched here; pages of a tab component are held under
    // Tabpages and need the second lookup.
    if (_xmlNode* found = FindComponentNodeInChildList(object, ChildContainerElement(parentElement)))
        return found;
    return FindComponentNodeInChildList(object, FirstChildNamed(parentElement, "Tabpages"));
}

// An element is copied with its whole subtree, so a component whose ancestor is also selected is
// already in that ancestor's copy and would otherwise be written twice. The component itself does
// not count as its own ancestor.
bool HasSelectedAncestor(Cy_Object* object, const std::vector<Cy_Object*>& selection)
{
    int depth = 0;
    for (Cy_Object* up = object->GetParentObject(); up && depth <= kMaxFdlDepth; up = up->GetParentObject(), ++depth)
        if (std::find(selection.begin(), selection.end(), up) != selection.end())
            return true;
    return false;
}

// The component's entry in the InitValue element of the element that holds
// it: same tag, same id.
_xmlNode* InitValueEntry(_xmlNode* hostElement, _xmlNode* element)
{
    // A null host or a host without InitValue gives no entries to walk, and so a null result. Both
    // tag and id must match in case.
    _xmlNode* initValue = FirstChildNamed(hostElement, "InitValue");
    const std::string id = Attr(element, "id");
    for (_xmlNode* entry = initValue ? xmlFirstElementChild(initValue) : nullptr; entry;
         entry = xmlNextElementSibling(entry))
        if (std::strcmp(Name(entry), Name(element)) == 0 && Attr(entry, "id") == id)
            return entry;
    return nullptr;
}

// Parses a one-element text, for instance a root with version="1.5", to get a document with its
// root in place. That version is what later lets ReadClipboardDocument skip the migration of
// positions. Gives an empty pointer when the parse fails.
Cy_ObjectPtrT<Cy_XmlDoc> NewClipboardDocument(const char* root, bool withVersion)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const std::string text = std::string("<") + root + (withVersion ? " version=\"1.5\"" : "") + "/>";
    if (!doc || !doc->LoadXML(text.c_str(), int(text.size())))
        return Cy_ObjectPtrT<Cy_XmlDoc>();
    return doc;
}

// The copy is deep and made for the parent's document, which owns it once it is added. The source
// stays where it is. Null means that nothing was added.
_xmlNode* AppendCopy(_xmlNode* parent, _xmlNode* source)
{
    xmlNodePtr copy = xmlDocCopyNode(source, parent->doc, 1);
    return copy ? xmlAddChild(parent, copy) : nullptr;
}

// Any result of SaveXML other than 1 counts as a failure.
int SaveDocument(Cy_XmlDoc* doc, Cy_XString& text) { return doc->SaveXML(text, Cy_XString("utf-8"), 1) == 1 ? 1 : 0; }

// --- reading ------------------------------------------------------------------------------------


// Older clipboards write the five fields of "position" with commas.
void NormalisePositionText(_xmlNode* element)
{
    // For example "10,20,100,30,0" becomes "10 20 100 30 0". A text without commas, or no position
    // at all, leaves the element untouched.
    std::string position = Attr(element, "position");
    if (position.find(',') == std::string::npos)
        return;
    std::replace(position.begin(), position.end(), ',', ' ');
    (void)Cy_XmlNode(element).SetAttrStr("position", position.c_str());
}

// Every element's positions migrated, children before their parent.
void MigratePositions(_xmlNode* element, int depth)
{
    // The recursion is bounded here as well, though ReadClipboardDocument has already refused
    // documents deeper than the same limit.
    if (!element || depth > kMaxFdlDepth)
        return;
    for (_xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        MigratePositions(child, depth + 1);
    NormalisePositionText(element);
    (void)CTiPositionUtil::PositionMigration(element);
}

// A missing version, or one with anything after the number, reads as 0 and so counts as older than
// 1.5: "1.5" gives 1.5, while "1.5x" gives 0 and has its positions migrated.
double VersionOf(_xmlNode* root)
{
    const std::string text = Attr(root, "version");
    if (text.empty())
        return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' ? value : 0;
}

// --- pasting -----------------------------------------------------------------------------------

bool IsKeptProperty(const char* name)
{
    for (const char* kept : kKeptProperties)
        if (CompareStrNoCase(name, kept) == 0)
            return true;
    // The id must stay because the paste relies on it for bindings and initial values, and the
    // position names stay so that the component keeps its place.
    return CompareStrNoCase(name, "id") == 0 || CTiPositionUtil::IsPositionID(name, 1, 1);
}

// A linear search that returns the first row whose name matches without regard to case. Null means
// that the class has no such property, which ApplyOptions reads as a user property.
const _MAP_OBJPROP_INFO* RowNoCase(const Cy_ObjectMapPtr& map, const char* name)
{
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row && row->item.name && CompareStrNoCase(row->item.name, name) == 0)
            return row;
    }
    return nullptr;
}

// The paste options that are off applied to a component's element.
void ApplyOptions(_xmlNode* element, const Cy_ObjectMapPtr& map, const PasteOptions& options)
{
    // With only the style option off there is nothing to decide attribute by attribute, so the
    // loop is skipped and the last step alone does the work.
    if (!options.normal || !options.user || !options.event) {
        // The names are gathered first because removing an attribute frees it, and a walk along
        // the live list would then follow a freed node.
        std::vector<std::string> names;
        for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
            names.emplace_back(reinterpret_cast<const char*>(attribute->name));
        Cy_XmlNode node(element);
        for (const std::string& name : names) {
            const _MAP_OBJPROP_INFO* row = RowNoCase(map, name.c_str());
            // Three kinds are told apart in order: no row means a user property, the event flag
            // means an event, and the rest are normal properties. The id is spared even if the
            // class has no row for it.
            if (!row) {
                if (!options.user && CompareStrNoCase(name.c_str(), "id") != 0)
                    (void)node.RemoveAttribute(name.c_str());
            } else if (row->info.flags & kEventRow) {
                if (!options.event)
                    (void)node.RemoveAttribute(name.c_str());
            } else if (!options.normal && !(row->info.flags & kStyleRow) && !IsKeptProperty(name.c_str())) {
                // Back to the default: an attribute at its default is not
                // written at all.
                const char* fallback = row->info.defaultText;
                // A default that is not empty is written out explicitly, while an absent or empty
                // one is expressed by removing the attribute.
                if (fallback && *fallback)
                    (void)node.SetAttrStr(name.c_str(), fallback);
                else
                    (void)node.RemoveAttribute(name.c_str());
            }
        }
    }
    // Stands apart from the loop because "style" is among the kept properties there, so switching
    // off normal properties does not remove it.
    if (!options.style)
        (void)Cy_XmlNode(element).RemoveAttribute("style");
}

// Ids are compared without regard to case, so "button0" clashes with "Button0" and gets a new id
// when pasted.
bool ContainsNoCase(const Cy_XStrArray& ids, const std::string& id)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        if (CompareStrNoCase(Text(ids.GetAt(i)), id.c_str()) == 0)
            return true;
    return false;
}

// GetProperty reports success with 0. A null object or a failed read gives an empty text, which
// OffsetFromEqualPlaces takes as a child without a place to compare.
Cy_XString PositionText(Cy_Object* object)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString("position1"), value) != 0)
        return Cy_XString();
    return value.ToString();
}

// The canvas whose children are the container's components, as the design
// form's id proposals walk it.
Cy_Canvas* ContainerCanvasOf(Cy_PIDFormBase* designForm, Cy_Object* container)
{
    // The design form has no canvas looked up for it, so it falls through to its component canvas,
    // as does a container that yields no canvas of its own.
    Cy_Canvas* canvas = IsDesignForm(designForm, container) ? nullptr : Cy_PIDFormBase::GetCanvas(container);
    Cy_Canvas* walk = canvas ? canvas->ContainerCanvas() : nullptr;
    return walk ? walk : designForm->GetComponentCanvas();
}

// A pasted component placed on an earlier one moves by 8 to the right and
// down, once for each child of the container it meets at its place. The
// element's position as the container's children read it is tried on a
// child of each class (whose own position is put back afterwards) and kept
// until the element moves: the same element on the same class in the same
// container reads the same, so a paste into a full container does not try
// it on every child. A child's own position text is read once a paste
// (ownTexts: the children's, kept while the paste runs; the children keep
// their places).
using PositionTexts = std::map<Cy_Object*, Cy_XString>;
void OffsetFromEqualPlaces(Cy_PIDFormBase* designForm, Cy_Object* target, _xmlNode* element, PositionTexts& ownTexts)
{
    Cy_PVOIDArray children;
    // The list may hold components that are not direct children of the target, hence the parent
    // test below. Positions can only be compared within one container.
    designForm->GetAllVisualComponents(ContainerCanvasOf(designForm, target), children);
    std::map<std::string, Cy_XString> triedByClass;
    for (int i = 0; i < children.GetSize(); ++i) {
        auto* child = static_cast<Cy_Object*>(children.GetAt(i));
        if (!child || child->GetParentObject() != target || designForm->IsTabPage(child))
            continue;
        // The child's own text has to be read before the child is lent to the element further
        // down; read after that, it would give the element's place instead.
        auto known = ownTexts.find(child);
        if (known == ownTexts.end())
            known = ownTexts.emplace(child, PositionText(child)).first;
        const Cy_XString& own = known->second;
        if (own.IsEmpty())
            continue;
        const std::string kind = child->GetTypeName() ? child->GetTypeName() : "";
        // The class name is the key because the element is read through a child, and children of
        // one class read it alike. For 50 buttons the conversion is tried on the first and looked
        // up for the other 49, as long as the element does not move.
        auto tried = triedByClass.find(kind);
        if (tried == triedByClass.end()) {
            // The child's position is saved before the element's is put on it. If it cannot be
            // saved the child is skipped, since there would be no way to put it back.
            CTiPositionValueRecover keep(child);
            if (!keep.Storage())
                continue;
            (void)CTiPositionUtil::ConvertPositionPropertyByNode(child, element);
            // The text must be taken before the recovery, which returns the child to its own
            // place.
            tried = triedByClass.emplace(kind, PositionText(child)).first;
            (void)keep.Recovery(1);
        }
        if (CompareStrNoCase(Text(own), Text(tried->second)) != 0)
            continue;
        // The child again stands in for the element: it takes the element's position, is moved,
        // and the result is written back to the element before the child is restored. With
        // children at left 10 and then 18, an element at 10 moves to 18 on the first and to 26 on
        // the second.
        CTiPositionValueRecover keep(child);
        if (!keep.Storage())
            continue;
        (void)CTiPositionUtil::ConvertPositionPropertyByNode(child, element);
        Cy_Rect rect = Cy_PIDFormBase::GetRect(child);
        rect.left += kPasteOffset;
        rect.right += kPasteOffset;
        rect.top += kPasteOffset;
        rect.bottom += kPasteOffset;
        Cy_PIDFormBase::MovePosition(child, rect);
        (void)CTiPositionUtil::ConvertNodeByPositionProperty(child, element);
        (void)keep.Recovery(1);
        // The element moved: what it reads as is to be tried anew.
        triedByClass.clear();
    }
}

// A text without a dot is returned whole: "div0.button0" gives "button0", and "button0" gives
// itself.
std::string LastSegment(const std::string& dotted)
{
    const size_t dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

}  // namespace

// Counts nested elements with the root as level 1, so a root with one child that has one child
// gives 3. It walks with a loop and not by recursion, because it is the check that protects the
// recursive functions from overly deep documents. Past the limit it stops at once, so the result
// is then limit + 1 and not the true depth.
int DocumentDepth(_xmlNode* root, int limit)
{
    int deepest = 0;
    int depth = 0;
    for (_xmlNode* node = root; node;) {
        if (node->type == XML_ELEMENT_NODE) {
            deepest = std::max(deepest, depth + 1);
            if (deepest > limit)
                return deepest;
        }
        if (node->type == XML_ELEMENT_NODE && node->children) {
            node = node->children;
            ++depth;
            continue;
        }
        // Climbs until an ancestor has a next sibling. Stopping at the root keeps the walk inside
        // the given subtree, even if the root has siblings of its own.
        while (node && !node->next && node != root) {
            node = node->parent;
            --depth;
        }
        if (!node || node == root)
            break;
        node = node->next;
    }
    return deepest;
}

// --- copying ------------------------------------------------------------------------------------

std::vector<Cy_Object*> TrackedComponents(Cy_PIDFormBase* designForm)
{
    // The result keeps tracker order and is empty for a null form. Trackers of type 2 and those
    // without a component are passed over.
    std::vector<Cy_Object*> out;
    if (!designForm)
        return out;
    const int count = designForm->GetTrackerCount();
    for (int i = 0; i < count; ++i) {
        Cy_Tracker* tracker = designForm->GetTracker(i);
        if (!tracker || tracker->GetTrackerType() == 2 || !tracker->GetComponent())
            continue;
        out.push_back(tracker->GetComponent());
    }
    return out;
}

int CanCopyComponents(Cy_PIDFormBase* designForm)
{
    // What Copy takes: a tracker of the form itself, or one of no
    // component (the design form's tracker as it opens), gives nothing.
    return TrackedComponents(designForm).empty() ? 0 : 1;
}

// Cutting changes the form, so it also needs a form that is not read-only; copying does not.
int CanCutComponents(Cy_PIDFormBase* designForm)
{
    return designForm && !designForm->GetReadOnly() ? CanCopyComponents(designForm) : 0;
}

// The read-only test comes first, so the clipboard is not fetched and parsed for a form that could
// not take the paste.
int CanPasteComponents(Cy_PIDFormBase* designForm)
{
    return designForm && !designForm->GetReadOnly() ? CanPasteClipboard() : 0;
}

// For each component this writes its element, with its initial-value entry placed inside, and then
// its bindings as siblings at the root. That order matters: PasteDocument must have seen the
// component, and any new id it got, before its BindItem arrives. Gives 1 only when at least one
// component was written and the document was saved.
int BuildComponentsText(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                        Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc = NewClipboardDocument(kFormClipboardRoot, true);
    _xmlNode* root = doc ? doc->GetRootNode() : nullptr;
    if (!root || !form || !designForm)
        return 0;
    _xmlNode* bind = formbindings::BindElement(form, false);
    int written = 0;
    for (Cy_Object* component : components) {
        // Tab pages are not copied on their own; they travel inside the tab component that holds
        // them.
        if (!component || designForm->IsTabPage(component) || HasSelectedAncestor(component, components))
            continue;
        _xmlNode* element = ElementOf(form, designForm, component);
        if (!element)
            continue;
        _xmlNode* copy = AppendCopy(root, element);
        if (!copy)
            continue;
        // Counts components only, so failing to copy an entry or a binding does not make the copy
        // fail.
        ++written;
        // User properties are attributes of the element without a property
        // row: the copy carries them already.
        Cy_Object* parent = component->GetParentObject();
        // The initial values of a component are kept by the element that holds it, so the host is
        // the parent's element, or the form's when there is no parent. PasteDocument later finds
        // the entry as the child with the component's own tag.
        _xmlNode* host = parent ? ElementOf(form, designForm, parent) : form->GetNode();
        if (_xmlNode* entry = InitValueEntry(host, element))
            (void)AppendCopy(copy, entry);
        // Bindings name their component by dotted id, and only those that match this component's
        // id exactly are taken.
        const Cy_XString dotted = formbindings::DottedIdOf(designForm, component);
        for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item))
            if (IsElementNamed(item, "BindItem") && Attr(item, "compid") == Text(dotted))
                (void)AppendCopy(root, item);
    }
    return written && SaveDocument(doc.Get(), text) ? 1 : 0;
}

int BuildInvisibleObjectsText(CTiFDLItem* form, const std::vector<Cy_Object*>& objects, Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc = NewClipboardDocument(kFormClipboardRoot, true);
    _xmlNode* root = doc ? doc->GetRootNode() : nullptr;
    _xmlNode* holder = form ? FirstChildNamed(form->GetNode(), "Objects") : nullptr;
    if (!root || !holder)
        return 0;
    int written = 0;
    for (Cy_Object* object : objects) {
        CTiObject* item = object ? form->FindObjectItem(object) : nullptr;
        _xmlNode* element = item && item->GetNode() ? item->GetNode() : nullptr;
        // The project item is preferred. Without one, the element is looked up by id among the
        // children of Objects; the loop does not start when the item already gave an element.
        for (_xmlNode* child = element ? nullptr : xmlFirstElementChild(holder); child && object;
             child = xmlNextElementSibling(child))
            if (Attr(child, "id") == (object->GetName() ? object->GetName() : "")) {
                element = child;
                break;
            }
        if (element && AppendCopy(root, element))
            ++written;
    }
    return written && SaveDocument(doc.Get(), text) ? 1 : 0;
}

int PutClipboardText(const Cy_XString& text)
{
    return Cy_Window::CySetClipBoardData(CF_UNICODETEXT, const_cast<Cy_XString*>(&text));
}

int GetClipboardText(Cy_XString& out)
{
    // Cleared first, so on failure the caller is left with an empty text and not an earlier one.
    out = Cy_XString();
    Cy_XString text;
    if (!Cy_Window::CyGetClipBoardData(CF_UNICODETEXT, &text))
        return 0;
    // Engine text takes up to three bytes a unit.
    if (size_t(text.GetLength()) > kMaxClipboardUnits * 3)
        return 0;
    out = text;
    return 1;
}

int CopyComponents(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components)
{
    Cy_XString text;
    return BuildComponentsText(form, designForm, components, text) ? PutClipboardText(text) : 0;
}

int CopyInvisibleObjects(CTiFDLItem* form, const std::vector<Cy_Object*>& objects)
{
    Cy_XString text;
    return BuildInvisibleObjectsText(form, objects, text) ? PutClipboardText(text) : 0;
}

int CutComponents(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                  const std::function<void()>& deleteSelection)
{
    // The selection is deleted only after the clipboard has taken the copy, so a failed copy loses
    // nothing. Without a delete callback this is a plain copy that still returns 1.
    if (!CopyComponents(form, designForm, components))
        return 0;
    if (deleteSelection)
        deleteSelection();
    return 1;
}

// --- reading ------------------------------------------------------------------------------------

ClipboardKind ReadClipboardDocument(const Cy_XString& text, ClipboardDocument& out)
{
    // The output is reset first and filled only after the root, kind and depth tests pass, so a
    // result of None comes with an empty document.
    out = ClipboardDocument();
    // The size limit is applied again because the text may come from a caller and not through
    // GetClipboardText.
    if (text.IsEmpty() || size_t(text.GetLength()) > kMaxClipboardUnits * 3)
        return ClipboardKind::None;
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !doc->LoadXML(text.GetString(), text.GetLength()))
        return ClipboardKind::None;
    _xmlNode* root = doc->GetRootNode();
    if (!root || root->type != XML_ELEMENT_NODE)
        return ClipboardKind::None;
    ClipboardKind kind = ClipboardKind::None;
    if (CompareStrNoCase(Name(root), kFormClipboardRoot) == 0)
        kind = ClipboardKind::Form;
    else if (CompareStrNoCase(Name(root), kDatasetClipboardRoot) == 0)
        kind = ClipboardKind::Dataset;
    // The depth is tested before the migration below, which recurses through the tree.
    if (kind == ClipboardKind::None || DocumentDepth(root, kMaxFdlDepth) > kMaxFdlDepth)
        return ClipboardKind::None;
    out.doc = doc;
    out.kind = kind;
    if (kind == ClipboardKind::Form) {
        out.version = VersionOf(root);
        // Positions are migrated once, at reading, so the paste works with one form of them only.
        // The walk starts at the root's children with depth 1, the root itself being a mere
        // wrapper. Dataset documents are left as they are.
        if (out.version < 1.5)
            for (_xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child))
                MigratePositions(child, 1);
    }
    return kind;
}

// Does the full read, including any migration, and throws the document away, so a yes here means
// that the text was really parsed and recognised.
int CanPasteText(const Cy_XString& text)
{
    ClipboardDocument document;
    return ReadClipboardDocument(text, document) != ClipboardKind::None ? 1 : 0;
}

int CanPasteClipboard()
{
    Cy_XString text;
    return GetClipboardText(text) ? CanPasteText(text) : 0;
}

// --- pasting -----------------------------------------------------------------------------------

void FormPastePort::SelectPasted(Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                                 const std::vector<Cy_Object*>& invisibles)
{
    if (!designForm)
        return;
    if (!components.empty()) {
        (void)designForm->ClearTracker();
        // The flag is 0 for the first component and 1 for those after it.
        int keep = 0;
        for (Cy_Object* component : components) {
            (void)designForm->AddTracker(0, nullptr, component, keep);
            keep = 1;
        }
        (void)designForm->OnUpdateSelection();
    }
    if (!invisibles.empty())
        (void)designForm->OnUpdateInvSelection();
}

// Starts at the first tracked component and climbs to the nearest one that accepts children: with
// a button selected inside a container, the container is the target. A tracker without a
// component, or a climb that finds nothing, gives the design form. Without any tracker there is no
// target and nothing is pasted.
Cy_Object* PasteTarget(Cy_PIDFormBase* designForm)
{
    if (!designForm || designForm->GetTrackerCount() == 0)
        return nullptr;
    Cy_Tracker* first = designForm->GetTracker(0);
    Cy_Object* object = first && first->GetTrackerType() != 2 ? first->GetComponent() : nullptr;
    for (int depth = 0; object && !IsDesignForm(designForm, object) && depth <= kMaxFdlDepth; ++depth) {
        if (designForm->CanInsertInto(object) && object->GetParentObject())
            return object;
        object = object->GetParentObject();
    }
    return designForm;
}

// Pastes the document's elements in order and ends with one selection and one undo group for all
// of them. Returns 0 when nothing was pasted, and -1 when options had to be applied without a
// platform global. The options come by value, so changes made during the paste do not reach the
// caller, while pasteSpecial is a reference and is cleared there. The document's elements are
// modified on the way.
int PasteDocument(CTiFDLItem* form, Cy_PIDFormBase* designForm, ClipboardDocument& document, PasteOptions options,
                  int& pasteSpecial, FormPastePort& port, PasteResult* result)
{
    _xmlNode* root = document.Root();
    if (!form || !designForm || !root || document.kind == ClipboardKind::None)
        return 0;
    _xmlNode* first = xmlFirstElementChild(root);
    if (!first || IsElementNamed(first, "Tabpage"))
        return 0;
    Cy_Object* target = PasteTarget(designForm);
    if (!target)
        return 0;
    // Put in front of the component ids of pasted bindings. It is empty on the design form; for a
    // target "div0" it is "div0.".
    const std::string prefix =
        IsDesignForm(designForm, target) ? "" : std::string(Text(formbindings::DottedIdOf(designForm, target))) + ".";
    _xmlNode* targetElement = ElementOf(form, designForm, target);
    _xmlNode* targetInit = FirstChildNamed(targetElement, "InitValue");
    // A detached copy of the initial values as they were before the paste, for the undo record. It
    // belongs to this function and is freed near the end, so the loop must be left by break and
    // not by return.
    xmlNodePtr keptInit = targetInit ? xmlCopyNode(targetInit, 1) : nullptr;
    Cy_PlatformGlobal* global = designForm->GetPlatformGlobal();
    PasteResult made;
    std::map<std::string, std::string> renamed;
    int code = 1;
    bool initChanged = false;
    int binds = 0;

    PositionTexts ownTexts;
    for (_xmlNode* element = first; element;) {
        _xmlNode* next = xmlNextElementSibling(element);
        if (IsElementNamed(element, "BindItem")) {
            if (!options.bindItem) {
                element = next;
                continue;
            }
            // Only the last segment counts, since the old container path no longer holds. With
            // target "div1" and button0 renamed to button1, "div0.button0" becomes "div1.button1".
            const std::string oldComp = LastSegment(Attr(element, "compid"));
            auto found = renamed.find(oldComp);
            const std::string compid = prefix + (found != renamed.end() ? found->second : oldComp);
            std::string id = Attr(element, "id");
            if (formbindings::IsBindItemIdUsed(form, id.c_str()))
                id = Text(formbindings::MakeBindItemId(form));
            binds += formbindings::AddBindItem(form, id.c_str(), compid.c_str(), Attr(element, "propid").c_str(),
                                               Attr(element, "datasetid").c_str(), Attr(element, "columnid").c_str(),
                                               -1, port.Binds());
            element = next;
            continue;
        }
        // Classes come only from the design form's registry. What is not an
        // invisible object is taken as a visible component of the target.
        Cy_ClassObjectBase* classObject = global ? global->GetClassObjectManager().Find(Name(element)) : nullptr;
        const bool visible = !classObject || ::IsVisibleObject(classObject);
        // The dialog is shown at most once, at the first visible component, as the flag is cleared
        // before asking. A refusal ends the loop, but what was pasted before it is still selected
        // and committed.
        if (visible && pasteSpecial) {
            pasteSpecial = 0;
            if (!port.ShowPasteSpecial(options))
                break;
        }
        // Worked out after the dialog, which may have changed the options.
        const bool optionsApply = !options.normal || !options.user || !options.event || !options.style;
        Cy_ObjectMapPtr map;
        if (visible && optionsApply) {
            if (!global) {
                code = -1;
                break;
            }
            if (classObject)
                map = GetObjPropertyMap(classObject);
            // Without the class or its rows the rest is not pasted.
            if (!map)
                break;
        }
        // Without a class nothing can be created, so the element is skipped and the paste goes on
        // with the next one.
        if (!classObject) {
            element = next;
            continue;
        }
        // Invisible objects belong to the design form whatever the target is, so their ids are
        // checked against the form's.
        Cy_Object* container = visible ? target : static_cast<Cy_Object*>(designForm);
        Cy_XStrArray ids;
        Cy_Canvas* canvas = ContainerCanvasOf(designForm, container);
        designForm->GetAllObjectsID(canvas, ids, 0);
        const std::string oldId = Attr(element, "id");
        // The new id is written to the element before the object is created from it, and
        // remembered under the old one for the BindItem elements that follow. An id that is free
        // in the container stays as it was.
        if (ContainsNoCase(ids, oldId)) {
            const Cy_XString newId = designForm->GetNextID(Cy_XString(oldId.c_str()), canvas);
            renamed[oldId] = Text(newId);
            (void)Cy_XmlNode(element).SetAttrStr("id", Text(newId));
        }
        const std::string id = Attr(element, "id");
        if (visible) {
            OffsetFromEqualPlaces(designForm, target, element, ownTexts);
            if (optionsApply)
                ApplyOptions(element, map, options);
            // The copy's tab order is the original's: like a new component
            // it takes the next one of its container instead.
            if (RowNoCase(map ? map : GetObjPropertyMap(classObject), "taborder"))
                (void)Cy_XmlNode(element).SetAttrStr(
                    "taborder", std::to_string(designForm->GetLastTaborder(target, nullptr) + 1).c_str());
            // The child of the component's own tag is its initial-value
            // entry: out of the element in any case, into the target's
            // InitValue once the component exists.
            _xmlNode* entry = nullptr;
            for (_xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
                if (std::strcmp(Name(child), Name(element)) == 0) {
                    entry = child;
                    break;
                }
            // Once unlinked, the entry is no longer freed with the document, so it must be freed
            // here even when the component could not be created or initial values are off.
            if (entry)
                xmlUnlinkNode(entry);
            Cy_XmlNode node(element);
            Cy_Object* object = designForm->CreateObjectByXML(target, &node);
            if (object) {
                made.components.push_back(object);
                if (options.initValue && FirstChildNamed(element, "InitValue"))
                    port.CopyInitValues(object, element);
            }
            if (entry && object && options.initValue && targetElement) {
                // The target's InitValue is created only when there is an entry to put in it, so a
                // paste without initial values adds no empty element.
                if (!targetInit)
                    targetInit = Cy_XmlNode(targetElement).AppendChild("InitValue");
                // The entry takes the pasted id because entries are matched to components by tag
                // and id; under the old id it would belong to the original.
                if (targetInit) {
                    (void)Cy_XmlNode(entry).SetAttrStr("id", id.c_str());
                    if (AppendCopy(targetInit, entry))
                        initChanged = true;
                }
            }
            if (entry)
                xmlFreeNode(entry);
        } else {
            Cy_XmlNode node(element);
            if (Cy_Object* object = designForm->CreateInvObjByXML(designForm, &node))
                made.invisibles.push_back(object);
        }
        element = next;
    }
    // Hands over the state before and after, the first being null when the target had no
    // InitValue. This has to come before the kept copy is freed.
    if (initChanged)
        port.RecordInitValue(target, keptInit, targetInit);
    if (keptInit)
        xmlFreeNode(keptInit);
    // Bindings alone are enough to count as a paste. With nothing made at all, the undo group is
    // not committed and the selection stays as it is.
    if (made.components.empty() && made.invisibles.empty() && binds == 0)
        return code == -1 ? -1 : 0;
    port.SelectPasted(designForm, made.components, made.invisibles);
    port.CommitUndoGroup();
    if (result)
        *result = std::move(made);
    return code;
}

// Fetches, reads and pastes in that order. An unreadable clipboard returns 0 before pasteSpecial
// is touched, so the request for the dialog stays pending for the caller.
int PasteClipboard(CTiFDLItem* form, Cy_PIDFormBase* designForm, const PasteOptions& options, int& pasteSpecial,
                   FormPastePort& port, PasteResult* result)
{
    Cy_XString text;
    if (!GetClipboardText(text))
        return 0;
    ClipboardDocument document;
    if (ReadClipboardDocument(text, document) == ClipboardKind::None)
        return 0;
    return PasteDocument(form, designForm, document, options, pasteSpecial, port, result);
}

}  // namespace lumide::formclipboard
