// The ActiveX component's road from a form definition to a live control:
// the element's attributes in the argument list, the class text, the
// canvas, creation at the end of the form's creation, script
// initialisation and teardown.
#include "tests/Support/OleHostScene.h"

#include <gtest/gtest.h>

namespace {

using olehost_test::OleHostScene;

class CreateRoad : public OleHostScene {};

TEST_F(CreateRoad, AFormElementCreatesItsControl)
{
    Build(R"(<ActiveX id="ax" left="10" top="10" width="100" height="60" progid="AxTest.Windowless"/>)");
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(ax->m_bCreated, 1);
    EXPECT_NE(ControlOf(ax), nullptr);
    EXPECT_STREQ(ax->m_strProgId.GetString(), "AxTest.Windowless");
}

}  // namespace
