// Templates and their named objects: built once, installed under a target,
// nested under a parent's object, and let go without taking the scripts'
// objects away.
#include "Cy_ScriptFixture.h"

#include "lumv8base/script/Cy_JSObject.h"

#include <thread>

namespace lumrt {
namespace {

// Exercises installing template-built objects into V8 contexts. A Cy_JSObject pairs a name with a
// template, and Setup puts the template's instance on a target object as a property. The templates
// here give one working shape and one failing build, so the tests can count builds and provoke
// refusals. A parent is set up before its child, because the child's target is the object that the
// parent's Setup produced. The tests then check what scripts can still reach after TearDown, or
// after the last native reference has gone on another thread.
void Answer(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    info.GetReturnValue().Set(42);
}

// A template that binds one native, answer(), and counts its builds.
class AnswerTemplate : public Cy_JSObjectTemplate {
public:
    int InitTemplate() override
    {
        ++builds;
        v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        shape->Set(isolate, "answer", v8::FunctionTemplate::New(isolate, Answer));
        SetInstanceTemplate(shape);
        return 1;
    }
    int builds = 0;
};

// Reports a failed build with 0, where AnswerTemplate reports success with 1, so Setup on it has
// to give -1.
class BrokenTemplate : public Cy_JSObjectTemplate {
public:
    int InitTemplate() override { return 0; }
};

TEST_F(ScriptTest, TemplateObjectsInstallUnderGlobalAndParent)
{
    Cy_ObjectPtrT<AnswerTemplate> top(new AnswerTemplate);
    Cy_ObjectPtrT<AnswerTemplate> nested(new AnswerTemplate);
    Cy_ObjectPtrT<Cy_JSObject> parent(new Cy_JSObject(Cy_XString(u"lumetra"), top.Get()));
    Cy_ObjectPtrT<Cy_JSObject> child(new Cy_JSObject(Cy_XString(u"inner"), nested.Get(), parent.Get()));
    // Two holders each: the test's own pointer, plus the wrapper for the template and the child
    // for the parent.
    EXPECT_EQ(2, top->GetRefCount());
    EXPECT_EQ(2, parent->GetRefCount());
    EXPECT_EQ(u"inner", std::u16string(child->GetName().GetString()));
    EXPECT_EQ(parent.Get(), child->GetParent());

    ASSERT_EQ(0, parent->Setup(parent->GetName(), context.GetGlobal()));
    // Relies on the parent's Setup above, since GetObject() has no object to give as a target
    // until then.
    ASSERT_EQ(0, child->Setup(child->GetName(), child->GetParent()->GetObject()));
    EXPECT_EQ("42 42 true", Run(u"lumetra.answer() + ' ' + lumetra.inner.answer() + ' ' + "
                                u"(lumetra === this.lumetra)"));
    // A second install in the same context reuses the built template and
    // its instance.
    ASSERT_EQ(0, parent->Setup(Cy_XString(u"again"), context.GetGlobal()));
    EXPECT_EQ("true", Run(u"again === lumetra"));
    EXPECT_EQ(1, top->builds);

    // Teardown drops the native side's handles only. The global still has its lumetra property, so
    // the script call below goes on working.
    child->TearDown();
    parent->TearDown();
    EXPECT_TRUE(parent->GetObject().IsEmpty());
    EXPECT_TRUE(top->GetInstanceTemplate().IsEmpty());
    EXPECT_EQ("42", Run(u"lumetra.inner.answer()"));

    // In a new context the template is built anew.
    Cy_ScriptContext second;
    ASSERT_EQ(0, second.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
    // The script below has to find lumetra on this context's global, so the context must be
    // current before Run.
    ASSERT_EQ(0, second.EnterContext());
    ASSERT_EQ(0, parent->Setup(parent->GetName(), second.GetGlobal()));
    EXPECT_EQ(2, top->builds);
    EXPECT_EQ("42", Run(u"lumetra.answer()"));
    EXPECT_EQ(0, second.ExitContext());
}

TEST_F(ScriptTest, SetupRefusesWhatCannotBeInstalled)
{
    Cy_ObjectPtrT<Cy_JSObject> empty(new Cy_JSObject(Cy_XString(u"a"), nullptr));
    EXPECT_EQ(-1, empty->Setup(Cy_XString(u"a"), context.GetGlobal()));
    Cy_ObjectPtrT<Cy_JSObject> broken(new Cy_JSObject(Cy_XString(u"b"), new BrokenTemplate));
    EXPECT_EQ(-1, broken->Setup(Cy_XString(u"b"), context.GetGlobal()));
    Cy_ObjectPtrT<Cy_JSObject> base(new Cy_JSObject(Cy_XString(u"c"), new Cy_JSTemplateBase));
    EXPECT_EQ(-1, base->Setup(Cy_XString(u"c"), context.GetGlobal()));
    Cy_ObjectPtrT<Cy_JSObject> good(new Cy_JSObject(Cy_XString(u"d"), new AnswerTemplate));
    // The template is sound here, so the refusal comes from the empty target handle alone. The
    // same object is tried on the frozen target below.
    EXPECT_EQ(-1, good->Setup(Cy_XString(u"d"), v8::Local<v8::Object>()));
    // A frozen target takes no property.
    Run(u"var frozen = Object.freeze({});");
    v8::Local<v8::Object> frozen = context.GetGlobal()
                                       ->Get(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"frozen")))
                                       .ToLocalChecked()
                                       .As<v8::Object>();
    EXPECT_EQ(-1, good->Setup(Cy_XString(u"d"), frozen));
    // A refused install must not leave a half-made property behind on the global.
    EXPECT_EQ("undefined undefined", Run(u"typeof a + ' ' + typeof b"));
}

TEST_F(ScriptTest, ObjectsLetGoOnAnotherThreadHandTheirHandlesBack)
{
    // Empties the queue first, so that the count at the end covers this test's handles only.
    Cy_ScriptEngine::DrainReleased();
    auto* shape = new AnswerTemplate;
    auto* object = new Cy_JSObject(Cy_XString(u"gone"), shape);
    // The only reference held here, so the Release on the other thread is the one that destroys
    // the object.
    object->AddRef();
    ASSERT_EQ(0, object->Setup(object->GetName(), context.GetGlobal()));
    // The wrapper's object handle, the template's instance and template.
    std::thread other([&] { object->Release(); });
    // The join makes sure the handles are queued before this thread drains them.
    other.join();
    EXPECT_EQ(3, Cy_ScriptEngine::DrainReleased());
    // The property on the global keeps the script object alive, although its native wrapper and
    // template are gone.
    EXPECT_EQ("42", Run(u"gone.answer()"));
}

}  // namespace
}  // namespace lumrt
