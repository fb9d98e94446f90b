// The headless window back end (memory images, a virtual clock, scripted
// waits), the test controls over it, and the choice of back end.
//
// Lock order: the layer's lock may be held when this back end's lock is
// taken (WakeThread), never the other way round; scripted steps run with
// neither held.
#include "platform/window/Headless.h"

#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "window/PixelRows_p.h"
#include "window/WindowState_p.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Stands in for a screen: presented pixels go into one memory image per window, which the
// read-back functions copy out, lay over one another or write as PNG. Waiting threads meet in
// WaitForEvents, which spends a pending wake, runs a scripted step, jumps the clock or really
// waits, in that order. One mutex guards the back end's state except the clock and the colour
// depth, which are atomic. The back end in use is picked once from the environment, while most
// test controls act directly on the single headless instance.
constexpr uint32_t kDefaultGrace = 10000;

constexpr int kDefaultColorBits = 24;

MonitorDesc DefaultMonitor()
{
    const RECT screen{0, 0, headless::kScreenWidth, headless::kScreenHeight};
    return MonitorDesc{screen, screen, true};
}

// A message loop that treats GetMessageW's -1 as a message would wait
// forever, so by default the process stops, saying why.
[[noreturn]] void DefaultFailure(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    // Flushed by hand because abort does not promise to write out buffered streams.
    std::fflush(stderr);
    std::abort();
}

class HeadlessBackend final : public WindowBackend {
public:
    const char* Name() const override { return "headless"; }

    // There is nothing to create: a window gets its entry in images_ at its first Present.
    bool CreateNativeWindow(HWND, const NativeWindowInfo&) override { return true; }

    // Dropping both records means a later window given the same handle value does not inherit old
    // pixels or flash state.
    void DestroyNativeWindow(HWND hwnd) override
    {
        std::lock_guard<std::mutex> held(lock_);
        images_.erase(hwnd);
        flashes_.erase(hwnd);
    }

    void MoveNativeWindow(HWND, const RECT&) override {}
    void ShowNativeWindow(HWND, bool, bool) override {}
    void SetNativeTitle(HWND, const std::u16string&) override {}
    void SetNativeCursor(HWND, HCURSOR) override {}
    void SetNativeCapture(HWND) override {}
    void SetNativeLayered(HWND, bool, BYTE) override {}
    void FlashNativeWindow(HWND hwnd, DWORD flags, UINT count, DWORD timeoutMs) override
    {
        std::lock_guard<std::mutex> held(lock_);
        // Only the latest request is kept for a window; a new one overwrites the one before.
        flashes_[hwnd] = FLASHWINFO{sizeof(FLASHWINFO), hwnd, flags, count, timeoutMs};
    }

    bool Present(HWND hwnd, const RECT& client, const RECT& area, const void* bgra, int stride, int width,
                 int height, bool layeredWithAlpha) override
    {
        const auto* src = static_cast<const uint8_t*>(bgra);
        std::lock_guard<std::mutex> held(lock_);
        headless::Image& image = images_[hwnd];
        // A layered window's bitmap replaces the whole image, alpha included, so client and area
        // play no part here. Source rows are stride bytes apart but are stored packed at width *
        // 4, hence the copy row by row.
        if (layeredWithAlpha) {
            image.width = width;
            image.height = height;
            image.bgra.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            for (int y = 0; y < height; ++y) {
                std::memcpy(image.bgra.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                            src + static_cast<size_t>(y) * static_cast<size_t>(stride),
                            static_cast<size_t>(width) * 4);
            }
            return true;
        }
        // The product is taken in 64 bits: 65536 x 65536 is 2^32, which would not fit a 32-bit
        // int.
        if (int64_t{client.right} * client.bottom > kMaxDibPixels) {
            // No image larger than the largest bitmap section: a window
            // that size shows nothing, and stays.
            images_.erase(hwnd);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
        // When the size is unchanged the old pixels stay, so a partial present updates just its
        // own area.
        if (image.width != client.right || image.height != client.bottom) {
            // A window whose size changed starts from a blank image.
            image.width = client.right;
            image.height = client.bottom;
            image.bgra.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
        }
        // Clipped to both the source bitmap and the image, so the copy stays inside each. An area
        // of {10, 10, 50, 50} with a 40 x 40 bitmap and a 100 x 30 image leaves {10, 10, 40, 30}.
        const RECT r = win::Intersect(win::Intersect(area, RECT{0, 0, width, height}),
                                      RECT{0, 0, image.width, image.height});
        if (win::IsEmptyRect(r)) {
            return true;
        }
        // An ordinary window shows no alpha: whatever the drawing left in
        // the fourth byte, the screen holds the colour opaque.
        const size_t toStride = static_cast<size_t>(image.width) * 4;
        const size_t fromStride = static_cast<size_t>(stride);
        const size_t left = static_cast<size_t>(r.left), top = static_cast<size_t>(r.top);
        // Source and image share client coordinates, so the same left and top index both and only
        // the strides differ. For an image 100 pixels wide, left 10 and top 2 start at byte 2 *
        // 400 + 10 * 4 = 840.
        win::CopyOpaqueRows(image.bgra.data() + top * toStride + left * 4, toStride, src + top * fromStride + left * 4,
                            fromStride, static_cast<size_t>(r.right - r.left), static_cast<size_t>(r.bottom - r.top));
        return true;
    }

    bool ReadPixels(HWND hwnd, WindowPixels* out) override
    {
        headless::Image image;
        // Image takes lock_ itself, so this method must not hold it here. A window that has
        // presented nothing yields a 0 x 0 result, still reported as success.
        Image(hwnd, &image);
        out->width = image.width;
        out->height = image.height;
        out->bgra = std::move(image.bgra);
        out->alphaKept = true;
        return true;
    }

    uint64_t NowMs() override { return clock_.load(); }
    void AdvanceClock(uint32_t ms) override { clock_ += ms; }

    RECT ScreenRect() override
    {
        std::lock_guard<std::mutex> held(lock_);
        // The first monitor marked primary wins; a list with none marked falls back to its first
        // entry, and an empty list to the default monitor.
        for (const MonitorDesc& m : monitors_) {
            if (m.primary) {
                return m.monitor;
            }
        }
        return monitors_.empty() ? DefaultMonitor().monitor : monitors_.front().monitor;
    }

    std::vector<MonitorDesc> Monitors() override
    {
        std::lock_guard<std::mutex> held(lock_);
        return monitors_.empty() ? std::vector<MonitorDesc>{DefaultMonitor()} : monitors_;
    }

    int ColorResolution() override { return colorBits_.load(); }

    void SetCursorPos(POINT) override {}

    // True sends the caller back to look for work, whether or not there is some; false means the
    // wait failed for good.
    bool WaitForEvents(DWORD threadId, uint32_t timeoutMs) override
    {
        std::unique_lock<std::mutex> held(lock_);
        // A wake that came before this wait is still in the set, so it is not lost. Several wakes
        // for one thread collapse into one entry and are spent together.
        if (woken_.erase(threadId) > 0) {
            return true;
        }
        if (!steps_.empty()) {
            // The step is taken off the queue before the lock is released, so it runs once even if
            // another thread blocks meanwhile. Running it unlocked lets it inject input, add
            // further steps or block in turn without deadlock.
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            held.unlock();
            try {
                step();
            } catch (...) {
                // A failing step must not leave the layer through a wait.
            }
            // The step may have queued input or changed timers, so the caller looks again before
            // it waits any longer.
            return true;
        }
        if (timeoutMs != INFINITE_WAIT) {
            // No real time passes: with the clock at 1,000,000 and a timeout of 250, it reads
            // 1,000,250 at once and the timer is due.
            clock_ += timeoutMs;
            return true;
        }
        // The condition variable is shared by all waiting threads, so each checks for its own id
        // and sleeps on when the wake was for another.
        const bool woken = cond_.wait_for(held, std::chrono::milliseconds(grace_),
                                          [&] { return woken_.count(threadId) > 0; });
        if (woken) {
            woken_.erase(threadId);
            return true;
        }
        // Copied under the lock and called after it is released, so a hook may use the test
        // controls, SetFailureHook included.
        headless::FailureHook hook = hook_;
        held.unlock();
        hook("headless window layer: a thread would block forever (no scripted input, no timer, nothing "
             "from another thread)");
        return false;
    }

    void WakeThread(DWORD threadId) override
    {
        std::lock_guard<std::mutex> held(lock_);
        // The id is recorded before the notification, so a thread that is not waiting yet finds it
        // on its next wait.
        woken_.insert(threadId);
        cond_.notify_all();
    }

    // Test controls.
    void Reset()
    {
        std::lock_guard<std::mutex> held(lock_);
        images_.clear();
        flashes_.clear();
        steps_.clear();
        woken_.clear();
        clock_ = headless::kClockStart;
        grace_ = kDefaultGrace;
        hook_ = DefaultFailure;
        // The empty list stands for the default monitor, which the readers supply themselves.
        monitors_.clear();
        colorBits_ = kDefaultColorBits;
    }

    void SetMonitors(std::vector<MonitorDesc> monitors)
    {
        std::lock_guard<std::mutex> held(lock_);
        monitors_ = std::move(monitors);
    }

    void SetColorBits(int bits) { colorBits_ = bits; }

    void AddStep(std::function<void()> step)
    {
        std::lock_guard<std::mutex> held(lock_);
        steps_.push_back(std::move(step));
    }

    void SetGrace(uint32_t ms)
    {
        std::lock_guard<std::mutex> held(lock_);
        grace_ = ms;
    }

    void SetHook(headless::FailureHook hook)
    {
        std::lock_guard<std::mutex> held(lock_);
        // hook_ is never null, so WaitForEvents can call it without a test.
        hook_ = hook != nullptr ? hook : DefaultFailure;
    }

    // Hands out a copy made under the lock, so later presents do not change what the caller holds.
    // An unknown window gives an empty image and still true; callers that care check the handle
    // first.
    bool Image(HWND hwnd, headless::Image* out)
    {
        std::lock_guard<std::mutex> held(lock_);
        auto at = images_.find(hwnd);
        *out = at != images_.end() ? at->second : headless::Image{};
        return true;
    }

    void Flash(HWND hwnd, FLASHWINFO* out)
    {
        std::lock_guard<std::mutex> held(lock_);
        // A window that was never flashed gets a record with zero flags, count and timeout.
        auto at = flashes_.find(hwnd);
        *out = at != flashes_.end() ? at->second : FLASHWINFO{sizeof(FLASHWINFO), hwnd, 0, 0, 0};
    }

private:
    std::mutex lock_;
    std::condition_variable cond_;
    std::atomic<uint64_t> clock_{headless::kClockStart};
    std::map<HWND, headless::Image> images_;
    std::map<HWND, FLASHWINFO> flashes_;
    std::deque<std::function<void()>> steps_;
    // Threads woken since their last wait, by id.
    std::set<DWORD> woken_;
    uint32_t grace_ = kDefaultGrace;
    headless::FailureHook hook_ = DefaultFailure;
    std::vector<MonitorDesc> monitors_;  // empty: the default monitor
    std::atomic<int> colorBits_{kDefaultColorBits};
};

HeadlessBackend& Headless()
{
    // Never destroyed: threads may leave the layer while the process exits.
    static HeadlessBackend* backend = new HeadlessBackend;
    return *backend;
}

// Every path gives a usable back end: an unset or empty variable means headless, and an unknown
// name or a failed GTK load falls back to it with a debug message.
WindowBackend* ChooseBackend()
{
    const char* wanted = std::getenv("LUM_WINDOW_BACKEND");
    if (wanted == nullptr || wanted[0] == 0 || std::strcmp(wanted, "headless") == 0) {
        return &Headless();
    }
    if (std::strcmp(wanted, "gtk") == 0) {
        // GTK and what it brings resolve among themselves: the start does
        // not search every library of the program for each of their symbols.
        if (ModuleHandle module = LoadModuleOwnScope(kGtkWindowModule)) {
            auto create = reinterpret_cast<CreateWindowBackendFn>(GetProcAddress(module, kWindowBackendEntry));
            WindowBackend* backend = nullptr;
            // A missing entry point, an exception and a null result all leave backend null and
            // share the cleanup below, which unloads the module because no object of its own is in
            // use.
            if (create != nullptr) {
                try {
                    backend = create();
                } catch (...) {
                    backend = nullptr;
                }
            }
            if (backend != nullptr) {
                // The module stays loaded for the life of the process.
                return backend;
            }
            FreeModule(module);
        }
        OutputDebugStringA("window layer: the GTK back end could not be loaded; using the headless back end");
        return &Headless();
    }
    OutputDebugStringA("window layer: unknown LUM_WINDOW_BACKEND; using the headless back end");
    return &Headless();
}

}  // namespace

WindowBackend& CurrentWindowBackend()
{
    // Decided at the first call and kept; a later change of the environment variable has no
    // effect. The static's initialisation makes a first call from several threads run the choice
    // once.
    static WindowBackend* chosen = ChooseBackend();
    return *chosen;
}

namespace win {

uint64_t NowMs()
{
    return CurrentWindowBackend().NowMs();
}

}  // namespace win

}  // namespace plat

namespace plat::headless {

void Reset()
{
    // The layer goes first, so whatever its reset records in this back end, such as a wake, is
    // cleared by the second call.
    win::ResetAll();
    Headless().Reset();
}

uint64_t Now()
{
    return Headless().NowMs();
}

void AdvanceClock(uint32_t ms)
{
    CurrentWindowBackend().AdvanceClock(ms);
}

void SetMonitors(std::vector<MonitorDesc> monitors)
{
    Headless().SetMonitors(std::move(monitors));
}

void SetColorResolution(int bits)
{
    // Zero or a negative depth restores the default of 24.
    Headless().SetColorBits(bits > 0 ? bits : kDefaultColorBits);
}

namespace {

window_input::MouseButton ButtonOf(int button)
{
    switch (button) {
    case VK_RBUTTON:
        return window_input::MouseButton::Right;
    case VK_MBUTTON:
        return window_input::MouseButton::Middle;
    case VK_XBUTTON1:
        return window_input::MouseButton::X1;
    case VK_XBUTTON2:
        return window_input::MouseButton::X2;
    // Any other code counts as the left button, not as an error.
    default:
        return window_input::MouseButton::Left;
    }
}

}  // namespace

bool MouseMove(int x, int y)
{
    return window_input::MouseMove(POINT{x, y});
}

bool MouseDown(int x, int y, int button)
{
    return window_input::MouseButtonDown(ButtonOf(button), POINT{x, y});
}

bool MouseUp(int x, int y, int button)
{
    return window_input::MouseButtonUp(ButtonOf(button), POINT{x, y});
}

bool Click(int x, int y, int button)
{
    // A refused press sends no release, and the result is true only if both were accepted.
    return MouseDown(x, y, button) && MouseUp(x, y, button);
}

bool MouseWheel(int x, int y, int delta)
{
    return window_input::MouseWheel(POINT{x, y}, delta);
}

bool KeyDown(UINT virtualKey)
{
    return window_input::KeyDown(virtualKey, 0, false);
}

bool KeyUp(UINT virtualKey)
{
    return window_input::KeyUp(virtualKey, 0, false);
}

bool Characters(const std::u16string& text)
{
    return window_input::Characters(text);
}

void ScriptWhenBlocked(std::function<void()> step)
{
    Headless().AddStep(std::move(step));
}

void SetBlockGrace(uint32_t ms)
{
    Headless().SetGrace(ms);
}

void SetFailureHook(FailureHook hook)
{
    Headless().SetHook(hook);
}

bool GetWindowImage(HWND hwnd, Image* out)
{
    // The handle is checked before the pointer, so a call wrong in both reports the bad window. A
    // live window that has not presented passes and gets an empty image.
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return Headless().Image(hwnd, out);
}

bool GetFlashState(HWND hwnd, FLASHWINFO* out)
{
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    Headless().Flash(hwnd, out);
    return true;
}

namespace {

using Pieces = std::vector<RECT>;

// The parts of `area` inside `clip`.
Pieces Cut(const Pieces& clip, const RECT& area)
{
    // Cutting {0, 0, 100, 100} by {80, 80, 150, 150} leaves {80, 80, 100, 100}. Pieces that miss
    // the area are dropped, so an empty result means nothing shows.
    Pieces out;
    for (const RECT& c : clip) {
        const RECT r = win::Intersect(c, area);
        if (!win::IsEmptyRect(r)) {
            out.push_back(r);
        }
    }
    return out;
}

// Lays the visible children of `parent` over `out` (the top-level window
// `root`'s pixels), lowest first, each inside `clip` (the parts of the
// root's client area the parent shows, in its coordinates), and their
// children in turn inside what they show.
void ComposeChildren(HWND root, HWND parent, const Pieces& clip, Image* out)
{
    std::vector<HWND> children;  // topmost first
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        children.push_back(c);
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const HWND child = *it;
        RECT client{};
        POINT at{0, 0};
        POINT rootAt{0, 0};
        // Skipping a hidden child also skips its descendants, since the recursion is at the end of
        // this loop.
        if (!IsWindowVisible(child) || !GetClientRect(child, &client) || !ClientToScreen(child, &at) ||
            !ClientToScreen(root, &rootAt)) {
            continue;
        }
        // Both points are client origins on the screen, so their difference places the child in
        // the root's image: a child at (130, 90) in a root at (100, 50) has its origin at (30,
        // 40).
        const POINT origin{at.x - rootAt.x, at.y - rootAt.y};
        Pieces shown = Cut(clip, RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
        Pieces shape;
        // Region rectangles are in the child's client coordinates and are shifted by origin to
        // match shown. A region with no rectangles leaves the child, and so its children, nothing
        // to show.
        if (GetWindowRegionClientRects(child, &shape)) {
            Pieces cut;
            for (const RECT& r : shape) {
                const Pieces part =
                    Cut(shown, RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y});
                cut.insert(cut.end(), part.begin(), part.end());
            }
            shown = std::move(cut);
        }
        Image image;
        Headless().Image(child, &image);
        const RECT presented{origin.x, origin.y, origin.x + image.width, origin.y + image.height};
        // Cutting to the presented rectangle keeps the reads inside the child's image. Writes stay
        // inside out because the first clip is out's own size and Cut can only shrink it.
        for (const RECT& r : Cut(shown, presented)) {
            const size_t width = static_cast<size_t>(r.right - r.left) * 4;
            for (LONG y = r.top; y < r.bottom; ++y) {
                // Pixels replace what lies below with no blending, fourth byte included. At left
                // 30 and y 40 in an output 300 wide, writing starts at byte (40 * 300 + 30) * 4 =
                // 48120; with the child's origin at (30, 40), reading starts at 0.
                std::memcpy(out->bgra.data() + (static_cast<size_t>(y) * static_cast<size_t>(out->width) +
                                                static_cast<size_t>(r.left)) * 4,
                            image.bgra.data() + (static_cast<size_t>(y - origin.y) * static_cast<size_t>(image.width) +
                                                 static_cast<size_t>(r.left - origin.x)) * 4,
                            width);
            }
        }
        // Called after the child's own pixels are laid, so its children end up on top. They are
        // clipped to shown, not to the presented part, so they appear even when the child itself
        // has no image.
        ComposeChildren(root, child, shown, out);
    }
}

}  // namespace

bool GetComposedImage(HWND hwnd, Image* out)
{
    // Fills out with the window's own image, which then serves as the canvas for the children.
    if (!GetWindowImage(hwnd, out)) {
        return false;
    }
    if (out->width > 0 && out->height > 0) {
        ComposeChildren(hwnd, hwnd, Pieces{RECT{0, 0, out->width, out->height}}, out);
    }
    return true;
}

bool SaveWindowPng(HWND hwnd, const std::string& path)
{
    Image image;
    return GetWindowImage(hwnd, &image) && SaveImagePng(image, path);
}

bool SaveImagePng(const Image& image, const std::string& path)
{
    const std::string png =
        EncodePng(image.bgra.data(), image.width, image.height, image.width * 4, PixelOrder::BGRA, true);
    // Checked before the file is opened, so a failed encoding does not truncate a file already at
    // that path.
    if (png.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush brings errors held back by buffering to light before success is reported.
    if (!file.write(png.data(), static_cast<std::streamsize>(png.size())) || !file.flush()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return true;
}

}  // namespace plat::headless
