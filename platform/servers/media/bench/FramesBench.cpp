// Frames of a 640 x 480 clip delivered into the player control's window
// image per second, beside gst-launch-1.0 decoding the same clip into a
// fakesink with sync=false, in the same run. The control runs unpaced (as
// fast as frames decode and the UI thread takes them); each run checks
// that every frame of the clip reached the window once and none was shown
// twice.
#include "PlayerControl_p.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace plat::media;
namespace fs = std::filesystem;

// Measures how many frames per second the control brings into its window's image, and how many
// gst-launch-1.0 decodes from the same clip with and without conversion to BGRA. Clip encodes the
// test clip once, and the benchmarks ask for it before their timed loops. PlayThrough makes a new
// control for each pass, runs the UI thread's messages until the clip ends and checks the
// control's counters. A failed check ends the whole process, so no rate is printed for a faulty
// pass.
constexpr int kFrames = 1000;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// The one instance is a static that nothing deletes, so the reference counts are fixed numbers and
// QueryInterface hands out the pointer without counting.
class AllowAll final : public IHostUrlPolicy {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IHostUrlPolicy ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT AllowUrl(const char16_t*) override { return S_OK; }
};

// The lambda runs on the first call only; later calls return the kept path. It also initialises
// GStreamer.
const std::string& Clip()
{
    static const std::string path = [] {
        gst_init(nullptr, nullptr);
        const std::string out = (fs::temp_directory_path() / "lumplayer-bench-640x480.ogg").string();
        const std::string description = "videotestsrc num-buffers=" + std::to_string(kFrames) +
                                        " pattern=ball ! video/x-raw,width=640,height=480,framerate=25/1 ! "
                                        "theoraenc ! oggmux ! filesink location=\"" + out + "\"";
        GstElement* pipeline = gst_parse_launch(description.c_str(), nullptr);
        if (!pipeline)
            Fail("making the clip");
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        GstBus* bus = gst_element_get_bus(pipeline);
        GstMessage* done =
            gst_bus_timed_pop_filtered(bus, 120 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        // The pop answers null when 120 s pass without an end or an error, so null is tested
        // before the message's type is read.
        if (!done || GST_MESSAGE_TYPE(done) != GST_MESSAGE_EOS)
            Fail("making the clip");
        gst_message_unref(done);
        gst_object_unref(bus);
        // GStreamer wants a pipeline in the NULL state before its last reference goes.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return out;
    }();
    return path;
}

HWND Form()
{
    static HWND form = [] {
        plat::headless::SetBlockGrace(100);
        plat::headless::SetFailureHook([](const char*) {});
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"PlayerBenchForm";
        RegisterClassExW(&wc);
        return CreateWindowExW(0, u"PlayerBenchForm", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                               nullptr, nullptr, nullptr);
    }();
    return form;
}

// One play of the clip to its end through the control; the frames shown.
uint64_t PlayThrough(const std::string& clip)
{
    IWMPPlayer4* player = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WindowsMediaPlayer, nullptr, CLSCTX_INPROC_SERVER, IID_IWMPPlayer4,
                                reinterpret_cast<void**>(&player))))
        Fail("making the control");
    PlayerControl* control = PlayerControl::From(player);
    // Set before the URL is put, so that the clip runs unpaced from its first frame.
    control->SetSynchronised(false);
    // Static, so that it outlives each control that is given its address.
    static AllowAll policy;
    control->SetUrlPolicy(&policy);
    const RECT at {0, 0, 640, 480};
    if (FAILED(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, Form(), &at)))
        Fail("activating the control");
    // Widens byte by byte, which is right for an ASCII path only.
    const std::u16string url(clip.begin(), clip.end());
    BSTR text = SysAllocStringLen(url.data(), UINT(url.size()));
    player->put_URL(text);
    SysFreeString(text);
    int32_t state = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool ended = false;
    // Each pass empties the message queue, then reads the state. WaitMessage is skipped once the
    // clip has ended, as no further message may come to wake it.
    while (!ended) {
        if (std::chrono::steady_clock::now() > deadline)
            Fail("the clip did not end");
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        player->get_playState(&state);
        ended = state == 1 || state == 8;
        if (!ended)
            WaitMessage();
    }
    // Read before the Release, after which the control may be gone.
    const PlayerCounters counters = control->Counters();
    player->Release();
    // Unpaced play has no late frames to drop, so the count must be exactly kFrames.
    if (counters.framesPresented != uint64_t(kFrames) || counters.framesUnshown != 0)
        Fail("a frame was lost, shown twice or not shown");
    return counters.framesPresented;
}

void BM_ControlFramesIntoWindowImage(benchmark::State& state)
{
    const std::string& clip = Clip();
    uint64_t frames = 0;
    for (auto _ : state)
        frames += PlayThrough(clip);
    // The rate is the sum over all passes divided by the time they took: 5 passes of 1000 frames
    // in 2 s give 2500.
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// gst-launch-1.0 on the clip with the given elements after decodebin.
void GstLaunch(benchmark::State& state, std::vector<const char*> tail)
{
    // Named, because argv keeps a pointer into its text until the last spawn.
    const std::string location = "location=" + Clip();
    std::vector<const gchar*> argv = {"gst-launch-1.0", "-q", "filesrc", location.c_str(), "!", "decodebin"};
    for (const char* element : tail)
        argv.push_back(element);
    argv.push_back(nullptr);
    uint64_t frames = 0;
    for (auto _ : state) {
        gint status = -1;
        if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv.data()), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                          nullptr, &status, nullptr) ||
            status != 0)
            Fail("gst-launch-1.0");
        // Not counted from the output: exit status 0 is taken to mean that the whole clip was
        // decoded.
        frames += kFrames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void BM_GstLaunchFakesink(benchmark::State& state)
{
    GstLaunch(state, {"!", "fakesink", "sync=false"});
}

// The same decoding with the conversion the window image needs (BGRA), on
// a thread of its own as the control does it: the bound of any BGRA road.
void BM_GstLaunchBgraFakesink(benchmark::State& state)
{
    GstLaunch(state, {"!", "queue", "!", "videoconvert", "n-threads=4", "!", "video/x-raw,format=BGRA", "!",
                      "fakesink", "sync=false"});
}

// Real time is used because the decoding runs in a child process or on other threads, which the
// CPU time of this thread would leave out.
BENCHMARK(BM_GstLaunchFakesink)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GstLaunchBgraFakesink)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ControlFramesIntoWindowImage)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
