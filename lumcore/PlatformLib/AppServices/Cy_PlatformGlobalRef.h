// A platform global as the counted object it is, for the areas below App.
// They see Cy_PlatformGlobal only declared, so they can neither convert its
// pointer to a Cy_Object (to count it) nor tell whether an object is one.
// The App area registers both conversions when a platform global is made
// (as it registers the service slots), and the lower areas hold a global
// through Cy_PlatformGlobalRef:
//
//   Cy_PlatformGlobalRef m_global;   // a member of a load response
//   m_global = global;               // counted, as a Cy_ObjectPtr would
//   Cy_PlatformGlobal* held = m_global.Get();
//
// While nothing is registered (no platform global was made) every
// conversion answers null, so a pointer holds nothing.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <atomic>
#include <utility>

class Cy_PlatformGlobal;

class Cy_PlatformGlobalCast {
public:
    using Up = Cy_Object* (*)(Cy_PlatformGlobal* global);
    using Down = Cy_PlatformGlobal* (*)(Cy_Object* object);

    static void Register(Up up, Down down) noexcept
    {
        s_up.store(up, std::memory_order_release);
        s_down.store(down, std::memory_order_release);
    }
    static void Reset() noexcept { Register(nullptr, nullptr); }

    // The global as an object; null for null.
    static Cy_Object* AsObject(Cy_PlatformGlobal* global) noexcept
    {
        const Up up = s_up.load(std::memory_order_acquire);
        return global && up ? up(global) : nullptr;
    }
    // The object as a platform global; null for null or any other object.
    static Cy_PlatformGlobal* FromObject(Cy_Object* object) noexcept
    {
        const Down down = s_down.load(std::memory_order_acquire);
        return object && down ? down(object) : nullptr;
    }

private:
    static inline std::atomic<Up> s_up{nullptr};
    static inline std::atomic<Down> s_down{nullptr};
};

// A counted hold on a platform global (null allowed). Like a Cy_ObjectPtr
// it takes the new global before it lets the old one go.
class Cy_PlatformGlobalRef {
public:
    Cy_PlatformGlobalRef() = default;
    Cy_PlatformGlobalRef(Cy_PlatformGlobal* global) : m_object(Cy_PlatformGlobalCast::AsObject(global))
    {
        m_global = m_object ? global : nullptr;
    }
    Cy_PlatformGlobalRef(const Cy_PlatformGlobalRef&) = default;
    Cy_PlatformGlobalRef(Cy_PlatformGlobalRef&& other) noexcept
        : m_global(std::exchange(other.m_global, nullptr)), m_object(std::move(other.m_object))
    {
    }
    ~Cy_PlatformGlobalRef() = default;

    Cy_PlatformGlobalRef& operator=(Cy_PlatformGlobalRef other) noexcept
    {
        std::swap(m_global, other.m_global);
        std::swap(m_object, other.m_object);
        return *this;
    }
    Cy_PlatformGlobalRef& operator=(Cy_PlatformGlobal* global) { return *this = Cy_PlatformGlobalRef(global); }

    Cy_PlatformGlobal* Get() const noexcept { return m_global; }
    explicit operator bool() const noexcept { return m_global != nullptr; }
    void Release()
    {
        m_global = nullptr;
        m_object.Release();
    }

private:
    Cy_PlatformGlobal* m_global = nullptr;
    Cy_ObjectPtr m_object;
};
