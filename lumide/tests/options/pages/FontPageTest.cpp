// The Font and Color page over a fixed font catalogue: the captions and
// group heads, a head's face reaching its children, a child's colour
// staying its own, the automatic colours written back, "Set General",
// "Set Default" leaving the file alone, sizes of a bitmap face and the
// preview's font.
#include "lumide/options/pages/model/OptFontPage.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace font_page_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

// Stands in for the installed fonts, so that lists, sizes and heights come out the same on any
// machine.
class FixedFonts : public FontCatalogue {
public:
    std::vector<std::string> Families() override
    {
        // The repeated "Courier New" must be listed once, and the name starting with "@" must be
        // left out of the page's faces.
        return {"Courier New", "@Vertical", "DejaVu Sans", "Courier New", "Fixed"};
    }
    std::vector<FontScript> Scripts(const std::string& face) override
    {
        // Greek is offered for this face alone, at index 1, which lets a test tell its script list
        // from the one of the other faces.
        if (face == "DejaVu Sans")
            return {{"Western", 0}, {"Greek", 161}, {"Cyrillic", 204}};
        return {{"Western", 0}, {"Cyrillic", 204}};
    }
    bool IsScalable(const std::string& face) override { return face != "Fixed"; }
    // Unsorted and with 13 twice, so the page has to sort the sizes and drop the repeat itself.
    std::vector<int> PixelHeights(const std::string& face) override { return {20, 13, 16, 13}; }
    int Dpi() override { return dpi; }
    int dpi = 96;
};

class FontPageTest : public PagesTest {
protected:
    OptFontPage& Page()
    {
        // The page is built and loaded on the first call, not in SetUp, so a test can still
        // replace the configuration before calling Page.
        if (!m_page) {
            m_page = std::make_unique<OptFontPage>(m_site, m_fonts);
            m_page->Load();
        }
        return *m_page;
    }
    int FaceOf(const std::string& name)
    {
        for (size_t i = 0; i < Page().faces.size(); ++i)
            if (Page().faces[i] == name)
                return static_cast<int>(i);
        // An unknown face gives -1, which no valid index into faces can equal.
        return -1;
    }
    // Declared before m_page, so it is destroyed after the page that was built with it.
    FixedFonts m_fonts;
    std::unique_ptr<OptFontPage> m_page;
};

TEST_F(FontPageTest, ListsTheCaptionsAndFacesOnce)
{
    const std::vector<std::string> captions = {
        "General", "Message", "Script", "    Keyword", "    Comment", "    Number", "    String", "Source",
        "    Tag", "    Comment", "    Attribute", "    Value", "CSS", "    Element", "    Class Selector",
        "    ID Selector", "    Attribute Selector", "    Pseudo", "    Operator", "    Property", "    Value",
        "    String", "    Comment"};
    EXPECT_EQ(captions, Page().captions);
    EXPECT_EQ((std::vector<std::string>{"Courier New", "DejaVu Sans", "Fixed"}), Page().faces);
    for (int at = 0; at < OptFontPage::kListed; ++at) {
        // The heads are 2, 7 and 12: positions 3 to 6 belong to Script, 8 to 11 to Source and 13
        // onwards to CSS. The others are their own head.
        const int head = at >= 3 && at <= 6 ? 2 : at >= 8 && at <= 11 ? 7 : at >= 13 ? 12 : at;
        EXPECT_EQ(head, OptFontPage::GroupHeadOf(at)) << at;
        Page().SelectPosition(at);
        // Message and the three group heads have their own indentation. General has a face, size
        // and script but no indentation, and a child has neither set enabled.
        const bool owns = at == 1 || at == 2 || at == 7 || at == 12;
        EXPECT_EQ(owns, Page().indentationEnabled) << at;
        EXPECT_EQ(owns || at == 0, Page().faceSizeScriptEnabled) << at;
    }
}

TEST_F(FontPageTest, HeadsFaceReachesItsChildrenAndAChildsColourStaysItsOwn)
{
    OptFontPage& page = Page();
    // A copy, not a reference, since the items are changed in place and compared with it
    // afterwards.
    const std::vector<COptFontItem> before = page.items;
    page.SelectPosition(2);
    page.ChooseFace("DejaVu Sans");
    // The face chosen for Script at 2 must reach its children 3 to 6, and the other entries must
    // keep the face they had.
    for (int at = 0; at < static_cast<int>(page.items.size()); ++at)
        EXPECT_STREQ(at >= 2 && at <= 6 ? "DejaVu Sans" : before[at].name.GetString(), page.items[at].name) << at;

    // A second snapshot, taken after the face change, so that the loop below detects nothing but
    // the effect of the colour.
    const std::vector<COptFontItem> styled = page.items;
    page.SelectPosition(3);
    page.ChooseForeColour(0x00c900);  // RGB(0, 201, 0)
    for (int at = 0; at < static_cast<int>(page.items.size()); ++at)
        EXPECT_STREQ(at == 3 ? "#00c900" : styled[at].forecolor.GetString(), page.items[at].forecolor) << at;
    EXPECT_EQ("#00c900", OptFontPage::ColourText(0x00c900));
    // The number has red in its lowest byte while the text puts red first: 0x0080ff splits into
    // red ff, green 80 and blue 00, giving "#ff8000". The green above reads the same either way
    // and could not show a swap.
    EXPECT_EQ("#ff8000", OptFontPage::ColourText(0x0080ff));
}

TEST_F(FontPageTest, CssChildShowsAndStoresTheHeadsFaceSizeAndScript)
{
    OptFontPage& page = Page();
    page.SelectPosition(12);
    page.ChooseFace("DejaVu Sans");
    // Indexes refer to the lists of the face just chosen, so the face has to be picked before the
    // size and the script.
    page.ChooseSize(7);  // "18"
    page.ChooseScript(1);  // Greek
    page.SelectPosition(15);
    EXPECT_EQ(FaceOf("DejaVu Sans"), page.face);
    EXPECT_EQ("18", page.sizes[page.size].text);
    EXPECT_EQ("Greek", page.scripts[page.script].name);
    // A stale face is planted directly in the child. Changing its underline must store the head's
    // face, size and script along with the new flag, replacing the stale name.
    page.items[15].name = "stale";
    page.SetUnderline(true);
    EXPECT_STREQ("DejaVu Sans", page.items[15].name);
    EXPECT_STREQ("18", page.items[15].size);
    EXPECT_STREQ("Greek", page.items[15].script);
    EXPECT_EQ(1, page.items[15].underline);
    // The copying goes one way: the underline set on the child does not reach the head.
    EXPECT_EQ(0, page.items[12].underline);
}

TEST_F(FontPageTest, AutomaticColoursAreWrittenBackOnOk)
{
    std::string text = DefaultConfiguration();
    const std::string general = "<General name=\"Courier New\" style=\"Regular\" size=\"9\" script=\"English\" "
                                "backcolor=\"#ffffff\" forecolor=\"#000000\"";
    const size_t at = text.find(general);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, general.size(),
                 "<General name=\"Courier New\" style=\"Regular\" size=\"9\" script=\"English\" "
                 "backcolor=\"WINDOW\" forecolor=\"WINDOWTEXT\"");
    // This has to come before the first call of Page, which loads the page from whatever
    // configuration is present then.
    LoadConfiguration(text);
    // No control is touched. Saving alone must replace WINDOW and WINDOWTEXT by the colours they
    // stand for, white and black.
    Page().SaveOptions();
    ASSERT_EQ(1, m_site.SaveConfiguration());
    EXPECT_NE(std::string::npos, ConfigurationText().find(general)) << ConfigurationText();
}

TEST_F(FontPageTest, SetGeneralCopiesOnlyTheFaceStyleSizeScriptAndColours)
{
    OptFontPage& page = Page();
    COptFontItem& general = page.items[0];
    general.name = "Fixed";
    general.style = "Bold";
    general.size = "15";
    general.script = "Cyrillic";
    general.backcolor = "#010203";
    general.forecolor = "#040506";
    // These three are given values on General as well, so that copying them by mistake would show
    // in the comparison with the snapshot.
    general.strikeout = 1;
    general.underline = 1;
    general.tabsize = 9;
    // Taken after General is edited but before SetGeneral, so it holds the other entries' own
    // flags and tab sizes.
    const std::vector<COptFontItem> before = page.items;
    page.SetGeneral();
    for (size_t at = 1; at < page.items.size(); ++at) {
        const COptFontItem& item = page.items[at];
        EXPECT_STREQ("Fixed", item.name);
        EXPECT_STREQ("Bold", item.style);
        EXPECT_STREQ("15", item.size);
        EXPECT_STREQ("Cyrillic", item.script);
        EXPECT_STREQ("#010203", item.backcolor);
        EXPECT_STREQ("#040506", item.forecolor);
        EXPECT_EQ(before[at].strikeout, item.strikeout);
        EXPECT_EQ(before[at].underline, item.underline);
        EXPECT_EQ(before[at].tabsize, item.tabsize);
        EXPECT_EQ(before[at].usetab, item.usetab);
    }
}

TEST_F(FontPageTest, SetDefaultReadsTheBuiltInTextAndLeavesTheFileAlone)
{
    OptFontPage& page = Page();
    const std::string file = ConfigurationText();
    // The loaded configuration is the default text, which is why the items before the edits can
    // serve as the expected result of SetDefault.
    const std::vector<COptFontItem> defaults = page.items;  // the scene loads the default text
    for (COptFontItem& item : page.items) {
        item.name = "Fixed";
        item.forecolor = "#123456";
        item.tabsize = 77;
        item.autoindent = 0;
    }
    // The restored entries stay in the page until OK, so the file text and the count of saves
    // below must not change.
    page.SetDefault();
    for (size_t at = 0; at < page.items.size(); ++at) {
        EXPECT_STREQ(defaults[at].name, page.items[at].name) << at;
        EXPECT_STREQ(defaults[at].forecolor, page.items[at].forecolor) << at;
        EXPECT_EQ(defaults[at].tabsize, page.items[at].tabsize) << at;
        EXPECT_EQ(defaults[at].autoindent, page.items[at].autoindent) << at;
    }
    EXPECT_EQ(file, ConfigurationText());
    EXPECT_EQ(0, m_site.configurationSaves);
}

TEST_F(FontPageTest, BitmapFaceSizesAreConvertedAndSorted)
{
    OptFontPage& page = Page();
    page.SelectPosition(0);
    page.ChooseFace("Fixed");
    std::vector<std::string> sizes;
    for (const FontSizeEntry& entry : page.sizes)
        sizes.push_back(entry.text);
    // Pixel heights become points as height * 72 / dpi with the fraction dropped. At 96 dpi, 13
    // gives 9.75 and so "9", 16 gives "12" and 20 gives "15".
    EXPECT_EQ((std::vector<std::string>{"9", "12", "15"}), sizes);
    page.ChooseFace("Courier New");
    // Choosing a scalable face replaces the converted sizes by a fixed list of 16, ending at 72.
    EXPECT_EQ(16u, page.sizes.size());
    EXPECT_EQ("72", page.sizes.back().text);
}

// Styles 1 and 3 are bold with weight 700, and 2 and 3 are slanted. The height is minus points *
// dpi / 72: the last size, 72 points, gives -96 at 96 dpi.
TEST_F(FontPageTest, PreviewTakesWeightSlantAndHeightFromTheControls)
{
    struct Row {
        int style;
        int dpi;
        int size;  // index into the scalable sizes
        int weight;
        bool italic;
        int height;
    };
    const Row rows[] = {{0, 96, 2, 400, false, -13}, {1, 96, 2, 700, false, -13}, {2, 120, 1, 400, true, -15},
                        {3, 96, 15, 700, true, -96}};
    for (const Row& row : rows) {
        m_fonts.dpi = row.dpi;
        // A page of its own for each row, because the fixture's page is built once and would carry
        // its state from one row to the next.
        OptFontPage page(m_site, m_fonts);
        page.Load();
        page.ChooseStyle(row.style);
        page.ChooseSize(row.size);
        EXPECT_EQ(row.weight, page.preview.weight) << row.style;
        EXPECT_EQ(row.italic, page.preview.italic) << row.style;
        EXPECT_EQ(row.height, page.preview.height) << row.style;
        EXPECT_STREQ(OptFontPage::StyleNames()[row.style].c_str(), page.items[0].style);
    }
}

TEST_F(FontPageTest, OkCopiesTheEntriesOverTheConfigurationsOwn)
{
    OptFontPage& page = Page();
    page.SelectPosition(1);
    page.TypeTabSize("8");
    // Red is the lowest byte, so 0x112233 is red 33, green 22 and blue 11, stored as "#332211".
    page.ChooseBackColour(0x112233);
    page.SaveOptions();
    // Entry 1 is the Message entry selected above. It is read from the site's options to show that
    // the save copied the page's items there.
    COptFontItem* message = m_site.items.font.GetEntry(1);
    EXPECT_EQ(8, message->tabsize);
    EXPECT_STREQ("#332211", message->backcolor);
    ASSERT_EQ(1, m_site.SaveConfiguration());
    EXPECT_NE(std::string::npos, ConfigurationText().find("backcolor=\"#332211\" forecolor=\"#000000\" strikeout=\"0\" "
                                                          "underline=\"0\" tabsize=\"8\""))
        << ConfigurationText();
}

}  // namespace font_page_test

namespace font_page_test {

// The installed fonts as fontconfig lists them (the bundled DejaVu set).
TEST(SystemFontCatalogueTest, ListsEachFamilyOnceWithItsScripts)
{
    // This test asks the real font system, so it needs the DejaVu fonts to be installed.
    auto fonts = MakeSystemFontCatalogue();
    const std::vector<std::string> families = fonts->Families();
    // A family usually has several font files, such as regular and bold, so the catalogue must
    // merge them into one name.
    EXPECT_EQ(1, std::count(families.begin(), families.end(), "DejaVu Sans"));
    EXPECT_EQ(1, std::count(families.begin(), families.end(), "DejaVu Sans Mono"));
    EXPECT_TRUE(fonts->IsScalable("DejaVu Sans"));
    // Name and charset number are joined into one text, so a single count checks that the pair
    // belongs together and occurs once.
    std::vector<std::string> scripts;
    for (const FontScript& script : fonts->Scripts("DejaVu Sans"))
        scripts.push_back(script.name + " " + std::to_string(script.charset));
    for (const char* expected : {"Western 0", "Greek 161", "Cyrillic 204"})
        EXPECT_EQ(1, std::count(scripts.begin(), scripts.end(), expected)) << expected;
    // An unknown face must give an empty list and not the scripts of some substitute font.
    EXPECT_TRUE(fonts->Scripts("No Such Face").empty());
    // The framework's system colours, headless.
    EXPECT_EQ(0x000000u, fonts->WindowTextColour());
    EXPECT_EQ(0xffffffu, fonts->WindowColour());
}

}  // namespace font_page_test
