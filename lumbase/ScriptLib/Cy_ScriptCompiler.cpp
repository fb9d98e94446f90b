// The statement and expression compilers (see Cy_ScriptCompiler_p.h).
//
// Protocol between the two: every compile step reads tokens with Peek (which
// never consumes) and consumes what it takes; the token at which an
// expression or a block stopped is left in the tokenizer's terminator field
// and at the tokenizer's offset, so the caller decides what it means.
#include "ScriptLib/Cy_ScriptCompiler_p.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptCompiling.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/ScriptLib/Cy_ScriptTokenRecorder.h"
#include "lumbase/text/Cy_TextEscape.h"

#include "platform/thread/StackLeft.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Nesting of the compiler's recursion on this thread, across the modules of
// function bodies and included files.
thread_local int t_nesting = 0;
// The deepest it may go (CyScriptSetNestingLimit).
thread_local int32_t t_nestingLimit = CY_SCRIPT_NESTING_LIMIT;

// Besides the level count, the compiler stops while a reserve of the
// thread's stack is left, so that small worker stacks are safe as well.
constexpr uintptr_t kStackReserve = 16 * 1024;

// Recording compiles running on this thread (CyScriptRecordTokens), the
// compiles of their function bodies included.
thread_local int t_converting = 0;

// The reserve is 16384 bytes: the answer turns false before the stack is used up, so the levels
// already open still have room to report their error and unwind.
bool StackLeft()
{
    return plat::StackLeftAbove(kStackReserve);
}

}  // namespace

// True on a thread while a NestingGuard lives there. The counter belongs to the thread, so a
// compile on another thread does not show here, while script code run from an include's
// `includeScript` call, with the compile still open, does see true.
bool CyScriptIsCompiling()
{
    return t_nesting > 0;
}

// Takes effect from the next NestingGuard on; levels already open are not tested again. A value
// below 1 brings back CY_SCRIPT_NESTING_LIMIT, and the old limit is answered so that a caller can
// restore it afterwards.
int32_t CyScriptSetNestingLimit(int32_t levels)
{
    const int32_t old = t_nestingLimit;
    t_nestingLimit = levels < 1 ? CY_SCRIPT_NESTING_LIMIT : levels;
    return old;
}

int32_t CyScriptNestingLimit()
{
    return t_nestingLimit;
}

namespace {

// One level of compiler recursion, held for the length of a scope. The owner must test ok at once
// and give up when it is false.
struct NestingGuard {
    // The counter goes up even when the level is refused, and the destructor takes it down in both
    // cases, so early returns keep it balanced. With a limit of 3 the third guard gets 3 <= 3 and
    // passes, the fourth is refused without asking for the stack.
    NestingGuard() : ok(++t_nesting <= t_nestingLimit && StackLeft()) {}
    ~NestingGuard() { --t_nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool ok;
};

// The pending operators of one nesting level.
constexpr int kOperatorStack = 16;
// Deepest chain of modules that include each other.
constexpr int kMaxIncludeDepth = 32;

// Operands that carry their whole value in op_val. That is what lets the operator reducer and
// CompileCase turn such an operation in place into an immediate operator or a case test, with no
// extra operation.
bool IsLiteralCode(int code)
{
    return code == CYEXPR_OP_TRUE || code == CYEXPR_OP_FALSE || code == CYEXPR_OP_NULL || code == CYEXPR_OP_STRING ||
           code == CYEXPR_OP_NUMBER;
}

// The first code is the one for ")". CompileExpression also stores it as the previous token after
// a call, a group or a conditional, which is how `f(x)[0]` passes the index check.
bool IsClosingBracket(int code)
{
    return code == CYEXPR_MASK_SS_POP || code == CYEXPR_OP_POPBRACKET || code == CYEXPR_OP_POPBRACE;
}

bool IsAssignment(int code)
{
    return CyExprOpClass(code) == CYEXPR_CLASS_OPERATOR && CyExprOpGroup(code) == CYEXPR_GROUP_ASSIGN;
}

bool IsTypeWord(int code)
{
    return code == CYEXPR_RV_BOOLEAN || code == CYEXPR_RV_DOUBLE || code == CYEXPR_RV_INT || code == CYEXPR_RV_DECIMAL;
}

bool IsCompound(int code)
{
    return code == CYEXPR_OP_BRACE || code == CYEXPR_RV_DO || code == CYEXPR_RV_WHILE || code == CYEXPR_RV_FOR ||
           code == CYEXPR_RV_SWITCH || code == CYEXPR_RV_IF || code == CYEXPR_RV_WITH || code == CYEXPR_RV_TRY;
}

bool IsBodyOwner(int code)
{
    return code == CYEXPR_RV_IF || code == CYEXPR_RV_FOR || code == CYEXPR_RV_DO || code == CYEXPR_RV_WHILE;
}

// Operations whose op_pos is an index into the same list, so it must move with them when
// operations are inserted or copied elsewhere. A case test (CYEXPR_RV_SWITCH) is left out on
// purpose: its op_pos names a body in the main list while the test itself waits in another list.
bool IsJumping(int code)
{
    return code == CYEXPR_RV_JUMP || code == CYEXPR_RV_JUMPZ || code == CYEXPR_RV_JUMPNZ || code == CYEXPR_OP_QUESTION ||
           code == CYEXPR_RV_BREAK || code == CYEXPR_RV_CONTINUE || code == CYEXPR_RV_PRI_JUMP;
}

// Operators that read their left operand themselves, after the right one
// has been worked out.
bool ReadsLeftOperand(int code)
{
    const int group = CyExprOpGroup(code);
    if (group == CYEXPR_GROUP_COMPARE || group == CYEXPR_GROUP_ARITHMETIC)
        return true;
    // CYEXPR_OP_BNOT shares the bitwise group but is a prefix operator: it has no left operand,
    // and what stands before it belongs to another operator.
    if (group == CYEXPR_GROUP_BITWISE)
        return code != CYEXPR_OP_BNOT;
    return code == CYEXPR_OP_XOR || code == CYEXPR_OP_INSTANCEOF || code == CYEXPR_OP_IN || code == CYEXPR_OP_IS;
}

// The last operation of an operand whose entry may still refer to a place
// (a variable, a member, an element) rather than hold its value.
bool MayLeaveReference(int code)
{
    return code == CYEXPR_OP_VAR || code == CYEXPR_OP_LOCALVAR || code == CYEXPR_OP_BLOCKVAR ||
           code == CYEXPR_OP_PROPERTY || code == CYEXPR_OP_ARRAYIDX || code == CYEXPR_OP_QUESTION ||
           code == CYEXPR_OP_AND || code == CYEXPR_OP_OR;
}

// Operations that may change a variable or a member while they run: calls
// (a constructor's too), stores, steps and deletes.
bool MayChangeState(int code)
{
    const int group = CyExprOpGroup(code);
    return code == CYEXPR_OP_FUNCCALL || code == CYEXPR_OP_NEW || code == CYEXPR_OP_DELETE ||
           (CyExprOpClass(code) == CYEXPR_CLASS_OPERATOR && (group == CYEXPR_GROUP_ASSIGN || group == CYEXPR_GROUP_INCDEC));
}

// Names that let other code reach a function's variables: eval runs text
// in them, `arguments` hands its parameters on, and an object literal's
// accessors (get and set) are functions made in the body.
bool ReachesVariables(const char* name, int length)
{
    // The lengths are compared first because the name is a slice of the script text with no
    // terminator. A plain variable called `get` matches too; that merely marks the body as
    // reachable and costs it the shortcuts for private variables.
    for (const char* word : {"eval", "arguments", "get", "set"})
        if (int(std::strlen(word)) == length && std::memcmp(name, word, size_t(length)) == 0)
            return true;
    return false;
}

// The error for an opener left unclosed. Whatever is neither "(" nor "[" counts as "{", which fits
// the stack CompileFunction keeps: it holds those three codes alone.
int ClosingError(int opener)
{
    if (opener == CYEXPR_OP_PAREN)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    if (opener == CYEXPR_OP_BRACKET)
        return CY_E_SCRIPT_EXPECT_RBRACKET;
    return CY_E_SCRIPT_EXPECT_RBRACE;
}

int ClosingOf(int opener)
{
    if (opener == CYEXPR_OP_PAREN)
        return CYEXPR_MASK_SS_POP;
    if (opener == CYEXPR_OP_BRACKET)
        return CYEXPR_OP_POPBRACKET;
    return CYEXPR_OP_POPBRACE;
}

// Whether a "/" after token prev starts a regular-expression literal, as the
// expression compiler would read it (an operand is expected there).
bool RegExpMayStart(int prev)
{
    // A code of 0 stands for the start of the text. After `x =` a slash opens a literal; after
    // `i++` it divides, which is why the two step codes are taken out of the operators. Type words
    // sit among the statement codes but act as operands, so a slash after them divides as well.
    if (prev == 0 || prev == CYEXPR_OP_PAREN || prev == CYEXPR_OP_BRACKET || prev == CYEXPR_OP_BRACE)
        return true;
    if (CyExprOpClass(prev) == CYEXPR_CLASS_OPERATOR)
        return prev != CYEXPR_OP_SININC && prev != CYEXPR_OP_SINDEC;
    return CyExprOpClass(prev) == CYEXPR_CLASS_STATEMENT && !IsTypeWord(prev);
}

// Writes one UTF-16 unit as one to three bytes. For 0x20AC the last branch gives E2 (0x20AC >> 12
// is 2), 82 and AC. Half of a surrogate pair gets three bytes of its own, since units arrive here
// one at a time.
void AppendUtf8(std::string& out, unsigned unit)
{
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | (unit >> 6));
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | (unit >> 12));
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// Text as the script writes it, in the engine's form: a character beyond
// the Basic Multilingual Plane (a 4-byte sequence) becomes its two
// surrogates, as in every text that comes in from outside.
Cy_XString EngineText(const char* text, int length)
{
    Cy_XString out;
    // 65001 is the code page number of UTF-8, and length counts bytes, so the slice needs no
    // terminator.
    out.ConvertCodePageFrom(text, length, 65001);
    return out;
}

// A string token's value: "\uXXXX" first (one UTF-16 unit each), then the
// quotes and the remaining escapes.
Cy_XString StringLiteralValue(const char* text, int length)
{
    std::string pass;
    pass.reserve(size_t(length));
    for (int i = 0; i < length;) {
        if (text[i] == '\\' && i + 1 < length && text[i + 1] == '\\') {
            pass += "\\\\";
            i += 2;
        } else if (text[i] == '\\' && i + 1 < length && text[i + 1] == 'u' && i + 6 < length) {
            // Four hex digits fill at most 16 bits, so unit stays within what AppendUtf8 writes. A
            // character for which HexValue answers a negative number counts as the digit 0.
            unsigned unit = 0;
            for (int k = 2; k < 6; ++k)
                unit = unit * 16 + unsigned(std::max(0, lum::HexValue(text[i + k])));
            AppendUtf8(pass, unit);
            i += 6;
        } else {
            pass += text[i++];
        }
    }
    return CyUnQuoteStr(EngineText(pass.data(), int(pass.size())));
}

}  // namespace

// Whether this compile is a converting one is read once, here, from the thread's counter.
// Compilers built for function bodies during a recording therefore behave as converting too,
// although the recorder hangs on the outer tokenizer. The tokenizer is held by reference and must
// outlive the compiler.
Cy_ScriptCompiler::Cy_ScriptCompiler(Cy_ScriptModule* module, Cy_ScriptModule* blockMarkModule, Cy_ParseUtil& tokenizer)
    : m_module(module), m_markModule(blockMarkModule), m_tk(tokenizer), m_converting(t_converting > 0)
{
}

// --- the recorder's side -------------------------------------------------------------

namespace {

// The reserved word a converted script may not start a statement with.
constexpr int32_t kReservedWordCode = CyEngineCode(0x8500002Cu);

// Stretches the recorder is not told of (a look-ahead, a class, a body
// found by matching brackets): the tokenizer holds no recorder meanwhile.
struct QuietRecording {
    // Nested stretches work because the inner one saves the null it finds and puts null back. A
    // function inside a class thus stays quiet until the class itself restores the recorder.
    explicit QuietRecording(Cy_ParseUtil& tokenizer) : tk(tokenizer), saved(tokenizer.m_recorder)
    {
        tk.m_recorder = nullptr;
    }
    // Callers may end the stretch early by setting m_recorder to saved themselves; this then
    // writes the same pointer again. Its real use is on the error returns in between.
    ~QuietRecording() { tk.m_recorder = saved; }
    QuietRecording(const QuietRecording&) = delete;
    QuietRecording& operator=(const QuietRecording&) = delete;
    Cy_ParseUtil& tk;
    Cy_ScriptTokenRecorder* const saved;
};

}  // namespace

// Needs a recorder in place, and must run before the offset moves on, because it takes the token's
// start from the tokenizer. A token at 10 with length 3 leaves m_lastEnd at 13, where the marks
// for a statement's end are put later.
void Cy_ScriptCompiler::Record(int code, int length)
{
    if (length <= 0)
        return;
    m_tk.m_recorder->OnToken(code, m_tk.m_offset, m_tk.m_line, length);
    m_lastEnd = m_tk.m_offset + length;
    m_lastLine = m_tk.m_line;
}

// Reports something the text does not spell out, such as a statement's start or end or the braces
// around a single-statement body. Unlike Record it may be called without a recorder and then does
// nothing.
void Cy_ScriptCompiler::Mark(int code, int at, int line)
{
    if (!m_tk.m_recorder)
        return;
    m_tk.m_recorder->OnMark(code, at, line);
    // Marks keep to source order: one made later stands no earlier.
    m_lastEnd = std::max(m_lastEnd, at);
}

// Taken before a token that may have to be given back, and handed to DropRecordsTo when the offset
// is set back. Otherwise the token would be recorded twice, as with `get` in `function get(`,
// which is read once as a possible accessor and again as a name.
int Cy_ScriptCompiler::RecordMark() const
{
    return m_tk.m_recorder ? m_tk.m_recorder->RecordCount() : 0;
}

void Cy_ScriptCompiler::DropRecordsTo(int mark)
{
    if (m_tk.m_recorder)
        m_tk.m_recorder->DropRecords(mark);
}

int32_t CyScriptRecordTokens(Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, Cy_ScriptTokenRecorder& recorder)
{
    // Raised before the compiler is built, since its constructor samples this counter. Being a
    // counter rather than a flag, it lets a recording run inside another one.
    ++t_converting;
    Cy_ScriptTokenRecorder* const before = tokenizer.m_recorder;
    tokenizer.m_recorder = &recorder;
    // Function bodies take their line base from the module's: at 0, the
    // lines their errors report count from the start of this text.
    const int lineBase = module.GetLineBase();
    module.SetLineBase(0);
    int32_t result = 0;
    {
        Cy_ScriptCompiler compiler(&module, &module, tokenizer);
        // With no owner given, an include could not be resolved, but a converting compile checks
        // the file name and does not load the file. The result goes into a variable so that the
        // line base, the recorder and the counter are put back on failure as well.
        result = compiler.CompileStatements(nullptr);
    }
    module.SetLineBase(lineBase);
    tokenizer.m_recorder = before;
    --t_converting;
    return result;
}

// --- small helpers -------------------------------------------------------------------

Cy_ExprOp& Cy_ScriptCompiler::At(int index)
{
    // An index outside the list answers the scratch operation, so writes meant for an operation
    // that could not be added land there. The flag m_outOfMemory then ends the compile a little
    // later.
    if (index >= 0 && index < Count())
        return Ops()[index];
    return m_scratch;
}

namespace {

// Member and variable names get one text per name on a thread, across every
// compile there: the members a site makes share their name's text with every
// other site naming them, even in another module, and with the variables,
// parameters, functions, classes and literal keys declared under it, so the
// interpreter's member and variable searches end at the address. The table
// stops growing at its cap (later names keep their own text, which costs
// only the shortcut). True when text became the shared one.
bool ShareName(Cy_XString& text)
{
    constexpr size_t kMaxNames = 8192;
    thread_local std::unordered_map<std::string, Cy_XString> names;
    // Running out of memory in here costs the name its sharing and nothing more: text keeps the
    // value it came with and the compile goes on.
    try {
        std::string key(text.GetString(), size_t(text.GetLength()));
        if (auto found = names.find(key); found != names.end()) {
            text = found->second;
            return true;
        }
        // The first text seen under a name becomes the shared one. The answer is still false then,
        // because the caller's text did not change and need not be stored again.
        if (names.size() < kMaxNames)
            names.emplace(std::move(key), text);
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// The thread's text for a declared name.
Cy_XString SharedNameText(const Cy_XString& text)
{
    Cy_XString shared = text;
    (void)ShareName(shared);
    return shared;
}

void ShareName(Cy_Variant& value)
{
    Cy_XString text = value.GetStringRaw();
    if (ShareName(text)) {
        // The attribute bits are saved around the assignment of the text, which is free to replace
        // them, so that sharing a name changes nothing but the string's address.
        const uint8_t attrib = value.GetVarAttrib();
        value = text;
        value.SetVarAttrib(attrib);
    }
}

}  // namespace

Cy_XString CyScriptSharedName(const char* name)
{
    return SharedNameText(Cy_XString(name));
}

// Appends an operation and answers its index, which callers keep to patch jump targets. When the
// list cannot grow, the fields go to the scratch operation and a flag is set; CompileExpression
// and CompileStatements turn that flag into CY_E_INTERNAL, so the many callers need not test each
// operation.
int Cy_ScriptCompiler::Emit(int code, int idx, int pos, const Cy_Variant& value)
{
    Cy_ExprOp* op = Ops().PushBack(nullptr);
    if (!op) {
        m_outOfMemory = true;
        op = &m_scratch;
    }
    op->code = uint16_t(code);
    op->op_idx = int16_t(idx);
    op->op_pos = pos;
    op->op_val = value;
    // The operations that carry a variable's or member's name get the thread's shared text; other
    // string values, such as literals, are left as they are.
    if ((code == CYEXPR_OP_PROPERTY || code == CYEXPR_OP_VAR || code == CYEXPR_OP_LOCALVAR) &&
        value.GetTag() == CY_VT_STRING)
        ShareName(op->op_val);
    return Count() - 1;
}

// Opens a gap by adding an empty operation at the end and moving the tail up by one. Inserting at
// 1 in A B C moves C to 3 and B to 2, then writes 1. Jumps before index are not adjusted, so it
// must be used where the earlier operations do not jump past index, as with a finished left
// operand.
void Cy_ScriptCompiler::InsertAt(int index, int code, int idx, int pos)
{
    Emit(0);
    if (m_outOfMemory)
        return;
    for (int k = Count() - 1; k > index; --k) {
        Cy_ExprOp& moved = At(k);
        moved = At(k - 1);
        // A jump to index itself comes from before it and lands on the new
        // operation.
        if (IsJumping(moved.code) && moved.op_pos > index)
            ++moved.op_pos;
    }
    Cy_ExprOp& op = At(index);
    op = Cy_ExprOp();
    op.code = uint16_t(code);
    op.op_idx = int16_t(idx);
    op.op_pos = pos;
}

// Called when an operator is about to be emitted; rightStart is where its right operand begins.
// For `x + f()` the list is VAR x, VAR f, FUNCCALL with rightStart 1, and a CYEXPR_RV_PRI_JUMP to
// 2 goes in at 1. True is answered for compound assignments alone, telling the caller to set
// CYEXPR_IDX_READ_FIRST on the operator.
bool Cy_ScriptCompiler::ReadLeftFirst(int code, int rightStart)
{
    // The operand's entry keeps referring to its place until the operator
    // reads it, which is only sound while the right operand cannot change
    // that place: otherwise the value is taken first. Right operands that
    // only read (numbers over variables, elements, members) keep their
    // roads.
    const bool compound = CyExprOpGroup(code) == CYEXPR_GROUP_ASSIGN;
    // A plain `=` overwrites its target without reading it, so it needs no early read. A
    // rightStart of 0 means that no operation stands to the left.
    if ((!compound && !ReadsLeftOperand(code)) || code == CYEXPR_OP_SET || rightStart < 1 ||
        !MayLeaveReference(At(rightStart - 1).code))
        return false;
    // For a compound assignment the operation at rightStart is the target's own
    // CYEXPR_RV_SET_MARK, as the operator is pushed before the mark is emitted. The search starts
    // one further on, and the copy goes behind the mark.
    if (!LaterMayChange(rightStart, rightStart + (compound ? 1 : 0)))
        return false;
    if (compound) {
        // After the target's mark: a copy of its value, which the operator
        // takes in place of reading the target.
        InsertAt(rightStart + 1, CYEXPR_RV_STACKCOPY, 1, 0);
        return true;
    }
    // The top becomes a copy of its value, and the run goes on after it.
    InsertAt(rightStart, CYEXPR_RV_PRI_JUMP, 0, rightStart + 1);
    return false;
}

// Looks for changes in the operations from `from` to the end of the list. leftAt names the left
// operand when it does not stand directly before rightStart: a callee may have its
// CYEXPR_RV_MAKEDELAY in between. A negative value means the operation just before.
bool Cy_ScriptCompiler::LaterMayChange(int rightStart, int from, int leftAt)
{
    // A step of a function's or block's own variable (`s += a[k++]`)
    // changes that variable only: one of another variable leaves a left
    // operand that is a variable alone.
    const Cy_ExprOp& left = At(leftAt < 0 ? rightStart - 1 : leftAt);
    const bool leftIsLocal = left.code == CYEXPR_OP_LOCALVAR || left.code == CYEXPR_OP_BLOCKVAR;
    // A variable of a body no call can reach changes only by a step or a
    // store the right side makes itself, and only when it names it.
    bool named = false;
    // The slot number and the kind of variable must both agree, since locals and block variables
    // are numbered separately. In such a body `s += f()` does not name s again, so the call leaves
    // s alone and no copy is made.
    if (leftIsLocal && m_tk.m_localsPrivate)
        for (int k = rightStart; k < Count() && !named; ++k)
            named = At(k).code == left.code && At(k).op_pos == left.op_pos;
    auto otherLocal = [&](int at) {
        if (!leftIsLocal || at < rightStart)
            return false;
        const Cy_ExprOp& target = At(at);
        return (target.code == CYEXPR_OP_LOCALVAR || target.code == CYEXPR_OP_BLOCKVAR) &&
               (target.code != left.code || target.op_pos != left.op_pos);
    };
    bool changes = false;
    for (int k = from; k < Count() && !changes; ++k) {
        const int at = At(k).code;
        if (!MayChangeState(at))
            continue;
        // With private variables a call, `new` or `delete` cannot touch the left operand. What
        // counts is a step or store, and only together with a mention of the variable; which
        // variable it writes is not worked out, so a store to another one counts too once the name
        // appears.
        if (leftIsLocal && m_tk.m_localsPrivate) {
            const int group = CyExprOpGroup(at);
            changes = named && (group == CYEXPR_GROUP_INCDEC || group == CYEXPR_GROUP_ASSIGN);
            continue;
        }
        // A step comes right after the variable it steps.
        changes = !(CyExprOpGroup(at) == CYEXPR_GROUP_INCDEC && otherLocal(k - 1));
    }
    return changes;
}

// Asking again gives the same token, but the first call is not without effect: it moves the offset
// over blanks to the token's start and the line count with it. Code that wants to know whether a
// line break came first must save m_line before peeking.
Cy_ScriptCompiler::Token Cy_ScriptCompiler::Peek()
{
    Token token;
    token.code = m_tk.FindToken(token.length);
    return token;
}

// Reads at the tokenizer's offset, so it has to be called before the token is consumed and before
// another Peek.
Cy_XString Cy_ScriptCompiler::TokenText(const Token& token) const
{
    Cy_XString text = EngineText(m_tk.m_text + m_tk.m_offset, token.length);
    if (token.code == CYEXPR_OP_VAR)
        ShareName(text);
    return text;
}

Cy_Variant Cy_ScriptCompiler::LiteralValue(const Token& token) const
{
    Cy_Variant value;
    switch (token.code) {
    case CYEXPR_OP_TRUE:
        value = true;
        break;
    case CYEXPR_OP_FALSE:
        value = false;
        break;
    case CYEXPR_OP_NULL:
        value.SetNULL();
        break;
    case CYEXPR_OP_STRING:
        value = StringLiteralValue(m_tk.m_text + m_tk.m_offset, token.length);
        break;
    // The number itself is not parsed again: the tokenizer leaves it in its fields when it finds
    // the token, and they describe the token peeked last.
    case CYEXPR_OP_NUMBER:
        if (m_tk.m_numberKind == 2)
            value = m_tk.m_numberDouble;
        else
            value = m_tk.m_numberInt;
        break;
    default:
        break;
    }
    return value;
}

// Answers the variable's index among the module's locals, or a negative number on failure.
int Cy_ScriptCompiler::DeclareVariable(const Cy_XString& name, bool reset)
{
    // A `var` of a name that already holds a function, a constant or a class
    // must not wipe that declaration out: only plain variables are reset.
    if (reset) {
        if (const Cy_Variable* entry = m_module->GetLocalVariables().Lookup(name.GetString())) {
            const Cy_Object* object = entry->value.Deref().ToObject();
            // 0x0C joins the attributes 4, which CompileConst gives its names, and 8, which
            // CompileClass gives a class name. The function test reads through Deref first, as the
            // entry may refer to another place.
            if ((entry->value.GetVarAttrib() & 0x0C) ||
                (object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode())))
                reset = false;
        }
    }
    return m_module->AddLocalVariable(SharedNameText(name), 0, reset ? 1 : 0);
}

// At most one mark per line in a row. The comparison uses the text's own line count, while the
// operation carries it with the module's base added. Loops that need a mark at a jump target even
// on an already marked line emit it themselves.
void Cy_ScriptCompiler::AddLineMark()
{
    if (m_tk.m_lastLineMark == m_tk.m_line)
        return;
    Emit(CYEXPR_RV_LINEMARK, 0, m_module->m_lineBase + m_tk.m_line);
    m_tk.m_lastLineMark = m_tk.m_line;
}

// Makes the expression just compiled leave nothing on the stack. Line marks at the end are stepped
// over, and the first other operation decides. `a = 1;` gets the discard bit on its SET, or'ed in
// so that an immediate flag survives; `a;` ends in an operand and gets a CYEXPR_RV_STACKPOP of 1
// instead.
void Cy_ScriptCompiler::DiscardValue()
{
    for (int i = Count() - 1; i >= 0; --i) {
        Cy_ExprOp& op = Ops()[i];
        if (op.code == CYEXPR_RV_LINEMARK)
            continue;
        if (CyExprOpClass(op.code) == CYEXPR_CLASS_OPERATOR || op.code == CYEXPR_OP_FUNCCALL)
            op.op_idx = int16_t(op.op_idx | CYEXPR_IDX_DISCARD);
        else if (CyExprOpClass(op.code) == CYEXPR_CLASS_OPERAND || (op.code == CYEXPR_RV_FUNCTION && op.op_pos == 0))
            Emit(CYEXPR_RV_STACKPOP, 1);
        return;
    }
}

// --- statements ------------------------------------------------------------------------

int Cy_ScriptCompiler::CompileStatements(Cy_Object* owner)
{
    // Compiles statements until the block or text ends, or just one when the innermost record is
    // an if, else, for, do or while waiting for its body. The end of the text and a lexical error
    // both answer 0 with the code left in the terminator, so a caller that needs a "}" must check
    // there.
    NestingGuard guard;
    if (!guard.ok)
        return CY_E_SCRIPT_SYNTAX;
    std::vector<Cy_BlockRecord>& blocks = m_tk.m_blocks;
    for (;;) {
        const Token token = Peek();
        if (token.code <= 0) {
            m_tk.m_terminator = token.code;
            return 0;
        }
        if (token.code == CYEXPR_OP_POPBRACE) {
            if (blocks.empty())
                return CY_E_SCRIPT_EXPECT_LBRACE;
            m_tk.m_terminator = CYEXPR_OP_POPBRACE;
            return 0;
        }
        const int startOffset = m_tk.m_offset;
        // A converting compile refuses a statement that starts with the word `yield`. The length
        // is tested before the bytes are compared.
        if (m_converting && token.code == CYEXPR_OP_VAR && token.length == 5 &&
            std::memcmp(m_tk.m_text + m_tk.m_offset, "yield", 5) == 0)
            return kReservedWordCode;
        Mark(CYEXPR_RV_LINEMARK, startOffset, m_tk.m_line);
        const bool compound = IsCompound(token.code);
        int record = -1;
        // The record is opened before the statement is compiled: the methods for loops, switch,
        // with and try expect to find their own record at the back of the stack.
        if (compound) {
            Cy_BlockRecord opened;
            opened.statement = token.code;
            opened.blockVarStart = int(m_tk.m_blockNames.size());
            // Labels belong to this statement when no operation was added since they were read.
            // They are cleared either way, so that a label cannot pass on to some later statement.
            if (!m_tk.m_pendingLabels.empty() && m_tk.m_labelPos == Count())
                opened.labels = m_tk.m_pendingLabels;
            m_tk.m_pendingLabels.clear();
            blocks.push_back(std::move(opened));
            record = int(blocks.size()) - 1;
        }
        bool unused = false;
        const int result = CompileStatement(token, owner, unused);
        if (result)
            return result;
        if (m_outOfMemory)
            return CY_E_INTERNAL;
        Mark(CYEXPR_RV_SEMICOL, m_lastEnd, m_lastLine);
        if (compound) {
            // Closing comes after the statement's last operation, which is what lets its `break`
            // jumps land behind it.
            CloseRecord(record);
            // In `while (x) { y; }` the stack holds WHILE and BRACE. Once BRACE is closed the back
            // is WHILE, so this block was the loop's body and CompileBody gets control back.
            // Inside another block or a switch the "{" was a statement of its own and the loop
            // goes on.
            if (token.code == CYEXPR_OP_BRACE && !blocks.empty() && blocks.back().statement != CYEXPR_OP_BRACE &&
                blocks.back().statement != CYEXPR_RV_SWITCH) {
                m_tk.m_terminator = CYEXPR_OP_POPBRACE;
                return 0;
            }
            // The body of an else was itself a compound statement, as in `else if (b) c;`. The
            // next token is put in the terminator for the caller and is not consumed.
            if (!blocks.empty() && blocks.back().statement == CYEXPR_RV_ELSE) {
                m_tk.m_terminator = Peek().code;
                return 0;
            }
            if (!blocks.empty() && IsBodyOwner(blocks.back().statement)) {
                m_tk.m_terminator = CYEXPR_RV_SEMICOL;
                return 0;
            }
        } else if (!blocks.empty() &&
                   (IsBodyOwner(blocks.back().statement) || blocks.back().statement == CYEXPR_RV_ELSE)) {
            m_tk.m_terminator = CYEXPR_RV_SEMICOL;
            return 0;
        }
        // Every statement takes at least one token; a step that took none
        // would loop for ever.
        if (m_tk.m_offset == startOffset)
            return CY_E_SCRIPT_SYNTAX;
    }
}

// Ends the record at index together with records still open above it. Its breaks are pointed at
// the next operation to be emitted, so the operation list must be the one they were written to.
// Names declared inside go out of scope by cutting the name list back to the size it had on
// opening.
void Cy_ScriptCompiler::CloseRecord(int index)
{
    std::vector<Cy_BlockRecord>& blocks = m_tk.m_blocks;
    if (index < 0 || index >= int(blocks.size()))
        return;
    while (int(blocks.size()) > index + 1)
        blocks.pop_back();
    Cy_BlockRecord& closing = blocks.back();
    for (int jump : closing.breaks)
        At(jump).op_pos = Count();
    const int inScope = int(m_tk.m_blockNames.size());
    // The module keeps the highest number of block variables in scope at once. With 3 names on
    // opening, 5 now and a mark of 4, the mark rises to 5 and the list is cut back to 3, so a
    // later block can use slots 3 and 4 again.
    if (m_markModule && inScope > m_markModule->m_blockVarMark)
        m_markModule->m_blockVarMark = inScope;
    closing.blockVarSpan = (m_markModule ? m_markModule->m_blockVarMark : inScope) - closing.blockVarStart;
    if (closing.blockVarStart < inScope)
        m_tk.m_blockNames.resize(size_t(closing.blockVarStart));
    blocks.pop_back();
}

// The token has been peeked but not consumed. Branches that refuse it outright, such as a lone
// `else` or `catch`, leave the offset on it, so the error is found at that word.
int Cy_ScriptCompiler::CompileStatement(const Token& token, Cy_Object* owner, bool& compound)
{
    compound = IsCompound(token.code);
    switch (token.code) {
    case CYEXPR_OP_BRACE: {
        const int start = m_tk.m_blocks.back().blockVarStart;
        Consume(token);
        const int result = CompileStatements(nullptr);
        if (result)
            return result;
        if (m_tk.m_terminator != CYEXPR_OP_POPBRACE)
            return CY_E_SCRIPT_EXPECT_RBRACE;
        Consume(Peek());
        // The operation carries the number of block variables that stay in scope after the block.
        // With two names declared outside it is 2, however many the block declared.
        Emit(CYEXPR_OP_POPBRACE, start);
        return 0;
    }
    case CYEXPR_RV_SEMICOL:
        Consume(token);
        return 0;
    case CYEXPR_RV_IF:
        Consume(token);
        return CompileIf();
    case CYEXPR_RV_WHILE:
        Consume(token);
        return CompileWhile();
    case CYEXPR_RV_DO:
        Consume(token);
        return CompileDo();
    case CYEXPR_RV_FOR:
        Consume(token);
        return CompileFor();
    case CYEXPR_RV_SWITCH:
        Consume(token);
        return CompileSwitch();
    case CYEXPR_RV_CASE:
        Consume(token);
        return CompileCase();
    case CYEXPR_RV_DEFAULT:
        Consume(token);
        return CompileDefault();
    case CYEXPR_RV_BREAK:
    case CYEXPR_RV_CONTINUE:
        Consume(token);
        return CompileBreakContinue(token.code == CYEXPR_RV_BREAK);
    case CYEXPR_RV_RETURN: {
        AddLineMark();
        Consume(token);
        // Taken after the line mark, so that the mark is not mistaken for a returned value. A line
        // break after `return` does not end the statement: an expression on the next line is still
        // its value.
        const int before = Count();
        const int result = CompileExpressionList();
        if (result)
            return result;
        const int term = m_tk.m_terminator;
        if (term == CYEXPR_MASK_SS_POP || term == CYEXPR_OP_POPBRACKET)
            return CY_E_SCRIPT_SYNTAX;
        // A ";" is taken here, while a "}" stays for the block that encloses the statement, which
        // has to see its own end.
        if (term == CYEXPR_RV_SEMICOL)
            Consume(Peek());
        Emit(CYEXPR_RV_RETURN, Count() > before ? CYEXPR_IDX_RETURN_VALUE : CYEXPR_IDX_RETURN_NOTHING);
        return 0;
    }
    case CYEXPR_RV_THROW: {
        AddLineMark();
        Consume(token);
        const int before = Count();
        const int result = CompileExpressionList();
        if (result)
            return result;
        if (Count() == before)
            return CY_E_SCRIPT_THROW_NEEDS_ARG;
        Emit(CYEXPR_RV_THROW);
        if (m_tk.m_terminator == CYEXPR_RV_SEMICOL)
            Consume(Peek());
        return 0;
    }
    case CYEXPR_RV_VAR:
    case CYEXPR_RV_LET: {
        AddLineMark();
        Consume(token);
        int ended = 0;
        return CompileDeclarations(token.code, ended);
    }
    case CYEXPR_RV_CONST:
        AddLineMark();
        Consume(token);
        return CompileConst();
    case CYEXPR_RV_WITH:
        Consume(token);
        return CompileWith();
    case CYEXPR_RV_TRY:
        Consume(token);
        return CompileTry();
    case CYEXPR_RV_FUNCTION:
        Consume(token);
        return CompileFunctionStatement();
    // The line is noted as marked although no mark is emitted, so a later statement on the same
    // line gets none either.
    case CYEXPR_RV_CLASS:
        m_tk.m_lastLineMark = m_tk.m_line;
        Consume(token);
        return CompileClass(false);
    // The offset is moved by hand instead of through Consume, which would report `final` as a
    // token of its own.
    case CYEXPR_RV_FINAL: {
        // A recorder takes `final class` as one class keyword.
        const int finalStart = m_tk.m_offset;
        const int finalLine = m_tk.m_line;
        m_tk.m_offset += token.length;
        const Token next = Peek();
        if (next.code != CYEXPR_RV_CLASS)
            return next.code < 0 ? next.code : CY_E_SCRIPT_SYNTAX;
        m_tk.m_lastLineMark = m_tk.m_line;
        if (m_tk.m_recorder) {
            // The length reaches from the start of `final` to the end of `class`. With `final` at
            // 20 and `class` at 26 it is 26 + 5 - 20 = 11, blanks included.
            m_tk.m_recorder->OnToken(CYEXPR_RV_CLASS, finalStart, finalLine, m_tk.m_offset + next.length - finalStart);
            m_lastEnd = m_tk.m_offset + next.length;
            m_lastLine = m_tk.m_line;
        }
        m_tk.m_offset += next.length;
        return CompileClass(true);
    }
    case CYEXPR_RV_INCLUDE:
        // No line mark is emitted, because CompileInclude refuses an include once the module holds
        // an operation; a mark would make a second include on the next line fail.
        m_tk.m_lastLineMark = m_tk.m_line;
        Consume(token);
        return CompileInclude(owner);
    // These words are known to the tokenizer but have no compile step: the compile ends with -1.
    case CYEXPR_RV_IMPORT:
    case CYEXPR_RV_PACKAGE:
        Consume(token);
        return -1;
    case CYEXPR_RV_ELSE:
        return CY_E_SCRIPT_UNMATCHED_ELSE;
    case CYEXPR_RV_CATCH:
    case CYEXPR_RV_FINALLY:
        return CY_E_SCRIPT_EXPECT_TRY;
    case CYEXPR_RV_COMMA:
    case CYEXPR_RV_EACH:
        return CY_E_SCRIPT_SYNTAX;
    default:
        return CompileExpressionStatement();
    }
}

int Cy_ScriptCompiler::CompileExpressionStatement()
{
    AddLineMark();
    const int before = Count();
    const int result = CompileExpressionList();
    if (result)
        return result;
    const int term = m_tk.m_terminator;
    // CompileExpressionList has already removed the label's operation, so nothing remains to be
    // discarded and the colon is all that is left to take.
    if (term == CYEXPR_OP_COLON) {
        // A label (the name was taken back) or a stray colon in a switch.
        Consume(Peek());
        return 0;
    }
    if (term == CYEXPR_MASK_SS_POP || term == CYEXPR_OP_POPBRACKET)
        return CY_E_SCRIPT_SYNTAX;
    // No operation was added. That is fine at the end of the text, while elsewhere the token that
    // stopped the expression cannot start a statement.
    if (Count() == before) {
        if (term == 0)
            return 0;
        return CY_E_SCRIPT_SYNTAX;
    }
    if (term == CYEXPR_RV_SEMICOL) {
        Consume(Peek());
        // An operator ending the text leaves its value as the run's result
        // (operands and calls keep theirs through DiscardValue).
        const bool keep = m_tk.m_keepsLastValue && m_tk.m_blocks.empty() && Peek().code == 0 &&
                          CyExprOpClass(At(Count() - 1).code) == CYEXPR_CLASS_OPERATOR &&
                          At(Count() - 1).code != CYEXPR_OP_QUESTION;
        if (!keep)
            DiscardValue();
    } else if (term == 0) {
        Emit(CYEXPR_RV_STACKPOP, 1);
    } else if (term == CYEXPR_OP_POPBRACE && m_tk.m_blocks.empty()) {
        return CY_E_SCRIPT_EXPECT_LBRACE;
    } else {
        DiscardValue();
    }
    return 0;
}

// The body of if, else, for, do and while: one statement, or a block that
// must close with "}".
int Cy_ScriptCompiler::CompileBody()
{
    // Relies on the innermost record being the if, else or loop itself: that makes
    // CompileStatements stop after one statement. A braced body emits its own closing operation in
    // CompileStatement; a bare one gets it here, and the recorder is told of braces around it, so
    // it sees both forms alike.
    const Token first = Peek();
    if (first.code < 0)
        return first.code;
    const bool braced = first.code == CYEXPR_OP_BRACE;
    if (!braced)
        Mark(CYEXPR_OP_BRACE, m_tk.m_offset, m_tk.m_line);
    const int result = CompileStatements(nullptr);
    if (result)
        return result;
    if (braced) {
        if (m_tk.m_terminator != CYEXPR_OP_POPBRACE)
            return CY_E_SCRIPT_EXPECT_RBRACE;
    } else {
        Emit(CYEXPR_OP_POPBRACE, int(m_tk.m_blockNames.size()));
        Mark(CYEXPR_OP_POPBRACE, m_lastEnd, m_lastLine);
    }
    return 0;
}

// "(" expression list ")" as a condition; jump is the operation that leaves
// when it is false (its target is patched by the caller).
int Cy_ScriptCompiler::CompileCondition(int& jump)
{
    // On success jump is the index of the operation that leaves when the condition is false, and
    // the ")" has been consumed. An empty pair of parentheses is refused.
    const Token open = Peek();
    if (open.code != CYEXPR_OP_PAREN)
        return open.code < 0 ? open.code : CY_E_SCRIPT_EXPECT_LPAREN;
    Consume(open);
    const int before = Count();
    const int result = CompileExpressionList();
    if (result)
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    if (Count() == before)
        return CY_E_SCRIPT_SYNTAX;
    Consume(Peek());
    Cy_ExprOp& last = At(Count() - 1);
    // A comparison at the end does the branching itself, which saves an operation: `if (a < b)` is
    // a, b and a `<` that jumps, while `if (a)` is a and a CYEXPR_RV_JUMPZ. In `a < b && c < d`
    // the last operation is the `&&`, so a separate jump is used there.
    if (CyExprOpClass(last.code) == CYEXPR_CLASS_OPERATOR && CyExprOpGroup(last.code) == CYEXPR_GROUP_COMPARE) {
        last.op_idx = int16_t(last.op_idx | CYEXPR_IDX_BRANCH);
        jump = Count() - 1;
    } else {
        jump = Emit(CYEXPR_RV_JUMPZ, 1);
    }
    return 0;
}

int Cy_ScriptCompiler::CompileIf()
{
    AddLineMark();
    int jump = -1;
    int result = CompileCondition(jump);
    if (result)
        return result;
    if ((result = CompileBody()))
        return result;
    // An inner `if` peeks first, so in `if (a) if (b) x; else y;` the else belongs to the inner
    // one.
    const Token next = Peek();
    if (next.code != CYEXPR_RV_ELSE) {
        At(jump).op_pos = Count();
        return 0;
    }
    Consume(next);
    // The jump over the else body is emitted before the condition's target is set, so a false
    // condition lands just behind it, on the first operation of the else body.
    const int over = Emit(CYEXPR_RV_JUMP);
    At(jump).op_pos = Count();
    // `else` opens no record in CompileStatements, so it gets one here. Without it the body would
    // be compiled under the record of the `if`, and the place where an else body ends is
    // recognised by this kind.
    Cy_BlockRecord elseRecord;
    elseRecord.statement = CYEXPR_RV_ELSE;
    elseRecord.blockVarStart = int(m_tk.m_blockNames.size());
    m_tk.m_blocks.push_back(std::move(elseRecord));
    const int record = int(m_tk.m_blocks.size()) - 1;
    result = CompileBody();
    if (result)
        return result;
    CloseRecord(record);
    At(over).op_pos = Count();
    return 0;
}

// Layout: line mark, condition with its exit jump, body, jump back. The loop's start is taken
// before the mark, so a `continue` and the normal way round both pass it when there is one.
int Cy_ScriptCompiler::CompileWhile()
{
    const int record = int(m_tk.m_blocks.size()) - 1;
    const int loopStart = Count();
    m_tk.m_blocks[size_t(record)].continueTarget = loopStart;
    AddLineMark();
    int jump = -1;
    int result = CompileCondition(jump);
    if (result)
        return result;
    if ((result = CompileBody()))
        return result;
    Emit(CYEXPR_RV_JUMP, 0, loopStart);
    At(jump).op_pos = Count();
    return 0;
}

int Cy_ScriptCompiler::CompileDo()
{
    // Layout from start: a jump to the body at start + 2, a jump to the condition at start + 1,
    // then the body and the condition. The second jump exists because a `continue` writes its
    // target at once, while the condition's place is not known until the body is compiled. With
    // start 10, `continue` goes to 11 and the loop repeats from 12.
    const int record = int(m_tk.m_blocks.size()) - 1;
    const int start = Count();
    Emit(CYEXPR_RV_JUMP, 0, start + 2);
    const int toCondition = Emit(CYEXPR_RV_JUMP);
    m_tk.m_blocks[size_t(record)].continueTarget = start + 1;
    int result = CompileBody();
    if (result)
        return result;
    if (int(m_tk.m_blocks.size()) - 1 != record || m_tk.m_blocks.back().statement != CYEXPR_RV_DO)
        return CY_E_INTERNAL;
    Token token = Peek();
    if (token.code != CYEXPR_RV_WHILE)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_WHILE;
    Consume(token);
    At(toCondition).op_pos = Count();
    token = Peek();
    if (token.code != CYEXPR_OP_PAREN)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
    Consume(token);
    if ((result = CompileExpressionList()))
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    Consume(Peek());
    Emit(CYEXPR_RV_JUMPNZ, 1, start + 2);
    // Read after the ")" was taken and before the next token is peeked, so that a line break
    // between them shows. It can stand in for the ";", as can a "}" or the end of the text.
    const int line = m_tk.m_line;
    token = Peek();
    if (token.code == CYEXPR_RV_SEMICOL)
        Consume(token);
    else if (token.code < 0)
        return token.code;
    else if (token.code != 0 && token.code != CYEXPR_OP_POPBRACE && m_tk.m_line == line)
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    return 0;
}

int Cy_ScriptCompiler::CompileFor()
{
    Token token = Peek();
    bool each = false;
    if (token.code == CYEXPR_RV_EACH) {
        Consume(token);
        each = true;
        token = Peek();
        if (token.code != CYEXPR_OP_PAREN)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
    } else if (token.code != CYEXPR_OP_PAREN) {
        return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
    }
    Consume(token);

    // Look ahead: a name or a [..] pattern followed by `in` makes a for-in.
    const int saveOffset = m_tk.m_offset;
    const int saveLine = m_tk.m_line;
    bool forIn = false;
    QuietRecording lookAhead(m_tk);
    Token head = Peek();
    if (head.code == CYEXPR_RV_VAR || head.code == CYEXPR_RV_LET) {
        Consume(head);
        head = Peek();
    }
    if (head.code == CYEXPR_OP_VAR) {
        Consume(head);
        forIn = Peek().code == CYEXPR_OP_IN;
    } else if (head.code == CYEXPR_OP_BRACKET) {
        // Counts brackets to find the "]" that matches the first one, so nested patterns are
        // stepped over. A ";" or the end of the text before that is an error, which also keeps the
        // loop finite.
        int depth = 0;
        for (;;) {
            const Token skip = Peek();
            if (skip.code < 0)
                return skip.code;
            if (skip.code == 0 || skip.code == CYEXPR_RV_SEMICOL || skip.length <= 0)
                return CY_E_SCRIPT_EXPECT_RBRACKET;
            if (skip.code == CYEXPR_OP_BRACKET)
                ++depth;
            else if (skip.code == CYEXPR_OP_POPBRACKET)
                --depth;
            Consume(skip);
            if (depth == 0)
                break;
        }
        forIn = Peek().code == CYEXPR_OP_IN;
    }
    m_tk.m_offset = saveOffset;
    m_tk.m_line = saveLine;
    // Recording must resume here, not at the end of the method where lookAhead is destroyed,
    // because the loop's head and body are compiled from this point on.
    m_tk.m_recorder = lookAhead.saved;
    if (each || forIn)
        return CompileForIn(each);

    const int record = int(m_tk.m_blocks.size()) - 1;
    int result = 0;
    Token init = Peek();
    if (init.code == CYEXPR_RV_SEMICOL) {
        Consume(init);
    } else if (init.code == CYEXPR_RV_VAR || init.code == CYEXPR_RV_LET) {
        Consume(init);
        if (Peek().code == CYEXPR_RV_SEMICOL)
            return CY_E_SCRIPT_EXPECT_IDENTIFIER;
        int ended = 0;
        if ((result = CompileDeclarations(init.code, ended)))
            return result;
        // A declaration can also be ended by a line break or a "}", which CompileDeclarations
        // accepts; inside a for head only the ";" will do. It has been consumed by then.
        if (ended != CYEXPR_RV_SEMICOL)
            return CY_E_SCRIPT_EXPECT_SEMICOLON;
    } else {
        const int before = Count();
        if ((result = CompileExpressionList()))
            return result;
        if (m_tk.m_terminator != CYEXPR_RV_SEMICOL)
            return CY_E_SCRIPT_EXPECT_SEMICOLON;
        if (Count() > before)
            DiscardValue();
        Consume(Peek());
    }
    // Layout: initialisation, jump to the condition, step, condition, line mark, body, jump to the
    // step. The step is compiled ahead of the body because it comes first in the text, and this
    // jump skips it on the first round.
    const int toCondition = Emit(CYEXPR_RV_JUMP);
    int firstMark = -1;
    {
        const int before = Count();
        AddLineMark();
        if (Count() > before)
            firstMark = before;
    }
    // The condition runs after the step: compile it aside and copy it there.
    Cy_ExprOpList condition;
    Cy_ExprOpList* const mainList = m_tk.m_ops;
    // While the pointer is swapped, Count and Emit work on the separate list, so jumps inside the
    // condition count from 0. The main list is put back before the result is looked at, so an
    // error does not leave the tokenizer pointing at a local object.
    m_tk.m_ops = &condition;
    result = CompileExpressionList();
    m_tk.m_ops = mainList;
    if (result)
        return result;
    if (m_tk.m_terminator != CYEXPR_RV_SEMICOL)
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    Consume(Peek());
    const int loopStart = Count();
    m_tk.m_blocks[size_t(record)].continueTarget = loopStart;
    AddLineMark();
    if (firstMark >= 0)
        At(firstMark).op_pos = m_module->m_lineBase + m_tk.m_line;
    const int beforeStep = Count();
    if ((result = CompileExpressionList()))
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    if (Count() > beforeStep)
        DiscardValue();
    Consume(Peek());
    At(toCondition).op_pos = Count();
    const int base = Count();
    for (int i = 0; i < condition.GetCount(); ++i) {
        const int index = Emit(0);
        Cy_ExprOp& copy = At(index);
        copy = condition[i];
        // Targets are moved from the separate list to their place in the main one: with base 20 a
        // jump to 3 becomes a jump to 23.
        if (IsJumping(copy.code))
            copy.op_pos += base;
    }
    // Stays -1 when the condition is left out: `for (;;)` then gets no exit jump, and leaving it
    // takes a `break`, `return` or `throw`.
    int jump = -1;
    if (condition.GetCount() > 0) {
        Cy_ExprOp& last = At(Count() - 1);
        if (CyExprOpClass(last.code) == CYEXPR_CLASS_OPERATOR && CyExprOpGroup(last.code) == CYEXPR_GROUP_COMPARE) {
            last.op_idx = int16_t(last.op_idx | CYEXPR_IDX_BRANCH);
            jump = Count() - 1;
        }
    }
    // Emitted without AddLineMark's test for repeats. When the comparison already branches, this
    // stands on the path into the body; otherwise the exit jump follows it, so the condition's
    // value waits on the stack across the mark.
    Emit(CYEXPR_RV_LINEMARK, 0, m_module->m_lineBase + m_tk.m_line);
    m_tk.m_lastLineMark = m_tk.m_line;
    if (condition.GetCount() > 0 && jump < 0)
        jump = Emit(CYEXPR_RV_JUMPZ, 1);
    if ((result = CompileBody()))
        return result;
    // The body must have closed the records it opened, or the loop's `break` jumps would later be
    // patched through the wrong record.
    if (int(m_tk.m_blocks.size()) - 1 != record || m_tk.m_blocks.back().statement != CYEXPR_RV_FOR)
        return CY_E_INTERNAL;
    Emit(CYEXPR_RV_JUMP, 0, loopStart);
    if (jump >= 0)
        At(jump).op_pos = Count();
    Emit(CYEXPR_OP_POPBRACE, int(m_tk.m_blockNames.size()));
    return 0;
}

int Cy_ScriptCompiler::CompileForIn(bool each)
{
    const int record = int(m_tk.m_blocks.size()) - 1;
    int result = 0;
    // The loop's state lives in a hidden block variable that starts at -1. It is called "for",
    // which the tokenizer reads as a keyword, so a name in the script cannot resolve to it. Both
    // operations stand before the loop's start and run once each time the loop is entered.
    const int stateSlot = int(m_tk.m_blockNames.size());
    m_tk.m_blockNames.emplace_back("for");
    Emit(CYEXPR_OP_NUMBER, 0, 0, Cy_Variant(int32_t(-1)));
    Emit(CYEXPR_RV_LET, 1, stateSlot, Cy_Variant(Cy_XString("for")));

    int declaration = 0;
    Token token = Peek();
    if (token.code == CYEXPR_RV_VAR || token.code == CYEXPR_RV_LET) {
        declaration = token.code;
        Consume(token);
        token = Peek();
    }
    // Declares name and answers its target operation (LOCALVAR or BLOCKVAR).
    auto declare = [&](const Cy_XString& name, int& targetCode, int& targetPos) -> int {
        if (declaration == CYEXPR_RV_VAR) {
            const int index = DeclareVariable(name, each || !m_tk.m_evalMode);
            if (index < 0)
                return CY_E_INTERNAL;
            targetCode = CYEXPR_OP_LOCALVAR;
            targetPos = index;
        } else {
            // The new name takes the next free slot, and the CYEXPR_RV_LET with index 0 declares
            // it without a value. It applies to `let` alone, since declare is called only after a
            // declaring keyword.
            targetPos = int(m_tk.m_blockNames.size());
            m_tk.m_blockNames.push_back(name);
            Emit(CYEXPR_RV_LET, 0, targetPos, name);
            targetCode = CYEXPR_OP_BLOCKVAR;
        }
        return 0;
    };

    int loopStart = -1;
    // Called once the declarations are emitted, so that a round of the loop or a `continue` does
    // not declare the variables again. From here on the code runs in each round: target, state,
    // collection, step, body.
    auto startLoop = [&] {
        loopStart = Count();
        m_tk.m_blocks[size_t(record)].continueTarget = loopStart;
        AddLineMark();
    };
    int flags = 0;
    if (token.code == CYEXPR_OP_BRACKET) {
        if (each)
            return CY_E_SCRIPT_SYNTAX;
        Consume(token);
        if (declaration) {
            Cy_XString names[2];
            bool present[2] = {false, false};
            // Reads `[k, v]`, `[k]` or `[, v]`. For `[, v]` the first part meets the comma
            // straight away and stays absent, the second is taken, and flags becomes 2; `[k]`
            // gives 1 and `[k, v]` gives 3.
            for (int part = 0; part < 2; ++part) {
                Token name = Peek();
                if (name.code == CYEXPR_OP_VAR) {
                    names[part] = TokenText(name);
                    present[part] = true;
                    Consume(name);
                    name = Peek();
                }
                if (part == 0 && name.code == CYEXPR_RV_COMMA) {
                    Consume(name);
                    continue;
                }
                if (name.code != CYEXPR_OP_POPBRACKET)
                    return name.code < 0 ? name.code
                                         : (name.code == CYEXPR_OP_VAR || name.code == CYEXPR_RV_COMMA
                                                ? CY_E_SCRIPT_EXPECT_RBRACKET
                                                : CY_E_SCRIPT_EXPECT_IDENTIFIER);
                Consume(name);
                break;
            }
            if (!present[0] && !present[1])
                return CY_E_SCRIPT_SYNTAX;
            int codes[2] = {0, 0}, positions[2] = {0, 0};
            // Both names are declared before the loop starts, and the target operations follow
            // behind its start, so these two passes cannot be joined.
            for (int part = 0; part < 2; ++part)
                if (present[part] && (result = declare(names[part], codes[part], positions[part])))
                    return result;
            startLoop();
            for (int part = 0; part < 2; ++part)
                if (present[part])
                    Emit(codes[part], 0, positions[part], names[part]);
            flags = (present[0] ? 1 : 0) | (present[1] ? 2 : 0);
        } else {
            // Without a keyword the parts are free expressions such as `[a.x, b[0]]`. Each part
            // that is present is followed by CYEXPR_RV_MAKEDELAY, and as they lie inside the loop,
            // an index in them is worked out anew in each round.
            startLoop();
            bool present[2] = {false, false};
            for (int part = 0; part < 2; ++part) {
                const int before = Count();
                if ((result = CompileExpression(0)))
                    return result;
                present[part] = Count() > before;
                if (present[part])
                    Emit(CYEXPR_RV_MAKEDELAY);
                const int term = m_tk.m_terminator;
                if (part == 0 && term == CYEXPR_RV_COMMA) {
                    Consume(Peek());
                    continue;
                }
                if (term != CYEXPR_OP_POPBRACKET)
                    return CY_E_SCRIPT_EXPECT_RBRACKET;
                Consume(Peek());
                break;
            }
            if (!present[0] && !present[1])
                return CY_E_SCRIPT_SYNTAX;
            flags = (present[0] ? 1 : 0) | (present[1] ? 2 : 0);
        }
    } else if (token.code == CYEXPR_OP_VAR) {
        const Cy_XString name = TokenText(token);
        if (declaration) {
            int code = 0, position = 0;
            if ((result = declare(name, code, position)))
                return result;
            if (each) {
                Consume(token);
                startLoop();
                Emit(code, 0, position, name);
            } else {
                startLoop();
                // The negative mode makes `in` end the expression instead of joining it as an
                // operator. The name was declared just above, so CompileName finds it and emits
                // the declared variable's operation.
                if ((result = CompileExpression(-CYEXPR_OP_IN)))
                    return result;
                Emit(CYEXPR_RV_MAKEDELAY);
            }
        } else {
            startLoop();
            if ((result = CompileExpression(-CYEXPR_OP_IN)))
                return result;
            Emit(CYEXPR_RV_MAKEDELAY);
        }
        flags = each ? CYEXPR_IDX_FORIN_VALUE : CYEXPR_IDX_FORIN_KEY;
    } else {
        return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
    }
    token = Peek();
    if (token.code != CYEXPR_OP_IN)
        return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
    Consume(token);
    // The hidden state goes on the stack after the targets and before the collection, the order in
    // which CYEXPR_RV_FORIN finds them. The collection's expression lies inside the loop and is
    // therefore evaluated again in each round.
    Emit(CYEXPR_OP_BLOCKVAR, 0, stateSlot, Cy_Variant(Cy_XString("for")));
    if ((result = CompileExpressionList()))
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    Consume(Peek());
    const int step = Emit(CYEXPR_RV_FORIN, flags);
    if ((result = CompileBody()))
        return result;
    if (int(m_tk.m_blocks.size()) - 1 != record || m_tk.m_blocks.back().statement != CYEXPR_RV_FOR)
        return CY_E_INTERNAL;
    Emit(CYEXPR_RV_JUMP, 0, loopStart);
    // Where the step goes when nothing is left: behind the jump back, onto the closing
    // CYEXPR_OP_POPBRACE.
    At(step).op_pos = Count();
    Emit(CYEXPR_OP_POPBRACE, int(m_tk.m_blockNames.size()));
    return 0;
}

int Cy_ScriptCompiler::CompileSwitch()
{
    // Layout: value, jump to the tests, the bodies in source order, jump to the end, the tests,
    // jump to the default body. As the bodies lie next to each other, one without a `break` simply
    // runs on into the next.
    const int record = int(m_tk.m_blocks.size()) - 1;
    AddLineMark();
    Token token = Peek();
    if (token.code != CYEXPR_OP_PAREN)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
    Consume(token);
    int result = CompileExpressionList();
    if (result)
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    Consume(Peek());
    const int toDispatch = Emit(CYEXPR_RV_JUMP);
    token = Peek();
    if (token.code != CYEXPR_OP_BRACE)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LBRACE;
    Consume(token);
    if ((result = CompileStatements(nullptr)))
        return result;
    if (m_tk.m_terminator != CYEXPR_OP_POPBRACE)
        return CY_E_SCRIPT_EXPECT_RBRACE;
    Consume(Peek());
    // Taken after the bodies are compiled: records opened inside may have moved the vector's
    // elements, and an earlier reference would then point at freed memory.
    Cy_BlockRecord& self = m_tk.m_blocks[size_t(record)];
    // A switch needs at least one `case`; one with a `default` alone is refused too.
    if (self.caseCount == 0)
        return CY_E_SCRIPT_MISSING_CASE;
    const int toEnd = Emit(CYEXPR_RV_JUMP);
    At(toDispatch).op_pos = Count();
    const int base = Count();
    const Cy_ExprOpList cases = self.cases;
    const int defaultPos = self.defaultPos;
    for (int i = 0; i < cases.GetCount(); ++i) {
        const int index = Emit(0);
        Cy_ExprOp& copy = At(index);
        copy = cases[i];
        // Jumps inside a test count from the start of the gathered list and get base added: with
        // base 40 a jump to 3 becomes 43. The test itself keeps its op_pos, which already is the
        // body's index in the main list.
        if (IsJumping(copy.code))
            copy.op_pos += base;
    }
    // Reached when no test matched. Without a default body the run goes straight on to the end. 0
    // can mean "none" because a body always has at least the switch's first jump before it.
    if (defaultPos)
        Emit(CYEXPR_RV_JUMP, 0, defaultPos);
    At(toEnd).op_pos = Count();
    return 0;
}

int Cy_ScriptCompiler::CompileCase()
{
    if (m_tk.m_blocks.empty() || m_tk.m_blocks.back().statement != CYEXPR_RV_SWITCH)
        return CY_E_SCRIPT_CASE_OUTSIDE;
    const int record = int(m_tk.m_blocks.size()) - 1;
    // The body's place is read from the main list before the swap below; after it, Count speaks of
    // the list of tests.
    const int bodyStart = Count();
    Cy_ExprOpList* const mainList = m_tk.m_ops;
    m_tk.m_ops = &m_tk.m_blocks[size_t(record)].cases;
    AddLineMark();
    const int before = Count();
    int result = CompileExpressionList();
    const bool empty = Count() == before;
    if (!result && !empty) {
        Cy_ExprOp& last = At(Count() - 1);
        // A literal becomes the test itself: `case 3:` is one operation holding 3, its index
        // telling an integer from other literals. A computed value keeps its operations and gets
        // the test behind them.
        if (IsLiteralCode(last.code)) {
            const bool integer = last.op_val.GetTag() == CY_VT_INT32;
            last.code = CYEXPR_RV_SWITCH;
            last.op_idx = integer ? CYEXPR_IDX_CASE_INTEGER : CYEXPR_IDX_CASE_LITERAL;
            last.op_pos = bodyStart;
        } else {
            Emit(CYEXPR_RV_SWITCH, CYEXPR_IDX_CASE_COMPUTED, bodyStart);
        }
    }
    m_tk.m_ops = mainList;
    if (result)
        return result;
    if (empty)
        return CY_E_SCRIPT_SYNTAX;
    // Inside a switch CompileExpressionList leaves a colon alone, so in `case x:` the name is a
    // value and is not taken for a label.
    if (m_tk.m_terminator != CYEXPR_OP_COLON)
        return CY_E_SCRIPT_EXPECT_COLON;
    Consume(Peek());
    ++m_tk.m_blocks[size_t(record)].caseCount;
    // A label directly before the closing "}" is refused, so there must be something after it,
    // were it a lone ";".
    if (Peek().code == CYEXPR_OP_POPBRACE)
        return CY_E_SCRIPT_SYNTAX;
    return 0;
}

int Cy_ScriptCompiler::CompileDefault()
{
    if (m_tk.m_blocks.empty() || m_tk.m_blocks.back().statement != CYEXPR_RV_SWITCH)
        return CY_E_SCRIPT_DEFAULT_OUTSIDE;
    AddLineMark();
    Token token = Peek();
    if (token.code != CYEXPR_OP_COLON)
        return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
    Consume(token);
    if (Peek().code == CYEXPR_OP_POPBRACE)
        return CY_E_SCRIPT_SYNTAX;
    Cy_BlockRecord& self = m_tk.m_blocks.back();
    if (self.defaultPos)
        return CY_E_SCRIPT_DEFAULT_TWICE;
    // Set behind the label, so it is the first operation of the default body. The tests are
    // gathered elsewhere, which is why `default` may stand before, between or after the cases.
    self.defaultPos = Count();
    return 0;
}

int Cy_ScriptCompiler::CompileBreakContinue(bool isBreak)
{
    AddLineMark();
    const int line = m_tk.m_line;
    Cy_XString label;
    bool labelled = false;
    Token token = Peek();
    if (token.code < 0)
        return token.code;
    // A label has to stand on the same line. In `break` followed by a line break and `foo`, the
    // name starts a new statement.
    if (token.code == CYEXPR_OP_VAR && m_tk.m_line == line) {
        label = TokenText(token);
        labelled = true;
        Consume(token);
        token = Peek();
        if (token.code < 0)
            return token.code;
    }
    if (token.code == CYEXPR_RV_SEMICOL)
        Consume(token);
    else if (token.code != 0 && token.code != CYEXPR_OP_POPBRACE && m_tk.m_line == line)
        return labelled ? CY_E_SCRIPT_EXPECT_SEMICOLON : CY_E_SCRIPT_SYNTAX;

    std::vector<Cy_BlockRecord>& blocks = m_tk.m_blocks;
    const int missing = isBreak ? CY_E_SCRIPT_BREAK_OUTSIDE : CY_E_SCRIPT_CONTINUE_OUTSIDE;
    if (blocks.empty())
        return missing;
    // `with` bodies the jump leaves: their scopes end with it.
    int withsLeft = 0;
    // Searches from the innermost record outwards. For `while (a) with (o) { break; }` it passes
    // the body of the `with` and counts 1, passes the `with` itself and stops at the loop,
    // emitting CYEXPR_RV_BREAK with 1. With no `with` in between a plain jump is enough.
    for (int i = int(blocks.size()) - 1; i >= 0; --i) {
        Cy_BlockRecord& block = blocks[size_t(i)];
        const int kind = block.statement;
        if (block.withBody) {
            ++withsLeft;
            continue;
        }
        const bool loop = kind == CYEXPR_RV_DO || kind == CYEXPR_RV_WHILE || kind == CYEXPR_RV_FOR;
        bool target;
        if (isBreak)
            target = loop || kind == CYEXPR_RV_SWITCH || (labelled && kind == CYEXPR_OP_BRACE);
        else
            target = loop;
        if (!target)
            continue;
        if (labelled && std::find(block.labels.begin(), block.labels.end(), label) == block.labels.end())
            continue;
        const int jump = withsLeft > 0 ? (isBreak ? CYEXPR_RV_BREAK : CYEXPR_RV_CONTINUE) : CYEXPR_RV_JUMP;
        if (isBreak) {
            // The index is noted before the jump is emitted, so it is the jump's own. Its target
            // stays open until CloseRecord fills it in, whereas a loop sets its continue target
            // before compiling its body.
            block.breaks.push_back(Count());
            Emit(jump, withsLeft);
        } else {
            Emit(jump, withsLeft, block.continueTarget);
        }
        return 0;
    }
    // Tells two mistakes apart: a label that exists on an enclosing statement this jump cannot
    // use, and one that is not there at all.
    if (labelled) {
        for (const Cy_BlockRecord& block : blocks)
            if (std::find(block.labels.begin(), block.labels.end(), label) != block.labels.end())
                return missing;
        return CY_E_SCRIPT_LABEL_NOT_FOUND;
    }
    return missing;
}

// Compiles a type after a colon up to, but not including, stopCode, passed on as a negative mode.
// An empty type is no error here; the caller decides, since a function's result may be void.
int Cy_ScriptCompiler::CompileType(int stopCode, bool& empty)
{
    const int before = Count();
    const int result = CompileExpression(-stopCode);
    empty = Count() == before;
    return result;
}

// Serves `var` and `let`, both as statements and in a for head. ended tells what stopped the list:
// a ";" has then been consumed, while a "}" or the next line's token has not.
int Cy_ScriptCompiler::CompileDeclarations(int keyword, int& ended)
{
    const bool isVar = keyword == CYEXPR_RV_VAR;
    ended = 0;
    for (;;) {
        // Applies directly inside a switch. Braces around a case's statements open a record of
        // their own, and `let` works there.
        if (!isVar && !m_tk.m_blocks.empty() && m_tk.m_blocks.back().statement == CYEXPR_RV_SWITCH)
            return CY_E_SCRIPT_SWITCH_DECLARATION;
        Token token = Peek();
        int result = 0;
        if (token.code == CYEXPR_OP_VAR) {
            const Cy_XString name = TokenText(token);
            Consume(token);
            int index;
            if (isVar) {
                index = DeclareVariable(name, !m_tk.m_evalMode);
                if (index < 0)
                    return CY_E_INTERNAL;
            } else {
                // The slot is taken before the initial value is compiled, so in `let x = x + 1`
                // the x on the right is the new one.
                index = int(m_tk.m_blockNames.size());
                m_tk.m_blockNames.push_back(name);
            }
            token = Peek();
            if (token.code == CYEXPR_OP_COLON) {
                ConsumeAs(token, isVar ? CYEXPR_RV_STRICT_TYPE_V : CYEXPR_RV_STRICT_TYPE_L);
                bool empty = false;
                if ((result = CompileType(CYEXPR_OP_SET, empty)))
                    return result;
                if (empty)
                    return CY_E_SCRIPT_TYPE_EXPECTED;
                Emit(isVar ? CYEXPR_RV_STRICT_TYPE_V : CYEXPR_RV_STRICT_TYPE_L, 0, index, name);
                token = Peek();
            }
            if (token.code == CYEXPR_OP_SET) {
                Consume(token);
                const int before = Count();
                if ((result = CompileExpression(0)))
                    return result;
                if (Count() == before)
                    return CY_E_SCRIPT_SYNTAX;
                // Index 1 says that a value waits on the stack. `let x;` gets the operation with 0
                // below, while `var x;` needs none, having been declared in the module's table
                // already.
                Emit(isVar ? CYEXPR_RV_VAR : CYEXPR_RV_LET, 1, index, name);
            } else if (!isVar) {
                Emit(CYEXPR_RV_LET, 0, index, name);
            }
        } else if (token.code == CYEXPR_OP_BRACKET) {
            // Mode 1 declares the pattern's names as locals, mode 2 as block variables. The
            // expression compiler returns right behind the closing "]", so the "=" is read here
            // and not as an operator.
            if ((result = CompileExpression(isVar ? 1 : 2)))
                return result;
            if (m_tk.m_terminator != CYEXPR_OP_POPBRACKET)
                return CY_E_SCRIPT_EXPECT_RBRACKET;
            token = Peek();
            if (token.code != CYEXPR_OP_SET)
                return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_ASSIGN;
            Consume(token);
            Emit(CYEXPR_RV_SET_MARK);
            const int before = Count();
            if ((result = CompileExpression(0)))
                return result;
            if (Count() == before)
                return CY_E_SCRIPT_SYNTAX;
            Emit(CYEXPR_OP_SET, 1);
        } else {
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
        }
        const int line = m_tk.m_line;
        token = Peek();
        if (token.code < 0)
            return token.code;
        if (token.code == CYEXPR_RV_COMMA) {
            Consume(token);
            continue;
        }
        ended = token.code;
        if (token.code == CYEXPR_RV_SEMICOL) {
            Consume(token);
            return 0;
        }
        if (token.code == 0 || token.code == CYEXPR_OP_POPBRACE || m_tk.m_line > line)
            return 0;
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    }
}

// A constant needs a value and a name that no local of the module has yet, be it a variable, a
// function or a parameter. It is entered with attribute 4, the bit DeclareVariable looks for
// before it resets a name.
int Cy_ScriptCompiler::CompileConst()
{
    for (;;) {
        Token token = Peek();
        if (token.code != CYEXPR_OP_VAR)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
        const Cy_XString name = TokenText(token);
        // The offset stays on the name: the error report quotes it.
        if (m_module->GetLocalVariables().IndexOf(name) >= 0)
            return CY_E_SCRIPT_CONST_REDECLARED;
        Consume(token);
        const int index = m_module->AddLocalVariable(SharedNameText(name), 4, 1);
        if (index < 0)
            return CY_E_INTERNAL;
        int result = 0;
        token = Peek();
        if (token.code == CYEXPR_OP_COLON) {
            ConsumeAs(token, CYEXPR_RV_STRICT_TYPE_V);
            bool empty = false;
            if ((result = CompileType(CYEXPR_OP_SET, empty)))
                return result;
            if (empty)
                return CY_E_SCRIPT_TYPE_EXPECTED;
            Emit(CYEXPR_RV_STRICT_TYPE_V, 0, index, name);
            token = Peek();
        }
        if (token.code != CYEXPR_OP_SET)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_ASSIGN;
        Consume(token);
        const int before = Count();
        if ((result = CompileExpression(0)))
            return result;
        if (Count() == before)
            return CY_E_SCRIPT_SYNTAX;
        Emit(CYEXPR_RV_CONST, 1, index, name);
        token = Peek();
        if (token.code == CYEXPR_RV_COMMA) {
            Consume(token);
            continue;
        }
        if (token.code == CYEXPR_RV_SEMICOL)
            Consume(token);
        return token.code < 0 ? token.code : 0;
    }
}

// A block in braces inside with, try, catch and finally: a block record of
// its own keeps nested blocks from taking its "}" for a body's end.
int Cy_ScriptCompiler::CompileBlockInBraces(bool withBody)
{
    Token token = Peek();
    if (token.code != CYEXPR_OP_BRACE)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LBRACE;
    Consume(token);
    Cy_BlockRecord block;
    block.statement = CYEXPR_OP_BRACE;
    block.withBody = withBody;
    block.blockVarStart = int(m_tk.m_blockNames.size());
    m_tk.m_blocks.push_back(std::move(block));
    const int record = int(m_tk.m_blocks.size()) - 1;
    const int result = CompileStatements(nullptr);
    if (result)
        return result;
    if (m_tk.m_terminator != CYEXPR_OP_POPBRACE)
        return CY_E_SCRIPT_EXPECT_RBRACE;
    Consume(Peek());
    CloseRecord(record);
    return 0;
}

int Cy_ScriptCompiler::CompileWith()
{
    const int start = m_tk.m_blocks.back().blockVarStart;
    Token token = Peek();
    if (token.code != CYEXPR_OP_PAREN)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
    Consume(token);
    int result = CompileExpressionList();
    if (result)
        return result;
    if (m_tk.m_terminator != CYEXPR_MASK_SS_POP)
        return CY_E_SCRIPT_EXPECT_RPAREN;
    Consume(Peek());
    Emit(CYEXPR_RV_WITH);
    if ((result = CompileBlockInBraces(true)))
        return result;
    // The body's own end closes the scope (a block inside it ends with the
    // same block variable count).
    Emit(CYEXPR_OP_POPBRACE, start, CYEXPR_POS_ENDS_WITH);
    return 0;
}

// Layout: try operation, body, and with a catch a jump over it, the handler, then the finally part
// and CYEXPR_RV_TRYEND. At least one of catch and finally must be there.
int Cy_ScriptCompiler::CompileTry()
{
    const int start = m_tk.m_blocks.back().blockVarStart;
    const int tryOp = Emit(CYEXPR_RV_TRY);
    int result = CompileBlockInBraces();
    if (result)
        return result;
    Emit(CYEXPR_OP_POPBRACE, start);
    Token token = Peek();
    int catchOp = -1;
    if (token.code == CYEXPR_RV_CATCH) {
        Consume(token);
        token = Peek();
        if (token.code != CYEXPR_OP_PAREN)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
        Consume(token);
        token = Peek();
        if (token.code != CYEXPR_OP_VAR)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
        const Cy_XString name = TokenText(token);
        Consume(token);
        token = Peek();
        if (token.code != CYEXPR_MASK_SS_POP)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_RPAREN;
        Consume(token);
        const int over = Emit(CYEXPR_RV_JUMP);
        // Set after the jump over the handler is emitted, so it points at the handler's first
        // operation, the declaration of the caught name. The body's normal end takes that jump and
        // skips it.
        At(tryOp).op_pos = Count();
        const int slot = int(m_tk.m_blockNames.size());
        m_tk.m_blockNames.push_back(name);
        Emit(CYEXPR_RV_LET, 0, slot, name);
        catchOp = Emit(CYEXPR_RV_CATCH, slot, 0, name);
        if ((result = CompileBlockInBraces()))
            return result;
        Emit(CYEXPR_OP_POPBRACE, start);
        At(over).op_pos = Count();
        token = Peek();
    } else {
        // The sign tells the two forms apart: without a catch the position is negative. If the
        // body's closing operation is number 5, this stores -6 and the finally part starts at 6.
        // It cannot be 0, as the try operation and the body's end come before it.
        At(tryOp).op_pos = -Count();
    }
    if (token.code == CYEXPR_RV_FINALLY) {
        Consume(token);
        // Index 1 notes that a finally part exists. The catch operation gets its position too, and
        // keeps 0 when there is none.
        At(tryOp).op_idx = 1;
        if (catchOp >= 0)
            At(catchOp).op_pos = Count();
        Emit(CYEXPR_RV_FINALLY, 1);
        if ((result = CompileBlockInBraces()))
            return result;
        Emit(CYEXPR_OP_POPBRACE, start);
    } else if (catchOp < 0) {
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_CATCH;
    }
    Emit(CYEXPR_RV_TRYEND);
    return 0;
}

int Cy_ScriptCompiler::CompileFunctionStatement()
{
    Token token = Peek();
    int kind = 0;
    if (token.code == CYEXPR_OP_VAR) {
        const Cy_XString name = TokenText(token);
        // `function get x(` declares an accessor, `function get(` a function called get; the token
        // after the word decides. In the second case the position and the records go back, so that
        // CompileFunction reads the name itself.
        if (name == "get" || name == "set") {
            const int saveOffset = m_tk.m_offset;
            const int saveLine = m_tk.m_line;
            const int mark = RecordMark();
            Consume(token);
            const Token next = Peek();
            if (next.code == CYEXPR_OP_VAR) {
                kind = name == "get" ? 2 : 3;
            } else if (next.code == CYEXPR_OP_PAREN) {
                m_tk.m_offset = saveOffset;
                m_tk.m_line = saveLine;
                DropRecordsTo(mark);
            } else {
                return next.code < 0 ? next.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
            }
        }
    }
    return CompileFunction(kind);
}

// Enters at the function's name or its "(". kind is 0 for a statement, 1 for an expression, a
// class member or an object entry, 2 for a getter and 3 for a setter. Parameters are read here,
// while the body is cut out as text and compiled by a module of its own.
int Cy_ScriptCompiler::CompileFunction(int kind)
{
    NestingGuard guard;
    if (!guard.ok)
        return CY_E_SCRIPT_SYNTAX;
    Token token = Peek();
    Cy_XString name;
    if (token.code == CYEXPR_OP_VAR) {
        name = TokenText(token);
        Consume(token);
        token = Peek();
    }
    if (token.code != CYEXPR_OP_PAREN)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LPAREN;
    Consume(token);

    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject);
    Cy_ObjectPtrT<Cy_ScriptModule> body(new Cy_ScriptModule);
    if (!function.Get() || !body.Get())
        return CY_E_INTERNAL;
    function->SetFunctionName(SharedNameText(name));
    function->SetMainBody(body.Get());
    body->m_name = m_module->m_name;
    body->m_lineBase = m_module->m_lineBase;
    body->m_scriptType = m_module->m_scriptType;
    Cy_Variant value;
    value.SetObjectValue(function.Get(), 0);
    // Emitted ahead of the parameters, so the operation stands exactly where the caller's count
    // was. CompileClass checks this before it adds the member.
    Emit(CYEXPR_RV_FUNCTION, 0, kind, value);

    // Types of parameters and of the result compile into the body's list,
    // ahead of the body itself.
    Cy_ExprOpList* const mainList = m_tk.m_ops;
    auto compileTypeIntoBody = [&](int stopCode, bool& empty) {
        // Leaves the body's list in place on return, because the callers still add the type's last
        // operation there. They must put mainList back themselves, before an error return as well.
        m_tk.m_ops = &body->m_ops;
        const int result = CompileType(stopCode, empty);
        return result;
    };
    int result = 0;
    token = Peek();
    if (token.code == CYEXPR_MASK_SS_POP) {
        Consume(token);
    } else {
        for (;;) {
            if (token.code != CYEXPR_OP_VAR)
                return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
            const Cy_XString parameter = TokenText(token);
            Consume(token);
            // A name given twice is the later parameter's: the earlier one's
            // local keeps its place (locals bind their arguments by position)
            // under a name no script can write, which `new` makes no member of.
            if (const int earlier = function->GetMainParams().Get()
                                        ? function->GetMainParams().Get()->ReverseFind(parameter.GetString())
                                        : -1;
                earlier >= 0) {
                // In `function f(a, b, a)` the third name finds the first at 0. Local 0 is renamed
                // to the mark followed by 0, and the new `a` becomes local 2, so three arguments
                // still meet three locals.
                const std::string hidden = CY_SCRIPT_HIDDEN_LOCAL_MARK + std::to_string(earlier);
                if (!body->m_locals.Rename(earlier, hidden.c_str()))
                    return CY_E_INTERNAL;
            }
            if (function->GetMainParams().Add(parameter) < 0)
                return CY_E_INTERNAL;
            const int index = body->AddLocalVariable(parameter, 0, 1);
            if (index < 0)
                return CY_E_INTERNAL;
            token = Peek();
            if (token.code == CYEXPR_OP_COLON) {
                ConsumeAs(token, CYEXPR_RV_STRICT_TYPE_V);
                bool empty = false;
                result = compileTypeIntoBody(CYEXPR_OP_SET, empty);
                if (!result)
                    Emit(CYEXPR_RV_STRICT_TYPE_V, 1, index, parameter);
                m_tk.m_ops = mainList;
                if (result)
                    return result;
                if (empty)
                    return CY_E_SCRIPT_TYPE_EXPECTED;
                token = Peek();
            }
            if (token.code == CYEXPR_RV_COMMA) {
                Consume(token);
                token = Peek();
                if (token.code == CYEXPR_MASK_SS_POP)
                    return CY_E_SCRIPT_SYNTAX;
                continue;
            }
            if (token.code == CYEXPR_MASK_SS_POP) {
                Consume(token);
                break;
            }
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_COMMA_RPAREN;
        }
    }
    token = Peek();
    if (token.code == CYEXPR_OP_COLON) {
        ConsumeAs(token, CYEXPR_RV_STRICT_TYPE_V);
        m_tk.m_ops = &body->m_ops;
        // The result type becomes a stretch inside the body's list: this operation, the type, the
        // check and a return. op_pos is set to what follows, where the body's own code will begin.
        const int typedReturn = Emit(CYEXPR_RV_TYPED_RETURN);
        bool empty = false;
        result = compileTypeIntoBody(CYEXPR_OP_BRACE, empty);
        // `void` adds no operation and would look like an empty type, so CompileExpression reports
        // it through the terminator.
        const bool isVoid = !result && m_tk.m_terminator == CYEXPR_RV_VOID;
        if (!result && (!empty || isVoid)) {
            Emit(CYEXPR_RV_STRICT_TYPE_V, 2, 0);
            Emit(CYEXPR_RV_RETURN, isVoid ? CYEXPR_IDX_RETURN_VOID : CYEXPR_IDX_RETURN_VALUE);
            At(typedReturn).op_pos = Count();
        }
        m_tk.m_ops = mainList;
        if (result)
            return result;
        if (empty && !isVoid)
            return CY_E_SCRIPT_TYPE_EXPECTED;
        token = Peek();
    }
    if (token.code != CYEXPR_OP_BRACE)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_LBRACE;
    const int braceLine = m_tk.m_line;
    Consume(token);
    const int bodyStart = m_tk.m_offset;

    // Find the body's "}" by matching brackets; the body compiles on its own.
    // On the way: whether anything in it could reach its variables from
    // elsewhere (a function or accessor made in it, eval, `with`,
    // `arguments`, a class).
    std::vector<int> open{CYEXPR_OP_BRACE};
    int previous = 0;
    bool reached = false;
    QuietRecording scan(m_tk);
    for (;;) {
        token = Peek();
        if (token.code < 0)
            return token.code;
        if (token.code == 0)
            return ClosingError(open.back());
        if (token.length <= 0)
            return CY_E_SCRIPT_EXPECT_SEMICOLON;
        const int code = token.code;
        if (code == CYEXPR_OP_PAREN || code == CYEXPR_OP_BRACKET || code == CYEXPR_OP_BRACE) {
            // Each bracket is a level of the body's compile at least: a body
            // nested past the limit fails here, not after every enclosing
            // function has scanned the text beyond it.
            if (t_nesting + int(open.size()) >= t_nestingLimit)
                return CY_E_SCRIPT_SYNTAX;
            open.push_back(code);
        } else if (IsClosingBracket(code)) {
            if (code != ClosingOf(open.back()))
                return ClosingError(open.back());
            open.pop_back();
            if (open.empty())
                break;
        } else if ((code == CYEXPR_OP_DIV || code == CYEXPR_OP_DIVSET) && RegExpMayStart(previous)) {
            const int length = Cy_ParseUtil::FindRegExpEnd(m_tk.m_text + m_tk.m_offset, m_tk.m_length - m_tk.m_offset);
            if (length < 0)
                return CY_E_SCRIPT_REGEXP_SYNTAX;
            m_tk.m_offset += length;
            previous = CYEXPR_OP_REGEXP;
            continue;
        } else if ((code >> 8 == 0x58 || code >> 8 == 0x5F) &&
                   (open.back() == CYEXPR_OP_PAREN || open.back() == CYEXPR_OP_BRACKET)) {
            return ClosingError(open.back());
        }
        // Once true it stays true. Names are looked at in the text itself, before the token is
        // consumed.
        reached = reached || code == CYEXPR_RV_FUNCTION || code == CYEXPR_RV_WITH || code == CYEXPR_RV_CLASS ||
                  (code == CYEXPR_OP_VAR && ReachesVariables(m_tk.m_text + m_tk.m_offset, token.length));
        previous = code;
        Consume(token);
    }
    m_tk.m_recorder = scan.saved;
    // The closing "}" is peeked but not consumed, so this offset cuts the text right before it and
    // the body's text has neither brace.
    const int bodyEnd = m_tk.m_offset;
    body->m_text = Cy_XString(m_tk.m_text + bodyStart, bodyEnd - bodyStart);
    body->m_lineBase = m_module->m_lineBase + braceLine;
    body->m_endLine = m_module->m_lineBase + m_tk.m_line;
    // The super state goes along, so that the body of a constructor or method knows which uses of
    // `super` it may make. An error in the body ends the outer compile with the same code.
    if (!m_tk.m_bodiesUnread && (result = body->Compile(nullptr, m_tk.m_superState, 1, false, !reached)))
        return result;

    // A function expression's name is not entered in the module's table; only named statements
    // are. This comes after the body, so a body that fails to compile declares nothing.
    if ((kind == 0 || kind == 2 || kind == 3) && !name.IsEmpty()) {
        if (kind == 2) {
            function->SetFunctionKind(CY_JFUNC_GETTER);
        } else if (kind == 3) {
            function->MoveMainToSetter();
            function->SetFunctionKind(CY_JFUNC_SETTER);
        }
        if (m_module->AddLocalVariable(function.Get(), 0, 0) < 0)
            return CY_E_INTERNAL;
    }
    if (m_tk.m_recorder) {
        const bool declared = kind != 1 && !name.IsEmpty();
        m_tk.m_recorder->OnFunctionBody(function.Get(), bodyStart, braceLine, declared);
    }
    Consume(Peek());
    m_tk.m_terminator = CYEXPR_OP_POPBRACE;
    return 0;
}

int Cy_ScriptCompiler::CompileClass(bool isFinal)
{
    if (m_tk.m_evalMode)
        return CY_E_SCRIPT_CREATE_OBJECT;
    // A recorder hears of the class keyword and of the class's end only.
    QuietRecording quiet(m_tk);
    Token token = Peek();
    if (token.code != CYEXPR_OP_VAR)
        return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
    const Cy_XString className = TokenText(token);
    Consume(token);
    // Its op_pos is filled in at the closing "}" with the place of CYEXPR_RV_CLASS_CREATE, behind
    // the operations for the members.
    const int classOp = Emit(CYEXPR_RV_CLASS, isFinal ? 1 : 0, 0, className);
    token = Peek();
    if (token.code == CYEXPR_RV_EXTENDS) {
        Consume(token);
        token = Peek();
        if (token.code != CYEXPR_OP_VAR)
            return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
        Emit(CYEXPR_RV_EXTENDS, 0, 0, TokenText(token));
        Consume(token);
        token = Peek();
    }
    if (token.code != CYEXPR_OP_BRACE)
        return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
    Consume(token);
    for (;;) {
        token = Peek();
        if (token.code < 0)
            return token.code;
        int access = CYEXPR_ACCESS_PUBLIC;
        if (token.code == CYEXPR_RV_PRIVATE || token.code == CYEXPR_RV_PUBLIC || token.code == CYEXPR_RV_PROTECTED) {
            access = token.code == CYEXPR_RV_PRIVATE     ? CYEXPR_ACCESS_PRIVATE
                     : token.code == CYEXPR_RV_PROTECTED ? CYEXPR_ACCESS_PROTECTED
                                                         : CYEXPR_ACCESS_PUBLIC;
            Consume(token);
            token = Peek();
        }
        if (token.code == CYEXPR_RV_STATIC) {
            access |= CYEXPR_ACCESS_STATIC;
            Consume(token);
            token = Peek();
        }
        int result = 0;
        if (token.code == CYEXPR_RV_FUNCTION) {
            Consume(token);
            token = Peek();
            // The name is peeked and left in place, because CompileFunction reads it again. In
            // `function get x()` only the word `get` is consumed.
            if (token.code != CYEXPR_OP_VAR)
                return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
            const Cy_XString first = TokenText(token);
            int memberOp = CYEXPR_RV_CLASS_FUNC;
            Cy_XString memberName = first;
            if (first == "get" || first == "set") {
                const int saveOffset = m_tk.m_offset;
                const int saveLine = m_tk.m_line;
                Consume(token);
                const Token next = Peek();
                if (next.code == CYEXPR_OP_VAR) {
                    memberOp = first == "get" ? CYEXPR_RV_CLASS_GET : CYEXPR_RV_CLASS_SET;
                    memberName = TokenText(next);
                } else {
                    m_tk.m_offset = saveOffset;
                    m_tk.m_line = saveLine;
                }
            }
            // -1 marks a method and 0 a constructor, the function that bears the class's name. In
            // CompileExpression a constructor may use `super` once and as a call, which turns 0
            // into 1; a method may reach members through it but not call it. Outside a class the
            // state is -2.
            int superState = -1;
            if (memberOp == CYEXPR_RV_CLASS_FUNC && first == className) {
                memberOp = CYEXPR_RV_CLASS_CTOR;
                superState = 0;
            }
            m_tk.m_superState = superState;
            const int before = Count();
            result = CompileFunction(1);
            // Reset before the result is tested, so that code after the member is not compiled as
            // part of it.
            m_tk.m_superState = -2;
            if (result)
                return result;
            if (Count() == before || At(before).code != CYEXPR_RV_FUNCTION)
                return CY_E_SCRIPT_SYNTAX;
            Emit(memberOp, 1, access, memberName);
        } else if (token.code == CYEXPR_RV_VAR || token.code == CYEXPR_RV_CONST) {
            const bool isConst = token.code == CYEXPR_RV_CONST;
            Consume(token);
            token = Peek();
            if (token.code != CYEXPR_OP_VAR)
                return token.code < 0 ? token.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
            const Cy_XString field = TokenText(token);
            if (field == className)
                return CY_E_SCRIPT_ID_IN_USE;
            Consume(token);
            // The line on which the name or its type ended. A field without a value may be ended
            // by a line break, so it is compared with the line of the next token.
            int fieldLine = m_tk.m_line;
            token = Peek();
            if (token.code == CYEXPR_OP_COLON) {
                Consume(token);
                bool empty = false;
                if ((result = CompileType(CYEXPR_OP_SET, empty)))
                    return result;
                if (empty)
                    return CY_E_SCRIPT_TYPE_EXPECTED;
                Emit(CYEXPR_RV_STRICT_TYPE_C, 0, 0, field);
                fieldLine = m_tk.m_line;
                token = Peek();
            }
            if (token.code == CYEXPR_OP_SET) {
                Consume(token);
                const int before = Count();
                if ((result = CompileExpression(0)))
                    return result;
                if (Count() == before)
                    return CY_E_SCRIPT_SYNTAX;
                Emit(isConst ? CYEXPR_RV_CLASS_CONST : CYEXPR_RV_CLASS_VAR, 1, access, field);
                token = Peek();
                if (token.code == CYEXPR_RV_SEMICOL)
                    Consume(token);
            } else if (isConst) {
                return token.code < 0 ? token.code : CY_E_SCRIPT_SYNTAX;
            } else {
                Emit(CYEXPR_RV_CLASS_VAR, 0, access, field);
                if (token.code == CYEXPR_RV_SEMICOL)
                    Consume(token);
                else if (token.code != CYEXPR_OP_POPBRACE && token.code != 0 && m_tk.m_line == fieldLine)
                    return CY_E_SCRIPT_EXPECT_SEMICOLON;
            }
        } else if (token.code == CYEXPR_RV_SEMICOL) {
            Consume(token);
        } else if (token.code == CYEXPR_OP_POPBRACE) {
            Consume(token);
            At(classOp).op_pos = Count();
            Emit(CYEXPR_RV_CLASS_CREATE);
            // The class counts as one piece for a recorder, so recording resumes at its end, and
            // the place of the last token is moved there for the marks that follow.
            m_tk.m_recorder = quiet.saved;
            if (m_tk.m_recorder) {
                m_tk.m_recorder->OnMark(CYEXPR_RV_CLASS_CREATE, m_tk.m_offset, m_tk.m_line);
                m_lastEnd = m_tk.m_offset;
                m_lastLine = m_tk.m_line;
            }
            // A converter removes the class: its name is not declared.
            if (!m_converting && m_module->AddLocalVariable(SharedNameText(className), 8, 1) < 0)
                return CY_E_INTERNAL;
            m_tk.m_terminator = CYEXPR_OP_POPBRACE;
            return 0;
        } else {
            return CY_E_SCRIPT_SYNTAX;
        }
    }
}

int Cy_ScriptCompiler::CompileInclude(Cy_Object* owner)
{
    Token token = Peek();
    if (token.code != CYEXPR_OP_STRING)
        return token.code < 0 ? token.code : CY_E_SCRIPT_STRING_EXPECTED;
    if (m_converting) {
        // The converter writes the include out as a call: it is not read.
        if (LiteralValue(token).ToString().IsEmpty())
            return CY_E_SCRIPT_CANNOT_INCLUDE;
        Consume(token);
        return EndInclude();
    }
    // An include has to come before any other code of the module. Blocks and bodies compile
    // without an owner and are refused by the test that follows, which leaves the top level of a
    // script.
    if (Count() != 0)
        return CY_E_SCRIPT_BAD_INCLUDE;
    if (!owner)
        return CY_E_SCRIPT_CANNOT_INCLUDE;
    const Cy_XString file = LiteralValue(token).ToString();
    if (file.IsEmpty())
        return CY_E_SCRIPT_CANNOT_INCLUDE;
    Consume(token);
    Cy_ScriptModule* const self = m_module;
    // The module's own name, or a file it has already included, is passed over without an error;
    // what remains is to check the end of the statement.
    if (!(file == self->m_name) && !self->IsIncluded(file)) {
        // A module that (indirectly) includes itself would compile for ever:
        // refuse a cycle and bound the chain.
        int depth = 0;
        // Walks up through the modules being compiled. If a includes b and b includes a, then
        // while b is compiled the walk meets a and refuses. The count bounds chains in which no
        // name repeats.
        for (const Cy_ScriptModule* up = self->m_including; up; up = up->m_including) {
            if (up->m_name == file || ++depth >= kMaxIncludeDepth)
                return CY_E_SCRIPT_CANNOT_INCLUDE;
        }
        // The owner is asked first, then the global object if that is another one. The answer may
        // be a module ready for use or the text of the file, which is compiled here.
        const Cy_Variant args[2] = {Cy_Variant(file), Cy_Variant(self->m_name)};
        Cy_Variant found;
        int32_t called = owner->CallMethod(Cy_XString("includeScript"), args, 2, found);
        if (called != 0) {
            Cy_Object* global = owner->GetGlobalObject();
            if (global && global != owner) {
                found = Cy_Variant();
                called = global->CallMethod(Cy_XString("includeScript"), args, 2, found);
            }
        }
        if (called != 0)
            return CY_E_SCRIPT_CANNOT_INCLUDE;
        if (Cy_Object* object = found.ToObject()) {
            if (!object->IsInstanceOf(Cy_ScriptModule::_TypeCode()))
                return CY_E_SCRIPT_INCLUDED_FAILED;
            self->m_included.emplace_back(static_cast<Cy_ScriptModule*>(object));
        } else {
            Cy_ObjectPtrT<Cy_ScriptModule> included(new Cy_ScriptModule);
            if (!included.Get())
                return CY_E_INTERNAL;
            const Cy_XString text = found.ToString();
            included->SetScriptInfo(file, text.GetString(), text.GetLength(), 0, self->m_scriptType);
            // Linked before the text is parsed, since includes inside it walk this chain. The
            // module joins m_included only after it compiled.
            included->m_including = self;
            if (included->ParseScript(owner) != 0)
                return CY_E_SCRIPT_INCLUDED_FAILED;
            self->m_included.push_back(included);
        }
    }
    return EndInclude();
}

int Cy_ScriptCompiler::EndInclude()
{
    const int line = m_tk.m_line;
    const Token token = Peek();
    if (token.code == CYEXPR_RV_SEMICOL)
        Consume(token);
    else if (token.code < 0)
        return token.code;
    else if (token.code != 0 && m_tk.m_line == line)
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    return 0;
}

// --- expressions -----------------------------------------------------------------------

int Cy_ScriptCompiler::CompileExpressionList()
{
    const int start = Count();
    int result = CompileExpression(0);
    if (result)
        return result;
    bool comma = false;
    int exprStart = start;
    while (m_tk.m_terminator == CYEXPR_RV_COMMA) {
        if (Count() == exprStart)
            return CY_E_SCRIPT_SYNTAX;
        DiscardValue();
        Consume(Peek());
        comma = true;
        exprStart = Count();
        if ((result = CompileExpression(0)))
            return result;
        if (Count() == exprStart)
            return CY_E_SCRIPT_SYNTAX;
    }
    if (m_tk.m_terminator != CYEXPR_OP_COLON)
        return 0;
    if (comma)
        return CY_E_SCRIPT_SYNTAX;
    // The colon may belong to a `case`, so it stays in the terminator for the caller to judge.
    if (!m_tk.m_blocks.empty() && m_tk.m_blocks.back().statement == CYEXPR_RV_SWITCH)
        return 0;
    // A lone name before a colon is a label. Its operation is taken back, which leaves the count
    // at start, so in `a: b: while (x)` the second label finds the same place and both are kept
    // for the loop. A label already carried by an enclosing statement is refused.
    if (Count() == start + 1 && At(start).code == CYEXPR_OP_VAR) {
        const Cy_XString label = At(start).op_val.ToString();
        for (const Cy_BlockRecord& block : m_tk.m_blocks)
            if (std::find(block.labels.begin(), block.labels.end(), label) != block.labels.end())
                return CY_E_SCRIPT_LABEL_REDEFINED;
        if (m_tk.m_labelPos != start)
            m_tk.m_pendingLabels.clear();
        m_tk.m_labelPos = start;
        m_tk.m_pendingLabels.push_back(label);
        Ops().SetCount(start);
        return 0;
    }
    return CY_E_SCRIPT_SYNTAX;
}

int Cy_ScriptCompiler::CompileName(const Token& token, int mode)
{
    const Cy_XString name = TokenText(token);
    // Searched from the newest name back, so an inner block variable hides an outer one of the
    // same name. Then come the module's locals, `arguments`, and names the mode asks to declare;
    // what is left becomes a search by name at run time.
    for (int slot = int(m_tk.m_blockNames.size()) - 1; slot >= 0; --slot)
        if (m_tk.m_blockNames[size_t(slot)] == name) {
            ConsumeAs(token, CYEXPR_OP_BLOCKVAR);
            Emit(CYEXPR_OP_BLOCKVAR, 0, slot, name);
            return 0;
        }
    const int local = m_module->GetLocalVariables().IndexOf(name);
    if (local >= 0) {
        ConsumeAs(token, CYEXPR_OP_LOCALVAR);
        Emit(CYEXPR_OP_LOCALVAR, 0, local, name);
        return 0;
    }
    // Tested after the variables, so a script that declares its own `arguments` gets that one.
    if (name == "arguments") {
        ConsumeAs(token, CYEXPR_OP_ARGUMENTS);
        m_tk.m_usesArguments = 1;
        Emit(CYEXPR_OP_ARGUMENTS, 0, 0, name);
        return 0;
    }
    Consume(token);
    // The low two bits tell the kind, 1 for `var` and 2 for `let`, while bit 4 marks an element
    // inside a pattern: 5 & 3 is 1 again.
    if (mode > 0 && (mode & 3) == 1) {
        const int index = DeclareVariable(name, !m_tk.m_evalMode);
        if (index < 0)
            return CY_E_INTERNAL;
        Emit(CYEXPR_OP_LOCALVAR, 0, index, name);
        return 0;
    }
    if (mode > 0 && (mode & 3) == 2) {
        const int slot = int(m_tk.m_blockNames.size());
        m_tk.m_blockNames.push_back(name);
        Emit(CYEXPR_RV_LET, 0, slot, name);
        Emit(CYEXPR_OP_BLOCKVAR, 0, slot, name);
        return 0;
    }
    if (name == "eval")
        m_tk.m_usesEval = 1;
    Emit(CYEXPR_OP_VAR, 0, 0, name);
    return 0;
}

// "(" after a callee: the arguments and the call.
int Cy_ScriptCompiler::CompileCallArguments()
{
    Cy_ExprOp* last = Count() > 0 ? &At(Count() - 1) : nullptr;
    // Where the callee's own operations end.
    const int calleeAt = Count() - 1;
    // A name or member takes the callee flag in its own operation. Any other callee is followed by
    // the separate operation.
    if (last && (last->code == CYEXPR_OP_VAR || last->code == CYEXPR_OP_PROPERTY))
        last->op_idx = CYEXPR_IDX_CALLEE;
    else
        Emit(CYEXPR_RV_MAKEDELAY);
    Consume(Peek());
    int count = 0;
    // Where each argument's operations start.
    std::vector<int> starts;
    for (;;) {
        const int before = Count();
        starts.push_back(before);
        const int result = CompileExpression(0);
        if (result)
            return result;
        const bool empty = Count() == before;
        const int term = m_tk.m_terminator;
        // Empty arguments are refused on both sides of a comma, so `f(, a)` and `f(a, )` are
        // errors while `f()` has a count of 0.
        if (term == CYEXPR_RV_COMMA) {
            if (empty)
                return CY_E_SCRIPT_SYNTAX;
            ++count;
            Consume(Peek());
            continue;
        }
        if (term == CYEXPR_MASK_SS_POP) {
            if (!empty)
                ++count;
            else if (count > 0)
                return CY_E_SCRIPT_SYNTAX;
            Consume(Peek());
            break;
        }
        return CY_E_SCRIPT_EXPECT_COMMA_RPAREN;
    }
    // An argument whose entry may still refer to its place is read before
    // the arguments after it run, where one of them may change that place;
    // from the last, so the starts before an insertion stay where they are.
    for (int k = count - 2; k >= 0 && !m_outOfMemory; --k) {
        const int next = starts[size_t(k) + 1];
        if (MayLeaveReference(At(next - 1).code) && LaterMayChange(next, next))
            InsertAt(next, CYEXPR_RV_PRI_JUMP, 0, next + 1);
    }
    if (count > 0 && !m_outOfMemory)
        ReadCalleeFirst(calleeAt, starts.front());
    Emit(CYEXPR_OP_FUNCCALL, 0, count);
    return 0;
}

void Cy_ScriptCompiler::ReadCalleeFirst(int calleeAt, int argsStart)
{
    if (calleeAt < 0)
        return;
    // A name's entry refers to the name's place until the call reads it.
    // The name's own operation (a global or closed-over name) or the mark
    // after it (a local) has the entry take the function the place holds
    // at once, keeping the object it was found on as the call's `this`.
    const Cy_ExprOp& callee = At(calleeAt);
    const bool marked = callee.code == CYEXPR_OP_LOCALVAR || callee.code == CYEXPR_OP_BLOCKVAR;
    if (!marked && callee.code != CYEXPR_OP_VAR)
        return;
    // eval keeps the road by which it reads the caller's scope.
    if (callee.op_val.GetTag() == CY_VT_STRING && callee.op_val.ToString() == "eval")
        return;
    // In `f(f = g)` the argument stores to f, so the flag is set and the call uses the function f
    // held before. Arguments that merely read leave the callee as it is.
    if (!LaterMayChange(calleeAt + 1, argsStart, calleeAt))
        return;
    // For a local the operation behind it is the CYEXPR_RV_MAKEDELAY from CompileCallArguments.
    // The bit is or'ed in, so a callee flag already there stays.
    Cy_ExprOp& reads = marked ? At(calleeAt + 1) : At(calleeAt);
    reads.op_idx = int16_t(reads.op_idx | CYEXPR_IDX_READ_CALLEE);
}

// "[" after a value: one or more index expressions.
int Cy_ScriptCompiler::CompileIndex(int prev)
{
    // A member name counts as CYEXPR_OP_VAR here, because CompileExpression stores that code after
    // a dot, so `a.b[0]` passes. A string or number literal cannot be indexed directly.
    const bool indexable = prev == CYEXPR_OP_VAR || IsClosingBracket(prev) || prev == CYEXPR_OP_THIS ||
                           prev == CYEXPR_OP_SUPER;
    if (!indexable)
        return CY_E_SCRIPT_SYNTAX;
    Consume(Peek());
    const int first = Count();
    int count = 0;
    for (;;) {
        const int before = Count();
        const int result = CompileExpression(0);
        if (result)
            return result;
        if (Count() == before)
            return CY_E_SCRIPT_SYNTAX;
        ++count;
        const int term = m_tk.m_terminator;
        if (term == CYEXPR_RV_COMMA) {
            Consume(Peek());
            continue;
        }
        if (term != CYEXPR_OP_POPBRACKET)
            return CY_E_SCRIPT_EXPECT_RBRACKET;
        Consume(Peek());
        break;
    }
    Cy_ExprOp& last = At(Count() - 1);
    // A single literal index is folded into one operation: in `a[3]` the number itself becomes the
    // index operation and keeps 3 as its value. `a[i, j]` emits an operation with the count 2
    // behind both index values.
    if (count == 1 && Count() == first + 1 && (last.code == CYEXPR_OP_NUMBER || last.code == CYEXPR_OP_STRING)) {
        last.code = CYEXPR_OP_ARRAYIDX;
        last.op_idx = CYEXPR_IDX_LITERAL_INDEX;
        last.op_pos = 1;
    } else {
        Emit(CYEXPR_OP_ARRAYIDX, 0, count);
    }
    return 0;
}

int Cy_ScriptCompiler::CompileArrayLiteral(int mode, bool& complete)
{
    Consume(Peek());
    // Mode 1 turns into 5 for the elements. They still declare names, but a pattern nested in this
    // one is not taken for the outermost, so it does not end the whole expression.
    const int elementMode = mode > 0 ? (mode | 4) : 0;
    int index = 0;
    int elements = 0;
    for (;;) {
        const int before = Count();
        const int result = CompileExpression(elementMode);
        if (result)
            return result;
        const bool produced = Count() > before;
        const int term = m_tk.m_terminator;
        // `[]` has no elements at all. After a comma an empty place does count: `[1,,3]` has three
        // elements, the second marked with 0, and `[1,]` has two.
        if (term == CYEXPR_OP_POPBRACKET && !produced && index == 0) {
            Consume(Peek());
            break;
        }
        Emit(CYEXPR_OP_ARRAYATOM, index, produced ? 1 : 0);
        if (term == CYEXPR_RV_COMMA) {
            Consume(Peek());
            ++index;
            continue;
        }
        if (term != CYEXPR_OP_POPBRACKET)
            return CY_E_SCRIPT_EXPECT_COMMA_RBRACKET;
        Consume(Peek());
        elements = index + 1;
        break;
    }
    Emit(CYEXPR_OP_ARRAY_NEW, elements);
    // True for the outermost pattern of a declaration alone, whose mode is 1 or 2; it makes
    // CompileExpression return at the "]".
    complete = mode >= 1 && mode <= 3;
    return 0;
}

int Cy_ScriptCompiler::CompileObjectLiteral()
{
    Mark(CYEXPR_OP_OBJ_NEW, m_tk.m_offset, m_tk.m_line);
    Consume(Peek());
    int entries = 0;
    for (;;) {
        Token key = Peek();
        // An entry is checked for its end twice, here and after its value, so both `{}` and a
        // comma before the "}" are accepted.
        if (key.code < 0)
            return key.code;
        if (key.code == CYEXPR_OP_POPBRACE) {
            Consume(key);
            break;
        }
        int result = 0;
        bool done = false;
        int entryCode = 0;
        Cy_Variant keyValue;
        if (key.code == CYEXPR_OP_VAR) {
            const Cy_XString name = TokenText(key);
            // What follows the word decides: a name makes it an accessor, a "(" a function entry
            // with the word as its key, and otherwise it is an ordinary key. In the last two cases
            // position and records go back to the word.
            if (name == "get" || name == "set") {
                const int saveOffset = m_tk.m_offset;
                const int saveLine = m_tk.m_line;
                const int mark = RecordMark();
                Consume(key);
                const Token next = Peek();
                if (next.code == CYEXPR_OP_VAR) {
                    const Cy_XString property = TokenText(next);
                    // next was peeked and not consumed, so CompileFunction reads the property's
                    // name as the function's own.
                    if ((result = CompileFunction(1)))
                        return result;
                    Emit(name == "get" ? CYEXPR_OP_PROP_GET : CYEXPR_OP_PROP_SET, entries, 0, property);
                    done = true;
                } else if (next.code == CYEXPR_OP_PAREN) {
                    m_tk.m_offset = saveOffset;
                    m_tk.m_line = saveLine;
                    DropRecordsTo(mark);
                    if ((result = CompileFunction(1)))
                        return result;
                    Emit(CYEXPR_OP_PROP_VAR, entries, 0, name);
                    done = true;
                } else {
                    m_tk.m_offset = saveOffset;
                    m_tk.m_line = saveLine;
                    DropRecordsTo(mark);
                }
            }
            entryCode = CYEXPR_OP_PROP_VAR;
            keyValue = name;
        } else if (key.code == CYEXPR_OP_STRING) {
            entryCode = CYEXPR_OP_PROP_STR;
            keyValue = LiteralValue(key);
        } else if (key.code == CYEXPR_OP_NUMBER && key.length > 0) {
            entryCode = CYEXPR_OP_PROP_NUM;
            // A number used as key is kept as the text the script wrote, not as the parsed value.
            keyValue = TokenText(key);
        } else {
            return CY_E_SCRIPT_EXPECT_IDSTRNUM;
        }
        if (!done) {
            Consume(key);
            const Token colon = Peek();
            if (colon.code != CYEXPR_OP_COLON)
                return colon.code < 0 ? colon.code : CY_E_SCRIPT_EXPECT_COLON;
            Consume(colon);
            const int before = Count();
            if ((result = CompileExpression(0)))
                return result;
            if (Count() == before)
                return CY_E_SCRIPT_SYNTAX;
            Emit(entryCode, entries, 0, keyValue);
        }
        ++entries;
        const Token next = Peek();
        if (next.code == CYEXPR_RV_COMMA) {
            Consume(next);
            continue;
        }
        if (next.code == CYEXPR_OP_POPBRACE) {
            Consume(next);
            break;
        }
        return next.code < 0 ? next.code : CY_E_SCRIPT_EXPECT_RBRACE;
    }
    Emit(CYEXPR_OP_OBJ_NEW, entries);
    return 0;
}

// After "?": the two branches, with their jumps, and the QUESTION operation.
int Cy_ScriptCompiler::CompileConditional()
{
    // A placeholder, as the target is not known yet. For `c ? x : y` the list becomes: 0 c, 1 jump
    // if false to 4, 2 x, 3 jump to 5, 4 y, 5 CYEXPR_OP_QUESTION with op_pos 3.
    const int toElse = Emit(0);
    int before = Count();
    int result = CompileExpression(0);
    if (result)
        return result;
    if (Count() == before)
        return CY_E_SCRIPT_SYNTAX;
    if (m_tk.m_terminator != CYEXPR_OP_COLON)
        return CY_E_SCRIPT_EXPECT_COLON;
    Consume(Peek());
    Cy_ExprOp& branch = At(toElse);
    branch.code = CYEXPR_RV_JUMPZ;
    branch.op_idx = 1;
    branch.op_pos = Count() + 1;
    const int toEnd = Emit(0);
    before = Count();
    // The else branch takes in the rest of the expression, weaker operators and further
    // conditionals included: in `a ? b : c ? d : e` the second conditional lies wholly inside the
    // first one's else.
    if ((result = CompileExpression(0)))
        return result;
    if (Count() == before)
        return CY_E_SCRIPT_SYNTAX;
    Cy_ExprOp& leave = At(toEnd);
    leave.code = CYEXPR_RV_JUMP;
    leave.op_pos = Count();
    Emit(CYEXPR_OP_QUESTION, 0, toEnd);
    return 0;
}

int Cy_ScriptCompiler::CompileExpression(int mode)
{
    // Operands are emitted as they come, while operators wait on a small stack until one that
    // binds no tighter arrives. `a + b * c` gives a, b, c, `*`, `+`. mode 0 is a plain expression,
    // a positive mode declares the names of a pattern, and a negative one names the code to stop
    // at. The token that ends it stays unread in the tokenizer and its code goes to the
    // terminator.
    NestingGuard guard;
    if (!guard.ok)
        return CY_E_SCRIPT_SYNTAX;

    // count is the length of the list when the operator was pushed: the start of its right
    // operand, or for `&&`, `||` and assignments the place of the jump or mark emitted right
    // behind the push.
    struct Pending {
        int code;
        int count;
    };
    Pending stack[kOperatorStack];
    int depth = 0;
    int prev = 0;
    // Whether an operand is expected next. This decides between sign and subtraction, group and
    // call, array and index, division and regular expression.
    auto operandPosition = [&] { return prev == 0 || CyExprOpClass(prev) == CYEXPR_CLASS_OPERATOR; };

    // Emits waiting operators at least as strong as minimum, newest first. Equal strength is
    // emitted too, so `a - b - c` subtracts from left to right. Those of strength 1 wait for the
    // closing reduce(-1), which empties the stack from the right.
    auto reduce = [&](int minimum) {
        while (depth > 0) {
            const Pending top = stack[depth - 1];
            const int strength = CyExprOpStrength(top.code);
            if ((strength == 1 && minimum >= 0) || strength < minimum)
                break;
            --depth;
            Cy_ExprOp* last = Count() > 0 ? &At(Count() - 1) : nullptr;
            const int group = CyExprOpGroup(top.code);
            // With a literal as right operand the two operations merge: `a + 1` is a followed by
            // an addition that holds 1 in op_val. There is no right-hand code left that could
            // change the left operand, so ReadLeftFirst is not asked.
            if (group >= CYEXPR_GROUP_COMPARE && group <= CYEXPR_GROUP_ASSIGN && last && IsLiteralCode(last->code)) {
                last->code = uint16_t(top.code);
                last->op_idx = CYEXPR_IDX_IMMEDIATE;
                last->op_pos = 0;
            } else {
                if (top.code == CYEXPR_OP_DELETE && last) {
                    Cy_ExprOp* target = last;
                    if (last->code == CYEXPR_OP_QUESTION)
                        target = &At(last->op_pos);
                    // `delete` needs the place and not its value, so the operand is rewritten as
                    // an index operation with the delete flag. The name in op_val serves as the
                    // literal index, and a bare name gets a flag of its own.
                    if (target->code == CYEXPR_OP_VAR) {
                        target->code = CYEXPR_OP_ARRAYIDX;
                        target->op_idx = int16_t(target->op_idx | CYEXPR_IDX_LITERAL_INDEX | CYEXPR_IDX_DELETE |
                                                 CYEXPR_IDX_DELETE_NAME);
                    } else if (target->code == CYEXPR_OP_PROPERTY) {
                        target->code = CYEXPR_OP_ARRAYIDX;
                        target->op_idx = int16_t(target->op_idx | CYEXPR_IDX_LITERAL_INDEX | CYEXPR_IDX_DELETE);
                    } else if (target->code == CYEXPR_OP_ARRAYIDX) {
                        target->op_idx = int16_t(target->op_idx | CYEXPR_IDX_DELETE);
                    }
                }
                // CompileConditional has already emitted the operation for "?"; here its entry
                // just leaves the stack.
                if (top.code != CYEXPR_OP_QUESTION) {
                    const bool readFirst = ReadLeftFirst(top.code, top.count);
                    Emit(top.code, readFirst ? CYEXPR_IDX_READ_FIRST : 0);
                }
            }
            // Fills in the short-circuit jump. For `a && b` the list is 0 a, 1 jump, 2 b, 3 `&&`,
            // and the jump at 1 is set to 4, behind the operator.
            if (top.code == CYEXPR_OP_AND || top.code == CYEXPR_OP_OR)
                At(top.count).op_pos = Count();
        }
    };
    auto push = [&](int code) {
        // One level can hold 16 waiting operators; the next one is a syntax error. A bracket
        // starts a new level with a stack of its own.
        if (depth >= kOperatorStack)
            return false;
        stack[depth++] = Pending{code, Count()};
        return true;
    };
    // A token that can only start an operand, met after an operand: a line
    // break ends the expression, anything else is a missing ";".
    int endCode = 0;
    for (;;) {
        const int lineBefore = m_tk.m_line;
        const Token token = Peek();
        if (token.code < 0)
            return token.code;
        if (token.code == 0) {
            endCode = 0;
            break;
        }
        const int code = token.code;
        // A type stops before its "=" or "{" even when it is still empty.
        if (mode < 0 && code == -mode && prev == 0) {
            endCode = code;
            break;
        }
        const bool newLine = m_tk.m_line > lineBefore;
        const bool atOperand = operandPosition();
        auto operandAfterOperand = [&]() { return newLine ? 0 : CY_E_SCRIPT_EXPECT_SEMICOLON; };
        int result = 0;

        if (IsLiteralCode(code) || code == CYEXPR_OP_VAR || code == CYEXPR_OP_THIS || code == CYEXPR_OP_SUPER ||
            code == CYEXPR_RV_FUNCTION || IsTypeWord(code)) {
            // `a b` on one line lacks a ";", while on two lines the second name starts a new
            // statement and stays unread.
            if (!atOperand) {
                if ((result = operandAfterOperand()))
                    return result;
                endCode = code;
                break;
            }
            if (IsLiteralCode(code)) {
                Emit(code, 0, 0, LiteralValue(token));
                Consume(token);
            } else if (code == CYEXPR_OP_VAR) {
                if ((result = CompileName(token, mode)))
                    return result;
            } else if (code == CYEXPR_OP_THIS) {
                Emit(CYEXPR_OP_THIS);
                Consume(token);
            } else if (code == CYEXPR_OP_SUPER) {
                // State 1 means that the constructor has used its one `super` already.
                if (m_tk.m_superState == 1)
                    return CY_E_SCRIPT_BASE_CTOR_CALL;
                if (m_tk.m_superState == 0)
                    m_tk.m_superState = 1;
                Emit(CYEXPR_OP_SUPER);
                Consume(token);
            } else if (code == CYEXPR_RV_FUNCTION) {
                Consume(token);
                if ((result = CompileFunction(1)))
                    return result;
                // A function counts like a closed bracket, so a call can follow its body directly,
                // as in `function() {}()`.
                prev = CYEXPR_OP_POPBRACE;
                continue;
            } else {
                Emit(code, 0, 0, TokenText(token));
                Consume(token);
            }
            prev = code;
            continue;
        }
        if (code == CYEXPR_OP_VOID && mode == -CYEXPR_OP_BRACE && prev == 0) {
            Consume(token);
            endCode = CYEXPR_RV_VOID;
            break;
        }
        if (code == CYEXPR_OP_PAREN) {
            if (atOperand) {
                Consume(token);
                const int before = Count();
                // A group holds a single expression: `(a, b)` stops at the comma and is a syntax
                // error, as is an empty pair.
                result = CompileExpression(0);
                if (result || Count() == before || m_tk.m_terminator != CYEXPR_MASK_SS_POP)
                    return CY_E_SCRIPT_SYNTAX;
                Consume(Peek());
            } else {
                if (prev == CYEXPR_OP_SUPER && m_tk.m_superState < 0)
                    return CY_E_SCRIPT_BAD_SUPER;
                if ((result = CompileCallArguments()))
                    return result;
                // These were the arguments of a pending `new`: it is made now,
                // so that a member, index or call after them applies to the
                // new object (new P(1).x), not to the constructor.
                if (depth > 0 && stack[depth - 1].code == CYEXPR_OP_NEW) {
                    --depth;
                    Emit(CYEXPR_OP_NEW);
                }
            }
            prev = CYEXPR_MASK_SS_POP;
            continue;
        }
        if (code == CYEXPR_OP_BRACKET) {
            if (atOperand) {
                bool complete = false;
                if ((result = CompileArrayLiteral(mode, complete)))
                    return result;
                prev = CYEXPR_OP_POPBRACKET;
                // The declaration continues with "=", which must be read by CompileDeclarations.
                // Going on here would make an assignment operator of it.
                if (complete) {
                    reduce(-1);
                    m_tk.m_terminator = CYEXPR_OP_POPBRACKET;
                    return 0;
                }
            } else {
                if ((result = CompileIndex(prev)))
                    return result;
                prev = CYEXPR_OP_POPBRACKET;
            }
            continue;
        }
        if (code == CYEXPR_OP_BRACE) {
            if (!atOperand && mode == -CYEXPR_OP_BRACE) {
                endCode = code;
                break;
            }
            if (!atOperand && !IsClosingBracket(prev))
                return CY_E_SCRIPT_EXPECT_SEMICOLON;
            if ((result = CompileObjectLiteral()))
                return result;
            prev = CYEXPR_OP_POPBRACE;
            continue;
        }
        if (IsClosingBracket(code) || code == CYEXPR_RV_COMMA || code == CYEXPR_RV_SEMICOL ||
            code == CYEXPR_OP_COLON) {
            endCode = code;
            break;
        }
        if (CyExprOpClass(code) == CYEXPR_CLASS_OPERATOR) {
            if (atOperand) {
                int prefix = 0;
                switch (code) {
                case CYEXPR_OP_NOT:
                case CYEXPR_OP_BNOT:
                case CYEXPR_OP_TYPEOF:
                case CYEXPR_OP_NEW:
                case CYEXPR_OP_DELETE:
                case CYEXPR_OP_VOID:
                case CYEXPR_OP_SININC:
                case CYEXPR_OP_SINDEC:
                    prefix = code;
                    break;
                case CYEXPR_OP_ADD:
                    prefix = CYEXPR_OP_SINPOS;
                    break;
                case CYEXPR_OP_MIN:
                    prefix = CYEXPR_OP_SINNEG;
                    break;
                case CYEXPR_OP_DIV:
                case CYEXPR_OP_DIVSET: {
                    const int length =
                        Cy_ParseUtil::FindRegExpEnd(m_tk.m_text + m_tk.m_offset, m_tk.m_length - m_tk.m_offset);
                    // The token's length covers just the slash or `/=`, so the literal is
                    // measured, recorded and stepped over by hand instead of through Consume.
                    if (length < 0)
                        return CY_E_SCRIPT_REGEXP_SYNTAX;
                    Emit(CYEXPR_OP_REGEXP, 0, 0, EngineText(m_tk.m_text + m_tk.m_offset, length));
                    if (m_tk.m_recorder)
                        Record(CYEXPR_OP_REGEXP, length);
                    m_tk.m_offset += length;
                    prev = CYEXPR_OP_REGEXP;
                    continue;
                }
                default:
                    return CY_E_SCRIPT_SYNTAX;
                }
                // Prefix operators bind to the operand that follows, so one
                // prefix after another waits for it too ("- -x", "!~x").
                if (!push(prefix))
                    return CY_E_SCRIPT_SYNTAX;
                Consume(token);
                prev = prefix;
                continue;
            }
            // The tokenizer has one code for `++` before and after an operand; behind one it
            // becomes the suffix form. A line break in between makes no difference.
            int op = code;
            if (code == CYEXPR_OP_SININC)
                op = CYEXPR_OP_SININC2;
            else if (code == CYEXPR_OP_SINDEC)
                op = CYEXPR_OP_SINDEC2;
            reduce(CyExprOpStrength(op));
            // Tested after the reduce, so the operators of the part before the stop word are not
            // left behind by it.
            if (mode < 0 && mode == -code) {
                endCode = code;
                break;
            }
            if (op == CYEXPR_OP_SININC2 || op == CYEXPR_OP_SINDEC2) {
                if (!push(op))
                    return CY_E_SCRIPT_SYNTAX;
                Consume(token);
                // prev keeps the operand before the suffix, so what follows is still read as
                // coming after an operand.
                continue;
            }
            if (op == CYEXPR_OP_DOT) {
                if (prev == CYEXPR_OP_SUPER && m_tk.m_superState >= 0)
                    return CY_E_SCRIPT_BAD_SUPER;
                Consume(token);
                const Token member = Peek();
                if (member.code != CYEXPR_OP_VAR)
                    return member.code < 0 ? member.code : CY_E_SCRIPT_EXPECT_IDENTIFIER;
                const Cy_XString name = TokenText(member);
                // `eval` as a member name is refused whatever the object is, so the function
                // cannot be reached through another road than its plain name.
                if (name == "eval")
                    return CY_E_SCRIPT_EVAL_ALIAS;
                ConsumeAs(member, CYEXPR_OP_PROPERTY);
                Emit(CYEXPR_OP_PROPERTY, 0, 0, name);
                // From here on the member is treated like a name: it can be called, indexed or
                // followed by another dot.
                prev = CYEXPR_OP_VAR;
                continue;
            }
            if (op == CYEXPR_OP_COLON) {
                endCode = code;
                break;
            }
            if (IsAssignment(op)) {
                if (prev == CYEXPR_OP_THIS)
                    return CY_E_SCRIPT_ASSIGN_THIS;
                if (prev == CYEXPR_OP_SUPER)
                    return CY_E_INVALID_ASSIGNMENT;
            }
            if (op == CYEXPR_OP_QUESTION) {
                if (!push(op))
                    return CY_E_SCRIPT_SYNTAX;
                Consume(token);
                if ((result = CompileConditional()))
                    return result;
                prev = CYEXPR_MASK_SS_POP;
                continue;
            }
            if (!push(op))
                return CY_E_SCRIPT_SYNTAX;
            Consume(token);
            // The jump or mark follows the push directly, so the pushed count is its index; reduce
            // and ReadLeftFirst both rely on that.
            if (op == CYEXPR_OP_AND)
                Emit(CYEXPR_RV_JUMPZ, 0);
            else if (op == CYEXPR_OP_OR)
                Emit(CYEXPR_RV_JUMPNZ, 0);
            else if (IsAssignment(op))
                Emit(CYEXPR_RV_SET_MARK);
            prev = op;
            continue;
        }
        // Any other reserved word: it ends an empty expression, or one that a
        // line break ended; otherwise a ";" is missing.
        if (prev == 0 || (!atOperand && newLine)) {
            endCode = code;
            break;
        }
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    }
    // An operator came last, as in `a +`, and its operand is absent. This is tested before the
    // reduce, which would emit it regardless.
    if (prev != 0 && CyExprOpClass(prev) == CYEXPR_CLASS_OPERATOR)
        return CY_E_SCRIPT_SYNTAX;
    reduce(-1);
    m_tk.m_terminator = endCode;
    return m_outOfMemory ? CY_E_INTERNAL : 0;
}
