// Cy_MenuDragEventInfo: the argument of a menu's drag events, the script
// class "MenuDragEventInfo". It names the item under the drag's point:
// when a script first reads level, index or bindindex, the firing menu
// bar or popup menu finds the row there (bindindex) and the item's level
// and its place among its siblings follow as for the menu's pointer info.
// The source is referred to without a count and reads null once the menu
// is gone.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_MenuDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MenuDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MenuDragEventInfo() = default;
    explicit Cy_MenuDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Component* source = nullptr)
        : Cy_DragEventInfo(record), m_source(source)
    {
    }

    void SetSource(Cy_Component* source) { m_source = source; }
    int32_t GetLevel();
    int32_t GetIndex();
    int32_t GetBindIndex();

    int32_t get_level(Cy_Variant& out);
    int32_t get_index(Cy_Variant& out);
    int32_t get_bindindex(Cy_Variant& out);

    void KeepMessageRecord() override;

private:
    // The row under the point, its level and index, once; nothing without
    // a message or a source.
    void Resolve();

    Cy_ComponentRef m_source;
    int32_t m_resolved = 0;
    int32_t m_level = -1;
    int32_t m_index = -1;
    int32_t m_bindindex = -1;
};
