// The visual placeholder instance: a component whose declared properties
// live in its own table, whose style values are made on first read, whose
// CSS type and pseudo states come from the metadata, which makes the
// sub-controls the metadata asks for and draws a black frame with its name.
// With a base class it keeps an instance of it as its super object, gives
// it a hidden canvas of its own and forwards what it does not declare.
#include "lumcore/PlatformLib/Registry/Cy_DummyInstance.h"

#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <string>
#include <string_view>
#include <vector>

// The type name given here differs from what GetTypeName answers: an instance reports the name of
// its script class, so type checks go through _TypeCode and IsInstanceOf instead.
CY_IMPLEMENT_TYPE(Cy_DummyComponent, Cy_Component, "DummyComponent")

namespace {

constexpr int kSubControlFlags = CY_CANVAS_SUBWINDOW;

// Splits text at any of the separators, dropping empty pieces at the end.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separators)
{
    // Only empty pieces at the end are dropped. One at the front or in the middle stays, so
    // callers can rely on positions: "Type[=a]" split at "[=]" gives "Type", "" and "a", while the
    // empty piece after "]" goes.
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes text.size(), so a separator in last place still yields a final empty
    // piece. Empty text yields one empty piece as well, which the loop below removes, leaving an
    // empty vector.
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    while (!parts.empty() && parts.back().empty())
        parts.pop_back();
    return parts;
}

// Checked downcast that accepts null. Both draw handlers answer -1 when it returns null.
Cy_Painter* PainterOf(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Painter::_TypeCode()) ? static_cast<Cy_Painter*>(object) : nullptr;
}

}  // namespace

Cy_DummyComponent::Cy_DummyComponent() = default;
Cy_DummyComponent::~Cy_DummyComponent() = default;

const char* Cy_DummyComponent::GetTypeName() const
{
    // The fallback covers an instance without a class object and a class without a name.
    // GetCSSObjTypeName starts from this result, so it affects style matching too.
    const char* name = m_class ? m_class->GetClassName() : nullptr;
    return name ? name : "Component";
}

Cy_ClassObjectBase* Cy_DummyComponent::GetClassObjectBase() const
{
    return m_class.Get();
}

void Cy_DummyComponent::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // Null or a class object of another kind clears m_class. The instance then uses the member
    // maps of Cy_Component, has no pseudo states and makes no sub-controls.
    auto* base = const_cast<Cy_ClassObjectBase*>(classObject);
    m_class = base && base->IsInstanceOf(Cy_DummyClassObject::_TypeCode()) ? static_cast<Cy_DummyClassObject*>(base)
                                                                           : nullptr;
}

void Cy_DummyComponent::SetSuperObject(const Cy_Object* super)
{
    // The base call comes first because the lines below read the superObject member, not the
    // argument.
    Cy_Component::SetSuperObject(super);
    if (superObject && superObject->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        if (Cy_CurrentStyleObject* style = static_cast<Cy_VisualObject*>(superObject.Get())->GetCurrentStyleObject())
            style->Init(this);
}

// --- properties ---------------------------------------------------------------------------

int32_t Cy_DummyComponent::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    // Lookup order matters: the instance's own table wins, then the base instance gets names that
    // are not this component's own, and Cy_Component takes the rest. The base instance's return
    // code is final, so a failure there does not fall through to Cy_Component.
    if (m_reserved.Has(name.GetString()))
        return get_reserved(name.GetString(), out);
    if (superObject && !CyDummy::IsOwnName(name.GetString()))
        return superObject->GetProperty(name, out);
    return Cy_Component::GetProperty(name, out);
}

int32_t Cy_DummyComponent::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // The routing has to match GetProperty step by step, otherwise a value written to one object
    // would be read back from another.
    if (m_reserved.Has(name.GetString()))
        return set_reserved(name.GetString(), value);
    if (superObject && !CyDummy::IsOwnName(name.GetString()))
        return superObject->SetProperty(name, value);
    return Cy_Component::SetProperty(name, value);
}

int32_t Cy_DummyComponent::get_reserved(const char* name, Cy_Variant& value) const
{
    // The cast is needed because the table takes the owner as a mutable object even for a read.
    return m_reserved.Get(FindObjPropInfo(name), const_cast<Cy_DummyComponent*>(this), name, value);
}

int32_t Cy_DummyComponent::set_reserved(const char* name, const Cy_Variant& value)
{
    return m_reserved.Set(FindObjPropInfo(name), this, name, value);
}

int32_t Cy_DummyComponent::get_inherited(const char* name, Cy_Variant& value) const
{
    // This and the next two functions go straight to the base instance and skip m_reserved. The
    // helpers receive null when there is no base class, and again once OnDestroy has let the base
    // instance go.
    return CyDummy::GetInherited(superObject.Get(), name, value);
}

int32_t Cy_DummyComponent::set_inherited(const char* name, const Cy_Variant& value)
{
    return CyDummy::SetInherited(superObject.Get(), name, value);
}

int32_t Cy_DummyComponent::call_inherited(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyDummy::CallInherited(superObject.Get(), name, args, argc, result);
}

int32_t Cy_DummyComponent::LoadPropertyItem(const char* name, const char* value)
{
    return CyDummy::LoadPropertyItem(*this, name, value);
}

// --- lifecycle ----------------------------------------------------------------------------

int32_t Cy_DummyComponent::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The base instance is created first with the same arguments, and its result is ignored, so
    // its failure does not stop this component. The defaults are set before Cy_Component::OnCreate
    // receives the node.
    if (superObject)
        (void)superObject->RunOnCreate(parent, node, args, argc);
    CyDummy::SetDefaults(*this, m_class.Get(), m_reserved, this);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_DummyComponent::OnCreated()
{
    if (superObject)
        (void)superObject->RunOnCreated();
    return Cy_Component::OnCreated();
}

void Cy_DummyComponent::OnDestroy()
{
    if (superObject) {
        // The local reference keeps the base instance alive through Destroy and SetParentObject,
        // even if one of them leads to the member being cleared. The member is released before
        // Cy_Component::OnDestroy, so later property access no longer reaches the base instance.
        const Cy_ObjectPtr super = superObject;
        super->Destroy();
        super->SetParentObject(nullptr);
        superObject.Release();
    }
    Cy_Component::OnDestroy();
}

// --- member maps and pseudo states ----------------------------------------------------------

const Cy_ObjectMapPtr& Cy_DummyComponent::GetObjPropertyMap() const
{
    return m_class ? m_class->GetInstancePropertyMap() : Cy_Component::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_DummyComponent::GetObjMethodMap() const
{
    return m_class ? m_class->GetInstanceMethodMap() : Cy_Component::GetMethodMapList();
}

// Count, index access and lookup by name all read the same map, so an index below this count fits
// GetObjPropInfo. The method functions below follow the same pattern.
int Cy_DummyComponent::GetObjPropMapCount() const { return CyObjMapCount(GetObjPropertyMap()); }
_MAP_OBJPROP_INFO* Cy_DummyComponent::GetObjPropInfo(int index) const
{
    return CyObjMapPropAt(GetObjPropertyMap(), index);
}
_MAP_OBJPROP_INFO* Cy_DummyComponent::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(GetObjPropertyMap(), name);
}
int Cy_DummyComponent::GetObjMethodMapCount() const { return CyObjMapCount(GetObjMethodMap()); }
_MAP_OBJMETHOD_INFO* Cy_DummyComponent::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(GetObjMethodMap(), index);
}
_MAP_OBJMETHOD_INFO* Cy_DummyComponent::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(GetObjMethodMap(), name);
}

int Cy_DummyComponent::GetObjPseudoMapCount() const
{
    // Count and map must choose the same source, since FindObjPseudoInfo uses them as a pair. No
    // class gives 0 and null; a class that declares none gives Cy_Component's pair. Declared
    // states replace that pair rather than extend it: with 3 declared, the count is 3.
    if (!m_class)
        return 0;
    const int declared = m_class->GetInstancePseudoCount();
    return declared > 0 ? declared : Cy_Component::GetObjPseudoMapCount();
}

_MAP_OBJPSEUDO_INFO* Cy_DummyComponent::GetObjPseudoMap() const
{
    if (!m_class)
        return nullptr;
    if (m_class->GetInstancePseudoCount() == 0)
        return Cy_Component::GetObjPseudoMap();
    return m_class->GetInstancePseudoMap();
}

_MAP_OBJPSEUDO_INFO* Cy_DummyComponent::FindObjPseudoInfo(const char* name) const
{
    _MAP_OBJPSEUDO_INFO* map = GetObjPseudoMap();
    const int index = map ? FindObjPseudoFuncIdx(map, GetObjPseudoMapCount(), name) : -1;
    return index >= 0 ? &map[index] : nullptr;
}

// --- style --------------------------------------------------------------------------------

Cy_XString Cy_DummyComponent::GetCSSObjTypeName() const
{
    // The class name is only the fallback; a non-empty CSS type name from the metadata replaces
    // it.
    std::string base = GetTypeName();
    if (m_class && m_class->GetCssTypeName().GetString() && *m_class->GetCssTypeName().GetString())
        base = m_class->GetCssTypeName().GetString();
    const char* control = m_class ? m_class->GetStyleName().GetString() : nullptr;
    // Use type 1 keeps the type name. Use type 2 takes the class's style name or, if that is
    // empty, adds a suffix: "Foo" becomes "FooControl". Other use types give an empty string.
    switch (GetStyleUseType()) {
    case 1:
        break;
    case 2:
        base = control && *control ? std::string(control) : base + "Control";
        break;
    default:
        return Cy_XString();
    }
    // "Type[property=value]" alternatives: the first whose property has the
    // value wins; a plain alternative is taken unless a later one wins.
    std::string result = base;
    // With "A[kind=x],B[kind=y],C", a kind of "y" gives "B" and stops, while "z" matches nothing
    // and leaves "C". Of several plain alternatives the last one stands. If none is plain and none
    // matches, the whole unsplit text is returned.
    for (const std::string& alternative : SplitAt(base, ",")) {
        const std::vector<std::string> parts = SplitAt(alternative, "[=]");
        if (parts.size() <= 1) {
            result = alternative;
            continue;
        }
        // "A[kind]" and "A[kind=]" both split into two pieces, so they expect an empty value.
        const std::string& expected = parts.size() > 2 ? parts[2] : std::string();
        if (parts[1].empty())
            continue;
        Cy_Variant value;
        (void)GetProperty(Cy_XString(parts[1].c_str()), value);
        // The named local keeps the characters alive for the string_view below. Null text counts
        // as empty, and the comparison is exact, including case.
        const Cy_XString text = value.ToString();
        if (std::string_view(text.GetString() ? text.GetString() : "") == expected) {
            result = parts[0];
            break;
        }
    }
    return Cy_XString(result.c_str());
}

void Cy_DummyComponent::ClearStyleProperty()
{
    // Unlike a compiled component's, redrawing is not held off meanwhile.
    if (!HasStatus(Created))
        return;
    // The map also holds the base class's rows, so inherited style properties are cleared too;
    // SetProperty routes those to the base instance where needed.
    const int count = GetObjPropMapCount();
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = GetObjPropInfo(i);
        if (!row || !(row->info.flags & CY_PROPFLAG_STYLE) || !row->item.name)
            continue;
        const Cy_XString name(row->item.name);
        Cy_Variant value;
        (void)GetProperty(name, value);
        // Properties already empty are skipped, which spares a needless set.
        if (value.IsEmpty())
            continue;
        Cy_Variant null;
        null.SetNULL();
        (void)SetProperty(name, null);
    }
}

// --- canvas, sub-controls and drawing -------------------------------------------------------

Cy_Canvas* Cy_DummyComponent::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    SetBaseFormObject(baseForm);
    canvas = new Cy_ContainerCanvas;
    if (!canvas)
        return nullptr;
    (void)canvas->Create(owner, parentCanvas ? parentCanvas->ContainerCanvas() : nullptr, nullptr, GetRect(), 0,
                         GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT);
    if (superObject && superObject->IsInstanceOf(Cy_Component::_TypeCode())) {
        // The base instance follows this one's geometry on a hidden canvas
        // of its own.
        auto* base = static_cast<Cy_Component*>(superObject.Get());
        // The qualified call reads this component's own geometry. The virtual GetProperty could
        // route the name to the base instance and copy its value back onto itself. Only values
        // read successfully (0) are passed on.
        for (const char* geometry : {"position", "positiontype", "position2"}) {
            Cy_Variant value;
            if (Cy_Component::GetProperty(Cy_XString(geometry), value) == 0)
                (void)base->SetProperty(Cy_XString(geometry), value);
        }
        if (Cy_Canvas* baseCanvas = base->CreateComponentCanvas(base, nullptr, nullptr)) {
            (void)baseCanvas->SetVisible(0, 1);
            (void)baseCanvas->SetParent(nullptr);
        }
    }
    // Sub-controls come last because they use this canvas as their parent.
    CreateSubControls();
    return canvas.Get();
}

void Cy_DummyComponent::CreateSubControls()
{
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(GetPlatformGlobal());
    if (!m_class || !lookup)
        return;
    // Only rows this class declares are walked, so control properties inherited from the base
    // class create nothing here.
    const Cy_ObjectMapPtr& declared = m_class->GetInstanceObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(declared); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(declared, i);
        if (!row || !(row->info.flags & CY_PROPFLAG_CONTROL) || !row->info.typeName)
            continue;
        Cy_ClassObjectBase* controlClass = lookup->GetClassObjectManager().Request(
            row->info.typeName, lookup->GetTypeDefinitionName().GetString(), 0);
        // The smart pointer owns the new instance at once, so one that is not a component is
        // released when the loop moves on.
        Cy_ObjectPtr made(controlClass ? controlClass->CreateInstanceObject() : nullptr);
        if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
            continue;
        auto* control = static_cast<Cy_Component*>(made.Get());
        control->SetName(row->item.name);
        // Use type 2 makes a placeholder control report its control name in GetCSSObjTypeName. It
        // is set before RunOnCreate, so it already holds during creation.
        control->SetStyleUseType(2);
        (void)control->RunOnCreate(this, nullptr, nullptr, 0);
        (void)control->CreateCanvas(control, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), 0, kSubControlFlags);
        (void)control->SetVisible(0);
        (void)AddControl(control);
        Cy_Variant value;
        // Storing the control through set_reserved puts it in this instance's own table under the
        // property name, bypassing the routing in SetProperty.
        value.SetObjectValue(control, 0);
        (void)set_reserved(row->item.name, value);
    }
}

int32_t Cy_DummyComponent::OnDrawClient(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!painter)
        return -1;
    Cy_Rect rect;
    GetClientCoord(rect, CY_COORD_CLIENT);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    // The size test above uses the full rectangle; the text area is then one unit smaller each
    // way, so 100 by 20 becomes 99 by 19.
    rect.right -= 1;
    rect.bottom -= 1;
    const Cy_VGFontInfo font("arial", 9, 0);
    painter->CyDrawText(font, Cy_Colorref(0, 0, 0), rect, Cy_XString(GetName()), 5, 16, 0);
    return 0;
}

int32_t Cy_DummyComponent::OnDrawNC(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!painter)
        return -1;
    // The frame uses canvas coordinates and the full rectangle, unlike the client drawing, which
    // shrinks its own.
    Cy_Rect rect;
    GetCanvasCoord(rect, CY_COORD_CANVAS);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    painter->DrawRectangle(Cy_Pen(Cy_Colorref(0, 0, 0)), rect);
    return 0;
}
