// Error classes of the result codes, a value's primitive and number, and
// the names an entry carries for a later store or report.

namespace {

// The catalogue codes whose message has a "%s" for the name.
bool CodeTakesName(int32_t code)
{
    switch (code) {
    case CY_E_SCRIPT_BAD_TOKEN:
    case CY_E_SCRIPT_NOT_ACCESSIBLE:
    case CY_E_SCRIPT_CANNOT_EXTEND:
    case CY_E_SCRIPT_OBJECT_EXPECTED:
    case CY_E_SCRIPT_UNDEFINED:
    case CY_E_SCRIPT_THROWN:
    case CY_E_SCRIPT_CONST_REDECLARED:
    case CY_E_SCRIPT_NAMED_FAILURE:
    case CY_E_MORE_ARGUMENTS:
    case CY_E_SCRIPT_CANNOT_REDECLARE:
        return true;
    default:
        return false;
    }
}

const char* ErrorClassOf(int32_t code)
{
    if (code > 0)
        return "Warning";
    switch (code) {
    case CY_E_SCRIPT_TYPE_MISMATCH:
    case CY_E_SCRIPT_NOT_ACCESSIBLE:
    case CY_E_SCRIPT_CANNOT_EXTEND:
    case CY_E_SCRIPT_ACCESSOR_MISMATCH:
    case CY_E_SCRIPT_CONVERSION:
    case CY_E_SCRIPT_FUNCTION_EXPECTED:
    case CY_E_SCRIPT_OBJECT_EXPECTED:
    case CY_E_SCRIPT_UNDEFINED:
    case CY_E_SCRIPT_NO_CONSTRUCTOR:
    case CY_E_WRITEONLY_PROPERTY:
    case CY_E_SCRIPT_CANNOT_REDECLARE:
        return "TypeError";
    case CY_E_SCRIPT_THROWN:
        return "ThrownError";
    case CY_E_SCRIPT_ERROR:
        return "Error";
    default:
        break;
    }
    if (code >= CY_E_SCRIPT_RANGE_FIRST && code <= CY_E_SCRIPT_RANGE_LAST)
        return "RangeError";
    if (code >= CY_E_SCRIPT_REGEXP_FIRST && code <= CY_E_SCRIPT_REGEXP_LAST)
        return "RegExpError";
    return "NativeError";
}

bool ConcatTooLong(const Cy_Variant& left, const Cy_Variant& right)
{
    if (left.GetTag() != CY_VT_STRING && right.GetTag() != CY_VT_STRING)
        return false;
    // A non-text operand adds at most a number's text.
    auto length = [](const Cy_Variant& v) -> int64_t {
        return v.GetTag() == CY_VT_STRING ? v.GetStringRaw().GetLength() : 64;
    };
    return length(left) + length(right) > int64_t(CyScriptTextLimit());
}

// The bytes of text `left + right` builds, charged as CyScriptChargeText
// does: right's where left grows in place (inPlace, and its block is its
// own), else the whole new text's. False once a budget is spent. The
// interpreter asks only in a budgeted run.
bool ChargeConcat(const Cy_Variant& left, const Cy_Variant& right, bool inPlace)
{
    auto length = [](const Cy_Variant& v) -> int64_t {
        return v.GetTag() == CY_VT_STRING ? v.GetStringRaw().GetLength() : 0;
    };
    const int64_t added = length(right);
    int64_t kept = length(left);
    if (added + kept < CY_SCRIPT_TEXT_BYTES_PER_STEP)
        return true;
    if (inPlace && kept > 0 &&
        plat::InterlockedRead(&Cy_SharedBuffer::FromData(left.GetBlockRaw())->refCount) == 1)
        kept = 0;
    return CyScriptChargeText(added + kept);
}

// cy_expr_to_primitive: what `+` and the comparisons work on.
Cy_Variant ToPrimitive(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Variant out;
    if (v.GetTag() < CY_VT_STRING + 1 || v.GetTag() == CY_VT_DECIMAL) {
        out.SetValue(v);
    } else if (v.GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = v.GetObjectRaw();
        if (!object || !object->ConvToValue(out))
            out.SetNULL();
        if (ObjectOf(out) == object && object) {
            // An object whose value is itself compares and adds as its text.
            Cy_XString text;
            object->ConvToString(text);
            out.SetValue(Cy_Variant(text));
        }
    } else {
        out.SetValue(Cy_Variant(v.ToString()));
    }
    out.SetVarAttrib(0);
    return out;
}

// ToPrimitive of a value the caller no longer needs: one that is already a
// primitive moves out instead of being copied. Kept apart from the hot
// text, so that the dispatch loop stays where it is placed.
[[gnu::cold]] Cy_Variant PrimitiveTaken(Cy_Variant& value)
{
    const uint8_t tag = value.GetTag();
    if (tag != CY_VT_BYREF && (tag < CY_VT_STRING + 1 || tag == CY_VT_DECIMAL)) {
        Cy_Variant out(std::move(value));
        out.SetVarAttrib(0);
        return out;
    }
    return ToPrimitive(value);
}

// ToPrimitive for a comparison: a plain object's primitive is always its
// text "[object Object]" (its class neither has nor calls anything else), so
// the shared constant stands in for a text made and freed on every
// `o == null`; other values are converted into made.
const Cy_Variant& PrimitiveOf(const Cy_Variant& value, Cy_Variant& made)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_OBJECT)
        if (const Cy_Object* object = v.GetObjectRaw(); object && object->GetTypeName() == kPlainObjectType) {
            // Made once and never freed: no exit-time teardown to order.
            static const Cy_Variant& text = *new Cy_Variant(Cy_XString("[object Object]"));
            return text;
        }
    made = ToPrimitive(v);
    return made;
}

// cy_expr_to_number: what the other arithmetic works on.
Cy_Variant ToNumber(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Variant out;
    if (v.GetTag() < CY_VT_STRING) {
        out.SetValue(v);
    } else if (v.GetTag() == CY_VT_STRING) {
        const Cy_XString text = v.GetStringRaw();
        if (text == "true" || text == "false")
            out = std::numeric_limits<double>::quiet_NaN();
        else
            out = v.ToNumber();
    } else if (v.GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = v.GetObjectRaw();
        if (!object || !object->ConvToNumber(out))
            out = v.ToNumber();
    } else {
        out = v.ToNumber();
    }
    out.SetVarAttrib(0);
    return out;
}

// The name an operation carries: its text shared as it stands, without the
// general conversion.
Cy_XString NameOf(const Cy_ExprOp& op)
{
    return op.op_val.GetTag() == CY_VT_STRING ? op.op_val.GetStringRaw() : op.op_val.ToString();
}

// The same name as a text value, as Cy_Variant(NameOf(op)) makes it: the
// operation's text is shared once, with no text made in between.
Cy_Variant NameValueOf(const Cy_ExprOp& op)
{
    if (op.op_val.GetTag() != CY_VT_STRING)
        return Cy_Variant(NameOf(op));
    Cy_Variant name(op.op_val);
    name.SetVarAttrib(0);
    return name;
}

// An entry lets go of what it held and becomes EMPTY with no attribute
// bits, as assigning it a fresh value does, without the value.
void EmptyEntry(Cy_Variant& entry)
{
    entry.~Cy_Variant();
    new (&entry) Cy_Variant();
}

// The arithmetic operator of a compound assignment (+= gives +), 0 for the
// others.
uint16_t CompoundArithmetic(uint16_t code)
{
    switch (code) {
    case CYEXPR_OP_ADDSET: return CYEXPR_OP_ADD;
    case CYEXPR_OP_MINSET: return CYEXPR_OP_MIN;
    case CYEXPR_OP_MULSET: return CYEXPR_OP_MUL;
    case CYEXPR_OP_DIVSET: return CYEXPR_OP_DIV;
    case CYEXPR_OP_MODSET: return CYEXPR_OP_MOD;
    default: return 0;
    }
}

// Whether a variable holds the very text an entry holds (one block both
// share): the variable's value is then the entry's.
bool SameText(const Cy_Variant& variable, const Cy_Variant& text)
{
    return variable.GetTag() == CY_VT_STRING && text.GetTag() == CY_VT_STRING &&
           variable.GetBlockRaw() == text.GetBlockRaw();
}

// An entry becomes the name an operation carries, as NameValueOf gives it:
// what the entry held is let go, and the text is shared straight into it
// with no value made and moved in between.
void NameIntoEntry(Cy_Variant& entry, const Cy_ExprOp& op)
{
    if (op.op_val.GetTag() != CY_VT_STRING) {
        entry = NameValueOf(op);
        return;
    }
    entry.~Cy_Variant();
    new (&entry) Cy_Variant(op.op_val);
    entry.SetVarAttrib(0);
}

// A variable's attribute bits that leave it a plain store target: no
// declared kind (0xF0) and not a constant (0x04). The other bits (those of a
// top-level `var`) stay as the store finds them, as StoreVariable keeps them.
[[gnu::always_inline]] inline bool PlainStoreAttrib(uint8_t attrib) { return (attrib & 0xF4) == 0; }

// The engine's "is a number at all" test after ToNumber.
[[gnu::always_inline]] inline bool IsNumberTag(const Cy_Variant& v)
{
    return v.GetTag() == CY_VT_INT32 || v.GetTag() == CY_VT_DOUBLE;
}

// A boolean or a number: its words are the whole value, so an element that
// holds one may be pushed as itself for an operation that reads it at once.
[[gnu::always_inline]] inline bool WordTakenAtOnce(const Cy_Variant& v)
{
    return v.GetTag() >= CY_VT_BOOLEAN && v.GetTag() <= CY_VT_DOUBLE;
}

}  // namespace
