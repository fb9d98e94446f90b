// The library as an application meets it: its type definition lists
// "ActiveX" with module="lumolehost", the module agent loads the library
// by that name, and a form's ActiveX element becomes the component.
#include "tests/Support/OleHostScene.h"

#include <gtest/gtest.h>

namespace {

class OleHostTypeDefinition : public olehost_test::OleHostScene {};

TEST_F(OleHostTypeDefinition, AFormMakesTheComponentOfTheLoadedLibrary)
{
    Build(R"(<ActiveX id="ax" left="10" top="10" width="100" height="60"/>)");
    Cy_ClassObjectBase* registered = Global().GetClassObjectManager().Find("ActiveX");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->GetStatus(), 0x101u);
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    EXPECT_STREQ(ax->GetTypeName(), "ActiveX");
    EXPECT_TRUE(ax->IsInstanceOf("ActiveX"));
    // No class text: no control, and nothing said about it.
    EXPECT_EQ(ax->m_bCreated, 0);
    EXPECT_TRUE(Global().errors.empty());
}

}  // namespace
