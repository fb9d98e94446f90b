// lumpaint: the runtime's drawing road end to end, as a host runs it.
//
//   lumpaint [--layered] [--out FILE.png] [--expect FILE.png]
//
// It starts the pre-render manager (GetManager, Init, Start), opens a
// runtime window on the current window back end (LUM_WINDOW_BACKEND:
// headless, or gtk), queues a resize and three refreshes of the scene,
// answers WM_PAINT with the draw command (a layered window is presented
// when a render is announced), then reads the window's pixels back, checks
// them against the back buffer byte for byte, writes them as a PNG,
// destroys the window through the hand-shake and stops the manager.
// Exit code 0 when the pixels matched the back buffer (and the file
// --expect names, byte for byte).
#include "LumPaintScene.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/sync/Wait.h"
#include "platform/thread/Thread.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace lumrt;

namespace {

struct Host {
    Cy_Window window;
    int paints = 0;
    int rendered = 0;
};

Host* s_host = nullptr;

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Cy_Window::EngineMessageId()) {
        Cy_WndEngineMessage* engine = Cy_Window::TakeEngineMessage(lParam);
        if (engine && engine->code == Cy_Window::kMsgRendered && s_host) {
            ++s_host->rendered;
            // A layered window gets no paint of its own: a rendered buffer
            // is presented whole.
            if (s_host->window.layered)
                s_host->window.OnPaintWnd({0, 0, lumpaint::kSceneWidth, lumpaint::kSceneHeight});
        }
        delete engine;
        return 0;
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        if (s_host) {
            ++s_host->paints;
            const RECT& r = paint.rcPaint;
            s_host->window.OnPaintWnd({r.left, r.top, r.right, r.bottom});
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_DESTROY:
        if (s_host)
            s_host->window.OnDestroy();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Takes every message waiting; the ticker below keeps one coming, so a
// wait in GetMessageW (which is where the GTK back end serves its own
// events and the presents handed to it) never lasts long.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void WaitAndPump()
{
    MSG msg{};
    if (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Pump();
}

// Posts WM_NULL to the window every two milliseconds until stopped.
struct Ticker {
    HWND hwnd;
    std::atomic<bool> stop{false};
    std::unique_ptr<plat::Thread> thread;
    explicit Ticker(HWND h) : hwnd(h)
    {
        thread = plat::Thread::Create([this] {
            while (!stop) {
                PostMessageW(hwnd, WM_NULL, 0, 0);
                plat::Sleep(2);
            }
            return 0u;
        });
    }
    ~Ticker()
    {
        stop = true;
        if (thread)
            thread->Wait(plat::INFINITE);
    }
};

// Signals when the pre-render thread reaches it.
class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, std::atomic<int>& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done = 1;
        delete this;
        return 0;
    }

private:
    std::atomic<int>& m_done;
};

// Pumps until the pre-render thread has done everything queued and no new
// paint came in meanwhile; false after ten seconds.
bool Settle(Host& host)
{
    for (int round = 0; round < 100; ++round) {
        const int paints = host.paints;
        const int rendered = host.rendered;
        std::atomic<int> done{0};
        if (Cy_SGCommand::RequestToPreRander(new Fence(&host.window, done)) != 0)
            return false;
        for (int wait = 0; !done && wait < 5000; ++wait)
            WaitAndPump();
        // Paints and announcements of the last batch arrive as messages.
        for (int i = 0; i < 20; ++i)
            WaitAndPump();
        if (done && paints == host.paints && rendered == host.rendered && host.rendered > 0)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    bool layered = false;
    std::string out;
    std::string expect;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--layered") == 0)
            layered = true;
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--expect") == 0 && i + 1 < argc)
            expect = argv[++i];
        else {
            std::fprintf(stderr, "usage: lumpaint [--layered] [--out FILE.png] [--expect FILE.png]\n");
            return 2;
        }
    }

    // As the hosts do, before any window exists.
    Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
    manager->Init();
    if (manager->Start() != 0) {
        std::fprintf(stderr, "lumpaint: the pre-render thread did not start\n");
        return 1;
    }

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = u"LumPaintWindow";
    RegisterClassExW(&wc);

    Host host;
    s_host = &host;
    host.window.layered = layered ? 1 : 0;
    host.window.painter = new Cy_Painter;
    lumpaint::LumPaintScene scene(&host.window);
    HWND hwnd = CreateWindowExW(layered ? static_cast<DWORD>(WS_EX_LAYERED) : 0u, wc.lpszClassName, u"lumpaint", WS_POPUP | WS_VISIBLE, 40,
                                40, lumpaint::kSceneWidth, lumpaint::kSceneHeight, nullptr, nullptr, nullptr, nullptr);
    if (!hwnd) {
        std::fprintf(stderr, "lumpaint: no window\n");
        return 1;
    }
    host.window.hwnd = hwnd;
    Ticker ticker(hwnd);

    // A resize renders the whole window; then three refreshes of the
    // lights give one render of their union: the later ones are dropped
    // in the batch, or find nothing left dirty.
    int status = 0;
    scene.RequestResize(lumpaint::kSceneWidth, lumpaint::kSceneHeight);
    if (!Settle(host))
        status = 1;
    const int resized = host.rendered;
    scene.SetPhase(1);
    for (int i = 0; i < 3; ++i)
        scene.ExpendDirtyRect(lumpaint::LumPaintScene::LightRect(i));
    for (int i = 0; i < 3; ++i)
        scene.RequestRefresh();
    if (!Settle(host))
        status = 1;
    if (status)
        std::fprintf(stderr, "lumpaint: the window did not settle\n");
    else if (resized != 1 || host.rendered != 2)
        std::fprintf(stderr, "lumpaint: %d renders for the resize, %d in all (expected 1 and 2)\n", resized,
                     host.rendered),
            status = 1;

    plat::WindowPixels pixels;
    const Cy_WindowImageBitmap& buffer = host.window.backBuffer;
    if (!plat::ReadWindowPixels(hwnd, &pixels) || pixels.width != buffer.width || pixels.height != buffer.height ||
        !buffer.bits) {
        std::fprintf(stderr, "lumpaint: no pixels to read (%d x %d)\n", pixels.width, pixels.height);
        status = 1;
    } else {
        // Every byte the screen keeps: colours always, alpha where it is kept.
        const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.bits);
        size_t differ = 0;
        for (size_t i = 0; i < pixels.bgra.size(); ++i)
            if ((i % 4 != 3 || pixels.alphaKept) && pixels.bgra[i] != bytes[i])
                ++differ;
        std::printf("lumpaint: %d x %d, %s, %d paints, %d renders, %zu bytes differ from the back buffer\n",
                    pixels.width, pixels.height, layered ? "layered" : "plain", host.paints, host.rendered, differ);
        if (differ)
            status = 1;
        // The same pixels give the same file, whatever the back end. The
        // colours alone: a screen without a compositor keeps no alpha and
        // shows a layered window's premultiplied colours over black.
        const std::string png = plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4,
                                                plat::PixelOrder::BGRA, false);
        if (!out.empty())
            std::ofstream(out, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!expect.empty()) {
            std::ifstream file(expect, std::ios::binary);
            const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (expected != png) {
                std::fprintf(stderr, "lumpaint: the picture differs from %s\n", expect.c_str());
                status = 1;
            }
        }
    }

    DestroyWindow(hwnd);
    Pump();
    s_host = nullptr;
    manager->Stop();
    return status;
}
