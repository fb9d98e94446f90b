// How the chart's click and mouse infos find the item under the pointer:
// lazily, the first time a handler reads `itemindex` or `value`, so a
// handler that reads neither costs no hit walk, and both always report the
// same item.
//
// The walk reads the message record and the chart, which belong to the
// dispatch: it runs only while the firing holds the record. An info a
// handler kept and reads later finds no record and keeps -1 and NULL.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

// Which hit kinds move the message onto the canvas of the item's part.
enum class ChartItemRetarget { Click, Mouse };

// Runs the chart's hit walk at the record's point and stores the item's
// index (0 when nothing is hit) and its text. False, storing nothing,
// without a pointer record or without a chart.
bool CyResolveChartItem(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Object* chart, ChartItemRetarget kinds,
                        int32_t& itemindex, Cy_Variant& value);

namespace cy_chart_info {

// The getters of the two resolved fields: the info resolves first (its
// Resolve), then answers the field.
template <class Info>
int32_t ReadResolvedIndex(const Cy_Object& object, Cy_Variant& out)
{
    // Infos are made with new and only read through here: resolving
    // changes what the info caches, never what it means.
    auto& info = const_cast<Info&>(static_cast<const Info&>(object));
    info.Resolve();
    out = info.itemindex;
    return 0;
}

template <class Info>
int32_t ReadResolvedValue(const Cy_Object& object, Cy_Variant& out)
{
    auto& info = const_cast<Info&>(static_cast<const Info&>(object));
    info.Resolve();
    out = info.value;
    return 0;
}

}  // namespace cy_chart_info
