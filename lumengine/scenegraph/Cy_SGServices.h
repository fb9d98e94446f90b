// Small helpers of the scene-graph nodes: a guarded memory copy, the
// rectangle tests and adjustments of hit testing and zooming, and the
// change-detecting setters through which a node learns whether a new
// property value needs a redraw, and the dash list of a pen, which border
// and canvas pens share.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/painter/Cy_Pen.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>

namespace lumrt {

// The destination; null when it is null; nothing copied when the source
// is null.
LUMRT_API void* CyMemCopy(void* destination, const void* source, size_t length);

// 1 when inner lies within r, edges included, else 0.
LUMRT_API int CyRectContains(const Cy_Rect& r, const Cy_Rect& inner);
// Moves the left and top edges in by dx, dy and the right and bottom ones
// out by the same; whether the result is non-empty.
LUMRT_API bool CyRectDeflate(Cy_Rect& r, int32_t dx, int32_t dy);
// Scales by percent: left and top truncated, right and bottom rounded.
LUMRT_API void CyRectZoom(Cy_Rect& r, int32_t percent);

// The change-detecting setters: 0 when the value equals the stored one
// (nothing stored), else the value is stored and 1.
LUMRT_API int CySetBox(int32_t (&stored)[4], const int32_t (&value)[4]);
LUMRT_API int CySetRect(Cy_Rect& stored, const Cy_Rect& value);
// Fonts are equal when height, flags and face names are.
LUMRT_API int CySetFont(Cy_VGFontInfo& stored, const Cy_VGFontInfo& value);
// Texts are equal when they share one block; storing shares the new block
// and lets the old one go.
LUMRT_API int CySetText(Cy_XString& stored, const Cy_XString& value);

// Rebuilds a pen's dash list from its style and width (4 dots, 8 dashes,
// 16 dash-dot, 32 dash-dot-dot; any other style w, w).
LUMRT_API void CySGRebuildPenDashes(Cy_Pen& pen);

}  // namespace lumrt
