// The input family through script on real input nodes: the neutral
// results on other nodes, the ordered selection, the select rules, the
// scroll clamps and extents, and the focus checks.
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

#include <vector>

namespace lumrt {
namespace {

class InputNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 300, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        Js("var a = {name: 'a'}, b = {name: 'b'}, t = {name: 't'};");
        input = Make("Input", "a", 200, 30);
        text = Make("Text", "t", 100, 20);
        node = static_cast<Cy_SGInputNode*>(CyFindElementNode(std::stoi(input)));
        ASSERT_NE(nullptr, node);
        Js("lumetra.__setElementHandleFont(" + input + ", 'DejaVu Sans', 10)");
        Js("lumetra.__setElementHandleValue(" + input + ", 'hello world', true)");
    }
    void TearDown() override
    {
        for (const std::string& h : made)
            Js("lumetra.__destroyElementHandle(0, " + h + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string Make(const std::string& kind, const std::string& element, int w, int h)
    {
        const std::string handle = Js("lumetra.__create" + kind + "ElementHandle(" + element + ", " + window +
                                      ", 0, 0, " + std::to_string(w) + ", " + std::to_string(h) + ")");
        Js("lumetra.__appendElementHandle(0, " + handle + ")");
        made.push_back(handle);
        return handle;
    }
    std::string Call(const std::string& native, const std::string& handle, const std::string& args = "")
    {
        return Js("String(lumetra." + native + "(" + handle + (args.empty() ? "" : ", " + args) + "))");
    }

    std::string window, input, text;
    std::vector<std::string> made;
    Cy_SGInputNode* node = nullptr;
};

TEST_F(InputNativesTest, OtherNodesGiveTheNeutralResults)
{
    const struct {
        const char* native;
        const char* result;
    } rows[] = {
        {"__getInputElementHandleCaretPos", "-1,-1"},      {"__getInputElementHandleSelectionRange", "-1,0"},
        {"__getInputElementHandleCaretLine", "1"},         {"__getInputElementHandleScrollLeft", "undefined"},
        {"__getInputElementHandleScrollTop", "undefined"}, {"__getInputElementHandleScrollWidth", "undefined"},
        {"__getInputElementHandleScrollHeight", "undefined"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.result, Call(row.native, text)) << row.native;
        EXPECT_EQ(row.result, Call(row.native, "987654")) << row.native;
        EXPECT_EQ(row.result, Js(std::string("String(lumetra.") + row.native + "())")) << row.native;
    }
    EXPECT_EQ("false", Call("__checkActiveElement", "987654"));
    EXPECT_EQ("undefined", Call("__getActiveElement", "987654"));
}

TEST_F(InputNativesTest, TheSelectionIsGivenInOrder)
{
    node->Context().SetSelect(7, 3);
    EXPECT_EQ("3,7", Call("__getInputElementHandleCaretPos", input));
    EXPECT_EQ("3,7", Call("__getInputElementHandleSelectionRange", input));
    EXPECT_EQ("1", Call("__getInputElementHandleCaretLine", input));
    Call("__setInputElementHandleCaretPos", input, "4");
    EXPECT_EQ(4, node->Context().GetCaretPos());
}

TEST_F(InputNativesTest, SetSelectRules)
{
    const struct {
        const char* args;
        const char* range;
        int32_t caret;
    } rows[] = {
        {"2", "2,2", 2},            // no end: caret only
        {"2, -1", "2,11", 11},      // -1: to the end of the text
        {"-4, 3", "0,3", 3},        // a negative start is 0
        {"1, 500", "1,11", 11},     // past the end: the end
        {"undefined", "0,0", 0},    // undefined reads 0
        {"5, undefined", "5,5", 5}, // an undefined end is the start
    };
    for (const auto& row : rows) {
        Call("__setInputElementHandleSetSelect", input, row.args);
        EXPECT_EQ(row.range, Call("__getInputElementHandleSelectionRange", input)) << row.args;
        EXPECT_EQ(row.caret, node->Context().GetCaretPos()) << row.args;
    }
    Call("__setInputElementHandleSetSelect", input, "2, 6");
    Call("__setInputElementHandleSetSelect", input, "null, 3");
    EXPECT_EQ("2,6", Call("__getInputElementHandleSelectionRange", input));
}

TEST_F(InputNativesTest, ScrollPositionsAndExtents)
{
    Call("__setInputElementHandleScrollLeft", input, "-10");
    EXPECT_EQ("0", Call("__getInputElementHandleScrollLeft", input));
    Call("__setInputElementHandleScrollTop", input, "-1");
    EXPECT_EQ("0", Call("__getInputElementHandleScrollTop", input));
    // One short line: the text's own width, and the client's height.
    const Cy_Rect client = node->Context().GetClientRect();
    const Cy_Rect extent = node->Context().GetTextExtentRect();
    const int width = std::stoi(Call("__getInputElementHandleScrollWidth", input));
    EXPECT_EQ(extent.right - extent.left, width);
    EXPECT_GT(width, 0);
    EXPECT_LT(width, client.right - client.left);
    EXPECT_EQ(std::to_string(client.bottom - client.top), Call("__getInputElementHandleScrollHeight", input));
}

TEST_F(InputNativesTest, TheActiveElementIsTheLastFocused)
{
    const std::string sibling = Make("Input", "b", 100, 30);
    Js("lumetra.__setElementHandleFocus(" + input + ")");
    EXPECT_EQ("true", Call("__checkActiveElement", input));
    EXPECT_EQ("false", Call("__checkActiveElement", sibling));
    EXPECT_EQ("true", Js("lumetra.__getActiveElement(" + sibling + ") === a"));
    Js("lumetra.__setInputElementHandleBlur(" + input + ")");
    EXPECT_EQ("undefined", Call("__getActiveElement", input));
    EXPECT_EQ("false", Call("__checkActiveElement", input));
}

}  // namespace
}  // namespace lumrt
