// The base of the runtime's counted objects, and Cy_ObjectPtrT, the counted
// pointer that holds them.
//
// A new object starts with no reference: whoever keeps it takes one
// (AddRef, or a Cy_ObjectPtrT), and the release of the last runs OnDestroy
// and then the destructor. The count changes by atomic operations only, so
// references may be taken and dropped on any thread. The family allocates
// from CyMemAlloc, so a library other than the one that made an object may
// free it.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_Object {
public:
    Cy_Object() = default;
    Cy_Object(const Cy_Object&) = delete;
    Cy_Object& operator=(const Cy_Object&) = delete;

    // The operations every counted object answers, in their fixed order.
    virtual ~Cy_Object();
    // Runs once, before the destructor, when the last reference goes:
    // derived classes still have their members here.
    virtual void OnDestroy();
    virtual Cy_XString GetName() const;
    virtual void SetName(const Cy_XString& name);
    virtual Cy_XString ToString() const;
    virtual Cy_XString ToLocaleString() const;
    virtual int32_t ToLong() const;
    virtual double ToDouble() const;

    // The count after the change.
    int32_t AddRef() { return m_refs.fetch_add(1, std::memory_order_relaxed) + 1; }
    // The count after the change; at 0 the object is gone. Releasing an
    // object nobody holds (count 0) destroys it too.
    int32_t Release();
    int32_t GetRefCount() const { return m_refs.load(std::memory_order_acquire); }

    // Null when memory is exhausted: the new-expression then yields null
    // and constructs nothing (no exception leaves the library).
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;

private:
    std::atomic<int32_t> m_refs{0};
};

// A counted pointer to a Cy_Object or a class derived from it.
template <class T>
class Cy_ObjectPtrT {
public:
    Cy_ObjectPtrT() = default;
    Cy_ObjectPtrT(T* object) : m_object(object) { AddRef(); }
    Cy_ObjectPtrT(const Cy_ObjectPtrT& other) : m_object(other.m_object) { AddRef(); }
    template <class U>
    Cy_ObjectPtrT(const Cy_ObjectPtrT<U>& other) : m_object(other.Get()) { AddRef(); }
    Cy_ObjectPtrT(Cy_ObjectPtrT&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    ~Cy_ObjectPtrT() { Reset(); }

    Cy_ObjectPtrT& operator=(const Cy_ObjectPtrT& other)
    {
        // The new reference first: other may be held only by this pointer's
        // object.
        T* keep = other.m_object;
        if (keep)
            keep->AddRef();
        Reset();
        m_object = keep;
        return *this;
    }
    Cy_ObjectPtrT& operator=(Cy_ObjectPtrT&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }
    Cy_ObjectPtrT& operator=(T* object) { return *this = Cy_ObjectPtrT(object); }

    void Reset()
    {
        T* object = m_object;
        m_object = nullptr;
        if (object)
            object->Release();
    }
    // Takes over a reference the caller holds (no count change).
    void Attach(T* object)
    {
        Reset();
        m_object = object;
    }
    // Gives the reference to the caller (no count change).
    T* Detach()
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Cy_ObjectPtrT& other) const { return m_object == other.m_object; }
    bool operator==(const T* object) const { return m_object == object; }

private:
    void AddRef()
    {
        if (m_object)
            m_object->AddRef();
    }

    T* m_object = nullptr;
};

}  // namespace lumrt
