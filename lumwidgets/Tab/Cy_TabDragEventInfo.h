// Cy_TabDragEventInfo: the script class "TabDragEventInfo", the argument
// of a tab control's drag events. Beside what every drag event info reads
// it carries `index`, the selected tab when the event fired. Starts at 0.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Variant;
struct CY_WINDOW_MESSAGE_ARGUMENT;

class Cy_TabDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_TabDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TabDragEventInfo() = default;
    explicit Cy_TabDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_DragEventInfo(record) {}
    ~Cy_TabDragEventInfo() override;

    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }

    int32_t get_index(Cy_Variant& out) const;
    int32_t set_index(const Cy_Variant& value);

private:
    int32_t m_index = 0;
};
