// The Modules tab's model over a real component folder: the module check's
// refusals in order, add and insert, the moves of blocks of rows, the URL
// edit, "Show JSON" and the apply into the document.
#include "lumide/typedef/model/CQDTDModules.h"

#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace typedef_test {
namespace {

// Gives every test a real scratch folder, a recording host and one model, so refusals are checked
// against files on disk and against the exact messages the host received. Load may be called more
// than once in a test: the same model then takes the new modules. Row texts and working-copy urls
// are read separately because the model keeps the two in parallel and a test has to compare both.
class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set without a trailing slash, while the expected messages name paths under
        // "lib/component/", so the model supplies the separator.
        host.libraryPath = folder.Path() + "lib";
        // Letter case matters in these names. The component folder holds grid.json but no
        // Grid.json, which exists under sub/, so the lookups of "Grid.json" and "GRID.json" fail
        // where the file system tells case apart. The file bad.json exists but does not parse.
        for (const char* name : {"grid.json", "GRID2.JSON", "sub/Grid.json", "a.json", "b.json", "c.json", "d.json",
                                 "x.js", "bad.json"})
            folder.Write(std::string("lib/component/") + name, name == std::string("bad.json") ? "{oops" : "{}");
        folder.Write("outside.json", "{}");
    }

    void Load(const std::string& modules)
    {
        // An empty argument gives a document with no Modules element, a case the apply test needs.
        // The ASSERT below returns from the function it stands in, so this helper has to be void.
        const std::string text = "<TypeDefinition>" + modules + "</TypeDefinition>";
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        model.LoadModules(Root());
    }
    Cy_XmlNode Root() const { return Cy_XmlNode(document.GetRootNode()); }

    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& row : model.Rows())
            texts.push_back(row.text);
        return texts;
    }
    // The working copy's urls, which must follow the rows.
    std::vector<std::string> ElementUrls() const
    {
        std::vector<std::string> urls;
        const Cy_XmlNode modules = model.WorkingModules();
        for (int i = 0; i < modules.GetChildCount(); ++i)
            urls.emplace_back(Cy_XmlNode(modules.GetChild(i)).GetAttrStr("url"));
        return urls;
    }
    // Reads the document itself and not the working copy, so it shows what ApplyModules has
    // written.
    std::string DocumentText() const
    {
        Cy_XString text;
        Root().SaveXML_NODECL(text, 0);
        return text.GetString();
    }

    ScratchFolder folder;
    RecordingTypedefHost host;
    Cy_XmlDoc document;
    // Initialised from host, so host has to be declared above it. Tests change host fields after
    // this point and the model still sees the new values.
    CQDTDModules model{host};
};

TEST_F(ModulesTest, ModuleCheckRefusesInOrder)
{
    Load(R"(<Modules><Module url="grid.json"/></Modules>)");
    const std::string component = folder.Path() + "lib/component/";
    struct Case {
        std::string path;
        int id;  // 0: accepted
        std::string textOrUrl;
    };
    // Each refused path breaks one rule: outside.json exists, so its place is what is refused, and
    // x.js lies in the folder, so its format is. Relative paths start at the component folder:
    // "../../outside.json" climbs from lib/component to the scratch root, and "sub/../GRID2.JSON"
    // shortens to "GRID2.JSON". The extension is accepted in capitals, and the url keeps the
    // file's own spelling.
    const std::vector<Case> cases = {
        {component + "missing.json", 16614, "This file is not exist. \n\"" + component + "missing.json\""},
        {folder.Path() + "outside.json", 16617, "This module can not be added. Different root drive."},
        {"../../outside.json", 16617, "This module can not be added. Different root drive."},
        {component + "x.js", 16629, "Fail to register Module. Allow only \"json\" formats."},
        {component + "GRID2.JSON", 0, "GRID2.JSON"},
        {"sub/../GRID2.JSON", 0, "GRID2.JSON"},
        {component + "sub/Grid.json", 0, "sub/Grid.json"},
        {component + "Grid.json", 16614, "This file is not exist. \n\"" + component + "Grid.json\""},
        {"GRID.json", 16614, "This file is not exist. \n\"" + component + "GRID.json\""},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        std::string url;
        // The last argument is the row to leave out of the duplicate check; -1 leaves none out.
        const int accepted = model.ValidateModuleUrl(c.path, url, -1);
        if (c.id == 0) {
            EXPECT_EQ(accepted, 1) << c.path;
            EXPECT_EQ(url, c.textOrUrl) << c.path;
            EXPECT_TRUE(host.messages.empty()) << c.path;
        } else {
            EXPECT_EQ(accepted, 0) << c.path;
            EXPECT_EQ(host.messages, (std::vector<Message>{{c.id, c.textOrUrl, "Error"}})) << c.path;
        }
    }
    // A listed URL in another letter case is a duplicate.
    host.messages.clear();
    std::string url;
    // The listed spelling has no file of its own, yet loading reports nothing: the messages were
    // cleared before this load and just the duplicate appears below. The message quotes the path
    // passed in, not the listed url.
    Load(R"(<Modules><Module url="GRID.JSON"/></Modules>)");
    EXPECT_EQ(model.ValidateModuleUrl(component + "grid.json", url, -1), 0);
    EXPECT_EQ(host.messages, (std::vector<Message>{{16508,
                                                    "This Module Url is already exist.\n\"" + component +
                                                        "grid.json\"",
                                                    "Error"}}));
    host.messages.clear();
    EXPECT_EQ(model.ValidateModuleUrl(component + "grid.json", url, 0), 1) << "the row itself is left out";
    EXPECT_EQ(model.ValidateModuleUrl("", url, -1), 0);
    EXPECT_TRUE(host.messages.empty()) << "an empty path is refused silently";
}

TEST_F(ModulesTest, MissingComponentFolderRefusesEveryAdd)
{
    host.libraryPath = folder.Path() + "nolib/";
    Load("<Modules/>");
    // This file exists, so the missing component folder is the one reason left for the refusal.
    host.chosenFile = folder.Path() + "lib/component/a.json";
    EXPECT_FALSE(model.AddModule(-1));
    EXPECT_EQ(host.messages, (std::vector<Message>{{16627, "BaseLib path is invalid. ( in Options Menu )", "Error"}}));
    EXPECT_TRUE(model.Rows().empty());
}

TEST_F(ModulesTest, AddAppendsAndInsertsRowAndElementTogether)
{
    Load(R"(<Modules><Module url="a.json" extra="kept"/><Module url="b.json"/></Modules>)");
    host.chosenFile = folder.Path() + "lib/component/sub/Grid.json";
    ASSERT_TRUE(model.AddModule(-1));
    host.chosenFile = folder.Path() + "lib/component/c.json";
    // Inserts in front of row 1. After the append the rows are a, b, sub/Grid; the insert makes
    // them a, c, b, sub/Grid.
    ASSERT_TRUE(model.AddModule(1));
    const std::vector<std::string> expected = {"a.json", "c.json", "b.json", "sub/Grid.json"};
    EXPECT_EQ(RowTexts(), expected);
    EXPECT_EQ(ElementUrls(), expected);
    host.chosenFile.clear();
    EXPECT_FALSE(model.AddModule(-1)) << "cancelled";
    model.EnableEdit(false);
    // A valid file that is not listed yet, so the refusal can come from the read-only state alone.
    host.chosenFile = folder.Path() + "lib/component/d.json";
    EXPECT_FALSE(model.AddModule(-1)) << "read-only";
    EXPECT_EQ(RowTexts(), expected);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ModulesTest, MovesKeepRowsAndElementsInStep)
{
    struct Case {
        const char* label;
        bool up;
        std::vector<int> selected;
        std::vector<std::string> order;
        std::vector<int> selectedAfter;
    };
    // A block moves by letting its neighbour hop over it: "up 2,3" puts 1 behind 3 and the
    // selection becomes 1,2. With 0, 2 and 4 selected, 0 is already at the top and stays, 2 swaps
    // with 1, and 4 swaps with 3, giving 0,2,1,4,3 with 0,1,3 selected. Indexes outside the list
    // are dropped from the returned selection too.
    const std::vector<Case> cases = {
        {"up 0,1 stays", true, {0, 1}, {"0", "1", "2", "3", "4"}, {0, 1}},
        {"up 2,3", true, {2, 3}, {"0", "2", "3", "1", "4"}, {1, 2}},
        {"up two blocks", true, {0, 2, 4}, {"0", "2", "1", "4", "3"}, {0, 1, 3}},
        {"down 3,4 stays", false, {3, 4}, {"0", "1", "2", "3", "4"}, {3, 4}},
        {"down 1,2", false, {1, 2}, {"0", "3", "1", "2", "4"}, {2, 3}},
        {"down out of range ignored", false, {7, -1}, {"0", "1", "2", "3", "4"}, {}},
    };
    for (const Case& c : cases) {
        // Reloaded for each case so that one move does not start from the result of the last. The
        // urls name no files, as neither loading nor moving checks them.
        Load(R"(<Modules><Module url="0"/><Module url="1"/><Module url="2"/><Module url="3"/><Module url="4"/></Modules>)");
        const std::vector<int> after = c.up ? model.MoveSelectedUp(c.selected) : model.MoveSelectedDown(c.selected);
        EXPECT_EQ(RowTexts(), c.order) << c.label;
        EXPECT_EQ(ElementUrls(), c.order) << c.label;
        EXPECT_EQ(after, c.selectedAfter) << c.label;
    }
}

TEST_F(ModulesTest, EditedUrlIsCheckedAndRefusalShowsTheElementAgain)
{
    Load(R"(<Modules><Module url="a.json"/><Module url="b.json"/></Modules>)");
    struct Case {
        std::string text;
        bool accepted;
        std::string row0;
        int messageId;
    };
    // The cases share one loaded model, so the accepted edit comes last. "B.JSON" matches row 1
    // without regard to case and is reported as a duplicate, not as a missing file, so the
    // duplicate check comes first. The accepted path is stored in its shortened form.
    const std::vector<Case> cases = {
        {"B.JSON", false, "a.json", 16508},
        {"x.js", false, "a.json", 16629},
        {"sub/./Grid.json", true, "sub/Grid.json", 0},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_EQ(model.OnModuleEdited(0, c.text), c.accepted) << c.text;
        EXPECT_EQ(model.Rows()[0].text, c.row0) << c.text;
        EXPECT_EQ(ElementUrls()[0], c.row0) << c.text;
        // Has to be fatal, since the next check reads messages[0].
        ASSERT_EQ(host.messages.size(), c.messageId ? 1u : 0u) << c.text;
        if (c.messageId)
            EXPECT_EQ(host.messages[0].stringId, c.messageId) << c.text;
    }
    host.messages.clear();
    // Row 1 still holds b.json, so the edit is held against the row's own stored url as well. The
    // message quotes the text as typed, without the component folder.
    model.OnModuleEdited(1, "B.json");
    EXPECT_EQ(host.messages[0].text, "This Module Url is already exist.\n\"B.json\"");
}

TEST_F(ModulesTest, ShowJsonOnlyForOneJsonRowAndRefusesBadFiles)
{
    Load(R"(<Modules><Module url="a.json"/><Module url="GRID2.JSON"/><Module url="x.js"/>)"
         R"(<Module url="gone.json"/><Module url="bad.json"/><Module url="json"/></Modules>)");
    struct Enabled {
        std::vector<int> selected;
        bool enabled;
    };
    // Needs exactly one selected row that exists and ends in ".json" in any case. Row 5 is the
    // bare word "json" without a dot and does not count; index 9 is past the end.
    for (const Enabled& c : std::vector<Enabled>{{{0}, true}, {{1}, true}, {{2}, false}, {{0, 1}, false}, {{}, false},
                                                 {{5}, false}, {{9}, false}})
        EXPECT_EQ(model.ShowJsonEnabled(c.selected), c.enabled) << (c.selected.empty() ? -1 : c.selected[0]);
    model.EnableEdit(false);
    EXPECT_TRUE(model.ShowJsonEnabled({0})) << "read-only still views";

    const std::string component = folder.Path() + "lib/component/";
    // Row 3 has no file and row 4 has one that does not parse; the two cases get different
    // messages, and neither reaches the viewer.
    model.OnShowJson(3);
    model.OnShowJson(4);
    EXPECT_EQ(host.messages, (std::vector<Message>{
                                 {16510, "JSON File is not exist.\n\"" + component + "gone.json\"", "Error"},
                                 {16554, "Fail to read file.\n\"" + component + "bad.json\"", "Error"},
                             }));
    EXPECT_TRUE(host.shownJson.empty());
    model.OnShowJson(0);
    EXPECT_EQ(host.shownJson, (std::vector<std::pair<std::string, std::string>>{{"a.json", "{}"}}));
}

TEST_F(ModulesTest, ApplyWritesTheCopyAndAnswersTheEnginesLoad)
{
    Load(R"(<Modules><Module url="a.json"/><Module url="b.json"/></Modules>)");
    // Index 1 is given twice and out of order; both rows go once and nothing else is touched.
    model.DeleteSelected({1, 0, 1});
    EXPECT_TRUE(model.Rows().empty());
    host.loadModulesAnswer = 0;
    EXPECT_EQ(model.ApplyModules(Root()), 1);
    EXPECT_EQ(DocumentText(), "<TypeDefinition><Modules/></TypeDefinition>");
    EXPECT_EQ(host.loadedModules, (std::vector<std::string>{"<Modules/>"}));

    // A document without Modules gains one; the engine's refusal answers 0.
    Load("");
    host.chosenFile = folder.Path() + "lib/component/a.json";
    ASSERT_TRUE(model.AddModule(-1));
    // The engine's answer decides the return value but not the write: the document below holds the
    // new module although the result is 0.
    host.loadModulesAnswer = -1;
    EXPECT_EQ(model.ApplyModules(Root()), 0);
    EXPECT_EQ(DocumentText(), R"(<TypeDefinition><Modules><Module url="a.json"/></Modules></TypeDefinition>)");
    EXPECT_EQ(model.ApplyModules(Cy_XmlNode()), 0) << "no document";
}

}  // namespace
}  // namespace typedef_test
