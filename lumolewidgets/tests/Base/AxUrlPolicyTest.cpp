// What the wrapped controls' URL policy lets them load, over an
// application's rules that trust one folder and one host: trusted files
// and reachable http or https addresses, nothing of another scheme, no
// relative address, no file path that climbs out of its folder however
// it is written; the player takes plain paths, the browser its blank page.
#include "lumolewidgets/Base/Cy_AxUrlPolicy.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The rules of an application that trusts "/srv/clips" and reaches
// "good.example" only; it records what it was asked.
class FakeRules final : public Cy_AppUrls {
public:
    const Cy_XString& GetADLUrl() const override { return m_empty; }
    const Cy_XString& GetBaseUrl() const override { return m_empty; }
    int32_t TransUrlIntoFullUrl(const Cy_XString&, const Cy_XString&, const Cy_XString&, Cy_XString&,
                                Cy_Service*&) override
    {
        return 0;
    }
    int32_t TransUrlIntoFullUrl(const Cy_XString&, const Cy_XString&, Cy_XString&, Cy_Service*&) override { return 0; }
    int32_t TransUrlIntoFullUrl(const Cy_XString&, Cy_XString&, Cy_Service*&) override { return 0; }
    int32_t CanLoadDefinitionUrl(const Cy_XString&) const override { return 0; }
    int32_t CheckValidDomain(Cy_XString) override { return 0; }
    int32_t IsTrustDomain(Cy_XString) const override { return 0; }
    int32_t IsTrustPath(const Cy_XString& path) const override
    {
        asked.push_back(std::string("path ") + path.GetString());
        return std::string(path.GetString()).rfind("/srv/clips/", 0) == 0 ? 1 : 0;
    }
    int32_t CanReachUrl(const Cy_XString& url) override
    {
        asked.push_back(std::string("reach ") + url.GetString());
        const std::string text = url.GetString();
        return text.find("://good.example/") != std::string::npos ? 1 : 0;
    }
    // The policy reads no documents and no cache.
    Cy_XMLDomResourceManager& GetXmlDocManager() override { std::abort(); }
    int GetLoadWaitTimeout() const override { return 0; }
    Cy_CacheManager& GetCacheManager() override { std::abort(); }
    int32_t LoadBufferData(const Cy_XString&, const Cy_XString&, Cy_FormBase*, Cy_ObjectPtrT<Cy_BufferedObject>&,
                           int32_t, int32_t) override
    {
        std::abort();
    }

    mutable std::vector<std::string> asked;

private:
    Cy_XString m_empty;
};

struct PolicyCase {
    const char16_t* url;
    HRESULT answer;
    // What the rules were asked ("" for nothing).
    const char* asked;
};

void ExpectAnswers(const std::vector<PolicyCase>& cases, Cy_AxUrlPolicy::Options options)
{
    for (const PolicyCase& row : cases) {
        FakeRules rules;
        SCOPED_TRACE(CyAxTextOf(row.url).GetString());
        EXPECT_EQ(Cy_AxUrlPolicy::Decide(&rules, row.url, options), row.answer);
        EXPECT_EQ(rules.asked, std::string(row.asked).empty() ? std::vector<std::string> {}
                                                              : std::vector<std::string> {row.asked});
    }
}

TEST(MediaUrlPolicy, AllowsTrustedFilesAndReachableHostsOnly)
{
    const PolicyCase cases[] = {
        {u"file:///srv/clips/intro.ogv", S_OK, "path /srv/clips/intro.ogv"},
        {u"file://localhost/srv/clips/intro.ogv", S_OK, "path /srv/clips/intro.ogv"},
        {u"FILE:///srv/clips/a%20b.ogv", S_OK, "path /srv/clips/a b.ogv"},
        {u"file:///srv/clips/intro.ogv?t=3#x", S_OK, "path /srv/clips/intro.ogv"},
        {u"file:///srv/other/intro.ogv", S_FALSE, "path /srv/other/intro.ogv"},
        // Out of the trusted folder by a climbing segment, plain or escaped.
        {u"file:///srv/clips/../../etc/passwd", S_FALSE, ""},
        {u"file:///srv/clips/%2e%2e/secret.ogv", S_FALSE, ""},
        {u"file:///srv/clips/%2E%2e", S_FALSE, ""},
        {u"file:///srv/clips/..", S_FALSE, ""},
        {u"file:///srv/clips/a/..?t=1", S_FALSE, ""},
        {u"file:///srv/clips/%5C..%5C..%5Cetc%5Cpasswd", S_FALSE, ""},
        {u"file:///srv/clips\\..\\secret.ogv", S_FALSE, ""},
        // A drive path names no folder here, whatever its text.
        {u"file:///C:/srv/clips/intro.ogv", S_FALSE, ""},
        {u"file:///c:%5Csrv%5Cclips%5Cintro.ogv", S_FALSE, ""},
        // Escapes that unescape to no UTF-8 text.
        {u"file:///srv/clips/a%C3.ogv", S_FALSE, ""},
        {u"file:///srv/clips/%C0%AF.ogv", S_FALSE, ""},
        {u"file:///srv/clips/./intro.ogv", S_FALSE, ""},
        {u"file:///srv/clips/a%00.ogv", S_FALSE, ""},
        {u"file:///srv/clips/a%zz.ogv", S_FALSE, ""},
        // Another machine's share, and a relative file address.
        {u"file://server/srv/clips/intro.ogv", S_FALSE, ""},
        {u"file:srv/clips/intro.ogv", S_FALSE, ""},
        {u"http://good.example/clip.ogv", S_OK, "reach http://good.example/clip.ogv"},
        {u"HTTPS://good.example/clip.ogv", S_OK, "reach HTTPS://good.example/clip.ogv"},
        {u"http://evil.example/clip.ogv", S_FALSE, "reach http://evil.example/clip.ogv"},
        {u"ftp://good.example/clip.ogv", S_FALSE, ""},
        {u"rtsp://good.example/clip", S_FALSE, ""},
        {u"javascript:alert(1)", S_FALSE, ""},
        {u"/srv/clips/intro.ogv", S_OK, "path /srv/clips/intro.ogv"},
        {u"/srv/clips/../../etc/passwd", S_FALSE, ""},
        {u"/srv/clips/..", S_FALSE, ""},
        {u"/srv/clips/%2e%2e/secret.ogv", S_FALSE, ""},
        {u"C:\\srv\\clips\\intro.ogv", S_FALSE, ""},
        {u"/C:/srv/clips/intro.ogv", S_FALSE, ""},
        {u"about:blank", S_FALSE, ""},
        {u"//server/srv/clips/intro.ogv", S_FALSE, ""},
        {u"srv/clips/intro.ogv", S_FALSE, ""},
        {u"", S_FALSE, ""},
        {u"http://", S_FALSE, ""},
    };
    ExpectAnswers({std::begin(cases), std::end(cases)}, Cy_AxUrlPolicy::kPlayer);
}

// The browser's blank page needs no rules; it takes file addresses only,
// refused by the same reading as the player's.
TEST(WebUrlPolicy, AllowsTheBlankPageAndFileAddressesOnlyAsRead)
{
    const PolicyCase cases[] = {
        {u"about:blank", S_OK, ""},
        {u"ABOUT:BLANK", S_FALSE, ""},
        {u"about:config", S_FALSE, ""},
        {u"file:///srv/clips/page.html", S_OK, "path /srv/clips/page.html"},
        {u"/srv/clips/page.html", S_FALSE, ""},
        {u"file:///srv/clips/..", S_FALSE, ""},
        {u"file:///srv/clips/%2e%2e/secret.html", S_FALSE, ""},
        {u"file:///srv/clips/%5C..%5Csecret.html", S_FALSE, ""},
        {u"file:///C:/srv/clips/page.html", S_FALSE, ""},
        {u"file:///srv/clips/caf%E9.html", S_FALSE, ""},
        {u"http://good.example/page", S_OK, "reach http://good.example/page"},
    };
    ExpectAnswers({std::begin(cases), std::end(cases)}, Cy_AxUrlPolicy::kBrowser);
}

TEST(MediaUrlPolicy, WithoutRulesOrOwnerNothingLoads)
{
    EXPECT_EQ(Cy_AxUrlPolicy::Decide(nullptr, u"http://good.example/clip.ogv", Cy_AxUrlPolicy::kPlayer), S_FALSE);
    FakeRules rules;
    EXPECT_EQ(Cy_AxUrlPolicy::Decide(&rules, nullptr, Cy_AxUrlPolicy::kPlayer), S_FALSE);
    auto* detached = new Cy_AxUrlPolicy(nullptr, Cy_AxUrlPolicy::kPlayer);
    EXPECT_EQ(detached->AllowUrl(u"http://good.example/clip.ogv"), S_FALSE);
    detached->Release();
    // The browser's, detached, still shows its blank page and nothing else.
    auto* browser = new Cy_AxUrlPolicy(nullptr, Cy_AxUrlPolicy::kBrowser);
    EXPECT_EQ(browser->AllowUrl(u"about:blank"), S_OK);
    EXPECT_EQ(browser->AllowUrl(u"file:///srv/clips/page.html"), S_FALSE);
    EXPECT_EQ(browser->AllowUrl(nullptr), S_FALSE);
    browser->Release();
}

}  // namespace
