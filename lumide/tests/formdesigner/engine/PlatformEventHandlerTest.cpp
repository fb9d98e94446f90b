// The design-time host callbacks: a system error becomes one plain output
// line and the answer 0; the type identity is the handler's own and its
// base's.
#include "lumide/formdesigner/engine/CQDPlatformEventHandler.h"

#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace platform_event_handler_test {

using DesignEventHandler = model_test_support::ModelTest;

TEST_F(DesignEventHandler, SystemErrorIsOneOutputLine)
{
    Cy_ObjectPtrT<CQDPlatformEventHandler> handler(new CQDPlatformEventHandler);
    EXPECT_EQ(handler->SystemError(Cy_XString("x")), 0);
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 2);
    EXPECT_EQ(m_output.lines[0].text, "x");
    // The host answers every other callback as the base does.
    EXPECT_EQ(handler->ExecBrowser(Cy_XString("u")), -2);
}

TEST_F(DesignEventHandler, TypeIdentity)
{
    Cy_ObjectPtrT<CQDPlatformEventHandler> handler(new CQDPlatformEventHandler);
    EXPECT_STREQ(handler->GetTypeName(), "CQDPlatformEventHandler");
    EXPECT_EQ(handler->IsInstanceOf("CQDPlatformEventHandler"), 1);
    EXPECT_EQ(handler->IsInstanceOf(Cy_PlatformEventHandler::_TypeName()), 1);
    EXPECT_EQ(handler->IsInstanceOf(CQDPlatformEventHandler::_TypeCode()), 1);
    EXPECT_EQ(handler->IsInstanceOf(Cy_PlatformEventHandler::_TypeCode()), 1);
    EXPECT_EQ(handler->IsInstanceOf("Button"), 0);
}

} // namespace platform_event_handler_test
