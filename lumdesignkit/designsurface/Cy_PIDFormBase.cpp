// The design surface: its fields, set-up, loading, teardown, settings and
// the host hooks' own bodies.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumdesignkit/designsurface/Cy_Tracker.h"

CY_IMPLEMENT_TYPE(Cy_PIDFormBase, Cy_FormBase, "PIDFormBase")

Cy_PIDFormBase::Cy_PIDFormBase()
    : m_brushBackground(Cy_Colorref(225, 225, 225)),
      m_brushGhost(Cy_Colorref(252, 176, 64)),
      m_penGhost(Cy_Colorref(158, 11, 15), CY_PS_DOT),
      m_penResize(Cy_Colorref(5, 5, 5))
{
    m_penResize.SetWidth(2);
}

Cy_PIDFormBase::~Cy_PIDFormBase() = default;

int Cy_PIDFormBase::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
    return 1;
}

int32_t Cy_PIDFormBase::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    return Cy_FormBase::GetVariable(name, out, flags);
}

void Cy_PIDFormBase::OnDestroy()
{
    Cy_FormBase::OnDestroy();
}

// --- set-up and loading --------------------------------------------------------

int Cy_PIDFormBase::Init(HWND, _CYPIDLAYOUTKIND, int, int, int, int, int, int, int, int)
{
    return 0;
}

int Cy_PIDFormBase::LoadFDL(Cy_XmlDoc*) { return 0; }
int Cy_PIDFormBase::LoadFDL(Cy_Buffer&) { return 0; }
int Cy_PIDFormBase::LoadFDL(Cy_XString&) { return 0; }
long Cy_PIDFormBase::ReloadFDL2(Cy_XmlDoc*) { return -1; }
long Cy_PIDFormBase::ClearFDL() { return 0; }

// --- queries and settings --------------------------------------------------------

int Cy_PIDFormBase::IsPIDFormBase(const Cy_Object* object)
{
    if (!object || !object->IsInstanceOf(Cy_FormBase::_TypeCode()) || object->GetParentObject())
        return 0;
    const char* name = object->GetTypeName();
    return cy_strcmp(name, "QdForm") == 0 || cy_strcmp(name, "PIDFormBase") == 0 ? 1 : 0;
}

HWND Cy_PIDFormBase::GetWindowHandle() const { return nullptr; }
Cy_ContainerCanvas* Cy_PIDFormBase::GetRootCanvas() const { return nullptr; }

void Cy_PIDFormBase::SetFormAreaSize(int width, int height)
{
    m_nFormAreaWidth = width < 0 ? kDefaultFormAreaSize : width;
    m_nFormAreaHeight = height < 0 ? kDefaultFormAreaSize : height;
}

void Cy_PIDFormBase::SetGridUnit(unsigned int x, unsigned int y)
{
    m_nGridUnitX = x < 2 ? 2 : int(x);
    m_nGridUnitY = y < 2 ? 2 : int(y);
}

void Cy_PIDFormBase::ShowGrid(int show) { m_bShowGrid = show; }

long Cy_PIDFormBase::SetWidgetBackground(Cy_XString&) { return 0; }
long Cy_PIDFormBase::UnSetWidgetBackground()
{
    m_bWidgetBackgroundSet = 0;
    return 0;
}

void Cy_PIDFormBase::SetCompositeCompForm(int flag, Cy_XString& id)
{
    m_bCompositeCompForm = flag;
    m_strCompositeCompID = flag == 1 ? id : Cy_XString();
}

// --- overlays and selection ---------------------------------------------------------

Cy_Object* Cy_PIDFormBase::GetInplaceEdit() const { return nullptr; }
int Cy_PIDFormBase::IsSubEdit() const { return 0; }
int Cy_PIDFormBase::IsTransforming() const { return 0; }
int Cy_PIDFormBase::IsResizing() const { return 0; }
int Cy_PIDFormBase::AddTracker(int, Cy_PIDLayout*, Cy_Object*, int) { return -1; }
void Cy_PIDFormBase::ClearTracker() { m_trackerList = Cy_ObjectArray(); }
int Cy_PIDFormBase::GetTrackerCount() const { return 0; }
Cy_Tracker* Cy_PIDFormBase::GetTracker(int) const { return nullptr; }
Cy_Tracker* Cy_PIDFormBase::GetMainTracker() const { return nullptr; }
Cy_Object* Cy_PIDFormBase::GetSelectedComp(int) const { return nullptr; }
int Cy_PIDFormBase::GetSelectedCompCount() const { return 0; }
int Cy_PIDFormBase::IsCompExistInTrackerList(const char*) const { return 0; }
void Cy_PIDFormBase::UpdateTrackerPosition() {}
Cy_Tracker* Cy_PIDFormBase::FindTracker(const Cy_Object*) const { return nullptr; }

// --- input ---------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormLButtonDown(Cy_Point, unsigned int) { return 0; }
int Cy_PIDFormBase::OnFormMouseMove(Cy_Point, unsigned int) { return 0; }
int Cy_PIDFormBase::OnFormLButtonUp(Cy_Point, unsigned int) { return 0; }
int Cy_PIDFormBase::OnFormLButtonDblClk(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormRButtonDown(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormRButtonUp(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormRButtonDblClk(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormTimer(unsigned int) { return 0; }
int Cy_PIDFormBase::OnFormKeyDown(unsigned int&) { return -1; }
int Cy_PIDFormBase::OnFormKeyUp(unsigned int&) { return -1; }
int Cy_PIDFormBase::OnFormChar(CY_WINMSG_CHARCHANGE_ARG*) { return -1; }
void Cy_PIDFormBase::OnFormKillFocus() {}
int Cy_PIDFormBase::ForwardExecKeyDown(unsigned int&) { return 0; }

// --- the hooks' own bodies -------------------------------------------------------------

long Cy_PIDFormBase::OnDrawBase(Cy_Painter&) { return 0; }
long Cy_PIDFormBase::OnDrawLayoutBack(Cy_Painter&, int) { return 0; }
long Cy_PIDFormBase::OnDrawLayout(Cy_Painter&, int) { return 0; }
long Cy_PIDFormBase::OnDrawLayoutFront(Cy_Painter&, int) { return 0; }
long Cy_PIDFormBase::OnDrawTracker(Cy_Painter&) { return 0; }
long Cy_PIDFormBase::OnDrawTabOrderView(Cy_Painter&) { return 0; }
long Cy_PIDFormBase::OnDrawMouseTracker(Cy_Painter&) { return 0; }
long Cy_PIDFormBase::OnChangeCursor(_CYPIDCURSORTYPE) { return 0; }
long Cy_PIDFormBase::OnUpdateSelection() { return 0; }
long Cy_PIDFormBase::OnUpdateInvSelection() { return 0; }
long Cy_PIDFormBase::OnUpdateProperty(Cy_XString, Cy_XString) { return 0; }
long Cy_PIDFormBase::OnUpdateInvProperty(Cy_XString) { return 0; }
long Cy_PIDFormBase::OnCreatedComponent(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnCreatedInvObject(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnKeyDown(unsigned int) { return 0; }
long Cy_PIDFormBase::OnKeyUp(unsigned int) { return 0; }
int Cy_PIDFormBase::IsKeyPressed(unsigned int) { return 0; }
long Cy_PIDFormBase::OnMouseWheel(unsigned int, short, Cy_Point) { return 0; }
long Cy_PIDFormBase::OnUndoPoint() { return 0; }
long Cy_PIDFormBase::OnPopupMenu(_CYPIDLAYOUTKIND, int) { return 0; }
long Cy_PIDFormBase::OnCanceledInsertComp() { return 0; }
long Cy_PIDFormBase::OnCanvasScrollChanged() { return 0; }
long Cy_PIDFormBase::OnClickedBindInfo(Cy_Object*, _CYPIDBINDINFOTYPE) { return 0; }
long Cy_PIDFormBase::OnZOrderChanged(Cy_Object*, _CYPIDORDERTYPE) { return 0; }
void Cy_PIDFormBase::OnMouseMove(Cy_Point) {}
void Cy_PIDFormBase::OnResetProperty() {}
void Cy_PIDFormBase::SetSubLayoutChange(int) {}
int Cy_PIDFormBase::CanHandleTracker(Cy_Tracker*, _CYTRCKNODE) { return 1; }
Cy_Object* Cy_PIDFormBase::CopyCreateComponent(Cy_Object*, Cy_Object*) { return nullptr; }
int Cy_PIDFormBase::CanInsertInto(Cy_Object*) { return 1; }
int Cy_PIDFormBase::PtInFormWindow(Cy_Point) { return 0; }
void Cy_PIDFormBase::SetCompProperty(Cy_XString, Cy_XString, Cy_XString, Cy_XString) {}
void Cy_PIDFormBase::SetInvContents(Cy_XString, Cy_XmlNode*) {}
void Cy_PIDFormBase::OnScroll(int, unsigned int, unsigned int) {}
int Cy_PIDFormBase::ForwardSpecialAction(_CYPIDSPECACT) { return 0; }
int Cy_PIDFormBase::OnDropDataset(Cy_Object*, Cy_Object*) { return 1; }
int Cy_PIDFormBase::HasBoundSimpleBind(Cy_Object*) { return 0; }
Cy_ImageLoadInfoList* Cy_PIDFormBase::LoadMFCResourceImage(int) { return nullptr; }
void Cy_PIDFormBase::SetFocusFormLayout() {}
void Cy_PIDFormBase::SetFocusInvLayout() {}
int Cy_PIDFormBase::IsFocusInvLayout() { return 0; }
int Cy_PIDFormBase::IsFocusFormLayout() { return 1; }
int Cy_PIDFormBase::IsFocusInplaceEditLayout() { return 0; }
int Cy_PIDFormBase::IsFocusGraphicpathLayout() { return 0; }
int Cy_PIDFormBase::GetDefaultCompWidth(Cy_XString) { return 100; }
int Cy_PIDFormBase::GetDefaultCompHeight(Cy_XString) { return 40; }
int Cy_PIDFormBase::IsCompositeCompForm() { return m_bCompositeCompForm == 1 ? 1 : 0; }
int Cy_PIDFormBase::GetHandledWndClientRect(Cy_Rect&) { return 0; }
void Cy_PIDFormBase::GetInvalidateRect_MouseTracker(Cy_Rect& out) { out = Cy_Rect(); }
int Cy_PIDFormBase::RequestStopAnimation() { return 0; }
int Cy_PIDFormBase::SetAnimationLock(int lock)
{
    m_bAnimationLock = lock;
    return 1;
}
int Cy_PIDFormBase::IsGraphicpathComp(Cy_Object*) { return 0; }
int Cy_PIDFormBase::GetFixedResize(Cy_Object*) { return 0; }
void Cy_PIDFormBase::SetFixedResize(Cy_Object*, int) {}
int Cy_PIDFormBase::IsTabPage(Cy_Object*) { return 0; }
int Cy_PIDFormBase::IsLockMessage(unsigned int) { return 0; }
int Cy_PIDFormBase::OnPopupMiniToolbar(Cy_Point, void*) { return 0; }
int Cy_PIDFormBase::GetLayoutWidth(int) { return 0; }
int Cy_PIDFormBase::GetStepcount(int) { return 0; }

// --- geometry and painting (filled in beside) ---------------------------------------

Cy_XString Cy_PIDFormBase::GetCSSObjTypeName() const { return GetCSSTypeName(); }
void Cy_PIDFormBase::Redraw(int kind) { Cy_FormBase::Redraw(kind); }
int32_t Cy_PIDFormBase::OnMovePosition(const Cy_Rect& rect) { return Cy_FormBase::OnMovePosition(rect); }
void Cy_PIDFormBase::SetZoom(int percent) { Cy_FormBase::SetZoom(percent); }
Cy_Rect Cy_PIDFormBase::GetRect(const Cy_Object*) { return Cy_Rect(); }
Cy_Rect Cy_PIDFormBase::GetRectRoot(const Cy_Object*, _CYGETRECTTYPE, _CYGETSTEPRECTTYPE) { return Cy_Rect(); }
Cy_Rect Cy_PIDFormBase::GetTransformedRect(const Cy_Object*) { return Cy_Rect(); }
int Cy_PIDFormBase::GetPositionStep(const Cy_Object*) { return 0; }
void Cy_PIDFormBase::ConvertToBasePoint(Cy_Point&, int, int) {}
void Cy_PIDFormBase::ConvertToBaseRect(Cy_Rect&, int, int) {}
void Cy_PIDFormBase::ConvertToBaseScalePoint(Cy_Point&, int) {}
void Cy_PIDFormBase::ConvertToBasePointStep(Cy_Point&, int, int) {}
Cy_Point Cy_PIDFormBase::GetZeroPos() const { return Cy_Point(); }
Cy_Rect Cy_PIDFormBase::GetLayoutRect() const { return Cy_Rect(); }
void Cy_PIDFormBase::MakeRightWayRect(Cy_Rect&) {}
void Cy_PIDFormBase::MakeRightWayTrack(_CYTRCKNODE&, double, double) {}
Cy_Rect Cy_PIDFormBase::GetResizeRect(Cy_Rect, double, double, _CYTRCKNODE, _CYKEYSTATUS) { return Cy_Rect(); }
Cy_Rect Cy_PIDFormBase::GetResizeRect(Cy_Rect, double, double, _CYTRCKNODE, int, int) { return Cy_Rect(); }
void Cy_PIDFormBase::SetScrollPos(int, int, int) {}
int Cy_PIDFormBase::GetScrollPos(int) const { return 0; }
void Cy_PIDFormBase::MovePosition(Cy_Object*, Cy_Rect) {}
int Cy_PIDFormBase::MovePositionSelected(Cy_Point&, int) { return 0; }
long Cy_PIDFormBase::UpdatePIDFormPosition() { return 0; }
void Cy_PIDFormBase::SetCompOrder(Cy_XString, int, int) {}
void Cy_PIDFormBase::ResizeFormBaseWindow(Cy_Size, int) {}
void Cy_PIDFormBase::SetOrder(int) {}
void Cy_PIDFormBase::InvalidateForm() { m_bRedrawAllComp = 1; }
void Cy_PIDFormBase::InvalidateFormRect(const Cy_Rect*) {}
long Cy_PIDFormBase::RedrawFormRect(Cy_Rect) { return 0; }
long Cy_PIDFormBase::SetInvalidateComp(int, int) { return -1; }
long Cy_PIDFormBase::SetInvalidateComp(Cy_Object*, int) { return -1; }
Cy_Rect Cy_PIDFormBase::MouseTrackerArea() { return Cy_Rect(); }
int Cy_PIDFormBase::DrawTextW(Cy_Painter&, Cy_Point&, Cy_XString, int, int, int, Cy_ImageLoadInfoList*) { return 1; }
void Cy_PIDFormBase::DrawTabOrderBadge(Cy_Painter&, int, int, int, int, int, int, int) {}
Cy_ImageLoadInfoList* Cy_PIDFormBase::GetNumberStrip() { return nullptr; }
