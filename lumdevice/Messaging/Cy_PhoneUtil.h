// Cy_PhoneUtil: the script class "PhoneUtil", which would place phone calls.
//
// No call is placed on this platform: makeCall reads its number and
// answers -1, starting no process and dialling nothing.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_PhoneUtil : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_PhoneUtil)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PhoneUtil() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t method_makeCall(const Cy_Variant* args, int argc, Cy_Variant& result);
};
