// The image viewer: its rows and "stretch" keywords, its values, where
// "fixaspectratio" puts an image, the player's methods, the push and hover
// states with onclick, loading a local file with its checks, an animated
// image that plays only while the application lets it, and the viewers as
// painted on the headless window layer, read back pixel by pixel and
// compared as a whole with scenes/imageviewers.png.
#include "lumwidgets/Display/Cy_ImageViewer.h"

#include "tests/Display/DisplayScene.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace lum_button_test;

namespace {

// Colours are 32-bit values with alpha in the top byte, then red, green and blue. The pixel tests
// compare all four bytes for equality, so these constants must stay fully opaque.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00AA00, kBlue = 0xFF0000FF;

// Reads a property the way a caller by name would and gives its value as text. The variant may
// hold a reference, so it goes through Deref before the conversion. A failed read is recorded
// under the property's name, and the test goes on.
std::string Text(Cy_Component* viewer, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(viewer->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString();
}

// Binary mode keeps the image bytes as they are on disk. A file that cannot be opened yields an
// empty string rather than a failure here, so a wrong path shows up later, where the bytes are
// used.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Three frames of 8 × 6, red, green and blue, 100 ms each, looping.
std::string AnimatedGif()
{
    // The path is joined without a separator, so LUM_ENGINE_SOURCE_DIR has to end in a slash.
    return ReadFile(std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/images/frames.gif");
}

TEST(ImageViewerRows, RowsStandInTheirOrderWithTheirLooks)
{
    // The viewer is made through its class object, as code that knows just the class would make
    // it. The pointer "made" owns it; "viewer" is a typed view of the same object and must not
    // outlive it.
    Cy_ObjectPtr made(Cy_ImageViewer::GetClassObject()->CreateInstanceObject());
    auto* viewer = dynamic_cast<Cy_ImageViewer*>(made.Get());
    ASSERT_NE(viewer, nullptr);
    const std::vector<std::string> properties = {
        "taborder",   "tabstop",    "text",         "expr",          "displaytext", "focusborder",
        "imagewidth", "imageheight", "repeatcount", "image",         "imagealign",  "stretch",
        "wordwrap",   "resampling", "onsetfocus",   "onkillfocus",   "onclick",     "onrbuttondown",
        "onrbuttonup", "onkeydown", "onkeyup"};
    // Rows are looked up by index, so a row inserted or moved in the table shifts the later ones
    // and fails here. The list covers the first 21 rows; rows after them are not looked at.
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = viewer->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
        // Three of these rows carry a design flag of 0 and the other eighteen carry 1.
        const bool zero = properties[i] == "focusborder" || properties[i] == "wordwrap" ||
                          properties[i] == "resampling";
        EXPECT_EQ(row->info.designFlag, zero ? 0 : 1) << properties[i];
    }
    EXPECT_EQ(viewer->FindObjPropInfo("imagewidth")->info.flags, 0x60u);
    EXPECT_EQ(viewer->FindObjPropInfo("image")->info.flags, 0x2000u);
    EXPECT_STREQ(viewer->FindObjPropInfo("imagealign")->info.defaultText, "center middle");
    EXPECT_STREQ(viewer->FindObjPropInfo("resampling")->info.defaultText, "FALSE");
    // The addresses are compared, not the contents: the row has to point at the shared keyword
    // table itself, and a copy with the same keywords would fail.
    EXPECT_EQ(viewer->FindObjPropInfo("stretch")->info.valueTable, &g_Enum_ImageStretch.style);
    EXPECT_EQ(viewer->FindObjPropInfo("wordwrap")->info.valueTable, &g_Enum_WordWrapType);
    EXPECT_STREQ(viewer->FindObjPropInfo("onkeyup")->info.helpText, "onkeyup(obj:Object,e:lumetra.KeyEventInfo)");
    EXPECT_EQ(g_Enum_ImageStretch.GetCount(), 3);
    // The second argument, -1, is no value expected from the table, so a failed lookup cannot pass
    // for the 2 wanted here.
    EXPECT_EQ(g_Enum_ImageStretch.ConvToValue("fixaspectratio", -1), 2);
    const char* methods[] = {"setFocus", "repeatStart", "repeatStop", "loadFromFile"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(viewer->GetObjMethodInfo(i)->item.name, methods[i]);
    EXPECT_STREQ(viewer->GetObjMethodInfo(3)->info.helpText, "loadFromFile(strUrl, bResize)");
    EXPECT_EQ(viewer->GetObjStatusMapCount(), 5);
    EXPECT_EQ(viewer->GetObjPseudoMapCount(), 4);
    EXPECT_EQ(viewer->GetAccessibleRole(0), 41);
}

TEST(ImageViewerValues, KeywordsFallBackAndTheSizeNeedsAnImage)
{
    // This viewer stands alone, without a form or window. Its values have to work before it is
    // ever painted.
    Cy_ObjectPtrT<Cy_ImageViewer> viewer(new Cy_ImageViewer);
    EXPECT_EQ(Text(viewer.Get(), "stretch"), "none");
    EXPECT_EQ(Text(viewer.Get(), "wordwrap"), "none");
    EXPECT_EQ(Text(viewer.Get(), "repeatcount"), "-1");
    EXPECT_EQ(Text(viewer.Get(), "imagealign"), "center middle");
    struct Case {
        const char* property;
        const char* written;
        const char* read;
    };
    const Case cases[] = {
        {"stretch", "fit", "fit"},   {"stretch", "bogus", "none"},   {"stretch", "fixaspectratio", "fixaspectratio"},
        {"stretch", "", "none"},     {"wordwrap", "char", "char"},   {"wordwrap", "bogus", "none"},
        {"resampling", "true", "true"}, {"repeatcount", "4", "4"},   {"imagealign", "right bottom", "right bottom"},
    };
    // The cases run in order on one viewer, and the order matters: "bogus" is written after "fit"
    // and after "char", so reading "none" shows that an unknown keyword resets the value and does
    // not keep the one before it.
    for (const Case& c : cases) {
        // The write answers 0 for an unknown keyword too, so a caller learns of the fallback by
        // reading the property back.
        EXPECT_EQ(viewer->SetProperty(Cy_XString(c.property), Cy_Variant(Cy_XString(c.written))), 0) << c.written;
        EXPECT_EQ(Text(viewer.Get(), c.property), c.read) << c.property << " " << c.written;
    }
    // Without an image the caller's variant stays as it was.
    Cy_Variant width(77);
    // The getter answers 0 with or without an image. The start value 77 is what tells the two
    // apart: it survives here and gives way to 30 once an image is set.
    EXPECT_EQ(viewer->get_imagewidth(width), 0);
    EXPECT_EQ(width.ToInt32(), 77);
    // The image goes straight into the picture object, past the "image" property. The size getters
    // read from that same picture, so they see it at once.
    viewer->GetPicture()->SetImage(MakeImage(30, 20, [](int, int) { return kRed; }));
    EXPECT_EQ(viewer->get_imagewidth(width), 0);
    EXPECT_EQ(width.ToInt32(), 30);
    Cy_Variant height;
    EXPECT_EQ(viewer->get_imageheight(height), 0);
    EXPECT_EQ(height.ToInt32(), 20);

    // A byte block is decoded into the picture: a PNG of 6 × 4, and bytes
    // that are no image leave no image.
    const Cy_ImagePtr source = MakeImage(6, 4, [](int, int) { return kBlue; });
    Cy_Buffer png;
    // A real PNG is encoded in memory, so the test needs no file. The size of 6 × 4 differs from
    // the 30 × 20 set before, which shows that the property replaced the image.
    ASSERT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&png, source->GetValue(), CY_IMAGETYPE_PNG, 0, 96, 96, 100), 0);
    ASSERT_EQ(viewer->SetProperty(Cy_XString("image"), Cy_Variant(png)), 0);
    EXPECT_EQ(viewer->get_imagewidth(width), 0);
    EXPECT_EQ(width.ToInt32(), 6);
    Cy_Buffer junk;
    // The length 4 is given explicitly, so the literal's closing zero byte is left out.
    ASSERT_TRUE(junk.Append(reinterpret_cast<const unsigned char*>("junk"), 4));
    // Bytes that cannot be decoded still answer 0. The failure shows in the picture, which loses
    // the 6 × 4 image it had.
    ASSERT_EQ(viewer->SetProperty(Cy_XString("image"), Cy_Variant(junk)), 0);
    // A fresh variant is needed: "width" still holds 6, which is also what a wrongly kept image
    // would report. With -3 an untouched variant can be told from a kept image.
    Cy_Variant none(-3);
    EXPECT_EQ(viewer->get_imagewidth(none), 0);
    EXPECT_EQ(none.ToInt32(), -3);
}

// "fixaspectratio": the edges computed in double precision and truncated.
TEST(ImageViewerPlacement, AspectKeepsTheRatioAndTruncatesEdges)
{
    struct Case {
        Cy_Rect area;
        int width, height;
        // Across the cases h is 0 for left, 4 for centre and 8 for right, while v is 0 for top, 1
        // for middle and 2 for bottom.
        int h, v;
        Cy_Rect target;
    };
    // An image wider in ratio than its area takes the full width: 200 × 100 in 100 × 100 becomes
    // 100 × 50, leaving 50 rows to share out. For 3 × 2 in 10 × 10 the height is 6.67, so the
    // edges are 1.67 and 8.33, cut to 1 and 8. The result is 7 rows high; truncating the height
    // first would give 6 and a different bottom edge.
    const Case cases[] = {
        {{0, 0, 100, 100}, 200, 100, 4, 1, {0, 25, 100, 75}},   // middle
        {{0, 0, 100, 100}, 200, 100, 4, 0, {0, 0, 100, 50}},    // top
        {{0, 0, 100, 100}, 200, 100, 4, 2, {0, 50, 100, 100}},  // bottom
        {{0, 0, 400, 100}, 200, 100, 4, 1, {100, 0, 300, 100}}, // centre
        {{0, 0, 400, 100}, 200, 100, 8, 1, {200, 0, 400, 100}}, // right
        {{0, 0, 400, 100}, 200, 100, 0, 1, {0, 0, 200, 100}},   // left
        {{0, 0, 100, 100}, 100, 100, 4, 1, {0, 0, 100, 100}},   // equal ratios: full width
        {{0, 0, 10, 10}, 3, 2, 4, 1, {0, 1, 10, 8}},            // 1.666… and 8.333… truncated
        {{5, 7, 15, 17}, 3, 2, 4, 1, {5, 8, 15, 15}},           // from the area's corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_ImageViewer::AspectTarget(c.area, c.width, c.height, c.h, c.v), c.target)
            << c.width << "x" << c.height << " in " << c.area.Width() << "x" << c.area.Height() << " h" << c.h
            << " v" << c.v;
}

TEST(ImageViewerPlayer, RepeatStartAndStopAnswer)
{
    Cy_ObjectPtrT<Cy_ImageViewer> viewer(new Cy_ImageViewer);
    Cy_Variant result;
    // The error code has its top bit set, so it is cast to the signed type the call returns.
    // Without an argument the call is refused and the repeat count keeps its default of -1.
    EXPECT_EQ(viewer->CallMethod(Cy_XString("repeatStart"), nullptr, 0, result), int32_t(0x8500012b));
    EXPECT_EQ(viewer->GetRepeatCount(), -1);
    Cy_Variant one[] = {Cy_Variant(3)};
    EXPECT_EQ(viewer->CallMethod(Cy_XString("repeatStart"), one, 1, result), 0);
    EXPECT_EQ(viewer->GetRepeatCount(), 3);
    EXPECT_EQ(result.ToInt32(), 1);
    // The second argument overrides the first: with 1 there, the count of 3 is passed over and -1
    // is stored. The count was 3 just before, so the change is visible.
    Cy_Variant two[] = {Cy_Variant(3), Cy_Variant(1)};
    EXPECT_EQ(viewer->CallMethod(Cy_XString("repeatStart"), two, 2, result), 0);
    EXPECT_EQ(viewer->GetRepeatCount(), -1);
    // The answer tells whether there was something to stop: 1 after the starts above, then 0 on
    // the second call. Both calls succeed, and neither needs an image in the viewer.
    EXPECT_EQ(viewer->CallMethod(Cy_XString("repeatStop"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(viewer->CallMethod(Cy_XString("repeatStop"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(viewer->CallMethod(Cy_XString("loadFromFile"), nullptr, 0, result), int32_t(0x8500012b));
}

// The application object of the scenes whose "enableanimation" a test
// switches.
class Application : public Cy_Object {
public:
    // Answers the one property these scenes provide. Another name gets -1 and leaves "out"
    // unwritten.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != Cy_XString("enableanimation"))
            return -1;
        out.SetBoolean(enabled ? 1 : 0);
        return 0;
    }
    // Read anew on each query, so a change takes effect at the next question and needs no
    // notification.
    bool enabled = true;
};

class ApplicationGlobal : public Cy_PlatformGlobal {
public:
    // Gives out a plain pointer while the member below keeps the reference. It is null until an
    // application has been assigned.
    Cy_Object* GetApplicationObject() override { return application.Get(); }
    Cy_ObjectPtrT<Application> application;
};

class ImageViewerScene : public ButtonScene {
protected:
    // A scene whose platform global may carry an application object.
    void UseApplication(bool animations)
    {
        // The new global is complete and holds its own reference before the old one is released,
        // so m_global does not point at a released object in between. The test that uses this
        // calls it before Build, when no viewer exists yet.
        auto* global = new ApplicationGlobal;
        global->application = new Application;
        global->application->enabled = animations;
        global->AddRef();
        m_global->Release();
        m_global = global;
    }

    // Waits, pumping, until done() holds or two seconds have passed.
    template <class Done>
    bool PumpUntil(Done done)
    {
        // Real time is used and not the headless clock, because the frames are moved on by a
        // thread that runs in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The condition is tested before the deadline, so a state reached during the last sleep
        // still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Pump();
            // The pause gives the player's thread time to run. At 5 ms a round, a frame of 100 ms
            // is looked at up to 20 times, so a colour is unlikely to slip by.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // The ASSERT macros return from this helper alone. A failure is recorded, but the calling test
    // carries on after the call.
    static void GiveBytes(Cy_ImageViewer* viewer, const std::string& bytes)
    {
        Cy_Buffer buffer;
        // Image data may contain zero bytes, so the length is taken from the string and not from a
        // terminator.
        ASSERT_TRUE(buffer.Append(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
        ASSERT_EQ(viewer->SetProperty(Cy_XString("image"), Cy_Variant(buffer)), 0);
    }

    // Samples a single pixel. That is enough here because the viewers using it show images of one
    // colour stretched over their whole area.
    uint32_t CentreColour(Cy_Component* viewer)
    {
        const Cy_Point at = Centre(viewer);
        return PixelAt(at.x, at.y);
    }
};

TEST_F(ImageViewerScene, AnAnimatedImagePlaysOnlyWhileTheApplicationLetsIt)
{
    Build(120, 60, R"(<ImageViewer id="gif" left="10" top="10" width="40" height="30" stretch="fit"/>)"
                   R"(<ImageViewer id="still" left="60" top="10" width="40" height="30" stretch="fit"/>)");
    Cy_ImageViewer* gif = Get<Cy_ImageViewer>("gif");
    GiveBytes(gif, AnimatedGif());
    Cy_Variant frames;
    // Despite its name, "frames" receives the image's width, 8, which proves that the bytes were
    // decoded before anything is painted.
    ASSERT_EQ(gif->get_imagewidth(frames), 0);
    EXPECT_EQ(frames.ToInt32(), 8);
    PaintAll();
    // The first paint shows frame 0 and prepares the player; the thread
    // moves it on and the viewer shows the frame it reached.
    EXPECT_EQ(CentreColour(gif), kRed);
    EXPECT_TRUE(gif->IsAnimationPrepared());
    // No PaintAll is called during the wait, so the viewer itself has to ask for the repaint that
    // Pump carries out. The animation loops in 300 ms, so the two seconds allow more than six
    // rounds in which to catch the colour.
    EXPECT_TRUE(PumpUntil([&] { return CentreColour(gif) == kGreen; }));
    EXPECT_TRUE(PumpUntil([&] { return CentreColour(gif) == kBlue; }));
    // A new image stops the player; the next paint prepares it again.
    GiveBytes(gif, AnimatedGif());
    EXPECT_FALSE(gif->IsAnimationPrepared());
    PaintAll();
    EXPECT_TRUE(gif->IsAnimationPrepared());
    Cy_Variant result;
    // The answer 1 shows that painting alone had started the player: this test makes no call to
    // repeatStart.
    EXPECT_EQ(gif->CallMethod(Cy_XString("repeatStop"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);

    // A still image never prepares the player.
    Cy_ImageViewer* still = Get<Cy_ImageViewer>("still");
    // The same painting path with an image of a single frame.
    still->GetPicture()->SetImage(MakeImage(8, 6, [](int, int) { return kGreen; }));
    PaintAll();
    EXPECT_FALSE(still->IsAnimationPrepared());
    EXPECT_EQ(CentreColour(still), kGreen);
}

TEST_F(ImageViewerScene, WithAnimationsOffTheFirstFrameStays)
{
    UseApplication(false);
    Build(120, 60, R"(<ImageViewer id="gif" left="10" top="10" width="40" height="30" stretch="fit"/>)");
    Cy_ImageViewer* gif = Get<Cy_ImageViewer>("gif");
    GiveBytes(gif, AnimatedGif());
    PaintAll();
    EXPECT_FALSE(gif->IsAnimationPrepared());
    // The wait is expected to run out, so this test takes the full two seconds, about twenty frame
    // times. It repaints in each round, so a frame that had moved on could not stay hidden behind
    // an old picture. A first frame of the wrong colour also fails here.
    EXPECT_FALSE(PumpUntil([&] { PaintAll(); return CentreColour(gif) != kRed; }));
}

TEST_F(ImageViewerScene, AClickCountsWhenThePressEndsOverTheViewer)
{
    Build(200, 80, R"(<ImageViewer id="view" left="20" top="20" width="60" height="40"/>)");
    Cy_ImageViewer* view = Get<Cy_ImageViewer>("view");
    Listen(view, {"onclick", "onlbuttonup", "onlbuttondown"});
    const auto pressOutAndRelease = [&](bool comeBack) {
        // The two runs press at the same point. Moving the headless clock on by a second keeps
        // them apart in time, as presses close together could count as a double click.
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = Centre(view);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        // Input is queued by the headless calls and reaches the viewer during Pump, so each state
        // is read after a Pump.
        Pump();
        EXPECT_EQ(view->pushStatus, Cy_ImageViewer::kPressed);
        // The viewer covers 20 to 80 across and 20 to 60 down, so this point lies outside it but
        // inside the window.
        plat::headless::MouseMove(150, 70);
        Pump();
        if (comeBack) {
            plat::headless::MouseMove(at.x, at.y);
            Pump();
            plat::headless::MouseUp(at.x, at.y);
        } else {
            // The release happens outside, yet the expected events below include onlbuttonup: the
            // viewer keeps receiving the mouse until the press ends, and just the click is
            // withheld.
            plat::headless::MouseUp(150, 70);
        }
        Pump();
        EXPECT_EQ(view->pushStatus, Cy_ImageViewer::kReleased);
    };
    pressOutAndRelease(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onclick"}));
    // After a release over the viewer the look is 17. After a release outside it is 12, the same
    // value the focus test below reads from a viewer that was given the focus.
    EXPECT_EQ(view->GetCurPseudo(), 17);
    // The log gathers events across both runs, so it is emptied to let the second be compared by
    // itself.
    log.clear();
    pressOutAndRelease(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onlbuttondown", "onlbuttonup"}));
    EXPECT_EQ(view->GetCurPseudo(), 12);
}

TEST_F(ImageViewerScene, KeysTheRightButtonAndTheFocusReachScript)
{
    Build(200, 80, R"(<ImageViewer id="view" left="20" top="20" width="60" height="40"/>)"
                   R"(<ImageViewer id="other" left="100" top="20" width="60" height="40"/>)");
    Cy_ImageViewer* view = Get<Cy_ImageViewer>("view");
    Listen(view, {"onkeydown", "onkeyup", "onrbuttondown", "onrbuttonup"});
    // A hot key gives the viewer the focus and its focused look.
    CY_WINMSG_MOUSE_ARG record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    // Without event info the hot key is not taken: the call answers 0. With it the call answers 1,
    // and the focus follows.
    EXPECT_EQ(view->OnHotKeyDown(nullptr, nullptr), 0);
    EXPECT_EQ(view->OnHotKeyDown(nullptr, info.Get()), 1);
    Pump();
    EXPECT_TRUE(view->IsFocused());
    EXPECT_EQ(view->GetCurPseudo(), 12);
    // Keys go to the component that has the focus, so they can be sent only after the hot key has
    // given it to the viewer.
    plat::headless::KeyDown('A');
    plat::headless::KeyUp('A');
    const Cy_Point at = Centre(view);
    plat::headless::MouseDown(at.x, at.y, VK_RBUTTON);
    plat::headless::MouseUp(at.x, at.y, VK_RBUTTON);
    Pump();
    EXPECT_EQ(Events(), (std::vector<std::string>{"onkeydown", "onkeyup", "onrbuttondown", "onrbuttonup"}));
    // Losing the focus releases the push state and drops the look.
    (void)Get<Cy_ImageViewer>("other")->SetFocus();
    // The change of focus is pumped through before the three states are read.
    Pump();
    EXPECT_FALSE(view->IsFocused());
    EXPECT_EQ(view->GetCurPseudo(), 0);
    EXPECT_EQ(view->pushStatus, Cy_ImageViewer::kReleased);
}

// A file next to the application definition and one outside its folder.
class ImageViewerFile : public ImageViewerScene {
protected:
    void SetUp() override
    {
        ImageViewerScene::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the code
        // would go on to use a scene that was not set up.
        if (IsSkipped())
            return;
        // The process id in the name keeps test programs running side by side out of each other's
        // files.
        folder = std::filesystem::temp_directory_path() /
                 ("lum-imageviewer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(getpid()));
        std::filesystem::create_directories(folder / "app");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before a viewer loads it.
        std::ofstream(folder / "app" / "frames.gif", std::ios::binary) << AnimatedGif();
        std::ofstream(folder / "outside.gif", std::ios::binary) << AnimatedGif();
        // The folder's path begins with a slash, which gives the URL its third one. The closing
        // slash marks it as a folder against which relative names are resolved.
        const std::string app = "file://" + (folder / "app").string() + "/";
        m_global->SetADLUrl(Cy_XString((app + "start.xadl").c_str()));
        m_global->SetBaseUrl(Cy_XString(app.c_str()));
        // The viewer is exactly half the size of the 8 × 6 image, so a fitted image and a
        // full-size one report different widths.
        Build(200, 80, R"(<ImageViewer id="view" left="20" top="20" width="4" height="3"/>)");
        view = Get<Cy_ImageViewer>("view");
    }
    void TearDown() override
    {
        // The scene is taken down before its files. This also runs after a skipped SetUp; the
        // error code keeps a failed removal from throwing.
        ImageViewerScene::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The default of -1 stands for leaving bResize out: both arguments are built, but a count of 1
    // is passed. With 0 or 1 the count is 2 and bResize is false or true.
    int32_t Load(const std::string& where, Cy_Variant& result, int resize = -1)
    {
        Cy_Variant args[] = {Cy_Variant(Cy_XString(where.c_str())), Cy_Variant(resize == 1)};
        return view->CallMethod(Cy_XString("loadFromFile"), args, resize < 0 ? 1 : 2, result);
    }

    std::filesystem::path folder;
    Cy_ImageViewer* view = nullptr;
};

TEST_F(ImageViewerFile, AFileInTheApplicationsFolderIsShownAndFitted)
{
    Cy_Variant result;
    // Only a path: the 8 × 6 image shrinks into the 4 × 3 client area.
    ASSERT_EQ(Load((folder / "app" / "frames.gif").string(), result), 0);
    EXPECT_TRUE(result.ToBoolean());
    Cy_Variant width, height;
    (void)view->get_imagewidth(width);
    (void)view->get_imageheight(height);
    // The getters report the reduced size, so loading shrinks the stored image itself and does not
    // merely draw it smaller.
    EXPECT_EQ(width.ToInt32(), 4);
    EXPECT_EQ(height.ToInt32(), 3);
    // bResize false keeps the full size; a relative name is taken against
    // the application's folder.
    ASSERT_EQ(Load("frames.gif", result, 0), 0);
    EXPECT_TRUE(result.ToBoolean());
    (void)view->get_imagewidth(width);
    EXPECT_EQ(width.ToInt32(), 8);
    // A name that is no image: false, and the image stays.
    std::ofstream(folder / "app" / "bad.gif") << "not an image";
    // A file that is allowed but unreadable as an image answers 0 with a false result. A refused
    // location, in the next test, answers -1 and writes no result.
    ASSERT_EQ(Load("bad.gif", result, 0), 0);
    EXPECT_FALSE(result.ToBoolean());
    (void)view->get_imagewidth(width);
    EXPECT_EQ(width.ToInt32(), 8);
}

TEST_F(ImageViewerFile, ALocationOutsideTheApplicationIsRefused)
{
    // The first two entries name the same file, which does exist, so their refusal comes from
    // where it lies and not from a failed read.
    for (const std::string& where : {(folder / "outside.gif").string(), std::string("../outside.gif"),
                                     std::string("http://host/x.gif"), std::string("")}) {
        SCOPED_TRACE(where);
        Cy_Variant result(Cy_XString("untouched"));
        EXPECT_EQ(Load(where, result), -1);
        EXPECT_EQ(result.ToString(), Cy_XString("untouched"));
    }
    // The start value 5 survives, which shows that none of the attempts left an image behind.
    Cy_Variant width(5);
    (void)view->get_imagewidth(width);
    EXPECT_EQ(width.ToInt32(), 5);
}

// Viewers over a 20 × 10 image whose left half is red and right half blue.
class ImageViewerPaint : public ImageViewerScene {
protected:
    void SetUp() override
    {
        ImageViewerScene::SetUp();
        if (IsSkipped())
            return;
        // Every viewer gets a white background, because Extent finds an image by looking for
        // pixels that are not white.
        auto viewer = [](const char* id, int left, int top, int width, int height, const std::string& rest) {
            return std::string("<ImageViewer id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" +
                   std::to_string(top) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                   std::to_string(height) + "\" background=\"#ffffff\" " + rest + "/>";
        };
        const std::string layout =
            viewer("none", 10, 10, 60, 40, "") + viewer("corner", 80, 10, 60, 40, R"(imagealign="right bottom")") +
            viewer("fit", 150, 10, 60, 40, R"(stretch="fit")") +
            viewer("aspect", 10, 60, 60, 60, R"(stretch="fixaspectratio")") +
            viewer("aspecttop", 80, 60, 60, 60, R"(stretch="fixaspectratio" imagealign="center top")") +
            viewer("wide", 150, 60, 80, 20, R"(stretch="fixaspectratio" imagealign="right middle")") +
            viewer("resampled", 150, 90, 80, 30,
                   R"(stretch="fixaspectratio" resampling="true" padding="5" text="Text" color="#000000")"
                   R"( font="antialias 9 DejaVu Sans")");
        Build(240, 130, layout);
        for (const char* id : {"none", "corner", "fit", "aspect", "aspecttop", "wide", "resampled"})
            Get<Cy_ImageViewer>(id)->GetPicture()->SetImage(
                MakeImage(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }));
        PaintAll();
    }

    // The rectangle of the pixels that are not the background inside a
    // viewer, in its own coordinates, and the colour at a fraction of its
    // width along its middle row.
    Cy_Rect Extent(const char* id)
    {
        const Cy_Rect rect = Get<Cy_ImageViewer>(id)->GetRect();
        // The bounds start inverted, so the first pixel found sets all four of them. If none is
        // found, left stays greater than right and the empty rectangle is returned.
        int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        const plat::WindowPixels shown = Presented();
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                // Pixels lie row by row, four bytes each in the order blue, green, red, alpha. The
                // test for white ignores the alpha byte.
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF)
                    continue;
                left = std::min(left, x), top = std::min(top, y);
                // The right and bottom edges are exclusive, hence the added 1: a single pixel at x
                // = 20 gives 20 to 21, a width of 1.
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        if (left > right)
            return Cy_Rect();
        return Cy_Rect(left - rect.left, top - rect.top, right - rect.left, bottom - rect.top);
    }
    uint32_t ColourAt(const char* id, double fraction)
    {
        const Cy_Rect rect = Get<Cy_ImageViewer>(id)->GetRect();
        const Cy_Rect image = Extent(id);
        // Fractions are taken of the image as drawn, not of the viewer. For "none", drawn from 20
        // to 40, 0.2 lands at 24 in the red half and 0.8 at 36 in the blue one, both well clear of
        // the seam where scaling may blend the colours.
        return PixelAt(rect.left + image.left + int(image.Width() * fraction), rect.top + (image.top + image.bottom) / 2);
    }
};

TEST_F(ImageViewerPaint, ImagesMeetTheirAreasByStretchAndAlignment)
{
    const std::pair<const char*, Cy_Rect> cases[] = {
        // Unscaled, centred; then at the bottom right.
        {"none", {20, 15, 40, 25}},
        {"corner", {40, 30, 60, 40}},
        // The whole area.
        {"fit", {0, 0, 60, 40}},
        // 60 × 30 in the middle, at the top; 40 × 20 at the right.
        {"aspect", {0, 15, 60, 45}},
        {"aspecttop", {0, 0, 60, 30}},
        {"wide", {40, 0, 80, 20}},
        // Inside the padding of 5: 40 × 20 centred in 70 × 20.
        {"resampled", {20, 5, 60, 25}},
    };
    // For "resampled", 80 × 30 less the padding leaves 70 × 20. The image fills the height at 40
    // wide, and half of the remaining 30 plus the padding puts its left edge at 20. That viewer
    // also has black text, which Extent would count if it reached beyond the image.
    for (const auto& [id, drawn] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Extent(id), drawn);
        EXPECT_EQ(ColourAt(id, 0.2), kRed);
        EXPECT_EQ(ColourAt(id, 0.8), kBlue);
    }
}

TEST_F(ImageViewerPaint, AResampledCopyIsKeptForItsSizeAndTheScene)
{
    Cy_ImageViewer* resampled = Get<Cy_ImageViewer>("resampled");
    // The copy was made by the painting in SetUp. The pointer is borrowed from the viewer, which
    // may drop the copy at a later paint.
    void* copy = resampled->GetResampledImage();
    ASSERT_NE(copy, nullptr);
    int width = 0, height = 0;
    ASSERT_GE(Cy_Painter::GetImageSize(copy, &width, &height, 0), 0);
    // Inside the padding of 5: 70 × 20, so 40 × 20.
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    PaintAll();
    // The same pointer after another paint means that the copy was reused and not made again.
    EXPECT_EQ(resampled->GetResampledImage(), copy);
    // "none" keeps no copy, and resampling off lets it go.
    EXPECT_EQ(Get<Cy_ImageViewer>("none")->GetResampledImage(), nullptr);
    ASSERT_EQ(resampled->SetProperty(Cy_XString("resampling"), Cy_Variant(false)), 0);
    PaintAll();
    EXPECT_EQ(resampled->GetResampledImage(), nullptr);
    // A copy larger than an image may be is not made; the image is drawn
    // stretched all the same.
    Cy_ImageLoader::SetMaxImageBytes(40 * 20 * 4 - 1);
    ASSERT_EQ(resampled->SetProperty(Cy_XString("resampling"), Cy_Variant(true)), 0);
    PaintAll();
    EXPECT_EQ(resampled->GetResampledImage(), nullptr);
    EXPECT_EQ(ColourAt("resampled", 0.2), kRed);
    // The limit belongs to the loader, not to this viewer, so it has to be put back or it would
    // carry over into other tests.
    Cy_ImageLoader::SetMaxImageBytes(0);
    // The property is still true from the step above, so it goes to false first to make the next
    // write a real change.
    ASSERT_EQ(resampled->SetProperty(Cy_XString("resampling"), Cy_Variant(false)), 0);
    ASSERT_EQ(resampled->SetProperty(Cy_XString("resampling"), Cy_Variant(true)), 0);
    PaintAll();
    EXPECT_NE(resampled->GetResampledImage(), nullptr);
    // The scene is compared last, once the limit is lifted and resampling is back on, so that the
    // window shows the state it had after SetUp.
    lum_display_test::ExpectScene(Presented(), "imageviewers");
}

}  // namespace
