// Cy_TabIndexChangeEventInfo: the script class "TabIndexChangeEventInfo",
// the argument of a Tab's "canchange" and "onchanged": the index selected
// before the change (`preindex`) and the one asked for (`postindex`).
// Each firing makes a new info; both indexes start at 0.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Variant;

class Cy_TabIndexChangeEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_TabIndexChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TabIndexChangeEventInfo() = default;
    Cy_TabIndexChangeEventInfo(int32_t before, int32_t after) : m_preIndex(before), m_postIndex(after) {}
    ~Cy_TabIndexChangeEventInfo() override;

    int32_t GetPreIndex() const { return m_preIndex; }
    int32_t GetPostIndex() const { return m_postIndex; }

    int32_t get_preindex(Cy_Variant& out) const;
    int32_t get_postindex(Cy_Variant& out) const;
    // Native setters: the value as a 32-bit integer.
    int32_t set_preindex(const Cy_Variant& value);
    int32_t set_postindex(const Cy_Variant& value);

private:
    int32_t m_preIndex = 0;
    int32_t m_postIndex = 0;
};
