// The upgrades of application definitions and forms: the steps on their
// own (grouped layouts, cleaned attributes, an application without a
// layout), then opened forms and applications through the prompt, the
// backup and the lines of the output pane.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/project/model/tree/CQDTreeModel.h"
#include "tests/ModelTestSupport.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace adl_fdl_upgrade_test {

using namespace lumide::project;

// The element text of a document, as libxml2 writes it without the
// declaration.
std::string TextOf(xmlNode* element)
{
    // The content belongs to the buffer, so it is copied into the string before the buffer is
    // freed. The last two arguments of xmlNodeDump ask for no indentation, which lets the tests
    // compare the text with what they parsed, character by character.
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, element->doc, element, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// Owns the parsed document and frees it at the end of the scope, so nodes taken from Root() must
// not outlive it. Do not copy one, as both copies would free the same document. Text that does not
// parse leaves doc null, and Root() is then null too.
struct Document {
    explicit Document(const char* text) : doc(xmlReadMemory(text, int(std::strlen(text)), "x.xml", nullptr, 0)) {}
    ~Document() { xmlFreeDoc(doc); }
    xmlNode* Root() const { return xmlDocGetRootElement(doc); }
    xmlDoc* doc;
};

TEST(ProjectFormSteps, LayoutsGroupedInOrderOnceBelow14)
{
    // The two Layouts directly in the Form, n=1 and n=2, are gathered in a new group at the place
    // of the first, though other elements stand between them. The Layouts element already there is
    // left as it is and not merged. Div gets a group of its own.
    Document form("<FDL version=\"1.1\"><Form><Layout n=\"1\"/><Div><Layout n=\"a\"/><B/><Layout n=\"b\"/></Div>"
                  "<Layouts><Layout n=\"kept\"/></Layouts><Layout n=\"2\"/></Form></FDL>");
    EXPECT_EQ(GroupFormLayouts(form.Root()), 1);
    EXPECT_EQ(TextOf(form.Root()),
              "<FDL version=\"1.4\"><Form><Layouts><Layout n=\"1\"/><Layout n=\"2\"/></Layouts>"
              "<Div><Layouts><Layout n=\"a\"/><Layout n=\"b\"/></Layouts><B/></Div>"
              "<Layouts><Layout n=\"kept\"/></Layouts></Form></FDL>");
    EXPECT_EQ(GroupFormLayouts(form.Root()), 0);  // 1.4 now

    Document current("<FDL version=\"1.4\"><Form><Layout/></Form></FDL>");
    EXPECT_EQ(GroupFormLayouts(current.Root()), 0);
    EXPECT_EQ(TextOf(current.Root()), "<FDL version=\"1.4\"><Form><Layout/></Form></FDL>");
}

TEST(ProjectFormSteps, PositionsOfEveryElementBelow15)
{
    // The old position lists left, top, right and bottom, so 10 20 40 60 becomes left 10, top 20,
    // width 40-10=30 and height 60-20=40. The expected Button has also lost anchor and
    // positiontype, and position2 must be gone from the Div.
    Document form("<FDL version=\"1.4\"><Form position=\"absolute 0 0 100 50\"><Div position2=\"x\">"
                  "<Button position=\"absolute 10 20 40 60\" anchor=\"left\" positiontype=\"1\"/></Div></Form></FDL>");
    EXPECT_EQ(MigrateFormPositions(form.Root()), 1);
    std::string text = TextOf(form.Root());
    EXPECT_NE(text.find("<FDL version=\"1.5\">"), std::string::npos);
    EXPECT_NE(text.find("<Button position=\"absolute\" left=\"10\" top=\"20\" width=\"30\" height=\"40\"/>"),
              std::string::npos) << text;
    EXPECT_EQ(text.find("position2"), std::string::npos);
    // The first call has raised the version to 1.5, so a second one finds nothing to do and
    // answers 0.
    EXPECT_EQ(MigrateFormPositions(form.Root()), 0);
}

TEST(ProjectFormSteps, ApplicationWithoutLayoutIsMarkedButUnchanged)
{
    struct Case {
        const char* adl;
        // The answer tells whether a position was converted, not whether the document was touched:
        // the first two cases answer 0 although their version becomes 1.2.
        int changed;
        const char* after;
    };
    // A missing version counts as an old one. At 1.2 even an old style position stays, because the
    // version alone decides whether the step runs.
    const Case kCases[] = {
        {"<ADL><Application/></ADL>", 0, "<ADL version=\"1.2\"><Application/></ADL>"},
        // Only left, top, width and height: nothing to convert.
        {"<ADL version=\"1.0\"><Application><Layout><MainFrame left=\"0\" top=\"0\" width=\"10\" height=\"5\"/>"
         "</Layout></Application></ADL>",
         0,
         "<ADL version=\"1.2\"><Application><Layout><MainFrame left=\"0\" top=\"0\" width=\"10\" height=\"5\"/>"
         "</Layout></Application></ADL>"},
        {"<ADL version=\"1.1\"><Application><Layout><MainFrame position=\"absolute 0 0 10 5\"/></Layout></Application></ADL>",
         1,
         "<ADL version=\"1.2\"><Application><Layout><MainFrame position=\"absolute\" left=\"0\" top=\"0\" width=\"10\" "
         "height=\"5\"/></Layout></Application></ADL>"},
        {"<ADL version=\"1.2\"><Application><Layout><MainFrame position=\"absolute 0 0 10 5\"/></Layout></Application></ADL>",
         0,
         "<ADL version=\"1.2\"><Application><Layout><MainFrame position=\"absolute 0 0 10 5\"/></Layout></Application></ADL>"},
        {"<ADL version=\"1.0\"/>", 0, "<ADL version=\"1.0\"/>"},  // no Application: left alone
    };
    for (const Case& c : kCases) {
        Document adl(c.adl);
        EXPECT_EQ(MigrateApplicationPositions(adl.Root()), c.changed) << c.adl;
        EXPECT_EQ(TextOf(adl.Root()), c.after);
    }
}

class ProjectFormUpgrade : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Boxes and headless services keep their state outside the fixture, so both are reset
        // before a test; the boxes are reset again afterwards, so that an unused answer cannot
        // reach the next test.
        plat::headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
    }
    void TearDown() override
    {
        tree.DeleteAllItems();
        TiBoxAnswer::ResetBoxes();
        ModelTest::TearDown();
    }
    // Opens the file as an item of the tree whose node is `element` (the
    // Form or Application below the root).
    CTiFileItem* OpenItem(const std::string& path, int type, const char* element)
    {
        auto* item = new CTiFileItem(nullptr, &tree, nullptr, "item", type, nullptr, nullptr, 0);
        EXPECT_EQ(item->Open(path.c_str(), 0), 1);
        tree.InsertItem("item", type, nullptr, 0, nullptr, TVI_LAST, item);
        // Runs after Open, which provides the document and sets the node to its root. If no child
        // has the given name the node stays there, which ItemsOfAnotherKindAreRefused uses to get
        // an item that is neither a form nor an application.
        for (xmlNode* child = item->GetNode()->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), element) == 0)
                item->SetNode(child);
        return item;
    }
    static std::string Prompt(const std::string& path)
    {
        return "'lumetra razori14' use the new version of 14. Do you want to save as new version?\n\"" + path +
               "\"\n(Warning : New version is not compatible with previous versions.)";
    }

    CQDTreeModel tree;
};

// Version 1.1 is below both 1.4 and 1.5, so the grouping of layouts and the conversion of
// positions both apply. The empty cachelevel and version attributes are there for
// CleanFormAttributes; the upgrade itself keeps them.
constexpr const char* kOldForm = "<FDL version=\"1.1\"><Form id=\"f\" cachelevel=\"\" version=\"\">"
                                 "<Button id=\"b\" position=\"absolute 1 2 11 12\"><Layout/></Button></Form></FDL>";

TEST_F(ProjectFormUpgrade, NoLeavesTheFormAloneAndMarksTheItem)
{
    std::string path = Write("Base/a.jfdl", kOldForm);
    CTiFileItem* item = OpenItem(path, 38, "Form");
    // The answer is laid down before the call, because the box opens and closes inside
    // UpgradeFormItem.
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(UpgradeFormItem(item), 0);
    // The flag lets later code tell a refusal by the user from other failures, which also answer
    // 0.
    EXPECT_EQ(item->m_flag2, kFileItemUpgradeRefused);
    EXPECT_FALSE(Exists(path + ".xbak"));
    EXPECT_EQ(Read(path), kOldForm);
    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    std::string prompt = Prompt(path);
    // Widening char by char is right only for ASCII, so this comparison also needs the temporary
    // folder's path to be ASCII.
    EXPECT_EQ(shown[0].text, std::u16string(prompt.begin(), prompt.end()));
    EXPECT_EQ(shown[0].caption, u"Warning");
    // The user reads why the form stays closed.
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].text,
              "Not opened: \"" + path + "\" is of version 1.1, older than 1.5, and its conversion was refused");
    EXPECT_EQ(m_output.lines[0].kind, 0);
}

TEST_F(ProjectFormUpgrade, YesBacksUpConvertsSavesAndReports)
{
    std::string path = Write("Base/a.jfdl", kOldForm);
    CTiFileItem* item = OpenItem(path, 38, "Form");
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeFormItem(item), 1);
    // The backup holds the bytes from before the conversion, so it must be taken before the form
    // is saved.
    EXPECT_EQ(Read(path + ".xbak"), kOldForm);
    // Position 1 2 11 12 becomes left 1, top 2, width 11-1=10 and height 12-2=10, and the Layout
    // inside the Button gets its group. The file is saved with indentation although the source had
    // none.
    EXPECT_EQ(Read(path), Saved("<FDL version=\"1.5\">\n  <Form id=\"f\" cachelevel=\"\" version=\"\">\n"
                                "    <Button id=\"b\" position=\"absolute\" left=\"1\" top=\"2\" width=\"10\" "
                                "height=\"10\">\n      <Layouts>\n        <Layout/>\n      </Layouts>\n"
                                "    </Button>\n  </Form>\n</FDL>\n"));
    // The lines follow the order of the work, backup first and conversion second. Both are of kind
    // 2, while refusals and failures are reported with kind 0.
    ASSERT_EQ(m_output.lines.size(), 2u);
    EXPECT_EQ(m_output.lines[0].text, "Save a backup copy of the previous version : \"" + path + ".xbak\"");
    EXPECT_EQ(m_output.lines[0].kind, 2);
    EXPECT_EQ(m_output.lines[1].text, "'lumetra razori 14' found the FDL of the previous version and replaced them "
                                      "with the new format automatically : \"" + path + "\"");
    EXPECT_EQ(m_output.lines[1].kind, 2);

    // Current now: nothing asked, nothing written.
    EXPECT_EQ(UpgradeFormItem(item), 1);
    // Still the one box from the first call: a current form answers 1 without a prompt.
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);

    // A step of its own, after the upgrade: the first call removes the empty attributes and
    // answers 1, the second finds none and answers 0. The result is read from the document through
    // SaveDOM, not from the file.
    EXPECT_EQ(CleanFormAttributes(item), 1);
    EXPECT_EQ(CleanFormAttributes(item), 0);
    Cy_XString text;
    ASSERT_EQ(SaveDOM(item->GetDocument(), text), 1);
    EXPECT_NE(std::string(text.GetString()).find("<Form id=\"f\">"), std::string::npos);
}

// A backup that cannot be written is reported and nothing is converted
// without it, but the form still opens as it is (a folder the user may
// only read keeps its forms viewable).
TEST_F(ProjectFormUpgrade, AFailedBackupLeavesTheFormAsItIsAndOpen)
{
    std::string path = Write("Base/a.jfdl", kOldForm);
    std::filesystem::create_directory(path + ".xbak");  // no file can take its place
    CTiFileItem* item = OpenItem(path, 38, "Form");
    TiBoxAnswer::AnswerBox(u"&Yes");
    // An answer of 1 means that the form may be opened, not that it was converted. The user did
    // not refuse, so the flag must not be set either.
    EXPECT_EQ(UpgradeFormItem(item), 1);
    EXPECT_NE(item->m_flag2, kFileItemUpgradeRefused);
    EXPECT_EQ(Read(path), kOldForm);
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].text, "Fail to copy file : \"" + path + "\"");
    EXPECT_EQ(m_output.lines[0].kind, 0);
}

TEST_F(ProjectFormUpgrade, A14FormGetsOnlyThePositions)
{
    // The Layout inside B stays without a group, because 1.4 is the version from which grouping is
    // taken as done. The position still changes, with a width of 4-0=4.
    std::string path = Write("Base/b.jfdl", "<FDL version=\"1.4\"><Form><B position=\"absolute 0 0 4 4\"><Layout/></B>"
                                            "</Form></FDL>");
    CTiFileItem* item = OpenItem(path, 38, "Form");
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeFormItem(item), 1);
    std::string text = Read(path);
    EXPECT_NE(text.find("<FDL version=\"1.5\">"), std::string::npos);
    EXPECT_EQ(text.find("<Layouts>"), std::string::npos);  // not grouped
    EXPECT_NE(text.find("width=\"4\""), std::string::npos);
}

TEST_F(ProjectFormUpgrade, ItemsOfAnotherKindAreRefused)
{
    std::string path = Write("Base/c.jfdl", kOldForm);
    CTiFileItem* item = OpenItem(path, 38, "NoSuchChild");  // the node stays the FDL root
    EXPECT_EQ(UpgradeFormItem(item), 0);
    EXPECT_EQ(UpgradeApplicationItem(item), 0);
    EXPECT_EQ(UpgradeFormItem(nullptr), 0);
    // All three calls answered before any prompt, so a wrong item never bothers the user.
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
}

TEST_F(ProjectFormUpgrade, ApplicationItemAndFile)
{
    constexpr const char* kOld = "<ADL version=\"1.0\"><Application><Layout><MainFrame position=\"absolute 0 0 8 6\"/>"
                                 "</Layout></Application></ADL>";
    std::string path = Write("a.jadl", kOld);
    CTiFileItem* item = OpenItem(path, 21, "Application");
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeApplicationItem(item), 1);
    EXPECT_EQ(Read(path + ".xbak"), kOld);
    EXPECT_NE(Read(path).find("<ADL version=\"1.2\">"), std::string::npos);
    // The output lines add up over the whole test: two from this upgrade, and the refusal by path
    // below becomes the third, at index 2.
    ASSERT_EQ(m_output.lines.size(), 2u);
    EXPECT_EQ(m_output.lines[1].text, "'lumetra razori 14' found the ADL of the previous version and replaced them "
                                      "with the new format automatically : \"" + path + "\"");

    // By path: refused, of another root, and a file with nothing to convert.
    std::string other = Write("b.jadl", kOld);
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(UpgradeApplicationFile(other.c_str()), 0);
    EXPECT_EQ(Read(other), kOld);
    ASSERT_EQ(m_output.lines.size(), 3u);
    EXPECT_EQ(m_output.lines[2].text,
              "Not opened: \"" + other + "\" is of version 1.0, older than 1.2, and its conversion was refused");
    // Neither a file with another root nor a missing one asks anything, so no answer is laid down
    // for these two calls.
    EXPECT_EQ(UpgradeApplicationFile(Write("c.jadl", "<Form/>").c_str()), 0);
    EXPECT_EQ(UpgradeApplicationFile(Path("missing.jadl").c_str()), 0);
    std::string plain = Write("d.jadl", "<ADL version=\"1.0\"><Application/></ADL>");
    // The prompt depends on the version alone, so it comes even though this application has no
    // position to convert, and the backup is made before that is known.
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeApplicationFile(plain.c_str()), 1);
    EXPECT_EQ(Read(plain), "<ADL version=\"1.0\"><Application/></ADL>");  // no change: not rewritten
    EXPECT_TRUE(Exists(plain + ".xbak"));
    // Its opening as an item (a project made from it opens it at once)
    // does not ask again; the one after that does.
    const size_t asked = TiBoxAnswer::BoxesShown().size();
    // The path is spelled with ./ here, so the remembered answer has to match the file and not the
    // text of its path.
    EXPECT_EQ(UpgradeApplicationItem(OpenItem(Path("./d.jadl"), 21, "Application")), 1);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), asked);
    // The file on disk still says version 1.0 because it was never rewritten, and the remembered
    // answer has been used up by the opening before. This opening therefore asks again, and No
    // refuses it.
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(UpgradeApplicationItem(OpenItem(plain, 21, "Application")), 0);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), asked + 1);
}

} // namespace adl_fdl_upgrade_test
