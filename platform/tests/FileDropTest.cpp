// Files dropped from outside: the drop goes to the nearest window that
// accepts files, in the order given and whole however long; the handle
// answers its count, lengths, truncated copies and point, and bad handles
// or indexes answer 0; nothing accepts, nothing is posted.
#include "platform/window/FileDrop.h"

#include "WindowTestSupport.h"

namespace FileDropTestLocal {

using namespace wintest;

class FileDropSuite : public WindowTest {};

TEST_F(FileDropSuite, ADropReachesTheNearestAcceptingWindowWithEveryPathWhole)
{
    HWND top = Top(100, 100, 300, 200);
    HWND child = Child(top, 10, 10, 100, 100);
    ASSERT_TRUE(top && child);
    Pump();
    EXPECT_FALSE(plat::headless::DropFiles({u"/a"}, POINT{150, 150})) << "nothing accepts files yet";
    for (const MSG& msg : Pump())
        EXPECT_NE(0x0233u, msg.message);

    DragAcceptFiles(top, TRUE);
    const std::u16string longPath = u"/" + std::u16string(600, u'x') + u".jjs";
    ASSERT_TRUE(plat::headless::DropFiles({u"/p/c.jjs", longPath, u"/p/b.xml"}, POINT{130, 130}));
    HDROP drop = nullptr;
    for (const MSG& msg : Pump())
        if (msg.message == 0x0233) {
            EXPECT_EQ(top, msg.hwnd) << "the child does not accept, its parent does";
            drop = reinterpret_cast<HDROP>(msg.wParam);
        }
    ASSERT_NE(nullptr, drop);
    EXPECT_EQ(3u, DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0));
    EXPECT_EQ(longPath.size(), DragQueryFileW(drop, 1, nullptr, 0));
    std::u16string whole(longPath.size() + 1, u'\0');
    EXPECT_EQ(longPath.size(), DragQueryFileW(drop, 1, whole.data(), static_cast<UINT>(whole.size())));
    EXPECT_EQ(longPath, whole.c_str());
    char16_t small[4] = {u'?', u'?', u'?', u'?'};
    EXPECT_EQ(3u, DragQueryFileW(drop, 0, small, 4));
    EXPECT_EQ(std::u16string(u"/p/"), small);
    EXPECT_EQ(0u, DragQueryFileW(drop, 3, small, 4)) << "past the files";
    POINT at{};
    EXPECT_TRUE(DragQueryPoint(drop, &at));
    EXPECT_EQ(30, at.x);
    EXPECT_EQ(30, at.y);
    DragFinish(drop);
    EXPECT_EQ(0u, DragQueryFileW(nullptr, 0xFFFFFFFFu, nullptr, 0));

    DragAcceptFiles(top, FALSE);
    EXPECT_FALSE(plat::headless::DropFiles({u"/a"}, POINT{0, 0}, child));
}

}  // namespace FileDropTestLocal
