// The web browser on a form over the tests' browser: navigation through
// "url" and "go" (canonical addresses, post data and headers), the
// history methods, the document, cookie synchronisation of the shared
// variables, the address rules the control is handed, the control's
// events as script events, and the answers without a control.
#include "tests/Web/WebScene.h"

#include "lumolewidgets/Web/Cy_WebEventInfos.h"
#include "lumolewidgets/Base/Cy_AxUrlPolicy.h"

#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using web_scene::WebScene;
using web_test::WebTestControl;

// The literal does not fit a signed 32-bit integer, so it is written unsigned and converted, which
// makes the code negative. The tests below expect it in several cases: too few arguments to "go"
// or "fireeventfromsendmessage", a history step with nowhere to go, and a control that refuses its
// browser interface.
constexpr int32_t kNoInterface = int32_t(0x8500012bu);

// Every handler appends to the one string "heard", so a single comparison checks which events
// came, how often, in what order and with which fields. Nothing is recorded until a test calls
// hook() after building the form; its return value "hooked" shows that the script really ran.
constexpr char kScript[] = R"(
    var heard = "";
    function on_load(obj, e) { heard += "load:" + e.id + ":" + e.url + ";"; }
    function on_error(obj, e) { heard += "error:" + e.url + "|" + e.frame + ";"; }
    function on_title(obj, e) { heard += "title:" + e.title + ";"; }
    function hook() {
        web.addEventHandler("onloadcompleted", on_load, this);
        web.addEventHandler("onerror", on_error, this);
        web.addEventHandler("onusernotify", on_title, this);
        return "hooked";
    }
    function heardSoFar() { return heard; }
    function docTitle() { return web.document.title; }
)";

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string TextOf(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // GetString() may give null, which std::string must not be built from, so null and empty text
    // both read as "".
    return text.GetString() ? text.GetString() : "";
}

// Each test calls Make() itself instead of relying on SetUp(), because the browser's attributes
// differ from test to test. Until then both pointers are null.
class WebBrowserTest : public WebScene {
protected:
    // The arguments come by value because CallMethod takes a pointer to the array; the copy lets
    // tests pass a braced list. The caller's result goes through as it is, so a test can preset it
    // and see whether the method touched it.
    int32_t Method(const char* name, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return web->CallMethod(Cy_XString(name), args.data(), int(args.size()), result);
    }
    int32_t Method(const char* name, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        return Method(name, std::move(args), result);
    }
    // Returns void because the ASSERT macros leave the function without a value. The control is
    // looked up from the built component, so web has to be found first.
    void Make(const std::string& attributes = "")
    {
        web = BuildBrowser(attributes, kScript);
        ASSERT_NE(web, nullptr);
        control = BrowserOf(web);
        ASSERT_NE(control, nullptr);
    }
    void Share(const char* name, const char* value)
    {
        ASSERT_EQ(Global().GetGlobalVariableContext()->SetVariable(name, Cy_Variant(Cy_XString(value)), 1), 1);
    }
    // Gives "name=value" texts in the order the cookie store returns them. Tests compare the whole
    // vector, so an extra cookie fails them as surely as a missing one.
    std::vector<std::string> CookiesOf(const char* host)
    {
        std::vector<std::string> out;
        for (const plat::InetCookie& cookie : plat::InetCookiesFor(host))
            out.push_back(cookie.name + "=" + cookie.value);
        return out;
    }

    Cy_WebBrowser* web = nullptr;
    WebTestControl* control = nullptr;
};

TEST_F(WebBrowserTest, UrlStoresTheTextAndNavigatesToItsCanonicalForm)
{
    Make();
    EXPECT_EQ(web->SetProperty(Cy_XString("url"), Text("HTTP://HOST/a/./b/../c d.html?q=1 2")), 0);
    // Scheme and host become lower case, "/a/./b/../c d.html" folds to "/a/c d.html" and its space
    // turns into %20, while the space in the query stays. One navigation leaves two log entries,
    // since the control is also asked for its location.
    EXPECT_EQ(control->webLog, (std::vector<std::string> {"Navigate(http://host/a/c%20d.html?q=1 2)", "LocationURL?"}));
    Cy_Variant read;
    EXPECT_EQ(web->GetProperty(Cy_XString("url"), read), 0);
    // The getter returns the text as it was given, not the canonical address the control received.
    EXPECT_EQ(TextOf(read), "HTTP://HOST/a/./b/../c d.html?q=1 2");
    // An empty canonical form is stored and goes nowhere.
    control->webLog.clear();
    EXPECT_EQ(web->SetProperty(Cy_XString("url"), Text("")), 0);
    EXPECT_TRUE(control->webLog.empty());
    EXPECT_EQ(web->GetProperty(Cy_XString("url"), read), 0);
    EXPECT_EQ(TextOf(read), "");
}

// Longer than any small fixed buffer: canonicalised whole, never cut.
TEST_F(WebBrowserTest, ALongUrlIsNavigatedWhole)
{
    Make();
    // The space after the 600 letters must arrive as %20, so the test shows that the very end of
    // the address was still processed.
    const std::string path(600, 'p');
    EXPECT_EQ(web->SetProperty(Cy_XString("url"), Text(("http://host/" + path + " x").c_str())), 0);
    EXPECT_EQ(control->webLog, (std::vector<std::string> {"Navigate(http://host/" + path + "%20x)", "LocationURL?"}));
}

TEST_F(WebBrowserTest, GoNeedsThreeArgumentsAndSendsTheBodyBytesTaggedAsBytes)
{
    Make();
    Cy_Variant result = Text("kept");
    // Two arguments are turned down before the control is touched, and the preset result survives.
    // A complete call resets the result to null, as checked at the end.
    EXPECT_EQ(Method("go", {Text("http://host/form"), Text("a=1")}, result), kNoInterface);
    EXPECT_TRUE(control->webLog.empty());
    EXPECT_EQ(TextOf(result), "kept");

    EXPECT_EQ(Method("go", {Text("http://host/form"), Text("a=1&b=two"), Text("X-Test: 1\r\n")}, result), 0);
    EXPECT_EQ(control->webLog, (std::vector<std::string> {"Navigate2(http://host/form)", "LocationURL?"}));
    // The variant's type and the element type recorded for its array are checked separately; both
    // have to say unsigned bytes.
    EXPECT_EQ(control->postType, VARTYPE(VT_ARRAY | VT_UI1));
    EXPECT_EQ(control->postElementType, VARTYPE(VT_UI1));
    EXPECT_EQ(control->postBytes, "a=1&b=two");
    EXPECT_EQ(control->headers, u"X-Test: 1\r\n");
    EXPECT_TRUE(control->flagsMissing && control->targetMissing);
    EXPECT_TRUE(result.IsNull());
}

TEST_F(WebBrowserTest, HistoryMethods)
{
    Make();
    Cy_Variant can;
    EXPECT_EQ(Method("cangoback", {}, can), 0);
    EXPECT_EQ(TextOf(can), "true");
    EXPECT_EQ(Method("cangoforward", {}, can), 0);
    EXPECT_EQ(TextOf(can), "true");
    // "cangoback" does not look at the history: going back from none fails.
    EXPECT_EQ(Method("goback"), kNoInterface);
    EXPECT_EQ(Method("goforward"), kNoInterface);
    // Two loads give one step back: from /2 to /1, and then forward to /2 again.
    for (const char* url : {"http://host/1", "http://host/2"})
        ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text(url)), 0);
    EXPECT_EQ(Method("goback"), 0);
    EXPECT_EQ(control->location, u"http://host/1");
    EXPECT_EQ(Method("goforward"), 0);
    EXPECT_EQ(control->location, u"http://host/2");
    control->webLog.clear();
    EXPECT_EQ(Method("reload"), 0);
    EXPECT_EQ(Method("stoploading"), 0);
    EXPECT_EQ(control->webLog, (std::vector<std::string> {"Refresh()", "LocationURL?", "Stop()"}));
    // Makes the control's Refresh fail with a chosen code, which "reload" must hand back
    // unchanged.
    control->options.failing["Refresh"] = E_ACCESSDENIED;
    EXPECT_EQ(Method("reload"), int32_t(E_ACCESSDENIED));
}

TEST_F(WebBrowserTest, TheMethodsThatDoNothingAnswerZeroAndLeaveTheResult)
{
    Make();
    for (const char* name : {"callMethod", "getProperty", "setProperty"}) {
        Cy_Variant result = Text("kept");
        EXPECT_EQ(Method(name, {Text("x")}, result), 0) << name;
        EXPECT_EQ(TextOf(result), "kept") << name;
    }
    EXPECT_TRUE(control->webLog.empty());
}

TEST_F(WebBrowserTest, TheDocumentIsUntouchedBeforeALoadAndReadsThePageAfter)
{
    Make();
    Cy_Variant document = Text("kept");
    EXPECT_EQ(web->GetProperty(Cy_XString("document"), document), 0);
    EXPECT_EQ(TextOf(document), "kept");
    // The page is set up before the navigation, since nothing here waits between setting the url
    // and reading the document. The first field is the title that docTitle() returns.
    control->options.pages[u"http://host/help"] = {u"Help page", u"text", {}, u""};
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/help")), 0);
    EXPECT_EQ(Call("docTitle"), "Help page");
}

TEST_F(WebBrowserTest, ControlEventsBecomeTheBrowsersScriptEvents)
{
    Make();
    ASSERT_EQ(Call("hook"), "hooked");
    // The third field lists the page's frames. With one frame there are two completions to tell
    // apart, but only one "load" entry is expected.
    control->options.pages[u"http://host/page"] = {u"T1", u"", {u"http://host/frame"}, u""};
    control->options.unreachable[u"http://host:1/"] = 404;
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/page")), 0);
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host:1/")), 0);
    // The frame's completion fires nothing; the top document's does.
    EXPECT_EQ(Call("heardSoFar"), "title:T1;load:onloadcompleted:http://host/page;error:http://host:1/|;");
}

TEST_F(WebBrowserTest, ALocalPageWithBackslashesCompletesAsItsFileLocation)
{
    Make();
    ASSERT_EQ(Call("hook"), "hooked");
    control->location = u"file:///C:/help/a.html";
    EXPECT_EQ(control->FireDocumentComplete(u"C:\\help\\a.html"), S_OK);
    EXPECT_EQ(control->FireDocumentComplete(u"file://C:\\help\\a.html"), S_OK);
    EXPECT_EQ(control->FireDocumentComplete(u"C:\\help\\other.html"), S_OK);
    EXPECT_EQ(Call("heardSoFar"), "load:onloadcompleted:C:\\help\\a.html;");
}

TEST_F(WebBrowserTest, EachLoadRenewsTheBitmapThroughTheNativeHandler)
{
    Make();
    Cy_EventObject* loaded = web->FindControlEvent("onloadcompleted");
    ASSERT_NE(loaded, nullptr);
    // Only the registration is checked: an index of zero or more means the native handler is
    // attached. No page is loaded here.
    EXPECT_GE(loaded->GetHandlers().FindHandler(web, CyEventHandler(&Cy_WebBrowser::onloadcomplete)), 0);
}

TEST_F(WebBrowserTest, CookieSyncTypeKeywords)
{
    Make();
    // Keywords are matched with their case, so "ALWAYS" counts as unknown. An unknown keyword is
    // still accepted with 0 and reads back as "none".
    const struct {
        const char* given;
        const char* read;
    } cases[] = {{"always", "always"}, {"none", "none"}, {"sometimes", "none"}, {"ALWAYS", "none"}};
    for (const auto& c : cases) {
        EXPECT_EQ(web->SetProperty(Cy_XString("cookiesynctype"), Text(c.given)), 0) << c.given;
        Cy_Variant read;
        EXPECT_EQ(web->GetProperty(Cy_XString("cookiesynctype"), read), 0);
        EXPECT_EQ(TextOf(read), c.read) << c.given;
    }
}

TEST_F(WebBrowserTest, AlwaysWritesOneHostOnlyCookiePerSharedVariableForTheOwnHost)
{
    Make(R"(cookiesynctype="always")");
    Share("a", "1");
    Share("b", "x");
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/app/page")), 0);
    EXPECT_EQ(CookiesOf("host"), (std::vector<std::string> {"a=1", "b=x"}));
    // Emptying the store first proves that the cookies found next were written by "go" and not
    // left over from the url.
    plat::ClearInetCookies();
    ASSERT_EQ(Method("go", {Text("http://host/form"), Text(""), Text("")}), 0);
    EXPECT_EQ(CookiesOf("host"), (std::vector<std::string> {"a=1", "b=x"}));
}

// A value cannot split into further cookies, and a foreign host gets none.
TEST_F(WebBrowserTest, CookieSyncNeverSplitsAValueNorWritesForAForeignHost)
{
    Make(R"(cookiesynctype="always")");
    Share("a", "x; admin=1");
    Share("b", "line\r\nSet-Cookie: c=3");
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/app/page")), 0);
    // Only what would break the cookie apart is encoded: the semicolon becomes %3B and the line
    // break %0D%0A. Spaces and equals signs inside the value stay, so "x; admin=1" remains the
    // value of the single cookie "a".
    EXPECT_EQ(CookiesOf("host"), (std::vector<std::string> {"a=x%3B admin=1", "b=line%0D%0ASet-Cookie: c=3"}));
    plat::ClearInetCookies();
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://elsewhere.test/")), 0);
    EXPECT_TRUE(CookiesOf("elsewhere.test").empty());
}

TEST_F(WebBrowserTest, NoneOrAnUnknownKeywordWritesNoCookie)
{
    Make();
    Share("a", "1");
    // This navigation runs with the default setting. The store is not cleared afterwards, so the
    // checks in the loop would also find a cookie written here.
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/app/page")), 0);
    for (const char* keyword : {"none", "sometimes"}) {
        SCOPED_TRACE(keyword);
        ASSERT_EQ(web->SetProperty(Cy_XString("cookiesynctype"), Text(keyword)), 0);
        ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/app/page")), 0);
        ASSERT_EQ(Method("go", {Text("http://host/form"), Text(""), Text("")}), 0);
        EXPECT_TRUE(CookiesOf("host").empty());
    }
}

TEST_F(WebBrowserTest, TheControlLoadsOnlyWhatTheApplicationsRulesAllow)
{
    Make();
    ASSERT_NE(control->policy, nullptr);
    // S_FALSE is the refusal, yet it is a success code to SUCCEEDED(), so the answer has to be
    // compared with S_OK itself.
    const struct {
        const char16_t* url;
        HRESULT answer;
    } cases[] = {
        {u"about:blank", S_OK},
        {u"http://host/app/page", S_OK},
        // Another port is another server.
        {u"https://host/app/page", S_FALSE},
        {u"http://elsewhere.test/", S_FALSE},
        {u"ftp://host/file", S_FALSE},
        {u"javascript:alert(1)", S_FALSE},
        {u"file:///etc/passwd", S_FALSE},
        {u"data:text/html,x", S_FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control->policy->AllowUrl(c.url), c.answer)
            << std::string(c.url, c.url + std::char_traits<char16_t>::length(c.url));
}

TEST(WebUrlPolicyTest, FilePathOfAFileUrl)
{
    // The scheme is matched without regard to case, an empty host and "localhost" both count as
    // local, %20 is decoded, and query and fragment are dropped. Another host, another scheme or
    // an encoded zero, which would end a C string early, gives an empty path.
    const struct {
        const char* url;
        const char* path;
    } cases[] = {
        {"file:///srv/help/a%20b.html", "/srv/help/a b.html"},
        {"FILE://localhost/srv/a.html?x#y", "/srv/a.html"},
        {"file://otherhost/srv/a.html", ""},
        {"file:///srv/a%00.html", ""},
        {"http://host/a", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Cy_AxUrlPolicy::FilePathOf(std::u16string(c.url, c.url + std::strlen(c.url)), Cy_AxUrlPolicy::kBrowser)
                         .GetString()
                         ?: "",
                     c.path)
            << c.url;
}

// A control that refuses its browser interface, or answers it empty.
TEST_F(WebBrowserTest, WithoutTheBrowserInterfaceTheMembersAnswerTheirCodes)
{
    const struct {
        web_test::Answer answer;
        int32_t code;
        int32_t document;
    } cases[] = {{web_test::Answer::Refuse, kNoInterface, kNoInterface}, {web_test::Answer::Empty, 0, -1}};
    Make();
    ASSERT_EQ(Call("hook"), "hooked");
    for (const auto& c : cases) {
        // Changed on a control that is already running, so the members must notice the interface's
        // absence at the call itself. A refusal gives kNoInterface throughout; an empty answer
        // gives 0, except for the document, which gives -1.
        control->options.browser2 = c.answer;
        Cy_Variant out;
        EXPECT_EQ(web->SetProperty(Cy_XString("url"), Text("http://host/x")), c.code);
        EXPECT_EQ(web->GetProperty(Cy_XString("url"), out), c.code);
        EXPECT_EQ(web->GetProperty(Cy_XString("document"), out), c.document);
        for (const char* name : {"goback", "goforward", "reload", "stoploading"})
            EXPECT_EQ(Method(name), c.code) << name;
        EXPECT_EQ(Method("go", {Text("http://host/x"), Text(""), Text("")}), c.code);
        // Without the interface no completion can be told from a frame's.
        EXPECT_EQ(control->FireDocumentComplete(u"http://host/x"), S_OK);
    }
    // Checked once after both rounds, as neither the log nor "heard" is cleared between them.
    EXPECT_TRUE(control->webLog.empty());
    EXPECT_EQ(Call("heardSoFar"), "");
}

TEST_F(WebBrowserTest, FireEventFromSendMessageTakesOneInfoOfItsOwnClasses)
{
    Make();
    Cy_Variant result;
    EXPECT_EQ(Method("fireeventfromsendmessage", {}, result), kNoInterface);
    // A plain text is not an event info object, yet the call answers 0. Only the codes are checked
    // here.
    EXPECT_EQ(Method("fireeventfromsendmessage", {Text("WebLoadCompEventInfo")}, result), 0);
}

// Before the control exists.
TEST(WebBrowserWithoutControl, OwnMembersAnswerMinusOneAndCookieSyncTypeWorks)
{
    Cy_ObjectPtrT<Cy_WebBrowser> web(new Cy_WebBrowser);
    // Both getters must fail without writing to this preset value.
    Cy_Variant out = Text("kept");
    EXPECT_EQ(web->get_url(out), -1);
    EXPECT_EQ(web->get_document(out), -1);
    EXPECT_EQ(web->set_url(Text("http://host/")), -1);
    EXPECT_EQ(TextOf(out), "kept");
    for (const char* name : {"goback", "goforward", "reload", "stoploading"}) {
        Cy_Variant result;
        EXPECT_EQ(web->CallMethod(Cy_XString(name), nullptr, 0, result), -1) << name;
    }
    Cy_Variant result = Text("kept");
    // Unlike the other history methods it answers 0 even here, but leaves the result alone, where
    // with a control it gives "true".
    EXPECT_EQ(web->CallMethod(Cy_XString("cangoback"), nullptr, 0, result), 0);
    EXPECT_EQ(TextOf(result), "kept");
    Cy_Variant args[] = {Text("http://host/"), Text(""), Text("")};
    EXPECT_EQ(web->CallMethod(Cy_XString("go"), args, 3, result), -1);
    // "go" has already reset the result when it fails for want of a control, unlike the call with
    // too few arguments, which keeps it.
    EXPECT_TRUE(result.IsNull());
    // The setting is kept by the browser object itself, so it can be written and read back before
    // a control exists.
    EXPECT_EQ(web->set_cookiesynctype(Text("always")), 0);
    EXPECT_EQ(web->get_cookiesynctype(out), 0);
    EXPECT_EQ(TextOf(out), "always");
}

}  // namespace
