// The project environment file: its name from the project path, the new
// document and the one read back, the default and per-form position
// units, guide lines, renamed and pruned form entries, the specified
// services, named options, the file of another project whose path lost the
// same characters, and a failed save.
#include "lumide/project/CQDOptionsFileItem.h"

#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace project_environment_test {

using model_test_support::ModelTest;

// Drives one options item through opening, editing, saving and reading back the environment file
// kept under the data folder. SetUp only gives the item its project path; a test then opens the
// document itself, often after writing a file of its own for the open to find. The setters change
// the document in memory, and the file is compared only after SaveProjectEnvironment or
// SaveAndClose. Units are compared as six digits, where 1 is written as "px" and 0 as "%".
class ProjectEnvironmentTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_item = new CQDOptionsFileItem;
        // The file name comes from this path, so it must agree with the name built in EnvPath and
        // with the projectpath attribute in the expected documents.
        m_item->SetProjectPath(Cy_XString("/home/u/Shop/Shop.jprj"));
    }
    void TearDown() override
    {
        // Close comes before the reference is dropped and before the base fixture is taken down,
        // also for a test that never opened a document or has already closed it.
        m_item->Close();
        m_item = nullptr;
        ModelTest::TearDown();
    }
    std::string EnvPath() const { return Path("ProjectEnvironment/homeuShopShop"); }
    _ST_POSITIONUNIT Form(const char* service, const char* form)
    {
        // Zeroed first, so a call that filled nothing in would show as "000000", which differs
        // from the default "010101".
        _ST_POSITIONUNIT units{};
        m_item->GetFormPositionUnits(&units, Cy_XString(service), Cy_XString(form));
        return units;
    }
    static std::string Units(const _ST_POSITIONUNIT& u)
    {
        // The digits run left, top, width, height, right, bottom. The default "010101" thus means
        // "%" for left, width and right and "px" for top, height and bottom.
        return std::to_string(u.left) + std::to_string(u.top) + std::to_string(u.width) + std::to_string(u.height) +
               std::to_string(u.right) + std::to_string(u.bottom);
    }
    Cy_ObjectPtrT<CQDOptionsFileItem> m_item;
};

TEST_F(ProjectEnvironmentTest, FileNameDropsTheListedCharacters)
{
    struct Row {
        const char* project;
        const char* name;
    } rows[] = {
        {"/home/u/Shop/Shop.jprj", "homeuShopShop"},
        {"C:\\Work\\Shop\\Shop.jprj", "CWorkShopShop"},
        {"/a-b/c.d/e", "abc"},  // a dot in a folder and none in the name
        {"/x\t;'*?\"<>|!@#$%^&()+=~y/p.jprj", "xyp"},
    };
    // The name is cut at the last dot of the whole path before the characters are dropped.
    // "/a-b/c.d/e" is therefore cut to "/a-b/c" and gives "abc", losing the "e" too.
    for (const Row& row : rows)
        EXPECT_EQ(Path(std::string("ProjectEnvironment/") + row.name),
                  GetProjectEnvironmentPath(Cy_XString(row.project)).GetString())
            << row.project;
    EXPECT_TRUE(GetProjectEnvironmentPath(Cy_XString()).IsEmpty());
    // Cleared after the table, whose rows need the folder. With no data folder there is no path
    // even for a named project, and the open below returns 0.
    lumide::IdeState::Get().dataFolder = "";
    EXPECT_TRUE(GetProjectEnvironmentPath(Cy_XString("/a/b.jprj")).IsEmpty());
    EXPECT_EQ(0, m_item->OpenProjectEnvironment());
}

TEST_F(ProjectEnvironmentTest, NewDocumentWithDefaultUnits)
{
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    EXPECT_EQ("010101", Units(m_item->GetPositionUnits()));
    m_item->SetPositionUnits(1, 0, 1, 1, 0, 0);
    ASSERT_EQ(1, m_item->SaveProjectEnvironment());
    EXPECT_EQ(Saved("<ProjectEnvironment version=\"1.0\" projectpath=\"/home/u/Shop/Shop.jprj\">\n"
                    "  <Options left=\"px\" top=\"%\" width=\"px\" height=\"px\" right=\"%\" bottom=\"%\"/>\n"
                    "</ProjectEnvironment>\n"),
              Read(EnvPath()));
    // Closing drops the document in memory, so the units checked next come from the saved file and
    // not from the earlier setter.
    m_item->Close();
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    EXPECT_EQ("101100", Units(m_item->GetPositionUnits()));
}

TEST_F(ProjectEnvironmentTest, UnitsReadFromAnyRoot)
{
    struct Row {
        const char* options;
        const char* units;
    } rows[] = {
        {"", "010101"},
        {"<Options/>", "010101"},
        {"<Options left=\"\" top=\"\" width=\"x\" height=\"%\" right=\"px\" bottom=\"PX\"/>", "011011"},
        {"<Options left=\"%\" top=\"%\" width=\"%\" height=\"%\" right=\"%\" bottom=\"%\"/>", "000000"},
    };
    for (const Row& row : rows) {
        // The root's name and version are not checked. An absent or empty attribute keeps its own
        // default, "%" gives 0 and other text gives 1: in the third row the empty left and top
        // stay 0 and 1, while width "x" becomes 1 against its default of 0.
        Write("ProjectEnvironment/homeuShopShop", std::string("<Env version=\"9\">") + row.options + "</Env>");
        ASSERT_EQ(1, m_item->OpenProjectEnvironment());
        EXPECT_EQ(row.units, Units(m_item->GetPositionUnits())) << row.options;
    }
}

TEST_F(ProjectEnvironmentTest, AnotherProjectsFileIsNotUsed)
{
    // "/home/u/Sh-op/Shop.jprj" loses its "-" and names the same file.
    Write("ProjectEnvironment/homeuShopShop",
          "<ProjectEnvironment version=\"1.0\" projectpath=\"/home/u/Sh-op/Shop.jprj\"><Options baselibpath=\"/lib\"/>"
          "</ProjectEnvironment>");
    // The open still succeeds when the stored projectpath names another project; it starts from a
    // document without that project's options, so the lookup falls back to "none".
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    Cy_XString value;
    ASSERT_EQ(1, GetFileItemOption(m_item.Get(), Cy_XString("baselibpath"), &value, Cy_XString("none")));
    EXPECT_STREQ("none", value.GetString());
    // Its own file, and one written before the path was kept, are used.
    for (const char* root : {"<ProjectEnvironment projectpath=\"/home/u/Shop/Shop.jprj\">", "<ProjectEnvironment>"}) {
        Write("ProjectEnvironment/homeuShopShop",
              std::string(root) + "<Options baselibpath=\"/lib\"/></ProjectEnvironment>");
        ASSERT_EQ(1, m_item->OpenProjectEnvironment());
        ASSERT_EQ(1, GetFileItemOption(m_item.Get(), Cy_XString("baselibpath"), &value, Cy_XString("none")));
        EXPECT_STREQ("/lib", value.GetString()) << root;
    }
}

TEST_F(ProjectEnvironmentTest, FormEntries)
{
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    const char* form = "/home/u/Shop/Base/a.jfdl";
    // Without an entry of its own a form takes the project's default units.
    EXPECT_EQ("010101", Units(Form("Base", form)));
    m_item->SetFormPositionUnits({1, 1, 0, 0, 1, 1}, Cy_XString("Base"), Cy_XString(form));
    EXPECT_EQ("110011", Units(Form("Base", form)));
    // Entries are kept by service and form path together, so the same path under "Other" still
    // reads the default. The saved text below has no "Other" service, so asking created none.
    EXPECT_EQ("010101", Units(Form("Other", form)));

    m_item->SetGuideline(Cy_XString("Base"), Cy_XString(form), true, Cy_XString("10,20"));
    m_item->SetGuideline(Cy_XString("Base"), Cy_XString(form), false, Cy_XString("5"));
    // Empty text removes a guide line: the "5" just set is missing from the saved entry, while the
    // one set with true stays as guidelineH.
    m_item->SetGuideline(Cy_XString("Base"), Cy_XString(form), false, Cy_XString());
    m_item->SetGuideline(Cy_XString("Base"), Cy_XString("/none.jfdl"), true, Cy_XString());  // creates nothing
    Cy_XString line;
    EXPECT_EQ(1, m_item->GetGuideline(Cy_XString("Base"), Cy_XString(form), true, &line));
    EXPECT_STREQ("10,20", line.GetString());

    // Only the file name is given. The entry's url becomes /home/u/Shop/Base/b.jfdl in the same
    // folder, and its units and guide line move with it.
    m_item->SetFormFileName(Cy_XString("Base"), Cy_XString(form), Cy_XString("b.jfdl"));
    m_item->SetFormPositionUnits({0, 0, 0, 0, 0, 0}, Cy_XString("Base"), Cy_XString("/home/u/Shop/Base/c.jfdl"));
    m_item->SetFormPositionUnits({0, 0, 0, 0, 0, 0}, Cy_XString("Base"), Cy_XString("/home/u/Shop/Base/d.jfdl"));
    // The list names the forms to keep. Of b, c and d only c is dropped here; d is left for the
    // explicit removal that follows, so both ways of losing an entry are covered.
    m_item->PruneServiceForms(Cy_XString("Base"),
                              {Cy_XString("/home/u/Shop/Base/b.jfdl"), Cy_XString("/home/u/Shop/Base/d.jfdl")});
    m_item->RemoveFormEntry(Cy_XString("Base"), Cy_XString("/home/u/Shop/Base/d.jfdl"));
    ASSERT_EQ(1, m_item->SaveProjectEnvironment());
    EXPECT_EQ(Saved("<ProjectEnvironment version=\"1.0\" projectpath=\"/home/u/Shop/Shop.jprj\">\n"
                    "  <Services>\n"
                    "    <Service id=\"Base\">\n"
                    "      <FDL url=\"/home/u/Shop/Base/b.jfdl\" left=\"px\" top=\"px\" width=\"%\" height=\"%\" "
                    "right=\"px\" bottom=\"px\" guidelineH=\"10,20\"/>\n"
                    "    </Service>\n"
                    "  </Services>\n"
                    "</ProjectEnvironment>\n"),
              Read(EnvPath()));
}

TEST_F(ProjectEnvironmentTest, SpecifiedServicesAndNamedOptions)
{
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    // Empty pieces between or after the semicolons are skipped, so this gives two ids. The later
    // call with "Lib" replaces the list and does not add to it.
    m_item->SetSpecifiedServices(Cy_XString("Base;;Lib;"));
    std::vector<Cy_XString> ids;
    m_item->GetSpecifiedServices(&ids);
    ASSERT_EQ(2u, ids.size());
    EXPECT_STREQ("Base", ids[0].GetString());
    EXPECT_STREQ("Lib", ids[1].GetString());
    m_item->SetSpecifiedServices(Cy_XString("Lib"));
    Cy_XString text;
    m_item->GetSpecifiedServicesText(&text);
    EXPECT_STREQ("Lib", text.GetString());

    Cy_XString value;
    // A missing option still returns 1 and hands back the given default; 0 is kept for an item
    // without a document, as at the end of this test.
    ASSERT_EQ(1, GetFileItemOption(m_item.Get(), Cy_XString("deploypath"), &value, Cy_XString("/d")));
    EXPECT_STREQ("/d", value.GetString());
    ASSERT_EQ(1, SetFileItemOption(m_item.Get(), Cy_XString("deploypath"), Cy_XString("/deploy")));
    ASSERT_EQ(1, GetFileItemOption(m_item.Get(), Cy_XString("deploypath"), &value, Cy_XString("/d")));
    EXPECT_STREQ("/deploy", value.GetString());
    // The flag asks for the node to be created when it is missing; with false a missing node gives
    // null.
    EXPECT_NE(nullptr, m_item->GetArchiveTargetPathsNode(true));
    EXPECT_EQ(nullptr, m_item->GetArchiveOutputPathsNode(false));

    Cy_ObjectPtrT<CTiFileItem> empty(new CTiFileItem);
    EXPECT_EQ(0, GetFileItemOption(empty.Get(), Cy_XString("a"), &value, Cy_XString()));
    EXPECT_EQ(0, SetFileItemOption(empty.Get(), Cy_XString("a"), Cy_XString()));
}

TEST_F(ProjectEnvironmentTest, AFailedSaveIsReportedAndTheOldFileStays)
{
    std::string old = "<ProjectEnvironment version=\"1.0\"><Options baselibpath=\"/lib\"/></ProjectEnvironment>";
    Write("ProjectEnvironment/homeuShopShop", old);
    ASSERT_EQ(1, m_item->OpenProjectEnvironment());
    // The long value makes the new document far larger than the 100 bytes allowed below, so the
    // write has to fail partway.
    SetFileItemOption(m_item.Get(), Cy_XString("baselibpath"), Cy_XString(std::string(4000, 'x').c_str()));
    int saved = 1;
    // SaveAndClose reports the failure by returning 0, yet still closes: the document is null
    // afterwards and the unsaved option is gone with it. Starting saved at 1 keeps an unset result
    // from passing as that failure.
    model_test_support::WithWritesCapped(100, [&] { saved = m_item->SaveAndClose(); });
    EXPECT_EQ(0, saved);
    EXPECT_EQ(old, Read(EnvPath()));
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ("Fail to save file : \"" + EnvPath() + "\"", m_output.lines[0].text);
    EXPECT_EQ(nullptr, m_item->GetDocument());
}

} // namespace project_environment_test
