// The line-marker file: made when missing, any root accepted with the
// missing elements appended, an unreadable file replaced in memory and
// written at the next save, and a failed save reported.
#include "lumide/options/CQDLineMarkersFileItem.h"

#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace line_markers_test {

using model_test_support::ModelTest;

// Every test gets a new file item, made after the base fixture is set up and closed before that is
// torn down. The path names the file that the item loads from and saves to in the data folder.
class LineMarkersTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_item = new CQDLineMarkersFileItem;
    }
    void TearDown() override
    {
        m_item->Close();
        m_item = nullptr;
        ModelTest::TearDown();
    }
    std::string MarkersPath() const { return Path("lumetra_linemarkers.xml"); }
    Cy_ObjectPtrT<CQDLineMarkersFileItem> m_item;
};

TEST_F(LineMarkersTest, MissingOrUnreadableFilesStartANewDocument)
{
    // The null stands for no file at all. Its cast gives both list elements one type, without
    // which the loop's list could not be deduced.
    for (const char* stored : {static_cast<const char*>(nullptr), "<root><broken"}) {
        if (stored)
            Write("lumetra_linemarkers.xml", stored);
        ASSERT_EQ(1, m_item->LoadLineMarkers());
        // The elements are already there after loading, before anything is saved.
        ASSERT_NE(nullptr, m_item->GetBreakpointsNode(false));
        if (stored)
            EXPECT_EQ(stored, Read(MarkersPath()));  // replaced in memory only
        else
            EXPECT_FALSE(Exists(MarkersPath()));
        ASSERT_EQ(1, m_item->SaveLineMarkers());
        EXPECT_EQ(Saved("<root>\n  <GlobalBookmarks/>\n  <Breakpoints/>\n  <Watches/>\n</root>\n"),
                  Read(MarkersPath()));
        // Closing the item and deleting the file lets the next pass start without either.
        m_item->Close();
        std::filesystem::remove(MarkersPath());
    }
}

TEST_F(LineMarkersTest, AnyRootIsUsedAndMissingElementsAppended)
{
    // Names match without regard to case, so watches serves as the Watches element and no new one
    // is added. The second of that name is left in place, and only the two missing elements go to
    // the end.
    Write("lumetra_linemarkers.xml", "<Markers><watches w=\"1\"/><Other/><WATCHES w=\"2\"/></Markers>");
    ASSERT_EQ(1, m_item->LoadLineMarkers());
    EXPECT_STREQ("1", Cy_XmlNode(m_item->GetWatchesNode(false)).GetAttrStr("w"));  // the first counts
    ASSERT_EQ(1, m_item->SaveLineMarkers());
    EXPECT_EQ(Saved("<Markers>\n  <watches w=\"1\"/>\n  <Other/>\n  <WATCHES w=\"2\"/>\n  <GlobalBookmarks/>\n"
                    "  <Breakpoints/>\n</Markers>\n"),
              Read(MarkersPath()));
}

TEST_F(LineMarkersTest, NoDataFolderOrAFailedSave)
{
    lumide::IdeState::Get().dataFolder = "";
    EXPECT_EQ(0, m_item->LoadLineMarkers());
    // Without a loaded document even a request with true gives null.
    EXPECT_EQ(nullptr, m_item->GetWatchesNode(true));

    // The folder's path names an ordinary file, so nothing below it can be read or created.
    // Loading takes this for a missing file and succeeds with a new document; only the save fails.
    lumide::IdeState::Get().dataFolder = Path("markers-folder-is-a-file").c_str();
    Write("markers-folder-is-a-file", "x");
    ASSERT_EQ(1, m_item->LoadLineMarkers());
    EXPECT_EQ(0, m_item->SaveLineMarkers());
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ("Fail to save file : \"" + Path("markers-folder-is-a-file") + "/lumetra_linemarkers.xml\"",
              m_output.lines[0].text);
}

} // namespace line_markers_test
