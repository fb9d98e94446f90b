// Script runs and calls, text conversions both ways, exception texts and
// the wrappers' ownership of their engine objects.
#include "Cy_ScriptFixture.h"

#include "lumv8base/core/Cy_Object.h"

namespace lumrt {
namespace {

// Counts its destructions, so a test sees when a wrapper let it go.
class Counted : public Cy_Object {
public:
    // The counter is borrowed and must outlive the object, whose end may come as late as a
    // collection or the isolate's shutdown.
    explicit Counted(int* gone) : m_gone(gone) {}
    // Adds to the counter instead of setting a flag, so several objects can share one and a double
    // destruction would show.
    ~Counted() override { ++*m_gone; }

private:
    int* m_gone;
};

// Runs text that is expected to succeed and gives its value. A failed run fails the test and
// returns whatever handle the run left.
v8::Local<v8::Value> Eval(v8::Isolate* isolate, const char16_t* text)
{
    v8::Local<v8::Value> result;
    EXPECT_EQ(0, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"t.js"), Cy_XString(text), nullptr, result));
    return result;
}

// Converts each script value and compares both the return code and the text. A conversion that
// fails has to clear the caller's text and keep the script exception to itself.
TEST_F(ScriptTest, ValuesReadAsTextByTheScriptsOwnRules)
{
    struct Row {
        const char16_t* script;
        int result;
        std::u16string text;
    } rows[] = {
        {u"'abc'", 0, u"abc"},
        {u"''", 0, u""},
        {u"undefined", 0, u"undefined"},
        {u"null", 0, u"null"},
        {u"1.5", 0, u"1.5"},
        {u"({toString() { return 'x'; }})", 0, u"x"},
        {u"'\\uD83D\\uDE00\\uDC00'", 0, u"\U0001F600\xDC00"},
        {u"Symbol('s')", -1, u""},
        {u"({toString() { throw 1; }})", -1, u""},
    };
    for (const Row& row : rows) {
        v8::TryCatch tryCatch(isolate);
        // The old content shows that the text is overwritten in each case, even for the empty
        // string and for failures.
        Cy_XString out(u"stale");
        EXPECT_EQ(row.result, Cy_ScriptUtil::V8ValueToXString(Eval(isolate, row.script), out))
            << Cy_XString(row.script).ToUtf8String();
        // Builds the string from the explicit length, so the comparison does not depend on a
        // terminator. The surrogate row has three units: a pair for U+1F600, then a lone 0xDC00.
        EXPECT_EQ(row.text, std::u16string(out.GetString(), out.GetLength()));
        // Converting a symbol throws in V8 and the last row's toString throws on purpose, yet
        // neither may reach the caller's TryCatch.
        EXPECT_FALSE(tryCatch.HasCaught());
    }
    Cy_XString out(u"stale");
    EXPECT_EQ(-1, Cy_ScriptUtil::V8ValueToXString(v8::Local<v8::Value>(), out));
    EXPECT_TRUE(out.IsEmpty());

    // Units go into the script as they are, a lone surrogate too.
    const char16_t units[] = {u'a', 0xD800, u'b', 0};
    context.GetGlobal()->Set(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"s")),
                             Cy_ScriptUtil::XStringToV8Value(Cy_XString(units))).Check();
    // 55296 is 0xD800, so the lone surrogate was not replaced, and the length of 3 leaves out the
    // terminating zero.
    EXPECT_EQ("3 55296", Run(u"s.length + ' ' + s.charCodeAt(1)"));
    EXPECT_EQ(0, Cy_ScriptUtil::XStringToV8Value(Cy_XString())->Length());
}

// Long texts go in without a copy on the script heap (one byte a unit when
// all are Latin-1, else sharing the text's block): the script must still
// see every unit, after a collection and after the caller changed its text.
TEST_F(ScriptTest, LongTextsKeepEveryUnitWhateverTheirRange)
{
    // filler goes into all units but the last, and last may be the one unit that pushes the text
    // out of Latin-1. oneByte is the representation V8 has to report.
    struct Row {
        int32_t length;
        char16_t filler;
        char16_t last;
        bool oneByte;
    } rows[] = {
        {4095, u'a', u'z', true},     // below the length that goes external
        {4096, u'a', 0xE9, true},     // Latin-1 only
        {5000, 0xFF, u'\n', true},
        {4096, u'a', 0x0100, false},  // one unit above Latin-1
        {6000, 0xD55C, 0xD800, false},
    };
    for (const Row& row : rows) {
        Cy_XString text;
        char16_t* units = text.GetSafeDataBuffer(row.length);
        ASSERT_NE(units, nullptr);
        for (int32_t i = 0; i < row.length - 1; ++i)
            units[i] = row.filler;
        // In the row {4096, u'a', 0x0100} the only wide unit sits at index 4095, so a range check
        // that stopped early would wrongly choose one byte.
        units[row.length - 1] = row.last;
        v8::Local<v8::String> value = Cy_ScriptUtil::XStringToV8Value(text);
        EXPECT_EQ(row.oneByte, value->IsOneByte()) << row.length;
        context.GetGlobal()->Set(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"s")), value).Check();
        // If the script still shared this block after the write, charCodeAt(0) would read 35, the
        // code of '#', instead of the filler.
        text.GetSafeDataBuffer(row.length)[0] = u'#';  // the caller's own copy now
        Cy_ScriptUtil::CallGarbageCollector();
        // The first row, for example, expects "4095 97 122": the length, then the codes of 'a' and
        // 'z'.
        const std::string expect = std::to_string(row.length) + " " + std::to_string(row.filler) + " " +
                                   std::to_string(row.last);
        EXPECT_EQ(expect, Run(u"s.length + ' ' + s.charCodeAt(0) + ' ' + s.charCodeAt(s.length - 1)")) << row.length;
    }
    // A long source compiles and runs as it reads.
    const Cy_XString piece(u" total += '\u00e9'.length; // \u00e9\n");
    Cy_XString source(u"var total = 0;");
    int pieces = 0;
    // Each piece adds 27 units to the 14 of the opening statement, so the loop stops after 303
    // pieces at 8195 units. Each one's newline ends its line comment, so the next piece still
    // runs.
    for (; source.GetLength() < 8192; ++pieces)
        source.ConcatInPlace(piece);
    v8::Local<v8::Value> result;
    ASSERT_EQ(0, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"long.js"), source, nullptr, result));
    // Each piece adds 1 to total. Were the accented letter read as two units, the sum would come
    // out at twice the number of pieces.
    EXPECT_EQ(std::to_string(pieces), Run(u"String(total)"));
}

// A failed CompileAndRun returns -1 but leaves the exception pending for the caller's TryCatch,
// unlike CallFunction, which keeps it in.
TEST_F(ScriptTest, FailedRunsLeaveTheExceptionToTheCallerWithItsPlace)
{
    // text is the expected report: script name, line number, message, and the offending source
    // line beneath. Both scripts fail on their second line.
    struct Row {
        const char16_t* script;
        const char* text;
    } rows[] = {
        {u"1;\nx)", "bad.js:2: Uncaught SyntaxError: Unexpected token ')'\nx)"},
        {u"var a = 1;\nthrow new Error('boom');", "bad.js:2: Uncaught Error: boom\nthrow new Error('boom');"},
    };
    for (const Row& row : rows) {
        // A fresh TryCatch for each row, so one row's exception cannot pass for the next row's.
        v8::TryCatch tryCatch(isolate);
        v8::Local<v8::Value> result;
        EXPECT_EQ(-1, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"bad.js"), Cy_XString(row.script), nullptr, result));
        ASSERT_TRUE(tryCatch.HasCaught());
        EXPECT_EQ(row.text, Cy_ScriptUtil::PrintCatchException(tryCatch).ToUtf8String());
        // The two printers start from different input, a TryCatch or a message with its exception,
        // and must agree on the text.
        EXPECT_EQ(row.text,
                  Cy_ScriptUtil::PrintUncaughtException(tryCatch.Message(), tryCatch.Exception()).ToUtf8String());
    }
    v8::TryCatch nothing(isolate);
    EXPECT_TRUE(Cy_ScriptUtil::PrintCatchException(nothing).IsEmpty());
}

TEST_F(ScriptTest, RunsWithACodeCacheTheCallerKeeps)
{
    // The same text as the runs below, because V8 checks cached data against the source it is used
    // with.
    v8::ScriptCompiler::Source first(Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"6*7")));
    v8::Local<v8::UnboundScript> unbound =
        v8::ScriptCompiler::CompileUnboundScript(isolate, &first).ToLocalChecked();
    v8::ScriptCompiler::CachedData* cache = v8::ScriptCompiler::CreateCodeCache(unbound);
    ASSERT_NE(nullptr, cache);
    // Running twice shows that the cache survives a run. A v8::ScriptCompiler::Source deletes the
    // CachedData it owns, so a run that handed over this pointer would leave the second round and
    // the delete below with freed memory.
    for (int round = 0; round < 2; ++round) {
        v8::Local<v8::Value> result;
        ASSERT_EQ(0, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"c.js"), Cy_XString(u"6*7"), cache, result));
        EXPECT_EQ(42, result->Int32Value(context.GetContext()).FromJust());
    }
    delete cache;
}

TEST_F(ScriptTest, CallsReportTheirOwnErrors)
{
    // add reads this.k, which makes the receiver of a call visible in its result. The functions
    // and k become properties of the global, where fn finds them.
    Run(u"function add(a, b) { return a + b + this.k; } var k = 1;"
        "function fail() { throw new Error('no'); }");
    v8::Local<v8::Object> global = context.GetGlobal();
    // The cast does not convert anything, so name must be that of a function already defined by
    // the script above.
    auto fn = [&](const char16_t* name) {
        return global->Get(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(name)))
            .ToLocalChecked()
            .As<v8::Function>();
    };
    v8::Local<v8::Value> args[] = {v8::Integer::New(isolate, 2), v8::Integer::New(isolate, 3)};
    v8::Local<v8::Value> result;
    // With an empty receiver, this is the global object and k is 1: 2 + 3 + 1 = 6.
    ASSERT_EQ(0, Cy_ScriptUtil::CallFunction(fn(u"add"), v8::Local<v8::Value>(), 2, args, result));
    EXPECT_EQ(6, result->Int32Value(context.GetContext()).FromJust());
    v8::Local<v8::Object> receiver = v8::Object::New(isolate);
    receiver->Set(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"k")), v8::Integer::New(isolate, 10))
        .Check();
    // With the receiver given, k is 10: 2 + 3 + 10 = 15.
    ASSERT_EQ(0, Cy_ScriptUtil::CallFunction(fn(u"add"), receiver, 2, args, result));
    EXPECT_EQ(15, result->Int32Value(context.GetContext()).FromJust());

    v8::TryCatch outer(isolate);
    v8::Local<v8::Value> untouched;
    EXPECT_EQ(-1, Cy_ScriptUtil::CallFunction(fn(u"fail"), v8::Local<v8::Value>(), 0, nullptr, untouched));
    EXPECT_TRUE(untouched.IsEmpty());
    // The call catches the script's error itself, so only the return code tells the caller about
    // it.
    EXPECT_FALSE(outer.HasCaught());
    // Arguments are checked before the call: a negative count is refused, and so is a count of 2
    // without an array.
    EXPECT_EQ(-1, Cy_ScriptUtil::CallFunction(fn(u"add"), v8::Local<v8::Value>(), -1, args, result));
    EXPECT_EQ(-1, Cy_ScriptUtil::CallFunction(fn(u"add"), v8::Local<v8::Value>(), 2, nullptr, result));
}

TEST_F(ScriptTest, WrapperOwnsItsObjectUntilCollectedOrDisposed)
{
    int gone = 0;
    // Both objects share one counter. Their fates differ only in that kept gets a strong handle
    // and dropped does not.
    auto* kept = new Counted(&gone);
    auto* dropped = new Counted(&gone);
    v8::Global<v8::Object> keep;
    {
        // The local handles must end before the collection below, or they would keep dropped's
        // wrapper alive as well.
        v8::HandleScope inner(isolate);
        v8::Local<v8::Object> wrapper = Cy_ScriptUtil::MakeWrapObject(kept);
        ASSERT_FALSE(wrapper.IsEmpty());
        // The wrapper's reference is the only one, so letting go of it destroys the object.
        EXPECT_EQ(1, kept->GetRefCount());
        EXPECT_EQ(kept, Cy_ScriptUtil::GetWrapObject(wrapper));
        EXPECT_EQ(kept, wrapper->GetInternalField(0).As<v8::External>()->Value());
        keep.Reset(isolate, wrapper);
        ASSERT_FALSE(Cy_ScriptUtil::MakeWrapObject(dropped).IsEmpty());

        // Objects that are no wrappers of ours hold nothing.
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        // Imitates a wrapper with two internal fields that both point at a real engine object.
        // GetWrapObject must still refuse it, so the field layout alone is not proof.
        shape->SetInternalFieldCount(2);
        v8::Local<v8::Object> foreign = shape->NewInstance(context.GetContext()).ToLocalChecked();
        foreign->SetInternalField(0, v8::External::New(isolate, kept));
        foreign->SetInternalField(1, v8::External::New(isolate, kept));
        EXPECT_EQ(nullptr, Cy_ScriptUtil::GetWrapObject(foreign));
        EXPECT_EQ(nullptr, Cy_ScriptUtil::GetWrapObject(v8::Object::New(isolate)));
        EXPECT_EQ(nullptr, Cy_ScriptUtil::GetWrapObject(v8::Integer::New(isolate, 1)));
        EXPECT_TRUE(Cy_ScriptUtil::MakeWrapObject(nullptr).IsEmpty());
    }
    Cy_ScriptUtil::CallGarbageCollector();
    // Only dropped went. The strong handle in keep holds the other wrapper.
    EXPECT_EQ(1, gone);

    // Disposing on purpose: a wrong object releases nothing.
    int other = 0;
    auto* stranger = new Counted(&other);
    // The stranger has no wrapper, so the test holds its one reference. A mistaken release would
    // destroy it and show in other.
    stranger->AddRef();
    v8::Global<v8::Object> copy(isolate, keep.Get(isolate));
    EXPECT_EQ(-1, Cy_ScriptUtil::WeakCallback(copy, stranger));
    // The handle is reset even when the object does not match, while kept's reference stays.
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(1, kept->GetRefCount());
    // Taken before the disposal, which empties keep, so that the object left behind can still be
    // examined.
    v8::Local<v8::Object> wrapper = keep.Get(isolate);
    EXPECT_EQ(0, Cy_ScriptUtil::WeakCallback(keep, kept));
    EXPECT_EQ(2, gone);
    EXPECT_TRUE(keep.IsEmpty());
    // Disposing also clears the wrapper's fields. A script may still hold this object, and must
    // not reach the destroyed engine object through it.
    EXPECT_EQ(nullptr, Cy_ScriptUtil::GetWrapObject(wrapper));
    EXPECT_TRUE(wrapper->GetInternalField(0)->IsUndefined());
    v8::Global<v8::Object> again(isolate, wrapper);
    // kept is already destroyed here and serves only as a pointer value. The refusal has to come
    // from the wrapper's cleared state.
    EXPECT_EQ(-1, Cy_ScriptUtil::WeakCallback(again, kept));
    EXPECT_EQ(0, other);
    stranger->Release();
    EXPECT_EQ(1, other);
}

// Not on the fixture: the isolate goes in the middle.
TEST(ScriptShutdown, ReleasesWhatWrappersStillHoldAndStartsAgain)
{
    // Fixture tests may have started the isolate already. A repeated Initialize on the same thread
    // gives 0 as well.
    ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    int gone = 0;
    {
        // Scoped so that all local handles end before Shutdown disposes of the isolate they belong
        // to.
        v8::HandleScope handles(isolate);
        Cy_ScriptContext context;
        ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
        ASSERT_EQ(0, context.EnterContext());
        v8::Local<v8::Object> wrapper = Cy_ScriptUtil::MakeWrapObject(new Counted(&gone));
        context.GetGlobal()->Set(context.GetContext(), Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"w")), wrapper)
            .Check();
        context.DestroyContext();
    }
    // Destroying the context does not itself release the wrapped object, which waits for a
    // collection or for the shutdown.
    EXPECT_EQ(0, gone);
    EXPECT_EQ(0, Cy_ScriptEngine::Shutdown());
    // V8 does not promise to run weak callbacks when an isolate is disposed of, so Shutdown has to
    // release what the wrappers still hold.
    EXPECT_EQ(1, gone);
    EXPECT_EQ(nullptr, Cy_ScriptEngine::GetIsolate());
    EXPECT_EQ(-1, Cy_ScriptEngine::Shutdown());
    // The earlier isolate pointer is stale from here on, so the code below asks the engine again.
    ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
    v8::HandleScope handles(Cy_ScriptEngine::GetIsolate());
    Cy_ScriptContext context;
    ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
    ASSERT_EQ(0, context.EnterContext());
    v8::Local<v8::Value> result;
    ASSERT_EQ(0, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"x.js"), Cy_XString(u"2+2"), nullptr, result));
    EXPECT_EQ(4, result->Int32Value(context.GetContext()).FromJust());
}

}  // namespace
}  // namespace lumrt
