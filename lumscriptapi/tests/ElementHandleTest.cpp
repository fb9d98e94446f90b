// Element handles made, named and moved through the tree on a headless
// window, with the pre-render thread running the queued commands.
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

namespace lumrt {
namespace {

// Opens one window for each test and remembers how many element handles were mapped at that point,
// so that a test can show it left none behind. Handles are kept as the decimal text the script
// returned, ready to be spliced into the next script call, and are turned into numbers for the
// native lookups.
class ElementHandleTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        // Taken once the window exists, so that a later difference comes from the elements a test
        // makes.
        before = Cy_ElementHandleManager::s_ElementHandleMap.Count();
    }
    void TearDown() override
    {
        // ADeletePurgedWithItsWindowStillFreesTheNode has closed the window already when it gets
        // here; the result of this second close is not looked at.
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // create<kind>(element, window, left, top, width, height, extra...).
    std::string Create(const std::string& kind, const std::string& rest)
    {
        // The rest is pasted in as script source, so a caller can pass values of other types or
        // leave arguments out. An empty kind calls __createElementHandle.
        return Js("lumetra.__create" + kind + "ElementHandle({}, " + window + ", " + rest + ")");
    }
    // std::stoi throws on "undefined", so a handle that may not have been made must be checked
    // first. This lookup also hides a destroyed node that the handle map still holds.
    static Cy_SGNode* Node(const std::string& handle) { return CyFindElementNode(std::stoi(handle)); }
    Cy_Window* Window() { return Cy_WindowHandleManager::Find(std::stoi(window)); }

    std::string window;
    int32_t before = 0;
};

TEST_F(ElementHandleTest, SixArgumentsMakeANodeOfTheNativesKind)
{
    // ScrollableControl and SimpleControl give the same node kind as Control, while
    // ScrollableContainer and Table have kinds of their own.
    const struct {
        const char* kind;
        _enumNodeType type;
    } rows[] = {{"", NODE_PLAIN},
                {"Image", NODE_IMAGE},
                {"Input", NODE_INPUT},
                {"Text", NODE_TEXT},
                {"Canvas", NODE_CANVAS},
                {"Container", NODE_CONTAINER},
                {"Control", NODE_CONTROL},
                {"ScrollableControl", NODE_CONTROL},
                {"SimpleControl", NODE_CONTROL},
                {"ScrollableContainer", NODE_SCROLLABLE_CONTAINER},
                {"Table", NODE_TABLE_CONTROL}};
    for (const auto& row : rows) {
        // Five arguments, with the height missing: no handle is returned and none may be left in
        // the map.
        EXPECT_EQ("undefined", Js(std::string("String(lumetra.__create") + row.kind + "ElementHandle({}, " + window +
                                  ", 1, 2, 3))"))
            << row.kind;
        // From the second row on this also requires that the previous row's destroy took its
        // handle out at once, since nothing drains the queue between rows.
        EXPECT_EQ(before, Cy_ElementHandleManager::s_ElementHandleMap.Count()) << row.kind;
        const std::string handle = Create(row.kind, "1, 2, 30, 40");
        ASSERT_NE("undefined", handle) << row.kind;
        // 0 must not be a handle, because as a parent it leads to the root.
        EXPECT_NE("0", handle);
        Cy_SGNode* node = Node(handle);
        ASSERT_NE(nullptr, node) << row.kind;
        EXPECT_EQ(row.type, node->GetKind()) << row.kind;
        EXPECT_EQ(Window(), node->GetWindow());
        EXPECT_NE(nullptr, node->GetElement());
        EXPECT_EQ(std::stoi(handle), node->GetElementHandle());
        EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + handle + ")"));
    }
    Drain(std::stoi(window));
    EXPECT_EQ(before, Cy_ElementHandleManager::s_ElementHandleMap.Count());
}

TEST_F(ElementHandleTest, NegativeSizesCountAsZeroBeforeOrdering)
{
    // In the first row the clamp gives a right edge of 10 + 0 = 10 and a bottom of 20. Ordering
    // the raw edges 5 and 13 instead would give {5, 13, 10, 20}. Negative positions are kept, and
    // 'x', null and undefined each count as 0.
    const struct {
        const char* rest;
        Cy_Rect bound;
    } rows[] = {{"10, 20, -5, -7", {10, 20, 10, 20}},
                {"10, 20, 30, -1", {10, 20, 40, 20}},
                {"-10, -20, 5, 6", {-10, -20, -5, -14}},
                {"'x', null, undefined, 8", {0, 0, 0, 8}}};
    for (const auto& row : rows) {
        const std::string handle = Create("Control", row.rest);
        // Read without a drain: the bound is set by the create call itself. The reference points
        // into the node, so the destroy must come after the checks.
        const Cy_Rect& got = Node(handle)->GetBoundRect();
        EXPECT_EQ(row.bound.left, got.left) << row.rest;
        EXPECT_EQ(row.bound.top, got.top) << row.rest;
        EXPECT_EQ(row.bound.right, got.right) << row.rest;
        EXPECT_EQ(row.bound.bottom, got.bottom) << row.rest;
        Js("lumetra.__destroyElementHandle(0, " + handle + ")");
    }
}

TEST_F(ElementHandleTest, TheImageStretchesOnlyWhenAsked)
{
    // Each extra brings its own comma, so the empty one leaves the argument out altogether. The
    // others follow script truthiness: 0 is false and 'yes' is true.
    const struct {
        const char* extra;
        bool stretch;
    } rows[] = {{"", false}, {", true", true}, {", 0", false}, {", 'yes'", true}};
    for (const auto& row : rows) {
        const std::string handle = Create("Image", std::string("0, 0, 10, 10") + row.extra);
        EXPECT_EQ(row.stretch, static_cast<Cy_SGImageNode*>(Node(handle))->GetStretch()) << row.extra;
        Js("lumetra.__destroyElementHandle(0, " + handle + ")");
    }
}

TEST_F(ElementHandleTest, OnlyAControlNodeTakesAnId)
{
    // What counts is the node's kind, not the native's name: SimpleControl makes a NODE_CONTROL
    // and takes the id, while Table has its own kind and does not.
    const struct {
        const char* kind;
        const char* result;
    } rows[] = {{"Control", "true"},  {"SimpleControl", "true"}, {"Text", "false"},
                {"Image", "false"},   {"Container", "false"},    {"Table", "false"}};
    for (const auto& row : rows) {
        const std::string handle = Create(row.kind, "0, 0, 10, 10");
        EXPECT_EQ(row.result, Js("lumetra.__setElementHandleId(" + handle + ", 'field1')")) << row.kind;
        // The id can be read straight after the call, with no drain in between.
        if (std::string(row.result) == "true")
            EXPECT_EQ(Cy_XString(u"field1"), Node(handle)->GetElementId());
        // A missing id is refused for a control too.
        EXPECT_EQ("false", Js("lumetra.__setElementHandleId(" + handle + ")")) << row.kind;
        Js("lumetra.__destroyElementHandle(0, " + handle + ")");
    }
    EXPECT_EQ("false", Js("lumetra.__setElementHandleId(12345, 'x')"));
}

TEST_F(ElementHandleTest, AppendingToAnUnregisteredParentGoesToTheRoot)
{
    const std::string container = Create("Container", "0, 0, 100, 100");
    const std::string child = Create("Control", "5, 5, 10, 10");
    const std::string loose = Create("Control", "5, 5, 10, 10");
    // The container has no parent yet when it receives its child. The appends are queued, so the
    // parents can be read only after the drain below.
    EXPECT_EQ("true", Js("lumetra.__appendElementHandle(" + container + ", " + child + ")"));
    EXPECT_EQ("true", Js("lumetra.__appendElementHandle(987654, " + container + ")"));
    EXPECT_EQ("true", Js("lumetra.__appendElementHandle(0, " + loose + ")"));
    // An unknown parent falls back to the root, but an unknown or missing child is refused.
    EXPECT_EQ("false", Js("lumetra.__appendElementHandle(" + container + ", 987654)"));
    EXPECT_EQ("false", Js("lumetra.__appendElementHandle(" + container + ")"));
    ASSERT_TRUE(Drain(std::stoi(window)));
    Cy_SGNode* root = Window()->scene.GetRoot();
    EXPECT_EQ(root, Node(container)->GetParent());
    EXPECT_EQ(root, Node(loose)->GetParent());
    EXPECT_EQ(Node(container), Node(child)->GetParent());
    // Destroying the linked container takes its linked child's handle too.
    EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + container + ")"));
    // Both handles are gone from the map itself as soon as the destroy returns, before any drain,
    // so the calls that follow find nothing to act on.
    EXPECT_EQ(nullptr, Cy_ElementHandleManager::FindNode(std::stoi(container)));
    EXPECT_EQ(nullptr, Cy_ElementHandleManager::FindNode(std::stoi(child)));
    EXPECT_EQ("false", Js("lumetra.__setElementHandleId(" + child + ", 'x')"));
    EXPECT_EQ("false", Js("lumetra.__unlinkElementHandle(0, " + container + ")"));
    EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + loose + ")"));
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ(before, Cy_ElementHandleManager::s_ElementHandleMap.Count());
}

TEST_F(ElementHandleTest, AnUnlinkedNodeDestroyedStaysMappedButUnreachableUntilFreed)
{
    const std::string node = Create("Control", "0, 0, 10, 10");
    const int32_t handle = std::stoi(node);
    EXPECT_EQ("true", Js("lumetra.__appendElementHandle(0, " + node + ")"));
    // The node must be linked before the thread stops, otherwise this would be the case of a node
    // that was never appended.
    ASSERT_TRUE(Drain(std::stoi(window)));
    // The pre-render thread waits: what is queued stays queued.
    Cy_PreRenderManager::GetManager()->Stop();
    // Both calls return true although neither command has run yet: the result tells that the
    // command was accepted, not that it was carried out.
    EXPECT_EQ("true", Js("lumetra.__unlinkElementHandle(0, " + node + ")"));
    EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + node + ")"));
    // The map keeps the node because its delete is still queued, while the lookup behind the
    // script natives already hides it. That is why the setter and the append below return false.
    EXPECT_NE(nullptr, Cy_ElementHandleManager::FindNode(handle));
    EXPECT_EQ(nullptr, CyFindElementNode(handle));
    EXPECT_EQ("false", Js("lumetra.__setElementHandleId(" + node + ", 'x')"));
    EXPECT_EQ("false", Js("lumetra.__appendElementHandle(0, " + node + ")"));
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ(nullptr, Cy_ElementHandleManager::FindNode(handle));
}

// Window handle 424242 belongs to no window. The append still returns true, and the missing parent
// after the drain is what shows the refusal.
TEST_F(ElementHandleTest, ANodeForNoWindowIsMadeButItsTreeCommandsAreRefused)
{
    const std::string handle = Js("lumetra.__createControlElementHandle({}, 424242, 0, 0, 10, 10)");
    ASSERT_NE("undefined", handle);
    Cy_SGNode* node = Node(handle);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(nullptr, node->GetWindow());
    EXPECT_EQ("true", Js("lumetra.__appendElementHandle(0, " + handle + ")"));
    ASSERT_TRUE(Drain(std::stoi(window)));
    EXPECT_EQ(nullptr, node->GetParent());
    // Never linked anywhere: its destroy removes the handle and the node
    // at once.
    EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + handle + ")"));
    EXPECT_EQ(nullptr, Cy_ElementHandleManager::FindNode(std::stoi(handle)));
}

// A node destroyed before it was ever appended, whose delete its closing
// window purges unexecuted, is freed all the same (the leak check at exit
// sees it otherwise). The loop is stopped so that the purge, not the
// loop, meets the delete.
TEST_F(ElementHandleTest, ADeletePurgedWithItsWindowStillFreesTheNode)
{
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Stop());
    for (const char* kind : {"Table", "Control", "Text"}) {
        const std::string handle = Create(kind, "0, 0, 10, 10");
        ASSERT_NE("undefined", handle) << kind;
        EXPECT_EQ("true", Js("lumetra.__destroyElementHandle(0, " + handle + ")")) << kind;
        // The handle stops resolving as soon as the destroy returns, although the delete cannot
        // run while the loop is stopped.
        EXPECT_EQ(nullptr, Node(handle)) << kind;
    }
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + window + ")"));
    Pump();
    // This counts handles and says nothing about the nodes' memory, which is left to the leak
    // check.
    EXPECT_EQ(before, Cy_ElementHandleManager::s_ElementHandleMap.Count());
    // The manager comes from a static call and not from the fixture, so a loop left stopped would
    // still be stopped for the tests that follow.
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
}

}  // namespace
}  // namespace lumrt
