// Scene elements as V8 persistents, through the real isolate: identity,
// disposal on and off the script thread, and the rectangle hit test's
// script array.
#include "lumengine/scenegraph/Cy_SGScriptElement.h"

#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGElement.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"

#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Runs small scripts in a live isolate, wraps their results as scene elements, and checks how
// elements compare, how they are disposed of, and how a hit test hands them back to script. The
// test bodies make elements through Make and recognise the objects behind them by the id that IdOf
// reads. SetUp installs the element hooks before any test body makes an element.
class Cy_SGScriptElementTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        CySGInstallV8ElementHooks();
        // Empties what earlier tests may have left queued, so the exact drain counts checked below
        // belong to the running test alone.
        Cy_ScriptEngine::DrainReleased();
    }

    Cy_SGElement* Make(const char16_t* text)
    {
        v8::Local<v8::Value> value;
        EXPECT_EQ(Cy_ScriptUtil::CompileAndRun(Cy_XString(u"e.js"), Cy_XString(text), nullptr, value), 0);
        return CySGMakeElement(value);
    }

    // Gives -1 for a non-object or a failed read. An object without an id gives 0, because
    // undefined converts to 0, so scripts here should set one. The handle must not be empty.
    int32_t IdOf(v8::Local<v8::Value> value)
    {
        v8::Local<v8::Context> ctx = context.GetContext();
        v8::Local<v8::Value> id;
        if (!value->IsObject() || !value.As<v8::Object>()->Get(ctx, v8::String::NewFromUtf8Literal(isolate, "id")).ToLocal(&id))
            return -1;
        return id->Int32Value(ctx).FromMaybe(-1);
    }
};

TEST_F(Cy_SGScriptElementTest, ElementsAreOneWhenTheyHoldOneObject)
{
    Run(u"var shared = {id: 1}; var other = {id: 1};");
    Cy_SGElement* a = Make(u"shared");
    Cy_SGElement* b = Make(u"shared");
    Cy_SGElement* c = Make(u"other");
    // Two wrappers at different addresses, so the match below can only come from the object they
    // hold.
    ASSERT_NE(a, b);
    EXPECT_EQ(CySGSameElement(a, b), 1);
    EXPECT_EQ(CySGSameElement(a, c), 0);
    EXPECT_EQ(CySGSameElement(a, nullptr), 0);
    // Pointers the V8 side did not make keep comparing by address.
    auto* foreign = reinterpret_cast<Cy_SGElement*>(intptr_t(8));
    EXPECT_EQ(CySGSameElement(foreign, foreign), 1);
    EXPECT_EQ(CySGSameElement(foreign, a), 0);
    CySGDisposeElement(foreign);  // only forgotten
    for (Cy_SGElement* e : {a, b, c})
        CySGDisposeElement(e);
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 0);  // reset at once here
    EXPECT_TRUE(CySGElementValue(a).IsEmpty());
}

TEST_F(Cy_SGScriptElementTest, ANodeDisposedOffTheScriptThreadHandsItsHandleBack)
{
    Cy_SGControlNode node;
    node.SetElement(Make(u"({id: 4})"));
    Cy_SGElement* element = node.GetElement();
    ASSERT_EQ(IdOf(CySGElementValue(element)), 4);
    // The join comes first, so the checks below see the finished disposal and do not race with it.
    std::thread([&] { node.DisposeRefElement(); }).join();
    EXPECT_EQ(node.GetElement(), nullptr);
    EXPECT_TRUE(CySGElementValue(element).IsEmpty());
    // The element is forgotten at once, but its V8 handle waits for the script thread: the first
    // drain releases one, the second finds none.
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 1);
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 0);
}

TEST_F(Cy_SGScriptElementTest, RectangleHitTestAnswersAScriptArray)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    auto add = [&](Cy_SGNode* parent, const Cy_Rect& bound, Cy_SGElement* element) {
        auto* node = new Cy_SGControlNode;
        node->SetBoundRect(bound);
        node->SetElement(element);
        parent->AddChildNode(node);
        return node;
    };
    Cy_SGNode* root = graph.GetRoot();
    add(root, {0, 0, 50, 50}, Make(u"({id: 0})"));
    Cy_SGNode* c1 = add(root, {60, 0, 110, 50}, Make(u"({id: 1})"));
    add(c1, {5, 5, 20, 20}, Make(u"({id: 2})"));
    add(root, {120, 0, 170, 50}, nullptr);  // no script element: null in its place

    // Child bounds are relative to the parent: id 2 at {5,5,20,20} in c1 lies at {65,5,80,20}.
    // With partial 0 a node must fit wholly, so {60,0,100,50} takes id 2 but not c1, whose right
    // edge is 110. No hit gives an empty array, not null.
    struct Row { Cy_SGNode* from; Cy_Rect rect; int partial; std::vector<int32_t> ids; } rows[] = {
        {root, {0, 0, 400, 400}, 1, {1, 2, -1}},  // the walk from index 1
        {c1, {0, 0, 400, 400}, 1, {1, 2}},
        {c1, {60, 0, 100, 50}, 0, {2}},
        {c1, {300, 300, 310, 310}, 1, {}},
    };
    for (const Row& row : rows) {
        v8::Local<v8::Value> answer = graph.HitTest(row.from, row.rect, row.partial);
        ASSERT_TRUE(answer->IsArray());
        v8::Local<v8::Array> array = answer.As<v8::Array>();
        std::vector<int32_t> ids;
        for (uint32_t i = 0; i < array->Length(); ++i) {
            v8::Local<v8::Value> item = array->Get(context.GetContext(), i).ToLocalChecked();
            ids.push_back(item->IsNull() ? -1 : IdOf(item));
        }
        EXPECT_EQ(ids, row.ids);
    }
    EXPECT_TRUE(graph.HitTest(nullptr, {0, 0, 1, 1}, 1)->IsNull());
    // Off the script thread nothing touches V8.
    bool empty = false;
    // Only the bool leaves the thread; the returned handle ends inside the lambda.
    std::thread([&] { empty = graph.HitTest(root, {0, 0, 400, 400}, 1).IsEmpty(); }).join();
    EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace lumrt
