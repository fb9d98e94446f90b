// Cy_ExportEventSink: the base of the library's non-visual script objects
// (the import object, and the export object when it takes it), giving
// them the nine event-handler methods scripts use on a component:
// addEventHandler(evt_id, func, target) and its set, remove, find and
// clear siblings, and the Lookup forms that name the function.
//
// 1. evt_id names one of the object's own event properties (a row with
//    the event flag); reading it makes the event object, as a script's
//    read would.
// 2. The handler runs with target as its this object, else with the
//    object the function was defined on, else with the object itself. A
//    Lookup form finds the function as a variable of the target, else of
//    the object's parent (its form).
// 3. Add, set and find answer the handler's index (-1 when the event or
//    the function is not there), remove 1 or 0, clear the number of
//    script handlers it dropped; fewer arguments than the method takes
//    answer 0x8500012b and leave the result alone.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <cstdint>

class Cy_EventObject;

class Cy_ExportEventSink : public Cy_Object {
public:
    int32_t method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The object's event of that name (rule 1), or null.
    Cy_EventObject* FindEvent(const Cy_Variant& id);

    // The nine method rows in the order method maps list them, each with
    // the numbers 1, 2, 1, 0.
    static constexpr std::array<_MAP_OBJMETHOD_INFO, 9> SinkMethodRows();

private:
    enum class Verb { Add, Set, Remove, Find };
    int32_t HandlerMethod(Verb verb, bool byName, const Cy_Variant* args, int argc, Cy_Variant& result);
};

constexpr std::array<_MAP_OBJMETHOD_INFO, 9> Cy_ExportEventSink::SinkMethodRows()
{
    using S = Cy_ExportEventSink;
    return {
        CyMethodRow<&S::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2, 1, 0),
        CyMethodRow<&S::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2, 1, 0),
        CyMethodRow<&S::method_removeEventHandler>("removeEventHandler", "removeEventHandler(evt_id, func, target)", 1,
                                                   2, 1, 0),
        CyMethodRow<&S::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1, 2, 1,
                                                 0),
        CyMethodRow<&S::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1, 0),
        CyMethodRow<&S::method_addEventHandlerLookup>("addEventHandlerLookup",
                                                      "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
        CyMethodRow<&S::method_setEventHandlerLookup>("setEventHandlerLookup",
                                                      "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
        CyMethodRow<&S::method_removeEventHandlerLookup>(
            "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
        CyMethodRow<&S::method_findEventHandlerLookup>("findEventHandlerLookup",
                                                       "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    };
}
