// The platform global's windows: the hidden platform window, which shows
// the start-up failure when a script exception reaches it (code 0x705)
// and hands device results (0x702) to their dispatchers, and the splash
// with its stage texts.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_SplashWindow.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

constexpr unsigned long kSplashStyle = 0x90001000;

// Receives messages for the platform global without being shown; codes other than the two handled
// here go to the base class.
class Cy_PlatformWindow : public Cy_Window {
public:
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        if (code == kMsgDataResult)
            return CyDispatchDeviceResult(p1, p2);
        if (code != kMsgLoadFailure)
            return Cy_Window::WindowMessageProc(code, p1, p2);
        // A parameter that is null or holds some other object fails the cast and the message is
        // ignored.
        if (auto* global = dynamic_cast<Cy_PlatformGlobal*>(p1.GetObject()))
            global->ShowStartupFailure();
        return 0;
    }
};

bool IsNone(const Cy_XString& setting)
{
    return setting.CompareNoCase(u"none") == 0;
}

}  // namespace

int Cy_PlatformGlobal::CreatePlatformWindow()
{
    if (m_platformWindow)
        return 0;
    m_platformWindow = new Cy_PlatformWindow;
    if (!m_platformWindow)
        return -1;
    // This reference is held until DestroyWindows releases it.
    m_platformWindow->AddRef();
    m_platformWindow->SetPlatformGlobal(this);
    if (!m_platformWindow->Create(Cy_Window::kStyleOverlapped, 0, 0, 100, 100, nullptr, 0))
        return -1;
    m_platformWindow->SetVisible(0);
    return 0;
}

// Every path returns 0, so a missing splash never counts as a start-up failure.
int Cy_PlatformGlobal::CreateSplashWindow()
{
    if (IsNone(m_splashImage)) {
        // Turning the picture off turns the stage texts off too, since SetLoadMessage tests this
        // setting.
        m_splashMessage.Set(u"none");
        return 0;
    }
    if (m_splashWindow)
        return 0;
    const Cy_XString picture = m_splashImage.IsEmpty() ? Cy_XString(u"DEFAULT_SPLASH") : m_splashImage;
    // Only the low four bits are compared: a mode of 0x11 gives 1 and so no parent, while 0x12
    // gives 2 and uses the host window.
    HWND parent = (m_embeddingMode & 0xF) == 1 ? nullptr : reinterpret_cast<HWND>(m_hostWindow);
    m_splashWindow = new Cy_SplashWindow;
    if (!m_splashWindow)
        return 0;
    m_splashWindow->AddRef();
    m_splashWindow->platformGlobal = this;
    m_splashWindow->Create(kSplashStyle, 0, 0, 0, 0, parent);
    m_splashWindow->SetImage(picture);
    return 0;
}

// Starts the closing only. The pointer and its reference stay until DestroyWindows, so other
// methods must test IsClosing as well as null.
void Cy_PlatformGlobal::CloseSplashWindow()
{
    if (m_splashWindow && !m_splashWindow->IsClosing())
        m_splashWindow->DestroySplash();
}

void Cy_PlatformGlobal::SetLoadMessage(const Cy_XString& text)
{
    if (m_splashWindow && !IsNone(m_splashMessage))
        m_splashWindow->SetLoadMessage(text);
}

void Cy_PlatformGlobal::SetLoadMessage(int resourceId)
{
    Cy_XString text;
    // A string that cannot be loaded leaves the current splash text in place.
    if (Cy_SystemUtil::LoadResourceString(reinterpret_cast<const void*>(&IsNone), resourceId, text) == 0)
        SetLoadMessage(text);
}

// Leaves the splash up with the failure text until the user clicks it. With no splash, or one
// already closing, nothing is shown.
void Cy_PlatformGlobal::ShowStartupFailure()
{
    if (!m_splashWindow || m_splashWindow->IsClosing())
        return;
    SetLoadMessage(112);
    m_splashWindow->SetClickToClose(1);
}

// Each window is destroyed before its reference is dropped, and the pointer is cleared so that a
// second call does nothing.
void Cy_PlatformGlobal::DestroyWindows()
{
    if (m_splashWindow) {
        m_splashWindow->DestroySplash();
        m_splashWindow->Release();
        m_splashWindow = nullptr;
    }
    if (m_platformWindow) {
        m_platformWindow->Destroy();
        m_platformWindow->Release();
        m_platformWindow = nullptr;
    }
}

}  // namespace lumrt
