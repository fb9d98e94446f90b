// The layout object's rows (its own nine, merged with the form's), its
// "onzoom" event and the life of its two scroll bars.
#include "lumide/controls/designobjects/CQdLayoutObject.h"

#include "lumide/controls/designobjects/DesignObjectRows.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"

using namespace lumide::designobjects;

namespace layout_object_rows {

// The canvas flags of a scroll bar inside the form.
constexpr int kScrollBarCanvasFlags = 0x3002000;
constexpr int kScrollBarSide = 17;

enum : uint32_t {
    kStepFlags = 2048,
    kEventFlags = 4096,
    kHiddenObjectFlags = 16416,
};
enum : int32_t {
    kGroupLayout = 25,
    kGroupEvent = 6,
    kGroupHidden = 20,
    kGroupText = 2,
    kEditEvent = 37,
    kEditObject = 100,
    kEditScreens = 122,
};

constexpr TextRowLook Look(int32_t editType, const char* help)
{
    return {.editType = editType, .help = help, .group = kGroupLayout, .field7 = -1};
}

template <int32_t CQdLayoutObject::*Member>
int32_t ReadInt(const Cy_Object& self, Cy_Variant& out)
{
    out.Set(static_cast<const CQdLayoutObject&>(self).*Member);
    return 0;
}

template <int32_t CQdLayoutObject::*Member>
int32_t WriteInt(Cy_Object& self, const Cy_Variant& value)
{
    static_cast<CQdLayoutObject&>(self).*Member = value.ToInt32();
    return 0;
}

constexpr _MAP_OBJPROP_INFO Described(const char* name, CY_PROP_GETTER getter, CY_PROP_SETTER setter,
                                      int32_t editType, uint32_t flags, const char* defaultText, const char* help,
                                      int32_t group)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = getter;
    row.info.setter.byValue = setter;
    row.info.propertyId = -1;
    row.info.designFlag = 1;
    row.info.flags = flags;
    row.info.typeName = "";
    row.info.typeCode = editType;
    row.info.defaultText = defaultText;
    row.info.helpText = help;
    row.info.category = group;
    return row;
}

// A row without accessors: shown, and shadowing the form's row of the name.
constexpr _MAP_OBJPROP_INFO Plain(const char* name, const char* help)
{
    _MAP_OBJPROP_INFO row = Described(name, nullptr, nullptr, kEditText, 0, "", help, kGroupText);
    row.info.designFlag = 0;
    return row;
}

template <int32_t (CQdLayoutObject::*Read)(Cy_Variant&)>
int32_t ReadMutable(const Cy_Object& self, Cy_Variant& out)
{
    // The event object is made on first read.
    return (const_cast<CQdLayoutObject&>(static_cast<const CQdLayoutObject&>(self)).*Read)(out);
}

template <int32_t (CQdLayoutObject::*Read)(Cy_Variant&) const>
int32_t ReadConst(const Cy_Object& self, Cy_Variant& out)
{
    return (static_cast<const CQdLayoutObject&>(self).*Read)(out);
}

} // namespace layout_object_rows

template <>
struct Cy_ScriptTable<CQdLayoutObject> {
    using C = CQdLayoutObject;
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        TextRow<C, &C::m_layoutName>("name", layout_object_rows::Look(kEditText, "Layout Name Property")),
        TextRow<C, &C::m_screenId>("screenid",
                                   layout_object_rows::Look(layout_object_rows::kEditScreens, "Screen id Property")),
        layout_object_rows::Described("stepcount",
                                      &Cy_Object::GetThrough<&layout_object_rows::ReadInt<&C::m_stepCount>>,
                                      &Cy_Object::SetThrough<&layout_object_rows::WriteInt<&C::m_stepCount>>,
                                      kEditNumber, layout_object_rows::kStepFlags, "0", "Slot Stepcount Property",
                                      layout_object_rows::kGroupLayout),
        layout_object_rows::Described("stepindex",
                                      &Cy_Object::GetThrough<&layout_object_rows::ReadInt<&C::m_stepIndex>>,
                                      &Cy_Object::SetThrough<&layout_object_rows::WriteInt<&C::m_stepIndex>>,
                                      kEditNumber, layout_object_rows::kStepFlags, "0", "Slot Stepindex Property",
                                      layout_object_rows::kGroupLayout),
        TextRow<C, &C::m_description>("description", layout_object_rows::Look(kEditText, "Description")),
        layout_object_rows::Described("onzoom",
                                      &Cy_Object::GetThrough<&layout_object_rows::ReadMutable<&C::ReadOnZoom>>,
                                      nullptr, layout_object_rows::kEditEvent, layout_object_rows::kEventFlags, "",
                                      "onzoom(obj:Object,e:lumetra.ZoomEventInfo)", layout_object_rows::kGroupEvent),
        layout_object_rows::Described("hscrollbar",
                                      &Cy_Object::GetThrough<&layout_object_rows::ReadConst<&C::ReadHScrollBar>>,
                                      nullptr, layout_object_rows::kEditObject, layout_object_rows::kHiddenObjectFlags,
                                      "", "HorizentalScrollbar Property", layout_object_rows::kGroupHidden),
        layout_object_rows::Described("vscrollbar",
                                      &Cy_Object::GetThrough<&layout_object_rows::ReadConst<&C::ReadVScrollBar>>,
                                      nullptr, layout_object_rows::kEditObject, layout_object_rows::kHiddenObjectFlags,
                                      "", "VerticalScrollbar Property", layout_object_rows::kGroupHidden),
        layout_object_rows::Plain("text", "Text Property"),
    };
};

CY_IMPLEMENT_TYPE(CQdLayoutObject, Cy_PIDFormBase, "QdLayoutObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdLayoutObject, Cy_FormBase, Cy_ScriptTable<CQdLayoutObject>::kRows, {})

CQdLayoutObject::~CQdLayoutObject()
{
    m_hScrollBar.Release();
    m_vScrollBar.Release();
}

int32_t CQdLayoutObject::ReadOnZoom(Cy_Variant& out)
{
    out.SetObject(RequestEventObject(&Cy_Component::onzoom, "onzoom"), 0);
    return 0;
}

int32_t CQdLayoutObject::ReadHScrollBar(Cy_Variant& out) const
{
    out.SetObject(m_hScrollBar.Get(), 0);
    return 0;
}

int32_t CQdLayoutObject::ReadVScrollBar(Cy_Variant& out) const
{
    out.SetObject(m_vScrollBar.Get(), 0);
    return 0;
}

int32_t CQdLayoutObject::OnCreated()
{
    for (Cy_Component* bar : {m_hScrollBar.Get(), m_vScrollBar.Get()})
        if (bar)
            (void)bar->OnCreated();
    return Cy_FormBase::OnCreated();
}

Cy_Component* CQdLayoutObject::MakeScrollBar(const char* name)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_ClassObjectBase* barClass = global ? global->GetClassObjectManager().Find("ScrollBar") : nullptr;
    Cy_ObjectPtr made(barClass ? barClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    auto* bar = static_cast<Cy_Component*>(made.Get());
    bar->SetName(name);
    bar->SetStyleUseType(2);
    (void)bar->OnCreate(this, nullptr, nullptr, 0);
    const int side = layout_object_rows::kScrollBarSide;
    if (bar->CreateCanvas(bar, GetComponentCanvas(), this, Cy_Rect(0, 0, side, side), -2,
                          layout_object_rows::kScrollBarCanvasFlags) != 0) {
        bar->OnDestroy();
        bar->SetParentObject(nullptr);
        return nullptr;
    }
    (void)AddControl(bar);
    return bar;
}

int32_t CQdLayoutObject::OnCreateSubCanvas(Cy_Object* parent, Cy_Object* owner)
{
    // A second sub-canvas replaces the bars of the first; they would
    // otherwise stay among the controls with no one to drop them.
    DropScrollBar(m_hScrollBar);
    DropScrollBar(m_vScrollBar);
    m_hScrollBar = MakeScrollBar("hscrollbar");
    m_vScrollBar = MakeScrollBar("vscrollbar");
    for (Cy_Component* bar : {m_hScrollBar.Get(), m_vScrollBar.Get()})
        if (bar)
            (void)bar->SetVisible(0);
    return Cy_PIDFormBase::OnCreateSubCanvas(parent, owner);
}

void CQdLayoutObject::DropScrollBar(Cy_ObjectPtrT<Cy_Component>& bar)
{
    if (!bar)
        return;
    (void)DelControl(bar.Get());
    bar->OnDestroy();
    bar->SetParentObject(nullptr);
    bar.Release();
}

int32_t CQdLayoutObject::OnDestroySubCanvas(Cy_Object* owner)
{
    DropScrollBar(m_hScrollBar);
    DropScrollBar(m_vScrollBar);
    return Cy_PIDFormBase::OnDestroySubCanvas(owner);
}
