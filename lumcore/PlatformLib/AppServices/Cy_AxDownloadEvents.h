// How a component that hosts a control tells its application that the
// control is being downloaded, so the application can fire its
// "ondownloadactivex" to the script (or tell the user to wait). The
// platform global answers it; a hosting library reaches it through
// Cy_AxDownloadEventsOf.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_Object;

class Cy_AxDownloadEvents {
public:
    // The component waits for its control, fetched from url (the code
    // base): restores the application's minimised main window, then fires
    // the application's "ondownloadactivex" with the component and the
    // address when events are enabled and it has a handler, else alerts
    // the user to wait. -1 without an application object, else 0.
    virtual int32_t FireEventDownLoadActiveX(Cy_Object* component, const Cy_XString& url) = 0;

protected:
    ~Cy_AxDownloadEvents() = default;
};

// The download events of an application; null for none, or before any
// platform global registered the service.
inline Cy_AxDownloadEvents* Cy_AxDownloadEventsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AxDownloadEvents>::Find(global);
}
