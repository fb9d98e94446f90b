// The grid's change words: each keeps its current value and the one it
// had before its last change, and the word's handler compares the two
// (Core/Cy_Grid.h lists the words and their start values).
#pragma once

#include <cstdint>

// One change word and the value it had before its last change.
struct Cy_GridStatus {
    uint16_t current = 0;
    uint16_t previous = 0;

    constexpr Cy_GridStatus() = default;
    constexpr explicit Cy_GridStatus(uint16_t start) : current(start), previous(start) {}
    void Change(uint16_t value)
    {
        previous = current;
        current = value;
    }
    void Set(uint16_t bits) { Change(static_cast<uint16_t>(current | bits)); }
    void Clear(uint16_t bits) { Change(static_cast<uint16_t>(current & ~bits)); }
    bool Has(uint16_t bits) const { return (current & bits) != 0; }
    bool Changed() const { return current != previous; }
};
