// The media player over the bundled GStreamer control, headless, on a clip
// made here (a red picture, 320 by 240, 75 frames at 25 a second): a file
// of a folder the user trusted plays, its duration matches
// gst-discoverer-1.0's, the red frame shows in the component's rectangle,
// and the play states reach the form's script. A file the GStreamer tools
// cannot make or read skips the test and says why.
#include "tests/Media/MediaScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "platform/com/OleSite.h"
#include "platform/window/WinUser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using media_scene::MediaScene;

// Runs a program by name with its arguments (no shell), its standard
// output in out; false when it cannot start or ends other than with 0.
bool RunProgram(const std::vector<std::string>& args, std::string* out = nullptr)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; started == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = -1;
    if (started != 0 || waitpid(child, &status, 0) != child)
        return false;
    if (out)
        *out = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// gst-discoverer-1.0's duration of a file in seconds, -1 when it tells none.
double DiscoveredDuration(const std::string& path)
{
    std::string text;
    if (!RunProgram({"gst-discoverer-1.0", path}, &text))
        return -1;
    const size_t at = text.find("Duration: ");
    int hours = 0, minutes = 0;
    double seconds = 0;
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "Duration: %d:%d:%lf", &hours, &minutes, &seconds) != 3)
        return -1;
    return hours * 3600 + minutes * 60 + seconds;
}

class MediaGStreamer : public MediaScene {
protected:
    MediaGStreamer() { registerTestControl = false; }

    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("lummedia-" + std::to_string(getpid()));
        fs::create_directories(folder);
        clip = (folder / "red.ogv").string();
        clipMade = RunProgram({"gst-launch-1.0", "-q", "videotestsrc", "num-buffers=75", "pattern=red", "!",
                        "video/x-raw,width=320,height=240,framerate=25/1", "!", "theoraenc", "!", "oggmux", "!",
                        "filesink", "location=" + clip});
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Runs the UI thread's messages until done() holds, up to 20 s. The
    // player's threads post to it; between their posts it looks again
    // every few milliseconds (the headless layer would end a wait that
    // nothing it knows of can end).
    static bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            if (!done())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static std::string Text(Cy_MediaPlayer& player, const char* name)
    {
        Cy_Variant out;
        if (player.GetProperty(Cy_XString(name), out) != 0)
            return "(failed)";
        return out.ToString().GetString();
    }

    // The control's own window, which its frames are drawn into.
    static HWND ControlWindow(const Cy_MediaPlayer& player)
    {
        auto* axCanvas = dynamic_cast<Cy_AxCanvas*>(player.GetComponentCanvas());
        IUnknown* control = axCanvas ? axCanvas->GetControlObject() : nullptr;
        IOleWindow* window = nullptr;
        HWND handle = nullptr;
        if (control && SUCCEEDED(control->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)))) {
            (void)window->GetWindow(&handle);
            window->Release();
        }
        return handle;
    }

    // How many pixels of the window are red (with room for the rounding
    // of the clip's colour), and how many it has.
    static std::pair<int, int> RedPixels(HWND window)
    {
        plat::WindowPixels image;
        if (!window || !plat::ReadWindowPixels(window, &image))
            return {0, 0};
        int red = 0;
        for (size_t i = 0; i + 3 < image.bgra.size(); i += 4)
            if (image.bgra[i + 2] >= 230 && image.bgra[i + 1] <= 30 && image.bgra[i] <= 30)
                ++red;
        return {red, image.width * image.height};
    }

    // The user trusts the test's folder. The trusted folders live in the
    // application's cache database, here one in the test's own folder,
    // closed when the test ends.
    void TrustTheFolder()
    {
        Cy_CacheManager& cache = Global().GetCacheManager();
        ASSERT_EQ(cache.SetCacheLocation(Cy_XString((folder / "cache").string().c_str()), Cy_XString("media")), 0);
        ASSERT_EQ(cache.OpenCacheDatabase(&Global(), 0), 0);
        m_cacheOpen = true;
        ASSERT_GE(cache.AddSBTrustPath(Cy_PlatformGlobal::GetTrustUserId(), Cy_XString(folder.string().c_str())), 0);
    }
    void TearDown() override
    {
        if (m_cacheOpen)
            (void)Global().GetCacheManager().CloseCacheDatabase();
        MediaScene::TearDown();
    }

    static constexpr char kErrorScript[] = R"(
        var errors = "";
        function on_error(obj, e) { errors += e.error + ";"; }
        function hook() { media.addEventHandler("onerror", on_error, this); return "hooked"; }
        function heard() { return errors; }
    )";

    static inline fs::path folder;
    static inline std::string clip;
    static inline bool clipMade = false;
    bool m_cacheOpen = false;
};

TEST_F(MediaGStreamer, PlaysATrustedClipAndShowsItsRedFrame)
{
    if (!clipMade)
        GTEST_SKIP() << "gst-launch-1.0 could not make the clip";
    const double oracle = DiscoveredDuration(clip);
    if (oracle <= 0)
        GTEST_SKIP() << "gst-discoverer-1.0 told no duration";
    TrustTheFolder();
    if (HasFatalFailure())
        return;

    Cy_MediaPlayer* player = BuildPlayer(R"(startmode="true")", R"(
        var states = "";
        function on_state(obj, e) { states += e.newstate + ","; }
        function hook() { media.addEventHandler("onplaystatuschanged", on_state, this); return "hooked"; }
        function heard() { return states; }
    )");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->m_bCreated, 1) << "the bundled player control was not created";
    ASSERT_EQ(Call("hook"), "hooked");
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(("file://" + clip).c_str()))), 0);

    const HWND window = ControlWindow(*player);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        const auto [red, all] = RedPixels(window);
        return all > 0 && red * 10 >= all * 9;
    })) << "status " << Text(*player, "status") << ", red " << RedPixels(window).first << " of "
        << RedPixels(window).second;
    // The frame fills the component's rectangle.
    plat::WindowPixels image;
    ASSERT_TRUE(plat::ReadWindowPixels(window, &image));
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 120);

    Cy_Variant duration;
    ASSERT_EQ(player->GetProperty(Cy_XString("duration"), duration), 0);
    EXPECT_NEAR(duration.ToDouble(), oracle, 0.05);
    EXPECT_NEAR(duration.ToDouble(), 3.0, 0.05);
    EXPECT_EQ(Text(*player, "size"), "x = 320  y = 240\n");
    EXPECT_EQ(Text(*player, "aspectratio"), "4 : 3\n");
    // Playing (3) was heard through the form's handler.
    ASSERT_TRUE(WaitFor([&] { return Call("heard").find("3,") != std::string::npos; })) << Call("heard");
}

// A file outside every trusted folder is refused before GStreamer sees
// it: the form hears a media error.
TEST_F(MediaGStreamer, AnUntrustedFileEndsInAMediaError)
{
    if (!clipMade)
        GTEST_SKIP() << "gst-launch-1.0 could not make the clip";
    Cy_MediaPlayer* player = BuildPlayer("", kErrorScript);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->m_bCreated, 1) << "the bundled player control was not created";
    ASSERT_EQ(Call("hook"), "hooked");
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(("file://" + clip).c_str()))), 0);
    ASSERT_TRUE(WaitFor([&] { return !Call("heard").empty(); }));
    EXPECT_EQ(Call("heard"), "Media error;");
}

// A trusted file GStreamer cannot decode ends in a media error too, and
// nothing else is started for it.
TEST_F(MediaGStreamer, AnUndecodableFileEndsInAMediaError)
{
    const fs::path junk = folder / "junk.ogv";
    {
        std::FILE* file = std::fopen(junk.string().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const char bytes[] = "OggS-but-not-really: no stream in here at all.";
        for (int i = 0; i < 64; ++i)
            std::fwrite(bytes, 1, sizeof bytes - 1, file);
        std::fclose(file);
    }
    TrustTheFolder();
    if (HasFatalFailure())
        return;
    Cy_MediaPlayer* player = BuildPlayer(R"(startmode="true")", kErrorScript);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->m_bCreated, 1) << "the bundled player control was not created";
    ASSERT_EQ(Call("hook"), "hooked");
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(("file://" + junk.string()).c_str()))), 0);
    ASSERT_TRUE(WaitFor([&] { return !Call("heard").empty(); })) << "status " << Text(*player, "status");
    EXPECT_EQ(Call("heard"), "Media error;");
}

}  // namespace
