// Event handlers of the form's components as the design page reaches them:
// the event a double-click goes to, the name a new handler gets, and the
// events of a component that have a handler. The form view's own steps
// (going to a handler, creating its stub on the script page) are
// CFormDesignView's, in view/FormViewEventHandlers.cpp.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <vector>

class CTiObject;
class Cy_Object;

namespace lumide::formscript {

// "Cannot find the '%s' function. Do you want to create?"
inline constexpr int kIdsCannotFindFunction = 16521;
// The "Go to &Event Handler ..." submenu's commands and its length.
inline constexpr unsigned kCmdFirstEventHandler = 43001;
inline constexpr unsigned kCmdLastEventHandler = 44000;
inline constexpr int kMaxEventHandlerEntries = 100;

// The event a double-click on the component goes to: the first type in
// the table the component is or derives from, else "onclick".
const char* DefaultEventOf(Cy_Object* component);

// Whether the event row's flags hide it (0x80 or 0x10000000).
bool IsHiddenEvent(Cy_Object* component, const char* event);

// The generated handler name: the dotted id with "." made "_", then "_"
// and the event ("Div00.Button00", "onclick": "Div00_Button00_onclick").
std::string GeneratedHandlerName(const std::string& dottedId, const char* event);

// One event of a component in property-map order and the handler its
// element names (empty when none).
struct ComponentEvent {
    Cy_XString event;
    Cy_XString handler;
};
// The events of the object's engine object (rows of the events group whose
// value is an event object).
std::vector<ComponentEvent> ListComponentEvents(CTiObject* object);

// The submenu's entries "event : handler", one per event with a handler,
// at most kMaxEventHandlerEntries.
std::vector<std::string> EventHandlerMenuEntries(const std::vector<ComponentEvent>& events);

}  // namespace lumide::formscript
