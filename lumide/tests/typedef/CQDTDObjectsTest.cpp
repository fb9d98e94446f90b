// The Objects tab's rows: loading with and without ComponentInfo, the
// proposed id and class name, a deletion withdrawn by a new row of the
// same id, and the cell checks of the id, class name and size columns.
#include "lumide/typedef/model/CQDTDObjects.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace typedef_test {
namespace {

// Runs the Objects model over two documents: one holds the components being edited, the other is
// scratch space where elements for added rows live until they are applied. The host supplies the
// default sizes and images by id and records messages. Load can be repeated on the same model, and
// it drops the deletions still pending from the previous load.
class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* scratch = "<TypeDefinition/>";
        // 17 is the length of the scratch text without its terminator.
        ASSERT_TRUE(scratchDocument.LoadXML(scratch, 17));
        // Made here and not as a plain member because it needs the scratch root, which exists once
        // the document has loaded.
        objects = std::make_unique<CQDTDObjects>(host, Cy_XmlNode(scratchDocument.GetRootNode()));
        // The values are width, height and image. "grid" is in lower case and has an empty image
        // on purpose: the edit test reaches it through the id "Grid" and expects the image to fall
        // back to 18.
        host.componentInfos = {{"Button", {"120", "50", "2"}}, {"grid", {"270", "180", ""}}};
    }
    void Load(const std::string& components)
    {
        const std::string text = "<TypeDefinition><Components>" + components + "</Components></TypeDefinition>";
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        objects->LoadObjects(Cy_XmlNode(document.GetRootNode()));
    }
    std::vector<std::string> Cells(int row) const
    {
        // The six cells run type, id, class name, image, width, height, so the image comes before
        // the sizes here although ComponentInfo lists it last.
        const auto& cells = objects->Rows().at(row).cells;
        return {cells, cells + 6};
    }

    RecordingTypedefHost host;
    Cy_XmlDoc document;
    Cy_XmlDoc scratchDocument;
    // Declared last, so it is destroyed before the host and the documents it was built on.
    std::unique_ptr<CQDTDObjects> objects;
};

TEST_F(ObjectsTest, LoadFillsSizesFromComponentInfoOrByType)
{
    Load(R"(<Component type="JavaScript" id="Button" classname="lumetra.Button"/>)"
         R"(<Component type="JavaScript" id="Plain" classname="P"/>)"
         R"(<Component type="script" id="Mine" classname="M"/>)"
         R"(<Component type="BIN" id="B" classname="B"/><Component type="COMPOSITE" id="C" classname="C"/>)"
         R"(<Component type="UserForm" id="U" classname="U"/>)");
    EXPECT_EQ(Cells(0), (std::vector<std::string>{"JavaScript", "Button", "lumetra.Button", "2", "120", "50"}));
    EXPECT_EQ(Cells(1), (std::vector<std::string>{"JavaScript", "Plain", "P", "", "", ""}));
    // Sizes are editable when the id has ComponentInfo, as for Button, or when the type is script,
    // bin or composite in any letter case. Plain is JavaScript without ComponentInfo and U is a
    // UserForm, so both are locked.
    const bool editable[] = {true, false, true, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(objects->Rows()[i].sizeEditable, editable[i]) << i;
}

TEST_F(ObjectsTest, AddProposesTheLowestFreeIdAndClassName)
{
    Load(R"(<Component type="JavaScript" id="Component0" classname="classname1"/>)"
         R"(<Component type="JavaScript" id="component2" classname="X"/>)");
    // Id and class name are numbered apart, each taking the lowest number not in use, compared
    // without case. Component0 and component2 are taken, so the ids are 1 and then 3; classname1
    // is taken, so the class names are 0 and then 2.
    ASSERT_EQ(objects->OnAdd(), 2);
    EXPECT_EQ(Cells(2), (std::vector<std::string>{"JavaScript", "Component1", "ClassName0", "18", "", ""}));
    EXPECT_TRUE(objects->Rows()[2].added);
    Cy_XString scratch;
    Cy_XmlNode(scratchDocument.GetRootNode()).SaveXML_NODECL(scratch, 0);
    // The new element waits in the scratch document with just its id and class name; the type
    // shows in the row but is not written here.
    EXPECT_STREQ(scratch.GetString(),
                 R"(<TypeDefinition><Component id="Component1" classname="ClassName0"/></TypeDefinition>)");
    ASSERT_EQ(objects->OnAdd(), 3);
    EXPECT_EQ(Cells(3)[1], "Component3");
    EXPECT_EQ(Cells(3)[2], "ClassName2");
}

TEST_F(ObjectsTest, DeletedIdTakenAgainWithdrawsTheDeletion)
{
    Load(R"(<Component type="Protocol" id="Button" classname="lumetra.Button"/>)"
         R"(<Component type="JavaScript" id="Edit" classname="E"/>)");
    // A deleted row no longer counts as a duplicate, which is why the added row may take the id
    // "Button" below.
    objects->DeleteSelected({0});
    EXPECT_EQ(objects->DeletedIds(), (std::vector<std::string>{"Button"}));
    const int row = objects->OnAdd();
    ASSERT_TRUE(objects->OnCellEdited(row, CQDTDObjects::kId, "Button"));
    // The id came in through an edit, so the deletion stays: only a row
    // added with the deleted id withdraws it.
    EXPECT_EQ(objects->DeletedIds(), (std::vector<std::string>{"Button"}));
    // Editing the id also fetched Button's ComponentInfo, replacing the image 18 and the empty
    // sizes the row started with. The type stays JavaScript, not the Protocol of the deleted row.
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"JavaScript", "Button", "ClassName0", "2", "120", "50"}));

    // A row added when the proposal is the deleted id.
    Load(R"(<Component type="Protocol" id="Component0" classname="Kept"/>)");
    objects->DeleteSelected({0});
    // The list is empty after the deletion, so Component0 is free again and is proposed. It
    // matches the pending deletion, which is withdrawn, and the row is not marked as added.
    ASSERT_EQ(objects->OnAdd(), 0);
    EXPECT_TRUE(objects->DeletedIds().empty());
    EXPECT_FALSE(objects->Rows()[0].added);
    EXPECT_EQ(objects->Rows()[0].element, nullptr);
    Cy_XString stored;
    Cy_XmlNode(document.GetRootNode()).SaveXML_NODECL(stored, 0);
    // The deletion and the new row both leave the loaded document as it was, down to the class
    // name "Kept"; changes reach it on apply.
    EXPECT_STREQ(stored.GetString(),
                 R"(<TypeDefinition><Components><Component type="Protocol" id="Component0" classname="Kept"/>)"
                 R"(</Components></TypeDefinition>)");
    // Deleting an added row records nothing.
    objects->DeleteSelected({0});
    // The row deleted just before had taken over a stored id and was not marked added, so its
    // deletion counts. The id comes up again here, and after the second deletion the list holds it
    // once, not twice.
    const int added = objects->OnAdd();
    objects->DeleteSelected({added});
    EXPECT_EQ(objects->DeletedIds(), (std::vector<std::string>{"Component0"}));
}

TEST_F(ObjectsTest, IdAndClassNameEditsAreChecked)
{
    Load(R"(<Component type="JavaScript" id="Button" classname="lumetra.Button"/>)"
         R"(<Component type="JavaScript" id="Edit" classname="lumetra.Edit"/>)");
    struct Case {
        int column;
        const char* text;
        bool accepted;
        const char* cell;
        std::vector<Message> messages;
    };
    // The cases run on the same row, so the accepted edit stands last. Duplicates are found
    // without regard to case and raise an error; blank text, including spaces alone, raises a
    // warning. A refused edit leaves the cell at its stored value.
    const std::vector<Case> cases = {
        {CQDTDObjects::kId, "EDIT", false, "Button", {{16508, "This object ID is already exist.\n\"EDIT\"", "Error"}}},
        {CQDTDObjects::kId, "  ", false, "Button", {{16509, "Object ID is empty. Enter ID.", "Warning"}}},
        {CQDTDObjects::kClassName, "LUMETRA.EDIT", false, "lumetra.Button",
         {{16508, "This object ClassName is already exist.\n\"LUMETRA.EDIT\"", "Error"}}},
        {CQDTDObjects::kClassName, "", false, "lumetra.Button",
         {{16509, "Object ClassName is empty. Enter ClassName.", "Warning"}}},
        {CQDTDObjects::kId, "Grid", true, "Grid", {}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_EQ(objects->OnCellEdited(0, c.column, c.text), c.accepted) << c.text;
        EXPECT_EQ(objects->Rows()[0].cells[c.column], c.cell) << c.text;
        EXPECT_EQ(host.messages, c.messages) << c.text;
    }
    // The new id's ComponentInfo: sizes and an empty image as 18.
    EXPECT_EQ(Cells(0), (std::vector<std::string>{"JavaScript", "Grid", "lumetra.Button", "18", "270", "180"}));
    // An id without ComponentInfo clears the sizes left by Grid and keeps 18 as the image, so no
    // values of the former id linger.
    ASSERT_TRUE(objects->OnCellEdited(0, CQDTDObjects::kId, "Other"));
    EXPECT_EQ(Cells(0), (std::vector<std::string>{"JavaScript", "Other", "lumetra.Button", "18", "", ""}));
}

TEST_F(ObjectsTest, SizeCellsKeepTheirLeadingNumber)
{
    struct Case {
        const char* text;
        const char* stored;
    };
    // Text is cut after its leading number and becomes "0" when there is none. Fractions, a minus
    // sign and a leading blank are accepted, the blank being dropped.
    for (const Case& c : std::vector<Case>{{"12abc", "12"}, {"abc", "0"}, {"12.5", "12.5"}, {"", "0"},
                                           {" 7", "7"}, {"-3", "-3"}})
        EXPECT_EQ(CQDTDObjects::SizeText(c.text), c.stored) << c.text;
    Load(R"(<Component type="JavaScript" id="Button" classname="B"/><Component type="JavaScript" id="P" classname="P"/>)");
    EXPECT_TRUE(objects->OnCellEdited(0, CQDTDObjects::kWidth, "12abc"));
    EXPECT_EQ(objects->Rows()[0].cells[CQDTDObjects::kWidth], "12");
    // The size columns of such a row are locked, so the edit is refused without a message, as the
    // final check confirms.
    EXPECT_FALSE(objects->OnCellEdited(1, CQDTDObjects::kWidth, "12")) << "no ComponentInfo, JavaScript";
    objects->EnableEdit(false);
    EXPECT_FALSE(objects->OnCellEdited(0, CQDTDObjects::kId, "Other"));
    EXPECT_EQ(objects->Rows()[0].cells[CQDTDObjects::kId], "Button");
    EXPECT_EQ(objects->OnAdd(), -1);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace typedef_test

namespace typedef_test {
namespace {

// Adds the apply step to the same rows. The host's event list gives the order in which engine,
// toolbox, tree and forms are told, which the tests compare in full because later steps build on
// earlier ones.
class ApplyObjectsTest : public ObjectsTest {
protected:
    int Apply()
    {
        // Cleared first, so the list shows the renames of the latest apply and not those of
        // earlier ones.
        renames.clear();
        return objects->ApplyObjects(Components(), [this](const std::string& from, const std::string& to) {
            renames.push_back(from + ">" + to);
        });
    }
    // Looked up afresh on each call, so the node belongs to the document as last loaded.
    Cy_XmlNode Components() const { return Cy_XmlNode(Cy_XmlNode(document.GetRootNode()).GetChild("Components", 0)); }
    std::string ComponentsText() const
    {
        Cy_XString text;
        Components().SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    std::vector<std::string> renames;
};

TEST_F(ApplyObjectsTest, RenamedIdReachesEngineToolboxAndTree)
{
    Load(R"(<Component type="JavaScript" id="Button" classname="lumetra.Button"/>)"
         R"(<Component type="JavaScript" id="Edit" classname="lumetra.Edit"/>)");
    host.toolbox = {"Button", "Edit"};
    ASSERT_TRUE(objects->OnCellEdited(0, CQDTDObjects::kId, "MyButton"));
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(renames, (std::vector<std::string>{"Button>MyButton"}));
    // The engine drops the old id before it gets the new one, and the forms are reloaded last
    // under the old id, which is the name they still use.
    EXPECT_EQ(host.events, (std::vector<std::string>{"engine delete Button", "engine add MyButton",
                                                     "toolbox rename Button MyButton", "tree rename Button MyButton",
                                                     "reload forms Button"}));
    // The element is changed in place: it keeps its position before Edit and its class name.
    EXPECT_EQ(ComponentsText(), R"(<Components><Component type="JavaScript" id="MyButton" classname="lumetra.Button"/>)"
                                R"(<Component type="JavaScript" id="Edit" classname="lumetra.Edit"/></Components>)");
    // A rename is settled by the first apply; a second one finds the row equal to what is stored
    // and tells nobody.
    host.events.clear();
    EXPECT_EQ(Apply(), 0) << "nothing left to apply";
    EXPECT_TRUE(host.events.empty());
}

TEST_F(ApplyObjectsTest, AddedRowsAreAppendedWithTheirToolboxImage)
{
    Load(R"(<Component type="JavaScript" id="Edit" classname="lumetra.Edit"/>)");
    struct Added {
        const char* type;
        const char* id;
    };
    // The toolbox image depends on the row: Button has 2 from its ComponentInfo, the Composite
    // gets 56, and Plain falls back to 18. The Protocol row goes to the engine and the tree but
    // gets no toolbox item.
    for (const Added& a : std::vector<Added>{{"JavaScript", "Button"}, {"Composite", "Box"}, {"Protocol", "Http"},
                                             {"JavaScript", "Plain"}}) {
        const int row = objects->OnAdd();
        // The type is set while the row still has its proposed id; the class names count up from
        // ClassName0 because each earlier row keeps the one it was given.
        ASSERT_TRUE(objects->OnCellEdited(row, CQDTDObjects::kType, a.type));
        ASSERT_TRUE(objects->OnCellEdited(row, CQDTDObjects::kId, a.id));
    }
    host.events.clear();
    // Answers 0 although four components were added, unlike a rename or a deletion, which answer
    // 1.
    EXPECT_EQ(Apply(), 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "engine add Button", "toolbox add Button ClassName0 JavaScript 2", "tree add Button",
                               "engine add Box", "toolbox add Box ClassName1 Composite 56", "tree add Box",
                               "engine add Http", "tree add Http",
                               "engine add Plain", "toolbox add Plain ClassName3 JavaScript 18", "tree add Plain"}));
    // The document gets type, id and class name; the image and sizes are not component attributes
    // and do not appear.
    EXPECT_EQ(ComponentsText(),
              R"(<Components><Component type="JavaScript" id="Edit" classname="lumetra.Edit"/>)"
              R"(<Component type="JavaScript" id="Button" classname="ClassName0"/>)"
              R"(<Component type="Composite" id="Box" classname="ClassName1"/>)"
              R"(<Component type="Protocol" id="Http" classname="ClassName2"/>)"
              R"(<Component type="JavaScript" id="Plain" classname="ClassName3"/></Components>)");
}

TEST_F(ApplyObjectsTest, DeletedIdsUsedByFormsGoThroughTheConfirmation)
{
    const std::string components = R"(<Component type="JavaScript" id="Chart" classname="C"/>)"
                                   R"(<Component type="Script" id="Mine" classname="M" module="objects/mine.jfdl"/>)"
                                   R"(<Component type="JavaScript" id="Tab" classname="T"/>)";
    // Mine is used by no form, so it is missing from the confirmation list, yet it still waits for
    // the answer with the others.
    host.formUses = {{"Chart", {"/p/forms/list.jfdl"}}, {"Tab", {"/p/forms/a.jfdl", "/p/forms/b.jfdl"}}};
    // In the order deleted: the rows go from the highest.
    const std::vector<std::pair<std::string, std::vector<std::string>>> uses = {
        {"Tab", {"/p/forms/a.jfdl", "/p/forms/b.jfdl"}}, {"Chart", {"/p/forms/list.jfdl"}}};

    // Cancel: nothing deleted, the ids stay for the next OK.
    Load(components);
    host.toolbox = {"Chart", "Mine", "Tab"};
    // Selected from the lowest, removed from the highest: the pending list reads Tab, Mine, Chart,
    // so the indexes of the rows still to go stay valid.
    objects->DeleteSelected({0, 1, 2});
    host.confirmAnswer = false;
    EXPECT_EQ(Apply(), 0);
    // The question comes before any deletion reaches the engine, toolbox or tree, so Cancel has
    // nothing to undo.
    EXPECT_EQ(host.events, (std::vector<std::string>{"confirm"}));
    EXPECT_EQ(host.confirmed, uses);
    EXPECT_EQ(objects->DeletedIds(), (std::vector<std::string>{"Tab", "Mine", "Chart"}));

    // OK with Tab unticked: Tab stays, the rest goes.
    host.events.clear();
    host.confirmAnswer = true;
    // The same pending deletions are asked about again, this time with one of them taken out by
    // the user.
    host.untick = {"Tab"};
    EXPECT_EQ(Apply(), 1);
    // Mine has a module, which is unregistered before the engine drops the component; Chart has
    // none. The forms are reloaded once at the end, for both ids together.
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "confirm", "unregister objects/mine.jfdl", "engine delete Mine", "toolbox remove Mine",
                               "tree delete Mine", "engine delete Chart", "toolbox remove Chart", "tree delete Chart",
                               "reload forms Mine Chart"}));
    EXPECT_EQ(ComponentsText(), R"(<Components><Component type="JavaScript" id="Tab" classname="T"/></Components>)");
    // Tab leaves the list as well although it was kept, so a later apply does not ask about it
    // again.
    EXPECT_TRUE(objects->DeletedIds().empty());
}

// A row added before a cancelled confirmation is appended once, not again
// by the OK that follows.
TEST_F(ApplyObjectsTest, AddedRowSurvivesACancelledConfirmationOnce)
{
    Load(R"(<Component type="JavaScript" id="Chart" classname="C"/>)");
    host.formUses = {{"Chart", {"/p/forms/list.jfdl"}}};
    objects->DeleteSelected({0});
    objects->OnAdd();
    host.confirmAnswer = false;
    // The added row is not what the question is about, but Cancel still gives 0 because nothing
    // was renamed or deleted.
    EXPECT_EQ(Apply(), 0);
    host.confirmAnswer = true;
    Apply();
    // Chart is gone and Component0 appears one time, so the row counted as stored after whichever
    // apply appended it.
    EXPECT_EQ(ComponentsText(),
              R"(<Components><Component type="JavaScript" id="Component0" classname="ClassName0"/></Components>)");
}

// A rename made before a cancelled confirmation still asks for the bars
// to be rebuilt, or the toolbox would keep the old id.
TEST_F(ApplyObjectsTest, RenameBeforeACancelledConfirmationStillCounts)
{
    Load(R"(<Component type="JavaScript" id="Tab" classname="T"/><Component type="JavaScript" id="Chart" )"
         R"(classname="C"/>)");
    host.toolbox = {"Tab", "Chart"};
    host.formUses = {{"Chart", {"/p/forms/list.jfdl"}}};
    ASSERT_TRUE(objects->OnCellEdited(0, CQDTDObjects::kId, "MyTab"));
    objects->DeleteSelected({1});
    host.confirmAnswer = false;
    // Answers 1 in spite of the Cancel, because the rename had already been carried out when the
    // question came.
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(objects->DeletedIds(), std::vector<std::string>{"Chart"});
    // The toolbox shows both halves: MyTab is in place of Tab, and Chart is still there because
    // its deletion is pending.
    EXPECT_EQ(host.toolbox, (std::vector<std::string>{"MyTab", "Chart"}));
}

TEST_F(ApplyObjectsTest, ComponentInfoGoesToTheProjectFileOnlyWhereItDiffers)
{
    Cy_XmlDoc project;
    const std::string text = R"(<Project><ComponentInfoGroup><ComponentInfo name="button" defaultwidth="1" )"
                             R"(defaultheight="1" image="2"/></ComponentInfoGroup></Project>)";
    ASSERT_TRUE(project.LoadXML(text.c_str(), static_cast<int>(text.size())));
    host.projectRoot = Cy_XmlNode(project.GetRootNode());
    // The values a component has without the project file. Grid's row equals its entry here and is
    // not written; Button and Http have none, and Edit is about to differ.
    host.configInfos = {{"Grid", {"270", "180", "1"}}, {"Edit", {"140", "20", "3"}}};
    host.componentInfos = {{"Button", {"1", "1", "2"}}, {"Grid", {"270", "180", "1"}}, {"Edit", {"140", "20", "3"}}};
    Load(R"(<Component type="JavaScript" id="Button" classname="B"/><Component type="JavaScript" id="Grid" classname="G"/>)"
         R"(<Component type="JavaScript" id="Edit" classname="E"/><Component type="Protocol" id="Http" classname="H"/>)");
    ASSERT_TRUE(objects->OnCellEdited(0, CQDTDObjects::kWidth, "120"));
    ASSERT_TRUE(objects->OnCellEdited(2, CQDTDObjects::kImage, "7"));
    host.events.clear();
    // Edit gets a new entry because its image went from 3 to 7, and it is the one row whose
    // toolbox image changes. Button's entry is found in spite of its lower-case name, which is
    // kept, and just the width moves from 1 to 120. Http has no defaults to match, so it is
    // written with empty sizes and image 18.
    EXPECT_EQ(objects->ApplyComponentInfo(), 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"toolbox image Edit 7", "save project"}));
    Cy_XString saved;
    host.projectRoot.SaveXML_NODECL(saved, 0);
    EXPECT_STREQ(saved.GetString(),
                 R"(<Project><ComponentInfoGroup>)"
                 R"(<ComponentInfo name="button" defaultwidth="120" defaultheight="1" image="2"/>)"
                 R"(<ComponentInfo name="Edit" defaultwidth="140" defaultheight="20" image="7"/>)"
                 R"(<ComponentInfo name="Http" defaultwidth="" defaultheight="" image="18"/>)"
                 R"(</ComponentInfoGroup></Project>)");

    // Without a group one is appended; without a project nothing happens.
    Cy_XmlDoc bare;
    ASSERT_TRUE(bare.LoadXML("<Project/>", 10));
    host.projectRoot = Cy_XmlNode(bare.GetRootNode());
    Load(R"(<Component type="Bin" id="Mine" classname="M"/>)");
    // Answers 0 although an entry is written: no row was edited, and Mine merely lacks defaults to
    // compare with.
    EXPECT_EQ(objects->ApplyComponentInfo(), 0);
    Cy_XString savedBare;
    host.projectRoot.SaveXML_NODECL(savedBare, 0);
    EXPECT_STREQ(savedBare.GetString(), R"(<Project><ComponentInfoGroup><ComponentInfo name="Mine" defaultwidth="" )"
                                    R"(defaultheight="" image="18"/></ComponentInfoGroup></Project>)");
    // A null root stands for having no project open; the apply then neither saves nor tells the
    // toolbox.
    host.projectRoot = Cy_XmlNode();
    host.events.clear();
    EXPECT_EQ(objects->ApplyComponentInfo(), 0);
    EXPECT_TRUE(host.events.empty());
}

}  // namespace
}  // namespace typedef_test
