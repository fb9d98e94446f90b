// The script methods through which a script registers functions on an
// object's events (addEventHandler and its set, remove, find and Lookup
// forms, clearEventHandler), shared by every object that offers them: the
// event sink and the components of the upper layers. Each caller says where
// the Lookup forms look for a function named by text.
#pragma once

#include <cstdint>

class Cy_Object;
class Cy_Variant;

enum class Cy_EventHandlerVerb { Add, Set, Remove, Find };

// (evt_id, func, [target]) or, byName, (evt_id, funcstr, [target]) on the
// event property of owner that evt_id names.
//  1. The event: a property row of owner flagged CY_PROPFLAG_EVENT; reading
//     it makes the event object.
//  2. The function: func itself, or the variable funcstr of target, else of
//     lookupOwner.
//  3. The handler's this: target, else the object the function was defined
//     on, else owner.
// result: the handler's index (add, set, find; -1 when the event or the
// function is not there or the handler is not found) or whether one was
// removed (remove: 1 or 0). Answers CY_E_MORE_ARGUMENTS below two
// arguments, else CY_OK.
int32_t CyEventHandlerMethod(Cy_Object& owner, Cy_Object* lookupOwner, Cy_EventHandlerVerb verb, bool byName,
                             const Cy_Variant* args, int argc, Cy_Variant& result);

// clearEventHandler(evt_id): result is the number of script handlers the
// event had (0 when evt_id names no event). CY_E_MORE_ARGUMENTS without an
// argument, else CY_OK.
int32_t CyClearEventHandlerMethod(Cy_Object& owner, const Cy_Variant* args, int argc, Cy_Variant& result);
