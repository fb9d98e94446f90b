// The hit-test and accessibility family through script: hits by point and
// by rectangle on a control with a child half outside it, frame hit-test
// values, the dot grid's clamps, accessibility values by node kind, and
// captures written as PNG, JPEG at 300 dpi (read back by python3-pil) and
// CCITT group 4 TIFF (read back by tiffinfo).
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

std::string Head(const std::string& path, size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), std::streamsize(count));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

class HitTestAccessibilityNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 300, 200, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        Js("var eA = {n: 'A'}, eB = {n: 'B'}, eBox = {n: 'box'}, eText = {n: 'text'};");
        a = Make("Control", "eA", "0, 0, 200, 100");
        b = Make("Control", "eB", "150, 50, 100, 100", a);
        box = Make("Container", "eBox", "0, 120, 50, 50");
        text = Make("Text", "eText", "60, 120, 50, 20");
        Js("lumetra.__setElementHandleBackgroundColor(" + a + ", 0x3366CCFF)");
        Js("lumetra.__setElementHandleBackgroundColor(" + b + ", 0xCC3333FF)");
        Sync();
    }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            Js("lumetra.__destroyElementHandle(0, " + *it + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string Make(const std::string& kind, const std::string& element, const std::string& area,
                     const std::string& parent = "0")
    {
        const std::string handle =
            Js("lumetra.__create" + kind + "ElementHandle(" + element + ", " + window + ", " + area + ")");
        Js("lumetra.__appendElementHandle(" + parent + ", " + handle + ")");
        made.push_back(handle);
        return handle;
    }
    void Sync() { ASSERT_TRUE(Drain(std::stoi(window))); }
    Cy_SGNode* Node(const std::string& handle) { return CyFindElementNode(std::stoi(handle)); }
    std::string Temp(const std::string& name)
    {
        return ::testing::TempDir() + "lumscriptapi_capture_" + std::to_string(getpid()) + "_" + name;
    }

    std::string window, a, b, box, text;
    std::vector<std::string> made;
};

TEST_F(HitTestAccessibilityNativesTest, HitsByPointAndByRectangle)
{
    EXPECT_EQ("undefined", Js("String(lumetra.__HitTestByPoint(" + a + ", 10))"));
    EXPECT_EQ("true", Js("lumetra.__HitTestByPoint(" + a + ", 10, 10) === eA"));
    EXPECT_EQ("true", Js("lumetra.__HitTestByPoint(" + a + ", 160, 60) === eB"));
    EXPECT_EQ("undefined", Js("String(lumetra.__HitTestByPoint(" + box + ", 10, 130))"));
    // The child is clipped to its parent, (150, 50)-(200, 100): mode 1
    // takes what meets the rectangle, mode 0 only what lies inside it (an
    // equal edge counts as inside).
    EXPECT_EQ("A,B", Js("lumetra.__HitTestByRect(" + a + ", 0, 0, 160, 100, 1).map(e => e.n).join()"));
    EXPECT_EQ("", Js("lumetra.__HitTestByRect(" + a + ", 0, 0, 160, 100, 0).map(e => e.n).join()"));
    EXPECT_EQ("B", Js("lumetra.__HitTestByRect(" + a + ", 140, 40, 60, 60, 0).map(e => e.n).join()"));
    EXPECT_EQ("A,B", Js("lumetra.__HitTestByRect(" + a + ", 0, 0, 200, 100, 0).map(e => e.n).join()"));
    // Allowed to overflow, the child widens its parent's real bounds; a
    // text node is no container.
    Js("lumetra.__setElementHandleOverflowClip(" + a + ", true)");
    Js("lumetra.__setElementHandleOverflowClip(" + text + ", true)");
    Sync();
    EXPECT_EQ(1, Node(a)->GetOverflow());
    EXPECT_EQ(0, Node(text)->GetOverflow());
    EXPECT_EQ("B", Js("lumetra.__HitTestByRect(" + a + ", 0, 0, 250, 150, 0).map(e => e.n).slice(1).join()"));
    EXPECT_EQ("undefined", Js("String(lumetra.__HitTestByRect(" + a + ", 0, 0, 200, 100))"));
    EXPECT_EQ("undefined", Js("String(lumetra.__HitTestByRect(" + text + ", 0, 0, 200, 100, 1))"));
}

TEST_F(HitTestAccessibilityNativesTest, FrameValuesAndTheDotGrid)
{
    const struct {
        const char* keyword;
        int32_t code;
    } values[] = {{"'Caption'", 2}, {"'resizingborder'", 1}, {"'RESIZINGBORDER_BOTTOMRIGHT'", 80}, {"'fixedborder'", 4}, {"", 1}};
    for (const auto& v : values) {
        Js("lumetra.__setElementHittestValue(" + text + (*v.keyword ? ", " : "") + v.keyword + ")");
        EXPECT_EQ(v.code, Node(text)->GetHitArea()) << v.keyword;
    }
    auto* control = static_cast<Cy_SGControlNode*>(Node(a));
    const struct {
        const char* native;
        const char* arg;
        int32_t (Cy_SGControlNode::*read)() const;
        int32_t expected;
    } dots[] = {
        {"__setElementHandleDotSize", "1", &Cy_SGControlNode::GetDotSize, 2},
        {"__setElementHandleDotSize", "-3", &Cy_SGControlNode::GetDotSize, 2},
        {"__setElementHandleDotSize", "5", &Cy_SGControlNode::GetDotSize, 5},
        {"__setElementHandleDotStyle", "4", &Cy_SGControlNode::GetDotStyle, 0},
        {"__setElementHandleDotStyle", "3", &Cy_SGControlNode::GetDotStyle, 3},
        {"__setElementHandleDotStyle", "-1", &Cy_SGControlNode::GetDotStyle, 0},
        {"__setElementHandleDotVisible", "'yes'", &Cy_SGControlNode::GetDotVisible, 1},
    };
    for (const auto& d : dots) {
        Js(std::string("lumetra.") + d.native + "(" + a + ", " + d.arg + ")");
        Sync();
        EXPECT_EQ(d.expected, (control->*d.read)()) << d.native << "(" << d.arg << ")";
    }
    // Too few arguments: nothing queued.
    Js("lumetra.__setElementHandleDotSize(" + a + ")");
    Sync();
    EXPECT_EQ(5, control->GetDotSize());
    EXPECT_EQ("undefined", Js("String(lumetra.__getWindowBitmap(" + a + "))"));
}

TEST_F(HitTestAccessibilityNativesTest, AccessibilityValuesByNodeKind)
{
    Js("lumetra.__setElementHandleAccessibilityLabel(" + a + ", 'Name field')");
    Js("lumetra.__setElementHandleAccessibilityLabel(" + box + ", 'Box')");
    Js("lumetra.__setElementHandleAccessibilityValue(" + a + ", 'v1')");
    Js("lumetra.__setElementHandleAccessibilityHotKey(" + a + ", 'Alt+N')");
    EXPECT_EQ(Cy_XString(u"Name field"), Node(a)->GetAccessibleName(0));
    EXPECT_EQ(Cy_XString(u""), Node(box)->GetAccessibleName(0));
    EXPECT_EQ(Cy_XString(u"v1"), Node(a)->GetAccessibleValue(0));
    EXPECT_EQ(Cy_XString(u"Alt+N"), Node(a)->GetAccessibleHotKey(0));
    const int32_t before = Node(a)->GetAccessibleState(0);
    Js("lumetra.__setElementHandleAccessibilityStatNormal(" + a + ", true)");
    EXPECT_EQ(before, Node(a)->GetAccessibleState(0));
    Js("lumetra.__setElementHandleAccessibilityStatChecked(" + a + ", true)");
    EXPECT_EQ(0x10, Node(a)->GetAccessibleState(0) & 0x10);
    Js("lumetra.__setElementHandleAccessibilityStatChecked(" + a + ", 0)");
    EXPECT_EQ(0, Node(a)->GetAccessibleState(0) & 0x10);
    Js("lumetra.__notifyAccessibility(" + a + ", '', 'Focus')");
    EXPECT_EQ(0, Node(a)->GetAccessibleState(0) & 0x4);
    Js("lumetra.__notifyAccessibility(" + a + ", '', 'focus')");
    EXPECT_EQ(0x4, Node(a)->GetAccessibleState(0) & 0x4);
    Js("lumetra.__setElementHandleAccessibilityRole(" + a + ", 42)");
    EXPECT_EQ(42, Node(a)->GetAccessibleRole(0));
}

TEST_F(HitTestAccessibilityNativesTest, CapturesWriteTheAskedFormats)
{
    const std::string png = Temp("a.png");
    Js("lumetra.__saveToImageFile(" + a + ", '" + png + "', 'png')");
    EXPECT_EQ("\x89PNG", Head(png, 4));
    // A lone number outside 0-100 is no usable option: nothing written.
    const std::string none = Temp("none.png");
    Js("lumetra.__saveToImageFile(" + a + ", '" + none + "', 'PNG', '150')");
    EXPECT_EQ("", Head(none, 4));
    // A text node is no control.
    Js("lumetra.__saveToImageFile(" + text + ", '" + none + "', 'PNG')");
    EXPECT_EQ("", Head(none, 4));

    const std::string jpg = Temp("a.jpg");
    Js("lumetra.__saveToImageFile(" + a + ", '" + jpg + "', 'JPG', '80;ResolutionX=300;ResolutionY=300')");
    EXPECT_EQ("\xFF\xD8\xFF", Head(jpg, 3));
    const std::string dpi =
        Shell("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + jpg + "'); print(i.format, i.size, "
              "tuple(round(v) for v in i.info.get('dpi', (0, 0))))\" 2>&1");
    EXPECT_EQ("JPEG (200, 100) (300, 300)\n", dpi);

    const std::string tif = Temp("a.tif");
    Js("lumetra.__saveToImageFile(" + a + ", '" + tif + "', 'TIF', 'Compress=CCITT4')");
    const std::string info = Shell("tiffinfo '" + tif + "' 2>&1");
    EXPECT_NE(std::string::npos, info.find("CCITT Group 4")) << info;
    for (const std::string& path : {png, jpg, tif})
        std::remove(path.c_str());
}

TEST_F(HitTestAccessibilityNativesTest, ACaptureBecomesANewImageElement)
{
    const std::string image = Js("lumetra.__saveToImageObject(" + a + ", " + window + ", 5, 5, 40, -3)");
    ASSERT_NE("undefined", image);
    made.push_back(image);
    auto* node = static_cast<Cy_SGImageNode*>(Node(image));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(NODE_IMAGE, node->GetKind());
    EXPECT_EQ("undefined", Js("String(lumetra.__saveToImageObject(" + text + ", " + window + ", 0, 0, 1, 1))"));
}

}  // namespace
}  // namespace lumrt
