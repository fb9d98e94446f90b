// The URL and cache-level helpers: the words of the cache levels, the
// folder cut, "./" removal, and the completion and normalisation of full
// addresses, including the refusal of any ".." that would climb onto the
// host.
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string S(const Cy_XString& text) { return text.GetString(); }

TEST(CacheLevel, WordsAndNumbers)
{
    const std::pair<const char*, CY_CACHELEVEL> words[] = {
        {"", CY_CACHELEVEL_DYNAMIC},       {"STATIC", CY_CACHELEVEL_STATIC}, {"static", CY_CACHELEVEL_STATIC},
        {"Session", CY_CACHELEVEL_SESSION}, {"dynamic", CY_CACHELEVEL_DYNAMIC}, {"NONE", CY_CACHELEVEL_NONE},
        {"sometimes", CY_CACHELEVEL_SESSION}, {"static ", CY_CACHELEVEL_SESSION},
    };
    for (const auto& [text, level] : words)
        EXPECT_EQ(GetCacheLevel(Cy_XString(text)), level) << '"' << text << '"';

    const std::pair<int, const char*> names[] = {
        {0, "none"}, {1, "none"}, {2, "static"}, {3, "session"}, {4, "dynamic"}, {5, "none"}, {-1, "none"},
    };
    for (const auto& [level, text] : names)
        EXPECT_EQ(S(GetCacheLevel(CY_CACHELEVEL(level))), text) << level;
}

TEST(UrlHelpers, FullAddressesFoldersAndComparisons)
{
    const std::pair<const char*, int> full[] = {
        {"http://h/a.xml", 1}, {"C:\\a.xml", 1}, {"C:/a.xml", 1}, {"/a.xml", 1},     {"\\a", 1},
        {"Base::a.jfdl", 0},   {"forms/a.xml", 0}, {"", 0},        {"x::http://y", 0}, {"/x::y", 1},
    };
    for (const auto& [text, answer] : full)
        EXPECT_EQ(IsFullUrl(Cy_XString(text)), answer) << text;

    const std::pair<const char*, int> last[] = {
        {"http://host/a/b.xml?x=1/2", 13}, {"a\\b/c", 3}, {"a/b\\c", 3}, {"b.xml", -1}, {"?a/b", -1}, {"", -1},
    };
    for (const auto& [text, at] : last)
        EXPECT_EQ(FindLastUrlIndicator(Cy_XString(text)), at) << text;
    EXPECT_EQ(S(SeparateUrl(Cy_XString("http://host/app/f.xml?v=1"))), "http://host/app/");
    EXPECT_EQ(S(SeparateUrl(Cy_XString("http://host/app/f.xml?v=1/2"))), "http://host/app/");
    EXPECT_EQ(S(SeparateUrl(Cy_XString("f.xml"))), "");

    EXPECT_EQ(IsURL(Cy_XString("a:b")), 1);
    EXPECT_EQ(IsURL(Cy_XString("forms/a.xml")), 0);
    EXPECT_EQ(IsSameURL(nullptr, Cy_XString("HTTP://Host/A.xml"), Cy_XString("http://host/a.XML")), 1);
    EXPECT_EQ(IsSameURL(nullptr, Cy_XString("http://host/a.xml"), Cy_XString("http://host/a.xml ")), 0);
}

TEST(UrlHelpers, TrimSelfDirCutsEveryDotSlashButTheTailOfDotDotSlash)
{
    struct Row {
        const char* before;
        int start;
        const char* after;
    } rows[] = {
        {"./a/./b", 0, "a/b"},
        {"../a", 0, "../a"},
        {"a/../b/./c", 0, "a/../b/c"},
        {"x./y", 0, "xy"},
        {"././a", 0, "a"},
        {"a/./b/./c", 3, "a/./b/c"},
        {"./a", 5, "./a"},
        {"", 0, ""},
    };
    for (const Row& row : rows) {
        Cy_XString path(row.before);
        TrimSelfDir(path, row.start);
        EXPECT_EQ(S(path), row.after) << row.before;
    }
}

TEST(UrlHelpers, NormalisationFoldsSegmentsAndNeverClimbsOntoTheHost)
{
    const std::pair<const char*, const char*> rows[] = {
        {"http://host/app/./forms/../img/a.png", "http://host/app/img/a.png"},
        {"http://host/a\\b\\c.xml", "http://host/a/b/c.xml"},
        {"http://host/a/b/", "http://host/a/b"},
        {"http://host//a", "http://host//a"},
        {"file://C:\\dir\\..\\f.xml", "file://C:/f.xml"},
        {"http://host/a/.", "http://host/a/."},
        {"http://host/a/..", "http://host"},
        // ".." directly after the host would name another server: refused.
        {"http://host/../x", ""},
        {"http://host/a/../../x", ""},
        {"http://../x", ""},
        {"file:///../etc/passwd", ""},
        {"http://", ""},
        {"forms/a.xml", ""},
    };
    for (const auto& [input, output] : rows)
        EXPECT_EQ(S(Cy_UrlHlp::NormalizeAbsUrl(Cy_XString(input))), output) << input;
}

TEST(UrlHelpers, TransAbsUrlCompletesFullAddressesAndLeavesTheRest)
{
    struct Row {
        const char* base;
        const char* url;
        const char* want;
        int answer;
    } rows[] = {
        {"http://host:8080/app/start.xml", "/img/a.png", "http://host:8080/img/a.png", 1},
        {"https://host/app/start.xml", "\\img\\a.png", "https://host/img/a.png", 1},
        {"file://C:/app/start.xml", "\\data\\d.xml", "file:///data/d.xml", 1},
        {"", "/data/d.xml", "file:///data/d.xml", 1},
        {"ftp://host/app/x.xml", "/data/d.xml", "/data/d.xml", 0},
        {"any", "C:\\app\\f.xml", "file://C:/app/f.xml", 1},
        {"any", "forms/a.xml", "forms/a.xml", 0},
        {"", "http://host/app/./forms/../img/a.png", "http://host/app/img/a.png", 1},
        // A base with "/../b" would lose its host; refused like any climb.
        {"http://host/app/x.xml", "/../b", "/../b", 0},
        {"http://host/app/x.xml", "/../../b", "/../../b", 0},
        {"", "http://host/../x", "http://host/../x", 0},
    };
    for (const Row& row : rows) {
        Cy_XString url(row.url);
        EXPECT_EQ(Cy_UrlHlp::TransAbsUrl(Cy_XString(row.base), url), row.answer) << row.base << " + " << row.url;
        EXPECT_EQ(S(url), row.want) << row.base << " + " << row.url;
    }
}

}  // namespace
