// The icon chooser over real files: the default file, a missing file and
// one without icons with their messages, OK in the file-name edit loading
// the typed file, OK without a pick refused; and the Objects tab taking
// the pick as a user icon, growing the image choices only for a new one.
#include "lumide/typedef/model/CQDIconChooser.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumide/typedef/model/CQDTDObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace typedef_test {
namespace {

// The tests run the icon chooser and the Objects tab against a recording host, which supplies the
// default file and collects the messages shown. In the chooser, OK has two meanings: from the
// file-name edit it loads the typed path and stays open, otherwise it accepts the current pick or
// refuses with a message. On the tab, a chosen icon becomes an image number in the row's cell, and
// the same icon gets the same number again.
TEST(IconChooserTest, LoadsPicksAndRefusesWithItsMessages)
{
    ScratchFolder folder;
    RecordingTypedefHost host;
    // The digit written is the number of icons the chooser is expected to find in the file.
    host.defaultIconFile = folder.Write("system.ico", "3");
    const std::string empty = folder.Write("empty.ico", "0");
    const std::string other = folder.Write("other.ico", "2");
    const std::string missing = folder.Path() + "missing.ico";

    CQDIconChooser chooser(host);
    chooser.LoadIcons();
    EXPECT_EQ(chooser.Path(), host.defaultIconFile);
    EXPECT_EQ(chooser.IconCount(), 3);
    EXPECT_EQ(chooser.Index(), 0);
    chooser.Select(2);
    // Only picks 0 to 2 exist in a file of three icons, so 7 must leave the earlier pick in place.
    chooser.Select(7);
    EXPECT_EQ(chooser.Index(), 2) << "a pick outside the list is ignored";

    struct Case {
        const char* label;
        std::string typed;
        int count;
        std::vector<Message> messages;
    };
    const std::vector<Case> cases = {
        {"missing", missing, 0,
         {{0, "Cannot find the file. Select the other file!\n\"" + missing + "\"", "Error"}}},
        {"no icons", empty, 0, {{0, "This file contains no icons.\n\"" + empty + "\"", "Warning"}}},
        {"other", other, 2, {}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_FALSE(chooser.OnOk(true, c.typed)) << c.label << ": Enter in the file name stays open";
        EXPECT_EQ(chooser.Path(), c.typed) << c.label;
        EXPECT_EQ(chooser.IconCount(), c.count) << c.label;
        EXPECT_EQ(host.messages, c.messages) << c.label;
        // Cleared between the two OKs, so a load message isn't mistaken for a refusal.
        host.messages.clear();
        // A file with icons has one selected right after loading, so the second OK succeeds
        // without a call to Select.
        EXPECT_EQ(chooser.OnOk(false, ""), c.count > 0) << c.label;
        const std::vector<Message> refusal = {{0, "Select an icon.", "Warning"}};
        EXPECT_EQ(host.messages, c.count > 0 ? std::vector<Message>{} : refusal) << c.label;
    }
    chooser.Browse(host.defaultIconFile);
    chooser.Select(1);
    EXPECT_TRUE(chooser.OnOk(false, ""));
    EXPECT_EQ(chooser.Index(), 1);

    host.messages.clear();
    host.defaultIconFile.clear();
    CQDIconChooser bare(host);
    bare.LoadIcons();
    EXPECT_EQ(bare.IconCount(), 0);
    EXPECT_TRUE(host.messages.empty()) << "no default file is not a missing one";
}

TEST(IconChooserTest, ObjectsTabTakesThePickAsAUserIcon)
{
    RecordingTypedefHost host;
    Cy_XmlDoc scratch;
    // 17 is the length of the literal.
    ASSERT_TRUE(scratch.LoadXML("<TypeDefinition/>", 17));
    Cy_XmlDoc document;
    const std::string text = R"(<TypeDefinition><Components><Component type="JavaScript" id="Button" )"
                             R"(classname="lumetra.Button"/></Components></TypeDefinition>)";
    ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
    CQDTDObjects objects(host, Cy_XmlNode(scratch.GetRootNode()));
    objects.LoadObjects(Cy_XmlNode(document.GetRootNode()));

    bool grown = false;
    // User icons are numbered from 63 here: the first file gets 63, the second 64, and the first
    // one again 63.
    EXPECT_EQ(objects.OnImageChosen(0, "/icons/a.ico", 0, &grown), 63);
    EXPECT_TRUE(grown);
    EXPECT_EQ(objects.Rows()[0].cells[CQDTDObjects::kImage], "63");
    EXPECT_EQ(objects.OnImageChosen(0, "/icons/b.ico", 0, &grown), 64);
    EXPECT_EQ(objects.OnImageChosen(0, "/icons/a.ico", 0, &grown), 63);
    EXPECT_FALSE(grown) << "an icon the project has already";
    // An empty path names no icon and gives -1.
    EXPECT_EQ(objects.OnImageChosen(0, "", 0, &grown), -1);
    EXPECT_EQ(objects.Rows()[0].cells[CQDTDObjects::kImage], "63") << "a failure leaves the cell";
}

}  // namespace
}  // namespace typedef_test
