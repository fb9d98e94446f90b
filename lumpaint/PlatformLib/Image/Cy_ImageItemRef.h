// Cy_ImageItemRef: an image object's counted hold on the resource item that
// keeps its decoded image. The item (Cy_ImageResourceItem) lives with the
// resource managers in the Resource area, above this one, which sees it only
// declared: the Resource area registers what an image object asks of an
// item (Cy_ImageItemAccess) when the library loads, as the App area does for
// the platform global (Cy_PlatformGlobalRef.h). While nothing is registered
// a hold keeps nothing and no item is made.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <atomic>
#include <cstdint>
#include <utility>

class Cy_ImageResourceItem;

class Cy_ImageItemAccess {
public:
    // The item as the counted object it is.
    virtual Cy_Object* AsObject(Cy_ImageResourceItem* item) const = 0;
    // A new item outside any manager (state 0, no name); null when memory
    // runs out.
    virtual Cy_ImageResourceItem* MakeItem() const = 0;
    virtual void* GetImage(const Cy_ImageResourceItem* item) const = 0;
    // Takes image over; an image held before is freed.
    virtual void SetImage(Cy_ImageResourceItem* item, void* image) const = 0;
    virtual int32_t GetStatus(const Cy_ImageResourceItem* item) const = 0;
    virtual void SetStatus(Cy_ImageResourceItem* item, int32_t status) const = 0;
    virtual const char* GetName(const Cy_ImageResourceItem* item) const = 0;

    static void Register(const Cy_ImageItemAccess* access) noexcept
    {
        s_access.store(access, std::memory_order_release);
    }
    // The registered access; null before the Resource area registered it.
    static const Cy_ImageItemAccess* Find() noexcept { return s_access.load(std::memory_order_acquire); }

protected:
    ~Cy_ImageItemAccess() = default;

private:
    static inline std::atomic<const Cy_ImageItemAccess*> s_access{nullptr};
};

// Like a Cy_ObjectPtr it takes the new item before it lets the old one go.
class Cy_ImageItemRef {
public:
    Cy_ImageItemRef() = default;
    Cy_ImageItemRef(Cy_ImageResourceItem* item)
    {
        const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find();
        m_object = access && item ? access->AsObject(item) : nullptr;
        m_item = m_object ? item : nullptr;
    }
    Cy_ImageItemRef(const Cy_ImageItemRef&) = default;
    Cy_ImageItemRef(Cy_ImageItemRef&& other) noexcept
        : m_item(std::exchange(other.m_item, nullptr)), m_object(std::move(other.m_object))
    {
    }
    ~Cy_ImageItemRef() = default;

    Cy_ImageItemRef& operator=(Cy_ImageItemRef other) noexcept
    {
        std::swap(m_item, other.m_item);
        std::swap(m_object, other.m_object);
        return *this;
    }
    Cy_ImageItemRef& operator=(Cy_ImageResourceItem* item) { return *this = Cy_ImageItemRef(item); }

    Cy_ImageResourceItem* Get() const noexcept { return m_item; }
    explicit operator bool() const noexcept { return m_item != nullptr; }
    void Release()
    {
        m_item = nullptr;
        m_object.Release();
    }

private:
    Cy_ImageResourceItem* m_item = nullptr;
    Cy_ObjectPtr m_object;
};
