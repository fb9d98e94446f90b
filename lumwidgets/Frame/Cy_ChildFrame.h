// Cy_ChildFrame: the script class "ChildFrame", the frame that hosts one
// main form. It lives nested in a parent frame or opens a window of its
// own: modeless, a modal dialog (run inside the make-window send) or an
// asynchronous modal dialog that cover-locks the frames below it until it
// closes. It loads its main form from a URL or from form text given in its
// place, keeps the form sized to its client area, and answers the hit
// tests, drags and system commands of its own window.
//
// The code is spread over a file per concern: Cy_ChildFrame.cpp (the
// class, its tables, creation, loading and adopting the main form,
// destruction), Cy_ChildFrameWindows.cpp (the show methods, the window
// roads and their styles, the dialog locks and the close roads) and
// Cy_ChildFrameChrome.cpp (title-bar styles, hit tests, system commands,
// layout and painting).
//
// Window modes (windowMode):
//   7 not opened (also after init and destruction) -> 1 own window,
//   2 modal dialog, 8 asynchronous modal dialog, 4 nested; a closed window
//   goes back to 4.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumpaint/PlatformLib/Image/Cy_Icon.h"

#include <cstdint>
#include <functional>

class Cy_Window;

// How a child frame is shown.
enum CYNEWWND_TYPE : int32_t {
    CYNEWWND_WINDOW = 1,
    CYNEWWND_MODAL = 2,
    CYNEWWND_NESTED = 4,
    CYNEWWND_INITIAL = 7,
    CYNEWWND_MODALASYNC = 8,
};

class Cy_ChildFrame : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_ChildFrame, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The pseudo URL form text is built under.
    static constexpr const char* kStringFormUrl = "___stringform_directload___.jfdl";
    static constexpr const char* kOwnSourceFile = "Cy_ChildFrame";

    Cy_ChildFrame();
    ~Cy_ChildFrame() override;
    // The library's own cover form (Cy_CoverForm::CreateFor).
    Cy_Object* CreateCoverForm() override;

    // --- the class itself (Cy_ChildFrame.cpp) -----------------------------------------
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    int GetAccessibleRole(int) override { return m_windowMode == CYNEWWND_MODAL ? 18 : 9; }
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnError() override;
    int32_t SetMainForm(Cy_FormBase* form) override;
    Cy_FormBase* GetMainForm() override { return m_mainForm.Get(); }
    [[nodiscard]] int32_t LoadMainForm(const Cy_XString& url) override;
    // Builds the main form from form text; 0 when a form was built.
    int32_t LoadMainFormFrmString(const Cy_XString& text);
    int32_t CloseForm(Cy_FormBase* form) override;
    void OnLoadingXmlDomResourceError(int code) override;
    int32_t SetVisibleSubForm(int visible) override;
    int IsNestedFrame() override { return m_windowMode == CYNEWWND_NESTED; }
    int HasNestedFrame() override { return 0; }
    int GetNewFrameType() const override { return m_windowMode; }
    int CanClose(Cy_Object* requester) override;
    int32_t Close(Cy_Object* requester) override;
    int IsResizable() override { return m_resizable; }
    int IsGrabResizable() override { return m_resizable ? Cy_FrameBase::IsGrabResizable() : 0; }
    void BeginAxBitmapDrawing() override;
    void EndAxBitmapDrawing() override;
    void RecalcWindowedAx() override;
    void AddHandlerAxOnMove(Cy_Object* target) override;
    void RemoveHandlerAxOnMove(Cy_Object* target) override;
    int32_t GetTitleText(Cy_XString& out, int withForm) override;
    int32_t GetStatusText(Cy_XString& out, int withForm) override;
    using Cy_FrameBase::GetStatusText;
    using Cy_FrameBase::GetTitleText;

    // --- windows and dialogs (Cy_ChildFrameWindows.cpp) --------------------------------
    int32_t OnMakeFrameWindow(Cy_Variant& result, Cy_Variant* extra) override;
    Cy_Window* CreateFormWindow(uint32_t flags, int x, int y, int width, int height, Cy_Window* parent) override;
    using Cy_FrameBase::CreateFormWindow;
    int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void FireCloseEvent2() override;
    int32_t WindowMessageHandler(uint32_t message, Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A nested frame lends its waits to the frame around it; one with a
    // window of its own shows its wait window over it.
    void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    // A window of its own shows the frame's icon file; nested, nothing.
    int32_t ApplyIcon() override;
    int OnGetIcon(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t set_icon(const Cy_Variant& value) override;
    void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t onclose(const Cy_Object* sender, Cy_EventInfo* info) override;
    // Closes the frame's own window when it is in mode; result false and
    // -1 in another mode.
    int32_t CloseFrameWindow(Cy_Variant& result, int mode);
    void ApplyWindowResizeStyle(int resizable, int force);
    void ApplyTaskbarWindowStyle();
    // Places rect by "openalign" and keeps it on the monitors; -1 when
    // nothing was aligned.
    int32_t CalcOpenAlignRect(Cy_Rect& rect);
    void ApplyOpenPlacement();

    // --- chrome, input and painting (Cy_ChildFrameChrome.cpp) --------------------------
    int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag by the main form's client area: the form reports its press,
    // its moves with the button held and its release (point in the form's
    // window coordinates; moved 0 for a release where the press was).
    void OnChildLButtonDown(Cy_FormBase* form, Cy_Point* point) override;
    void OnChildMouseMove(Cy_FormBase* form, Cy_Point* point) override;
    void OnChildLButtonUp(Cy_FormBase* form, int moved) override;
    // Also true while a drag by the main form's client area holds the
    // pointer.
    int IsDragMoving() override;
    // One step of a drag inside a frame set: the frame moves by the
    // pointer's step since the last one. (The canvas form is the drop
    // target's, as for every component.)
    using Cy_FrameBase::OnDragMove;
    virtual int32_t OnDragMove(Cy_WinMsgEventInfo* info);
    // Whether a drag moves the application's outline window rather than the
    // frame ("framemovetype" "border" with an outline window kept).
    bool IsTracking();
    void OnNcLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t onminimize(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t onmaximize(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t onrestore(const Cy_Object* sender, Cy_EventInfo* info) override;
    int32_t OnRecalcLayout() override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t OnSetRegion(Cy_Object* painter) override;
    int32_t SubPropertyRedraw(int kind) override;
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third) override;
    int32_t ApplyTitlebarStyle();
    virtual int32_t DrawMinimize(Cy_Painter*) { return 0; }

    // --- script members -------------------------------------------------------------
    int32_t get_formurl(Cy_Variant& out) const;
    int32_t set_formurl(const Cy_Variant& value);
    int32_t get_resizable(Cy_Variant& out) const;
    int32_t set_resizable(const Cy_Variant& value);
    int32_t get_layered(Cy_Variant& out) const;
    int32_t set_layered(const Cy_Variant& value);
    int32_t get_openalign(Cy_Variant& out) const;
    int32_t set_openalign(const Cy_Variant& value);
    int32_t get_autosize(Cy_Variant& out) const;
    int32_t set_autosize(const Cy_Variant& value);
    int32_t get_openeffect(Cy_Variant& out) const;
    int32_t set_openeffect(const Cy_Variant& value);
    int32_t get_hideeffect(Cy_Variant& out) override;
    int32_t set_hideeffect(const Cy_Variant& value) override;
    int32_t get_winlevel(Cy_Variant& out) const;
    int32_t set_winlevel(const Cy_Variant& value);
    int32_t get_showontaskbar(Cy_Variant& out) const;
    int32_t set_showontaskbar(const Cy_Variant& value);
    int32_t get_restoremainframe(Cy_Variant& out) const;
    int32_t set_restoremainframe(const Cy_Variant& value);
    int32_t get_form(Cy_Variant& out) const;
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_showModal(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_showModeless(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_showModalAsync(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hideModal(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hideModalAsync(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hideModeless(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_activate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getForm(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- fields for the window roads and tests --------------------------------------
    const Cy_XString& GetFormUrlText() const { return m_formUrl; }
    int32_t GetFrameStyleBits() const { return m_frameStyleBits; }
    void ApplyFrameStyleBits(int32_t bits);
    int32_t GetLoadFailed() const { return m_loadFailed; }
    int32_t GetLoadErrorState() const { return m_loadErrorState; }
    int32_t IsLayered() const { return m_layered; }
    int32_t GetAutoSize() const { return m_autoSize; }
    Cy_FrameBase* GetDialogParent() const;
    const Cy_XString& GetAsyncCallbackName() const { return m_asyncCallbackName; }
    Cy_Window* GetHiddenOwnerWindow() const { return m_hiddenOwnerWindow.Get(); }
    int32_t GetLastHitTest() const { return m_lastHitTest; }

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

private:
    // The load of the main form is heard through the application's unit
    // for its address: its start, its end and the end of its children's
    // loads, each with a handler that does nothing.
    int32_t OnLoadUnitStarted(const Cy_Object* sender, Cy_Object* info);
    int32_t OnLoadUnitEnded(const Cy_Object* sender, Cy_Object* info);
    int32_t OnLoadUnitChildrenEnded(const Cy_Object* sender, Cy_Object* info);
    void LeaveLoadUnit();
    Cy_ObjectPtrT<Cy_EventObject> m_loadUnitEvents[3];

    enum class DialogKind { Modal, Modeless, ModalAsync };
    // The arguments of a show method after the optional id.
    struct DialogArgs {
        Cy_XString id;
        Cy_FrameBase* parent = nullptr;
        const Cy_Variant* argument = nullptr;
        const Cy_Variant* opener = nullptr;
        const Cy_Variant* lockType = nullptr;
        const Cy_Variant* callback = nullptr;
    };
    DialogArgs ReadDialogArgs(DialogKind kind, const Cy_Variant* args, int argc) const;
    int32_t OpenDialog(DialogKind kind, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The shared first steps of the three window roads.
    Cy_Rect PrepareWindowRect();
    uint32_t WindowFlags(uint32_t base) const;
    int32_t MakeModalWindow(Cy_Variant& result);
    int32_t MakeModalAsyncWindow(Cy_Variant& result, Cy_Variant* callback);
    int32_t MakeOwnWindow(Cy_Variant& result);
    // The frames an asynchronous dialog locks beside its window chain.
    void ForEachOtherLockedFrame(const std::function<void(Cy_FrameBase&)>& visit);
    // Lifts what an asynchronous dialog locked and calls its callback once.
    void ReleaseAsyncLocks();
    void ReleaseMainForm();
    void PlaceFrame(const Cy_Rect& rect);
    // Posts the frame's own close after its form failed to load; 1 when
    // posted.
    int PostFailedFormClose();
    int FireFormClose(Cy_FormBase* form, Cy_Object* sender);
    int32_t ChangeSysOpenStatus(uint16_t status);
    // Whether the parent frame keeps this one where it lays it out: it
    // refuses drag reordering, or the frame is minimised.
    bool ParentRefusesDrag();
    // Whether the form that started a drag by the client area still holds
    // the pointer, and client dragging is allowed.
    bool ClientDragHeld();
    // Moves the frame, or in outline mode the outline, by the pointer's
    // travel from the last drag point to to.
    void StepDragTo(const Cy_Point& to);

    Cy_XString m_formUrl;
    int32_t m_resizable = 0;
    Cy_XString m_openEffect;
    Cy_XString m_hideEffect;
    int32_t m_autoSize = 1;
    int32_t m_layered = 0;
    // Where an own window opens; at its default the window opens where the
    // frame's position says.
    Cy_ObjectPtrT<Cy_Align> m_openAlign;
    Cy_Icon m_windowIcon;
    int32_t m_winLevel = 0;
    int32_t m_showOnTaskbar = -2;
    int32_t m_restoreMainFrame = 0;
    uint16_t m_dragState = 0, m_dragStatePrev = 0;
    Cy_XString m_asyncCallbackName;
    Cy_ObjectPtrT<Cy_FormBase> m_mainForm;
    int32_t m_frameStyleBits = 0;
    int32_t m_windowMode = CYNEWWND_INITIAL;
    Cy_Point m_lastDragPoint;
    // The form a drag by the client area started on, until its release.
    Cy_ObjectPtrT<Cy_FormBase> m_dragComponent;
    // Weak: the dialog parent may go before the dialog does.
    Cy_ComponentRef m_dialogParent;
    // The opener an asynchronous dialog calls back, held from the open.
    Cy_ObjectPtr m_asyncOpener;
    int32_t m_loadErrorState = 0;
    int32_t m_loadFailed = 0;
    int32_t m_lastHitTest = 0;
    Cy_ObjectPtrT<Cy_Window> m_hiddenOwnerWindow;
};
