// A runtime window's scene end to end, stage by stage, as a running
// application builds it: the pre-render thread runs, nodes arrive by queued
// commands, each stage's refresh renders the scene, the rendered code
// updates the window and its paint presents the back buffer. The stages:
// text nodes carrying decorated markup; an image node showing an animated
// GIF whose frames advance only as the window layer's clock moves (three
// frames of 30 s each, frames.gif beside this test, made with Pillow); a
// canvas drawn through its operations; an input node typed into (injected
// characters, an IME composition, keys that select, copy, move and paste:
// injected headless, through xdotool and GTK's input method on GTK),
// drawn by this test from the edit model's record. After each stage what the window
// shows must equal the back buffer and the PNG file beside this test (made
// headless; the GTK run under Xvfb must show the same bytes); it is also
// written beside the test output, named by back end, to look at.
// LUMENGINE_SCENE_E2E_UPDATE=1 writes the reference files afresh.
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/text/Cy_InputDrawInfo.h"
#include "lumengine/window/Cy_ImageFrameThread.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "platform/image/PngWrite.h"
#include "platform/sync/Event.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WindowBackend.h"
#include "tests/graphics/font/FontFixture.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr Cy_Rect kGifArea{250, 16, 298, 64};
constexpr uint32_t kFrameDelay = 30000;

// A text node styled as the script layer would style it.
class StyledText : public Cy_SGTextNode {
public:
    StyledText(const Cy_VGFontInfo& font, Cy_Colorref colour, int32_t wrap, int32_t decorated)
    {
        m_font = font, m_colour = colour, m_wordWrap = wrap, m_decorated = decorated;
    }
};

// A copy of the back buffer taken on the pre-render thread, in order with
// the renders queued before it: the test never reads the buffer while a
// render may write it.
class Snapshot : public Cy_SGCommand {
public:
    Snapshot(Cy_Window* window, std::vector<uint8_t>& copy, plat::Event& done)
        : Cy_SGCommand(window), m_window(window), m_copy(copy), m_done(done)
    {
    }
    int Execute() override
    {
        const auto* bits = reinterpret_cast<const uint8_t*>(m_window->backBuffer.bits);
        m_copy.assign(bits, bits + size_t(kWidth) * kHeight * 4);
        m_done.Set();
        delete this;
        return 0;
    }

private:
    Cy_Window* m_window;
    std::vector<uint8_t>& m_copy;
    plat::Event& m_done;
};

void Queue(Cy_SGCommand* command)
{
    ASSERT_EQ(Cy_SGCommand::RequestToPreRander(command), 0);
}

// Pumps the thread's messages until done() or seconds went by; a ticker keeps
// a message coming so no wait in GetMessageW lasts, slowly enough that the
// queue runs empty between its posts: the window's paint comes only then
// (a frame's refresh asks for no update of its own), and on GTK the
// presents of the pre-render thread reach the window through an idle
// source, which a steady stream of posts starves.
template <typename Done>
bool PumpUntil(Done done, int seconds = 20)
{
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool met = false;
    MSG msg{};
    while (!(met = done()) && std::chrono::steady_clock::now() < until)
        if (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);  // a display's key presses become characters here
            DispatchMessageW(&msg);
        }
    stop = true;
    ticker.join();
    return met;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Cy_VGFontInfo Font(int32_t height)
{
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = height;
    return font;
}

// The input node as this test draws it from the edit model's record: a
// white box, the selection block and the display text of the first line,
// clipped to the box.
// The caret is left out: its blink thread toggles it when it likes.
class ShownInput : public Cy_SGNode, public Cy_InputDrawInfoReceiver {
public:
    ShownInput() : Cy_SGNode(NODE_INPUT) {}
    void SetInputDrawInfo(const Cy_InputDrawInfo& info) override { m_info = info; }
    void SetInputCaretVisible(int32_t visible) override { m_info.caretVisible = visible; }
    int MakeRenderRequest(Cy_Painter* p) override
    {
        if (!p)
            return 0;
        const Cy_Rect b = m_bound;
        p->FillRectangle(Cy_Brush(Cy_Colorref{120, 120, 120, 255}), b);
        p->FillRectangle(Cy_Brush(Cy_Colorref{255, 255, 255, 255}), Cy_Rect{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1});
        const auto moved = [&b](const Cy_Rect& r) {
            return Cy_Rect{b.left + r.left, b.top + r.top, b.left + r.right, b.top + r.bottom};
        };
        p->PushClip();
        p->SetClippingRect(Cy_Rect{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1});
        if (m_info.selectionStart != m_info.selectionEnd)
            p->FillRectangle(m_info.selectionBrush, moved(m_info.selectionBlock));
        const Cy_Rect line = m_info.lineRects.GetSize() > 0 ? moved(m_info.lineRects[0]) : b;
        p->CyDrawText(m_info.font, m_info.textColour, Cy_Rect{line.left, line.top, b.right - 1, b.bottom - 1},
                      m_info.text.GetString(), m_info.text.GetLength(), 0, 0, 0, 8);
        p->PopClip();
        return 1;
    }

private:
    Cy_InputDrawInfo m_info;
};

// The edit model, with its script events logged by name.
class LoggedModel : public Cy_InputContext {
public:
    std::vector<std::u16string> events;

protected:
    Cy_EventResult FireEvent(const char16_t* name, std::initializer_list<Cy_EventArg>) override
    {
        events.emplace_back(name);
        return {};
    }
};

// The window's procedure, subclassed: keys, characters and the IME's
// messages go to the focused model first, as the input node hands them.
LoggedModel* g_model = nullptr;
WNDPROC g_windowProc = nullptr;
LRESULT RouteToModel(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    const bool input = (msg >= WM_KEYDOWN && msg <= WM_CHAR) ||
                       (msg >= WM_IME_STARTCOMPOSITION && msg <= WM_IME_COMPOSITION);
    // The control character a Ctrl+letter chord translates to (Ctrl+C gives
    // U+0003) is not typing: the edit model as it stands would insert it.
    if (msg == WM_CHAR && w < 0x20 && (GetKeyState(VK_CONTROL) & 0x8000))
        return 0;
    if (g_model && input) {
        MSG m{hwnd, msg, w, l, 0, {}};
        const int taken = g_model->PreTranslateMessage(m);
        // The composition is the model's alone: the default handling would
        // type its result a second time as characters.
        if (taken || msg >= WM_IME_STARTCOMPOSITION)
            return taken;
    }
    return CallWindowProcW(g_windowProc, hwnd, msg, w, l);
}

class SceneEndToEnd : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        lumrt_test::UseTestFonts();
        HeadlessWindows::SetUp();
        Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
        manager->Init();
        ASSERT_EQ(manager->Start(), 0);
        window = testwin::Held(new Cy_Window);
        ASSERT_EQ(window->Create(WS_POPUP | WS_VISIBLE, 60, 60, kWidth, kHeight, nullptr, 1), 1);
        graph = &window->scene;
    }
    void TearDown() override
    {
        if (window) {
            DestroyWindow(window->hwnd);  // the destroy hand-shake with the running loop
            window->Release();
        }
        Cy_PreRenderManager::GetManager()->Stop();
        HeadlessWindows::TearDown();
    }

    void Add(Cy_SGNode* node, const Cy_Rect& area)
    {
        node->SetWindow(window);
        Queue(new Cy_SGCMD_AddNode(graph, graph->GetRoot(), node));
        Queue(new Cy_SGCMD_SetArea(graph, node, area));
    }

    // The back buffer after everything queued so far.
    std::vector<uint8_t> Buffer()
    {
        std::vector<uint8_t> copy;
        plat::Event taken(false, false);
        Queue(new Snapshot(window, copy, taken));
        EXPECT_TRUE(PumpUntil([&] { return taken.Wait(0) == plat::WAIT_OBJECT_0; }));
        return copy;
    }

    // The window's pixels once it shows its back buffer, taken after
    // everything queued so far, with done() true of them. The frame
    // thread's renders come when they come: the buffer is taken again
    // until the window shows it as wanted.
    template <typename Done>
    plat::WindowPixels Shown(Done done)
    {
        plat::WindowPixels shown;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool met = false;
        while (!met && std::chrono::steady_clock::now() < until) {
            const std::vector<uint8_t> buffer = Buffer();
            met = PumpUntil(
                [&] {
                    if (!plat::ReadWindowPixels(window->hwnd, &shown) || shown.width != kWidth ||
                        shown.height != kHeight)
                        return false;
                    for (size_t i = 0; i < shown.bgra.size(); ++i)
                        if (i % 4 != 3 && shown.bgra[i] != buffer[i])
                            return false;
                    return done(shown);
                },
                1);
        }
        EXPECT_TRUE(met) << "the window never showed its back buffer as wanted";
        return shown;
    }
    plat::WindowPixels Render()
    {
        window->refreshPending = 1;
        Queue(new Cy_SGCMD_Refresh(graph, {0, 0, kWidth, kHeight}));
        return Shown([](const plat::WindowPixels&) { return true; });
    }

    // Writes the stage's picture and compares it with the committed one.
    void Check(const plat::WindowPixels& shown, const char* stage)
    {
        const std::string png =
            plat::EncodePng(shown.bgra.data(), kWidth, kHeight, kWidth * 4, plat::PixelOrder::BGRA, false);
        const std::string out = ::testing::TempDir() + "scene_e2e_" + stage + "_" +
                                plat::CurrentWindowBackend().Name() + ".png";
        std::ofstream(out, std::ios::binary) << png;
        std::printf("shown: %s\n", out.c_str());
        const std::string reference = std::string(LUMENGINE_SCENE_E2E) + "/scene_" + stage + ".png";
        if (std::getenv("LUMENGINE_SCENE_E2E_UPDATE"))
            std::ofstream(reference, std::ios::binary) << png;
        EXPECT_TRUE(ReadFile(reference) == png) << stage << " differs from " << reference;
    }

    Cy_Window* window = nullptr;
    Cy_SceneGraph* graph = nullptr;
};

// The colour at (x, y) as 0xRRGGBB.
uint32_t At(const plat::WindowPixels& shown, int x, int y)
{
    const uint8_t* p = &shown.bgra[size_t(y * shown.width + x) * 4];
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Pixels inside r whose colour is reddish (red well above green and blue).
int RedInk(const plat::WindowPixels& shown, const Cy_Rect& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint32_t c = At(shown, x, y);
            const int red = int(c >> 16), green = int(c >> 8 & 0xFF), blue = int(c & 0xFF);
            count += red > 150 && green < 100 && blue < 100;
        }
    return count;
}

// Pixels inside r darker than mid grey.
int DarkInk(const plat::WindowPixels& shown, const Cy_Rect& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += (At(shown, x, y) & 0xFF) < 128 && (At(shown, x, y) >> 8 & 0xFF) < 128;
    return count;
}

TEST_F(SceneEndToEnd, DecoratedTextAnAnimatedPictureAndACanvas)
{
    // Text: a decorated node (bold, a red run, a bigger run, a line break
    // of the markup) and a plain one whose tags stay text.
    auto* decorated = new StyledText(Font(-14), Cy_Colorref{0, 0, 0, 255}, 1, 1);
    decorated->SetText(Cy_XString(
        u"Plain <b v='true'>bold</b> and <fc v='#d01010'>red</fc> runs\\nthen a <fs v='20'>bigger</fs> line"));
    Add(decorated, {10, 10, 240, 70});
    auto* plain = new StyledText(Font(-12), Cy_Colorref{90, 40, 20, 255}, 0, 0);
    plain->SetText(Cy_XString(u"<b v='true'>tags as text</b>"));
    Add(plain, {10, 74, 240, 92});
    const plat::WindowPixels text = Render();
    Check(text, "text");
    EXPECT_GT(RedInk(text, {10, 10, 240, 30}), 20) << "the red run";
    EXPECT_GT(DarkInk(text, {10, 30, 240, 70}), 50) << "the second line of the markup";
    EXPECT_GT(DarkInk(text, {10, 74, 240, 92}), 30);
    EXPECT_EQ(RedInk(text, {10, 30, 240, 92}), 0) << "red only in its run";

    // The animated picture: frame 0 at first; each move of the layer's
    // clock by the frame delay shows the next frame, then back to the first.
    Cy_ObjectPtrT<Cy_ImageObject> gif(new Cy_ImageObject);
    const std::string bytes = ReadFile(std::string(LUMENGINE_SCENE_E2E) + "/frames.gif");
    ASSERT_EQ(gif->LoadFromBytes(Cy_Buffer(bytes.data(), int32_t(bytes.size()))), 0);
    ASSERT_EQ(Cy_Painter::GetImageFrameCount(gif->GetImage()), 3);
    EXPECT_EQ(Cy_Painter::GetImageFrameDelayTime(gif->GetImage(), 1), kFrameDelay);
    auto* image = new Cy_SGImageNode;
    image->SetImage(gif.Get());
    Add(image, kGifArea);
    // The ball's centre in each frame, and its colour.
    const struct { int x; uint32_t colour; const char* stage; } frames[] = {
        {14, 0x285AC8, "gif0"}, {24, 0x1E963C, "gif1"}, {34, 0xDC7814, "gif2"}, {14, 0x285AC8, nullptr}};
    const auto showsFrame = [&](int k) {
        return [&, k](const plat::WindowPixels& shown) {
            return At(shown, kGifArea.left + frames[k].x, kGifArea.top + 24) == frames[k].colour;
        };
    };
    Queue(new Cy_SGCMD_Refresh(graph, {0, 0, kWidth, kHeight}));
    plat::WindowPixels shown = Shown(showsFrame(0));
    Check(shown, "gif0");
    for (int k = 1; k < 4; ++k) {
        plat::CurrentWindowBackend().AdvanceClock(kFrameDelay + 1);  // past the delay, not onto it
        shown = Shown(showsFrame(k));
        if (frames[k].stage)
            Check(shown, frames[k].stage);
    }

    // The canvas: a filled ground, a stroked frame, an arc and a text,
    // drawn through the node's operations after it is on screen.
    auto* canvas = new Cy_SGCanvasNode;
    ASSERT_EQ(canvas->Init(140, 90), 0);
    Add(canvas, {10, 100, 150, 190});
    canvas->SetFillColor(Cy_Colorref{230, 240, 250, 255});
    canvas->FillRect({0, 0, 140, 90});
    canvas->SetStrokeColor(Cy_Colorref{120, 60, 20, 255});
    canvas->SetLineWidth(3);
    canvas->StrokeRect({4, 4, 136, 86});
    canvas->Arc(40, 45, 25, 0, 270, 0);
    canvas->StrokePath();
    canvas->SetFillColor(Cy_Colorref{20, 20, 200, 255});
    canvas->SetFont(Font(-16));
    canvas->SetTextBaseLine(Cy_SGCanvasNode::kBaselineTop);
    canvas->FillText(Cy_XString(u"Canvas"), 72, 34);
    const plat::WindowPixels drawn = Render();
    Check(drawn, "canvas");
    EXPECT_EQ(At(drawn, 10 + 120, 100 + 70), 0xFAF0E6u) << "the ground";
    EXPECT_GT(RedInk(drawn, {82, 130, 150, 160}), 20) << "the text";
    EXPECT_EQ(At(drawn, kGifArea.left + 14, kGifArea.top + 24), 0x285AC8u) << "the picture stays";

    // Typing into an input node: characters, an IME composition that
    // commits, a selection made with the keys, copied, and pasted at the
    // end. Headless, the keys and the composition are injected; on GTK
    // xdotool types and presses them, and GTK's own input method composes
    // each letter of the committed word from its code (Ctrl+Shift+U).
    const bool headless = std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
    if (!headless && std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        std::printf("no xdotool: the typing stage is left out on this back end\n");
        return;
    }
    const auto xdotool = [](const std::string& arguments) {
        EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    };
    auto* input = new ShownInput;
    Add(input, {160, 110, 310, 136});
    LoggedModel model;
    g_model = &model;
    g_windowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RouteToModel)));
    SetFocus(window->hwnd);
    model.AttachNode(input);
    model.SetFontInfo(Font(-14));
    model.SetClientRect(150, 26);
    model.SetFocus();
    const auto value = [&model] {
        return std::u16string(model.GetValue().GetString(), size_t(model.GetValue().GetLength()));
    };
    // The model asks whether a modifier is down when the key comes: the
    // presses are taken before the releases are injected.
    const auto keys = [&model, headless, &xdotool](std::initializer_list<UINT> held, UINT key) {
        const auto count = [&model](const char16_t* name) {
            return std::count(model.events.begin(), model.events.end(), std::u16string(name));
        };
        const auto downs = count(u"onkeydown"), ups = count(u"onkeyup");
        if (headless) {
            for (UINT k : held)
                plat::headless::KeyDown(k);
            plat::headless::KeyDown(key);
        } else {
            std::string chord;
            for (UINT k : held)
                chord += k == VK_SHIFT ? "shift+" : "ctrl+";
            chord += key == VK_HOME ? "Home" : key == VK_END ? "End" : std::string(1, char(key + 32));
            xdotool("key " + chord);
        }
        EXPECT_TRUE(PumpUntil([&] { return count(u"onkeydown") == downs + long(held.size()) + 1; }));
        if (headless) {
            plat::headless::KeyUp(key);
            for (UINT k : held)
                plat::headless::KeyUp(k);
        }
        EXPECT_TRUE(PumpUntil([&] { return count(u"onkeyup") == ups + long(held.size()) + 1; }));
    };
    if (headless) {
        ASSERT_TRUE(plat::headless::Characters(u"Hello "));
    } else {
        // No window manager: the keyboard follows the pointer.
        xdotool("mousemove 240 180");
        xdotool("type --delay 40 'Hello '");
    }
    EXPECT_TRUE(PumpUntil([&] { return value() == u"Hello "; }));
    if (headless) {
        ASSERT_TRUE(plat::headless::ImeSetOpen(window->hwnd, true));
        ASSERT_TRUE(plat::headless::ImeCompose(window->hwnd, "wo"));
        ASSERT_TRUE(plat::headless::ImeCompose(window->hwnd, "wor"));
        EXPECT_EQ(value(), u"Hello wor") << "the composition shows in the value";
        ASSERT_TRUE(plat::headless::ImeCommit(window->hwnd, "world"));
    } else {
        HIMC himc = ImmGetContext(window->hwnd);
        ASSERT_TRUE(himc);
        ImmSetOpenStatus(himc, TRUE);
        ImmReleaseContext(window->hwnd, himc);
        std::u16string typed = u"Hello ";
        for (const char* code : {"7 7", "6 f", "7 2", "6 c", "6 4"}) {
            xdotool(std::string("key ctrl+shift+u ") + code + " space");
            typed += char16_t(std::strtol(std::string(code).replace(1, 1, "").c_str(), nullptr, 16));
            EXPECT_TRUE(PumpUntil([&] { return value() == typed; })) << "after " << code;
        }
    }
    EXPECT_EQ(value(), u"Hello world");
    Check(Render(), "typed");

    keys({VK_SHIFT}, VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return model.GetSelectSize() == 11; }));
    keys({VK_CONTROL}, 'C');
    keys({}, VK_END);
    EXPECT_TRUE(PumpUntil([&] { return model.GetSelectSize() == 0 && model.GetCaretPos() == 11; }));
    Check(Render(), "typed_end");
    keys({VK_CONTROL}, 'V');
    EXPECT_TRUE(PumpUntil([&] { return value() == u"Hello worldHello world"; }));
    keys({VK_SHIFT}, VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return model.GetSelectSize() == 22; }));
    const plat::WindowPixels pasted = Render();
    Check(pasted, "pasted");
    EXPECT_GT(DarkInk(pasted, {162, 112, 308, 134}), 40);
    std::printf("events:");
    for (const std::u16string& e : model.events)
        std::printf(" %s", std::string(e.begin(), e.end()).c_str());
    std::printf("\n");
    for (const char16_t* name : {u"oncompositionstart", u"oncompositionend", u"onselect", u"oncopy", u"onpaste"})
        EXPECT_NE(std::find(model.events.begin(), model.events.end(), std::u16string(name)), model.events.end())
            << std::string(name, name + std::char_traits<char16_t>::length(name));
    model.KillFocus();
    g_model = nullptr;
    SetWindowLongPtrW(window->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_windowProc));
    Cy_Caret::Shutdown();
}

}  // namespace
}  // namespace lumrt
