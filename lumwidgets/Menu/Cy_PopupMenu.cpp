// Cy_PopupMenu's class object, its "popuptype" keywords and its script
// rows, the binding of its inner dataset and the item model the layout,
// the painting and the input share. Its properties merge with the
// container's, its methods with the component's.
#include "lumwidgets/Menu/Cy_PopupMenu.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Menu/Cy_MenuItems.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumdata/Cy_Dataset.h"

#include <type_traits>

CY_IMPLEMENT_WIDGET_CLASS(Cy_PopupMenu, Cy_ContainerComponent, 0, 1)

namespace {

using cy_widget_style_rows::EventRow;

Cy_StyledEnumInfo g_Enum_PopupMenuPopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);

enum : int32_t { kCategoryBind = 4, kCategoryStyle = 5 };
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kPlainStyleRow = 0xe;

using Rows = cy_widget_style_rows::OwnerRows<Cy_PopupMenu>;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_PopupMenu> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        Rows::Row<&Cy_PopupMenu::get_innerdataset, &Cy_PopupMenu::set_innerdataset>(
            "innerdataset", 0x2000, 107, "", "", kCategoryBind, "InnerBind Dataset Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, idcolumn, 0, 38, "", "", kCategoryBind, "ID Column Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, captioncolumn, 0, 38, "", "", kCategoryBind,
                        "Caption Column Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, levelcolumn, 0, 38, "", "", kCategoryBind, "Level Column Property",
                        1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, enablecolumn, 0, 38, "", "", kCategoryBind, "Enable Column Property",
                        1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, iconcolumn, 0, 38, "", "", kCategoryBind, "Icon Column Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, checkboxcolumn, 0, 38, "", "", kCategoryBind,
                        "CheckBox Column Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, hotkeycolumn, 0, 38, "", "", kCategoryBind, "HotKey Column Property",
                        1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, userdatacolumn, 0, 38, "", "", kCategoryBind,
                        "UserData Column Property", 1),
        Rows::Row<&Cy_PopupMenu::get_itemheight, &Cy_PopupMenu::set_itemheight>(
            "itemheight", kStyleRow, 0, "Scalar", "18", kCategoryStyle, "ItemHeight Property", 1, &g_Unit_Point),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, itempadding, kPlainStyleRow, 100, "Padding", "", kCategoryStyle,
                        "ItemPadding Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, itemborder, kPlainStyleRow, 13, "Border", "", kCategoryStyle,
                        "ItemBorder Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, itembordertype, kPlainStyleRow, 100, "BorderType", "", kCategoryStyle,
                        "ItemBorderType Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, itembackground, kPlainStyleRow, 15, "Background", "", kCategoryStyle,
                        "ItemBackGround Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, itemgradation, kPlainStyleRow, 14, "Gradations", "", kCategoryStyle,
                        "ItemGradation Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, expandimage, kPlainStyleRow, 100, "Picture", "", kCategoryStyle,
                        "ExpandImage Property", 1),
        CY_ACCESSOR_ROW(Rows::Row, Cy_PopupMenu, checkboximage, kPlainStyleRow, 100, "Picture", "", kCategoryStyle,
                        "CheckBoxImage Property", 1),
        Rows::Row<&Cy_PopupMenu::get_autohotkey, &Cy_PopupMenu::set_autohotkey>("autohotkey", 0, 2, "", "false", 8,
                                                                                "AutoHotKey Property", 1),
        EventRow<&Cy_PopupMenu::onmenuclick, "onmenuclick">("onmenuclick(obj:Object,e:lumetra.MenuClickEventInfo)"),
        EventRow<&Cy_PopupMenu::onpopup, "onpopup">("onpopup(obj:Object,e:lumetra.EventInfo)"),
        cy_widget_rows::kBindGestureSetRow,
        Rows::Row<&Cy_PopupMenu::get_itemaccessibility, &Cy_PopupMenu::set_itemaccessibility>(
            "itemaccessibility", kPlainStyleRow, 100, "Accessibility", "", kCategoryStyle,
            "Item Accessibility Property", 1, nullptr, 0),
        CyOwnPropRow("popuptype", &g_Enum_PopupMenuPopupType, CyKeywordLook("PopupType Property", "normal")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_PopupMenu::method_trackPopup>("trackPopup", "trackPopup(nLeft,nTop[,strAlign])", 1, 0, 2,
                                                      0x0),
        CyMethodRow<&Cy_PopupMenu::method_trackPopupByComponent>(
            "trackPopupByComponent", "trackPopupByComponent(objComp, nLeft,nTop[,strAlign])", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_PopupMenu::method_closePopup>("closePopup", "closePopup()", 1, 0, 1, 0x0),
        CyMethodRow<&Cy_PopupMenu::method_isPopup>("isPopup", "isPopup()", 1, 0, 1, 0x0),
        CyMethodRow<&Cy_PopupMenu::method_getInnerDataset>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
        CyOwnMethodRow("getBindDataset", "getBindDataset()", 0, 1, 1, 0x0),
        CyOwnMethodRow("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0),
    };
};

using Cy_PopupMenuMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupMenu, Cy_PopupMenuMapBases, Cy_ScriptTable<Cy_PopupMenu>::properties,
                         Cy_ScriptTable<Cy_PopupMenu>::methods)

// --- construction and lifecycle ------------------------------------------------------------

Cy_PopupMenu::Cy_PopupMenu() = default;

Cy_PopupMenu::~Cy_PopupMenu()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_PopupMenu::OnCreated()
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    const int32_t result = Cy_ContainerComponent::OnCreated();
    // A form dataset named before the form held it is looked up again.
    if (!m_dataset && !m_innerdataset.Deref().IsEmptyOrNull())
        (void)BindInnerDataset();
    if (GetBaseForm())
        canvasReady = 1;
    (void)ResetBindExprInfo();
    return result;
}

Cy_Canvas* Cy_PopupMenu::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    if (!form)
        return nullptr;
    Cy_Canvas* made = CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
    if (made)
        canvasReady = 1;
    return made;
}

void Cy_PopupMenu::OnDestroy()
{
    if (childPopup) {
        if (Cy_EventObject* event = childPopup->GetEventObject(Cy_XString("onmenuclick")))
            event->RemoveHandler(this);
        childPopup->Destroy();
        childPopup->SetParentObject(nullptr);
        childPopup.Release();
    }
    if (popupWindow) {
        (void)ClosePopup();
        if (popupWindow->ondropdown)
            popupWindow->ondropdown->RemoveHandler(this);
        popupWindow->ownerComponent = nullptr;
        popupWindow->Destroy();
        popupWindow->SetParentObject(nullptr);
        popupWindow.Release();
    }
    m_dataset.Release();
    ClearItemBinding();
    for (Cy_StyleProperty* holder : {&itemheight, &itempadding, &itemborder, &itembordertype, &itembackground,
                                     &itemgradation, &expandimage, &checkboximage})
        holder->Destroy();
    itemaccessibility.Destroy();
    Cy_ContainerComponent::OnDestroy();
}

int32_t Cy_PopupMenu::SetItemStyle(Cy_StyleProperty& holder, const char* styleClass, const Cy_Variant& value)
{
    if (value.Deref().IsEmptyOrNull()) {
        holder.Destroy();
    } else {
        if (!holder.IsNotNull() && !holder.InitNewObject(this, Cy_XString(styleClass)))
            return -1;
        (void)holder.SetValue(value);
    }
    if (!IsInit())
        Redraw(4);
    return 0;
}

#define CY_DEFINE_POPUPMENU_COLUMN(name, column)                  \
    int32_t Cy_PopupMenu::get_##name(Cy_Variant& out)               \
    {                                                               \
        out.Set(m_columnNames[column]);                             \
        return 0;                                                   \
    }                                                               \
    int32_t Cy_PopupMenu::set_##name(const Cy_Variant& value)       \
    {                                                               \
        SetColumnName(column, value.Deref().ToString());            \
        return 0;                                                   \
    }
CY_POPUPMENU_COLUMNS(CY_DEFINE_POPUPMENU_COLUMN)
#undef CY_DEFINE_POPUPMENU_COLUMN

// A style holder reads as its value object, made empty on first read.
#define CY_DEFINE_POPUPMENU_ITEM_STYLE(name, styleClass)                                                  \
    int32_t Cy_PopupMenu::get_##name(Cy_Variant& out)                                                    \
    {                                                                                                    \
        out.SetObject(name.IsNotNull() ? name.GetObject() : name.InitNewObject(this, Cy_XString(styleClass)), 0); \
        return 0;                                                                                        \
    }                                                                                                    \
    int32_t Cy_PopupMenu::set_##name(const Cy_Variant& value) { return SetItemStyle(name, styleClass, value); }
CY_POPUPMENU_ITEM_STYLES(CY_DEFINE_POPUPMENU_ITEM_STYLE)
#undef CY_DEFINE_POPUPMENU_ITEM_STYLE

// A bind or expression text stays a text; the getter hands it back.
int32_t Cy_PopupMenu::get_itemaccessibility(Cy_Variant& out)
{
    if (itemaccessibility.isBindExprPrefix() > 0) {
        out.Set(itemaccessibility.GetSetValue());
        return 0;
    }
    out.SetObject(itemaccessibility.IsNotNull() ? itemaccessibility.GetObject()
                                                : itemaccessibility.InitNewObject(this, Cy_XString("Accessibility")),
                  0);
    return 0;
}

int32_t Cy_PopupMenu::set_itemaccessibility(const Cy_Variant& value)
{
    if (value.Deref().IsNull()) {
        itemaccessibility.Destroy();
    } else {
        if (!itemaccessibility.IsNotNull() && !itemaccessibility.InitNewObject(this, Cy_XString("Accessibility")))
            return -1;
        (void)itemaccessibility.SetValue(value);
    }
    if (canvasReady) {
        (void)InitBindExpr();
        Redraw(4);
    }
    return 0;
}

int Cy_PopupMenu::ResetBindExprInfo()
{
    (void)RebindItems(m_dataset.Get());
    return InitBindExpr();
}

int Cy_PopupMenu::InitBindExpr()
{
    itemaccessibility.InitBindExpr(this);
    return 0;
}

int32_t Cy_PopupMenu::OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag)
{
    (void)Cy_ContainerComponent::OnChangeStyleValue(name, value, flag);
    return InitBindExpr();
}

Cy_Object* Cy_PopupMenu::GetBindDataset()
{
    Cy_Object* object = m_innerdataset.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? object : nullptr;
}

Cy_PlatformGlobal* Cy_PopupMenu::GetPlatformGlobal()
{
    if (Cy_PlatformGlobal* global = Cy_ContainerComponent::GetPlatformGlobal())
        return global;
    return Cy_PlatformGlobalCast::FromObject(GetRunBaseObject());
}

// --- the inner dataset -----------------------------------------------------------------------

int32_t Cy_PopupMenu::get_innerdataset(Cy_Variant& out)
{
    out = m_innerdataset;
    return 0;
}

int32_t Cy_PopupMenu::set_innerdataset(const Cy_Variant& value)
{
    m_innerdataset = value.Deref();
    (void)BindInnerDataset();
    return 0;
}

Cy_XString Cy_PopupMenu::GetColumnName(int column) const
{
    return column >= 0 && column < kColumnCount ? m_columnNames[column] : Cy_XString();
}

void Cy_PopupMenu::SetColumnName(int column, const Cy_XString& name)
{
    if (column < 0 || column >= kColumnCount)
        return;
    m_columnNames[column] = name;
    (void)BindInnerDataset();
}

int Cy_PopupMenu::GetColumnIndex(int column) const
{
    return column >= 0 && column < kColumnCount ? m_columnIndex[column] : -1;
}

int Cy_PopupMenu::BindInnerDataset()
{
    if (IsInit())
        return 0;
    m_dataset.Release();
    for (int32_t& index : m_columnIndex)
        index = -1;
    int32_t result = 0;
    Cy_ObjectPtrT<Cy_Dataset> dataset = cy_menu_items::ResolveDataset(*this, m_innerdataset, result);
    if (dataset && cy_menu_items::FindColumns(*dataset, m_columnNames, m_columnIndex)) {
        m_dataset = dataset;
        UnRegisterHotKey();
        RegisterHotKey();
    }
    // The items' accessibility reads the rows bound now; a column named
    // after innerdataset may be what made them bind.
    if (canvasReady)
        (void)ResetBindExprInfo();
    return result;
}

// --- the item model --------------------------------------------------------------------------

int Cy_PopupMenu::GetDataCount() const
{
    return m_dataset ? m_dataset->GetRowCount() : -1;
}

Cy_XString Cy_PopupMenu::GetInnerString(int row, int column) const
{
    return cy_menu_items::Text(m_dataset.Get(), m_columnIndex, row, column);
}

int Cy_PopupMenu::GetLevel(int row) const
{
    return cy_menu_items::Level(m_dataset.Get(), m_columnIndex, row);
}

int Cy_PopupMenu::HasSubMenu(int row) const
{
    const int level = GetLevel(row);
    const int next = GetLevel(row + 1);
    return level >= 0 && next >= 0 && next == level + 1 ? 1 : 0;
}

int Cy_PopupMenu::IsItemEnabled(int row) const
{
    return cy_menu_items::IsEnabled(GetInnerString(row, kEnable));
}

int Cy_PopupMenu::IsItemChecked(int row) const
{
    const Cy_XString check = GetInnerString(row, kCheckbox);
    return !check.IsEmpty() && check.ToBoolean() != 0 ? 1 : 0;
}

int Cy_PopupMenu::NextItem(int row) const
{
    const int count = GetDataCount();
    const int level = GetLevel(firstRow);
    if (level < 0)
        return -1;
    for (int next = row < firstRow ? firstRow : row + 1; next < count; ++next) {
        const int at = GetLevel(next);
        if (at < level)
            return -1;
        if (at == level)
            return next;
    }
    return -1;
}

// --- accessibility ---------------------------------------------------------------------------

namespace {

constexpr int kStateUnavailable = 0x1;
constexpr int kStateSelectable = 0x200000;
constexpr int kStateHasPopup = 0x40000000;

}  // namespace

int Cy_PopupMenu::ChildRow(int child) const
{
    int position = 0;
    for (int row = NextItem(-1); row >= 0; row = NextItem(row))
        if (++position == child)
            return row;
    return -1;
}

int Cy_PopupMenu::GetAccessibleRole(int child)
{
    return child <= 0 ? kRoleMenuPopup : kRoleMenuItem;
}

int Cy_PopupMenu::GetAccessibleChildCount()
{
    if (Cy_ContainerComponent::GetAccessibleChildCount() == -1)
        return 0;
    int count = 0;
    for (int row = NextItem(-1); row >= 0; row = NextItem(row))
        ++count;
    return count;
}

int Cy_PopupMenu::GetAccessibleState(int child)
{
    int state = Cy_ContainerComponent::GetAccessibleState(child);
    const int row = child > 0 ? ChildRow(child) : -1;
    if (row < 0)
        return state;
    state |= IsItemEnabled(row) ? kStateSelectable : kStateUnavailable;
    if (HasSubMenu(row))
        state |= kStateHasPopup;
    return state;
}

Cy_XString Cy_PopupMenu::GetAccessibleName(int child)
{
    if (child > 0)
        return GetInnerString(ChildRow(child), kCaption);
    // The popup itself is named by its parent item (none for a root).
    return firstRow > 0 ? GetInnerString(firstRow - 1, kCaption) : Cy_XString();
}

Cy_XString Cy_PopupMenu::GetAccessibleDescription(int child)
{
    if (child <= 0)
        return Cy_ContainerComponent::GetAccessibleDescription(child);
    Cy_Variant keep;
    if (const Cy_Accessibility* value =
            cy_menu_items::ItemAccessibility(*this, itemaccessibility, ChildRow(child), keep)) {
        Cy_Variant enable;
        (void)value->get_enable(enable);
        if (enable.ToInt32() == 0)
            return Cy_XString();
        if (Cy_XString description = value->GetDescription(0); !description.IsEmpty())
            return description;
    }
    Cy_XString tooltip;
    if (tooltipText)
        (void)tooltipText->Save(tooltip);
    return tooltip;
}
