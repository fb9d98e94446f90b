// Cy_ExprOp / Cy_ExprOpList: the compiled form of a script. The compiler
// appends operations in postfix order, the interpreter walks them by index
// and jumps name their target by index.
//
// A code is four hexadecimal digits: class (1 operand, 2 bracket, 3
// operator, 5 statement or reserved word), group, member, and a last digit
// that for brackets and operators is the binding strength the expression
// compiler uses (1 assignment ... 13 unary, 14 member/brackets, 0 colon).
//
// The list keeps its records in pages (of 16 records at first, each later
// one larger) that are never moved while it grows, so a pointer to an
// operation stays valid until Clear(): the compiler patches jump targets
// through such pointers while it keeps appending. A run reads the
// finished list as one block (Flat()).
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

enum CYEXPR_OPCODE : uint16_t {
    // operands (class 1)
    CYEXPR_OP_TRUE = 0x1101,
    CYEXPR_OP_FALSE = 0x1102,
    CYEXPR_OP_NULL = 0x1103,
    CYEXPR_OP_STRING = 0x1110,
    CYEXPR_OP_NUMBER = 0x1140,
    CYEXPR_OP_REGEXP = 0x1150,
    CYEXPR_OP_VAR = 0x1210,
    CYEXPR_OP_LOCALVAR = 0x1211,
    CYEXPR_OP_BLOCKVAR = 0x1212,
    CYEXPR_OP_CONSTVAR = 0x1213,
    CYEXPR_OP_PARAMVAR = 0x1214,
    CYEXPR_OP_FUNCCALL = 0x1220,
    CYEXPR_OP_METHODCALL = 0x1221,
    CYEXPR_OP_PROPERTY = 0x1222,
    CYEXPR_OP_ARRAYATOM = 0x1230,
    CYEXPR_OP_ARRAYIDX = 0x1231,
    CYEXPR_OP_PROP_NUM = 0x1240,
    CYEXPR_OP_PROP_STR = 0x1241,
    CYEXPR_OP_PROP_VAR = 0x1242,
    CYEXPR_OP_PROP_GET = 0x1243,
    CYEXPR_OP_PROP_SET = 0x1244,
    CYEXPR_OP_THIS = 0x1310,
    CYEXPR_OP_SUPER = 0x1320,
    CYEXPR_OP_ARGUMENTS = 0x1330,
    CYEXPR_OP_ARRAY_NEW = 0x1340,
    CYEXPR_OP_OBJ_NEW = 0x1350,

    // brackets (class 2)
    CYEXPR_OP_PAREN = 0x201E,
    CYEXPR_OP_BRACKET = 0x202E,
    CYEXPR_OP_BRACE = 0x203E,
    CYEXPR_MASK_SS_POP = 0x211E,
    CYEXPR_OP_POPBRACKET = 0x212E,
    CYEXPR_OP_POPBRACE = 0x213E,

    // operators (class 3)
    CYEXPR_OP_OR = 0x3213,
    CYEXPR_OP_AND = 0x3224,
    CYEXPR_OP_XOR = 0x3233,
    CYEXPR_OP_NOT = 0x323D,
    CYEXPR_OP_EQ = 0x3318,
    CYEXPR_OP_GT = 0x3329,
    CYEXPR_OP_GTEQ = 0x3339,
    CYEXPR_OP_LT = 0x3349,
    CYEXPR_OP_LTEQ = 0x3359,
    CYEXPR_OP_NTEQ = 0x3368,
    CYEXPR_OP_EXEQ = 0x3378,
    CYEXPR_OP_EXNTEQ = 0x3388,
    CYEXPR_OP_LSHIFT = 0x341A,
    CYEXPR_OP_RSHIFT = 0x342A,
    CYEXPR_OP_ZRSHIFT = 0x343A,
    CYEXPR_OP_ADD = 0x344B,
    CYEXPR_OP_MIN = 0x345B,
    CYEXPR_OP_MUL = 0x346C,
    CYEXPR_OP_DIV = 0x347C,
    CYEXPR_OP_MOD = 0x348C,
    CYEXPR_OP_ADDSTR = 0x349B,
    CYEXPR_OP_BAND = 0x3517,
    CYEXPR_OP_BOR = 0x3525,
    CYEXPR_OP_BXOR = 0x3536,
    CYEXPR_OP_BNOT = 0x354D,
    CYEXPR_OP_SET = 0x3601,
    CYEXPR_OP_ADDSET = 0x3611,
    CYEXPR_OP_MINSET = 0x3621,
    CYEXPR_OP_MULSET = 0x3631,
    CYEXPR_OP_DIVSET = 0x3641,
    CYEXPR_OP_MODSET = 0x3651,
    CYEXPR_OP_ANDSET = 0x3661,
    CYEXPR_OP_ORSET = 0x3671,
    CYEXPR_OP_XORSET = 0x3681,
    CYEXPR_OP_LSHSET = 0x3691,
    CYEXPR_OP_RSHSET = 0x36A1,
    CYEXPR_OP_ZRSHSET = 0x36B1,
    CYEXPR_OP_LANDSET = 0x36C1,
    CYEXPR_OP_LORSET = 0x36D1,
    CYEXPR_OP_LXORSET = 0x36E1,
    CYEXPR_OP_QUESTION = 0x3702,
    CYEXPR_OP_COLON = 0x3810,
    CYEXPR_OP_DOT = 0x390E,
    CYEXPR_OP_TYPEOF = 0x391D,
    CYEXPR_OP_INSTANCEOF = 0x3929,
    CYEXPR_OP_NEW = 0x393D,
    CYEXPR_OP_DELETE = 0x394D,
    CYEXPR_OP_VOID = 0x395D,
    CYEXPR_OP_IN = 0x3969,
    CYEXPR_OP_IS = 0x397D,
    CYEXPR_OP_TO = 0x398D,
    CYEXPR_OP_SINPOS = 0x3A1D,
    CYEXPR_OP_SINNEG = 0x3A2D,
    CYEXPR_OP_SININC = 0x3B1D,
    CYEXPR_OP_SINDEC = 0x3B2D,
    CYEXPR_OP_SININC2 = 0x3B3D,
    CYEXPR_OP_SINDEC2 = 0x3B4D,

    // statements and reserved words (class 5)
    CYEXPR_RV_YIELD = 0x5010,
    CYEXPR_RV_THROW = 0x5020,
    CYEXPR_RV_FUNCTION = 0x5030,
    CYEXPR_RV_SEMICOL = 0x5110,
    CYEXPR_RV_COMMA = 0x5120,
    CYEXPR_RV_DO = 0x5210,
    CYEXPR_RV_WHILE = 0x5220,
    CYEXPR_RV_FOR = 0x5230,
    CYEXPR_RV_FORIN = 0x5231,
    CYEXPR_RV_EACH = 0x5232,
    CYEXPR_RV_CONTINUE = 0x5240,
    CYEXPR_RV_BREAK = 0x5250,
    CYEXPR_RV_SWITCH = 0x5260,
    CYEXPR_RV_CASE = 0x5261,
    CYEXPR_RV_DEFAULT = 0x5262,
    CYEXPR_RV_RETURN = 0x5270,
    CYEXPR_RV_IF = 0x5280,
    CYEXPR_RV_ELSE = 0x5281,
    CYEXPR_RV_VAR = 0x52A0,
    CYEXPR_RV_LET = 0x52A1,
    CYEXPR_RV_WITH = 0x52A2,
    CYEXPR_RV_CONST = 0x52A3,
    CYEXPR_RV_TRY = 0x52B0,
    CYEXPR_RV_CATCH = 0x52B1,
    CYEXPR_RV_FINALLY = 0x52B2,
    CYEXPR_RV_TRYEND = 0x52B3,
    CYEXPR_RV_JUMP = 0x5310,
    CYEXPR_RV_JUMPZ = 0x5320,
    CYEXPR_RV_JUMPNZ = 0x5330,
    CYEXPR_RV_STACKPOP = 0x5340,
    CYEXPR_RV_STACKCOPY = 0x5350,
    CYEXPR_RV_MAKEDELAY = 0x5360,
    CYEXPR_RV_PRI_JUMP = 0x5380,
    CYEXPR_RV_LINEMARK = 0x5390,
    CYEXPR_RV_DEBUG = 0x53A0,
    CYEXPR_RV_SET_MARK = 0x5610,
    CYEXPR_RV_ABSTRACT = 0x5810,
    CYEXPR_RV_CLASS = 0x5820,
    CYEXPR_RV_EXTENDS = 0x5830,
    CYEXPR_RV_FINAL = 0x5840,
    CYEXPR_RV_IMPLEMENTS = 0x5850,
    CYEXPR_RV_INTERFACE = 0x5860,
    CYEXPR_RV_STATIC = 0x5870,
    CYEXPR_RV_PROTOTYPE = 0x5880,
    CYEXPR_RV_OVERRIDE = 0x5881,
    CYEXPR_RV_CLASS_VAR = 0x5890,
    CYEXPR_RV_CLASS_CONST = 0x5891,
    CYEXPR_RV_CLASS_CREATE = 0x58A0,
    CYEXPR_RV_CLASS_FUNC = 0x58A1,
    CYEXPR_RV_CLASS_GET = 0x58A2,
    CYEXPR_RV_CLASS_SET = 0x58A3,
    CYEXPR_RV_CLASS_CTOR = 0x58A4,
    CYEXPR_RV_PRIVATE = 0x58B0,
    CYEXPR_RV_PROTECTED = 0x58B1,
    CYEXPR_RV_PUBLIC = 0x58B2,
    CYEXPR_RV_INTERNAL = 0x58B3,
    CYEXPR_RV_DYNAMIC = 0x58B4,
    CYEXPR_RV_INCLUDE = 0x58C0,
    CYEXPR_RV_BOOLEAN = 0x5F10,
    CYEXPR_RV_BYTE = 0x5F11,
    CYEXPR_RV_CHAR = 0x5F12,
    CYEXPR_RV_DOUBLE = 0x5F13,
    CYEXPR_RV_ENUM = 0x5F14,
    CYEXPR_RV_FLOAT = 0x5F15,
    CYEXPR_RV_INT = 0x5F16,
    CYEXPR_RV_UINT = 0x5F17,
    CYEXPR_RV_DECIMAL = 0x5F1A,
    CYEXPR_RV_VOID = 0x5F1B,
    CYEXPR_RV_STRING = 0x5F1C,
    CYEXPR_RV_GOTO = 0x5F20,
    CYEXPR_RV_SYSNCHRONIZED = 0x5F30,
    CYEXPR_RV_STRICT_TYPE_G = 0x5F40,
    CYEXPR_RV_STRICT_TYPE_V = 0x5F41,
    CYEXPR_RV_STRICT_TYPE_L = 0x5F42,
    CYEXPR_RV_STRICT_TYPE_C = 0x5F43,
    CYEXPR_RV_TYPED_RETURN = 0x5F44,
    CYEXPR_RV_DEBUGGER = 0x5F50,
    CYEXPR_RV_EXPORT = 0x5F60,
    CYEXPR_RV_IMPORT = 0x5F70,
    CYEXPR_RV_NATIVE = 0x5F80,
    CYEXPR_RV_PACKAGE = 0x5F90,
    CYEXPR_RV_TRANSIENT = 0x5FA0,
    CYEXPR_RV_VOLATILE = 0x5FB0,
};

// The fields of a code.
constexpr int CyExprOpClass(int code) { return (code >> 12) & 0xF; }
constexpr int CyExprOpGroup(int code) { return (code >> 8) & 0xFF; }
constexpr int CyExprOpStrength(int code) { return code & 0xF; }

// Classes (CyExprOpClass).
enum : int {
    CYEXPR_CLASS_OPERAND = 1,
    CYEXPR_CLASS_BRACKET = 2,
    CYEXPR_CLASS_OPERATOR = 3,
    CYEXPR_CLASS_STATEMENT = 5,
};

// Groups (CyExprOpGroup: the class digit and the group digit).
enum : int {
    CYEXPR_GROUP_LOGICAL = 0x32,     // || && ^^ !
    CYEXPR_GROUP_COMPARE = 0x33,     // == > >= < <= != === !==
    CYEXPR_GROUP_ARITHMETIC = 0x34,  // shifts, + - * / % and the unary text-to-number
    CYEXPR_GROUP_BITWISE = 0x35,     // & | ^ ~
    CYEXPR_GROUP_ASSIGN = 0x36,      // = and the compound assignments
    CYEXPR_GROUP_KEYWORD = 0x39,     // . typeof instanceof new delete void in is to
    CYEXPR_GROUP_SIGN = 0x3A,        // unary + and -
    CYEXPR_GROUP_INCDEC = 0x3B,      // ++ and --, prefix and postfix
    CYEXPR_GROUP_FLOW = 0x53,        // jumps, stack moves, line marks: all a watch expression may hold
};

// Flags in op_idx. Their meaning depends on the code; the compiler sets
// them and the interpreter tests them.
enum : int16_t {
    // Operators (class 3) and FUNCCALL.
    CYEXPR_IDX_DISCARD = 0x1,    // an expression statement: the value is not wanted
    CYEXPR_IDX_IMMEDIATE = 0x2,  // the right operand is the literal in op_val, folded in
    CYEXPR_IDX_BRANCH = 0x4,     // a condition's comparison: jumps to op_pos when false
    // A compound assignment whose right side may change its target: the
    // target's value was copied onto the stack before the right side ran
    // (target, value, right operand).
    CYEXPR_IDX_READ_FIRST = 0x8,

    // ARRAYIDX.
    CYEXPR_IDX_LITERAL_INDEX = 0x1,  // the one index is op_val, not a stack entry
    CYEXPR_IDX_DELETE = 0x2,         // the operand of `delete`
    CYEXPR_IDX_DELETE_NAME = 0x4,    // `delete name`: op_val is the name

    // VAR and PROPERTY (the whole value): the callee of the call that
    // follows, kept unevaluated until the call.
    CYEXPR_IDX_CALLEE = 1,
    // VAR with CALLEE, and the MAKEDELAY after a function's or block's own
    // variable as a callee: the entry takes the value the name's place holds
    // at once, since an argument may store into that place.
    CYEXPR_IDX_READ_CALLEE = 2,

    // RETURN.
    CYEXPR_IDX_RETURN_NOTHING = 0,
    CYEXPR_IDX_RETURN_VALUE = 1,   // the value is the top entry
    CYEXPR_IDX_RETURN_VOID = -1,   // a function typed void: a value there is an error

    // LET: the initial value is the top entry (else the slot starts null).
    CYEXPR_IDX_INITIALISED = 1,

    // FORIN: what each turn assigns.
    CYEXPR_IDX_FORIN_KEY = 1,
    CYEXPR_IDX_FORIN_VALUE = 2,          // `for each`
    CYEXPR_IDX_FORIN_VALUE_AND_KEY = 3,  // value to the target, key to the entry below it

    // SWITCH: a case compared with the top entry.
    CYEXPR_IDX_CASE_COMPUTED = 0,  // the case value is an entry above the switch value
    CYEXPR_IDX_CASE_LITERAL = 1,   // the case value is op_val
    CYEXPR_IDX_CASE_INTEGER = 2,   // op_val is an integer: numbers compare by their integer part
};

// op_pos of the POPBRACE that ends a `with` body (other block ends keep 0).
// A `break` or `continue` that leaves `with` bodies is a BREAK or CONTINUE
// operation: op_pos its target, op_idx how many `with` scopes it ends.
enum : int32_t {
    CYEXPR_POS_ENDS_WITH = 1,
};

// Access bits of class members (op_pos of the CLASS_* operations).
enum : int32_t {
    CYEXPR_ACCESS_PUBLIC = 0,
    CYEXPR_ACCESS_PROTECTED = 1,
    CYEXPR_ACCESS_PRIVATE = 3,
    CYEXPR_ACCESS_STATIC = 4,
};

// One operation; its operands' meaning depends on the code.
class Cy_ExprOp {
public:
    Cy_ExprOp() = default;
    Cy_ExprOp(const Cy_ExprOp&) = default;
    Cy_ExprOp& operator=(const Cy_ExprOp&) = default;

    // The record for callers that need "no operation".
    static const Cy_ExprOp _CyNullExprOp;

    uint16_t code = 0;
    int16_t op_idx = 0;
    int32_t op_pos = 0;
    Cy_Variant op_val;
    // Member and index operations: where the member they named was found in
    // the last object's own member list, tried first next time. Only a
    // guess, always checked against the name; runs on several threads may
    // share the operation, so it is read and written as a relaxed atomic.
    mutable int32_t op_hint = 0;
    // Name and member operations: the name's hash for member tables, worked
    // out on first use (0: not yet); shared and written as op_hint is.
    mutable uint32_t op_hash = 0;
    // The runner's own class of the code, kinds[code] of the table given to
    // Flat(kinds) (0 until a run has asked for it). A run may narrow it to
    // a finer class of the same code once it has learnt what the site does
    // (kept until the list changes); shared and written as op_hint is.
    mutable uint8_t op_kind = 0;
    // A function variable's operation read as an operand of a number
    // expression: the element operand the operations from it on make (0:
    // not yet worked out). It depends on the records alone; shared and
    // written as op_hint is.
    mutable uint8_t op_operand = 0;
};

// The records live in pages that never move while the list grows. Pages 0
// and 1 hold kFirstPage records each and every later page twice as many as
// the one before, so a function of a few operations takes a few hundred
// bytes and a long module a page count logarithmic in its length:
//
//   page     0      1      2      3      ...  p
//   records  0-15   16-31  32-63  64-127      16<<(p-1) to (16<<p)-1
class Cy_ExprOpList {
public:
    static constexpr int kFirstShift = 4;
    static constexpr int kFirstPage = 1 << kFirstShift;

    // The page holding record index, the first record of a page, and the
    // records in the first pages (each page's size is its first record's
    // index, page 0's kFirstPage).
    static int PageOf(size_t index) { return int(std::bit_width(index >> kFirstShift)); }
    static size_t PageStart(int page) { return page == 0 ? 0 : size_t(kFirstPage) << (page - 1); }
    static size_t PageSize(int page) { return page == 0 ? kFirstPage : PageStart(page); }
    static size_t Capacity(int pages) { return pages == 0 ? 0 : size_t(kFirstPage) << (pages - 1); }

    Cy_ExprOpList() = default;
    Cy_ExprOpList(const Cy_ExprOpList& other) { *this = other; }
    // Clears, then copies every record of the other list (equal count and
    // page count).
    Cy_ExprOpList& operator=(const Cy_ExprOpList& other);
    ~Cy_ExprOpList() { Clear(); }

    // Destroys every record and frees the pages; counts become 0.
    void Clear();
    // The last operation in use, or null on an empty list.
    Cy_ExprOp* Last() { return m_count > 0 ? &(*this)[m_count - 1] : nullptr; }
    // index < 0 means count - 1. Allocates pages up to the one holding the
    // index (the count is not changed). Null only when memory runs out or the
    // index stays negative.
    Cy_ExprOp* GetSafeItem(int index);
    // Appends a copy of op (a null op leaves the new slot as it stands).
    // Null when memory runs out.
    Cy_ExprOp* PushBack(const Cy_ExprOp& op) { return PushBack(&op); }
    Cy_ExprOp* PushBack(const Cy_ExprOp* op);

    // Unchecked access, for indexes below Capacity(GetPageCount()).
    [[gnu::always_inline]] Cy_ExprOp& operator[](int index)
    {
        const int page = PageOf(size_t(index));
        return m_pages[size_t(page)][size_t(index) - PageStart(page)];
    }
    [[gnu::always_inline]] const Cy_ExprOp& operator[](int index) const
    {
        const int page = PageOf(size_t(index));
        return m_pages[size_t(page)][size_t(index) - PageStart(page)];
    }

    int GetCount() const { return m_count; }
    // Lowering the count keeps the pages (a compile that starts again reuses
    // them); raising it is only valid up to the allocated records.
    void SetCount(int count)
    {
        m_kinds.store(nullptr, std::memory_order_relaxed);
        m_count = count;
    }
    int GetPageCount() const { return int(m_pages.size()); }

    // Record 0 of the records in one block, so that record k is Flat()[k]
    // for every allocated record: a list of one page is such a block, a
    // longer one is copied into one on the first call (a pointer taken into
    // the old pages reads the old copy, kept until Clear()). For a list
    // whose compile is finished; runs on several threads may ask at once.
    // Null for a list without pages, or when memory runs out.
    Cy_ExprOp* Flat()
    {
        Cy_ExprOp* first = m_flat.load(std::memory_order_acquire);
        return first ? first : Settle();
    }
    // Flat(), with every allocated record's op_kind set to kinds[code]
    // (kinds: 65536 entries). Set once for a finished list; a change made
    // through the list's own calls (PushBack, GetSafeItem, SetCount, Clear)
    // has it set again on the next call.
    Cy_ExprOp* Flat(const uint8_t* kinds)
    {
        if (m_kinds.load(std::memory_order_acquire) == kinds)
            return m_flat.load(std::memory_order_relaxed);
        return SettleKinds(kinds);
    }

private:
    bool AddPage();
    Cy_ExprOp* Settle();
    Cy_ExprOp* SettleKinds(const uint8_t* kinds);

    // m_pages[k] is page k; m_blocks own them (one block a page, and one
    // block for all the pages of a settled list).
    std::vector<Cy_ExprOp*> m_pages;
    std::vector<std::unique_ptr<Cy_ExprOp[]>> m_blocks;
    // Page 0 while every page lies in one block.
    std::atomic<Cy_ExprOp*> m_flat{nullptr};
    // The table the records' op_kind were set from while the list has not
    // changed since (null: not set).
    std::atomic<const uint8_t*> m_kinds{nullptr};
    int m_count = 0;
};
