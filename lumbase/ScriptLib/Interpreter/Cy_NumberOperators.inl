// The operators on values already read: comparisons, equality of values
// that need no conversion, and the number results a binary operator gives
// on two numbers (NumberResult), with the record a number expression's walk
// keeps (TreeNumber).

namespace {

// A comparison operator on its operands as they stand (left, right: for the
// strict operators' tag test) and as compared (l, r: their primitives).
bool Compare(uint16_t code, const Cy_Variant& left, const Cy_Variant& right, const Cy_Variant& l,
             const Cy_Variant& r)
{
    switch (code) {
    case CYEXPR_OP_EQ: return l == r;
    case CYEXPR_OP_NTEQ: return !(l == r);
    case CYEXPR_OP_GT: return l > r;
    case CYEXPR_OP_GTEQ: return l >= r;
    case CYEXPR_OP_LT: return l < r;
    case CYEXPR_OP_LTEQ: return l <= r;
    case CYEXPR_OP_EXEQ: return left.GetTag() == right.GetTag() && l == r;
    default: return !(left.GetTag() == right.GetTag() && l == r);
    }
}

// An equality test of null or undefined against null, undefined or a plain
// object (`o != null`, `x == null`), answered as the general road answers
// it: a plain object compares as its text, which no null equals, and the
// strict forms also ask for the same tag. False for other codes and values.
// plain tells which objects count as plain objects.
template <typename Plain>
[[gnu::always_inline]] inline bool NoneEqualityOf(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth,
                                                  Plain plain)
{
    if (code != CYEXPR_OP_EQ && code != CYEXPR_OP_NTEQ && code != CYEXPR_OP_EXEQ && code != CYEXPR_OP_EXNTEQ)
        return false;
    auto none = [](const Cy_Variant& v) { return v.GetTag() == CY_VT_EMPTY || v.GetTag() == CY_VT_NULL; };
    bool equal = false;
    if (none(l) && none(r))
        equal = true;
    else if (!((none(l) && plain(r)) || (plain(l) && none(r))))
        return false;
    const bool strict = code == CYEXPR_OP_EXEQ || code == CYEXPR_OP_EXNTEQ;
    if (strict)
        equal = equal && l.GetTag() == r.GetTag();
    truth = (code == CYEXPR_OP_EQ || code == CYEXPR_OP_EXEQ) ? equal : !equal;
    return true;
}

// NoneEqualityOf for every class a plain object may have.
bool NoneEquality(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    return NoneEqualityOf(code, l, r, truth, [](const Cy_Variant& v) {
        const Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
        if (!object)
            return false;
        // The plain object and array classes are told by their type
        // records with no call; other classes are asked for their text.
        const std::type_info* const dynamic = &typeid(*object);
        if (dynamic == &typeid(Cy_JObjectObject))
            return true;
        return dynamic != &typeid(Cy_JArrayObject) && object->GetTypeName() == kPlainObjectType;
    });
}

// NoneEquality for the values it answers without a call (null or
// undefined against null, undefined or an object of the plain object class
// itself); false, with the rest left to NoneEquality, for anything else.
[[gnu::always_inline]] inline bool NoneTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    return NoneEqualityOf(code, l, r, truth, [](const Cy_Variant& v) {
        const Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
        return object && &typeid(*object) == &typeid(Cy_JObjectObject);
    });
}

// Two numbers (INT32 or DOUBLE) under an arithmetic or comparison code,
// worked out here with the results the general operators give them (an
// integer sum or difference stays INT32 while it fits, a product or quotient
// of integers is a DOUBLE, an integer remainder by 0 is NaN): the loop
// counters and sums of scripts take this road on every turn.
enum class NumberResult { None, Value, Truth };

[[gnu::always_inline]] inline NumberResult NumberOp(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, Cy_Variant& out,
                                                    bool& truth)
{
    const bool ints = l.GetTag() == CY_VT_INT32 && r.GetTag() == CY_VT_INT32;
    if (ints) {
        const int32_t a = l.GetInt32Raw();
        const int32_t b = r.GetInt32Raw();
        // Inline at each of its uses: a call would cost as much as the sum.
        auto exact = [&out](int64_t v) __attribute__((always_inline)) {
            if (v >= INT32_MIN && v <= INT32_MAX)
                out = int32_t(v);
            else
                out = double(v);
        };
        switch (code) {
        case CYEXPR_OP_ADD: exact(int64_t(a) + b); return NumberResult::Value;
        case CYEXPR_OP_MIN: exact(int64_t(a) - b); return NumberResult::Value;
        case CYEXPR_OP_MUL: out = double(a) * double(b); return NumberResult::Value;
        case CYEXPR_OP_DIV: out = double(a) / double(b); return NumberResult::Value;
        case CYEXPR_OP_MOD: {
            bool negativeZero = false;
            if (b == 0)
                out = std::numeric_limits<double>::quiet_NaN();
            else if (const int32_t rest = CyIntegerRemainder(a, b, negativeZero); negativeZero)
                out = -0.0;
            else
                out = rest;
            return NumberResult::Value;
        }
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_EXEQ: truth = a == b; return NumberResult::Truth;
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_EXNTEQ: truth = a != b; return NumberResult::Truth;
        case CYEXPR_OP_GT: truth = a > b; return NumberResult::Truth;
        case CYEXPR_OP_GTEQ: truth = a >= b; return NumberResult::Truth;
        case CYEXPR_OP_LT: truth = a < b; return NumberResult::Truth;
        case CYEXPR_OP_LTEQ: truth = a <= b; return NumberResult::Truth;
        // Whole numbers are their own 32-bit integers: the bit operators
        // need no conversion (other numbers take the general road).
        case CYEXPR_OP_BAND: out = a & b; return NumberResult::Value;
        case CYEXPR_OP_BOR: out = a | b; return NumberResult::Value;
        case CYEXPR_OP_BXOR: out = a ^ b; return NumberResult::Value;
        default: return NumberResult::None;
        }
    }
    const double a = l.GetTag() == CY_VT_INT32 ? double(l.GetInt32Raw()) : l.GetDoubleRaw();
    const double b = r.GetTag() == CY_VT_INT32 ? double(r.GetInt32Raw()) : r.GetDoubleRaw();
    // The strict operators also ask for the same tag: 1 === 1.0 is false.
    const bool sameTag = l.GetTag() == r.GetTag();
    switch (code) {
    case CYEXPR_OP_ADD: out = a + b; return NumberResult::Value;
    case CYEXPR_OP_MIN: out = a - b; return NumberResult::Value;
    case CYEXPR_OP_MUL: out = a * b; return NumberResult::Value;
    case CYEXPR_OP_DIV: out = a / b; return NumberResult::Value;
    case CYEXPR_OP_MOD: out = CyRemainder(a, b); return NumberResult::Value;
    case CYEXPR_OP_EQ: truth = a == b; return NumberResult::Truth;
    case CYEXPR_OP_NTEQ: truth = !(a == b); return NumberResult::Truth;
    case CYEXPR_OP_EXEQ: truth = sameTag && a == b; return NumberResult::Truth;
    case CYEXPR_OP_EXNTEQ: truth = !(sameTag && a == b); return NumberResult::Truth;
    case CYEXPR_OP_GT: truth = a > b; return NumberResult::Truth;
    case CYEXPR_OP_GTEQ: truth = a >= b; return NumberResult::Truth;
    case CYEXPR_OP_LT: truth = a < b; return NumberResult::Truth;
    case CYEXPR_OP_LTEQ: truth = a <= b; return NumberResult::Truth;
    default: return NumberResult::None;
    }
}

// A comparison of two texts, answered as the general road answers it: by
// their characters, read where they lie. False for other operands or codes.
[[gnu::always_inline]] inline bool TextTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    if (l.GetTag() != CY_VT_STRING || r.GetTag() != CY_VT_STRING || CyExprOpGroup(code) != CYEXPR_GROUP_COMPARE)
        return false;
    truth = Compare(code, l, r, l, r);
    return true;
}

// A comparison of two numbers, answered as NumberOp answers it; false for
// any other operand or code.
[[gnu::always_inline]] inline bool NumberTruth(uint16_t code, const Cy_Variant& l, const Cy_Variant& r, bool& truth)
{
    if (l.GetTag() == CY_VT_INT32 && r.GetTag() == CY_VT_INT32) {
        const int32_t a = l.GetInt32Raw();
        const int32_t b = r.GetInt32Raw();
        switch (code) {
        case CYEXPR_OP_EQ:
        case CYEXPR_OP_EXEQ: truth = a == b; return true;
        case CYEXPR_OP_NTEQ:
        case CYEXPR_OP_EXNTEQ: truth = a != b; return true;
        case CYEXPR_OP_GT: truth = a > b; return true;
        case CYEXPR_OP_GTEQ: truth = a >= b; return true;
        case CYEXPR_OP_LT: truth = a < b; return true;
        case CYEXPR_OP_LTEQ: truth = a <= b; return true;
        default: return false;
        }
    }
    if (!IsNumberTag(l) || !IsNumberTag(r))
        return false;
    const double a = l.GetTag() == CY_VT_INT32 ? double(l.GetInt32Raw()) : l.GetDoubleRaw();
    const double b = r.GetTag() == CY_VT_INT32 ? double(r.GetInt32Raw()) : r.GetDoubleRaw();
    const bool sameTag = l.GetTag() == r.GetTag();
    switch (code) {
    case CYEXPR_OP_EQ: truth = a == b; return true;
    case CYEXPR_OP_NTEQ: truth = !(a == b); return true;
    case CYEXPR_OP_EXEQ: truth = sameTag && a == b; return true;
    case CYEXPR_OP_EXNTEQ: truth = !(sameTag && a == b); return true;
    case CYEXPR_OP_GT: truth = a > b; return true;
    case CYEXPR_OP_GTEQ: truth = a >= b; return true;
    case CYEXPR_OP_LT: truth = a < b; return true;
    case CYEXPR_OP_LTEQ: truth = a <= b; return true;
    default: return false;
    }
}

// A number of an expression worked out without stack entries: whole (the
// INT32 an entry would hold) or not (a DOUBLE).
struct TreeNumber {
    double d;
    int32_t i;
    bool whole;
};

[[gnu::always_inline]] inline TreeNumber TreeNumberOf(const Cy_Variant& v)
{
    if (v.GetTag() == CY_VT_INT32)
        return {0.0, v.GetInt32Raw(), true};
    return {v.GetDoubleRaw(), 0, false};
}

inline Cy_Variant VariantOf(const TreeNumber& n) { return n.whole ? Cy_Variant(n.i) : Cy_Variant(n.d); }

// Such a number copied over the number, boolean or null a variable holds,
// its attribute bits kept, as SetPlainWord copies a word.
[[gnu::always_inline]] inline void SetTreeNumber(Cy_Variant& target, const TreeNumber& n)
{
    if (n.whole)
        target.SetPlainNumber(n.i);
    else
        target.SetPlainNumber(n.d);
}

inline bool TreeArithCode(uint16_t code)
{
    return code == CYEXPR_OP_ADD || code == CYEXPR_OP_MIN || code == CYEXPR_OP_MUL || code == CYEXPR_OP_DIV ||
           code == CYEXPR_OP_MOD;
}

// + - * / % on two such numbers, with the values and tags NumberOp gives.
[[gnu::always_inline]] inline TreeNumber TreeArith(uint16_t code, const TreeNumber& l, const TreeNumber& r)
{
    if (l.whole && r.whole) {
        const int64_t a = l.i;
        const int64_t b = r.i;
        int64_t v = 0;
        switch (code) {
        case CYEXPR_OP_ADD: v = a + b; break;
        case CYEXPR_OP_MIN: v = a - b; break;
        case CYEXPR_OP_MUL: return {double(l.i) * double(r.i), 0, false};
        case CYEXPR_OP_DIV: return {double(l.i) / double(r.i), 0, false};
        default: {
            if (b == 0)
                return {std::numeric_limits<double>::quiet_NaN(), 0, false};
            bool negativeZero = false;
            const int32_t rest = CyIntegerRemainder(l.i, r.i, negativeZero);
            if (negativeZero)
                return {-0.0, 0, false};
            return {0.0, rest, true};
        }
        }
        if (v >= INT32_MIN && v <= INT32_MAX)
            return {0.0, int32_t(v), true};
        return {double(v), 0, false};
    }
    const double a = l.whole ? double(l.i) : l.d;
    const double b = r.whole ? double(r.i) : r.d;
    switch (code) {
    case CYEXPR_OP_ADD: return {a + b, 0, false};
    case CYEXPR_OP_MIN: return {a - b, 0, false};
    case CYEXPR_OP_MUL: return {a * b, 0, false};
    case CYEXPR_OP_DIV: return {a / b, 0, false};
    default: return {CyRemainder(a, b), 0, false};
    }
}

}  // namespace
