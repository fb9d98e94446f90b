// The page's windows, the steps and the message loop.
//
// The loop runs on the page's thread, which is the elements' thread too:
// the plug-in or control and the engine it starts run their windows here,
// as they would on a browser's page thread. A ticker thread posts an
// empty message every few milliseconds so that no wait in GetMessageW
// outlasts the step's time.
#include "PageRunner.h"

#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace lumrt::lumpage {

namespace {

constexpr char16_t kPageClass[] = u"lumpage.page";
constexpr char16_t kElementClass[] = u"lumpage.element";

// The page is white, as a blank document is.
LRESULT PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint are needed even when nothing is drawn: they mark the area as
        // painted, and without them WM_PAINT would keep coming back.
        BeginPaint(hwnd, &paint);
        RECT client{};
        GetClientRect(hwnd, &client);
        const int width = client.right, height = client.bottom;
        if (width > 0 && height > 0) {
            // All four bytes of a pixel are 0xFF, which is opaque white in any channel order.
            std::vector<uint8_t> white(static_cast<size_t>(width) * height * 4, 0xFF);
            plat::PresentWindow(hwnd, client, white.data(), width * 4, width, height, false);
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    // A nonzero answer says the background is dealt with; the white comes from WM_PAINT alone.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterClasses()
{
    // The initializer of a local static runs once per process, so a second PageRunner does not
    // register the same class names again.
    static const bool done = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = PageProc;
        wc.lpszClassName = kPageClass;
        RegisterClassExW(&wc);
        // The element's window is what a browser gives a plug-in: nothing
        // drawn of its own until its owner draws in it.
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = kElementClass;
        RegisterClassExW(&wc);
        return true;
    }();
    (void)done;
}

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

}  // namespace

// Creates one child window for each element up front, before any step runs. The roads come later,
// with the "create" steps, and draw into these windows.
PageRunner::PageRunner(const PageSpec& spec, const RunOptions& options) : page_(spec), options_(options)
{
    RegisterClasses();
    // Made without WS_VISIBLE and shown once its children exist. WS_CLIPCHILDREN keeps the white
    // painting out of the element windows.
    pageWindow_ = CreateWindowExW(0, kPageClass, u"lumpage", WS_OVERLAPPED | WS_CLIPCHILDREN, 0, 0, spec.width,
                                  spec.height, nullptr, nullptr, nullptr, nullptr);
    for (const ElementSpec& e : spec.elements) {
        HWND window = CreateWindowExW(0, kElementClass, Wide(e.id).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                      e.x, e.y, e.width, e.height, pageWindow_, nullptr, nullptr, nullptr);
        elementWindows_[e.id] = window;
    }
    ShowWindow(pageWindow_, SW_SHOW);
    // Sends the pending WM_PAINT at once, so the page is white before the message loop first runs.
    UpdateWindow(pageWindow_);
}

// The order matters: roads still open are ended while the page and its windows exist, and only
// then does the page window go, taking its child windows with it. Roads a "destroy" step ended are
// no longer in the map and are not destroyed twice.
PageRunner::~PageRunner()
{
    for (auto& [id, road] : roads_)
        if (road) {
            road->Destroy();
            LogLine("road: " + id + " destroyed at the page's end");
        }
    roads_.clear();
    if (pageWindow_)
        DestroyWindow(pageWindow_);
}

HWND PageRunner::ElementWindow(const std::string& id) const
{
    auto it = elementWindows_.find(id);
    return it == elementWindows_.end() ? nullptr : it->second;
}

const ElementSpec* PageRunner::Element(const std::string& id) const
{
    for (const ElementSpec& e : page_.Spec().elements)
        if (e.id == id)
            return &e;
    return nullptr;
}

// Null before the element's "create" step has succeeded and again after its "destroy" step.
BrowserRoad* PageRunner::Road(const std::string& id)
{
    auto it = roads_.find(id);
    return it == roads_.end() ? nullptr : it->second.get();
}

// Without steps it builds the list itself. For p1 and a1 with the default 5 seconds that is create
// p1, create a1, attach p1, attach a1, wait 5000, destroy p1, destroy a1.
bool PageRunner::Run()
{
    std::vector<StepSpec> steps = page_.Spec().steps;
    if (steps.empty()) {
        for (const char* verb : {"create", "attach"})
            for (const ElementSpec& e : page_.Spec().elements) {
                StepSpec s;
                s.verb = verb;
                s.element = e.id;
                steps.push_back(s);
            }
        StepSpec show;
        show.verb = "wait";
        show.a = static_cast<int>(options_.seconds * 1000);
        steps.push_back(show);
        for (const ElementSpec& e : page_.Spec().elements) {
            StepSpec s;
            s.verb = "destroy";
            s.element = e.id;
            steps.push_back(s);
        }
    }
    bool ok = true;
    for (const StepSpec& step : steps) {
        // Handles what the previous step left in the queue, so a step starts after the messages
        // its predecessor posted.
        Pump(0);
        if (!Step(step)) {
            LogLine("step: " + step.verb + " " + (step.name.empty() ? step.element : step.name) + " failed");
            ok = false;
        }
    }
    Pump(0);
    // WritePicture stands before the && so that the closing picture is attempted even when a step
    // has failed.
    if (!options_.pngFolder.empty())
        ok = WritePicture("lumpage") && ok;
    return ok;
}

// Returns whether the step could be carried out. For "call" and "get" that means only that the
// element has a road: what the road answers does not fail the step.
bool PageRunner::Step(const StepSpec& step)
{
    if (step.verb == "create") {
        // An element has one road at a time. After "destroy" the same id can be created again.
        if (roads_.count(step.element))
            return false;
        const ElementSpec* element = Element(step.element);
        std::unique_ptr<BrowserRoad> road = MakeRoad(element->kind, RoadContext{&page_, pageWindow_});
        if (!road) {
            LogLine("road: no " + element->kind + " road in this build");
            return false;
        }
        // The road enters the map only after Create succeeded. A failed one is dropped here, so
        // later steps on the element report that it is not created.
        if (!road->Create(*element, ElementWindow(step.element)))
            return false;
        roads_[step.element] = std::move(road);
        return true;
    }
    if (step.verb == "wait")
        return Pump(step.a), true;
    if (step.verb == "until") {
        const bool called = Pump(step.a, step.name, step.b);
        if (!called)
            LogLine("until: " + step.name + " not called within " + std::to_string(step.a) + " ms");
        return called;
    }
    if (step.verb == "click") {
        // The step gives the point relative to the page's client area, while the input calls take
        // screen coordinates.
        POINT at{step.a, step.b};
        ClientToScreen(pageWindow_, &at);
        using plat::window_input::MouseButton;
        const bool ok = plat::window_input::MouseButtonDown(MouseButton::Left, at) &&
                        plat::window_input::MouseButtonUp(MouseButton::Left, at);
        LogLine("input: click " + std::to_string(step.a) + " " + std::to_string(step.b));
        return ok;
    }
    if (step.verb == "png")
        return WritePicture(step.name);
    if (step.verb == "resize") {
        const ElementSpec* element = Element(step.element);
        // The window gets its new size first and the road is attached again afterwards, so Attach
        // finds the new size in place. The position stays the one from the page file. Without a
        // road the window still changes, but the step fails.
        MoveWindow(ElementWindow(step.element), element->x, element->y, step.a, step.b, TRUE);
        LogLine("input: resize " + step.element + " " + std::to_string(step.a) + "x" + std::to_string(step.b));
        BrowserRoad* road = Road(step.element);
        return road && road->Attach();
    }
    // The actions from here on need a road made by an earlier "create" step.
    BrowserRoad* road = Road(step.element);
    if (!road) {
        LogLine("step: " + step.element + " is not created");
        return false;
    }
    if (step.verb == "attach")
        return road->Attach();
    if (step.verb == "call")
        return road->Call(step.name, step.args), true;
    if (step.verb == "get")
        return road->Get(step.name), true;
    if (step.verb == "set")
        return road->Set(step.name, step.value);
    if (step.verb == "destroy") {
        // Destroy runs while the road is still owned by the map; erasing the entry then frees it.
        road->Destroy();
        roads_.erase(step.element);
        return true;
    }
    return false;
}

// Runs the loop until the time is up or the named function has reached its count. The count covers
// the page's whole life: if onLoad was called once before, a wait for 2 needs one more call, and a
// wait for 1 returns without handling a message. With 0 ms it drains the queue and returns.
bool PageRunner::Pump(int ms, const std::string& untilFunction, int count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    // GetMessageW blocks on an empty queue and would miss the deadline. The WM_NULL posted about
    // every 5 ms wakes it, so the time is looked at again.
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    bool called = !untilFunction.empty() && page_.CallCount(untilFunction) >= count;
    // At least everything already queued, then until the time is up.
    for (;;) {
        MSG msg{};
        // The count is tested after each dispatched message, so the loop stops right behind the
        // one that completed it. Messages still queued wait for the next Pump.
        while (!called && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            called = !untilFunction.empty() && page_.CallCount(untilFunction) >= count;
        }
        if (called || std::chrono::steady_clock::now() >= until)
            break;
        // Zero means WM_QUIT and a negative value an error; both end this wait before its time.
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        called = !untilFunction.empty() && page_.CallCount(untilFunction) >= count;
    }
    // The thread uses stop by reference, so it has to be joined before this function returns.
    // Destroying a thread that was not joined would end the process.
    stop = true;
    ticker.join();
    return called;
}

bool PageRunner::WritePicture(const std::string& name)
{
    // Without a picture folder a "png" step counts as done, so the same page file runs with or
    // without pictures.
    if (options_.pngFolder.empty())
        return true;
    plat::WindowPixels shown;
    // The headless backend hands out its own composed image; the others have the pixels read back
    // from the window. Both end up in the same structure for the encoder.
    if (options_.backend == "headless") {
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(pageWindow_, &image))
            return false;
        shown.width = image.width;
        shown.height = image.height;
        shown.bgra = std::move(image.bgra);
    } else if (!plat::ReadWindowPixels(pageWindow_, &shown)) {
        LogLine("png: the page could not be read");
        return false;
    }
    if (shown.width <= 0)
        return false;
    // With the folder "out", a step { "png": "loaded" } on the headless backend writes
    // out/loaded-headless.png.
    const std::string path = options_.pngFolder + "/" + name + "-" + options_.backend + ".png";
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, false);
    std::ofstream(path, std::ios::binary) << png;
    LogLine("png: " + path);
    return true;
}

}  // namespace lumrt::lumpage
