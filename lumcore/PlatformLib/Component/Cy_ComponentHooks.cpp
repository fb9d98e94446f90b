// The answers of the component's operations that have no behaviour of their
// own in this class: a component class that does not override one of them
// answers what it says here. Those that carry behaviour of the message,
// focus, binding, drawing and geometry sides answer as a component with
// none of that behaviour does: the message is not taken, nothing is drawn,
// the value is not there.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

// Every name gets null here, so a class with script events has to override this for its events to
// be found by name.
Cy_EventObject* Cy_Component::GetEventObject(const Cy_XString&) { return nullptr; }
// The answer for a message not taken is -1 here, while the mouse and key handlers use 0; an
// override has to keep to this method's own convention.
int Cy_Component::TranslateAcceleratorW(MSG&) { return -1; }
int32_t Cy_Component::LoadScript(const Cy_XString&, const Cy_XmlNode*) { return 0; }
Cy_Window* Cy_Component::DetatchWindow() { return nullptr; }
int Cy_Component::IsWindowed() { return 0; }
int Cy_Component::GetPopupMenuCommandList(std::vector<Cy_CodeStr>&) { return 0; }
int Cy_Component::SetPopupMenuCommand(Cy_XString&) { return 0; }
int Cy_Component::GetCommandList(std::vector<Cy_CodeStr>&) { return 0; }
int Cy_Component::SetCommand(int32_t) { return 0; }
// Each id counts as valid although SetCommand carries none out, so a class with commands of its
// own overrides both.
int Cy_Component::IsValidCommand(int32_t) { return 1; }
// -2 marks an operation this class does not offer, as against the 0 of the notifications, which
// did nothing and did not fail. The string is left as it came in.
int32_t Cy_Component::EditContents(void*, Cy_XString&) { return -2; }
int Cy_Component::GetBindDatasetType() { return 0; }
Cy_Object* Cy_Component::GetBindDataset() { return nullptr; }
// The setters of the binding and expression groups answer 1 but store nothing: GetBindPropInfo
// still gives null afterwards, and GetBindPropValue answers 0 without writing its out value. A
// class that binds must override setters and getters together.
int Cy_Component::SetBindPropInfo(Cy_BindExprProperty*, const Cy_XString&) { return 1; }
int Cy_Component::SetBindPropValue(Cy_BindExprProperty*, const Cy_Variant&, int, int) { return 1; }
Cy_BindItem* Cy_Component::GetBindPropInfo(Cy_BindExprProperty*) { return nullptr; }
int Cy_Component::SetExprPropInfo(Cy_BindExprProperty*, const Cy_XString&) { return 1; }
int Cy_Component::SetExprPropValue(Cy_BindExprProperty*, const Cy_Variant&, int, int) { return 1; }
Cy_ExprItem* Cy_Component::GetExprPropInfo(Cy_BindExprProperty*) { return nullptr; }
int Cy_Component::GetBindPropValue(Cy_BindExprProperty*, Cy_Variant&, int, int) { return 0; }
int Cy_Component::GetExprPropValue(Cy_BindExprProperty*, Cy_Variant&, int, int) { return 0; }
int32_t Cy_Component::OnResetBindPropInfo() { return 0; }
int32_t Cy_Component::OnResetExprPropInfo() { return 0; }
int32_t Cy_Component::OnLoad(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Component::OnLoadStarted(const Cy_Object*, Cy_Object*) { return 0; }
// The two Can questions answer 1, so a component that does not override them never vetoes a column
// or row change. The On notifications around them answer 0.
int32_t Cy_Component::CanColumnChange(const Cy_Object*, Cy_Object*) { return 1; }
int32_t Cy_Component::OnColumnChanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Component::CanRowPosChange(const Cy_Object*, Cy_Object*) { return 1; }
int32_t Cy_Component::OnRowPosChanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Component::OnRowsetChanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Component::OnValueChanged(const Cy_Object*, Cy_Object*) { return 0; }
// Nothing is fired and the result variant is not written, so a caller has to look at the -2 before
// it reads the variant.
int32_t Cy_Component::FireEvent(const Cy_XString&, Cy_VariableArray*, Cy_Variant&) { return -2; }
int Cy_Component::IsHandledEvent(int32_t, const Cy_XString&) { return -2; }
int32_t Cy_Component::GetOleControl(void**) { return -2; }
int32_t Cy_Component::GetArgumentList(Cy_NamedStrArray&) { return -2; }
// Only the field changes here. No hot key is registered anew and no layout is redone, so a caller
// that changes the form must see to those itself.
void Cy_Component::SetBaseFormObject(Cy_Object* form) { baseFormObject = form; }

// OnCaptureChanged calls this once captureStatus and previousCaptureStatus are both set, and it
// ignores the answer. An override can therefore compare the two values.
int32_t Cy_Component::onchange_capture(void*) { return 0; }
// Called after a left press has reset touchScrollStatus and after each touch scroll message has
// set it. The value before the change is in previousTouchScrollStatus.
int32_t Cy_Component::onchange_dragscroll(void*) { return 0; }
int32_t Cy_Component::onchange_readonly(void*) { return 0; }

int32_t Cy_Component::OnRecalcClient() { return 0; }
int32_t Cy_Component::OnRecalcNC() { return 0; }
int32_t Cy_Component::OnMoveChildPosition(Cy_Component*) { return -2; }

// The empty body leaves the message record alone, so whatever result it held on entry stands. The
// parameters are unnamed because neither is used.
#define CY_NOTIFY_HANDLER(name) \
    void Cy_Component::name(Cy_Canvas*, Cy_WinMsgEventInfo*) {}
// The 0 means not handled and lets the message go on to the container's component.
#define CY_ANSWER_HANDLER(name) \
    int Cy_Component::name(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }
CY_NOTIFY_HANDLER(OnWndPosChanging)
CY_NOTIFY_HANDLER(OnEnterSizeMove)
CY_NOTIFY_HANDLER(OnExitSizeMove)
CY_NOTIFY_HANDLER(OnCaretPos)
CY_NOTIFY_HANDLER(OnCaretChar)
CY_NOTIFY_HANDLER(OnChar)
CY_NOTIFY_HANDLER(OnCharChange)
CY_NOTIFY_HANDLER(OnCharChangeEnd)
CY_NOTIFY_HANDLER(OnTimer)
CY_NOTIFY_HANDLER(OnNcCalcSize)
CY_NOTIFY_HANDLER(OnCreateWnd)
CY_NOTIFY_HANDLER(OnGetMinMaxInfo)
CY_NOTIFY_HANDLER(OnCopyData)
CY_NOTIFY_HANDLER(OnHScroll)
CY_NOTIFY_HANDLER(OnVScroll)
CY_ANSWER_HANDLER(OnActivate)
CY_ANSWER_HANDLER(OnDeActivate)
CY_ANSWER_HANDLER(OnActivateApp)
CY_ANSWER_HANDLER(OnSysCommand)
CY_ANSWER_HANDLER(OnBeforeClose)
CY_ANSWER_HANDLER(OnClose)
CY_ANSWER_HANDLER(OnNcLButtonDown)
CY_ANSWER_HANDLER(OnGetIcon)
CY_ANSWER_HANDLER(OnGesture)
CY_ANSWER_HANDLER(OnTouch)
CY_ANSWER_HANDLER(OnKineticScroll)
CY_ANSWER_HANDLER(OnDeviceButtonDown)
CY_ANSWER_HANDLER(OnDeviceButtonUp)
CY_ANSWER_HANDLER(OnDeviceButtonPush)
#undef CY_NOTIFY_HANDLER
#undef CY_ANSWER_HANDLER

// The script's way back to the normal drawing always goes through the
// virtual routine, so a class's own drawing is what a script hook gets.
int32_t Cy_Component::DefaultDraw(Cy_Painter* painter) { return OnDrawClient(static_cast<Cy_Object*>(painter)); }
// An override of OnSetRegion must not call this unconditionally: the call is virtual and would
// come straight back into the override without end. The same holds for the other Default routines
// and their own virtuals.
int32_t Cy_Component::DefaultSetRegion(Cy_Painter* painter) { return OnSetRegion(static_cast<Cy_Object*>(painter)); }
int32_t Cy_Component::DefaultSetNCRegion(Cy_Painter* painter)
{
    return OnSetNCRegion(static_cast<Cy_Object*>(painter));
}
// The cast up to Cy_Object needs the full painter class, which is why its header is included here.
int32_t Cy_Component::DefaultDrawNC(Cy_Painter* painter) { return OnDrawNC(static_cast<Cy_Object*>(painter)); }
int32_t Cy_Component::DefaultSetSkipRegion(Cy_Painter* painter)
{
    return OnSetSkipRegion(static_cast<Cy_Object*>(painter));
}
int32_t Cy_Component::LoadProperties(const Cy_XString&, Cy_XmlNode*) { return 0; }
Cy_Canvas* Cy_Component::CreateComponentCanvas(Cy_Object*, Cy_Canvas*, Cy_Object*) { return nullptr; }

// The rectangle is not touched, so the -2 is the sole sign that no fitting size was worked out.
int32_t Cy_Component::GetCalcComponentFitSize(Cy_Painter*, Cy_Rect&) { return -2; }
int Cy_Component::DoClipSibling(Cy_Object*) { return 0; }
void Cy_Component::SetForceEnable(int, const Cy_XString&) {}
int Cy_Component::IsUseDecorate() { return 0; }
int32_t Cy_Component::AmbientPropertyChange(const Cy_XString&, const Cy_Variant&) { return 0; }
int32_t Cy_Component::OnActivatedForm() { return 0; }
int32_t Cy_Component::OnDeActivatedForm() { return 0; }
void Cy_Component::BeginAxBitmapDrawing() {}
void Cy_Component::EndAxBitmapDrawing() {}
void Cy_Component::RecalcWindowedAx() {}
int Cy_Component::CanBitmapDrawing() { return 0; }
int Cy_Component::IsBitmapDrawing() { return 0; }
int Cy_Component::MousePush(void*) { return 0; }
int Cy_Component::GetDlgCode() { return 0; }
int Cy_Component::GetDefaultCursor() { return 32512; }
int Cy_Component::GetSelectCode() { return 0; }
// SetSelectStatus drops its value and answers -1 as well, so this still gives -1 after a set.
int Cy_Component::GetSelectStatus() { return -1; }
int Cy_Component::SetSelectStatus(int) { return -1; }
// Unlike its neighbours this one writes its out parameter: whatever the caller had in it is
// replaced.
void Cy_Component::GetInplaceEditorPropID(Cy_XString& out) { out = "text"; }
int Cy_Component::CanHaveContainerOnlyFocus() const { return 0; }
int Cy_Component::HaveContainerOnlyFocus() const { return 0; }
// The request is dropped, and HaveContainerOnlyFocus goes on answering 0. A class that supports
// this focus overrides all three methods together.
void Cy_Component::SetContainerOnlyFocus(int) {}
int Cy_Component::CanIgnoreWinMsgChar(Cy_WinMsgEventInfo*) { return 1; }
void Cy_Component::AddHandlerAxOnMove(Cy_Object*) {}
void Cy_Component::RemoveHandlerAxOnMove(Cy_Object*) {}
int Cy_Component::IsImmuneToPositionStep() { return 0; }
int32_t Cy_Component::OnLayoutSelectTypeChanged() { return 0; }
int32_t Cy_Component::WindowMessageHandler(uint32_t, Cy_Canvas*, Cy_WinMsgEventInfo*) { return -2; }
int32_t Cy_Component::onchange_stat_reserved(void*) { return 0; }

// The canvas's own measures; without a canvas 0 and an empty rectangle.
int Cy_Component::GetLeftTop(Cy_Point& point) { return canvas ? canvas->GetLeftTop(point) : 0; }
// Without a canvas the size keeps what the caller had in it, so the answer must be tested before
// the size is used. GetLeftTop, GetClientSize and GetNonClientSize work the same way.
int Cy_Component::GetCanvasSize(Cy_Size& size) { return canvas ? canvas->GetCanvasSize(size) : 0; }
int Cy_Component::GetClientSize(Cy_Size& size) { return canvas ? canvas->GetClientSize(size) : 0; }
int Cy_Component::GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom)
{
    return canvas ? canvas->GetNonClientSize(leftTop, rightBottom) : 0;
}
int Cy_Component::GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind)
{
    if (!canvas) {
        // Emptied so that a caller who ignores the 0 reads an empty rectangle and not the one it
        // passed in.
        rect = Cy_Rect();
        return 0;
    }
    return canvas->GetClientRect(rect, kind);
}
// Returning by value leaves no room for a failure: an empty rectangle can mean no canvas as well
// as an empty one. The overload with a coordinate kind tells the two apart by its answer.
Cy_Rect Cy_Component::GetCanvasRect() { return canvas ? canvas->GetCanvasRect() : Cy_Rect(); }
int Cy_Component::GetCanvasRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind)
{
    if (!canvas) {
        rect = Cy_Rect();
        return 0;
    }
    return canvas->GetCanvasRect(rect, kind);
}
int Cy_Component::GetClientCoord(Cy_Rect& rect, _CYCANVASCOORDINATE kind)
{
    if (!canvas) {
        rect = Cy_Rect();
        return 0;
    }
    return canvas->GetClientCoord(rect, kind);
}
Cy_Rect Cy_Component::GetCanvasCoord() { return canvas ? canvas->GetCanvasCoord() : Cy_Rect(); }
int Cy_Component::GetCanvasCoord(Cy_Rect& rect, _CYCANVASCOORDINATE kind)
{
    if (!canvas) {
        rect = Cy_Rect();
        return 0;
    }
    return canvas->GetCanvasCoord(rect, kind);
}
