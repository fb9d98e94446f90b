// The radio group's class, its script surface as rows, its style and item
// style values, the items read from the inner dataset, the binding of that
// dataset, the selection (`index` and `value`) with the bound column, and
// what accessibility clients ask. Input is in Cy_RadioInput.cpp, layout and
// painting in Cy_RadioPaint.cpp.
#include "lumwidgets/Button/Cy_Radio.h"

#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

// Implements a group of radio items whose rows come from an inner dataset: one column supplies
// each item's code, another its text. BindInnerDataset finds the dataset and its columns, and the
// item readers then look cells up by row. The selection is held twice, as `m_index` and `m_value`;
// the value is the lasting half, and the index is looked up again from it whenever the dataset
// changes. User and script changes go through OfferValue, which puts the new value to the bound
// column, while NotifyBindColumn takes a column's change without offering it back. While the radio
// is initialising, setters mostly just store, and OnCreate, OnCreated and OnLoad bring value,
// index and item styles into agreement afterwards.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Radio, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_RadioDirection(2, "horizontal", 0, 0, "vertical", 1, 0);

namespace {

constexpr uint32_t kEventFocus = 0x8005;
constexpr int kStateChecked = 0x10;
constexpr int kNotReadonly = 131;
// A dataset definition given as text is read only up to this size.
constexpr int kMaxDefinitionBytes = 16 << 20;

// A slot number ties a `button...` or `textpadding` accessor to the value class that
// MakeStyleValue creates for it. A new style needs an entry here, a case there, an accessor line,
// a property row and a place in the OnDestroy list.
enum StyleSlot {
    ButtonImage,
    ButtonAlign,
    TextPadding,
    ButtonBorder,
    ButtonSize,
    ButtonBackground,
    ButtonGradation,
    ButtonColor,
    ButtonBackgroundImageMode,
};

// The same scheme for the styles that can differ from item to item. GetItemSlot picks the value
// class by these numbers, and their holders are bind/expression holders instead of plain style
// holders.
enum ItemSlot {
    ItemBackground,
    ItemColor,
    ItemFont,
    ItemGradation,
    ItemBorder,
    ItemBorderType,
    ItemPadding,
    ItemAccessibility,
};

using namespace cy_widget_style_rows;

constexpr int32_t kCategoryData = 4;
constexpr uint32_t kItemStyleRow = 0xE;

// A cell's text as an item shows it: "undefined" reads as nothing.
Cy_XString CellText(const Cy_Variant& cell)
{
    // The test is made on the converted text, so a cell that really holds the word "undefined" is
    // shown blank as well.
    Cy_XString text = cell.Deref().ToString();
    if (text == "undefined")
        return Cy_XString();
    return text;
}

// The itemaccessibility row keeps the numbers 0 and 0.
constexpr _MAP_OBJPROP_INFO WithPropertyIdZero(_MAP_OBJPROP_INFO row)
{
    // The row arrives by value, so only this copy changes, and the function stays usable inside
    // the constexpr table.
    row.info.propertyId = 0;
    return row;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Radio> {
    // The bound has to match the number of rows in the definition. A row too many does not
    // compile, but a bound left too large compiles and fills the tail with zeroed entries, so
    // raise it together with the rows.
    static const _MAP_OBJPROP_INFO properties[41];
    static const _MAP_OBJMETHOD_INFO methods[5];
    // Not const, unlike the two tables above, because the rows are sorted in place.
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[7];
};

// `color` and `font` are item styles here, kept in `itemcolor` and `itemfont`, although their
// script names lack the "item" prefix. `text` has a getter only, so scripts can read it but not
// set it.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Radio>::properties[41] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttoncolor, 9, "Color", "", "Button Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonimage, 7, "Picture", "", "Button Image Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonalign, 100, "Align", "left middle", "Button Align Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonborder, 100, "LineType", "1px solid black",
                    "Button Border Property", 2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonsize, 0, "Scalar", "13", "Button Size Property", 1,
                    &g_Unit_Size),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, textpadding, 100, "Padding", "8 2 8 2", "Text Padding Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonbackground, 100, "Background", "#00000000",
                    "Button Background Property", 2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttongradation, 100, "Gradations", "", "Button Gradation Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Radio, buttonbackgroundimagemode, 21, "Enum", "",
                    "ButtonBackgroundImageMode Property", 0, &g_Enum_BackgroundImageMode),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow, 100, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 0),
    CY_ACCESSOR_ROW(Row, Cy_Radio, itembackground, kItemStyleRow, 100, "Background", "", kCategoryStyle,
                    "Item Background Property", 1),
    Row<&Cy_Radio::get_color, &Cy_Radio::set_color>("color", kItemStyleRow, 9, "Color", "", kCategoryStyle,
                                                    "Color Property", 1),
    Row<&Cy_Radio::get_font, &Cy_Radio::set_font>("font", kItemStyleRow, 8, "Font", "", kCategoryStyle,
                                                  "Font Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Radio, itemgradation, kItemStyleRow, 100, "Gradations", "", kCategoryStyle,
                    "Item Gradation Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Radio, itemborder, kItemStyleRow, 100, "Border", "", kCategoryStyle,
                    "Item Border Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Radio, itembordertype, kItemStyleRow, 100, "BorderType", "", kCategoryStyle,
                    "Item Bordertype Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Radio, itempadding, kItemStyleRow, 100, "Padding", "", kCategoryStyle,
                    "Item Padding Property", 1),
    Row<&Cy_Radio::get_columncount, &Cy_Radio::set_columncount>("columncount", 0, 0, "", "0", kCategoryText,
                                                                "Columncount Property", 1),
    Row<&Cy_Radio::get_rowcount, &Cy_Radio::set_rowcount>("rowcount", 0, 0, "", "0", kCategoryText,
                                                          "Rowcount Property", 1),
    Row<&Cy_Radio::get_index, &Cy_Radio::set_index>("index", 0x100, 0, "", "-1", kCategoryText, "Index Property", 1),
    Row<&Cy_Radio::get_innerdataset, &Cy_Radio::set_innerdataset>("innerdataset", 0x2000, 107, "", "", kCategoryData,
                                                                  "Innerdataset Property", 1),
    Row<&Cy_Radio::get_codecolumn, &Cy_Radio::set_codecolumn>("codecolumn", 0, 38, "", "", kCategoryData,
                                                              "Codecolumn Property", 1),
    Row<&Cy_Radio::get_datacolumn, &Cy_Radio::set_datacolumn>("datacolumn", 0, 38, "", "", kCategoryData,
                                                              "Datacolumn Property", 1),
    Row<&Cy_Radio::get_value, &Cy_Radio::set_value>("value", 0x100, 5, "", "", kCategoryText, "Value Property", 1),
    Row<&Cy_Radio::get_text>("text", 0x40, 1, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_Radio::get_readonly, &Cy_Radio::set_readonly>("readonly", 0, 2, "", "false", kCategoryBehaviour,
                                                          "Readonly Property", 1),
    Row<&Cy_Radio::get_direction, &Cy_Radio::set_direction>("direction", 0x2000, 21, "", "horizontal", kCategoryText,
                                                            "Direction Property", 1, &g_Enum_RadioDirection),
    WithPropertyIdZero(CY_ACCESSOR_ROW(Row, Cy_Radio, itemaccessibility, kItemStyleRow, 100, "Accessibility", "",
                                       kCategoryStyle, "Item Accessibility Property", 1)),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Radio::onitemclick, "onitemclick">("onitemclick(obj:Object,e:lumetra.RadioMouseEventInfo)"),
    EventRow<&Cy_Radio::onitemchanged, "onitemchanged">("onitemchanged(obj:Object,e:lumetra.ItemChangeEventInfo)"),
    EventRow<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.RadioMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.RadioMouseEventInfo)"),
    EventRow<&Cy_Radio::canitemchange, "canitemchange">("canitemchange(obj:Object,e:lumetra.ItemChangeEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Radio>::methods[5] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Radio::method_getCount>("getCount", "getCount()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Radio::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Radio::method_getInnerDataset>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Radio::method_setInnerDataset>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Radio>::status[5] = {
    cy_status_rows::kDisabled,
    cy_status_rows::kFocused,
    cy_status_rows::kMouseMove,
    cy_status_rows::kSelected,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Radio>::pseudo[7] = {
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kPushed,
    cy_pseudo_rows::kReadOnly,
    cy_pseudo_rows::kEnd,
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Radio, Cy_Component, Cy_ScriptTable<Cy_Radio>::properties,
                         Cy_ScriptTable<Cy_Radio>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Radio, Cy_ScriptTable<Cy_Radio>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Radio, Cy_ScriptTable<Cy_Radio>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Radio::Cy_Radio()
    : Cy_ItemBindExpr(Cy_ButtonRules{
          .released = kReleased, .pressed = kPressed, .hoverNeedsMessage = 0, .styleRedrawsWhileInit = 0})
{
    text = Cy_XString("");
    // Current and previous state start equal, so the pair does not look like a change before
    // anything has set `readonly`.
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
}

// OnDestroy is run from here whether or not it has run before, so everything in it has to tolerate
// fields that are already empty. The parent is cleared last, which leaves it in place while the
// rest is torn down.
Cy_Radio::~Cy_Radio()
{
    FreeLayout();
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// The base call loads the properties, whose setters only store while initialising, so value and
// index may still disagree when it returns.
int32_t Cy_Radio::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    if (m_dataset) {
        // A loaded value wins over a loaded index; the index counts only when there is no value.
        // With no value and index 1 of 3 rows, ChangeIndex(1) takes row 1's code and offers it to
        // the bound column. With value "B" the index becomes the first row holding "B", or -1.
        if (m_value.IsEmptyOrNull() && m_index < GetItemCount())
            ChangeIndex(m_index);
        else
            m_index = GetItemIndex(m_value);
    }
    return result;
}

int32_t Cy_Radio::OnCreated()
{
    (void)Cy_Component::OnCreated();
    // Item styles are rebound first, and that may already have set the index from the value. The
    // block below then also fills in the text and takes over the cell's value.
    const int result = ResetBindExprInfo();
    if (!m_value.IsEmptyOrNull() && !m_value.ToString().IsEmpty() && m_dataset) {
        // The first row with the loaded value, as everywhere else: equal
        // codes never show one row at load and another after the next
        // dataset event.
        const int row = GetItemIndex(m_value);
        if (row >= 0) {
            m_index = row;
            text = GetItemText(row);
            // The cell's own variant replaces the loaded one, so from here the value has the type
            // the dataset uses. Nothing is offered to the bound column, since the selection itself
            // has not changed.
            m_value = GetItemValue(row);
            Redraw(1);
        }
    }
    return result;
}

void Cy_Radio::OnDestroy()
{
    m_readonly.Clear();
    // The item binding is ended while `m_dataset` still holds its reference; releasing the dataset
    // first could leave the binding pointing at an object that is gone.
    ClearItemBinding();
    m_dataset.Release();
    cy_widget_events::ReleaseEvents({&onitemclick, &onitemchanged, &canitemchange});
// Each style holder is listed by hand in these two loops, and they run before the base class's own
// teardown. A holder added to the class has to be added here too.
for (Cy_StyleProperty* holder : {&buttonimage, &buttonalign, &textpadding, &buttonborder, &buttonsize,
                                     &buttonbackground, &buttongradation, &buttoncolor, &buttonbackgroundimagemode})
        holder->Destroy();
    for (Cy_BindExprProperty* holder : {&itembackground, &itemcolor, &itemfont, &itemgradation, &itemborder,
                                        &itembordertype, &itempadding, &itemaccessibility})
        holder->Destroy();
    ClearImageList();
    Cy_Component::OnDestroy();
}

int32_t Cy_Radio::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    (void)Cy_Component::OnCreateCanvas(made, parent);
    return 0;
}

int32_t Cy_Radio::OnDestroyCanvas(Cy_Object* gone)
{
    (void)Cy_Component::OnDestroyCanvas(gone);
    return 0;
}

// --- items ------------------------------------------------------------------------------------

int Cy_Radio::GetItemCount() const
{
    // A negative row count reads as zero. A dataset whose columns were not found still counts its
    // rows, so a positive count does not promise that items have a value or a text.
    return m_dataset ? std::max(0, m_dataset->GetRowCount()) : 0;
}

// Returns an item's code, or NULL when there is no dataset, no such row or no readable column.
// Without a code column name the data column serves as the code, so a radio given only
// `datacolumn` uses the shown text as its value.
Cy_Variant Cy_Radio::GetItemValue(int row) const
{
    Cy_Variant value;
    value.SetNULL();
    const Cy_XString& name = !m_codeColumnName.IsEmpty() ? m_codeColumnName : m_dataColumnName;
    if (!m_dataset || m_codeColumn < 0 || name.IsEmpty() || row < 0 || row >= m_dataset->GetRowCount())
        return value;
    // The column is looked up by name on each read, so it is found even after it has moved within
    // the dataset. `m_codeColumn` serves only as the sign that binding succeeded.
    const int column = m_dataset->GetColIndex(name.GetString());
    Cy_Variant cell;
    if (column < 0 || m_dataset->GetColumn(row, column, cell) < 0)
        return value;
    return cell;
}

// The mirror of GetItemValue: the data column is preferred and the code column steps in when no
// data column is named. Failures give an empty text instead of NULL.
Cy_XString Cy_Radio::GetItemText(int row) const
{
    const Cy_XString& name = !m_dataColumnName.IsEmpty() ? m_dataColumnName : m_codeColumnName;
    if (!m_dataset || m_dataColumn < 0 || name.IsEmpty() || row < 0 || row >= m_dataset->GetRowCount())
        return Cy_XString();
    const int column = m_dataset->GetColIndex(name.GetString());
    Cy_Variant cell;
    if (column < 0 || m_dataset->GetColumn(row, column, cell) < 0)
        return Cy_XString();
    return CellText(cell);
}

// Scans from the top and returns the first match. With codes "A", "B", "B" the value "B" gives 1,
// and row 2 can never be the answer. Each step reads a cell by column name, so the cost grows with
// the number of rows.
int Cy_Radio::GetItemIndex(const Cy_Variant& value) const
{
    if (!m_dataset)
        return -1;
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (CyVariantCompare(GetItemValue(row), value) == 0)
            return row;
    return -1;
}

// --- selection --------------------------------------------------------------------------------

int Cy_Radio::OfferValue(const Cy_Variant& value)
{
    // The offer works on a copy, so the caller's value stays as it was whatever happens during the
    // call.
    Cy_Variant offered(value);
    // Only -1 counts as a refusal; any other result is treated as taken. Callers decide what a
    // refusal means: ChangeIndex then keeps the old selection, while set_value keeps the new one.
    return ChangePropertyValue(Cy_XString("value"), offered) == -1 ? -1 : 0;
}

// Selects a row by offering its value first and storing index and value only when the offer is
// taken, so a refusal leaves both as they were. It does not redraw; set_index does that itself
// after the call.
void Cy_Radio::ChangeIndex(int row)
{
    // Members are written after the offer, which can run code outside this class, so the radio
    // holds a reference to itself until the end.
    const Cy_ObjectPtrT<Cy_Radio> keep(this);
    const int count = GetItemCount();
    Cy_Variant none;
    none.SetNULL();
    // Any negative row, or one past the end of a filled dataset, means no selection. Row 5 of 3
    // rows offers NULL and, if taken, stores index -1.
    if (row < 0 || (count > 0 && row >= count)) {
        if (OfferValue(none) == 0) {
            m_index = -1;
            m_value = none;
        }
    } else if (count > 0) {
        const Cy_Variant value = GetItemValue(row);
        if (OfferValue(value) == 0) {
            // The index is searched for again instead of taking `row`, so index and value agree in
            // the same way as everywhere else. With codes "A", "B", "B", choosing row 2 stores
            // index 1.
            m_index = GetItemIndex(value);
            m_value = value;
        }
    } else if (OfferValue(none) == 0) {
        // With no rows yet, the requested index is remembered beside a NULL value.
        // BindInnerDataset can turn it into a value later, once it finds a row there.
        m_index = row;
        m_value = none;
    }
    // Child numbers start at 1, so index 2 is reported as child 3 and index -1 as 0, the radio
    // itself. The event is sent after a refusal too, and then names the selection that stayed.
    NotifyEvent(kEventFocus, m_index + 1, 1);
}

void Cy_Radio::SetIndexFromValue()
{
    // A value that no row holds gives -1, but the value itself is kept. If a later dataset event
    // brings a matching row, the next lookup selects it again.
    m_index = GetItemIndex(m_value);
}

int32_t Cy_Radio::get_index(Cy_Variant& out)
{
    out.Set(m_index);
    return 0;
}

int32_t Cy_Radio::set_index(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    // An empty text means no selection; other input is converted to a number, so "2" and 2 both
    // ask for row 2.
    const int row = value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty() ? -1 : value.ToInt32();
    // The rows may not be there yet, so the index is only remembered, without a range check or an
    // offer. OnCreate reconciles it with the value.
    if (IsInit()) {
        m_index = row;
        return 0;
    }
    if (row != m_index) {
        ChangeIndex(row);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Radio::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_Radio::set_value(const Cy_Variant& given)
{
    const Cy_Variant value(given.Deref());
    if (IsInit()) {
        m_value = value;
        return 0;
    }
    // The texts are compared, so setting the number 1 over the text "1" changes nothing, and the
    // old variant with its old type stays.
    if (value.ToString() == m_value.ToString())
        return 0;
    m_value = value;
    // Without an inner dataset the value is simply stored: the bound column is not offered it and
    // the index is left alone. A later BindInnerDataset looks for the row.
    if (!m_dataset)
        return 0;
    // What a script sets stands even when the column refuses it; the
    // column only hears of it.
    (void)OfferValue(m_value);
    SetIndexFromValue();
    Redraw(4);
    return 0;
}

int Cy_Radio::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    // "value" is the one property that GetBindableProperties names, so any other name is turned
    // away with -1.
    if (propertyName != "value")
        return -1;
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    if (cell.ToString() != m_value.ToString()) {
        // The value came from the column, so it is stored without OfferValue; offering it again
        // would send the column its own change. A value that matches no row leaves nothing
        // selected but is still kept.
        m_value = cell;
        SetIndexFromValue();
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Radio::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    // The script result tells whether the column took the value; the return code is 0 either way.
    result.SetBoolean(OfferValue(m_value) == 0 ? 1 : 0);
    return 0;
}

int32_t Cy_Radio::method_getCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetItemCount()));
    return 0;
}

int32_t Cy_Radio::get_text(Cy_Variant& out)
{
    Cy_XString shown = text;
    // The selected row's cell is read on each call, so the text follows edits made in the dataset.
    // The stored `text` answers while initialising, and whenever no cell can be read for the
    // current index.
    if (!IsInit() && m_dataset && m_dataColumn >= 0) {
        const Cy_XString& name = !m_dataColumnName.IsEmpty() ? m_dataColumnName : m_codeColumnName;
        const int column = name.IsEmpty() ? -1 : m_dataset->GetColIndex(name.GetString());
        Cy_Variant cell;
        if (column >= 0 && m_index >= 0 && m_index < m_dataset->GetRowCount() &&
            m_dataset->GetColumn(m_index, column, cell) >= 0)
            shown = CellText(cell);
    }
    out.Set(shown);
    return 0;
}

// --- the inner dataset -------------------------------------------------------------------------

Cy_Dataset* Cy_Radio::ResolveDataset()
{
    // An object that is not a dataset ends the search with null; it is never tried as a name.
    if (m_innerDataset.GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = m_innerDataset.ToObject();
        return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
    }
    const Cy_XString name = m_innerDataset.ToString();
    if (name.IsEmpty())
        return nullptr;
    // A name can be resolved only through the owning form, so a radio without one finds nothing
    // here, and its text is then tried as a definition.
    Cy_Object* form = GetBaseForm();
    if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
        if (Cy_Dataset* found = static_cast<Cy_FormBase*>(form)->GetDatasetObject(name))
            return found;
    return nullptr;
}

// Finds the dataset in three steps: a dataset object, a name known to the form, and last an XML
// definition. It then resolves the two columns and, outside initialisation, reconciles the
// selection. It never offers a value to the bound column. Most ways out return 0, even with
// nothing bound, so look at `m_dataset` for the outcome.
int Cy_Radio::BindInnerDataset()
{
    // The old binding is dropped before anything is looked up, so each early return below leaves
    // the radio unbound instead of attached to the previous dataset.
    m_dataset.Release();
    ClearColumns();
    if (m_innerDataset.IsEmptyOrNull())
        return 0;
    Cy_ObjectPtrT<Cy_Dataset> dataset(ResolveDataset());
    // An object that did not resolve is not converted to text and parsed; only a given text can be
    // a definition.
    if (!dataset && m_innerDataset.GetTag() != CY_VT_OBJECT) {
        // Not a name: a dataset definition, read through the safe reader
        // and only up to its limit.
        const Cy_XString definition = m_innerDataset.ToString();
        // A text over the limit, 16 × 1,048,576 = 16,777,216, leaves the radio without a dataset
        // and is never given to the parser. A text of exactly that length is still read.
        if (definition.GetLength() > kMaxDefinitionBytes)
            return 0;
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        if (!doc)
            return -1;
        if (doc->LoadXML(definition.GetString(), definition.GetLength()) == 1 && doc->GetRootNode()) {
            Cy_ObjectPtrT<Cy_NormalDataset> made(new Cy_NormalDataset);
            const Cy_XmlNode root(doc->GetRootNode());
            // `dataset` is assigned only after a successful load, so a definition that fails
            // halfway is released with `made` and never becomes the item source. After success
            // `dataset` keeps the object alive once `made` goes out of scope.
            if (made && made->LoadDOM(&root, 1) >= 0)
                dataset = made.Get();
        }
    }
    if (!dataset)
        return 0;
    m_dataset = dataset;
    if (!m_dataColumnName.IsEmpty())
        m_dataColumn = m_dataset->GetColIndex(m_dataColumnName.GetString());
    if (!m_codeColumnName.IsEmpty())
        m_codeColumn = m_dataset->GetColIndex(m_codeColumnName.GetString());
    // One column can serve for both. With the data column not found and the code column at 2, both
    // become 2. The second test sees the result of the first, so only when both are missing does
    // either stay negative.
    if (m_dataColumn < 0)
        m_dataColumn = m_codeColumn;
    if (m_codeColumn < 0)
        m_codeColumn = m_dataColumn;
    if (m_dataColumn < 0 || m_codeColumn < 0) {
        // The dataset itself stays bound; only the columns are cleared, so items are still counted
        // but have no value and no text.
        ClearColumns();
        return 0;
    }
    if (IsInit())
        return 0;
    // The value is tried first: if a row holds it, that row is selected and the remembered index
    // is ignored. With value "B" and index 0, codes "A", "B" give index 1.
    if (!m_value.IsEmptyOrNull()) {
        const int row = GetItemIndex(m_value);
        if (row >= 0) {
            m_index = row;
            Redraw(4);
            return 0;
        }
    }
    if (IsDesign())
        m_index = -1;
    // Reached when there is no value or no row holds it; now the index decides. With value "X"
    // missing from the codes "A", "B" and index 1, the value becomes "B". A row without a usable
    // code clears the selection.
    if (m_index != -1) {
        m_value = GetItemValue(m_index);
        if (m_value.IsEmptyOrNull())
            m_index = -1;
    }
    Redraw(4);
    return 0;
}

int Cy_Radio::ResetBindExprInfo()
{
    // The item styles are prepared again only when RebindItems reports a nonzero result. The
    // return value is 0 in both cases, so OnCreated, which passes it on, also returns 0.
    if (RebindItems(m_dataset.Get()))
        (void)InitBindExpr();
    return 0;
}

int Cy_Radio::InitBindExpr()
{
    // `itemaccessibility` is left out of this list and handled after the loops, so a new item
    // style usually belongs here.
    Cy_BindExprProperty* styled[] = {&itembackground, &itemcolor,      &itemfont,   &itemgradation,
                                     &itemborder,     &itembordertype, &itempadding};
    for (Cy_BindExprProperty* holder : styled)
        (void)holder->InitBindValue(this);
    // A second pass, so no expression is prepared before all seven holders have their bind values.
    for (Cy_BindExprProperty* holder : styled)
        (void)holder->InitExprValue(this);
    (void)itemaccessibility.InitBindValue(this);
    (void)itemaccessibility.InitExprValue(this);
    // Dataset events arrive through this method, so the selection follows its value and not its
    // position. When a row is inserted above selected row 2, the index becomes 3; when the row is
    // deleted and no other holds the value, it becomes -1.
    SetIndexFromValue();
    return 0;
}

Cy_Variant Cy_Radio::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

Cy_Object* Cy_Radio::GetBindDataset()
{
    // Answers only for a dataset given as an object. One found by name or built from a definition
    // gives null here, even though `m_dataset` holds it.
    Cy_Object* object = m_innerDataset.GetTag() == CY_VT_OBJECT ? m_innerDataset.ToObject() : nullptr;
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? object : nullptr;
}

void Cy_Radio::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

int32_t Cy_Radio::OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)
{
    (void)InitBindExpr();
    return 0;
}

// A load can bring different columns as well as different rows, so the dataset is bound again in
// full before the item styles are prepared. The order matters, because InitBindExpr looks up the
// selection through the columns.
int32_t Cy_Radio::OnLoad(const Cy_Object*, Cy_Object*)
{
    (void)BindInnerDataset();
    (void)InitBindExpr();
    Redraw(4);
    return 0;
}

// These four events share one body: item styles and the selected index are worked out again from
// the current rows. Unlike OnLoad they do not repeat the dataset and column lookup.
#define CY_RADIO_FOLLOW_DATASET(handler)                    \
    int32_t Cy_Radio::handler(const Cy_Object*, Cy_Object*) \
    {                                                       \
        (void)InitBindExpr();                               \
        Redraw(4);                                          \
        return 0;                                           \
    }
CY_RADIO_FOLLOW_DATASET(OnColumnChanged)
CY_RADIO_FOLLOW_DATASET(OnRowPosChanged)
CY_RADIO_FOLLOW_DATASET(OnRowsetChanged)
CY_RADIO_FOLLOW_DATASET(OnValueChanged)
#undef CY_RADIO_FOLLOW_DATASET

int32_t Cy_Radio::get_innerdataset(Cy_Variant& out)
{
    out = m_innerDataset;
    return 0;
}

int32_t Cy_Radio::set_innerdataset(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    // The type is compared along with the content, so an object and a text that happen to compare
    // equal still count as a change. Setting the same thing again returns at once and does not
    // rebind.
    if (CyVariantCompare(value, m_innerDataset) == 0 && value.GetTag() == m_innerDataset.GetTag())
        return 0;
    m_innerDataset = value;
    (void)BindInnerDataset();
    // While initialising only the dataset is bound; the item styles are prepared later, from
    // OnCreated or OnLoad.
    if (!IsInit()) {
        (void)ResetBindExprInfo();
        (void)InitBindExpr();
    }
    return 0;
}

int32_t Cy_Radio::get_codecolumn(Cy_Variant& out)
{
    out.Set(m_codeColumnName);
    return 0;
}

int32_t Cy_Radio::set_codecolumn(const Cy_Variant& value)
{
    // There is no test for an unchanged name, so each assignment binds again. For a dataset given
    // as a definition that means parsing the text anew, and edits made to the earlier rows are
    // lost.
    m_codeColumnName = value.Deref().ToString();
    (void)BindInnerDataset();
    if (!IsInit()) {
        (void)ResetBindExprInfo();
        (void)InitBindExpr();
    }
    return 0;
}

int32_t Cy_Radio::get_datacolumn(Cy_Variant& out)
{
    out.Set(m_dataColumnName);
    return 0;
}

int32_t Cy_Radio::set_datacolumn(const Cy_Variant& value)
{
    m_dataColumnName = value.Deref().ToString();
    (void)BindInnerDataset();
    if (!IsInit()) {
        (void)ResetBindExprInfo();
        (void)InitBindExpr();
    }
    return 0;
}

// --- plain properties ----------------------------------------------------------------------------

int32_t Cy_Radio::get_columncount(Cy_Variant& out)
{
    out.Set(m_columnCount);
    return 0;
}

int32_t Cy_Radio::set_columncount(const Cy_Variant& value)
{
    const int32_t count = value.Deref().ToInt32();
    if (count != m_columnCount) {
        m_columnCount = count;
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Radio::get_rowcount(Cy_Variant& out)
{
    out.Set(m_rowCount);
    return 0;
}

int32_t Cy_Radio::set_rowcount(const Cy_Variant& value)
{
    const int32_t count = value.Deref().ToInt32();
    if (count != m_rowCount) {
        m_rowCount = count;
        Redraw(4);
    }
    return 0;
}

int Cy_Radio::IsDirectionVertical() const
{
    return m_direction == 1 ? 1 : 0;
}

int32_t Cy_Radio::get_direction(Cy_Variant& out)
{
    out.Set(Cy_XString(IsDirectionVertical() ? "vertical" : "horizontal"));
    return 0;
}

int32_t Cy_Radio::set_direction(const Cy_Variant& value)
{
    // A text that is no keyword reads as "horizontal".
    m_direction = value.Deref().ToString() == "vertical" ? 1 : 0;
    (void)RecalcLayout(4);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_PropertyValue_Interface* Cy_Radio::MakeStyleValue(int slot)
{
    // Each case returns a newly made value for the holder to take. The class has to suit the type
    // named in the property row: `buttonborder` is a line type, not a full border. An unknown slot
    // gives null.
    switch (slot) {
    case ButtonImage: return new Cy_Picture(this);
    case ButtonAlign: return new Cy_Align(this);
    case TextPadding: return new Cy_Padding(this);
    case ButtonBorder: return new Cy_LineType(this);
    case ButtonSize: return new Cy_Scalar(this);
    case ButtonBackground: return new Cy_BackGround(this);
    case ButtonGradation: return new Cy_Gradations(this);
    case ButtonColor: return new Cy_Color(this);
    // Made on a read without its keyword table, as the property was never
    // set.
    case ButtonBackgroundImageMode: return new Cy_Enum(this, nullptr);
    }
    return nullptr;
}

int32_t Cy_Radio::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    // NULL removes the radio's own value object altogether, which differs from storing an empty
    // value in it.
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        // The enum is created with its keyword table before HeldStyleValue runs, because the one
        // MakeStyleValue supplies has no table to read keywords with.
        if (holder.IsNull() && slot == ButtonBackgroundImageMode)
            (void)holder.InitNewObject(this, new Cy_Enum(this, &g_Enum_BackgroundImageMode));
        (void)HeldStyleValue(holder, slot);
        (void)holder.SetValue(value);
    }
    if (!IsInit())
        Redraw(1);
    return 0;
}

#define CY_DEFINE_RADIO_STYLE_ACCESSORS(name, slot)                                                \
    int32_t Cy_Radio::get_##name(Cy_Variant& out) { return ReadStyleSlot(name, slot, out); }        \
    int32_t Cy_Radio::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonimage, ButtonImage)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonalign, ButtonAlign)
CY_DEFINE_RADIO_STYLE_ACCESSORS(textpadding, TextPadding)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonborder, ButtonBorder)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonsize, ButtonSize)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonbackground, ButtonBackground)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttongradation, ButtonGradation)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttoncolor, ButtonColor)
CY_DEFINE_RADIO_STYLE_ACCESSORS(buttonbackgroundimagemode, ButtonBackgroundImageMode)
#undef CY_DEFINE_RADIO_STYLE_ACCESSORS

int32_t Cy_Radio::GetItemSlot(Cy_BindExprProperty& holder, int slot, Cy_Variant& out)
{
    // A bound or computed style has no single value for all items, so the caller gets back the
    // setting as it was given.
    if (holder.isBindExprPrefix() > 0) {
        out.Set(holder.GetSetValue());
        return 0;
    }
    // The existing object is handed out, so a script that changes part of it changes the radio's
    // style.
    if (holder.IsNotNull()) {
        out.SetObject(holder.GetObject(), 0);
        return 0;
    }
    // Reading an unset style creates an empty value object and leaves it in the holder, so the
    // holder is no longer null afterwards. SetItemSlot relies on this.
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case ItemBackground: value = new Cy_BackGround(this); break;
    case ItemColor: value = new Cy_Color(this); break;
    case ItemFont: value = new Cy_Font(this); break;
    case ItemGradation: value = new Cy_Gradations(this); break;
    case ItemBorder: value = new Cy_Border(this); break;
    case ItemBorderType: value = new Cy_BorderType(this); break;
    case ItemPadding: value = new Cy_Padding(this); break;
    case ItemAccessibility:
        // Its value class is the style system's own; made by type name.
        out.SetObject(holder.InitNewObject(this, Cy_XString("Accessibility")), 0);
        return 0;
    }
    out.SetObject(holder.InitNewObject(this, value), 0);
    return 0;
}

int32_t Cy_Radio::SetItemSlot(Cy_BindExprProperty& holder, int slot, const Cy_Variant& value)
{
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        // The getter is called for its side effect, putting a value object of the right class in
        // the holder; the variant it fills is thrown away.
        if (holder.IsNull()) {
            Cy_Variant made;
            (void)GetItemSlot(holder, slot, made);
        }
        (void)holder.SetValue(value);
    }
    // Outside initialisation the new setting may hold a binding or an expression, so it is
    // prepared at once. While loading, InitBindExpr does this for all item styles together.
    if (!IsInit()) {
        (void)holder.InitBindValue(this);
        (void)holder.InitExprValue(this);
        Redraw(4);
    }
    return 0;
}

// Name and holder are separate arguments because `color` and `font` are kept in `itemcolor` and
// `itemfont`.
#define CY_DEFINE_RADIO_ITEM_ACCESSORS(name, holder, slot)                                         \
    int32_t Cy_Radio::get_##name(Cy_Variant& out) { return GetItemSlot(holder, slot, out); }       \
    int32_t Cy_Radio::set_##name(const Cy_Variant& value) { return SetItemSlot(holder, slot, value); }
CY_DEFINE_RADIO_ITEM_ACCESSORS(itembackground, itembackground, ItemBackground)
CY_DEFINE_RADIO_ITEM_ACCESSORS(color, itemcolor, ItemColor)
CY_DEFINE_RADIO_ITEM_ACCESSORS(font, itemfont, ItemFont)
CY_DEFINE_RADIO_ITEM_ACCESSORS(itemgradation, itemgradation, ItemGradation)
CY_DEFINE_RADIO_ITEM_ACCESSORS(itemborder, itemborder, ItemBorder)
CY_DEFINE_RADIO_ITEM_ACCESSORS(itembordertype, itembordertype, ItemBorderType)
CY_DEFINE_RADIO_ITEM_ACCESSORS(itempadding, itempadding, ItemPadding)
CY_DEFINE_RADIO_ITEM_ACCESSORS(itemaccessibility, itemaccessibility, ItemAccessibility)
#undef CY_DEFINE_RADIO_ITEM_ACCESSORS

// --- accessibility -------------------------------------------------------------------------------

int Cy_Radio::GetAccessibleRole(int)
{
    return GetAccessibleEnable() != 1 ? kRolePushButton : kRoleRadioButton;
}

int Cy_Radio::GetAccessibleChildCount()
{
    // The base's -1 is turned into 0 children; otherwise the items are the children, numbered from
    // 1.
    return Cy_Component::GetAccessibleChildCount() == -1 ? 0 : GetItemCount();
}

int Cy_Radio::GetAccessibleState(int child)
{
    // With nothing selected, `m_index + 1` is 0, which is also the number of the radio itself. The
    // `child != 0` test keeps the radio from being reported as checked in that case.
    return Cy_Component::GetAccessibleState(child) | (child != 0 && child == m_index + 1 ? kStateChecked : 0);
}

int Cy_Radio::AccessibleHitTest(int x, int y)
{
    // The point comes in window coordinates and has to be converted, since item rectangles are
    // kept in the component's own. A miss gives 0, the radio itself; row 0 gives child 1.
    const int row = Pos2Index(Window2Component(Cy_Point(x, y)));
    return row >= 0 ? row + 1 : 0;
}

int Cy_Radio::GetAccessibleSelection(Cy_VariantArray& children)
{
    if (m_index < 0)
        return -1;
    (void)children.Add(Cy_Variant(int32_t(m_index + 1)));
    return 1;
}

Cy_XString Cy_Radio::GetAccessibleName(int child)
{
    if (child == 0)
        return Cy_Component::GetAccessibleName(child);
    Cy_XString name = GetItemText(child - 1);
    // A name is sought in order: the item's text, the tooltip, then the code. The tooltip belongs
    // to the whole radio, so several items without text share it as their name.
    if (name.IsEmpty() && tooltipText)
        name = tooltipText->GetText();
    if (name.IsEmpty())
        name = GetItemValue(child - 1).ToString();
    return name;
}

Cy_XString Cy_Radio::GetAccessibleDescription(int child)
{
    if (child == 0)
        return Cy_Component::GetAccessibleDescription(child);
    return tooltipText ? tooltipText->GetText() : Cy_XString();
}

int Cy_Radio::AccessibleLocation(int child, Cy_Rect& rect)
{
    rect = Cy_Rect();
    if (child == 0)
        return Cy_Component::AccessibleLocation(child, rect);
    const int row = child - 1;
    // Rectangles exist only for items already laid out, and the dataset may have more rows than
    // that. Both bounds are checked before indexing; an item outside them gets an empty rectangle,
    // still with result 0.
    if (row < 0 || row >= int(m_itemRects.size()) || row >= m_itemCount)
        return 0;
    const Cy_Rect& item = m_itemRects[size_t(row)];
    Cy_Point corner = Component2Window(Cy_Point(item.left, item.top));
    if (Cy_Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr) {
        Cy_Rect screen;
        (void)root->GetClientRect(screen, CY_COORD_SCREEN);
        // Moves the corner from window to screen coordinates by adding the root canvas's origin. A
        // corner at (10, 20) in a client area starting at (300, 200) becomes (310, 220). Without a
        // canvas the corner stays in window coordinates.
        corner = Cy_Point(corner.x + screen.left, corner.y + screen.top);
    }
    rect = Cy_Rect(corner.x, corner.y, corner.x + item.Width(), corner.y + item.Height());
    return 0;
}
