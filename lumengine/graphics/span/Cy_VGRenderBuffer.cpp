// The one place where the span set is chosen.
#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include "lumengine/graphics/span/CyCPUFeature.h"
#include "graphics/span/Cy_VGSpanSets_p.h"

namespace lumrt {

// Turns the pixel format and processor level into one set of blend functions and copies its
// pointers into the buffer; they are null before the first call.
void Cy_VGRenderBuffer::SelectSpanFunctions()
{
    const bool alpha = hasAlpha != 0;
    const int level = CyGetCPUFeatureLevel();
    const Cy_VGSpanFunctions* set = nullptr;
    if (level >= 2)
        set = CyVGSpanSet128(alpha);
    else if (level == 1 && CyGetCPUFeatures().sse)
        set = CyVGSpanSet64(alpha);
    // Still null at level 0, at level 1 without SSE, or when CyVGSpanSet128 was built without SSE2
    // and returns null; the copies below need a set.
    if (!set)
        set = &CyVGSpanSetPortable(alpha);
    BlendSolidRect = set->BlendSolidRect;
    BlendSpan = set->BlendSpan;
    BlendSpanOpacity = set->BlendSpanOpacity;
    BlendPremulSpan = set->BlendPremulSpan;
    BlendPremulSpanOpacity = set->BlendPremulSpanOpacity;
    BlendSolidCovers = set->BlendSolidCovers;
    BlendSpanCovers = set->BlendSpanCovers;
    BlendPremulSpanCovers = set->BlendPremulSpanCovers;
    BlendSolidCoverRows = set->BlendSolidCoverRows;
}

}  // namespace lumrt
