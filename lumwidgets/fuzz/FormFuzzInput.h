// What the fuzz targets that drive a component share for turning bytes into
// its input: texts read from the input up to a zero byte, and pointer and
// key messages handed straight to a component's handlers at one of its
// client points, as the window layer would deliver them.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace form_fuzz {

// Printable ASCII up to a zero byte (or the end), so that every text is
// engine text, cut at maxText characters (the rest of the text is still
// read). A nonzero keep byte is kept as it is, for the target to give it a
// meaning of its own.
inline std::string TakeText(const uint8_t*& data, size_t& size, size_t maxText, uint8_t keep = 0)
{
    std::string text;
    while (size > 0) {
        const uint8_t byte = *data++;
        --size;
        if (byte == 0)
            break;
        if (text.size() < maxText)
            text += keep != 0 && byte == keep ? char(keep) : char(0x20 + byte % 0x5F);
    }
    return text;
}

// A pointer message at the component's client point (x, y), handed to handler.
template <class Component, class Handler>
void SendMouse(Component& component, Handler handler, uint32_t code, int x, int y)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(record);
    record.code = code;
    record.target = component.GetComponentCanvas();
    const Cy_Point window = component.Component2Window(Cy_Point(x, y));
    record.x = window.x;
    record.y = window.y;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    (void)(component.*handler)(record.target, info.Get());
}

// A key going down, with keys the modifier state.
template <class Component>
void SendKeyDown(Component& component, int key, int keys)
{
    CY_WINMSG_KEY_ARG record;
    record.size = sizeof(record);
    record.target = component.GetComponentCanvas();
    record.virtualKey = key;
    record.keys = keys;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    (void)component.OnKeyDown(record.target, info.Get());
}

}  // namespace form_fuzz
