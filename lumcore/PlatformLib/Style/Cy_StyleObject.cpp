// Style objects and the resolution of a style property.
//
// The current style of an object O is found by asking, for C = O and then
// each super object of O in turn:
//   1. the style sources of C (own values through the inline style object,
//      inline rules, linked rules; their order set by O's link type) and
//      C's matched CSS rules, in the asked state;
//   2. the same in the read-only state, when C shows read-only;
//   3. the style sources in the normal state, then the first normal CSS
//      rule of C that declares the name.
// The first value that is a style value and not default ends the search.
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_TYPE(Cy_StyleObject, Cy_Object, "StyleObject")
CY_IMPLEMENT_TYPE(Cy_LinkStyleObject, Cy_StyleObject, "LinkStyleObject")

// The type codes answer for nearly every object the lookups meet; the
// language's cast, many times dearer, only for what they deny.
bool CyIsStyleValueSet(const Cy_Object* value)
{
    return value &&
           (value->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) ||
            dynamic_cast<const Cy_PropertyValue_Interface*>(value)) &&
           value->ChkDefault() == 0;
}

namespace {

bool IsNormalState(int pseudo)
{
    return pseudo == 0 || pseudo == 1;
}

void RestyleComponent(Cy_Component* component)
{
    component->Redraw(4);
    component->ApplyCanvasStyleAll();
    component->Redraw(4);
}

}  // namespace

// --- inline style ------------------------------------------------------------------------

int Cy_StyleObject::GetStyleProperty(Cy_XString& out) const
{
    out = m_text;
    return 0;
}

int Cy_StyleObject::SetStyleProperty(const char* text)
{
    if (!m_object)
        return -1;
    m_text = CyDecodeXml(Cy_XString(text ? text : ""));
    m_object->ClearStyleProperty();
    m_sheet.ClearStyleSheet();
    (void)m_sheet.ParseInlineStyleSheet(m_text.GetString());
    if (auto* component = dynamic_cast<Cy_Component*>(m_object)) {
        (void)m_sheet.InitInlineComponents(component);
        RestyleComponent(component);
    } else {
        (void)m_sheet.InitInlineObjects(m_object);
    }
    return 0;
}

void Cy_StyleObject::ClearStyleProperty()
{
    if (m_object)
        m_object->ClearStyleProperty();
}

void Cy_StyleObject::SetDefault()
{
    m_text.Set("");
    if (m_object) {
        // The object's list points into the sheet: it is emptied first.
        (void)m_object->ClearStyleInline();
        ClearStyleProperty();
    }
    m_sheet.ClearStyleSheet();
}

int Cy_StyleObject::GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo, int flag)
{
    if (!m_object)
        return -1;
    if (!IsNormalState(pseudo)) {
        Cy_StyleItemPtrList& list = m_object->InlineList();
        if (list.GetProperty(hash, name, out, pseudo) == 0 || flag)
            return 0;
        if (pseudo != CY_PSEUDO_READONLY && m_object->CanApplyReadonlyPseudo() &&
            list.GetProperty(hash, name, out, CY_PSEUDO_READONLY) == 0)
            return 0;
    }
    out = m_object->OwnStyleValue(name);
    return 0;
}

int32_t Cy_StyleObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (FindObjPropInfo(name.GetString()))
        return Cy_Object::GetProperty(name, out);
    if (m_object && m_object->FindObjPropInfo(name.GetString()))
        return m_object->GetProperty(name, out);
    return CY_NO_MEMBER;
}

int32_t Cy_StyleObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    int32_t result;
    if (FindObjPropInfo(name.GetString()))
        result = Cy_Object::SetProperty(name, value);
    else if (m_object && m_object->FindObjPropInfo(name.GetString()))
        result = m_object->SetProperty(name, value);
    else
        return CY_NO_MEMBER;
    if (result == 0 && m_object)
        (void)m_object->OnChangeStyleValue(name, value, 0);
    return result;
}

// --- linked style ------------------------------------------------------------------------

int Cy_LinkStyleObject::SetStyleProperty(const char* text)
{
    if (!m_object)
        return -1;
    m_text.Set(text ? text : "");
    m_sheet.ClearStyleSheet();
    if (!m_text.IsEmpty())
        (void)m_sheet.ParseInlineStyleSheet(m_text.GetString());
    if (auto* component = dynamic_cast<Cy_Component*>(m_object)) {
        (void)m_sheet.InitInlineLink(component);
        RestyleComponent(component);
    }
    return 0;
}

void Cy_LinkStyleObject::SetDefault()
{
    m_text.Set("");
    if (m_object)
        (void)m_object->ClearStyleLink();
    m_sheet.ClearStyleSheet();
}

int Cy_LinkStyleObject::GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo, int flag)
{
    if (!m_object)
        return -1;
    Cy_StyleItemPtrList& list = m_object->LinkedList();
    if (list.GetProperty(hash, name, out, pseudo) == 0 || flag)
        return 0;
    if (pseudo != CY_PSEUDO_READONLY && m_object->CanApplyReadonlyPseudo() &&
        list.GetProperty(hash, name, out, CY_PSEUDO_READONLY) == 0)
        return 0;
    if (Cy_Object* value = list.FirstNormalValue(hash, name))
        out = value;
    return 0;
}

// --- current style -----------------------------------------------------------------------

int Cy_CurrentStyleObject::GetStyleValue(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudo,
                                         int flag) const
{
    Cy_VisualObject* const object = m_object;
    if (!object || !name) {
        out = nullptr;
        return -1;
    }

    // The sources of c in the order the bound object's link type gives.
    auto askSources = [&](Cy_VisualObject* c, int state) {
        const int link = object->GetStyleLinkType();
        Cy_StyleObject* order[3] = {};
        int n = 0;
        if (link == 0) {
            order[n++] = c->GetStyleObject();
        } else {
            if (link & CY_STYLELINK_LINKED_BEFORE)
                order[n++] = c->GetLinkStyleObject();
            if (link & CY_STYLELINK_INLINE)
                order[n++] = c->GetStyleObject();
            if (link & CY_STYLELINK_LINKED_AFTER)
                order[n++] = c->GetLinkStyleObject();
        }
        for (int i = 0; i < n; ++i) {
            if (!flag)
                out = nullptr;
            (void)order[i]->GetStyleValue(hash, name, out, state, 0);
            if (CyIsStyleValueSet(out))
                return true;
        }
        return false;
    };

    for (Cy_VisualObject* c = object; c;) {
        for (int state = pseudo;;) {
            if (!IsNormalState(state)) {
                if (askSources(c, state))
                    return 0;
                Cy_ObjectPtr value;
                if (c->TreeList().GetProperty(hash, name, value, state) == 0 && CyIsStyleValueSet(value)) {
                    out = value;
                    return 0;
                }
            }
            if (state == CY_PSEUDO_READONLY || !c->CanApplyReadonlyPseudo())
                break;
            state = CY_PSEUDO_READONLY;
        }
        if (askSources(c, 0))
            return 0;
        if (Cy_Object* value = c->TreeList().FirstNormalValue(hash, name)) {
            out = value;
            if (CyIsStyleValueSet(value))
                return 0;
        }
        Cy_Object* super = c->GetSuperObject();
        c = super && super->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(super)
                                                                         : dynamic_cast<Cy_VisualObject*>(super);
    }
    out = nullptr;
    return -1;
}

int32_t Cy_CurrentStyleObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (Cy_Object::FindObjPropInfo(name.GetString()))
        return Cy_Object::GetProperty(name, out);
    if (!m_object || !m_object->FindObjPropInfo(name.GetString()))
        return CY_NO_MEMBER;
    Cy_ObjectPtr value;
    (void)GetStyleValue(name.GetString(), value, m_object->GetCurPseudo(), 1);
    out.SetObject(value.Get(), 0);
    return 0;
}

// --- name hashes -------------------------------------------------------------------------

Cy_StylePropHashTable::Cy_StylePropHashTable(const std::vector<Cy_XString>* names)
{
    if (!names)
        return;
    for (const Cy_XString& name : *names) {
        if (name == "0" || m_hashes.size() == 1024)
            break;
        m_hashes.push_back(CyHashName(name.GetString()));
    }
}
