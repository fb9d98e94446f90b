// What the form's closing, navigation and window-like script members share:
// the road to the platform window of the form's application (engine
// messages with variant arguments) and the firing of the form's own events
// under the rule every form event keeps (events enabled, at least one
// handler).
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <initializer_list>

namespace cy_form_window {

// The platform window of the application, or null.
inline Cy_Window* PlatformWindow(Cy_PlatformGlobal* global)
{
    Cy_AppWindowHost* application = Cy_AppWindowHostOf(global);
    return application ? application->GetEngineWindow() : nullptr;
}

// Posts code to window with values; the window frees the arguments after
// dispatch, and they are freed here when the post fails. 0 when posted.
inline int Post(Cy_Window* window, UINT code, std::initializer_list<Cy_Variant> values)
{
    if (!window)
        return -1;
    const int count = static_cast<int>(values.size());
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(count);
    if (!args)
        return -1;
    int i = 0;
    for (const Cy_Variant& value : values)
        args[i++] = value;
    if (window->PostWindowMessage(code, count, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(count, args);
        return -1;
    }
    return 0;
}

inline Cy_Variant ObjectValue(const Cy_Object* object)
{
    Cy_Variant value;
    if (object)
        value.SetObject(object, 0);
    else
        value.SetNULL();
    return value;
}

// The event of form named name when it would fire: the form's events are
// enabled and the event has a handler; else null.
inline Cy_EventObject* Handled(Cy_FormBase* form, const char* name)
{
    if (!form || !form->enableEvent)
        return nullptr;
    Cy_EventObject* event = form->GetFormEvent(name, 0);
    return event && event->GetHandlerCount() > 0 ? event : nullptr;
}

}  // namespace cy_form_window
