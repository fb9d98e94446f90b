// Cy_PIDFormBase: the design surface of the form designer. It is a platform
// form run in design mode inside an IDE pane, so that every component looks
// as it will at run time, with what a designer needs on top: a design
// window (Cy_PIDFormBaseWnd) that keeps all input away from the components,
// a stack of edit overlays (grid, rulers, tab order, bind marks, invisible
// objects, in-place editing, sub-editing, steps, resizing, transforms,
// graphic paths), a list of selection trackers and a run of virtual hooks
// through which the hosting IDE learns of every change.
//
// A host derives its own class and drives it in this order: construct,
// give the event handler and the form file's path, name it, Init (which
// builds the window, the overlays and the form instance), LoadFDL, then the
// settings. A hook answers 0 for handled or success and -1 for refused or
// not handled.
//
// Three coordinate spaces meet here (Cy_PIDFormBaseGeometry.cpp): window
// pixels of the design window; base pixels (unzoomed, unscrolled), where
// window = base * zoom + zero position - scroll, products truncated toward
// zero; and form space, a component's own "position1" rectangle relative to
// its parent.
//
// Ownership: the surface holds the form instance, the overlay stack, the
// eleven overlays, the tracker list and the widget background counted; the
// pressed tracker is borrowed. The class object is the visual object's own
// field, set by Init to the form instance's.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/designsurface/snap/Cy_MagneticManager.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Cy_BackGround;
class Cy_Buffer;
class Cy_Canvas;
class Cy_Component;
class Cy_ContainerCanvas;
class Cy_ImageLoadInfoList;
class Cy_Painter;
class Cy_XmlDoc;
struct CY_WINMSG_CHARCHANGE_ARG;

class Cy_PIDFormBaseWnd;
class Cy_LayoutControl;
class Cy_PIDLayout;
class Cy_GridLayout;
class Cy_RulerLayout;
class Cy_InvCompLayout;
class Cy_InplaceEditorLayout;
class Cy_TabOrderLayout;
class Cy_BindLayout;
class Cy_TransformLayout;
class Cy_GraphicPathLayout;
class Cy_StepLayout;
class Cy_ResizeLayout;
class Cy_SubEditLayout;
class Cy_Tracker;

// Which modifier keys a resize or move sees: 3 only while resizing.
enum _CYKEYSTATUS : int {
    CYKEYSTATUS_NONE = 0,
    CYKEYSTATUS_CTRL = 1,
    CYKEYSTATUS_SHIFT = 2,
    CYKEYSTATUS_CTRLSHIFT = 3,
};

// GetRectRoot: 1 adds the form's own left and top (base space).
enum _CYGETRECTTYPE : int {
    CYGETRECT_FORM = 0,
    CYGETRECT_ROOT = 1,
};

// GetRectRoot: how a component of a form with steps is placed. 0 as it
// stands; 1 on its own step (every-step components folded into the
// first); 2 every-step components on the pressed step.
enum _CYGETSTEPRECTTYPE : int {
    CYGETSTEPRECT_NONE = 0,
    CYGETSTEPRECT_OWN = 1,
    CYGETSTEPRECT_PRESSED = 2,
};

// The cursor the surface asks its host for.
enum _CYPIDCURSORTYPE : int {
    CYPIDCURSOR_ARROW = 0,
    CYPIDCURSOR_TRACKER = 1,
    CYPIDCURSOR_SIZENS = 4,
    CYPIDCURSOR_SIZEWE = 5,
    CYPIDCURSOR_SIZENESW = 6,
    CYPIDCURSOR_SIZENWSE = 7,
};

// How a component moved in z-order (OnZOrderChanged).
enum _CYPIDORDERTYPE : int {
    CYPIDORDER_FRONT = 1,
    CYPIDORDER_BACK = 2,
    CYPIDORDER_FORWARD = 3,
    CYPIDORDER_BACKWARD = 4,
};

// The bind mark a click landed on (OnClickedBindInfo).
using _CYPIDBINDINFOTYPE = int;

// What ForwardSpecialAction hands the host: 1 Ctrl+Tab, 2 Alt alone, 3 Ctrl+F4.
enum _CYPIDSPECACT : int {
    CYPIDSPECACT_CTRLTAB = 1,
    CYPIDSPECACT_ALT = 2,
    CYPIDSPECACT_CTRLF4 = 3,
};

// The mouse-tracker modes: which ghost the surface draws while the mouse is
// down (2 pressed: nothing drawn).
enum : int {
    CYMOUSETRACKER_NONE = 0,
    CYMOUSETRACKER_BAND = 1,
    CYMOUSETRACKER_PRESSED = 2,
    CYMOUSETRACKER_MOVE = 3,
    CYMOUSETRACKER_INSERT = 4,
    CYMOUSETRACKER_RESIZE = 6,
};

class Cy_PIDFormBase : public Cy_FormBase {
    CY_DECLARE_TYPE()
public:
    // The number glyph strip the rulers and tab-order marks draw with.
    static constexpr int kNumberStripResource = 19906;
    // The message the parent window receives after a zoom change.
    static constexpr unsigned kZoomChangedMessage = 2227;
    static constexpr int kDefaultFormAreaSize = 12800;

    Cy_PIDFormBase();
    ~Cy_PIDFormBase() override;
    Cy_PIDFormBase(const Cy_PIDFormBase&) = delete;
    Cy_PIDFormBase& operator=(const Cy_PIDFormBase&) = delete;

    // --- overrides of the object, component and form runs -----------------
    const char* GetTypeName() const override { return _TypeName(); }
    // No engine message map: the design window receives the input.
    void* _GetMessageMap() const override { return nullptr; }
    void* _GetMessageMap2() const override { return nullptr; }
    // The design form has no non-client area.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    // The form's variables; a name the form lacks is asked of the
    // application object.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    void OnDestroy() override;
    // Painting of the surface itself (Cy_PIDFormBasePaint.cpp).
    Cy_XString GetCSSObjTypeName() const override;
    uintptr_t GetCSSObjTypeCode() const override { return 3; }
    void Redraw(int kind) override;
    int32_t ApplyCanvasStyleBlur() override { return 0; }
    int32_t ApplyCanvasStyleShadow() override { return 0; }
    int32_t ApplyCanvasStyleGlow() override { return 0; }
    int32_t ApplyCanvasStyleTransform() override { return 0; }
    // Geometry (Cy_PIDFormBaseGeometry.cpp).
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    void SetZoom(int percent) override;

    // --- the surface's own hooks, in their fixed order --------------------
    // Several hooks share a name with the component's canvas handlers,
    // which stay reachable.
    using Cy_FormBase::Init;
    using Cy_FormBase::OnKeyDown;
    using Cy_FormBase::OnKeyUp;
    using Cy_FormBase::OnMouseMove;
    using Cy_FormBase::OnMouseWheel;
    // 1: builds the surface: the overlays, the design window (a visible
    // child of parent at (x, y, x + width, y + height)) and the form
    // instance. 0 for a null parent or a negative x, y, a or b; c and d are
    // not used.
    virtual int Init(HWND parent, _CYPIDLAYOUTKIND kind, int x, int y, int width, int height, int a, int b, int c,
                     int d);
    virtual long OnDrawBase(Cy_Painter& painter);
    virtual long OnDrawLayoutBack(Cy_Painter& painter, int layer);
    virtual long OnDrawLayout(Cy_Painter& painter, int layer);
    virtual long OnDrawLayoutFront(Cy_Painter& painter, int layer);
    virtual long OnDrawTracker(Cy_Painter& painter);
    virtual long OnDrawTabOrderView(Cy_Painter& painter);
    virtual long OnDrawMouseTracker(Cy_Painter& painter);
    virtual long OnChangeCursor(_CYPIDCURSORTYPE type);
    virtual long OnUpdateSelection();
    virtual long OnUpdateInvSelection();
    virtual long OnUpdateProperty(Cy_XString name, Cy_XString value);
    virtual long OnUpdateInvProperty(Cy_XString name);
    virtual long OnCreatedComponent(Cy_Object* object, Cy_XmlNode* node);
    // -1 vetoes the deletion.
    virtual long OnDeletedComponent(Cy_Object* object);
    virtual long OnDblClkdComponent(Cy_Object* object);
    virtual long OnCreatedInvObject(Cy_Object* object, Cy_XmlNode* node);
    virtual long OnDeletedInvObject(Cy_Object* object);
    virtual long OnDblClkdInvObject(Cy_Object* object);
    virtual long OnKeyDown(unsigned int key);
    virtual long OnKeyUp(unsigned int key);
    // The surface does not know the keyboard: a host answers 16 (Shift),
    // 17 (Ctrl) and 18 (Alt) from its keyboard state.
    virtual int IsKeyPressed(unsigned int virtualKey);
    virtual long OnMouseWheel(unsigned int flags, short delta, Cy_Point point);
    virtual long OnUndoPoint();
    virtual long OnPopupMenu(_CYPIDLAYOUTKIND kind, int value);
    virtual long OnCanceledInsertComp();
    virtual long OnCanvasScrollChanged();
    virtual long OnClickedBindInfo(Cy_Object* object, _CYPIDBINDINFOTYPE type);
    virtual long OnZOrderChanged(Cy_Object* object, _CYPIDORDERTYPE type);
    // The point in base space.
    virtual void OnMouseMove(Cy_Point point);
    virtual void OnResetProperty();
    virtual void SetSubLayoutChange(int changing);
    virtual int CanHandleTracker(Cy_Tracker* tracker, _CYTRCKNODE node);
    virtual Cy_Object* CopyCreateComponent(Cy_Object* source, Cy_Object* parent);
    virtual int CanInsertInto(Cy_Object* object);
    virtual int PtInFormWindow(Cy_Point point);
    virtual void SetCompProperty(Cy_XString a, Cy_XString b, Cy_XString c, Cy_XString d);
    virtual void SetInvContents(Cy_XString contents, Cy_XmlNode* node);
    virtual void OnScroll(int bar, unsigned int code, unsigned int position);
    virtual int ForwardSpecialAction(_CYPIDSPECACT action);
    virtual int OnDropDataset(Cy_Object* first, Cy_Object* second);
    virtual int HasBoundSimpleBind(Cy_Object* object);
    // A picture of the host by resource number; the surface has none.
    virtual Cy_ImageLoadInfoList* LoadMFCResourceImage(int id);
    virtual void SetFocusFormLayout();
    virtual void SetFocusInvLayout();
    virtual int IsFocusInvLayout();
    virtual int IsFocusFormLayout();
    virtual int IsFocusInplaceEditLayout();
    virtual int IsFocusGraphicpathLayout();
    virtual int GetDefaultCompWidth(Cy_XString className);
    virtual int GetDefaultCompHeight(Cy_XString className);
    virtual int IsCompositeCompForm();
    // The host's window client rectangle; without it InvalidateForm
    // repaints nothing.
    virtual int GetHandledWndClientRect(Cy_Rect& out);
    virtual void GetInvalidateRect_MouseTracker(Cy_Rect& out);
    virtual int RequestStopAnimation();
    virtual int SetAnimationLock(int lock);
    virtual int IsGraphicpathComp(Cy_Object* object);
    virtual int GetFixedResize(Cy_Object* object);
    virtual void SetFixedResize(Cy_Object* object, int fixed);
    virtual int IsTabPage(Cy_Object* object);
    virtual int IsLockMessage(unsigned int message);
    virtual int OnPopupMiniToolbar(Cy_Point point, void* data);
    virtual int GetLayoutWidth(int index);
    virtual int GetStepcount(int index);

    // --- set-up, loading and teardown (Cy_PIDFormBase.cpp) -----------------
    // 1 loaded, 0 refused; a form that has components already is refused,
    // and so is one the engine fails to build (its report in
    // GetLoadError).
    int LoadFDL(Cy_XmlDoc* doc);
    int LoadFDL(Cy_Buffer& buffer);
    int LoadFDL(Cy_XString& path);
    // Loads over what the form has: -1 for a document that is no form
    // definition, else LoadDirect's non-zero failure or 0.
    long ReloadFDL2(Cy_XmlDoc* doc);
    // Empties the form so that it can be loaded again; trackers and
    // overlays stay. 0.
    long ClearFDL();
    // The engine's report of the last LoadFDL it refused to build; empty
    // after a load that succeeded.
    const Cy_XString& GetLoadError() const { return m_loadError; }
    // While a load runs, the first report is kept for GetLoadError.
    void OnSystemError(int fire, int32_t code, const char* file, int line,
                       std::initializer_list<Cy_FmtArg> args) override;
    using Cy_FormBase::OnSystemError;

    // --- queries and settings ---------------------------------------------
    // 1 for the surface of a host (a form answering "PIDFormBase" or
    // "QdForm" without a parent), 0 for any component.
    static int IsPIDFormBase(const Cy_Object* object);
    HWND GetWindowHandle() const;
    Cy_PIDFormBaseWnd* GetFormBaseWnd() const { return m_pFormWnd; }
    Cy_ContainerCanvas* GetRootCanvas() const;
    Cy_Object* GetFormInstance() const { return m_pFormInstance.Get(); }
    Cy_Rect GetBaseRect() const { return m_rcBase; }
    void SetFormAreaSize(int width, int height);
    Cy_Size GetFormAreaSize() const { return Cy_Size(m_nFormAreaWidth, m_nFormAreaHeight); }
    void SetGridUnit(unsigned int x, unsigned int y);
    Cy_Size GetGridUnit() const { return Cy_Size(m_nGridUnitX, m_nGridUnitY); }
    void ShowGrid(int show);
    int IsShowGrid() const { return m_bShowGrid; }
    void SetKeyMoveAmount(unsigned int amount) { m_nKeyMoveAmount = amount < 2 ? 2 : int(amount); }
    int GetKeyMoveAmount() const { return m_nKeyMoveAmount; }
    void EnableMagnetic(int enable) { m_bMagnetic = enable; }
    int IsMagnetic() const { return m_bMagnetic; }
    void EnableGridMagnetic(int enable) { m_bGridMagnetic = enable; }
    int IsGridMagnetic() const { return m_bGridMagnetic; }
    void SetLockComponents(int flag) { m_bLockComponents = flag; }
    int GetLockComponents() const { return m_bLockComponents; }
    void SetReadOnly(int flag) { m_bReadOnly = flag; }
    int GetReadOnly() const { return m_bReadOnly; }
    void ShowSubLayoutName(int flag) { m_bShowSubLayoutName = flag; }
    int IsShowSubLayoutName() const { return m_bShowSubLayoutName; }
    // Shows or hides the rulers; the form moves to the new zero position.
    void ShowRuler(int show);
    int IsShowRuler() const { return m_bShowRuler; }
    int IsShowRulerGuideLine() const { return m_bShowRulerGuideLine; }
    int IsShowRulerMousePos() const { return m_bShowRulerMousePos; }
    int IsShowStepEdit() const { return m_bShowStepEdit; }
    int IsShowStepBorder() const { return m_bShowStepBorder; }
    // --- the rulers' and the step view's switches and the guide-line texts
    // (overlays/Cy_RulerLayout.cpp, overlays/Cy_StepLayout.cpp) --------------
    // Each stores its switch and repaints its overlay; nothing without it.
    void ShowRuler_GuideLines(int show);
    void ShowRuler_MousePosition(int show);
    void ShowStep_Edit(int show);
    void ShowStep_Border(int show);
    // The positions of one orientation's guide lines (horizontal 1: the
    // lines at y positions) in list order, one blank between them.
    Cy_XString GetGuideLine(int horizontal);
    // Appends the lines the text lists (read as GetGuideLine writes them);
    // 1, or 0 when the text held more than kMaxGuideLinesPerText lines and
    // the rest was left out.
    int SetGuideLine(Cy_XString text, int horizontal);
    static constexpr int kMaxGuideLinesPerText = 4096;
    // Starts the transform edit of the one selected component while no
    // overlay holds the focus; completes it while it runs
    // (overlays/Cy_TransformLayout.cpp).
    void TransformEdit();
    // 1 when exactly one component is selected, the host takes it for a
    // graphic path and its edit is not running; GraphicpathEdit starts the
    // edit or completes it (overlays/Cy_GraphicPathLayout.cpp).
    int CanGraphicpathEdit();
    void GraphicpathEdit();
    double GetZoomFactor() const { return m_dZoom; }
    int GetInputMode() const { return m_nInputMode; }
    // The class the user picked to place while the input mode is 1.
    const Cy_XString& GetInsertClassName() const { return m_strInsertClassName; }
    int GetClickType() const { return m_nClickType; }
    int GetMouseTrackerMode() const { return m_nMouseTrackerMode; }
    const Cy_Brush& GetBackgroundBrush() const { return m_brushBackground; }
    const Cy_Brush& GetGhostBrush() const { return m_brushGhost; }
    const Cy_Pen& GetGhostPen() const { return m_penGhost; }
    const Cy_Pen& GetResizePen() const { return m_penResize; }

    // The widget background: the grid overlay paints it while it is set.
    long SetWidgetBackground(Cy_XString& text);
    long UnSetWidgetBackground();
    Cy_BackGround* GetWidgetBackground() const { return m_pWidgetBackground.Get(); }
    int IsSetWidgetBackground() const { return m_bWidgetBackgroundSet; }

    // A form that defines a composite component never holds one of its own
    // kind (the id, without regard to case).
    void SetCompositeCompForm(int flag, Cy_XString& id);
    Cy_XString GetCompositeCompFormID() const { return m_strCompositeCompID; }

    // --- the overlays and the selection -------------------------------------
    Cy_LayoutControl* GetLayoutControl() const { return m_pLayoutControl.Get(); }
    Cy_GridLayout* GetGridLayoutPtr() const { return m_pGridLayout.Get(); }
    Cy_RulerLayout* GetRulerLayoutPtr() const { return m_pRulerLayout.Get(); }
    Cy_InvCompLayout* GetInvCompLayoutPtr() const { return m_pInvCompLayout.Get(); }
    Cy_BindLayout* GetBindLayoutPtr() const { return m_pBindLayout.Get(); }
    Cy_InplaceEditorLayout* GetInplaceEditorLayoutPtr() const { return m_pInplaceEditorLayout.Get(); }
    Cy_TabOrderLayout* GetTabOrderLayoutPtr() const { return m_pTabOrderLayout.Get(); }
    Cy_TransformLayout* GetTransformLayoutPtr() const { return m_pTransformLayout.Get(); }
    Cy_GraphicPathLayout* GetGraphicpathLayoutPtr() const { return m_pGraphicPathLayout.Get(); }
    Cy_StepLayout* GetStepLayoutPtr() const { return m_pStepLayout.Get(); }
    Cy_ResizeLayout* GetResizeLayoutPtr() const { return m_pResizeLayout.Get(); }
    Cy_SubEditLayout* GetSubEditLayoutPtr() const { return m_pSubEditLayout.Get(); }
    // The component the in-place editor is editing, or null.
    Cy_Object* GetInplaceEdit() const;
    int IsSubEdit() const;
    int IsTransforming() const;
    int IsResizing() const;

    // --- the edit modes the host switches (Cy_PIDFormBaseModes.cpp) --------
    // Each toggles its mode: 1 when it entered or left it, 0 when another
    // overlay holds the input.
    int ResizeEdit();
    int TaborderEdit();
    // 1 when the form has a child a tab order can be given to.
    int CanTaborderEdit();
    // Spread (x10) or compact the numbers of a running tab-order edit.
    void SetTabOrderSizeUp();
    void SetTabOrderSizeDown();
    // The highest "taborder" among the visible children of container
    // other than excluded (-1 when none); -1 for an unusable container.
    int GetLastTaborder(Cy_Object* container, Cy_Object* excluded);
    // The smallest number from start up that no such child holds.
    int GetNextTaborder(Cy_Object* container, Cy_Object* excluded, int start);
    // The tab-order view the host toggles; a tab-order edit hides it while
    // it runs.
    void ShowTabOrderView(int show) { m_nTabOrderValues[0] = show; }
    int IsShowTabOrderView() const { return m_nTabOrderValues[0]; }
    void SaveTabOrderView()
    {
        m_nTabOrderValues[1] = m_nTabOrderValues[0];
        m_nTabOrderValues[0] = 0;
    }
    void RestoreTabOrderView() { m_nTabOrderValues[0] = m_nTabOrderValues[1]; }
    // Takes an object an overlay made on the form (the in-place editor)
    // off the form again, canvas first.
    void RemoveOverlayObject(Cy_Object* object);
    // Opens a container for editing (a Tab: its current page); when the
    // sub-edit overlay refuses, the form keeps the input. 0 for null.
    int SubEdit(Cy_Object* component);
    // Gives the sub-edit overlay the focus.
    void SetSubEdit();
    // 1 when no container is open or the object lies inside the open one.
    int IsInSubEditScope(const Cy_Object* object) const;
    // Shows the bind marks (the bind overlay takes the focus): 0 when no
    // component is bound; hides them again with 0 (the form takes the
    // focus), answering 1.
    int ShowBindState(int show);

    // --- the invisible objects (overlays/Cy_InvCompLayout.cpp) --------------
    // An id path "a.b.id": the invisible object whose id is the last part.
    Cy_Object* GetInvObjByIDList(const Cy_XString& path);
    // An invisible object of the node's class and id, loaded from the
    // node, the host told: the object or null.
    Cy_Object* CreateInvObjByXML(Cy_Object* parent, Cy_XmlNode* node);
    Cy_Object* CreateInvObjByXML(const Cy_XString& path, Cy_XmlNode* node);
    // The host hears of the deletion first; nothing for an unknown path.
    void DeleteInvObj(const Cy_XString& path);
    // Sets the property from the text, then tells the host.
    void SetInvProperty(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value);
    // The invisible-objects overlay takes the focus and the host hears of
    // the selection: 1; 0 for an index not below the count.
    int SetInvSelection(int index);
    int SetInvSelectionLast();
    void ReloadInvObjByXML(const Cy_XString&, Cy_XmlNode*) {}

    // The surface's own handling of a key no overlay took: 0 handled, -1
    // left to the host.
    int RunKeyCommand(unsigned int key) { return KeyCommand(key); }

    // Adds a selection mark of the type (0 component, 1 object, 2 the
    // form, with the grid overlay) for the object; without keep the
    // selection is replaced. The new mark is the main selection. 1, or 0
    // when the mark cannot be set up (the list is then unchanged).
    int AddTracker(int type, Cy_PIDLayout* layout, Cy_Object* component, int keep);
    // Drops the first mark of the object; an emptied selection selects the
    // form. 1, or 0 when the object has no mark.
    int DeleteTracker(Cy_Object* component);
    // With a mark: drops that mark (0 when it is not in the list). With
    // null: drops every mark and repaints the form. 1.
    int ClearTracker(Cy_Tracker* tracker = nullptr);
    // Every mark re-reads its object's rectangle.
    void ResetTracker();
    int GetTrackerCount() const;
    Cy_Tracker* GetTracker(int index) const;
    Cy_Tracker* GetMainTracker() const;
    // The index-th selected component (skipping the form's mark), or null.
    Cy_Object* GetSelectedComp(int index) const;
    // The marks, but a lone form mark counts as none.
    int GetSelectedCompCount() const;
    // The main selection's object; null when the form is selected.
    Cy_Object* GetMainSelectedComp() const;
    int IsSelectedComp(const Cy_Object* component) const;
    int IsMainSelectedComp(const Cy_Object* component) const;
    // Makes a selected object the main selection: 1, or 0 when it is not
    // selected.
    int ChangeSelectionToMainComponent(Cy_Object* component);
    // 1 when a selected component is an instance of the type name.
    int IsCompExistInTrackerList(const char* typeName) const;
    // Selects the form alone and tells the host.
    void SelectForm();
    // The Tab walk over the components in canvas order, backward when
    // asked; it never stops on the form while there are components.
    void SelectNextComponent(int backward);
    void UpdateTrackerPosition();
    Cy_Tracker* FindTracker(const Cy_Object* component) const;
    // The component under a point of the window (base space through the
    // design window), or null.
    Cy_Object* HitTest(Cy_Point point);
    // The mark under a window point: handles of every mark (newest first)
    // before any body. The node, with its mark in tracker; 0 and null when
    // none is there.
    _CYTRCKNODE HitTestTracker(const Cy_Point& point, Cy_Tracker*& tracker);
    void SetInputMode(_CYPIDINPUTMODE mode, Cy_XString className, Cy_XString id);
    void _ForceSetClickType(_CYCLICKTYPE type) { m_nClickType = type; }

    // --- input, as the design window hands it over ------------------------
    // Points in window space; keyFlags carry MK_SHIFT (4) and MK_CONTROL (8).
    // The overlays are asked first; each answers 0 unless stated.
    virtual int OnFormLButtonDown(Cy_Point point, unsigned int keyFlags);
    // -1 when the pointer is outside the form area and nothing else applies.
    virtual int OnFormMouseMove(Cy_Point point, unsigned int keyFlags);
    virtual int OnFormLButtonUp(Cy_Point point, unsigned int keyFlags);
    virtual int OnFormLButtonDblClk(Cy_Point point);
    virtual int OnFormRButtonDown(Cy_Point point);
    virtual int OnFormRButtonUp(Cy_Point point);
    virtual int OnFormRButtonDblClk(Cy_Point point);
    virtual int OnFormTimer(unsigned int id);
    // 0 handled (by an overlay or a key command), -1 left to the host.
    virtual int OnFormKeyDown(unsigned int& key);
    virtual int OnFormKeyUp(unsigned int& key);
    virtual int OnFormChar(CY_WINMSG_CHARCHANGE_ARG* arg);
    // The design window lost the input focus.
    virtual void OnFormKillFocus();
    // The keys a host forwards from its own focus: Tab, Esc, the arrows and
    // Delete; 0 for the others.
    int ForwardExecKeyDown(unsigned int& key);

    // --- creating, copying and deleting objects (Cy_PIDFormBaseCreate.cpp) ---
    // The helpers take any object and test its type at run time.
    using Cy_FormBase::GetCanvas;
    using Cy_FormBase::CreateInvisibleObject;
    // The component canvas of a component or user instance; null else.
    static Cy_Canvas* GetCanvas(Cy_Object* object);
    static Cy_Canvas* STCreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Component* surface);
    // -1 for null, 0 for an object without styles.
    static long STApplyCSSObject(Cy_Object* object, Cy_XString* text);
    static long STSetParentComp(Cy_Object* object, Cy_Object* parent);
    // A drop from the toolbox at a base point: the class's default size,
    // the next free id, the host told. Null when read only, for an unknown
    // or invisible class, or when the engine refuses.
    Cy_Object* CreateComponent(Cy_XString className, int x, int y, Cy_Object* parent);
    // The same drop inside the innermost container at the base point that
    // takes new objects (a Div, a Tab's page), as drawing there would.
    Cy_Object* CreateComponentAt(Cy_XString className, Cy_Point point);
    // The common road: a form-space rectangle under parent (null: the
    // surface); with notify the host hears OnCreatedComponent.
    Cy_Object* CreateComponent(Cy_XString className, Cy_XString id, int left, int top, int right, int bottom,
                               Cy_Object* parent, int notify);
    // Paste, undo and reload: the node builds the object with all it holds.
    Cy_Object* CreateComponent(Cy_XmlNode* node, Cy_Object* parent, int notify);
    Cy_Object* CreateObjectByXML(Cy_Object* parent, Cy_XmlNode* node);
    // The parent named by every element of the path but the last.
    Cy_Object* CreateObjectByXML(Cy_XString path, Cy_XmlNode* node);
    Cy_Object* CreateInvisibleObject(Cy_XString className, Cy_XString id, Cy_XmlNode* node, int notify);
    // The base id's prefix with the smallest free number among the
    // container's objects ("%02d"), compared without case.
    Cy_XString GetNextID(Cy_XString baseID, Cy_Canvas* container);
    Cy_Object* GetObjectByIDList(Cy_XString path);
    // Whether head, the first element of a recorded id path, stands for
    // the surface: its name now, or a name it bore before that no child
    // bears. Undo records keep the name the surface had when they were
    // made, and the surface is renamed meanwhile (the canvas loads it as
    // "QdForm", the property pane names it after the form's id).
    bool NamesSurface(const char* head);
    void SetName(const char* name) override;
    void GetAllObjectsID(Cy_Canvas* container, Cy_XStrArray& out, int recursive);
    void GetAllObjectsIDList(Cy_Canvas* container, Cy_XStrArray& out, Cy_XString prefix, int recursive);
    void GetAllObjectsList(Cy_Canvas* container, Cy_ObjectArray& out);
    void GetAllVisualComponents(Cy_Canvas* container, Cy_PVOIDArray& out);
    static int IsVisibleObject(Cy_Object* object);
    // Deletes the selection, each component asked of the host first (-1
    // keeps it). Always 0.
    int DeleteComponent();
    // The host's own request: the object goes whatever the hook answers.
    void DeleteObject(Cy_XString path);
    void ReloadObjectByXML(Cy_XString path, Cy_XmlNode* node);
    // 8, plus 1 for a dataset property and 2 for an inner dataset one; 0
    // for null.
    int GetDatasetBindType(Cy_Object* object);

    // --- geometry (Cy_PIDFormBaseGeometry.cpp) ------------------------------
    // The object's "position1" (left, top, right, bottom); zeros when it has
    // none.
    static Cy_Rect GetRect(const Cy_Object* object);
    // The object's rectangle in base space.
    Cy_Rect GetRectRoot(const Cy_Object* object, _CYGETRECTTYPE rectType, _CYGETSTEPRECTTYPE stepType);
    Cy_Rect GetTransformedRect(const Cy_Object* object);
    // The "positionstep" of the object's top-level ancestor; 0 for the form.
    int GetPositionStep(const Cy_Object* object);
    // With toBase and unzoom a window point to base space; the reverse with
    // neither.
    void ConvertToBasePoint(Cy_Point& point, int toBase, int unzoom);
    // With (0, 1) a base rectangle to window space.
    void ConvertToBaseRect(Cy_Rect& rect, int toBase, int zoom);
    // Scales a window point about the zero position by the zoom (or its
    // inverse).
    void ConvertToBaseScalePoint(Cy_Point& point, int zoom);
    // Puts an every-step x onto the pressed (or hot) step, b steps on.
    void ConvertToBasePointStep(Cy_Point& point, int a, int b);
    Cy_Point GetZeroPos() const;
    Cy_Rect GetLayoutRect() const;
    static void MakeRightWayRect(Cy_Rect& rect);
    // The handle seen from the other side when a resize passes through the
    // opposite edge.
    static void MakeRightWayTrack(_CYTRCKNODE& node, double sx, double sy);
    // The deltas (left, top, right, bottom) a handle's resize by the scales
    // adds to the rectangle.
    static Cy_Rect GetResizeRect(Cy_Rect rect, double sx, double sy, _CYTRCKNODE node, _CYKEYSTATUS status);
    static Cy_Rect GetResizeRect(Cy_Rect rect, double sx, double sy, _CYTRCKNODE node, int ctrl, int shift);
    void SetScrollPos(int vertical, int position, int invalidate);
    int GetScrollPos(int vertical) const;
    // Moves or resizes the object to the rectangle (form space), keeping
    // the units of its position.
    static void MovePosition(Cy_Object* object, Cy_Rect rect);
    // The keyboard move of the selection: 1 when something moved.
    int MovePositionSelected(Cy_Point& delta, int resize);
    // Keeps the form instance's "position1" equal to the surface's.
    long UpdatePIDFormPosition();
    void SetCompOrder(Cy_XString path, int kind, int reverse);

    // --- painting (Cy_PIDFormBasePaint.cpp) ----------------------------------
    void InvalidateForm();
    void InvalidateFormRect(const Cy_Rect* rect);
    long RedrawFormRect(Cy_Rect rect);
    void SetRedrawAllComp(int redraw) { m_bRedrawAllComp = redraw; }
    int GetRedrawAllComp() const { return m_bRedrawAllComp; }
    int GetAnimationLock() const { return m_bAnimationLock; }
    // Draws the characters 0-9, space, "(", ")", ",", "-" and "." from the
    // 16-cell strip (image, or the strip Init loaded when null); others
    // keep their place blank. Vertical text reads upward. Always 1.
    static int DrawTextW(Cy_Painter& painter, Cy_Point& point, Cy_XString text, int vertical, int cellWidth,
                         int cellHeight, Cy_ImageLoadInfoList* image);
    // The tab-order mark of one of two numbers (which 0 or 1), the second
    // directly right of the first.
    void DrawTabOrderBadge(Cy_Painter& painter, int x, int y, int unused1, int unused2, int first, int second,
                           int which);
    // The strip Init asked the host for (process-wide), or null.
    static Cy_ImageLoadInfoList* GetNumberStrip();

protected:
    // The design window's client area changed size.
    void ResizeFormBaseWindow(Cy_Size size, int invalidate);
    // 1 front, 2 back, 4 one step forward, 8 one step backward.
    void SetOrder(int order);
    long SetInvalidateComp(int index, int value);
    long SetInvalidateComp(Cy_Object* object, int value);
    // The window rectangle the current ghost covers.
    Cy_Rect MouseTrackerArea();
    // The ghosts of a move or resize (window space), one per tracker.
    std::vector<Cy_Rect> GhostRects();
    Cy_Rect ResizedRect(const Cy_Rect& rect, int snapped);
    Cy_Rect BandInWindow();
    // Where base (0, 0) lies in the window.
    Cy_Point WindowOrigin();
    int IsFormTrackerPressed() const;
    // Open to a derived surface whose Init builds its own kind of window.
    // The design-time "Form" object of the registry's "Form" class: 1, or 0
    // when there is no class or instance.
    int CreateFormInstance(Cy_PlatformGlobal* global);
    void ReleaseRootCanvas();
    Cy_PIDFormBaseWnd* m_pFormWnd = nullptr;  // the form's window, held by the form

    // --- fields, in declaration order ----------------------------------------
    Cy_ObjectPtr m_pFormInstance;
    Cy_XString m_loadError;
    bool m_keepingLoadError = false;
    int m_bInitialized = 0;
    int m_nMouseTrackerMode = 0;
    Cy_Rect m_rcBase;
    // The mouse state of the gestures (base space).
    Cy_Point m_ptMouseDown;
    Cy_Point m_ptMouseCurrent;
    Cy_Point m_ptRButtonDown;
    Cy_Point m_ptDblClk;
    Cy_Rect m_rcRubberBand;
    double m_dResizeScaleX = 0.0;
    double m_dResizeScaleY = 0.0;
    _CYKEYSTATUS m_nKeyStatus = CYKEYSTATUS_NONE;
    int m_bAddedByPress = 0;
    int m_bLockComponents = 0;
    int m_bReadOnly = 0;
    int m_bInplaceEditArmed = 0;
    Cy_Object* m_pPendingInplaceEdit = nullptr;  // borrowed
    int m_nPendingInplaceX = 0;
    int m_nPendingInplaceY = 0;
    int m_bAutoScrolling = 0;
    int m_nAutoScrollX = 0;
    int m_nAutoScrollY = 0;
    int m_bGridMagnetic = 0;
    int m_nLayoutKind = 0;
    int m_nInputMode = 0;
    int m_nClickType = 0;
    Cy_Tracker* m_pPressedTracker = nullptr;  // borrowed from the tracker list
    int m_nPressedNode = 0;
    Cy_ObjectPtrT<Cy_LayoutControl> m_pLayoutControl;
    Cy_ObjectPtrT<Cy_GridLayout> m_pGridLayout;
    Cy_ObjectPtrT<Cy_RulerLayout> m_pRulerLayout;
    Cy_ObjectPtrT<Cy_InvCompLayout> m_pInvCompLayout;
    Cy_ObjectPtrT<Cy_InplaceEditorLayout> m_pInplaceEditorLayout;
    Cy_ObjectPtrT<Cy_TabOrderLayout> m_pTabOrderLayout;
    Cy_ObjectPtrT<Cy_BindLayout> m_pBindLayout;
    Cy_ObjectPtrT<Cy_TransformLayout> m_pTransformLayout;
    Cy_ObjectPtrT<Cy_GraphicPathLayout> m_pGraphicPathLayout;
    Cy_ObjectPtrT<Cy_StepLayout> m_pStepLayout;
    Cy_ObjectPtrT<Cy_ResizeLayout> m_pResizeLayout;
    Cy_ObjectPtrT<Cy_SubEditLayout> m_pSubEditLayout;
    Cy_ObjectArray m_trackerList;  // counted trackers, the main selection last
    int m_nFormAreaWidth = kDefaultFormAreaSize;
    int m_nFormAreaHeight = kDefaultFormAreaSize;
    Cy_Brush m_brushBackground;
    Cy_Brush m_brushGhost;
    Cy_Pen m_penGhost;
    Cy_Pen m_penResize;
    Cy_XString m_strInsertClassName;
    Cy_XString m_strInsertID;
    Cy_ObjectPtrT<Cy_BackGround> m_pWidgetBackground;
    int m_bWidgetBackgroundSet = 0;
    int m_bCompositeCompForm = 0;
    Cy_XString m_strCompositeCompID;
    Cy_Rect m_rcLastMouseTracker;
    int m_bRedrawAllComp = 0;
    int m_nKeyMoveAmount = 8;
    int m_bShowGrid = 1;
    int m_nGridUnitX = 8;
    int m_nGridUnitY = 8;
    int m_bShowRuler = 1;
    int m_bShowRulerGuideLine = 1;
    int m_bShowRulerMousePos = 1;
    int m_bMagnetic = 1;
    int m_bShowStepEdit = 1;
    int m_bShowStepBorder = 1;
    int m_bAnimationLock = 0;
    int m_nTabOrderValues[2] = {0, 0};
    double m_dZoom = 1.0;
    Cy_Rect m_rcLastResizeGhost;
    Cy_MagneticManager m_magnetic;
    int m_bShowSubLayoutName = 0;

private:
    // The names the surface bore before its present one.
    std::vector<std::string> m_formerNames;
    void BuildOverlays();
    // Gives the ruler's start position to the window, the grid and the
    // root canvas: where base (0, 0) is drawn.
    void ApplyZeroPos();
    void DestroyDesignWindow();
    // Tears down every object of the list and empties it.
    static void DestroyAll(Cy_ObjectHashArray& list);
    // 1 when a parent of the component, below the surface, is selected.
    int HasSelectedAncestor(const Cy_Object* component) const;
    void ApplyOrder(Cy_Canvas* container, int order);
    // Marks the selected component's canvas (0 or 1) and re-reads its
    // tracker: 0, or -1 when the component is not selected.
    long MarkSelectedCanvas(Cy_Object* component, int value);
    // A key no overlay took: 0 handled, -1 left to the host.
    int KeyCommand(unsigned int key);
    void SelectParentOfMain();
    // The gestures (Cy_PIDFormBaseMouse.cpp).
    // Asks the host for the cursor of what lies under a window point; -1
    // right of or below the base rectangle.
    int UpdateCursor(Cy_Point point);
    void PressOnObject(Cy_Object* object, unsigned int keyFlags);
    // Adds the object to the selection, dropping a lone form mark first.
    void AddToSelection(Cy_Object* object);
    // Replaces the selection by the sub-edited container or the form.
    void SelectContainerOrForm();
    void ComputeResizeScales(unsigned int keyFlags);
    void FinishBand(unsigned int keyFlags);
    int FinishMove(unsigned int keyFlags);
    int FinishResize();
    void InvalidateMouseTracker();
    // 1 when the object lies inside the container (not the container
    // itself).
    static int IsInsideContainer(const Cy_Object* object, const Cy_Object* container);
    // The context menu for an object (right press, the menu key): the
    // selection follows it, then OnPopupMenu with a. -1 during a move or
    // resize, 0 otherwise.
    int PopupRoad(Cy_Object* object, int a);
    Cy_Point OriginOf(Cy_Object* container);
    Cy_Object* InsertTargetAt(Cy_Point first, Cy_Point second);
    Cy_Rect InsertBand(unsigned int keyFlags) const;
    int FinishInsert(unsigned int keyFlags);
    // Timers 1 and 2 (Cy_PIDFormBaseMouse.cpp).
    int HasWritableInplaceProperty(Cy_Object* object);
    void StartInplaceTimer(Cy_Object* component, Cy_Point point);
    void StopInplaceTimer();
    // Starts, steers or stops timer 2 for a drag at a window point.
    void FollowAutoScroll(Cy_Point point);
    void StopAutoScroll();
    void StartInplaceEdit(Cy_Object* component, Cy_Point point);
    // Fills the magnetic manager at the start of a drag: every component as
    // a target, the selection as the moving set.
    void CollectMagneticTargets();
    void AddGridGuides();
    // Creating and deleting (Cy_PIDFormBaseCreate.cpp).
    // The class by name in the registry of the form's platform global.
    Cy_ClassObjectBase* FindClass(const Cy_XString& className);
    // 1 when the name is the composite component's own id.
    int IsRefusedComposite(const char* name) const;
    static Cy_FormBase* RecordingContainer(Cy_Object* parent);
    void AppendInvisibleIDs(Cy_Canvas* container, Cy_XStrArray& out);
    void RemoveObject(Cy_Object* object, Cy_Object* container);
    // The marks released, the form selected, the host told.
    void ResetSelectionToForm();
    // The components of the form in canvas order, containers first.
    void GetAllVisualComponents(std::vector<Cy_Object*>& out) const;

    // The number glyph strip of the last Init, for DrawTextW everywhere.
    static inline Cy_ImageLoadInfoList* s_numberStrip = nullptr;
    Cy_ImageLoadInfoList* m_pNumberStrip = nullptr;  // the host's, as this surface loaded it

    // ---- the tracker list's index ----
public:
    // A mark's component changed: the index of the marks is taken afresh
    // when next asked.
    void ForgetTrackerIndex() const { m_trackerIndex.taken = false; }
    // Every mark of the component placed again on it
    // (Cy_Tracker::UpdateTrackerComponent); 0 when it has none.
    int UpdateTrackersOf(Cy_Object* component);

private:
    // The marks by component, so that the queries on a selection of
    // hundreds (is this component marked, the n-th marked component, how
    // many) do not walk the list each time: per component its first mark
    // and how many it has, and how many marks have no component (the
    // form's). Kept up as marks are added at the end or removed; any other
    // change (the list replaced, a mark given another component) has it
    // taken afresh from the list.
    struct TrackerIndex {
        struct Entry {
            Cy_Tracker* first = nullptr;
            int count = 0;
        };
        std::unordered_map<const Cy_Object*, Entry> marks;
        int bare = 0;
        bool taken = false;
        // Counts a mark that now stands last in the list.
        void Append(Cy_Tracker* tracker);
    };
    const TrackerIndex& Trackers() const;
    void NoteTrackerAdded(Cy_Tracker* tracker);
    // Before the mark leaves the list (the list may hold its last count).
    void NoteTrackerRemoving(Cy_Tracker* tracker);
    void NoteTrackerListEmpty();
    mutable TrackerIndex m_trackerIndex;
};
