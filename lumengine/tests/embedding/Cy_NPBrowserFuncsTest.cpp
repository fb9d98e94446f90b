// The browser side a running test plug-in sees: identifiers, memory and
// variants, the values it may ask for, the window object's properties, its
// "eval" and the event functions it calls, and the network entries that
// make no request.
#include "tests/embedding/NPHostFixture.h"

#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumengine/embedding/npapi/Cy_NPWindowObjectClass.h"
#include "lumengine/window/Cy_Window.h"

#include "ServedFolder.h"

#include <cstring>

namespace lumrt {
namespace {

// Creating the plug-in is kept apart from SetUp, because parameters, parent window and event
// bindings have to be in place before it starts. Until Start has run, funcs and npp are null.
class Cy_NPBrowserFuncsTest : public NPHostTest {
protected:
    void SetUp() override
    {
        NPHostTest::SetUp();
        wrapper->pluginMimeType.Set(u"application/x-lumtest");
    }
    void Start()
    {
        ASSERT_EQ(component.Create(), 0);
        // The probe is the test plug-in's own record, so these are the function table and instance
        // it was really given; they can be read only after Create.
        funcs = probe->browser;
        npp = probe->instance;
        ASSERT_NE(funcs, nullptr);
        ASSERT_NE(npp, nullptr);
    }
    // The value of the script's last expression becomes the function or object, which is why
    // callers end their text with a bare name such as "el". The tests give the result back with
    // CyDisposeScriptFunction.
    Cy_ScriptFunction Make(const char16_t* text)
    {
        return CyMakeScriptFunction(Value(text));
    }
    // A newly made window object comes back with a count of 2. The tests that call this therefore
    // finish with two variant releases, as releaseobject would not free it.
    NPObject* Window()
    {
        NPObject* window = nullptr;
        EXPECT_EQ(funcs->getvalue(npp, NPNVWindowNPObject, &window), NPERR_NO_ERROR);
        return window;
    }
    // The variant only points at the caller's text, and the length leaves out the terminator. It
    // must not go to releasevariantvalue as it is, because that would free memory that memalloc
    // never gave out.
    static NPVariant Text(const char* text)
    {
        NPVariant value {};
        value.type = NPVariantType_String;
        value.value.stringValue = NPString {text, static_cast<uint32_t>(std::strlen(text))};
        return value;
    }
    // An NPString carries its length and need not end in a zero, so the text is copied by length.
    static std::string TextOf(const NPVariant& value)
    {
        if (value.type != NPVariantType_String)
            return "<not a string>";
        return std::string(value.value.stringValue.UTF8Characters, value.value.stringValue.UTF8Length);
    }

    NPNetscapeFuncs* funcs = nullptr;
    NPP npp = nullptr;
};

TEST_F(Cy_NPBrowserFuncsTest, IdentifiersAreInternedCaseSensitivelyAndIntegersShareOne)
{
    Start();
    // Integer identifiers are all the same one: 1 and 2 compare equal, and the shared identifier
    // even reports itself as a string. Plug-in code can't tell integer properties apart through
    // it.
    EXPECT_EQ(funcs->getintidentifier(1), funcs->getintidentifier(2));
    EXPECT_TRUE(funcs->identifierisstring(funcs->getintidentifier(1)));
    EXPECT_EQ(funcs->getstringidentifier("width"), funcs->getstringidentifier("width"));
    EXPECT_NE(funcs->getstringidentifier("width"), funcs->getstringidentifier("Width"));
    EXPECT_EQ(funcs->getstringidentifier(nullptr), nullptr);
    // The name is a fresh block that belongs to the caller and goes back through memfree, not
    // through free or delete.
    NPUTF8* name = funcs->utf8fromidentifier(funcs->getstringidentifier("width"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "width");
    funcs->memfree(name);
    EXPECT_EQ(funcs->intfromidentifier(funcs->getstringidentifier("width")), 0);
    // The table goes with the last running plug-in.
    EXPECT_GT(Cy_NPIdentifiers::Count(), 0);
    component.Unload(0);
    EXPECT_EQ(Cy_NPIdentifiers::Count(), 0);
}

TEST_F(Cy_NPBrowserFuncsTest, ValuesTheTableAnswers)
{
    Start();
    EXPECT_STREQ(funcs->uagent(npp), "lumetra platform lumjavahost");
    EXPECT_EQ(funcs->size, sizeof(NPNetscapeFuncs));
    EXPECT_EQ(funcs->version, 24);
    void* window = nullptr;
    EXPECT_EQ(funcs->getvalue(npp, NPNVnetscapeWindow, &window), NPERR_NO_ERROR);
    EXPECT_EQ(window, parent);
    const char* display = nullptr;
    EXPECT_EQ(funcs->getvalue(npp, NPNVxDisplay, &display), NPERR_NO_ERROR);
    EXPECT_STREQ(display, "lumetra platform lumjavahost");
    // 0x5a is a mark put in the answer before each query. Where it is still expected afterwards,
    // the call must not have written anything; that includes NPNVPluginElementNPObject, which
    // reports success yet leaves the answer alone.
    struct Row { NPNVariable variable; NPError error; int answer; } rows[] = {
        {NPNVSupportsWindowless, NPERR_NO_ERROR, 1},
        {NPNVprivateModeBool, NPERR_NO_ERROR, 0},
        {NPNVPluginElementNPObject, NPERR_NO_ERROR, 0x5a},
        {NPNVjavascriptEnabledBool, NPERR_GENERIC_ERROR, 0x5a},
        {NPNVSupportsXEmbedBool, NPERR_GENERIC_ERROR, 0x5a},
        {static_cast<NPNVariable>(999), NPERR_GENERIC_ERROR, 0x5a},
    };
    for (const Row& row : rows) {
        NPBool answer = 0x5a;
        EXPECT_EQ(funcs->getvalue(npp, row.variable, &answer), row.error) << row.variable;
        EXPECT_EQ(answer, row.answer) << row.variable;
    }
    char* text = nullptr;
    // Starting from 99 makes sure the length was really written: 6 for "DIRECT", then 0 for the
    // cookies.
    uint32_t length = 99;
    EXPECT_EQ(funcs->getvalueforurl(npp, NPNURLVProxy, "http://h/", &text, &length), NPERR_NO_ERROR);
    EXPECT_STREQ(text, "DIRECT");
    EXPECT_EQ(length, 6u);
    funcs->memfree(text);
    // No cookies still means a valid empty string, not a null pointer, and the caller frees it
    // like any other.
    EXPECT_EQ(funcs->getvalueforurl(npp, NPNURLVCookie, "http://h/", &text, &length), NPERR_NO_ERROR);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(length, 0u);
    funcs->memfree(text);

    // Text gives the type and a length of 1, then its literal is swapped for a memalloc block,
    // since the release frees the characters. Starting from 1 lets the last check show that the
    // length is reset as well.
    NPVariant value = Text("x");
    value.value.stringValue.UTF8Characters = static_cast<char*>(funcs->memalloc(4));
    std::memcpy(const_cast<char*>(value.value.stringValue.UTF8Characters), "abc", 4);
    funcs->releasevariantvalue(&value);  // ASan shows a leak or a double free
    EXPECT_EQ(value.type, NPVariantType_Void);
    EXPECT_EQ(value.value.stringValue.UTF8Length, 0u);
}

TEST_F(Cy_NPBrowserFuncsTest, WindowObjectPropertiesAndItsLastRelease)
{
    AddText(u"Title", u"hello");
    Start();
    NPObject* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->referenceCount, 2u);
    // Asking and reading differ. hasproperty compares names exactly, so "title" is not there, but
    // getproperty finds the parameter "Title" for it. Reading succeeds even for an unknown name
    // and then gives a void value.
    struct Row { const char* name; bool has; const char* text; } rows[] = {
        {"location", true, "about:blank"},
        {"title", false, "hello"},  // found without case when read
        {"Title", true, "hello"},
        {"nothing", false, nullptr},
    };
    for (const Row& row : rows) {
        NPIdentifier id = funcs->getstringidentifier(row.name);
        EXPECT_EQ(funcs->hasproperty(npp, window, id), row.has) << row.name;
        NPVariant value {};
        EXPECT_TRUE(funcs->getproperty(npp, window, id, &value)) << row.name;
        if (row.text) {
            EXPECT_EQ(TextOf(value), row.text);
            EXPECT_EQ(value.value.stringValue.UTF8Length, std::strlen(row.text));
        } else {
            EXPECT_EQ(value.type, NPVariantType_Void);
        }
        // This also runs for the void value of the "nothing" row, so releasing a variant that
        // holds nothing has to work.
        funcs->releasevariantvalue(&value);
    }
    NPVariant document {};
    EXPECT_TRUE(funcs->getproperty(npp, window, funcs->getstringidentifier("document"), &document));
    ASSERT_EQ(document.type, NPVariantType_Object);
    // The document is an object of the same class as the window, so it answers through the same
    // functions.
    EXPECT_TRUE(Cy_NPWindowObjectClass::Is(document.value.objectValue));
    funcs->releasevariantvalue(&document);
    // releaseobject never frees; the last variant release does.
    funcs->releaseobject(window);
    EXPECT_EQ(window->referenceCount, 2u);
    // A release sets the variant to void, so type and pointer are filled in again before the
    // second one. The count goes from 2 to 0 over the two releases, and the window must not be
    // touched after that.
    NPVariant held {};
    held.type = NPVariantType_Object;
    held.value.objectValue = window;
    funcs->releasevariantvalue(&held);
    held.type = NPVariantType_Object;
    held.value.objectValue = window;
    funcs->releasevariantvalue(&held);
    EXPECT_EQ(held.type, NPVariantType_Void);
}

TEST_F(Cy_NPBrowserFuncsTest, EvalRunsOneStringOnlyWithARuntimeWindow)
{
    // Evaluation needs a runtime window with a script object behind the wrapper's parent window,
    // so all of it is in place before Start. The reference added here is given back on the last
    // line of the test.
    auto* runtime = new Cy_Window;
    runtime->AddRef();
    ASSERT_EQ(runtime->Create(WS_POPUP, 0, 0, 40, 40, nullptr, 0), 1);
    runtime->scriptObject = Make(u"var winObj = {tag: 'w'}; winObj");
    wrapper->parentWindow = runtime->hwnd;
    Start();
    NPObject* window = Window();
    NPIdentifier eval = funcs->getstringidentifier("eval");
    // eval takes exactly one argument and it must be a string: the call with two strings and the
    // one with a number both return false.
    NPVariant args[2] = {Text("evaluated = winObj.tag + 1"), Text("2")};
    NPVariant result {};
    EXPECT_FALSE(funcs->invoke(npp, window, eval, args, 2, &result));
    NPVariant number {};
    number.type = NPVariantType_Int32;
    EXPECT_FALSE(funcs->invoke(npp, window, eval, &number, 1, &result));
    ASSERT_TRUE(funcs->invoke(npp, window, eval, args, 1, &result));
    // The string 'w' plus 1 gives "w1". The script assigns without var, so the result also becomes
    // a global, and the next line can prove that it ran in the test's context.
    EXPECT_EQ(TextOf(result), "w1");
    EXPECT_EQ(Run(u"evaluated"), "w1");
    funcs->releasevariantvalue(&result);
    // The length, 6, is that of "40 + 2" without a terminator.
    NPString script {"40 + 2", 6};
    ASSERT_TRUE(funcs->evaluate(npp, window, &script, &result));
    EXPECT_EQ(result.type, NPVariantType_Int32);
    EXPECT_EQ(result.value.intValue, 42);
    // Only the script's own length counts, whatever follows it.
    NPString cut {"40 + 2 + junk", 6};
    ASSERT_TRUE(funcs->evaluate(npp, window, &cut, &result));
    EXPECT_EQ(result.value.intValue, 42);
    // Without an instance nothing is evaluated.
    ASSERT_TRUE(funcs->evaluate(nullptr, window, &script, &result));
    EXPECT_EQ(result.type, NPVariantType_Void);
    NPVariant self {};
    self.type = NPVariantType_Object;
    self.value.objectValue = window;
    funcs->releasevariantvalue(&self);
    self.type = NPVariantType_Object;
    self.value.objectValue = window;
    funcs->releasevariantvalue(&self);
    // A wrapper without a runtime window: nothing is evaluated.
    wrapper->parentWindow = nullptr;
    // The window object is fetched again because the old one has had its last release. Having
    // nothing to evaluate in is not an error: the call still returns true and the result is void.
    ASSERT_TRUE(funcs->evaluate(npp, window = Window(), &script, &result));
    EXPECT_EQ(result.type, NPVariantType_Void);
    for (int k = 0; k < 2; ++k) {
        self.type = NPVariantType_Object;
        self.value.objectValue = window;
        funcs->releasevariantvalue(&self);
    }
    // The plug-in stops first, while the script object and the window it was using still exist;
    // only then are these given up.
    component.Unload(0);
    CyDisposeScriptFunction(runtime->scriptObject);
    runtime->Destroy();
    runtime->Release();
}

TEST_F(Cy_NPBrowserFuncsTest, APluginCallsTheEventFunctionItsBindingNames)
{
    Cy_ScriptFunction element = Make(u"var el = {}; el");
    // The handler records whether it was called with the element as "this", and its 42 can be
    // recognised when it comes back as the answer.
    Cy_ScriptFunction handler = Make(u"(function () { firedOnElement = this === el; return 42; })");
    wrapper->scriptElement = element;
    // The name is entered twice: the handler table says what to run, and the binding list says
    // what the plug-in is told about. The component id has to agree with the "p" in the binding
    // text below.
    wrapper->eventHandlers->SetHandle(Cy_XString(u"onready"), handler);
    component.eventBindings.push_back(Cy_XString(u"onready"));
    component.componentId.Set(u"p");
    Start();
    const char* binding = "_pApplication.mainframe.frames[0].form.components.get_item(\"p\")._events.get_item("
                          "\"onready\").call();";
    NPObject* window = Window();
    // The whole binding text is looked up as if it were one property name, and the window object
    // recognises it.
    EXPECT_TRUE(funcs->hasproperty(npp, window, funcs->getstringidentifier(binding)));
    for (int k = 0; k < 2; ++k) {
        NPVariant self {};
        self.type = NPVariantType_Object;
        self.value.objectValue = window;
        funcs->releasevariantvalue(&self);
    }
    Cy_XString text;
    text.SetUtf8(binding);
    // The method name is the second argument and the plug-in's own arguments follow. The binding
    // is made as a V8 string directly, since it contains double quotes that would need escaping in
    // a script literal.
    v8::Local<v8::Value> argv[3] = {Value(u"0"), Value(u"'fire'"),
                                    v8::String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(text.GetString()),
                                                               v8::NewStringType::kNormal, text.GetLength())
                                        .ToLocalChecked()};
    v8::Local<v8::Value> answer = component.CallMethod(3, argv);
    // The 42 travels from the handler to the plug-in and from there back as the result of
    // CallMethod.
    EXPECT_EQ(answer->Int32Value(isolate->GetCurrentContext()).FromMaybe(-1), 42);
    EXPECT_EQ(Run(u"firedOnElement"), "true");
    // After the unload the table entry goes before the handler is disposed of, so the table never
    // holds a function that is gone.
    component.Unload(0);
    wrapper->eventHandlers->RemoveHandle(Cy_XString(u"onready"));
    CyDisposeScriptFunction(handler);
    CyDisposeScriptFunction(element);
    wrapper->scriptElement = nullptr;
}

TEST_F(Cy_NPBrowserFuncsTest, WindowlessInvalidationMovesByThePluginsPosition)
{
    Start();
    component.Instance()->SetWindow(RECT {10, 20, 70, 60});
    // Clears what is already waiting to be painted, so the rectangle read below comes from the
    // plug-in's call alone.
    ValidateRect(parent, nullptr);
    NPRect area {2, 1, 6, 5};  // top, left, bottom, right
    funcs->invalidaterect(npp, &area);
    RECT dirty {};
    ASSERT_TRUE(GetUpdateRect(parent, &dirty, FALSE));
    // The plug-in's area is relative to its own corner at (10, 20): left 10 + 1 = 11, top 20 + 2 =
    // 22, right 10 + 5 = 15, bottom 20 + 6 = 26.
    EXPECT_EQ(dirty.left, 11);
    EXPECT_EQ(dirty.top, 22);
    EXPECT_EQ(dirty.right, 15);
    EXPECT_EQ(dirty.bottom, 26);
    ValidateRect(parent, nullptr);
    funcs->invalidaterect(nullptr, &area);  // no instance: nothing
    EXPECT_FALSE(GetUpdateRect(parent, &dirty, FALSE));
}

// A global because the callback is a plain function with a single data pointer. It adds up the
// values passed and not the calls, so one call with 3 makes it 3; the test resets it first.
int g_asyncCalls = 0;
void CountCall(void* data)
{
    g_asyncCalls += *static_cast<int*>(data);
}

// Runs until the queue is empty, which includes messages posted by the handlers it dispatches.
void Pump()
{
    MSG msg {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

TEST_F(Cy_NPBrowserFuncsTest, LaterCallsArePostedAndDroppedOnceThePluginStops)
{
    Start();
    g_asyncCalls = 0;
    int three = 3;
    funcs->pluginthreadasynccall(npp, CountCall, &three);
    EXPECT_EQ(g_asyncCalls, 0);  // not at once: a post
    Pump();
    EXPECT_EQ(g_asyncCalls, 3);
    // This call is queued while the plug-in runs, but its turn comes after the unload. Had it or
    // the call without an instance run, the sum would be 6 or more.
    funcs->pluginthreadasynccall(npp, CountCall, &three);
    funcs->pluginthreadasynccall(nullptr, CountCall, &three);  // no instance: nothing
    component.Unload(0);
    Pump();
    EXPECT_EQ(g_asyncCalls, 3);
}

TEST_F(Cy_NPBrowserFuncsTest, NetworkAndStreamEntriesMakeNoRequest)
{
    plat_test::ServedFolder site;
    std::string why;
    if (!site.Start(why))
        GTEST_SKIP() << why;
    site.Write("p.bin", "data");
    const std::string url = site.Url("/p.bin");
    Start();
    // Every entry reports success, so a plug-in goes on as if its request had been taken. The
    // proof that nothing was sent is the empty list of targets at the end.
    EXPECT_EQ(funcs->geturl(npp, url.c_str(), nullptr), NPERR_NO_ERROR);
    EXPECT_EQ(funcs->geturlnotify(npp, url.c_str(), nullptr, nullptr), NPERR_NO_ERROR);
    EXPECT_EQ(funcs->posturl(npp, url.c_str(), nullptr, 4, "body", 0), NPERR_NO_ERROR);
    EXPECT_EQ(funcs->posturlnotify(npp, url.c_str(), nullptr, 4, "body", 0, nullptr), NPERR_NO_ERROR);
    NPStream* stream = nullptr;
    EXPECT_EQ(funcs->newstream(npp, nullptr, nullptr, &stream), NPERR_NO_ERROR);
    // Reports that 0 of the 4 bytes were taken.
    EXPECT_EQ(funcs->write(npp, stream, 4, const_cast<char*>("data")), 0);
    EXPECT_EQ(funcs->destroystream(npp, stream, 0), NPERR_NO_ERROR);
    EXPECT_EQ(funcs->requestread(stream, nullptr), NPERR_NO_ERROR);
    // The server is stopped before its list is read, so the list can't change during the check.
    site.Stop();
    EXPECT_TRUE(site.Targets().empty());
}

}  // namespace
}  // namespace lumrt
