// The bootstrap: one table of documents and what they list, resolve and
// trace; the download through the loads with its start-up failures.
#include "PlatformGlobalFixture.h"

#include "lumengine/platform/Cy_ModuleAgent.h"

#include <fstream>
#include <iterator>

namespace lumrt {
namespace {

using testpg::PlatformGlobalTest;

// A flat copy of one bootstrap entry that can be compared and printed. Kind 1 is the framework
// list, 2 the components, and 3 the forms together with the JADL.
struct Listed {
    int kind;
    std::string url;
};

// Entry returns null past the end of a kind, which ends the inner loop. The result is ordered by
// kind and then by position, so the expected lists must be written in that order.
std::vector<Listed> Files(Cy_Bootstrap& bootstrap)
{
    std::vector<Listed> out;
    for (int kind = 1; kind <= 3; ++kind)
        for (int n = 0; const Cy_Bootstrap::FileEntry* e = bootstrap.Entry(kind, n); ++n)
            out.push_back({kind, e->url.ToUtf8String()});
    return out;
}

// Lives in the namespace of Listed so that the vector comparison inside EXPECT_EQ finds it by
// argument-dependent lookup.
bool operator==(const Listed& a, const Listed& b)
{
    return a.kind == b.kind && a.url == b.url;
}

void PrintTo(const Listed& l, std::ostream* os)
{
    *os << l.kind << ":" << l.url;
}

TEST_F(PlatformGlobalTest, BootstrapDocumentsListResolveAndTrace)
{
    const std::string kBase = "http://host/app/start.json";
    const struct {
        const char* name;
        std::string json;
        const char16_t* frameworkFolder;
        const char16_t* quickView;
        // 0 when the root is an object, even if members inside have the wrong type, and -1 when
        // the text does not parse or the root is something else.
        int result;
        std::vector<Listed> files;
        // The chosen definition is also the last entry of kind 3. A quick view takes only
        // "quickview": without it the result is empty and "launch" is not used instead.
        std::string jadl;
        // The exact lines in order. Broken JSON gives two, one for the syntax and one for the
        // missing root object, and a percent sign from the document comes out doubled.
        std::vector<std::string> traces;
    } rows[] = {
        {"runtime as an array", R"({"version":"1","runtime":[{"framework":["a.js"]}]})", u"", u"", 0, {}, "", {}},
        {"form beside the bootstrap",
         R"({"runtime":{"form":["./main.js"],"jadl":{"launch":"./app.jadl"}}})",
         u"", u"", 0,
         {{3, "http://host/app/main.js"}, {3, "http://host/app/app.jadl"}},
         "http://host/app/app.jadl", {}},
        {"relative paths climb as URLs do",
         R"({"runtime":{"framework":["../lib/x.js","sub/./y.js"],"component":["http://cdn/c.js"]}})",
         u"", u"", 0,
         {{1, "http://host/lib/x.js"}, {1, "http://host/app/sub/y.js"}, {2, "http://cdn/c.js"}}, "", {}},
        {"framework folder replaces the server part",
         R"({"runtime":{"framework":["http://host/lumetra14lib/framework/Framework.js","http://h/other/B.js"]}})",
         u"C:\\fw", u"", 0,
         {{1, "file://C:/fw/Framework.js"}, {1, "file://C:/fw/http://h/other/B.js"}}, "", {}},
        {"a local framework folder",
         R"({"runtime":{"framework":["http://host/lumetra14lib/framework/F.js"]}})",
         u"/opt//fw/", u"", 0, {{1, "file:///opt/fw/F.js"}}, "", {}},
        {"one URL under framework and form",
         R"({"runtime":{"framework":["http://h/a.js"],"form":["http://h/a.js","http://h/f.js"]}})",
         u"", u"", 0, {{1, "http://h/a.js"}, {3, "http://h/f.js"}}, "", {}},
        {"quick view uses quickview",
         R"({"runtime":{"jadl":{"launch":"http://h/l.jadl","quickview":"http://h/q.jadl"}}})",
         u"", u"http://h/form.xfdl", 0, {{3, "http://h/q.jadl"}}, "http://h/q.jadl", {}},
        {"quick view without quickview",
         R"({"runtime":{"jadl":{"launch":"http://h/l.jadl"}}})", u"", u"http://h/form.xfdl", 0, {}, "", {}},
        {"wrong types are absent",
         R"({"runtime":{"framework":"a.js","form":[1,null,"f.js"],"jadl":{"launch":7}}})",
         u"", u"", 0, {{3, "http://host/app/f.js"}}, "", {}},
        {"syntax error", R"({"a":)", u"", u"", -1, {}, "",
         {"ParseBootstrap error: on line 1: unexpected token near end of file\n",
          "ParseBootstrap error: root_node is not an object\n"}},
        {"percent doubled", "{\"a\":\n %}", u"", u"", -1, {}, "",
         {"ParseBootstrap error: on line 2: invalid token near '%%'\n",
          "ParseBootstrap error: root_node is not an object\n"}},
        {"a byte-order mark before the document",
         "\xEF\xBB\xBF{\"runtime\":{\"form\":[\"f.js\"]}}", u"", u"", 0, {{3, "http://host/app/f.js"}}, "", {}},
        {"root not an object", "[1,2]", u"", u"", -1, {}, "", {"ParseBootstrap error: root_node is not an object\n"}},
    };
    for (const auto& row : rows) {
        // The observer writes to a list shared by all rows, so it is emptied under its lock before
        // each parse; otherwise one row's lines would count against the next.
        Cy_PlatformGlobal::SetTraceObserver(testpg::Observe);
        {
            std::lock_guard<std::mutex> hold(testpg::g_traceLock);
            testpg::g_traces.clear();
        }
        // A fresh global for each row keeps lists and paths from carrying over.
        Cy_PlatformGlobal pg;
        // The folder and the quick-view form decide how entries resolve, so both are set before
        // Parse.
        pg.m_frameworkJSPath.Set(row.frameworkFolder);
        pg.m_quickViewFormUrl.Set(row.quickView);
        Cy_XString text;
        text.SetUtf8(row.json.c_str());
        Cy_Bootstrap& bootstrap = *pg.GetBootstrap();
        EXPECT_EQ(row.result, bootstrap.Parse(text, Cy_XString(u"http://host/app/start.json"))) << row.name;
        EXPECT_EQ(row.files, Files(bootstrap)) << row.name;
        EXPECT_EQ(row.jadl, bootstrap.GetJADL().ToUtf8String()) << row.name;
        std::vector<std::string> traces;
        for (const auto& line : Traces()) {
            EXPECT_EQ(1, line.level) << row.name;
            traces.push_back(line.text);
        }
        EXPECT_EQ(row.traces, traces) << row.name;
        // The base is the document's URL up to its last slash, and it is set in the refused rows
        // too.
        EXPECT_EQ("http://host/app/", bootstrap.GetBaseUrl().ToUtf8String());
    }
}

// Of four adaptor entries only the first is kept. A module name with a path in it, a module that
// does not exist and an entry that is not an object are each passed over, and Parse still returns
// 0.
TEST_F(PlatformGlobalTest, BootstrapAdaptorsLoadFromTheModuleFolderByName)
{
    Cy_PlatformGlobal pg;
    const char* json = R"({"runtime":{"protocol":{"adaptors":[
        {"protocolname":"myproto","modulename":"lumrtproto","targetpath":"/tmp/evil"},
        {"protocolname":"bad","modulename":"../rtmodules/lumscriptapi","targetpath":""},
        {"protocolname":"none","modulename":"absent","targetpath":""},
        "not an object"]}}})";
    Cy_XString text;
    text.SetUtf8(json);
    EXPECT_EQ(0, pg.GetBootstrap()->Parse(text, Cy_XString(u"http://h/s.json")));
    Cy_ModuleArray& modules = pg.GetModuleAgent()->GetModules();
    // An assertion that stops the test, since the next lines read element 0.
    ASSERT_EQ(1, modules.Count());
    EXPECT_EQ(Cy_XString(u"myproto"), modules.ValueAt(0)->protocol);
    // The file is built from the module name alone, lumrtproto becoming liblumrtproto.so in the
    // test module folder; the entry's targetpath has no part in it.
    EXPECT_EQ(std::string(LUMENGINE_TEST_MODULES) + "/liblumrtproto.so", modules.ValueAt(0)->file.ToUtf8String());
}

TEST_F(PlatformGlobalTest, BootstrapDownloadSetsTheDefinitionUrlOrFails)
{
    const struct {
        const char* name;
        // No value makes the load itself fail, as opposed to a load that delivers text which does
        // not parse.
        std::optional<std::string> body;
        int result;
        // The two failures differ here: a failed load leaves the URL as the test set it, while a
        // text that is not JSON leaves it empty.
        std::string jadl;
        bool failure;
    } rows[] = {
        {"parsed", R"({"runtime":{"jadl":{"launch":"./a.jadl"}}})", 1, "http://h/app/a.jadl", false},
        {"runtime array", R"({"runtime":[]})", 1, "", false},
        {"not JSON", R"({"a":)", 0, "", true},
        {"load failed", std::nullopt, 0, "http://h/app/start.json", true},
    };
    for (const auto& row : rows) {
        Cy_PlatformGlobal pg;
        pg.m_splashImage.Set(u"");
        ASSERT_EQ(0, pg.CreateSplashWindow());
        // Declared after the global it refers to, so it is destroyed first. It has to be installed
        // before Download, which takes the document's text from it.
        testpg::TableLoads loads(pg);
        loads.texts["http://h/app/start.json"] = row.body;
        pg.SetBootstrapLoads(&loads);
        pg.m_appDefUrl.Set(u"http://h/app/start.json");
        EXPECT_EQ(row.result, pg.GetBootstrap()->Download(Cy_XString(u"http://h/app/start.json"))) << row.name;
        EXPECT_EQ(row.jadl, pg.m_appDefUrl.ToUtf8String()) << row.name;
        // A failure shows exactly one stage text, and a success shows none.
        EXPECT_EQ(row.failure ? std::vector<std::string>{testpg::kFailureText} : std::vector<std::string>{},
                  Stages(pg))
            << row.name;
    }
}

// The start files the generator writes (its end-to-end trees), read as the
// runtime reads them with -FJ and -CJ: no trace, every list in order.
TEST_F(PlatformGlobalTest, BootstrapReadsTheGeneratedStartFiles)
{
    // The places entries should resolve to: framework and component files under the two local
    // folders set below, forms and the JADL under the start file's own URL.
    const std::string fw = "file:///fw/", cj = "file:///cj/", base = "http://h/app/";
    const struct {
        const char* file;
        std::vector<Listed> files;
        std::string jadl;
    } rows[] = {
        {"/first/expected/start.json",
         {{1, fw + "Framework.js"}, {2, cj + "Static.js"}, {2, cj + "Edit.js"}, {2, cj + "Button.js"},
          {2, cj + "Div.js"}, {3, base + "Base/main.jfdl.js"}, {3, base + "app.jadl.js"}},
         base + "app.jadl.js"},
        {"/orders/tree/out/start.json",
         {{1, fw + "SystemBase.js"}, {1, fw + "SystemBase_Runtime.js"}, {1, fw + "BasicObjs.js"},
          {1, fw + "ErrorDefine.js"}, {1, fw + "Platform_Runtime.js"}, {1, fw + "Platform.js"},
          {1, fw + "CssObjs.js"}, {3, base + "forms/entry.jfdl.js"}, {3, base + "forms/list.jfdl.js"},
          {3, base + "start.jadl.js"}},
         base + "start.jadl.js"},
    };
    for (const auto& row : rows) {
        Cy_PlatformGlobal::SetTraceObserver(testpg::Observe);
        {
            std::lock_guard<std::mutex> hold(testpg::g_traceLock);
            testpg::g_traces.clear();
        }
        std::ifstream in(std::string(LUMENGINE_GENERATED_APPS) + row.file, std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing file also reads as empty, so this stops with the file's name before the parse
        // can fail for a less obvious reason.
        ASSERT_FALSE(bytes.empty()) << row.file;
        Cy_PlatformGlobal pg;
        pg.m_frameworkJSPath.Set(u"/fw/");
        pg.m_componentJSPath.Set(u"/cj/");
        Cy_XString text;
        text.SetUtf8(bytes.c_str());
        Cy_Bootstrap& bootstrap = *pg.GetBootstrap();
        EXPECT_EQ(0, bootstrap.Parse(text, Cy_XString(u"http://h/app/start.json"))) << row.file;
        EXPECT_EQ(row.files, Files(bootstrap)) << row.file;
        EXPECT_EQ(row.jadl, bootstrap.GetJADL().ToUtf8String()) << row.file;
        EXPECT_TRUE(Traces().empty()) << row.file;
    }
}

}  // namespace
}  // namespace lumrt
