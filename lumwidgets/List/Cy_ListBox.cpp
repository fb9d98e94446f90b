// The list box's class, its script surface as rows, its items over the
// inner dataset, the binding of that dataset and of the bound column, the
// selection model's arrays, its script natives and what accessibility
// clients ask. Input is in Cy_ListBoxInput.cpp, geometry, scrolling and
// painting in Cy_ListBoxPaint.cpp.
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetReadonly.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <type_traits>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBox, Cy_ContainerNcComponent, 0, 1)

namespace {

using cy_widget_style_rows::EventRow;

constexpr int kNotReadonly = 131;
constexpr int kStateSelected = 0x2;
constexpr int kStateInvisible = 0x8000;
constexpr int kStateSelectable = 0x200000;
constexpr int kStateMultiSelectable = 0x1000000;

enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryBind = 4,
    kCategoryStyle = 5,
    kCategoryBehaviour = 8,
};
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kPlainStyleRow = 0xe;

using Rows = cy_widget_style_rows::OwnerRows<Cy_ListBox>;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ListBox> {
    static const _MAP_OBJPROP_INFO properties[45];
    static const _MAP_OBJMETHOD_INFO methods[11];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ListBox>::properties[45] = {
    Rows::Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                        "TabOrder Property", 1),
    Rows::Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                      "TabStop Property", 1),
    Rows::Row<&Cy_ContainerNcComponent::get_scrolltype, &Cy_ContainerNcComponent::set_scrolltype>(
        "scrollbars", 0, 21, "", "autoboth", kCategoryText, "Scrollbars Property", 1, &g_Enum_ScrollType),
    Rows::Row<&Cy_ListBox::get_value, &Cy_ListBox::set_value>("value", 0x100, 5, "", "null", kCategoryText,
                                                              "Value Property", 1),
    Rows::Row<&Cy_ListBox::get_text>("text", 0x40, 1, "", "", kCategoryText, "Text Property", 1),
    Rows::Row<&Cy_ListBox::get_index, &Cy_ListBox::set_index>("index", 0x100, 0, "", "-1", kCategoryText,
                                                              "Index Property", 1),
    Rows::Row<&Cy_ListBox::get_multiselect, &Cy_ListBox::set_multiselect>("multiselect", 0, 2, "", "false",
                                                                          kCategoryText, "MultiSlect Property", 1),
    Rows::Row<&Cy_ListBox::get_readonly, &Cy_ListBox::set_readonly>("readonly", 0, 2, "", "false", kCategoryBehaviour,
                                                                    "Readonly Property", 1),
    Rows::Row<&Cy_ListBox::get_innerdataset, &Cy_ListBox::set_innerdataset>(
        "innerdataset", 0x2000, 107, "", "", kCategoryBind, "InnerBind Dataset Property", 1),
    Rows::Row<&Cy_ListBox::get_codecolumn, &Cy_ListBox::set_codecolumn>("codecolumn", 0, 38, "", "", kCategoryBind,
                                                                        "Code Column Property", 1),
    Rows::Row<&Cy_ListBox::get_datacolumn, &Cy_ListBox::set_datacolumn>("datacolumn", 0, 38, "", "", kCategoryBind,
                                                                        "Data Column Property", 1),
    Rows::Row<&Cy_ListBox::get_itemheight, &Cy_ListBox::set_itemheight>(
        "itemheight", kStyleRow, 0, "Scalar", "18", kCategoryStyle, "ItemHeight Property", 1, &g_Unit_Size),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, itembackground, kPlainStyleRow, 15, "Background", "", kCategoryStyle,
                    "ItemBackGround Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, itemgradation, kPlainStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "ItemGradation Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, itemborder, kPlainStyleRow, 13, "Border", "", kCategoryStyle,
                    "ItemBorder Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, itembordertype, kPlainStyleRow, 100, "BorderType", "", kCategoryStyle,
                    "ItemBorderType Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, itempadding, kPlainStyleRow, 100, "Padding", "", kCategoryStyle,
                    "ItemPadding Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, color, kPlainStyleRow, 9, "Color", "", kCategoryStyle,
                    "Font Color Property", 1),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ListBox, font, kPlainStyleRow, 8, "Font", "", kCategoryStyle, "Font Property", 1),
    Rows::Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kPlainStyleRow, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    Rows::Row<&Cy_ListBox::get_itemaccessibility, &Cy_ListBox::set_itemaccessibility>(
        "itemaccessibility", kPlainStyleRow, 100, "Accessibility", "", kCategoryStyle, "Item Accessibility Property",
        1, nullptr, 0),
    EventRow<&Cy_ListBox::onhscroll, "onhscroll">("onhscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<&Cy_ListBox::onvscroll, "onvscroll">("onvscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<&Cy_ListBox::onitemchanged, "onitemchanged">("onitemchanged(obj:Object,e:lumetra.ItemChangeEventInfo)"),
    EventRow<&Cy_ListBox::canitemchange, "canitemchange">("canitemchange(obj:Object,e:lumetra.ItemChangeEventInfo)"),
    EventRow<&Cy_ListBox::onitemclick, "onitemclick">("onitemclick(obj:Object,e:lumetra.ListBoxClickEventInfo)"),
    EventRow<&Cy_ListBox::onitemdblclick, "onitemdblclick">(
        "onitemdblclick(obj:Object,e:lumetra.ListBoxClickEventInfo)"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onmouseenter, "onmouseenter">("onmouseenter(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">(
        "onlbuttondown(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseleave, "onmouseleave">("onmouseleave(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">(
        "onrbuttondown(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.ListBoxMouseEventInfo)"),
    EventRow<&Cy_Component::ondrag, "ondrag">("ondrag(obj:Object, e:lumetra.ListBoxDragEventInfo)"),
    EventRow<&Cy_Component::ondragenter, "ondragenter">("ondragenter(obj:Object, e:lumetra.ListBoxDragEventInfo)"),
    EventRow<&Cy_Component::ondragmove, "ondragmove">("ondragmove(obj:Object, e:lumetra.ListBoxDragEventInfo)"),
    EventRow<&Cy_Component::ondragleave, "ondragleave">("ondragleave(obj:Object, e:lumetra.ListBoxDragEventInfo)"),
    EventRow<&Cy_Component::ondrop, "ondrop">("ondrop(obj:Object, e:lumetra.ListBoxDragEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ListBox>::methods[11] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_getCount>("getCount", "getCount()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_getSelect>("getSelect", "getSelect(nIndex)", 1, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_getSelectedCount>("getSelectedCount", "getSelectedCount()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_ListBox::method_setSelect>("setSelect", "setSelect(nIndex,bSelect)", 2, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_nothing>("getSelectedItems", "getSelectedItems()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_nothing>("clearSelect", "clearSelect()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_nothing>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_ListBox::method_nothing>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ListBox>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ListBox>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_SELECT_DISABLE_READONLY};

using Cy_ListBoxMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBox, Cy_ListBoxMapBases, Cy_ScriptTable<Cy_ListBox>::properties,
                         Cy_ScriptTable<Cy_ListBox>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ListBox, Cy_ScriptTable<Cy_ListBox>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ListBox, Cy_ScriptTable<Cy_ListBox>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_ListBox::Cy_ListBox()
{
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
    m_value.SetNULL();
    scrollType = new Cy_Enum(this, &g_Enum_ScrollType);
    if (scrollType)
        (void)scrollType->SetEnum(Cy_XString("autoboth"));
    text = Cy_XString();
}

Cy_ListBox::~Cy_ListBox()
{
    m_selected.clear();
    m_kept.clear();
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

namespace {

// The bar's "onscroll" event object, made when missing.
Cy_EventObject* ScrollEventOf(Cy_ScrollBar* bar)
{
    if (!bar)
        return nullptr;
    Cy_Variant value;
    (void)bar->GetProperty(Cy_XString("onscroll"), value);
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

}  // namespace

int32_t Cy_ListBox::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerNcComponent::OnCreateCanvas(made, parent);
    if (Cy_EventObject* event = ScrollEventOf(hscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_ListBox::OnHScroll));
    if (Cy_EventObject* event = ScrollEventOf(vscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_ListBox::OnVScroll));
    return result;
}

int32_t Cy_ListBox::OnDestroyCanvas(Cy_Object* made)
{
    for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
        if (Cy_EventObject* event = ScrollEventOf(bar))
            event->RemoveHandler(this);
    return Cy_ContainerNcComponent::OnDestroyCanvas(made);
}

Cy_Canvas* Cy_ListBox::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

int32_t Cy_ListBox::OnCreated()
{
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    const int32_t result = Cy_ContainerNcComponent::OnCreated();
    // The bars exist by now whatever order the canvases were made in.
    if (Cy_EventObject* event = ScrollEventOf(hscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_ListBox::OnHScroll));
    if (Cy_EventObject* event = ScrollEventOf(vscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_ListBox::OnVScroll));
    // A form dataset named before the form held it is looked up again.
    if (!m_innerDataset && !m_innerSource.Deref().IsEmptyOrNull())
        (void)BindInnerDataset();
    (void)ResetBindExprInfo();
    // The loaded value wins over a loaded index when an item has it.
    if (!m_value.IsEmptyOrNull() && m_innerDataset) {
        const int row = GetItemIndex(m_value);
        if (row >= 0) {
            (void)ChangeIndex(row);
            Redraw(4);
            return result;
        }
        m_index = -1;
        Redraw(4);
    } else if (m_value.IsEmptyOrNull() && m_index != -1) {
        (void)ChangeIndex(m_index);
        Redraw(4);
    }
    (void)RecalcLayout(4);
    return result;
}

void Cy_ListBox::OnDestroy()
{
    scrollType.Release();
    m_readonly.Clear();
    ReleaseItemBinding();
    m_itemheight.Destroy();
    DestroyItemStyles();
    cy_widget_events::ReleaseEvents({&onhscroll, &onvscroll, &onitemchanged, &onitemclick, &onitemdblclick,
                                     &canitemchange});
    ClearImageList();
    Cy_ContainerNcComponent::OnDestroy();
}

Cy_EventObject* Cy_ListBox::GetEventObject(const Cy_XString& name)
{
    struct Own {
        const char* name;
        Cy_ObjectPtrT<Cy_EventObject> Cy_ListBox::*slot;
    };
    static constexpr Own kOwn[] = {
        {"onhscroll", &Cy_ListBox::onhscroll},         {"onvscroll", &Cy_ListBox::onvscroll},
        {"onitemchanged", &Cy_ListBox::onitemchanged}, {"onitemclick", &Cy_ListBox::onitemclick},
        {"onitemdblclick", &Cy_ListBox::onitemdblclick}, {"canitemchange", &Cy_ListBox::canitemchange},
    };
    for (const Own& own : kOwn)
        if (name == own.name)
            return MadeEventObject(this->*own.slot, own.name);
    if (name == "onclick")
        return RequestEventObject(&Cy_Component::onclick, "onclick");
    if (name == "ondblclick")
        return RequestEventObject(&Cy_Component::ondblclick, "ondblclick");
    if (name == "onmousewheel")
        return RequestEventObject(&Cy_Component::onmousewheel, "onmousewheel");
    return Cy_ContainerNcComponent::GetEventObject(name);
}

// --- items ---------------------------------------------------------------------------------

Cy_XString Cy_ListBox::CellText(int row, const Cy_XString& name) const
{
    Cy_Variant cell;
    if (!m_innerDataset || !m_innerDataset->GetColumn(row, m_innerDataset->GetColIndex(name), cell, -1))
        return Cy_XString();
    if (cell.IsEmptyOrNull())
        return Cy_XString();
    Cy_XString shown = cell.Deref().ToString();
    return shown == "undefined" ? Cy_XString() : shown;
}

Cy_XString Cy_ListBox::GetItemText(int row) const
{
    if (!m_dataColumn.IsEmpty())
        return CellText(row, m_dataColumn);
    if (!m_codeColumn.IsEmpty())
        return CellText(row, m_codeColumn);
    return Cy_XString();
}

Cy_Variant Cy_ListBox::GetItemValue(int row) const
{
    Cy_Variant cell;
    cell.SetNULL();
    const Cy_XString& name = !m_codeColumn.IsEmpty() ? m_codeColumn : m_dataColumn;
    if (!m_innerDataset || name.IsEmpty())
        return cell;
    if (!m_innerDataset->GetColumn(row, m_innerDataset->GetColIndex(name), cell, -1))
        cell.SetNULL();
    return cell;
}

int Cy_ListBox::GetItemIndex(const Cy_Variant& value) const
{
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (CyVariantCompare(GetItemValue(row), value.Deref()) == 0)
            return row;
    return -1;
}

// --- the value, the index and the bound column ----------------------------------------------

int Cy_ListBox::WriteColumn(const Cy_Variant& value)
{
    Cy_Variant written(value);
    return ChangePropertyValue(Cy_XString("value"), written) == -1 ? -1 : 0;
}

void Cy_ListBox::ClearSelection()
{
    const Cy_Variant before(m_value);
    const int beforeIndex = m_index;
    m_index = -1;
    m_value.SetNULL();
    if (WriteColumn(m_value) == -1) {
        m_value = before;
        m_index = beforeIndex;
    }
}

int Cy_ListBox::ChangeIndex(int row)
{
    if (row < 0) {
        const Cy_Variant before(m_value);
        const int beforeIndex = m_index;
        m_index = -1;
        m_value.SetNULL();
        if (WriteColumn(m_value) == -1) {
            m_value = before;
            m_index = beforeIndex;
            return -1;
        }
        return 0;
    }
    if (row >= GetItemCount())
        return -1;
    const Cy_Variant before(m_value);
    const int beforeIndex = m_index;
    m_index = row;
    m_value = GetItemValue(row);
    // A column that refuses the value leaves the list box as it was.
    if (WriteColumn(m_value) == -1) {
        m_value = before;
        m_index = beforeIndex;
        return -1;
    }
    if (KeepRowInView(row))
        Redraw(4);
    return 0;
}

int32_t Cy_ListBox::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_ListBox::set_value(const Cy_Variant& given)
{
    const Cy_Variant value(given.Deref());
    if (IsInit()) {
        m_value = value;
        return 0;
    }
    // Values of one text are one value here: 1 over "1" changes nothing.
    if (value.ToString() == m_value.ToString())
        return 0;
    if (!m_innerDataset) {
        m_value = value;
        return 0;
    }
    const int row = GetItemIndex(value);
    if (row >= 0) {
        (void)ChangeIndex(row);
    } else {
        // An unknown value is kept and written; no item shows it.
        const Cy_Variant before(m_value);
        m_value = value;
        if (WriteColumn(m_value) == -1)
            m_value = before;
        else
            m_index = -1;
    }
    Redraw(4);
    return 0;
}

int32_t Cy_ListBox::get_text(Cy_Variant& out)
{
    if (IsInit() || m_index < 0 || m_index >= GetItemCount() || (m_dataColumn.IsEmpty() && m_codeColumn.IsEmpty())) {
        out.Set(text);
        return 0;
    }
    out.Set(GetItemText(m_index));
    return 0;
}

int32_t Cy_ListBox::get_index(Cy_Variant& out)
{
    out.Set(int32_t(m_innerDataset ? m_index : -1));
    return 0;
}

int32_t Cy_ListBox::set_index(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    const bool emptyText = value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty();
    const int row = emptyText ? -1 : value.ToInt32();
    if (IsInit()) {
        m_index = row;
        return 0;
    }
    (void)ChangeIndex(row);
    Redraw(4);
    return 0;
}

int32_t Cy_ListBox::get_multiselect(Cy_Variant& out)
{
    out.SetBoolean(m_multiselect);
    return 0;
}

int32_t Cy_ListBox::set_multiselect(const Cy_Variant& value)
{
    m_multiselect = value.Deref().ToBoolean() == 1 ? 1 : 0;
    return 0;
}

int32_t Cy_ListBox::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(IsReadonlySet());
    return 0;
}

int32_t Cy_ListBox::set_readonly(const Cy_Variant& value)
{
    if (CyWriteReadonly(*this, m_readonly, value) && !IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_ListBox::get_innerdataset(Cy_Variant& out)
{
    out = m_innerSource;
    return 0;
}

int32_t Cy_ListBox::set_innerdataset(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    const bool same = value.GetTag() == m_innerSource.GetTag() &&
                      (value.GetTag() == CY_VT_OBJECT ? value.ToObject() == m_innerSource.ToObject()
                                                      : CyVariantCompare(value, m_innerSource) == 0);
    if (!same) {
        m_innerSource = value;
        (void)BindInnerDataset();
        if (!IsInit())
            (void)ResetBindExprInfo();
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_ListBox::get_codecolumn(Cy_Variant& out)
{
    out.Set(m_codeColumn);
    return 0;
}

int32_t Cy_ListBox::set_codecolumn(const Cy_Variant& value)
{
    m_codeColumn = value.Deref().ToString();
    (void)BindInnerDataset();
    return 0;
}

int32_t Cy_ListBox::get_datacolumn(Cy_Variant& out)
{
    out.Set(m_dataColumn);
    return 0;
}

int32_t Cy_ListBox::set_datacolumn(const Cy_Variant& value)
{
    m_dataColumn = value.Deref().ToString();
    (void)BindInnerDataset();
    return 0;
}

// --- binding the inner dataset ---------------------------------------------------------------

int Cy_ListBox::BindInnerDataset()
{
    ReleaseInnerDataset();
    // Flags of another dataset's rows mean nothing here.
    m_selected.clear();
    m_kept.clear();
    m_arraysMade = false;
    const int taken = TakeInnerDataset();
    if (taken <= 0)
        return taken;
    if (ItemColumnsFound() && !IsInit()) {
        ClearSelection();
        Redraw(4);
    }
    return 0;
}

int32_t Cy_ListBox::OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag)
{
    (void)Cy_ContainerNcComponent::OnChangeStyleValue(name, value, flag);
    return InitBindExpr();
}

Cy_Object* Cy_ListBox::GetBindDataset()
{
    return m_innerSource.Deref().ToObject() ? m_innerDataset.Get() : nullptr;
}

// --- the inner dataset's notifications --------------------------------------------------------

namespace {

// The value matched again after the rows changed (load, column, row set).
void SyncIndexWithValue(Cy_ListBox& box, int32_t& index, const Cy_Variant& value)
{
    if (!value.IsEmptyOrNull() && box.GetInnerDataset()) {
        index = box.GetItemIndex(value);
        if (index >= 0) {
            (void)box.RecalcLayout(4);
            box.Redraw(4);
            return;
        }
        box.Redraw(4);
    } else if (value.IsEmptyOrNull() && index != -1) {
        (void)box.ChangeIndex(index);
        (void)box.RecalcLayout(4);
        box.Redraw(4);
    }
    (void)box.RecalcLayout(4);
}

}  // namespace

int32_t Cy_ListBox::OnLoad(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    FitArrays();
    SyncIndexWithValue(*this, m_index, m_value);
    return 0;
}

int32_t Cy_ListBox::OnColumnChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    SyncIndexWithValue(*this, m_index, m_value);
    return 0;
}

int32_t Cy_ListBox::OnRowsetChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    // A reload or a filter keeps the flags of the rows that stay.
    FitArrays();
    SyncIndexWithValue(*this, m_index, m_value);
    return 0;
}

int32_t Cy_ListBox::OnRowPosChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    InvalidateList();
    Redraw(4);
    return 0;
}

int32_t Cy_ListBox::OnValueChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    Redraw(4);
    return 0;
}

int32_t Cy_ListBox::CanColumnChange(const Cy_Object*, Cy_Object*)
{
    return 1;
}

int32_t Cy_ListBox::CanRowPosChange(const Cy_Object*, Cy_Object*)
{
    return 1;
}

Cy_Variant Cy_ListBox::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

int Cy_ListBox::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    Cy_Variant cell;
    cell.SetNULL();
    if (dataset && dataset->IsInstanceOf(Cy_Dataset::_TypeCode()))
        (void)static_cast<Cy_Dataset*>(dataset)->GetColumn(row, column, cell, -1);
    // The column is never written back from here.
    if (cell.ToString() != m_value.ToString()) {
        m_value = cell;
        m_index = GetItemIndex(m_value);
        Redraw(4);
        Scroll2Index();
    }
    return 0;
}

void Cy_ListBox::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

// --- the per-row arrays ---------------------------------------------------------------------

void Cy_ListBox::InvalidateList()
{
    const size_t count = size_t(GetItemCount());
    m_selected.assign(count, 0);
    m_kept.assign(count, 0);
    m_arraysMade = true;
}

void Cy_ListBox::FitArrays()
{
    if (!m_arraysMade) {
        InvalidateList();
        return;
    }
    const size_t count = size_t(GetItemCount());
    m_selected.resize(count, 0);
    m_kept.resize(count, 0);
}

int Cy_ListBox::Flag(const std::vector<int32_t>& flags, int row) const
{
    return row >= 0 && size_t(row) < flags.size() ? flags[size_t(row)] : 0;
}

void Cy_ListBox::SetFlag(std::vector<int32_t>& flags, int row, int32_t value)
{
    if (row >= 0 && size_t(row) < flags.size())
        flags[size_t(row)] = value;
}

int Cy_ListBox::IsSelected(int row)
{
    if (!m_multiselect)
        return row >= 0 && row == m_index ? 1 : 0;
    FitArrays();
    return Flag(m_selected, row) == 1 ? 1 : 0;
}

int Cy_ListBox::GetSelectedCount()
{
    if (!m_multiselect)
        return m_index >= 0 ? 1 : 0;
    FitArrays();
    int count = 0;
    for (const int32_t flag : m_selected)
        count += flag == 1;
    return count;
}

void Cy_ListBox::SetSelect(int row, int select)
{
    if (m_multiselect) {
        FitArrays();
        if (row >= 0 && row < GetItemCount())
            SetFlag(m_selected, row, select);
    } else if (select == 1) {
        (void)ChangeIndex(row);
    } else {
        ClearSelection();
    }
    Redraw(4);
}

void Cy_ListBox::SetSelectAll(int select)
{
    if (m_multiselect) {
        FitArrays();
        std::fill(m_selected.begin(), m_selected.end(), select);
    } else if (!select) {
        ClearSelection();
    }
}

// --- script methods -----------------------------------------------------------------------------

int32_t Cy_ListBox::method_getCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetItemCount()));
    return 0;
}

int32_t Cy_ListBox::method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return -1;
    result.SetBoolean(IsSelected(args[0].Deref().ToInt32()));
    return 0;
}

int32_t Cy_ListBox::method_getSelectedCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetSelectedCount()));
    return 0;
}

int32_t Cy_ListBox::method_isAboveSelected(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(m_mouseOverIndex >= 0 && IsSelected(m_mouseOverIndex));
    return 0;
}

int32_t Cy_ListBox::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return -1;
    SetSelect(args[0].Deref().ToInt32(), args[1].Deref().ToBoolean() == 1 ? 1 : 0);
    return 0;
}

int32_t Cy_ListBox::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(WriteColumn(m_value) == 0 ? 1 : 0);
    return 0;
}

int32_t Cy_ListBox::method_nothing(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// --- style values ---------------------------------------------------------------------------------

Cy_BindExprProperty* Cy_ListBox::ItemHolder(int slot)
{
    switch (slot) {
    case kColor: return &m_itemcolor;
    case kFont: return &m_itemfont;
    case kBackground: return &m_itembackground;
    case kGradation: return &m_itemgradation;
    case kBorder: return &m_itemborder;
    case kBorderType: return &m_itembordertype;
    case kPadding: return &m_itempadding;
    default: return &m_itemaccessibility;
    }
}

Cy_PropertyValue_Interface* Cy_ListBox::NewItemValue(int slot, Cy_VisualObject* owner)
{
    switch (slot) {
    case kColor: return new Cy_Color(owner);
    case kFont: return new Cy_Font(owner);
    case kBackground: return new Cy_BackGround(owner);
    case kGradation: return new Cy_Gradations(owner);
    case kBorder: return new Cy_Border(owner);
    case kBorderType: return new Cy_BorderType(owner);
    case kPadding: return new Cy_Padding(owner);
    default: {
        // The accessibility value class is reached through the style table.
        Cy_ClassObjectBase* made = GetStyleInnerClass(GetStyleInnerClassIdx("Accessibility"));
        auto* value = made ? dynamic_cast<Cy_PropertyValue_Interface*>(made->CreateInstanceObject()) : nullptr;
        (void)owner;
        return value;
    }
    }
}

int32_t Cy_ListBox::GetItemStyle(int slot, Cy_Variant& out)
{
    Cy_BindExprProperty* holder = ItemHolder(slot);
    if (holder->isBindPrefix() > 0 || holder->isExprPrefix() > 0) {
        out.Set(holder->GetSetValue());
        return 0;
    }
    Cy_Object* value = holder->IsNotNull() ? holder->GetObject() : holder->InitNewObject(this, NewItemValue(slot, this));
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_ListBox::SetItemStyle(int slot, const Cy_Variant& value)
{
    Cy_BindExprProperty* holder = ItemHolder(slot);
    if (value.IsNull()) {
        holder->Destroy();
    } else {
        if (!holder->IsNotNull())
            (void)holder->InitNewObject(this, NewItemValue(slot, this));
        (void)holder->SetValue(value);
    }
    if (!IsInit()) {
        holder->InitBindExpr(this);
        Redraw(4);
    }
    return 0;
}

#define CY_DEFINE_LISTBOX_ITEM_STYLE(name, slot)                                                     \
    int32_t Cy_ListBox::get_##name(Cy_Variant& out) { return GetItemStyle(slot, out); }             \
    int32_t Cy_ListBox::set_##name(const Cy_Variant& value) { return SetItemStyle(slot, value); }
CY_DEFINE_LISTBOX_ITEM_STYLE(color, kColor)
CY_DEFINE_LISTBOX_ITEM_STYLE(font, kFont)
CY_DEFINE_LISTBOX_ITEM_STYLE(itembackground, kBackground)
CY_DEFINE_LISTBOX_ITEM_STYLE(itemgradation, kGradation)
CY_DEFINE_LISTBOX_ITEM_STYLE(itemborder, kBorder)
CY_DEFINE_LISTBOX_ITEM_STYLE(itembordertype, kBorderType)
CY_DEFINE_LISTBOX_ITEM_STYLE(itempadding, kPadding)
CY_DEFINE_LISTBOX_ITEM_STYLE(itemaccessibility, kAccessibility)
#undef CY_DEFINE_LISTBOX_ITEM_STYLE

int32_t Cy_ListBox::get_itemheight(Cy_Variant& out)
{
    Cy_Object* value = m_itemheight.IsNotNull() ? m_itemheight.GetObject()
                                                : m_itemheight.InitNewObject(this, new Cy_Scalar(this));
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_ListBox::set_itemheight(const Cy_Variant& value)
{
    if (value.IsNull()) {
        m_itemheight.Destroy();
    } else {
        if (!m_itemheight.IsNotNull())
            (void)m_itemheight.InitNewObject(this, new Cy_Scalar(this));
        (void)m_itemheight.SetValue(value);
    }
    (void)RecalcLayout(4);
    return 0;
}

void Cy_ListBox::ReferItemStylesTo(Cy_VisualObject* owner)
{
    for (Cy_StyleProperty* holder :
         {static_cast<Cy_StyleProperty*>(&m_itemcolor), static_cast<Cy_StyleProperty*>(&m_itemfont),
          static_cast<Cy_StyleProperty*>(&m_itembackground), static_cast<Cy_StyleProperty*>(&m_itemgradation),
          static_cast<Cy_StyleProperty*>(&m_itemborder), static_cast<Cy_StyleProperty*>(&m_itembordertype),
          static_cast<Cy_StyleProperty*>(&m_itempadding), static_cast<Cy_StyleProperty*>(&m_itemaccessibility),
          &m_itemheight, &opacity})
        (void)holder->InitRefComponent(owner);
}

// --- accessibility --------------------------------------------------------------------------------

int Cy_ListBox::GetAccessibleRole(int child)
{
    return child <= 0 ? kRoleList : kRoleListItem;
}

int Cy_ListBox::GetAccessibleChildCount()
{
    return Cy_ContainerNcComponent::GetAccessibleChildCount() == -1 ? 0 : GetItemCount();
}

int Cy_ListBox::GetAccessibleState(int child)
{
    int state = Cy_ContainerNcComponent::GetAccessibleState(child);
    if (child <= 0)
        return state;
    const int row = child - 1;
    state |= m_multiselect ? kStateMultiSelectable : kStateSelectable;
    if (IsSelected(row) || IsControl())
        state |= kStateSelected;
    if (IsVisible() && canvas && canvas->GetRootWindow()) {
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        Cy_ScrollEventInfo info;
        int p = 0;
        if (vscrollbar) {
            (void)vscrollbar->GetScrollInfo(info);
            p = std::max(0, info.pos);
        }
        const int bottom = client.top - p + (row + 1) * GetItemHeight();
        if (bottom < 0 || bottom > client.bottom)
            state |= kStateInvisible;
    }
    return state;
}

int Cy_ListBox::AccessibleHitTest(int x, int y)
{
    const int row = Pos2Index(Window2Component(Cy_Point(x, y)), 1);
    return row >= 0 && row < GetItemCount() ? row + 1 : 0;
}

int Cy_ListBox::AccessibleDoDefaultAction(int child)
{
    SetSelect(child - 1, 1);
    return 0;
}

int Cy_ListBox::GetAccessibleSelection(Cy_VariantArray& selection)
{
    if (!m_multiselect) {
        if (m_index < 0)
            return -1;
        (void)selection.Add(Cy_Variant(int32_t(m_index + 1)));
        return 1;
    }
    if (!m_arraysMade)
        return -1;
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (Flag(m_selected, row) == 1)
            (void)selection.Add(Cy_Variant(int32_t(row + 1)));
    return count;
}

namespace {

const Cy_Accessibility* AccessibilityIn(const Cy_Variant& value)
{
    const Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Accessibility::_TypeCode()) && !object->ChkDefault()
               ? static_cast<const Cy_Accessibility*>(object)
               : nullptr;
}

// An item whose accessibility says to describe nothing of it ("none" or
// "child") or is switched off has neither name nor description.
bool IsSilenced(const Cy_Accessibility& value)
{
    Cy_Variant enable;
    (void)value.get_enable(enable);
    return value.GetDescLevel() == 0 || value.GetDescLevel() == 2 || enable.ToInt32() == 0;
}

}  // namespace

const Cy_Accessibility* Cy_ListBox::RowAccessibility(int row, Cy_Variant& keep)
{
    keep.Clear();
    if (m_itemaccessibility.IsNotNull() || m_itemaccessibility.isSetBindExpr())
        keep = m_itemaccessibility.GetRealValue(this, row, 0);
    if (const Cy_Accessibility* value = AccessibilityIn(keep))
        return value;
    // A bind or an expression may give the value's text.
    if (keep.Deref().GetTag() == CY_VT_STRING && !keep.Deref().ToString().IsEmpty()) {
        Cy_ObjectPtrT<Cy_Accessibility> made(new Cy_Accessibility);
        if (made->Load(keep.Deref().ToString(), Cy_XString(" ")) == 0) {
            keep.SetObject(made.Get(), 0);
            return AccessibilityIn(keep);
        }
    }
    keep.Clear();
    (void)GetStyleValue(m_itemaccessibility, Cy_XString("itemaccessibility"), keep, 1, nullptr);
    return AccessibilityIn(keep);
}

Cy_XString Cy_ListBox::GetAccessibleName(int child)
{
    if (child <= 0)
        return Cy_ContainerNcComponent::GetAccessibleName(child);
    Cy_Variant keep;
    if (const Cy_Accessibility* value = RowAccessibility(child - 1, keep)) {
        if (IsSilenced(*value))
            return Cy_XString();
        if (Cy_XString label = value->GetLabel(); !label.IsEmpty())
            return label;
    }
    const Cy_XString shown = GetItemText(child - 1);
    return shown.IsEmpty() ? GetItemValue(child - 1).ToString() : shown;
}

Cy_XString Cy_ListBox::GetAccessibleDescription(int child)
{
    if (child <= 0)
        return Cy_ContainerNcComponent::GetAccessibleDescription(child);
    Cy_Variant keep;
    if (const Cy_Accessibility* value = RowAccessibility(child - 1, keep)) {
        if (IsSilenced(*value))
            return Cy_XString();
        if (Cy_XString description = value->GetDescription(0); !description.IsEmpty())
            return description;
    }
    Cy_Variant tip;
    (void)get_tooltiptext(tip);
    return tip.ToString();
}

int Cy_ListBox::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (child <= 0)
        return Cy_ContainerNcComponent::AccessibleLocation(child, rect);
    rect = Cy_Rect();
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return 0;
    // The client area where the root window shows it, less the padding.
    Cy_Rect padded;
    (void)GetClientRect(padded, CY_COORD_ROOTWINDOW);
    (void)GetRectDeflatePadding(padded, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"), 1);
    Cy_ScrollEventInfo horizontal, vertical;
    if (hscrollbar)
        (void)hscrollbar->GetScrollInfo(horizontal);
    if (vscrollbar)
        (void)vscrollbar->GetScrollInfo(vertical);
    const int h = GetItemHeight();
    Cy_Rect item = padded;
    item.left -= std::max(0, horizontal.pos);
    item.right -= std::max(0, horizontal.pos);
    if (hscrollbar && hscrollbar->IsEnabled())
        item.right += std::max(0, horizontal.max - horizontal.min);
    item.top = padded.top - std::max(0, vertical.pos) + (child - 1) * h;
    item.bottom = item.top + h;
    if (item.bottom > padded.top && item.top <= padded.bottom)
        rect = item;
    return 0;
}

// --- helpers ------------------------------------------------------------------------------------------

void Cy_ListBox::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}
