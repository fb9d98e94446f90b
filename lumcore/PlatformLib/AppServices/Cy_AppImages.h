// The images of one application as its style values ask for them: an image
// value of a component shows the image of a name (a global variable's image
// item, else the name as a URL) and gives it back when it lets go. The
// platform global answers them; the lower areas reach them through
// Cy_AppImagesOf.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_Component;
class Cy_Image;

class Cy_AppImages {
public:
    // A mode of GetImage: mode 0, and on the engine's window thread too.
    static constexpr int kWaitOnAnyThread = 2;

    // Shows the image of a name for a component (baseUrl for a plain
    // name); 0 for no request, -1 for a failed request of a plain name
    // (reported), else the request's result. mode 0 loads on the caller's
    // thread and waits for a load of the same address already under way,
    // except on the engine's window thread; kWaitOnAnyThread waits there
    // too, no longer than the application's load wait.
    [[nodiscard]] virtual int32_t GetImage(const Cy_XString& url, const Cy_XString& baseUrl, Cy_Component* component,
                             Cy_Image* image, int mode, int redraw) = 0;
    // Gives back what GetImage of the same name and base took: the release
    // result, or -1.
    virtual int32_t DelImage(const Cy_XString& key, const Cy_XString& baseUrl) = 0;
    // The address of an image name: a text holding "://" or "::" is an
    // address already (1, no context); else the image item of that name in
    // the global variables (1, url and the context's name); 0 for none
    // (an empty name, "\"\"" or no such item), both texts emptied.
    virtual int32_t GetImageURL(const Cy_XString& name, Cy_XString& url, Cy_XString& contextName) = 0;

protected:
    ~Cy_AppImages() = default;
};

// The images of an application; null for none, or before any platform
// global registered the service.
inline Cy_AppImages* Cy_AppImagesOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppImages>::Find(global);
}
