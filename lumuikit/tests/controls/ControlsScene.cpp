// The kit control tests' parent window and input helpers.
#include "ControlsScene.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <cstdlib>

namespace controls_scene {

// Gives the tests a parent window that records what its children send, and input helpers that go
// through the headless layer and the message queue as real input would. The helpers take client
// points, turn them into screen points, inject the input and pump until the queue is empty, so the
// results can be checked on return. Picture paints what is pending before it copies the image that
// PixelAt and Holds read. SceneTest resets the layer around each test.
SceneParent::SceneParent(int width, int height)
{
    LumRegisterControlClasses();
    CreateEx(0, nullptr, u"Scene", WS_POPUP | WS_VISIBLE, 40, 40, width, height, nullptr, nullptr);
}

// Destroys the window here, while the log, the answers and this class's WindowProc still exist for
// the messages that brings. A test may have destroyed it already.
SceneParent::~SceneParent()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// Commands and notifications are logged and still go on to CWnd; an answered message is logged and
// stops here. An entry in answers for a command, notification, paint or erase message is never
// looked up.
LRESULT SceneParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        heard.push_back({message, wParam, lParam, HIWORD(wParam), LOWORD(wParam)});
    } else if (message == WM_NOTIFY) {
        const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // The header is the sender's and good only during the call, so code and id are copied out;
        // the logged lParam must not be followed later.
        heard.push_back({message, wParam, lParam, hdr->code, static_cast<UINT>(hdr->idFrom)});
    } else if (message == WM_PAINT) {
        // A dialog's face under the controls.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return 0;
    } else if (message == WM_ERASEBKGND) {
        // Claims the erase as done, since the paint branch fills the whole client area.
        return 1;
    } else {
        auto answer = answers.find(message);
        if (answer != answers.end()) {
            // Logged before the answer runs, so the order holds even if the answer causes further
            // messages.
            heard.push_back({message, wParam, lParam, 0, 0});
            return answer->second(wParam, lParam);
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::vector<UINT> SceneParent::Codes(UINT message) const
{
    std::vector<UINT> codes;
    for (const Heard& h : heard)
        if (h.message == message)
            codes.push_back(h.code);
    return codes;
}

size_t SceneParent::Count(UINT message, UINT code) const
{
    size_t n = 0;
    for (const Heard& h : heard)
        n += h.message == message && h.code == code ? 1 : 0;
    return n;
}

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message taken by the framework's pre-translation must not be dispatched as well.
        if (LumPreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

static POINT ScreenPoint(HWND hwnd, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

void ClickAt(HWND hwnd, int x, int y)
{
    const POINT p = ScreenPoint(hwnd, x, y);
    // The move is pumped first, so the window sees the pointer arrive before the button goes down.
    plat::headless::MouseMove(p.x, p.y);
    Pump();
    plat::headless::Click(p.x, p.y);
    Pump();
}

void MoveTo(HWND hwnd, int x, int y)
{
    const POINT p = ScreenPoint(hwnd, x, y);
    plat::headless::MouseMove(p.x, p.y);
    Pump();
}

void Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}

plat::headless::Image Picture(HWND hwnd)
{
    Pump();
    // Paints at once if an area is still invalid, so the image is not out of date.
    UpdateWindow(hwnd);
    plat::headless::Image image;
    plat::headless::GetComposedImage(hwnd, &image);
    return image;
}

COLORREF PixelAt(const plat::headless::Image& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return 0xFFFFFFFFu;
    const uint8_t* p = image.bgra.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    return RGB(p[2], p[1], p[0]);
}

// Right and bottom edges are excluded, as in any RECT.
bool Holds(const plat::headless::Image& image, RECT rc, COLORREF colour)
{
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (PixelAt(image, x, y) == colour)
                return true;
    return false;
}

void Save(const plat::headless::Image& image, const char* name)
{
    if (const char* folder = std::getenv("LUM_UIKIT_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/" + name + ".png");
}

void SceneTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

void SceneTest::TearDown()
{
    // Temporary wrappers go before the reset ends the handles they stand for.
    CWnd::DeleteTempMap();
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace controls_scene
