// The page file: what a page gives is read as written, a page that is not
// what lumpage plays is refused with its reason, and a library outside
// the trusted folder is never taken for a module.
#include "BrowserRoad.h"
#include "PageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumrt::lumpage;

TEST(PageFile, ReadsTheDocumentElementsFunctionsAndSteps)
{
    PageSpec page;
    std::string error;
    ASSERT_TRUE(ParsePageText(R"({"url": "http://h/app/index.html", "cookie": "a=1",
        "elements": [{"id": "p1", "kind": "npapi", "width": 640, "height": 480, "library": "nplumhost",
                      "mime": "application/lumetra14-plugin",
                      "attributes": [["key", "demo"], ["AutoStart", "true"]]}],
        "functions": {"onLoad": {}, "onBeforeExit": {"returns": false}},
        "steps": [{"create": "p1"}, {"call": "getvariablevalue", "args": ["x", 2.5, 7, null, true]},
                  {"set": "key", "value": "k"}, {"until": "onLoad", "timeout": 50}, {"click": [3, 4]}]})",
                              &page, &error))
        << error;
    EXPECT_EQ(page.url, "http://h/app/index.html");
    EXPECT_EQ(page.cookie, "a=1");
    ASSERT_EQ(page.elements.size(), 1u);
    EXPECT_EQ(page.elements[0].width, 640);
    // Order and letter case as the page gave them.
    ASSERT_EQ(page.elements[0].params.size(), 2u);
    EXPECT_EQ(page.elements[0].params[1].first, "AutoStart");
    EXPECT_EQ(page.functions["onBeforeExit"].returns.LogText(), "false");
    EXPECT_EQ(page.functions["onLoad"].returns.LogText(), "void");
    ASSERT_EQ(page.steps.size(), 5u);
    EXPECT_EQ(page.steps[1].element, "p1");  // the first element by default
    EXPECT_EQ(LogArguments(page.steps[1].args), "(\"x\", double 2.5, 7, null, true)");
    EXPECT_EQ(page.steps[2].value.LogText(), "\"k\"");
    EXPECT_EQ(page.steps[3].a, 50);
    EXPECT_EQ(page.steps[4].b, 4);
}

TEST(PageFile, RefusesWhatItCannotPlay)
{
    const struct {
        const char* text;
        const char* reason;
    } rows[] = {
        {"[1]", "the page is not a JSON object"},
        {"{", "the page file is not JSON"},
        {R"({"url": 3})", "\"url\" is not a string"},
        {R"({"elements": [{"kind": "npapi"}]})", "an element has no \"id\""},
        {R"({"elements": [{"id": "e", "kind": "java"}]})", "element e: \"kind\" is neither \"npapi\" nor \"activex\""},
        {R"({"elements": [{"id": "e", "kind": "npapi"}, {"id": "e", "kind": "npapi"}]})",
         "two elements have the id e"},
        {R"({"elements": [{"id": "e", "kind": "npapi", "attributes": [["key"]]}]})",
         "an entry of \"attributes\" is not a [name, value] pair of strings"},
        {R"({"steps": [{"fly": 1}]})", "a step names no known action"},
        {R"({"steps": [{"create": "nobody"}]})", "a \"create\" step names no element of the page"},
        {R"({"elements": [{"id": "e", "kind": "npapi"}], "steps": [{"call": "run", "args": [[1]]}]})",
         "a value is neither null, a boolean, a number nor a string"},
        {R"({"width": 0})", "the page size is outside 1..4096"},
    };
    for (const auto& row : rows) {
        PageSpec page;
        std::string error;
        EXPECT_FALSE(ParsePageText(row.text, &page, &error)) << row.text;
        EXPECT_EQ(error, row.reason) << row.text;
    }
}

TEST(TrustedModule, TakesOnlyModulesOfTheFolder)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("lumpage-trust-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "lib");
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "lib" / "libnplumhost.so") << "x";
    std::ofstream(root / "elsewhere" / "libnplumhost.so") << "x";
    fs::create_symlink(root / "elsewhere" / "libnplumhost.so", root / "lib" / "libbent.so");
    const std::string lib = (root / "lib").string();
    const struct {
        std::string library;
        const char* name;
    } rows[] = {
        {"nplumhost", "nplumhost"},
        {lib + "/libnplumhost.so", "nplumhost"},
        {lib + "/../lib/libnplumhost.so", "nplumhost"},
        {(root / "elsewhere" / "libnplumhost.so").string(), ""},
        {lib + "/../elsewhere/libnplumhost.so", ""},
        {lib + "/libbent.so", ""},  // a link that leads out
        {lib + "/libmissing.so", ""},
        {"../nplumhost", ""},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TrustedModuleName(row.library, lib), row.name) << row.library;
    fs::remove_all(root);
}
