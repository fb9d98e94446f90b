// The run page: script tags, component modules with and without merging,
// the user's texts kept inside their script strings, and the run template
// archive made twice into one folder.
#include "lumide/archive/model/RunPage.h"

#include "ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace run_page_test {

using namespace lumide::archive;
using namespace archive_test;
namespace fs = std::filesystem;

std::string Tag(const std::string& source)
{
    return "\n\t<script type=\"text/javascript\" src=\"" + source + "\"></script>";
}

TEST(RunPageSuite, FrameworkTagsFollowTheMergeChoice)
{
    EXPECT_EQ(ScriptTag("./a.js"), "\n\t<script type=\"text/javascript\" src=\"./a.js\"></script>");
    const std::string framework = "./lumetra14lib/framework/";
    EXPECT_EQ(FrameworkTags(true),
              Tag(framework + "Framework.js") + Tag(framework + "Device.js") + Tag(framework + "Device_iOS.js"));
    std::string single;
    for (const char* name : {"SystemBase.js", "SystemBase_HTML5.js", "BasicObjs.js", "Platform_HTML5.js", "Platform.js",
                             "CssObjs.js", "ErrorDefine.js", "Device.js", "Device_iOS.js"})
        single += Tag(framework + name);
    EXPECT_EQ(FrameworkTags(false), single);
}

TEST(RunPageSuite, ComponentModulesGiveTheirTags)
{
    Scratch scratch;
    const std::string components = scratch / "lib/component";
    WriteFile(components + "/ComComp.json", "{\"scripts\": \"a.js,b.js\"}");
    WriteFile(components + "/Listed.json", "{\"scripts\": [\"x.js\", \"y.js\"]}");
    WriteFile(components + "/NoList.json", "{\"name\": \"n\"}");
    WriteFile(components + "/Broken.json", "{\"scripts\": ");
    const std::string prefix = "./lumetra14lib/component/";
    struct Row {
        const char* module;
        bool merge;
        std::string tags;
        std::string box;
    };
    const std::vector<Row> rows = {
        {"ComComp.json", true, Tag(prefix + "ComComp.js"), ""},
        {"Gone.JSON", true, Tag(prefix + "Gone.js"), ""},
        {"ComComp.json", false, Tag(prefix + "a.js") + Tag(prefix + "b.js"), ""},
        {"Listed.json", false, Tag(prefix + "x.js") + Tag(prefix + "y.js"), ""},
        {"sub/../ComComp.json", false, Tag(prefix + "a.js") + Tag(prefix + "b.js"), ""},
        {"sub/../ComComp.json", true, Tag(prefix + "sub/../ComComp.js"), ""},
        {"Widget.js", false, Tag(prefix + "Widget.js"), ""},
        {"NoList.json", false, "", ""},
        {"Gone.json", false, "", "JSON File is not exist.\n\"" + components + "/Gone.json\""},
        {"Broken.json", false, "", "Fail to read file.\n\"" + components + "/Broken.json\""},
    };
    for (const Row& row : rows) {
        RecordingReporter reporter;
        EXPECT_EQ(ComponentTags({row.module}, components, row.merge, reporter), row.tags) << row.module;
        if (row.box.empty()) {
            EXPECT_TRUE(reporter.boxes.empty()) << row.module;
        } else {
            ASSERT_EQ(reporter.boxes.size(), 1u) << row.module;
            EXPECT_EQ(reporter.boxes[0].text, row.box) << row.module;
        }
    }
    RecordingReporter reporter;
    EXPECT_EQ(ComponentTags({"Gone.json", "Widget.js"}, components, false, reporter), Tag(prefix + "Widget.js"));
}

TEST(RunPageSuite, TypedTextsStayInsideTheirScriptStrings)
{
    const std::string templateText = "load(\"#{ADL_NAME}\", \"#{ADL_FILENAME}.js\", \"#{PROJECT_URL}\");";
    RunPageFields fields;
    fields.applicationName = "orders";
    fields.projectUrl = "http://localhost:8080/";
    EXPECT_EQ(RunPageText(templateText, fields),
              "load(\"orders\", \"orders.jadl.js\", \"http://localhost:8080/\");");
    fields.projectUrl = "http://x/\"</script><script>alert(1)//\\\n&\xE2\x80\xA8";
    EXPECT_EQ(RunPageText(templateText, fields),
              "load(\"orders\", \"orders.jadl.js\", "
              "\"http://x/\\\"\\u003C/script\\u003E\\u003Cscript\\u003Ealert(1)//\\\\\\u000A\\u0026\\u2028\");");
}

struct RunTemplate {
    RunTemplate()
    {
        request.installFolder = scratch / "install";
        request.application = scratch / "proj/app/orders.jadl";
        request.output = scratch / "out";
        request.projectUrl = "http://localhost:8080/";
        request.merge = true;
        request.generateStartFiles = [] { return true; };
    }
    Scratch scratch;
    RunTemplateRequest request;
    RecordingReporter reporter;
};

TEST(RunPageSuite, TheRunTemplateIsOneZippedPageAndNothingBesideIt)
{
    RunTemplate t;
    const std::string out = t.scratch / "out";
    ASSERT_EQ(MakeRunTemplate(t.request, t.reporter), out + "/Run.zip");
    ASSERT_EQ(MakeRunTemplate(t.request, t.reporter), out + "/Run.zip");
    EXPECT_TRUE(t.reporter.boxes.empty());
    ASSERT_EQ(t.reporter.lines.size(), 6u);
    EXPECT_EQ(t.reporter.lines[0].second, "Successfully created file : \"" + out + "/start_android.json\"");
    EXPECT_EQ(t.reporter.lines[1].second, "Successfully created file : \"" + out + "/start_ios.json\"");
    EXPECT_EQ(t.reporter.lines[2].second, "Successfully created file : \"" + out + "/Run.zip\"");
    EXPECT_FALSE(fs::exists(out + "/Run.html"));
    EXPECT_EQ(Shell("zipinfo -1 " + Quoted(out + "/Run.zip")), "Run.html\n");

    const std::string page = Shell("unzip -p " + Quoted(out + "/Run.zip") + " Run.html");
    EXPECT_EQ(page.compare(0, 3, "\xEF\xBB\xBF"), 0);
    EXPECT_EQ(page.find("#{"), std::string::npos);
    EXPECT_NE(page.find("application.load(\"orders\", \"orders.jadl.js\", \"http://localhost:8080/\");"),
              std::string::npos);
    EXPECT_NE(page.find("device-dpi\">" + Tag("./lumetra14lib/framework/Framework.js")), std::string::npos);
    // Without modules the components' line stays empty.
    EXPECT_NE(page.find("Device_iOS.js\"></script>\n\n\t<script type=\"text/javascript\" src=\"./archivefiles.js\">"),
              std::string::npos);
    WriteFile(t.scratch / "page.html", page);
    EXPECT_EQ(Shell("python3 -c \"import html.parser,sys; p=html.parser.HTMLParser(); "
                    "p.feed(open(sys.argv[1], encoding='utf-8-sig').read()); p.close(); print('parsed')\" " +
                    Quoted(t.scratch / "page.html")),
              "parsed\n");
}

TEST(RunPageSuite, AFailedGeneratorIsNotReportedAndAnOwnTemplateIsKept)
{
    RunTemplate t;
    t.request.generateStartFiles = [] { return false; };
    WriteFile(t.scratch / "install/qd_hybrid_runtempl1.html", "<p>#{ADL_NAME}</p>");
    ASSERT_NE(MakeRunTemplate(t.request, t.reporter), "");
    ASSERT_EQ(t.reporter.lines.size(), 1u);
    EXPECT_EQ(Shell("unzip -p " + Quoted(t.scratch / "out/Run.zip") + " Run.html"), "\xEF\xBB\xBF<p>orders</p>");
    EXPECT_EQ(ReadFile(t.scratch / "install/qd_hybrid_runtempl1.html"), "<p>#{ADL_NAME}</p>");
    t.request.output = "out";
    RecordingReporter reporter;
    EXPECT_EQ(MakeRunTemplate(t.request, reporter), "");
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(reporter.boxes[0].text, "Invalid output path.");
}

}  // namespace run_page_test
