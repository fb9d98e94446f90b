// The show event info: its class object and its one member.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ShowEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kShowInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_ShowEventInfo::get_show>("show", 2, "0", "", 0, 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ShowEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ShowEventInfo, Cy_WinMsgEventInfo, kShowInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ShowEventInfo::~Cy_ShowEventInfo() = default;

const char* Cy_ShowEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_ShowEventInfo::get_show(Cy_Variant& out) const
{
    if (const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument())
        out.SetBoolean(record->lParam != 0 ? 1 : 0);
    return 0;
}
