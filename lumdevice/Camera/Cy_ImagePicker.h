// Cy_ImagePicker: the script class "ImagePicker", which lets the user pick
// an image.
//
// open checks its one or two arguments (each 0 or 1) and posts the success
// message; on a desktop it completes at once and onsuccess fires with an
// info holding its defaults. A mobile host posts the success message
// itself with up to three values:
//
//   imageurl (text), length (integer), image bytes (BLOB)
//
// values it leaves out keep the info's defaults; the image is decoded when
// length, at most the real number of bytes, is not 0. A list of any other
// shape leaves the whole info at its defaults; onsuccess fires all the
// same.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_ImagePicker : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ImagePicker)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // The event slots.
    enum : int { kOnSuccess = 0, kOnError = 1 };
    // The message numbers.
    enum : int32_t { kSuccessMessage = 3881, kErrorMessage = 3882 };

    Cy_ImagePicker() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);
};
