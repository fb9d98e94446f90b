// Cy_FrameSet: the script class "FrameSet", a frame whose content is a list
// of child frames arranged like the document windows of a workspace: every
// child keeps its own rectangle, a maximised child fills the set,
// minimised children line up along one edge, and "arrange" cascades or
// tiles them. Ctrl+Tab walks the children; a child dragged over another
// trades places with it in the sets that lay their children out
// themselves (Cy_HFrameSet, Cy_VFrameSet, Cy_TileFrameSet derive from this
// class and replace the layout).
//
// The code is spread over a file per concern: Cy_FrameSet.cpp (the class,
// its tables, properties, creation from the definition, removal and
// closing), Cy_FrameSetLayout.cpp (the layout of a plain set and the
// arrangements) and Cy_FrameSetActivation.cpp (activation, the Ctrl+Tab
// walk, the stacking order, drags of the set and of its children).
//
// Open status of a child, as the set moves it:
//   normal 90 --onminimize--> minimised 91 --onrestore--> restoring 93
//   normal 90 --onmaximize--> maximised 92 --onrestore--> restoring 93
//   restoring 93 --next layout--> normal 90
// Maximising one child makes the previously maximised one restoring.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Frame/Cy_SeparateSize.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

class Cy_Window;
class Cy_XmlNode;

class Cy_FrameSet : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_FrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Sets, tab frames and pages inside one another stop here: a deeper
    // element is refused and reported.
    static constexpr int kMaxNesting = 24;
    static constexpr const char* kOwnSourceFile = "Cy_FrameSet";
    // The farthest a layout places a child from the set's corner.
    static constexpr int32_t kMaxCoordinate = 1 << 24;

    // "minimizedchildposition"
    enum MinimizedPosition : int32_t { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

    Cy_FrameSet();
    ~Cy_FrameSet() override;
    // The library's own cover form (Cy_CoverForm::CreateFor).
    Cy_Object* CreateCoverForm() override;

    // --- object, tables and canvas (Cy_FrameSet.cpp) ---------------------------------
    int GetAccessibleRole(int) override { return 9; }
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third) override;
    Cy_Window* CreateFormWindow(uint32_t style, int x, int y, int width, int height, Cy_Window* parent) override;
    using Cy_FormBase::CreateFormWindow;
    int32_t CloseForm(Cy_FormBase*) override { return -1; }
    int32_t SetMainForm(Cy_FormBase*) override;
    Cy_FormBase* GetMainForm() override { return nullptr; }
    int32_t DeleteFrame(const Cy_FrameBase* frame) override;
    int32_t CloseFrame() override { return -1; }
    int32_t SetVisibleSubForm(int show) override;
    int32_t GetTitleText(Cy_XString& out, int withActive) override;
    int32_t GetStatusText(Cy_XString& out, int withActive) override;
    using Cy_FrameBase::GetStatusText;
    using Cy_FrameBase::GetTitleText;
    void ApplyTitleText() override;
    void ApplyStatusText() override;
    int IsAutoRecalcFrame() override { return 0; }
    int CanDragChangeChildIdx() override { return 0; }
    int IsFrameSet() override { return 1; }
    int32_t ChangeShowTitleBar(int) override { return 0; }
    int CanClose(Cy_Object* object) override;
    int32_t Close(Cy_Object* object) override;
    void FireCloseEvent2() override;
    void SetAllChildMoved() override;
    int IsAllowedAxBitmapDrawing() override { return 1; }
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;
    void AddHandlerAxOnMove(Cy_Object* target) override;
    void RemoveHandlerAxOnMove(Cy_Object* target) override;
    int32_t set_minimizewidth(const Cy_Variant& value) override;
    int32_t set_minimizeheight(const Cy_Variant& value) override;
    int32_t onminimize(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onmaximize(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onrestore(const Cy_Object* object, Cy_EventInfo* info) override;
    int32_t onclose(const Cy_Object* object, Cy_EventInfo* info) override;
    void OnChildOpenStatusChanged(Cy_FrameBase* child) override;

    // --- layout and drawing (Cy_FrameSetLayout.cpp) -----------------------------------
    int32_t OnRecalcLayout() override;
    int32_t OnRecalcFrameLayout() override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;

    // --- activation, keys and drags (Cy_FrameSetActivation.cpp) -----------------------
    int ProcessPreTranslateMsg(void* message) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnNcLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t SetActivate(Cy_FrameBase* frame) override;
    Cy_FrameBase* GetActiveFrame() override;
    int32_t ActivateNextFrame(int backward) override;
    Cy_FrameBase* GetTopOrderFrame(int visibleOnly) override;
    Cy_FrameBase* GetNextOrderFrame(Cy_FrameBase* frame, int visibleOnly) override;
    int32_t onchange_activatestatus(void* arg) override;
    void OnChildLButtonDown(Cy_FormBase* form, Cy_Point* point) override;
    void OnChildMouseMove(Cy_FormBase* form, Cy_Point* point) override;
    void OnChildLButtonUp(Cy_FormBase* form, int moved) override;

    // --- the operations a frame set adds, in their fixed order -----------------------
    virtual int32_t DrawMinimize(Cy_Painter* painter);
    virtual Cy_FrameBase* HitTestChildFrame(const Cy_Point& point, const Cy_FrameBase* excluded);
    virtual int32_t GetChildFrameDestRect(Cy_FrameBase* frame, Cy_Rect& rect);
    virtual Cy_FrameBase* GetSwappableFrame(Cy_FrameBase* frame);
    virtual int MoveIndexByDrag(int from, int to, Cy_FrameBase* frame);
    virtual int MoveSeparateSizeIndex(int from, int to);
    virtual int32_t ArrangeCascade();
    virtual int32_t ArrangeTileVertical();
    virtual int32_t ArrangeTileHorizontal();
    virtual int32_t ArrangeVertical();
    virtual int32_t ArrangeHorizontal();
    virtual int32_t get_childmoveeffect(Cy_Variant& out);
    virtual int32_t set_childmoveeffect(const Cy_Variant& value);
    virtual int32_t get_childopenstatuseffect(Cy_Variant& out);
    virtual int32_t set_childopenstatuseffect(const Cy_Variant& value);
    virtual int32_t onchange_dragstatus(void* info);
    Cy_EffectTriggerPtr GetChildMoveEffect() override;
    Cy_EffectTriggerPtr GetChildOpenStatusEffect() override;

    // --- script members ----------------------------------------------------------------
    int32_t get_separatesize(Cy_Variant& out) const;
    int32_t set_separatesize(const Cy_Variant& value);
    int32_t get_keepseparatesizewhenswap(Cy_Variant& out) const;
    int32_t set_keepseparatesizewhenswap(const Cy_Variant& value);
    int32_t get_ctrltaborder(Cy_Variant& out) const;
    int32_t set_ctrltaborder(const Cy_Variant& value);
    int32_t get_ctrltabtype(Cy_Variant& out) const;
    int32_t set_ctrltabtype(const Cy_Variant& value);
    int32_t get_minimizedchildposition(Cy_Variant& out) const;
    int32_t set_minimizedchildposition(const Cy_Variant& value);
    int32_t method_getActiveFrame(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_arrange(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the derived sets and the tests read --------------------------------------
    int32_t GetMinimizedChildPosition() const { return m_minimizedchildposition; }
    int32_t GetCtrlTabOrder() const { return m_ctrltaborder; }
    int32_t GetCtrlTabType() const { return m_ctrltabtype; }
    int IsKeepSeparateSizeWhenSwap() const { return m_keepseparatesizewhenswap; }
    Cy_SeparateSize& SeparateSize() { return m_separateSize; }
    const std::vector<Cy_ObjectPtrT<Cy_FrameBase>>& GetOrderList() const { return m_orderList; }
    int IsOrderHeld() const { return m_orderHeld; }
    // The child's canvas rectangle as it was when a drag of a child began;
    // false without one.
    bool CachedChildRect(const Cy_FrameBase* frame, Cy_Rect& rect);
    // The rectangle the last layout gave a child; (-1, -1, -1, -1) before.
    Cy_Rect GetLaidOutRect(const Cy_FrameBase* frame) const;
    void SetLaidOutRect(const Cy_FrameBase* frame, const Cy_Rect& rect);
    // The child frames in list order.
    std::vector<Cy_FrameBase*> Children();
    int IndexOf(const Cy_FrameBase* frame);
    // The visible children, in list order.
    std::vector<Cy_FrameBase*> VisibleChildren();
    // The client rectangle with its top taken as 0, as the layouts use it.
    Cy_Rect LayoutClientRect();
    // A rectangle of no negative width or height, within kMaxCoordinate.
    static Cy_Rect SoundRect(Cy_Rect rect);
    // Moves a child by frame mode: with its effects as a frame, else
    // plainly, to SoundRect of rect.
    void PlaceChild(Cy_FrameBase* child, Cy_Rect rect, int frameMode);
    // The children's strip: title bar height and the border's widths across
    // (horizontal) or along (vertical) the title bar.
    static int CollapsedSize(Cy_FrameBase* child, int acrossWidth);
    // The width and height a minimised child takes; -1 when not set.
    static void MinimizeSizeOf(Cy_FrameBase* child, int& width, int& height);
    // Layout arithmetic is done in 64 bits and stored clamped.
    static int32_t Clamped(int64_t value)
    {
        return int32_t(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
    }
    // The layouts do nothing while the application is exiting.
    int IsApplicationExiting();
    int IsDesignMode();

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

    // The layout of a plain set (frame mode: moves through the frame's
    // effects).
    virtual int32_t LayoutChildren(int frameMode);
    // The first steps every layout shares: the own title bar, the base
    // layout and the children still waiting for a default place; false
    // when the layout stops there.
    bool BeginLayout(int frameMode);
    // The children side by side (vertical: one below the other), sized by
    // the separate sizes, collapsed to their title bars when minimised or
    // beside a maximised child (Cy_FrameSetLine.cpp).
    int32_t LayoutInLine(int frameMode, bool vertical);
    // The sizes along the line, and the room of a maximised child.
    std::vector<int32_t> PrepareLine(const std::vector<Cy_FrameBase*>& visible, int length, bool vertical,
                                     int64_t& room);
    // The room of minimised children at the end goes to the one before.
    void HandBackRoom(int firstMinimized, int64_t saved, bool vertical, int frameMode);
    // A laid-out child moves unless it is dragged or already there.
    void PlaceLaidOut(Cy_FrameBase* child, Cy_Rect rect, int frameMode);
    void ForgetChild(const Cy_FrameBase* frame);
    // The cover of a locked set spans its owner's client area.
    void PlaceCover();
    void SetActiveChild(Cy_FrameBase* frame) { m_activeChild = frame; }
    Cy_FrameBase* GetActiveChild() const { return m_activeChild; }

    int32_t m_keepseparatesizewhenswap = 0;
    int32_t m_minimizedchildposition = kBottom;

private:
    // The plain layout's steps (Cy_FrameSetLayout.cpp): the maximised child
    // over the client area, and a minimised child at the cursor along the
    // set's edge, which it moves on.
    void LayMaximizedChild(Cy_FrameBase* maximized, const Cy_Rect& client, int frameMode);
    void PlaceMinimizedChild(Cy_FrameBase* child, int side, int& cursorX, int& cursorY, int frameMode);
    void CreateChildren(Cy_XmlNode& element);
    Cy_ObjectPtrT<Cy_FrameBase> CreateChild(Cy_XmlNode& element, const char* className);
    int NestingDepth();
    // The children without a position cascade from the corner at 3/5 of
    // the set's size, once the set has one.
    void CreateChildrenDone();
    void PlaceDefaultChildren();
    int CascadeStep();
    void MarkMovedAndRelayout(bool minimizedOnly);
    // The visible children that are not minimised, top-most first.
    std::vector<Cy_FrameBase*> ArrangedChildren();
    void ArrangeTile(int columnsFirst);
    void BuildOrderList();
    void DropOrderList();
    int32_t WalkOrder(int backward);
    int32_t GetEffect(Cy_StyleProperty& property, Cy_Variant& out);
    int32_t SetEffect(Cy_StyleProperty& property, const Cy_Variant& value);
    Cy_EffectTriggerPtr StyleEffect(Cy_StyleProperty& property, const char* name);
    void HandOverMaximize(Cy_FrameBase* previous, bool previousWasMaximized, Cy_FrameBase* next);
    static void BringCanvasToFront(Cy_FrameBase* frame);
    static void SendCanvasToBack(Cy_FrameBase* frame);

    // Not counted: always a child in the frame list, cleared when it leaves.
    Cy_FrameBase* m_activeChild = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> m_orderList;
    int32_t m_orderHeld = 0;
    int32_t m_orderFresh = 0;
    Cy_SeparateSize m_separateSize;
    int32_t m_ctrltaborder = 0;
    int32_t m_ctrltabtype = 0;
    int32_t m_defaultChildWidth = 0;
    int32_t m_defaultChildHeight = 0;
    Cy_Rect m_nextDefaultRect;
    Cy_Point m_lastMousePoint;
    std::vector<Cy_Rect> m_cachedRects;
    bool m_hasCachedRects = false;
    uint16_t m_dragStatus = 0, m_prevDragStatus = 0;
    std::map<const Cy_FrameBase*, Cy_Rect> m_laidOut;
    // Children waiting for a default place; not counted, all in the list.
    std::vector<const Cy_FrameBase*> m_unplaced;
    Cy_ObjectPtrT<Cy_Window> m_ownWindow;
    int32_t m_depth = 0;
    Cy_StyleProperty m_childmoveeffect;
    Cy_StyleProperty m_childopenstatuseffect;
};
