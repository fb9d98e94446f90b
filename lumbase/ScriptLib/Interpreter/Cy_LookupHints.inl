// The hints a member site keeps of where its name was found last, the
// searches of a plain object's chain they save, and the rows of a plain
// array's native length.

namespace {

// A site's hint: a position at or above 0 in the own members; kHintNotOwn
// when the last object had no such own member (the next look goes the
// whole way at once instead of searching the own members twice); at or
// below kHintInherited, the position kHintInherited - hint in the
// prototype's own members. The two lowest values mark a site that read a
// plain array's native `length`: kHintArrayLengthOperand when the
// operation after the site is a binary operator, kHintArrayLength else.
constexpr int32_t kHintNotOwn = -1;
constexpr int32_t kHintInherited = -2;
constexpr int32_t kHintArrayLength = INT32_MIN;
constexpr int32_t kHintArrayLengthOperand = INT32_MIN + 1;

bool InheritedHint(int32_t hint) { return hint <= kHintInherited && hint > kHintArrayLengthOperand; }

// The own member of that name, tried first at guess (a member list keeps
// insertion order, so objects built alike hold a name at one position, and
// arrays filled in order hold element k at k); the site's hint follows what
// was found. Null when the object has no such own member.
[[gnu::noinline]] Cy_Variable* FindOwnMemberSlow(const Cy_JObjectObject& object, const char* name, int guess,
                                                 std::atomic_ref<int32_t> hint)
{
    const Cy_VariableArray& members = object.GetMembers();
    if (Cy_Variable* member = members.GetAt(guess); member && SameName(member->name, name))
        return member;
    const int index = members.IndexOf(name);
    hint.store(index < 0 ? kHintNotOwn : index, std::memory_order_relaxed);
    return index < 0 ? nullptr : members.GetAt(index);
}

// The common case, a member named by the very text the site holds at the
// guessed position, is answered inline.
[[gnu::always_inline]] inline Cy_Variable* FindOwnMember(const Cy_JObjectObject& object, const char* name, int guess,
                                                         std::atomic_ref<int32_t> hint)
{
    if (Cy_Variable* member = object.GetMembers().GetAt(guess); member && member->name.GetString() == name)
        return member;
    return FindOwnMemberSlow(object, name, guess, hint);
}

// Set once plain objects are known to answer no native property.
std::atomic<bool> s_plainHasNoProperties{false};
bool PlainHasNoPropertiesAsked();
// Whether plain objects answer no native property: their class's map is
// complete and empty (a map still being built is asked row by row).
inline bool PlainHasNoProperties()
{
    return s_plainHasNoProperties.load(std::memory_order_relaxed) || PlainHasNoPropertiesAsked();
}

// Whether a prototype passes a name on to its own prototype as the general
// lookup walks it: a plain object (no other class, whose lookup has rules of
// its own) with neither a member nor a native property of that name.
bool PassesNameOn(const Cy_JObjectObject& prototype, const char* name, uint32_t hash)
{
    return &typeid(prototype) == &typeid(Cy_JObjectObject) && !prototype.GetMembers().LookupAbsent(name, hash) &&
           (PlainHasNoProperties() || !prototype.FindObjPropInfo(name));
}

// The member of that name at position at of the prototype's own prototype,
// when the prototype passes the name on; null otherwise. Objects made by a
// constructor whose prototype was made by another (inheritance) find their
// methods there.
Cy_Variable* FindMemberTwoUp(const Cy_JObjectObject& prototype, const char* name, int at, uint32_t hash)
{
    const Cy_JObjectObject* upper = prototype.GetPrototype();
    if (!upper || upper == &prototype)
        return nullptr;
    Cy_Variable* member = upper->GetMembers().GetAt(at);
    if (!member || !SameName(member->name, name) || !PassesNameOn(prototype, name, hash))
        return nullptr;
    return member;
}

// Whether object may answer a native property of that name (hash: its
// member-table hash, which class maps share). A plain object whose class
// answers none, and a plain array whose class map is final and whose name
// summary lacks the hash's bit, surely answer none, told without a search:
// a final map keeps its rows for good. Any other object is asked.
bool MayAnswerNativeProperty(const Cy_JObjectObject& object, const char* name, uint32_t hash)
{
    if (HasPlainObjectType(object) && PlainHasNoProperties())
        return false;
    if (&typeid(object) == &typeid(Cy_JArrayObject)) {
        const Cy_ObjectMapPtr& map = Cy_JArrayObject::GetPropertyMapList();
        if (map && map->IsFinal() && !map->MayHold(hash))
            return false;
    }
    return object.FindObjPropInfo(name) != nullptr;
}

// The member of that name at position at of the prototype's own members,
// or of its prototype's when the prototype passes the name on, when the
// object itself has neither a member nor a native property of that name;
// null otherwise. hash is the name's member-table hash (the site keeps it); a
// plain object whose class answers no native property is not asked for one.
Cy_Variable* FindInheritedMember(const Cy_JObjectObject& object, const char* name, int at, uint32_t hash)
{
    const Cy_JObjectObject* prototype = object.GetPrototype();
    if (!prototype || prototype == &object)
        return nullptr;
    Cy_Variable* member = prototype->GetMembers().GetAt(at);
    if (!member || !SameName(member->name, name))
        member = FindMemberTwoUp(*prototype, name, at, hash);
    if (!member)
        return nullptr;
    if (object.GetMembers().LookupAbsent(name, hash))
        return nullptr;
    if (MayAnswerNativeProperty(object, name, hash))
        return nullptr;
    return member;
}

// PlainHasNoProperties asking the class's map. A final map keeps its rows
// for good: once the answer is yes it stays.
bool PlainHasNoPropertiesAsked()
{
    const Cy_ObjectMapPtr& map = Cy_JObjectObject::GetPropertyMapList();
    const bool none = map && map->IsFinal() && map->GetCount() == 0;
    if (none)
        s_plainHasNoProperties.store(true, std::memory_order_relaxed);
    return none;
}

// Whether the general lookup would find nothing of that name on a plain
// object: no own member, no native property, and none on a chain of plain
// prototypes. False also when a prototype of another kind comes first (it
// answers for itself) or the chain runs deep: the long road decides then.
// hash is the name's table hash, worked out once by the caller for the
// whole chain.
bool MissingOnPlainObjectChain(const Cy_JObjectObject& object, const char* name, uint32_t hash);
bool MissingOnPlainChain(const Cy_JObjectObject& object, const char* name, uint32_t hash)
{
    return HasPlainObjectType(object) && MissingOnPlainObjectChain(object, name, hash);
}

// MissingOnPlainChain for an object already known to be a plain object.
bool MissingOnPlainObjectChain(const Cy_JObjectObject& object, const char* name, uint32_t hash)
{
    const bool noProperties = PlainHasNoProperties();
    if (object.GetMembers().LookupAbsent(name, hash) || (!noProperties && object.FindObjPropInfo(name)))
        return false;
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const Cy_JObjectObject* prototype = at->GetPrototype();
        if (!prototype || prototype == at)
            return true;
        if (prototype->GetMembers().LookupAbsent(name, hash) || !HasPlainObjectType(*prototype) ||
            (!noProperties && prototype->FindObjPropInfo(name)))
            return false;
        at = prototype;
    }
    return false;
}

// The member a plain object's chain answers for name, as its GetVariable
// walks it (own members first, then each prototype's), the name hashed once.
// A method is mostly missing from the objects before the one that holds it:
// their name summaries answer that.
const Cy_Variable* FindOnChain(const Cy_JObjectObject& object, const char* name)
{
    const uint32_t hash = Cy_VariableArrayObject::HashOf(name);
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; at && depth < 4096; ++depth) {
        if (const Cy_Variable* member = at->GetMembers().LookupAbsent(name, hash))
            return member;
        const Cy_JObjectObject* next = at->GetPrototype();
        if (next == at)
            break;
        at = next;
    }
    return nullptr;
}

// The slot of the per-thread chain cache for a name and a first prototype.
inline ChainMethodEntry& ChainMethodSlot(ThreadRuns& runs, const char* name, const Cy_JObjectObject* prototype)
{
    const uintptr_t key = (reinterpret_cast<uintptr_t>(name) >> 3) ^ (reinterpret_cast<uintptr_t>(prototype) >> 5);
    return runs.chainMethods[(key ^ (key >> 7)) & (kChainMethodEntries - 1)];
}

// FindOnChain remembered (ChainMethodEntry): a member an object's
// prototype, or the prototype's prototype, holds is found again without a
// search while nothing on the way has changed its names.
const Cy_Variable* FindOnChainCached(ThreadRuns& runs, const Cy_JObjectObject& object, const char* name)
{
    const Cy_JObjectObject* const prototype = object.GetPrototype();
    if (!prototype || prototype == &object)
        return FindOnChain(object, name);
    ChainMethodEntry& entry = ChainMethodSlot(runs, name, prototype);
    if (entry.name == name && entry.prototype == prototype && entry.epoch == lum::WatchedNamesEpoch() &&
        prototype->GetMembers().Get() == entry.table &&
        (!entry.upper || (prototype->GetPrototype() == entry.upper && entry.upper->GetMembers().Get() == entry.upperTable)) &&
        SameName(entry.member->name, name) && !object.GetMembers().LookupAbsent(name, entry.hash))
        return entry.member;
    const uint32_t hash = Cy_VariableArrayObject::HashOf(name);
    if (const Cy_Variable* own = object.GetMembers().LookupAbsent(name, hash))
        return own;
    const Cy_VariableArrayObject* const table = prototype->GetMembers().Get();
    const Cy_Variable* member = prototype->GetMembers().LookupAbsent(name, hash);
    const Cy_JObjectObject* upper = nullptr;
    const Cy_VariableArrayObject* upperTable = nullptr;
    if (!member) {
        upper = prototype->GetPrototype();
        if (!upper || upper == prototype || upper == &object)
            return upper && upper != prototype ? FindOnChain(*upper, name) : nullptr;
        upperTable = upper->GetMembers().Get();
        member = upper->GetMembers().LookupAbsent(name, hash);
        if (!member)
            return FindOnChain(*upper, name);
    }
    // Watched from now on: a change of their names after this moves the
    // epoch read below.
    if (table)
        table->WatchNames();
    if (upperTable)
        upperTable->WatchNames();
    entry.name = name;
    entry.hash = hash;
    entry.epoch = lum::WatchedNamesEpoch();
    entry.prototype = prototype;
    entry.table = table;
    entry.upper = upper;
    entry.upperTable = upperTable;
    entry.member = member;
    return member;
}

// The prototype an object made for a literal takes from global's
// constructor of that name, as the global's GetVariable and LinkPrototype
// find it (null when the constructor's `prototype` holds no script object),
// for a global of the language's own class whose constructor is a function
// of the function class holding its own `prototype` (MakerEntry). False when
// that is not so: the caller asks the general way.
bool MakerPrototype(MakerEntry& entry, const Cy_Object& global, const Cy_XString& name, Cy_JObjectObject*& prototype)
{
    if (&typeid(global) != &typeid(Cy_JGlobalObject))
        return false;
    const Cy_JObjectObject& scope = static_cast<const Cy_JGlobalObject&>(global);
    const Cy_VariableArrayObject* const globalTable = scope.GetMembers().Get();
    const auto constructorOf = [](const Cy_Variable& member) -> const Cy_JObjectObject* {
        const Cy_Variant& held = member.value.Deref();
        const Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
        return object && &typeid(*object) == &typeid(Cy_JFunctionObject) ? static_cast<const Cy_JFunctionObject*>(object)
                                                                          : nullptr;
    };
    const auto scriptObjectOf = [](const Cy_Variable& member) -> Cy_JObjectObject* {
        const Cy_Variant& held = member.value.Deref();
        Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
        return object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode()) ? static_cast<Cy_JObjectObject*>(object)
                                                                             : nullptr;
    };
    if (globalTable && entry.global == &global && entry.globalTable == globalTable &&
        entry.epoch == lum::WatchedNamesEpoch()) {
        const Cy_JObjectObject* const constructor = constructorOf(*entry.constructor);
        if (constructor && constructor == entry.constructorObject &&
            constructor->GetMembers().Get() == entry.constructorTable) {
            prototype = scriptObjectOf(*entry.prototype);
            return true;
        }
    }
    const Cy_Variable* const member = scope.FindMember(name.GetString());
    const Cy_JObjectObject* const constructor = member ? constructorOf(*member) : nullptr;
    const Cy_Variable* const own =
        constructor ? constructor->FindMember(CyScriptCommonNames().prototype.GetString()) : nullptr;
    const Cy_VariableArrayObject* const constructorTable = constructor ? constructor->GetMembers().Get() : nullptr;
    if (!globalTable || !own || !constructorTable)
        return false;
    // Watched from now on: a change of their names after this moves the
    // epoch read below.
    globalTable->WatchNames();
    constructorTable->WatchNames();
    entry.epoch = lum::WatchedNamesEpoch();
    entry.global = &global;
    entry.globalTable = globalTable;
    entry.constructor = member;
    entry.constructorObject = constructor;
    entry.constructorTable = constructorTable;
    entry.prototype = own;
    prototype = scriptObjectOf(*own);
    return true;
}

// NameHashOf the first time: the hash is worked out and kept.
[[gnu::noinline]] uint32_t NameHashKept(const Cy_ExprOp& op, const char* text)
{
    const uint32_t hash = Cy_VariableArrayObject::HashOf(text);
    std::atomic_ref<uint32_t>(op.op_hash).store(hash, std::memory_order_relaxed);
    return hash;
}

// The hash of the name an operation carries (its text), kept at the
// operation after the first time: names read in every turn of a loop are
// hashed once.
[[gnu::always_inline]] inline uint32_t NameHashOf(const Cy_ExprOp& op, const char* text)
{
    const uint32_t hash = std::atomic_ref<uint32_t>(op.op_hash).load(std::memory_order_relaxed);
    return hash != 0 ? hash : NameHashKept(op, text);
}

// What the entry of a member missing on a plain object's chain keeps in its
// row: the operation that named it, whose text and kept hash the store that
// adds the member uses.
void* MissingSiteRow(const Cy_ExprOp& op) { return const_cast<Cy_ExprOp*>(&op); }

// The row of an array's native `length` when name is that and the array
// has no own member of the name, which the general lookup would find first;
// null otherwise. Class rows never move once the class's map holds them.
_MAP_OBJPROP_INFO* NativeLengthRow(const Cy_JObjectObject& array)
{
    static _MAP_OBJPROP_INFO* const row = array.FindObjPropInfo("length");
    return row;
}

_MAP_OBJPROP_INFO* ArrayLengthRow(const Cy_JObjectObject& object, const char* name)
{
    if (object.GetTypeName() != kPlainArrayType || std::strcmp(name, "length") != 0)
        return nullptr;
    _MAP_OBJPROP_INFO* const row = NativeLengthRow(object);
    return row && !object.FindMember(name) ? row : nullptr;
}

// Whether a site whose hint says it reads an array's length still does:
// the object is a plain array with no own member of the name, which the
// general lookup would find before the native property (such a member is
// rare: the name summary mostly answers).
bool ReadsArrayLength(const Cy_JObjectObject& object, const Cy_ExprOp& op, const char* text)
{
    if (!HasPlainArrayType(object))
        return false;
    // LookupAbsent written out, the summary asked before the buckets.
    const Cy_VariableArrayObject* const table = object.GetMembers().Get();
    const uint32_t hash = NameHashOf(op, text);
    return !(table && table->MayHold(hash) && table->LookupHashed(text, hash));
}

// What a site remembers of a lookup the long way on a plain object.
void RememberLookup(const Cy_JObjectObject& object, const Cy_XString& name, int kind, std::atomic_ref<int32_t> hint)
{
    int32_t next = kHintNotOwn;
    if (kind == 1) {
        next = 0;
    } else if (kind == 257) {
        const Cy_JObjectObject* prototype = object.GetPrototype();
        int at = prototype ? prototype->GetMembers().IndexOf(name.GetString()) : -1;
        // Two up, where FindInheritedMember looks next.
        if (at < 0 && prototype && &typeid(*prototype) == &typeid(Cy_JObjectObject))
            if (const Cy_JObjectObject* upper = prototype->GetPrototype(); upper && upper != prototype)
                at = upper->GetMembers().IndexOf(name.GetString());
        if (at >= 0)
            next = kHintInherited - at;
    }
    hint.store(next, std::memory_order_relaxed);
}

// OwnMemberFlags for a member that holds an object, whose class decides.
[[gnu::noinline]] uint32_t ObjectMemberFlags(const Cy_Variant& member)
{
    uint32_t flags = E_VARIABLE | E_RESOLVED;
    const Cy_Variant& value = member.Deref();
    // Plain objects and arrays, the usual object members, are no functions.
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    const char* type = object ? object->GetTypeName() : nullptr;
    if (type && type != kPlainObjectType && type != kPlainArrayType)
        if (Cy_JFunctionObject* function = FunctionOf(member)) {
            const int32_t fk = function->GetFunctionKind();
            if (fk >= CY_JFUNC_GETTER && fk <= CY_JFUNC_ACCESSOR)
                flags = E_PROPERTY | E_VARIABLE;
            else
                flags |= E_FUNCVALUE;
        }
    if (value.GetVarAttrib() & 0x04)
        flags |= E_CONST;
    return flags;
}

// The entry bits of an own member found by name, as the general lookup
// gives them: an accessor is read through its function, another function
// is a function value, the constant attribute makes the entry constant.
// Only an object of a class other than the plain object and array can be a
// function: any other value answers here.
[[gnu::always_inline]] inline uint32_t OwnMemberFlags(const Cy_Variant& member)
{
    const Cy_Variant& value = member.Deref();
    if (Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr) {
        const char* type = object->GetTypeName();
        if (type != kPlainObjectType && type != kPlainArrayType)
            return ObjectMemberFlags(member);
    }
    return value.GetVarAttrib() & 0x04 ? uint32_t(E_VARIABLE | E_RESOLVED | E_CONST) : uint32_t(E_VARIABLE | E_RESOLVED);
}

}  // namespace
