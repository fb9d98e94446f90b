// Member-information records of script classes and their placeholder
// accessors.
#include "lumbase/ScriptLib/Cy_UserClassMapInfo.h"

#include "lumbase/core/Cy_ResultCodes.h"

CY_IMPLEMENT_TYPE(Cy_UserClassMapInfo, Cy_Object, "UserClassMapInfo")
CY_IMPLEMENT_TYPE(Cy_UserClassPropMapInfo, Cy_UserClassMapInfo, "UserClassPropMapInfo")
CY_IMPLEMENT_TYPE(Cy_UserClassMethodMapInfo, Cy_UserClassMapInfo, "UserClassMethodMapInfo")

namespace {
constexpr int32_t kNotSupported = -2;
}  // namespace

Cy_UserClassMapInfo::Cy_UserClassMapInfo() = default;
Cy_UserClassMapInfo::~Cy_UserClassMapInfo() = default;

const char* Cy_UserClassMapInfo::GetTypeName() const { return _TypeName(); }
int32_t Cy_UserClassMapInfo::get_property(Cy_Variant&) const { return kNotSupported; }
int32_t Cy_UserClassMapInfo::set_property(const Cy_Variant&) { return kNotSupported; }
int32_t Cy_UserClassMapInfo::method_call(const Cy_Variant*, int, Cy_Variant&) { return kNotSupported; }

const char* Cy_UserClassPropMapInfo::GetTypeName() const { return _TypeName(); }
int32_t Cy_UserClassPropMapInfo::get_property(Cy_Variant&) const { return 0; }
int32_t Cy_UserClassPropMapInfo::set_property(const Cy_Variant&) { return 0; }

const char* Cy_UserClassMethodMapInfo::GetTypeName() const { return _TypeName(); }
int32_t Cy_UserClassMethodMapInfo::method_call(const Cy_Variant*, int, Cy_Variant&) { return 0; }
