// An object's reference count: it starts at 1 for the maker, is atomic so
// references may go from any thread, and never drops below 0, so a
// Release too many is answered with 0 and frees nothing twice.
//
//   ULONG Control::Release()
//   {
//       bool last = false;
//       const ULONG count = m_count.Drop(last);
//       if (last)
//           delete this;
//       return count;
//   }
#pragma once

#include "platform/com/ComBase.h"

#include <atomic>

namespace plat {

class ComRefCount {
public:
    ComRefCount() = default;
    ComRefCount(const ComRefCount&) = delete;
    ComRefCount& operator=(const ComRefCount&) = delete;

    // AddRef's answer: the count after the increment.
    ULONG Add() { return ++m_count; }
    // Release's answer: the count after the decrement, never below 0; last
    // is set when this took the last reference and the object is to go.
    ULONG Drop(bool& last)
    {
        last = false;
        ULONG count = m_count.load();
        do {
            if (count == 0)
                return 0;
        } while (!m_count.compare_exchange_weak(count, count - 1));
        last = count == 1;
        return count - 1;
    }

private:
    std::atomic<ULONG> m_count {1};
};

}  // namespace plat
