// The options page's stored tool list as the main frame reads it back:
// every tool the page adds, edits or keeps comes back from ReadExternalTools
// with the same caption, program and argument text, in list order.
#include "lumide/menus/ExternalTools.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace external_tools_read_back_test {

using namespace lumide;
using model_test_support::ModelTest;

// Sends one tool list through a full trip: a hand-written configuration file is loaded, the page
// model changes it, the result is saved, and a second site loads that file for ReadExternalTools.
// ToolsSite lends the page its option items and configuration item, which LoadConfiguration has to
// fill before page.Load reads them. The two sites share no object, so whatever the second one
// reads has come from disk.
class ToolsSite : public optpages::OptionsPagesSite {
public:
    CQdOptionItems& Items() override { return items; }
    CTiFileItem* ConfigureFile() override { return config.Get(); }
    CQdOptionItems items;
    Cy_ObjectPtrT<CTiFileItem> config;
};

using ExternalToolsReadBackTest = ModelTest;

TEST_F(ExternalToolsReadBackTest, FrameReadsExactlyWhatThePageStored)
{
    const std::string first = Write("first tool", "#!/bin/sh\n");
    const std::string second = Write("second.sh", "#!/bin/sh\n");
    Write("lumetra_configure.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure version=\"1.4\">"
                                   "<extrnaltools><extrnaltool id=\"Old\" path=\"" + second +
                                       "\" arg=\"keep\"/></extrnaltools></Configure>");
    ToolsSite site;
    site.config = new CTiFileItem;
    ASSERT_EQ(1, LoadConfiguration(site.config.Get(), site.items));
    optpages::OptExternalToolsPage page(site);
    page.Load();
    // Quotes, angle brackets and an ampersand cannot stand raw in an XML attribute, so this row
    // fails if either writing or reading skips the escaping.
    ASSERT_TRUE(page.AddTool("Lint \"all\"", first, "-v \"a b\" <&>"));
    // Row 0 is the tool from the file; the added one follows it as row 1.
    ASSERT_TRUE(page.EditCell(0, optpages::OptExternalToolsPage::kArgument, "changed"));
    // The page stores its rows first and the file is written second; in the other order the file
    // would miss the edits.
    ASSERT_EQ(1, page.SaveOptions());
    ASSERT_EQ(1, SaveConfiguration(site.config.Get(), site.items));

    // Read again from the written file.
    ToolsSite again;
    again.config = new CTiFileItem;
    ASSERT_EQ(1, LoadConfiguration(again.config.Get(), again.items));
    const std::vector<ExternalTool> tools = ReadExternalTools(GetExternalToolsNode(again.config.Get(), false));
    ASSERT_EQ(2u, tools.size());
    EXPECT_EQ(CString(u"Old"), tools[0].caption);
    EXPECT_EQ(second, tools[0].path);
    EXPECT_EQ("changed", tools[0].arg);
    EXPECT_EQ(CString(u"Lint \"all\""), tools[1].caption);
    EXPECT_EQ(first, tools[1].path);
    EXPECT_EQ("-v \"a b\" <&>", tools[1].arg);
    site.config->Close();
    again.config->Close();
}

}  // namespace external_tools_read_back_test
