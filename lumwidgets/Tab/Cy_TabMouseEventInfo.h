// Cy_TabMouseEventInfo: the script class "TabMouseEventInfo", the argument
// of a tab control's pointer events and of the Tab's "onextrabuttonclick".
// Beside what every mouse event info reads of its message record it
// carries `index`: the selected tab when the event fired (the button
// concerned for the extra button's click). Starts at 0.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Variant;
struct CY_WINDOW_MESSAGE_ARGUMENT;

class Cy_TabMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_TabMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TabMouseEventInfo() = default;
    explicit Cy_TabMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}
    ~Cy_TabMouseEventInfo() override;

    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }

    int32_t get_index(Cy_Variant& out) const;
    int32_t set_index(const Cy_Variant& value);

private:
    int32_t m_index = 0;
};
