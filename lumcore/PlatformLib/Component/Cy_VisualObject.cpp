// The visual object base as far as the style values need it.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include <atomic>

namespace {
std::atomic<int> g_designMode{0};
}  // namespace

CY_IMPLEMENT_TYPE(Cy_VisualObject, Cy_Object, "VisualObject")

const char* Cy_VisualObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_VisualObject::SubPropertyRedraw(int)
{
    return 0;
}

int IsDesign()
{
    return g_designMode.load(std::memory_order_relaxed);
}

void CySetDesignMode(int design)
{
    g_designMode.store(design ? 1 : 0, std::memory_order_relaxed);
}
