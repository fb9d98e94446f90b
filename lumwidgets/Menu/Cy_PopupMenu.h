// Cy_PopupMenu: the popup menu. Its items are the rows of an inner dataset;
// the level column arranges them into a tree:
//
//   row  level  caption
//    0     0    File        ── a root item with a sub-menu (rows 1, 2)
//    1     1    Open
//    2     1    Save
//    3     0    Exit
//
// One popup shows the rows from firstRow on whose level is firstRow's,
// skipping deeper rows (they belong to sub-menus) and stopping at the first
// shallower one. An item has a sub-menu when the next row is exactly one
// level deeper; a caption "-" is a separator, an empty caption takes no
// space. The members are in Cy_PopupMenu.cpp (class, rows, binding, item
// model), measuring, hit testing and painting in Cy_PopupMenuLayout.cpp,
// pointer and keys in Cy_PopupMenuInput.cpp, showing and closing in
// Cy_PopupMenuTracking.cpp, the child popups in Cy_PopupMenuChild.cpp.
#pragma once

#include "lumwidgets/Common/Cy_ItemBindExpr.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Dataset;
class Cy_Painter;
class Cy_PopupComponent;

class Cy_PopupMenu : public Cy_ItemBindExpr<Cy_ContainerComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_PopupMenu, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The columns of an item, in this order.
    enum MenuColumn { kId, kCaption, kLevel, kEnable, kIcon, kCheckbox, kHotkey, kUserdata, kColumnCount };
    // The item states the item style values are read in.
    enum : int { kPseudoNormal = 1, kPseudoDisabled = 2, kPseudoMouseOver = 17 };
    static constexpr int kSeparatorHeight = 3;
    static constexpr int kDefaultItemHeight = 18;

    Cy_PopupMenu();
    ~Cy_PopupMenu() override;

    int32_t OnCreated() override;
    // Until the menu opens in a window of its own, its canvas is made in
    // the given parent canvas, as a form places any component.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    void OnDestroy() override;
    int GetBindDatasetType() override { return 32; }
    Cy_Object* GetBindDataset() override;
    // A menu that lives outside any form (a tray's) answers the global it
    // was given, which its parent object cannot tell.
    Cy_PlatformGlobal* GetPlatformGlobal() override;

    // --- the inner dataset and its columns --------------------------------------------------
    // Resolves innerdataset (a dataset, a dataset's name in the form or the
    // platform global, or a dataset in XML) and the column indexes. Binds
    // only when the id, caption and level columns all exist. 0, or -1 when
    // no XML document can be made.
    int BindInnerDataset();
    int32_t get_innerdataset(Cy_Variant& out);
    int32_t set_innerdataset(const Cy_Variant& value);
    // The name of a column (a MenuColumn); setting one binds again.
    Cy_XString GetColumnName(int column) const;
    void SetColumnName(int column, const Cy_XString& name);
    Cy_Dataset* GetDataset() const { return m_dataset.Get(); }
    int GetColumnIndex(int column) const;

    // --- items ------------------------------------------------------------------------------
    // The bound dataset's row count; -1 without one.
    int GetDataCount() const;
    // The level cell as a number; -1 without dataset or cell.
    int GetLevel(int row) const;
    // The cell text; empty without dataset, column or cell.
    Cy_XString GetInnerString(int row, int column) const;
    int HasSubMenu(int row) const;
    int IsItemEnabled(int row) const;
    int IsItemChecked(int row) const;
    static int IsSeparator(const Cy_XString& caption) { return caption == "-"; }
    // The next item of this popup after row (-1 for the first), skipping
    // deeper rows; -1 after the last.
    int NextItem(int row) const;
    int GetFirstRow() const { return firstRow; }
    void SetFirstRow(int row) { firstRow = row; }

    // --- layout and painting (Cy_PopupMenuLayout.cpp) ----------------------------------------
    // The size the popup needs for its items; (0, 0) when nothing can be
    // measured.
    void MeasureMenu(Cy_Size& size);
    // The same with a given painter for the text widths.
    void MeasureMenu(Cy_Size& size, Cy_Painter* painter);
    // The row of the item at a point in window coordinates, or -1.
    int Pos2Index(const Cy_Point& point);
    int32_t OnDrawClient(Cy_Object* painter) override;
    // Paints one item whose top is rect's top and sets rect's bottom to
    // its bottom.
    int DrawMenuItem(Cy_Painter* painter, int row, Cy_Rect& rect);
    int GetItemHeight(int pseudo);
    // The state an item is drawn in: disabled wins over hot.
    int ItemState(int row) const;

    // --- input and placement (Cy_PopupMenuInput.cpp) ---------------------------------------
    // "onmenuclick" and "onpopup", made when missing; the component's
    // others by name.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // onmenuclick for row with its id and userdata; the handlers' answer,
    // 0 without any. A disabled row fires nothing.
    int FireMenuClick(int row, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The screen rectangle of the monitor holding the point (the nearest
    // one for a point off every monitor).
    static Cy_Rect MonitorAt(int x, int y);
    // The screen rectangle a menu of w by h opens at for the point (x, y):
    // hcode 0 left of it, 4 centred, 8 right of it; vcode 0 above, 1
    // centred, 2 below. A menu that leaves the screen flips to the point's
    // other side; one still below the screen keeps one item of height
    // above its bottom edge.
    static Cy_Rect PlaceTracked(int x, int y, int w, int h, int hcode, int vcode, const Cy_Rect& screen,
                                int itemHeight);

    Cy_ObjectPtrT<Cy_EventObject> onmenuclick;
    Cy_ObjectPtrT<Cy_EventObject> onpopup;

    // --- showing and closing (Cy_PopupMenuTracking.cpp) -------------------------------------
    // Opens the menu's window at a screen rectangle; 1 on success. While
    // it is shown the application's popup-open flag is set.
    int ShowPopup(const Cy_Rect& rect);
    // The same for a menu a form shows for a component (its context
    // menu): the popup-open flag stays as it is.
    int ShowMangedPopup(const Cy_Rect& rect);
    // Hides an open menu: capture released, rows cleared, the popup-open
    // flag cleared unless a parent menu is still shown; 1.
    int ClosePopup();
    int IsPopup() const;
    Cy_PopupComponent* GetPopupWindow() const { return popupWindow.Get(); }
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A menu that loses the pointer it took closes.
    void OnCaptureChanged(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // trackPopup(nLeft, nTop[, strAlign | bCapture][, bCapture]) opens the
    // menu at a screen point; 0, or 0x8500012B with fewer than two
    // arguments.
    int32_t method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    // trackPopupByComponent(objComp, nLeft, nTop, ...): the point relative
    // to a component; 0x85000001 when objComp is no component.
    int32_t method_trackPopupByComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closePopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getInnerDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // 1 while the open menu holds the pointer and a click outside its
    // items closes it.
    int32_t captureMode = 1;
    // 50 once the open menu took the pointer, 51 once it lost it.
    int16_t captureStatus = 0, captureStatusPrev = 0;

    // --- accessibility ----------------------------------------------------------------------
    // The popup is a menu popup (11), its items menu items (12); children
    // are the rows of this popup's level, numbered from 1.
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    int GetAccessibleState(int child) override;
    Cy_XString GetAccessibleName(int child) override;
    // An item is described by its accessibility value (itemaccessibility
    // read for its row, else the style sheets'): nothing when that value
    // is switched off, else its description; without one, or with an
    // empty one, by the popup's tooltip.
    Cy_XString GetAccessibleDescription(int child) override;
    // The row of a 1-based child; -1 when there is none.
    int ChildRow(int child) const;

    // --- hot keys (Cy_PopupMenuInput.cpp) ----------------------------------------------------
    // With autohotkey on, every row's hot-key text (all levels) joins the
    // menu's hot-key table before the component registers it.
    void RegisterHotKey() override;
    void UnRegisterHotKey() override;
    // The first row whose hot key was pressed is chosen as a click
    // chooses it; a disabled row or one with a sub-menu is not. 1.
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The drag events carry a menu drag info, which finds the item under
    // the drag; the component's drag handling does the rest.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t get_autohotkey(Cy_Variant& out);
    int32_t set_autohotkey(const Cy_Variant& value);

    // --- child popups (Cy_PopupMenuChild.cpp) ------------------------------------------------
    // Opens the child popup for the item above row beside this popup: 1
    // when that item is disabled (nothing opens), 0 when nothing could be
    // shown, else the child's ShowPopup answer.
    int ShowChild(int row);
    int CloseChild();
    int IsChildPopup() const;
    Cy_PopupMenu* GetChildPopup() const { return childPopup.Get(); }
    // Shares the parent's dataset and column indexes and shows the rows
    // from first on.
    void SetMenuInfo(Cy_Dataset* dataset, int first, const int32_t* columnIndex);
    // The root holds the pointer: pointer messages over an open child go
    // to the child, in the child's window coordinates.
    int32_t ProcessMessageMap(void* message, int& handled) override;

    // --- script accessors --------------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_PopupMenu*>(this)->*Getter)(out);
    }
#define CY_POPUPMENU_COLUMNS(X) \
    X(idcolumn, kId) X(captioncolumn, kCaption) X(levelcolumn, kLevel) X(enablecolumn, kEnable) \
    X(iconcolumn, kIcon) X(checkboxcolumn, kCheckbox) X(hotkeycolumn, kHotkey) X(userdatacolumn, kUserdata)
#define CY_POPUPMENU_ITEM_STYLES(X)                                                                     \
    X(itemheight, "Scalar") X(itempadding, "Padding") X(itemborder, "Border") X(itembordertype, "BorderType") \
    X(itembackground, "Background") X(itemgradation, "Gradations") X(expandimage, "Picture")                \
    X(checkboximage, "Picture")
#define CY_DECLARE_POPUPMENU_ACCESSORS(name, arg) \
    int32_t get_##name(Cy_Variant& out);          \
    int32_t set_##name(const Cy_Variant& value);
    CY_POPUPMENU_COLUMNS(CY_DECLARE_POPUPMENU_ACCESSORS)
    CY_POPUPMENU_ITEM_STYLES(CY_DECLARE_POPUPMENU_ACCESSORS)
#undef CY_DECLARE_POPUPMENU_ACCESSORS

    // The items' accessibility: a value for every item, or a bind or
    // expression text evaluated for each item's row; the getter hands such
    // a text back.
    int32_t get_itemaccessibility(Cy_Variant& out);
    int32_t set_itemaccessibility(const Cy_Variant& value);
    // Makes the per-row evaluation of itemaccessibility anew over the bound
    // rows, and evaluates it again.
    int ResetBindExprInfo();
    int InitBindExpr();
    // A changed style value may change what itemaccessibility evaluates
    // to: it is evaluated again after the component's repaint.
    using Cy_ContainerComponent::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;

    // Gives an item style holder a value of the named style class (a null
    // value empties it); the style accessors and the owners that style a
    // popup go through it. 0, or -1 for a class the style table lacks.
    int32_t SetItemStyle(Cy_StyleProperty& holder, const char* styleClass, const Cy_Variant& value);

    Cy_StyleProperty itemheight, itempadding, itemborder, itembordertype, itembackground, itemgradation;
    Cy_StyleProperty expandimage, checkboximage;
    Cy_BindExprProperty itemaccessibility;

    int32_t currentRow = -1;
    int32_t hotRow = -1;
    int32_t keyboardHighlight = 1;
    int32_t iconColumnShown = 0;

private:
    // The menu's own window, made on first showing; the menu's canvas
    // moves into it then.
    int EnsurePopupWindow();
    // Whether this is a child menu whose parent is still shown.
    bool ParentMenuShown() const;

    // The child's onmenuclick: fired again here with the same info, then
    // this popup closes, so every level up to the root tells of it.
    int32_t OnChildMenuClick(const Cy_Object* sender, Cy_Object* info);
    int MakeChild();
    // The window's "ondropdown": onpopup fires with the window's info.
    int32_t OnWindowDropdown(const Cy_Object* sender, Cy_Object* info);
    // The screen rectangle of the open child for the item above row.
    Cy_Rect ChildRect(int row, const Cy_Size& size);

    int32_t firstRow = 0;
    int32_t m_autohotkey = 0;
    // Set once the menu has a canvas (or was created in a form): from then
    // on a new binding evaluates itemaccessibility at once.
    int32_t canvasReady = 0;
    Cy_ObjectPtrT<Cy_PopupComponent> popupWindow;
    Cy_ObjectPtrT<Cy_PopupMenu> childPopup;
    Cy_Variant m_innerdataset;
    Cy_XString m_columnNames[kColumnCount];
    int32_t m_columnIndex[kColumnCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
    Cy_ObjectPtrT<Cy_Dataset> m_dataset;
};
