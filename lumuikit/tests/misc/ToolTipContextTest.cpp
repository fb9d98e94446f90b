// Tool descriptions: both forms fill the tool the framework's tooltip
// control adds, and the text outlives the caller's string.
#include "lumuikit/misc/CXTPToolTipContext.h"

#include <gtest/gtest.h>

namespace tool_tip_context_test {

TEST(ToolTipContextKit, BothFormsFillTheToolAndKeepTheText)
{
    TOOLINFO tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND;
    const HWND window = reinterpret_cast<HWND>(0x1234);
    {
        CString temporary(u"Button tip");
        CXTPToolTipContext::FillInToolInfo(&tool, window, CRect(1, 2, 30, 40), 100, temporary);
    }
    EXPECT_EQ(tool.hwnd, window);
    EXPECT_EQ(tool.uId, 100u);
    EXPECT_EQ(CRect(tool.rect), CRect(1, 2, 30, 40));
    EXPECT_EQ(tool.uFlags & TTF_IDISHWND, 0u) << "the id names the tool, not a window";
    ASSERT_NE(tool.lpszText, nullptr);
    EXPECT_EQ(CString(tool.lpszText), CString(u"Button tip")) << "alive after the caller's string went";

    auto* manager = reinterpret_cast<CXTPImageManager*>(0x10);
    CXTPToolTipContext::FillInToolInfo(&tool, window, CRect(0, 20, 90, 38), 7, u"Row value", u"Row value",
                                       u"What the row means", manager);
    EXPECT_EQ(tool.uId, 7u);
    EXPECT_EQ(CString(tool.lpszText), CString(u"Row value"));
    EXPECT_EQ(CXTPToolTipContext::GetLastTitle(), CString(u"Row value"));
    EXPECT_EQ(CXTPToolTipContext::GetLastDescription(), CString(u"What the row means"));
    EXPECT_EQ(CXTPToolTipContext::GetLastImageManager(), manager);

    // The plain form clears what the rich one kept; a null tool is refused.
    CXTPToolTipContext::FillInToolInfo(nullptr, window, CRect(), 1, u"Only kept");
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"Only kept"));
    EXPECT_TRUE(CXTPToolTipContext::GetLastDescription().IsEmpty());
    EXPECT_EQ(CXTPToolTipContext::GetLastImageManager(), nullptr);
}

}  // namespace tool_tip_context_test
