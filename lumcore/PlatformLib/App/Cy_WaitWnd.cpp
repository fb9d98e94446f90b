// The wait window: loading its image, creating, showing and hiding the
// system window, painting the image and the status line, and the messages
// it takes for itself.
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationGIF.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/object/Cy_EventObject.h"
#include "platform/window/WinUser.h"

#include <strings.h>

CY_IMPLEMENT_TYPE(Cy_WaitWnd, Cy_Window, "WaitWnd")

namespace {

// Popup, disabled (input never reaches a form through it), layered, and
// giving up the capture when the focus leaves.
constexpr DWORD kCreateFlags = 0x88001020u;
// Shown without activation, size, place or z-order change; raised to
// top-most without activation.
constexpr UINT kShowFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                            SWP_NOOWNERZORDER;
constexpr UINT kRaiseFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
static_assert(kShowFlags == 0x257 && kRaiseFlags == 0x213);

constexpr int kSplashResource = 21013;
constexpr int kWaitImageResource = 21014;
constexpr int kCatalogueResource = 21000;
constexpr uint32_t kStoppedByEscape = 0x80010049u;
constexpr int kArrowCursor = 0x7F00;
// An image file larger than this is not read: no wait image needs it,
// and the whole file would be held while it decodes.
constexpr int32_t kMaxImageFileBytes = 64 << 20;

// The status line: the colour bytes blue, green, red, alpha; the text sits
// centred at the bottom, 8 pixels up, wrapping as the painter's multi-line
// mode 64 does.
constexpr Cy_Colorref kStatusColour(0, 0, 0, 64);
constexpr unsigned kStatusAlign = 4 | 2;
constexpr unsigned kStatusFlags = 0x40;
constexpr int kStatusBottomInset = 8;

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYDOWN && message <= 264; }
bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= 525; }

Cy_Component* AsComponent(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object) : nullptr;
}

bool ReadImageBytes(const Cy_XString& name, Cy_Buffer& bytes)
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (strcasecmp(text, "DEFAULT_SPLASH") == 0)
        return Cy_SystemUtil::LoadResourceBuffer(nullptr, kSplashResource, "DEFAULT_SPLASH", bytes) == 1;
    if (strcasecmp(text, "DEFAULT_WAITIMAGE") == 0)
        return Cy_SystemUtil::LoadResourceBuffer(nullptr, kWaitImageResource, "DEFAULT_WAITIMAGE", bytes) == 1;
    const int32_t size = Cy_File::GetFileSize(text);
    if (size <= 0 || size > kMaxImageFileBytes)
        return false;
    return Cy_File::ReadFile(text, bytes) > 0;
}

}  // namespace

Cy_WaitWnd::Cy_WaitWnd() : m_animation(std::make_unique<Cy_AnimationGIF>())
{
    if (auto* toolWindow = new Cy_Boolean()) {
        toolWindow->Init(0);
        toolWindow->AddRef();
        GetExtensionSlots()[0] = toolWindow;
    }
    GetExtensionSlots()[3] = nullptr;
}

Cy_WaitWnd::~Cy_WaitWnd()
{
    // The player goes first: it must not reach the image or this window
    // once they are on their way out.
    m_animation.reset();
    ReleaseImage();
}

const char* Cy_WaitWnd::GetTypeName() const { return _TypeName(); }

uint32_t Cy_WaitWnd::GetStageTextCode(uint32_t stage)
{
    switch (stage) {
    case CY_WAITWND_STAGE_START: return 0x00010016;
    case CY_WAITWND_STAGE_PROXY: return 0x00010017;
    case CY_WAITWND_STAGE_UPDATE: return 0x00010018;
    case CY_WAITWND_STAGE_DOWNLOAD: return 0x00010019;
    default: return 0;
    }
}

int32_t* Cy_WaitWnd::WaitState() { return static_cast<int32_t*>(GetExtensionSlots()[2]); }

int Cy_WaitWnd::GetCurrentFrame() const
{
    return m_frameCount >= 2 && m_animation ? m_animation->GetCurrentIdx() : 0;
}

// --- creation --------------------------------------------------------------------

int32_t Cy_WaitWnd::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    m_owner = parent;
    if (parent && parent->IsInstanceOf("FormBase"))
        if (Cy_PlatformGlobal* global = static_cast<Cy_Component*>(parent)->GetPlatformGlobal())
            SetPlatformGlobal(global);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

bool Cy_WaitWnd::LoadImage()
{
    if (m_imageName.IsEmpty())
        return false;
    Cy_Buffer bytes;
    if (!ReadImageBytes(m_imageName, bytes))
        return false;
    Cy_ImageObjectPtr image(new Cy_ImageObject());
    if (!image || !image->SetImageBuffer(bytes))
        return false;
    void* frames = image->GetLoadedImage();
    int width = 0;
    int height = 0;
    if (!frames || Cy_Painter::GetImageSize(frames, &width, &height, 0) < 0 || width <= 0 || height <= 0)
        return false;
    m_image = image;
    m_imageWidth = width;
    m_imageHeight = height;
    m_frameCount = int32_t(Cy_Painter::GetImageFrameCount(frames));
    return true;
}

Cy_Window* Cy_WaitWnd::OwnerRootWindow() const
{
    Cy_Component* owner = AsComponent(m_owner);
    Cy_Canvas* canvas = owner ? owner->GetComponentCanvas() : nullptr;
    return canvas ? canvas->GetRootWindow() : nullptr;
}

int32_t Cy_WaitWnd::OnCreated()
{
    if (GetWindowHandle())
        return 0;
    if (!LoadImage())
        return -1;
    Cy_Window* parentWindow = OwnerRootWindow();
    const auto* toolFlag = static_cast<const Cy_Boolean*>(GetExtensionSlots()[0]);
    const bool toolWindow = !parentWindow && toolFlag && toolFlag->GetValue().ToBoolean();
    if (Create(kCreateFlags, 0, 0, m_imageWidth, m_imageHeight, parentWindow ? parentWindow->GetWindowHandle()
                                                                              : nullptr) != 1) {
        ReleaseImage();
        return -1;
    }
    if (toolWindow) {
        // Before it is first shown, so it never gets a taskbar button.
        HWND hwnd = GetWindowHandle();
        const LONG style = GetWindowLongW(hwnd, GWL_EXSTYLE);
        SetWindowLongW(hwnd, GWL_EXSTYLE, LONG((DWORD(style) & ~DWORD(WS_EX_APPWINDOW)) | WS_EX_TOOLWINDOW));
    }
    CentreWindow();
    if (m_showOnCreate == 1) {
        GetExtensionSlots()[3] = nullptr;
        ShowNow();
    }
    Cy_Buffer catalogue;
    if (Cy_SystemUtil::LoadResourceBuffer(nullptr, kCatalogueResource, "DEFAULT_ERR", catalogue) == 1)
        (void)m_errorAgent.Init(Cy_XString(), catalogue);
    return 0;
}

void Cy_WaitWnd::CentreWindow()
{
    Cy_Rect outer;
    if (Cy_Window* parent = OwnerRootWindow())
        (void)parent->GetWindowRect(outer);
    else
        Cy_WindowUtil::GetScreenSize(nullptr, outer);
    int x = 0;
    int y = 0;
    (void)Cy_SystemUtil::GetCenterPos(outer, Cy_Rect(0, 0, m_imageWidth, m_imageHeight), x, y);
    MoveWindow(x, y);
}

void Cy_WaitWnd::ShowNow()
{
    ::SetWindowPos(GetWindowHandle(), HWND_TOPMOST, 0, 0, 0, 0, kShowFlags);
    InvalidateWindow();
    UpdateWindow();
}

void Cy_WaitWnd::ReleaseImage()
{
    m_animationPrepared = 0;
    m_image.Release();
}

void Cy_WaitWnd::Destroy()
{
    if (!GetWindowHandle())
        return;
    if (m_animation) {
        (void)m_animation->StopAnigif();
        (void)m_animation->SetAnigifInfo(this, Cy_ImageObjectPtr(), 0);
    }
    ReleaseImage();
    Cy_Window::Destroy();
}

// --- showing and hiding ----------------------------------------------------------

int Cy_WaitWnd::SetVisible(int visible)
{
    if (!GetWindowHandle())
        return 1;
    if (!visible) {
        (void)ReleaseCapture();
        // A window hidden before it was ever shown here saved no cursor;
        // setting none would take the pointer's shape away.
        if (m_savedCursor)
            Cy_Window::SetCursor(m_savedCursor);
        if (m_animation)
            (void)m_animation->StopAnigif();
        GiveCaptureBackToPopup();
        return Cy_Window::SetVisible(0);
    }
    Cy_FocusState* focus = Cy_FocusStateOf(GetPlatformGlobal());
    GetExtensionSlots()[3] = focus ? focus->GetGlobalFocusedWindow() : nullptr;
    m_savedCursor = Cy_Window::GetCursor();
    CentreWindow();
    int shown = 0;
    if (!IsVisible()) {
        ShowNow();
        shown = 1;
    }
    (void)SetCursor(kArrowCursor);
    (void)ReservedMethod(2, nullptr, 0, nullptr);
    if (m_animation && m_frameCount >= 2) {
        const uint32_t delay = Cy_Painter::GetImageFrameDelayTime(m_image ? m_image->GetLoadedImage() : nullptr, 0);
        (void)m_animation->StartAnigif(-1, delay > 0 ? int(delay) : 100);
    }
    return shown;
}

void Cy_WaitWnd::GiveCaptureBackToPopup()
{
    Cy_FocusState* focus = Cy_FocusStateOf(GetPlatformGlobal());
    Cy_Canvas* focused = focus ? focus->GetGlobalFocusedWindow() : nullptr;
    // Only the canvas that still has the focus is known to be alive.
    if (!focused || focused != GetExtensionSlots()[3])
        return;
    Cy_Component* component = focused->GetComponent();
    if (component && component->IsControl())
        if (Cy_Component* owner = component->GetParentComponent())
            component = owner;
    if (!component)
        return;
    for (int i = 0; i < component->GetControlCount(); ++i) {
        Cy_Object* control = component->GetControl(i);
        if (!control || !control->IsInstanceOf(Cy_PopupComponent::_TypeCode()))
            continue;
        auto* popup = static_cast<Cy_PopupComponent*>(control);
        if (popup->IsVisible() && popup->IsPopup()) {
            if (Cy_Canvas* canvas = component->GetComponentCanvas())
                (void)canvas->SetCapture();
            return;
        }
    }
}

// --- painting --------------------------------------------------------------------

int32_t Cy_WaitWnd::OnPaint(Cy_Painter& painter)
{
    void* frames = m_image ? m_image->GetLoadedImage() : nullptr;
    if (frames) {
        if (m_frameCount >= 2 && !m_animationPrepared && m_animation) {
            m_animationPrepared = 1;
            (void)m_animation->SetAnigifInfo(this, m_image, -1);
        }
        painter.DrawImage(Cy_Rect(0, 0, m_imageWidth, m_imageHeight), frames, 0, 0, uint32_t(GetCurrentFrame()));
    }
    if (!m_statusText.IsEmpty()) {
        Cy_Rect client;
        (void)GetClientRect(client);
        client.bottom -= kStatusBottomInset;
        painter.CyDrawText(Cy_VGFontInfo(), kStatusColour, client, m_statusText, kStatusAlign, kStatusFlags, 0);
    }
    return 0;
}

// --- messages --------------------------------------------------------------------

void Cy_WaitWnd::SetStatus(uint32_t textCode)
{
    Cy_XString text;
    int level = 0;
    (void)m_errorAgent.GetMsg(int32_t(textCode), text, level);
    m_statusText = text;
    InvalidateWindow();
    UpdateWindow();
}

// In this order:
//   show-window, parent opening, while slot 1 is true -> hide pending
//   position changed while hide pending -> hide unless the GIF thread has
//       work; the wait state goes to 0
//   3093-3096 -> the stage's catalogue text as status line (handled)
//   keyboard (256-264) and mouse (512-525) -> swallowed, Esc first stops
//       the owner form's transactions (handled)
//   activation -> top-most while active, behind the parent when not
int32_t Cy_WaitWnd::ProcessMessageMap(void* message, int& handled)
{
    handled = 0;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record)
        return 0;
    auto* hideWithParent = static_cast<Cy_Boolean*>(GetExtensionSlots()[1]);
    if (record->message == WM_SHOWWINDOW && record->lParam == SW_PARENTOPENING && hideWithParent &&
        hideWithParent->GetValue().ToBoolean()) {
        hideWithParent->Init(0);
        m_hidePending = 1;
        return 0;
    }
    if (record->message == WM_WINDOWPOSCHANGED && m_hidePending) {
        // Cleared first: hiding moves the window again.
        m_hidePending = 0;
        if (!Cy_AnimationGIFThread::Get().IsRunning())
            (void)ShowWindow(SW_HIDE);
        if (int32_t* state = WaitState())
            *state = 0;
        return 0;
    }
    if (const uint32_t textCode = GetStageTextCode(record->code)) {
        SetStatus(textCode);
        handled = 1;
        return 0;
    }
    if (IsKeyboardMessage(record->message) || IsMouseMessage(record->message)) {
        if (record->message == WM_KEYDOWN && record->wParam == VK_ESCAPE)
            StopOwnerTransactions();
        handled = 1;
        return 0;
    }
    if (record->message == WM_ACTIVATE)
        (void)ReservedMethod(LOWORD(record->wParam) != WA_INACTIVE ? 2 : 3, nullptr, 0, nullptr);
    return 0;
}

void Cy_WaitWnd::StopOwnerTransactions()
{
    if (!m_owner || !m_owner->IsInstanceOf("FormBase"))
        return;
    Cy_ObjectPtrT<Cy_Component> form(static_cast<Cy_Component*>(m_owner));
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(form->GetPlatformGlobal());
    if (!global)
        return;
    Cy_ObjectPtrT<Cy_ApplicationObject> application(global->GetApplication());
    Cy_EventObject* onerror =
        application ? application->GetEventObject(Cy_ApplicationObject::kOnError, 0) : nullptr;
    if (onerror && onerror->GetHandlerCount() > 0) {
        // The text is the catalogue's alone: no source file or line of the
        // engine goes to the application.
        const Cy_XString text = global->GetErrorMsg(kStoppedByEscape, this, nullptr, 0, {});
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info(new Cy_ErrorEventInfo());
        if (info) {
            info->SetClassObjectBase(Cy_ErrorEventInfo::GetClassObject());
            info->SetErrorObject(application.Get());
            info->SetErrorCode(int32_t(kStoppedByEscape));
            info->SetErrorMsg(text);
            if (onerror->FireEvent(application.Get(), info.Get(), 0) == 1)
                return;
        }
    }
    global->Stop(form.Get(), 1);
}
