// The visual object's identity, its member tables, its object tree and the
// defaults of its operations that concern neither the style lookups nor
// accessibility.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<int> g_designMode{0};

_MAP_OBJSTATUS_INFO g_statusMap[] = {
    {{CY_MAP_STATUS, "mode"}, 0x157c9, 0, 0, "mode status"},
    {},
};

_MAP_OBJPSEUDO_INFO g_pseudoMap[] = {
    {},
};
}  // namespace

CY_IMPLEMENT_TYPE(Cy_VisualObject, Cy_Object, "VisualObject")

const char* Cy_VisualObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_VisualObject::GetObjStatusMapCount() const
{
    return 2;
}

_MAP_OBJSTATUS_INFO* Cy_VisualObject::GetObjStatusMap() const
{
    static std::once_flag sorted;
    std::call_once(sorted, [this] { SortObjStatusMap(g_statusMap, GetObjStatusMapCount()); });
    return g_statusMap;
}

_MAP_OBJSTATUS_INFO* Cy_VisualObject::FindObjStatusInfo(const char* name) const
{
    _MAP_OBJSTATUS_INFO* map = GetObjStatusMap();
    const int index = FindObjStatusFuncIdx(map, GetObjStatusMapCount(), name);
    return index < 0 ? nullptr : &map[index];
}

int32_t Cy_VisualObject::onchange_mode(void*)
{
    return 0;
}

int32_t Cy_VisualObject::onchange_pseudo(void*)
{
    return 0;
}

int Cy_VisualObject::GetObjPseudoMapCount() const
{
    return 1;
}

_MAP_OBJPSEUDO_INFO* Cy_VisualObject::GetObjPseudoMap() const
{
    static std::once_flag sorted;
    std::call_once(sorted, [this] { SortObjPseudoMap(g_pseudoMap, GetObjPseudoMapCount()); });
    return g_pseudoMap;
}

_MAP_OBJPSEUDO_INFO* Cy_VisualObject::FindObjPseudoInfo(const char* name) const
{
    _MAP_OBJPSEUDO_INFO* map = GetObjPseudoMap();
    const int index = FindObjPseudoFuncIdx(map, GetObjPseudoMapCount(), name);
    return index < 0 ? nullptr : &map[index];
}

#define CY_DEFINE_STYLE_ACCESSORS(name)                                  \
    int32_t Cy_VisualObject::get_##name(Cy_Variant&) { return 0; }       \
    int32_t Cy_VisualObject::set_##name(const Cy_Variant&) { return 0; }
CY_VISUAL_STYLE_PROPERTIES(CY_DEFINE_STYLE_ACCESSORS)
#undef CY_DEFINE_STYLE_ACCESSORS

int Cy_VisualObject::GetStyleObjectByName(const Cy_XString&, Cy_Variant*, _InvokeFuncInfo&,
                                          CY_OBJECT_RELATION) const
{
    return -1;
}

int32_t Cy_VisualObject::OnApplyCSSObject()
{
    return 0;
}

Cy_VisualObject* Cy_VisualObject::GetParentVisualObject() const
{
    Cy_Object* parent = GetParentObject();
    return parent && parent->IsInstanceOf(_TypeCode()) ? static_cast<Cy_VisualObject*>(parent) : nullptr;
}

Cy_Component* Cy_VisualObject::GetComponent()
{
    if (IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(this);
    Cy_VisualObject* parent = GetParentVisualObject();
    if (!parent)
        return nullptr;
    if (parent->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(parent);
    return parent->GetComponent();
}

const Cy_CSSObject* Cy_VisualObject::GetInlineCSSObject() const
{
    return &GetStyleObject()->GetSheet();
}

void Cy_VisualObject::SetStyleUseType(int type)
{
    m_styleUseType = static_cast<int16_t>(type);
}

int Cy_VisualObject::GetStyleUseType() const
{
    return m_styleUseType;
}

int Cy_VisualObject::CanApplyReadonlyPseudo() const
{
    return 0;
}

void Cy_VisualObject::SetStyleLinkType(int type)
{
    m_styleLinkType = type;
}

int Cy_VisualObject::GetStyleLinkType() const
{
    return m_styleLinkType;
}

int Cy_VisualObject::ApplyPseudoClass(int index)
{
    if (index < 0 || index > 20)
        return -1;
    m_curPseudo = static_cast<int16_t>(index);
    (void)onchange_pseudo(nullptr);
    return 0;
}

void Cy_VisualObject::ClearStyleProperty() {}

int Cy_VisualObject::FindPseudo(const Cy_XString& name) const
{
    for (int i = 0; i <= 20; ++i)
        if (pseudo_name[i] == name)
            return i;
    return 0;
}

int Cy_VisualObject::GetCurPseudo() const
{
    return m_curPseudo;
}

int Cy_VisualObject::HasNormalOnly() const
{
    return 0;
}

int Cy_VisualObject::HasPseudo(int) const
{
    return 0;
}

void Cy_VisualObject::Redraw(int) {}

int32_t Cy_VisualObject::SubPropertyRedraw(int)
{
    return 0;
}

int32_t Cy_VisualObject::RequestRefStyleChildCtrl()
{
    Cy_VisualObject* base = GetParentVisualBase();
    return base ? base->OnRequestRefStyleChildCtrl(this) : 0;
}

int32_t Cy_VisualObject::OnRequestRefStyleChildCtrl(Cy_VisualObject*)
{
    return 0;
}

int Cy_VisualObject::RequestOperationChildCtrl(Cy_VisualObject* child, int operation)
{
    Cy_VisualObject* parent = GetParentVisualObject();
    return parent ? parent->OnRequestOperationChildCtrl(child, operation) : 1;
}

int Cy_VisualObject::OnRequestOperationChildCtrl(Cy_VisualObject*, int operation)
{
    return operation == 0 || operation == 3 ? 1 : 0;
}

int Cy_VisualObject::ReservedMethod()
{
    return 0;
}

int IsDesign()
{
    return g_designMode.load(std::memory_order_relaxed);
}

void CySetDesignMode(int design)
{
    g_designMode.store(design ? 1 : 0, std::memory_order_relaxed);
}
