// The CSS view's window boxes for an 800 x 600 client area, a window too
// short for the preview, and the output pane's line of a parse error.
#include "lumide/views/css/CssErrorLine.h"
#include "lumide/views/css/CssViewLayout.h"

#include <gtest/gtest.h>

namespace CssViewLayoutTest_ns {

using namespace lumide::css;

TEST(CssViewLayout, BoxesOfAnEightHundredBySixHundredClient)
{
    const CssViewLayout layout = CssViewLayout::For(0, 0, 800, 600, 16);
    EXPECT_EQ((LayoutBox{3, 3, 294, 384}), layout.tree);
    EXPECT_EQ((LayoutBox{300, 3, 497, 594}), layout.editor);
    EXPECT_EQ((LayoutBox{3, 390, 294, 191}), layout.preview);
    EXPECT_EQ((LayoutBox{3, 581, 294, 16}), layout.checkBox);
    // Too short a window puts the preview above the view: its top is
    // negative, which the view's preview creation refuses until a resize.
    EXPECT_LT(CssViewLayout::For(0, 0, 800, 150, 16).preview.top, 0);
}

TEST(CssErrorLine, MessagePathAndOneBasedLine)
{
    const auto lineOf = [](int pos) { return pos / 10; };
    const struct {
        const char* error;
        bool reported;
        const char* line;
    } rows[] = {
        {"75 : Fail to parse css(Button)", true, "Fail to parse css(Button) : \"/p/a.css\"(8)"},
        {" 3:x", true, "x : \"/p/a.css\"(1)"},
        {"no colon here", false, ""},
        {"abc : message", false, ""},
        {": message", false, ""},
        {"99999999999 : message", false, ""},
    };
    for (const auto& row : rows) {
        CString line;
        EXPECT_EQ(row.reported, CssErrorLine(CString(row.error), CString("/p/a.css"), lineOf, line)) << row.error;
        EXPECT_EQ(row.line, line.ToUtf8()) << row.error;
    }
}

}  // namespace CssViewLayoutTest_ns
