// The slot a virtual member function takes in its class's table of virtual
// operations, read from a pointer to it. On the Itanium C++ ABI (GCC and
// Clang on Linux) a pointer to a virtual member function holds 1 plus the
// byte offset of its slot in its first word; a non-virtual one holds the
// function's address, which is even. Tests of the fixed order of the
// operations compare these indexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The slot index of a virtual member, or -1 for a non-virtual one.
template <class Member>
std::ptrdiff_t CyVirtualSlotIndex(Member member)
{
    static_assert(sizeof(Member) == 2 * sizeof(std::uintptr_t), "a pointer to a member function of the Itanium ABI");
    std::uintptr_t words[2];
    std::memcpy(words, &member, sizeof words);
    if ((words[0] & 1u) == 0)
        return -1;
    return static_cast<std::ptrdiff_t>((words[0] - 1) / sizeof(void*));
}
