// The element setters through the queue: each case sets a value by
// script, waits for the pre-render thread and reads the node.
#include "CommandLog.h"
#include "LumetraFixture.h"
#include "WindowPicture.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "platform/image/PngWrite.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace lumrt {
namespace {

class ElementSetterTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
    }
    void TearDown() override
    {
        for (const std::string& handle : nodes)
            Js("lumetra.__destroyElementHandle(0, " + handle + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // A node of the kind appended to the window's root.
    template <class Node>
    Node* Make(const std::string& kind, std::string* handle = nullptr)
    {
        const std::string made =
            Js("lumetra.__create" + kind + "ElementHandle({}, " + window + ", 0, 0, 100, 50)");
        nodes.push_back(made);
        Js("lumetra.__appendElementHandle(0, " + made + ")");
        if (handle)
            *handle = made;
        last = made;
        return static_cast<Node*>(CyFindElementNode(std::stoi(made)));
    }
    // Calls lumetra.<native>(<last node>, args) and waits for its command.
    void Set(const std::string& native, const std::string& args)
    {
        Js("lumetra." + native + "(" + last + (args.empty() ? "" : ", " + args) + ")");
        ASSERT_TRUE(Drain(std::stoi(window)));
    }

    std::string window;
    std::string last;
    std::vector<std::string> nodes;
};

TEST_F(ElementSetterTest, TextBreaksBecomeSpacesOnlyWhenAskedTo)
{
    auto* text = Make<Cy_SGTextNode>("Text");
    const struct {
        const char* extra;
        const char16_t* shown;
    } rows[] = {{"", u"a\r\nb\nc"}, {", true", u"a\r\nb\nc"}, {", false", u"a b c"}, {", 0", u"a b c"},
                {", 'x'", u"a\r\nb\nc"}};
    for (const auto& row : rows) {
        Set("__setElementHandleText", std::string("'a\\r\\nb\\nc'") + row.extra);
        EXPECT_EQ(Cy_XString(row.shown), text->GetText()) << row.extra;
    }
    Set("__setElementHandleText", "");
    EXPECT_EQ(Cy_XString(u"undefined"), text->GetText());
}

TEST_F(ElementSetterTest, AlignmentAddsTheTwoKeywordCodes)
{
    auto* text = Make<Cy_SGTextNode>("Text");
    const struct {
        const char* args;
        int32_t align;
    } rows[] = {{"'CENTER', 'Bottom'", 6}, {"'right', 'middle'", 9}, {"'centre', 'low'", 0}, {"", 0}};
    for (const auto& row : rows) {
        Set("__setElementHandleAlign", row.args);
        EXPECT_EQ(row.align, text->GetAlign()) << row.args;
    }
}

TEST_F(ElementSetterTest, CursorNamesMapToIds)
{
    auto* control = Make<Cy_SGControlNode>("Control");
    const struct {
        const char* name;
        int32_t id;
    } rows[] = {{"auto", 32512},      {"POINTER", 32649}, {"text", 32513}, {"none", 0},
                {"rowb-resize", 126}, {"sideways", 32512}, {"arrow", 104}, {"se-resize", 32642}};
    for (const auto& row : rows) {
        Set("__setElementHandleCursor", std::string("'") + row.name + "'");
        EXPECT_EQ(row.id, control->GetCursorType()) << row.name;
    }
    // An input node's "auto" is the I-beam, taken at once by its context.
    auto* input = Make<Cy_SGInputNode>("Input");
    const struct {
        const char* name;
        int32_t id;
    } inputRows[] = {{"pointer", 32649}, {"Auto", 32513}, {"default", 32512}, {"sideways", 32512}};
    for (const auto& row : inputRows) {
        Js("lumetra.__setElementHandleCursor(" + last + ", '" + row.name + "')");
        EXPECT_EQ(row.id, input->Context().GetCursor()) << row.name;
    }
}

TEST_F(ElementSetterTest, BackgroundColourGradationAndImage)
{
    auto* control = Make<Cy_SGControlNode>("Control");
    Set("__setElementHandleBackgroundColor", "0x00FF00FF");
    const tagCY_SG_BACKGROUND_INFO* background = control->GetBackgroundRecord();
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(0, background->brush.colour.blue);
    EXPECT_EQ(255, background->brush.colour.green);
    EXPECT_EQ(0, background->brush.colour.red);
    EXPECT_EQ(255, background->brush.colour.alpha);

    // Three elements: one pair, the odd one left out.
    Set("__setElementHandleBackgroundGradation", "'Linear', 0, 0, 0xFF0000FF, 100, 100, 0x0000FFFF, [50, 0x00FF00FF, 7]");
    background = control->GetBackgroundRecord();
    ASSERT_NE(nullptr, background->gradient);
    EXPECT_EQ(1, background->gradient->type);
    ASSERT_EQ(1, background->gradient->PegCount());
    EXPECT_DOUBLE_EQ(0.5, background->gradient->Pegs()[0].position);
    EXPECT_EQ(255, background->gradient->startColour.red);
    // Another kind takes the gradation away.
    Set("__setElementHandleBackgroundGradation", "'conic', 0, 0, 1, 2, 3, 4");
    EXPECT_EQ(nullptr, control->GetBackgroundRecord()->gradient);

    const struct {
        const char* args;
        int32_t mode;
    } rows[] = {{"'pic.png', 'tile', 1, 2, 0, 0", 0}, {"'pic.png', 'tile', 1, 2, 0, 5", 32},
                {"'pic.png', 'Stretch', 0, 0, 0, 0", 8}, {"'pic.png', 'QUAD', 0, 0, 3, 3", 16}};
    for (const auto& row : rows) {
        Set("__setElementHandleBackgroundImage", row.args);
        ASSERT_NE(nullptr, control->GetBackgroundRecord()) << row.args;
        EXPECT_EQ(row.mode, control->GetBackgroundRecord()->imageMode) << row.args;
    }
}

TEST_F(ElementSetterTest, BordersComeAndGo)
{
    auto* control = Make<Cy_SGControlNode>("Control");
    const auto left = [&]() -> tagCY_SG_BORDER_EACHSIDE_INFO* {
        tagCY_SG_BORDER_INFO* border = control->GetBorderRecord();
        return border ? border->left : nullptr;
    };
    const struct {
        const char* args;
        bool present;
        int32_t style;
    } rows[] = {{"'dashed', 2, 0xFF0000FF", true, 8}, {"'none', 2, 0xFF0000FF", false, 0},
                {"'dotted', 3, 0x000000FF", true, 4},  {"'solid', 0, 0x000000FF", false, 0},
                {"'wavy', 1, 0x000000FF", true, 1},    {"'DashDotDot', 1, 0x000000FF", true, 32}};
    for (const auto& row : rows) {
        Set("__setElementHandleBorderLeft", row.args);
        ASSERT_EQ(row.present, left() != nullptr) << row.args;
        if (row.present)
            EXPECT_EQ(row.style, left()->style) << row.args;
    }
    Set("__setElementHandleBorder", "'dashed', 2, 0x3366CCFF");
    ASSERT_NE(nullptr, control->GetBorderRecord()->uniformSide);
    EXPECT_EQ(8, control->GetBorderRecord()->uniformSide->style);
    EXPECT_EQ(2, control->GetBorderRecord()->uniformSide->width);
    EXPECT_EQ(0x66, control->GetBorderRecord()->uniformSide->outerPen.colour.green);
    // The focus border keeps a record even at width 0.
    Set("__setElementHandleFocusBorder", "'none', 0, 0xFF0000FF");
    EXPECT_NE(nullptr, control->GetFocusBorderRecord());
}

TEST_F(ElementSetterTest, SizesPositionsScrollingAndTheRest)
{
    std::string handle;
    auto* control = Make<Cy_SGControlNode>("Control", &handle);
    Set("__setElementHandleSize", "-5, -9");
    EXPECT_EQ(0, control->GetBoundRect().right - control->GetBoundRect().left);
    EXPECT_EQ(0, control->GetBoundRect().bottom - control->GetBoundRect().top);
    Set("__setElementHandleArea", "10, 20, 30, -40");
    EXPECT_EQ(10, control->GetBoundRect().left);
    EXPECT_EQ(-20, control->GetBoundRect().top);
    EXPECT_EQ(40, control->GetBoundRect().right);
    EXPECT_EQ(20, control->GetBoundRect().bottom);
    Set("__setElementHandlePadding", "1, 2, 3, 4");
    EXPECT_EQ(1, control->GetPadding()[0]);
    EXPECT_EQ(4, control->GetPadding()[3]);
    Set("__setElementHandleOpacity", "40");
    EXPECT_EQ(40, control->GetOpacity());
    Set("__setElementHandleToolTip", "'tip', 'HOVER'");
    EXPECT_EQ(Cy_XString(u"tip"), control->GetTooltipText());
    EXPECT_EQ(2, control->GetTooltipType());
    Set("__setElementHandleToolTip", "'two'");
    EXPECT_EQ(0, control->GetTooltipType());

    auto* scroll = Make<Cy_SGScrollableContainerNode>("ScrollableContainer");
    Set("__setElementHandleMaxSize", "300, 200");
    Set("__setElementHandleHScrollPos", "30");
    Cy_Point offset;
    scroll->GetScrollOffset(offset);
    EXPECT_EQ(30, offset.x);
    Set("__setElementHandleHScrollPos", "-7");
    scroll->GetScrollOffset(offset);
    EXPECT_EQ(0, offset.x);
}

TEST_F(ElementSetterTest, ABurstOfSettersEndsAtTheLastValueOfEachInTheirOrder)
{
    // One script run of many setters on two nodes, the same ones again and
    // again and others between: each node ends as the last call of each
    // left it, an area set between two positions keeps its size under the
    // later one, and no command is left counting the window.
    std::string first, second;
    auto* a = Make<Cy_SGControlNode>("Control", &first);
    auto* b = Make<Cy_SGControlNode>("Control", &second);
    Js("for (var i = 0; i < 500; ++i) {"
       "  lumetra.__setElementHandlePosition(" + first + ", i, 2 * i);"
       "  lumetra.__setElementHandleOpacity(" + first + ", i % 100);"
       "  lumetra.__setElementHandlePosition(" + second + ", 7, i);"
       "  if (i == 250) lumetra.__setElementHandleArea(" + first + ", 0, 0, 11, 12);"
       "  lumetra.__setElementHandleSize(" + second + ", i, 5);"
       "}");
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ((Cy_Rect{499, 998, 510, 1010}), a->GetBoundRect());
    EXPECT_EQ(99, a->GetOpacity());
    EXPECT_EQ((Cy_Rect{7, 499, 506, 504}), b->GetBoundRect());
    // The pre-render thread gives its batch's releases back at the batch's
    // end, just after the fence it ran: the count reaches zero then.
    EXPECT_EQ(0, CySGWaitReceiverFree(Cy_WindowHandleManager::Find(std::stoi(window)), 10000));
}

TEST_F(ElementSetterTest, AMessageToTheWindowHandsOverWhatAScriptRunPosted)
{
    // A script run outside any handler posts; nothing asks for the scene
    // until a message reaches the window, whose hit tests must see the
    // change.
    std::string handle;
    auto* control = Make<Cy_SGControlNode>("Control", &handle);
    ASSERT_TRUE(Drain(std::stoi(window)));
    Js("lumetra.__setElementHandlePosition(" + handle + ", 31, 17)");
    EXPECT_EQ(0, control->GetBoundRect().left);
    // Sent, so that no other message (a paint's request) comes along.
    SendMessageW(Cy_WindowHandleManager::Find(std::stoi(window))->hwnd, WM_NULL, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (control->GetBoundRect().left != 31 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(31, control->GetBoundRect().left);
    EXPECT_EQ(17, control->GetBoundRect().top);
}

TEST_F(ElementSetterTest, ACanvasTakesItsSizeAtOnceWithTheRawValues)
{
    std::string handle;
    auto* canvas = Make<Cy_SGCanvasNode>("Canvas", &handle);
    ASSERT_TRUE(Drain(std::stoi(window)));
    // Nothing queued: the buffer and the bound change during the call.
    Js("lumetra.__setElementHandleSize(" + handle + ", 30, 20)");
    ASSERT_NE(nullptr, canvas->GetBuffer());
    EXPECT_EQ(30, canvas->GetBuffer()->width);
    EXPECT_EQ(20, canvas->GetBuffer()->height);
    EXPECT_EQ(30, canvas->GetBoundRect().right - canvas->GetBoundRect().left);
    // The buffer is asked for the raw values (and refuses them), the bound
    // takes the clamped ones.
    Js("lumetra.__setElementHandleSize(" + handle + ", -5, -9)");
    EXPECT_EQ(30, canvas->GetBuffer()->width);
    EXPECT_EQ(0, canvas->GetBoundRect().right - canvas->GetBoundRect().left);
    EXPECT_EQ(0, canvas->GetBoundRect().bottom - canvas->GetBoundRect().top);
}

TEST_F(ElementSetterTest, FocusAndBlurKeepTheWindowsRecord)
{
    std::string first;
    std::string second;
    Make<Cy_SGInputNode>("Input", &first);
    Make<Cy_SGInputNode>("Input", &second);
    Cy_Window* owner = Cy_WindowHandleManager::Find(std::stoi(window));
    Js("lumetra.__setElementHandleFocus(" + first + ")");
    EXPECT_EQ(std::stoi(first), owner->lastFocusedElement);
    Js("lumetra.__setElementHandleFocus(" + second + ")");
    EXPECT_EQ(std::stoi(second), owner->lastFocusedElement);
    Js("lumetra.__setInputElementHandleBlur(" + second + ")");
    EXPECT_EQ(0, owner->lastFocusedElement);
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ(0, CyFindElementNode(std::stoi(second))->GetFocused());
}

TEST_F(ElementSetterTest, InputNodesTakeTheirValuesAtOnce)
{
    std::string handle;
    auto* input = Make<Cy_SGInputNode>("Input", &handle);
    EXPECT_EQ("", Js("lumetra.__getElementHandleValue(" + handle + ")"));
    Js("lumetra.__setElementHandleValue(" + handle + ", 'typed', true)");
    EXPECT_EQ(Cy_XString(u"typed"), input->Context().GetValue());
    EXPECT_EQ("typed", Js("lumetra.__getElementHandleValue(" + handle + ")"));
    Js("lumetra.__setElementHandleValue(" + handle + ", null)");
    EXPECT_EQ("", Js("lumetra.__getElementHandleValue(" + handle + ")"));
    // A text node has no value.
    std::string text;
    Make<Cy_SGTextNode>("Text", &text);
    EXPECT_EQ("", Js("lumetra.__getElementHandleValue(" + text + ")"));
    EXPECT_EQ(-16, Cy_VGFontInfo::GetFontHeight(12));
}

// A size in points becomes the font's pixel height at 96 dpi; a size of
// nothing or below is stored as it came, as a height of its own.
TEST_F(ElementSetterTest, FontSizesInPointsBecomePixelHeights)
{
    auto* text = Make<Cy_SGTextNode>("Text");
    const struct {
        const char* size;
        int32_t height;
    } rows[] = {{"12", -16}, {"0", 0}, {"-3", -3}};
    for (const auto& row : rows) {
        Set("__setElementHandleFont", std::string("'DejaVu Sans', ") + row.size + ", true");
        EXPECT_EQ(row.height, text->GetFont().height) << row.size;
        EXPECT_EQ(Cy_XString(u"DejaVu Sans"), text->GetFont().face) << row.size;
        EXPECT_NE(0u, text->GetFont().flags & Cy_VGFontInfo::kBold) << row.size;
    }
}

// An image node takes another image node's picture at once, sharing it;
// any other pair of kinds changes nothing.
TEST_F(ElementSetterTest, AnImageNodeSharesAnothersPicture)
{
    std::string source;
    std::string target;
    std::string control;
    auto* from = Make<Cy_SGImageNode>("Image", &source);
    auto* to = Make<Cy_SGImageNode>("Image", &target);
    Make<Cy_SGControlNode>("Control", &control);
    Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
    const unsigned char pixels[] = {0, 0, 255, 255, 0, 255, 0, 255};
    ASSERT_EQ(0, picture->LoadFromPixels(pixels, 2, 1, 0));
    ASSERT_EQ(0, Cy_SGCMD_SetImage::ExecuteCommand(&from->GetWindow()->scene, from, picture.Get()));
    ASSERT_EQ(picture.Get(), from->GetImage());
    Js("lumetra.__setElementHandleImageObject(" + control + ", " + source + ")");
    Js("lumetra.__setElementHandleImageObject(" + target + ", " + control + ")");
    Js("lumetra.__setElementHandleImageObject(" + target + ", 12345)");
    EXPECT_EQ(nullptr, to->GetImage());
    Js("lumetra.__setElementHandleImageObject(" + target + ", " + source + ")");
    EXPECT_EQ(picture.Get(), to->GetImage());
    // Without an application no picture is looked up by address, and the
    // one shown stays.
    Js("lumetra.__setElementHandleImageUrl(" + target + ", 'pic.png')");
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ(picture.Get(), to->GetImage());
}

std::vector<std::string>* g_hosted = nullptr;

// A hosted control that writes down what reaches it: a move on the script
// thread, a placement when the window thread runs its update.
struct HostedProbe : Cy_WrapperComponent {
    void SetPosition(int x, int y) override { Note("move " + std::to_string(x) + "," + std::to_string(y)); }
    void UpdatePosition() override { Note("place"); }
    static void Note(const std::string& line)
    {
        if (g_hosted)
            g_hosted->push_back(line);
    }
};

Cy_WrapperComponent* MakeHostedProbe()
{
    return new HostedProbe;
}

// A plug-in's control moves with the call; a new size reaches the node
// first and then places the control's window, on the window's thread.
// Other nodes place no control.
TEST_F(ElementSetterTest, APluginsControlFollowsItsPositionAndSize)
{
    std::vector<std::string> hosted;
    g_hosted = &hosted;
    Cy_WrapperObject::SetPluginFactory(&MakeHostedProbe);
    std::string plugin;
    auto* node = Make<Cy_SGWrapperNode>("Plugin", &plugin);
    ASSERT_NE(nullptr, node);
    std::string control;
    Make<Cy_SGControlNode>("Control", &control);
    Js("lumetra.__setPluginElementHandleMIMEType(" + plugin + ", 'application/x-probe')");
    Js("lumetra.__createdPluginElementHandle(" + plugin + ")");
    ASSERT_TRUE(Drain(std::stoi(window)));
    Pump();

    const struct {
        std::string call;
        std::vector<std::string> atOnce;
        std::vector<std::string> queued;
    } rows[] = {
        {"__setElementHandlePosition(" + plugin + ", 7, 9)", {"move 7,9"}, {"SetPosition " + plugin}},
        {"__setElementHandleSize(" + plugin + ", -5, 40)", {}, {"SetSize " + plugin, "UpdateWrapperPosition " + plugin}},
        {"__setElementHandlePosition(" + control + ", 3, 3)", {}, {"SetPosition " + control}},
        {"__setElementHandleSize(" + control + ", 30, 30)", {}, {"SetSize " + control}},
    };
    for (const auto& row : rows) {
        hosted.clear();
        testapi::CommandLog log;
        Js("lumetra." + row.call);
        EXPECT_EQ(row.atOnce, hosted) << row.call;
        EXPECT_EQ(row.queued, log.Lines()) << row.call;
        ASSERT_TRUE(Drain(std::stoi(window)));
    }
    EXPECT_EQ(7, node->GetBoundRect().left);
    EXPECT_EQ(9, node->GetBoundRect().top);
    EXPECT_EQ(0, node->GetBoundRect().right - node->GetBoundRect().left);
    EXPECT_EQ(40, node->GetBoundRect().bottom - node->GetBoundRect().top);
    // The placement queued behind the size reaches the control.
    hosted.clear();
    Pump();
    EXPECT_NE(hosted.end(), std::find(hosted.begin(), hosted.end(), "place"));
    Cy_WrapperObject::SetPluginFactory(nullptr);
    g_hosted = nullptr;
}

// Decorated text is read as markup: its runs draw in their own colour and
// the tags never show. The same text set plainly shows every character of
// the tags in the node's colour.
TEST_F(ElementSetterTest, DecoratedTextDrawsItsRunsAndHidesItsTags)
{
    const struct {
        const char* native;
        bool red;
    } rows[] = {{"__setElementHandleDecorateText", true}, {"__setElementHandleText", false}};
    for (const auto& row : rows) {
        std::string text;
        Make<Cy_SGTextNode>("Text", &text);
        Set("__setElementHandleFont", "'DejaVu Sans', 20, true");
        Set("__setElementHandleColor", "0x000000FF");
        Set(row.native, "\"<fc v='#ff0000'>HH</fc>\"");
        Js("lumetra.__refreshDirtyRect(" + window + ")");
        HWND hwnd = Cy_WindowHandleManager::Find(std::stoi(window))->hwnd;
        const plat::WindowPixels shown =
            testapi::ShownPicture(hwnd, 200, 100, [&] { Drain(std::stoi(window)); });
        ASSERT_EQ(200, shown.width) << row.native;
        std::ofstream(::testing::TempDir() + "lumscriptapi_decorated_" + row.native + ".png", std::ios::binary)
            << plat::EncodePng(shown.bgra.data(), 200, 100, 200 * 4, plat::PixelOrder::BGRA, false);
        // Ink: the red run, and how far to the right anything is drawn.
        int red = 0;
        int right = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const uint8_t* p = &shown.bgra[size_t(y * 200 + x) * 4];
                if (p[2] > 160 && p[1] < 90 && p[0] < 90)
                    ++red;
                if (p[0] < 128 || p[1] < 128 || p[2] < 128)
                    right = std::max(right, x);
            }
        EXPECT_EQ(row.red, red > 20) << row.native << " " << red;
        // "HH" alone is about 30 pixels wide in 20-point bold; the tags
        // around it run past the node's 100.
        if (row.red)
            EXPECT_LT(right, 50) << row.native;
        else
            EXPECT_GT(right, 90) << row.native;
        Js("lumetra.__destroyElementHandle(0, " + text + ")");
        ASSERT_TRUE(Drain(std::stoi(window)));
        nodes.pop_back();
    }
}

}  // namespace
}  // namespace lumrt
