// The application's exit and duplicate-start event infos.
#include "lumcore/PlatformLib/Application/Cy_ApplicationEventInfo.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

namespace {

// Defines the class support of two event infos and publishes both under quoted names. The
// duplicate-start one also carries a one-row property table, through which a read of "arguments"
// ends in get_arguments.
constexpr auto kDuplicateInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    [] {
        // Built in a lambda because two fields are set after CyPropRow has filled the row; it runs
        // at compile time, so the table stays constant.
        _MAP_OBJPROP_INFO row = CyPropRow<&Cy_DuplicateExcutionEventInfo::get_arguments>(
            "arguments", -1, 0, "arguments Property", "", 8);
        row.info.typeCode = 1;
        row.info.designFlag = 0;
        return row;
    }(),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExitEventInfo, Cy_EventInfo, 1)

Cy_ExitEventInfo::~Cy_ExitEventInfo() = default;

const char* Cy_ExitEventInfo::GetTypeName() const { return _TypeName(); }

CY_IMPLEMENT_CLASS_OBJECT(Cy_DuplicateExcutionEventInfo, Cy_EventInfo, 1)
// Its one row merges with the object's rows, not with the event info's.
CY_IMPLEMENT_MEMBER_MAPS(Cy_DuplicateExcutionEventInfo, Cy_Object, kDuplicateInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DuplicateExcutionEventInfo::~Cy_DuplicateExcutionEventInfo() = default;

const char* Cy_DuplicateExcutionEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_DuplicateExcutionEventInfo::get_arguments(Cy_Variant& out) const
{
    // While no array has been made, out keeps whatever the caller passed in and the result is
    // still 0, so the return value does not tell the two cases apart.
    if (m_arguments.Get())
        out.SetObject(m_arguments.Get(), 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 36, "ExitEventInfo", Cy_ExitEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 45, "DuplicateExcutionEventInfo", Cy_DuplicateExcutionEventInfo, 0x11,
                 CY_CLASSGROUP_EVENTINFO)
