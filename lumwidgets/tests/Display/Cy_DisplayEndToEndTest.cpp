// The display controls together in one form of two steps, as an
// application at a counter uses them: a progress bar its script moves on
// a form timer, the form's step control over the two pages, a group box
// around a shape and a graphic path, a viewer playing an animated GIF and
// a sign pad bound to a binary column. Strokes are injected on the pad,
// the script saves it to "s.png" and commits it; the file and the bound
// cell are decoded and the cell shown once more. The window is compared
// with scenes/display-endtoend.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (display-endtoend-gtk.png is such a screenshot, taken under Xvfb).
#include "tests/Display/DisplayScene.h"
#include "tests/Form/FormScene.h"

#include "lumwidgets/Display/Cy_ImageViewer.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Sign.h"
#include "lumwidgets/Display/Cy_Step.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using namespace lum_form_test;

namespace {

constexpr uint32_t kRed = 0xFFFF0000;

// The application object, whose "enableanimation" the test switches.
class Application : public Cy_Object {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != Cy_XString("enableanimation"))
            return -1;
        out.SetBoolean(enabled ? 1 : 0);
        return 0;
    }
    bool enabled = true;
};

// The application's names include the script's globals; it has an
// application object.
class EndToEndGlobal : public Cy_PlatformGlobal {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    Cy_Object* GetApplicationObject() override { return application.Get(); }

    Cy_ObjectPtrT<Cy_JGlobalObject> scope = new Cy_JGlobalObject();
    Cy_ObjectPtrT<Application> application = new Application();
};

// Page 0 holds the group box with its figures, page 1 a button; the bar,
// the viewers and the pad are on both.
constexpr char kLayout[] = R"(
<ProgressBar id="bar" left="10" top="10" width="180" height="16" positionstep="-1" min="0" max="100" step="10"
  direction="forward" blocksize="10" blockgap="2" barcolor="#2b6cb0" background="#ffffff" border="1px solid #5a6470"/>
<GroupBox id="group" left="10" top="34" width="180" height="96" positionstep="0" text="Figures"
  border="1px solid #5a6470" color="#1a202c" font="antialias 9 DejaVu Sans"/>
<Shape id="shape" left="20" top="54" width="70" height="66" positionstep="0" type="ellipse"
  strokepen="2 solid #0000ff" fillbrush="solid #00ff00"/>
<GraphicPath id="path" left="100" top="54" width="80" height="66" positionstep="0"
  data="M 10 10 L 70 10 L 40 56 Z" strokepen="2 solid #ff0000" strokejoin="round" fillbrush="solid #ffee88"/>
<Button id="page2" left="10" top="34" width="180" height="30" positionstep="1" text="2"/>
<ImageViewer id="gif" left="200" top="10" width="60" height="40" positionstep="-1" stretch="fit"/>
<Sign id="sign" left="200" top="60" width="120" height="60" positionstep="-1" background="#ffffff"
  strokepen="3 solid #0000ff" imageformat="PNG"/>
<ImageViewer id="echo" left="200" top="130" width="120" height="60" positionstep="-1" stretch="fit"/>)";

constexpr char kSections[] = R"(
<Objects><Dataset id="dsSign"><ColumnInfo><Column id="sign" type="BLOB" size="65536"/></ColumnInfo>
  <Rows><Row/></Rows></Dataset></Objects>
<Bind><BindItem id="b1" compid="sign" propid="value" datasetid="dsSign" columnid="sign"/></Bind>
<Script type="vexlang4.0"><![CDATA[
  var ticks = 0;
  function start() { this.setTimer(1, 100); }
  function main_ontimer(obj, e) {
    if (e.timerid != 1) return;
    ticks++;
    bar.stepIt();
    if (bar.pos >= 60) this.killTimer(1);
  }
  function evaluate(code) { return eval(code); }
]]></Script>)";

std::string Slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The frame size of image bytes as the image loader decodes them; 0 × 0
// when they do not decode.
std::pair<int, int> DecodedSize(const Cy_Buffer& bytes)
{
    int decoded = 0, width = 0, height = 0;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadImageW(bytes, decoded, 0);
    if (!decoded || Cy_ImageLoader::GetImageSize(image, &width, &height, 0) != 0)
        width = height = 0;
    (void)Cy_ImageLoader::UnLoadImage(image);
    Cy_ImageLoader::Shutdown();
    return {width, height};
}

Cy_Buffer BufferOf(const std::string& bytes)
{
    Cy_Buffer buffer;
    EXPECT_TRUE(buffer.Append(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
    return buffer;
}

class DisplayEndToEndPaint : public FormScene {
protected:
    void SetUp() override
    {
        FormScene::SetUp();
        if (IsSkipped())
            return;
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        m_tracking = true;
        m_own = new EndToEndGlobal();
        m_own->AddRef();
        m_global->Release();
        m_global = m_own;
        // The form's element ties its timer to the script's function.
        Build(330, 220, kLayout, R"(ontimer="main_ontimer")", R"(width="330" height="220" stepcount="2")",
              kSections);
    }
    void TearDown() override
    {
        FormScene::TearDown();
        m_tracker.DestroyAll();
        if (m_tracking)
            Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    std::string Eval(const char* expression)
    {
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("evaluate"), &argument, 1, result), 0) << expression;
        return result.Deref().ToString().GetString();
    }

    // Runs the thread's messages on both clocks, the virtual one (the
    // headless back end's timers) and the real one (the screen's and the
    // animation thread's), until done() holds or five seconds have passed.
    template <class Done>
    bool RunUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            plat::headless::AdvanceClock(20);
            PumpAsLoop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // A stroke through window points, the button held from the first to
    // the last.
    void Stroke(std::initializer_list<Cy_Point> points)
    {
        plat::headless::AdvanceClock(1000);
        const Cy_Point* first = points.begin();
        plat::headless::MouseMove(first->x, first->y);
        plat::headless::MouseDown(first->x, first->y);
        PumpAsLoop();
        for (const Cy_Point* at = first + 1; at != points.end(); ++at) {
            plat::headless::MouseMove(at->x, at->y);
            PumpAsLoop();
        }
        plat::headless::MouseUp((points.end() - 1)->x, (points.end() - 1)->y);
        PumpAsLoop();
    }

    uint32_t CentreColour(Cy_Component* component)
    {
        const Cy_Rect r = WindowRect(component);
        return PixelAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    EndToEndGlobal* m_own = nullptr;

private:
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    bool m_tracking = false;
};

TEST_F(DisplayEndToEndPaint, ACounterFormSignedAndShown)
{
    ASSERT_TRUE(form);
    // The form's step control shows the two pages; the figures are on the
    // first.
    Cy_Step* step = form->GetStepControlPart();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsVisible());
    const std::pair<const char*, const char*> look[] = {
        {"color", "#2b6cb0"},        {"buttonsize", "10"},
        {"buttonpadding", "2"},      {"buttonborder", "1px solid #2b6cb0"},
        {"buttonbackground", "#ffffff"},
    };
    for (const auto& [name, value] : look)
        ASSERT_EQ(step->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    // Styled, the control is placed again for the size it now needs.
    (void)form->RecalcLayout(1);
    EXPECT_EQ(step->GetStepCount(), 2);
    EXPECT_EQ(Eval("getStepIndex()"), "0");
    EXPECT_TRUE(Get<Cy_Component>("shape")->IsVisible());
    EXPECT_FALSE(Get<Cy_Component>("page2")->IsVisible());

    // The script's timer moves the bar a step a tick and stops at 60.
    EXPECT_EQ(Eval("start(); bar.pos"), "0");
    ASSERT_TRUE(RunUntil([&] { return Eval("bar.pos") == "60"; })) << "pos " << Eval("bar.pos");
    EXPECT_EQ(Eval("ticks"), "6");
    plat::headless::AdvanceClock(500);
    PumpAsLoop();
    EXPECT_EQ(Eval("bar.pos + ':' + ticks"), "60:6");

    // The GIF plays on the animation thread; with animations switched off
    // a new copy keeps its first frame, which the scene shows.
    auto* gif = Get<Cy_ImageViewer>("gif");
    const std::string frames = Slurp(std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/images/frames.gif");
    ASSERT_EQ(gif->SetProperty(Cy_XString("image"), Cy_Variant(BufferOf(frames))), 0);
    PaintAll();
    EXPECT_EQ(CentreColour(gif), kRed);
    EXPECT_TRUE(RunUntil([&] {
        PaintAll();
        return CentreColour(gif) != kRed;
    }));
    m_own->application->enabled = false;
    ASSERT_EQ(gif->SetProperty(Cy_XString("image"), Cy_Variant(BufferOf(frames))), 0);
    PaintAll();
    EXPECT_FALSE(gif->IsAnimationPrepared());
    EXPECT_EQ(CentreColour(gif), kRed);

    // Strokes on the pad, saved by the script into the documents folder.
    auto* sign = Get<Cy_Sign>("sign");
    sign->bindEvent = new Cy_BindEvent;
    ASSERT_GE(sign->bindEvent->AddHandler(form.Get(), CyBindHandler(&Cy_FormBase::onchangevalue)), 0);
    const Cy_Rect pad = WindowRect(sign);
    Stroke({{pad.left + 10, pad.top + 40}, {pad.left + 30, pad.top + 10}, {pad.left + 60, pad.top + 50},
            {pad.left + 100, pad.top + 15}});
    Stroke({{pad.left + 15, pad.top + 30}, {pad.left + 105, pad.top + 30}});
    char folder[] = "/tmp/lum-endtoend-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string documents = std::string(folder) + "/";
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    EXPECT_EQ(Eval("sign.saveSignToFile('s.png')"), "true");
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string png = Slurp(documents + "s.png");
    std::remove((documents + "s.png").c_str());
    ::rmdir(folder);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(DecodedSize(BufferOf(png)), (std::pair<int, int>(120, 60)));

    // Committed, the pad writes its image into the bound cell; the cell
    // decodes to the pad's size and shows the strokes once more.
    EXPECT_EQ(Eval("sign.saveSign(); ''"), "");
    EXPECT_TRUE(sign->IsSigned());
    Cy_Dataset* dataset = form->GetDatasetObject(Cy_XString("dsSign"));
    ASSERT_NE(dataset, nullptr);
    Cy_Variant cell;
    ASSERT_GE(dataset->GetColumn(0, 0, cell, -1), 0);
    const Cy_Buffer stored = cell.Deref().GetBlobRaw();
    ASSERT_GT(stored.GetLength(), 0);
    EXPECT_EQ(DecodedSize(stored), (std::pair<int, int>(120, 60)));
    auto* echo = Get<Cy_ImageViewer>("echo");
    ASSERT_EQ(echo->SetProperty(Cy_XString("image"), Cy_Variant(stored)), 0);
    PaintAll();
    const Cy_Rect shown = WindowRect(echo);
    const uint32_t onStroke = PixelAt(shown.left + 60, shown.top + 30);
    EXPECT_EQ(onStroke & 0xFF, 0xFFu) << std::hex << onStroke;
    EXPECT_LT(onStroke >> 16 & 0xFF, 0x40u) << std::hex << onStroke;
    EXPECT_EQ(PixelAt(shown.left + 5, shown.top + 55), 0xFFFFFFFFu);
    lum_display_test::ExpectScene(Presented(), "display-endtoend");

    // The script turns the page through the step control; the slide runs
    // its 500 ms.
    EXPECT_EQ(Eval("setStepIndex(1)"), "true");
    ASSERT_TRUE(RunUntil([&] { return form->GetStepIndex() == 1; }));
    const auto slid = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    (void)RunUntil([&] { return std::chrono::steady_clock::now() > slid; });
    EXPECT_EQ(step->GetStepIndex(), 1);
    EXPECT_FALSE(Get<Cy_Component>("shape")->IsVisible());
    EXPECT_TRUE(Get<Cy_Component>("page2")->IsVisible());
}

}  // namespace
