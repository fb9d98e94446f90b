// The pointer settings of one application, which its engine windows apply
// to the mouse messages they convert: the hover and push delays, the
// application flags and extension slot 3, and the two wheel options of a
// combo box. The platform global holds them;
// the lower areas reach them through Cy_PointerSettingsOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_PointerSettings {
public:
    // The application object's pointer delays (milliseconds; 500 unset).
    virtual int32_t GetMouseHoverTime() const = 0;
    virtual int32_t GetMousePushTime() const = 0;
    // 0x11: the wheel goes to the focused canvas.
    virtual uint32_t GetApplicationFlags() const = 0;
    // Extension slot 3: the canvas of the form a right press went to, for
    // the quick-view menu of its release; cleared after every release.
    virtual void* GetExtensionSlot3() const = 0;
    virtual void SetExtensionSlot3(void* value) = 0;
    // The application's option that keeps the mouse wheel on the combo
    // that has the focus; 0 unless set.
    virtual int IsWheelOnFocusedCombo() const = 0;
    // Whether a wheel message (1152) over an open combo list counts as
    // handled there; 0 unless set.
    virtual int IsComboListWheelHandled() const = 0;

protected:
    ~Cy_PointerSettings() = default;
};

// The pointer settings of an application; null for none, or before any
// platform global registered the service.
inline Cy_PointerSettings* Cy_PointerSettingsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_PointerSettings>::Find(global);
}
