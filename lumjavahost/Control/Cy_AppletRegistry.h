// Cy_AppletRegistry: the process's open applets, one record per applet in
// the order they were registered. The LiveConnect natives read it to find
// the component of an applet (by the applet's identity hash) and the
// applets of a form (by component); the life cycle adds a record when an
// applet is embedded and removes it when the applet is unloaded.
//
// The natives read it from Java threads while the window thread changes
// it, so every member takes the registry's lock; a record's component is
// used only on the window thread, and removing a record revokes every
// handle-table id of its component under the same lock, so an id found
// afterwards is stale.
#pragma once

#include <jni.h>

#include <cstdint>
#include <mutex>
#include <vector>

class Cy_Component;

struct Cy_AppletRecord {
    int32_t identity;
    Cy_Component* component;  // not owned
    jobject applet;           // the control's global reference, not owned
};

class Cy_AppletRegistry {
public:
    static Cy_AppletRegistry& Global();

    // Appends a record; 0 (nothing added) for identity 0 or no component.
    int Register(int32_t identity, Cy_Component* component, jobject applet);
    // Removes the first record of that identity and revokes its
    // component's ids; false when there is none.
    bool Unregister(int32_t identity);

    // A new window id for the component of the first record of that
    // identity (use count 1); 0 when there is none.
    uint32_t NewWindowId(int32_t identity);
    // The applet of the first record whose component is that one; null
    // when none.
    jobject AppletOf(const Cy_Component* component) const;
    // The same as a new local reference of env, made under the lock, so an
    // unload on the window thread cannot delete the global one meanwhile.
    jobject LocalAppletOf(JNIEnv* env, const Cy_Component* component) const;
    // The records as they stand, for a walk on the window thread.
    std::vector<Cy_AppletRecord> Snapshot() const;
    int GetCount() const;

private:
    mutable std::mutex m_lock;
    std::vector<Cy_AppletRecord> m_records;
};
