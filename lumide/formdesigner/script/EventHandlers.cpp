// The events of a design-page component as the script page names them:
// the default event of a class, the events its map lists with the handlers
// its element names, the generated handler names and the canvas menu's
// "Go to &Event Handler ..." entries. The form view's double-click road
// over them is the view's (view/FormViewEventHandlers.cpp).
#include "lumide/formdesigner/script/EventHandlers.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <string>

namespace lumide::formscript {

namespace {

// Derives event and handler information for a component from its property map and its element.
// ListComponentEvents picks the event rows of the engine object and pairs each with the handler
// text of the item's attribute, and EventHandlerMenuEntries turns that list into menu text. The
// default event, the hidden test and the generated name are independent lookups that keep no
// state.
constexpr uint32_t kHiddenEventFlags = 0x80u | 0x10000000u;
constexpr int kEventsGroup = 6;

struct DefaultEvent {
    const char* type;
    const char* event;
};
// The table is searched from the top and the first matching type wins, so a derived type that
// needs its own event must stand before its base type.
constexpr DefaultEvent kDefaultEvents[] = {
    {"Edit", "oneditclick"},    {"MaskEdit", "oneditclick"}, {"TextArea", "oneditclick"},
    {"Calendar", "oneditclick"}, {"Combo", "onitemchanged"}, {"Radio", "onitemclick"},
    {"ListBox", "onitemclick"}, {"Menu", "onmenuclick"},     {"PopupMenu", "onmenuclick"},
    {"Spin", "onspin"},         {"GroupBox", "onlbuttondown"},
};

bool IsEventRow(Cy_Object* object, const _MAP_OBJPROP_INFO* row)
{
    if (!row || !row->item.name || row->info.category != kEventsGroup)
        return false;
    // A flagged row is accepted without reading the property. An unflagged one is accepted only if
    // its current value really is an event object, so the result can depend on the object's state.
    if (row->info.flags & CY_PROPFLAG_EVENT)
        return true;
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(row->item.name), value) < 0)
        return false;
    return CyObjectAs<Cy_EventObject>(value.Deref().ToObject()) != nullptr;
}

}  // namespace

const char* DefaultEventOf(Cy_Object* component)
{
    // A null component skips the table and gets the general default.
    if (component)
        for (const DefaultEvent& entry : kDefaultEvents)
            if (component->IsInstanceOf(entry.type))
                return entry.event;
    return "onclick";
}

bool IsHiddenEvent(Cy_Object* component, const char* event)
{
    const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(component, event);
    // An event that has no row in the map counts as not hidden.
    return row && (row->info.flags & kHiddenEventFlags) != 0;
}

std::string GeneratedHandlerName(const std::string& dottedId, const char* event)
{
    std::string name = dottedId;
    for (char& c : name)
        if (c == '.')
            c = '_';
    // A null event leaves the trailing underscore: "Div00.Button00" then gives "Div00_Button00_".
    return name + "_" + (event ? event : "");
}

std::vector<ComponentEvent> ListComponentEvents(CTiObject* object)
{
    std::vector<ComponentEvent> events;
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    // A null item and an item without an engine object both give an empty list.
    if (!engine)
        return events;
    const Cy_ObjectMapPtr& map = engine->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        // The name comes from the engine's row but the handler from the item's attribute, so
        // events without a handler are listed too.
        if (IsEventRow(engine, row))
            events.push_back({Cy_XString(row->item.name), object->GetAttrStr(row->item.name)});
    }
    return events;
}

std::vector<std::string> EventHandlerMenuEntries(const std::vector<ComponentEvent>& events)
{
    std::vector<std::string> entries;
    for (const ComponentEvent& event : events) {
        if (event.handler.IsEmpty())
            continue;
        // The limit counts entries, not events: 120 events with 30 lacking a handler give 90
        // entries, while 130 with handlers stop at 100.
        if (int(entries.size()) == kMaxEventHandlerEntries)
            break;
        entries.push_back(std::string(event.event.GetString()) + " : " + event.handler.GetString());
    }
    return entries;
}

}  // namespace lumide::formscript
