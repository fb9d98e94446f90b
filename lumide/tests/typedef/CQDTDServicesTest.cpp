// The Services tab's rows and apply over a recording host and a real
// folder: the columns, the default type definition's row, project entries
// read without being made, the cell checks, services created, updated and
// removed with their entries, folders, tree items and views, and a second
// apply that changes nothing.
#include "lumide/typedef/model/CQDTDServices.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace typedef_test {
namespace {

namespace fs = std::filesystem;

// Runs the Services model over three documents: the type definition being edited, a scratch
// document for new elements, and the project whose own Services entries hold the extra columns.
// Relative urls are resolved in a real folder, so folder creation and moves can be checked on
// disk. A test loads the project, then the services, edits rows and applies; loading reads the
// project, so its order matters.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.LoadXML("<TypeDefinition/>", 17));
        LoadProject("<Project/>");
    }
    void LoadProject(const std::string& text)
    {
        ASSERT_TRUE(project.LoadXML(text.c_str(), static_cast<int>(text.size())));
        // Taken again after each load, since a node from the previous project text must not stay
        // with the host.
        host.projectRoot = Cy_XmlNode(project.GetRootNode());
    }
    void Load(const std::string& services)
    {
        const std::string text = "<TypeDefinition><Services>" + services + "</Services></TypeDefinition>";
        LoadDocument(text);
    }
    void LoadDocument(const std::string& text)
    {
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        // A new model for each load, so edits, additions and deletions do not carry over. The path
        // fixes the folder that urls such as "./Docs/" start from; no file is written there, and
        // one test relies on the folder being empty.
        model = std::make_unique<CQDTDServices>(host, Cy_XmlNode(scratch.GetRootNode()), folder.Path() + "td.xml");
        model->LoadServices(Cy_XmlNode(document.GetRootNode()));
    }
    Cy_XmlNode Services() const
    {
        return Cy_XmlNode(Cy_XmlNode(document.GetRootNode()).GetChild("Services", 0));
    }
    std::string ProjectServices() const
    {
        const Cy_XmlNode services(Cy_XmlNode(project.GetRootNode()).GetChild("Services", 0));
        // An empty result means that there is no Services element, which differs from an element
        // without entries.
        return services.IsNull() ? "" : NodeText(services);
    }
    std::vector<std::string> Cells(int row) const
    {
        const auto& cells = model->Rows().at(row).cells;
        return {cells, cells + CQDTDServices::kColumnCount};
    }
    // The renames gather over a whole test and are not cleared between applies.
    void Apply() { model->ApplyServices(Services(), [this](const std::string& o, const std::string& n) {
        renames.emplace_back(o, n);
    }); }

    ScratchFolder folder;
    RecordingTypedefHost host;
    Cy_XmlDoc document;
    Cy_XmlDoc scratch;
    Cy_XmlDoc project;
    std::unique_ptr<CQDTDServices> model;
    std::vector<std::pair<std::string, std::string>> renames;
};

TEST_F(ServicesTest, ColumnsFollowTheServiceObjectThenTheProjectEntry)
{
    struct Expected {
        const char* caption;
        CQDTDServices::CellKind kind;
        int width;
        const char* choices;
    };
    // The order is the order of the cells in a row, so a column added or moved here shifts what
    // the other tests read. The first eight columns are attributes of the service, the remaining
    // five come from the project entry.
    const std::vector<Expected> expected = {
        {"prefixid", CQDTDServices::kText, 100, ""},
        {"type", CQDTDServices::kDropDown, 100, "form,js,file,JSP,ASP,SAP,bs"},
        {"url", CQDTDServices::kText, 100, ""},
        {"cachelevel", CQDTDServices::kDropDown, 100, "session,none,static,dynamic"},
        {"codepage", CQDTDServices::kText, 100, ""},
        {"language", CQDTDServices::kText, 100, ""},
        {"version", CQDTDServices::kNumber, 100, ""},
        {"communicationversion", CQDTDServices::kNumber, 100, ""},
        {"ServiceList", CQDTDServices::kText, 100, ""},
        {"DatasetLayout", CQDTDServices::kText, 100, ""},
        {"ExecuteUrl", CQDTDServices::kText, 100, ""},
        {"File Extension", CQDTDServices::kText, 100, ""},
        {"Include Sub-directory", CQDTDServices::kDropDown, 80, "true,false"},
    };
    const auto columns = CQDTDServices::Columns();
    // Fatal, because the loop indexes both lists by the expected count.
    ASSERT_EQ(columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(columns[i].caption, expected[i].caption) << i;
        EXPECT_EQ(columns[i].kind, expected[i].kind) << i;
        EXPECT_EQ(columns[i].width, expected[i].width) << i;
        EXPECT_EQ(columns[i].choices, expected[i].choices) << i;
    }
}

TEST_F(ServicesTest, DefaultTypeDefinitionShowsTheBaseRow)
{
    const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, lumide::kResDefaultTypeDefinition);
    ASSERT_NE(resource, nullptr);
    // The resource is passed with its size, so it needs no terminating zero.
    LoadDocument(std::string(reinterpret_cast<const char*>(resource->data), resource->size));
    ASSERT_EQ(model->Rows().size(), 1u);
    EXPECT_EQ(Cells(0), (std::vector<std::string>{"Base", "form", "./Base/", "", "", "", "0", "0", "", "", "", "",
                                                  ""}));
    // A document without a Services element gives an empty list and not an error.
    LoadDocument("<TypeDefinition/>");
    EXPECT_TRUE(model->Rows().empty());
}

TEST_F(ServicesTest, LoadReadsProjectEntriesWithoutMakingAny)
{
    // The first entry matches "Data" in another case and would fill all three columns. The second
    // replaces it whole: its missing attributes leave the layout and execute cells empty, and "b"
    // and "c" do not show through.
    LoadProject(R"(<Project><Services><Service id="data" url="x.jds" service_list="a" dataset_layout="b" )"
                R"(execute_url="c"/><Service id="Data" service_list="A2"/><Service id="docs" file_ext="css"/>)"
                R"(</Services></Project>)");
    // Kept to prove that loading leaves the project as it was.
    const std::string before = ProjectServices();
    Load(R"(<Service prefixid="Data" type="bs" url="./Data/"/><Service prefixid="Docs" type="FILE" url="./Docs/"/>)");
    EXPECT_EQ(Cells(0), (std::vector<std::string>{"Data", "bs", "./Data/", "", "", "", "", "", "A2", "", "", "", ""}))
        << "every entry of the id in any case is read, the last wins";
    EXPECT_FALSE(model->Rows()[0].fileCellsEditable);
    EXPECT_EQ(Cells(1)[CQDTDServices::kFileExt], "") << "a file service's entry matches its id exactly";
    EXPECT_TRUE(model->Rows()[1].fileCellsEditable);
    EXPECT_EQ(ProjectServices(), before) << "nothing is made before apply, even when the editor is cancelled";
}

TEST_F(ServicesTest, CellChecksRefuseAndRestoreTheStoredValue)
{
    Load(R"(<Service prefixid="Base" type="form" url="./Base/"/><Service prefixid="Data" type="form" url="./D/"/>)");
    host.themeFolders = {folder.Path() + "themes/blue/"};
    struct Case {
        int column;
        const char* text;
        bool accepted;
        std::string shown;
        Message message;
    };
    // Row 1 takes the edits in turn, so "Mine" stands once accepted. "base" clashes with row 0 in
    // spite of its case. "./themes/blue/x/" lies inside the theme's folder and is refused, while
    // its parent "./themes/" is not. The file extension is refused without a message because the
    // type is still form.
    const std::vector<Case> cases = {
        {CQDTDServices::kPrefixId, "base", false, "Data",
         {16508, "This service prefixid is already exist.\n\"base\"", "Error"}},
        {CQDTDServices::kPrefixId, "  ", false, "Data", {16509, "PrefixID is empty. Enter PrefixID.", "Warning"}},
        {CQDTDServices::kPrefixId, "Mine", true, "Mine", {}},
        {CQDTDServices::kUrl, " ", false, "./D/", {16509, "Url is empty. Enter Url.", "Warning"}},
        {CQDTDServices::kUrl, "./themes/blue/x/", false, "./D/",
         {16626, "Service directory is the same as the name of extern theme. Replace the other name.", "Error"}},
        {CQDTDServices::kUrl, "./themes/", true, "./themes/", {}},
        {CQDTDServices::kFileExt, "css", false, "", {}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_EQ(model->OnCellEdited(1, c.column, c.text), c.accepted) << c.text;
        EXPECT_EQ(Cells(1)[c.column], c.shown) << c.text;
        // A case without a message id expects complete silence, not merely no error.
        EXPECT_EQ(host.messages, c.message.stringId ? std::vector<Message>{c.message} : std::vector<Message>{})
            << c.text;
    }
    // Changing the type unlocks the file columns at once, so the extension refused in the table is
    // accepted two lines on.
    EXPECT_TRUE(model->OnCellEdited(1, CQDTDServices::kType, "FILE"));
    EXPECT_TRUE(model->Rows()[1].fileCellsEditable) << "the type in capitals";
    EXPECT_TRUE(model->OnCellEdited(1, CQDTDServices::kFileExt, "css"));
    model->EnableEdit(false);
    EXPECT_FALSE(model->OnCellEdited(1, CQDTDServices::kCodepage, "utf-8"));
    EXPECT_EQ(model->OnAdd({"X", "form", "./X/", "", false}), -1);
}

TEST_F(ServicesTest, AddedServicesAreCreatedWithEntriesFoldersAndTreeItems)
{
    Load("");
    // The fields are prefix, type, url, file extensions and whether subfolders are included; the
    // index of the new row comes back.
    const int bs = model->OnAdd({"Data", "bs", "./Data/", "", false});
    ASSERT_EQ(bs, 0);
    model->OnCellEdited(bs, CQDTDServices::kServiceList, "list");
    model->OnCellEdited(bs, CQDTDServices::kCacheLevel, "static");
    model->OnAdd({"Docs", "file", "./Docs/", "css;xml", true});
    model->OnAdd({"Gone", "form", "./Gone/", "", false});
    // Removed before it was stored, so this row must leave no element, entry, folder or tree item.
    model->DeleteSelected({2});
    EXPECT_EQ(model->DeletedPrefixes(), std::vector<std::string>{}) << "an added row leaves no deletion";
    Apply();
    // Cells left empty are not written, so cachelevel appears for Data alone. The service list is
    // absent here because it belongs to the project entry.
    EXPECT_EQ(NodeText(Services()),
              R"(<Services><Service prefixid="Data" type="bs" url="./Data/" cachelevel="static"/>)"
              R"(<Service prefixid="Docs" type="file" url="./Docs/"/></Services>)");
    // The bs entry gets a url made from the prefix, "Data" giving "Data.jds", while the file entry
    // gets the extension and subfolder values.
    EXPECT_EQ(ProjectServices(),
              R"(<Services><Service id="Data" url="Data.jds" service_list="list" dataset_layout="" execute_url=""/>)"
              R"(<Service id="Docs" file_ext="css;xml" include_subdir="true"/></Services>)");
    EXPECT_TRUE(fs::is_directory(folder.Path() + "Docs"));
    EXPECT_FALSE(fs::exists(folder.Path() + "Data")) << "a bs service has a file, not a folder";
    EXPECT_FALSE(fs::exists(folder.Path() + "Gone"));
    // The project is saved once after both services and the views reload last, when the elements
    // and entries are complete.
    EXPECT_EQ(host.events, (std::vector<std::string>{"tree add service Data " + folder.Path() + "Data.jds",
                                                     "tree add service Docs", "save project", "reload services"}));
    EXPECT_EQ(host.reloadedServices, std::vector<std::string>{NodeText(Services())});
    EXPECT_TRUE(model->AddedPrefixes().empty());

    host.events.clear();
    Apply();
    EXPECT_EQ(Services().GetChildCount(), 2) << "a second OK makes nothing twice";
    // The rows now equal what is stored, so the project is not saved again; the reload still
    // happens.
    EXPECT_EQ(host.events, std::vector<std::string>{"reload services"});
}

TEST_F(ServicesTest, RowsKeepWhatTheyStandForWhenTheirPrefixIsEdited)
{
    Load(R"(<Service prefixid="Old" type="form" url="./Old/"/>)");
    host.treeServices = {"Old"};
    // The edit comes before the deletion on purpose: the row shows "Edited", but the element and
    // the tree item to remove are both called "Old".
    model->OnCellEdited(0, CQDTDServices::kPrefixId, "Edited");
    model->DeleteSelected({0});
    const int added = model->OnAdd({"New", "form", "./New/", "", false});
    model->OnCellEdited(added, CQDTDServices::kPrefixId, "Renamed");
    Apply();
    // The prefix follows the later edit while the url stays "./New/" as it was added; the two are
    // independent.
    EXPECT_EQ(NodeText(Services()), R"(<Services><Service prefixid="Renamed" type="form" url="./New/"/></Services>)")
        << "the deleted service goes by its stored prefix, the added one is made under its new one";
    EXPECT_EQ(host.treeServices, std::vector<std::string>{"Renamed"});
}

// A service on a server has no folder here: none is made for it, and a
// changed server URL asks nothing about folders.
TEST_F(ServicesTest, ServerUrlsMakeAndMoveNoFolder)
{
    Load(R"(<Service prefixid="Web" type="JSP" url="http://old.example/svc/"/>)");
    host.treeServices = {"Web"};
    model->OnAdd({"Api", "js", "https://api.example/v1/", "", false});
    // For a folder url this change would raise the question about moving files; for a server url
    // it goes straight to the document.
    model->OnCellEdited(0, CQDTDServices::kUrl, "http://new.example/svc/");
    Apply();
    EXPECT_TRUE(host.urlQuestions.empty());
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "no folder named after a URL";
    EXPECT_TRUE(host.output.empty());
    EXPECT_EQ(host.treeServices, (std::vector<std::string>{"Web", "Api"}));
}

TEST_F(ServicesTest, FolderThatCannotBeMadeIsReportedAndTheServiceStillMade)
{
    Load("");
    // A plain file already has this name, so no folder "sub" can be made beneath it. The report
    // goes to the output and drops the url's trailing slash.
    folder.Write("Taken", "a file where the folder should go");
    model->OnAdd({"Taken", "form", "./Taken/sub/", "", false});
    Apply();
    EXPECT_EQ(host.output, std::vector<std::string>{"Fail to make directory : \"" + folder.Path() + "Taken/sub\""});
    EXPECT_EQ(Services().GetChildCount(), 1);
    EXPECT_EQ(host.treeServices, std::vector<std::string>{"Taken"});
}

TEST_F(ServicesTest, UpdateWritesOnlyChangedRowsAndDropsClearedAttributes)
{
    LoadProject(R"(<Project><Services><Service id="Docs" file_ext="css" include_subdir="true"/></Services></Project>)");
    Load(R"(<Service prefixid="Base" type="form" url="./Base/" cachelevel="static" version="0"/>)"
         R"(<Service prefixid="Docs" type="file" url="./Docs/"/><Service prefixid="Same" type="js" url="./S/"/>)");
    host.treeServices = {"Base", "Docs", "Same"};
    // An emptied cell removes its attribute instead of writing an empty one. The "0" of version is
    // a value and stays.
    model->OnCellEdited(0, CQDTDServices::kCacheLevel, "");
    // This column lives in the project entry, so the Docs element does not change, yet the service
    // counts as updated and the project has to be saved.
    model->OnCellEdited(1, CQDTDServices::kIncludeSubdir, "false");
    Apply();
    EXPECT_EQ(NodeText(Services()),
              R"(<Services><Service prefixid="Base" type="form" url="./Base/" version="0"/>)"
              R"(<Service prefixid="Docs" type="file" url="./Docs/"/><Service prefixid="Same" type="js" url="./S/"/>)"
              R"(</Services>)");
    EXPECT_EQ(ProjectServices(), R"(<Services><Service id="Docs" file_ext="css" include_subdir="false"/></Services>)");
    // Same has no event because nothing in it changed. The update names the old and the new prefix
    // even when they are equal.
    EXPECT_EQ(host.events, (std::vector<std::string>{"tree update service Base Base", "tree update service Docs Docs",
                                                     "save project", "reload services"}));
    EXPECT_TRUE(renames.empty());
    EXPECT_TRUE(host.urlQuestions.empty());
}

TEST_F(ServicesTest, ChangedUrlAsksOnceAndMovesTheFolder)
{
    Load(R"(<Service prefixid="Form" type="form" url="./Base/"/>)");
    folder.Write("Base/a.jfdl", "a");
    // The answer the host gives when asked what to do with the old folder. The question offers
    // three ways: use the new url alone, rename the folder or copy it.
    host.urlChoice = CQDServiceFolderOp::kMove;
    model->OnCellEdited(0, CQDTDServices::kUrl, "pages/");
    Apply();
    EXPECT_EQ(host.urlQuestions, (std::vector<std::vector<std::string>>{
                                     {"Only Use 'pages/' as 'Form'", "Rename './Base/' to 'pages/'",
                                      "Copy './Base/' to 'pages/'"}}));
    // The file arrives under the new name and the old folder is gone, which tells a move from a
    // copy. The url is stored as typed, without a leading "./".
    EXPECT_TRUE(fs::exists(folder.Path() + "pages/a.jfdl"));
    EXPECT_FALSE(fs::exists(folder.Path() + "Base"));
    EXPECT_EQ(NodeText(Services()), R"(<Services><Service prefixid="Form" type="form" url="pages/"/></Services>)");
}

TEST_F(ServicesTest, RenamedBsServiceTakesItsEntryAndTreeItemAlong)
{
    LoadProject(R"(<Project><Services><Service id="Data" url="Data.jds" service_list="l" dataset_layout="" )"
                R"(execute_url=""/></Services></Project>)");
    Load(R"(<Service prefixid="Data" type="bs" url="./Data/"/><Service prefixid="Next" type="form" url="./N/"/>)");
    host.treeServices = {"Data", "Next"};
    model->OnCellEdited(0, CQDTDServices::kPrefixId, "Orders");
    Apply();
    EXPECT_EQ(renames, (std::vector<std::pair<std::string, std::string>>{{"Data", "Orders"}}));
    // The entry is renamed and not replaced: its url follows the prefix to "Orders.jds", while the
    // service list "l" is carried over.
    EXPECT_EQ(ProjectServices(), R"(<Services><Service id="Orders" url="Orders.jds" service_list="l" )"
                                 R"(dataset_layout="" execute_url=""/></Services>)");
    EXPECT_EQ(host.treeServices, (std::vector<std::string>{"Orders", "Next"})) << "renamed in place";
}

TEST_F(ServicesTest, DeletedServicesGoWithTheirEntriesAndViewsAfterOneMessage)
{
    // The entry is spelled "docs" while the service is "Docs". Deletion finds it in spite of the
    // case, unlike loading, which wants an exact match for a file service.
    LoadProject(R"(<Project><Services><Service id="docs" file_ext="*"/><Service id="Keep"/></Services></Project>)");
    Load(R"(<Service prefixid="Base" type="form" url="./Base/"/><Service prefixid="Docs" type="file" url="./Docs/"/>)"
         R"(<Service prefixid="Keep" type="js" url="./K/"/>)");
    host.treeServices = {"Base", "Docs", "Keep"};
    host.openViewFolders = {folder.Path() + "Base", folder.Path() + "Docs"};
    model->DeleteSelected({0, 1});
    // Rows are removed from the highest index down, so Docs is recorded before Base.
    EXPECT_EQ(model->DeletedPrefixes(), (std::vector<std::string>{"Docs", "Base"}));
    Apply();
    // Two folders have open views, but the user is told once for the whole apply.
    EXPECT_EQ(host.messages, (std::vector<Message>{{16583,
                                                    "To apply this changes, the windows which contain the prefixid "
                                                    "will be closed.",
                                                    "Information"}}));
    EXPECT_EQ(NodeText(Services()), R"(<Services><Service prefixid="Keep" type="js" url="./K/"/></Services>)");
    EXPECT_EQ(ProjectServices(), R"(<Services><Service id="Keep"/></Services>)");
    EXPECT_EQ(host.treeServices, std::vector<std::string>{"Keep"});
    EXPECT_TRUE(host.openViewFolders.empty());
}

TEST_F(ServicesTest, DeletedThenAddedAgainReplacesTheServiceQuietly)
{
    LoadProject(R"(<Project><Services><Service id="Docs" file_ext="*" include_subdir="true"/></Services></Project>)");
    Load(R"(<Service prefixid="Docs" type="file" url="./Docs/" codepage="utf-8"/>)");
    host.treeServices = {"Docs"};
    host.openViewFolders = {folder.Path() + "Docs"};
    model->DeleteSelected({0});
    // The same prefix cancels the pending deletion and is not counted as an addition either, so
    // both lists are empty, yet the row still stands for a replacement.
    model->OnAdd({"Docs", "file", "./Files/", "txt", false});
    EXPECT_TRUE(model->DeletedPrefixes().empty());
    EXPECT_TRUE(model->AddedPrefixes().empty());
    Apply();
    EXPECT_TRUE(host.messages.empty());
    // The views on the old folder are closed all the same; what is left out is the message.
    EXPECT_TRUE(host.openViewFolders.empty());
    // A new element, not an edited one: the codepage of the old service is gone. The project entry
    // likewise takes "txt" and "false" in place of the former values.
    EXPECT_EQ(NodeText(Services()), R"(<Services><Service prefixid="Docs" type="file" url="./Files/"/></Services>)");
    EXPECT_EQ(ProjectServices(), R"(<Services><Service id="Docs" file_ext="txt" include_subdir="false"/></Services>)");
    // The old views and tree item go before the new item is added, since both services share the
    // prefix Docs.
    EXPECT_EQ(host.events, (std::vector<std::string>{"close views " + folder.Path() + "Docs",
                                                     "tree delete service Docs", "tree add service Docs",
                                                     "save project", "reload services"}));
}

}  // namespace
}  // namespace typedef_test
