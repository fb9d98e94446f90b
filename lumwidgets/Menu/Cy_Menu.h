// Cy_Menu: the script class "Menu", a horizontal menu bar. Its items are
// the rows of an inner dataset arranged into a tree by their level:
//
//   row  level  caption
//    0     0    File      ── a top item with a drop-down (rows 1, 2)
//    1     1    Open
//    2     1    Save
//    3     0    Help      ── a top item without one
//
// The bar shows the rows of level 0 side by side; a top item whose next
// row has level 1 owns a drop-down, a popup menu over the same dataset
// that the bar opens below the item and styles from its own popup*
// properties. Two rows track the top items: the hot row (highlighted:
// under the pointer or chosen by key) and the selected row (pressed, or
// open). The class, its rows, binding, styles and accessibility are in
// Cy_Menu.cpp, layout and painting in Cy_MenuPaint.cpp, the pointer, the
// keys, hot keys and the drop-downs in Cy_MenuInput.cpp.
#pragma once

#include "lumwidgets/Common/Cy_ItemBindExpr.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Menu/Cy_MenuItems.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_Dataset;
class Cy_FrameBase;
class Cy_Painter;
class Cy_Accessibility;
class Cy_PopupMenu;

// The bar's style values: name and the style class of its value.
#define CY_MENU_STYLES(X)                                                                                 \
    X(expandimage, "Picture") X(checkboximage, "Picture") X(itempadding, "Padding")                       \
    X(itembackground, "Background") X(itemgradation, "Gradations") X(itemborder, "Border")                \
    X(itembordertype, "BorderType") X(itemalign, "Align") X(popupborder, "Border")                        \
    X(popupbordertype, "BorderType") X(popupbackground, "Background") X(popupgradation, "Gradations")     \
    X(popuppadding, "Padding") X(popupitemheight, "Scalar") X(popupitempadding, "Padding")                \
    X(popupcolor, "Color") X(popupfont, "Font") X(popupitemborder, "Border")                              \
    X(popupitembordertype, "BorderType") X(popupitembackground, "Background")                             \
    X(popupitemgradation, "Gradations") X(autohotkey, "Boolean") X(popuptype, "Enum")
#define CY_MENU_COLUMNS(X)                                                                                \
    X(idcolumn, cy_menu_items::kId) X(captioncolumn, cy_menu_items::kCaption)                             \
    X(levelcolumn, cy_menu_items::kLevel) X(enablecolumn, cy_menu_items::kEnable)                         \
    X(iconcolumn, cy_menu_items::kIcon) X(checkboxcolumn, cy_menu_items::kCheckbox)                       \
    X(hotkeycolumn, cy_menu_items::kHotkey) X(userdatacolumn, cy_menu_items::kUserdata)

class Cy_Menu : public Cy_ItemBindExpr<Cy_ContainerComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_Menu, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The states the bar reads its styles in.
    enum : int {
        kPseudoNormal = 1,
        kPseudoDisabled = 2,
        kPseudoFocused = 12,
        kPseudoSelected = 14,
        kPseudoMouseOver = 17
    };
    // The mouse state: over the bar or not.
    enum : int16_t { kMouseOver = 80, kMouseOut = 81 };

    Cy_Menu();
    ~Cy_Menu() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- life cycle --------------------------------------------------------------------------
    int32_t OnCreated() override;
    void OnDestroy() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // Listens to the owner frame's and the main frame's presses,
    // deactivation and system commands while the bar has a canvas.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    // The bar lays out nothing: its items are placed as it paints.
    int32_t OnRecalcLayout() override { return 0; }
    int GetBindDatasetType() override { return 32; }
    Cy_Object* GetBindDataset() override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }
    // Code 1: whether the drop-down is open (a form asks before Enter
    // presses its default button).
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;
    // The drop-down's styles, answered from the bar's popup* values.
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                   int pseudo) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out, int pseudo,
                                   int a, int b) override;
    // A changed style value may change what itemaccessibility evaluates
    // to: it is evaluated again after the component's repaint. 0.
    using Cy_ContainerComponent::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;
    // "onmenuclick", made when missing; the component's others by name.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;

    // --- the items ----------------------------------------------------------------------------
    // Resolves innerdataset and the column indexes; binds only when the
    // id, caption and level columns exist. 0, or -1 when no XML document
    // could be made.
    int BindInnerDataset();
    int32_t get_innerdataset(Cy_Variant& out);
    int32_t set_innerdataset(const Cy_Variant& value);
    int32_t get_popupmenu(Cy_Variant& out);
    void SetColumnName(int column, const Cy_XString& name);
    Cy_Dataset* GetDataset() const { return m_dataset.Get(); }
    const int32_t* GetColumnIndexes() const { return m_columnIndex; }
    // The bound dataset's row count, -1 without one.
    int GetDataCount() const;
    int GetLevel(int row) const;
    Cy_XString GetInnerString(int row, int column) const;
    int IsItemEnabled(int row) const;
    // The item owns a drop-down: the next row is of level 1.
    int HasSubItem(int row) const;
    // The rows of the top items after row (-1 for the first) in order;
    // -1 after the last. Rows whose level cannot be read are skipped.
    int NextTopItem(int row) const;

    // --- layout and painting (Cy_MenuPaint.cpp) ----------------------------------------------
    // The row of the top item under a point in window coordinates, its
    // cell (bar coordinates) in itemRect; -1 off the items.
    int Pos2Index(const Cy_Point& point, Cy_Rect& itemRect);
    // The cell of a top item in the bar's coordinates; -1 without dataset.
    int GetItemRect(int row, Cy_Rect& rect);
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    // Draws a top item from rect's left edge and sets its right edge.
    int DrawItem(Cy_Painter* painter, int row, Cy_Rect& rect);
    // The state a top item is drawn in: disabled wins, then hot, then
    // selected.
    int ItemState(int row) const;

    // --- accessibility ------------------------------------------------------------------------
    // Child 0 is the bar, children 1, 2, ... its top items.
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int index) override;
    int GetAccessibleState(int child) override;
    int AccessibleHitTest(int x, int y) override;
    int GetAccessibleSelection(Cy_VariantArray& selection) override;
    Cy_XString GetAccessibleValue(int child) override;
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;
    Cy_XString GetAccessibleHotKey(int child) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    // The child number of a top item's row; the row of a child number
    // (-1 for none).
    int GetAccessibleChildIndex(int row) const;
    int ChildRow(int child) const;

    // --- input and the drop-downs (Cy_MenuInput.cpp) -----------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t onchange_focus(void* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The drag events carry a menu drag info, which finds the item under
    // the drag; the component's drag handling does the rest.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Pointer messages go to the open drop-down first, in its window's
    // coordinates.
    int32_t ProcessMessageMap(void* message, int& handled) override;
    // With autohotkey on, every row's hot key joins the bar's hot-key set.
    void RegisterHotKey() override;
    void UnRegisterHotKey() override;

    // Follows the pointer: the top item under it becomes hot, and while a
    // drop-down is open the item's own drop-down replaces it.
    virtual int TrackHotItem(Cy_WinMsgEventInfo* info);
    // Opens the drop-down of the rows from firstChildRow below itemRect
    // (the item's cell); ShowPopup's answer.
    int ShowSubMenu(int firstChildRow, const Cy_Rect& itemRect);
    // Opens a top item's drop-down from a press or a key; nothing (0)
    // for a disabled item.
    int OpenItem(int row, const Cy_Rect& cell);
    // Closes the drop-down; 1 when there is none.
    int ClosePopupMenu();
    int IsPopupShown() const;
    Cy_PopupMenu* GetPopupMenu() const { return m_popup.Get(); }
    // onmenuclick for the first row with that id, when it is enabled.
    void OnMenuClick(const Cy_XString& id);

    int32_t method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cancelPopup(const Cy_Variant* args, int argc, Cy_Variant& result);
    // getInnerDataset, setInnerDataset, getBindDataset, setBindDataset:
    // success, nothing else.
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- script accessors ---------------------------------------------------------------------
#define CY_DECLARE_MENU_ACCESSORS(name, arg)             \
    virtual int32_t get_##name(Cy_Variant& out);         \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_MENU_STYLES(CY_DECLARE_MENU_ACCESSORS)
#undef CY_DECLARE_MENU_ACCESSORS
    // The items' accessibility: a value for every item, or a bind or
    // expression text evaluated for each item's row.
    virtual int32_t get_itemaccessibility(Cy_Variant& out);
    virtual int32_t set_itemaccessibility(const Cy_Variant& value);
    // Makes the per-row evaluation of itemaccessibility anew over the bound
    // rows, and evaluates it again.
    int ResetBindExprInfo();
    int InitBindExpr();
#define CY_DECLARE_MENU_COLUMN(name, column) \
    int32_t get_##name(Cy_Variant& out);     \
    int32_t set_##name(const Cy_Variant& value);
    CY_MENU_COLUMNS(CY_DECLARE_MENU_COLUMN)
#undef CY_DECLARE_MENU_COLUMN
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Menu*>(this)->*Getter)(out);
    }

#define CY_DECLARE_MENU_HOLDER(name, arg) Cy_StyleProperty name;
    CY_MENU_STYLES(CY_DECLARE_MENU_HOLDER)
#undef CY_DECLARE_MENU_HOLDER
    Cy_BindExprProperty itemaccessibility;

    Cy_ObjectPtrT<Cy_EventObject> onmenuclick;
    int16_t mouseStatus = kMouseOut, mouseStatusPrev = kMouseOut;
    int32_t hotRow = -1;
    int32_t selectedRow = -1;
    // Set by a left press on the bar, cleared once its click was reported
    // or the drop-down was closed from outside.
    int32_t pressed = 0;
    // Set by every key press on the bar, cleared by every left press.
    int32_t keyboard = 0;

protected:
    // Whether autohotkey is on (a Boolean value set true).
    int AutoHotKeyOn();
    // Notes a win event for the accessibility clients.
    void Notify(uint32_t event, int child) { NotifyEvent(event, child, 1); }
    // Clears the hot and selected rows after the drop-down was closed
    // from outside.
    void DropSelection();
    // A pointer event with a menu mouse info naming row.
    int FireMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info, int row);
    int FireMenuClick(int row, Cy_WinMsgEventInfo* info);

private:
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, const char* styleClass);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, const char* styleClass, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, const char* styleClass, const Cy_Variant& value, int redraw);
    int MakePopup();
    // Destroys the drop-down; the same, and stops listening to the frames.
    void DestroyPopup();
    void ReleaseListeners();
    void HookFrame(Cy_FrameBase* frame, bool withMainForm, bool on);
    int OnArrowLeft(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int OnArrowRight(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int OnArrowUpDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int OnEnterKey(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    // After Left or Right with a drop-down: the found top item becomes
    // the selected one and opens, or is made hot.
    int MoveOpenItem(int row);
    int32_t OnPopupMenuClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnPopupLButtonUp(const Cy_Object* sender, Cy_Object* info);
    int32_t OnPopupLButtonDown(const Cy_Object* sender, Cy_Object* info);
    int32_t OnFrameLButtonDown(const Cy_Object* sender, Cy_Object* info);
    int32_t OnFrameActivateApp(const Cy_Object* sender, Cy_Object* info);
    int32_t OnFrameSysCommand(const Cy_Object* sender, Cy_Object* info);
    int ItemWidth(Cy_Painter* painter, int row, int pseudo);
    Cy_Painter* MeasuringPainter() const;
    Cy_Rect ItemArea();

    Cy_ObjectPtrT<Cy_PopupMenu> m_popup;
    Cy_Variant m_innerdataset;
    Cy_XString m_columnNames[cy_menu_items::kColumnCount];
    int32_t m_columnIndex[cy_menu_items::kColumnCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
    Cy_ObjectPtrT<Cy_Dataset> m_dataset;
    // The frames whose events the bar listens to.
    Cy_ObjectPtrT<Cy_FrameBase> m_ownerFrame;
    Cy_ObjectPtrT<Cy_FrameBase> m_mainFrame;
};
