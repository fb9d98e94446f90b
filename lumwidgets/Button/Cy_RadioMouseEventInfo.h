// Cy_RadioMouseEventInfo: the script class "RadioMouseEventInfo", the
// argument of a radio group's pointer events. Besides what every mouse
// event info reads of its message record, it names the radio item under
// the pointer: `index`, `itemtext` and `itemvalue`.
//
// An info made over a radio works them out from the record's point the
// first time a script asks (the point relative to the radio's client
// area, the item there, -1 over none) and keeps them; an info without a
// radio answers what was stored in it.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Radio;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// The item fields both radio infos carry and how they resolve.
class Cy_RadioItemFields {
public:
    explicit Cy_RadioItemFields(Cy_Radio* radio = nullptr);
    ~Cy_RadioItemFields();
    Cy_RadioItemFields(const Cy_RadioItemFields&) = delete;
    Cy_RadioItemFields& operator=(const Cy_RadioItemFields&) = delete;

    // Stores the fields as they are; a script reads them unchanged.
    void SetItem(int32_t index, const Cy_XString& text, const Cy_Variant& value);
    void Resolve(const CY_WINDOW_MESSAGE_ARGUMENT* record) const;

    int32_t GetIndex(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const;
    int32_t GetItemText(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const;
    int32_t GetItemValue(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Variant& out) const;

private:
    Cy_ObjectPtrT<Cy_Radio> m_radio;
    mutable bool m_resolved = false;
    mutable int32_t m_index = 0;
    mutable Cy_XString m_itemText;
    mutable Cy_Variant m_itemValue;
};

class Cy_RadioMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_RadioMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_RadioMouseEventInfo() = default;
    // radio: the group whose item under the record's point the info names,
    // or null for an info that names what SetItem stored.
    explicit Cy_RadioMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Radio* radio = nullptr);
    ~Cy_RadioMouseEventInfo() override;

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
