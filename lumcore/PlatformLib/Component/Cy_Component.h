// Cy_Component: the base of every visual component, and through the form and
// frame classes of every form and frame. A component is a visual object that
// owns a canvas inside an engine window, knows its logical parent, its base
// form and the object its canvas was made for, keeps its position in the
// units of the form definition, carries the script state every component
// shares, lazily made event objects, five draw hooks that scripts may
// rebind, and the creation lifecycle (OnCreate / SetInit, canvas creation,
// OnCreated, OnDestroy).
//
// The virtual operations this class adds follow those of Cy_Object and
// Cy_VisualObject in one fixed order that every component library copies:
// a library derived from this class is linked against that order, so a new
// operation goes at the end of a deriving class, never in between. Many of
// them have no behaviour here: their bodies give the answer a component that
// does not override them has (see Cy_ComponentHooks.cpp).
//
// Lifecycle, told by statusFlags and createdMarker:
//
//   constructed ──OnCreate/SetInit──▶ Creating ──(attributes, style)──▶ Loaded
//        ▲                                                              │
//        │ DestroyComponentCanvas (clears the four bits)          OnCreated
//        │                                                              ▼
//        └──────────────────────────── LaidOut ◀── RecalcLayout ── Created
//
// createdMarker is 1 from the start of OnCreated until OnDestroy has let
// the members go; OnDestroy releases them only while it is 1, so a second
// OnDestroy (and the destructor's) is harmless.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumcore/PlatformLib/Style/Cy_PositionOwner.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

class Cy_Accessible;
class Cy_Anchor;
class Cy_Animation;
class Cy_BackGround;
class Cy_BindEvent;
class Cy_Border;
class Cy_BorderType;
class Cy_BindExprProperty;
struct Cy_BindItem;
struct CY_WINDOW_MESSAGE_ARGUMENT;
class Cy_Border;
class Cy_Contents;
class Cy_CurrentStyleObject;
class Cy_DragEventInfo;
class Cy_Enum;
class Cy_EnumMulti;
class Cy_EventObject;
class Cy_Expr;
struct Cy_ExprItem;
class Cy_FunctionObject;
class Cy_Gradations;
class Cy_HotKey;
class Cy_LayoutManager;
class Cy_Margin;
class Cy_NamedStrArray;
class Cy_ObjectArrayObject;
class Cy_Padding;
class Cy_Painter;
class Cy_PainterContext;
class Cy_PlatformGlobal;
class Cy_Position;
class Cy_Position2;
class Cy_SBindItem;
class Cy_Text;
class Cy_VariableArray;
class Cy_VariableArrayObject;
class Cy_VariantArray;
class Cy_VGSkipRegion;
class Cy_WinMsgEventInfo;
class Cy_Window;
class Cy_XmlNode;
struct MSG;

// One entry of a component's image list: an image key and how many of the
// component's values use it.
struct Cy_ImageListEntry {
    Cy_XString key;
    int32_t useCount = 0;
};

// A code and its text, as the context-menu and command lists hold them.
struct Cy_CodeStr {
    int32_t code = 0;
    Cy_XString text;
};

// The status words of the component's interaction states.
enum : int16_t {
    CY_STATUS_ENABLED = 10,
    CY_STATUS_DISABLED = 12,
    CY_STATUS_FOCUSED = 12,
    CY_STATUS_UNFOCUSED = 13,
    CY_STATUS_SHOWN = 30,
    CY_STATUS_HIDDEN = 31,
    CY_STATUS_CAPTURE_CHANGED = 51,
    CY_STATUS_MOUSE_ENTERED = 80,
    CY_STATUS_MOUSE_LEFT = 81,
    CY_STATUS_MOUSE_HOVER = 82,
    CY_STATUS_MOUSE_PUSHED = 83,
    CY_STATUS_TOUCHSCROLL_NONE = 120,
    CY_STATUS_READONLY = 132,
};

// The component's creation status bits in statusFlags.
enum : uint32_t {
    CY_COMPONENT_CREATING = 0x02,
    CY_COMPONENT_LOADED = 0x04,
    CY_COMPONENT_CREATED = 0x08,
    CY_COMPONENT_LAIDOUT = 0x10,
    CY_COMPONENT_PRINTING = 0x20,
};

// Canvas creation flags a component asks for (GetCanvasCreateFlag).
enum : int {
    CY_CANVASFLAG_HIDDEN = 0x01,
    CY_CANVASFLAG_DISABLED = 0x02,
    CY_CANVASFLAG_TABSTOP = 0x08,
    CY_CANVASFLAG_BITMAPCACHE = 0x10,
    CY_CANVASFLAG_TRANSPARENTHIT = 0x20,
};

// Result codes of the component's script members.
constexpr int32_t CY_COMPONENT_E_ARGCOUNT = static_cast<int32_t>(0x8500012b);
constexpr int32_t CY_COMPONENT_W_RANGE = 0x05000002;
// The system error a second init reports (argument: the component's name).
constexpr int32_t CY_COMPONENT_E_ALREADYCREATED = 0x00010004;
// The engine call that carries a deferred accessibility notice (the
// component, the event, the child) through the platform window.
constexpr int32_t CY_COMPONENT_MSG_ACCESSIBILITY = 3870;

// The event objects, by slot; two slots carry no script name.
#define CY_COMPONENT_EVENTS(X)                                                                                    \
    X(onsetfocus) X(onkillfocus) X(onsize) X(onmove) X(reservedEvent) X(onclick) X(onlbuttondown) X(onlbuttonup) \
    X(ondblclick) X(onrbuttondown) X(onrbuttonup) X(onrbuttondblclkEvent) X(onmouseenter) X(onmousemove)         \
    X(onmouseleave) X(onmousewheel) X(onmousedown) X(onmouseup) X(onmousehover) X(onmousepush) X(onkeydown)       \
    X(onkeyup) X(ondrag) X(ondragenter) X(ondragmove) X(ondragleave) X(ondrop) X(ontouchstart) X(ontouchmove)     \
    X(ontouchend) X(onpinch) X(onpinchstart) X(onpinchend) X(onflingstart) X(onfling) X(onflingend)               \
    X(onlongpress) X(onslide) X(onslidestart) X(onslideend) X(onzoom) X(oncontextmenu) X(oncapturechanged)       \
    X(destroyEvent)

// The style-property holders, in their order.
#define CY_COMPONENT_STYLE_HOLDERS(X)                                                                             \
    X(background) X(border) X(color) X(margin) X(padding) X(bordertype) X(align) X(font) X(opacity) X(shadow)     \
    X(blur) X(glow) X(gradation) X(transformation) X(focusborder) X(cursor) X(showeffect) X(hideeffect)            \
    X(moveeffect) X(mouseentereffect) X(mouseleaveeffect) X(clickeffect)

class Cy_Component : public Cy_VisualObject {
    CY_DECLARE_TYPE()
public:
    Cy_Component();

    // --- overrides of Cy_Object ----------------------------------------------
    ~Cy_Component() override;
    const char* GetTypeName() const override;
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    Cy_Object* GetParentObject() const override;
    void SetParentObject(const Cy_Object* parent) override;
    Cy_Object* GetChildObject(const char* id) const override;
    const char* GetChildObjectID(int index) const override;
    int GetTabOrder() const override { return tabOrder; }
    int GetZOrder() const override { return zOrder; }
    int32_t SetTabOrder(int order) override;
    int32_t SetZOrder(int order) override;
    Cy_Object* GetCanvas() override;
    Cy_Object* GetSuperObject() const override { return superObject.Get(); }
    void SetSuperObject(const Cy_Object* super) override;
    Cy_Object* GetRunBaseObject() const override { return runBaseObject; }
    void SetRunBaseObject(Cy_Object* base) override { runBaseObject = base; }
    Cy_BindEvent* GetBindEvent() const override { return bindEvent.Get(); }
    void SetBindEvent(const Cy_BindEvent* bind) override;
    int32_t ImplementCanvas(const Cy_PVOIDArray& canvases) override;
    Cy_Object* GetDerivedObject() const override { return derivedObject; }
    void SetDerivedObject(const Cy_Object* derived) override { derivedObject = const_cast<Cy_Object*>(derived); }
    Cy_Object* GetReferenceForm() const override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int HasCanvas() override { return canvas.IsNull() ? 0 : 1; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t SetOverrideMethods(Cy_Object* source) override;
    // The entry of the canvas layer: routes an engine message record to its
    // handler (see Cy_ComponentMessage.cpp).
    int32_t ProcessMessageMap(void* message, int& handled) override;
    // Engine calls posted to the component: the deferred accessibility
    // notice (3870, event and child); 0 for everything.
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // --- overrides of Cy_VisualObject ----------------------------------------
    Cy_Component* GetComponent() override;
    // The state word in which "enabled" is shown as "readonly".
    int CanApplyReadonlyPseudo() const override { return IsReadonly(); }
    // "enabled" (1) is shown as "readonly" (20) on a read-only component.
    int ApplyPseudoClass(int index) override;
    // Repaints, or lays out again when the new state moves the client area.
    int32_t onchange_pseudo(void* info) override;
    // A part of an own style value changed (code: what it asks for).
    int32_t SubPropertyRedraw(int code) override;
    // Drops every own style value without repainting on the way.
    void ClearStyleProperty() override;
    // In the designer a background is loaded again after the sheets changed.
    int32_t OnApplyCSSObject() override;
    using Cy_VisualObject::NotifyEvent;

    // Whole style values the style system reads through the component. The
    // getter makes the value (this component as owner) on first read and
    // gives the held value itself, so a script changes it in place; the
    // border is read with redraw kind 16, as a change of its width moves the
    // client area. The setter drops the value for a NULL variant, else loads
    // the text into it, and repaints.
#define CY_COMPONENT_STYLE_PROPERTIES(X) \
    X(bordertype) X(border) X(focusborder) X(margin) X(padding) X(color) X(align) X(cursor) X(opacity) \
    X(background) X(font) X(shadow) X(blur) X(glow) X(gradation) X(transformation)
#define CY_DECLARE_COMPONENT_STYLE_ACCESSORS(name)       \
    int32_t get_##name(Cy_Variant& out) override;        \
    int32_t set_##name(const Cy_Variant& value) override;
    CY_COMPONENT_STYLE_PROPERTIES(CY_DECLARE_COMPONENT_STYLE_ACCESSORS)
    // The placement: the positioning keyword of the authoritative model,
    // and the six edges of position2 (see Cy_ComponentGeometry.cpp).
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(position)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(left)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(top)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(right)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(bottom)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(width)
    CY_DECLARE_COMPONENT_STYLE_ACCESSORS(height)
#undef CY_DECLARE_COMPONENT_STYLE_ACCESSORS
    // The canvas size; 0 and zeros without a canvas.
    int GetSize(int& width, int& height) const override;
    // The border's side widths (the side's own, else the common one); the
    // non-client measure answers them. 1.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    // What a component tells accessibility clients (see
    // Cy_ComponentAccessibility.cpp): its children are the components on
    // its canvas, its "accessibility" value decides what it exposes.
    int GetAccessibleEnable() override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int index) override;
    int FindAccessibleChild(Cy_Object* child) override;
    int GetAccessibleState(int child) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    int GetAccessibleInfo(int kind, int child, Cy_XString& text) override;
    Cy_XString GetAccessibleValue(int child) override;
    Cy_XString GetAccessibleText(int child) override;
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;

    // --- the operations this class adds, in their fixed order ----------------
    virtual Cy_EventObject* GetEventObject(const Cy_XString& name);
    // The component's keyboard accelerators for a system message bound for
    // one of its windows: 1 taken, 0 not taken, -1 stop asking upward.
    virtual int TranslateAcceleratorW(MSG& msg);
    virtual int32_t ProcessMessageMapParent(void* message, int& handled);
    virtual int32_t LoadScript(const Cy_XString& name, const Cy_XmlNode* node);
    virtual Cy_Window* DetatchWindow();
    virtual int IsWindowed();
    virtual int GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list);
    virtual int SetPopupMenuCommand(Cy_XString& id);
    virtual int GetCommandList(std::vector<Cy_CodeStr>& list);
    virtual int SetCommand(int32_t command);
    virtual int IsValidCommand(int32_t command);
    virtual int32_t EditContents(void* ownerWindow, Cy_XString& contents);
    virtual int GetBindDatasetType();
    virtual Cy_Object* GetBindDataset();
    virtual int32_t SetBindDataset(Cy_Object* dataset);
    virtual int32_t DelBindDataset(Cy_Object* dataset);
    // Bind and expression information of the component's bindable style
    // properties. A plain component keeps none: the setters accept nothing
    // (1) and the readers find nothing (0); data components answer from
    // their bound dataset and their expression items.
    virtual int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text);
    virtual int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column);
    virtual Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder);
    virtual int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text);
    virtual int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column);
    virtual Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder);
    virtual int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column);
    virtual int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column);
    virtual int32_t OnResetBindPropInfo();
    virtual int32_t OnResetExprPropInfo();
    // The bound dataset's events (sender dataset, event info).
    virtual int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t OnLoadStarted(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t CanColumnChange(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t CanRowPosChange(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info);
    virtual int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info);
    // Events of a hosted control: fire by name with named arguments.
    virtual int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result);
    virtual int IsHandledEvent(int32_t dispid, const Cy_XString& name);
    virtual int32_t GetOleControl(void** out);
    virtual int32_t GetArgumentList(Cy_NamedStrArray& out);
    // The form the component belongs to (see the walk in the source); null
    // until a form places the component.
    virtual Cy_Object* GetBaseForm();
    // The form class's type code, told by the form library as it loads
    // (this layer cannot name the class). The walks above compare it
    // instead of the class name; until it is told, they compare the name.
    static void NoteFormTypeCode(uintptr_t code);
    static int IsFormObject(const Cy_Object* object);
    virtual Cy_Component* GetFocusComponent();
    // The application state this component belongs to: the base form's,
    // else the parent's or run base's; null when none is found.
    virtual Cy_PlatformGlobal* GetPlatformGlobal();
    // Applies the base form's style sheets (classFilter null: all classes).
    virtual int32_t ApplyCSSObject(Cy_XString* classFilter);
    virtual int32_t ApplyCSSObjectByChild(Cy_Component* root);
    // Styles the component by the style sheets of another base object (a
    // form's own sheet, then its list unless sheetOnly), as ApplyCSSObject
    // does by those of its base form, without clearing what it has. The
    // last sheet's result; -1 when there is none.
    int32_t InitStylesFromSheetsOf(Cy_Object* base, const Cy_XString* classFilter, int sheetOnly);
    // Hands a system error to the parent form's report; nothing without a
    // parent form.
    virtual void OnSystemError(int fire, int32_t code, const char* file, int line,
                               std::span<const Cy_FmtArg> args);
    virtual void SetBaseFormObject(Cy_Object* form);
    // Change hooks of the status pairs; the argument is the message's event
    // info, when a message caused the change.
    virtual int32_t onchange_enable(void* info);
    virtual int32_t onchange_visible(void* info);
    virtual int32_t onchange_focus(void* info);
    virtual int32_t onchange_mouse(void* info);
    virtual int32_t onchange_capture(void* info);
    virtual int32_t onchange_mobilefocus(void* info);
    virtual int32_t onchange_dragscroll(void* info);
    virtual int32_t onchange_readonly(void* info);
    virtual int32_t get_borderleft(Cy_Variant& out);
    virtual int32_t set_borderleft(const Cy_Variant& value);
    virtual int32_t get_bordertop(Cy_Variant& out);
    virtual int32_t set_bordertop(const Cy_Variant& value);
    virtual int32_t get_borderright(Cy_Variant& out);
    virtual int32_t set_borderright(const Cy_Variant& value);
    virtual int32_t get_borderbottom(Cy_Variant& out);
    virtual int32_t set_borderbottom(const Cy_Variant& value);
    virtual int32_t get_showeffect(Cy_Variant& out);
    virtual int32_t set_showeffect(const Cy_Variant& value);
    virtual int32_t get_hideeffect(Cy_Variant& out);
    virtual int32_t set_hideeffect(const Cy_Variant& value);
    virtual int32_t get_moveeffect(Cy_Variant& out);
    virtual int32_t set_moveeffect(const Cy_Variant& value);
    virtual int32_t get_mouseentereffect(Cy_Variant& out);
    virtual int32_t set_mouseentereffect(const Cy_Variant& value);
    virtual int32_t get_mouseleaveeffect(Cy_Variant& out);
    virtual int32_t set_mouseleaveeffect(const Cy_Variant& value);
    virtual int32_t get_clickeffect(Cy_Variant& out);
    virtual int32_t set_clickeffect(const Cy_Variant& value);
    // The default routines the five draw hooks are bound to (argument: the
    // painter).
    virtual int32_t OnDrawClient(Cy_Object* painter);
    virtual int32_t OnDrawNC(Cy_Object* painter);
    virtual int32_t OnSetRegion(Cy_Object* painter);
    virtual int32_t OnSetNCRegion(Cy_Object* painter);
    virtual int32_t OnSetSkipRegion(Cy_Object* painter);
    // Stores the rectangle into position and places the canvas.
    virtual int32_t OnMovePosition(const Cy_Rect& rect);
    virtual int32_t OnRecalcLayout();
    virtual int32_t OnRecalcClient();
    virtual int32_t OnRecalcNC();
    virtual int32_t OnRecalcWindowedControl();
    virtual int32_t OnMoveChildPosition(Cy_Component* child);
    virtual int32_t OnCheckCursor();

    // Message handlers: the record's target canvas and the message's event
    // info. Those without a result count the message as consumed; those with
    // one decide it.
    virtual void OnCreatedCanvas(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnDestroyedCanvas(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCreatedSubCanvas(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnDestroyedSubCanvas(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnRegion(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnNcRegion(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnSkipRegion(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnDraw(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnNcDraw(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnFocusSet(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCaptureChanged(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnBeginAnimation(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnEndAnimation(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnWndPosChanging(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnEnterSizeMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnExitSizeMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnNcLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCaretPos(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCaretChar(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnChar(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCharChange(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCharChangeEnd(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnTimer(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnNcCalcSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCreateWnd(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnGetMinMaxInfo(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnCopyData(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnHScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnVScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    // Makes the info of a drag event over a message's record.
    using DragInfoMaker = Cy_DragEventInfo* (*)(Cy_Component& component, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The drag start of OnDrag, firing the ondrag of firing: this component
    // itself, or a component it starts its drags for (a form's parent form).
    // This component's canvas is the drag's source and its text the data;
    // a handler's 1 starts the drag (the system's when the handler gave a
    // data object, else the engine's), anything else leaves none.
    int StartDrag(Cy_WinMsgEventInfo* info, Cy_Component& firing, DragInfoMaker make = nullptr);
    virtual int OnSetCursor(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnNcHittest(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMouseHover(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMousePush(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnActivateApp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnSysCommand(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnBeforeClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnClose(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnNcLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnGetIcon(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnGesture(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnTouch(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnHTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnVTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKineticScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDeviceButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDeviceButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnDeviceButtonPush(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);

    // The normal drawing a script draw hook can ask for.
    virtual int32_t DefaultDraw(Cy_Painter* painter);
    virtual int32_t DefaultSetRegion(Cy_Painter* painter);
    virtual int32_t DefaultSetNCRegion(Cy_Painter* painter);
    virtual int32_t DefaultDrawNC(Cy_Painter* painter);
    virtual int32_t DefaultSetSkipRegion(Cy_Painter* painter);
    // Whether a point (in the coordinate kind) belongs to the component.
    virtual int CheckRegion(Cy_Canvas* canvas, int x, int y, int kind);
    virtual int GetCanvasCreateFlag();
    virtual int32_t MoveCanvasPosition(const Cy_Rect& rect);
    // Copy the current effect style values onto the component's canvas.
    virtual int32_t ApplyCanvasStyleBlur();
    virtual int32_t ApplyCanvasStyleShadow();
    virtual int32_t ApplyCanvasStyleGlow();
    virtual int32_t ApplyCanvasStyleOpacity();
    virtual int32_t ApplyCanvasStyleTransform();
    virtual int32_t ApplyCanvasStyleAll();
    virtual int32_t LoadProperties(const Cy_XString& attribute, Cy_XmlNode* node);
    // Each component class makes its canvas here (as a rule through
    // CreateCanvas); null in this class.
    virtual Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner);
    virtual Cy_Canvas* DestroyComponentCanvas(Cy_Object* object);
    [[nodiscard]] virtual int32_t CreateCanvas(Cy_Object* owner, Cy_Canvas* parentContainer, Cy_Object* object,
                                               const Cy_Rect& rect, int position, int flags);
    virtual int32_t DestroyCanvas();
    virtual int GetLeftTop(Cy_Point& point);
    virtual int GetCanvasSize(Cy_Size& size);
    virtual int GetClientSize(Cy_Size& size);
    virtual int GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom);
    virtual int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind);
    virtual Cy_Rect GetCanvasRect();
    virtual int GetCanvasRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind);
    virtual int GetClientCoord(Cy_Rect& rect, _CYCANVASCOORDINATE kind);
    virtual Cy_Rect GetCanvasCoord();
    virtual int GetCanvasCoord(Cy_Rect& rect, _CYCANVASCOORDINATE kind);
    virtual int GetRunningAnimationCnt();
    // The largest corner radius of the component's rounded border: the glow
    // and the outer shadow leave that much of the corners uncovered.
    virtual int GetMaxRoundBorderRadius();
    virtual Cy_Point Window2Component(const Cy_Point& point);
    virtual Cy_Point Component2Window(const Cy_Point& point);
    virtual Cy_Point Screen2Component(const Cy_Point& point);
    virtual Cy_Point Component2Screen(const Cy_Point& point);
    virtual int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect);
    // Lists the skip rectangles of the children under the painter's clip.
    // Both passes of one paint of the canvas ask for them, the second under
    // a clip inside the first one's: unless an era moved in between, the
    // second is answered from the children's answers to the first, or,
    // under the same clip and on a region nothing touched since, not asked
    // at all (OnSetSkipRegion keeps the region).
    virtual int DoClipChildren(Cy_Object* painter);
    virtual int DoClipSibling(Cy_Object* painter);
    // The rectangle (root-window terms) the component's paint surely covers
    // opaquely, 1 when there is one. Asked at most once per paint of the
    // parent: the answer stands for that paint unless an era moves.
    virtual int GetSkipRegion(Cy_Rect& rect);
    // The skip answer when the background is a plain colour, so that the
    // whole rectangle, not only what children leave, is painted opaque
    // (a gradation may carry translucent colours); false otherwise.
    bool GetOpaqueRect(Cy_Rect& rect);
    virtual int32_t RecalcMargin();
    virtual int32_t RedrawRect(Cy_Canvas* canvas, const Cy_Rect& rect, int client, int flag);
    virtual int32_t GetRedrawRect(Cy_Canvas* canvas, Cy_Rect* rect, int client);
    virtual int IsRectRedraw(Cy_Canvas* canvas, const Cy_Rect& rect, int client);
    virtual int32_t ResetScrollPos(const Cy_Component* component);
    virtual void SetForceEnable(int force, const Cy_XString& propertyName);
    virtual int IsUseDecorate();
    // 1 until the component is created (its Created bit is clear).
    virtual int IsInit() const;
    virtual int IsInvisibleDesignTime();
    virtual int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value);
    virtual int32_t OnActivatedForm();
    virtual int32_t OnDeActivatedForm();
    virtual void BeginAxBitmapDrawing();
    virtual void EndAxBitmapDrawing();
    virtual void RecalcWindowedAx();
    virtual int CanBitmapDrawing();
    virtual int IsBitmapDrawing();
    // -9 applies the component's own current cursor again.
    virtual void SetMouseCursor(int cursorType, void* handle);
    virtual int ShowTooltip(Cy_Point point, int screen);
    virtual int HideTooltip();
    virtual int IsShowTooltip();
    virtual int MousePush(void* info);
    virtual int GetDlgCode();
    virtual int GetDefaultCursor();
    virtual int CheckSameStyle(int status);
    virtual int CheckKeyStatus(int virtualKey, int asynchronous);
    virtual int SetFocusCapture(int capture, int keyCheck);
    virtual int OperateAutoSkip(Cy_Component* from, int forward);
    // A component whose key-down pre-translation moved the focus on with
    // OperateAutoSkip records the result here, as the application's last
    // auto-skip result; a non-zero result makes the form swallow the key-up
    // of that Tab, so the component the focus moved to never hears it.
    void SetLastAutoSkipResult(int result);
    virtual int GetSelectCode();
    virtual int GetSelectStatus();
    virtual int SetSelectStatus(int status);
    virtual void GetLocaleString(Cy_XString& out);
    virtual void GetInplaceEditorPropID(Cy_XString& out);
    virtual int OnMouseWheelZoom(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual void OnKeyZoom(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info, int zoomIn);
    virtual void RegisterHotKey();
    virtual void UnRegisterHotKey();
    virtual int CanHaveContainerOnlyFocus() const;
    virtual int HaveContainerOnlyFocus() const;
    virtual void SetContainerOnlyFocus(int on);
    // Reports an accessibility event of the component (flag 1: at once).
    virtual void NotifyEvent(uint32_t event, int childId, int flag);
    virtual Cy_XString GetAccessibleHotKey(int child);
    virtual void SetAccessibleEnable(int enable);
    virtual int CanIgnoreWinMsgChar(Cy_WinMsgEventInfo* info);
    virtual void AddHandlerAxOnMove(Cy_Object* target);
    virtual void RemoveHandlerAxOnMove(Cy_Object* target);
    virtual int IsImmuneToPositionStep();
    virtual int32_t OnLayoutSelectTypeChanged();
    // Codes without a handler of their own; -2 when not handled.
    virtual int32_t WindowMessageHandler(uint32_t code, Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t onchange_stat_reserved(void* info);
    // --- end of the fixed order ----------------------------------------------

    // The drag handling of OnDrag, OnDragEnter, OnDragMove, OnDragLeave and
    // OnDrop with the info made by make (a plain drag info when null): a
    // component whose items are dragged overrides those handlers to pass a
    // maker of its own info, naming the item under the pointer.
    int DragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info, DragInfoMaker make);
    int DragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info, DragInfoMaker make);
    int DragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info, DragInfoMaker make);
    int Drop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info, DragInfoMaker make);

    // --- object tree -----------------------------------------------------------
    Cy_Object* GetParentForm() const;
    Cy_Component* GetParentComponent() const;
    // The engine window the component's canvas lives in (asking the
    // delegate component when this one has none); null when none has one.
    Cy_Window* GetWindow() const;
    Cy_Object* GetApplicationObject();
    Cy_LayoutManager* GetLayoutManager();
    // Sets the platform global this component answers when neither a form
    // nor a parent gives one: it becomes the run base object.
    void SetPlatformGlobal(Cy_PlatformGlobal* global);

    // Sub-controls.
    int AddControl(Cy_Object* control);
    int DelControl(Cy_Object* control);
    Cy_Object* GetControl(int index) const;
    int GetControlCount() const;
    Cy_Object* FindControl(const Cy_XString& name) const;

    // What the form asks of the component: whether it is read-only, runs in
    // design mode, is a sub-control and is a tab stop.
    int IsReadonly() const { return readonlyStatus == CY_STATUS_READONLY ? 1 : 0; }
    int IsDesign() const;
    int IsControl() const;
    int GetTabStop() const { return tabStop == 1 ? 1 : 0; }
    // The state word in which "enabled" is shown as "readonly"; kept for
    // the style tests that set it directly.
    void SetStateWord(uint16_t state) { readonlyStatus = static_cast<int16_t>(state); }

    // The component's canvas (not counted) and the object the canvas was
    // created for (the owner of a sub-control), or null.
    Cy_Canvas* GetComponentCanvas() const { return canvas.Get(); }
    Cy_Object* GetCreateObject() const { return ownerObject; }

    // The argument block of ImplementCanvas.
    static void PackWndParam(Cy_PVOIDArray& array, Cy_Object* object, Cy_Canvas* canvas, Cy_Object* owner);
    static void UnPackWndParam(const Cy_PVOIDArray& array, Cy_Object*& object, Cy_Canvas*& canvas, Cy_Object*& owner);

    // --- geometry the style values and animations drive ------------------------
    Cy_Position* GetPositionValue() const { return position.Get(); }
    // The client rectangle of the component's parent form; 0 without one.
    int GetParentFormClientRect(Cy_Rect& rect);
    // Moves the component to a pixel rectangle, through its move effect
    // once it is created.
    int32_t MovePosition(const Cy_Rect& rect);
    // Rebuild one position form from the other; -1 when that cannot be done.
    int32_t ResetPosition2ByPosition();
    int32_t ResetPositionByPosition2();
    // The non-authoritative model from the authoritative one.
    int32_t ResetPositionByPositionType();
    // Keeps the anchored sides at their distance from a resized container
    // (flag 1) and passes the pass on to the child canvases' components.
    int32_t ApplyChildAnchor(int flag);
    int32_t RecalcLayout(int redraw);
    // The pixel rectangle of position.
    Cy_Rect GetRect() const;
    // The canvas's client rectangle; the position is not used. 0.
    int32_t GetClientRectPosition(Cy_Rect& rect, Cy_ObjectPtrT<Cy_Position>& position);
    // rect shrunk in place by the value. 0.
    int32_t GetClientRectMargin(Cy_Rect& rect, const Cy_Margin* margin);
    int32_t GetClientRectBorder(Cy_Rect& rect, const Cy_Border* border);
    int32_t GetClientRectPadding(Cy_Rect& rect, const Cy_Padding* padding);
    // The mark an animation sets around its change, kept by the canvas: 1
    // when the canvas took it, 0 without a canvas.
    int SetInAnimation(int inAnimation);

    // --- effects, capture and printing (Cy_ComponentEffects.cpp, Cy_ComponentCapture.cpp)
    // 1 while the canvas carries the in-animation mark.
    int IsInAnimation();
    // Readies the transition items of a composite effect for a show
    // (showing non-zero: their start and end pictures are taken now) or a
    // hide; the number of transitions readied.
    int SetTransitionAnimationData(Cy_Animation* composite, int showing);
    // Every move item of a composite effect goes from where the component
    // is now to target. 0.
    int32_t SetMoveAnimationData(Cy_Animation* composite, Cy_Rect target);
    // Captures canvas, sized by this component's canvas, and writes it to
    // path encoded as type (_CY_IMAGETYPE) with quality: the writing's
    // result (0 written), -1 when nothing could be captured or encoded or
    // the path was refused. result tells whether the file was written.
    [[nodiscard]] int32_t SaveCanvasToImage(Cy_Canvas* canvas, int type, int quality, Cy_XString path,
                                            Cy_Variant& result);
    // Captures canvas into a new image object put into result; result is
    // left as it was when nothing could be captured. 0.
    int32_t SaveCanvasToImageObject(Cy_Canvas* canvas, Cy_Variant& result);

    // --- state the accessible objects read and change ---------------------------
    // The canvas's own state, 1 when the component has a canvas that is not
    // disabled (not hidden), else 0: a component without a canvas is neither
    // enabled nor visible. The script switches `enable` and `visible` keep
    // what the script asked for and can differ (a child of a disabled parent
    // keeps `enable` true while its canvas is disabled).
    int IsEnabled() const { return canvas && !(canvas->GetStatus() & CY_CANVAS_DISABLED) ? 1 : 0; }
    int IsVisible() const { return canvas && !(canvas->GetStatus() & CY_CANVAS_HIDDEN) ? 1 : 0; }
    Cy_Object* SetFocus();
    // Tells the accessibility agent (and, outside run time, the trace log).
    void ReportAccessibleEvent(uint32_t event, int child);
    // The same for an agent and a global the caller has looked up.
    void ReportAccessibleEventTo(Cy_Accessible* agent, Cy_PlatformGlobal* global, uint32_t event, int child);

    // Reserved requests of the host and the frame: 1 and 2 answer 1 with
    // *out set, 3 the "layered" property of the window's root object.
    // Code 1 asks whether the component has its popup open (*out an
    // int32_t): a plain component has none; a combo, calendar or menu
    // answers for its list.
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;

    // --- image list -----------------------------------------------------------------
    int AddImageList(Cy_Object* image);
    void ClearImageList();
    void ResetImageList() { ClearImageList(); }

    // --- script natives of this class ----------------------------------------------
    int32_t get_zorder(Cy_Variant& out);
    int32_t set_zorder(const Cy_Variant& value);
    int32_t get_taborder(Cy_Variant& out);
    int32_t set_taborder(const Cy_Variant& value);
    int32_t get_positiontype(Cy_Variant& out);
    int32_t get_visible(Cy_Variant& out);
    int32_t method_init(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sendToNext(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sendToBack(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_bringToPrev(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_bringToFront(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The event object of a slot, made with its script name when missing.
    Cy_EventObject* RequestEventObject(Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* name);

    // --- fields, in their declared order ------------------------------------------
    int32_t createdMarker = 0;
    Cy_ObjectPtrT<Cy_Canvas> canvas;
    Cy_Object* baseFormObject = nullptr;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> controls;
    Cy_Object* ownerObject = nullptr;
    Cy_Object* parentObject = nullptr;
    Cy_ObjectPtr superObject;
    Cy_Object* derivedObject = nullptr;
    Cy_ObjectPtrT<Cy_BindEvent> bindEvent;
    Cy_ObjectPtrT<Cy_VariableArrayObject> variables;
    Cy_XString text;
    int32_t zOrder = 0;
    int32_t tabOrder = 0;
    int32_t tabStop = 1;
    int32_t visible = 1;
    int32_t enable = 1;
    int32_t editable = 1;
    int32_t enableRedraw = 1;
    int32_t enableEvent = 1;
    int32_t transparentHitTest = 0;
    int32_t useBitmapCache = 0;
    Cy_ObjectPtrT<Cy_Position> position;
    Cy_ObjectPtrT<Cy_Position2> position2;
    Cy_ObjectPtrT<Cy_Enum> positionType;
    int32_t layoutPositionType = 1;
    Cy_ObjectPtrT<Cy_Anchor> anchor;
    Cy_Variant bindGestureSet;
    Cy_ObjectPtrT<Cy_Contents> contents;
    Cy_ObjectPtrT<Cy_Expr> expr;
    Cy_XString displayText;
    int32_t cursorType = -9;
    void* cursorHandle = nullptr;
    Cy_ObjectPtrT<Cy_Enum> tooltipType;
    Cy_ObjectPtrT<Cy_Text> tooltipText;
    Cy_ObjectPtrT<Cy_EnumMulti> dropFormat;
    Cy_ObjectPtrT<Cy_HotKey> hotKey;
    int32_t positionStep = 0;
    int32_t ncHitTest = 0;
    std::vector<Cy_ImageListEntry> imageList;
    Cy_Object* runBaseObject = nullptr;
    int32_t enableGate = 1;
    int16_t enableStatus = 0, previousEnableStatus = 0;
    int16_t visibleStatus = 0, previousVisibleStatus = 0;
    int16_t focusStatus = 0, previousFocusStatus = 0;
    int16_t mouseStatus = 0, previousMouseStatus = 0;
    int16_t captureStatus = CY_STATUS_CAPTURE_CHANGED, previousCaptureStatus = CY_STATUS_CAPTURE_CHANGED;
    int16_t mobileFocusStatus = 0, previousMobileFocusStatus = 0;
    int16_t touchScrollStatus = CY_STATUS_TOUCHSCROLL_NONE, previousTouchScrollStatus = CY_STATUS_TOUCHSCROLL_NONE;
    int16_t readonlyStatus = 0, previousReadonlyStatus = 0;
#define CY_DECLARE_COMPONENT_HOLDER(name) Cy_StyleProperty name;
    CY_COMPONENT_STYLE_HOLDERS(CY_DECLARE_COMPONENT_HOLDER)
#undef CY_DECLARE_COMPONENT_HOLDER
#define CY_DECLARE_COMPONENT_EVENT(name) Cy_ObjectPtrT<Cy_EventObject> name;
    CY_COMPONENT_EVENTS(CY_DECLARE_COMPONENT_EVENT)
#undef CY_DECLARE_COMPONENT_EVENT
    Cy_ObjectPtrT<Cy_FunctionObject> ondraw;
    Cy_ObjectPtrT<Cy_FunctionObject> onsetregion;
    Cy_ObjectPtrT<Cy_FunctionObject> onsetncregion;
    Cy_ObjectPtrT<Cy_FunctionObject> ondrawnc;
    Cy_ObjectPtrT<Cy_FunctionObject> onsetskipregion;

private:
    // Each draw hook slot found bound to the component's own routine, and
    // the binding era it was found in: while both stand, a paint calls the
    // routine without reading the slot (OwnHook, Cy_ComponentPaint.cpp).
    // Beside the slots, which a paint reads anyway.
    struct OwnHookSeen {
        const Cy_FunctionObject* slot = nullptr;
        uint64_t era = 0;
    };
    OwnHookSeen m_ownHooks[5];
    bool OwnHook(OwnHookSeen& seen, const Cy_FunctionObject* slot, int32_t (Cy_Component::*routine)(Cy_Object*));

public:

    // Script interface: member tables and natives
    // The property, method, status and pseudo tables of every component,
    // and the way script-added variables stand beside them (see
    // Cy_ComponentScriptMap.cpp and Cy_ComponentVariables.cpp).
    CY_DECLARE_MEMBER_MAPS()
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // Natives win over variables when reading, variables over natives when
    // writing; a variable holding a script accessor runs it.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // Flags: the low byte goes to the entry; any of 0xff00 makes the entry
    // own its object. Bit 0x1 hides the variable from script loops, bit 0x2
    // protects it from DelVariable.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    // The own style's values, state by state, as the element's "style"
    // attribute; -1 without a node.
    int32_t SerializeXML_StyleProperties(Cy_XmlNode* node) override;

    // A property row's getter: rows take const readers, the natives are
    // (partly virtual) members.
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Component*>(this)->*Getter)(out);
    }

    // Natives of this class's rows; component libraries point their own
    // rows at them too.
    int32_t get_id(Cy_Variant& out);
    int32_t set_id(const Cy_Variant& value);
    int32_t get_name(Cy_Variant& out);
    int32_t set_name(const Cy_Variant& value);
    int32_t get_cssclass(Cy_Variant& out);
    int32_t set_cssclass(const Cy_Variant& value);
    int32_t get_parent(Cy_Variant& out);
    int32_t get_canvas(Cy_Variant& out);
    int32_t get_enableevent(Cy_Variant& out);
    int32_t set_enableevent(const Cy_Variant& value);
    int32_t get_editable(Cy_Variant& out);
    int32_t set_editable(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t get_displaytext(Cy_Variant& out);
    int32_t get_contents(Cy_Variant& out);
    int32_t set_contents(const Cy_Variant& value);
    int32_t get_expr(Cy_Variant& out);
    int32_t set_expr(const Cy_Variant& value);
    int32_t get_bindgestureset(Cy_Variant& out);
    int32_t set_bindgestureset(const Cy_Variant& value);
    int32_t get_ondraw(Cy_Variant& out);
    int32_t set_ondraw(const Cy_Variant& value);
    int32_t get_comp_reserved(Cy_Variant& out);
    int32_t set_comp_reserved(const Cy_Variant& value);
    int32_t method_comp_reserved(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t get_currentstyle(Cy_Variant& out);
    int32_t get_style(Cy_Variant& out);
    int32_t set_style(const Cy_Variant& value);

    // Switches and held values whose side effects (canvas state, layout,
    // tooltips, hot keys) the geometry, visibility and input code adds.
#define CY_COMPONENT_SCRIPT_VALUES(X)                                                                          \
    X(enable) X(enableredraw) X(transparenthittest) X(usebitmapcache) X(position2) X(anchor) X(tooltiptype) \
    X(tooltiptext) X(dropformat) X(hotkey) X(positionstep)
#define CY_DECLARE_COMPONENT_SCRIPT_VALUE(name)   \
    int32_t get_##name(Cy_Variant& out);          \
    int32_t set_##name(const Cy_Variant& value);
    CY_COMPONENT_SCRIPT_VALUES(CY_DECLARE_COMPONENT_SCRIPT_VALUE)
#undef CY_DECLARE_COMPONENT_SCRIPT_VALUE
    int32_t set_visible(const Cy_Variant& value);
    int32_t set_positiontype(const Cy_Variant& value);
    int32_t get_position1(Cy_Variant& out);

    // Script methods beyond init, destroy and the order methods.
#define CY_COMPONENT_SCRIPT_METHODS(X)                                                                          \
    X(show) X(moveToNext) X(moveToPrev) X(saveToImage) X(saveToImageObject) X(print) X(redraw) X(move)          \
    X(resize) X(addEventHandler)                                                                                 \
    X(setEventHandler) X(removeEventHandler) X(findEventHandler) X(clearEventHandler) X(addEventHandlerLookup)  \
    X(setEventHandlerLookup) X(removeEventHandlerLookup) X(findEventHandlerLookup) X(getPixelLeft)               \
    X(getPixelTop) X(getPixelRight) X(getPixelBottom) X(getPixelWidth) X(getPixelHeight) X(getOffsetLeft)        \
    X(getOffsetTop) X(getOffsetRight) X(getOffsetBottom) X(getOffsetWidth) X(getOffsetHeight) X(setOffsetLeft)   \
    X(setOffsetTop) X(setOffsetRight) X(setOffsetBottom) X(setOffsetWidth) X(setOffsetHeight)                    \
    X(getCurrentPseudo) X(setCurrentPseudo) X(getStyleValue) X(setStyleValue)
#define CY_DECLARE_COMPONENT_SCRIPT_METHOD(name) \
    int32_t method_##name(const Cy_Variant* args, int argc, Cy_Variant& result);
    CY_COMPONENT_SCRIPT_METHODS(CY_DECLARE_COMPONENT_SCRIPT_METHOD)
#undef CY_DECLARE_COMPONENT_SCRIPT_METHOD
    // --- end of the script interface ---------------------------------------------
    // --- Bindings -------------------------------------------------------------------
    // Reports a value the user changed in a property through the bind
    // event's handlers (the form writes it into its dataset and may hand it
    // back as stored): 0, or -1 when the change was refused.
    [[nodiscard]] int32_t ChangePropertyValue(const Cy_XString& propertyName, Cy_Variant& value);
    // Takes the component off the events of every dataset SetBindDataset
    // put it on; OnDestroy does, so no dataset calls a component that is
    // gone.
    void DetachBindDatasets();
    // The base form's bind item that ties property propertyName of
    // component to a dataset column; null without one or without a base
    // form.
    Cy_SBindItem* GetBindItem(Cy_Object* component, const Cy_XString& propertyName);
    // Takes the component out of the bind items of its base form and of
    // every form around that one, so no item keeps it once it is gone.
    void DetachFromBindItems();
    // The datasets the component is registered on, counted so that the
    // handlers can be taken off whatever happens to the form.
    Cy_ObjectPtrT<Cy_ObjectArrayObject> bindDatasets;
    // --- end of Bindings ------------------------------------------------------------
    // --- Painting (Cy_ComponentPaint.cpp) -----------------------------------------------
    // The canvas calls the five hooks; each runs the routine its hook object
    // is bound to, or the script function a script class put there.
    int32_t _OnSetNCRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnSetRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnDrawNC(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnSetSkipRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    // Asks the canvas for a repaint of the kind (1 canvas, 2 client
    // children, 3 non-client children, 4 all; 5 to 8 the same keeping the
    // canvas's own bitmap), unless redraw is off here or above.
    void Redraw(int kind) override;
    // Stores the switch without repainting; the previous value.
    int32_t SetRedraw(int enable);
    // 1 when the component is created and neither it nor any component
    // above it has its redraw switched off.
    int IsRedraw();
    // The redraw switch of every component below (not this one's): 0.
    int32_t SetRedrawAllChild(int enable);
    int32_t SetRedrawNCChild(int enable);
    int32_t SetRedrawClientChild(int enable);
    // A dotted grey frame, or the "focusborder" line, inside rect; with
    // followRoundBorder its corners follow the component's round border
    // shrunk by the border width and inset. -1 without a painter.
    int32_t DrawFocusRect(Cy_Painter* painter, Cy_Rect rect, int inset, int followRoundBorder);
    // Whether the canvas clips its children to the client area; 0 without
    // a canvas.
    int SetClientClippingRect(int on);
    // A point in screen (screen != 0) or root-window coordinates.
    int CheckRegion(Cy_Point point, int screen);
    // The painter of the root window; null without one.
    Cy_Painter* GetPainter();
    // The shared drawing functions on the component's own canvas.
    int32_t DrawBorder(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border, Cy_BorderType* borderType);
    int32_t DrawBackGround(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                        Cy_Gradations* gradation);
    int32_t DrawBackGround(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                        Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType);
    int32_t DrawBackGroundForClient(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                                 Cy_Gradations* gradation, Cy_Border* border, Cy_BorderType* borderType);
    int32_t DrawBackGroundImage(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                             unsigned imageIndex);
    int32_t MakeClientRegion(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border, Cy_BorderType* borderType);
    int32_t MakeNCRegion(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border, Cy_BorderType* borderType);
    // --- end of Painting -----------------------------------------------------------------
    // --- Pseudo states, visibility and enable ---------------------------------------------
    // enable and visible keep what the script asked for; the canvas keeps the
    // effective state, which also depends on the parents. Each answers the
    // canvas's result, 0 without a canvas.
    int SetEnable(int value);
    int SetVisible(int value);
    // default without a parent component, 0 when the parent's canvas is
    // disabled, else default.
    int IsParentEnabled(int defaultValue) const;
    // Passes the component's state on to child components whose own switch
    // is on (a child the script disabled stays disabled).
    int32_t SetEnableAllChild();
    int32_t SetDisableAllChild();
    int32_t SetVisibleAllChild(int value);
    int SetTransparentHittest(int value);
    int SetUseBitmapCache(int value);
    int IsTransparentHittest() const;
    int IsUseBitmapCache() const;
    // Moves the keyboard focus on after this component.
    void MoveFocusToNextComponent();
    // Text of a "Static" element written by a form of an older version:
    // version "1.0" escaped line breaks and backslashes, which are resolved
    // in place. A copy of the text is answered.
    static Cy_XString ChangeTextByVersion(Cy_XString& text, Cy_XString version);
    // --- end of pseudo states, visibility and enable -------------------------------------
    // --- Focus, capture and tab stop ------------------------------------------------
    // The mouse capture on the component's canvas: the canvas that held it
    // before (null without a canvas); the release answers 0 without one.
    Cy_Canvas* SetCapture();
    int ReleaseCapture();
    // The application's focus and capture canvases; null without a
    // platform global.
    Cy_Canvas* GetFocus();
    Cy_Canvas* GetCapture();
    // The canvas's tab-stop bit; 0 without a canvas.
    int IsTabStop();
    int SetTabStop(int tabStop);
    // Tab from this component, as the form's navigation would move it.
    // 1 when other's canvas lies inside this component's canvas, or inside
    // one of its sub-controls (recursively).
    int IsChildComponent(Cy_Component* other);
    // The application's context-menu setting; 0 without an application.
    int GetUseContextMenuValue();
    int32_t get_tabstop(Cy_Variant& out);
    int32_t set_tabstop(const Cy_Variant& value);
    int32_t method_setFocus(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The form whose key pre-translation offers key-downs to this component
    // first (Cy_FormBase::SetTrackingComp), so that the link can be cut from
    // either end; not counted.
    Cy_Object* trackingForm = nullptr;

    // The style value name has for this component through holder, as
    // GetStyleValue finds it in the current pseudo state; null for none.
    // Answers are remembered per holder while no style change reached what
    // they read (the component, its super objects and parents), the
    // pseudo and read-only states, the parent and the super object are
    // those they were found in, and the values they read are still as set
    // or unset as they were (see Cy_ComponentStyleAnswers.cpp). A class
    // whose lookups answer from state of its own moves the era
    // (CyNoteStyleChange) when that state changes.
    Cy_Object* ResolvedStyleValue(Cy_StyleProperty& holder, const char* name)
    {
        return SeenStyleValueIn(holder, name, GetCurPseudo()).value;
    }
    // The same in the given pseudo state instead of the current one.
    Cy_Object* ResolvedStyleValueIn(Cy_StyleProperty& holder, const char* name, int pseudo)
    {
        return SeenStyleValueIn(holder, name, pseudo).value;
    }
    // A resolved value with what its answer remembers of it: its class and
    // whether it is set, so that a paint need not read the value to tell.
    // Both are null / -1 when the answer was not kept.
    struct SeenValue {
        Cy_Object* value = nullptr;
        const std::type_info* type = nullptr;  // the value's exact class
        int8_t state = -1;                     // as CyStyleValueState answers
    };
    SeenValue SeenStyleValue(Cy_StyleProperty& holder, const char* name)
    {
        return SeenStyleValueIn(holder, name, GetCurPseudo());
    }
    // An answer's values stand while no value changed anywhere since they
    // were last found standing, or once they were checked in this pass.
    SeenValue SeenStyleValueIn(Cy_StyleProperty& holder, const char* name, int pseudo)
    {
        if (StyleAnswer* answer = name ? PassAnswer(holder, pseudo) : nullptr;
            answer && (answer->valueEra == CyStyleValueEra() || answer->checkedPass == CyStyleCheckPass() ||
                       RecheckStyleAnswer(*answer)))
            return {answer->value.Get(), answer->type, answer->valueState};
        return FindStyleValueIn(holder, name, pseudo);
    }
    // Lets go of the remembered answers and the values they hold.
    void ForgetStyleAnswers();

private:
    // One remembered answer of ResolvedStyleValue.
    struct StyleAnswer {
        const Cy_StyleProperty* holder = nullptr;
        const char* name = nullptr;
        Cy_ObjectPtr value;               // the answer, held: a rule's value may lose its rule
        const Cy_Object* own = nullptr;   // what holder held then, compared only
        int16_t pseudo = 0;
        int8_t readonly = 0;
        int8_t ownState = 0;              // 0 not a style value, 1 unset, 2 set
        int8_t valueState = 0;
        uint64_t checkedPass = 0;         // the check pass it was last found good in
        uint64_t valueEra = 0;            // the value era its values were last found standing in
        const std::type_info* type = nullptr;  // the value's class
        uint32_t next = UINT32_MAX;       // the same holder's answer in another state
        bool heads = true;                // heads the holder's chain
    };
    // The holder's answer in these states when all but its values stand
    // without the full ask: inside a check pass in which the component's
    // parent and super object were compared already, the era and the held
    // object are those it was found with (Cy_ComponentStyleAnswers.cpp);
    // else null. Once its values were checked in the pass too, it is the
    // answer.
    StyleAnswer* PassAnswer(const Cy_StyleProperty& holder, int pseudo)
    {
        const uint64_t pass = CyStyleCheckPass();
        // A holder made to lend its lookups to another object moves the era.
        if (pass == 0 || m_styleAnswersPass != pass || m_styleAnswersEra != CyStyleEra())
            return nullptr;
        const int readonly = CanApplyReadonlyPseudo() ? 1 : 0;
        // A chain links each answer to an older one, so the walk ends.
        for (uint32_t i = holder.AnswerHint(); i < m_styleAnswers.size(); i = m_styleAnswers[i].next) {
            StyleAnswer& answer = m_styleAnswers[i];
            if (answer.holder != &holder)
                return nullptr;
            if (answer.pseudo == pseudo && answer.readonly == readonly)
                return answer.own == holder.GetConstObject() ? &answer : nullptr;
        }
        return nullptr;
    }
    static bool RecheckStyleAnswer(StyleAnswer& answer);
    SeenValue FindStyleValueIn(Cy_StyleProperty& holder, const char* name, int pseudo);
    static SeenValue SeenOf(const StyleAnswer& answer) { return {answer.value.Get(), answer.type, answer.valueState}; }
    uint64_t NewestStampInReach() const;
    void ConfirmStyleAnswers();
    uint32_t FirstStyleAnswer(Cy_StyleProperty& holder);
    SeenValue AnswerStyleValue(uint32_t index, Cy_StyleProperty& holder, int pseudo, int readonly);
    int32_t LookUpStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out, int pseudo);
    std::vector<StyleAnswer> m_styleAnswers;
    uint64_t m_styleAnswersEra = 0;
    // Moves on whenever the answers are let go: what was read from them
    // stands while it stands.
    uint64_t m_styleAnswersGeneration = 1;
    const Cy_Object* m_styleAnswersParent = nullptr;
    const Cy_Object* m_styleAnswersSuper = nullptr;
    // The check pass the parent and super object were last compared in.
    uint64_t m_styleAnswersPass = 0;

    // GetAccessibleEnable's kept answer (Cy_ComponentAccessibility.cpp):
    // the era it was confirmed in (0: none kept), and the parent, super
    // object and read-only state it was found with.
    int FindAccessibleEnable();
    uint64_t m_accessibleEnableEra = 0;
    const Cy_Object* m_accessibleEnableParent = nullptr;
    const Cy_Object* m_accessibleEnableSuper = nullptr;
    int8_t m_accessibleEnableReadonly = 0;
    int8_t m_accessibleEnable = 1;

    // The children's skip answers DoClipChildren found in one pass of a
    // paint of the canvas, with what they were found under; only the
    // answers that gave a rectangle are kept.
    struct SkipAnswers {
        struct Child {
            Cy_Rect rect;    // the child's rectangle, root-window terms
            Cy_Rect opaque;  // its answer
        };
        uint64_t paint = 0;  // the canvas's PaintSerial then; 0: none kept
        uint64_t boundsEra = 0, styleEra = 0, statusEra = 0;
        Cy_Rect clip, own;
        std::vector<Child> children;
    };
    // Lists the kept answers that meet clip; false when none stand for it.
    bool ReplaySkipAnswers(const Cy_Canvas& self, const Cy_Rect& clip, Cy_PainterContext& context);

    // The permit region the first pass of a paint left, as DoClipChildren
    // alone listed it: the second pass takes it as it stands when nothing
    // touched it in between (its stamp), the same paint of the canvas runs
    // under the same clip and no era moved, for listing again would list
    // the same. A component without children lists nothing under any
    // clip while it has none.
    struct KeptSkipRegion {
        const Cy_VGSkipRegion* region = nullptr;  // compared only
        uint64_t stamp = 0;  // the region's then; 0: none kept
        uint64_t paint = 0, boundsEra = 0, styleEra = 0, statusEra = 0;
        Cy_Rect bound, clip;
        bool childless = false;
    };
    // What DoClipChildren's own listing took of the region: the stamps
    // before and after it, when what it listed stands for the paint.
    struct SkipListing {
        uint64_t from = 0, to = 0;
        bool childless = false;
        Cy_Rect clip;
    };
    bool SkipRegionStands(const Cy_Canvas& self, const Cy_Painter& painter, const Cy_VGSkipRegion& region) const;
    void KeepSkipRegion(const Cy_Canvas* self, const Cy_VGSkipRegion& region, uint64_t fresh);
    KeptSkipRegion m_keptSkipRegion;
    SkipListing m_skipListing;
    bool ListChildSkips(const Cy_Canvas& self, Cy_PainterContext& context, const Cy_Rect& clip, Cy_Rect& own);
    SkipAnswers m_skipAnswers;

    // The style values the component's own skip answer reads (see
    // GetSkipRegion), as they were found in one of the last two pseudo
    // states it was asked in. They stand while what the style answers
    // stand on stands (Cy_ComponentStyleAnswers.cpp: the eras, the parent
    // and super object, the pseudo and read-only states), and each holder
    // still holds what it held, as set or unset as it was, with the value
    // found as set or unset as it was: checked once per check pass. The
    // values' parts are read afresh at every ask: native code may load a
    // value in place and tell nobody. The client rectangle the answer
    // covers is kept while the bounds era stands (SkipClientRect).
    struct SkipValues {
        Cy_Object* value[4] = {};  // transformation, opacity, background, bordertype
        // Each as its check in this paint found it: 0 not a style value, 1
        // at its default, 2 set; -1 not checked (asked when it matters).
        int8_t state[4] = {-1, -1, -1, -1};
        // Whether each is of the class the answer reads it as (1) or not
        // (0), as found when it was kept; -1 not known. An object's class
        // does not change.
        int8_t typed[4] = {-1, -1, -1, -1};
    };
    struct KeptSkipValues {
        struct Read {
            const Cy_Object* own = nullptr;  // what the holder held, compared only
            Cy_ObjectPtr value;              // held; found.value names it
            int8_t ownState = 0;
        };
        uint64_t answers = 0;  // the style answers' generation then; 0: nothing kept
        uint64_t checkedPass = 0;
        uint64_t valueEra = 0;  // the value era the values were last found standing in
        uint64_t lastAsk = 0;
        const Cy_Object* parent = nullptr;
        const Cy_Object* super = nullptr;
        int pseudo = 0;
        int8_t readonly = 0;
        Read reads[4];
        // The values as an ask answers them, states and classes found.
        SkipValues found;
    };
    SkipValues FindSkipValues();
    template <class T>
    static T* SkipValueAs(const SkipValues& values, int index);
    template <class T>
    static T* SetSkipValue(const SkipValues& values, int index);
    int MakeSkipAnswer(const SkipValues& values, Cy_Rect& rect);
    void ForgetSkipValues();
    Cy_Rect SkipClientRect();
    KeptSkipValues m_keptSkipValues[2];
    // GetSkipRegion's last answer and what it stood on.
    struct KeptSkipAnswer {
        uint64_t valueEra = 0;  // 0: nothing kept
        uint64_t bounds = 0;
        const Cy_Canvas* canvas = nullptr;  // compared only
        Cy_ObjectPtr values[4];             // held: an address is not reused while kept
        int code = 0;
        Cy_Rect rect;
    };
    KeptSkipAnswer m_keptSkipAnswer;
    // The border's and the background's looks (Cy_ComponentDraw.h) and the
    // two values each was read from, held so that their addresses are not
    // reused while kept.
    template <class Look>
    struct KeptLookOf {
        uint64_t valueEra = 0;  // 0: nothing kept
        Cy_ObjectPtr first, second;
        Look look;
    };
    template <class Look, class First, class Second>
    Look KeptLook(KeptLookOf<Look>& kept, First* first, Second* second, Look (*read)(const First*, const Second*));
    KeptLookOf<Cy_BorderLook> m_borderLook;
    KeptLookOf<Cy_BackgroundLook> m_backgroundLook;
    // A client rectangle kept from one ask to the next (KeptClientRect):
    // in root-window terms for the skip answer, in its own terms for the
    // client region and the background; the border's outline, the canvas
    // rectangle in canvas terms, is kept the same way.
    struct KeptClient {
        uint64_t bounds = 0;  // the bounds era it was measured in; 0: none kept
        const Cy_Canvas* canvas = nullptr;  // compared only
        Cy_Rect rect;
    };
    template <class Measure>
    Cy_Rect KeptClientRect(KeptClient& kept, Measure measure);
    KeptClient m_skipClient, m_regionClient;
    uint64_t m_skipAsks = 0;
    KeptClient m_borderCanvas;

    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int kind);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int kind, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int kind, const Cy_Variant& value);
    void BindDrawHooks();
    void ReleaseMembers();

    // What the component's position values and its canvas ask of it,
    // answered by the members above as the component itself calls them (a
    // frame's own MovePosition is not reached through them). A member
    // rather than base classes, so that the component's table of virtual
    // operations keeps its order.
    class Owner final : public Cy_PositionOwner, public Cy_CanvasOwner {
    public:
        explicit Owner(Cy_Component& component) : m_component(component) {}
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        int GetPositionClientRect(Cy_Rect& rect) override { return m_component.GetParentFormClientRect(rect); }
        Cy_Position* GetOwnedPosition() const override { return m_component.GetPositionValue(); }
        int32_t RebuildEdgesFromPixels() override { return m_component.ResetPosition2ByPosition(); }
        int32_t RebuildPixelsFromEdges() override { return m_component.ResetPositionByPosition2(); }
        int32_t MoveToPosition(const Cy_Rect& rect) override { return m_component.MovePosition(rect); }

        int GetCornerRadius() override { return m_component.GetMaxRoundBorderRadius(); }
        bool KeepsFocusOnContainer() const override
        {
            return m_component.CanHaveContainerOnlyFocus() && m_component.HaveContainerOnlyFocus();
        }
        bool StopsTab() const override { return m_component.GetTabStop() != 0; }
        bool GetOpaqueRect(Cy_Rect& rect) override { return m_component.GetOpaqueRect(rect); }
        Cy_Canvas* GetScaleCanvas() override
        {
            Cy_Component* own = m_component.GetComponent();
            return own ? own->GetComponentCanvas() : nullptr;
        }

    private:
        Cy_Component& m_component;
    };
    Owner m_asOwner{*this};

public:
    // The owner the component's position values and its canvas hold.
    Cy_PositionOwner* GetPositionOwner() { return &m_asOwner; }
    Cy_CanvasOwner* GetCanvasOwner() { return &m_asOwner; }
};

// The style value `name` of a component, its own holder first and then the
// style sheets, when it is of class T; a value of another class counts as
// none. Whether a value left at its default counts is the caller's call.
// A paint asks for several values of every component, nearly always of
// the class itself: that is told by the type alone, without the walk up
// the class chain, which the rest still take.
template <class T>
T* CyStyleValueAs(const Cy_Component::SeenValue& seen)
{
    Cy_Object* object = seen.value;
    if (!object)
        return nullptr;
    if (seen.type ? *seen.type == typeid(T) : typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

template <class T>
T* CyStyleValueOf(Cy_Component& component, Cy_StyleProperty& holder, const char* name)
{
    return CyStyleValueAs<T>(component.SeenStyleValue(holder, name));
}

// The same, only when the value is set: a value at its default counts as
// none. Told from the answer when it remembers.
template <class T>
T* CyStyleSetValueOf(Cy_Component& component, Cy_StyleProperty& holder, const char* name)
{
    const Cy_Component::SeenValue seen = component.SeenStyleValue(holder, name);
    T* value = CyStyleValueAs<T>(seen);
    if (!value || seen.state == 1 || (seen.state < 0 && value->ChkDefault() != 0))
        return nullptr;
    return value;
}
