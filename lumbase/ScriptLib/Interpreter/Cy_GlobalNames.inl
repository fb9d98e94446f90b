// Global names remembered: the thread's table of names the owner or the
// globals answered, tried before a full lookup, and how it learns.

namespace {

// --- global names remembered ---------------------------------------------------
//
// A global name remembers where its owner's lookup found it, as the owner's
// road check allows (Cy_ScriptOwnerNames.h). The rows live per thread, in a
// small table indexed by the place of the name's text, the text block its
// site's operation holds: a run on another thread has rows of its own, and
// a row is only ever read by the thread that made it. A row holds a share of
// the text, so no other text comes to lie where it lies while the row
// remembers it. A row holds while:
//   1. its text (the same block) and owner are the run's;
//   2. no watched array has changed its names since the lookup
//      (lum::WatchedNamesEpoch): the found variable is still there, in the
//      array the check made watch its names;
//   3. the owner's road check, asked again, finds the way to it unchanged.
// Anything else sends the read down the whole lookup, which fills the row
// again. A row whose road has kind 0 records that the check declined the
// road: the lookup runs without asking it again while 1 and 2 hold.
struct RememberedName {
    Cy_XString name;
    const Cy_Object* owner = nullptr;
    uint64_t epoch = 0;
    CyScriptOwnerRoad road;
    // The class of the object a variable's place held at its last read,
    // when it was found to be no function: a class answers alike for all
    // its objects, so the next read of one of its objects is told at once.
    const std::type_info* noFunctionClass = nullptr;
};

constexpr size_t kRememberedNameRows = 256;
thread_local std::unique_ptr<RememberedName[]> t_rememberedNames;

// The last owner class this thread asked for its road check, and the
// answer: a class answers alike for all its objects.
thread_local const std::type_info* t_roadClass = nullptr;
thread_local CyScriptOwnerRoadCheck t_roadCheck = nullptr;

[[gnu::always_inline]] inline size_t RememberedNameRowOf(const char* text)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(text);
    return size_t((at >> 4) ^ (at >> 12)) & (kRememberedNameRows - 1);
}

CyScriptOwnerRoadCheck Machine::OwnerRoadCheck() const
{
    if (!m_owner)
        return nullptr;
    const std::type_info* const type = &typeid(*m_owner);
    if (type != t_roadClass) {
        t_roadCheck = CyScriptOwnerRoadCheckOf(*type);
        t_roadClass = type;
    }
    return t_roadCheck;
}

int32_t Machine::PushOwnerAnswer(const Cy_XString& name, uint32_t hash, uint32_t mark, bool memberNext)
{
    const char* const text = name.GetString();
    RememberedName* const rows = text && OwnerRoadCheck() ? t_rememberedNames.get() : nullptr;
    RememberedName* const row = rows ? &rows[RememberedNameRowOf(text)] : nullptr;
    int32_t code = 0;
    const uint64_t epoch = lum::WatchedNamesEpoch();
    // A row of kind 0 tells that the check declined the road as it stands.
    const bool known = row && row->name.GetString() == text && row->owner == m_owner && row->epoch == epoch;
    if (known && row->road.kind != 0 && PushRemembered(*row, name, mark, memberNext, code))
        return code;
    // PushName's owner step, its answer remembered.
    Cy_Variant value;
    Info info;
    int kind = 0;
    if (const int32_t refused = LookUpInOwner(name, value, info, kind))
        return refused;
    if (kind > 0 && kind != 20 && text && OwnerRoadCheck() && !(known && row->road.kind == 0)) {
        if (!t_rememberedNames)
            t_rememberedNames.reset(new (std::nothrow) RememberedName[kRememberedNameRows]);
        if (t_rememberedNames)
            RememberAnswer(t_rememberedNames[RememberedNameRowOf(text)], name, hash, kind, info, value, epoch);
    }
    return PushFound(value, info, mark);
}

bool Machine::PushRememberedAt(const Cy_ExprOp& op, uint32_t mark, int32_t& code)
{
    const char* const text = op.op_val.GetBlockRaw();
    // PushOwnerAnswer's first step before any text of the name is made: the
    // row is found by the site's bytes, which are its text's block, and the
    // row's own share of that text stands for the name.
    const CyScriptOwnerRoadCheck check = text ? OwnerRoadCheck() : nullptr;
    RememberedName* const rows = check ? t_rememberedNames.get() : nullptr;
    if (!rows)
        return false;
    RememberedName& row = rows[RememberedNameRowOf(text)];
    if (row.name.GetString() != text || row.owner != m_owner || row.road.kind == 0 ||
        row.epoch != lum::WatchedNamesEpoch())
        return false;
    if (row.road.kind != 1)
        return PushRemembered(row, row.name, mark, MemberNext(op), code);
    // A variable's place, pushed as PushRemembered pushes it.
    row.road.name = text;
    row.road.text = &row.name;
    row.road.readInPlace = false;
    const bool holds = check(*m_owner, row.road, false);
    row.road.name = nullptr;
    row.road.text = nullptr;
    if (!holds)
        return false;
    Info info;
    info.holder = const_cast<Cy_Object*>(row.road.holder);
    Cy_Variant value;
    value.SetReference(const_cast<Cy_Variant*>(row.road.place));
    // VariableFlags(1, value), told at once for an object of the class the
    // row last found to be no function.
    const Cy_Variant& held = value.Deref();
    const Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
    const std::type_info* const type = object ? &typeid(*object) : nullptr;
    if (type && type == row.noFunctionClass) {
        info.flags = E_VARIABLE | E_RESOLVED | ((held.GetVarAttrib() & 0x04) ? uint32_t(E_CONST) : 0u);
    } else {
        info.flags = HeldVariableFlags(1, held);
        if (type && !(info.flags & (E_FUNCVALUE | E_PROPERTY)))
            row.noFunctionClass = type;
    }
    code = PushFound(value, info, mark);
    return true;
}

bool Machine::PushRemembered(RememberedName& row, const Cy_XString& name, uint32_t mark, bool memberNext,
                             int32_t& code)
{
    const CyScriptOwnerRoadCheck check = OwnerRoadCheck();
    row.road.name = name.GetString();
    row.road.text = &name;
    row.road.readInPlace = false;
    const bool holds = check && check(*m_owner, row.road, false);
    row.road.name = nullptr;
    row.road.text = nullptr;
    if (!holds)
        return false;
    Cy_Variant value;
    uint32_t flags = 0;
    if (row.road.kind == 1) {
        value.SetReference(const_cast<Cy_Variant*>(row.road.place));
        flags = VariableFlags(1, value);
    } else {
        // Read by name, as the lookup answered; a getter found there since
        // is the lookup's to hand over. An object of the class the row last
        // found to be no function is told at once.
        const Cy_Variant& held = row.road.place->Deref();
        const Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
        const std::type_info* const type = object ? &typeid(*object) : nullptr;
        if (!type || type != row.noFunctionClass) {
            const Cy_JFunctionObject* function = FunctionOf(held);
            if (function && function->GetFunctionKind() >= CY_JFUNC_GETTER &&
                function->GetFunctionKind() <= CY_JFUNC_ACCESSOR)
                return false;
            if (type && !function)
                row.noFunctionClass = type;
        }
        if (memberNext && row.road.readInPlace) {
            // The member's site works the entry out before anything else
            // runs: it gets what the holder's read by name would copy now,
            // as that read leaves the entry.
            Cy_Variant read;
            read.SetValue(*row.road.place);
            code = Push(std::move(read), kValue);
            return true;
        }
        value = name;
        flags = E_VARIABLE | E_BYNAME;
    }
    Info info;
    info.holder = const_cast<Cy_Object*>(row.road.holder);
    info.flags = flags;
    code = PushFound(value, info, mark);
    return true;
}

void Machine::RememberAnswer(RememberedName& row, const Cy_XString& name, uint32_t hash, int kind, const Info& info,
                             const Cy_Variant& value, uint64_t epoch)
{
    // Only a variable of an object beyond the owner, read in place or by
    // name as the lookup answered it (the check finds the place of one
    // read by name).
    const Cy_Object* const holder = info.holder.Get();
    const Cy_Variant* place = nullptr;
    // Declined until the watched names change.
    row.name = name;
    row.owner = m_owner;
    row.epoch = epoch;
    row.road = CyScriptOwnerRoad();
    if (!holder || holder == m_owner)
        return;
    if (kind == 1) {
        if (value.GetTag() != CY_VT_BYREF || info.row)
            return;
        place = value.GetReferenceRaw();
    } else if (kind != 257 || info.flags != (E_VARIABLE | E_BYNAME)) {
        return;
    }
    CyScriptOwnerRoad road;
    road.name = name.GetString();
    road.text = &name;
    road.hash = hash;
    road.kind = kind;
    road.holder = holder;
    road.place = place;
    const CyScriptOwnerRoadCheck check = OwnerRoadCheck();
    if (!check || !check(*m_owner, road, true) || !road.place)
        return;
    road.name = nullptr;
    road.text = nullptr;
    row.road = road;
}

// Whether an object's own members hold name, told by the table's name
// summary before its buckets (LookupAbsent written out here).
[[gnu::always_inline]] inline bool MayHoldName(const Cy_JObjectObject& object, const char* text, uint32_t hash)
{
    const Cy_VariableArrayObject* const table = object.GetMembers().Get();
    return table && table->MayHold(hash) && table->LookupHashed(text, hash);
}

// MissingOnPlainObjectChain for a plain object itself, told without a call
// while plain objects answer no native property and each prototype is a
// plain object itself too: the summaries and buckets of its chain decide.
// False when that is not known at once.
[[gnu::always_inline]] inline bool MissingOnPlainChainAtOnce(const Cy_JObjectObject& object, const char* text,
                                                             uint32_t hash)
{
    if (!s_plainHasNoProperties.load(std::memory_order_relaxed) || MayHoldName(object, text, hash))
        return false;
    const Cy_JObjectObject* at = &object;
    for (int depth = 0; depth < 64; ++depth) {
        const Cy_JObjectObject* const prototype = at->GetPrototype();
        if (!prototype || prototype == at)
            return true;
        if (&typeid(*prototype) != &typeid(Cy_JObjectObject) || MayHoldName(*prototype, text, hash))
            return false;
        at = prototype;
    }
    return false;
}

}  // namespace
