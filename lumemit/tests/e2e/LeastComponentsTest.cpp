// The least framework's components on their own (Node.js, the natives
// recorded): each draws its value as it formats it (number masks, dates,
// the inner dataset's text for a code, the marked radio item, the tick),
// a bound one shows and writes its column, the grid its head, the rows
// that fit and its summary, the chart a name per row, the tab its pages'
// titles; a name a component lacks still throws
// (least/components_check.js). A component script the folder lacks is left
// out as the others load; one that fails stops the load
// (least/missing_component_check.js).
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace LeastComponentsTest {

TEST(EmitLeastComponents, EachDrawsItsValuesAndItsDatasets)
{
    const std::string library = EmitTestSupport::AbsolutePath(LUMEMIT_LIBRARY_FOLDER);
    const std::string check = EmitTestSupport::AbsolutePath(std::string(LUMEMIT_E2E) + "/least/components_check.js");
    bool succeeded = false;
    const std::string said = EmitTestSupport::CommandOutput(
        "node '" + check + "' '" + library + "/framework' '" + library + "/component' 2>&1", succeeded);
    EXPECT_TRUE(succeeded) << said;
    EXPECT_EQ("ok\n", said);
}

TEST(EmitLeastComponents, AScriptTheFolderLacksLeavesItsClassOut)
{
    const std::string library = EmitTestSupport::AbsolutePath(LUMEMIT_LIBRARY_FOLDER);
    const std::string check =
        EmitTestSupport::AbsolutePath(std::string(LUMEMIT_E2E) + "/least/missing_component_check.js");
    bool succeeded = false;
    const std::string said = EmitTestSupport::CommandOutput(
        "node '" + check + "' '" + library + "/framework' '" + library + "/component' 2>&1", succeeded);
    EXPECT_TRUE(succeeded) << said;
    EXPECT_EQ("ok\n", said);
}

}  // namespace LeastComponentsTest
