// What the tests of the grid's window messages share: a mouse message as
// the window hands it over, and a handler of a grid event that notes what
// it is handed and answers as told.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid_input_test {

// A mouse message for the canvas, as the window hands it over.
struct Message {
    Message(uint32_t code, Cy_Canvas* target, int32_t buttons, int x, int y, int32_t delta = 0)
    {
        record.size = sizeof(CY_WINMSG_MOUSE_ARG);
        record.code = code;
        record.target = target;
        record.buttons = buttons;
        record.x = x;
        record.y = y;
        record.wheelDelta = delta;
        info = new Cy_WinMsgEventInfo(&record);
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    Cy_WinMsgEventInfo* operator()() const { return info.Get(); }

    CY_WINMSG_MOUSE_ARG record;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info;
};

// A handler of a grid event that notes what it is handed (a scroll info
// as its type and position, since the bar reuses one info) and answers
// with `answer`.
class Heard : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        infos.emplace_back(info);
        if (const auto* scroll = dynamic_cast<const Cy_ScrollEventInfo*>(info))
            notices.push_back(std::string(scroll->type) + " " + std::to_string(scroll->pos));
        return answer;
    }
    // By name; the component's events the grid has no own row for
    // ("onsize", "onmousewheel") through the base rows.
    void Listen(Cy_Grid& grid, const char* name)
    {
        Cy_EventObject* event = grid.GetEventObject(Cy_XString(name));
        Cy_Variant row;
        if (!event && grid.GetProperty(Cy_XString(name), row) == 0)
            event = dynamic_cast<Cy_EventObject*>(row.Deref().ToObject());
        ASSERT_NE(event, nullptr) << name;
        ListenTo(event);
    }
    void ListenTo(Cy_EventObject* event) { event->AddHandler(this, CyEventHandler(&Heard::Handle)); }
    int32_t answer = 0;
    std::vector<Cy_ObjectPtr> infos;
    std::vector<std::string> notices;
};

inline int32_t Int(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToInt32();
}

}  // namespace grid_input_test
