// The tests' web browser on its own: the policy it asks before a load, its
// history, the order of its events, what Navigate2 was handed and the
// document of the page shown.
#include "tests/controls/WebTestControl.h"

#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

using web_test::WebTestControl;

// An event sink that keeps each event as "dispid:arg,arg" in texts.
class RecordingSink : public IDispatch {
public:
    // Answers only to IUnknown and IDispatch. The pointer is set to null first, so a refused
    // caller is left holding null.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch)
            return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    // The sink is a member of the fixture, not a heap object, so the counts are fixed answers and
    // Release deletes nothing.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        std::string line = std::to_string(id) + ":";
        // DISPPARAMS hold the arguments last first, so counting down writes them in script order.
        // The test comes before the decrement, which lets the unsigned index stop after 0.
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            // An object is written as a fixed word, since its address would differ from run to run
            // and could not be compared.
            if (arg.vt == VT_DISPATCH)
                line += "disp";
            else
                for (char16_t unit : ax_test::VariantText(&arg))
                    line += char(unit);
            // The comma follows while arguments remain: with two, i is 1 and then 0, giving "a,b".
            // An argument with empty text still gets its comma, which is where the ",," in the
            // expected 271 lines comes from.
            line += i ? "," : "";
        }
        events.push_back(line);
        return S_OK;
    }
    std::vector<std::string> events;
};

// A policy that allows the addresses starting with "http://ok.test/".
class PrefixPolicy : public IHostUrlPolicy {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The count starts at 1 for the fixture's own hold. Release only counts down, since the policy
    // is a member and must not be deleted.
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT AllowUrl(const char16_t* url) override
    {
        // A search from the end that may start no later than 0 can match only at the front, so
        // this is a prefix test. S_FALSE is a success code in COM, so a refusal has to be told by
        // comparing with S_OK and not with FAILED.
        return std::u16string(url).rfind(u"http://ok.test/", 0) == 0 ? S_OK : S_FALSE;
    }
    ULONG count = 1;
};

// Makes the browser through COM as an application would, then reaches the concrete control behind
// it to hook up the sink and policy and to read its state.
class WebTestControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class has to be registered before CoCreateInstance can find it.
        WebTestControl::RegisterClass();
        ASSERT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                      reinterpret_cast<void**>(&browser)),
            S_OK);
        control = WebTestControl::Last();
        ASSERT_NE(control, nullptr);
        control->sink = &sink;
        control->SetUrlPolicy(&policy);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp failed, so either pointer may still be
        // null. The sink is taken off before the release, so nothing is recorded while the control
        // goes away.
        if (control)
            control->sink = nullptr;
        // Only the browser pointer carries a reference; the control pointer is a second view of
        // the same object and is not released.
        if (browser)
            browser->Release();
        WebTestControl::RevokeClass();
    }
    // Navigates with the optional arguments left null. The address string stays the caller's and
    // is freed once the call returns.
    HRESULT Go(const char16_t* url)
    {
        BSTR text = SysAllocString(url);
        const HRESULT hr = browser->Navigate(text, nullptr, nullptr, nullptr, nullptr);
        SysFreeString(text);
        return hr;
    }

    RecordingSink sink;
    PrefixPolicy policy;
    IWebBrowser2* browser = nullptr;
    WebTestControl* control = nullptr;
};

TEST_F(WebTestControlTest, ALoadFiresItsEventsInOrderAndFramesFirst)
{
    // A page is its title, its text, the addresses of its frames and a last text left empty here.
    control->options.pages[u"http://ok.test/a"] = {u"Alpha", u"hello", {u"http://ok.test/frame"}, u""};
    EXPECT_EQ(Go(u"http://ok.test/a"), S_OK);
    // Event 259 comes once for the frame and then for the page itself, so the page's own is the
    // last of the load.
    EXPECT_EQ(sink.events,
        (std::vector<std::string> {
            "252:disp,http://ok.test/a", "113:Alpha", "259:disp,http://ok.test/frame", "259:disp,http://ok.test/a"}));
    BSTR location = nullptr;
    EXPECT_EQ(browser->get_LocationURL(&location), S_OK);
    EXPECT_EQ(std::u16string(location), u"http://ok.test/a");
    SysFreeString(location);
}

// The file address fails the policy's prefix. The other passes it and is stopped by the
// unreachable table, whose 404 comes back in the event.
TEST_F(WebTestControlTest, RefusedAndUnreachableAddressesReportAnErrorAndKeepTheHistory)
{
    control->options.unreachable[u"http://ok.test/down"] = 404;
    EXPECT_EQ(Go(u"http://ok.test/a"), S_OK);
    // Drops the events of the good load, so that the comparison sees only the two failures.
    sink.events.clear();
    // Navigate still answers S_OK for a load that fails; the failure shows only in the event.
    EXPECT_EQ(Go(u"file:///etc/passwd"), S_OK);
    EXPECT_EQ(Go(u"http://ok.test/down"), S_OK);
    EXPECT_EQ(sink.events,
        (std::vector<std::string> {
            "271:disp,file:///etc/passwd,," + std::to_string(web_test::kRefusedStatus) + ",False",
            "271:disp,http://ok.test/down,,404,False"}));
    EXPECT_EQ(control->history, (std::vector<std::u16string> {u"http://ok.test/a"}));
    // The call is logged although its load failed, while the history keeps just the page that was
    // shown.
    EXPECT_EQ(control->webLog.back(), "Navigate(http://ok.test/down)");
}

// Go answers S_OK both times, so the history is what tells the refused address from the loaded
// one.
TEST_F(WebTestControlTest, WithoutAPolicyOnlyTheBlankPageLoads)
{
    control->SetUrlPolicy(nullptr);
    EXPECT_EQ(Go(u"http://ok.test/a"), S_OK);
    EXPECT_EQ(Go(u"about:blank"), S_OK);
    EXPECT_EQ(control->history, (std::vector<std::u16string> {u"about:blank"}));
}

// From page 3, two steps back reach 1 and a third fails without moving. One step forward reaches
// 2, and loading 4 there replaces 3, so nothing lies ahead any more.
TEST_F(WebTestControlTest, BackAndForwardWalkTheHistoryAndFailAtItsEnds)
{
    EXPECT_EQ(browser->GoBack(), E_FAIL);
    for (const char16_t* url : {u"http://ok.test/1", u"http://ok.test/2", u"http://ok.test/3"})
        EXPECT_EQ(Go(url), S_OK);
    EXPECT_EQ(browser->GoBack(), S_OK);
    EXPECT_EQ(browser->GoBack(), S_OK);
    EXPECT_EQ(browser->GoBack(), E_FAIL);
    EXPECT_EQ(control->location, u"http://ok.test/1");
    EXPECT_EQ(browser->GoForward(), S_OK);
    EXPECT_EQ(Go(u"http://ok.test/4"), S_OK);  // drops "3"
    EXPECT_EQ(browser->GoForward(), E_FAIL);
    EXPECT_EQ(control->history,
        (std::vector<std::u16string> {u"http://ok.test/1", u"http://ok.test/2", u"http://ok.test/4"}));
    // Page 2 lies behind page 4, so this step back would succeed; the code set under the method's
    // name is answered in its place.
    control->options.failing["GoBack"] = E_ACCESSDENIED;
    EXPECT_EQ(browser->GoBack(), E_ACCESSDENIED);
}

TEST_F(WebTestControlTest, Navigate2KeepsThePostDataItsTagAndTheHeaders)
{
    VARIANT url, post, headers, missing;
    VariantInit(&url);
    url.vt = VT_BSTR;
    url.bstrVal = SysAllocString(u"http://ok.test/form");
    VariantInit(&post);
    post.vt = VT_ARRAY | VT_UI1;
    // Three bytes with lower bound 0 and no terminator, so the length can come only from the
    // array's bounds.
    post.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(post.parray, &data), S_OK);
    std::memcpy(data, "a=1", 3);
    // Access locks the array, and a locked array cannot be destroyed, so this must come before the
    // VariantClear at the end.
    SafeArrayUnaccessData(post.parray);
    VariantInit(&headers);
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString(u"X-Test: 1\r\n");
    // An empty variant stands for both the flags and the target frame. It owns nothing and needs
    // no clearing.
    VariantInit(&missing);
    EXPECT_EQ(browser->Navigate2(&url, &missing, &missing, &post, &headers), S_OK);
    EXPECT_EQ(control->postType, VARTYPE(VT_ARRAY | VT_UI1));
    EXPECT_EQ(control->postElementType, VARTYPE(VT_UI1));
    EXPECT_EQ(control->postBytes, "a=1");
    EXPECT_EQ(control->headers, u"X-Test: 1\r\n");
    EXPECT_TRUE(control->flagsMissing && control->targetMissing);
    // One line only: the call is not logged a second time as a plain Navigate.
    EXPECT_EQ(control->webLog, (std::vector<std::string> {"Navigate2(http://ok.test/form)"}));
    for (VARIANT* value : {&url, &post, &headers})
        VariantClear(value);
}

TEST_F(WebTestControlTest, TheDocumentExistsOnceAPageIsShownAndReadsItsTitleAndText)
{
    // Starts as a pointer that is not null, so the check below proves that get_Document itself
    // wrote the null.
    IDispatch* document = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(browser->get_Document(&document), S_OK);
    EXPECT_EQ(document, nullptr);
    control->options.pages[u"http://ok.test/a"] = {u"Alpha", u"hello", {}, u""};
    ASSERT_EQ(Go(u"http://ok.test/a"), S_OK);
    ASSERT_EQ(browser->get_Document(&document), S_OK);
    ASSERT_NE(document, nullptr);
    // Reads a property late bound, as a script does: the name is turned into a dispatch id, then a
    // property get without arguments is invoked.
    const auto read = [](IDispatch* object, const char16_t* name, VARIANT* out) {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)))
            return DISP_E_UNKNOWNNAME;
        DISPPARAMS none {};
        return object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, out, nullptr, nullptr);
    };
    VARIANT title, body, text;
    VariantInit(&title);
    VariantInit(&body);
    VariantInit(&text);
    EXPECT_EQ(read(document, u"title", &title), S_OK);
    EXPECT_EQ(ax_test::VariantText(&title), u"Alpha");
    ASSERT_EQ(read(document, u"body", &body), S_OK);
    // The body is an object of its own, whose reference the variant holds until VariantClear lets
    // it go.
    ASSERT_EQ(body.vt, VT_DISPATCH);
    EXPECT_EQ(read(body.pdispVal, u"innerText", &text), S_OK);
    EXPECT_EQ(ax_test::VariantText(&text), u"hello");
    for (VARIANT* value : {&title, &body, &text})
        VariantClear(value);
    // This pointer came counted and sits in no variant, so it is released by hand.
    document->Release();
}

}  // namespace
