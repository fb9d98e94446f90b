// The build core end to end on a copy of the orders sample: the real
// generator through the manager with its records on a real report
// socket, a save through the project pane's port, a deploy with the real
// compressor, the deployed folder served over loopback HTTP and opened in
// a recording browser, and the project zipped and exported, each archive
// read back by the outside readers.
#include "BuildTestHost.h"
#include "LiveReports.h"

#include "lumide/build/core/BrowserLaunch.h"
#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/core/CQdProjectFileCollector.h"
#include "lumide/build/core/CQdZipWriter.h"
#include "lumide/build/core/DeployRun.h"
#include "lumide/build/core/ExportModel.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

namespace lumide::build::test {
namespace {

// Serves a folder on 127.0.0.1 at a free port, which it writes to a file.
const char* const kServerScript = R"(import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.func.log_message = lambda *a: None
server = http.server.HTTPServer(('127.0.0.1', 0), handler)
open(sys.argv[2] + '.part', 'w').write(str(server.server_address[1]))
import os; os.rename(sys.argv[2] + '.part', sys.argv[2])
server.serve_forever()
)";

const char* const kFetchScript = R"(import sys, urllib.request
sys.stdout.buffer.write(urllib.request.urlopen(sys.argv[1], timeout=10).read())
)";

const char* const kNamesScript = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(z.testzip())
print('\n'.join(sorted(i.filename for i in z.infolist())))
)";

std::set<std::string> FilesBelow(const std::string& folder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(entry.path().string());
    return files;
}

struct OrdersHost : ScriptedHost {
    std::string libraryPath;
    std::vector<std::pair<std::string, std::string>> browsers;
    std::string ProjectLibraryPath() override { return libraryPath; }
    std::vector<std::pair<std::string, std::string>> BrowserEntries() override { return browsers; }
};

TEST(BuildEndToEnd, GenerateDeployServeLaunchZipAndExport)
{
    ScratchFolder scratch;
    const std::string project = scratch.Path() + "/prj";
    std::filesystem::copy(std::string(LUM_ORDERS_APP), project, std::filesystem::copy_options::recursive);
    const std::string projectFile = scratch.Write("prj/orders.jprj",
                                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project>\n"
                                                  "  <TypeDefinition url=\"td.xml\"/>\n"
                                                  "  <GlobalVariables url=\"globals.xml\"/>\n"
                                                  "  <ADL url=\"start.jadl\"/>\n</Project>\n");
    LiveReports reports(scratch.Path() + "/runtime");
    ASSERT_TRUE(reports.Started());
    OrdersHost host;
    host.installFolder = scratch.Path() + "/install";
    std::filesystem::create_directories(host.installFolder);
    std::filesystem::create_symlink(LUM_EMIT_PROGRAM, host.installFolder + "/lumemit");
    std::filesystem::create_symlink(LUM_MINIFY_PROGRAM, host.installFolder + "/lumminify");
    host.projectFile = projectFile;
    host.projectFolder = project;
    host.activeApplication = project + "/start.jadl";
    host.settings["outputpath"] = scratch.Path() + "/out";
    host.options["baselibpath"] = std::filesystem::absolute(LUM_FIRST_LIBRARY).lexically_normal().string();
    host.libraryPath = host.options["baselibpath"] + "/";
    host.reportNumber = reports.Number();
    host.exportFolder = scratch.Path() + "/exports";
    CQDGenerateManager manager(host);
    reports.manager = &manager;

    // The project generated; the end record clears the id (no line of a
    // generator that ended without it).
    ASSERT_EQ(manager.Generate("", "", "", ""), 1);
    manager.WaitForGenerator();
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    EXPECT_TRUE(host.lines.empty()) << host.lines[0].second;
    const std::string generated = scratch.Path() + "/out/orders";
    EXPECT_TRUE(std::filesystem::exists(generated + "/start.json"));
    const std::string formScript = generated + "/forms/list.jfdl.js";
    ASSERT_TRUE(std::filesystem::exists(formScript));

    // A save of one form generates that form again.
    std::filesystem::remove(formScript);
    project::GenerateQueue& queue = manager;
    queue.AddPendingTarget((project + "/forms/list.jfdl").c_str(), 0, 0);
    queue.GeneratePendingTargets();
    manager.WaitForGenerator();
    EXPECT_TRUE(host.lines.empty()) << host.lines[0].second;
    EXPECT_TRUE(std::filesystem::exists(formScript));

    // Deploy the application with the compressor.
    const std::string deploy = scratch.Path() + "/d";
    std::filesystem::create_directories(deploy);
    DeployRequest request;
    request.folder = deploy;
    request.compress = true;
    request.shrink = false;
    DeployRun run(host, manager, request);
    reports.deploy = &run;
    run.Run();
    reports.deploy = nullptr;
    ASSERT_TRUE(run.IsFinished());
    EXPECT_TRUE(host.lines.empty()) << host.lines[0].second;
    EXPECT_EQ(run.Failures(), 0);
    EXPECT_GT(run.Successes(), 10);
    // Every file in the deploy folder is a result line, and every listed
    // target is there.
    std::set<std::string> listed;
    for (const std::string& line : run.ResultLines())
        if (line.rfind("Generate completed : ", 0) == 0)
            listed.insert(line.substr(21));
    const std::set<std::string> present = FilesBelow(deploy);
    for (const std::string& file : listed)
        EXPECT_TRUE(present.count(file)) << file;
    // The deployed tree is the generated project beside the library below
    // lumetra14lib/, file by file; what the generator writes without a
    // line (its theme images) is the only part not listed.
    std::set<std::string> expected, deployed;
    for (const std::string& file : FilesBelow(generated))
        expected.insert(file.substr(generated.size() + 1));
    // (The sample's type definition names binary modules only: the
    // framework and resource folders are copied.)
    for (const char* folder : {"framework", "resources"})
        if (std::filesystem::exists(host.libraryPath + folder))
            for (const std::string& file : FilesBelow(host.libraryPath + folder))
                expected.insert("lumetra14lib/" + file.substr(host.libraryPath.size()));
    for (const std::string& file : present) {
        deployed.insert(file.substr(deploy.size() + 1));
        if (!listed.count(file))
            EXPECT_EQ(ExtensionOf(file), "png") << file;
    }
    EXPECT_EQ(deployed, expected);
    EXPECT_TRUE(std::filesystem::exists(deploy + "/lumetra14lib/framework/Framework.js"));
    EXPECT_LT(std::filesystem::file_size(deploy + "/lumetra14lib/framework/Framework.js"),
              std::filesystem::file_size(host.libraryPath + "framework/Framework.js"));
    EXPECT_TRUE(std::filesystem::exists(deploy + "/start.json"));

    // Served over loopback HTTP, byte for byte.
    const std::string portFile = scratch.Path() + "/port";
    plat::ProcessId server = -1;
    ASSERT_TRUE(plat::StartProcess("/usr/bin/python3", {"-c", kServerScript, deploy, portFile}, nullptr, server));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(portFile) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string base = "http://127.0.0.1:" + ReadFileBytes(portFile);
    for (const char* name : {"start.json", "QuickView.html"})
        EXPECT_EQ(RunTool({"/usr/bin/python3", "-c", kFetchScript, base + "/" + name}),
                  ReadFileBytes(deploy + "/" + name))
            << name;
    plat::EndProcess(server, 1000);
    int32_t code = 0;
    plat::WaitProcess(server, code);

    // The served address reaches a recording browser.
    const std::string chrome = scratch.Path() + "/opt/chrome";
    InstallRecorder(chrome);
    const std::string entry = scratch.Write("apps/google-chrome.desktop", "[Desktop Entry]\nExec=" + chrome + " %U\n");
    host.browsers = {{"Chrome", entry}};
    host.settings["defaultbrowser"] = "Chrome";
    const std::string address = LaunchAddress::WithFormName(LaunchAddress::GetUrl(base, 1), "Form::list.jfdl");
    ASSERT_EQ(LaunchInBrowser(host, address), 1);
    while (!std::filesystem::exists(chrome + ".argv") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(RecordedArguments(chrome),
              (std::vector<std::string>{base + "/QuickView.html?formname=Form%3A%3Alist.jfdl"}));

    // The project zipped with what its project file refers to.
    std::vector<std::string> files = {projectFile};
    CQdProjectFileCollector collector;
    collector.Collect(projectFile, files);
    const std::string zip = scratch.Path() + "/orders.zip";
    ASSERT_EQ(MakeZipFromList(host, files, project, zip), 1);
    int exitCode = -1;
    EXPECT_NE(RunTool({"unzip", "-t", zip}, &exitCode).find("No errors detected"), std::string::npos);
    EXPECT_EQ(exitCode, 0);
    const std::string names = RunTool({"/usr/bin/python3", "-c", kNamesScript, zip});
    EXPECT_EQ(names.substr(0, 5), "None\n");
    for (const char* name : {"orders.jprj\n", "start.jadl\n", "td.xml\n", "globals.xml\n", "forms/entry.jfdl\n",
                             "forms/list.jfdl\n", "theme/orders.css\n"})
        EXPECT_NE(names.find(name), std::string::npos) << name << names;

    // And exported.
    ExportModel model(host);
    ASSERT_TRUE(model.Build(projectFile));
    ASSERT_EQ(model.Export("orders"), 1);
    CJThemeReader reader;
    ASSERT_EQ(reader.Load((host.exportFolder + "/orders.jPrj_Export").c_str()), 1);
    for (const char* name : {"start.jadl", "td.xml", "globals.xml", "forms\\entry.jfdl", "forms\\list.jfdl"}) {
        Cy_Buffer bytes;
        ASSERT_EQ(reader.GetItem(name, bytes), 1) << name;
        std::string relative = name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetLength())),
                  ReadFileBytes(project + "/" + relative))
            << name;
    }
}

}  // namespace
}  // namespace lumide::build::test
