// The conventions every native shares: argument kinds through the real
// V8 conversions, the script colour's turn into the engine's colour, the
// wide-text comparisons, and the look-ups of nodes and windows by handle,
// handle drawing and the guard for nodes destroyed while unlinked.
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"

#include <memory>
#include <thread>

namespace lumrt {
namespace {

TEST(ScriptColor, RotatesIntoBlueGreenRedAlpha)
{
    const struct {
        uint32_t script;
        uint8_t b, g, r, a;
    } rows[] = {{0x11223344u, 0x33, 0x22, 0x11, 0x44},
                {0xFF000080u, 0x00, 0x00, 0xFF, 0x80},
                {0x00FF00FFu, 0x00, 0xFF, 0x00, 0xFF},
                {0x00000000u, 0, 0, 0, 0}};
    for (const auto& row : rows) {
        const Cy_Colorref c = CyScriptColor(row.script);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&c);
        EXPECT_EQ(row.b, bytes[0]) << std::hex << row.script;
        EXPECT_EQ(row.g, bytes[1]) << std::hex << row.script;
        EXPECT_EQ(row.r, bytes[2]) << std::hex << row.script;
        EXPECT_EQ(row.a, bytes[3]) << std::hex << row.script;
        EXPECT_EQ(row.b, c.blue);
        EXPECT_EQ(row.a, c.alpha);
    }
}

TEST(WideText, ComparesOrdinalAndWithoutCase)
{
    const struct {
        const char16_t* a;
        const char16_t* b;
        int exact;
        int folded;
    } rows[] = {{u"none", u"none", 0, 0},    {u"NONE", u"none", -1, 0}, {u"Top", u"top", -1, 0},
                {nullptr, u"", 0, 0},        {u"", nullptr, 0, 0},      {nullptr, u"a", -1, -1},
                {u"b", u"a", 1, 1},          {u"ab", u"a", 1, 1},       {u"_", u"A", 1, -1},
                {u"\u00C9", u"\u00E9", -1, -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.exact, CyWcsCmp(row.a, row.b));
        EXPECT_EQ(row.folded, CyWcsICmp(row.a, row.b));
    }
}

// A native that reports what each kind reads from its first argument.
class ArgumentKindTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        v8::Local<v8::Context> ctx = isolate->GetCurrentContext();
        const auto install = [&](const char* name, v8::FunctionCallback body) {
            context.GetGlobal()
                ->Set(ctx, v8::String::NewFromUtf8(isolate, name).ToLocalChecked(),
                      v8::Function::New(ctx, body).ToLocalChecked())
                .Check();
        };
        install("asInt", [](const Cy_NativeArgs& a) { CyResultInt(a, CyArgInt(a, 0)); });
        install("asUint", [](const Cy_NativeArgs& a) { CyResultUint(a, CyArgUint(a, 0)); });
        install("asFlag", [](const Cy_NativeArgs& a) { CyResultFlag(a, CyArgFlag(a, 0)); });
        install("asText", [](const Cy_NativeArgs& a) { CyResultText(a, CyArgText(a, 0)); });
        install("isObject", [](const Cy_NativeArgs& a) { CyResultFlag(a, !CyArgObject(a, 0).IsEmpty()); });
        install("isArray", [](const Cy_NativeArgs& a) { CyResultFlag(a, !CyArgArray(a, 0).IsEmpty()); });
        install("isWrapper", [](const Cy_NativeArgs& a) { CyResultFlag(a, CyArgWrapper(a, 0) != nullptr); });
    }
};

TEST_F(ArgumentKindTest, EachKindReadsAsTheScriptConversionMakesIt)
{
    const struct {
        const char16_t* call;
        const char* expected;
    } rows[] = {{u"asInt()", "0"},
                {u"asInt(undefined)", "0"},
                {u"asInt(null)", "0"},
                {u"asInt('abc')", "0"},
                {u"asInt(NaN)", "0"},
                {u"asInt(Math.pow(2, 32) + 5)", "5"},
                {u"asInt(-7.9)", "-7"},
                {u"asInt('12')", "12"},
                {u"asInt(0x80000000)", "-2147483648"},
                {u"asInt(-1e300)", "0"},
                {u"asUint(-1)", "4294967295"},
                {u"asUint(0x3366CCFF)", "862375167"},
                {u"asFlag()", "false"},
                {u"asFlag('')", "false"},
                {u"asFlag(NaN)", "false"},
                {u"asFlag('0')", "true"},
                {u"asFlag({})", "true"},
                {u"asText()", "undefined"},
                {u"asText(null)", "null"},
                {u"asText('')", ""},
                {u"asText(12.5)", "12.5"},
                {u"asText('a\\u0000b').length", "3"},
                {u"asText({toString: function(){ return 'me'; }})", "me"},
                {u"isObject(function(){})", "true"},
                {u"isObject('x')", "false"},
                {u"isObject(null)", "false"},
                {u"isArray([1])", "true"},
                {u"isArray({length: 1})", "false"},
                {u"isWrapper({})", "false"},
                {u"isWrapper(7)", "false"}};
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, Run(row.call)) << Cy_XString(row.call).ToUtf8String();
}

TEST_F(ArgumentKindTest, ValuesTheConversionsRefuse)
{
    EXPECT_EQ("[]", Run(u"'[' + asText(Symbol('s')) + ']'"));
    EXPECT_EQ("[]", Run(u"'[' + asText({toString: function(){ throw 1; }}) + ']'"));
    // V8's own refusal of a number reaches the calling script; the native
    // went on with 0.
    EXPECT_EQ("TypeError", Run(u"try { asInt(Symbol('s')); 'none' } catch (e) { e.name }"));
}

class NodeLookupTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int32_t handle : registered)
            Cy_ElementHandleManager::RemoveHandle(handle);
        EXPECT_EQ(before, Cy_ElementHandleManager::s_ElementHandleMap.Count());
    }
    int32_t Register(Cy_SGNode* node)
    {
        const int32_t handle = CyRegisterElementNode(node);
        registered.push_back(handle);
        return handle;
    }

    const int32_t before = Cy_ElementHandleManager::s_ElementHandleMap.Count();
    std::vector<int32_t> registered;
};

TEST_F(NodeLookupTest, HandlesResolveOnlyWhileRegistered)
{
    auto node = std::make_unique<Cy_SGNode>(NODE_PLAIN);
    const int32_t handle = Register(node.get());
    ASSERT_NE(0, handle);
    EXPECT_EQ(CyHandleFromAddress(node.get()), handle);
    EXPECT_EQ(node.get(), CyFindElementNode(handle));
    // Bound to no window: the element natives treat it as unregistered.
    EXPECT_EQ(nullptr, CyFindBoundElementNode(handle));
    const int32_t never[] = {0, -1, -123456, handle ^ 0x40000000};
    for (int32_t other : never)
        EXPECT_EQ(nullptr, CyFindElementNode(other)) << other;
    Cy_ElementHandleManager::RemoveHandle(handle);
    EXPECT_EQ(nullptr, CyFindElementNode(handle));
}

TEST_F(NodeLookupTest, LookUpsSeeEveryChangeOfTheMapWhateverThreadMadeIt)
{
    // More nodes than recent answers are kept, so answers share places;
    // each is asked for twice (the second may be a remembered answer).
    std::vector<std::unique_ptr<Cy_SGNode>> nodes;
    std::vector<int32_t> handles;
    for (int i = 0; i < 200; ++i) {
        nodes.push_back(std::make_unique<Cy_SGNode>(NODE_PLAIN));
        handles.push_back(Register(nodes.back().get()));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < nodes.size(); ++i)
            ASSERT_EQ(nodes[i].get(), CyFindElementNode(handles[i])) << i;
    // The pre-render thread removes the handles of the nodes it frees.
    std::thread remover([&] {
        for (size_t i = 0; i < handles.size(); i += 2)
            Cy_ElementHandleManager::RemoveHandle(handles[i]);
    });
    remover.join();
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(i % 2 ? nodes[i].get() : nullptr, CyFindElementNode(handles[i])) << i;
    // A removed number given to another node names that node.
    ASSERT_EQ(1, Cy_ElementHandleManager::Register(handles[0], nodes[1].get()));
    EXPECT_EQ(nodes[1].get(), CyFindElementNode(handles[0]));
}

TEST_F(NodeLookupTest, TwoObjectsDrawingOneNumberGetTwoHandles)
{
    auto first = std::make_unique<Cy_SGNode>(NODE_PLAIN);
    auto second = std::make_unique<Cy_SGNode>(NODE_PLAIN);
    const int32_t drawn = CyHandleFromAddress(second.get());
    // Another object already holds the number the second draws, and the
    // one after it.
    ASSERT_EQ(1, Cy_ElementHandleManager::Register(drawn, first.get()));
    registered.push_back(drawn);
    int32_t next = static_cast<int32_t>(static_cast<uint32_t>(drawn) + 1u);
    if (next == 0)
        next = 1;
    ASSERT_EQ(1, Cy_ElementHandleManager::Register(next, first.get()));
    registered.push_back(next);
    const int32_t handle = Register(second.get());
    EXPECT_NE(drawn, handle);
    EXPECT_NE(next, handle);
    EXPECT_NE(0, handle);
    EXPECT_EQ(second.get(), CyFindElementNode(handle));
    EXPECT_EQ(first.get(), CyFindElementNode(drawn));
}

TEST_F(NodeLookupTest, ANodeDestroyedWhileUnlinkedIsNoLongerFound)
{
    auto node = std::make_unique<Cy_SGNode>(NODE_PLAIN);
    const int32_t handle = Register(node.get());
    CyForgetDestroyedElementNode(handle, node.get());
    // The map still resolves it until the pre-render thread frees it ...
    EXPECT_EQ(node.get(), Cy_ElementHandleManager::FindNode(handle));
    // ... but no native reaches it.
    EXPECT_EQ(nullptr, CyFindElementNode(handle));
    // Freed, and the number drawn again for a new node: found again.
    Cy_ElementHandleManager::RemoveHandle(handle);
    auto again = std::make_unique<Cy_SGNode>(NODE_PLAIN);
    ASSERT_EQ(1, Cy_ElementHandleManager::s_ElementHandleMap.Insert(handle, again.get()) ? 1 : 0);
    // The record names the freed node, not this one.
    EXPECT_EQ(again.get(), CyFindElementNode(handle));
    Cy_ElementHandleManager::RemoveHandle(handle);
    const int32_t redrawn = Register(again.get());
    EXPECT_EQ(again.get(), CyFindElementNode(redrawn));
}

TEST(WindowLookup, UnknownHandlesFindNoWindow)
{
    for (int32_t handle : {0, 1, -1, 0x7FFFFFFF})
        EXPECT_EQ(nullptr, CyFindWindow(handle));
}

}  // namespace
}  // namespace lumrt
