// Small helpers every road uses: index names, the kinds of object a value
// holds (plain objects and arrays, functions, native arrays), result codes
// told apart, and names compared by their letters.

namespace {

// --- small helpers -----------------------------------------------------------------------------

// The table's name of an index value, or null when it has none there (not a
// small whole number, or no memory for the table).
const Cy_XString* CachedIndexName(ThreadRuns& runs, const Cy_Variant& index)
{
    if (index.GetTag() == CY_VT_INT32)
        return IndexNameIn(runs, index.GetInt32Raw());
    if (index.GetTag() == CY_VT_DOUBLE) {
        const double d = index.GetDoubleRaw();
        // -0 keeps its own road, whatever its text.
        if (d >= 1 && d < 65536 && d == double(int(d)))
            return IndexNameIn(runs, int(d));
    }
    return nullptr;
}

// The decimal text of index (at or above 0) written into digits (room for
// 11 bytes), for an element's name past the thread's table that is only
// compared, never kept.
const char* DecimalDigits(int32_t index, char* digits)
{
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = char('0' + index % 10);
        index /= 10;
    } while (index > 0);
    for (int k = 0; k < count; ++k)
        digits[k] = reversed[count - 1 - k];
    digits[count] = 0;
    return digits;
}

// A function's variable by its slot, or null, looked up in the caller's
// own code: the loop reads a variable on nearly every operation. A table
// with no variable removed holds slot i at index i, read at once; only a
// table with gaps (a local deleted) counts its way to the slot.
[[gnu::always_inline]] inline Cy_Variable* LocalIn(Cy_VariableArrayObject& table, int index)
{
    if (Cy_Variable* variable = table.GetPtrAtClosed(index))
        return variable;
    return table.GetPtrAt(index);
}

[[gnu::always_inline]] inline Cy_Variable* LocalAt(const Cy_VariableArray& locals, int index)
{
    Cy_VariableArrayObject* table = locals.Get();
    return table ? LocalIn(*table, index) : nullptr;
}

// Where a run's own variables are: the slots of its frame (a run that keeps
// them there), or the function's table, read through its handle on every
// use since eval text may lend the run another table while it runs.
struct LocalView {
    Frame::SlotNode* slots = nullptr;
    Frame::SlotNode* const* slotNodes = nullptr;
    uint32_t slotCount = 0;
    Cy_VariableArray* table = nullptr;

    bool InSlots() const { return slots != nullptr; }
    // Whether the run has variables of its own at all.
    explicit operator bool() const { return slots || table; }
};

[[gnu::always_inline]] inline Cy_Variable* LocalIn(const LocalView& locals, int index)
{
    if (locals.slots)
        return uint32_t(index) < locals.slotCount ? &locals.slots[index].item : nullptr;
    Cy_VariableArrayObject* const table = locals.table ? locals.table->Get() : nullptr;
    return table ? LocalIn(*table, index) : nullptr;
}

// A function's variables by slot for a walk during which nothing runs, so
// that no variable is added or removed meanwhile: the table's nodes are
// read once and each slot is then one load away. While the table has gaps
// (a local deleted) every slot reads as missing, and the walk's caller
// takes its general road.
struct ClosedSlots {
    explicit ClosedSlots(const LocalView& locals)
    {
        if (locals.slots) {
            nodes = locals.slotNodes;
            count = locals.slotCount;
        } else if (const Cy_VariableArrayObject* table = locals.table ? locals.table->Get() : nullptr) {
            nodes = table->ClosedNodes();
            count = nodes ? uint32_t(table->Cy_VariableArrayBase::GetCount()) : 0;
        }
    }
    Cy_Variable* At(int index) const { return uint32_t(index) < count ? &nodes[index]->item : nullptr; }

    Cy_VariableArrayObject::Node* const* nodes = nullptr;
    uint32_t count = 0;
};

// A variable table's count read from the table itself: the handle's count
// is a virtual call, and calls read these counts on every activation.
int CountOf(const Cy_VariableArray& table)
{
    const Cy_VariableArrayObject* array = table.Get();
    return array ? array->Cy_VariableArrayBase::GetCount() : 0;
}

// An index operation with its one index on the stack, or in op_val.
bool IsPlainIndexOp(const Cy_ExprOp& op)
{
    return op.code == CYEXPR_OP_ARRAYIDX && op.op_idx == 0 && op.op_pos <= 1;
}
bool IsLiteralIndexOp(const Cy_ExprOp& op)
{
    return op.code == CYEXPR_OP_ARRAYIDX && op.op_idx == CYEXPR_IDX_LITERAL_INDEX && op.op_pos <= 1 &&
           op.op_val.GetTag() == CY_VT_INT32;
}

Cy_Object* ObjectOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
}

// Plain objects and arrays answer a name with their own member before
// anything else, and hand that member out as it stands; other script
// objects (functions, the global object, `arguments`, hosts) have their own
// rules. The type text's address identifies the class.
const char* const kPlainObjectType = Cy_JObjectObject::_TypeName();
const char* const kPlainArrayType = Cy_JArrayObject::_TypeName();
const char* const kFunctionType = Cy_JFunctionObject::_TypeName();

// An object of a class other than the function, plain object and array
// classes is asked through its chain whether it is a function.
Cy_JFunctionObject* FunctionOfOtherClass(Cy_Object* object)
{
    return object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

// The function a value holds, with the usual answers inline: members mostly
// hold functions and plain objects, whose own type names answer at once.
[[gnu::always_inline]] inline Cy_JFunctionObject* FunctionAtOnce(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    if (!object)
        return nullptr;
    const char* type = object->GetTypeName();
    if (type == kFunctionType)
        return static_cast<Cy_JFunctionObject*>(object);
    if (type == kPlainObjectType || type == kPlainArrayType)
        return nullptr;
    return FunctionOfOtherClass(object);
}

// FunctionAtOnce out of line, for the roads where its size matters more.
Cy_JFunctionObject* FunctionOf(const Cy_Variant& value)
{
    return FunctionAtOnce(value);
}

// The function a callee's value holds (object: the object it holds, or
// null): one of the function class itself is told by its type record with
// no call, anything else is asked.
[[gnu::always_inline]] inline Cy_JFunctionObject* CalleeFunction(Cy_Object* object, const Cy_Variant& callee)
{
    return object && &typeid(*object) == &typeid(Cy_JFunctionObject) ? static_cast<Cy_JFunctionObject*>(object)
                                                                     : FunctionOf(callee);
}

// Whether a callee's entry is a variable (a local, a parameter, a name of
// an enclosing run) that holds a script function: the general call
// (PerformCall) would run it as CallFunctionValue runs a function value.
// Told by the function class's type record, with no call.
[[gnu::always_inline]] inline bool HoldsScriptFunction(uint32_t flags, const Cy_Variant& callee)
{
    if ((flags & ~uint32_t(E_MARKED | E_CONST)) != (E_VARIABLE | E_RESOLVED))
        return false;
    const Cy_Variant& held = callee.Deref();
    const Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
    return object && &typeid(*object) == &typeid(Cy_JFunctionObject) &&
           static_cast<const Cy_JFunctionObject*>(object)->GetFunctionKind() == CY_JFUNC_SCRIPT;
}

bool IsScriptObject(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode());
}

bool IsNativeArray(const Cy_Object* object) { return object && object->IsInstanceOf(Cy_ArrayObject::_TypeCode()); }

bool IsCatalogueCode(int32_t code)
{
    return (code >= CY_E_SCRIPT_CATALOGUE_FIRST && code <= CY_E_SCRIPT_CATALOGUE_LAST) ||
           (code >= CY_W_SCRIPT_CATALOGUE_FIRST && code <= CY_W_SCRIPT_CATALOGUE_LAST);
}

bool IsWarning(int32_t code) { return code > 0 && code != CY_SCRIPT_STOP; }

// What a member or element entry keeps of its base's constant bits. Only a
// constant name (both bits) makes its members constant; a computed value
// such as a call's result carries bit 0 alone and passes nothing on, so
// `f().x = 5` stores into the object that f returned.
uint32_t ConstOfBase(uint32_t baseFlags) { return (baseFlags & E_CONST) == E_CONST ? uint32_t(E_CONST) : 0u; }

[[gnu::always_inline]] inline Cy_JObjectObject* PlainScriptObject(Cy_Object* object)
{
    // The two plain classes themselves are told by their type records with
    // no call; any other class is asked for its type text.
    const std::type_info* const dynamic = &typeid(*object);
    if (dynamic == &typeid(Cy_JObjectObject) || dynamic == &typeid(Cy_JArrayObject))
        return static_cast<Cy_JObjectObject*>(object);
    const char* type = object->GetTypeName();
    return type == kPlainObjectType || type == kPlainArrayType ? static_cast<Cy_JObjectObject*>(object) : nullptr;
}

// Whether an object's type text is the plain object's (or the plain
// array's), its class's type record told first with no call.
[[gnu::always_inline]] inline bool HasPlainObjectType(const Cy_Object& object)
{
    return &typeid(object) == &typeid(Cy_JObjectObject) || object.GetTypeName() == kPlainObjectType;
}
[[gnu::always_inline]] inline bool HasPlainArrayType(const Cy_Object& object)
{
    return &typeid(object) == &typeid(Cy_JArrayObject) || object.GetTypeName() == kPlainArrayType;
}

// Whether GetVariable on holder finds a member of that name exactly where
// the tables of its chain hold it: a plain object's members, or a plain
// array's for a name that is no element's (an element's name starts with a
// digit, and its elements need not be in the table).
bool ChainAnswersByTable(const Cy_Object& holder, const char* name)
{
    const char* const type = holder.GetTypeName();
    return type == kPlainObjectType || (type == kPlainArrayType && !(name[0] >= '0' && name[0] <= '9'));
}

// Whether a name is "eval", told by its letters without a call.
bool IsEvalName(const char* name)
{
    return name[0] == 'e' && name[1] == 'v' && name[2] == 'a' && name[3] == 'l' && name[4] == 0;
}

// Member names share their text with the names in the code that made them,
// so most comparisons end at the address.
bool SameName(const Cy_XString& a, const char* b) { return a.GetString() == b || std::strcmp(a.GetString(), b) == 0; }

// The bytes of a site's name, told by its block.
int NameLength(const char* name) { return Cy_SharedBuffer::FromData(name)->length; }

// Whether a site's name is "length", told without a call.
bool IsLengthName(const char* name)
{
    return NameLength(name) == 6 && name[0] == 'l' && name[1] == 'e' && name[2] == 'n' && name[3] == 'g' &&
           name[4] == 't' && name[5] == 'h';
}

// Whether the first length bytes of a and b are equal. Names are mostly
// at most 16 bytes long: those are compared as two overlapping words (of 8
// or 4 bytes) each, within the length, rather than by a library call.
[[gnu::always_inline]] inline bool SameShortBytes(const char* a, const char* b, int length)
{
    if (length >= 8 && length <= 16) {
        uint64_t a0, b0, a1, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + length - 8, 8);
        std::memcpy(&b1, b + length - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    if (length >= 4 && length < 8) {
        uint32_t a0, b0, a1, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + length - 4, 4);
        std::memcpy(&b1, b + length - 4, 4);
        return a0 == b0 && a1 == b1;
    }
    if (length < 4) {
        for (int k = 0; k < length; ++k)
            if (a[k] != b[k])
                return false;
        return true;
    }
    return std::memcmp(a, b, size_t(length)) == 0;
}

// Whether a member's name is the site's, told at the address or by the
// bytes, without a call.
bool SameSiteName(const Cy_XString& member, const char* name)
{
    const char* const text = member.GetString();
    if (text == name)
        return true;
    const int length = NameLength(name);
    return member.GetLength() == length && text[0] == name[0] && SameShortBytes(text, name, length);
}

// The characters of a text value where it lies (no share of it taken).
int TextValueLength(const Cy_Variant& text)
{
    const char* const data = text.GetBlockRaw();
    if (!data)
        return 0;
    Cy_SharedBuffer* const block = Cy_SharedBuffer::FromData(data);
    return block->length ? lum::CyTextCharsBefore(data, block->length, block->TextFacts(), block->length, true) : 0;
}

}  // namespace
