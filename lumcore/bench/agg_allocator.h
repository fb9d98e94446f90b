// AGG's allocators for the blur bench, which AGG reads in place of its own
// when AGG_CUSTOM_ALLOCATOR is defined. AGG's growing arrays free their old
// block before they allocate the new one; a throwing allocation then leaves
// the array holding the freed block, which its destructor frees again.
// Here a failed allocation ends the program at once, so no block is ever
// freed twice; the bench never goes on after running out of memory anyway.
#pragma once

#include <cstdlib>
#include <new>

namespace agg {

template <class T>
struct pod_allocator {
    static T* allocate(unsigned num)
    {
        T* block = new (std::nothrow) T[num];
        if (!block)
            std::abort();
        return block;
    }
    static void deallocate(T* ptr, unsigned) { delete[] ptr; }
};

template <class T>
struct obj_allocator {
    static T* allocate()
    {
        T* object = new (std::nothrow) T;
        if (!object)
            std::abort();
        return object;
    }
    static void deallocate(T* ptr) { delete ptr; }
};

}  // namespace agg
