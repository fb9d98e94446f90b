// The tests' web browser: a windowed hosted control (AxSiteControl)
// registered under the web browser class id that answers IWebBrowser2,
// IWebBrowser, IUrlPolicyClient and, for the same members, IDispatch over
// "WebTestLib". It keeps a small model of a browser (history with a current
// place, location, the document of the page shown), asks the policy its
// host handed it before every load (without one only "about:blank" loads),
// logs every browser call it gets as a line of text, can be told to fail
// chosen members, to refuse its interfaces or to answer them empty, and
// fires NavigateComplete2, TitleChange, DocumentComplete and NavigateError
// through its connection point.
//
// A load completes inside the call that starts it, in this order:
// NavigateComplete2(disp, url), TitleChange(title) when the page has one,
// DocumentComplete(disp, frame url) for each frame of the page, then
// DocumentComplete(disp, url) of the top document. A refused or
// unreachable address fires only NavigateError(disp, url, frame,
// status, cancel) and leaves the history as it was. With deferLoads the
// events wait for CompleteLoad().
//
// Log lines: "Navigate(url)", "Navigate2(url)", "GoBack()", "GoForward()",
// "Refresh()", "Stop()", "Document?", "LocationURL?"; a refused load also
// logs "Refused(url)". Navigate2 keeps what it was handed (postType,
// postElementType, postBytes, headers).
//
//   WebTestControl::RegisterClass();               // tests only
//   WebTestControl::Options().pages[u"http://a.test/"] = {u"Help"};
//   ... a WebBrowser creates its control ...
//   WebTestControl* web = WebTestControl::Last();
//   EXPECT_EQ(web->webLog,
//   (std::vector<std::string>{"Navigate(http://a.test/)"}));
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"

#include "platform/com/TypeInfo.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace web_test {

// What a page the browser can show holds.
struct WebPage {
    std::u16string title;
    std::u16string text;  // body.innerText
    // Addresses of its frames: each completes before the page itself.
    std::vector<std::u16string> frames;
    // What LocationURL answers once the page is shown (empty: the address
    // it was loaded from).
    std::u16string location;
};

// How one of the two browser interfaces is answered.
enum class Answer { Give, Refuse, Empty };

// How the next controls made behave (WebTestControl::Options()).
struct WebOptions {
    Answer browser2 = Answer::Give;  // IWebBrowser2
    Answer browser = Answer::Give;  // IWebBrowser
    // Members that fail, by log name ("Navigate", "GoBack", "Document"), and
    // the code they answer; the call is logged first.
    std::map<std::string, HRESULT> failing;
    // The pages by address; an address not listed shows an empty page.
    std::map<std::u16string, WebPage> pages;
    // Addresses that cannot be reached, with the status NavigateError
    // reports.
    std::map<std::u16string, int32_t> unreachable;
    bool deferLoads = false;
};

// The status of a load the host's policy refused.
inline constexpr int32_t kRefusedStatus = int32_t(0x800C000E);

// Member ids of the browser interface in "WebTestLib".
enum : DISPID {
    kGoBackId = 100,
    kGoForwardId = 101,
    kRefreshId = 102,
    kStopId = 103,
    kNavigateId = 104,
    kDocumentId = 203,
    kLocationUrlId = 211,
    kNavigate2Id = 500,
};

// Member ids of the document and its body (no type information: the
// wrapper's untyped road).
enum : DISPID {
    kDocTitleId = 1,
    kDocUrlId = 2,
    kDocReadyStateId = 3,
    kDocBodyId = 4,
    kBodyInnerTextId = 1,
};

class WebTestControl : public ax_test::AxSiteControl, public IWebBrowser2, public IUrlPolicyClient {
public:
    WebTestControl();
    ~WebTestControl() override;

    // The last control made, for the tests to reach (not counted).
    static WebTestControl* Last();
    // What the controls made from now on take; RevokeClass resets it.
    static WebOptions& Options();
    // Registers "WebTestLib" and the class under the web browser class id
    // (ProgID "Shell.Explorer.2"); the revocation forgets both and resets
    // Options().
    static void RegisterClass();
    static void RevokeClass();
    // The tables of "WebTestLib": the browser interface, its events and the
    // class.
    static ComTypeLibTable TypeLibTable();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return AxSiteControl::AddRef(); }
    ULONG Release() override { return AxSiteControl::Release(); }
    HRESULT GetTypeInfoCount(UINT* count) override { return AxTestControl::GetTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return AxTestControl::GetTypeInfo(index, locale, info);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return AxTestControl::GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, UINT* argError) override
    {
        return AxTestControl::Invoke(id, iid, locale, flags, params, result, exception, argError);
    }
    HRESULT GetClassID(CLSID* clsid) override;

    // IWebBrowser and IWebBrowser2.
    HRESULT GoBack() override;
    HRESULT GoForward() override;
    HRESULT Refresh() override;
    HRESULT Stop() override;
    HRESULT Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData, VARIANT* headers) override;
    HRESULT get_Document(IDispatch** document) override;
    HRESULT get_LocationURL(BSTR* url) override;
    HRESULT Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData, VARIANT* headers) override;

    // IUrlPolicyClient.
    HRESULT SetUrlPolicy(IHostUrlPolicy* policy) override;

    // Completes the loads deferLoads held back, in order.
    void CompleteLoad();
    // The events, at the advised sink: its answer, E_FAIL with none. The
    // arguments in script order.
    HRESULT FireEvent(DISPID id, const std::vector<VARIANT>& args);
    HRESULT FireTitleChange(const std::u16string& title);
    HRESULT FireDocumentComplete(const std::u16string& url);
    HRESULT FireNavigateError(const std::u16string& url, const std::u16string& frame, int32_t status);

    // What the browser was asked, in order (see the top).
    std::vector<std::string> webLog;
    // The history and the current place in it (-1: nothing shown yet).
    std::vector<std::u16string> history;
    int place = -1;
    // What LocationURL answers ("" until a page is shown).
    std::u16string location;
    // What the last Navigate2 was handed: the post data's type tag, its
    // array's element type (VT_EMPTY without an array) and bytes, the
    // headers' text, and whether flags and target were given as missing.
    VARTYPE postType = VT_EMPTY;
    VARTYPE postElementType = VT_EMPTY;
    std::string postBytes;
    std::u16string headers;
    bool flagsMissing = false;
    bool targetMissing = false;
    // The policy the host handed (one reference), null before.
    IHostUrlPolicy* policy = nullptr;
    WebOptions options;

protected:
    HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result) override;

private:
    HRESULT Log(const std::string& name, const std::string& line);
    // Asks the policy, then shows the page (or reports the error);
    // record adds the address to the history.
    void Open(const std::u16string& url, bool record);
    void Show(const std::u16string& url);
    IDispatch* m_document = nullptr;
    std::vector<std::u16string> m_deferred;
};

}  // namespace web_test
