// Project templates: package names, the required files' ticks, the type
// definition trimmed to the used services, and a package read back by the
// theme package reader with nothing left behind in the project.
#include "lumide/archive/model/ProjectTemplate.h"

#include "ArchiveTestSupport.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace project_template_test {

using namespace lumide::archive;
using namespace archive_test;
namespace fs = std::filesystem;

TEST(ProjectTemplateSuite, PackageNamesKeepTheirExtensionInAnyCase)
{
    EXPECT_EQ(TemplateFileName("x.JPRJTMPL"), "x.JPRJTMPL");
    EXPECT_EQ(TemplateFileName("x.jprjtmpl"), "x.jprjtmpl");
    EXPECT_EQ(TemplateFileName("x"), "x.jPrjTmpl");
    EXPECT_EQ(TemplateFileName("x.tmpl"), "x.tmpl.jPrjTmpl");
    EXPECT_EQ(TemplateNameProblem("orders"), "");
    for (const char* bad : {"a/b", "a\\b", "a b", "a:b", "..", "a..b", "a|b"})
        EXPECT_NE(TemplateNameProblem(bad), "") << bad;
}

TEST(ProjectTemplateSuite, RequiredFilesStayCheckedAndChosenOnesFollowTheTicks)
{
    TemplateFileChoice choice;
    choice.SetRequired({"/p/app.jadl", "/p/forms/a.jfdl"});
    EXPECT_TRUE(choice.IsChecked("/p/forms/a.jfdl"));
    EXPECT_TRUE(choice.SetChecked("/p/forms/a.jfdl", false));
    EXPECT_TRUE(choice.IsChecked("/p/forms/a.jfdl"));
    EXPECT_TRUE(choice.SetChecked("/p/svc/u.js", true));
    EXPECT_FALSE(choice.SetChecked("/p/svc/v.js", false));
    EXPECT_EQ(choice.Listed(), (std::vector<std::string>{"/p/app.jadl", "/p/forms/a.jfdl", "/p/svc/u.js"}));
    choice.SetRequired({"/p/other.jadl"});
    EXPECT_EQ(choice.Listed(), (std::vector<std::string>{"/p/other.jadl", "/p/svc/u.js"}));
    EXPECT_FALSE(choice.SetChecked("/p/svc/u.js", false));
    EXPECT_EQ(choice.Chosen().size(), 0u);
}

TEST(ProjectTemplateSuite, FolderMarksCompareInAnyCase)
{
    EXPECT_TRUE(FolderHoldsListed("/p/Svc/", {"/p/svc/u.js"}));
    EXPECT_FALSE(FolderHoldsListed("/p/svc2/", {"/p/svc/u.js"}));
    EXPECT_FALSE(FolderHoldsListed("", {"/p/svc/u.js"}));
}

using DocPtr = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

struct Project {
    Project()
    {
        folder = scratch / "proj";
        WriteFile(folder + "/orders.jprj",
                  "<Project><TypeDefinition url=\"typedef.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                  "<ADL url=\"app/app.jadl\" name=\"app\"/><ADL url=\"other.jadl\"/></Project>");
        WriteFile(folder + "/typedef.xml",
                  "<TypeDefinition><Services>"
                  "<Service prefixid=\"Used\" url=\"svc/used\"/>"
                  "<Service prefixid=\"Unused\" url=\"svc/unused\"/>"
                  "<Service prefixid=\"\" url=\"svc/blank\"/>"
                  "<Service prefixid=\"NoUrl\"/>"
                  "</Services></TypeDefinition>");
        WriteFile(folder + "/globals.xml", "<GlobalVariables/>");
        WriteFile(folder + "/app/app.jadl", "<ADL/>");
        WriteFile(folder + "/app/forms/a.jfdl", "<FDL/>");
        WriteFile(folder + "/svc/used/u.js", "// u");
        WriteFile(folder + "/svc/unused/v.js", "// v");
        WriteFile(scratch / "outside.js", "// outside");
        fs::create_directories(scratch / "install");
        request.name = "orders";
        request.targetFolder = scratch / "install";
        request.projectFolder = folder;
        request.projectFile = folder + "/orders.jprj";
        request.typedefPath = folder + "/typedef.xml";
        request.globalsPath = folder + "/globals.xml";
        request.applications = {folder + "/app/app.jadl"};
        // What the file collector lists for the application: the files it
        // refers to, not itself.
        request.required = {folder + "/app/forms/a.jfdl"};
        request.chosen = {folder + "/svc/used/u.js", scratch / "outside.js"};
        request.projectDoc = projectDoc.get();
        request.typedefDoc = typedefDoc.get();
    }
    Scratch scratch;
    std::string folder;
    DocPtr projectDoc{nullptr, xmlFreeDoc};
    DocPtr typedefDoc{nullptr, xmlFreeDoc};
    TemplateRequest request;
    RecordingReporter reporter;

    void Load()
    {
        projectDoc.reset(xmlReadFile((folder + "/orders.jprj").c_str(), nullptr, 0));
        typedefDoc.reset(xmlReadFile((folder + "/typedef.xml").c_str(), nullptr, 0));
        request.projectDoc = projectDoc.get();
        request.typedefDoc = typedefDoc.get();
    }
};

std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ProjectTemplateSuite, ThePackageHoldsTheTemplateAndLeavesTheProjectAsItWas)
{
    Project p;
    p.Load();
    WriteFile(p.folder + "/template.jprj", "the project's own");
    const std::vector<std::string> before = FilesUnder(p.folder);

    const std::string package = MakeProjectTemplate(p.request, p.reporter);
    ASSERT_EQ(package, p.scratch / "install/orders.jPrjTmpl");
    EXPECT_TRUE(p.reporter.boxes.empty());
    EXPECT_EQ(p.reporter.lines, (std::vector<std::pair<int, std::string>>{{2, "Successfully created template."}}));
    EXPECT_EQ(FilesUnder(p.folder), before);
    EXPECT_EQ(ReadFile(p.folder + "/template.jprj"), "the project's own");

    CJThemeReader reader;
    ASSERT_EQ(reader.Load(package.c_str()), 1);
    const std::string out = p.scratch / "unpacked";
    ASSERT_EQ(reader.ExtractFiles(out.c_str(), 0), 1);
    EXPECT_EQ(FilesUnder(out), (std::vector<std::string>{"app/app.jadl", "app/forms/a.jfdl", "globals.xml",
                                                         "svc/used/u.js", "template.jprj", "typedef.xml"}));
    const std::string typedefText = ReadFile(out + "/typedef.xml");
    EXPECT_NE(typedefText.find("prefixid=\"Used\""), std::string::npos);
    EXPECT_EQ(typedefText.find("Unused"), std::string::npos);
    EXPECT_NE(typedefText.find("url=\"svc/blank\""), std::string::npos);
    EXPECT_NE(typedefText.find("prefixid=\"NoUrl\""), std::string::npos);
    EXPECT_EQ(ReadFile(out + "/template.jprj"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Project>\n"
              "  <TypeDefinition url=\"typedef.xml\"/>\n"
              "  <GlobalVariables url=\"globals.xml\"/>\n"
              "  <ADL url=\"app/app.jadl\" name=\"app\"/>\n"
              "</Project>\n");
    EXPECT_EQ(ReadFile(out + "/app/forms/a.jfdl"), "<FDL/>");
}

TEST(ProjectTemplateSuite, RefusedTemplatesLeaveNothingBehind)
{
    struct Row {
        const char* what;
        std::function<void(Project&)> setup;
        const char* box;   // the last box's text, "" for none
        const char* line;  // how the last output line begins, "" for none
    };
    const std::vector<Row> rows = {
        {"empty name", [](Project& p) { p.request.name.clear(); }, "Template name is empty. Enter template name.", ""},
        {"name with a slash", [](Project& p) { p.request.name = "../x"; },
         "( / ) is an invalid character in File names.\n\"( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, "
         ">, | )\"",
         ""},
        {"overwrite declined",
         [](Project& p) {
             WriteFile(p.scratch / "install/orders.jPrjTmpl", "old");
             p.reporter.answers = {kAnswerNo};
         },
         "", ""},
        {"read-only kept",
         [](Project& p) {
             WriteFile(p.scratch / "install/orders.jPrjTmpl", "old");
             fs::permissions(p.scratch / "install/orders.jPrjTmpl", fs::perms::owner_read);
             p.reporter.answers = {kAnswerYes, kAnswerNo};
         },
         "", "Fail to create file. File is read-only : \""},
    };
    for (const Row& row : rows) {
        Project p;
        p.Load();
        row.setup(p);
        const std::vector<std::string> before = FilesUnder(p.folder);
        EXPECT_EQ(MakeProjectTemplate(p.request, p.reporter), "") << row.what;
        EXPECT_EQ(FilesUnder(p.folder), before) << row.what;
        if (*row.box) {
            ASSERT_FALSE(p.reporter.boxes.empty()) << row.what;
            EXPECT_EQ(p.reporter.boxes.back().text, row.box) << row.what;
        }
        if (*row.line) {
            ASSERT_FALSE(p.reporter.lines.empty()) << row.what;
            EXPECT_EQ(p.reporter.lines.back().second.rfind(row.line, 0), 0u) << row.what;
            EXPECT_EQ(p.reporter.lines.back().first, 0) << row.what;
        } else {
            EXPECT_TRUE(p.reporter.lines.empty()) << row.what;
        }
        if (fs::exists(p.scratch / "install/orders.jPrjTmpl"))
            EXPECT_EQ(ReadFile(p.scratch / "install/orders.jPrjTmpl"), "old") << row.what;
    }
}

}  // namespace project_template_test
