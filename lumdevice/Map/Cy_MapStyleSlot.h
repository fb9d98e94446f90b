// The reads and writes of the style-valued properties the map and its
// items share: the map's four overlay alignments, the items' stroke pens,
// the polygon's fill brush and the marker's image and alignment.
//
// A read makes the value (bound to its owner) on first use, unless the
// caller only probes what is there (the variant handed in carries the probe
// tag): then the slot is left as it is and what it holds, possibly nothing,
// is the answer. A write of NULL empties the slot; anything else makes the
// value when the slot is empty and loads the variant into it. Every write
// asks the owner to repaint. All answer 0. Their rows name the style type
// the design tools edit the value with.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace cy_map {

// The tag of a variant handed to a read that must not make the value.
inline constexpr uint8_t kProbeTag = 66;
// The repaint a style write asks of the owner.
inline constexpr int kStyleRedraw = 4;
inline constexpr int32_t kStyleCategory = 5;

// The row of a style-valued property edited as editor (also its
// description).
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO StyleRow(const char* name, const char* editor, uint32_t flags = 0)
{
    _MAP_OBJPROP_INFO row =
        CyDeviceProp<Getter, Setter>(name, CY_DEVICE_TYPE_OBJECT, editor, "", nullptr, flags, 16, kStyleCategory);
    row.info.typeName = editor;
    return row;
}

// make() gives a new value bound to owner.
template <class Make>
int32_t ReadStyleSlot(Cy_VisualObject& owner, Cy_StyleProperty& slot, Cy_Variant& out, Make make)
{
    if (slot.IsNull() && out.GetTag() != kProbeTag)
        (void)slot.InitNewObject(&owner, make());
    out.SetObject(slot.GetObject(), 0);
    return 0;
}

template <class Make>
int32_t WriteStyleSlot(Cy_VisualObject& owner, Cy_StyleProperty& slot, const Cy_Variant& value, Make make)
{
    if (value.IsNull()) {
        slot.SetNull();
    } else {
        if (slot.IsNull())
            (void)slot.InitNewObject(&owner, make());
        (void)slot.SetValue(value);
    }
    owner.Redraw(kStyleRedraw);
    return 0;
}

}  // namespace cy_map
