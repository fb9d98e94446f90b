// A piece of the writer's HTML on its way to the clipboard: the exact
// bytes of the Unicode block, and what happens when there is nothing to
// put or the clipboard is somebody else's.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

class ExportClipboard : public ::testing::Test {
protected:
    void SetUp() override { exporter = new Cy_ExportObjectAsync(); }
    void TearDown() override
    {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        exporter->Release();
    }
    // The clipboard's Unicode block, bytes as they are; empty when none.
    static std::string ClipboardBytes()
    {
        std::string bytes;
        if (!OpenClipboard(nullptr))
            return bytes;
        if (HANDLE block = GetClipboardData(CF_UNICODETEXT))
            plat::CopyGlobalBlock(static_cast<HGLOBAL>(block), bytes);
        CloseClipboard();
        return bytes;
    }
    static Cy_Buffer Piece(const std::string& bytes)
    {
        return Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    }

    Cy_ExportObjectAsync* exporter = nullptr;
};

TEST_F(ExportClipboard, PutsTheTextAsUtf16BehindTheMarkWithATerminator)
{
    // The writer's pieces begin with the UTF-8 mark; the text holds a
    // Hangul syllable and a character outside the basic plane.
    const Cy_Buffer piece = Piece("\xEF\xBB\xBF<td>\xED\x95\x9C\xF0\x9F\x98\x80</td>");
    ASSERT_EQ(exporter->PutOnClipboard(piece), 1);

    const std::string expected("\xFF\xFE<\0t\0d\0>\0\x5C\xD5\x3D\xD8\x00\xDE<\0/\0t\0d\0>\0\0\0", 28);
    EXPECT_EQ(ClipboardBytes(), expected);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(EnumClipboardFormats(0), UINT(CF_UNICODETEXT));
    CloseClipboard();
}

TEST_F(ExportClipboard, ANewPieceReplacesTheLast)
{
    ASSERT_EQ(exporter->PutOnClipboard(Piece("\xEF\xBB\xBF" "first")), 1);
    ASSERT_EQ(exporter->PutOnClipboard(Piece("\xEF\xBB\xBF" "2")), 1);
    EXPECT_EQ(ClipboardBytes(), std::string("\xFF\xFE" "2\0\0\0", 6));
}

TEST_F(ExportClipboard, NothingToPutOrNoClipboardAnswersZeroAndKeepsItsContents)
{
    ASSERT_EQ(exporter->PutOnClipboard(Piece("kept")), 1);
    const std::string kept = ClipboardBytes();
    EXPECT_EQ(exporter->PutOnClipboard(Cy_Buffer()), 0);
    EXPECT_EQ(ClipboardBytes(), kept);

    // Another thread holds the clipboard open.
    std::atomic<int> stage {0};
    std::thread holder([&] {
        if (OpenClipboard(nullptr)) {
            stage = 1;
            while (stage.load() != 2)
                std::this_thread::yield();
            CloseClipboard();
        } else {
            stage = -1;
        }
    });
    while (stage.load() == 0)
        std::this_thread::yield();
    ASSERT_EQ(stage.load(), 1);
    EXPECT_EQ(exporter->PutOnClipboard(Piece("refused")), 0);
    stage = 2;
    holder.join();
    EXPECT_EQ(ClipboardBytes(), kept);
}

}  // namespace
