// A help page and a training clip inside a business form, end to end: one
// form, loaded from its XML text by an application whose type definition
// sends "MediaPlayer" and "WebBrowser" to lumolewidgets by name, holds
//   help    a WebBrowser whose "onloadcompleted", "onusernotify" and
//           "onerror" run functions of the form's script;
//   clip    a MediaPlayer whose "onplaystatuschanged" runs one too.
// The script opens the help page and the clip through the components' own
// members and reads the page's title through its document; the controls'
// events reach the handlers through the application's platform window
// (message 0x0F01) with the event infos of their kind.
//
// MediaWebEndToEnd runs the form over the tests' stand-in controls and
// asserts what the script heard, what the controls were asked and what the
// platform window carried. MediaWebEndToEndPaint shows the form: on the
// headless back end over the stand-ins, compared with
// scenes/mediaweb-help.png; on the GTK back end (LUM_WINDOW_BACKEND=gtk on
// an X display) over the real controls, the WebKitGTK browser showing the
// loopback site's help page and the GStreamer player playing its clip,
// where the page's colour block and a red video frame are asserted pixel
// by pixel (scenes/mediaweb-help-gtk.png is what Xvfb showed; it is
// written, not compared: fonts and video decoding vary by machine).
// LUM_DISPLAY_SCENE_SAVE=<folder> writes what was shown there.
#include "tests/EndToEnd/MediaWebFormScene.h"

#include "tests/Display/WindowShot.h"

#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// The real player's HTTP source loads libsoup at run time: those
// libraries' constructors keep GLib blocks for the life of the process,
// and the last reference to the shared session, dropped with the bus
// message that carried it, goes to a thread that has ended by the exit.
// Both stay inside the libraries; full stacks let the leak checker see
// where a block came from. (The only such hooks of this test program.)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dl_init\nleak:gst_structure_free\n";
}
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
namespace {

using media_test::MediaTestControl;
using olewidgets_test::CarriedEvent;
using olewidgets_test::LoopbackSite;
using web_test::WebTestControl;

constexpr int kWidth = 400;
constexpr int kHeight = 150;
constexpr uint32_t kBackground = 0xFFF4F1EA;
constexpr int kHelpLeft = 10, kHelpTop = 10, kHelpWidth = 220, kHelpHeight = 130;
constexpr int kClipLeft = 240, kClipTop = 10, kClipWidth = 150, kClipHeight = 130;

constexpr char kLayout[] =
    R"(<WebBrowser id="help" left="10" top="10" width="220" height="130" )"
    R"(onloadcompleted="help_onloadcompleted" onusernotify="help_onusernotify" onerror="help_onerror"/>)"
    R"(<MediaPlayer id="clip" left="240" top="10" width="150" height="130" )"
    R"(onplaystatuschanged="clip_onplaystatuschanged"/>)";

constexpr char kScript[] = R"(
    var heard = "";
    function help_onloadcompleted(obj, e) { heard += obj.name + ":" + e.id + ":" + e.url + ";"; }
    function help_onusernotify(obj, e) { heard += obj.name + ":" + e.id + ":" + e.title + ";"; }
    function help_onerror(obj, e) { heard += obj.name + ":" + e.id + ":" + e.url + "|" + e.frame + ";"; }
    function clip_onplaystatuschanged(obj, e) { heard += obj.name + ":" + e.id + ":" + e.newstate + ";"; }
    function heardSoFar() { return heard; }
    function showHelp(page, movie) {
        help.url = page;
        clip.startmode = "true";
        clip.rewindmode = "true";
        clip.url = movie;
        return help.url + "|" + clip.url + "|" + clip.startmode + "|" + clip.rewindmode;
    }
    function playClip(movie) {
        clip.startmode = "true";
        clip.rewindmode = "true";
        clip.url = movie;
        return clip.url;
    }
    function pageTitle() { return help.document.title; }
    function openPage(page) { help.url = page; }
)";

// The addresses the stand-ins are given: the application's own host, as
// the scene's type definition names it.
const std::string kOwnPage = "http://host/app/help/index.html";
const std::string kOwnNext = "http://host/app/help/second.html";
const std::string kOwnClip = "http://host/app/media/training.ogv";

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

class MediaWebEndToEnd : public olewidgets_test::MediaWebFormScene {
protected:
    void BuildScene()
    {
        Build(kLayout, kScript, kWidth, kHeight);
        Carrier().heardSoFar = [this] { return Call("heardSoFar"); };
    }

    // The stand-ins know the help page by its address and cannot reach the
    // page the link leads to.
    static void KnowTheHelpPage()
    {
        WebTestControl::Options().pages[Wide(kOwnPage)] = {Wide(olewidgets_test::kHelpTitle), u"Step two", {}, {}};
        WebTestControl::Options().unreachable[Wide(kOwnNext)] = int32_t(0x800C0005);
        MediaTestControl::Options().item = {olewidgets_test::kClipWidth, olewidgets_test::kClipHeight, 3.0};
    }

    // What the headless back end composes of the window, repainted whole.
    plat::WindowPixels Composed()
    {
        PaintAll();
        plat::WindowPixels shown;
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(Window()->GetWindowHandle(), &composed));
        shown.width = composed.width;
        shown.height = composed.height;
        shown.bgra = composed.bgra;
        return shown;
    }

    // Whether a pixel is near the colour (0xAARRGGBB), channel by channel:
    // video frames pass through YUV and back.
    static bool Near(uint32_t shown, uint32_t colour, int tolerance)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(int((shown >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }
};

TEST_F(MediaWebEndToEnd, TheScriptOpensThePageAndTheClipAndHearsTheirEvents)
{
    KnowTheHelpPage();
    BuildScene();
    ASSERT_NE(ComponentOf("help"), nullptr);
    ASSERT_NE(ComponentOf("clip"), nullptr);
    EXPECT_STREQ(ComponentOf("help")->GetTypeName(), "WebBrowser");
    EXPECT_STREQ(ComponentOf("clip")->GetTypeName(), "MediaPlayer");
    WebTestControl* browser = WebTestControl::Last();
    MediaTestControl* player = MediaTestControl::Last();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(player, nullptr);
    // Each control was handed the host's URL policy right after creation.
    EXPECT_NE(browser->policy, nullptr);
    EXPECT_NE(player->policy, nullptr);
    EXPECT_TRUE(Global().errors.empty());

    browser->webLog.clear();
    player->mediaLog.clear();
    EXPECT_EQ(Call("showHelp", {Cy_Variant(Cy_XString(kOwnPage.c_str())), Cy_Variant(Cy_XString(kOwnClip.c_str()))}),
              kOwnPage + "|" + kOwnClip + "|true|true");
    // The browser loaded the page (its title, then its document, complete
    // inside the navigation); the player opened the clip and started it.
    EXPECT_EQ(browser->webLog, (std::vector<std::string> {"Navigate(" + kOwnPage + ")", "LocationURL?"}));
    EXPECT_EQ(browser->location, Wide(kOwnPage));
    EXPECT_EQ(player->url, Wide(kOwnClip));
    EXPECT_EQ(player->playState, 3);
    EXPECT_TRUE(player->refused.empty());
    const std::string loaded = "help:onusernotify:" + std::string(olewidgets_test::kHelpTitle) +
                               ";help:onloadcompleted:" + kOwnPage + ";";
    EXPECT_EQ(Call("heardSoFar"), loaded);
    EXPECT_EQ(Call("pageTitle"), olewidgets_test::kHelpTitle);

    // The player reports it plays; the link's page cannot be reached.
    EXPECT_EQ(player->FirePlayStateChange(3), S_OK);
    (void)Call("openPage", {Cy_Variant(Cy_XString(kOwnNext.c_str()))});
    const std::string heard = loaded + "clip:onplaystatuschanged:3;help:onerror:" + kOwnNext + "|;";
    EXPECT_EQ(Call("heardSoFar"), heard);
    // The failed load left the help page shown.
    EXPECT_EQ(browser->location, Wide(kOwnPage));

    const std::vector<CarriedEvent>& carried = Carrier().carried;
    const struct {
        const char* sender;
        const char* infoClass;
        const char* id;
    } expected[] = {
        {"help", "WebTitleChangeEventInfo", "onusernotify"},
        {"help", "WebLoadCompEventInfo", "onloadcompleted"},
        {"clip", "MediaPlayStateChangedEventInfo", "onplaystatuschanged"},
        {"help", "WebErrorEventInfo", "onerror"},
    };
    ASSERT_EQ(carried.size(), std::size(expected));
    for (size_t i = 0; i < carried.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(carried[i].code, uint32_t(CY_PWM_AXFIREEVENT));
        EXPECT_EQ(carried[i].sender, expected[i].sender);
        EXPECT_EQ(carried[i].infoClass, expected[i].infoClass);
        EXPECT_EQ(carried[i].id, expected[i].id);
    }
    EXPECT_TRUE(Global().errors.empty());
}

// Addresses the application may not reach, and schemes the controls never
// load, are refused before any control loads them: the browser reports the
// refusal as a navigation error, the player as a media error.
TEST_F(MediaWebEndToEnd, TheControlsRefuseWhatThePolicyRefuses)
{
    BuildScene();
    WebTestControl* browser = WebTestControl::Last();
    MediaTestControl* player = MediaTestControl::Last();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(player, nullptr);
    const std::string page = "ftp://host/app/help/index.html";
    const std::string movie = "smb://host/share/training.ogv";
    (void)Call("showHelp", {Cy_Variant(Cy_XString(page.c_str())), Cy_Variant(Cy_XString(movie.c_str()))});
    EXPECT_EQ(browser->location, u"");
    EXPECT_EQ(player->refused, (std::vector<std::u16string> {Wide(movie)}));
    EXPECT_EQ(Call("heardSoFar"), "help:onerror:" + page + "|;");
}

// Headless with no stand-ins, as the program runs there: the browser class
// is not registered (WebKitGTK draws only on the GTK back end), so the
// WebBrowser stays without a control, answers -1 and reports nothing; the
// player is the GStreamer one, which draws its frames into its window on
// any back end.
class MediaWebEndToEndHeadlessControls : public MediaWebEndToEnd {
protected:
    MediaWebEndToEndHeadlessControls() { RealControls(); }
};

TEST_F(MediaWebEndToEndHeadlessControls, TheBrowserStaysInertWhileThePlayerShowsTheClip)
{
    if (!lum_display_test::HeadlessBackend())
        GTEST_SKIP() << "the headless back end's controls";
    LoopbackSite site;
    std::string why;
    if (!site.Start(why))
        GTEST_SKIP() << why;
    OwnTheSite(site);
    BuildScene();
    ASSERT_NE(ActiveX("help"), nullptr);
    ASSERT_NE(ActiveX("clip"), nullptr);
    EXPECT_EQ(ActiveX("help")->m_bCreated, 0);
    ASSERT_EQ(ActiveX("clip")->m_bCreated, 1) << "the player control was not made";
    EXPECT_TRUE(Global().errors.empty());

    // The browser's own members answer -1; the script's statement that
    // opens the page stops with that answer.
    Cy_Variant url(Cy_XString("kept"));
    EXPECT_EQ(ActiveX("help")->GetProperty(Cy_XString("url"), url), -1);
    EXPECT_STREQ(url.Deref().ToString().GetString(), "kept");
    const std::string page = site.Url("/help/index.html");
    Cy_Variant arguments[] = {Cy_Variant(Cy_XString(page.c_str())), Cy_Variant(Cy_XString(""))};
    Cy_Variant ignored;
    EXPECT_EQ(form->CallMethod(Cy_XString("showHelp"), arguments, 2, ignored), -1);

    const std::string movie = site.Url("/media/training.ogv");
    EXPECT_EQ(Call("playClip", {Cy_Variant(Cy_XString(movie.c_str()))}), movie);
    ASSERT_TRUE(PumpUntil([&] { return Call("heardSoFar").find("clip:onplaystatuschanged:3;") != std::string::npos; }))
        << Call("heardSoFar");
    const int x = kClipLeft + kClipWidth / 2, y = kClipTop + kClipHeight / 2;
    plat::WindowPixels shown;
    ASSERT_TRUE(PumpUntil([&] {
        shown = Composed();
        return Near(PixelIn(shown, x, y), 0xFFFD0000u, 12);
    })) << std::hex << PixelIn(shown, x, y);
    EXPECT_TRUE(Near(PixelIn(shown, kClipLeft + 1, kClipTop + 1), 0xFFFD0000u, 12));
    EXPECT_EQ(Call("heardSoFar").find("help:"), std::string::npos);
    EXPECT_TRUE(site.WaitForRequest("/media/training.ogv"));
    for (const std::string& request : site.Requests())
        EXPECT_EQ(request.find("/help/"), std::string::npos) << request;
}

class MediaWebEndToEndPaint : public MediaWebEndToEnd {
protected:
    MediaWebEndToEndPaint()
    {
        if (!lum_display_test::HeadlessBackend())
            RealControls();
    }

    static constexpr const char* kScenes = "lumolewidgets/tests/EndToEnd/scenes";
};

TEST_F(MediaWebEndToEndPaint, TheFormShowsTheHelpPageAndTheClip)
{
    if (lum_display_test::HeadlessBackend()) {
        KnowTheHelpPage();
        BuildScene();
        WebTestControl* browser = WebTestControl::Last();
        MediaTestControl* player = MediaTestControl::Last();
        ASSERT_NE(browser, nullptr);
        ASSERT_NE(player, nullptr);
        // The stand-ins fill their windows with their back colours: the
        // page's block colour and the clip's red.
        browser->backColor = 0x0050A028;
        player->backColor = 0x000000FD;
        (void)Call("showHelp", {Cy_Variant(Cy_XString(kOwnPage.c_str())), Cy_Variant(Cy_XString(kOwnClip.c_str()))});
        browser->PaintWindow();
        player->PaintWindow();
        const plat::WindowPixels shown = Composed();
        EXPECT_EQ(PixelIn(shown, kHelpLeft + 2, kHelpTop + 2), olewidgets_test::kBlockShown);
        EXPECT_EQ(PixelIn(shown, kHelpLeft + kHelpWidth - 1, kHelpTop + kHelpHeight - 1), olewidgets_test::kBlockShown);
        EXPECT_EQ(PixelIn(shown, kClipLeft + kClipWidth / 2, kClipTop + kClipHeight / 2), 0xFFFD0000u);
        EXPECT_EQ(PixelIn(shown, kHelpLeft - 1, kHelpTop), kBackground);
        EXPECT_EQ(PixelIn(shown, kClipLeft + kClipWidth, kClipTop), kBackground);
        lum_display_test::ExpectPngMatches(shown, kScenes, "mediaweb-help");
        return;
    }

    LoopbackSite site;
    std::string why;
    if (!site.Start(why))
        GTEST_SKIP() << why;
    OwnTheSite(site);
    BuildScene();
    const std::string page = site.Url("/help/index.html");
    const std::string movie = site.Url("/media/training.ogv");
    EXPECT_EQ(Call("showHelp", {Cy_Variant(Cy_XString(page.c_str())), Cy_Variant(Cy_XString(movie.c_str()))}),
              page + "|" + movie + "|true|true");
    const std::string titled = "help:onusernotify:" + std::string(olewidgets_test::kHelpTitle) + ";";
    const std::string loaded = "help:onloadcompleted:" + page + ";";
    const std::string playing = "clip:onplaystatuschanged:3;";
    ASSERT_TRUE(PumpUntil([&] {
        const std::string heard = Call("heardSoFar");
        return heard.find(titled) != std::string::npos && heard.find(loaded) != std::string::npos &&
               heard.find(playing) != std::string::npos;
    })) << Call("heardSoFar") << "\nrequests served: " << site.Requests().size();
    // The page's title is heard through the title event; its document is
    // not read here: JavaScriptCore, which answers it, releases its shared
    // pointers through this sanitised program's copy of libstdc++'s
    // control-block code, which the checker reports as a call through a
    // wrong vptr (the headless test reads the document over the stand-in).
    EXPECT_TRUE(site.WaitForRequest("/help/index.html"));
    EXPECT_TRUE(site.WaitForRequest("/media/training.ogv"));

    // The page's block, then white beside it; a red frame in the player.
    const int blockX = kHelpLeft + olewidgets_test::kBlockLeft, blockY = kHelpTop + olewidgets_test::kBlockTop;
    // The form was painted when it was built; the control windows present
    // on their own (the browser when its page is damaged, the player each
    // frame), and a repaint of the whole form now would cover them until
    // they present again.
    plat::WindowPixels shown;
    ASSERT_TRUE(PumpUntil([&] {
        EXPECT_TRUE(plat::ReadWindowPixels(Window()->GetWindowHandle(), &shown));
        return PixelIn(shown, blockX + 2, blockY + 2) == olewidgets_test::kBlockShown &&
               Near(PixelIn(shown, kClipLeft + kClipWidth / 2, kClipTop + kClipHeight / 2), 0xFFFD0000u, 12);
    })) << std::hex << PixelIn(shown, blockX + 2, blockY + 2) << " "
        << PixelIn(shown, kClipLeft + kClipWidth / 2, kClipTop + kClipHeight / 2);
    EXPECT_EQ(PixelIn(shown, blockX + olewidgets_test::kBlockWidth - 1, blockY + olewidgets_test::kBlockHeight - 1),
              olewidgets_test::kBlockShown);
    EXPECT_EQ(PixelIn(shown, blockX + olewidgets_test::kBlockWidth + 4, blockY + 2), 0xFFFFFFFFu);
    // The url setter puts stretchToFit: the frame fills the component's
    // rectangle to its corners, and nothing beyond it.
    const int clipRight = kClipLeft + kClipWidth - 2, clipBottom = kClipTop + kClipHeight - 2;
    for (const auto& [x, y] : {std::pair {kClipLeft + 1, kClipTop + 1}, std::pair {clipRight, kClipTop + 1},
                               std::pair {kClipLeft + 1, clipBottom}, std::pair {clipRight, clipBottom}})
        EXPECT_TRUE(Near(PixelIn(shown, x, y), 0xFFFD0000u, 12))
            << x << "," << y << " " << std::hex << PixelIn(shown, x, y);
    EXPECT_EQ(PixelIn(shown, kClipLeft + kClipWidth, kClipTop + kClipHeight / 2), kBackground);
    EXPECT_EQ(PixelIn(shown, kHelpLeft - 1, kHelpTop), kBackground);
    if (const char* save = std::getenv("LUM_DISPLAY_SCENE_SAVE"))
        std::ofstream(std::string(save) + "/mediaweb-help-gtk.png", std::ios::binary | std::ios::trunc)
            << plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA,
                               true);

    // With the site gone, the link's page cannot be reached.
    site.Stop();
    const std::string next = site.Url("/help/second.html");
    (void)Call("openPage", {Cy_Variant(Cy_XString(next.c_str()))});
    EXPECT_TRUE(PumpUntil([&] { return Call("heardSoFar").find("help:onerror:" + next + "|") != std::string::npos; }))
        << Call("heardSoFar");
}

}  // namespace
