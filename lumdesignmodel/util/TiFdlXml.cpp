// The form-definition helpers of TiFdlXml.h.
#include "lumdesignmodel/util/TiFdlXml.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlKeepLayout.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <cstdint>
#include <cstdlib>
#include <libxml/tree.h>

namespace {

// A null node matches nothing, so VersionOfObject can pass an element's parent without testing it
// first.
bool NameIs(_xmlNode* node, const char* name)
{
    return node && CompareStrNoCase(Cy_XmlNode(node).GetName(), name) == 0;
}

_xmlNode* FirstChildNamed(_xmlNode* element, const char* name)
{
    return element ? Cy_XmlNode(element).GetChild(name, 0) : nullptr;
}

// The element must not be null here: the lookup tolerates null, but the append works on it
// directly. AppendLayoutNode tests its element before it comes here.
_xmlNode* FindOrAppend(_xmlNode* element, const char* name)
{
    _xmlNode* child = FirstChildNamed(element, name);
    return child ? child : Cy_XmlNode(element).AppendChild(name);
}

// Gives the name that a component's element is expected to carry. The registered class name wins;
// the type name serves an object that has no class object or whose class object is unnamed.
const char* ClassNameOf(Cy_Object* object)
{
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    if (classObject && classObject->GetClassName())
        return classObject->GetClassName();
    return object->GetTypeName();
}

// The "id" attribute, its name compared without case.
const char* IdOf(_xmlNode* element)
{
    Cy_XmlNode node(element);
    for (int i = 0; i < node.GetAttrCount(); ++i)
        if (CompareStrNoCase(node.GetAttrID(i), "id") == 0)
            return node.GetAttrStr(i);
    return nullptr;
}

// Depth-first test for the structure before 1.4: one "Layouts" with a "Layout" inside, anywhere in
// the subtree, turns the whole result to 0. An empty "Layouts" passes, and so does a form without
// layouts.
int CheckBefore(_xmlNode* element, int depth)
{
    if (depth > kMaxFdlDepth)
        return 0;
    Cy_XmlNode node(element);
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (!CheckBefore(child, depth + 1))
            return 0;
    return NameIs(element, "Layouts") && FirstChildNamed(element, "Layout") ? 0 : 1;
}

// The counterpart for 1.4 on. Form > Layouts > Layout passes: the form through its holder, the
// holder because its own name is "Layouts". Form > Layout gives 0. A subtree with no layout
// elements passes this test and CheckBefore alike, so a 1 from one of them does not prove which
// format a file has.
int CheckAfter(_xmlNode* element, int depth)
{
    if (depth > kMaxFdlDepth)
        return 0;
    Cy_XmlNode node(element);
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (!CheckAfter(child, depth + 1))
            return 0;
    // Whatever the holder contains must be named "Layout"; a single child of another name fails
    // the subtree. The test for a direct "Layout" below is reached only by elements without a
    // holder.
    if (_xmlNode* layouts = FirstChildNamed(element, "Layouts")) {
        Cy_XmlNode holder(layouts);
        for (_xmlNode* child = holder.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
            if (!NameIs(child, "Layout"))
                return 0;
        return 1;
    }
    if (FirstChildNamed(element, "Layout"))
        return NameIs(element, "Layouts") ? 1 : 0;
    return 1;
}

// Where a tab page's element lives under its tab's element: "Tabpages" as
// the component library reads and writes it; "Contents" is still found.
_xmlNode* TabpageHolder(_xmlNode* tab, bool create)
{
    // The order matters: a tab that has "Contents" and no "Tabpages" keeps using "Contents", and a
    // new holder is appended only when neither exists. Otherwise the pages of one tab could end up
    // split over two holders.
    if (_xmlNode* pages = FirstChildNamed(tab, "Tabpages"))
        return pages;
    if (_xmlNode* contents = FirstChildNamed(tab, "Contents"))
        return contents;
    return create && tab ? Cy_XmlNode(tab).AppendChild("Tabpages") : nullptr;
}

} // namespace

// Returns the attribute count after the change, 0 without an element and -1 when the attribute
// could not be set. A null value is stored as empty text, so the attribute exists afterwards;
// XmlNode_SetAttrStr would remove it instead.
int XmlNode_AddAttrStr(_xmlNode* element, const char* name, const char* value)
{
    if (!element)
        return 0;
    Cy_XmlNode node(element);
    if (!node.SetAttrStr(name, value ? value : ""))
        return -1;
    return node.GetAttrCount();
}

// A null or empty value means "no attribute": the name is removed, not written with empty text.
// The result is then that of the removal.
int XmlNode_SetAttrStr(_xmlNode* element, const char* name, const char* value)
{
    if (!element)
        return 0;
    Cy_XmlNode node(element);
    if (!value || !*value)
        return node.RemoveAttribute(name);
    return node.SetAttrStr(name, value) ? 1 : 0;
}

// Returns how many attributes remain, so 0 is a normal answer and -1 alone means that there was no
// element.
int XmlNode_DelAttrStr(_xmlNode* element, const char* name)
{
    if (!element)
        return -1;
    Cy_XmlNode node(element);
    node.RemoveAttribute(name);
    return node.GetAttrCount();
}

// Counts along the raw libxml2 sibling list, where whitespace text and comments are nodes too. In
// an indented file with text, A, text, B under the parent, B has index 3, not 1.
int GetNodeIndex(Cy_XmlNode* parent, _xmlNode* child)
{
    if (!parent || parent->IsNull() || !child)
        return -1;
    int index = 0;
    for (_xmlNode* node = parent->GetNode()->children; node; node = node->next, ++index)
        if (node == child)
            return index;
    return -1;
}

// An index outside the present children appends instead of failing. With three children, 0 to 2
// insert, while 3 and -1 both append.
_xmlNode* XmlNode_SafeInsertAndGetChild(_xmlNode* element, int index, const char* name)
{
    if (!element)
        return nullptr;
    Cy_XmlNode node(element);
    if (index >= 0 && index < node.GetChildCount())
        return node.InsertChild(index, name);
    return node.AppendChild(name);
}

int SaveDOM(Cy_XmlDoc* document, Cy_XString& text)
{
    if (!document)
        return 0;
    return document->SaveXML(text, Cy_XString("utf-8"), 1) == 1 ? 1 : 0;
}

int SaveDOM(Cy_XmlDoc* document, const Cy_Buffer& previous, const std::string& earlier, Cy_XString& text)
{
    // The null test on the document has to come first, since the call dereferences it. Any miss
    // here falls through to plain SaveDOM, which also answers 0 for a null document.
    if (document && !previous.IsEmpty() &&
        CyXml_SaveKeepingLayout(*document, reinterpret_cast<const char*>(previous.GetData()),
                                size_t(previous.GetLength()), text, earlier.data(), earlier.size()))
        return 1;
    return SaveDOM(document, text);
}

bool IsTabpageObject(const Cy_Object* object) { return object && object->IsDerivedFrom("Tabpage"); }

// Both the class name and the id must match, and the first such child wins. Only direct children
// of the container are looked at, so the caller has to bring the right layout or tab page holder.
_xmlNode* FindComponentNodeInChildList(Cy_Object* object, _xmlNode* container)
{
    if (!object || !container)
        return nullptr;
    const char* className = ClassNameOf(object);
    const char* id = object->GetName();
    Cy_XmlNode node(container);
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (NameIs(child, className) && CompareStr(IdOf(child), id) == 0)
            return child;
    return nullptr;
}

namespace {

// Finds the element of the object's parent by first finding that of the grandparent, up to the
// form. For a button in a Div on a form, the climb ends at the form object, which maps to the form
// element itself; the Div is then looked up in the form's first layout, and its element is the
// answer.
_xmlNode* FindParentComponentNodeAt(Cy_Object* object, _xmlNode* form, bool create, int depth)
{
    if (!object || !form || depth > kMaxFdlDepth)
        return nullptr;
    Cy_Object* parent = object->GetParentObject();
    if (!parent)
        return nullptr;
    // Creation is switched off for the upper levels, so a search never adds containers to more
    // distant ancestors.
    _xmlNode* grand = FindParentComponentNodeAt(parent, form, false, depth + 1);
    // No element for the grandparent is expected only when the parent is the form. For another
    // parent it means that the chain is broken, and the search fails.
    if (!grand)
        return parent->IsDerivedFrom(Cy_FormBase::_TypeCode()) ? form : nullptr;
    bool tabpage = IsTabpageObject(parent);
    _xmlNode* container = tabpage ? TabpageHolder(grand, false) : GetChildLayoutNode(grand, 0);
    if (container)
        return FindComponentNodeInChildList(parent, container);
    if (create) {
        container = tabpage ? TabpageHolder(grand, true) : AppendLayoutNode(grand, 0);
        return FindComponentNodeInChildList(parent, container);
    }
    return nullptr;
}

} // namespace

_xmlNode* FindParentComponentNode(Cy_Object* object, _xmlNode* form, bool create)
{
    return FindParentComponentNodeAt(object, form, create, 0);
}

_xmlNode* FindComponentParentNode(Cy_Object* object, _xmlNode* form, bool create)
{
    if (!object || !form || !NameIs(form, "Form") || !object->GetClassObjectBase())
        return nullptr;
    // Invisible objects live in the form's "Objects" element whatever their parent. That element
    // is never created here, even with create set.
    if (!IsVisibleObject(object->GetClassObjectBase()))
        return FirstChildNamed(form, "Objects");
    // Returns the container that holds the object's element, not the parent's element itself. The
    // ancestors must already be in the form; create applies to this last container alone.
    _xmlNode* element = FindParentComponentNode(object, form, false);
    if (!element)
        return nullptr;
    bool tabpage = IsTabpageObject(object);
    _xmlNode* container = tabpage ? TabpageHolder(element, false) : GetChildLayoutNode(element, 0);
    if (container || !create)
        return container;
    if (tabpage)
        return TabpageHolder(element, true);
    return AppendLayoutNode(element, 0);
}

_xmlNode* GetChildLayoutNode(_xmlNode* element, int index)
{
    if (!element)
        return nullptr;
    // Direct layouts are tried before the holder, so callers need not know the format. The index
    // is not carried over: with one direct "Layout" and two in "Layouts", index 1 gives the second
    // one in the holder.
    if (_xmlNode* direct = Cy_XmlNode(element).GetChild("Layout", index))
        return direct;
    _xmlNode* layouts = FirstChildNamed(element, "Layouts");
    return layouts ? Cy_XmlNode(layouts).GetChild("Layout", index) : nullptr;
}

_xmlNode* AppendLayoutNode(_xmlNode* element, int direct)
{
    if (!element)
        return nullptr;
    _xmlNode* holder = direct ? element : FindOrAppend(element, "Layouts");
    return holder ? Cy_XmlNode(holder).AppendChild("Layout") : nullptr;
}

double GetFdlVersion(_xmlNode* element)
{
    // Starts at the element itself and climbs. The type test is needed because the parent chain of
    // libxml2 ends at the document node, which is not an element. The nearest "FDL" decides, and
    // text that is no number reads as 0.
    for (int depth = 0; element && depth <= kMaxFdlDepth; ++depth, element = element->parent) {
        if (element->type == XML_ELEMENT_NODE && NameIs(element, "FDL")) {
            const char* version = Cy_XmlNode(element).GetAttrStr("version");
            return version ? std::strtod(version, nullptr) : 0;
        }
    }
    return 0;
}

namespace {

// The version of the form file that holds a project object, or -1 when the
// road to it is missing (no element, no form item, its element not under
// "FDL").
double VersionOfObject(CTiObject* object)
{
    // The -1 keeps a missing road apart from version 0, an "FDL" without a version, which the
    // callers treat as a format before 1.4.
    if (!object || !object->GetNode())
        return -1;
    CTiObject* form = object->GetFDLItem();
    _xmlNode* formElement = form ? form->GetNode() : nullptr;
    if (!formElement || !NameIs(formElement->parent, "FDL"))
        return -1;
    return GetFdlVersion(formElement);
}

} // namespace

_xmlNode* AppendLayoutNode(CTiObject* object)
{
    double version = VersionOfObject(object);
    if (version < 0)
        return nullptr;
    // Versions 0 and 1.3 put the layout directly under the element; "1.4" is not below 1.4 and
    // goes into the "Layouts" holder.
    return AppendLayoutNode(object->GetNode(), version < 1.4 ? 1 : 0);
}

int RemoveLayoutNode(CTiObject* object, _xmlNode* layout)
{
    double version = VersionOfObject(object);
    if (version < 0 || !layout)
        return 0;
    // The holder follows from the version alone, by the same limit as in AppendLayoutNode. The two
    // must change together, or a layout would be sought under a parent that it was not added to.
    _xmlNode* holder = version < 1.4 ? object->GetNode() : FirstChildNamed(object->GetNode(), "Layouts");
    return holder ? Cy_XmlNode(holder).RemoveChild(layout) : 0;
}

int CheckFDL_Befroe_1_4(_xmlNode* element)
{
    return element ? CheckBefore(element, 0) : 1;
}

int CheckFDL_After_1_4(_xmlNode* element)
{
    return element ? CheckAfter(element, 0) : 1;
}

namespace {

// The template document of a resource, or null.
Cy_ObjectPtrT<Cy_XmlDoc> LoadTemplate(int id)
{
    const TiResource* resource = TiFindResource(kTiResourceHtml, id);
    // The size limit protects the cast to int in the load below.
    if (!resource || !resource->size || resource->size > INT32_MAX)
        return nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (!doc || !doc->LoadXML(reinterpret_cast<const char*>(resource->data), static_cast<int>(resource->size)) ||
        !doc->GetRootNode())
        return nullptr;
    return doc;
}

// Empties (or appends) the list's section and fills it with copies of the
// template's children of that section; false when the template lacks it.
bool ReplaceSection(Cy_XmlNode& root, _xmlNode* templateRoot, const char* name)
{
    // The template's section is looked up before the target is emptied, so a template that lacks
    // it leaves the list's own section intact.
    _xmlNode* source = FirstChildNamed(templateRoot, name);
    if (!source)
        return false;
    _xmlNode* target = FirstChildNamed(root.GetNode(), name);
    // An existing section is emptied in place and keeps its position among its siblings; a new one
    // goes to the end.
    if (target)
        Cy_XmlNode(target).RemoveAllChild(target);
    else
        target = root.AppendChild(name);
    if (!target)
        return false;
    for (_xmlNode* child = Cy_XmlNode(source).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        // Each child is made by name first and then filled from the template. A failure midway
        // leaves the section partly filled.
        _xmlNode* copy = Cy_XmlNode(target).AppendChild(Cy_XmlNode(child).GetName());
        Cy_XmlNode into(copy);
        if (!copy || !Cy_XmlNode(child).CopyAllTo(&into))
            return false;
    }
    return true;
}

void RemoveSection(Cy_XmlNode& root, const char* name)
{
    if (_xmlNode* section = FirstChildNamed(root.GetNode(), name))
        root.RemoveChild(section);
}

} // namespace

int Validate_Os_Device_VersionUP_1_2(Cy_XmlNode& root)
{
    // The document must stay alive for the whole loop, because the sections are copied from nodes
    // that it owns.
    Cy_ObjectPtrT<Cy_XmlDoc> doc = LoadTemplate(kTiDeviceTemplate_1_2);
    if (root.IsNull() || !doc)
        return 0;
    for (const char* section : {"TemplateDevice", "Graphics", "Systemtype", "Os", "Device", "Resource"})
        if (!ReplaceSection(root, doc->GetRootNode(), section))
            return 0;
    // Written last, so a list marked 1.2 has had all six sections replaced; after a failure the
    // former version number stays.
    root.SetAttrStr("version", "1.2");
    return 1;
}

int Validate_Os_Device_VersionUP_1_3(Cy_XmlNode& root)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc = LoadTemplate(kTiDeviceTemplate_1_3);
    if (root.IsNull() || !doc)
        return 0;
    RemoveSection(root, "TemplateDevice");
    RemoveSection(root, "Graphics");
    for (const char* section : {"BasicTemplate", "Systemtype"})
        if (!ReplaceSection(root, doc->GetRootNode(), section))
            return 0;
    // "Os" goes only after the first two replacements have succeeded, whereas "TemplateDevice" and
    // "Graphics" are already gone if one of those fails.
    RemoveSection(root, "Os");
    for (const char* section : {"Device", "Resource"})
        if (!ReplaceSection(root, doc->GetRootNode(), section))
            return 0;
    root.SetAttrStr("version", "1.3");
    return 1;
}
