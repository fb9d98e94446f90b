// The radio infos' item fields, the mouse info's class object and its
// three read-only rows above the mouse event info's.
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"

#include "lumwidgets/Button/Cy_Radio.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <array>
#include <span>

Cy_RadioItemFields::Cy_RadioItemFields(Cy_Radio* radio) : m_radio(radio) {}
// Defined here because the header only forward-declares Cy_Radio, while this file has the full
// type that m_radio points to.
Cy_RadioItemFields::~Cy_RadioItemFields() = default;

// Leaves m_resolved alone: when a radio is set and nothing is resolved yet, the first getter given
// a mouse record overwrites these values.
void Cy_RadioItemFields::SetItem(int32_t index, const Cy_XString& text, const Cy_Variant& value)
{
    m_index = index;
    m_itemText = text;
    m_itemValue = value;
}

// Const because the script getters call it; the fields it fills are mutable. An early return
// leaves them as stored and m_resolved false, so a later call with a usable record can still
// resolve.
void Cy_RadioItemFields::Resolve(const CY_WINDOW_MESSAGE_ARGUMENT* record) const
{
    // The size check must come before the cast below, since a shorter record has no mouse
    // coordinates to read.
    if (m_resolved || !m_radio || !record || record->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return;
    const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
    Cy_Rect client;
    (void)m_radio->GetClientRect(client, CY_COORD_ROOTWINDOW);
    // With the client area's left edge at 100 and the pointer at x 130, Pos2Index gets x 30.
    m_index = m_radio->Pos2Index(Cy_Point(mouse->x - client.left, mouse->y - client.top));
    m_itemText = m_radio->GetItemText(m_index);
    m_itemValue = m_radio->GetItemValue(m_index);
    m_resolved = true;
}

int32_t Cy_RadioItemFields::GetIndex(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const
{
    // Every getter resolves first, so scripts may read the three properties in any order and get
    // the same item.
    Resolve(record);
    out.Set(m_index);
    return 0;
}

int32_t Cy_RadioItemFields::GetItemText(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const
{
    Resolve(record);
    out.Set(m_itemText);
    return 0;
}

int32_t Cy_RadioItemFields::GetItemValue(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const
{
    Resolve(record);
    out = m_itemValue;
    return 0;
}

namespace {

using M = Cy_RadioMouseEventInfo;

// Takes the row by value and returns the changed copy, so it can wrap CyPropRow inside the table's
// initializer.
_MAP_OBJPROP_INFO InfoRow(_MAP_OBJPROP_INFO row, int32_t typeCode, const char* defaultText)
{
    row.info.typeCode = typeCode;
    row.info.defaultText = defaultText;
    row.info.designFlag = 0;
    return row;
}

const auto kRadioMouseRows = std::to_array<_MAP_OBJPROP_INFO>({
    InfoRow(CyPropRow<&M::get_index>("index", 0, 0, "", "", 8), 0, "0"),
    InfoRow(CyPropRow<&M::get_itemtext>("itemtext", 0, 0, "", "", 8), 1, ""),
    InfoRow(CyPropRow<&M::get_itemvalue>("itemvalue", 0, 0, "", "", 8), 5, ""),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_RadioMouseEventInfo, Cy_MouseEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_RadioMouseEventInfo, Cy_MouseEventInfo, kRadioMouseRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_RadioMouseEventInfo::Cy_RadioMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Radio* radio)
    : Cy_MouseEventInfo(record), m_fields(radio)
{
}

Cy_RadioMouseEventInfo::~Cy_RadioMouseEventInfo() = default;
