// Member access in general: methods of primitive texts, objects whose own
// members are found first, the general member road (PushMemberGeneral) and
// the index operator (PushIndex).

namespace {

// TextPrototypeMember past the site's hint: the member found by name, which
// the hint then follows.
[[gnu::noinline]] const Cy_Variable* TextPrototypeMemberFound(const Cy_VariableArrayObject& table, const Cy_ExprOp& op,
                                                              const char* name)
{
    const int index = table.IndexOf(name);
    if (index < 0)
        return nullptr;
    std::atomic_ref<int32_t>(op.op_hint).store(kHintInherited - index, std::memory_order_relaxed);
    return table.GetPtrAt(index);
}

// The member of a text's prototype a site names, tried first at the
// position the site's hint keeps (an inherited hint: the prototype stands
// where a plain object's would), which then follows what was found.
[[gnu::always_inline]] inline const Cy_Variable* TextPrototypeMember(const Cy_JObjectObject& prototype,
                                                                     const Cy_ExprOp& op, const char* name)
{
    const Cy_VariableArrayObject* const table = prototype.GetMembers().Get();
    if (!table)
        return nullptr;
    const int32_t guess = std::atomic_ref<int32_t>(op.op_hint).load(std::memory_order_relaxed);
    if (InheritedHint(guess))
        if (const Cy_Variable* member = table->GetPtrAtClosed(kHintInherited - guess);
            member && SameSiteName(member->name, name))
            return member;
    return TextPrototypeMemberFound(*table, op, name);
}

// The function a member holds, when it is a plain function (no accessor),
// else null.
const Cy_JFunctionObject* PlainFunctionIn(const Cy_Variable& member)
{
    const Cy_Variant& value = member.value;
    Cy_Object* const object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    if (!object || &typeid(*object) != &typeid(Cy_JFunctionObject))
        return nullptr;
    const auto* function = static_cast<const Cy_JFunctionObject*>(object);
    const int32_t kind = function->GetFunctionKind();
    return kind >= CY_JFUNC_GETTER && kind <= CY_JFUNC_ACCESSOR ? nullptr : function;
}

bool Machine::ValueReadNext(int at) const
{
    if (at < 0 || at + 1 >= m_ops.GetCount())
        return false;
    const Cy_ExprOp& next = m_ops[at + 1];
    switch (kFastKinds.kinds[next.code]) {
    case K_BINARY:
    case K_BRANCH: return true;
    // An assignment's literal right operand leaves its target on top.
    case K_ASSIGN: return !(next.op_idx & CYEXPR_IDX_IMMEDIATE);
    // A call without arguments has its callee on top.
    case K_CALL: return next.op_pos > 0;
    default: return false;
    }
}

int32_t Machine::PushTextMember(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at)
{
    // A wrapper made for the access would have no own member, and the only
    // native property of its class is `length`: every other name is found
    // on the prototype the wrapper would be linked to, first among its own
    // members, when the native String constructor makes the wrappers.
    const int pos = m_f.top - 1;
    Info& base = m_f.infos[pos];
    const char* const name = op.op_val.GetBlockRaw();
    if ((base.flags & E_THIS) || mark != E_MARKED || IsLengthName(name))
        return PushMemberGeneral(op, mark, callNext, at);
    Cy_Object* const global = LanguageGlobalOf(m_owner);
    Cy_JObjectObject* const prototype = global && &typeid(*global) == &typeid(Cy_JGlobalObject)
                                            ? static_cast<Cy_JGlobalObject*>(global)->TextPrototype()
                                            : nullptr;
    const Cy_Variable* const member = prototype ? TextPrototypeMember(*prototype, op, name) : nullptr;
    if (!member || !PlainFunctionIn(*member))
        return PushMemberGeneral(op, mark, callNext, at);
    // The entry keeps the text itself (a variable it refers to may change
    // before the call) and holds the prototype.
    Cy_Variant text;
    text.SetValue(m_f.values[pos]);
    text.SetVarAttrib(0);
    m_f.values[pos] = std::move(text);
    base.holder = prototype;
    base.flags = E_TEXTMEMBER | ConstOfBase(base.flags) | mark;
    base.row = const_cast<Cy_ExprOp*>(&op);
    DropPending(base.pending);
    return 0;
}

bool Machine::TextMemberOnWrapper(Cy_Variant& entry, Info& info)
{
    const Cy_ExprOp& op = *static_cast<const Cy_ExprOp*>(info.row);
    Cy_ObjectPtrT<Cy_JStringObject> box(new Cy_JStringObject);
    if (!box)
        return false;
    box->SetText(entry.GetStringRaw());
    box->SetPrototype(static_cast<Cy_JObjectObject*>(info.holder.Get()));
    NameIntoEntry(entry, op);
    info.flags = E_VARIABLE | E_BYNAME | (info.flags & (E_CONST | E_MARKED));
    info.holder = box.Get();
    info.row = nullptr;
    return true;
}

bool Machine::CallOnText(CallParts call, Cy_Variant& out, Cy_XString& failName, int32_t& code)
{
    Cy_Variant& callee = call.values[0];
    Info& info = call.infos[0];
    const Cy_ExprOp& op = *static_cast<const Cy_ExprOp*>(info.row);
    const auto& prototype = *static_cast<const Cy_JObjectObject*>(info.holder.Get());
    // The member is asked for when the call starts, as the wrapper's road
    // asks by name: the arguments may have changed it.
    const Cy_Variable* const member = TextPrototypeMember(prototype, op, op.op_val.GetBlockRaw());
    const Cy_JFunctionObject* const function = member ? PlainFunctionIn(*member) : nullptr;
    const Cy_JStringObject::TextMethod road = function && function->GetFunctionKind() == CY_JFUNC_NATIVE_METHOD
                                                  ? Cy_JStringObject::TextMethodOf(function->GetNativeMethod())
                                                  : nullptr;
    if (road) {
        const int n = call.count - 1;
        code = road(callee.GetStringRaw(), n > 0 ? &call.values[1] : nullptr, n, out);
        if (code != 0)
            failName = op.op_val.ToString();
        return true;
    }
    if (!TextMemberOnWrapper(callee, info)) {
        failName = op.op_val.ToString();
        code = CY_E_INTERNAL;
        return true;
    }
    return false;
}

// Whether a site's name is "arguments", told without a call.
bool IsArgumentsName(const char* name)
{
    return name[0] == 'a' && std::strcmp(name, "arguments") == 0;
}

Cy_JObjectObject* Machine::MembersFirstObject(Cy_Object& object, const char* text)
{
    // A function answers its own members first but for `arguments`, which
    // it answers only while it runs.
    const std::type_info* const type = &typeid(object);
    if (type == &typeid(Cy_JFunctionObject))
        return IsArgumentsName(text) ? nullptr : static_cast<Cy_JFunctionObject*>(&object);
    if (type != m_thread.scriptObjectClass) {
        if (!object.IsInstanceOf(Cy_JObjectObject::_TypeCode()))
            return nullptr;
        m_thread.scriptObjectClass = type;
    }
    Cy_JObjectObject* const script = static_cast<Cy_JObjectObject*>(&object);
    return script->AnswersMembersFirst() ? script : nullptr;
}

// The member is the object's own, found where the general lookup would
// find it first, and read in place as that lookup leaves it (an own member
// by reference, the base's entry becoming the member's).
int32_t Machine::PushMembersFirstMember(Cy_Object& found, const Cy_ExprOp& op, const char* text, int32_t hint,
                                        uint32_t mark, bool callNext, int at)
{
    Cy_JObjectObject* const object = MembersFirstObject(found, text);
    const Cy_VariableArrayObject* const table = object ? object->GetMembers().Get() : nullptr;
    Cy_Variable* const member = table ? table->GetPtrAtClosed(hint) : nullptr;
    uint32_t flags = 0;
    if (!member || !SameSiteName(member->name, text) || !HeldVariableFlagsAtOnce(member->value, flags))
        return PushMemberGeneral(op, mark, callNext, at);
    const int pos = m_f.top - 1;
    Info& base = m_f.infos[pos];
    flags |= ConstOfBase(base.flags) | mark;
    const bool baseHolds = base.holder.Get() == object && base.holder.IsCounted();
    Cy_ScriptHold held(baseHolds ? nullptr : object);
    Cy_Variant& entry = m_f.values[pos];
    EmptyEntry(entry);
    entry.SetReference(&member->value);
    base.flags = flags;
    if (!baseHolds)
        base.holder = std::move(held);
    base.row = nullptr;
    DropPending(base.pending);
    return 0;
}

// The own position of the member a lookup found by reference in such an
// object, kept as the site's hint for PushMembersFirstMember.
void RememberOwnPlace(const Cy_JObjectObject& object, const char* text, const Cy_Variant& found,
                      std::atomic_ref<int32_t> hint)
{
    const Cy_VariableArray& members = object.GetMembers();
    const int index = members.IndexOf(text);
    if (index >= 0 && &members.GetAt(index)->value == found.GetReferenceRaw())
        hint.store(index, std::memory_order_relaxed);
}

int32_t Machine::PushMemberGeneral(const Cy_ExprOp& op, uint32_t mark, bool callNext, int at)
{
    // The name's bytes where the code holds them: the roads that find the
    // member where the site last found it take no share of the text.
    Cy_XString madeName;
    const char* text = op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetBlockRaw() : nullptr;
    if (!text) {
        madeName = NameOf(op);
        text = madeName.GetString();
    }
    if (m_f.top < 1)
        return Fatal(CY_E_INTERNAL);
    const int pos = m_f.top - 1;
    Info& base = m_f.infos[pos];
    if (!(base.flags & E_RESOLVED)) {
        if (base.flags & E_MARKED) {
            // The base was deferred (a callee): evaluate it now.
        }
        if (const int32_t code = EvalAt(pos))
            return code;
    }
    Cy_Variant boxed;
    Cy_Object* object = nullptr;
    if ((base.flags & E_THIS) && m_f.values[pos].IsEmpty()) {
        object = base.holder.Get();
    } else if (const Cy_Variant& direct = m_f.values[pos].Deref();
               direct.GetTag() == CY_VT_OBJECT || direct.GetTag() == CY_VT_ARRAY) {
        // An object needs no wrapper and no copy: the entry keeps it alive
        // until the hold below counts it.
        object = direct.GetObjectRaw();
    } else {
        CyScriptBoxValue(m_owner, m_f.values[pos], boxed);
        const Cy_Variant& b = boxed.Deref();
        if (b.GetTag() == CY_VT_OBJECT || b.GetTag() == CY_VT_ARRAY)
            object = b.GetObjectRaw();
    }
    if (!object) {
        m_failName = Cy_Variant(NameOf(op));
        m_hasFailName = true;
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    }
    // A base that already counts this object (`this.x`) keeps its hold; the
    // entry takes it over instead of a second count on the object.
    const bool baseHolds = base.holder.Get() == object && base.holder.IsCounted();
    Cy_ScriptHold held(baseHolds ? nullptr : object);
    Cy_Object* caller = (base.flags & E_THIS) ? object : m_owner;
    const uint32_t constBit = ConstOfBase(base.flags);
    Cy_JObjectObject* plain = PlainScriptObject(object);
    std::atomic_ref<int32_t> hint(op.op_hint);
    const int32_t guess = plain ? hint.load(std::memory_order_relaxed) : kHintNotOwn;
    if (guess <= kHintArrayLengthOperand && ReadsArrayLength(*plain, op, text)) {
        // As PushArrayLength leaves it, in the base's entry.
        const int32_t length = static_cast<Cy_JArrayObject*>(plain)->GetLength();
        if (guess == kHintArrayLengthOperand) {
            StoreValueAt(pos, Cy_Variant(length));
            return 0;
        }
        NameIntoEntry(m_f.values[pos], op);
        base.flags = E_PROPERTY | constBit | mark;
        if (!baseHolds)
            base.holder = std::move(held);
        base.row = &NativeLengthRow(*plain)->info;
        DropPending(base.pending);
        return 0;
    }
    if (guess >= 0) {
        if (Cy_Variable* member = FindOwnMember(*plain, text, guess, hint)) {
            Cy_Variant& entry = m_f.values[pos];
            EmptyEntry(entry);
            entry.SetReference(&member->value);
            base.flags = OwnMemberFlags(member->value) | constBit | mark;
            if (!baseHolds)
                base.holder = std::move(held);
            base.row = nullptr;
            DropPending(base.pending);
            return 0;
        }
    } else if (InheritedHint(guess)) {
        // An inherited member is named, not referenced, as the long way
        // leaves it: a store must make an own member.
        if (Cy_Variable* member = FindInheritedMember(*plain, text, kHintInherited - guess, NameHashOf(op, text))) {
            // The base's entry becomes the member's; the object stays held
            // (by held or by the base's own holder) while it changes.
            Cy_Variant& entry = m_f.values[pos];
            EmptyEntry(entry);
            base.flags = InheritedEntry(entry, *member, op, constBit | mark, callNext, base.row);
            if (!baseHolds)
                base.holder = std::move(held);
            DropPending(base.pending);
            return 0;
        }
    }
    if (guess == kHintNotOwn && plain && MissingOnPlainChain(*plain, text, NameHashOf(op, text))) {
        // Still missing where the site found nothing last time: what the
        // long road below leaves, without its walk.
        NameIntoEntry(m_f.values[pos], op);
        base.flags = E_MISSING | E_VARIABLE | constBit | mark;
        if (!baseHolds)
            base.holder = std::move(held);
        base.row = MissingSiteRow(op);
        DropPending(base.pending);
        return 0;
    }
    const Cy_XString name = NameOf(op);
    Cy_Variant value;
    Info info;
    int kind;
    bool lengthRead = false;
    if (_MAP_OBJPROP_INFO* row = plain && guess == kHintNotOwn ? ArrayLengthRow(*plain, text) : nullptr) {
        // What the general lookup answers for the native property.
        lengthRead = true;
        kind = CY_MAP_PROPERTY;
        value = Cy_Variant(name);
        info.holder = object;
        info.row = &row->info;
        info.flags = E_PROPERTY;
    } else {
        kind = Lookup(caller, object, false, name, value, info);
    }
    if (plain)
        RememberLookup(*plain, name, kind, hint);
    else if (kind == 1 && value.GetTag() == CY_VT_BYREF)
        if (const Cy_JObjectObject* first = MembersFirstObject(*object, text))
            RememberOwnPlace(*first, text, value, hint);
    if (lengthRead) {
        const bool operand = LengthTakenByNext(at);
        hint.store(operand ? kHintArrayLengthOperand : kHintArrayLength, std::memory_order_relaxed);
    }
    if (kind == CY_NO_VARIABLE) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_NOT_ACCESSIBLE;
    }
    if (kind <= 0 || kind == 20) {
        value = Cy_Variant(name);
        info.flags = E_MISSING | E_VARIABLE;
        info.row = nullptr;
    }
    m_f.values[pos] = std::move(value);
    base.flags = info.flags | constBit | mark;
    // The lookup's own hold on the object moves into the entry.
    if (info.holder.Get() == object)
        base.holder = std::move(info.holder);
    else if (!baseHolds)
        base.holder = std::move(held);
    base.row = info.row;
    DropPending(base.pending);
    return 0;
}

bool Machine::MissingSlotInPlace(const Cy_ExprOp& op)
{
    const bool literal = (op.op_idx & CYEXPR_IDX_LITERAL_INDEX) != 0;
    const int basePos = literal ? m_f.top - 1 : m_f.top - 2;
    if (basePos < 0 || !Resolved(basePos) || (!literal && !Resolved(basePos + 1)))
        return false;
    const Cy_Variant& base = m_f.values[basePos].Deref();
    const Cy_Variant& index = literal ? op.op_val : m_f.values[basePos + 1].Deref();
    return base.GetTag() == CY_VT_OBJECT && index.GetTag() == CY_VT_INT32 &&
           MissingSlotAt(basePos, base.GetObjectRaw(), index.GetInt32Raw());
}

bool Machine::MissingSlotAt(int basePos, Cy_Object* object, int32_t k)
{
    Cy_JObjectObject* plain = object ? PlainScriptObject(object) : nullptr;
    if (!plain || !plain->HasElements() || (m_f.infos[basePos].flags & E_THIS) ||
        k != static_cast<Cy_JArrayObject*>(plain)->DenseSlots().Count())
        return false;
    // The chain is asked by the index's name (the thread's table, or digits
    // written here past it); the entry holds the index itself, so the store
    // appends it by index (AssignEntry) with no name made or read back.
    const Cy_XString* name = IndexNameIn(m_thread, k);
    char digits[12];
    if (!ElementMissingAtOnce(*plain, name ? name->GetString() : DecimalDigits(k, digits), k))
        return false;
    // The base's entry becomes the missing element's, in place, and holds
    // the array (the entry below may have been its only hold).
    Info& info = m_f.infos[basePos];
    const uint32_t flags = E_MISSING | E_VARIABLE | ConstOfBase(info.flags);
    Cy_ScriptHold held(object);
    PopTo(basePos + 1);
    Cy_Variant& entry = m_f.values[basePos];
    EmptyEntry(entry);
    entry = Cy_Variant(k);
    info.flags = flags;
    info.holder = std::move(held);
    info.row = nullptr;
    DropPending(info.pending);
    return true;
}

int32_t Machine::PushIndex(const Cy_ExprOp& op)
{
    Cy_Variant index;
    const bool literal = (op.op_idx & CYEXPR_IDX_LITERAL_INDEX) != 0;
    const bool deleting = (op.op_idx & CYEXPR_IDX_DELETE) != 0;
    if (deleting && (op.op_idx & CYEXPR_IDX_DELETE_NAME)) {
        // `delete name`: a marked entry holding the object and the name.
        const Cy_XString name = op.op_val.ToString();
        Cy_Variant value;
        Info info;
        Cy_Object* holder = m_this ? m_this : m_owner;
        if (FindInWiths(name, 0, value, info))
            holder = info.holder;
        if (const int32_t code = SettleTop())
            return code;
        return Push(Cy_Variant(name), E_MARKED | 0x1, holder);
    }
    if (!deleting && op.op_pos <= 1 && ElementInPlace(op))
        return 0;
    int basePos;
    if (literal) {
        index.SetValue(op.op_val);
        basePos = m_f.top - 1;
    } else {
        if (m_f.top < 2)
            return Fatal(CY_E_INTERNAL);
        const bool indexSettled = Resolved(m_f.top - 1);
        if (const int32_t code = EvalTop())
            return code;
        // An index settled only now (ElementInPlace has tried the others).
        if (!indexSettled && !deleting && op.op_pos <= 1 && MissingSlotInPlace(op))
            return 0;
        index.SetValue(m_f.values[m_f.top - 1]);
        basePos = m_f.top - 2;
        if (op.op_pos > 1) {
            // Several indexes only serve native collections; the first is
            // the one script objects use.
            basePos = m_f.top - 1 - op.op_pos;
            if (basePos < 0)
                return Fatal(CY_E_INTERNAL);
            index.SetValue(m_f.values[basePos + 1]);
        }
    }
    if (basePos < 0)
        return Fatal(CY_E_INTERNAL);
    if (!Resolved(basePos))
        if (const int32_t code = EvalAt(basePos))
            return code;
    // Read in place: nothing is pushed before the hold below counts the
    // object, and the entry is popped only after that.
    const Cy_Variant& base = m_f.values[basePos];
    const uint32_t constBit = ConstOfBase(m_f.infos[basePos].flags);
    const Cy_Variant& b = base.Deref();
    const int first = basePos;
    if (b.GetTag() == CY_VT_ARRAY) {
        Cy_VariantArrayObject* array = b.GetArrayRaw();
        const int k = index.ToInt32();
        Cy_Variant element;
        if (array && k >= 0 && k < array->GetCount()) {
            if (m_f.values[basePos].GetTag() == CY_VT_BYREF)
                element.SetReference(array->GetPtrAt(k));
            else
                element.SetValue(array->GetAt(k));
        }
        PopTo(first);
        return Push(element, E_VARIABLE | E_RESOLVED | constBit);
    }
    Cy_Variant boxed;
    Cy_Object* object = ObjectOf(b);
    if (!object) {
        if (op.op_pos < 2)
            CyScriptBoxValue(m_owner, base, boxed);
        else
            boxed.SetValue(base);
        object = ObjectOf(boxed);
    }
    if (!object && (m_f.infos[basePos].flags & E_THIS))
        object = m_f.infos[basePos].holder.Get();
    if (!object) {
        m_failName = Cy_Variant(index.ToString());
        m_hasFailName = true;
        return CY_E_SCRIPT_OBJECT_EXPECTED;
    }
    Cy_ScriptHold held(object);
    Cy_JObjectObject* plain = deleting ? nullptr : PlainScriptObject(object);
    std::atomic_ref<int32_t> hint(op.op_hint);
    const bool nativeArray = !plain && IsNativeArray(object);
    // A small whole index reads its name from the table in place (the
    // general road below, which may run code that grows the table, copies it).
    const Cy_XString* cached = deleting || nativeArray ? nullptr : CachedIndexName(m_thread, index);
    Cy_XString name = deleting || nativeArray || cached ? Cy_XString() : index.ToString();
    const Cy_XString& indexName = cached ? *cached : name;
    // An element's name on an array in the dense form names no member of
    // its table: the element is found, or known missing, by its slot.
    bool denseIndex = false;
    if (plain && plain->HasElements()) {
        if (Cy_Variable* element = static_cast<Cy_JArrayObject*>(plain)->DenseElementNamed(indexName.GetString())) {
            const uint32_t flags = OwnMemberFlags(element->value) | constBit;
            PopTo(first + 1);
            EntryBecomesMember(first, element, flags, held);
            return 0;
        }
        denseIndex = Cy_JArrayObject::DenseIndexOf(indexName.GetString()) >= 0;
    }
    if (int32_t guess = hint.load(std::memory_order_relaxed); plain && !denseIndex && guess != kHintNotOwn) {
        // An array filled in order holds element k at position k.
        if (index.GetTag() == CY_VT_INT32 && index.GetInt32Raw() >= 0)
            guess = index.GetInt32Raw();
        if (Cy_Variable* member = FindOwnMember(*plain, indexName.GetString(), guess, hint)) {
            // The base's entry becomes the reference to the element, in
            // place, and takes over this hold on the object.
            const uint32_t flags = OwnMemberFlags(member->value) | constBit;
            PopTo(first + 1);
            EntryBecomesMember(first, member, flags, held);
            return 0;
        }
    }
    if (nativeArray) {
        if (deleting) {
            m_failName = Cy_Variant(index.ToString());
            m_hasFailName = true;
            return CY_E_SCRIPT_OBJECT_EXPECTED;
        }
        // A pending indexed call: read through get_item, store through set_item.
        auto call = std::make_unique<Pending>();
        call->values.resize(2);
        call->infos.resize(2);
        call->values[0].SetObjectValue(object, 0);
        call->infos[0].flags = E_RESOLVED | constBit;
        call->infos[0].holder = object;
        call->values[1].SetValue(index);
        call->infos[1].flags = kValue;
        PopTo(first);
        if (const int32_t code = Push(Cy_Variant(int32_t(1)), E_CALL | E_INDEXCALL | constBit, object))
            return code;
        m_f.infos[m_f.top - 1].pending = std::move(call);
        return 0;
    }
    if (deleting) {
        // The member goes by its name, so a number index names it as its
        // text does (1 and '1' are the same element).
        const Cy_Variant indexText(index.ToString());
        PopTo(first);
        return Push(indexText, E_MARKED | 0x1, object);
    }
    if (cached)
        name = *cached;
    if (plain && !(m_f.infos[basePos].flags & E_THIS) && ElementMissingAtOnce(*plain, name.GetString())) {
        // A store past the end or a read of a hole: the missing entry the
        // lookup below would make.
        PopTo(first);
        return Push(Cy_Variant(name), E_MISSING | E_VARIABLE | constBit, object);
    }
    Cy_Variant value;
    Info info;
    Cy_Object* caller = (m_f.infos[basePos].flags & E_THIS) ? object : m_owner;
    const int kind = Lookup(caller, object, false, name, value, info);
    if (plain && kind == 1)
        hint.store(0, std::memory_order_relaxed);
    PopTo(first);
    if (kind == CY_NO_VARIABLE) {
        m_failName = Cy_Variant(name);
        m_hasFailName = true;
        return CY_E_SCRIPT_NOT_ACCESSIBLE;
    }
    if (kind <= 0 || kind == 20) {
        value = Cy_Variant(name);
        info.flags = E_MISSING | E_VARIABLE;
        info.row = nullptr;
    }
    if (const int32_t code = Push(value, info.flags | constBit, object))
        return code;
    m_f.infos[m_f.top - 1].row = info.row;
    return 0;
}

}  // namespace
