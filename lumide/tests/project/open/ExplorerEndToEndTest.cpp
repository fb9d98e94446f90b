// The project pane's model end to end on a generated fixture (headless, the
// real design-time engines): two applications, a type definition with a
// form, a script, a file and a business service, global variables of
// every kind, ten forms with layouts, binds, style sheets and scripts. The
// tree dump (" #" after a bound component), the output pane's lines and
// the progress steps equal the checked-in files, also after a close and a
// reopen.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "tests/ModelTestSupport.h"
#include "tests/project/open/ExplorerFixtureProject.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/RecordingPorts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace explorer_end_to_end_test {

using lumide::project::CBarProjectModel;
using lumide::project::DesignEngines;

std::string Dump(const CTiTreeCtrl& tree, HTREEITEM item, int depth = 0)
{
    std::string out = std::string(depth * 2, ' ') + std::to_string(tree.GetItemType(item)) + " " +
                      tree.GetItemText(item).GetString() + (tree.GetItemReservedData(item) & 1 ? " #" : "") + "\n";
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out += Dump(tree, child, depth + 1);
    return out;
}

class ExplorerEndToEnd : public explorer_fixture_project::ExplorerFixtureProject {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        folder = WriteProject();
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        ModelTest::TearDown();
    }
    std::string Expected(const std::string& name, const std::string& actual)
    {
        return ExplorerFixtureProject::Expected("explorer-e2e", name, actual);
    }
    // The output pane's lines and the progress steps, the folder written
    // as "<project>".
    std::string Log()
    {
        std::string out;
        for (const auto& line : m_output.lines) {
            std::string text = line.text;
            for (size_t at; (at = text.find(folder)) != std::string::npos;)
                text.replace(at, folder.size(), "<project>");
            out += std::to_string(line.kind) + " " + std::to_string(line.id) + " " + text + "\n";
        }
        out += "progress";
        for (int step : frame.steps)
            out += " " + std::to_string(step);
        return out + "\n";
    }

    std::string folder;
    std::unique_ptr<DesignEngines> engines = std::make_unique<DesignEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
};

TEST_F(ExplorerEndToEnd, OpenCloseAndReopen)
{
    ASSERT_EQ(model.OpenProject((folder + "/p.jprj").c_str()), 1);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    const std::string dump = Dump(model.GetTree(), model.GetTree().GetRootItem());
    EXPECT_EQ(dump, Expected("tree.txt", dump));
    const std::string log = Log();
    EXPECT_EQ(log, Expected("log.txt", log));
    EXPECT_EQ(frame.progressSum, 500000);

    model.CloseProject(false);
    m_output.lines.clear();
    frame.steps.clear();
    ASSERT_EQ(model.OpenProject((folder + "/p.jprj").c_str()), 1);
    EXPECT_EQ(Dump(model.GetTree(), model.GetTree().GetRootItem()), dump);
    EXPECT_EQ(Log(), log);
}

} // namespace explorer_end_to_end_test
