// The style side of the visual object and the component: the style
// objects' lifetime, CSS type facts, class names and the rule-list
// operations.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/WindowLib/Cy_Accessible.h"

#include <cstring>

CY_IMPLEMENT_TYPE(Cy_Component, Cy_VisualObject, "Component")

Cy_Accessible* Cy_VisualObject::GetAccessible()
{
    if (!m_accessible)
        m_accessible = CyCreateWinAccessible(this);
    if (m_accessible)
        m_accessible->AddRef();
    return m_accessible;
}

Cy_VisualObject::Cy_VisualObject()
{
    m_inline.SetOwner(this);
    m_parentList.SetOwner(this);
    m_linked.SetOwner(this);
    m_tree.SetOwner(this);
    auto* style = new Cy_StyleObject;
    auto* link = new Cy_LinkStyleObject;
    auto* current = new Cy_CurrentStyleObject;
    style->AddRef();
    link->AddRef();
    current->AddRef();
    style->Init(this);
    link->Init(this);
    current->Init(this);
    m_styleObject = style;
    m_linkStyleObject = link;
    m_currentStyleObject = current;
}

Cy_VisualObject::~Cy_VisualObject()
{
    // An accessible held by a screen reader outlives its object: it must
    // answer nothing rather than reach into freed memory.
    if (m_accessible) {
        m_accessible->DetachVisualObject();
        m_accessible->Release();
        m_accessible = nullptr;
    }
    // The style objects may outlive this object in a script's hands; they
    // must not reach back into it.
    GetStyleObject()->Init(nullptr);
    GetLinkStyleObject()->Init(nullptr);
    GetCurrentStyleObject()->Init(nullptr);
    m_styleObject->Release();
    m_linkStyleObject->Release();
    m_currentStyleObject->Release();
}

Cy_StyleObject* Cy_VisualObject::GetStyleObject() const
{
    return static_cast<Cy_StyleObject*>(m_styleObject);
}

Cy_LinkStyleObject* Cy_VisualObject::GetLinkStyleObject() const
{
    return static_cast<Cy_LinkStyleObject*>(m_linkStyleObject);
}

Cy_CurrentStyleObject* Cy_VisualObject::GetCurrentStyleObject() const
{
    return static_cast<Cy_CurrentStyleObject*>(m_currentStyleObject);
}

Cy_ObjectPtr Cy_VisualObject::OwnStyleValue(const char* name) const
{
    if (!name || !FindObjPropInfo(name))
        return Cy_ObjectPtr();
    Cy_Variant value;
    if (GetProperty(Cy_XString(name), value) != 0)
        return Cy_ObjectPtr();
    return Cy_ObjectPtr(value.ToObject());
}

bool Cy_VisualObject::SetOwnStyleText(const char* name, const char* text)
{
    if (!name || !FindObjPropInfo(name))
        return false;
    return SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text ? text : ""))) == 0;
}

Cy_ObjectPtr Cy_VisualObject::NewStyleValue(const char* name)
{
    const _MAP_OBJPROP_INFO* row = name ? FindObjPropInfo(name) : nullptr;
    if (!row || !row->info.typeName || !*row->info.typeName)
        return Cy_ObjectPtr();
    Cy_StyleProperty holder;
    return Cy_ObjectPtr(holder.InitNewObject(this, Cy_XString(row->info.typeName)));
}

int32_t Cy_VisualObject::OnChangeStyleValue(unsigned&, const Cy_XString& name, const Cy_Variant& value, int flag)
{
    return OnChangeStyleValue(name, value, flag);
}

int32_t Cy_VisualObject::OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)
{
    return 0;
}

uintptr_t Cy_VisualObject::GetCSSObjTypeCode() const
{
    switch (m_styleUseType) {
    case 1: return reinterpret_cast<uintptr_t>(GetTypeName());
    case 2: return CY_CSSTYPE_UNKNOWN;
    default: return CY_CSSTYPE_NONE;
    }
}

Cy_XString Cy_VisualObject::GetCSSObjTypeName() const
{
    switch (m_styleUseType) {
    case 1: return Cy_XString(GetTypeName());
    case 2: return Cy_XString((std::string(GetTypeName()) + "Control").c_str());
    default: return Cy_XString();
    }
}

void Cy_VisualObject::SetCssClass(const char* text)
{
    m_classes.clear();
    if (!text)
        return;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            m_classes.emplace_back(start, static_cast<int>(p - start));
            if (*p == '\0')
                break;
            start = p + 1;
        }
    }
}

bool Cy_VisualObject::HasCssClass(const char* name) const
{
    for (const Cy_XString& entry : m_classes)
        if (entry == name)
            return true;
    return false;
}

void Cy_VisualObject::ConfirmStyleVariables(Cy_StyleSheetItem* rule)
{
    if (!rule || rule->confirmed)
        return;
    rule->confirmed = 1;
    const Cy_NamedStrArrayObject* decls = rule->declarations.Get();
    for (int i = 0; decls && i < decls->GetCount(); ++i) {
        const Cy_NamedStr& pair = decls->GetAt(i);
        Cy_ObjectPtr value = NewStyleValue(pair.name.GetString());
        if (!value)
            continue;
        // A text the value rejects leaves it default, and default values
        // are passed over by the resolution.
        (void)value->Load(pair.value);
        if (!rule->values)
            rule->values = std::make_unique<Cy_StyleValueTable>();
        rule->values->Set(pair.name.GetString(), value);
    }
}

int Cy_VisualObject::InsPriStyleTree(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule);
    return m_tree.InsPriStyleItem(priority, rule, pseudoName, pseudoCode);
}

namespace {

void SetOwnFromRule(Cy_VisualObject& object, const Cy_StyleSheetItem* rule)
{
    const Cy_NamedStrArrayObject* decls = rule ? rule->declarations.Get() : nullptr;
    for (int i = 0; decls && i < decls->GetCount(); ++i)
        (void)object.SetOwnStyleText(decls->GetAt(i).name.GetString(), decls->GetAt(i).value.GetString());
}

bool IsNormal(const char* pseudoName)
{
    return !pseudoName || !*pseudoName;
}

}  // namespace

int Cy_VisualObject::InsertStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule);
    if (IsNormal(pseudoName)) {
        SetOwnFromRule(*this, rule);
        return 0;
    }
    return m_inline.InsertStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::MergeStyleInline(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule);
    if (IsNormal(pseudoName)) {
        SetOwnFromRule(*this, rule);
        return 0;
    }
    return m_inline.MergeStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::MergeStyleLinked(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule);
    return m_linked.MergeStyleItem(index, rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::AddStyleLinked(int, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    ConfirmStyleVariables(rule);
    return m_linked.AddStyleItem(rule, pseudoName, pseudoCode);
}

int Cy_VisualObject::ClearStyleInline()
{
    m_inline.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleLink()
{
    m_linked.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleTree()
{
    m_tree.RemoveAll();
    return 0;
}

int Cy_VisualObject::ClearStyleParent()
{
    m_parentList.RemoveAll();
    return 0;
}
