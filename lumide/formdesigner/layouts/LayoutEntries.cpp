// The layout and initial-value entries of LayoutEntries.h.
#include "lumide/formdesigner/layouts/LayoutEntries.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutItems_p.h"
#include "lumide/formdesigner/layouts/LayoutNames.h"

#include <cstring>

namespace lumide::layouts {

namespace {

// Answers null for a missing element, and the helpers below pass that null on, so a lookup ends in
// null without a check at each step.
const char* ElementNameOf(_xmlNode* element)
{
    return element ? Cy_XmlNode(element).GetName() : nullptr;
}

const char* IdOf(_xmlNode* element)
{
    return element ? Cy_XmlNode(element).GetAttrStr("id") : nullptr;
}

// The entry is matched on the element's current name and id. With create, one is appended only
// when holder, name and a non-empty id are there, since an entry without an id could not be found
// again. A new entry carries nothing but the id.
_xmlNode* EntryIn(_xmlNode* holder, _xmlNode* element, bool create)
{
    const char* name = ElementNameOf(element);
    const char* id = IdOf(element);
    _xmlNode* entry = FindLayoutEntry(holder, name, id);
    if (entry || !create || !holder || !name || !id || !*id)
        return entry;
    entry = Cy_XmlNode(holder).AppendChild(name);
    Cy_XmlNode(entry).SetAttrStr("id", id);
    return entry;
}

_xmlNode* FirstChildOf(_xmlNode* element)
{
    return element ? Cy_XmlNode(element).GetFirstChild() : nullptr;
}

// The holder of a tab page's entry inside its tab's entry of holder: the
// tab entry's first child (its `Tabpages`), made with create.
_xmlNode* PageHolder(_xmlNode* holder, CTiObject* tab, bool create)
{
    // With create a missing tab entry is made first, so the page's entry has somewhere to hang;
    // without it a missing tab entry ends the lookup.
    _xmlNode* tabEntry = tab ? EntryIn(holder, tab->GetNode(), create) : nullptr;
    if (!tabEntry)
        return nullptr;
    // The first child is taken whatever its name is; the name "Tabpages" matters only when the
    // child has to be made.
    _xmlNode* pages = FirstChildOf(tabEntry);
    if (!pages && create)
        pages = Cy_XmlNode(tabEntry).AppendChild("Tabpages");
    return pages;
}

// Needs the engine object, because the form finds a parent item by object; an item without one has
// no parent here.
CTiObject* ParentItemOf(CTiObject* component)
{
    CTiFDLItem* form = FormItemOf(component);
    Cy_Object* object = component ? component->GetObject() : nullptr;
    return form && object ? form->FindParentItem(object) : nullptr;
}

// The initial-value host and, for a tab page, its tab's item.
CTiObject* HostOf(CTiObject* component, CTiObject** tab)
{
    *tab = nullptr;
    CTiFDLItem* form = FormItemOf(component);
    Cy_Object* object = component ? component->GetObject() : nullptr;
    if (!form || !object)
        return nullptr;
    // The form, and an object without an engine parent, is its own host.
    if (component == form || !object->GetParentObject())
        return component;
    CTiObject* parent = form->FindParentItem(object);
    if (!parent || !IsTabpage(object))
        return parent;
    *tab = parent;
    // The parent of a tab page is its tab, so the host lies one level further up. The tab is
    // handed out as well, because the page's entry is nested in the tab's entry.
    return parent->GetObject() ? form->FindParentItem(parent->GetObject()) : nullptr;
}

_xmlNode* InitValueOf(CTiObject* host)
{
    _xmlNode* element = host ? host->GetNode() : nullptr;
    return element ? Cy_XmlNode(element).GetChild("InitValue", 0) : nullptr;
}

}  // namespace

// The name "Form" is tested before the id, so it answers the holder even when no id is given. For
// other elements the name ignores case but the id does not: a `button` child matches `Button`,
// while id "btn0" does not match "Btn0".
_xmlNode* FindLayoutEntry(_xmlNode* holder, const char* elementName, const char* id)
{
    if (!holder || !elementName || !*elementName)
        return nullptr;
    if (Cy_XString(elementName).CompareNoCase("Form") == 0)
        return holder;
    if (!id || !*id)
        return nullptr;
    for (_xmlNode* child = FirstChildOf(holder); child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = ElementNameOf(child);
        const char* own = IdOf(child);
        if (name && Cy_XString(name).CompareNoCase(elementName) == 0 && own && std::strcmp(own, id) == 0)
            return child;
    }
    return nullptr;
}

// A tab page takes two steps, the tab's entry and then the page's inside it. When the first step
// finds nothing, EntryIn gets a null holder and answers null, also with create.
_xmlNode* FindComponentEntry(CTiObject* component, _xmlNode* layout, bool create)
{
    if (!component || !layout)
        return nullptr;
    Cy_Object* object = component->GetObject();
    if (IsTabpage(object)) {
        CTiObject* tab = ParentItemOf(component);
        return EntryIn(PageHolder(layout, tab, create), component->GetNode(), create);
    }
    return EntryIn(layout, component->GetNode(), create);
}

CTiObject* FindInitValueHost(CTiObject* component)
{
    CTiObject* tab = nullptr;
    return HostOf(component, &tab);
}

_xmlNode* FindInitValueEntry(CTiObject* component)
{
    CTiObject* tab = nullptr;
    CTiObject* host = HostOf(component, &tab);
    _xmlNode* holder = InitValueOf(host);
    // Once a tab is known, the holder must become its `Tabpages`; a null here means the page has
    // no initial values, and the search does not fall back to `InitValue` itself.
    if (tab)
        holder = PageHolder(holder, tab, false);
    return holder ? EntryIn(holder, component->GetNode(), false) : nullptr;
}

// Builds from the outside in: the host's `InitValue`, for a tab page the tab's entry and its
// `Tabpages`, then the component's entry. What exists already is reused, so a second call answers
// the same entry.
_xmlNode* MakeInitValueEntry(CTiObject* component)
{
    CTiObject* tab = nullptr;
    CTiObject* host = HostOf(component, &tab);
    _xmlNode* element = host ? host->GetNode() : nullptr;
    if (!element)
        return nullptr;
    _xmlNode* holder = InitValueOf(host);
    if (!holder)
        holder = Cy_XmlNode(element).AppendChild("InitValue");
    if (tab)
        holder = PageHolder(holder, tab, true);
    return holder ? EntryIn(holder, component->GetNode(), true) : nullptr;
}

// The returned function keeps the plain pointer, so the manager must outlive it.
MergeProperty MergeThrough(Cy_LayoutManager* manager)
{
    return [manager](Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                     const Cy_XString* element, const Cy_XString* layout) {
        if (manager)
            (void)manager->SetMergeProperty(dynamic_cast<Cy_Component*>(component), name, initial, element, layout);
    };
}

// Collects up to three values and leaves it to the site how they combine. Null means the source
// has no value.
int MergeLayoutProperty(CTiObject* component, const char* name, MergeSite& site)
{
    Cy_Object* object = component ? component->GetObject() : nullptr;
    CTiFDLItem* form = FormItemOf(component);
    if (!object || !name || !*name || !site.Merges())
        return 0;
    Cy_XString initial;
    bool hasInitial = false;
    Cy_XmlNode entry(FindInitValueEntry(component));
    // The attributes are walked by index because the name is compared without case; the first
    // match wins. An attribute that is present but empty still counts as an initial value, hence
    // the separate flag.
    for (int i = 0, count = entry.GetAttrCount(); i < count && !hasInitial; ++i)
        if (const char* attribute = entry.GetAttrID(i); attribute && Cy_XString(attribute).CompareNoCase(name) == 0) {
            initial = entry.GetAttrStr(i) ? entry.GetAttrStr(i) : "";
            hasInitial = true;
        }
    const char* own = Cy_XmlNode(component->GetNode()).GetAttrStr(name);
    const Cy_XString element(own ? own : "");
    Cy_Object* target = dynamic_cast<Cy_Component*>(object) ? object : nullptr;
    const Cy_XString property(name);
    // With the default layout shown there is no layout value to look up, so null is passed for it.
    if (site.DefaultLayoutShown()) {
        site.Merge(target, property, hasInitial ? &initial : nullptr, own ? &element : nullptr, nullptr);
        return 1;
    }
    _xmlNode* layout = nullptr;
    Cy_Object* parent = object->GetParentObject();
    // A component directly on the form follows the form's current named layout. One deeper follows
    // the layout its own container shows at the moment, which is looked up by name in the
    // container's element.
    if (form && (!parent || parent == form->GetObject())) {
        layout = site.CurrentNamedLayout();
    } else if (auto* container = dynamic_cast<Cy_FormBase*>(parent)) {
        Cy_XString current = container->GetCurrentLayoutName();
        CTiObject* parentItem = form ? form->FindParentItem(object) : nullptr;
        if (parentItem)
            layout = FindLayoutByName(parentItem->GetNode(), current.GetString() ? current.GetString() : "");
    }
    // A null layout runs through to a null value, so a container without a matching layout merges
    // just the initial and the element value.
    const char* found = Cy_XmlNode(FindComponentEntry(component, layout, false)).GetAttrStr(name);
    const Cy_XString layoutValue(found ? found : "");
    // An empty layout value is passed as null, unlike an empty initial or element value, which is
    // passed as empty text.
    site.Merge(target, property, hasInitial ? &initial : nullptr, own ? &element : nullptr,
               found && *found ? &layoutValue : nullptr);
    return 1;
}

// A button with entries in two named layouts and one in `InitValue` gives 3. The form itself has
// no owner here and gives 0.
int RenameInLayouts(CTiObject* component, const char* newId)
{
    CTiFDLItem* form = FormItemOf(component);
    Cy_Object* object = component ? component->GetObject() : nullptr;
    if (!form || !object || !newId)
        return 0;
    CTiObject* owner = nullptr;
    CTiObject* tab = nullptr;
    if (component != form) {
        CTiObject* parent = form->FindParentItem(object);
        // The layouts to search for a tab page belong to the tab's container, not to the tab, so
        // the owner is taken one level up and the tab is kept to find the nested entry.
        if (parent && IsTabpage(object)) {
            tab = parent;
            owner = parent->GetObject() ? form->FindParentItem(parent->GetObject()) : nullptr;
        } else {
            owner = parent;
        }
    }
    int renamed = 0;
    if (owner) {
        for (_xmlNode* layout = FirstLayoutNode(owner->GetNode()); layout; layout = NextLayoutNode(layout)) {
            if (IsUnnamedLayoutNode(Cy_XmlNode(layout)))
                continue;
            // Looked up without create: a layout that does not mention the tab must not gain an
            // entry through a rename.
            _xmlNode* holder = tab ? PageHolder(layout, tab, false) : layout;
            if (_xmlNode* entry = EntryIn(holder, component->GetNode(), false)) {
                Cy_XmlNode(entry).SetAttrStr("id", newId);
                ++renamed;
            }
        }
    }
    // The form is left out because a lookup for an element named "Form" answers the `InitValue`
    // element itself, which would then be given the id.
    if (component != form) {
        if (_xmlNode* entry = FindInitValueEntry(component)) {
            Cy_XmlNode(entry).SetAttrStr("id", newId);
            ++renamed;
        }
    }
    return renamed;
}

}  // namespace lumide::layouts
