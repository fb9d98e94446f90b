// Cy_Canvas: the drawable, hit-testable node of the display tree. Every
// visual component owns a canvas (its attached object) and hears about the
// canvas's lifecycle and state as engine messages; canvases form a tree
// whose root is attached to an engine window. The canvas keeps the node's
// geometry, a status word, its invalidation state, an optional cached
// bitmap, transform and effect block, and its counted children.
//
// The virtual operations are declared in one fixed order that component
// libraries deriving from this class rely on; add new ones only at the end.
//
// Lifecycle state (status bits 16-23):
//
//   0 --Create--> 0x10 creating --flags copied--> 0 --notified--> 0x20 created
//   0x20 --OnDestroy--> 0x30 destroying --> 0
//
// Only a created canvas redraws itself on status changes, reports its
// enabled, visible and tab-stop state, and is visited by the child walks,
// painted and hit-tested by its container.
//
// Invalidating a whole subtree (InvalidateAll) leaves a mark on each canvas
// it finished with, and a second InvalidateAll of a marked canvas returns
// at once. The mark holds while the canvas and every child the walk visits
// are dirty and no own bitmap takes part; every change that can make part
// of such a subtree valid again or add a canvas to its walks (painting or
// validating, showing, creation, a new child, an own bitmap, moves, sizes,
// scrolling, scale and transform) voids all marks at once
// (ForgetWholeInvalidMarks). A class that does more in InvalidateSelf or
// InvalidateChild than mark dirty state must override InvalidateAll too.
//
// Canvases belong to the UI thread of their window and have no lock of
// their own. The animation thread asks for its repaints through a message
// posted to the window, whose thread then calls InvalidateCanvas and
// InvalidateRect: dirty marks and the preparation queue of the children
// lists are written on that thread only.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>

class Cy_Animation;
class Cy_Canvas;
class Cy_CanvasEffect;
class Cy_CanvasOwner;
class Cy_CanvasOwnBitmap;
class Cy_Component;
class Cy_ContainerCanvas;
class Cy_ImageObject;
class Cy_InputController;
class Cy_Painter;
class Cy_PlatformGlobal;
class Cy_PVOIDArray;
class Cy_Transform;
class Cy_Variant;
class Cy_Window;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// How a rectangle is expressed (see GetCanvasRect).
enum _CYCANVASCOORDINATE : int32_t {
    CY_COORD_CLIENT = 0,       // relative to the client area's top-left corner
    CY_COORD_CANVAS = 1,       // relative to the canvas's own top-left corner
    CY_COORD_PARENT = 2,       // in the parent's client coordinates (stored form)
    CY_COORD_ABSOLUTE = 3,     // summed through the containers, nothing applied
    CY_COORD_SCREEN = 4,       // screen coordinates
    CY_COORD_ROOTWINDOW = 5,   // root-window client, transforms and scales applied
    CY_COORD_ROOTPLAIN = 6,    // root-window client, no transforms or scales
};

// Where ConvertRootWindowCoord takes a root-window point.
enum _CYCONVERTCOORDINATE : int32_t {
    CY_CONVERT_TO_CANVAS = 0,
    CY_CONVERT_TO_CLIENT = 1,
    CY_CONVERT_TO_SCREEN = 2,
};

// The kind of node: a plain canvas, a container, or an engine window.
enum _CYWINDOWTYPE : int32_t {
    CY_WINDOWTYPE_CANVAS = 0,
    CY_WINDOWTYPE_CONTAINER = 1,
    CY_WINDOWTYPE_WINDOW = 2,
};

// What QueryCanvas looks for, relative to a canvas.
enum _CYQRYWINTYPE : int32_t {
    CY_QRY_FIRSTSIBLING = 1,
    CY_QRY_LASTSIBLING = 2,
    CY_QRY_NEXTSIBLING = 3,
    CY_QRY_PREVSIBLING = 4,
    CY_QRY_PARENT = 5,
    CY_QRY_FIRSTCHILD = 6,
    CY_QRY_DEEPFIRSTCHILD = 7,
    CY_QRY_DEEPLASTCHILD = 8,
};

// Status word bits.
enum : uint32_t {
    CY_CANVAS_HIDDEN = 0x1,
    CY_CANVAS_DISABLED = 0x2,
    CY_CANVAS_FOCUSACCEPT = 0x4,
    CY_CANVAS_TABSTOP = 0x8,
    CY_CANVAS_OWNBITMAP = 0x10,
    CY_CANVAS_NOEVENT = 0x20,
    CY_CANVAS_NOCLIP = 0x40,
    CY_CANVAS_INANIMATION = 0x80,
    CY_CANVAS_CREATEFLAG12 = 0x1000,
    CY_CANVAS_SUBWINDOW = 0x2000,
    CY_CANVAS_STATEMASK = 0x00FF0000,
    CY_CANVAS_STATE_CREATING = 0x00100000,
    CY_CANVAS_STATE_CREATED = 0x00200000,
    CY_CANVAS_STATE_DESTROYING = 0x00300000,
    CY_CANVAS_DBLCLKMASK = 0x0F000000,
    CY_CANVAS_ROOTVISIBLEMASK = 0x30000000,
    CY_CANVAS_ROOTVISIBLE = 0x10000000,
    CY_CANVAS_ROOTDEFERHIDE = 0x20000000,
};

// Positions AddChildCanvas understands beyond "append".
enum : int32_t {
    CY_CANVASPOS_NONCLIENT = -2,
    CY_CANVASPOS_TOPMOST = -1,
    CY_CANVASPOS_NORMAL = 0,
    CY_CANVASPOS_BOTTOM = 0x7FFF,
};

class Cy_WinMsgEventInfo;

// A canvas class's message maps (_GetMessageMap, _GetMessageMap2): one row
// per engine code from 1024 to 6142, indexed by code - 1024. A row is used
// when its flag is non-zero and its handler set; the handler is a member
// of the class, called with the message's target canvas and an event info
// around the record. First-map handlers are notifications (the message
// counts as handled); second-map handlers answer whether they handled it,
// and a message nobody handled bubbles to the parent container's component.
using CY_CANVAS_MSGMAP_HANDLER = int32_t (Cy_Canvas::*)(Cy_Canvas* target, Cy_WinMsgEventInfo* info);
struct CY_CANVAS_MSGMAP_ROW {
    uint32_t used = 0;
    CY_CANVAS_MSGMAP_HANDLER handler = nullptr;
    uint32_t reserved = 0;
};
constexpr uint32_t CY_CANVAS_MSGMAP_FIRST = 1024;
constexpr uint32_t CY_CANVAS_MSGMAP_LAST = 6142;
constexpr int CY_CANVAS_MSGMAP_ROWS = int(CY_CANVAS_MSGMAP_LAST - CY_CANVAS_MSGMAP_FIRST + 1);

// The ordered children of a canvas, index 0 at the bottom of the z-order,
// each held by a reference. Finding a child and taking it out cost the same
// at any length, so that removing every child of a big form one by one
// stays linear:
//   1. children sit in slots in index order; removing one leaves its slot
//      empty, and while no slot is empty, slot and index agree;
//   2. once one is, a counting tree over the slots (live children per
//      range) turns an index into its slot and back in O(log n); a walk
//      through neighbouring indexes steps from slot to slot;
//   3. empty slots at the end go at once; when more slots are empty than
//      hold children, and before an insertion anywhere but the end or a
//      move, the children close up and the tree goes;
//   4. a child keeps the list and slot it was last listed at; a list that
//      took a child listed somewhere already finds its children by scanning
//      until it is empty, and answers the first place of one listed twice.
// The list also queues the children a paint's preparation has to visit
// (those made dirty, or with a dirty one below, since they were last
// prepared), so that a paint visits those and passes over the rest:
//   5. a child is queued at most once, and only in the list it was last
//      listed in; it leaves the queue when it leaves that list or is
//      listed elsewhere, so the queue never names a child it does not
//      hold;
//   6. a preparation round takes the children queued before it began,
//      oldest first; those queued while it runs wait for the next round;
//   7. a child that cannot be queued here (it is listed here but was
//      listed elsewhere since) makes the next round visit every child.
class Cy_CanvasChildList {
public:
    Cy_CanvasChildList() = default;
    Cy_CanvasChildList(const Cy_CanvasChildList&) = delete;
    Cy_CanvasChildList& operator=(const Cy_CanvasChildList&) = delete;
    ~Cy_CanvasChildList();

    int GetCount() const { return m_count; }
    // The child at index, or null outside the list.
    Cy_Canvas* At(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        return m_slots.GetAt(m_tree.IsEmpty() ? index : SlotOf(index)).Get();
    }
    // The first index of child, or -1.
    int IndexOf(const Cy_Canvas* child) const;
    // Puts child at index (at or past the end: appends); the index, or -1
    // for no child, a negative index or when memory runs out.
    [[nodiscard]] int Insert(int index, Cy_Canvas* child);
    // 1 when a child was taken out, 0 outside the list.
    int RemoveAt(int index);
    // Moves the child at from to to; 1, or 0 outside the list.
    int Move(int from, int to);
    // Lets every child go.
    void Clear();

    // Queues child for the next preparation round (see 5 to 7 above).
    void QueueToPrepare(Cy_Canvas* child);
    // Begins a preparation round and answers its number for TakeToPrepare;
    // visitAll tells whether the round is to visit every child instead.
    uint32_t BeginPrepareRound(bool& visitAll);
    // Takes the oldest child queued before the round began off the queue;
    // null when none is left.
    Cy_Canvas* TakeToPrepare(uint32_t round);

private:
    int Append(Cy_Canvas* child);
    void Listed(Cy_Canvas* child, int slot);
    void Unlisted(Cy_Canvas* child);
    // Tells the children in slots first to end - 1 their slots again.
    void Renumber(int first, int end);
    // Closes up the empty slots and drops the tree.
    void Close();
    // Builds the counting tree; false when memory ran out.
    bool CountLive();
    // Live children in the first `slots` slots (the tree is there).
    int Prefix(int slots) const;
    int IndexOfSlot(int slot) const;
    int SlotOf(int index) const;
    void Dequeue(Cy_Canvas* child);

    Cy_ArrayT<Cy_ObjectPtrT<Cy_Canvas>> m_slots;
    Cy_ArrayT<int32_t> m_tree;  // empty while no slot is
    int32_t m_count = 0;
    bool m_scan = false;
    // The index and slot last looked up (index in the high half), for the
    // walks; readers on another thread only load and store it whole.
    mutable std::atomic<uint64_t> m_cursor{~uint64_t(0)};
    // The children to prepare, linked through their own members.
    Cy_Canvas* m_prepareHead = nullptr;
    Cy_Canvas* m_prepareTail = nullptr;
    uint32_t m_prepareRound = 0;  // the round children queued now belong to
    bool m_prepareAll = false;
};

class Cy_Canvas : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT_WITH_CONSTANTS(Cy_Canvas)
    CY_DECLARE_MEMBER_MAPS()
    friend class Cy_CanvasChildList;

public:
    // Numbers of the two registered control messages, filled by the first
    // canvas or window constructed in the process.
    static UINT WM_WINDOW_MESSAGE;
    static UINT WM_WINDOW_MESSAGE_EX;
    // Registers both control messages when they are still unregistered.
    static void RegisterControlMessages();

    // Size of the counted buffer a notification record is built in.
    static constexpr int kNotifyBufferSize = 512;

    Cy_Canvas();
    ~Cy_Canvas() override;

    // --- operations of Cy_Object the canvas replaces -------------------------
    const char* GetTypeName() const override;
    Cy_Object* GetParentObject() const override;
    int GetChildCount() const override;
    const char* GetName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    int32_t ProcessMessageMap(void* message, int& handled) override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* createParam) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* createParam) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    // Ends the canvas's life; the component core calls it before it lets
    // go of its last reference. The root window hears of it
    // (Cy_Window::OnCanvasDestroyed) so that nothing it keeps names the
    // canvas afterwards, and canvases that name it as their capturing
    // dialog forget it.
    void OnDestroy() override;

protected:
    void* _GetMessageMap() const override;
    void* _GetMessageMap2() const override;

public:
    // --- the canvas's own operations, in their fixed order --------------------
    virtual _CYWINDOWTYPE GetWindowType() const;
    virtual Cy_Canvas* GetParentBaseCanvas();
    virtual int32_t Create(Cy_Object* object, Cy_Canvas* parent, Cy_Object* createParam, Cy_Rect rect, int position,
                           int flags);
    virtual int SetEnable(int enable, int redraw);
    virtual int IsEnabledState() const;
    virtual int SetVisible(int visible, int redraw);
    virtual int IsVisibleState() const;
    virtual int SetTabStop(int tabStop);
    virtual int SetFocusAcceptable(int accept);
    virtual int CanAcceptFocus() const;
    virtual void SetDisableDblClick(int bits);
    virtual int SetEventAcceptable(int accept);
    virtual int CanAcceptEvent() const;
    virtual int SetClientClipping(int clip);
    virtual int SetHasOwnBitmap(int own);
    virtual int SetInAnimation(int inAnimation);
    virtual void SetVisibleStateRootWindow(int bits);
    virtual void SetWindowType(int bits);
    virtual int SetStatusInit(int);
    virtual int SetStatusEnable(int);
    virtual int SetStatusRedraw(int);
    virtual int SetStatusVisible(int);
    virtual int SetStatusTabStop(int);
    virtual int SetStatusEventAcceptable(int);
    virtual void SetRootWindow(Cy_Window* window);
    virtual int GetLeftTop(Cy_Point& point) const;
    virtual int GetCanvasSize(Cy_Size& size) const;
    virtual int GetClientSize(Cy_Size& size) const;
    virtual int GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom) const;
    virtual void ResetNCSize(int keep);
    virtual int GetClientRect(Cy_Rect& out, _CYCANVASCOORDINATE kind, const Cy_Canvas* stop = nullptr,
                              const Cy_Rect* sub = nullptr) const;
    virtual Cy_Rect GetCanvasRect() const;
    virtual int GetCanvasRect(Cy_Rect& out, _CYCANVASCOORDINATE kind, const Cy_Canvas* stop = nullptr,
                              const Cy_Rect* sub = nullptr) const;
    virtual int GetClientCoord(Cy_Rect& out, _CYCANVASCOORDINATE kind) const;
    virtual Cy_Rect GetCanvasCoord() const;
    virtual int GetCanvasCoord(Cy_Rect& out, _CYCANVASCOORDINATE kind) const;
    virtual Cy_Point GetRootCanvasOffset() const;
    // Where a root canvas's origin lies in its window (a design view draws
    // its form right of and below its rulers); root-window rectangles and
    // conversions of everything inside follow.
    void SetRootCanvasOffset(const Cy_Point& offset) { m_rootCanvasOffset = offset; }
    virtual int ConvertClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) const;
    virtual int ConvertCanvasRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) const;
    virtual int ConvertRootWindowCoord(int32_t x, int32_t y, int32_t* outX, int32_t* outY,
                                       _CYCONVERTCOORDINATE kind) const;
    virtual int ConvertRootWindowRect(const Cy_Rect& in, Cy_Rect* out, _CYCONVERTCOORDINATE kind) const;
    virtual int GetHScrollPos() const;
    virtual void SetHScrollPos(int pos);
    virtual int GetVScrollPos() const;
    virtual void SetVScrollPos(int pos);
    virtual void OnHScrollPos(int pos);
    virtual void OnVScrollPos(int pos);
    virtual int GetHScrollPosRootWindow() const;
    virtual int GetVScrollPosRootWindow() const;
    virtual double GetScaleFactor() const;
    virtual void SetScaleFactor(double factor);
    virtual int BringToPrev();
    virtual int BringToNext();
    virtual int BringToBack();
    virtual int BringToFront();
    virtual int SetCanvasRect(const Cy_Rect& rect);
    virtual void InvalidateCanvas(int keepOwn);
    virtual void InvalidateWindow();
    virtual void InvalidateSelf(int keepOwn);
    virtual void InvalidateChild(int keepOwn);
    virtual void InvalidateNCChild(int keepOwn);
    virtual void InvalidateAll(int keepOwn);
    virtual void InvalidateRect(const Cy_Rect* rect);
    virtual void ValidateSelf();
    virtual void ValidateChild();
    virtual void ValidateAll();
    virtual int32_t MovePosition(const Cy_Rect& rect);
    virtual int ShowCanvas(int show);
    virtual int32_t RedrawCanvas(int kind);
    virtual int32_t RedrawCanvasRect(const Cy_Rect& rect, int kind);
    virtual int32_t OnPreparePaint(Cy_Painter& painter);
    virtual int32_t OnRealPaint(Cy_Painter& painter);
    virtual int32_t OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show);
    virtual int32_t OnPaint(Cy_Painter& painter);
    virtual int32_t OnAnimation(Cy_Painter& painter);
    virtual int32_t OnSetNCRegion(Cy_Painter& painter);
    virtual int32_t OnSetRegion(Cy_Painter& painter);
    virtual int32_t OnDrawNC(Cy_Painter& painter);
    virtual int32_t OnDrawClient(Cy_Painter& painter);
    virtual LRESULT ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled);
    virtual int PreTranslateMessage(CY_WINDOW_MESSAGE_ARGUMENT* message);
    virtual Cy_Canvas* SearchFocusedWindow();
    virtual Cy_Canvas* HitTestCanvass(Cy_Point point);
    virtual int CheckSetFocusToRootWindow();
    virtual Cy_InputController* GetInputController();
    virtual int GetCompCaretPos(int& x, int& y);
    virtual int GetCompCaretChar(Cy_XString& text);
    virtual int32_t DrawCanvasToBitmap(Cy_Painter& painter, const Cy_Rect& area, Cy_CanvasOwnBitmap* bitmap,
                                       int margin, int plain, int show, int clearWhite);
    virtual int32_t DrawCanvasToImageObject(Cy_Painter& painter, const Cy_Rect& area, Cy_ImageObject* image);
    virtual Cy_Component* GetComponent() const;
    virtual int BringChildToPrev(Cy_Canvas* child);
    virtual int BringChildToNext(Cy_Canvas* child);
    virtual int BringChildToBack(Cy_Canvas* child);
    virtual int BringChildToFront(Cy_Canvas* child);
    virtual int MoveChild(int from, int to);
    virtual int GetChildWindowPos(const Cy_Canvas* child) const;
    virtual int GetNCChildCount() const;
    virtual Cy_Canvas* GetChildCanvas(int index) const;
    virtual int AddChildCanvas(Cy_Canvas* child, int position);
    virtual void DelChildCanvas(Cy_Canvas* child);
    virtual Cy_Canvas* HitTestCanvases(Cy_Point point, int flags);
    virtual void ApplyTransform(Cy_Rect* rect, int client, const Cy_Canvas* stop) const;
    virtual void GetInversedPoint(Cy_Point* point, Cy_Canvas* canvas, int client) const;
    virtual void GetTransformedPoint(Cy_Point* point, Cy_Canvas* canvas, int client) const;
    virtual Cy_Canvas* AttachCanvas(Cy_Canvas* parent, int position);
    virtual int DetachCanvas();
    virtual void _CallVGPreTranslate(Cy_Painter& painter, double dx, double dy);
    virtual void _CallVGPreScale(Cy_Painter& painter, double sx, double sy);
    virtual void _CallVGApplyTransform(Cy_Painter& painter, const Cy_Transform* transform);
    virtual int32_t ReservedMethod(int kind, void* p, int a, void** out);

    // --- non-virtual members ---------------------------------------------------
    // Tree.
    void AttachObject(Cy_Object* object);
    Cy_Object* GetAttachedObject() const { return m_attachedObject; }
    // What the canvas asks of its component (Cy_CanvasOwner.h): that of
    // GetComponent, or of the attached object when it is a component
    // itself; null without one.
    Cy_CanvasOwner* GetCanvasOwner() const;
    Cy_CanvasOwner* GetAttachedCanvasOwner() const;
    // Whether painting the canvas surely covers every pixel of area (root-
    // window terms) with opaque ones of its own component, whatever the
    // buffer held there: shown, drawn plainly (no own bitmap, effect,
    // transform, translucency or animation event) and the component's
    // opaque rectangle holding area.
    bool PaintsOpaqueOver(const Cy_Rect& area) const;
    Cy_Canvas* GetParent() const { return m_parent; }
    Cy_ContainerCanvas* ContainerCanvas();
    const Cy_ContainerCanvas* ContainerCanvas() const;
    // The parent when it is a container, else null.
    Cy_ContainerCanvas* GetContainerParent() const;
    static int IsChild(const Cy_Canvas* ancestor, const Cy_Canvas* canvas);
    static int IsSameParentBase(const Cy_Canvas* a, const Cy_Canvas* b);
    Cy_Canvas* GetRootCanvas();
    Cy_Window* GetRootWindow() const;
    Cy_Window* Window() const { return GetRootWindow(); }
    // The root window member alone, without walking up.
    Cy_Window* GetRootWindowMember() const { return m_rootWindow; }
    static Cy_Canvas* QueryCanvas(Cy_Canvas* canvas, _CYQRYWINTYPE kind);
    static Cy_Canvas* QueryWindow(Cy_Canvas* canvas, _CYQRYWINTYPE kind) { return QueryCanvas(canvas, kind); }
    void DeleteCanvasInfo(Cy_Canvas* canvas);
    int SetParent(Cy_Canvas*) { return -1; }
    int SetWinPos(Cy_Canvas*) { return 0; }
    int SetWinPos(int n) { return n + 1; }
    int IncZDepth(int) { return 0; }

    // Status.
    uint32_t GetStatus() const { return m_status; }
    uint32_t GetLifeState() const { return m_status & CY_CANVAS_STATEMASK; }
    int IsCreated() const { return GetLifeState() == CY_CANVAS_STATE_CREATED ? 1 : 0; }
    int IsTabStopState() const;
    int IsNCChild() const { return m_ncChild; }
    int GetCreateFlag12() const { return m_createFlag12; }
    int GetTabOrder() const override { return m_tabOrder; }
    int32_t SetTabOrder(int order) override;
    Cy_Canvas* GetLastFocusedChild() const { return m_lastFocusedChild; }
    void SetLastFocusedChild(Cy_Canvas* child) { m_lastFocusedChild = child; }
    Cy_Canvas* GetCapturingDialog() const { return m_capturingDialog; }
    // Kinetic-scroll velocities, written by the touch-scroll manager and
    // stepped by the window's kinetic tick.
    double& KineticVelocityX() { return m_kineticVelocity[0]; }
    double& KineticVelocityY() { return m_kineticVelocity[1]; }

    // Geometry and drawing state.
    int32_t UpdateOpacity(int opacity);
    int GetOpacity() const { return m_opacity; }
    int32_t UpdateTransform(const Cy_Transform* transform);
    const Cy_Transform* GetTransform() const { return m_transform; }
    int IsDirty() const { return m_dirty; }
    // Whether the paint's preparation has anything to do at this canvas or
    // below it: the canvas is dirty, or a canvas below it was made dirty or
    // added since the last preparation passed.
    bool WantsPreparing() const { return m_dirty == 1 || m_dirtyBelow; }
    // Whether InvalidateAll would change nothing here: the canvas and every
    // child its walks visit were wholly invalidated since the last change
    // that voids the marks, and no canvas on the way to the root keeps an
    // own bitmap.
    int IsWhollyInvalid() const;
    // Voids every canvas's whole-invalid mark.
    static void ForgetWholeInvalidMarks();
    // The era of the canvases' own rectangles, transforms, zooms and child
    // lists: it moves on at every change of any of them, so that a copy of
    // them made in one era is known to be current while the era stands.
    // Read inline: the paint walks ask at every child they pass.
    static uint64_t BoundsEra() { return s_boundsEra.load(std::memory_order_acquire); }
    static void NoteBoundsChange();
    // The era of the canvases' life states, visibility, enable states and
    // event acceptance: what a hit test reads besides the bounds.
    static uint64_t StatusEra();
    static void NoteStatusChange();
    // The era of the canvases' tab orders: moves on at every SetTabOrder.
    static uint64_t TabOrderEra();
    // Moves on whenever a canvas asks its component for its margins instead
    // of answering kept ones. Kept margins change only with the bounds era;
    // a canvas that measures at every request may answer otherwise with no
    // bounds change, so a copy of a client rectangle is kept only when
    // this era did not move while it was measured.
    static uint64_t MarginEra() { return s_marginEra.load(std::memory_order_acquire); }
    static void NoteMarginMeasure();
    // The two eras' counters, read inline; only the Note functions move them.
    inline static std::atomic<uint64_t> s_boundsEra{1};
    inline static std::atomic<uint64_t> s_marginEra{1};
    // Non-zero while a paint of this container runs, and another number
    // for each paint: what a component keeps for the length of one paint
    // (the skip rectangles both of its passes ask for) is keyed by it.
    uint64_t PaintSerial() const { return m_paintSerial; }
    Cy_CanvasOwnBitmap* GetOwnBitmap() const { return m_ownBitmap; }
    // Draws the own bitmap's pixels into (0, 0, width, height) of the
    // painter's current coordinate space.
    void RenderOwnBitmap(Cy_Painter& painter);
    int GetAnimationCount() const { return m_animationCount; }
    // Starting and ending an animation on this canvas (see
    // Cy_CanvasAnimation.cpp): BeginAnimation clones the template and
    // registers the clone; EndAnimation takes a clone off again.
    int32_t BeginAnimation(Cy_Animation* animation);
    int32_t EndAnimation(Cy_Animation* clone);
    // Whether any canvas of the process holds a per-frame animation event.
    static bool AnyAnimationEvents();
    // Whether any canvas of the process holds an effect block or an own
    // bitmap: what the paint's preparation pass renders.
    static bool AnyPreparedParts();
    Cy_EventObject* GetAnimationEvent() const { return m_animationEvent.Get(); }
    // Fires the per-frame animation event with an animation event info of
    // the mode; the result the handlers left, 0 without an event.
    int32_t FireAnimationEvent(int32_t mode);
    // The effect block: 1 when a new one was made, 0 when memory ran out.
    [[nodiscard]] int CreateCanvasEffectProp();
    // Drops the effect block and its images (no effect is on any more).
    void DeleteCanvasEffectProp();
    Cy_CanvasEffect* GetCanvasEffectProp() const { return m_effect; }
    void GetEffectAreaMargin(int* left, int* top, int* right, int* bottom) const;
    void InflateRectWithEffectArea(Cy_Rect& rect) const;
    // Effect images, built by the preparation pass of a canvas invalidated
    // since the last paint; each maker answers 1. An inner shadow makes
    // nothing.
    int MakeEffectBlur(Cy_Painter& painter);
    int MakeEffectDropShadow(Cy_Painter& painter);
    int MakeEffectOuterShadow(Cy_Painter& painter);
    int MakeEffectInnerShadow(Cy_Painter& painter);
    int MakeEffectGlow(Cy_Painter& painter);
    // Draw one effect image in the painter's current coordinate space,
    // whose origin is the canvas's top-left corner: 1 when drawn, 0 when
    // the effect is off or has no image.
    int DrawEffectShadow(Cy_Painter& painter);
    int DrawEffectGlow(Cy_Painter& painter);
    int DrawEffectBlur(Cy_Painter& painter);

    // Hit testing: 0 outside, 1 in the client area, 3 in the non-client part.
    int HitTestCanvas(const Cy_Point& point, _CYCANVASCOORDINATE kind) const;
    // No transform and no zoom on this canvas nor on any container above
    // it: its rectangles in root-window terms are its plain ones shifted.
    bool IsPlainToRoot() const;
    int PtInCanvas(const Cy_Point& point, _CYCANVASCOORDINATE kind) const { return HitTestCanvas(point, kind); }

    // Messages, focus and capture.
    int32_t DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* message, int& handled);
    static int32_t SendWindowMessage(Cy_Canvas* canvas, UINT code, int parameter, Cy_Variant* arguments,
                                     Cy_Variant* result);
    [[nodiscard]] static int32_t PostWindowMessage(Cy_Canvas* canvas, UINT code, int parameter, Cy_Variant* arguments,
                                                   void (*callback)(int, Cy_Variant*));
    static Cy_Variant* CreatePostMessageArgs(int count);
    static void ClearPostMessageArgs(int count, Cy_Variant* arguments);
    Cy_Canvas* SetFocus(int focusSelf);
    int CanFireFocusEvent(int kind);
    Cy_Canvas* SetCapture();
    int ReleaseCapture();
    int RunDialogCapturing(Cy_Canvas* dialog);
    // The platform global of the attached component, or null.
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    // Script methods.
    int32_t method_getPainter(const Cy_Variant* args, int argc, Cy_Variant& result);
    // A new Rect of the canvas's rectangle in the coordinate kind of the
    // first argument (default CY_COORD_PARENT).
    int32_t method_getCanvasRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The same for the client rectangle (default CY_COORD_CLIENT).
    int32_t method_getClientRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t get_reserved(Cy_Variant&) const { return 0; }
    int32_t set_reserved(const Cy_Variant&) { return 0; }
    int32_t method_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

protected:
    void SetStateMachine(int stateBits);
    // Lets the per-frame animation event go, keeping the count of canvases
    // that hold one.
    void ReleaseAnimationEvent();
    // Marks the canvas dirty, and the canvases above it as having a dirty
    // one below (see WantsPreparing).
    void MarkDirty();
    // child, listed here, wants preparing: it is queued here, and this
    // canvas in its parent's list, up to the root, each marked as having a
    // dirty one below.
    void NoteChildToPrepare(Cy_Canvas* child);
    // Put a new effect block or own bitmap in place (null for none), freeing
    // the old one and keeping the count of canvases' prepared parts.
    void ReplaceEffect(Cy_CanvasEffect* block);
    void ReplaceOwnBitmap(Cy_CanvasOwnBitmap* bitmap);
    // Fills a notification record with code, this canvas as target and
    // lParam, and hands it to the attached object; 0 without one.
    int32_t SendNotify(uint32_t code, intptr_t lParam, int* handledOut = nullptr, int32_t* resultOut = nullptr);
    static void MakeParentList(Cy_Canvas* canvas, Cy_PVOIDArray& list, int includeSelf);
    // Drops this canvas's link to its capturing dialog and clears the
    // capturing dialog of every canvas that names this one.
    void ForgetCapturingDialog();
    // Every change of the parent goes through here; a canvas being freed
    // clears the links of the children that still name it.
    void SetParentLink(Cy_Canvas* parent);
    void ForgetParentLinks();
    static void SetCapturingDialog(Cy_Canvas* canvas, Cy_Canvas* dialog);
    // The children list.
    Cy_CanvasChildList& ChildList() { return m_children; }
    // Ends every animation still running here and drops the canvas's
    // entries from the animation manager.
    void EndAllAnimations();
    // Drops the whole children list at once.
    void ReleaseChildList() { m_children.Clear(); }
    // The canvas rectangle and client rectangle in the parent's client
    // coordinates, the margins read once.
    Cy_Rect ClientRectInParent() const;
    // A tree walk shared by the coordinate kinds 6 (and 3); see the source.
    void WalkToRootWindow(Cy_Rect& out, const Cy_Canvas* stop) const;
    void WalkAbsolute(Cy_Rect& out, const Cy_Canvas* stop) const;
    // One step up that walk on a plain path (see the source): from what the
    // walk adds for below, a child of this canvas, to what it adds for this
    // canvas; answers this canvas's client (or, with whole, its canvas)
    // rectangle in root window coordinates.
    Cy_Rect StepUpPlainWalk(const Cy_Canvas& below, bool whole, Cy_Point& shift) const;

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_name;
    uint32_t m_status = 0;
    Cy_Object* m_attachedObject = nullptr;
    Cy_Canvas* m_parent = nullptr;
    Cy_Window* m_rootWindow = nullptr;
    Cy_Rect m_rect;
    Cy_CanvasOwnBitmap* m_ownBitmap = nullptr;
    Cy_Point m_rootCanvasOffset;
    int32_t m_animationCount = 0;
    Cy_ObjectPtrT<Cy_EventObject> m_animationEvent;
    Cy_Canvas* m_capturingDialog = nullptr;
    Cy_Canvas* m_lastFocusedChild = nullptr;
    Cy_ObjectPtr m_inputController;
    int32_t m_tabOrder = 0;
    int32_t m_ncChild = 0;
    int32_t m_createFlag12 = 0;
    int32_t m_ncSize[4] = {-9, -9, -9, -9};
    int32_t m_dirty = 1;
    bool m_dirtyBelow = true;
    // The era of the whole-invalid mark (see IsWhollyInvalid); 0: none.
    std::atomic<uint64_t> m_wholeInvalidEra{0};
    int32_t m_opacity = 100;
    bool m_isContainer = false;  // a Cy_ContainerCanvas (see ContainerCanvas)
    uint64_t m_paintSerial = 0;
    const Cy_Transform* m_transform = nullptr;
    Cy_CanvasEffect* m_effect = nullptr;
    Cy_CanvasChildList m_children;
    // Where this canvas was last listed as a child (see Cy_CanvasChildList)
    // and in how many lists it is.
    Cy_CanvasChildList* m_listedIn = nullptr;
    int32_t m_listedSlot = -1;
    int32_t m_listedCount = 0;
    // This canvas's place in the preparation queue of m_listedIn.
    Cy_Canvas* m_preparePrev = nullptr;
    Cy_Canvas* m_prepareNext = nullptr;
    uint32_t m_queuedRound = 0;
    bool m_queuedToPrepare = false;
    double m_kineticVelocity[2] = {0, 0};
    // The handle of the last window the canvas was found in, so that a
    // canvas taken out of its tree can still tell that window it is gone.
    // Written by a const getter, which any thread may call.
    mutable std::atomic<HWND> m_lastWindowHandle{nullptr};
    // Which of the window class names DispatchWindowMessage routes by this
    // canvas answers to (see the source), asked at its first message: a
    // constructed object's class stays what it is. 0 until asked.
    mutable std::atomic<uint8_t> m_dispatchRoute{0};
    uint8_t DispatchRoute() const;
};
