// Cy_JObjectObject: the script language's plain object, and the base of every
// built-in script object (arrays, booleans, errors, functions, the global
// object, arguments); Cy_JArgumentsObject: the `arguments` of a running call.
//
// An object is a bag of own members in insertion order plus a counted link to
// a prototype object. Each member's attribute byte lives in the second byte of
// its value (Cy_Variant::GetVarAttrib):
//
//   bit 0 (1)  not enumerable
//   bit 1 (2)  cannot be deleted
//   bit 2 (4)  constant (the interpreter refuses stores; 7 marks constants)
//
// Lookups walk the prototype chain; stores never create a member on the
// prototype: SetVariable adds an own member only when the name exists
// somewhere in the chain, AddVariable always adds. OnDestroy drops the
// prototype and the members, which is how the cycles between constructors
// and their prototype objects are broken.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <atomic>
#include <cstdint>
#include <unordered_set>

class Cy_JObjectObject;

// Counts never free script objects that hold each other (o.self = o). A
// host that owns every script object made while it runs (a test host, an
// expression scope) installs a tracker on its thread: each script object
// made there is recorded until it dies, and DestroyAll tears the survivors
// down, which breaks their cycles. Objects may die on any thread.
class Cy_ScriptObjectTracker {
public:
    Cy_ScriptObjectTracker() = default;
    Cy_ScriptObjectTracker(const Cy_ScriptObjectTracker&) = delete;
    Cy_ScriptObjectTracker& operator=(const Cy_ScriptObjectTracker&) = delete;
    // Survivors are forgotten, not destroyed.
    ~Cy_ScriptObjectTracker();

    // OnDestroy on every object still alive.
    void DestroyAll();

    // A thread's trackers form a stack; the top one records the objects
    // made there. Install puts this tracker on top of the calling thread's
    // stack, and Uninstall (or the tracker's end) takes it off wherever it
    // sits, the one below taking over when it was on top: owners whose lives
    // do not nest (hosts held by counts) install theirs, so one that dies
    // before a later one leaves the later one installed, and a tracker that
    // has ended is never put back. A tracker is on one thread's stack at a
    // time and leaves it on that thread.
    void Install();
    void Uninstall();

    // Makes tracker the calling thread's top (null: empties the stack) and
    // returns the previous top. A tracker already on the stack becomes the
    // top again, taking those above it off; any other goes on top. So a
    // scope that sets its own and then sets back what it was given puts the
    // stack back as it found it.
    static Cy_ScriptObjectTracker* SetCurrent(Cy_ScriptObjectTracker* tracker);
    // The calling thread's top tracker (null: none).
    static Cy_ScriptObjectTracker* Current();
    // Takes object off the tracker that records it, if any: for an object
    // whose life its holder governs alone, such as a host that installs a
    // tracker of its own, so that no other owner's DestroyAll tears it down.
    static void Untrack(Cy_JObjectObject& object);

private:
    friend class Cy_JObjectObject;
    void Add(Cy_JObjectObject* object);
    void Remove(Cy_JObjectObject* object);
    // The link of the calling thread's stack that holds tracker (the top or
    // another tracker's m_below), null when it is not on the stack.
    static Cy_ScriptObjectTracker** LinkOnThisThread(const Cy_ScriptObjectTracker* tracker);

    // Held only for a few link writes (and DestroyAll's walk), so a flag
    // spun on serves: a mutex cost more than the work it guards, on every
    // object made and freed.
    std::atomic_flag m_busy;
    // The live objects, linked through the objects themselves: making and
    // freeing an object costs no allocation of the tracker's own.
    Cy_JObjectObject* m_first = nullptr;
    // The tracker below this one on its thread's stack; read only while
    // this one is on it, by that thread.
    Cy_ScriptObjectTracker* m_below = nullptr;
};

class Cy_JObjectObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Storage from the thread's block cache (Cy_CachedStorage). A plain
    // object's block also keeps room for its member list beside it
    // (Cy_VariableArrayRoom), so making one with members takes one block.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block, size_t size) noexcept;
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
    Cy_JObjectObject();
    // A plain object in a block with room for its member list, as `new
    // Cy_JObjectObject` makes it, with nothing noted between the block and
    // the object; uncounted, null when memory runs out.
    static Cy_JObjectObject* MakePlain();
    // Not copied: the block's room and the tracker's links are each
    // object's own.
    Cy_JObjectObject(const Cy_JObjectObject&) = delete;
    Cy_JObjectObject& operator=(const Cy_JObjectObject&) = delete;
    ~Cy_JObjectObject() override;

    const char* GetTypeName() const override;
    // "[object Object]"; 1.
    int ConvToString(Cy_XString& out) const override;

    // 1 (own member, as a reference), 17 (native property row), 257 (own
    // member of the prototype), the prototype's answer further down, -1.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    // byReference non-zero hands out a reference to the member.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // The low byte of flags becomes the attribute byte.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    // AddVariable with flags 0 and the name's hash (Cy_VariableArrayObject::
    // HashOf) already worked out, for an object whose AddVariable is this
    // class's own; the name is the data (GetBlockRaw) of a text value that
    // holds it alone, with no zero byte before its end (a compiled member
    // name), which a new member shares. value, a copy of its own (no
    // reference), moves into the member; it is left as it was when the
    // member cannot be made.
    int32_t AddVariableHashed(const char* nameData, uint32_t hash, Cy_Variant&& value);
    // AddVariableHashed of a copy of source (a reference stays one, as a
    // copy of it does), made straight into the member, for the
    // interpreter's store roads: nothing is copied when the member cannot
    // be made.
    [[gnu::always_inline]] int32_t AddCopyHashed(const char* nameData, uint32_t hash, const Cy_Variant& source)
    {
        if (m_hasElements)
            BeforeNamedMember();
        Cy_VariableArrayObject* members = MembersToAdd();
        Cy_Variable* member = members ? members->FindOrAddNameBlockHashed(nameData, hash) : nullptr;
        if (!member)
            return CY_NOT_FOUND;
        Cy_Variant& stored = member->value;
        if (!(stored.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)))
            new (&stored) Cy_Variant(source);  // a new member, or a plain word: nothing to let go
        else
            stored = Cy_Variant(source);
        stored.SetVarAttrib(0);
        return CY_OK;
    }
    // -5 not an own member, -1 not deletable, 0 removed.
    int32_t DelVariable(const Cy_XString& name) override;

    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    Cy_Object* GetModuleContext() const override { return m_moduleContext; }
    void SetModuleContext(Cy_Object* context) override { m_moduleContext = context; }

    // Own members, then the prototype's, then further down the chain; -2 ends.
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    // --- the engine's own operations ----------------------------------------
    // The prototype becomes the constructor's "prototype" member when that is
    // a script object; otherwise the object is left without a prototype.
    void LinkPrototype(const Cy_Object* constructor);
    void SetPrototype(Cy_JObjectObject* prototype) { m_prototype = prototype; }
    Cy_JObjectObject* GetPrototype() const { return m_prototype.Get(); }
    // Adds or replaces the own member "constructor" (attribute 1).
    void SetConstructor(const Cy_Object* constructor);
    // Adds every own member of other (name, value, attribute); nothing when
    // both share one member list.
    void CopyMembersFrom(const Cy_JObjectObject& other);

    // The own members (insertion order); null until the first add.
    Cy_VariableArray& GetMembers() { return m_members; }
    const Cy_VariableArray& GetMembers() const { return m_members; }
    int GetMemberCount() const { return m_members.Get() ? m_members.Get()->GetCount() : 0; }
    // The own member of that name; an array's elements are found here too,
    // though they are kept apart from the member table (HasElements).
    Cy_Variable* FindMember(const char* name) const
    {
        if (Cy_Variable* member = m_members.Lookup(name))
            return member;
        return m_hasElements ? FindElementMember(name) : nullptr;
    }
    // Whether the object keeps elements apart from its member table (an
    // array in its dense form, Cy_JArrayObject): a name of digits is then
    // no member of the table, whatever the table says.
    bool HasElements() const { return m_hasElements; }
    // Whether GetObjectByName answers an own member before anything else, as
    // a plain object's does: kind 1, the member by reference, whatever the
    // relation. A run then reads such an owner's variables from the member
    // list itself. Classes that override GetObjectByName and keep that order
    // say so with AnswerMembersFirst.
    bool AnswersMembersFirst() const { return m_membersFirst; }

    // --- script methods ----------------------------------------------------
    int32_t method_isPrototypeOf(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasOwnProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_propertyIsEnumerable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_valueOf(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;
    // toLocaleString of an object with a locale text of its own
    // (ConvToLocaleString), for the locale the first argument names.
    int32_t OwnLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result) const;

    void AnswerMembersFirst() { m_membersFirst = true; }
    // The member list to add to, made when there is none (in the block's
    // room when it is free); null when memory runs out.
    Cy_VariableArrayObject* MembersToAdd()
    {
        if (Cy_VariableArrayObject* members = m_members.Get())
            return members;
        return MakeMembers();
    }

    // An array's element of that name, kept apart from the table (in
    // Cy_JArrayObject.cpp); null when there is none.
    Cy_Variable* FindElementMember(const char* name) const;
    // An array about to add a named member to its table: the table's order
    // beside the elements kept apart (in Cy_JArrayObject.cpp).
    void BeforeNamedMember();

    // First, so that they take the room after the base's count.
    bool m_membersFirst = false;
    bool m_hasRoom = false;      // the block holds a Cy_VariableArrayRoom
    bool m_hasElements = false;  // set by Cy_JArrayObject alone
    Cy_VariableArray m_members;
    Cy_ObjectPtrT<Cy_JObjectObject> m_prototype;
    Cy_Object* m_runBase = nullptr;        // not counted
    Cy_Object* m_moduleContext = nullptr;  // not counted

private:
    friend class Cy_ScriptObjectTracker;
    struct WithRoom {};
    explicit Cy_JObjectObject(WithRoom);
    Cy_VariableArrayObject* MakeMembers();

    // All three guarded by the tracker's flag.
    Cy_ScriptObjectTracker* m_tracker = nullptr;
    Cy_JObjectObject* m_trackedPrev = nullptr;
    Cy_JObjectObject* m_trackedNext = nullptr;
};

// The `arguments` object of a running call: argument i under the name "i"
// (the caller's storage, not a copy), `length` and `callee`. The frame that
// binds the call owns it and empties it when the call ends.
class Cy_JArgumentsObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    // Binds the call's arguments (not owned) and callee; Bind(nullptr, 0,
    // nullptr) empties the object.
    void Bind(Cy_Variant* args, int count, Cy_Object* callee);
    Cy_Variant* GetArguments() const { return m_args; }
    int GetCount() const { return m_count; }
    Cy_Object* GetCallee() const { return m_callee; }

    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t DelVariable(const Cy_XString& name) override;

    int32_t get_length(Cy_Variant& out) const;
    int32_t set_length(const Cy_Variant& value);
    int32_t get_callee(Cy_Variant& out) const;
    int32_t set_callee(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // The argument slot for an index name, or null.
    Cy_Variant* ArgumentFor(const Cy_XString& name) const;

    Cy_Variant* m_args = nullptr;  // not owned
    int32_t m_count = 0;
    Cy_Object* m_callee = nullptr;  // not counted
};
