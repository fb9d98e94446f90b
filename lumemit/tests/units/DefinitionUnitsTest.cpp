// The type-definition and global-variables units: the last of each kept
// element, a file with only a dataset, and Generate writing nothing.
#include "lumemit/units/DefinitionUnits.h"

#include "lumemit/tests/units/UnitsTestSupport.h"

namespace DefinitionUnitsTest {

// Feeds two small XML files to the type-definition and global-variables units through the shared
// UnitRun fixture, then checks which elements they kept and that generating them leaves the log,
// the success count and the output folder untouched.
class EmitDefinitionUnits : public UnitsTestSupport::UnitRun {};

}  // namespace DefinitionUnitsTest

using namespace DefinitionUnitsTest;
using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;

TEST_F(EmitDefinitionUnits, TheLastOfEachElementIsKeptAndNothingIsWritten)
{
    CObjectTypeDefinition typeDefinition(context);
    // The kept Services is the one with id 2, after the earlier lower-case services; neither the
    // root name Any nor the extra Other element stops Load from giving 1.
    ASSERT_EQ(typeDefinition.Load(X(Write("td.xml", R"(<Any><services id="1"/><Modules id="m"/>)"
                                                    R"(<Services id="2"/><Other/></Any>)"))),
              1);
    EXPECT_EQ(S(Cy_XString(typeDefinition.Services().GetAttrStr("id"))), "2");
    EXPECT_EQ(S(Cy_XString(typeDefinition.Modules().GetAttrStr("id"))), "m");
    EXPECT_TRUE(typeDefinition.Components().IsNull());
    EXPECT_TRUE(typeDefinition.Update().IsNull());

    CObjectGlobalVariables globals(context);
    ASSERT_EQ(globals.Load(X(Write("globals.xml", R"(<GlobalVariables><Dataset id="ds"/></GlobalVariables>)"))), 1);
    EXPECT_TRUE(globals.Images().IsNull());
    EXPECT_EQ(S(Cy_XString(globals.RootElement().GetName())), "GlobalVariables");

    // Restarting the log here makes the empty text compared below cover the two Generate calls and
    // not the loading before them.
    StartLog();
    EXPECT_EQ(typeDefinition.Generate(), 0);
    EXPECT_EQ(globals.Generate(), 0);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(context.success, 0);
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{});
}
