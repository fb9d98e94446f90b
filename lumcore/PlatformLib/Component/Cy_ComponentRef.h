// Cy_ComponentRef: a reference to a component that does not keep it alive
// and reads null once the component is gone. For links back to an owner
// that holds the referring object (a popup's owner component): a counted
// link there would make a cycle, and a plain pointer outlives its owner.
//
// A component, as it is destroyed, clears every reference naming it, under
// one process-wide lock; references are set, read and cleared on the
// thread that owns their object (the UI thread).
#pragma once

class Cy_Component;

class Cy_ComponentRef {
public:
    Cy_ComponentRef() = default;
    explicit Cy_ComponentRef(Cy_Component* target) { Set(target); }
    ~Cy_ComponentRef() { Set(nullptr); }
    Cy_ComponentRef(const Cy_ComponentRef&) = delete;
    Cy_ComponentRef& operator=(const Cy_ComponentRef&) = delete;

    Cy_ComponentRef& operator=(Cy_Component* target)
    {
        Set(target);
        return *this;
    }
    void Set(Cy_Component* target);
    Cy_Component* Get() const { return m_target; }
    operator Cy_Component*() const { return m_target; }
    Cy_Component* operator->() const { return m_target; }

    // Called by a component as it goes: every reference naming it reads
    // null from then on.
    static void ForgetTarget(const Cy_Component* target);

private:
    Cy_Component* m_target = nullptr;
};
