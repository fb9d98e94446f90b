// The drag event infos: their class objects, members, the values they read
// through the drag record and the exported accessors of the drag handling.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"

#include <array>
#include <span>

namespace {

using D = Cy_DragEventInfo;

constexpr auto kDragInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&D::get_sourceobject>("sourceobject", 100, "0", "", 0),
    lum::inforows::Row<&D::get_sourcereferenceobject>("sourcereferenceobject", 100, "0", "", 0, 16),
    lum::inforows::Row<&D::get_dragdata, &D::set_dragdata>("dragdata", 100, "0", "", 0),
    lum::inforows::Row<&D::get_dragimage, &D::set_dragimage>("dragimage", 100, "", "", 0, 0),
    lum::inforows::Row<&D::get_dragimagealign, &D::set_dragimagealign>("dragimagealign", 100, "", "", 0, 0),
    lum::inforows::Row<&D::get_dragimageopacity, &D::set_dragimageopacity>("dragimageopacity", 0, "100", "", 0, 0,
                                                                            lum::inforows::kHidden),
    lum::inforows::Row<&D::get_userdata, &D::set_userdata>("userdata", 100, "0", "", 0),
});

constexpr auto kDragInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&D::method_isInternalDragDrop>("isInternalDragDrop", "isInternalDragDrop()", 0, 1, 0, 0),
    CyMethodRow<&D::method_isExternalDragDrop>("isExternalDragDrop", "isExternalDragDrop()", 0, 1, 0, 0),
});

constexpr auto kStepDragInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_StepDragEventInfo::get_index>("index", 0, "0", "", 0, 0),
});

template <class Class>
Class* HeldObjectOf(const Cy_Variant* value)
{
    Cy_Object* object = value ? value->Deref().GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_DragEventInfo, Cy_MouseEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DragEventInfo, Cy_MouseEventInfo, kDragInfoProps, kDragInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_StepDragEventInfo, Cy_DragEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_StepDragEventInfo, Cy_DragEventInfo, kStepDragInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DragEventInfo::Cy_DragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record)
    : Cy_MouseEventInfo(record), m_dragImageAlign(new Cy_Align)
{
}

Cy_DragEventInfo::~Cy_DragEventInfo() = default;
Cy_StepDragEventInfo::~Cy_StepDragEventInfo() = default;

const char* Cy_DragEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_StepDragEventInfo::GetTypeName() const { return _TypeName(); }

const CY_WINMSG_DRAG_ARG* Cy_DragEventInfo::DragRecord() const
{
    return lum::inforecord::As<CY_WINMSG_DRAG_ARG>(GetMessageArgument());
}

int32_t Cy_DragEventInfo::SetDragDataObject(Cy_DragDataObject* dataObject)
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (!record || !record->dragData)
        return -1;
    record->dragData->SetObject(dataObject, 0);
    return 0;
}

int32_t Cy_DragEventInfo::SetDragImageObject(Cy_ImageObject* image)
{
    m_dragImage.SetObject(image, 0);
    return 0;
}

Cy_DragDataObject* Cy_DragEventInfo::GetDragDataObject() const
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    return HeldObjectOf<Cy_DragDataObject>(record ? record->dragData : nullptr);
}

Cy_ImageObject* Cy_DragEventInfo::GetDragImageObject() const { return HeldObjectOf<Cy_ImageObject>(&m_dragImage); }

int Cy_DragEventInfo::ChkDragDataObject(Cy_Component*)
{
    Cy_DragDataObject* dataObject = GetDragDataObject();
    if (!dataObject)
        return 0;
    dataObject->SetEventInfo(this);
    return 1;
}

int Cy_DragEventInfo::ChkDragImageObject(Cy_Component*) const { return GetDragImageObject() ? 1 : 0; }

int32_t Cy_DragEventInfo::get_sourceobject(Cy_Variant& out) const
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record)
        if (Cy_Object* source = lum::inforecord::OuterAttachedObject(record->dragSource))
            out.SetObject(source, 0);
    return 0;
}

int32_t Cy_DragEventInfo::get_sourcereferenceobject(Cy_Variant& out) const
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    Cy_Object* attached = record && record->dragSource ? record->dragSource->GetAttachedObject() : nullptr;
    out.SetObject(attached && attached->IsInstanceOf("Component") ? attached : nullptr, 0);
    return 0;
}

int32_t Cy_DragEventInfo::get_dragdata(Cy_Variant& out) const
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record && record->dragData)
        out.Set(*record->dragData);
    return 0;
}

int32_t Cy_DragEventInfo::set_dragdata(const Cy_Variant& value)
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record && record->dragData)
        record->dragData->Set(value);
    return 0;
}

int32_t Cy_DragEventInfo::get_userdata(Cy_Variant& out) const
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record && record->dragUserData)
        out.Set(*record->dragUserData);
    return 0;
}

int32_t Cy_DragEventInfo::set_userdata(const Cy_Variant& value)
{
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record && record->dragUserData)
        record->dragUserData->Set(value);
    return 0;
}

int32_t Cy_DragEventInfo::get_dragimage(Cy_Variant& out) const
{
    out.Set(m_dragImage);
    return 0;
}

int32_t Cy_DragEventInfo::set_dragimage(const Cy_Variant& value)
{
    m_dragImage.Set(value);
    return 0;
}

int32_t Cy_DragEventInfo::get_dragimagealign(Cy_Variant& out) const
{
    Cy_XString text;
    if (m_dragImageAlign)
        m_dragImageAlign->ConvToString(text);
    out.Set(text);
    return 0;
}

int32_t Cy_DragEventInfo::set_dragimagealign(const Cy_Variant& value)
{
    if (!m_dragImageAlign)
        return -1;
    m_dragImageAlign->Load(value.ToString());
    return 0;
}

int32_t Cy_DragEventInfo::get_dragimageopacity(Cy_Variant& out) const
{
    out.Set(m_dragImageOpacity);
    return 0;
}

int32_t Cy_DragEventInfo::set_dragimageopacity(const Cy_Variant& value)
{
    m_dragImageOpacity = value.ToInt32();
    return 0;
}

int32_t Cy_DragEventInfo::method_isInternalDragDrop(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(g_DragDropMgr.IsInternalDragging());
    return 0;
}

int32_t Cy_DragEventInfo::method_isExternalDragDrop(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(g_DragDropMgr.IsExternalDragging());
    return 0;
}

int32_t Cy_StepDragEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}
