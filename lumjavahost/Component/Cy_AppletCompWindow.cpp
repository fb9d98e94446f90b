// The applet component's canvas and its applet window: the native window
// the applet's frame lives in, made over the component (a child of the
// form's root window, or a popup it owns), moved and cut to the visible
// part whenever the form, a frame or a scroll position moves, hidden with
// the component; the frames' "onmove" events that drive it, the popup's
// deactivation event, the canvas's teardown, and the placeholder drawn in
// design mode instead of a window.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumjavahost/Component/Cy_AppletFrameShape.h"
#include "lumjavahost/Component/Cy_AppletVisibleArea.h"
#include "lumjavahost/Control/Cy_AppletFrameWindow.h"
#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <vector>

namespace {

// Canvas creation flags: always 0x4; 0x1000 outside design mode, 0x2 when
// disabled, 0x8 with a tab stop, 0x1 when hidden.
constexpr int kCanvasBase = 0x4;
constexpr int kCanvasRunTime = 0x1000;
constexpr int kCanvasDisabled = 0x2;
constexpr int kCanvasTabStop = 0x8;
constexpr int kCanvasHidden = 0x1;
// The position type that keeps a component where it is in a scrolled form.
constexpr int32_t kPositionFixed = 3;
// The placeholder's text when the style gives none.
constexpr const char* kPlaceholderFace = "arial";
constexpr int32_t kPlaceholderSize = 9;
constexpr int kDefaultHAlign = 4;
constexpr int kDefaultVAlign = 1;
constexpr unsigned kPlaceholderFormat = 0x10;
constexpr const char* kNoDisplay = "no display";
constexpr const char* kNoDisplayLine = "PROC=[no display]";
constexpr int kMaxDepth = 4096;

Cy_Painter* PainterOf(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Painter::_TypeCode()) ? static_cast<Cy_Painter*>(object) : nullptr;
}

int ScalarInt(const Cy_Scalar* scalar)
{
    return scalar ? scalar->GetValue().ToInt32() : 0;
}

// rect shrunk by the four sides of a margin or padding.
Cy_Rect Inset(Cy_Rect rect, const Cy_BoxValue* box)
{
    if (!box)
        return rect;
    rect.left += ScalarInt(box->GetLeft());
    rect.top += ScalarInt(box->GetTop());
    rect.right -= ScalarInt(box->GetRight());
    rect.bottom -= ScalarInt(box->GetBottom());
    return rect;
}

Cy_Rect Normalized(const Cy_Rect& rect)
{
    return Cy_Rect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom));
}

Cy_Window* RootWindowOf(const Cy_Component& component)
{
    return component.canvas ? component.canvas->GetRootWindow() : nullptr;
}

// Where the root window's client area lies on the screen: a popup is
// placed from there (the window's outer rectangle would put it off by the
// caption).
Cy_Point ScreenOriginOf(Cy_Window* root)
{
    Cy_Point origin(0, 0);
    if (root && root->GetWindowHandle())
        (void)root->ClientToScreen(origin);
    return origin;
}

// "no display" goes into the load trace once: without an X window the
// applet's frame has nowhere to live, and every later component would only
// say the same.
void TraceNoDisplay(HWND root)
{
    POINT origin{};
    if (root && plat::GetNativeWindowId(root, &origin) != 0)
        return;
    if (CyAppletLoadTrace().Find(kNoDisplayLine) < 0)
        TraceStep(0, kNoDisplay);
}

// An engine child window has no X window of its own: the applet's frame
// lives in the top-level X window at the applet window's origin, so it is
// moved there whenever the applet window moves, and cut as the applet
// window is (to nothing while it is hidden). Nothing without a frame, the
// bridge or an X window.
void MoveFrameWith(const Cy_AppletCtrl* control, HWND appletWindow, bool shown)
{
    if (!control || !control->m_jFrame || !control->m_pfnGetAwt)
        return;
    POINT origin{};
    const uint64_t parent = plat::GetNativeWindowId(appletWindow, &origin);
    JNIEnv* env = parent ? Cy_AppletJni::Env() : nullptr;
    if (!env)
        return;
    const Cy_AppletFrameWindow frame =
        CyAppletGetFrameWindow(env, reinterpret_cast<Cy_JawtGetAwt>(control->m_pfnGetAwt), control->m_jFrame);
    (void)CyAppletReparentFrame(frame, parent, origin.x, origin.y);
    // AWT is told too: it puts the frame where it believes it is whenever
    // it maps it.
    if (control->m_jStub) {
        if (jclass type = env->GetObjectClass(control->m_jStub)) {
            if (jmethodID place = env->GetMethodID(type, "placeFrame", "(IIII)V"))
                env->CallVoidMethod(control->m_jStub, place, jint(origin.x), jint(origin.y), jint(-1), jint(-1));
            (void)Cy_AppletCtrl::JavaExceptionOccurred(env);
            env->DeleteLocalRef(type);
        }
    }
    if (shown)
        Cy_AppletLife::RefreshFrame(env, control->m_jFrame);
    std::vector<RECT> rects;
    const bool shaped = !shown || plat::GetWindowRegionRects(appletWindow, &rects);
    (void)CyAppletShapeFrame(frame, shaped ? &rects : nullptr);
}

const CY_WINMSG_ACTIVATE_ARG* ActivationOf(const Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || record->size < sizeof(CY_WINMSG_ACTIVATE_ARG))
        return nullptr;
    return static_cast<const CY_WINMSG_ACTIVATE_ARG*>(record);
}

// The frames whose "onmove" moves the applet window: from the base form's
// owner frame up its owner frames while they share its window, leaving
// out the outermost frame.
template <class Visit>
Cy_FrameBase* WalkMoveFrames(Cy_Object* baseForm, Visit&& visit)
{
    auto* form = dynamic_cast<Cy_FormBase*>(baseForm);
    Cy_FrameBase* root = form ? form->GetOwnerFrame(1) : nullptr;
    Cy_FrameBase* frame = root;
    for (int depth = 0; frame && depth < kMaxDepth; ++depth) {
        visit(*frame);
        Cy_FrameBase* next = frame->GetOwnerFrame(1);
        if (!next || next == root || next == frame || next->GetWindow() != frame->GetWindow())
            break;
        // The outermost frame has no owner above it.
        Cy_FrameBase* outermost = next->GetRootOwnerFrame();
        if (!outermost || outermost == next)
            break;
        frame = next;
    }
    return root;
}

CY_EVENT_HANDLER MoveHandler()
{
    return CyEventHandler(&Cy_AppletComp::onmove);
}

// Takes the handler off every event HookFrameMoveEvents put it on, and off
// the base form's: a frame outlives the component, so a handler left on it
// would call a component that has gone.
void UnhookFrameMoveEvents(Cy_AppletComp& applet)
{
    const auto unhook = [&applet](Cy_Component& source) {
        if (Cy_EventObject* event = source.GetEventObject(Cy_XString("onmove")))
            (void)event->RemoveHandler(&applet, MoveHandler());
    };
    (void)WalkMoveFrames(applet.GetBaseForm(), unhook);
    if (auto* form = dynamic_cast<Cy_Component*>(applet.GetBaseForm()))
        unhook(*form);
}

}  // namespace

// --- canvas and window -------------------------------------------------------------

Cy_Canvas* Cy_AppletComp::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner)
{
    SetBaseFormObject(owner);
    Cy_ObjectPtrT<Cy_ContainerCanvas> made(new Cy_ContainerCanvas());
    if (!made)
        return nullptr;
    canvas = made.Get();
    int flags = kCanvasBase;
    if (!IsDesign())
        flags |= kCanvasRunTime;
    if (!enable)
        flags |= kCanvasDisabled;
    if (tabStop)
        flags |= kCanvasTabStop;
    if (!visible)
        flags |= kCanvasHidden;
    (void)made->Create(object, parentCanvas ? parentCanvas->ContainerCanvas() : nullptr, nullptr, GetRect(), 0, flags);
    return canvas.Get();
}

int Cy_AppletComp::CreateAppletWindow()
{
    DestroyAppletWindow();
    Cy_Window* root = RootWindowOf(*this);
    HWND rootHandle = root ? root->GetWindowHandle() : nullptr;
    DWORD style = 0;
    if (!enable)
        style |= WS_DISABLED;
    if (visible)
        style |= WS_VISIBLE;
    Cy_Rect rect;
    if (m_bPopupStyle) {
        if (canvas)
            (void)canvas->GetCanvasRect(rect, CY_COORD_ROOTWINDOW);
        const Cy_Point origin = ScreenOriginOf(root);
        rect.Offset(origin.x, origin.y);
        style |= WS_POPUP;
    } else {
        if (canvas)
            (void)canvas->GetCanvasRect(rect, CY_COORD_ABSOLUTE);
        style |= WS_CHILD;
    }
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    if (!window || window->Create(style, rect.left, rect.top, int(rect.Width()), int(rect.Height()), rootHandle) == 0)
        return 0;
    m_pAppletWindow = window;
    if (m_bPopupStyle) {
        (void)window->AttachObject(this);
        (void)window->ShowWindow(canvas && canvas->IsVisibleState() ? SW_SHOW : SW_HIDE);
    }
    TraceNoDisplay(rootHandle);
    return 1;
}

void Cy_AppletComp::DestroyAppletWindow()
{
    if (!m_pAppletWindow)
        return;
    const Cy_ObjectPtrT<Cy_Window> window = std::move(m_pAppletWindow);
    (void)window->DetachCanvas();
    window->Destroy();
}

void* Cy_AppletComp::GetAppletFrameParent()
{
    return GetAppletWindowHandle();
}

HWND Cy_AppletComp::GetAppletWindowHandle()
{
    if (IsDesign()) {
        Cy_Window* window = GetWindow();
        return window ? window->GetWindowHandle() : nullptr;
    }
    return m_pAppletWindow ? m_pAppletWindow->GetWindowHandle() : nullptr;
}

int32_t Cy_AppletComp::MoveCanvasPosition(const Cy_Rect& rect)
{
    if (!canvas)
        return 0;
    Cy_Rect placed = rect;
    Cy_Enum* type = position ? position->GetStyle() : nullptr;
    auto* form = dynamic_cast<Cy_Component*>(GetParentForm());
    if (type && type->GetCurValue() == kPositionFixed && form && form->canvas)
        placed.Offset(form->canvas->GetHScrollPos(), form->canvas->GetVScrollPos());
    (void)canvas->MovePosition(placed);
    return 0;
}

// --- placement ---------------------------------------------------------------------

bool Cy_AppletComp::GetAppletVisibleArea(Cy_Rect& area)
{
    Cy_AppletVisibleArea measured;
    (void)CyAppletGetVisibleArea(*this, measured, nullptr);
    const Cy_Point corner = Component2Screen(Cy_Point(measured.visibleBox.left, measured.visibleBox.top));
    area = Cy_Rect(corner.x, corner.y, int32_t(corner.x + measured.visibleBox.Width()),
                   int32_t(corner.y + measured.visibleBox.Height()));
    return measured.visibleBox.Width() > 0 && measured.visibleBox.Height() > 0;
}

void Cy_AppletComp::RepositionAppletWindow()
{
    if (!canvas || !m_pAppletWindow)
        return;
    Cy_Point origin(0, 0);
    if (m_bPopupStyle)
        origin = ScreenOriginOf(canvas->GetRootWindow());
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
    HRGN region = CreateRectRgn(client.left, client.top, client.right, client.bottom);
    Cy_AppletVisibleArea area;
    (void)CyAppletGetVisibleArea(*this, area, region);
    m_nHScrollPos = area.hScroll;
    m_nVScrollPos = area.vScroll;
    Cy_Rect target = area.target;
    // The region is cut in the root window's client coordinates; the
    // window's own start where the window is put.
    const Cy_Point windowCorner(target.left, target.top);
    target.Offset(origin.x, origin.y);

    const bool shown = canvas->IsVisibleState() != 0;
    UINT flags = SWP_NOZORDER;
    if (shown)
        flags |= SWP_SHOWWINDOW;
    if (m_bPopupStyle)
        flags |= SWP_NOACTIVATE;
    (void)m_pAppletWindow->SetWindowPos(nullptr, target.left, target.top, int(target.Width()), int(target.Height()),
                                        flags);
    if (!shown) {
        if (region)
            (void)DeleteObject(region);
        MoveFrameWith(m_pAppletCtrl.get(), m_pAppletWindow->GetWindowHandle(), false);
        return;
    }
    if (region) {
        (void)OffsetRgn(region, -windowCorner.x, -windowCorner.y);
        // The window owns a region it took.
        if (!SetWindowRgn(m_pAppletWindow->GetWindowHandle(), region, TRUE))
            (void)DeleteObject(region);
    } else {
        m_pAppletWindow->SetWindowRegion(area.visibleBox, 1);
    }
    MoveFrameWith(m_pAppletCtrl.get(), m_pAppletWindow->GetWindowHandle(), true);
}

// --- frame events ------------------------------------------------------------------

void Cy_AppletComp::HookFrameMoveEvents()
{
    Cy_FrameBase* root = WalkMoveFrames(GetBaseForm(), [this](Cy_FrameBase& frame) {
        Cy_EventObject* event = frame.GetEventObject(Cy_XString("onmove"));
        if (!event)
            event = frame.RequestEventObject(&Cy_Component::onmove, "onmove");
        // "show" hooks again: one handler per event.
        if (event && event->GetHandlers().FindHandler(this, MoveHandler()) < 0)
            (void)event->AddHandler(this, MoveHandler());
    });
    m_pRootFrame = root;
}

int32_t Cy_AppletComp::onmove(const Cy_Object*, Cy_Object*)
{
    (void)Cy_Component::MovePosition(GetRect());
    RepositionAppletWindow();
    return 0;
}

int32_t Cy_AppletComp::onsize(const Cy_Object*, Cy_Object*)
{
    RepositionAppletWindow();
    return 0;
}

// --- popup deactivation and teardown ------------------------------------------------

int Cy_AppletComp::OnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_Component* parent = GetParentComponent();
    if (!m_bPopupStyle || !m_pAppletWindow || !IsVisible() || !parent)
        return 0;
    // Activating another window of the form's own root window is no
    // deactivation as the form sees it.
    const CY_WINMSG_ACTIVATE_ARG* activation = ActivationOf(info);
    const Cy_Canvas* other = activation ? activation->otherCanvas : nullptr;
    Cy_Window* parentRoot = RootWindowOf(*parent);
    if (other && other->GetRootWindow() && other->GetRootWindow() == parentRoot)
        return 0;
    if (Cy_EventObject* event = parent->GetEventObject(Cy_XString("popupcomp.ondeactivate"))) {
        const Cy_ObjectPtrT<Cy_EventObject> held(event);
        (void)held->FireEvent(parent, info, 0);
    }
    return 0;
}

int32_t Cy_AppletComp::OnDestroyCanvas(Cy_Object* object)
{
    UnhookFrameMoveEvents(*this);
    if (m_pAppletCtrl) {
        if (!IsDesign() && m_pAppletCtrl->StopApplet() > 0)
            (void)m_pAppletCtrl->ReleaseVM();
        else if (m_pAppletCtrl->m_jApplet)
            // Loaded but never started (design mode, a failed start): its
            // registry record would outlive the component.
            (void)m_pAppletCtrl->UnloadApplet();
    }
    (void)Cy_Component::OnDestroyCanvas(object);
    return 0;
}

// --- design-time placeholder ------------------------------------------------------

int32_t Cy_AppletComp::OnDrawClient(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!painter)
        return -1;
    if (!IsDesign())
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Align* alignValue = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_Font* fontValue = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Margin* marginValue = CyStyleValueOf<Cy_Margin>(*this, margin, "margin");
    Cy_Padding* paddingValue = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");

    const Cy_Rect rect = Inset(client, marginValue);
    // The background first: the outline drawn after it stays visible.
    (void)DrawBackGround(painter, rect, back, gradient);
    (void)DrawBackGroundImage(painter, rect, back, 0);
    painter->DrawRectangle(Cy_Pen(Cy_Colorref(0, 0, 0, 255)),
                           Cy_Rect(rect.left, rect.top, rect.right - 1, rect.bottom - 1));
    const char* name = GetName();
    if (name && *name) {
        const Cy_VGFontInfo info = fontValue ? fontValue->GetFontInfo()
                                             : Cy_VGFontInfo(kPlaceholderFace, kPlaceholderSize, 0);
        const Cy_Colorref ink = colour ? colour->GetColorref() : Cy_Colorref(0, 0, 0, 255);
        const unsigned alignment = unsigned(alignValue ? alignValue->GetHAlign(kDefaultHAlign) : kDefaultHAlign) |
                                   unsigned(alignValue ? alignValue->GetVAlign(kDefaultVAlign) : kDefaultVAlign);
        painter->CyDrawText(info, ink, Normalized(Inset(rect, paddingValue)), Cy_XString(name), alignment,
                            kPlaceholderFormat, 0);
    }
    return 0;
}
