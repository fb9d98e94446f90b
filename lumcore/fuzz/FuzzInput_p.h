// The fuzz input as a harness reads it: front to back, one choice at a
// time. Past the end every byte reads as zero, so a short input still runs
// a whole, if dull, script.
#pragma once

#include <cstddef>
#include <cstdint>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int Range(int n) { return n > 0 ? Byte() % n : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
