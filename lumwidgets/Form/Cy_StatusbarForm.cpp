// The status bar's class, its script surface as rows, its creation with
// the progress bar and the zoom selector, its style values, its input and the size grip's hit
// test. Layout and painting are in Cy_StatusbarFormPaint.cpp, the busy
// indicator in Cy_StatusbarFormBusy.cpp, the zoom selector in
// Cy_StatusbarZoom.cpp.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Form/Cy_BarWindow.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>

// Publishes the bar's script properties and methods, creates and tears down its two child
// controls, holds its style values and answers mouse, focus and size-grip input. OnCreate takes in
// the frame and the rectangle, OnCreateSubCanvas makes the children, and OnCreated completes
// whichever of them exist. The style accessors funnel into one get and one set helper over value
// objects made on demand. The grip picture held there sizes the rectangle that both the script hit
// test and OnNcHittest use. The destructor, OnDestroy and OnDestroySubCanvas each stop the busy
// thread before releasing anything, and stopping it twice is harmless.
CY_IMPLEMENT_WIDGET_CLASS(Cy_StatusbarForm, Cy_FormBase, 0, 1)

namespace {

using namespace cy_widget_style_rows;

constexpr int32_t kSubObjectType = 100;
constexpr int32_t kCategorySubObject = 20;
constexpr uint32_t kSubObjectRow = 0x4020;
constexpr uint32_t kHiddenStyleRow = 0x28;
// The progress bar's canvas: an internal part of the bar.
constexpr int kPartCanvas = 0x2000;
// A result of this tag asks only to read the style: nothing is made.
constexpr uint8_t kPeekTag = 66;
// The bottom-right sizing border, as a hit test answers it.
constexpr int32_t kHitBottomRight = 17;

// The scalar style rows differ just in getter, name, flags and help text; the type name, the
// default text "1" and the unit table are fixed here so that they cannot drift apart.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO ScalarRow(const char* name, uint32_t flags, const char* help)
{
    return Row<Getter>(name, flags, 0, "Scalar", "1", kCategoryStyle, help, 1, &g_Unit_Size);
}

}  // namespace

// The array sizes are written both here and at the definitions. The 11 properties are one picture,
// two child controls and eight scalars. A row too many fails to compile, but a size raised without
// a row leaves a zeroed entry at the end, so change both places together with the rows.
template <>
struct Cy_ScriptTable<Cy_StatusbarForm> {
    static const _MAP_OBJPROP_INFO properties[11];
    static const _MAP_OBJMETHOD_INFO methods[4];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[1];
};

// Being constexpr, the rows are built at compile time and do not depend on the order in which
// static objects are initialized. The two "gab" rows carry their own flag value, unlike the "gap"
// rows whose value they share.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_StatusbarForm>::properties[11] = {
    Row<&Cy_StatusbarForm::get_gripimage, &Cy_StatusbarForm::set_gripimage>(
        "gripimage", kStyleRow, 7, "Picture", "", kCategoryStyle, "gripimage Property", 1),
    Row<&Cy_StatusbarForm::get_progressbar>("progressbar", kSubObjectRow, kSubObjectType, "", "", kCategorySubObject,
                                            "progressbar Property", 1),
    Row<&Cy_StatusbarForm::get_zoomcombo>("zoomcombo", kSubObjectRow, kSubObjectType, "", "", kCategorySubObject,
                                          "zoomcombo Property", 1),
    ScalarRow<&Cy_StatusbarForm::get_progressbarwidth>("progressbarwidth", kStyleRow, "progressbarwidth Property"),
    ScalarRow<&Cy_StatusbarForm::get_progressbarheight>("progressbarheight", kStyleRow, "progressbarheight Property"),
    ScalarRow<&Cy_StatusbarForm::get_progressbargab>("progressbargab", kHiddenStyleRow, "progressbargab Property"),
    ScalarRow<&Cy_StatusbarForm::get_progressbargap>("progressbargap", kStyleRow, "progressbargap Property"),
    ScalarRow<&Cy_StatusbarForm::get_zoomcombowidth>("zoomcombowidth", kStyleRow, "zoomcombowidth Property"),
    ScalarRow<&Cy_StatusbarForm::get_zoomcomboheight>("zoomcomboheight", kStyleRow, "zoomcomboheight Property"),
    ScalarRow<&Cy_StatusbarForm::get_zoomcombogab>("zoomcombogab", kHiddenStyleRow, "zoomcombogab Property"),
    ScalarRow<&Cy_StatusbarForm::get_zoomcombogap>("zoomcombogap", kStyleRow, "zoomcombogap Property"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_StatusbarForm>::methods[4] = {
    CyMethodRow<&Cy_StatusbarForm::method_startprogress>("startprogress", "startprogress()", 1, 0, 0, 0x0),
    CyMethodRow<&Cy_StatusbarForm::method_endprogress>("endprogress", "endprogress()", 1, 0, 0, 0x0),
    CyMethodRow<&Cy_StatusbarForm::method_refreshZoomCombo>("refreshZoomCombo", "refreshZoomCombo()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_StatusbarForm::method_hitTestOnGripImage>("hitTestOnGripImage", "hitTestOnGripImage(nX, nY)", 0,
                                                              2, 0, 0x80),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_StatusbarForm>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

// With nothing but the end row, the class adds no pseudo classes of its own.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_StatusbarForm>::pseudo[1] = {
    cy_pseudo_rows::kEnd,
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_StatusbarForm, Cy_FormBase, Cy_ScriptTable<Cy_StatusbarForm>::properties,
                         Cy_ScriptTable<Cy_StatusbarForm>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_StatusbarForm, Cy_ScriptTable<Cy_StatusbarForm>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_StatusbarForm, Cy_ScriptTable<Cy_StatusbarForm>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_StatusbarForm::Cy_StatusbarForm() = default;

// The thread runs a member function of this object, so it has to be joined while the members still
// exist; a std::thread destroyed while joinable would also terminate the process. Inside a
// destructor the OnDestroy call resolves to this class's version, never to one in a derived class.
Cy_StatusbarForm::~Cy_StatusbarForm()
{
    StopBusyThread();
    DestroyComponentCanvas(this);
    OnDestroy();
}

int32_t Cy_StatusbarForm::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The count must be exactly five, not at least five: a frame followed by left, top, width and
    // height. Anything else refuses creation with -1 before any state has been changed.
    if (!args || argc != 5)
        return -1;
    Cy_Object* frame = args[0].ToObject();
    if (!frame || !frame->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        return -1;
    auto* owner = static_cast<Cy_FrameBase*>(frame);
    // The owner frame and the platform global are set before the base creation runs. The busy
    // indicator later finds its message window through that platform global, and the grip code
    // finds the frame through the owner field.
    SetOwnerFrame(owner);
    SetPlatformGlobal(owner->GetPlatformGlobal());
    const int32_t left = args[1].ToInt32(), top = args[2].ToInt32();
    const int32_t width = args[3].ToInt32(), height = args[4].ToInt32();
    // Width and height become right and bottom edges: left 10 with width 200 gives right 210. The
    // sum is taken in 64 bits because a signed 32-bit overflow would be undefined behaviour.
    if (position)
        position->Init(Cy_Rect(left, top, int32_t(int64_t(left) + width), int32_t(int64_t(top) + height)));
    // The five arguments are used up here, so the base gets none.
    return Cy_FormBase::OnCreate(parent, node, nullptr, 0);
}

int32_t Cy_StatusbarForm::OnCreated()
{
    // Either child may be missing, since a failed creation leaves its member null without failing
    // the bar. Both are completed before the zoom setup, which works with the combo.
    if (m_progressBar) {
        (void)m_progressBar->OnCreated();
        (void)m_progressBar->SetTransparentHittest(1);
    }
    if (m_zoomCombo)
        (void)m_zoomCombo->OnCreated();
    SetUpZoom();
    return Cy_FormBase::OnCreated();
}

// The busy thread goes first: nothing it may still post may find the bar
// half gone.
void Cy_StatusbarForm::OnDestroy()
{
    StopBusyThread();
    // Clearing the form window after destroying it lets a second pass, such as the destructor's
    // after an earlier OnDestroy, skip this block.
    if (GetFormWindow()) {
        cy_bar_window::Destroy(*this);
        SetFormWindow(nullptr);
    }
    m_gripimage.Destroy();
    DestroyZoom();
    Cy_FormBase::OnDestroy();
}

// The canvas takes its rectangle from the position set in OnCreate. Null tells the caller that no
// canvas was made.
Cy_Canvas* Cy_StatusbarForm::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    if (CreateCanvas(owner, parentCanvas, form, GetRect(), CY_CANVASPOS_NONCLIENT, CY_CANVAS_FOCUSACCEPT) != 0)
        return nullptr;
    return canvas.Get();
}

// The requested style and coordinates are ignored; just the parent is passed on, with the bar
// itself as the source of everything else.
Cy_Window* Cy_StatusbarForm::CreateFormWindow(uint32_t, int, int, int, int, Cy_Window* parent)
{
    return cy_bar_window::Create(*this, parent);
}

// Answers 0 even when a child could not be made, so the bar still comes up without it.
int32_t Cy_StatusbarForm::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    CreateProgressBar(container);
    CreateZoomCombo(container);
    return 0;
}

void Cy_StatusbarForm::CreateProgressBar(Cy_Canvas* container)
{
    Cy_ClassObjectBase* barClass = Cy_ProgressBar::GetClassObject();
    // Holds the new object for the length of this function, which covers the early returns as well
    // as the handover to the member at the end.
    Cy_ObjectPtr made(barClass ? barClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_ProgressBar::_TypeCode()))
        return;
    auto* bar = static_cast<Cy_ProgressBar*>(made.Get());
    bar->SetName("progressbar");
    bar->SetStyleUseType(2);
    (void)bar->OnCreate(this, nullptr, nullptr, 0);
    // The canvas is the last step that can fail. The bar is added as a control and stored in
    // m_progressBar after it, so other code sees either null or a bar with a canvas; on failure
    // the creation is undone by hand.
    if (bar->CreateCanvas(bar, container, this, Cy_Rect(0, 0, 23, 23), 0, kPartCanvas) != 0) {
        bar->OnDestroy();
        bar->SetParentObject(nullptr);
        return;
    }
    (void)AddControl(bar);
    m_progressBar = bar;
}

int32_t Cy_StatusbarForm::OnDestroySubCanvas(Cy_Object*)
{
    StopBusyThread();
    // The local pointer keeps the bar alive through the whole block. The member is released first,
    // so code that runs during the removal and asks for the progress bar finds null instead of a
    // half-destroyed one. The combo below is handled the same way.
    if (const Cy_ObjectPtrT<Cy_ProgressBar> bar = m_progressBar) {
        m_progressBar.Release();
        (void)DelControl(bar.Get());
        bar->OnDestroy();
        bar->SetParentObject(nullptr);
    }
    if (const Cy_ObjectPtrT<Cy_Combo> combo = m_zoomCombo) {
        // The call takes no combo argument and so depends on the member; it has to come before the
        // release on the next line.
        ListenToZoomCombo(false);
        m_zoomCombo.Release();
        (void)DelControl(combo.Get());
        combo->OnDestroy();
        combo->SetParentObject(nullptr);
    }
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_StatusbarForm::HeldStyleValue(Cy_StyleProperty& holder, bool picture)
{
    // Creates the value at most once per holder: a filled holder returns its object, an empty one
    // gets a Cy_Picture or a Cy_Scalar according to the flag. The flag must therefore match the
    // type that readers of this holder expect.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = picture ? static_cast<Cy_PropertyValue_Interface*>(new Cy_Picture(this))
                                                : static_cast<Cy_PropertyValue_Interface*>(new Cy_Scalar(this));
    return holder.InitNewObject(this, value);
}

int32_t Cy_StatusbarForm::GetStyleSlot(Cy_StyleProperty& holder, bool picture, Cy_Variant& out)
{
    // The tag of out is an input here, read before SetObject overwrites it. A filled holder gives
    // its object; an empty one read with the peek tag gives whatever the empty holder holds; any
    // other read of an empty holder creates the value. A plain script read can thus change state.
    out.SetObject(holder.IsNotNull() || out.GetTag() == kPeekTag ? holder.GetObject() : HeldStyleValue(holder, picture),
                  0);
    return 0;
}

int32_t Cy_StatusbarForm::SetStyleSlot(Cy_StyleProperty& holder, bool picture, const Cy_Variant& value)
{
    // The value object is made through the callback, so creation is left to the write helper,
    // which calls it when it needs an object. The redraw follows every write, including one that
    // stores the same value.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, picture); });
    Redraw(1);
    return 0;
}

#define CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(name, holder, picture)                                                 \
    int32_t Cy_StatusbarForm::get_##name(Cy_Variant& out) { return GetStyleSlot(holder, picture, out); }          \
    int32_t Cy_StatusbarForm::set_##name(const Cy_Variant& value) { return SetStyleSlot(holder, picture, value); }
// The third argument picks the value type: true for a picture, false for a scalar. Two names may
// share a holder: a write to progressbargab lands in m_progressbargap, so a later read of
// progressbargap returns the same object.
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(gripimage, m_gripimage, true)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(progressbarwidth, m_progressbarwidth, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(progressbarheight, m_progressbarheight, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(progressbargap, m_progressbargap, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(progressbargab, m_progressbargap, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(zoomcombowidth, m_zoomcombowidth, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(zoomcomboheight, m_zoomcomboheight, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(zoomcombogap, m_zoomcombogap, false)
CY_DEFINE_STATUSBAR_STYLE_ACCESSORS(zoomcombogab, m_zoomcombogap, false)
#undef CY_DEFINE_STATUSBAR_STYLE_ACCESSORS

int32_t Cy_StatusbarForm::get_progressbar(Cy_Variant& out)
{
    out.SetObject(m_progressBar.Get(), 0);
    return 0;
}

int32_t Cy_StatusbarForm::get_zoomcombo(Cy_Variant& out)
{
    out.SetObject(m_zoomCombo.Get(), 0);
    return 0;
}

// --- the size grip -----------------------------------------------------------------------------

Cy_Picture* Cy_StatusbarForm::GripPicture()
{
    auto* picture = CyStyleValueOf<Cy_Picture>(*this, m_gripimage, "gripimage");
    return cy_widget_draw::DecodedImage(picture) ? picture : nullptr;
}

void* Cy_StatusbarForm::GripImage(int& width, int& height)
{
    width = height = 0;
    void* image = cy_widget_draw::DecodedImage(GripPicture());
    // An image whose size cannot be read is still returned, but as 0 by 0, which gives the hit
    // test an empty rectangle.
    if (image && Cy_Painter::GetImageSize(image, &width, &height, 0) < 0)
        width = height = 0;
    return image;
}

int32_t Cy_StatusbarForm::method_hitTestOnGripImage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 2)
        return 0;
    // False is stored before the lookups, so a missing frame, grip image or frame window answers
    // "not on the grip" instead of leaving an old result.
    result.SetBoolean(0);
    Cy_FrameBase* frame = GetOwnerFrameField();
    int width = 0, height = 0;
    void* image = frame ? GripImage(width, height) : nullptr;
    Cy_Window* window = frame && image ? frame->GetFrameWindow() : nullptr;
    if (!window)
        return 0;
    Cy_Rect grip;
    (void)GetCanvasRect(grip, CY_COORD_ROOTWINDOW);
    // The grip is the image's size measured back from the bar's bottom-right corner. With the
    // corner at (800, 600) and a 16 by 16 image it spans (784, 584) to (800, 600) in the root
    // window; with that window's client origin at (100, 50) on screen, this becomes (884, 634) to
    // (900, 650).
    Cy_Point topLeft(grip.right - width, grip.bottom - height), bottomRight(grip.right, grip.bottom);
    (void)window->ClientToScreen(topLeft);
    (void)window->ClientToScreen(bottomRight);
    // Taking the minimum and maximum keeps the rectangle ordered even if the mapping to the screen
    // reverses an axis.
    const Cy_Rect onScreen(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                           std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y));
    const int x = args[0].Deref().ToInt32(), y = args[1].Deref().ToInt32();
    // Left and top are inside, right and bottom outside: in the example above x = 899 hits and x =
    // 900 does not. An empty rectangle therefore never hits.
    result.SetBoolean(x >= onScreen.left && x < onScreen.right && y >= onScreen.top && y < onScreen.bottom ? 1 : 0);
    return 0;
}

// The cursor field is not touched: left at -9, the cursor follows the hit
// code, and 17 shows the diagonal sizing cursor.
int Cy_StatusbarForm::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!record)
        return 0;
    // A bar with a window of its own has its hit test answered entirely by the bar window code;
    // the rest serves a bar drawn within the frame's window.
    if (GetFormWindow())
        return cy_bar_window::HitTestOwnWindow(*this, info);
    Cy_FrameBase* frame = GetOwnerFrameField();
    int answer = 0;
    record->result = -1;
    if (frame && frame->GetWindow() && frame->IsResizable()) {
        // The macros sign-extend each 16-bit half, so points on a monitor left of or above the
        // primary one stay negative: a low word of 0xFFF6 gives x = -10. The point is in screen
        // coordinates, as the grip test expects.
        Cy_Variant point[2] = {Cy_Variant(int32_t(GET_X_LPARAM(record->lParam))),
                               Cy_Variant(int32_t(GET_Y_LPARAM(record->lParam)))};
        Cy_Variant onGrip;
        (void)method_hitTestOnGripImage(point, 2, onGrip);
        if (onGrip.ToBoolean()) {
            record->result = kHitBottomRight;
            answer = 1;
        }
    }
    // The field mirrors the result in both cases: -1 with answer 0 off the grip, 17 with answer 1
    // on it.
    ncHitTest = int32_t(record->result);
    return answer;
}

// --- mouse, keys and focus ----------------------------------------------------------------------

int Cy_StatusbarForm::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    // Capture is taken just for a press on the bar's own canvas, so a press aimed at a child's
    // canvas does not take the mouse away from that child.
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && target && target == canvas.Get() && CheckKeyStatus(1, 0))
        (void)SetCapture();
    return 0;
}

int Cy_StatusbarForm::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // Capture held by another canvas is left alone.
    if (canvas && GetCapture() == canvas.Get()) {
        CyDebugMsg("!!!!Cy_StatusbarForm::OnLButtonUp ReleaseCapture !\n");
        (void)ReleaseCapture();
    }
    return 1;
}

// Windows sends a double click in place of the second button-down, so capture is taken here too;
// the button-up that follows gives it back.
int Cy_StatusbarForm::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetCapture();
    return 1;
}

int Cy_StatusbarForm::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    // Skipped while the bar holds the capture and no left button is reported. Otherwise it runs on
    // every move, not just on entry: the first move after a leave records left then entered, and
    // from the second move on both fields say entered.
    if (!canvas || GetCapture() != canvas.Get() || (mouse && (mouse->buttons & CY_MOUSE_LBUTTON))) {
        m_previousMouseStatus = m_mouseStatus;
        m_mouseStatus = CY_STATUS_MOUSE_ENTERED;
        const Cy_ObjectPtrT<Cy_MouseEventInfo> event(
            new Cy_MouseEventInfo(info ? info->GetMessageArgument() : nullptr));
        const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(event.Get());
        (void)onchange_mousestatus(event.Get());
    }
    Cy_FrameBase* frame = GetOwnerFrameField();
    // This serves a frame without a window. A frame that has one gets its sizing cursor through
    // OnNcHittest, which in turn requires that window, so the two paths do not overlap.
    if (frame && !frame->GetWindow() && mouse) {
        Cy_Point point(mouse->x, mouse->y);
        (void)frame->SetGrabCursor(point);
    }
    return 1;
}

// The notification carries no event object on leaving, so an override of onchange_mousestatus must
// accept null.
int Cy_StatusbarForm::OnMouseLeave(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    m_previousMouseStatus = m_mouseStatus;
    m_mouseStatus = CY_STATUS_MOUSE_LEFT;
    (void)onchange_mousestatus(nullptr);
    return 1;
}

// Works from the focusStatus field and ignores its argument, so callers must set the field first,
// as OnSetFocus and OnKillFocus do. Gaining focus is reported to accessibility, losing it is not,
// and any other status changes nothing.
int32_t Cy_StatusbarForm::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(CY_STATUS_FOCUSED);
        ReportAccessibleEvent(0x8005, 0);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        ApplyPseudoClass(0);
    }
    return 0;
}

void Cy_StatusbarForm::OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    previousFocusStatus = focusStatus;
    focusStatus = CY_STATUS_FOCUSED;
    (void)onchange_focus(info);
}

void Cy_StatusbarForm::OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    previousFocusStatus = focusStatus;
    focusStatus = CY_STATUS_UNFOCUSED;
    (void)onchange_focus(info);
}
