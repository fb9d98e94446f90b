// Cy_AppletHandleTable: the 32-bit ids that Java code holds in place of
// native pointers. A JSObject's "internal" field and the applet stub's
// handle carry an id from this table, never an address: an address would
// be cut on 64-bit and could be forged by applet code.
//
// Rules the table keeps:
//   1. Id 0 is never given out; ids count up and skip those in use, so a
//      released id is not handed out again until the counter wraps.
//   2. Each id has a kind (window, value, control) and a use count; Retain
//      adds one, Release takes one, the entry goes at 0.
//   3. A value entry owns its copy of the script value (sharing its counted
//      text or object); window and control entries point at objects they do
//      not own, which revoke their ids (Revoke) before they go.
//   4. A stale id, or one of the wrong kind, answers null, false or EMPTY
//      and changes nothing.
//   5. Every member may be called from any thread (Java's finaliser runs on
//      its own); the objects behind window and control ids are used only on
//      the window thread.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

enum class Cy_AppletHandleKind : uint8_t {
    Window = 1,   // a window object: the applet's component
    Value = 2,    // a value object: a script value
    Control = 3,  // the stub's handle: the applet's control
};

class Cy_AppletHandleTable {
public:
    // The process's one table.
    static Cy_AppletHandleTable& Global();
    // The table when it has been made, else null: what only takes ids away
    // asks this, so that unloading a library that never ran an applet
    // leaves nothing behind.
    static Cy_AppletHandleTable* IfMade();

    // A new id with a use count of 1; 0 when memory runs out.
    uint32_t AddTarget(Cy_AppletHandleKind kind, void* target);
    uint32_t AddValue(const Cy_Variant& value);

    // Rule 2; false for a stale id.
    bool Retain(uint32_t id);
    bool Release(uint32_t id);

    // The target of a live id of that kind, else null.
    void* Target(uint32_t id, Cy_AppletHandleKind kind) const;
    // The first live id of that kind and target; 0 when there is none.
    uint32_t FindTarget(Cy_AppletHandleKind kind, const void* target) const;
    // A copy of a live value id's value; false (value EMPTY) otherwise.
    bool Value(uint32_t id, Cy_Variant& value) const;
    // The kind of a live id; 0 when stale.
    int KindOf(uint32_t id) const;

    // Every id of that target goes at once, whatever its count.
    void Revoke(const void* target);

    int GetCount() const;

private:
    struct Entry {
        Cy_AppletHandleKind kind;
        uint32_t uses;
        void* target;
        Cy_Variant value;
    };
    uint32_t Insert(Entry&& entry);

    mutable std::mutex m_lock;
    std::unordered_map<uint32_t, Entry> m_entries;
    uint32_t m_next = 0;
};
