// Cy_RadioDragEventInfo: a drag event info that names the radio item under
// the pointer as Cy_RadioMouseEventInfo does. It has a class object of its
// own, built when the library loads, but no row of the class table, and the
// radio group fires the drag events every component fires: scripts meet it
// only as what a caller gives them.
#pragma once

#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"

class Cy_RadioDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_RadioDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_RadioDragEventInfo() = default;
    explicit Cy_RadioDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Radio* radio = nullptr);
    ~Cy_RadioDragEventInfo() override;

    void SetItem(int32_t index, const Cy_XString& text, const Cy_Variant& value)
    {
        m_fields.SetItem(index, text, value);
    }

    int32_t get_index(Cy_Variant& out) const { return m_fields.GetIndex(GetMessageArgument(), out); }
    int32_t get_itemtext(Cy_Variant& out) const { return m_fields.GetItemText(GetMessageArgument(), out); }
    int32_t get_itemvalue(Cy_Variant& out) const { return m_fields.GetItemValue(GetMessageArgument(), out); }

private:
    Cy_RadioItemFields m_fields;
};
