// The stored placement record: its exact bytes, and damaged records
// (short, long, a wrong length field, unknown flags or show command,
// wild coordinates, an inverted or huge rectangle) read as absent.
#include "lummfc/frame/WindowPlacementRecord.h"

#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace WindowPlacementRecordTest_ns {

// A valid placement with negative points and a normal rectangle 1024 wide and 768 high: 10 + 1024
// = 1034 and 20 + 768 = 788.
WINDOWPLACEMENT Maximised()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    placement.flags = 2;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-8, -8};
    placement.rcNormalPosition = {10, 20, 1034, 788};
    return placement;
}

TEST(WindowPlacementRecord, StoresFortyFourLittleEndianBytes)
{
    const std::vector<BYTE> bytes = EncodeWindowPlacement(Maximised());
    // Eleven 32-bit words, 11 * 4 = 44 bytes: length, flags, show command, minimised point,
    // maximised point, then left, top, right and bottom. Each has its low byte first: -8 is F8 FF
    // FF FF, and 1034 = 0x40A is 0A 04 00 00.
    const std::vector<BYTE> expected = {44, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0xFF, 0xFF, 0xFF, 0xF8, 0xFF, 0xFF, 0xFF,
                                        10, 0, 0, 0, 20, 0, 0, 0, 0x0A, 4, 0, 0, 0x14, 3, 0, 0};
    EXPECT_EQ(expected, bytes);
    WINDOWPLACEMENT read{};
    ASSERT_TRUE(DecodeWindowPlacement(bytes.data(), bytes.size(), read));
    EXPECT_EQ(SW_SHOWMAXIMIZED, read.showCmd);
    EXPECT_EQ(-8, read.ptMaxPosition.y);
    EXPECT_EQ(788, read.rcNormalPosition.bottom);
}

TEST(WindowPlacementRecord, DamagedRecordsReadAsAbsent)
{
    using Damage = std::function<void(std::vector<BYTE>&)>;
    // The index counts words and not bytes: word 9, the right edge, covers bytes 36 to 39.
    const auto word = [](std::vector<BYTE>& bytes, int index, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[index * 4 + i] = static_cast<BYTE>(value >> (8 * i));
    };
    // Words 9 and 10 are right and bottom. Right 5 lies before left 10, bottom 19 above top 20,
    // and the last case makes the width 65537, one more than 1 << 16.
    const Damage damages[] = {
        [](std::vector<BYTE>& b) { b.pop_back(); },
        [](std::vector<BYTE>& b) { b.push_back(0); },
        [&](std::vector<BYTE>& b) { word(b, 0, 40); },
        [&](std::vector<BYTE>& b) { word(b, 1, 8); },
        [&](std::vector<BYTE>& b) { word(b, 2, 11); },
        [&](std::vector<BYTE>& b) { word(b, 3, 0x7FFFFFFF); },
        [&](std::vector<BYTE>& b) { word(b, 9, 5); },
        [&](std::vector<BYTE>& b) { word(b, 10, 19); },
        [&](std::vector<BYTE>& b) { word(b, 9, 10 + (1 << 16) + 1); },
    };
    WINDOWPLACEMENT kept = Maximised();
    for (const Damage& damage : damages) {
        // A fresh record for each case, so that one damage does not hide behind another.
        std::vector<BYTE> bytes = EncodeWindowPlacement(Maximised());
        damage(bytes);
        WINDOWPLACEMENT read = kept;
        // The pointer difference prints the index of the failing case.
        EXPECT_FALSE(DecodeWindowPlacement(bytes.data(), bytes.size(), read)) << (&damage - damages);
        EXPECT_EQ(kept.rcNormalPosition.right, read.rcNormalPosition.right) << "the target is left alone";
    }
    // A null pointer is refused even with the right length.
    EXPECT_FALSE(DecodeWindowPlacement(nullptr, 44, kept));
}

}  // namespace WindowPlacementRecordTest_ns
