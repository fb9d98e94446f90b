/*
 * Swaps the debug sink for one that appends to a string, then checks which debug calls reach it
 * and in what encoding.
 */
#include "lumbase/error/Cy_DebugMsg.h"

#include "platform/debug/DebugOutput.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class CaptureDebugOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures this, so TearDown must restore the previous sink before the fixture
        // is destroyed.
        m_previous = plat::SetDebugSink([this](std::string_view text) { m_text += text; });
    }
    void TearDown() override { plat::SetDebugSink(m_previous); }

    std::string m_text;
    plat::DebugSink m_previous;
};

TEST_F(CaptureDebugOutput, MessagesReachTheSinkAsStandardUtf8)
{
    CyDebugMsg2("form.cpp", 42);
    CyDebugMsg("%s=%d", "rows", 3);
    // Engine text keeps a character beyond the BMP as two 3-byte halves.
    CyDebugMsg("%s", "\xED\xA0\xBD\xED\xB8\x80");
    CyDebugMsgSilent("%s", "hidden");
    EXPECT_EQ(m_text, "form.cpp(42): rows=3\xF0\x9F\x98\x80");
}

}  // namespace
