// The grid's layout members: while the designer edits a layout other than
// the default one, the rows show the form's or the component's values as
// that layout overrides them (marked in blue), the rows that must not
// change there are locked, and the layout information rows are filled.
// Layout elements and their style attributes come from form files; the
// style texts are read through the bounded readers of the style rules.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstring>

namespace {

constexpr int kLayoutNormalPseudo = 1;
// The value colour of an overridden row (a COLORREF: pure blue).
constexpr uint32_t kOverriddenColour = 0xff0000;
constexpr char kLayoutTag[] = "Layout";
// Limit on the sibling walks below. Each sibling counts, not only Layout elements, so a Layout
// that stands after the first 4096 nodes is treated as absent, and a damaged chain still ends.
constexpr int kMaxLayouts = 4096;

const char* LayoutAttr(_xmlNode* node, const char* name)
{
    // A null node and a missing attribute both give "", never null, so callers compare and
    // dereference the result without a check. The price is that a missing attribute and an empty
    // one look the same.
    const char* value = node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

bool IsLayoutElement(_xmlNode* node) { return node && CompareStrNoCase(Cy_XmlNode(node).GetName(), kLayoutTag) == 0; }

// The first Layout element of an element (directly or in its Layouts).
_xmlNode* FirstLayout(_xmlNode* element) { return element ? GetChildLayoutNode(element, 0) : nullptr; }

// From the first layout element on, the first Layout whose name is the
// name (exactly), or null.
_xmlNode* FindNamedLayout(_xmlNode* element, const char* name)
{
    int walked = 0;
    for (_xmlNode* at = FirstLayout(element); at && walked < kMaxLayouts; at = Cy_XmlNode(at).GetNext(), ++walked)
        if (IsLayoutElement(at) && std::strcmp(LayoutAttr(at, "name"), name) == 0)
            return at;
    return nullptr;
}

// The child of a layout element that overrides the component of element
// (same tag without regard to case, same id exactly), or null.
_xmlNode* FindOverride(_xmlNode* layout, _xmlNode* element)
{
    Cy_XmlNode model(element);
    // The layout must not be null here; the caller tests it first. Ids go through LayoutAttr, so
    // two elements of the same tag that both lack an id also match.
    for (_xmlNode* at = Cy_XmlNode(layout).GetFirstChild(); at; at = Cy_XmlNode(at).GetNext())
        if (CompareStrNoCase(Cy_XmlNode(at).GetName(), model.GetName()) == 0 &&
            std::strcmp(LayoutAttr(at, "id"), LayoutAttr(element, "id")) == 0)
            return at;
    return nullptr;
}

} // namespace

// ---- applying a layout ------------------------------------------------------------

void CTiPropGrid::SetLayoutProperties()
{
    CTiFDLItem* form = FormItem();
    if (!m_pTiObject || !form)
        return;
    // Runs before any override is applied: the steps below only write over rows, and SetLayoutProp
    // passes over most rows whose value is still empty.
    SetEidtProperties();
    if (m_pTiObject == form) {
        // For the form itself the overrides are the attributes of the layout element. Under the
        // default layout, or with no layout element, only the information rows are filled.
        if (m_bDefaultLayout || !m_pLayoutNode) {
            SetDefaultLayoutInfo();
            return;
        }
        ApplyLayoutElement(m_pLayoutNode, "id");
        return;
    }
    Cy_Object* object = m_pTiObject->GetObject();
    if (!object)
        return;
    if (m_pTiObject->IsSubLayoutEdit()) {
        SetSubLayoutProperties();
        return;
    }
    Cy_Object* parent = object->GetParentObject();
    if (!parent)
        return;
    _xmlNode* layout = m_pLayoutNode;
    // A component directly on the form takes its overrides from the grid's layout element. One
    // inside a container takes them from the container's own Layout, chosen by the name the form
    // object around it has applied now, so the two can follow different layouts.
    const bool inContainer = parent != form->GetObject();
    if (inContainer) {
        CTiObject* container = form->FindObjectItem(parent);
        Cy_Object* owner = GetSuperObject(parent);
        if (!container || !owner || !owner->IsInstanceOf(Cy_FormBase::_TypeCode()))
            return;
        const Cy_XString& applied = static_cast<Cy_FormBase*>(owner)->GetCurrentLayoutName();
        if (applied.IsEmpty() || CompareStrNoCase(applied.GetString(), "default") == 0)
            return;
        layout = FindNamedLayout(container->GetNode(), applied.GetString());
    }
    // The grid's default-layout flag stops only components directly on the form. For those in a
    // container the applied name has already decided, so they can show overrides while the grid
    // itself is on the default layout.
    if (!layout || (m_bDefaultLayout && !inContainer))
        return;
    // A component the layout does not mention has no override element, and its rows stay as
    // SetEidtProperties left them.
    if (_xmlNode* override = FindOverride(layout, m_pTiObject->GetNode()))
        ApplyLayoutElement(override, "id");
}

void CTiPropGrid::ApplyLayoutElement(_xmlNode* element, const char* skipped)
{
    // Style declarations go first and the plain attributes after them, so where both name the same
    // row the attribute's value is the one that stays.
    SetLayoutStyleProp(element, Cy_XString());
    Cy_XmlNode node(element);
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        const char* name = node.GetAttrID(i);
        // The style text is left out because it was already split into its own rows above. The
        // skipped name is the one that identifies the element ("id" or "name"), which is no
        // override.
        if (!name || std::strcmp(name, skipped) == 0 || std::strcmp(name, "style") == 0)
            continue;
        // An attribute without a value is passed on as empty text.
        SetLayoutProp(Cy_XString(name), Cy_XString(node.GetAttrStr(i) ? node.GetAttrStr(i) : ""), element);
    }
}

void CTiPropGrid::SetSubLayoutProperties()
{
    if (!m_pTiObject || !FormItem() || !m_pTiObject->GetObject())
        return;
    Cy_Object* owner = GetSuperObject(m_pTiObject->GetObject());
    if (!owner || !owner->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return;
    const Cy_XString& applied = static_cast<Cy_FormBase*>(owner)->GetCurrentLayoutName();
    if (std::strcmp(applied.GetString(), "default") == 0)
        return;
    _xmlNode* element = m_pLayoutNode;
    // The component's own Layout of the applied name wins; without one the grid's layout element
    // remains in use.
    if (_xmlNode* own = FindNamedLayout(m_pTiObject->GetNode(), applied.GetString()))
        element = own;
    if (element)
        ApplyLayoutElement(element, "name");
}

void CTiPropGrid::SetLayoutStyleProp(_xmlNode* element, const Cy_XString&)
{
    CTiFDLItem* form = FormItem();
    Cy_Object* engineForm = form ? form->GetObject() : nullptr;
    if (!element || !engineForm || !m_pObject)
        return;
    SetSubLayoutChange(engineForm, 0);
    // A Layout element speaks for a form object as a whole. Any other element must carry the id of
    // the shown object: with id "Button00" its style reaches the rows only while the object's name
    // is exactly "Button00".
    const bool applies = (IsLayoutElement(element) && m_pObject->IsInstanceOf(Cy_FormBase::_TypeCode())) ||
                         std::strcmp(LayoutAttr(element, "id"), m_pObject->GetName() ? m_pObject->GetName() : "") == 0;
    const char* style = LayoutAttr(element, "style");
    if (!applies || !*style)
        return;
    _qds_style_properties properties;
    GetLayoutStyleProperties(Cy_XString(style), properties);
    // Names and values are parallel lists, paired by index. A declaration without a row in the
    // grid is passed over.
    for (size_t i = 0; i < properties.names.size(); ++i)
        if (CTiPropGridItem* row = FindItem(properties.names[i], 0)) {
            row->SetValue(properties.values[i]);
            row->SetValueColor(kOverriddenColour, 1);
        }
    SetSubLayoutChange(engineForm, 1);
}

void CTiPropGrid::SetLayoutProp(const Cy_XString& name, const Cy_XString& value, _xmlNode* element)
{
    if (m_bInitValueMode)
        return;
    CTiPropGridItem* row = FindItem(XSTR_TO_CSTR(name.GetString()), 0);
    if (!row)
        return;
    // An empty row takes no override and no mark, except "name" and "screenid" of a Layout
    // element, which are filled even when empty.
    if (row->GetValue().IsEmpty() &&
        !(IsLayoutElement(element) && (std::strcmp(name.GetString(), "name") == 0 ||
                                       std::strcmp(name.GetString(), "screenid") == 0)))
        return;
    CString text = XSTR_TO_CSTR(value.GetString());
    const int type = row->GetEditType();
    const _MAP_OBJPROP_INFO* info = m_pObject ? m_pObject->FindObjPropInfo(name.GetString()) : nullptr;
    // Both the row's edit type and the property's registered info must fit; otherwise the
    // attribute text from the layout is shown.
    if ((type == CY_VTDATASET || type == CY_VTINNERDATASET) && info && info->info.valueType == 0x2000 &&
        info->info.callKind == 4) {
        // A dataset property shows the object it holds now.
        Cy_Variant current;
        m_pObject->GetProperty(name, current);
        const Cy_Variant& read = current.Deref();
        // A held object is shown by its name, and a null or nameless one as empty text. A value
        // that is no object is shown as its string, empty or null as empty text.
        if (read.GetTag() == CY_VT_OBJECT)
            text = XSTR_TO_CSTR(read.ToObject() && read.ToObject()->GetName() ? read.ToObject()->GetName() : "");
        else
            text = read.IsEmptyOrNull() ? CString() : XSTR_TO_CSTR(read.ToString().GetString());
    }
    row->SetValue(text);
    row->SetValueColor(kOverriddenColour, 1);
}

void CTiPropGrid::SetDefaultLayoutInfo()
{
    if (m_bInitValueMode || !m_pTiObject)
        return;
    _xmlNode* element = m_pTiObject->GetNode();
    _xmlNode* info = nullptr;
    int walked = 0;
    // Searches for the first Layout without a name, the one that holds the default layout's
    // information.
    for (_xmlNode* at = FirstLayout(element); at && walked < kMaxLayouts; at = Cy_XmlNode(at).GetNext(), ++walked)
        if (IsLayoutElement(at) && !*LayoutAttr(at, "name")) {
            info = at;
            break;
        }
    // The name row gets the id of the form's element, not an attribute of the Layout.
    FindAndSetItem(u"name", XSTR_TO_CSTR(LayoutAttr(element, "id")));
    // Without an unnamed Layout info stays null, and LayoutAttr then supplies empty text for all
    // four rows.
    for (const char* name : {"screenid", "stepindex", "description", "stepcount"})
        FindAndSetItem(XSTR_TO_CSTR(name), XSTR_TO_CSTR(LayoutAttr(info, name)));
}

// ---- locking ------------------------------------------------------------------------

void CTiPropGrid::SetLayoutPropItem(const CString& strName, int bLock)
{
    CTiPropGridItem* row = FindItem(strName, 1);
    if (!row)
        return;
    if (bLock) {
        // Passing the row's own colour back with 0 clears the explicitly-set mark and keeps the
        // stored colour.
        row->SetValueColor(row->GetValueColor(), 0);
        row->SetReadOnly(TRUE);
    } else {
        // Unlocking returns the row to the grid's own read-only state, so in a read-only grid it
        // stays locked.
        row->SetReadOnly(m_bReadOnly ? TRUE : FALSE);
    }
}

void CTiPropGrid::SetLayoutPropItem()
{
    if (!m_pTiObject || !FormItem())
        return;
    const bool nonDefault = !m_bDefaultLayout;
    SetLayoutPropItem(u"id", nonDefault || m_bInitValueMode);
    SetLayoutPropItem(u"Formats", m_bInitValueMode);
    // In this mode the two rows above are both locked and no others are touched.
    if (m_bInitValueMode)
        return;
    SetLayoutPropItem(u"url", nonDefault);
    SetLayoutPropItem(u"layoutselecttype", nonDefault);
    const char* type = m_pObject ? m_pObject->GetTypeName() : nullptr;
    const bool designForm = type && std::strcmp(type, "QdForm") == 0;
    if (designForm) {
        // These two rows are locked in opposite cases: under the default layout "name" is locked
        // and "inheritanceid" is open, under another layout the reverse.
        SetLayoutPropItem(u"inheritanceid", nonDefault);
        SetLayoutPropItem(u"name", m_bDefaultLayout != 0);
    }
    const bool subLayout = m_pTiObject->IsSubLayoutEdit() != 0;
    for (const char16_t* name : {u"id", u"taborder", u"positionstep", u"url", u"position", u"left", u"top", u"width",
                                 u"height", u"right", u"bottom"})
        SetLayoutPropItem(CString(name), subLayout);
}

void CTiPropGrid::GetLayoutStyleProperties(const Cy_XString& style, _qds_style_properties& properties)
{
    // The parser gets the grid's current pseudo state and the normal one, and fills the two lists
    // that SetLayoutStyleProp reads by index.
    const CString normal = XSTR_TO_CSTR(Cy_CSSObject::GetPseudoString(kLayoutNormalPseudo).GetString());
    TiLayoutStyleDeclarations(XSTR_TO_CSTR(style.GetString()), m_strPseudo, normal, properties.names,
                              properties.values);
}
