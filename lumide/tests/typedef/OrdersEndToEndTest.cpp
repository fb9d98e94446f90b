// The editor over a scratch copy of the orders sample, with real files
// and the configuration's component sizes: a module added, Tab renamed,
// Chart deleted (its form listed in the confirmation), a file service
// added, the Form service moved to "pages/" and an update item with a
// resource; then OK. The type definition, the project file and the moved
// folder are compared byte for byte, xmllint and the engine's service
// loader accept the result, the generator's type-definition unit is
// compared, and the IDE's calls are checked in their order.
#include "lumide/typedef/model/CQDTypedefEdit.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace typedef_test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they lie on disk, which the byte-for-byte comparisons need. A
// file that cannot be opened reads as an empty string and raises no error.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The recording host whose writes reach the disk, and whose form search
// reads the project's forms.
class DiskHost : public RecordingTypedefHost {
public:
    std::string projectPath;
    std::string formsFolder;
    // Borrowed from the test, which must set it, together with projectPath, before anything calls
    // SaveProjectFile.
    Cy_XmlDoc* project = nullptr;

    // The base records the "write" event and keeps the bytes in written; its answer is dropped, so
    // writeSucceeds has no effect on this host.
    bool WriteFile(const std::string& path, const std::string& bytes) override
    {
        RecordingTypedefHost::WriteFile(path, bytes);
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the editor goes on to its next step.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }
    // The event is recorded first and the file is replaced after it, and only when SaveDOM
    // succeeds. OK saves the project twice in this test, so the file compared at the end is the
    // second save.
    void SaveProjectFile() override
    {
        RecordingTypedefHost::SaveProjectFile();
        Cy_XString text;
        if (SaveDOM(project, text))
            std::ofstream(projectPath, std::ios::binary | std::ios::trunc) << text.GetString();
    }
    // A form counts as a user when its text holds the opening tag with a space after the name:
    // "<Chart " is found in "<Chart id=", but not in "<ChartBar id=". The match is case-sensitive.
    std::vector<std::string> FormsUsingId(const std::string& id) override
    {
        std::vector<std::string> forms;
        // The iterator throws if the folder does not exist, so this search has to run before the
        // service move takes "forms" away.
        for (const auto& entry : fs::directory_iterator(formsFolder))
            if (Bytes(entry.path()).find("<" + id + " ") != std::string::npos)
                forms.push_back(entry.path().string());
        return forms;
    }
};

// The configuration's ComponentInfo entries, as the IDE reads them.
std::vector<std::pair<std::string, TDComponentInfo>> ConfigurationInfos()
{
    // A missing resource or one that does not parse gives an empty list, so both lookups of the
    // host would then find nothing.
    std::vector<std::pair<std::string, TDComponentInfo>> infos;
    const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, lumide::kResConfigure);
    Cy_XmlDoc configuration;
    if (!resource || !configuration.LoadXML(reinterpret_cast<const char*>(resource->data),
                                            static_cast<int>(resource->size)))
        return infos;
    const Cy_XmlNode group(Cy_XmlNode(configuration.GetRootNode()).GetChild("ComponentInfoGroup", 0));
    for (int i = 0; i < group.GetChildCount(); ++i) {
        const Cy_XmlNode info(group.GetChild(i));
        // An absent attribute comes back as null, which std::string must not be built from, so it
        // becomes empty text. The copy also outlives the local document.
        auto attribute = [&info](const char* name) {
            const char* value = info.GetAttrStr(name);
            return std::string(value ? value : "");
        };
        // The inner braces fill TDComponentInfo by position: width, height, image. Reordering its
        // fields would silently swap these texts.
        infos.push_back(
            {attribute("name"), {attribute("defaultwidth"), attribute("defaultheight"), attribute("image")}});
    }
    return infos;
}

// The match is exact, and -1 means no such row. The test asks again before each edit instead of
// keeping a number, because an edit may change the rows: once Tab is renamed, "Tab" is no longer
// found.
int RowOf(const CQDTDObjects& objects, const std::string& id)
{
    for (size_t i = 0; i < objects.Rows().size(); ++i)
        if (objects.Rows()[i].cells[CQDTDObjects::kId] == id)
            return static_cast<int>(i);
    return -1;
}

class OrdersEndToEndTest : public ::testing::Test {
protected:
    // The rename lists are one instance for the whole process, so the Tab rename would leak into
    // the next test. TearDown also runs after a failed ASSERT has left the test body early.
    void TearDown() override { lumide::rename::CQDRenameLists::Instance().ClearRenames(); }

    ScratchFolder folder;
};

TEST_F(OrdersEndToEndTest, EditsReachTheFilesTheEngineAndTheGenerator)
{
    // The edits work on this copy and leave LUM_ORDERS_APP as it was; the moved forms are later
    // compared with those originals.
    const fs::path app = fs::path(folder.Path()) / "app";
    fs::copy(LUM_ORDERS_APP, app, fs::copy_options::recursive);
    const fs::path expected = fs::path(LUM_TYPEDEF_FIXTURES) / "orders";
    DiskHost host;
    host.libraryPath = folder.Path() + "lib/";
    folder.Write("lib/component/Extra.json", "{\"name\": \"Extra\"}");
    // This is what ChooseModuleFile answers, so AddModule picks Extra.json without a dialog. Left
    // empty, the chooser would count as cancelled.
    host.chosenFile = host.libraryPath + "component/Extra.json";
    host.cataloguePath = folder.Path() + "data/lumetra_os_device.xml";
    host.applicationFile = (app / "start.jadl").string();
    host.formsFolder = (app / "forms").string();
    host.projectPath = (app / "start.jprj").string();
    host.configInfos = host.componentInfos = ConfigurationInfos();
    // Tab and Chart must be listed here and Form among the tree services, so that the recorded
    // rename, removal and update find entries to work on.
    host.toolbox = {"Tab", "Chart", "Button"};
    host.treeServices = {"Form", "Svc", "Theme"};
    // The answer to the service URL question: moving is what makes "pages/" appear with the forms
    // in it and "forms" disappear.
    host.urlChoice = CQDServiceFolderOp::kMove;
    Cy_XmlDoc project;
    const std::string projectText = R"(<?xml version="1.0" encoding="utf-8"?>)"
                                    "\n"
                                    R"(<Project active_adl="orders" run_env="KRE"><ADL id="orders" url="start.jadl"/>)"
                                    R"(<TypeDefinition url="td.xml"/><GlobalVariables url="globals.xml"/></Project>)";
    ASSERT_TRUE(project.LoadXML(projectText.c_str(), static_cast<int>(projectText.size())));
    host.project = &project;
    // The root must come from the same document as host.project: the editor is handed the root,
    // while SaveProjectFile writes the document.
    host.projectRoot = Cy_XmlNode(project.GetRootNode());

    const std::string path = (app / "td.xml").string();
    const std::string before = Bytes(path);
    Cy_XmlDoc document;
    ASSERT_TRUE(document.LoadXML(before.c_str(), static_cast<int>(before.size())));
    CQDTypedefEdit edit(host, &document, path);
    edit.Open();
    ASSERT_FALSE(edit.IsReadOnly());

    ASSERT_TRUE(edit.Modules().AddModule(-1));
    ASSERT_TRUE(edit.Objects().OnCellEdited(RowOf(edit.Objects(), "Tab"), CQDTDObjects::kId, "MyTab"));
    edit.Objects().DeleteSelected({RowOf(edit.Objects(), "Chart")});
    // The answer 3 is the zero-based row behind the sample's three services, which is why the
    // loader later counts 4.
    ASSERT_EQ(edit.Services().OnAdd({"Docs", "file", "./docs/", "txt;md", true}), 3);
    // Row 0 is the Form service. Its prefix stays the same and only the URL changes, so the event
    // list shows "tree update service Form Form".
    ASSERT_TRUE(edit.Services().OnCellEdited(0, CQDTDServices::kUrl, "pages/"));
    ASSERT_EQ(edit.Update().Add(CQDTDUpdate::kSystemTypes, {"Windows", "http://updates.example/orders/"}), 0);
    ASSERT_EQ(edit.Update().Add(CQDTDUpdate::kResources, {"Object", "orders.zip", "lib/", "1.0", "true", "orders"}),
              0);
    // Drops what opening and editing recorded, so the list compared below holds the calls of OnOk
    // alone.
    host.events.clear();

    ASSERT_EQ(edit.OnOk(), CQDTypedefEdit::kClosedOk);

    EXPECT_EQ(Bytes(path), Bytes(expected / "td.xml"));
    EXPECT_EQ(Bytes(host.projectPath), Bytes(expected / "start.jprj"));
    std::vector<std::string> moved;
    for (const auto& entry : fs::directory_iterator(app / "pages")) {
        moved.push_back(entry.path().filename().string());
        EXPECT_EQ(Bytes(entry.path()), Bytes(fs::path(LUM_ORDERS_APP) / "forms" / entry.path().filename()));
    }
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(moved, (std::vector<std::string>{"entry.jfdl", "help.jfdl", "list.jfdl"}));
    EXPECT_FALSE(fs::exists(app / "forms")) << "the emptied folder goes";
    EXPECT_TRUE(fs::is_directory(app / "docs"));
    // The path still names "forms", because the confirmation comes before the move, as "confirm"
    // stands before "url question" in the events.
    EXPECT_EQ(host.confirmed, (std::vector<std::pair<std::string, std::vector<std::string>>>{
                                  {"Chart", {(app / "forms" / "list.jfdl").string()}}}));
    EXPECT_EQ(lumide::rename::CQDRenameLists::Instance().GetRenameCount(), 1) << "Tab to MyTab";

    // The quotes keep a path with spaces in one piece for the shell. A missing xmllint also gives
    // a non-zero status and fails the check.
    const std::string lint = "xmllint --noout '" + path + "' '" + host.projectPath + "'";
    EXPECT_EQ(std::system(lint.c_str()), 0);

    // Parsed again from the file and not taken from the edited document, so the engine's loader is
    // tested on what was really written.
    Cy_XmlDoc written;
    const std::string writtenText = Bytes(path);
    ASSERT_TRUE(written.LoadXML(writtenText.c_str(), static_cast<int>(writtenText.size())));
    Cy_TypeDefinitionContext context;
    ASSERT_EQ(context.LoadServices(Cy_XmlNode(Cy_XmlNode(written.GetRootNode()).GetChild("Services", 0)), nullptr),
              0);
    EXPECT_EQ(context.GetServiceCount(), 4);
    EXPECT_NE(context.GetService(Cy_XString("Docs")), nullptr);

    // The order carries meaning: the tree is redrawn only around the whole run, a renamed
    // component leaves the engine before it returns under its new id, the project is saved once
    // for the components and once for the services, and the generator is queued and started only
    // after the type definition is written.
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "unlock",
                               "redraw off",
                               "load modules",
                               "engine delete Tab",
                               "engine add MyTab",
                               "toolbox rename Tab MyTab",
                               "tree rename Tab MyTab",
                               "confirm",
                               "unregister lumplot",
                               "engine delete Chart",
                               "toolbox remove Chart",
                               "tree delete Chart",
                               "reload forms Tab Chart",
                               "save project",
                               "rebuild bars",
                               "url question",
                               "tree update service Form Form",
                               "tree add service Docs",
                               "save project",
                               "reload services",
                               "rebuild update folder",
                               "write",
                               "rename",
                               "recovery",
                               "queue " + host.applicationFile + " 0 0",
                               "generate",
                               "redraw on",
                           }));

    const fs::path output = fs::path(folder.Path()) / "out";
    // Both output streams of the generator go to emit.log, which becomes the failure message if
    // the program ends with an error.
    const std::string emit = std::string("'") + LUM_EMIT_PROGRAM + "' -A '" + host.applicationFile + "' -O '" +
                             output.string() + "' -B '" + host.libraryPath + "' > '" + folder.Path() +
                             "emit.log' 2>&1";
    ASSERT_EQ(std::system(emit.c_str()), 0) << Bytes(folder.Path() + "emit.log");
    const std::string script = Bytes(output / "start" / "start.jadl.js");
    const size_t begin = script.find("        this.loadTypedefition");
    // The search starts at begin, so a closing line further up in the script is not taken.
    const size_t end = script.find("        };\n", begin);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // 11 is the length of the closing line: eight spaces, "};" and the line feed. With begin at
    // 100 and end at 400 the slice is 311 characters long and includes that whole line.
    EXPECT_EQ(script.substr(begin, end + 11 - begin), Bytes(expected / "typedef-unit.js"));
}

}  // namespace
}  // namespace typedef_test
