// The three span sets, each with one table of functions per format. Only
// the render buffer's selection and the tests read them.
//
// Every set gives the portable set's bytes: the SIMD sets compute in
// 16-bit lanes, where every intermediate of the formulas fits (wrapping
// adds keep the bits the portable set keeps), and form the alpha union
// arithmetically rather than through the table.
#pragma once

#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

namespace lumrt {

const Cy_VGSpanFunctions& CyVGSpanSetPortable(bool hasAlpha);

// Null where the compiler targets no x86 processor.
const Cy_VGSpanFunctions* CyVGSpanSet64(bool hasAlpha);
const Cy_VGSpanFunctions* CyVGSpanSet128(bool hasAlpha);

}  // namespace lumrt
