// Cy_FrameBase: a form that frames other forms. A frame owns a title-bar
// form and a status-bar form in its non-client area, loads a main form into
// its client area, keeps child frames under ids, has an open status
// (normal, minimised, maximised), an activation status, can be dragged and
// resized with the mouse and cover-locked while a modal frame is open above
// it. It lives in a window of its own or inside its owner frame's canvas.
//
// The concrete frames of the component library derive from this class:
// every operation that answers 0, null or nothing here is a hook for them.
// The operations the frame adds follow the form's in one fixed order that
// derived frames extend, so new operations go after the last of the run.
//
// Ownership: the frame holds its child frames, bars, cover form, aux window
// and events counted; `maximizedChild` and the owner frame are borrowed and
// are cleared whenever the child they name leaves the frame.
//
// The code is spread over a file per concern: Cy_FrameBase.cpp (object,
// lifecycle, names, closing), Cy_FrameBaseChildren.cpp (child frames and
// the main form), Cy_FrameBaseLayout.cpp (bars, layout, drag and resize),
// Cy_FrameBaseStates.cpp (open status, activation, keys, cover lock),
// Cy_FrameBaseScript.cpp (the script accessors) and
// Cy_FrameBaseScriptMap.cpp (the script tables).
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <memory>

class Cy_EffectTrigger;
class Cy_FrameBase;
class Cy_PVOIDArrayObject;
class Cy_Variant;
class Cy_VariableArray;
class Cy_Window;
struct CY_WINMSG_MOUSE_ARG;
struct CY_WINDOW_MESSAGE_ARGUMENT;

using Cy_EffectTriggerPtr = Cy_ObjectPtrT<Cy_EffectTrigger>;
// The child frames under their ids, in order.
using Cy_FrameBaseArrayObject = Cy_ObjectHashArrayObject;

// The border part under a point (HitTestBorder).
enum _CYFRAMEBORDERPOS : int32_t {
    CY_FRAMEBORDER_NONE = 0,
    CY_FRAMEBORDER_LEFT = 1,
    CY_FRAMEBORDER_TOPLEFT = 2,
    CY_FRAMEBORDER_TOP = 3,
    CY_FRAMEBORDER_TOPRIGHT = 4,
    CY_FRAMEBORDER_RIGHT = 5,
    CY_FRAMEBORDER_BOTTOMRIGHT = 6,
    CY_FRAMEBORDER_BOTTOM = 7,
    CY_FRAMEBORDER_BOTTOMLEFT = 8,
};

// Open status words (curOpenStatus); 93 and 94 read as "normal".
enum : uint16_t {
    CY_OPENSTATUS_NORMAL = 90,
    CY_OPENSTATUS_MINIMIZE = 91,
    CY_OPENSTATUS_MAXIMIZE = 92,
    CY_OPENSTATUS_RESTORED = 93,
    CY_OPENSTATUS_CLOSED = 94,
};
// Activation status words.
enum : uint16_t {
    CY_ACTIVATE_ACTIVE = 80,
    CY_ACTIVATE_INACTIVE = 81,
};
// Window system commands a frame answers.
enum : int32_t {
    CY_SC_MINIMIZE = 61472,
    CY_SC_MAXIMIZE = 61488,
    CY_SC_KEYMENU = 61696,
    CY_SC_RESTORE = 61728,
};

// Keyword tables of openstatus and dragmovetype.
extern const Cy_StyleEnumInfo g_Enum_OpenStatus;
extern const Cy_StyleEnumInfo g_Enum_DragMoveType;

class Cy_FrameBase : public Cy_FormBase {
    CY_DECLARE_TYPE()
public:
    static constexpr const char* kSourceFile = "..\\PlatformLib\\Cy_FrameBase";

    Cy_FrameBase();
    ~Cy_FrameBase() override;
    Cy_FrameBase(const Cy_FrameBase&) = delete;
    Cy_FrameBase& operator=(const Cy_FrameBase&) = delete;

    // --- overrides of the object, component and form runs ---------------------------
    const char* GetTypeName() const override { return _TypeName(); }
    // A child frame of that id answers 3; else the object's own lookup.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // A child frame of that id, else the component's variable; -5 for none.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // The component parent, not the owner frame.
    Cy_Object* GetParentObject() const override;
    void SetParentObject(const Cy_Object* parent) override;
    Cy_Object* GetRunBaseObject() const override { return m_frameRunBaseObject; }
    void SetRunBaseObject(Cy_Object* base) override { m_frameRunBaseObject = base; }
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int ProcessPreTranslateMsg(void* message) override;
    int32_t onchange_pseudo(void* info) override;
    int GetAccessibleRole(int) override { return 9; }
    Cy_XString GetAccessibleText(int child) override;
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;
    int32_t ApplyCSSObject(Cy_XString* classFilter) override;
    int32_t onchange_focus(void* info) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcLayout() override;
    // The canvas measures its non-client margins through this handler.
    void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnCopyData(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivateApp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The frame's "onactivateapp", made and named on first use when create
    // is set: the frames that publish it fire it, and a menu bar listens to
    // it to close its drop-down when the application is left.
    Cy_EventObject* GetActivateAppEvent(int create);
    int OnSysCommand(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnBeforeClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonPush(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third) override;
    int32_t RecalcMargin() override;
    void BeginAxBitmapDrawing() override {}
    void EndAxBitmapDrawing() override {}
    void RecalcWindowedAx() override {}
    int32_t WindowMessageHandler(uint32_t, Cy_Canvas*, Cy_WinMsgEventInfo*) override { return -2; }
    int32_t CloseForm(Cy_FormBase*) override { return -1; }
    void ApplyTitleText() override;
    void ApplyStatusText() override;
    // Passes the call up the owner chain until a derived frame handles it.
    void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    void OnLoadingXmlDomResourceError(int) override {}

    // The frame's non-client sizes: its border and the two bars. Answers 1.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;

    // The application's frame-drag mode: 1 when a moved frame moves the
    // outline window ("framemovetype" "border"), 0 when it moves itself.
    int FrameMoveType();
    // The outline window of a drag in mode 1: shown or hidden, placed on a
    // rectangle in screen coordinates, read back. -1 while the application
    // keeps no outline window (a drag then moves the frame itself).
    int ShowDragOutline(int show);
    int MoveDragOutline(const Cy_Rect& screen);
    int GetDragOutline(Cy_Rect& screen, int& visible);
    // Keeps the outline within screen, or, without one, within the owner
    // frame's client area (anywhere without an owner).
    int BoundDragOutline(const Cy_Rect* screen);
    // The press that starts a drag or a border resize in mode 1: the
    // outline is bounded as BoundDragOutline(nullptr) bounds it and placed,
    // still hidden, on the frame's rectangle on the screen.
    void PrepareDragOutline();
    // A step of a drag in mode 1: the outline moves by (dx, dy) from where
    // the press placed it (or the last step left it) and shows. -1
    // without an outline window.
    int StepDragOutline(int dx, int dy);
    // The release of a drag in mode 1: a shown outline places the frame
    // where it is, in the owner's client coordinates, the owner hears the
    // move at point, and the outline hides. 1 when the frame was placed.
    int DropDragOutline(Cy_Point* point);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    void ReleaseActivateAppEvent() { m_onactivateapp = nullptr; }

public:
    // --- the operations a frame adds, in their fixed order ---------------------------
    virtual int32_t OnError() { return 0; }
    virtual int32_t MovePosition(const Cy_Rect& rect);
    virtual Cy_Rect GetInitPosition() { return Cy_Rect(); }
    virtual void RecalcPosition4SIP(Cy_Component*, int) {}
    virtual int32_t SetMainForm(Cy_FormBase*) { return 0; }
    virtual Cy_FormBase* GetMainForm() { return nullptr; }
    virtual Cy_FrameBase* GetMainFrame() { return nullptr; }
    virtual Cy_Window* GetFrameWindow();
    virtual Cy_FrameBase* GetRootFrameHasWindow();
    virtual int AddFrame(const char* id, const Cy_FrameBase* frame, int index);
    virtual int32_t DeleteFrame(const Cy_FrameBase* frame);
    virtual int32_t CloseFrame() { return -1; }
    virtual int32_t RemoveFrameFromList(const Cy_FrameBase* frame);
    virtual int32_t SetVisibleSubForm(int) { return 0; }
    virtual int32_t SetMinimizeForm(Cy_FrameBase*) { return 0; }
    virtual int32_t OnMakeFrameWindow(Cy_Variant&, Cy_Variant*) { return 0; }
    [[nodiscard]] virtual int32_t LoadMainForm(const Cy_XString& url);
    virtual void ApplyDefaultNCSize(int& left, int& top, int& right, int& bottom);
    virtual int32_t SetNewStyle(const Cy_Variant* args, int32_t& modal, int32_t& style);
    virtual int32_t SetArgumentList();
    virtual int GetTitleBarHeight();
    virtual int GetStatusBarHeight();
    virtual int32_t GetTitleBarRect(Cy_Rect& out);
    virtual int32_t GetStatusBarRect(Cy_Rect&) { return 0; }
    using Cy_FormBase::GetStatusText;
    using Cy_FormBase::GetTitleText;
    virtual int32_t GetTitleText(Cy_XString&, int) { return 0; }
    virtual int32_t GetStatusText(Cy_XString&, int) { return 0; }
    virtual int IsNestedFrame() { return 1; }
    virtual int HasNestedFrame() { return 1; }
    virtual int32_t DisplayMinTitleBar();
    virtual int IsAutoRecalcFrame() { return 1; }
    virtual int CanDragChangeChildIdx() { return IsAutoRecalcFrame(); }
    virtual int IsFrameSet() { return 0; }
    virtual int32_t DispositionTitlebar();
    virtual int32_t SetActivate(Cy_FrameBase*) { return 0; }
    virtual int32_t ChangeOpenStatus(int status);
    virtual int32_t ChangeShowTitleBar(int) { return 0; }
    virtual int CanClose(Cy_Object* object);
    virtual int32_t Close(Cy_Object* object);
    virtual void CheckAndSetMaxFrame() {}
    virtual void OnChildLButtonDown(Cy_FormBase*, Cy_Point*) {}
    virtual void OnChildLButtonUp(Cy_FormBase*, int) {}
    virtual void OnChildMouseMove(Cy_FormBase*, Cy_Point*) {}
    virtual void OnChildOpenStatusChanged(Cy_FrameBase*) {}
    virtual int32_t CheckDragMoveAndResize(Cy_Canvas* canvas, CY_WINMSG_MOUSE_ARG* mouse);
    virtual int CanDragMoveClient();
    virtual int IsDragMoving();
    virtual Cy_Point& GetDragStartPoint() { return m_dragStartPoint; }
    virtual void SetAllChildMoved() {}
    virtual Cy_EffectTriggerPtr GetChildOpenStatusEffect();
    virtual Cy_EffectTriggerPtr GetChildMoveEffect();
    virtual Cy_FrameBase* GetActiveFrame() { return nullptr; }
    virtual int IsActiveFrame();
    virtual int32_t ActivateNextFrame(int) { return -1; }
    virtual int IsHiddenChildMinimize() { return 1; }
    virtual int32_t ResetAbsoluteStyle();
    virtual int32_t ResetAllChildAbsoluteStyle();
    virtual int32_t GetMinMaxInfo(int& minWidth, int& minHeight);
    virtual int32_t GetMinMaxInfo(MINMAXINFO& info);
    virtual int32_t ApplyIcon() { return 0; }
    virtual int IsAddableChild(const Cy_Object* object);
    virtual int IsAllowedAxBitmapDrawing() { return 0; }
    virtual Cy_FrameBase* GetFrame(int index);
    virtual Cy_FrameBase* GetNextOrderFrame(Cy_FrameBase*, int) { return nullptr; }
    virtual Cy_FrameBase* GetTopOrderFrame(int) { return nullptr; }
    virtual int HitTestBorder(Cy_Point& point);
    virtual int32_t GrabResize(void* mouse);
    virtual int GetGrabCursor(_CYFRAMEBORDERPOS part);
    virtual int GetGrabCursor();
    virtual int32_t SetGrabCursor(Cy_Point& point);
    virtual int IsGrabResizable();
    virtual int IsResizable() { return 0; }
    virtual int GetZoomUnit() { return 20; }
    virtual int GetNewFrameType() const { return m_newFrameType; }
    virtual int32_t get_titlebarheight(Cy_Variant& out);
    virtual int32_t set_titlebarheight(const Cy_Variant& value);
    virtual int32_t get_statusbarheight(Cy_Variant& out);
    virtual int32_t set_statusbarheight(const Cy_Variant& value);
    virtual int32_t get_openstatuseffect(Cy_Variant& out);
    virtual int32_t set_openstatuseffect(const Cy_Variant& value);
    virtual int32_t get_icon(Cy_Variant& out);
    virtual int32_t set_icon(const Cy_Variant& value);
    virtual int32_t get_showzoomcombo(Cy_Variant& out);
    virtual int32_t set_showzoomcombo(const Cy_Variant& value);
    virtual int32_t get_minimizewidth(Cy_Variant& out);
    virtual int32_t set_minimizewidth(const Cy_Variant& value);
    virtual int32_t get_minimizeheight(Cy_Variant& out);
    virtual int32_t set_minimizeheight(const Cy_Variant& value);
    virtual int32_t onchange_openstatus(void* change);
    virtual int32_t onchange_extrastatus(void*) { return 0; }
    virtual int32_t onchange_activatestatus(void* arg);
    virtual int32_t onminimize(const Cy_Object* object, Cy_EventInfo* info);
    virtual int32_t onmaximize(const Cy_Object* object, Cy_EventInfo* info);
    virtual int32_t onrestore(const Cy_Object* object, Cy_EventInfo* info);
    virtual int32_t onclose(const Cy_Object*, Cy_EventInfo*) { return -1; }
    virtual int32_t OnRecalcFrameLayout() { return OnRecalcLayout(); }
    virtual void FireCloseEvent2();
    virtual int32_t CoverLock(Cy_FrameBase* modal);
    virtual int32_t CoverUnlock();
    // The cover a lock lays over the frame: a component of the class
    // "CoverForm" from the application's registry. A frame class whose
    // library has a cover of its own, outside the scripts' classes, makes
    // that one.
    virtual Cy_Object* CreateCoverForm();
    // --- end of the fixed order -----------------------------------------------------

    // --- owner chain, windows and counts --------------------------------------------
    Cy_FrameBase* GetRootOwnerFrame();
    int IsVisibleFrame();
    int GetFrameAllCount() const;
    int GetVisibleFrameCount();
    int GetMinimizeFrameCount();
    void SetOpenStatusChanged(int changed) { m_openStatusChanged = changed; }
    int IsOpenStatusChanged() const { return m_openStatusChanged; }
    void SetMoved(int moved) { m_moved = moved; }
    int IsMoved() const { return m_moved; }
    virtual int32_t SetReturnValue(Cy_Variant& value);
    int32_t GetReturnValue(Cy_Variant& out);
    int32_t RecalcFrameLayout(int);
    void RedrawTitlebar(int upward);
    void RedrawStatusbar(int upward);
    int32_t FireEventToForm(CY_WINDOW_MESSAGE_ARGUMENT* message);
    Cy_XString GetWaitingImage();
    // Posts the deletion of child out of frame's own event handlers.
    static int32_t CallDeleteFrame(Cy_FrameBase* frame, Cy_FrameBase* child);
    // The main form built from a definition already parsed (flag 0: built
    // and attached before the answer); counted, null when none was built.
    Cy_ObjectPtrT<Cy_FormBase> LoadMainFormFrmNode(Cy_XmlDoc* doc, const Cy_XString& url, int flag);

    // --- bars, layout and tracking --------------------------------------------------
    void CreateTitlebar();
    void CreateStatusbar();
    Cy_FormBase* GetTitlebar() const { return m_titlebar.Get(); }
    // Virtual so that a frame without bars of its own can lend one.
    virtual Cy_FormBase* GetStatusbar() const { return m_statusbar.Get(); }
    // The wait cursors up (while above 0 the frame's forms swallow input)
    // and the auxiliary window a press activates meanwhile.
    int32_t GetWaitCursorCount() const { return m_waitCursorCount; }
    void SetWaitCursorCount(int32_t count) { m_waitCursorCount = count; }
    Cy_Window* GetAuxWindow() const;
    void SetAuxWindow(Cy_Window* window);
    void GetMinimizeSize(int& width, int& height, int fromSelf);
    int32_t MoveFramePosition(const Cy_Rect& rect);
    int32_t ReservedMethod(int code, void* arg, int count, void* out) override;

    // --- what the window layer reads of a frame ------------------------------------
    // The frame's own window: the form window when it has one, else the one
    // the host gave it.
    Cy_Window* GetWindow() const;
    void SetWindow(Cy_Window* window) { m_window = window; }
    void SetNewFrameType(int type) { m_newFrameType = type; }
    // Set for the application's built-in alert and confirm dialogs: their
    // modal window locks every frame of the application.
    int IsLockAll() const { return m_lockAll; }
    void SetLockAll(int lockAll) { m_lockAll = lockAll; }
    int IsWaitWindowShown() const { return m_waitWindowShown; }
    void SetWaitWindowShown(int shown) { m_waitWindowShown = shown; }

    // --- status words and fields ----------------------------------------------------
    uint16_t GetCurOpenStatus() const { return m_curOpenStatus; }
    uint16_t GetPrevOpenStatus() const { return m_prevOpenStatus; }
    // Records a transition: the current word becomes the previous one.
    void SetCurOpenStatus(uint16_t status);
    uint16_t GetExtraStatus() const { return m_extraStatus; }
    void SetExtraStatus(uint16_t status);
    uint16_t GetActivateStatus() const { return m_activateStatus; }
    void SetActivateStatus(uint16_t status);
    Cy_FrameBase* GetMaximizedChild() const { return m_maximizedChild; }
    void SetMaximizedChild(Cy_FrameBase* child) { m_maximizedChild = child; }
    const Cy_Rect& GetRestoreRect() const { return m_restoreRect; }
    void SetRestoreRect(const Cy_Rect& rect) { m_restoreRect = rect; }
    Cy_FrameBaseArrayObject* GetFrames();
    Cy_Object* GetCoverForm() const { return m_coverForm.Get(); }
    int GetGrabBorder() const { return m_grabBorder; }
    void SetGrabBorder(int border) { m_grabBorder = border; }
    using Cy_Component::GetArgumentList;
    Cy_VariableArray& GetArgumentList();
    int32_t GetShowTitleBar() const { return m_showtitlebar; }
    void SetShowTitleBarFlag(int32_t show) { m_showtitlebar = show; }
    int32_t GetShowStatusBar() const { return m_showstatusbar; }
    void SetShowStatusBarFlag(int32_t show) { m_showstatusbar = show; }
    int32_t GetOpenStatusValue() const { return m_openstatus; }
    // Clears the opener of every frame that opened from form, which is
    // going away.
    static void ForgetOpener(const Cy_Object* form);

    // --- script members -------------------------------------------------------------
    // The frame's own rows merged over the object's only: a frame does not
    // take the form's or the component's rows (Cy_FrameBaseScriptMap.cpp).
    CY_DECLARE_MEMBER_MAPS()
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    // A property row's getter: rows take const readers.
    template <auto Getter>
    int32_t FrameGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_FrameBase*>(this)->*Getter)(out);
    }
    // The form's events a frame hands out by name, created on first read.
#define CY_FRAME_FORM_EVENTS(X)                                                                            \
    X(onclose) X(onbeforeclose) X(onsyscommand) X(onactivate) X(ondeactivate) X(ondevicebuttonup)          \
    X(ondevicebuttonpush) X(canlayoutchange) X(onlayoutchanged)
#define CY_DECLARE_FRAME_FORM_EVENT(name) int32_t get_##name(Cy_Variant& out);
    CY_FRAME_FORM_EVENTS(CY_DECLARE_FRAME_FORM_EVENT)
#undef CY_DECLARE_FRAME_FORM_EVENT
    int32_t get_frames(Cy_Variant& out);
    int32_t get_parent(Cy_Variant& out);
    int32_t get_titlebar(Cy_Variant& out);
    int32_t get_statusbar(Cy_Variant& out);
    int32_t set_visible(const Cy_Variant& value);
    int32_t get_showtitlebar(Cy_Variant& out);
    int32_t set_showtitlebar(const Cy_Variant& value);
    int32_t get_showtitleicon(Cy_Variant& out);
    int32_t set_showtitleicon(const Cy_Variant& value);
    int32_t get_showstatusbar(Cy_Variant& out);
    int32_t set_showstatusbar(const Cy_Variant& value);
    int32_t get_titletext(Cy_Variant& out);
    int32_t set_titletext(const Cy_Variant& value);
    int32_t get_statustext(Cy_Variant& out);
    int32_t set_statustext(const Cy_Variant& value);
    int32_t get_showcascadetitletext(Cy_Variant& out);
    int32_t set_showcascadetitletext(const Cy_Variant& value);
    int32_t get_showcascadestatustext(Cy_Variant& out);
    int32_t set_showcascadestatustext(const Cy_Variant& value);
    int32_t get_topmost(Cy_Variant& out);
    int32_t set_topmost(const Cy_Variant& value);
    int32_t get_openstatus(Cy_Variant& out);
    int32_t set_openstatus(const Cy_Variant& value);
    int32_t get_dragmovetype(Cy_Variant& out);
    int32_t set_dragmovetype(const Cy_Variant& value);
    int32_t get_onorientationchange(Cy_Variant& out);
    int32_t get_ondevicebuttondown(Cy_Variant& out);
    int32_t get_background(Cy_Variant& out) override;
    int32_t set_background(const Cy_Variant& value) override;
    int32_t get_moveeffect(Cy_Variant& out) override;
    int32_t set_moveeffect(const Cy_Variant& value) override;
    // The position setters are ignored while an owner arranges the frame.
    int32_t set_position(const Cy_Variant& value) override;
    int32_t set_left(const Cy_Variant& value) override;
    int32_t set_top(const Cy_Variant& value) override;
    int32_t set_right(const Cy_Variant& value) override;
    int32_t set_bottom(const Cy_Variant& value) override;
    int32_t set_width(const Cy_Variant& value) override;
    int32_t set_height(const Cy_Variant& value) override;
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_init(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getOwnerFrame(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_move(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFocus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getHandle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t get_frame_reserved(Cy_Variant&) { return 0; }
    int32_t set_frame_reserved(const Cy_Variant&) { return 0; }
    int32_t method_frame_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

    // The frame's style values, for derived frames and tests.
    Cy_StyleProperty& TitleBarHeightProperty() { return m_titlebarheight; }
    Cy_StyleProperty& StatusBarHeightProperty() { return m_statusbarheight; }
    Cy_StyleProperty& BackgroundProperty() { return m_background; }

private:
    // Reports a catalogue code through the form's error road with the
    // frame's source location.
    void ReportFrameError(int32_t code, int line, std::initializer_list<Cy_FmtArg> args);
    // The frame's style value of a name as int32; fallback when it has no
    // scalar value.
    int ScalarStyleValue(Cy_StyleProperty& property, const char* name, int fallback);
    // The side widths of the frame's border style value; 0 without one.
    void BorderWidths(int& left, int& top, int& right, int& bottom);
    // The bar's "openstatus" property.
    void SetTitlebarOpenStatus(int status);
    void SetBarProperty(Cy_FormBase* bar, const char* name, const Cy_Variant& value);
    int BarOpenStatus();
    void EmptyTitlebarBoundText();
    void MoveBar(Cy_FormBase* bar, const Cy_Rect& rect);
    void ShowBar(Cy_FormBase* bar, int show);
    [[nodiscard]] int CreateBar(Cy_ObjectPtrT<Cy_FormBase>& slot, const char* className, const char* name, int status);
    void DestroyBar(Cy_ObjectPtrT<Cy_FormBase>& slot);
    int32_t SendSysCommandMessage(int32_t command);
    // The form whose transactions Escape stops, and the stopping itself.
    Cy_FormBase* EscapeTargetForm();
    bool StopTransactionsByEscape(Cy_PlatformGlobal& global);
    int32_t FireFrameEvent(Cy_ObjectPtrT<Cy_EventObject>* slot, Cy_EventInfo* info, int cancel);
    int32_t FireDeviceButton(const char* name, Cy_WinMsgEventInfo* info);
    int32_t FireActivateEvent(const char* name, int state);
    int32_t SetPositionIfFree(int32_t (Cy_Component::*setter)(const Cy_Variant&), const Cy_Variant& value);
    int32_t SetStyleValueObject(Cy_StyleProperty& property, const Cy_Variant& value, const char* className);
    int32_t GetStyleValueObject(Cy_StyleProperty& property, const char* name, const char* className,
                                Cy_Variant& out);
    int32_t SetEffectValue(Cy_StyleProperty& property, const Cy_Variant& value);
    int32_t AddChildFrame(const Cy_Variant* args, int argc, Cy_Variant& result, int insert);
    void DetachChild(Cy_FrameBase* child);

    Cy_Object* m_frameRunBaseObject = nullptr;
    Cy_Rect m_restoreRect;
    Cy_ObjectPtrT<Cy_FormBase> m_titlebar;
    Cy_ObjectPtrT<Cy_FormBase> m_statusbar;
    Cy_ObjectPtrT<Cy_Window> m_auxWindow;
    int32_t m_waitCursorCount = 0;
    int32_t m_showtitlebar = 0;
    int32_t m_showtitleicon = 1;
    int32_t m_showstatusbar = 0;
    Cy_StyleProperty m_titlebarheight;
    Cy_StyleProperty m_statusbarheight;
    Cy_StyleProperty m_openstatuseffect;
    Cy_StyleProperty m_icon;
    int32_t m_openstatus = 0;
    int32_t m_showcascadetitletext = 1;
    int32_t m_showcascadestatustext = 1;
    int32_t m_topmost = 0;
    int32_t m_dragmovetype = 1;
    Cy_StyleProperty m_moveeffect;
    Cy_StyleProperty m_showzoomcombo;
    Cy_StyleProperty m_background;
    Cy_StyleProperty m_minimizewidth;
    Cy_StyleProperty m_minimizeheight;
    uint16_t m_curOpenStatus = CY_OPENSTATUS_NORMAL, m_prevOpenStatus = CY_OPENSTATUS_NORMAL;
    uint16_t m_extraStatus = 10, m_prevExtraStatus = 10;
    uint16_t m_activateStatus = CY_ACTIVATE_INACTIVE, m_prevActivateStatus = CY_ACTIVATE_INACTIVE;
    Cy_ObjectPtrT<Cy_EventObject> m_onactivateapp;
    Cy_ObjectPtrT<Cy_EventObject> m_onorientationchange;
    Cy_FrameBase* m_maximizedChild = nullptr;  // not counted; always one of m_frames
    Cy_VariableArray m_argumentList;
    Cy_ObjectPtrT<Cy_FrameBaseArrayObject> m_frames;
    Cy_Variant m_returnValue;
    int32_t m_openStatusChanged = 0;
    int32_t m_moved = 0;
    Cy_Rect m_childDestRect{-1, -1, -1, -1};
    int32_t m_grabBorder = 0;
    Cy_Point m_grabStartPoint;
    Cy_Rect m_grabStartRect;
    Cy_Point m_dragStartPoint;
    std::unique_ptr<Cy_XString> m_pendingIcon;
    std::unique_ptr<Cy_XString> m_pendingBackground;
    int32_t m_lockAll = 0;
    Cy_ObjectPtr m_coverForm;
    Cy_ObjectPtrT<Cy_PVOIDArrayObject> m_dragPoints;

    Cy_Window* m_window = nullptr;  // not counted
    int32_t m_waitWindowShown = 0;
    int32_t m_newFrameType = 0;
};
