// The counted base of the objects a window message may carry and of the
// windows themselves: a reference count under locked operations, the
// creator holding the first reference, and the last release running the
// deleting destructor.
//
// Objects that live inside another (a window on the stack of its owner)
// are fine so long as the owner never gives up its own reference.
#pragma once

#include <atomic>
#include <cstdint>

namespace lumrt {

class Cy_CountedObject {
public:
    Cy_CountedObject() = default;
    virtual ~Cy_CountedObject() = default;
    Cy_CountedObject(const Cy_CountedObject&) = delete;
    Cy_CountedObject& operator=(const Cy_CountedObject&) = delete;

    void AddRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release()
    {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int32_t GetRefCount() const { return m_refs.load(std::memory_order_acquire); }

private:
    std::atomic<int32_t> m_refs{1};
};

// A counted pointer: takes a reference on what it is given and drops it
// when reset or destroyed.
template <typename T>
class Cy_CountedPtrT {
public:
    Cy_CountedPtrT() = default;
    explicit Cy_CountedPtrT(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    Cy_CountedPtrT(const Cy_CountedPtrT& o) : Cy_CountedPtrT(o.m_p) {}
    Cy_CountedPtrT(Cy_CountedPtrT&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~Cy_CountedPtrT() { Reset(); }
    Cy_CountedPtrT& operator=(Cy_CountedPtrT o) noexcept
    {
        T* old = m_p;
        m_p = o.m_p;
        o.m_p = old;
        return *this;
    }
    void Reset()
    {
        T* p = m_p;
        m_p = nullptr;
        if (p)
            p->Release();
    }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

}  // namespace lumrt
