// Cy_CharWidthCache: the widths of single characters an edit context has
// measured with its font, so that laying a text out again (after every
// typed character, on every resize) and finding x positions in it measure
// each distinct character once rather than every character every time.
// The context forgets them all whenever its measurer may answer otherwise
// (another font). A character is keyed by its bytes, one to four of them;
// a longer run is not kept.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

class Cy_CharWidthCache {
public:
    Cy_CharWidthCache() { Forget(); }

    // The width kept for the bytes bytes at chars: 1 with it in width, or 0.
    int Find(const char* chars, int bytes, int& width) const
    {
        if (IsAscii(chars, bytes)) {
            width = m_ascii[uint8_t(chars[0])];
            return width >= 0 ? 1 : 0;
        }
        uint64_t key = 0;
        if (!Key(chars, bytes, key))
            return 0;
        const auto found = m_other.find(key);
        if (found == m_other.end())
            return 0;
        width = found->second;
        return 1;
    }

    void Keep(const char* chars, int bytes, int width)
    {
        uint64_t key = 0;
        if (IsAscii(chars, bytes))
            m_ascii[uint8_t(chars[0])] = width;
        else if (Key(chars, bytes, key))
            m_other[key] = width;
    }

    void Forget()
    {
        m_ascii.fill(-1);
        m_other.clear();
    }

private:
    static bool IsAscii(const char* chars, int bytes) { return bytes == 1 && uint8_t(chars[0]) < 0x80; }

    // The bytes, with their count above them so that no two runs of
    // different lengths share a key.
    static bool Key(const char* chars, int bytes, uint64_t& key)
    {
        if (bytes < 1 || bytes > 4)
            return false;
        key = uint64_t(bytes) << 32;
        for (int i = 0; i < bytes; ++i)
            key |= uint64_t(uint8_t(chars[i])) << (8 * i);
        return true;
    }

    std::array<int32_t, 128> m_ascii{};
    std::unordered_map<uint64_t, int32_t> m_other;
};
