// What the calendar's tests share: a handler that answers an event as told
// and notes it, the look every scene gives its calendars, the parts
// dressed so that their faces show, a pixel read from a window image, and
// the comparison with a reference image in
// scenes/ (written to <name>-actual.png in the working folder when it
// differs; LUM_CALENDAR_SCENE_SAVE names a folder that takes every scene
// shown, which is how the -gtk screenshots beside them were taken under
// Xvfb).
#pragma once

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumbase/object/Cy_EventObject.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace lum_calendar_test {

// A handler that answers what it is told, noting the event.
class Answer : public Cy_Object {
public:
    Answer(std::string event, std::vector<std::string>* log, int answer)
        : m_event(std::move(event)), m_log(log), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (auto* closeUp = dynamic_cast<Cy_CalendarCloseUpEventInfo*>(info)) {
            Cy_Variant pre, post;
            (void)closeUp->get_prevalue(pre);
            (void)closeUp->get_postvalue(post);
            note += " " + std::to_string(closeUp->GetIsselect()) + " " + pre.ToString().GetString() + ">" +
                    post.ToString().GetString();
        }
        m_log->push_back(note);
        return m_answer;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    int m_answer;
};

// The component's event answered as told and noted into log; keep holds
// the handlers for the test's length.
inline void AnswerEvent(Cy_Component& component, const char* event, int answer, std::vector<std::string>& log,
                        std::vector<Cy_ObjectPtrT<Answer>>& keep)
{
    Cy_Variant value;
    ASSERT_EQ(component.GetProperty(Cy_XString(event), value), 0) << event;
    auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    ASSERT_NE(object, nullptr) << event;
    keep.emplace_back(new Answer(event, &log, answer));
    object->AddHandler(keep.back().Get(), CyEventHandler(&Answer::Handle));
}

constexpr char kLook[] = R"( border="1px solid #5a6470" background="#ffffff" color="#1a202c")"
                         R"( font="antialias 11 DejaVu Sans")";

// The drop button and the spin buttons with faces and captions, and the
// edit part on white with a little room at its sides.
inline void DressParts(Cy_Calendar& calendar)
{
    const std::pair<Cy_Button*, const char*> buttons[] = {{calendar.dropbutton.Get(), "v"},
                                                          {calendar.spinupbutton.Get(), "+"},
                                                          {calendar.spindownbutton.Get(), "-"}};
    for (auto [button, caption] : buttons) {
        ASSERT_NE(button, nullptr);
        for (auto [name, value] : {std::pair{"background", "#dde3ea"}, {"border", "1px solid #5a6470"},
                                   {"color", "#1a202c"}, {"font", "antialias 9 DejaVu Sans"}, {"text", caption}})
            EXPECT_EQ(button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    ASSERT_NE(calendar.calendaredit.Get(), nullptr);
    for (auto [name, value] : {std::pair{"background", "#ffffff"}, {"padding", "0 2 0 2"}})
        EXPECT_EQ(calendar.calendaredit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0);
}

// The pixel at x, y as 0xAARRGGBB.
inline uint32_t ImagePixel(const plat::WindowPixels& shown, int x, int y)
{
    const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
{
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Calendar/scenes/" + name + ".png";
    if (const char* save = std::getenv("LUM_CALENDAR_SCENE_SAVE"))
        std::ofstream(std::string(save) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                      << "-actual.png";
    }
}

}  // namespace lum_calendar_test
