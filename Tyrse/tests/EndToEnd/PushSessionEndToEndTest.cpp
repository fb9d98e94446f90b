// The push client's sessions end to end: the served application of
// PushFormScene.h (a Tyrse, the datasets of two message types and a grid
// of lumsheet bound to the prices) against push_server.py.
#include "tests/EndToEnd/PushFormScene.h"
#include "tests/Support/PushServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tyrse_test::PushServer;
using tyrse_test::Text;

class PushSessionEndToEnd : public tyrse_e2e::PushFormScene {};
class PushSessionEndToEndPaint : public tyrse_e2e::PushFormScene {};

TEST_F(PushSessionEndToEndPaint, TheFormComesWithItsGridThroughTheTypeDefinition)
{
    if (!SkipReason().empty())
        GTEST_SKIP() << SkipReason();
    ASSERT_NE(Build({{"IPLIST", "127.0.0.1:1"}, {"CHANNEL", "single"}}), nullptr);
    ASSERT_NE(Push(), nullptr);
    ASSERT_NE(Dataset("dsPrices"), nullptr);
    EXPECT_EQ(Dataset("dsPrices")->GetRowCount(), 8);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_STREQ(Grid()->GetClassObjectBase()->GetClassName(), "Grid");
    CompareWith("empty");
}

}  // namespace
