// The message table, the level names and the trace line.
#include "lumengine/comm/Cy_Error.h"
#include "lumengine/comm/Cy_TraceLine.h"

#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Checks the message table, the level names and the splitting of long trace lines. Messages are
// set by id in static state and fetched with their placeholders filled, also while other threads
// read. The trace test swaps in a debug sink that collects the output and puts the earlier one
// back.
std::u16string U16(const Cy_XString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

class Cy_ErrorTest : public ::testing::Test {
protected:
    // The table is static and outlives a test, so it is emptied here to keep one test's ids out of
    // the next.
    void TearDown() override { Cy_Error::ClearMessages(); }
};

TEST_F(Cy_ErrorTest, MessagesAreFilledByPosition)
{
    Cy_Error::SetMsg(u"msg_permit_folder", u"Allow %0 to read %1? (%0)");
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"msg_permit_folder", 2, u"app", u"/docs")), u"Allow app to read /docs? (app)");
    // Fewer arguments: the rest of the placeholders stay.
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"msg_permit_folder", 1, u"app")), u"Allow app to read %1? (app)");
    // An argument holding a placeholder is not filled again.
    Cy_Error::SetMsg(u"two", u"%0-%1");
    // Filling is a single pass over the template. Replacing one placeholder after another would
    // turn "%1-%1" into "b-b".
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"two", 2, u"%1", u"b")), u"%1-b");
    // Replacing keeps one row; ids are case-sensitive.
    Cy_Error::SetMsg(u"msg_permit_folder", u"new");
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"msg_permit_folder", 0)), u"new");
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"MSG_PERMIT_FOLDER", 0)), u"[MSG_PERMIT_FOLDER] ErrorMsg is not found");
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"nothing", 1, u"x")), u"[nothing] ErrorMsg is not found");
    // An empty text reads back just like an id that was never set.
    Cy_Error::SetMsg(u"empty", Cy_XString());
    EXPECT_EQ(U16(Cy_Error::GetMsg(u"empty", 0)), u"[empty] ErrorMsg is not found");
}

TEST_F(Cy_ErrorTest, ManyIdsAndConcurrentReaders)
{
    std::vector<std::thread> readers;
    std::atomic<bool> stop{false};
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            // The text is discarded because id7 may not be set yet; the readers are there to
            // overlap with the writes below.
            while (!stop.load())
                (void)Cy_Error::GetMsg(u"id7", 0);
        });
    for (int i = 0; i < 500; ++i) {
        const std::string id = "id" + std::to_string(i);
        const std::u16string wide(id.begin(), id.end());
        Cy_Error::SetMsg(Cy_XString(wide.c_str()), Cy_XString((u"text " + wide).c_str()));
    }
    // The readers loop until this flag is set, so it has to come before the joins or they would
    // wait forever.
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    for (int i : {0, 7, 250, 499}) {
        const std::string id = "id" + std::to_string(i);
        const std::u16string wide(id.begin(), id.end());
        EXPECT_EQ(U16(Cy_Error::GetMsg(Cy_XString(wide.c_str()), 0)), u"text " + wide);
    }
}

TEST_F(Cy_ErrorTest, LevelNames)
{
    // Names match in lower case only; anything unknown, "WARN" and the empty name included, falls
    // to level 4.
    struct Row { const char16_t* name; int level; } rows[] = {
        {u"fatal", 0}, {u"error", 1}, {u"warn", 2}, {u"info", 3}, {u"debug", 4},
        {u"WARN", 4},  {u"verbose", 4}, {u"", 4},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_Error::GetLogLevel(row.name), row.level);
}

TEST(Cy_TraceLine, LevelFourInChunksOf512)
{
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the previous sink must be restored before
    // this test returns.
    plat::DebugSink previous = plat::SetDebugSink([&](std::string_view utf8) { lines.emplace_back(utf8); });
    std::u16string text(1100, u'a');
    // A cut at 512 units would split this pair, so the first chunk stops at 511. The second takes
    // 512 units, the pair and 510 letters, which is 4 + 510 bytes plus the newline. That leaves
    // 1100 - 511 - 512 = 77 letters for the third.
    text[511] = 0xD83D;  // a pair across the first cut
    text[512] = 0xDE00;
    TraceDebug(Cy_XString(text.c_str()), 3);
    EXPECT_TRUE(lines.empty());
    TraceDebug(Cy_XString(text.c_str()), 4);
    plat::SetDebugSink(previous);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(511, 'a') + "\n");
    EXPECT_EQ(lines[1].substr(0, 4), "\xF0\x9F\x98\x80");
    EXPECT_EQ(lines[1].size(), 4 + 510 + 1u);
    EXPECT_EQ(lines[2], std::string(1100 - 511 - 512, 'a') + "\n");
}

}  // namespace
}  // namespace lumrt
