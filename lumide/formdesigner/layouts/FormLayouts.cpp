// The form layouts of FormLayouts.h.
#include "lumide/formdesigner/layouts/FormLayouts.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/layouts/LayoutItems_p.h"
#include "lumide/formdesigner/layouts/LayoutNames.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lumide::layouts {

namespace {

bool HasText(const char* text)
{
    return text && *text;
}

// One of the two attributes is enough, and "0" counts as a size because only the presence of text
// is tested.
bool HasSize(_xmlNode* layout)
{
    Cy_XmlNode node(layout);
    return HasText(node.GetAttrStr("width")) || HasText(node.GetAttrStr("height"));
}

Cy_XString Decimal(int64_t value)
{
    Cy_XString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
}

// The site's rectangle wins over the component's own; an object that is no Cy_Component gets a
// default-constructed rectangle.
Cy_Rect CanvasRectOf(Cy_Object* component, FormLayoutSite& site)
{
    if (const std::optional<Cy_Rect> rect = site.CanvasRectOf(component))
        return *rect;
    auto* visual = dynamic_cast<Cy_Component*>(component);
    return visual ? visual->GetCanvasRect() : Cy_Rect();
}

// The owner's `Layout` carrying exactly that non-empty name.
_xmlNode* NamedExactly(_xmlNode* owner, const char* name)
{
    // An unnamed layout is never matched, and "default" is compared literally here, unlike in
    // FindLayoutByName.
    if (!HasText(name))
        return nullptr;
    for (_xmlNode* layout = FirstLayoutNode(owner); layout; layout = NextLayoutNode(layout))
        if (const char* own = Cy_XmlNode(layout).GetAttrStr("name"); own && std::strcmp(own, name) == 0)
            return layout;
    return nullptr;
}

_xmlNode* AppendLayoutTo(CTiObject* owner)
{
    if (_xmlNode* made = AppendLayoutNode(owner))
        return made;
    // A form item is no item below a form item: the version rule is read
    // from the owner's own definition.
    _xmlNode* element = owner ? owner->GetNode() : nullptr;
    // Definitions below version 1.4 pass 1 and later ones 0; the result is null when the owner has
    // no element.
    return element ? AppendLayoutNode(element, GetFdlVersion(element) < 1.4 ? 1 : 0) : nullptr;
}

// The named-layout item (type 92) under an owner's tree item whose text is
// before gets the text after.
void RenameLayoutItem(CTiObject* owner, const char* before, const char* after)
{
    CTiTreeCtrl* tree = owner ? owner->GetTreeCtrl() : nullptr;
    if (!tree || !owner->GetTreeItem())
        return;
    // Only direct children are looked at, and the first match ends the walk, so a second item with
    // the same text keeps it.
    for (HTREEITEM child = tree->GetChildItem(owner->GetTreeItem()); child; child = tree->GetNextSiblingItem(child))
        if (tree->GetItemType(child) == project::kItemNamedLayout &&
            std::strcmp(tree->GetItemText(child).GetString() ? tree->GetItemText(child).GetString() : "",
                        before ? before : "") == 0) {
            (void)tree->SetItemText(child, after ? after : "");
            return;
        }
}

// Walks the component tree from the top down and returns 1 if a size was written anywhere in it. A
// component without a definition item ends its branch: its children are not visited. The depth
// limit bounds the recursion.
int EnsureAt(CTiFDLItem* form, Cy_Object* component, FormLayoutSite& site, int depth)
{
    CTiObject* item = component && depth <= kMaxFdlDepth ? form->FindObjectItem(component) : nullptr;
    if (!item)
        return 0;
    int wrote = 0;
    _xmlNode* element = item->GetNode();
    if (GetChildLayoutNode(element, 1)) {
        _xmlNode* unnamed = FindDefaultLayout(element);
        // A layout with just a width or just a height counts as sized and is not completed, so a
        // value already stored is never overwritten.
        if (unnamed && !HasSize(unnamed)) {
            const Cy_Rect rect = CanvasRectOf(component, site);
            Cy_XmlNode(unnamed).SetAttrStr("width", Decimal(rect.Width()).GetString());
            Cy_XmlNode(unnamed).SetAttrStr("height", Decimal(rect.Height()).GetString());
            wrote = 1;
        }
    }
    // A form base lists its components through its own object list, any other component through
    // its children. The results are joined with |=, which does not short-circuit, so siblings are
    // still visited after a first write.
    if (auto* holder = dynamic_cast<Cy_FormBase*>(component)) {
        for (int i = 0, count = holder->GetComponentObjectCount(); i < count; ++i)
            wrote |= EnsureAt(form, holder->GetComponentObject(i), site, depth + 1);
    } else {
        for (int i = 0, count = component->GetChildCount(); i < count; ++i)
            wrote |= EnsureAt(form, component->GetChild(i), site, depth + 1);
    }
    return wrote;
}

}  // namespace

_xmlNode* FindDefaultLayout(_xmlNode* owner)
{
    for (_xmlNode* layout = FirstLayoutNode(owner); layout; layout = NextLayoutNode(layout))
        if (IsUnnamedLayoutNode(Cy_XmlNode(layout)))
            return layout;
    return nullptr;
}

_xmlNode* FindLayoutByName(_xmlNode* owner, const char* name)
{
    // Null, empty and "default" all mean the unnamed layout; "default" is therefore never compared
    // with the name attributes.
    if (!name || !*name || std::strcmp(name, "default") == 0)
        return FindDefaultLayout(owner);
    for (_xmlNode* layout = FirstLayoutNode(owner); layout; layout = NextLayoutNode(layout)) {
        const char* own = Cy_XmlNode(layout).GetAttrStr("name");
        if (own && std::strcmp(own, name) == 0)
            return layout;
    }
    return nullptr;
}

// Takes the name literally: "default" counts as used only if a layout carries it as its attribute,
// and an empty name is never used.
int IsLayoutNameUsed(_xmlNode* owner, const char* name)
{
    if (!HasText(name))
        return 0;
    for (_xmlNode* layout = FirstLayoutNode(owner); layout; layout = NextLayoutNode(layout)) {
        const char* own = Cy_XmlNode(layout).GetAttrStr("name");
        if (own && std::strcmp(own, name) == 0)
            return 1;
    }
    return 0;
}

// Writes one attribute and returns its former text, which SetFormLayoutProperty records for undo.
// An absent attribute and an empty one both return an empty string.
Cy_XString SetLayoutAttr(_xmlNode* layout, const char* name, const char* value, FormLayoutSite& site)
{
    if (!layout || !name)
        return Cy_XString();
    Cy_XmlNode node(layout);
    const char* current = node.GetAttrStr(name);
    // Copied before the write, since the pointer refers to the attribute about to be replaced.
    Cy_XString before(current ? current : "");
    // An empty "screenid" removes the attribute, while any other name keeps an empty value in the
    // element.
    if (std::strcmp(name, "screenid") != 0)
        node.SetAttrStr(name, value ? value : "");
    else if (HasText(value))
        node.SetAttrStr(name, value);
    else
        node.RemoveAttribute(name);
    // Only the step count is passed on here: the size goes as 0 by 0 with a last argument of 1,
    // where SetLayoutProperty sends the stored size and 0.
    if (std::strcmp(name, "stepcount") == 0)
        site.SetLayoutSize(0, 0, DecimalOf(value), 1);
    return before;
}

// Copies the form's size into its unnamed layout and shows it in the rows. The result says that
// the form uses layouts, not that something was written: it is 1 even when there is no unnamed
// layout to write to.
int SyncDefaultLayoutSize(_xmlNode* form, const Cy_Rect& position, FormLayoutSite& site)
{
    const Cy_XString width = Decimal(position.Width());
    const Cy_XString height = Decimal(position.Height());
    _xmlNode* unnamed = FindDefaultLayout(form);
    // A lone unnamed layout without a size does not count as using layouts, so it is left without
    // one.
    const bool usesLayouts = GetChildLayoutNode(form, 1) != nullptr || (unnamed && HasSize(unnamed));
    if (usesLayouts && unnamed) {
        (void)SetLayoutAttr(unnamed, "width", width.GetString(), site);
        (void)SetLayoutAttr(unnamed, "height", height.GetString(), site);
    }
    // The rows follow the position whether or not a layout was written.
    site.ShowRowValue("width", width);
    site.ShowRowValue("height", height);
    return usesLayouts ? 1 : 0;
}

int EnsureSubLayoutDefaultSize(CTiFDLItem* form, Cy_Object* component, FormLayoutSite& site)
{
    return form && component ? EnsureAt(form, component, site, 0) : 0;
}

// Handles two groups of names and returns 0 for the rest. The four kept ones live on the default
// layout alone; width and height belong to the form, so they go to its element and its object, and
// to the layout only where it already has them.
int SetFormLayoutProperty(CTiObject* form, const char* name, const char* value, FormLayoutSite& site)
{
    static const char* const kKept[] = {"stepcount", "stepindex", "description", "screenid"};
    const bool kept = name && std::any_of(std::begin(kKept), std::end(kKept),
                                          [name](const char* known) { return std::strcmp(known, name) == 0; });
    const bool size = name && (std::strcmp(name, "width") == 0 || std::strcmp(name, "height") == 0);
    _xmlNode* element = form ? form->GetNode() : nullptr;
    if ((!kept && !size) || !element)
        return 0;
    const char* text = value ? value : "";
    _xmlNode* target = nullptr;
    // A value from the bar is final even when it holds a null layout; the target then stays null
    // and no layout is looked up or appended. Only without a bar value is the element searched,
    // and a layout made if none is found.
    if (const std::optional<_xmlNode*> shown = site.BarDefaultLayout())
        target = *shown;
    else if (!(target = GetChildLayoutNode(element, 0)))
        target = AppendLayoutTo(form);
    Cy_Object* engine = form->GetObject();
    if (kept) {
        const Cy_XString before = SetLayoutAttr(target, name, text, site);
        const bool description = std::strcmp(name, "description") == 0;
        // Default values are not stored: an empty description, or "0" for the other three, is
        // written first and then removed. Setting "stepcount" to "0" thus still reaches the site
        // through SetLayoutAttr but leaves no attribute.
        if (target && ((description && !*text) || (!description && std::strcmp(text, "0") == 0)))
            Cy_XmlNode(target).RemoveAttribute(name);
        // Comes after the removal, so the site is handed the layout in its final state.
        if (std::strcmp(name, "screenid") == 0)
            site.ApplyLayoutScreen(target);
        if (formedits::FormEditRecorder* recorder = site.Recorder())
            recorder->RecordValue(formedits::kActionDefaultLayoutAttr, engine, Cy_XString(name), before,
                                       Cy_XString(text));
        return 1;
    }
    // A layout that has no such size of its own stays without one.
    if (target && HasText(Cy_XmlNode(target).GetAttrStr(name)))
        Cy_XmlNode(target).SetAttrStr(name, text);
    // Must be built before the element's attribute is written below, or the undo record would hold
    // the new size as the old one.
    Cy_XString before;
    (void)CTiPositionUtil::MakePositionStringByPositionProperty(element, before, 0);
    const bool width = std::strcmp(name, "width") == 0;
    const char* otherWidth = Cy_XmlNode(element).GetAttrStr("width");
    const char* otherHeight = Cy_XmlNode(element).GetAttrStr("height");
    Cy_XString after;
    // The recorded position starts at 0 0 and takes the unchanged dimension from the element:
    // width "300" on an element of height "200" gives "absolute 0 0 300 200".
    after.Format("absolute 0 0 %s %s", width ? text : (otherWidth ? otherWidth : ""),
                 width ? (otherHeight ? otherHeight : "") : text);
    if (engine)
        (void)engine->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
    Cy_XmlNode(element).SetAttrStr(name, text);
    // Recorded as a whole position under "position1", not as the single attribute that was set.
    if (formedits::FormEditRecorder* recorder = site.Recorder())
        recorder->RecordValue(formedits::kActionProperty, engine, Cy_XString("position1"), before, after);
    return 1;
}

// Edits one property of a given layout and tells the site what to redraw. The order of the
// branches matters: "position1" is handled before the row check, and "screenid" and "name" return
// before the size is sent. Nothing is recorded for undo here.
void SetLayoutProperty(CTiFDLItem* form, _xmlNode* layout, const char* name, const char* value,
                       FormLayoutSite& site)
{
    if (!layout || !name)
        return;
    const char* text = value ? value : "";
    Cy_XmlNode node(layout);
    // A position is split into width and height; no "position1" attribute is stored on the layout.
    if (std::strcmp(name, "position1") == 0) {
        Cy_ObjectPtrT<Cy_Position> position(new Cy_Position());
        (void)position->Load(Cy_XString(text), Cy_XString(" "));
        const Cy_Rect& rect = position->GetRect();
        node.SetAttrStr("width", Decimal(rect.Width()).GetString());
        node.SetAttrStr("height", Decimal(rect.Height()).GetString());
        // The step count is read back from the layout because the position text does not supply
        // it.
        site.SetLayoutSize(static_cast<int>(rect.Width()), static_cast<int>(rect.Height()),
                           DecimalOf(node.GetAttrStr("stepcount")), 0);
        return;
    }
    if (!site.HasRow(name))
        return;
    const char* current = node.GetAttrStr(name);
    // The old name is needed after the attribute has been overwritten, to find the tree item that
    // still shows it.
    const Cy_XString before(current ? current : "");
    site.SetLayoutProp(name, Cy_XString(text), layout);
    node.SetAttrStr(name, text);
    if (std::strcmp(name, "screenid") == 0) {
        if (!*text)
            node.RemoveAttribute(name);
        // A screen change returns here, without a tab update or a size call.
        site.ApplyLayoutScreen(layout);
        return;
    }
    site.UpdateLayoutTab(layout);
    if (std::strcmp(name, "name") == 0) {
        RenameLayoutItem(form, before.GetString(), text);
        return;
    }
    // Reached for any remaining property, so a changed width, height or step count is sent
    // together with the other two as stored.
    site.SetLayoutSize(DecimalOf(node.GetAttrStr("width")), DecimalOf(node.GetAttrStr("height")),
                       DecimalOf(node.GetAttrStr("stepcount")), 0);
}

// Applies one recorded change, the null arguments choosing the case: no replace adds a layout
// filled from restore, no restore removes the layout named by replace, and with both the named
// layout takes restore's content. Returns 0 if there is nothing to do or the layout is not found.
int ApplyLayoutChange(CTiObject* owner, _xmlNode* replace, _xmlNode* restore, FormLayoutSite& site)
{
    if (!owner || !owner->GetNode())
        return 0;
    if (!replace) {
        if (!restore)
            return 0;
        Cy_XmlNode made(AppendLayoutTo(owner));
        return !made.IsNull() && Cy_XmlNode(restore).CopyAllTo(&made) ? 1 : 0;
    }
    const char* oldName = Cy_XmlNode(replace).GetAttrStr("name");
    // The layout is found again by name in the owner's present element, not by the pointer passed
    // in. A replace without a name matches nothing, so the call returns 0 and changes nothing.
    _xmlNode* layout = NamedExactly(owner->GetNode(), oldName);
    if (!layout)
        return 0;
    // Kept as a string of its own, because the layout's attributes are cleared before the names
    // are compared.
    const Cy_XString before(oldName);
    if (!restore) {
        // If the item-level removal declines, the node is unlinked through its parent instead.
        if (!RemoveLayoutNode(owner, layout)) {
            Cy_XmlNode holder(Cy_XmlNode(layout).GetParent());
            (void)holder.RemoveChild(layout);
        }
        return 1;
    }
    Cy_XmlNode target(layout);
    // Emptied and refilled in place, so the layout keeps its position among its siblings. Without
    // the clearing, attributes absent from restore would survive.
    target.Clear(nullptr);
    (void)Cy_XmlNode(restore).CopyAllTo(&target);
    // Only a form's layouts are announced to the tabs; for another owner just the tree item may
    // change.
    if (dynamic_cast<CTiFDLItem*>(owner))
        site.UpdateLayoutTab(layout);
    const char* now = target.GetAttrStr("name");
    // The refill may have brought back another name while the tree item still shows the former
    // one.
    if (std::strcmp(now ? now : "", before.GetString()) != 0)
        RenameLayoutItem(owner, before.GetString(), now);
    return 1;
}

int SyncLayoutSizesAtLoad(CTiFDLItem* form, const Cy_Rect& position, FormLayoutSite& site)
{
    if (!form || !form->GetNode())
        return 0;
    // This already yields 1 for a form that merely uses layouts, so the result does not prove that
    // a size was written.
    int wrote = SyncDefaultLayoutSize(form->GetNode(), position, site);
    // The form's own layout was handled above, so the walk starts at its components, each with a
    // fresh depth count.
    if (auto* holder = dynamic_cast<Cy_FormBase*>(form->GetObject()))
        for (int i = 0, count = holder->GetComponentObjectCount(); i < count; ++i)
            wrote |= EnsureSubLayoutDefaultSize(form, holder->GetComponentObject(i), site);
    return wrote;
}

// Finds the item whose layouts position a component: the component itself while its sub-layout is
// edited, the form for a direct child or an object without a parent, otherwise the parent's item.
// The result may be null, when no form item or no item for the parent is found.
CTiObject* GetLayoutOwnerItem(CTiObject* component)
{
    if (!component)
        return nullptr;
    if (component->IsSubLayoutEdit())
        return component;
    CTiFDLItem* form = FormItemOf(component);
    Cy_Object* object = component->GetObject();
    if (!form)
        return nullptr;
    Cy_Object* designForm = form->GetObject();
    Cy_Object* parent = object ? object->GetParentObject() : nullptr;
    if (!object || !parent || parent == designForm)
        return form;
    // A tab page skips one level, to the parent of the tab that holds it. With the tab inside a
    // container the result is the container's item; with the tab directly on the form it is the
    // form.
    if (IsTabpage(object)) {
        Cy_Object* tabParent = parent->GetParentObject();
        if (!tabParent || tabParent == designForm)
            return form;
        return form->FindObjectItem(tabParent);
    }
    return form->FindObjectItem(parent);
}

// Sets an attribute of the component's entry inside a named layout, making the entry if needed.
// The unnamed layout is refused.
int SetLayoutEntryAttr(CTiObject* component, _xmlNode* namedLayout, const char* name, const char* value,
                       FormLayoutSite& site)
{
    if (!component || !namedLayout || !name || IsUnnamedLayoutNode(Cy_XmlNode(namedLayout)))
        return 0;
    // The copy is taken before the entry is made, so that the state before
    // holds no empty entry.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    formedits::FormEditRecorder* recorder = site.Recorder();
    // The copy is made only when there is a recorder to use it; scratch is passed along and stays
    // alive until the change has been recorded.
    _xmlNode* copy = recorder ? CopyOf(namedLayout, scratch) : nullptr;
    _xmlNode* entry = FindComponentEntry(component, namedLayout, true);
    if (!entry)
        return 0;
    Cy_XmlNode(entry).SetAttrStr(name, value ? value : "");
    if (recorder) {
        CTiFDLItem* form = FormItemOf(component);
        // The record holds the whole named layout before and after, so undoing it also takes back
        // an entry that this call created.
        recorder->RecordElement(formedits::kActionFormLayout, form ? form->GetObject() : nullptr, copy,
                                namedLayout);
    }
    return 1;
}

}  // namespace lumide::layouts
