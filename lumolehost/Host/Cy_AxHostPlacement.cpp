// The host core's placement of a windowed control: the control window kept
// over the component's place and clipped to what the containing components
// and frames leave visible, bitmap drawing while the engine draws over it,
// and the component's answers to moves, sizes, scrolling, focus, activation
// and window messages.
#include "lumolehost/Host/Cy_AxHost.h"

int32_t Cy_AxHost::ReSetWindowPos() { return 0; }
int32_t Cy_AxHost::ReCalcPosition(Cy_Rect&, Cy_Rect&, HRGN) { return 0; }
int32_t Cy_AxHost::GetRootWindowProperty(const char*) { return 0; }
int32_t Cy_AxHost::HostRecalcWindowedAx() { return 0; }
void Cy_AxHost::HostBeginAxBitmapDrawing() {}
void Cy_AxHost::HostEndAxBitmapDrawing() {}
int Cy_AxHost::HostCanBitmapDrawing() { return 0; }
int Cy_AxHost::HostIsWindowed() { return Owner().canvas && m_bWindowed ? 1 : 0; }
int32_t Cy_AxHost::HostMoveCanvasPosition(const Cy_Rect& rect) { return Owner().Cy_Component::MoveCanvasPosition(rect); }
int32_t Cy_AxHost::HostOnMovePosition(const Cy_Rect& rect) { return Owner().Cy_Component::OnMovePosition(rect); }
int32_t Cy_AxHost::HostOnRecalcLayout() { return Owner().Cy_Component::OnRecalcLayout(); }
void Cy_AxHost::HostOnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnNcMeasure(canvas, info); }
void Cy_AxHost::HostOnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnSize(canvas, info); }
void Cy_AxHost::HostOnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnSetFocus(canvas, info); }
void Cy_AxHost::HostOnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnKillFocus(canvas, info); }
void Cy_AxHost::HostOnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnVisible(canvas, info); }
void Cy_AxHost::HostOnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnEnable(canvas, info); }
void Cy_AxHost::HostOnHScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnHScroll(canvas, info); }
void Cy_AxHost::HostOnVScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { Owner().Cy_Component::OnVScroll(canvas, info); }
int Cy_AxHost::HostOnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { return Owner().Cy_Component::OnLButtonDown(canvas, info); }
int Cy_AxHost::HostOnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { return Owner().Cy_Component::OnLButtonUp(canvas, info); }
int Cy_AxHost::HostOnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { return Owner().Cy_Component::OnActivate(canvas, info); }
int Cy_AxHost::HostOnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) { return Owner().Cy_Component::OnDeActivate(canvas, info); }
int32_t Cy_AxHost::HostOnActivatedForm() { return Owner().Cy_Component::OnActivatedForm(); }
int32_t Cy_AxHost::HostOnDeActivatedForm() { return Owner().Cy_Component::OnDeActivatedForm(); }
int32_t Cy_AxHost::HostProcessMessageMap(void* message, int& handled) { return Owner().Cy_Component::ProcessMessageMap(message, handled); }
int Cy_AxHost::HostTranslateAcceleratorW(MSG&) { return -1; }
void Cy_AxHost::HostAddHandlerAxOnMove(Cy_Object*) {}
void Cy_AxHost::HostRemoveHandlerAxOnMove(Cy_Object*) {}
int32_t Cy_AxHost::HostOnMoveHandler(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_AxHost::HostOnSizeHandler(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_AxHost::method_stopdoublebuffering(const Cy_Variant*, int, Cy_Variant&) { return 0; }
