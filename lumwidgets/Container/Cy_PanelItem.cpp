// Cy_PanelItem's class object, its "anchor" keywords, its script rows
// (merged with the content item's "name") and its small behaviour.
#include "lumwidgets/Container/Cy_PanelItem.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/value/Cy_Variant.h"

// Registers one panel item as a script class and moves its fields between script variants and
// plain members. The anchor table turns keywords into numbers and back, so the anchor is kept as a
// number while scripts see text. The getters and setters named in the property rows return 0, and
// a setter given text that fits nothing reports no error. Copying and comparing work on the
// component id, anchor and stretch, so the group id plays no part in either.
CY_IMPLEMENT_WIDGET_CLASS(Cy_PanelItem, Cy_ContentsItem_Interface, 1, 0)

Cy_StyledEnumInfo g_Enum_PanelAnchor(5, "none", 0, 0, "left", 1, 0, "top", 2, 0, "right", 3, 0, "bottom", 4, 0);

namespace {

using cy_widget_style_rows::Row;
constexpr int32_t kGroup = 8;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_PanelItem> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        Row<&Cy_PanelItem::get_componentid, &Cy_PanelItem::set_componentid>("componentid", 0, 31, "", "", kGroup,
                                                                              "", 0),
        Row<&Cy_PanelItem::get_anchor, &Cy_PanelItem::set_anchor>("anchor", 0x2000, 21, "Enum", "", kGroup,
                                                                    "Anchor Property", 0, &g_Enum_PanelAnchor),
        Row<&Cy_PanelItem::get_stretch, &Cy_PanelItem::set_stretch>("stretch", 0, 2, "", "", kGroup, "", 0),
        Row<&Cy_PanelItem::get_groupid, &Cy_PanelItem::set_groupid>("groupid", 0, 100, "", "", kGroup, "", 0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PanelItem, Cy_ContentsItem_Interface, Cy_ScriptTable<Cy_PanelItem>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_PanelItem::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // The member is a counted pointer to a non-const object, so the const has to be cast away
    // before it can be stored.
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_PanelItem::Set(const Cy_PanelItem& other)
{
    m_componentId = other.m_componentId;
    m_anchor = other.m_anchor;
    m_stretch = other.m_stretch;
}

void Cy_PanelItem::FromObject(const Cy_Object* other)
{
    // A null pointer or an object of another class fails the cast and leaves this item as it was.
    if (const auto* item = dynamic_cast<const Cy_PanelItem*>(other))
        Set(*item);
}

int Cy_PanelItem::Compare(const Cy_PanelItem& other) const
{
    // A string may hold no text at all, so null is compared as an empty text. With the ids "grid1"
    // and "GRID1" the result is 0 and the anchors decide: left against bottom gives 1 - 4 = -3.
    const int ids = m_componentId.CompareNoCase(other.m_componentId.GetString() ? other.m_componentId.GetString() : "");
    if (ids != 0)
        return ids;
    if (m_anchor != other.m_anchor)
        return m_anchor - other.m_anchor;
    return m_stretch - other.m_stretch;
}

int32_t Cy_PanelItem::GetAnchorNo(const Cy_XString& keyword)
{
    return g_Enum_PanelAnchor.ConvToValue(keyword.GetString() ? keyword.GetString() : "", kLeft);
}

Cy_XString Cy_PanelItem::GetAnchorStr(int32_t anchor)
{
    return g_Enum_PanelAnchor.ConvToName(anchor);
}

int32_t Cy_PanelItem::get_componentid(Cy_Variant& out)
{
    out = Cy_Variant(m_componentId.GetString() ? m_componentId : Cy_XString(""));
    return 0;
}

int32_t Cy_PanelItem::set_componentid(const Cy_Variant& value)
{
    m_componentId = value.Deref().ToString();
    return 0;
}

int32_t Cy_PanelItem::get_anchor(Cy_Variant& out)
{
    out = Cy_Variant(GetAnchorStr(m_anchor));
    return 0;
}

// An empty text or one that is no keyword leaves "none".
int32_t Cy_PanelItem::set_anchor(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // The fallback differs from GetAnchorNo: "middle" becomes kNone (0) here but kLeft (1) there,
    // so the two can't be swapped.
    m_anchor = g_Enum_PanelAnchor.ConvToValue(text.GetString() ? text.GetString() : "", kNone);
    return 0;
}

int32_t Cy_PanelItem::get_stretch(Cy_Variant& out)
{
    // A stretch of 2 reads as true here, though Compare still tells it from 1.
    out.SetBoolean(m_stretch ? 1 : 0);
    return 0;
}

// Definitions write "true" and "false", which as numbers would both be 0.
int32_t Cy_PanelItem::set_stretch(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    const Cy_XString text = given.ToString();
    if (text.CompareNoCase("true") == 0)
        m_stretch = 1;
    else if (text.CompareNoCase("false") == 0)
        m_stretch = 0;
    else
        m_stretch = given.ToInt32();
    return 0;
}

int32_t Cy_PanelItem::get_groupid(Cy_Variant& out)
{
    out = Cy_Variant(m_groupId.GetString() ? m_groupId : Cy_XString(""));
    return 0;
}

int32_t Cy_PanelItem::set_groupid(const Cy_Variant& value)
{
    m_groupId = value.Deref().ToString();
    return 0;
}
