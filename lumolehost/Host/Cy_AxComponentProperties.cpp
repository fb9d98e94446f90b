// The ActiveX component's property rows, in the order the tools list them,
// and the class property map built from them on first use.
#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

namespace {

constexpr std::array<_MAP_OBJPROP_INFO, 0> kPropertyRows {};

}  // namespace

const Cy_ObjectMapPtr& Cy_AxComponent::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kPropertyRows), &Cy_Component::GetPropertyMapList);
}
