// Cy_CameraUtil: the script class "Camera" (also "CameraUtil"), which takes
// a picture with a chosen quality, size and encoding.
//
// takePicture posts the capture message with the camera's settings; on a
// desktop the message completes the request at once and oncapture fires
// with an info holding its defaults. A mobile host posts the capture
// message itself with what the camera gave it:
//
//   reason (integer), url (text), length (integer), image bytes (BLOB)
//   [, imagewidth (integer), imageheight (integer)]
//
// The bytes are decoded into the info's imagedata when reason is 0 and
// length, at most the real number of bytes, is not 0. Any other shape of
// list leaves the info at its defaults; oncapture fires all the same.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_CameraUtil : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_CameraUtil)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // The event slots.
    enum : int { kOnCapture = 0, kOnError = 1 };
    // The message numbers.
    enum : int32_t { kCaptureMessage = 3891, kErrorMessage = 3892 };

    Cy_CameraUtil() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t GetImageQuality() const { return m_imageQuality; }
    int32_t GetImageWidth() const { return m_imageWidth; }
    int32_t GetImageHeight() const { return m_imageHeight; }
    int32_t GetEncodingType() const { return m_encodingType; }
    int32_t GetGetType() const { return m_getType; }

    int32_t get_imagequality(Cy_Variant& out) const;
    int32_t set_imagequality(const Cy_Variant& value);
    int32_t get_imagewidth(Cy_Variant& out) const;
    int32_t set_imagewidth(const Cy_Variant& value);
    int32_t get_imageheight(Cy_Variant& out) const;
    int32_t set_imageheight(const Cy_Variant& value);

    int32_t method_takePicture(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_capture(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    int32_t m_imageQuality = 100;
    int32_t m_imageWidth = 0;
    int32_t m_imageHeight = 0;
    int32_t m_encodingType = 0;
    int32_t m_getType = 0;
};
