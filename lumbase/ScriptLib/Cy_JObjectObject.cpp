// The plain script object and the arguments object: own members with
// attribute bytes, the prototype chain, enumeration and the six methods every
// script object shares.
#include "lumbase/ScriptLib/Cy_JObjectObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "object/Cy_BlockCache_p.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <cmath>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kNotEnumerable = 0x01;
constexpr uint8_t kNotDeletable = 0x02;

constexpr _MAP_OBJMETHOD_INFO kObjectMethods[] = {
    CyMethodRow<&Cy_JObjectObject::method_isPrototypeOf>("isPrototypeOf", "isPrototypeOf(objObject2)", 1002, 1),
    CyMethodRow<&Cy_JObjectObject::method_hasOwnProperty>("hasOwnProperty", "hasOwnProperty(strProName)", 1003, 1),
    CyMethodRow<&Cy_JObjectObject::method_propertyIsEnumerable>("propertyIsEnumerable",
                                                                "propertyIsEnumerable(strProName)", 1004, 1),
    CyMethodRow<&Cy_JObjectObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1005, 0),
    CyMethodRow<&Cy_JObjectObject::method_toString>("toString", "toString([nRadix])", 1006, 0),
    CyMethodRow<&Cy_JObjectObject::method_valueOf>("valueOf", "valueOf()", 1007, 0),
};

constexpr _MAP_OBJPROP_INFO kArgumentsProperties[] = {
    CyPropRow<&Cy_JArgumentsObject::get_length, &Cy_JArgumentsObject::set_length>("length", 101),
    CyPropRow<&Cy_JArgumentsObject::get_callee, &Cy_JArgumentsObject::set_callee>("callee", 102),
};

const Cy_JFunctionObject* AsFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                           : nullptr;
}

Cy_JObjectObject* AsScriptObject(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode()) ? static_cast<Cy_JObjectObject*>(object)
                                                                         : nullptr;
}

// Digits of a number in a radix from 2 to 36: the integer digits from the last
// digit backwards, the fraction until it becomes exactly zero.
Cy_XString NumberInRadix(double x, int radix)
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (x == 0)
        return Cy_XString("0");
    const bool negative = x < 0;
    const double magnitude = std::fabs(x);
    std::string text;
    for (double i = std::floor(magnitude); i > 0;) {
        const double digit = std::fmod(i, radix);
        text.insert(text.begin(), kDigits[int(digit)]);
        i = (i - digit) / radix;
    }
    // Digits are appended one at a time: assigning a literal to the empty
    // text here sets off a false GCC 12 overlap warning.
    double fraction = magnitude - std::floor(magnitude);
    if (text.empty() && (negative || fraction != 0))
        text.push_back('0');
    if (negative)
        text.insert(text.begin(), '-');
    if (fraction != 0) {
        text += '.';
        // A double has at most 1100 or so significant binary places, so the
        // loop ends; the cap guards against a radix whose products never
        // reach an exact zero in floating point.
        for (int guard = 0; guard < 1100; ++guard) {
            fraction *= radix;
            if (fraction == 0)
                break;
            const double digit = std::floor(fraction);
            text += kDigits[int(digit)];
            fraction -= digit;
        }
    }
    return Cy_XString(text.c_str(), int(text.size()));
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JObjectObject, Cy_Object, "JObjectObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JObjectObject, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), kObjectMethods)

// --- tracking -------------------------------------------------------------------------

namespace {
thread_local Cy_ScriptObjectTracker* t_tracker = nullptr;

// A tracker's flag held for a scope; a thread that finds it taken yields
// until it is free.
class TrackerLock {
public:
    explicit TrackerLock(std::atomic_flag& flag) : m_flag(flag)
    {
        while (m_flag.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~TrackerLock() { m_flag.clear(std::memory_order_release); }
    TrackerLock(const TrackerLock&) = delete;
    TrackerLock& operator=(const TrackerLock&) = delete;

private:
    std::atomic_flag& m_flag;
};
}  // namespace

Cy_ScriptObjectTracker** Cy_ScriptObjectTracker::LinkOnThisThread(const Cy_ScriptObjectTracker* tracker)
{
    for (Cy_ScriptObjectTracker** link = &t_tracker; *link; link = &(*link)->m_below)
        if (*link == tracker)
            return link;
    return nullptr;
}

Cy_ScriptObjectTracker* Cy_ScriptObjectTracker::SetCurrent(Cy_ScriptObjectTracker* tracker)
{
    Cy_ScriptObjectTracker* const previous = t_tracker;
    if (tracker && !LinkOnThisThread(tracker))
        tracker->m_below = previous;
    t_tracker = tracker;
    return previous;
}

Cy_ScriptObjectTracker* Cy_ScriptObjectTracker::Current() { return t_tracker; }

void Cy_ScriptObjectTracker::Install()
{
    Uninstall();
    m_below = t_tracker;
    t_tracker = this;
}

void Cy_ScriptObjectTracker::Uninstall()
{
    if (Cy_ScriptObjectTracker** link = LinkOnThisThread(this))
        *link = m_below;
    m_below = nullptr;
}

void Cy_ScriptObjectTracker::Untrack(Cy_JObjectObject& object)
{
    if (Cy_ScriptObjectTracker* tracker = object.m_tracker)
        tracker->Remove(&object);
}

void Cy_ScriptObjectTracker::Add(Cy_JObjectObject* object)
{
    TrackerLock lock(m_busy);
    if (object->m_tracker)
        return;
    object->m_tracker = this;
    object->m_trackedPrev = nullptr;
    object->m_trackedNext = m_first;
    if (m_first)
        m_first->m_trackedPrev = object;
    m_first = object;
}

void Cy_ScriptObjectTracker::Remove(Cy_JObjectObject* object)
{
    TrackerLock lock(m_busy);
    if (object->m_tracker != this)
        return;
    if (object->m_trackedPrev)
        object->m_trackedPrev->m_trackedNext = object->m_trackedNext;
    else
        m_first = object->m_trackedNext;
    if (object->m_trackedNext)
        object->m_trackedNext->m_trackedPrev = object->m_trackedPrev;
    object->m_trackedPrev = object->m_trackedNext = nullptr;
    object->m_tracker = nullptr;
}

Cy_ScriptObjectTracker::~Cy_ScriptObjectTracker()
{
    TrackerLock lock(m_busy);
    for (Cy_JObjectObject* object = m_first; object;) {
        Cy_JObjectObject* const next = object->m_trackedNext;
        object->m_tracker = nullptr;
        object->m_trackedPrev = object->m_trackedNext = nullptr;
        object = next;
    }
    m_first = nullptr;
    Uninstall();
}

void Cy_ScriptObjectTracker::DestroyAll()
{
    // Hold every survivor first (they are alive while listed), then tear
    // them down with the lock released: teardown destroys other objects,
    // which remove themselves.
    std::vector<Cy_ObjectPtr> held;
    {
        TrackerLock lock(m_busy);
        for (Cy_JObjectObject* object = m_first; object; object = object->m_trackedNext)
            if (object->GetRefCount() > 0)
                held.emplace_back(object);
    }
    for (Cy_ObjectPtr& object : held)
        object->Destroy();
}

// --- the object --------------------------------------------------------------------------

namespace {

// A plain object's block: the object, then the room for its member list.
constexpr size_t kRoomAt = (sizeof(Cy_JObjectObject) + alignof(Cy_VariableArrayRoom) - 1) /
                           alignof(Cy_VariableArrayRoom) * alignof(Cy_VariableArrayRoom);
constexpr size_t kBlockWithRoom = kRoomAt + sizeof(Cy_VariableArrayRoom);

Cy_VariableArrayRoom* RoomIn(void* block)
{
    return std::launder(reinterpret_cast<Cy_VariableArrayRoom*>(static_cast<char*>(block) + kRoomAt));
}

// The block operator new has just made with room, until the object made in
// it takes note.
thread_local void* t_blockWithRoom = nullptr;

}  // namespace

void* Cy_JObjectObject::operator new(size_t size) noexcept
{
    // Only a block of exactly this class's size keeps room: larger classes
    // keep their own members there.
    if (size != sizeof(Cy_JObjectObject))
        return lum::AllocateCached(size);
    void* const block = lum::AllocateCached(kBlockWithRoom);
    if (block) {
        new (static_cast<char*>(block) + kRoomAt) Cy_VariableArrayRoom(block, uint32_t(kBlockWithRoom));
        t_blockWithRoom = block;
    }
    return block;
}

void Cy_JObjectObject::operator delete(void* block, size_t size) noexcept
{
    if (size != sizeof(Cy_JObjectObject))
        lum::FreeCached(block, size);
    else if (block && RoomIn(block)->OwnerLeaves())
        lum::FreeCached(block, kBlockWithRoom);
}

Cy_JObjectObject::Cy_JObjectObject()
{
    if (t_blockWithRoom == this) {
        m_hasRoom = true;
        t_blockWithRoom = nullptr;
    }
    if (t_tracker)
        t_tracker->Add(this);
}

Cy_JObjectObject::Cy_JObjectObject(WithRoom) : m_hasRoom(true)
{
    if (t_tracker)
        t_tracker->Add(this);
}

Cy_JObjectObject* Cy_JObjectObject::MakePlain()
{
    void* const block = lum::AllocateCached(kBlockWithRoom);
    if (!block)
        return nullptr;
    new (static_cast<char*>(block) + kRoomAt) Cy_VariableArrayRoom(block, uint32_t(kBlockWithRoom));
    return new (block) Cy_JObjectObject(WithRoom{});
}

Cy_VariableArrayObject* Cy_JObjectObject::MakeMembers()
{
    if (m_hasRoom) {
        Cy_VariableArrayRoom* const room = RoomIn(this);
        if (room->IsFree()) {
            // Made this instant in the object's own block: its first count
            // needs no locked step.
            m_members = Cy_ObjectPtrT<Cy_VariableArrayObject>::Fresh(Cy_VariableArrayObject::MakeIn(*room));
            return m_members.Get();
        }
    }
    return m_members.Create();
}

Cy_JObjectObject::~Cy_JObjectObject()
{
    if (Cy_ScriptObjectTracker* tracker = m_tracker)
        tracker->Remove(this);
    // A member list in the object's room that only the object holds ends
    // here, after the prototype as the members' own order has it, and hands
    // the room back with no locked step.
    if (Cy_VariableArrayObject* const list = m_members.Get(); list && m_hasRoom && list->EndsWithOwner(RoomIn(this))) {
        m_prototype.Release();
        Cy_VariableArrayObject::EndWithOwner(m_members.Detach());
    }
}

const char* Cy_JObjectObject::GetTypeName() const { return _TypeName(); }

int Cy_JObjectObject::ConvToString(Cy_XString& out) const
{
    out = "[object Object]";
    return 1;
}

void Cy_JObjectObject::OnDestroy()
{
    m_prototype.Release();
    m_members.Release();
}

void Cy_JObjectObject::LinkPrototype(const Cy_Object* constructor)
{
    // Read where it lies: the link below counts it.
    Cy_Variant prototype;
    if (constructor && constructor->GetVariable(CyScriptCommonNames().prototype, prototype, 1) == CY_OK)
        m_prototype = AsScriptObject(prototype);
    else
        m_prototype.Release();
}

void Cy_JObjectObject::SetConstructor(const Cy_Object* constructor)
{
    Cy_Variant value;
    value.SetObjectValue(constructor, 0);
    AddVariable(CyScriptCommonNames().constructor, value, kNotEnumerable);
}

void Cy_JObjectObject::CopyMembersFrom(const Cy_JObjectObject& other)
{
    if (other.m_members.Get() == m_members.Get())
        return;
    const int count = other.GetMemberCount();
    for (int i = 0; i < count; ++i) {
        const Cy_Variable* member = other.m_members.GetAt(i);
        AddVariable(member->name, member->value, member->value.GetVarAttrib());
    }
}

// --- variables -------------------------------------------------------------------------

namespace {

// A native property of a prototype of another class than the object read
// (the length of an array that is a plain object's prototype) is inherited
// as a member of that prototype is: its value is the prototype's own, read
// on the prototype, since the row works only on objects of its class. A
// store makes an own member, as it does over an inherited member.
bool ReadForeignRow(const Cy_JObjectObject& object, const Cy_JObjectObject& prototype, const char* name,
                    Cy_Variant& out)
{
    if (typeid(prototype) == typeid(object))
        return false;
    _MAP_OBJPROP_INFO* row = prototype.FindObjPropInfo(name);
    if (!row)
        return false;
    Cy_Variant value;
    if (const_cast<Cy_JObjectObject&>(prototype).InvokeGetProperty(&row->info, value) != CY_OK)
        return false;
    out.SetValue(value);
    return true;
}

}  // namespace

int32_t Cy_JObjectObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    const Cy_JObjectObject* object = this;
    // The chain is walked iteratively; a prototype that is its own prototype
    // (the Object prototype) or a loop made by script code ends the walk.
    for (int depth = 0; object && depth < 4096; ++depth) {
        if (Cy_Variable* member = object->FindMember(name.GetString())) {
            if (byReference)
                out.SetReference(&member->value);
            else
                out.SetValue(member->value);
            return CY_OK;
        }
        // Such a value is no member to refer to: it is handed as a copy.
        if (object != this && ReadForeignRow(*this, *object, name.GetString(), out))
            return CY_OK;
        const Cy_JObjectObject* next = object->m_prototype.Get();
        if (next == object)
            break;
        object = next;
    }
    return CY_NOT_FOUND;
}

int32_t Cy_JObjectObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* member = FindMember(name.GetString())) {
        member->value.SetValue(value);
        return CY_OK;
    }
    if (!m_prototype)
        return CY_NOT_FOUND;
    Cy_Variant found;
    if (m_prototype->GetVariable(name, found, 0) != CY_OK)
        return CY_NOT_FOUND;
    return AddVariable(name, value, 0);
}

int32_t Cy_JObjectObject::AddVariable(const Cy_XString& name) { return AddVariable(name, Cy_Variant::_CyNullVariant, 0); }

int32_t Cy_JObjectObject::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_JObjectObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    // The member shares the name's text: scripts add the same names to many
    // objects, and the text is copied on write.
    Cy_VariableArrayObject* members = MembersToAdd();
    if (!members)
        return CY_NOT_FOUND;
    const int count = members->GetCount();
    const int index = members->FindOrAddShared(name);
    if (index < 0)
        return CY_NOT_FOUND;
    Cy_Variant& stored = members->ElementAt(index).value;
    if (members->GetCount() > count) {
        // A new member is empty and can be neither the value nor what it
        // refers to (members never move while they live): it takes a copy
        // of the value at once, with nothing of its own to let go.
        stored = Cy_Variant(value.Deref());
    } else {
        // The value may be this very member or refer to it: take the copy
        // before the old value goes; its count moves into the member.
        Cy_Variant copy;
        copy.SetValue(value);
        stored = std::move(copy);
    }
    stored.SetVarAttrib(uint8_t(flags & 0xFF));
    return CY_OK;
}

int32_t Cy_JObjectObject::AddVariableHashed(const char* nameData, uint32_t hash, Cy_Variant&& value)
{
    if (m_hasElements)
        BeforeNamedMember();
    Cy_VariableArrayObject* members = MembersToAdd();
    if (!members)
        return CY_NOT_FOUND;
    Cy_Variable* member = members->FindOrAddNameBlockHashed(nameData, hash);
    if (!member)
        return CY_NOT_FOUND;
    // A copy of its own is neither this member nor refers to it, so it can
    // replace an old value as well as fill a new one.
    Cy_Variant& stored = member->value;
    stored = std::move(value);
    stored.SetVarAttrib(0);
    return CY_OK;
}

int32_t Cy_JObjectObject::DelVariable(const Cy_XString& name)
{
    Cy_Variable* member = FindMember(name.GetString());
    if (!member)
        return CY_NO_MEMBER;
    if (member->value.GetVarAttrib() & kNotDeletable)
        return CY_NOT_FOUND;
    CyScriptMemberLeaving(member);
    return m_members.Delete(name.GetString()) ? CY_OK : CY_NOT_FOUND;
}

// --- properties and methods -----------------------------------------------------------------

int32_t Cy_JObjectObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const Cy_Variable* member = FindMember(name.GetString());
    if (!member)
        return Cy_Object::GetProperty(name, out);
    if (const Cy_JFunctionObject* function = AsFunction(member->value)) {
        const int32_t kind = function->GetFunctionKind();
        if (kind != CY_JFUNC_GETTER && kind != CY_JFUNC_ACCESSOR)
            return CY_NOT_FOUND;
        Cy_ObjectPtrT<Cy_JFunctionObject> held(const_cast<Cy_JFunctionObject*>(function));
        auto* self = const_cast<Cy_JObjectObject*>(this);
        return held->CallMethod(self, nullptr, nullptr, nullptr, 0, out) == CY_OK ? CY_OK : CY_NOT_FOUND;
    }
    out.SetValue(member->value);
    return CY_OK;
}

int32_t Cy_JObjectObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Variable* member = FindMember(name.GetString());
    if (!member)
        return Cy_Object::SetProperty(name, value);
    if (const Cy_JFunctionObject* function = AsFunction(member->value)) {
        const int32_t kind = function->GetFunctionKind();
        if (kind != CY_JFUNC_SETTER && kind != CY_JFUNC_ACCESSOR)
            return CY_NOT_FOUND;
        Cy_ObjectPtrT<Cy_JFunctionObject> held(const_cast<Cy_JFunctionObject*>(function));
        Cy_Variant result;
        return held->CallMethod2(this, nullptr, nullptr, &value, 1, result) == CY_OK ? CY_OK : CY_NOT_FOUND;
    }
    member->value.SetValue(value);
    return CY_OK;
}

int32_t Cy_JObjectObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const Cy_Variable* member = FindMember(name.GetString());
    if (!member)
        return Cy_Object::CallMethod(name, args, argc, result);
    const Cy_JFunctionObject* function = AsFunction(member->value);
    if (!function)
        return CY_NO_MEMBER;
    if (!args || argc <= 0) {
        args = nullptr;
        argc = 0;
    }
    Cy_ObjectPtrT<Cy_JFunctionObject> held(const_cast<Cy_JFunctionObject*>(function));
    return held->CallMethod(this, this, nullptr, args, argc, result);
}

namespace {

// GetObjectByName of a plain object or of a chain below one, with the
// object's own members already searched: a plain prototype is asked in this
// same way, so no member list of the chain is searched twice.
int FindBelowOwn(const Cy_JObjectObject& object, const Cy_XString& name, Cy_Variant* holder,
                 Cy_Object::_InvokeFuncInfo& info, CY_OBJECT_RELATION relation)
{
    const char* const text = name.GetString();
    if (_MAP_OBJPROP_INFO* row = object.FindObjPropInfo(text)) {
        if (holder)
            holder->SetObjectValue(&object, 0);
        info.prop = &row->info;
        return CY_MAP_PROPERTY;
    }
    const Cy_JObjectObject* prototype = object.GetPrototype();
    if (prototype && prototype != &object) {
        if (Cy_Variable* member = prototype->FindMember(text)) {
            if (holder)
                holder->SetReference(&member->value);
            return 257;
        }
        // The chain below the prototype answers for itself; a chain that
        // loops back is cut at a fixed depth by the object that notices.
        static thread_local int depth = 0;
        if (depth > 256)
            return CY_NOT_FOUND;
        ++depth;
        // A plain prototype's own members were just searched; any other
        // kind of prototype has its own rules.
        const int kind = prototype->GetTypeName() == Cy_JObjectObject::_TypeName()
                             ? FindBelowOwn(*prototype, name, holder, info, relation)
                             : prototype->GetObjectByName(name, holder, info, relation);
        --depth;
        // A native property of a prototype of another class (a plain object
        // whose prototype is an array) is inherited as a member is, its value
        // read on the object that has it (GetVariable).
        if (kind == CY_MAP_PROPERTY && typeid(*prototype) != typeid(object)) {
            info.any = nullptr;
            if (holder)
                *holder = Cy_Variant();
            return 257;
        }
        // A native method of such a prototype works only on objects of that
        // class: this object has it only where its own class does.
        if (kind == CY_MAP_METHOD && typeid(*prototype) != typeid(object)) {
            if (kind == CY_MAP_METHOD) {
                if (_MAP_OBJMETHOD_INFO* own = object.FindObjMethodInfo(text)) {
                    info.method = &own->info;
                    return kind;
                }
            }
            info.any = nullptr;
            if (holder)
                *holder = Cy_Variant();
            return CY_NOT_FOUND;
        }
        return kind;
    }
    return CY_NOT_FOUND;
}

}  // namespace

int Cy_JObjectObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                      CY_OBJECT_RELATION relation) const
{
    info.any = nullptr;
    if (Cy_Variable* member = FindMember(name.GetString())) {
        if (holder)
            holder->SetReference(&member->value);
        return 1;
    }
    return FindBelowOwn(*this, name, holder, info, relation);
}

// --- enumeration --------------------------------------------------------------------------

int Cy_JObjectObject::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    if (index < -1) {
        name = "";
        return -2;
    }
    const int ownCount = GetMemberCount();
    // 1. own members
    for (int i = index + 1; i < ownCount; ++i) {
        const Cy_Variable* member = m_members.GetAt(i);
        if (!(member->value.GetVarAttrib() & kNotEnumerable)) {
            name = member->name;
            return i;
        }
    }
    const Cy_JObjectObject* prototype = m_prototype.Get();
    if (!prototype || prototype == this || IsInstanceOf("JArrayObject")) {
        name = "";
        return -2;
    }
    if (prototype->HasElements()) {
        // 2'. an array prototype lists its own members itself, its elements
        // among them, and never its own prototype's.
        for (int next = prototype->GetNextEnumerable(index + 1 > ownCount ? index - ownCount : -1, name, visibleOnly);
             next >= 0; next = prototype->GetNextEnumerable(next, name, visibleOnly))
            if (!FindObjMethodInfo(name.GetString()) && !FindMember(name.GetString()))
                return ownCount + next;
        name = "";
        return -2;
    }
    // 2. the prototype's own members not shadowed here and not native methods
    const int protoCount = prototype->GetMemberCount();
    for (int i = (index + 1 > ownCount ? index + 1 : ownCount); i < ownCount + protoCount; ++i) {
        const Cy_Variable* member = prototype->m_members.GetAt(i - ownCount);
        if (member->value.GetVarAttrib() & kNotEnumerable)
            continue;
        if (FindObjMethodInfo(member->name.GetString()) || FindMember(member->name.GetString()))
            continue;
        name = member->name;
        return i;
    }
    // 3. the rest of the chain, as the prototype enumerates it
    const int base = ownCount + protoCount;
    int previous = index + 1 > base ? index - base : -1;
    static thread_local int depth = 0;
    if (depth > 256) {
        name = "";
        return -2;
    }
    ++depth;
    for (;;) {
        const int next = prototype->GetNextEnumerable(previous < 0 ? -1 : previous, name, visibleOnly);
        if (next < 0)
            break;
        if (next < protoCount || prototype->FindMember(name.GetString()) || FindMember(name.GetString())) {
            previous = next;
            continue;
        }
        --depth;
        return base + next;
    }
    --depth;
    name = "";
    return -2;
}

// --- script methods ---------------------------------------------------------------------------

int32_t Cy_JObjectObject::method_isPrototypeOf(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    bool found = false;
    if (const Cy_JObjectObject* object = AsScriptObject(args[0])) {
        const Cy_JObjectObject* walk = object->GetPrototype();
        for (int depth = 0; walk && depth < 4096; ++depth) {
            if (walk == this) {
                found = true;
                break;
            }
            const Cy_JObjectObject* next = walk->GetPrototype();
            if (next == walk)
                break;
            walk = next;
        }
    }
    result.SetBoolean(found);
    return CY_OK;
}

int32_t Cy_JObjectObject::method_hasOwnProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    // A text is asked by its own characters; anything else by its text.
    const Cy_Variant& given = args[0].Deref();
    const char* const text = given.GetTag() == CY_VT_STRING ? given.GetBlockRaw() : nullptr;
    const Cy_XString name = text ? Cy_XString() : given.ToString();
    const char* const asked = text ? text : name.GetString();
    result.SetBoolean(FindMember(asked) || FindObjPropInfo(asked));
    return CY_OK;
}

int32_t Cy_JObjectObject::method_propertyIsEnumerable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    const Cy_Variable* member = FindMember(args[0].ToString().GetString());
    result.SetBoolean(member && !(member->value.GetVarAttrib() & kNotEnumerable));
    return CY_OK;
}

int32_t Cy_JObjectObject::method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Variant value;
    ConvToValue(value);
    const Cy_XString locale = args && argc > 0 ? args[0].ToString() : Cy_XString();
    Cy_XString text;
    value.ToLocaleString(text, locale.GetString());
    result.Set(text);
    return CY_OK;
}

int32_t Cy_JObjectObject::OwnLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result) const
{
    const Cy_XString locale = args && argc > 0 ? args[0].ToString() : Cy_XString();
    Cy_XString text;
    ConvToLocaleString(text, locale.GetString());
    result.Set(text);
    return CY_OK;
}

int32_t Cy_JObjectObject::method_toString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Variant value;
    ConvToValue(value);
    const uint8_t tag = value.Deref().GetTag();
    const bool numeric = tag == CY_VT_INT32 || tag == CY_VT_DOUBLE || tag == CY_VT_DECIMAL;
    if (numeric && args && argc > 0) {
        const int32_t radix = args[0].ToInt32();
        if (radix < 2 || radix > 36) {
            result.SetValue(Cy_Variant());
            return CY_E_SCRIPT_RADIX;
        }
        const Cy_XString plain = value.ToString();
        const double x = plain.ToDouble();
        if (std::isinf(x))
            result.Set(Cy_XString(x > 0 ? "Infinity" : "-Infinity"));
        else if (std::isnan(x) || radix == 10)
            result.Set(plain);
        else
            result.Set(NumberInRadix(x, radix));
        return CY_OK;
    }
    result.Set(value.ToString());
    return CY_OK;
}

int32_t Cy_JObjectObject::method_valueOf(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetObject(this, 0);
    return CY_OK;
}

// --- arguments -------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_JArgumentsObject, Cy_JObjectObject, "JArgumentsObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JArgumentsObject, Cy_JObjectObject, kArgumentsProperties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

const char* Cy_JArgumentsObject::GetTypeName() const { return _TypeName(); }

void Cy_JArgumentsObject::Bind(Cy_Variant* args, int count, Cy_Object* callee)
{
    m_args = count > 0 ? args : nullptr;
    m_count = m_args ? count : 0;
    m_callee = callee;
    if (!args && !callee)
        m_members.Release();
}

void Cy_JArgumentsObject::OnDestroy()
{
    Bind(nullptr, 0, nullptr);
    Cy_JObjectObject::OnDestroy();
}

Cy_Variant* Cy_JArgumentsObject::ArgumentFor(const Cy_XString& name) const
{
    if (!m_args || name.IsEmpty())
        return nullptr;
    const double value = name.ToIntDouble();
    if (!std::isfinite(value) || value < 0 || value >= m_count)
        return nullptr;
    return &m_args[int(value)];
}

int Cy_JArgumentsObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                         CY_OBJECT_RELATION relation) const
{
    const int kind = Cy_JObjectObject::GetObjectByName(name, holder, info, relation);
    if (kind > 0)
        return kind;
    if (Cy_Variant* slot = ArgumentFor(name)) {
        if (holder)
            holder->SetReference(slot);
        return 1;
    }
    return CY_NOT_FOUND;
}

int32_t Cy_JArgumentsObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (Cy_JObjectObject::GetVariable(name, out, byReference) == CY_OK)
        return CY_OK;
    if (Cy_Variant* slot = ArgumentFor(name)) {
        if (byReference)
            out.SetReference(slot);
        else
            out.SetValue(*slot);
        return CY_OK;
    }
    return CY_NOT_FOUND;
}

int32_t Cy_JArgumentsObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variant* slot = ArgumentFor(name)) {
        slot->Set(value);
        return CY_OK;
    }
    return AddVariable(name, value, 0);
}

int32_t Cy_JArgumentsObject::DelVariable(const Cy_XString& name)
{
    return SetVariable(name, Cy_Variant::_CyNullVariant);
}

int32_t Cy_JArgumentsObject::get_length(Cy_Variant& out) const
{
    out.Set(int32_t(m_count));
    return CY_OK;
}

int32_t Cy_JArgumentsObject::set_length(const Cy_Variant&) { return CY_OK; }

int32_t Cy_JArgumentsObject::get_callee(Cy_Variant& out) const
{
    if (m_callee)
        out.SetObject(m_callee, 0);
    else
        out.SetNULL();
    return CY_OK;
}

int32_t Cy_JArgumentsObject::set_callee(const Cy_Variant&) { return CY_OK; }
