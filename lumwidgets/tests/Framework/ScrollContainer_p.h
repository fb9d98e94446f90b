// A scrolling container for the tests: its content has a size the test
// sets, so each direction needs its bar when the content is larger than
// the client across it, and the bar's range is the content's overhang
// with a line step of 5. It notes every fit check, and a listener notes
// every "onscroll" of a bar as "type pos".
#pragma once

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cy_container_test {

class ScrollContainer : public Cy_ContainerNcComponent {
public:
    explicit ScrollContainer(const char* type = "autoboth")
    {
        scrollType = new Cy_Enum(this, &g_Enum_ScrollType);
        (void)scrollType->SetEnum(Cy_XString(type));
    }
    int32_t GetScrollType() override { return scrollType ? scrollType->GetCurValue() : 0; }
    int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& info) override
    {
        asked.push_back("H" + std::to_string(client.Width()));
        return Fill(info, contentWidth, int32_t(client.Width()));
    }
    int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& info) override
    {
        asked.push_back("V" + std::to_string(client.Height()));
        return Fill(info, contentHeight, int32_t(client.Height()));
    }
    int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& h, Cy_ScrollEventInfo& v) override
    {
        asked.push_back("N");
        (void)Fill(h, contentWidth, int32_t(client.Width()));
        (void)Fill(v, contentHeight, int32_t(client.Height()));
        return 1;
    }
    void SetScrollTypeKeyword(const char* type) { (void)scrollType->SetEnum(Cy_XString(type)); }

    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    std::vector<std::string> asked;

private:
    static int32_t Fill(Cy_ScrollEventInfo& info, int32_t content, int32_t extent)
    {
        info.min = 0;
        info.max = std::max(0, content - std::max(extent, 0));
        info.line = info.lineDown = info.lineUp = 5;
        info.view = std::max(extent, 1);
        return content > extent ? 1 : 0;
    }
};

// Notes "type pos" for every "onscroll" of the bars it listens to.
class ScrollListener : public Cy_Object {
public:
    void Listen(Cy_ScrollBar* bar)
    {
        Cy_Variant event;
        (void)bar->GetProperty(Cy_XString("onscroll"), event);
        auto* object = static_cast<Cy_EventObject*>(event.Deref().ToObject());
        ASSERT_NE(object, nullptr);
        object->AddHandler(this, CyEventHandler(&ScrollListener::Heard));
    }
    int32_t Heard(const Cy_Object* sender, Cy_Object* object)
    {
        auto* info = static_cast<Cy_ScrollEventInfo*>(object);
        const Cy_Object* bar = sender;
        heard.push_back(std::string(bar ? bar->GetName() : "?") + " " + (info->type ? info->type : "") + " " +
                        std::to_string(info->pos));
        return 0;
    }
    std::vector<std::string> heard;
};

}  // namespace cy_container_test
