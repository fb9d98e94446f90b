// The slot index of a virtual member function in its class's virtual table,
// for tests that pin the order of virtual operations that deriving
// libraries rely on. Under the Itanium C++ ABI a pointer to a virtual member
// function holds 1 + the slot's byte offset in its first word; a pointer to
// a non-virtual function holds the function's (even) address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The slot index, or -1 for a non-virtual function.
template <class F>
    requires std::is_member_function_pointer_v<F>
std::ptrdiff_t CyVirtualSlot(F member)
{
    static_assert(sizeof(F) == 2 * sizeof(void*), "Itanium member function pointer expected");
    uintptr_t word = 0;
    std::memcpy(&word, &member, sizeof(word));
    if ((word & 1) == 0)
        return -1;
    return std::ptrdiff_t((word - 1) / sizeof(void*));
}
