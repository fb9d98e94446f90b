// The icons of a frame's own window: the frame's "icon" picture (else its
// title bar's) read as an icon file under the application's address
// rules; without one, or one that is no icon file, the engine's own.
#pragma once

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumpaint/PlatformLib/Image/Cy_Icon.h"

#include <cstdint>

namespace cy_frame_icon {

// Icons are kept in the cache for the session.
constexpr int32_t kSessionCache = 3;

inline Cy_Picture* PictureOf(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Picture::_TypeCode()) ? static_cast<Cy_Picture*>(object) : nullptr;
}

// Loads the icons of iconValue (the frame's "icon") into icons and gives
// them to the frame's window; 0.
inline int32_t ApplyWindowIcon(Cy_FrameBase& frame, const Cy_Variant& iconValue, Cy_Icon& icons)
{
    Cy_Picture* picture = PictureOf(iconValue);
    Cy_Variant titled;
    if (!picture)
        if (Cy_FormBase* title = frame.GetTitlebar(); title && title->GetProperty(Cy_XString("icon"), titled) == 0)
            picture = PictureOf(titled);
    (void)icons.DestroyIcon();
    Cy_Window* window = frame.GetFormWindow();
    if (!window)
        return 0;
    const Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    // The address the image was loaded from, else the one it names.
    const Cy_XString url = !image                            ? Cy_XString()
                           : !image->GetImageURL().IsEmpty() ? image->GetImageURL()
                                                             : image->GetImageID();
    Cy_AppUrls* urls = Cy_AppUrlsOf(frame.GetPlatformGlobal());
    if (!url.IsEmpty() && urls) {
        Cy_ObjectPtrT<Cy_BufferedObject> loaded;
        if (urls->LoadBufferData(urls->GetBaseUrl(), url, nullptr, loaded, 0, kSessionCache) == 0 && loaded &&
            loaded->GetBuffer().GetLength() > 0 && icons.LoadIconW(loaded->GetBuffer()) == 0) {
            (void)window->SetIcon(icons.GetSmallIcon(), 0);
            (void)window->SetIcon(icons.GetBigIcon(), 1);
            return 0;
        }
    }
    (void)window->SetDefaultIcon(1);
    (void)window->SetDefaultIcon(0);
    return 0;
}

// The window's icon query: kind 1 the big icon, 0 the small one; 1 when
// answered.
inline int AnswerIconQuery(const Cy_Icon& icons, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !icons.IsValid())
        return 0;
    if (record->wParam == 1)
        record->result = reinterpret_cast<LRESULT>(icons.GetBigIcon());
    else if (record->wParam == 0)
        record->result = reinterpret_cast<LRESULT>(icons.GetSmallIcon());
    return 1;
}

}  // namespace cy_frame_icon
