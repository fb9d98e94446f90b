// The message table the control window classes dispatch through: each
// message reaches the member its row names whatever the rows' order, a
// message no row names goes to the fallback, and two rows of one message
// stop the process at the table's first use.
#include "controlwindows/MessageTable_p.h"

#include <gtest/gtest.h>

#include <vector>

namespace MessageTableTest {

using lummfc::controls::MessageRow;
using lummfc::controls::MessageTable;

struct Heard {
    std::vector<UINT> messages;
    LRESULT First(UINT message, WPARAM, LPARAM)
    {
        messages.push_back(message);
        return 1;
    }
    LRESULT Second(UINT message, WPARAM wParam, LPARAM lParam)
    {
        messages.push_back(message);
        return static_cast<LRESULT>(wParam + lParam);
    }
};

TEST(MessageTable, RowsAnswerTheirMessagesAndOthersFallBack)
{
    // Out of order on purpose: the table sorts itself.
    static const MessageRow<Heard> kRows[] = {
        {WM_TIMER, &Heard::Second},
        {WM_PAINT, &Heard::First},
        {WM_SIZE, &Heard::First},
    };
    const MessageTable table(kRows);
    Heard heard;
    int fallbacks = 0;
    auto fallback = [&] { return static_cast<LRESULT>(++fallbacks * 100); };
    struct Row {
        UINT message;
        LRESULT answer;
    };
    const Row rows[] = {{WM_PAINT, 1}, {WM_TIMER, 7}, {WM_SIZE, 1}, {WM_CREATE, 100}, {WM_USER + 5, 200}};
    for (const Row& row : rows)
        EXPECT_EQ(row.answer, table.Dispatch(heard, row.message, 3, 4, fallback)) << row.message;
    EXPECT_EQ((std::vector<UINT>{WM_PAINT, WM_TIMER, WM_SIZE}), heard.messages);
    EXPECT_EQ(2, fallbacks);
    EXPECT_EQ(nullptr, table.Find(WM_NULL));
}

TEST(MessageTableDeathTest, TwoRowsOfOneMessageStop)
{
    static const MessageRow<Heard> kRows[] = {{WM_PAINT, &Heard::First}, {WM_PAINT, &Heard::Second}};
    EXPECT_DEATH(MessageTable{kRows}, "message 0x000f has two rows");
}

}  // namespace MessageTableTest
