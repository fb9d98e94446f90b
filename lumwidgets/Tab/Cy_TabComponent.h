// Cy_TabComponent: the tab control core every tab-like container derives
// from (the script Tab and the tab strip of tab frames): a strip of tab
// buttons along one edge and below it a stack of pages, of which exactly
// one is shown. It is a form: page i is child i of the form base, each page
// a form of its own. It has no script name and no class object of its own;
// its keyword tables are exported for the tab frames and other libraries.
//
// The class is split by concern:
//   Cy_TabComponent.cpp             data, script surface, selection, keys,
//                                   lifecycle, sub-buttons, focus
//   Cy_TabComponentGeometry.cpp     button sizes, the four arrange routines,
//                                   rows, spin mode, hit tests
//   Cy_TabComponentPaint.cpp        the page background, strip and frame
//   Cy_TabComponentButtonPaint.cpp  one tab button
//   Cy_TabComponentInput.cpp        mouse, drag, spin steps, accessibility
//
// Selection: every change of the shown page goes through ChangeTabIndex,
// which derived classes wrap with their veto and notice events. Painting
// leaves state behind that the hit tests read until the next paint:
//   1. buttonRects        arrange run (one entry per page, unscrolled)
//   2. label/extra rects  recorded per drawn button showing an extra button
//   3. first/last visible the scrolled single line's shown range
// Every read of these arrays is checked against the current page count:
// the stored tab index is taken unchecked while loading, and handlers may
// remove pages in the middle of a click.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>
#include <vector>

class Cy_Border;
class Cy_BorderType;
class Cy_Button;
class Cy_Enum;
class Cy_Margin;
class Cy_Painter;
class Cy_PainterPath;
class Cy_Pen;
class Cy_Variant;
class Cy_WinMsgEventInfo;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// Where the tabs stand: top 0, left 1, right 2, bottom 3.
extern Cy_EnumInfo g_Enum_TabPosition;
// How a tab button's background image is cut: single 0, quad 1.
extern Cy_StyledEnumInfo g_Enum_ButtonBackgroundImageMode;
// Which press changes the selected tab: down 0, up 1.
extern Cy_EnumInfo g_Enum_SelectChangeType;

class Cy_TabComponent : public Cy_FormBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int { kTop = 0, kLeft = 1, kRight = 2, kBottom = 3 };
    enum : int16_t { kStripMouseOver = 80, kStripMouseOut = 81 };
    // The pseudo states the tab control reads its styles in.
    enum : int { kPseudoNormal = 1, kPseudoDisabled = 2, kPseudoFocused = 12, kPseudoSelected = 14,
                 kPseudoPushed = 15, kPseudoMouseOver = 17 };

    Cy_TabComponent();
    ~Cy_TabComponent() override;

    // --- identity and style type ----------------------------------------------------------
    const char* GetTypeName() const override;
    Cy_XString GetCSSObjTypeName() const override;
    uintptr_t GetCSSObjTypeCode() const override { return 3; }
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and canvases -----------------------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    int32_t OnRecalcLayout() override;
    int32_t OnRecalcWindowedControl() override;
    void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    int GetSkipRegion(Cy_Rect& rect) override;

    // --- focus and keys (Cy_TabComponent.cpp) ---------------------------------------------
    int CanHaveContainerOnlyFocus() const override;
    int HaveContainerOnlyFocus() const override;
    void SetContainerOnlyFocus(int on) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- input (Cy_TabComponentInput.cpp) --------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- accessibility: the control and one simple child per tab button -------------------
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int child) override;
    int AccessibleHitTest(int x, int y) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;
    int AccessibleDoDefaultAction(int child) override;
    int GetAccessibleDefaultAction(int child, Cy_XString& text) override;
    Cy_XString GetAccessibleValue(int child) override;

    // --- painting (Cy_TabComponentPaint.cpp) ------------------------------------------------
    // 0 painted (or no pages to draw a frame for), -1 nothing painted.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the operations this class adds, in their fixed order -------------------------------
#define CY_TAB_STYLE_PROPERTIES(X)                                                                        \
    X(buttonborder) X(buttonbordertype) X(buttonbackground) X(buttongradation) X(buttonpadding)          \
    X(buttonmargin) X(buttonbackgroundimagemode) X(tabindexchangeeffect) X(showextrabutton)
#define CY_DECLARE_TAB_STYLE_ACCESSORS(name)           \
    virtual int32_t get_##name(Cy_Variant& out);       \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_TAB_STYLE_PROPERTIES(CY_DECLARE_TAB_STYLE_ACCESSORS)
#undef CY_DECLARE_TAB_STYLE_ACCESSORS
    // Repaints after a mouse change over the strip (and tracks the extra
    // button under the mouse); always 0.
    virtual int32_t onchange_tabmouse(void* info);
    virtual int32_t onspinup(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onspindown(const Cy_Object* sender, Cy_Object* info);
    // The extra button of page index was clicked: nothing here (1); the
    // script tab and the frame strip fire their events.
    virtual int32_t OnExtraButtonClick(int index, Cy_WinMsgEventInfo* info);
    virtual int GetTabPageCount() const;
    // The page's title: here its form's "titletext"; empty out of range.
    virtual Cy_XString GetTabPageTitle(int index);
    virtual int GetTabPosition() const;
    virtual int IsMultiLine() const { return multiLine; }
    virtual int IsExtraButton(int index);
    virtual int IsExtraButtonInState(int pseudo);
    virtual int IsTabButtonJustify() const { return tabJustify; }
    virtual int IsRotateText() const { return rotateText; }
    virtual int IsUseCtrlKey() const { return useControlKey; }
    virtual int IsFocusAcceptable() const { return focusAcceptable; }
    // An extent kept free at the end of the strip: none here.
    virtual int GetToolBarSize() const { return 0; }
    virtual int UseSpinButton() const { return 1; }
    virtual void GetSpinSize(Cy_Size& size) const;
    // The control's own "border" / "bordertype" for a pseudo state (the
    // page frame), or null.
    virtual Cy_Border* GetRealBorderPtr(int pseudo);
    virtual Cy_BorderType* GetRealBorderTypePtr(int pseudo);
    // Switches the shown page: 0, or -1 for an index outside the pages.
    virtual int32_t ChangeTabIndex(int index);
    virtual int GetTabChangeType() const;

    // --- selection and pages (Cy_TabComponent.cpp) -------------------------------------------
    int GetTabIndex() const { return tabIndex; }
    // The checked road of scripts and accessibility: 0, or -1.
    int32_t SelectTab(int index);
    // Deletes page index from the children and fixes the selection: 0 or -1.
    int32_t RemoveTabIndex(int index);
    // Stores the index and nothing else (the tab frames keep their own).
    int32_t SetTabIndexValue(int index);
    void ShowSelectedPage();
    // Runs the arrange routine of the tab position; with showPages shows
    // the selected page too. 0.
    int32_t RearrangeButton(int showPages);
    // Scrolls the strip so that index shows; 0.
    int32_t ChangeScrollIndex(int index);
    // The page's index made the first shown unless it shows already: 0, or
    // -1 when page is no child.
    int32_t SetScrollIndexOfPage(const Cy_Object* page);
    int SetSpinUpEnable(int on);
    int SetSpinDownEnable(int on);
    // Multi-line: moves the selected button's row next to the pages. 0.
    int32_t RollButtonUp();

    // --- geometry (Cy_TabComponentGeometry.cpp) ----------------------------------------------
    // Width into rect.right, height into rect.bottom (flag unused). Virtual so
    // that a strip can measure its buttons its own way.
    virtual int32_t GetButtonSize(Cy_Rect& rect, int index, int flag);
    int32_t GetButtonRect(Cy_Rect& rect, int index, int grow);
    void ArrangeButtonsTop() { ArrangeButtons(kTop); }
    void ArrangeButtonsBottom() { ArrangeButtons(kBottom); }
    void ArrangeButtonsLeft() { ArrangeButtons(kLeft); }
    void ArrangeButtonsRight() { ArrangeButtons(kRight); }
    // rect deflated by three of the border's sides (all but side) and the
    // padding: 0, or -1 without a border.
    int32_t GetTabpageClientRectBorder(Cy_Rect& rect, Cy_Border* border, Cy_BorderType* borderType,
                                       Cy_Padding* padding, int side);
    Cy_Rect GeRectExtraButtonArea(const Cy_Rect& rect);
    int IsInExtraButtonArea(const Cy_Rect& rect, const Cy_Point& point);
    int IsAbleExtraButton(int index);
    int IsTabPageEnabled(int index) const;
    // The button under a point (mode 0 window, 1 client coordinates),
    // selected one included, partly hidden ones not: index or -1.
    int GetTabIndex(const Cy_Point& point, int mode);
    // The button a click in window coordinates would select: -1 for the
    // selected one and for partly hidden ones.
    int GetTabIndexFromPoint(const Cy_Point& point, Cy_WinMsgEventInfo* info);
    // Tracks the extra button under a client point: 1 when the hot index or
    // state changed.
    int UpdateExtraButtonHot(const Cy_Point& point, int state);
    // Marks the last button containing a client point (in the strip as
    // shown) with a look (15 pushed): 1 when the marked button or look changed. A disabled page's
    // button is left as it was (0); no button there clears the mark.
    int SetButtonState(const Cy_Point& point, int state);
    void CalcScrollIndex(int target);
    void CalcLastVisibleIndex();
    int32_t SetScrollIndex(int index);
    int IsSpinUpEnable() const;
    int IsSpinDownEnable() const;
    int IsSpinButtonVisible() const;
    int IsButtonLayoutChanged();

    // --- input (Cy_TabComponentInput.cpp) ----------------------------------------------------
    void ChangeTabPage(const Cy_Point& point, Cy_WinMsgEventInfo* info);
    int32_t SpinUp();
    int32_t SpinDown();

    // --- painting (Cy_TabComponentPaint.cpp, Cy_TabComponentButtonPaint.cpp) ------------------
    int DrawTabButtons(Cy_Painter* painter, int count, int width, int height, int marginStart);
    void DrawTabButton(Cy_Painter* painter, int index);
    int32_t DrawExtraButton(Cy_Painter* painter, int index, const Cy_Rect& rect, int pseudo);

    // --- script natives ------------------------------------------------------------------------
    int32_t get_tabindex(Cy_Variant& out);
    int32_t set_tabindex(const Cy_Variant& value);
#define CY_TAB_PLAIN_PROPERTIES(X) \
    X(tabjustify) X(tabposition) X(multiline) X(rotatetext) X(usecontrolkey) X(focusacceptable) X(selectchangetype)
#define CY_DECLARE_TAB_PLAIN_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);     \
    int32_t set_##name(const Cy_Variant& value);
    CY_TAB_PLAIN_PROPERTIES(CY_DECLARE_TAB_PLAIN_ACCESSORS)
#undef CY_DECLARE_TAB_PLAIN_ACCESSORS
    int32_t get_spinupbutton(Cy_Variant& out);
    int32_t get_spindownbutton(Cy_Variant& out);
    int32_t get_extrabutton(Cy_Variant& out);
    // The form base's event of that name, made on first read.
    int32_t ReadFormEvent(const char* name, Cy_Variant& out);

    // --- fields ----------------------------------------------------------------------------------
    Cy_ObjectPtrT<Cy_Button> spinUpButton;
    Cy_ObjectPtrT<Cy_Button> spinDownButton;
    Cy_ObjectPtrT<Cy_Button> extraButton;
#define CY_DECLARE_TAB_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_TAB_STYLE_PROPERTIES(CY_DECLARE_TAB_STYLE_HOLDER)
#undef CY_DECLARE_TAB_STYLE_HOLDER
    int16_t stripMouseStatus = kStripMouseOut;
    int16_t stripMouseStatusPrev = kStripMouseOut;
    int32_t firstVisibleIndex = -1;
    int32_t lastVisibleIndex = -1;
    int32_t hoverIndex = -1;
    std::vector<Cy_Rect> buttonRects;
    std::vector<Cy_Rect> buttonLabelRects;
    std::vector<Cy_Rect> extraButtonRects;
    int32_t extraHotIndex = -1;
    int32_t extraHotState = 0;
    int32_t markedButtonIndex = -1;
    int32_t markedButtonState = 0;
    int32_t spinMode = 0;
    int32_t containerFocusIndex = -1;
    int32_t containerOnlyFocus = 0;
    int32_t pressedIndex = -1;
    int32_t multiLine = 0;
    int32_t tabIndex = 0;
    int32_t designTabIndex = 0;
    int32_t tabJustify = 0;
    int32_t tabPosition = kTop;
    int32_t rotateText = 0;
    int32_t useControlKey = 1;
    int32_t focusAcceptable = 0;
    int32_t selectChangeType = 0;
    int32_t lastButtonMargin[4] = {0, 0, 0, 0};
    int32_t lastMaxButtonHeight = 0;

protected:
    // 1 when index names a page and an arranged button (the arrays may lag
    // behind the pages until the next arrange).
    bool HasButton(int index) const;
    // The page at index, or null.
    Cy_Object* PageAt(int index) const;
    // The component's current pseudo state for the margin lookups.
    int CurrentPseudo();
    // Selects the page next to the current one (step +1 or -1, wrapping),
    // then scrolls to it and repaints.
    void StepSelection(int step);

private:
    enum StyleSlot : int {
        ButtonBorder, ButtonBorderType, ButtonBackground, ButtonGradation, ButtonPadding, ButtonMargin,
        ButtonBackgroundImageMode, TabIndexChangeEffect, ShowExtraButton
    };
    // The four arrange routines are one routine turned to its edge.
    void ArrangeButtons(int position);
    int PlaceButtons(int position, int count, int cw, int ch);
    void SplitIntoRows(int position, int count, int total, int available);
    void PlaceSpinButtons(int position, int count, int available);
    void PlacePages(int position, int count, Cy_Border* border, Cy_BorderType* borderType, Cy_Padding* padding);
    // Extent along the main axis of button i, relative to the first shown.
    bool IsHorizontal() const { return GetTabPosition() == kTop || GetTabPosition() == kBottom; }
    // The scroll shift a shown rectangle is moved back by along the main
    // axis; 0 without a scroll index.
    int ScrollShift(int pseudo);
    Cy_Point UndoScroll(const Cy_Point& client);
    // The mouse point of a message, in window coordinates, or false.
    static bool MessagePoint(Cy_WinMsgEventInfo* info, Cy_Point& point);
    bool IsDragMessage(CY_WINDOW_MESSAGE_ARGUMENT* record);
    Cy_Button* MakeSubButton(const char* name);
    void InstallSpinHandlers(bool install);
    // Style accessors' common bodies.
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);
    // Client routines of the four positions (one body turned to its edge).
    int DrawClient(Cy_Painter* painter, int position);
    void DrawSquareFrame(Cy_Painter& painter, int position, const Cy_Rect& client, Cy_Border& border, int gapFrom,
                         int gapTo, int stripEdge, bool gap);
    void DrawRoundFrame(Cy_Painter& painter, int position, const Cy_Rect& client, Cy_Border& border,
                        Cy_BorderType& borderType, int gapFrom, int gapTo, int stripEdge, bool gap);
    void BuildPageFramePath(Cy_PainterPath& path, int position, const Cy_Rect& client, int inset, int rx, int ry,
                            double half, int flags, int gapFrom, int gapTo, int stripEdge, bool gap);
    int ButtonPseudo(int index);
    void DrawTabButtonAt(Cy_Painter& painter, int index, int position);
    void DrawButtonBackground(Cy_Painter& painter, int index, int position, int pseudo, const Cy_Rect& r,
                              Cy_Border* line, Cy_BorderType* lineType);
    void DrawButtonOutline(Cy_Painter& painter, int position, const Cy_Rect& r, Cy_Border& line,
                           Cy_BorderType* lineType);
    void DrawOutlineSides(Cy_Painter& painter, const Cy_PainterPath& path);
    void DrawButtonTitle(Cy_Painter& painter, int index, int position, int pseudo, Cy_Rect title, bool extra,
                         const Cy_Rect& button);
};
