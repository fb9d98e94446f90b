// Cy_SplitterItem's class object, its keyword tables, its property rows
// (merged with the content item's "name") and its small behaviour.
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterItem, Cy_ContentsItem_Interface, 1, 0)

namespace {

// The keywords of "bindtype".
Cy_StyledEnumInfo g_splitterItemBindType(2, "move", 0, 0, "resize", 1, 0);
// The keywords of "position".
Cy_StyledEnumInfo g_splitterItemPosition(2, "leftortop", 0, 0, "rightorbottom", 1, 0);

using cy_widget_style_rows::Row;
constexpr int32_t kGroup = 8;

const char* TextOf(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_SplitterItem> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        Row<&Cy_SplitterItem::get_componentid, &Cy_SplitterItem::set_componentid>("componentid", 0, 1, "", "",
                                                                                  kGroup, "", 0),
        Row<&Cy_SplitterItem::get_bindtype, &Cy_SplitterItem::set_bindtype>("bindtype", 0x2000, 21, "Enum", "",
                                                                            kGroup, "", 0, &g_splitterItemBindType),
        Row<&Cy_SplitterItem::get_position, &Cy_SplitterItem::set_position>("position", 0x2000, 21, "Enum", "",
                                                                            kGroup, "", 0, &g_splitterItemPosition),
        Row<&Cy_SplitterItem::get_offset, &Cy_SplitterItem::set_offset>("offset", 0, 0, "", "", kGroup, "", 0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterItem, Cy_ContentsItem_Interface, Cy_ScriptTable<Cy_SplitterItem>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_SplitterItem::Set(const Cy_SplitterItem& other)
{
    m_componentId = other.m_componentId;
    m_bindType = other.m_bindType;
    m_position = other.m_position;
    m_offset = other.m_offset;
}

void Cy_SplitterItem::FromObject(const Cy_Object* other)
{
    if (const auto* item = dynamic_cast<const Cy_SplitterItem*>(other))
        Set(*item);
}

int Cy_SplitterItem::Compare(const Cy_SplitterItem& other) const
{
    if (const int ids = GetComponentId().CompareNoCase(TextOf(other.m_componentId)); ids != 0)
        return ids;
    if (m_bindType != other.m_bindType)
        return m_bindType - other.m_bindType;
    if (m_position != other.m_position)
        return m_position - other.m_position;
    return m_offset - other.m_offset;
}

int Cy_SplitterItem::operator==(const Cy_XString& text) const
{
    return GetComponentId().CompareNoCase(TextOf(text));
}

int32_t Cy_SplitterItem::GetBindTypeNo(const Cy_XString& keyword)
{
    return g_splitterItemBindType.ConvToValue(TextOf(keyword), 1);
}

int32_t Cy_SplitterItem::GetPositionNo(const Cy_XString& keyword)
{
    return g_splitterItemPosition.ConvToValue(TextOf(keyword), 1);
}

Cy_XString Cy_SplitterItem::GetBindTypeStr(int32_t bindType)
{
    return g_splitterItemBindType.ConvToName(bindType);
}

Cy_XString Cy_SplitterItem::GetPositionStr(int32_t position)
{
    return g_splitterItemPosition.ConvToName(position);
}

void Cy_SplitterItem::SetBindType(const Cy_XString& keyword)
{
    m_bindType = g_splitterItemBindType.ConvToValue(TextOf(keyword), kMove);
}

void Cy_SplitterItem::SetPosition(const Cy_XString& keyword)
{
    m_position = g_splitterItemPosition.ConvToValue(TextOf(keyword), kLeftOrTop);
}

int32_t Cy_SplitterItem::get_componentid(Cy_Variant& out)
{
    out = Cy_Variant(GetComponentId());
    return 0;
}

int32_t Cy_SplitterItem::set_componentid(const Cy_Variant& value)
{
    m_componentId = value.Deref().ToString();
    return 0;
}

int32_t Cy_SplitterItem::get_bindtype(Cy_Variant& out)
{
    out = Cy_Variant(GetBindTypeStr(m_bindType));
    return 0;
}

int32_t Cy_SplitterItem::set_bindtype(const Cy_Variant& value)
{
    SetBindType(value.Deref().ToString());
    return 0;
}

int32_t Cy_SplitterItem::get_position(Cy_Variant& out)
{
    out = Cy_Variant(GetPositionStr(m_position));
    return 0;
}

int32_t Cy_SplitterItem::set_position(const Cy_Variant& value)
{
    SetPosition(value.Deref().ToString());
    return 0;
}

int32_t Cy_SplitterItem::get_offset(Cy_Variant& out)
{
    out = Cy_Variant(m_offset);
    return 0;
}

int32_t Cy_SplitterItem::set_offset(const Cy_Variant& value)
{
    m_offset = value.Deref().ToInt32();
    return 0;
}
