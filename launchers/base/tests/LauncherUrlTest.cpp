// The URL members: file URLs, absolute paths, normalising and resolving
// against the page, as text.
#include "LauncherFixture.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

namespace {

using Urls = LauncherTree;

TEST_F(Urls, FileUrlsAndAbsolutePaths)
{
    const std::pair<const char*, const char*> files[] = {
        {"start.json", "file://start.json"},
        {"C:\\apps\\start.json", "file://C:/apps/start.json"},
        {"  http://h/a b.json \t", "http://h/a b.json"},
        {" a\\b ", "file:// a/b"},
        {"/srv/app/start.json", "file:///srv/app/start.json"},
    };
    for (const auto& [text, expected] : files)
        EXPECT_EQ(Cy_QJLauncherUtil::ToFileUrl(text), expected) << text;

    const std::pair<const char*, bool> paths[] = {
        {"/x", true},   {"\\x", true},   {"C:\\x", true}, {"C:/x", true},  {"a://b", true}, {":/x", false},
        {"./a", false}, {".\\a", false}, {"../a", false}, {"..\\a", false}, {"a", false},   {"", false},
    };
    for (const auto& [text, expected] : paths)
        EXPECT_EQ(Cy_QJLauncherUtil::IsAbsolutePath(text), expected) << text;
}

TEST_F(Urls, NormalisingWorksOutDotSegments)
{
    const std::pair<const char*, const char*> rows[] = {
        {"http://h/a/./b/../c.js", "http://h/a/c.js"},
        {"file://C:\\x\\y.png", "file://C:/x/y.png"},
        {"http://h/../../x", ""},
        {"http://h/a/", "http://h/a"},
        {"http://h/a//b", "http://h/a//b"},
        {"file:///res/s.png", "file:///res/s.png"},
        {"http://", ""},
        {"no scheme/a", ""},
        {"http://h/a/..", "http://h"},
        {"http://h/..", ""},
    };
    for (const auto& [url, expected] : rows)
        EXPECT_EQ(Cy_QJLauncherUtil::NormalizeUrl(url), expected) << url;
}

TEST_F(Urls, TextsResolveAgainstThePage)
{
    Cy_QJLauncherUtil util;
    struct Row {
        const char* base;
        const char* text;
        const char* expected;
    } rows[] = {
        {"http://h:8080/dir/index.html", "images/splash.png", "http://h:8080/dir/images/splash.png"},
        {"file:///srv/dir/index.html", "images/splash.png", "file:///srv/dir/images/splash.png"},
        {"http://h/dir/index.html", "./img/../s.png", "http://h/dir/s.png"},
        {"http://h/dir/index.html", "/res/s.png", "http://h/res/s.png"},
        {"https://h:8443/dir/index.html", "\\res\\s.png", "https://h:8443/res/s.png"},
        {"file:///srv/dir/index.html", "/res/s.png", "file:///res/s.png"},
        {"/srv/dir/index.html", "/res/s.png", "file:///res/s.png"},
        {"http://h/a/index.html", "http://h/a/js", "http://h/a/js"},
        {"http://h/a/index.html", "C:\\x\\y.png", "file://C:/x/y.png"},
        {"http://h/index.html", "../../x.png", "http://h/../../x.png"},
        {"http://h/dir/p.html", "http://h/../../x", "http://h/../../x"},
        {"", "splash.png", "splash.png"},
        {"", "images/s.png", "images/s.png"},
        {"ftp://h/dir/p.html", "/x.png", "/x.png"},
        {"", "/res/s.png", "file:///res/s.png"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(util.MakeAbsoluteUrl(row.base, row.text), row.expected) << row.base << " + " << row.text;
}

// A rooted text on a file page: the launchers' rule (drive of the Windows
// folder, here none) and the browser hosts' rule give the same file URL
// for a path of this machine.
TEST_F(Urls, RootedTextsOnFilePagesNameTheRoot)
{
    Cy_QJLauncherUtil util;
    std::string text = "/srv/app/start.json";
    ASSERT_TRUE(util.ResolveRootedUrl("file:///var/www/index.html", text));
    EXPECT_EQ(text, "file:///srv/app/start.json");
    EXPECT_EQ(text, Cy_QJLauncherUtil::ToFileUrl("/srv/app/start.json"));
    std::string above = "http://h/../../x";
    EXPECT_FALSE(util.ResolveRootedUrl("http://h/", above));
    EXPECT_EQ(above, "http://h/../../x");
}

}  // namespace
