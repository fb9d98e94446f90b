// The ActiveX component's script methods, in table order, and the class
// method map built from them on first use.
#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

namespace {

constexpr std::array<_MAP_OBJMETHOD_INFO, 0> kMethodRows {};

}  // namespace

const Cy_ObjectMapPtr& Cy_AxComponent::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kMethodRows), &Cy_Component::GetMethodMapList);
}
