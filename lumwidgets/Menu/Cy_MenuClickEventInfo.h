// Cy_MenuClickEventInfo: the argument of onmenuclick, a click info with the
// chosen item's id and userdata texts. The popup menu fills it once; its
// parents and the menu bar fire that same object again.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_MenuClickEventInfo : public Cy_ClickEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MenuClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MenuClickEventInfo() = default;
    explicit Cy_MenuClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_ClickEventInfo(record) {}

    void SetItem(const Cy_XString& id, const Cy_XString& userdata)
    {
        m_id = id;
        m_userdata = userdata;
    }
    const Cy_XString& GetId() const { return m_id; }
    const Cy_XString& GetUserData() const { return m_userdata; }

    int32_t get_id(Cy_Variant& out) const;
    int32_t get_userdata(Cy_Variant& out) const;

private:
    Cy_XString m_id;
    Cy_XString m_userdata;
};
