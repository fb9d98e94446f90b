// Cy_MenuMouseEventInfo: the argument of a menu's pointer events. It
// carries the row the firing menu found (bindindex) and works out the
// item's level and its position among its siblings only when a script
// first reads one of the three; the source is referred to without a count
// and reads null once the menu is gone, so a handler that keeps the info
// never reaches a freed menu.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_MenuMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_MenuMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MenuMouseEventInfo() = default;
    explicit Cy_MenuMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}

    // Fires event of source with a new info naming row; 0 when it does not
    // fire (events off, no handler).
    static int32_t Fire(Cy_Component& source, const Cy_ObjectPtrT<Cy_EventObject>& event,
                        CY_WINDOW_MESSAGE_ARGUMENT* record, int row);

    void SetSource(Cy_Component* source) { m_source = source; }
    void SetBindIndex(int32_t row) { m_bindindex = row; }
    int32_t GetLevel();
    int32_t GetIndex();
    int32_t GetBindIndex();

    int32_t get_level(Cy_Variant& out);
    int32_t get_index(Cy_Variant& out);
    int32_t get_bindindex(Cy_Variant& out);

    void KeepMessageRecord() override;

    // The level of row in source (a menu bar or a popup menu) and its
    // place among the items of that level under the same parent; both stay
    // as they were for any other source.
    static void ResolveItem(Cy_Component* source, int32_t row, int32_t& level, int32_t& index);

private:
    // Level and index from bindindex, once; nothing without a message or
    // a source.
    void Resolve();

    Cy_ComponentRef m_source;
    int32_t m_resolved = 0;
    int32_t m_level = -1;
    int32_t m_index = -1;
    int32_t m_bindindex = -1;
};
