// The base's text rules: the bootstrap address against the page's address
// (held, for rooted paths on file pages, to the web launchers' own rule),
// and the page's cookies as global values.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include "launchers/base/Cy_QJLauncherUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace lumrt {
namespace {

std::string Resolve(const char* page, const char* text)
{
    Cy_XString p, t;
    p.SetUtf8(page);
    t.SetUtf8(text);
    return Cy_KestrelixPluginBase::ResolveAgainstPage(p, t).ToUtf8String();
}

TEST(HostBootstrapResolution, TheRuleTable)
{
    const struct {
        const char* page;
        const char* text;
        const char* resolved;
    } rows[] = {
        // Relative to the page's folder, and rooted at its host.
        {"http://h/app/index.html", "boot/start.json", "http://h/app/boot/start.json"},
        {"https://h/app/index.html", "../start.json", "https://h/start.json"},
        {"http://h/app/index.html", "/start.json", "http://h/start.json"},
        {"https://h:8443/app/index.html", "\\start.json", "https://h:8443/start.json"},
        {"http://h/app/index.html", "  ./boot/start.json \t", "http://h/app/boot/start.json"},
        // Rooted and drive paths become file URLs.
        {"file:///C:/web/index.html", "/data/start.json", "file:///data/start.json"},
        {"file:///C:/web/index.html", "C:\\data\\start.json", "file://C:/data/start.json"},
        {"http://h/app/index.html", "C:\\data\\start.json", "file://C:/data/start.json"},
        {"file:///srv/web/index.html", "/data/s.json", "file:///data/s.json"},
        {"", "/data/s.json", "file:///data/s.json"},
        {"file:///srv/web/index.html", "s.json", "file:///srv/web/s.json"},
        // Backslashes, dot segments, a trailing separator, an empty segment.
        {"http://h/app/index.html", "http://h\\a\\.\\b\\c\\", "http://h/a/b/c"},
        {"", "http://h/a//b/", "http://h/a//b"},
        {"", "https://h/a/./b/../c", "https://h/a/c"},
        // Too many "..": the joined text as it was; an absolute one too.
        {"http://h/app/index.html", "../../../start.json", "http://h/app/../../../start.json"},
        {"", "http://h/../../x", "http://h/../../x"},
        // A page scheme other than http(s) leaves a rooted path alone; a
        // scheme holding a separator character is dropped.
        {"ftp://h/app/index.html", "/start.json", "/start.json"},
        {"x(y)://h/a?u=http://q/z", "/start.json", "://h/start.json"},
        // No folder in the page: the bare text, not normalised.
        {"index.html", "start.json", "start.json"},
        {"/index.html", "start.json", "start.json"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.resolved, Resolve(row.page, row.text)) << row.page << " + " << row.text;
}

// The web launchers resolve rooted texts on file pages through the Windows
// folder's drive; with no drives here both rules must give the same
// file:///... address on Linux paths.
TEST(HostBootstrapResolution, RootedFilePathsAgreeWithTheLaunchers)
{
    const Cy_QJLauncherUtil launcher;
    ASSERT_EQ("", launcher.GetWindowsFolder());
    const char* pages[] = {"file:///srv/web/index.html", "file:///home/u/page.html", "/srv/web/index.html", ""};
    const char* texts[] = {"/data/s.json", "/srv/web/./boot/start.json", "/a/b/../c.json", "\\data\\s.json",
                           "/srv/app//start.json"};
    for (const char* page : pages) {
        for (const char* text : texts) {
            const std::string ours = Resolve(page, text);
            EXPECT_EQ(launcher.MakeAbsoluteUrl(page, text), ours) << page << " + " << text;
            EXPECT_EQ(0u, ours.rfind("file:///", 0)) << ours;
        }
    }
}

std::string Cookies(const char* global, const char* cookies)
{
    Cy_XString g, c;
    g.SetUtf8(global);
    c.SetUtf8(cookies);
    Cy_KestrelixPluginBase::AppendCookiesToGlobalValue(c, g);
    return g.ToUtf8String();
}

TEST(HostCookies, BecomeGlobalValues)
{
    // The name is trimmed, the value is not; an item without '=' after its
    // first character adds nothing; only the list's last item has no blank.
    EXPECT_EQ("a:s=1 b:s= 2 ", Cookies("", "a=1; b = 2;c"));
    EXPECT_EQ("a:s=1 b:s=2", Cookies("", "a=1;b=2"));
    EXPECT_EQ("x:s=0 k:s=v=w ", Cookies("x:s=0", "=no;k=v=w;"));
    EXPECT_EQ("x:s=0 k:s=v", Cookies("x:s=0 ", "k=v"));
    EXPECT_EQ("x:s=0", Cookies("x:s=0", ""));
    EXPECT_EQ("x:s=0 ", Cookies("x:s=0", "novalue"));
}

}  // namespace
}  // namespace lumrt
