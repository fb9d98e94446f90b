// The drag event infos: their class objects, members, the values they read
// through the drag record and the exported accessors of the drag handling.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

namespace {

using D = Cy_DragEventInfo;

constexpr auto kDragInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&D::method_isInternalDragDrop>("isInternalDragDrop", "isInternalDragDrop()", 0, 1, 0, 0),
    CyMethodRow<&D::method_isExternalDragDrop>("isExternalDragDrop", "isExternalDragDrop()", 0, 1, 0, 0),
});

template <class Class>
Class* HeldObjectOf(const Cy_Variant* value)
{
    Cy_Object* object = value ? value->Deref().GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_DragEventInfo, Cy_MouseEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_DragEventInfo> {
    static const _MAP_OBJPROP_INFO properties[7];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_DragEventInfo>::properties[7] = {
    lum::inforows::Row<&D::get_sourceobject>("sourceobject", 100, "0", "", 0),
    lum::inforows::Row<&D::get_sourcereferenceobject>("sourcereferenceobject", 100, "0", "", 0, 16),
    lum::inforows::Row<&D::get_dragdata, &D::set_dragdata>("dragdata", 100, "0", "", 0),
    lum::inforows::Row<&D::get_dragimage, &D::set_dragimage>("dragimage", 100, "", "", 0, 0),
    lum::inforows::Row<&D::get_dragimagealign, &D::set_dragimagealign>("dragimagealign", 100, "", "", 0, 0),
    lum::inforows::Row<CyReadMember<&Cy_DragEventInfo::m_dragImageOpacity>,
                       CyWriteMember<&Cy_DragEventInfo::m_dragImageOpacity>>("dragimageopacity", 0, "100", "", 0, 0,
                                                                             lum::inforows::kHidden),
    lum::inforows::Row<&D::get_userdata, &D::set_userdata>("userdata", 100, "0", "", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_DragEventInfo, Cy_MouseEventInfo, Cy_ScriptTable<Cy_DragEventInfo>::properties,
                         kDragInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_StepDragEventInfo, Cy_DragEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_StepDragEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_StepDragEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_StepDragEventInfo::m_index>>("index", 0, "0", "", 0, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_StepDragEventInfo, Cy_DragEventInfo, Cy_ScriptTable<Cy_StepDragEventInfo>::properties,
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

Cy_Variant* Cy_DragEventInfo::DragData() const
{
    if (m_keptDrag)
        return m_keptDrag->hasData ? &m_keptDrag->data : nullptr;
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    return record ? record->dragData : nullptr;
}

Cy_Variant* Cy_DragEventInfo::DragUserData() const
{
    if (m_keptDrag)
        return m_keptDrag->hasUserData ? &m_keptDrag->userData : nullptr;
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    return record ? record->dragUserData : nullptr;
}

void Cy_DragEventInfo::KeepMessageRecord()
{
    if (!m_keptDrag && DragRecord()) {
        KeptDrag kept;
        (void)get_sourceobject(kept.sourceObject);
        (void)get_sourcereferenceobject(kept.sourceReferenceObject);
        if (const Cy_Variant* data = DragData()) {
            kept.hasData = true;
            kept.data.Set(*data);
        }
        if (const Cy_Variant* userData = DragUserData()) {
            kept.hasUserData = true;
            kept.userData.Set(*userData);
        }
        m_keptDrag = std::move(kept);
    }
    Cy_MouseEventInfo::KeepMessageRecord();
}

int32_t Cy_DragEventInfo::SetDragDataObject(Cy_DragDataObject* dataObject)
{
    Cy_Variant* data = DragData();
    if (!data)
        return -1;
    data->SetObject(dataObject, 0);
    return 0;
}

int32_t Cy_DragEventInfo::SetDragImageObject(Cy_ImageObject* image)
{
    m_dragImage.SetObject(image, 0);
    return 0;
}

Cy_DragDataObject* Cy_DragEventInfo::GetDragDataObject() const { return HeldObjectOf<Cy_DragDataObject>(DragData()); }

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
    if (m_keptDrag) {
        out.Set(m_keptDrag->sourceObject);
        return 0;
    }
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    if (record)
        if (Cy_Object* source = lum::inforecord::OuterAttachedObject(record->dragSource))
            out.SetObject(source, 0);
    return 0;
}

int32_t Cy_DragEventInfo::get_sourcereferenceobject(Cy_Variant& out) const
{
    if (m_keptDrag) {
        out.Set(m_keptDrag->sourceReferenceObject);
        return 0;
    }
    const CY_WINMSG_DRAG_ARG* record = DragRecord();
    Cy_Object* attached = record && record->dragSource ? record->dragSource->GetAttachedObject() : nullptr;
    out.SetObject(attached && attached->IsInstanceOf("Component") ? attached : nullptr, 0);
    return 0;
}

int32_t Cy_DragEventInfo::get_dragdata(Cy_Variant& out) const
{
    if (const Cy_Variant* held = DragData())
        out.Set(*held);
    return 0;
}

int32_t Cy_DragEventInfo::set_dragdata(const Cy_Variant& value)
{
    if (Cy_Variant* held = DragData())
        held->Set(value);
    return 0;
}

int32_t Cy_DragEventInfo::get_userdata(Cy_Variant& out) const
{
    if (const Cy_Variant* held = DragUserData())
        out.Set(*held);
    return 0;
}

int32_t Cy_DragEventInfo::set_userdata(const Cy_Variant& value)
{
    if (Cy_Variant* held = DragUserData())
        held->Set(value);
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

CY_PUBLISH_CLASS(Platform, 24, "DragEventInfo", Cy_DragEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 49, "StepDragEventInfo", Cy_StepDragEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
