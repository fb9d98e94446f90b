/*
 * Checks the SEED block cipher against known key, plaintext and ciphertext triples, then the
 * buffer-level Encrypt and Decrypt of Cy_Compress. Each test first expands a 16-byte key with
 * SeedRoundKey into 32 words, and that one schedule serves both directions. The buffer calls work
 * in whole blocks, so Decrypt has to be told the plain length to cut the padding off again.
 */
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/io/Cy_Seed.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using Block = std::array<unsigned char, 16>;

struct Vector {
    // The rows of kVectors fill these by position, so the order must stay key, plain, cipher.
    Block key, plain, cipher;
};

// RFC 4269, Appendix B.
const Vector kVectors[] = {
    {{0},
     {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F},
     {0x5E, 0xBA, 0xC6, 0xE0, 0x05, 0x4E, 0x16, 0x68, 0x19, 0xAF, 0xF1, 0xCC, 0x6D, 0x34, 0x6C, 0xDB}},
    {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F},
     {0},
     {0xC1, 0x1F, 0x22, 0xF2, 0x01, 0x40, 0x50, 0x50, 0x84, 0x48, 0x35, 0x97, 0xE4, 0x37, 0x0F, 0x43}},
    {{0x47, 0x06, 0x48, 0x08, 0x51, 0xE6, 0x1B, 0xE8, 0x5D, 0x74, 0xBF, 0xB3, 0xFD, 0x95, 0x61, 0x85},
     {0x83, 0xA2, 0xF8, 0xA2, 0x88, 0x64, 0x1F, 0xB9, 0xA4, 0xE9, 0xA5, 0xCC, 0x2F, 0x13, 0x1C, 0x7D},
     {0xEE, 0x54, 0xD1, 0x3E, 0xBC, 0xAE, 0x70, 0x6D, 0x22, 0x6B, 0xC3, 0x14, 0x2C, 0xD4, 0x0D, 0x4A}},
    {{0x28, 0xDB, 0xC3, 0xBC, 0x49, 0xFF, 0xD8, 0x7D, 0xCF, 0xA5, 0x09, 0xB1, 0x1D, 0x42, 0x2B, 0xE7},
     {0xB4, 0x1E, 0x6B, 0xE2, 0xEB, 0xA8, 0x4A, 0x14, 0x8E, 0x2E, 0xED, 0x84, 0x59, 0x3C, 0x5E, 0xC7},
     {0x9B, 0x9B, 0x7B, 0xFC, 0xD1, 0x81, 0x3C, 0xB9, 0x5D, 0x0B, 0x36, 0x18, 0xF4, 0x0F, 0x51, 0x22}},
};

std::vector<unsigned char> ToBytes(const Cy_Buffer& b) { return {b.GetData(), b.GetData() + b.GetLength()}; }

} // namespace

TEST(CySeed, Rfc4269VectorsEncryptAndDecrypt)
{
    for (const auto& v : kVectors) {
        uint32_t roundKey[32];
        SeedRoundKey(roundKey, v.key.data());
        // A copy, because the block functions overwrite their input and the vectors are const.
        Block block = v.plain;
        SeedEncrypt(block.data(), roundKey);
        EXPECT_EQ(block, v.cipher);
        // block holds the ciphertext at this point; the same round keys turn it back in place.
        SeedDecrypt(block.data(), roundKey);
        EXPECT_EQ(block, v.plain);
    }
}

TEST(CySeed, BufferEncryptionPadsAndTrims)
{
    uint32_t roundKey[32];
    SeedRoundKey(roundKey, kVectors[3].key.data());
    const std::vector<unsigned char> plain = {'s', 'e', 'v', 'e', 'n', 't', 'e', 'e', 'n', ' ', 'b', 'y', 't', 'e', 's', '!', '?'};
    Cy_Buffer encrypted, decrypted;
    ASSERT_EQ(Cy_Compress::Encrypt(roundKey, Cy_Buffer(plain.data(), 17), encrypted), 0);
    // 17 bytes fill one block and start a second, so the output is 2 * 16 = 32.
    ASSERT_EQ(encrypted.GetLength(), 32);
    // Each block stands alone: the first is the first 16 bytes encrypted.
    Block first;
    std::memcpy(first.data(), plain.data(), 16);
    SeedEncrypt(first.data(), roundKey);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), encrypted.GetData()));

    ASSERT_EQ(Cy_Compress::Decrypt(roundKey, encrypted, decrypted, 17), 0);
    EXPECT_EQ(ToBytes(decrypted), plain);

    // encrypted still holds 32 bytes from above; empty input must succeed and leave it empty.
    ASSERT_EQ(Cy_Compress::Encrypt(roundKey, Cy_Buffer(), encrypted), 0);
    EXPECT_EQ(encrypted.GetLength(), 0);
    ASSERT_EQ(Cy_Compress::Decrypt(roundKey, encrypted, decrypted, 0), 0);
    EXPECT_EQ(decrypted.GetLength(), 0);
}

TEST(CySeed, DecryptClampsAPlainLengthBeyondTheInput)
{
    uint32_t roundKey[32];
    SeedRoundKey(roundKey, kVectors[2].key.data());
    const std::vector<unsigned char> plain(17, 0x5A);
    Cy_Buffer encrypted, decrypted;
    ASSERT_EQ(Cy_Compress::Encrypt(roundKey, Cy_Buffer(plain.data(), 17), encrypted), 0);

    // 40 exceeds the 32 encrypted bytes: the result is -1, yet decrypted still receives all 32, so
    // a failure does not mean empty output.
    EXPECT_EQ(Cy_Compress::Decrypt(roundKey, encrypted, decrypted, 40), -1);
    std::vector<unsigned char> padded = plain;
    // The padding is zeros: 17 bytes of 0x5A, then 15 of 0.
    padded.resize(32, 0);
    EXPECT_EQ(ToBytes(decrypted), padded);

    // A trailing remainder shorter than a block is never read.
    Cy_Buffer ragged(encrypted.GetData(), 20);
    // 20 bytes hold one block and 4 spare, so only 16 of the 17 requested can come back.
    EXPECT_EQ(Cy_Compress::Decrypt(roundKey, ragged, decrypted, 17), -1);
    EXPECT_EQ(decrypted.GetLength(), 16);
}
