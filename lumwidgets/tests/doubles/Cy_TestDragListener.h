// A script handler stand-in for drag events: notes each firing as
// "event[a,b]" with the named properties of its info read as a script
// reads them ("event" alone when none are named), the info's type name and
// the drag data's text, and answers `answer` (1 starts a drag on ondrag
// and takes the drop on ondrop). DragRecord makes the record a drag
// message of the window layer carries, for calling the handlers directly.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_TestDragListener : public Cy_Object {
public:
    Cy_TestDragListener(std::string event, std::vector<std::string> properties, std::vector<std::string>* log)
        : m_event(std::move(event)), m_properties(std::move(properties)), m_log(log)
    {
    }

    // Listens to event of component, through its property row as a script
    // would; false when the component has no such event.
    static bool Listen(Cy_Component& component, Cy_TestDragListener* listener)
    {
        Cy_Variant value;
        (void)component.GetProperty(Cy_XString(listener->m_event.c_str()), value);
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        if (!object)
            return false;
        object->AddHandler(listener, CyEventHandler(&Cy_TestDragListener::Handle));
        return true;
    }

    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (!m_properties.empty()) {
            note += "[";
            for (size_t at = 0; at < m_properties.size(); ++at) {
                Cy_Variant value;
                (void)info->GetProperty(Cy_XString(m_properties[at].c_str()), value);
                note += (at ? "," : "") + std::string(value.Deref().ToString().GetString());
            }
            note += "]";
        }
        m_log->push_back(note);
        typeName = info->GetTypeName();
        Cy_Variant data;
        (void)info->GetProperty(Cy_XString("dragdata"), data);
        dragData = data.Deref().IsNull() ? "NULL" : data.Deref().ToString().GetString();
        return answer;
    }

    int32_t answer = 1;
    std::string typeName;
    std::string dragData;

private:
    std::string m_event;
    std::vector<std::string> m_properties;
    std::vector<std::string>* m_log;
};

// A drag record at a window point aimed at component's canvas, carrying
// data as its drag data.
inline CY_WINMSG_DRAG_ARG Cy_TestDragRecord(Cy_Component& component, const Cy_Point& at, Cy_Variant* data)
{
    CY_WINMSG_DRAG_ARG record{};
    record.size = sizeof(record);
    record.code = CYWM_DRAGOVER;
    record.target = component.GetComponentCanvas();
    record.x = at.x;
    record.y = at.y;
    record.buttons = CY_MOUSE_LBUTTON;
    record.dragData = data;
    return record;
}
