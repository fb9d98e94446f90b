// A form end to end through the window services, as a running application
// drives them: every node is linked, placed and decorated by commands
// queued to the pre-render thread (controls with rounded borders and
// shadows, a label, an input node with its draw record, a wrapper hosting
// a test component, a tooltip), the window's paint road renders and
// presents it, the control's tooltip comes up with its text, the edit menu
// answers the item the user picks, a modal dialog's loop ends with its own
// window, and the runtime's accessible objects answer for the nodes.
// Headless here; on GTK under Xvfb as lumengine_gtk_services_e2e, where
// the screen must show the headless reference picture byte for byte and
// the menu is the desktop's, picked by xdotool's keys. The pictures are
// written beside the test output, named by back end, to look at;
// LUMENGINE_WINDOW_E2E_UPDATE=1 writes the reference afresh.
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_TooltipWindow.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/image/PngWrite.h"
#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/graphics/font/FontFixture.h"
#include "tests/platform/DisplayTools.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace lumrt {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kLeft = 60;
constexpr int kTop = 50;

// Colours as the records hold them: blue, green, red, alpha.
constexpr Cy_Colorref kGround{236, 236, 236, 255};
constexpr Cy_Colorref kSave{200, 120, 40, 255};
constexpr Cy_Colorref kCancel{60, 60, 190, 255};
constexpr Cy_Colorref kEdge{40, 40, 40, 255};
constexpr Cy_Colorref kWhite{255, 255, 255, 255};

// The hosted component: its snapshot is a green picture.
struct Component : Cy_WrapperComponent {
    Cy_RawImage picture;
    Component()
    {
        picture.Create(60, 40, 32, 256);
        for (int i = 0; i < 60 * 40; ++i)
            reinterpret_cast<uint32_t*>(picture.pixels)[i] = 0xFF20A040u;
    }
    void* GetSnapshotImage() override { return &picture; }
    int DrawSnapshot() override { return 1; }
};

Cy_WrapperComponent* MakeComponent()
{
    return new Component;
}

// Runs on the pre-render thread behind what was queued before it.
class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

tagCY_SG_BORDER_EACHSIDE_INFO* Edge(int32_t width)
{
    auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
    side->width = width;
    side->style = 1;
    side->outerPen = Cy_Pen(kEdge);
    return side;
}

tagCY_SG_EFFECT_SHADOW_INFO* Shadow()
{
    auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
    shadow->blur = 4;
    shadow->offsetX = 4;
    shadow->offsetY = 4;
    shadow->colour = {0, 0, 0, 110};
    return shadow;
}

Cy_VGFontInfo Font(int32_t height)
{
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = height;
    return font;
}

// The edit model's record of a one-line input holding "alice", its first
// three letters selected and the caret after them.
Cy_InputDrawInfo InputRecord()
{
    Cy_InputDrawInfo info;
    info.text = Cy_XString(u"alice");
    info.lineStarts.Add(0);
    info.lineStarts.Add(5);
    info.lineRects.Add(Cy_Rect{4, 4, 176, 24});
    info.firstVisibleLine = 0;
    info.lastVisibleLine = 0;
    info.textColour = {0, 0, 0, 255};
    info.font = Font(-14);
    info.selectionStart = 0;
    info.selectionEnd = 3;
    info.selectionBlock = {4, 4, 30, 24};
    info.selectionBrush = Cy_Brush(Cy_Colorref{160, 80, 20, 255});
    info.selectedTextColour = kWhite;
    info.caretRect = {30, 4, 31, 24};
    info.caretBrush = Cy_Brush(Cy_Colorref{0, 0, 0, 255});
    info.caretVisible = 1;
    return info;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WritePng(const plat::WindowPixels& shown, const std::string& name)
{
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, false);
    const std::string out = ::testing::TempDir() + name + "_" + plat::CurrentWindowBackend().Name() + ".png";
    std::ofstream(out, std::ios::binary) << png;
    std::printf("shown: %s\n", out.c_str());
    return png;
}

uint32_t Rgb(const plat::WindowPixels& shown, int x, int y)
{
    const uint8_t* p = &shown.bgra[(size_t(y) * size_t(shown.width) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// Name, role and state of the object's child (0: the object itself), as
// a screen reader asks the runtime's exchange: each child is an object of
// its own.
std::string Answer(IAccessible* object, LONG child)
{
    IAccessible* asked = object;
    if (child) {
        IDispatch* dispatch = nullptr;
        if (object->get_accChild(CyAccChildVariant(child), &dispatch) != S_OK || !dispatch)
            return "no child";
        asked = nullptr;
        dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&asked));
        dispatch->Release();
        if (!asked)
            return "no IAccessible";
    }
    BSTR name = nullptr;
    asked->get_accName(CyAccChildVariant(0), &name);
    VARIANT role{};
    VARIANT state{};
    asked->get_accRole(CyAccChildVariant(0), &role);
    asked->get_accState(CyAccChildVariant(0), &state);
    char bits[16];
    std::snprintf(bits, sizeof bits, "%#lx", static_cast<unsigned long>(state.lVal));
    const std::string text = (name ? Cy_XString(name, int32_t(SysStringLen(name))).ToUtf8String() : "") + " " +
                             std::to_string(role.lVal) + " " + bits;
    SysFreeString(name);
    if (child)
        asked->Release();
    return text;
}

class ServicesEndToEnd : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        gtk = std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0;
        if (gtk && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " back end";
        HeadlessWindows::SetUp();
        lumrt_test::UseTestFonts();
        Cy_WrapperObject::SetPluginFactory(&MakeComponent);
        Cy_PreRenderManager::GetManager()->Init();
        ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    }
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        Cy_WrapperObject::SetPluginFactory(nullptr);
        plat::headless::ResetServices();  // the menus shown
        HeadlessWindows::TearDown();
    }

    void Queue(Cy_SGCommand* command) { ASSERT_EQ(0, Cy_SGCommand::RequestToPreRander(command)); }
    void Settle()
    {
        plat::Event done(false, false);
        ASSERT_EQ(0, Cy_SGCommand::RequestToPreRander(new Fence(window, done)));
        ASSERT_EQ(plat::WAIT_OBJECT_0, done.Wait(10000));
    }
    // Serves the display until ready () or ten seconds passed; the waits
    // are in GetMessageW, where a native back end serves its display.
    void ServeUntil(const std::function<bool()>& ready)
    {
        const DWORD self = GetCurrentThreadId();
        std::atomic<bool> stop{false};
        std::thread ticker([&] {
            while (!stop) {
                PostThreadMessageW(self, WM_NULL, 0, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG msg{};
        while (!ready() && std::chrono::steady_clock::now() < until)
            if (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
        stop = true;
        ticker.join();
    }

    template <class Node>
    Node* Link(Node* node, Cy_SGNode* parent, const Cy_Rect& area, int32_t role, const char16_t* label)
    {
        Cy_SceneGraph* g = &window->scene;
        node->SetAccessibileRole(role);
        node->SetAccessibileLabel(Cy_XString(label));
        Queue(new Cy_SGCMD_AddNode(g, parent, node));
        Queue(new Cy_SGCMD_SetArea(g, node, area));
        return node;
    }
    // A button: a rounded, bordered and shadowed control with its label.
    Cy_SGControlNode* Button(Cy_SGNode* form, const Cy_Rect& area, Cy_Colorref colour, const char16_t* text)
    {
        Cy_SceneGraph* g = &window->scene;
        auto* button = Link(new Cy_SGControlNode, form, area, 43, text);
        Queue(new Cy_SGCMD_SetBackGroundColor(g, button, colour));
        Queue(new Cy_SGCMD_SetBorderType(g, button, 1, 0xF, 8, 8));
        Queue(new Cy_SGCMD_SetBorder(g, button, Edge(2)));
        Queue(new Cy_SGCMD_SetShadowEffect(g, button, Shadow()));
        auto* label = Link(new Cy_SGTextNode, button, {0, 0, area.right - area.left, area.bottom - area.top}, 41, u"");
        Queue(new Cy_SGCMD_SetFont(g, label, Font(-13)));
        Queue(new Cy_SGCMD_SetColor(g, label, kWhite));
        Queue(new Cy_SGCMD_SetAlign(g, label, 0x1 | 0x4));  // centred both ways
        Queue(new Cy_SGCMD_SetText(g, label, Cy_XString(text), 0));
        return button;
    }

    bool gtk = false;
    Cy_PlatformGlobal global;
    Cy_Window* window = nullptr;
};

TEST_F(ServicesEndToEnd, AFormBuiltByQueuedCommandsIsShownAndServed)
{
    global.m_accessibilityEnabled = 1;
    window = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, window->Create(WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, nullptr, 1));
    window->SetPlatformGlobal(&global);
    SetWindowTextW(window->hwnd, u"Order");
    Cy_SceneGraph* g = &window->scene;

    // The form and what it holds, every step a queued command.
    auto* form = Link(new Cy_SGControlNode, nullptr, {0, 0, kWidth, kHeight}, 10, u"Order form");
    Queue(new Cy_SGCMD_SetBackGroundColor(g, form, kGround));
    // The input stands in a white, bordered field.
    auto* field = Link(new Cy_SGControlNode, form, {20, 20, 200, 48}, 42, u"Customer");
    Queue(new Cy_SGCMD_SetBackGroundColor(g, field, kWhite));
    Queue(new Cy_SGCMD_SetBorder(g, field, Edge(1)));
    auto* input = Link(new Cy_SGInputNode, field, {0, 0, 180, 28}, 42, u"Customer");
    Queue(new Cy_SGCMD_SetInputDrawInfo(window, input, InputRecord()));
    auto* save = Button(form, {20, 130, 120, 166}, kSave, u"Save");
    auto* cancel = Button(form, {140, 130, 240, 166}, kCancel, u"Cancel");
    Queue(new Cy_SGCMD_SetToolTip(g, save, Cy_XString(u"Saves the order"), 1));
    Queue(new Cy_SGCMD_SetEnable(g, cancel, 0));

    // The wrapper's component is made as the script module makes it; the
    // node is linked and placed by commands like the rest.
    auto* wrapper = new Cy_SGWrapperNode;
    wrapper->SetWindow(window);
    wrapper->SetAccessibileRole(9);
    wrapper->SetAccessibileLabel(Cy_XString(u"Map"));
    Cy_WrapperObject& hosted = wrapper->Wrapper();
    hosted.parentWindow = window->hwnd;
    hosted.SetPluginMIMEType(u"application/x-probe");
    ASSERT_EQ(hosted.CreateWrapperComponent(), 0);
    window->AppendWrapperList(wrapper);
    Queue(new Cy_SGCMD_AddNode(g, form, wrapper));
    Queue(new Cy_SGCMD_SetArea(g, wrapper, {240, 20, 300, 60}));
    Queue(new Cy_SGCMD_UpdateWrapperPosition(g, wrapper));
    Settle();
    ASSERT_EQ(form->GetChildCount(), 4);
    EXPECT_EQ(input->GetParent(), field);
    EXPECT_EQ(wrapper->GetParent(), form);
    EXPECT_EQ(save->GetTooltipText().ToUtf8String(), "Saves the order");

    // The paint road: the commands' dirt rendered, the first paint takes
    // the wrapper's snapshot, the second presents the frame with it.
    ASSERT_EQ(0, g->RequestRefresh());
    Settle();
    for (int i = 0; i < 2; ++i) {
        window->OnPaintWnd({0, 0, kWidth, kHeight});
        Settle();
    }
    plat::WindowPixels shown;
    ServeUntil([&] { return plat::ReadPresentedPixels(window->hwnd, &shown) && shown.width == kWidth; });
    Settle();
    ASSERT_TRUE(plat::ReadWindowPixels(window->hwnd, &shown));
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    const std::string png = WritePng(shown, "services_form");
    const struct {
        int x, y;
        uint32_t want;
        const char* what;
    } probes[] = {
        {10, 100, 0xECECEC, "the form's ground"},   {270, 40, 0x20A040, "the component's snapshot"},
        {30, 160, 0x2878C8, "the Save button"},     {230, 160, 0xBE3C3C, "the Cancel button"},
        {21, 148, 0x282828, "Save's left border"},  {180, 34, 0xFFFFFF, "the input's field"},
        {26, 26, 0x1450A0, "the selection"},       {20, 34, 0x282828, "the field's border"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(Rgb(shown, p.x, p.y), p.want) << p.what;
    // The shadow falls below and right of the buttons, darker than the ground.
    EXPECT_LT(Rgb(shown, 118, 168) & 0xFF, 0xEC);
    const std::string reference = std::string(LUMENGINE_WINDOW_E2E) + "/services_form.png";
    if (std::getenv("LUMENGINE_WINDOW_E2E_UPDATE") && !gtk)
        std::ofstream(reference, std::ios::binary) << png;
    EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;

    // The tooltip of Save, at the control's corner, shows its text.
    window->ShowTooltipWnd(save, 0, 0);
    ASSERT_NE(window->tooltipWindow, nullptr);
    HWND tip = window->tooltipWindow->hwnd;
    EXPECT_TRUE(IsWindowVisible(tip));
    RECT at{};
    GetWindowRect(tip, &at);
    EXPECT_EQ(at.left, kLeft + 20);
    EXPECT_EQ(at.top, kTop + 130);
    plat::WindowPixels tipShown;
    ServeUntil([&] { return plat::ReadPresentedPixels(tip, &tipShown) && tipShown.width == at.right - at.left; });
    ASSERT_TRUE(plat::ReadWindowPixels(tip, &tipShown));
    WritePng(tipShown, "services_tooltip");
    EXPECT_EQ(Rgb(tipShown, 1, 1), 0xFFFFE1u);
    int ink = 0;
    for (int y = 0; y < tipShown.height; ++y)
        for (int x = 0; x < tipShown.width; ++x)
            ink += (Rgb(tipShown, x, y) & 0xFF) < 0x80;
    EXPECT_GT(ink, 20) << "no text in the tooltip";
    window->HideTooltipWnd(nullptr);

    // The edit menu over the input, Paste greyed: the user takes "Copy"
    // (scripted headless; xdotool's keys on the desktop's menu).
    const int32_t hadGlobal = CyWindowInputSettings().platformGlobal;
    CyWindowInputSettings().platformGlobal = 1;
    std::thread user;
    if (!gtk)
        plat::headless::PickPopupMenuItem(40005);
    else if (testtools::HasTool("xdotool"))
        user = std::thread([] {
            (void)std::system("xdotool sleep 0.8 mousemove 700 700 sleep 0.2 key Home sleep 0.1 key Down "
                              "sleep 0.1 key Return");
        });
    if (!gtk || user.joinable()) {
        // The pick reaches the window as its command.
        EXPECT_EQ(1, window->ShowEditContextMenu(kLeft + 60, kTop + 40, 0x4));
        if (user.joinable())
            user.join();
        MSG command{};
        ASSERT_TRUE(PeekMessageW(&command, window->hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
        EXPECT_EQ(40005u, UINT(command.wParam & 0xFFFF));
    } else {
        std::printf("skipped: the menu, without xdotool\n");
    }
    CyWindowInputSettings().platformGlobal = hadGlobal;

    // A modal dialog locks the form; its loop ends with its own window.
    auto* dialog = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, dialog->Create(WS_POPUP | WS_VISIBLE, kLeft + 40, kTop + 40, 160, 80, window->hwnd, 0));
    dialog->LockWindows(1, dialog, 1);
    EXPECT_FALSE(IsWindowEnabled(window->hwnd));
    dialog->PostWindowMessage(Cy_Window::kMsgDestroy, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(0));
    EXPECT_EQ(1, dialog->RunModalWindow());
    dialog->LockWindows(0, dialog, 1);
    EXPECT_TRUE(IsWindowEnabled(window->hwnd));
    dialog->Release();

    // What a screen reader hears of the form through the exchange.
    void* face = nullptr;
    ASSERT_EQ(form->GetAccessible()->GetAccessibleInterface(window->hwnd, &face), 0);
    auto* accessible = static_cast<IAccessible*>(face);
    ASSERT_NE(accessible, nullptr);
    LONG count = 0;
    ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Answer(accessible, 0), "Order form 10 0");
    EXPECT_EQ(Answer(accessible, 1), "Customer 42 0");
    EXPECT_EQ(Answer(accessible, 2), "Save 43 0");
    EXPECT_EQ(Answer(accessible, 3), "Cancel 43 0x1");
    EXPECT_EQ(Answer(accessible, 4), "Map 9 0");
    accessible->Release();

    window->Destroy();
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    window->Release();
}

}  // namespace
}  // namespace lumrt
