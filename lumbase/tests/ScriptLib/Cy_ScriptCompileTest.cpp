// The script front end: tokenizer, operation list, expression and statement
// compilers, declarations, the module's compile entry and the module context.
#include "lumbase/error/Cy_LastError.h"
#include "Cy_ScriptTestHost.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumbase/ScriptLib/Cy_ScriptTokenRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Gives the short name that the expected texts in the tests use for an operation code. A code
// without an entry is still rendered, as four hex digits, so a new operation shows up in a failing
// comparison before it is named here. VAR and RV_VAR are different operations: the first reads a
// name, the second stands where a declaration stores its value.
const std::map<int, const char*>& OpNames()
{
    // The map is built at the first call and lives to the end of the process, so the returned
    // reference and the iterators taken from it stay valid between calls.
    static const std::map<int, const char*> names = {
        {CYEXPR_OP_TRUE, "TRUE"}, {CYEXPR_OP_NULL, "NULL"}, {CYEXPR_OP_STRING, "STRING"},
        {CYEXPR_OP_NUMBER, "NUMBER"}, {CYEXPR_OP_REGEXP, "REGEXP"}, {CYEXPR_OP_VAR, "VAR"},
        {CYEXPR_OP_LOCALVAR, "LOCALVAR"}, {CYEXPR_OP_BLOCKVAR, "BLOCKVAR"}, {CYEXPR_OP_FUNCCALL, "FUNCCALL"},
        {CYEXPR_OP_PROPERTY, "PROPERTY"}, {CYEXPR_OP_ARRAYATOM, "ARRAYATOM"}, {CYEXPR_OP_ARRAYIDX, "ARRAYIDX"},
        {CYEXPR_OP_PROP_VAR, "PROP_VAR"}, {CYEXPR_OP_PROP_GET, "PROP_GET"}, {CYEXPR_OP_THIS, "THIS"},
        {CYEXPR_OP_ARGUMENTS, "ARGUMENTS"}, {CYEXPR_OP_ARRAY_NEW, "ARRAY_NEW"}, {CYEXPR_OP_OBJ_NEW, "OBJ_NEW"},
        {CYEXPR_OP_POPBRACE, "POPBRACE"}, {CYEXPR_OP_OR, "OR"}, {CYEXPR_OP_AND, "AND"}, {CYEXPR_OP_NOT, "NOT"},
        {CYEXPR_OP_EQ, "EQ"}, {CYEXPR_OP_LT, "LT"}, {CYEXPR_OP_NTEQ, "NTEQ"}, {CYEXPR_OP_ADD, "ADD"},
        {CYEXPR_OP_MIN, "MIN"}, {CYEXPR_OP_MUL, "MUL"}, {CYEXPR_OP_BNOT, "BNOT"}, {CYEXPR_OP_SET, "SET"},
        {CYEXPR_OP_ADDSET, "ADDSET"}, {CYEXPR_OP_QUESTION, "QUESTION"}, {CYEXPR_OP_TYPEOF, "TYPEOF"},
        {CYEXPR_OP_NEW, "NEW"}, {CYEXPR_OP_DELETE, "DELETE"}, {CYEXPR_OP_SINNEG, "SINNEG"},
        {CYEXPR_OP_SININC2, "SININC2"}, {CYEXPR_RV_THROW, "THROW"}, {CYEXPR_RV_FUNCTION, "FUNCTION"},
        {CYEXPR_RV_FORIN, "FORIN"}, {CYEXPR_RV_SWITCH, "SWITCH"}, {CYEXPR_RV_RETURN, "RETURN"},
        {CYEXPR_RV_VAR, "RV_VAR"}, {CYEXPR_RV_LET, "RV_LET"}, {CYEXPR_RV_CONST, "RV_CONST"},
        {CYEXPR_RV_TRY, "TRY"}, {CYEXPR_RV_CATCH, "CATCH"}, {CYEXPR_RV_FINALLY, "FINALLY"},
        {CYEXPR_RV_TRYEND, "TRYEND"}, {CYEXPR_RV_JUMP, "JUMP"}, {CYEXPR_RV_JUMPZ, "JUMPZ"},
        {CYEXPR_RV_JUMPNZ, "JUMPNZ"}, {CYEXPR_RV_STACKPOP, "STACKPOP"},
        {CYEXPR_RV_STACKCOPY, "STACKCOPY"}, {CYEXPR_RV_PRI_JUMP, "PRI_JUMP"}, {CYEXPR_RV_MAKEDELAY, "MAKEDELAY"},
        {CYEXPR_RV_SET_MARK, "SET_MARK"}, {CYEXPR_RV_CLASS, "CLASS"}, {CYEXPR_RV_CLASS_VAR, "CLASS_VAR"},
        {CYEXPR_RV_CLASS_CREATE, "CLASS_CREATE"}, {CYEXPR_RV_CLASS_FUNC, "CLASS_FUNC"},
        {CYEXPR_RV_CLASS_CTOR, "CLASS_CTOR"}, {CYEXPR_RV_STRICT_TYPE_V, "TYPE_V"}, {CYEXPR_RV_INT, "INT"},
    };
    return names;
}

// Tells whether op_pos of this operation is the index of another operation, which Render has to
// renumber. An operation left out here would be printed with its raw index, which shifts by one
// for each line mark before its target.
bool TargetsAnIndex(const Cy_ExprOp& op)
{
    switch (op.code) {
    case CYEXPR_RV_JUMP:
    case CYEXPR_RV_JUMPZ:
    case CYEXPR_RV_JUMPNZ:
    case CYEXPR_RV_PRI_JUMP:
    case CYEXPR_OP_QUESTION:
    case CYEXPR_RV_FORIN:
    case CYEXPR_RV_TRY:
    case CYEXPR_RV_CATCH:
    case CYEXPR_RV_SWITCH:
    case CYEXPR_RV_CLASS:
        return true;
    default:
        // A comparison may carry the conditional jump that follows it; bit 4 of op_idx says so. In
        // "LT 6 6 1", idx 6 is 4 + 2: the jump target is operation 6 and the literal 1 is the
        // right operand. Without bit 4, the position is no target.
        return CyExprOpGroup(op.code) == 0x33 && (op.op_idx & 4);
    }
}

// The operations as "NAME idx pos [value]" joined by "; ", line marks left
// out and operation indexes counted without them.
std::string Render(const Cy_ExprOpList& ops)
{
    // One entry more than there are operations, because a jump may lead to the index just past the
    // last one, as the JUMP 0 9 of an if/else with nine operations does.
    std::vector<int> renumbered(size_t(ops.GetCount()) + 1);
    int marks = 0;
    for (int i = 0; i <= ops.GetCount(); ++i) {
        // The new index is the old one less the marks before it. With marks at 0 and 3, old index
        // 4 becomes 2, and so does old index 3: a jump to a mark is shown as one to the operation
        // behind it.
        renumbered[size_t(i)] = i - marks;
        // The loop runs up to the count itself, so the bound has to be tested before ops[i] is
        // read.
        if (i < ops.GetCount() && ops[i].code == CYEXPR_RV_LINEMARK)
            ++marks;
    }
    std::string out;
    for (int i = 0; i < ops.GetCount(); ++i) {
        const Cy_ExprOp& op = ops[i];
        if (op.code == CYEXPR_RV_LINEMARK)
            continue;
        if (!out.empty())
            out += "; ";
        int pos = op.op_pos;
        // Position 0 stays as it is, and so does one outside the list, which would index past the
        // table. A negative target keeps its sign: the -2 in "TRY 1 -2" names operation 2, the
        // FINALLY of a try without a catch.
        if (TargetsAnIndex(op) && pos != 0 && std::abs(pos) <= ops.GetCount())
            pos = pos < 0 ? -renumbered[size_t(-pos)] : renumbered[size_t(pos)];
        const auto found = OpNames().find(op.code);
        char head[64];
        if (found != OpNames().end())
            snprintf(head, sizeof head, "%s %d %d", found->second, op.op_idx, pos);
        else
            snprintf(head, sizeof head, "%04X %d %d", op.code, op.op_idx, pos);
        out += head;
        // The value of a FUNCTION operation is left out of the text; rows show such an operation
        // as "FUNCTION 0 1" alone.
        if (!op.op_val.IsEmpty() && op.code != CYEXPR_RV_FUNCTION)
            out += std::string(" ") + op.op_val.ToString().GetString();
    }
    return out;
}

// What one compile leaves behind. The module is held here because the tests go on reading its
// variables, and function objects reached through them, after the compile; assigning a new result
// to the same variable lets go of the old module.
struct Compiled {
    int32_t code = 0;
    Cy_ObjectPtrT<Cy_ScriptModule> module;
    std::string ops;
};

// Compiles a text as the file "test.vex". Tests rely on that name, both in error objects and in a
// script that includes itself. The operations are rendered whatever the result is, so for a
// refused text they show what the compiler had put out by then.
Compiled CompileText(const char* text, int lineOffset = 0, Cy_Object* owner = nullptr)
{
    Compiled out;
    out.module = new Cy_ScriptModule;
    out.module->SetScriptInfo(Cy_XString("test.vex"), text, -1, lineOffset, 0);
    // The last error outlives a compile, so it is cleared first; otherwise LastParseError could
    // hand out the error of an earlier text.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    out.code = out.module->ParseScript(owner);
    out.ops = Render(out.module->GetOpList());
    return out;
}

// Returns the last error as a parse error, or null when there is none or its value is another kind
// of object. Callers check for null before reading the fields.
const Cy_ParseErrorObject* LastParseError()
{
    // The static variant holds the error value after the function returns. The next call
    // overwrites it, so a result has to be read before LastParseError is called again.
    static Cy_Variant held;
    held = CyLastManagedErrorValue();
    Cy_Object* object = held.ToObject();
    return object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())
               ? static_cast<const Cy_ParseErrorObject*>(object)
               : nullptr;
}

// --- tokenizer -------------------------------------------------------------------------------

struct TokenRow {
    const char* text;
    // A row that ends in an error has that code as its last item, since the reading loop stores it
    // before it stops.
    std::vector<int> codes;  // successive token codes (a negative code ends)
};

TEST(Cy_ParseUtil, CutsTextIntoTokens)
{
    // Several rows differ in one character to show a boundary. In "a.if" the word right after the
    // dot is a plain name, while the space in "a. if" makes it the keyword again. "!!x" loses both
    // signs, and "!!!x" keeps one. "3 abc" is two tokens, "3abc" an error.
    const TokenRow rows[] = {
        {"a.if", {CYEXPR_OP_VAR, CYEXPR_OP_DOT, CYEXPR_OP_VAR}},
        {"a. if", {CYEXPR_OP_VAR, CYEXPR_OP_DOT, CYEXPR_RV_IF}},
        {"if\xC3\xA9", {CYEXPR_RV_IF, CYEXPR_OP_VAR}},
        {"!!x", {CYEXPR_OP_VAR}},
        {"!!!x", {CYEXPR_OP_NOT, CYEXPR_OP_VAR}},
        {"a <> b", {CYEXPR_OP_VAR, CYEXPR_OP_NTEQ, CYEXPR_OP_VAR}},
        {">>>= >>= === !== ^^= &&=",
         {CYEXPR_OP_ZRSHSET, CYEXPR_OP_RSHSET, CYEXPR_OP_EXEQ, CYEXPR_OP_EXNTEQ, CYEXPR_OP_LXORSET,
          CYEXPR_OP_LANDSET}},
        {"3 abc", {CYEXPR_OP_NUMBER, CYEXPR_OP_VAR}},
        {"3abc", {int(0x85000008)}},
        {"01.5", {int(0x8500001A)}},
        {"0x1G", {int(0x8500001A)}},
        {"1x5", {int(0x8500001A)}},
        {"x /* open", {CYEXPR_OP_VAR, int(0x85000011)}},
        {"x // to the end", {CYEXPR_OP_VAR}},
        {"'abc", {int(0x85000010)}},
        {"#", {int(0x8500000F)}},
        {"\"a\\\nb\" c", {CYEXPR_OP_STRING, CYEXPR_OP_VAR}},
        {"synchronized instanceof", {CYEXPR_RV_SYSNCHRONIZED, CYEXPR_OP_INSTANCEOF}},
        {"yield get uint", {CYEXPR_OP_VAR, CYEXPR_OP_VAR, CYEXPR_OP_VAR}},
        // The first and last keywords of each length, and words one letter
        // off them on either side.
        {"i if iff is", {CYEXPR_OP_VAR, CYEXPR_RV_IF, CYEXPR_OP_VAR, CYEXPR_OP_IS}},
        {"int inte float floa return static default private function volatile",
         {CYEXPR_RV_INT, CYEXPR_OP_VAR, CYEXPR_RV_FLOAT, CYEXPR_OP_VAR, CYEXPR_RV_RETURN, CYEXPR_RV_STATIC,
          CYEXPR_RV_DEFAULT, CYEXPR_RV_PRIVATE, CYEXPR_RV_FUNCTION, CYEXPR_RV_VOLATILE}},
        {"interface transient implements synchronize synchronizedd",
         {CYEXPR_RV_INTERFACE, CYEXPR_RV_TRANSIENT, CYEXPR_RV_IMPLEMENTS, CYEXPR_OP_VAR, CYEXPR_OP_VAR}},
    };
    for (const TokenRow& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_ParseUtil tokenizer;
        Cy_ExprOpList ops;
        tokenizer.Set(row.text, int(strlen(row.text)), &ops, 0);
        std::vector<int> got;
        // FindToken reports a token and its length but leaves the offset alone; the caller moves
        // on by adding the length. Without that step the same token would come back each time.
        for (;;) {
            int length = 0;
            const int code = tokenizer.FindToken(length);
            if (code == 0)
                break;
            // Stored before the sign is tested, so that an error code takes part in the
            // comparison; 0, the end of the text, does not.
            got.push_back(code);
            if (code < 0)
                break;
            tokenizer.m_offset += length;
        }
        EXPECT_EQ(got, row.codes);
    }
}

TEST(Cy_ParseUtil, ReadsNumberLiterals)
{
    // The kind follows from the value and not from the spelling: "1e3" is an INT32 of 1000, and
    // 2147483647 still is one, while 2147483648 becomes a DOUBLE.
    struct Row {
        const char* text;
        int kind;  // 1 INT32, 2 DOUBLE
        double value;
        int length;
    };
    // A leading zero means octal as long as the digits allow it: "017" is 15, but "019" is 19. Hex
    // digits beyond 64 bits do not wrap: 0x10000000000000000 gives 18446744073709551616. A bare
    // "0x" is reported as a number of length 0, so a loop that advances by the length would stand
    // still on it.
    const Row rows[] = {
        {"0x1F", 1, 31, 4},     {"0xFFFFFFFF", 2, 4294967295.0, 10}, {"017", 1, 15, 3},
        {"0x7FFFFFFF", 1, 2147483647, 10}, {"0x80000000", 2, 2147483648.0, 10},
        {"0x10000000000000000", 2, 18446744073709551616.0, 19},
        {"019", 1, 19, 3},      {"0.5", 2, 0.5, 3},                {"1e3", 1, 1000, 3},
        {"2147483648", 2, 2147483648.0, 10}, {".5e10", 2, 5e9, 5}, {"2147483647", 1, 2147483647, 10},
        {"0x", 1, 0, 0},        {"0xZ", 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_ParseUtil tokenizer;
        tokenizer.Set(row.text, int(strlen(row.text)), nullptr, 0);
        // Starts at -1, so the rows that expect 0 prove that the length was written.
        int length = -1;
        EXPECT_EQ(tokenizer.FindToken(length), CYEXPR_OP_NUMBER);
        EXPECT_EQ(length, row.length);
        EXPECT_EQ(tokenizer.m_numberKind, row.kind);
        // The kind decides which of the two fields holds the value; the other one is not looked
        // at.
        EXPECT_EQ(row.kind == 1 ? double(tokenizer.m_numberInt) : tokenizer.m_numberDouble, row.value);
    }
}

TEST(Cy_ParseUtil, CountsLinesOutsideLiterals)
{
    const char text[] = "a\n/* x\n y */ \"s\\\nt\" // c\nb";
    Cy_ParseUtil tokenizer;
    // The size of the array includes the terminating zero, which is not part of the text.
    tokenizer.Set(text, int(sizeof text - 1), nullptr, 0);
    std::vector<int> lines;
    int length = 0;
    while (tokenizer.FindToken(length) > 0) {
        lines.push_back(tokenizer.m_line);
        tokenizer.m_offset += length;
    }
    EXPECT_EQ(lines, (std::vector<int>{0, 2, 3}));
}

TEST(Cy_ParseUtil, StaticScanners)
{
    // The scanners return the index just past what they found. FindWordEnd gives 5 for "abc_9 x";
    // at the end of the text it gives the text's length.
    EXPECT_EQ(Cy_ParseUtil::FindWordEnd("abc_9 x", 7), 5);
    EXPECT_EQ(Cy_ParseUtil::FindWordEnd("abc", 3), 3);
    // The escaped quote at index 3 does not close the literal; the one at index 5 does, hence 6. A
    // bare newline before the closing quote, or a text that does not begin with a quote, gives -1.
    EXPECT_EQ(Cy_ParseUtil::FindQuoteEnd("'a\\'b' x", 8), 6);
    EXPECT_EQ(Cy_ParseUtil::FindQuoteEnd("\"ab\ncd\"", 7), -1);
    EXPECT_EQ(Cy_ParseUtil::FindQuoteEnd("abc", 3), -1);
    // The scan stops at the first slash without a backslash, also one inside brackets: here that
    // is index 3, and no flag letters follow it, so the result is 4.
    EXPECT_EQ(Cy_ParseUtil::FindRegExpEnd("/a[/]b/gi;", 10), 4);
    // The slash at index 3 is escaped and the one at 5 closes the expression. The flag "g" belongs
    // to it, so the result is 7.
    EXPECT_EQ(Cy_ParseUtil::FindRegExpEnd("/a\\/b/g x", 9), 7);
    EXPECT_EQ(Cy_ParseUtil::FindRegExpEnd("/ab\n/", 5), -1);
    // An expression that runs into the end of the text gives the text's length, while one broken
    // by a newline gives -1. A caller can't take a result other than -1 as proof of a closing
    // slash.
    EXPECT_EQ(Cy_ParseUtil::FindRegExpEnd("/abc", 4), 4);
    EXPECT_EQ(Cy_ParseUtil::FindRegExpEnd("abc/", 4), -1);
}

// --- operation list ----------------------------------------------------------------------------

TEST(Cy_ExprOpList, KeepsPagesInPlace)
{
    // Records per page: 16, 16, 32, 64, ... The count of pages a list
    // of n records takes, across each boundary.
    const struct {
        // With those page sizes the lists hold 16, 32, 64, 128, 256, 512 and 1024 records in all.
        // So 256 records fit five pages, 257 need the sixth, and 600 need the seventh.
        int records, pages;
    } rows[] = {{1, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}, {64, 3}, {65, 4}, {256, 5}, {257, 6}, {600, 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.records);
        Cy_ExprOpList list;
        // An empty list has no last record; Last gives null, and callers test for it.
        EXPECT_EQ(list.Last(), nullptr);
        Cy_ExprOp op;
        op.code = CYEXPR_OP_NUMBER;
        op.op_val = int32_t(7);
        // PushBack stores a copy and returns the address of the stored record. That is why one
        // local record can be changed and pushed again below.
        Cy_ExprOp* first = list.PushBack(op);
        std::vector<Cy_ExprOp*> slots = {first};
        for (int i = 1; i < row.records; ++i) {
            // Each record carries its own index, so the checks can tell which record they reached
            // and not just that one is there.
            op.op_pos = i;
            slots.push_back(list.PushBack(op));
        }
        EXPECT_EQ(list.GetPageCount(), row.pages);
        EXPECT_EQ(list.Last()->op_pos, row.records - 1);
        // No record moved while later pages came.
        for (int i = 0; i < row.records; ++i)
            ASSERT_EQ(&list[i], slots[size_t(i)]) << i;
        Cy_ExprOpList copy;
        copy = list;
        EXPECT_EQ(copy.GetPageCount(), row.pages);
        ASSERT_EQ(copy.GetCount(), row.records);
        EXPECT_EQ(copy[row.records - 1].op_pos, row.records - 1);
        EXPECT_EQ(copy[row.records - 1].op_val.ToInt32(), 7);
    }

    // A record asked for past the count brings the pages up to it.
    Cy_ExprOpList small;
    Cy_ExprOp op;
    for (int i = 0; i < 5; ++i) {
        op.op_pos = i;
        small.PushBack(op);
    }
    // Index -1 asks for the last record, here the fifth.
    EXPECT_EQ(small.GetSafeItem(-1)->op_pos, 4);
    // Index 300 lies past the five records, so pages are added until it exists: five pages hold
    // 256, six hold 512. The count stays 5, because asking for a record does not append it.
    Cy_ExprOp* far = small.GetSafeItem(300);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far, &small[300]);
    EXPECT_EQ(small.GetCount(), 5);
    EXPECT_EQ(small.GetPageCount(), 6);
}

TEST(Cy_ExprOpList, AFinishedListIsReadAsOneBlock)
{
    Cy_ExprOpList empty;
    // Without records there is no block, and the result is null. Code that walks the block has to
    // allow for that.
    EXPECT_EQ(empty.Flat(), nullptr);

    // One page is one block already: nothing moves.
    Cy_ExprOp op;
    op.code = CYEXPR_OP_STRING;
    Cy_ExprOpList small;
    Cy_ExprOp* first = small.PushBack(op);
    EXPECT_EQ(small.Flat(), first);

    // Longer lists are copied into one block once; every allocated record
    // is in it, past the count too, with its fields and values.
    Cy_ExprOpList big;
    for (int i = 0; i < 600; ++i) {
        op.op_pos = i;
        op.op_val = Cy_XString(("t" + std::to_string(i)).c_str());
        big.PushBack(op);
    }
    // Set on the stored record and not through PushBack, so that the check below shows that the
    // copy into one block takes this field along.
    big[300].op_hint = 5;
    const Cy_ExprOp* before = &big[599];
    Cy_ExprOp* flat = big.Flat();
    // 600 records lie on seven pages, so this call has to copy; the null check keeps the reads
    // below from going through a missing block.
    ASSERT_NE(flat, nullptr);
    // A pointer taken before still reads its record.
    EXPECT_EQ(before->op_pos, 599);
    EXPECT_STREQ(before->op_val.ToString().GetString(), "t599");
    // A second call without a change between returns the same block and copies nothing.
    EXPECT_EQ(big.Flat(), flat);
    EXPECT_EQ(big.GetPageCount(), 7);
    // The block covers the capacity, 1024 records, and not just the 600 in use. From here on,
    // indexing the list leads into the block, which the loop checks address by address.
    ASSERT_EQ(Cy_ExprOpList::Capacity(7), 1024u);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(&big[i], flat + i) << i;
    EXPECT_EQ(flat[599].op_pos, 599);
    EXPECT_STREQ(flat[599].op_val.ToString().GetString(), "t599");
    EXPECT_EQ(flat[300].op_hint, 5);
    // A record past the count has code 0, so a reader of the block that goes by codes can tell it
    // from a filled one.
    EXPECT_EQ(flat[700].code, 0);

    // A page added later ends the one block until it is asked for again.
    for (int i = 600; i < 1100; ++i) {
        op.op_pos = i;
        // The first 424 of these records fill up the seventh page (600 + 424 = 1024); the next one
        // needs the eighth. From then on the list is no longer one block.
        big.PushBack(op);
    }
    EXPECT_EQ(big.GetPageCount(), 8);
    // The block has to be asked for again after the list has grown; the pointer from the earlier
    // call does not cover the new page.
    Cy_ExprOp* again = big.Flat();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&big[1099], again + 1099);
    EXPECT_EQ(again[1099].op_pos, 1099);
    // Record 10 has now gone through two copies, and its text is still there.
    EXPECT_STREQ(again[10].op_val.ToString().GetString(), "t10");

    big.Clear();
    // Clearing the list drops the block as well, so Flat is back to the null of an empty list.
    EXPECT_EQ(big.Flat(), nullptr);
}

TEST(Cy_ExprOpList, EveryRecordTakesItsKindFromTheTableOnceTheListChanged)
{
    // One entry for each 16-bit code. Being static, the table starts out as zeros, so codes that
    // are not set below have kind 0, and 64 KiB stay off the stack.
    static uint8_t kinds[65536];
    kinds[CYEXPR_OP_LOCALVAR] = 3;
    kinds[CYEXPR_RV_JUMP] = 7;
    Cy_ExprOpList list;
    Cy_ExprOp op;
    op.code = CYEXPR_OP_LOCALVAR;
    for (int i = 0; i < 300; ++i)
        list.PushBack(op);
    Cy_ExprOp* flat = list.Flat(kinds);
    ASSERT_NE(flat, nullptr);
    // Asking without a table returns the same block and leaves the kinds in place, as the next
    // checks show.
    EXPECT_EQ(flat, list.Flat());
    EXPECT_EQ(flat[0].op_kind, 3);
    EXPECT_EQ(flat[299].op_kind, 3);
    // 300 records take six pages with room for 512, so index 300 is inside the block though past
    // the count.
    EXPECT_EQ(flat[300].op_kind, 0);  // an unused record: code 0

    // A record changed in place after a call of the list is set again.
    Cy_ExprOp* changed = list.GetSafeItem(10);
    // The code is changed through the pointer after the list handed it out. The list can't see the
    // write itself; the call of GetSafeItem is what makes the next Flat read the table again.
    changed->code = CYEXPR_RV_JUMP;
    EXPECT_EQ(list.Flat(kinds)[10].op_kind, 7);
    // So is one appended, also onto a new page.
    op.code = CYEXPR_RV_JUMP;
    // Goes from 300 to 600 and so crosses the 512 records of the six pages, which covers both a
    // fill of the old page and a new one.
    for (int i = 300; i < 600; ++i)
        list.PushBack(op);
    flat = list.Flat(kinds);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat[599].op_kind, 7);
    EXPECT_EQ(flat[10].op_kind, 7);
    // Record 11 was not touched and keeps kind 3, while its neighbour, record 10, has the new kind
    // 7.
    EXPECT_EQ(flat[11].op_kind, 3);
    // A compile that starts again over the same pages.
    list.SetCount(0);
    // Record 0 had kind 3 from the first filling. The pages are used again after SetCount(0), so a
    // kind left over from then would show here as 3.
    op.code = CYEXPR_RV_JUMP;
    list.PushBack(op);
    EXPECT_EQ(list.Flat(kinds)[0].op_kind, 7);
}

// --- expressions -------------------------------------------------------------------------------

TEST(Cy_ScriptCompiler, CompilesExpressionsInPostfixOrder)
{
    // Positions in the expected text count operations from 0. In "a || b && c;" the JUMPZ goes to
    // 6, the OR, past c and the AND; the JUMPNZ goes to 7, past the whole expression. An operation
    // added or dropped by the compiler therefore changes the later jump targets in a row too.
    struct Row {
        const char* text;
        // A literal right operand is folded into its operator: idx 2 in "ADD 2 0 1" marks it, and
        // the 1 at the end is the literal, so no NUMBER operation comes before it.
        const char* ops;
    };
    // An operator that ends the text keeps its value, the run's result. A
    // left operand that may still be a place is read first when the right
    // one may change it (PRI_JUMP to the next operation, STACKCOPY of a
    // compound assignment's target); jumps after it move with it.
    const Row rows[] = {
        {"g + f();", "VAR 0 0 g; PRI_JUMP 0 2; VAR 1 0 f; FUNCCALL 0 0; ADD 0 0"},
        {"x += f();", "VAR 0 0 x; SET_MARK 0 0; STACKCOPY 1 0; VAR 1 0 f; FUNCCALL 0 0; ADDSET 8 0"},
        {"g + (c ? f() : 1);",
         "VAR 0 0 g; PRI_JUMP 0 2; VAR 0 0 c; JUMPZ 1 7; VAR 1 0 f; FUNCCALL 0 0; JUMP 0 8; NUMBER 0 0 1; "
         "QUESTION 0 6; ADD 0 0"},
        {"(c || g) < h(g++);",
         "VAR 0 0 c; JUMPNZ 0 4; VAR 0 0 g; OR 0 0; PRI_JUMP 0 5; VAR 3 0 h; VAR 0 0 g; SININC2 0 0; FUNCCALL 0 1; "
         "LT 0 0"},
        {"a + (b * f());", "VAR 0 0 a; PRI_JUMP 0 2; VAR 0 0 b; PRI_JUMP 0 4; VAR 1 0 f; FUNCCALL 0 0; MUL 0 0; "
                           "ADD 0 0"},
        {"x = 1", "VAR 0 0 x; SET_MARK 0 0; SET 2 0 1; STACKPOP 1 0"},
        {"a = b = c;", "VAR 0 0 a; SET_MARK 0 0; VAR 0 0 b; SET_MARK 0 0; VAR 0 0 c; SET 0 0; SET 0 0"},
        {"a - b - c;", "VAR 0 0 a; VAR 0 0 b; MIN 0 0; VAR 0 0 c; MIN 0 0"},
        {"a * b + c;", "VAR 0 0 a; VAR 0 0 b; MUL 0 0; VAR 0 0 c; ADD 0 0"},
        {"a && b;", "VAR 0 0 a; JUMPZ 0 4; VAR 0 0 b; AND 0 0"},
        {"a || b && c;", "VAR 0 0 a; JUMPNZ 0 7; VAR 0 0 b; JUMPZ 0 6; VAR 0 0 c; AND 0 0; OR 0 0"},
        {"f(1, 2);", "VAR 1 0 f; NUMBER 0 0 1; NUMBER 0 0 2; FUNCCALL 1 2"},
        // An argument that may still be a place is read before a later
        // argument that may change it runs; arguments that only read, and
        // the last argument, are left as they are. So is a callee named by a
        // plain name (VAR 3, or MAKEDELAY 2 after a local), which a member
        // callee is not.
        {"f(a, g(), o.x);", "VAR 3 0 f; VAR 0 0 a; PRI_JUMP 0 3; VAR 1 0 g; FUNCCALL 0 0; VAR 0 0 o; PROPERTY 0 0 x; "
                            "FUNCCALL 1 3"},
        {"f(o.x, a, o.x = 2);", "VAR 3 0 f; VAR 0 0 o; PROPERTY 0 0 x; PRI_JUMP 0 4; VAR 0 0 a; PRI_JUMP 0 6; "
                                "VAR 0 0 o; PROPERTY 0 0 x; SET_MARK 0 0; SET 2 0 2; FUNCCALL 1 3"},
        {"var h; h(h = 1);", "LOCALVAR 0 0 h; MAKEDELAY 2 0; LOCALVAR 0 0 h; SET_MARK 0 0; SET 2 0 1; FUNCCALL 1 1"},
        {"o.m(g());", "VAR 0 0 o; PROPERTY 1 0 m; VAR 1 0 g; FUNCCALL 0 0; FUNCCALL 1 1"},
        {"f(a, b + 1, o.x);", "VAR 1 0 f; VAR 0 0 a; VAR 0 0 b; ADD 2 0 1; VAR 0 0 o; PROPERTY 0 0 x; FUNCCALL 1 3"},
        {"var f; f(1, 2);",
         "LOCALVAR 0 0 f; MAKEDELAY 0 0; NUMBER 0 0 1; NUMBER 0 0 2; FUNCCALL 1 2"},
        {"f();", "VAR 1 0 f; FUNCCALL 1 0"},
        {"o.p(1);", "VAR 0 0 o; PROPERTY 1 0 p; NUMBER 0 0 1; FUNCCALL 1 1"},
        {"x[0];", "VAR 0 0 x; ARRAYIDX 1 1 0; STACKPOP 1 0"},
        {"x[i, j];", "VAR 0 0 x; VAR 0 0 i; VAR 0 0 j; ARRAYIDX 0 2; STACKPOP 1 0"},
        {"[];", "ARRAY_NEW 0 0; STACKPOP 1 0"},
        {"[1, 2,];",
         "NUMBER 0 0 1; ARRAYATOM 0 1; NUMBER 0 0 2; ARRAYATOM 1 1; ARRAYATOM 2 0; ARRAY_NEW 3 0; STACKPOP 1 0"},
        {"({a: 1, get b() { return 2 }});",
         "NUMBER 0 0 1; PROP_VAR 0 0 a; FUNCTION 0 1; PROP_GET 1 0 b; OBJ_NEW 2 0; STACKPOP 1 0"},
        {"c ? 1 : 2;", "VAR 0 0 c; JUMPZ 1 4; NUMBER 0 0 1; JUMP 0 5; NUMBER 0 0 2; QUESTION 1 3"},
        {"- -x;", "VAR 0 0 x; SINNEG 0 0; SINNEG 0 0"},
        {"!typeof x;", "VAR 0 0 x; TYPEOF 0 0; NOT 0 0"},
        {"i++ + 1;", "VAR 0 0 i; SININC2 0 0; ADD 2 0 1"},
        {"delete o.p;", "VAR 0 0 o; ARRAYIDX 3 0 p; DELETE 0 0"},
        {"new F(1);", "VAR 1 0 F; NUMBER 0 0 1; FUNCCALL 0 1; NEW 0 0"},
        {"new F(1).x;", "VAR 1 0 F; NUMBER 0 0 1; FUNCCALL 0 1; NEW 0 0; PROPERTY 0 0 x; STACKPOP 1 0"},
        {"new o.F().g();", "VAR 0 0 o; PROPERTY 1 0 F; FUNCCALL 0 0; NEW 0 0; PROPERTY 1 0 g; FUNCCALL 1 0"},
        {"a\nb", "VAR 0 0 a; STACKPOP 1 0; VAR 0 0 b; STACKPOP 1 0"},
        {"arguments;", "ARGUMENTS 0 0 arguments; STACKPOP 1 0"},
        {"/a+/g.test(s);", "REGEXP 0 0 /a+/g; PROPERTY 1 0 test; VAR 0 0 s; FUNCCALL 1 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Compiled compiled = CompileText(row.text);
        EXPECT_EQ(compiled.code, 0);
        // The whole text is compared, so a row fixes the order, the indexes and the values at once
        // and not just the presence of an operation.
        EXPECT_EQ(compiled.ops, row.ops);
    }
}

// The code is unsigned because the values have the top bit set and would not fit an int32_t as
// written; the compiler returns the same bits as a negative number.
struct ErrorRow {
    const char* text;
    uint32_t code;
};

// Compiles each text and expects the given code, a module that does not count as compiled, and the
// same code as the last managed error. CompileText clears that error first, so it has to come from
// this text.
void ExpectCodes(const ErrorRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].text);
        const Compiled compiled = CompileText(rows[i].text);
        EXPECT_EQ(uint32_t(compiled.code), rows[i].code);
        EXPECT_FALSE(compiled.module->IsCompiled());
        if (compiled.code != 0) {
            EXPECT_EQ(uint32_t(CyLastManagedError()), rows[i].code);
        }
    }
}

TEST(Cy_ScriptCompiler, RefusesMalformedExpressions)
{
    // The place of a bad token matters: "x = 'abc" reports the tokenizer's own code 0x85000010,
    // but the same literal at the start of a statement gives 0x85000006. "3abc" differs in the
    // same way, with and without "x = " before it.
    const ErrorRow rows[] = {
        {"a b", 0x85000008},        {"a +", 0x85000006},       {"o.eval", 0x8500010F},
        {"this = 1", 0x85000100},   {"f(1,)", 0x85000006},     {"f(1 2)", 0x85000008},
        {"f(1;", 0x85000041},       {"[1 2]", 0x85000008},     {"[1;", 0x85000042},
        {"x[1;", 0x8500000B},       {"x = {1 2}", 0x85000007}, {"x = {a:1;}", 0x8500000D},
        {"x = {+:1}", 0x8500001A}, {"({a:1 b:2})", 0x85000006},    {"(a;", 0x85000006},       {"()", 0x85000006},
        {"1[0]", 0x85000006},       {"c ? 1 ;", 0x85000007},   {"= 1", 0x85000006},
        {"/a\n/", 0x8500011A},      {"a. 1", 0x85000125},      {"x = 3abc", 0x85000008},
        {"x = 01.5", 0x8500001A},  {"3abc", 0x85000006},       {"x = 'abc", 0x85000010},  {"'abc", 0x85000006},
        {"}", 0x8500000C},          {"a)", 0x85000006},
    };
    ExpectCodes(rows, std::size(rows));
}

// --- statements --------------------------------------------------------------------------------

TEST(Cy_ScriptCompiler, LaysOutStatements)
{
    // In the for row the step comes before the condition: operation 3 jumps over it to 6 on the
    // first pass, the end of the body jumps back to the step at 4, and the comparison at 8 leaves
    // the loop for 15.
    struct Row {
        const char* text;
        const char* ops;
    };
    // A switch puts its bodies first and its tests last. Operation 1 jumps to 7, where the literal
    // 1 leads to operation 2 and 'b' to 4; the JUMP at 9 takes the rest to the default, which is 4
    // as well. The end of the last body jumps to 10, past the tests.
    const Row rows[] = {
        {"if (a) x = 1; y = 2;",
         "VAR 0 0 a; JUMPZ 1 6; VAR 0 0 x; SET_MARK 0 0; SET 3 0 1; POPBRACE 0 0; VAR 0 0 y; SET_MARK 0 0; "
         "SET 2 0 2"},
        {"if (a < 1) x; else y;",
         "VAR 0 0 a; LT 6 6 1; VAR 0 0 x; STACKPOP 1 0; POPBRACE 0 0; JUMP 0 9; VAR 0 0 y; STACKPOP 1 0; "
         "POPBRACE 0 0"},
        {"for (i = 0; i < n; i++) s += i;",
         "VAR 0 0 i; SET_MARK 0 0; SET 3 0 0; JUMP 0 6; VAR 0 0 i; SININC2 1 0; VAR 0 0 i; VAR 0 0 n; LT 4 15; "
         "VAR 0 0 s; SET_MARK 0 0; VAR 0 0 i; ADDSET 1 0; POPBRACE 0 0; JUMP 0 4; POPBRACE 0 0"},
        {"while (c) { break; }", "VAR 0 0 c; JUMPZ 1 5; JUMP 0 5; POPBRACE 0 0; JUMP 0 0"},
        {"a: while (c) { break a; }", "VAR 0 0 c; JUMPZ 1 5; JUMP 0 5; POPBRACE 0 0; JUMP 0 0"},
        {"switch (x) { case 1: a; case 'b': default: b; }",
         "VAR 0 0 x; JUMP 0 7; VAR 0 0 a; STACKPOP 1 0; VAR 0 0 b; STACKPOP 1 0; JUMP 0 10; SWITCH 2 2 1; "
         "SWITCH 1 4 b; JUMP 0 4"},
        {"try { a; } catch (e) { b; } finally { c; }",
         "TRY 1 5; VAR 0 0 a; STACKPOP 1 0; POPBRACE 0 0; JUMP 0 10; RV_LET 0 0 e; CATCH 0 10 e; VAR 0 0 b; "
         "STACKPOP 1 0; POPBRACE 0 0; FINALLY 1 0; VAR 0 0 c; STACKPOP 1 0; POPBRACE 0 0; TRYEND 0 0"},
        {"try { } finally { }", "TRY 1 -2; POPBRACE 0 0; FINALLY 1 0; POPBRACE 0 0; TRYEND 0 0"},
        {"var a = 1, b; let c = a; const d: int = 2;",
         "NUMBER 0 0 1; RV_VAR 1 0 a; LOCALVAR 0 0 a; RV_LET 1 0 c; INT 0 0 int; TYPE_V 0 2 d; NUMBER 0 0 2; "
         "RV_CONST 1 2 d"},
        {"for (var k in o) ;",
         "NUMBER 0 0 -1; RV_LET 1 0 for; LOCALVAR 0 0 k; MAKEDELAY 0 0; BLOCKVAR 0 0 for; VAR 0 0 o; FORIN 1 9; "
         "POPBRACE 1 0; JUMP 0 2; POPBRACE 1 0"},
        {"class C { var v = 1;; function f() { } }",
         "CLASS 0 5 C; NUMBER 0 0 1; CLASS_VAR 1 0 v; FUNCTION 0 1; CLASS_FUNC 1 0 f; CLASS_CREATE 0 0"},
        {"throw e;", "VAR 0 0 e; THROW 0 0"},
        {"return;", "RETURN 0 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Compiled compiled = CompileText(row.text);
        if (std::string(row.ops).empty()) {
            EXPECT_EQ(compiled.code, 0);
            continue;
        }
        EXPECT_EQ(compiled.code, 0);
        EXPECT_EQ(compiled.ops, row.ops);
    }
    // A case test that is no literal keeps its own SWITCH after it.
    const Compiled sum = CompileText("switch (x) { case a + 1: b; }");
    // The sum is computed among the tests and the SWITCH after it uses that value; its 2 is the
    // body's first operation. A literal would have been part of the SWITCH itself, as in "SWITCH 2
    // 2 1".
    EXPECT_NE(sum.ops.find("ADD 2 0 1; SWITCH 0 2"), std::string::npos) << sum.ops;
}

TEST(Cy_ScriptCompiler, RefusesMalformedStatements)
{
    // The code depends on the surroundings: a constant without a value gives 0x8500000E on its own
    // and 0x85000006 inside a class. These texts compile without an owner, so "include 'a';" finds
    // nobody to ask and ends like a missing file. "import x;" returns plain -1 and not a code of
    // the 0x85 range.
    const ErrorRow rows[] = {
        {"switch (x) { }", 0x8500001E},
        {"break;", 0x85000013},
        {"while (c) { break b; }", 0x85000018},
        {"switch (x) { case 1: continue; }", 0x85000014},
        {"a: while (c) { a: ; }", 0x85000017},
        {"switch (x) { case 1: }", 0x85000006},
        {"try { }", 0x8500001B},
        {"catch (e) { }", 0x85000121},
        {"else x;", 0x8500001C},
        {"case 1:", 0x85000122},
        {"default:", 0x85000123},
        {"switch (x) { case 1: a; default: b; default: c; }", 0x85000019},
        {"switch (x) { case 1: let y = 1; }", 0x85000120},
        {"if x", 0x85000009},
        {"if (x", 0x8500000A},
        {"do x; y;", 0x85000016},
        {"do x; while (c) y", 0x85000008},
        {"while (c) { x;", 0x8500000D},
        {"{ x;", 0x8500000D},
        {"for (;;", 0x8500000A},
        {"for (var;;) ;", 0x85000125},
        {"for (a b;;) ;", 0x85000008},
        {"var 1;", 0x85000125},
        {"var a b;", 0x85000008},
        {"var a: = 1;", 0x85000021},
        {"const c;", 0x8500000E},
        {"with x", 0x85000009},
        {"with (x) y;", 0x8500000C},
        {"throw;", 0x85000048},
        {"function f(a,) { }", 0x85000006},
        {"function f(a b) { }", 0x85000041},
        {"function f() { (x; }", 0x8500000A},
        {"function f() { [x); }", 0x8500000B},
        {"function f() { x", 0x8500000D},
        {"function f() x", 0x8500000C},
        {"function f(): { }", 0x85000021},
        {"function get 1", 0x85000125},
        {"final x", 0x85000006},
        {"class C { var C; }", 0x85000020},
        {"class C { const k; }", 0x85000006},
        {"class C { x }", 0x85000006},
        {"include 'a';", 0x85000127},
        {"include x;", 0x85000104},
        {"x; include 'a';", 0x85000129},
        {"import x;", 0xFFFFFFFF},
        {", x", 0x85000006},
    };
    ExpectCodes(rows, std::size(rows));
}

TEST(Cy_ScriptCompiler, ReportsTheRedeclaredConstant)
{
    const Compiled compiled = CompileText("const c = 1;\nconst c = 2;");
    EXPECT_EQ(uint32_t(compiled.code), 0x85000124u);
    // Read straight after the compile, before another one clears the last error.
    const Cy_ParseErrorObject* error = LastParseError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->m_token.GetString(), "c");
    // Lines in error objects count from 1, unlike the tokenizer's, which start at 0.
    EXPECT_EQ(error->m_line, 2);
    EXPECT_STREQ(error->m_kind.GetString(), "ParseError");
    EXPECT_STREQ(error->m_fileName.GetString(), "test.vex");
}

TEST(Cy_ScriptCompiler, BoundsNestingDepth)
{
    // Hostile nesting ends in a compile error, not in a stack overflow.
    for (const char* open : {"(", "{", "[", "-(", "function f() {", "if (a) "}) {
        // The result is checked by sign alone, since the code may differ with the opener. Texts
        // with open brackets are malformed in any case; there the point is that the call returns.
        // The chain of "if (a)" has nothing left to close, so its refusal shows the depth limit
        // itself.
        SCOPED_TRACE(open);
        std::string text;
        for (int i = 0; i < 5000; ++i)
            text += open;
        text += "1";
        const Compiled compiled = CompileText(text.c_str());
        EXPECT_LT(compiled.code, 0);
    }
    // Sixteen pending operators fit one level; the seventeenth does not.
    std::string chain;
    // Assignment groups to the right, so none of the operators can be finished before the last
    // operand is read: all of them are pending at once.
    for (int i = 0; i < 16; ++i)
        chain += "a = ";
    EXPECT_EQ(CompileText((chain + "1").c_str()).code, 0);
    EXPECT_EQ(uint32_t(CompileText((chain + "a = 1").c_str()).code), 0x85000006u);

    // Ordinary depth still compiles.
    std::string text;
    // Forty closed levels have to pass and 5000 must not, so the limit may move between the two
    // without breaking this test.
    for (int i = 0; i < 40; ++i)
        text += "(";
    text += "1";
    for (int i = 0; i < 40; ++i)
        text += ")";
    EXPECT_EQ(CompileText(text.c_str()).code, 0);
}

// --- the module --------------------------------------------------------------------------------

TEST(Cy_ScriptModule, ReportsErrorsWithTheWholeFilesLine)
{
    // The offset is the number of lines before the script in its file: the error is on the third
    // line of the text, so it is reported as 10 + 3 = 13.
    Compiled compiled = CompileText("a;\nb;\nc d;", 10);
    EXPECT_EQ(uint32_t(compiled.code), 0x85000008u);
    const Cy_ParseErrorObject* error = LastParseError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_line, 13);
    EXPECT_EQ(uint32_t(error->m_code), 0x85000008u);
    // The message for this code has a place for the line and none for a name, so the token stays
    // empty. The redeclared constant, whose message begins with '%s', does fill it.
    EXPECT_TRUE(error->m_token.IsEmpty());
    // A refused compile keeps the script text, while a successful one empties it.
    EXPECT_FALSE(compiled.module->GetScriptText().IsEmpty());

    // An error inside a function body is reported once, with the body's line.
    compiled = CompileText("x;\nfunction f() {\n  a;\n  b c;\n}\n");
    EXPECT_EQ(uint32_t(compiled.code), 0x85000008u);
    error = LastParseError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_line, 4);

    EXPECT_STREQ(CyScriptCompileErrorText(int32_t(0x85000008)), "Exptected ';'. (line: %d)");
    // The texts are format strings, and the arguments differ by code: this one takes the name and
    // then the line, the one above the line alone.
    EXPECT_STREQ(CyScriptCompileErrorText(int32_t(0x85000124)), "'%s' was redeclaration of constant. (line: %d)");
    // A code without a message gives null, which must not be passed on as a format.
    EXPECT_EQ(CyScriptCompileErrorText(0), nullptr);
}

// A text in document form is reduced to the content of its Script element, and the line base is
// the value passed in. A document that can't be read leaves the earlier script in force and still
// returns 0, so the text and not the return value shows which script will be compiled.
TEST(Cy_ScriptModule, ReadsScriptDocuments)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    const char document[] = "<Script type=\"VEXLANG4.0\">a = 1;</Script>";
    EXPECT_EQ(module->SetScriptInfo(Cy_XString("f.xml"), document, -1, 5, 7), 0);
    EXPECT_STREQ(module->GetScriptText().GetString(), "a = 1;");
    EXPECT_EQ(module->GetScriptType(), 0);
    EXPECT_EQ(module->GetLineBase(), 5);
    EXPECT_EQ(module->SetScriptInfo(Cy_XString("f.xml"), "<not a document", -1, 5, 7), 0);
    EXPECT_STREQ(module->GetScriptText().GetString(), "a = 1;");
    EXPECT_EQ(module->GetLineBase(), 5);
    EXPECT_EQ(module->ParseScript(nullptr), 0);
    // The compile used up the text. Calling ParseScript once more on this module therefore has
    // nothing left to read.
    EXPECT_TRUE(module->GetScriptText().IsEmpty());

    // Starts as "x", so that the empty text afterwards proves that DumpCode cleared it and did not
    // merely leave it alone.
    Cy_XString listing("x");
    // A static setting without a module: it stays on for whatever runs later in this process.
    Cy_ScriptModule::SetDumpOpsOn();
    module->DumpCode(0, listing);
    EXPECT_TRUE(listing.IsEmpty());

    // Outermost `let` variables need slots too.
    EXPECT_EQ(CompileText("let a = 1; let b;").module->GetBlockVarMark(), 2);

    EXPECT_EQ(Cy_ScriptModule::GetTypeNo("VEXLANG4.0"), 0);
    // An unknown type name gives the same number as the known one, so the result 0 does not tell
    // them apart. The name that comes back for 0 is in lower case.
    EXPECT_EQ(Cy_ScriptModule::GetTypeNo("other"), 0);
    EXPECT_STREQ(Cy_ScriptModule::GetTypeStr(0), "vexlang4.0");
}

TEST(Cy_ScriptModule, DeclaresAndHoists)
{
    Compiled compiled = CompileText("var a; var a; function f() { } function f(x) { }\nconst k = 1;");
    ASSERT_EQ(compiled.code, 0);
    Cy_VariableArray& locals = compiled.module->GetLocalVariables();
    // Five declarations make three entries, a, f and k in the order of their first appearance,
    // because a repeated name shares one entry.
    ASSERT_EQ(compiled.module->GetLocalVariableCount(), 3);
    EXPECT_STREQ(locals.GetAt(0)->name.GetString(), "a");
    // Attribute 4 marks the constant. The cast in the next line is made without a check of the
    // type and relies on entry 1 being the function f.
    EXPECT_EQ(locals.GetAt(2)->value.GetVarAttrib(), 4);
    auto* f = static_cast<Cy_JFunctionObject*>(locals.GetAt(1)->value.ToObject());
    ASSERT_NE(f, nullptr);
    // The parameter shows which f is in the table: the second declaration, since the first has
    // none.
    EXPECT_EQ(f->GetMainParams().GetCount(), 1);
    EXPECT_EQ(f->GetMainBody()->GetLocalVariableCount(), 1);

    // Getter and setter of one name share one entry and one function object, with a body for each.
    // Both orders are tried because whichever comes second has to join the object that the first
    // one made.
    for (const char* text : {"function get p() { } function set p(v) { }", "function set p(v) { } function get p() { }"}) {
        SCOPED_TRACE(text);
        compiled = CompileText(text);
        ASSERT_EQ(compiled.code, 0);
        ASSERT_EQ(compiled.module->GetLocalVariableCount(), 1);
        auto* p = static_cast<Cy_JFunctionObject*>(compiled.module->GetLocalVariables().GetAt(0)->value.ToObject());
        // The pointer belongs to the compiled module and is good until the next text is assigned
        // to compiled.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetFunctionKind(), CY_JFUNC_ACCESSOR);
        EXPECT_NE(p->GetMainBody(), nullptr);
        EXPECT_NE(p->GetSetterBody(), nullptr);
    }
    // A later `var` of the name keeps the function and the constant.
    compiled = CompileText("function g() { }\nconst h = 1;\nvar g, h;");
    ASSERT_EQ(compiled.code, 0);
    EXPECT_NE(compiled.module->GetLocalVariables().GetAt(0)->value.ToObject(), nullptr);
    EXPECT_EQ(compiled.module->GetLocalVariables().GetAt(1)->value.GetVarAttrib(), 4);

    // "get" followed by a parenthesis is the function's own name and not the start of an accessor.
    compiled = CompileText("function get() { }");
    ASSERT_EQ(compiled.code, 0);
    EXPECT_STREQ(compiled.module->GetLocalVariables().GetAt(0)->name.GetString(), "get");

    // Compiling again only clears the table.
    EXPECT_EQ(compiled.module->ParseScript(nullptr), 0);
    // The first compile used up the text, so the second one finds no declarations to enter. The
    // operations of the first are still there, as the next check shows.
    EXPECT_EQ(compiled.module->GetLocalVariableCount(), 0);
    EXPECT_GT(compiled.module->GetOpList().GetCount(), 0);
}

// An owner whose includeScript hands out texts by name.
class IncludingOwner : public Cy_Object {
public:
    std::map<std::string, std::string> files;
    // Counts the requests for a file, including those for a name that is not in the map.
    int calls = 0;
    // Answers a single method, includeScript with two arguments, the first being the file name.
    // For other calls and for unknown files it returns CY_NO_MEMBER, which the compiler turns into
    // 0x85000127.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        if (!(name == "includeScript") || argc != 2)
            return CY_NO_MEMBER;
        ++calls;
        const auto found = files.find(args[0].ToString().GetString());
        if (found == files.end())
            return CY_NO_MEMBER;
        result = Cy_XString(found->second.c_str());
        return 0;
    }
};

TEST(Cy_ScriptModule, IncludesFilesOnce)
{
    Cy_ObjectPtrT<IncludingOwner> owner(new IncludingOwner);
    // b.vex names itself, and c.vex and d.vex name each other. These are the two kinds of circle
    // that an include has to end.
    owner->files["b.vex"] = "include 'b.vex';\nvar fromB;";
    owner->files["c.vex"] = "include 'd.vex';";
    owner->files["d.vex"] = "include 'c.vex';";
    owner->files["bad.vex"] = "x y";

    // The script's own name is "test.vex", so its first include is passed over without asking the
    // owner. The same happens to the line in b.vex that names b.vex, which leaves one request and
    // one included module.
    Compiled compiled = CompileText("include 'test.vex';\ninclude 'b.vex';\nvar own;", 0, owner.Get());
    EXPECT_EQ(compiled.code, 0);
    ASSERT_EQ(compiled.module->GetIncludedCount(), 1);
    // The one variable is fromB; the including script's "own" stays in its own module.
    EXPECT_EQ(compiled.module->GetIncluded(0)->GetLocalVariableCount(), 1);
    EXPECT_TRUE(compiled.module->IsIncluded(Cy_XString("b.vex")));
    EXPECT_EQ(owner->calls, 1);

    // A cycle through other files ends with a code, never in recursion.
    compiled = CompileText("include 'c.vex';", 0, owner.Get());
    EXPECT_EQ(uint32_t(compiled.code), 0x85000128u);
    compiled = CompileText("include 'bad.vex';", 0, owner.Get());
    // An included file that does not compile gives the including script the same code as a circle.
    // The error object tells more: it keeps the name of the file at fault, here bad.vex.
    EXPECT_EQ(uint32_t(compiled.code), 0x85000128u);
    const Cy_ParseErrorObject* error = LastParseError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->m_fileName.GetString(), "bad.vex");
    compiled = CompileText("include 'missing.vex';", 0, owner.Get());
    // A file that the owner does not know has a code of its own, so it can be told from one that
    // was found and refused.
    EXPECT_EQ(uint32_t(compiled.code), 0x85000127u);
}

// --- the module context ------------------------------------------------------------------------

// An owner that records the last script error handed to it.
class ErrorOwner : public Cy_Object {
public:
    int code = 0;
    // Starts at -1, which no call here passes, so the 3 must have been handed over.
    int line = -1;
    void OnScriptErrorV(int c, const char*, int l, const Cy_XString&, const Cy_Variant&, int) override
    {
        code = c;
        line = l;
    }
};

TEST(Cy_ScriptModuleContext, KeepsVariablesAndRoutesErrors)
{
    Cy_ObjectPtrT<Cy_ScriptModuleContext> context(new Cy_ScriptModuleContext);
    EXPECT_EQ(context->IsContext(), 1);
    EXPECT_TRUE(context->IsInstanceOf("ScriptModuleContext"));

    // A native member wins GetObjectByName; the variable wins GetVariable.
    EXPECT_EQ(context->AddVariable(Cy_XString("getSetter"), Cy_Variant(int32_t(5)), 0), 0);
    Cy_Object::_InvokeFuncInfo info;
    // Cleared by hand because the struct is declared without an initializer, and the calls below
    // receive it.
    info.any = nullptr;
    Cy_Variant holder;
    EXPECT_EQ(context->GetObjectByName(Cy_XString("getSetter"), &holder, info, 0), 18);
    Cy_Variant out;
    EXPECT_EQ(context->GetVariable(Cy_XString("getSetter"), out, 0), 0);
    EXPECT_EQ(out.ToInt32(), 5);

    EXPECT_EQ(context->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(1)), 0x103), 0);
    // Adding a name again replaces both the value and the attributes: 1 becomes 2, and 0x103 gives
    // way to 0x101. The bit 0x100 is not part of the attribute, so GetVarAttrib yields 1.
    EXPECT_EQ(context->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(2)), 0x101), 0);
    EXPECT_EQ(context->GetObjectByName(Cy_XString("v"), &holder, info, 0), 1);
    EXPECT_EQ(holder.ToInt32(), 2);
    // The holder refers to the variable and is no copy of it. The attribute is therefore read
    // behind Deref, and the 3 set in the next step is seen through the holder without another
    // lookup.
    EXPECT_EQ(holder.Deref().GetVarAttrib(), 1);
    EXPECT_EQ(context->SetVariable(Cy_XString("v"), Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(holder.ToInt32(), 3);
    // Setting a name that was not added fails and does not create it; the lookup with the result
    // -1 confirms that.
    EXPECT_NE(context->SetVariable(Cy_XString("w"), Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(context->GetObjectByName(Cy_XString("w"), &holder, info, 0), -1);

    // Without an owner an error is dropped; with one it is handed on.
    CySetLastManagedError(int32_t(0x85000108), Cy_Variant::_CyNullVariant);
    context->OnScriptErrorV(int32_t(0x85000108), "f", 3, Cy_XString("Error"), Cy_Variant(), 1);
    // Dropping the error also clears the last managed error that was set before the call.
    EXPECT_EQ(CyLastManagedError(), 0);
    Cy_ObjectPtrT<ErrorOwner> owner(new ErrorOwner);
    context->SetGlobalObject(owner.Get());
    EXPECT_EQ(context->GetGlobalObject(), owner.Get());
    context->OnScriptErrorV(int32_t(0x85000108), "f", 3, Cy_XString("Error"), Cy_Variant(), 1);
    EXPECT_EQ(uint32_t(owner->code), 0x85000108u);
    EXPECT_EQ(owner->line, 3);
}

TEST(Cy_ScriptModuleContext, LoadingReplacesTheModule)
{
    Cy_ObjectPtrT<Cy_ScriptModuleContext> context(new Cy_ScriptModuleContext);
    EXPECT_EQ(context->LoadScript(Cy_XString("app.vex"), Cy_XString("var a = 1;"), 0), 0);
    // This reference keeps the first module alive past the second load. Otherwise a new module
    // might get the same address, and the comparison of the two pointers would prove nothing.
    Cy_ObjectPtrT<Cy_ScriptModule> first(context->GetModule());
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_TRUE(first->IsCompiled());
    EXPECT_EQ(first->GetModuleContext(), context.Get());

    // A load that fails still takes effect: the context has the new name and a new module that is
    // not compiled, and the earlier one is gone from it.
    EXPECT_EQ(uint32_t(context->LoadScript(Cy_XString("app2.vex"), Cy_XString("var = ;"), 0)), 0x85000125u);
    ASSERT_NE(context->GetModule(), nullptr);
    EXPECT_NE(context->GetModule(), first.Get());
    EXPECT_FALSE(context->GetModule()->IsCompiled());
    EXPECT_STREQ(context->GetContextName().GetString(), "app2.vex");
    const Cy_ParseErrorObject* error = LastParseError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->m_fileName.GetString(), "app2.vex");
    // The error was caused on purpose and is cleared, so that code running later does not find it.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

// --- binding declarations to owners ---------------------------------------------------------------

TEST(Cy_ScriptModule, RegistersDeclarationsOnEachOwner)
{
    Cy_ObjectPtrT<ScriptTestHost> first(new ScriptTestHost), second(new ScriptTestHost);
    // Filled before the compile, since that is when an include is resolved, through the owner
    // given to CompileText.
    first->includeTexts["inc.vex"] = "var early;";
    Compiled compiled = CompileText("include 'inc.vex';\nfunction f() { }\nvar v;\nconst k = 1;", 0, first.Get());
    ASSERT_EQ(compiled.code, 0);
    ASSERT_EQ(compiled.module->RegisterLocalVariables(first.Get()), 0);
    // The second owner took no part in the compile and has no include texts, yet it gets "early"
    // too: registering works from the modules already compiled.
    ASSERT_EQ(compiled.module->RegisterLocalVariables(second.Get()), 0);

    // The included module's names come first.
    ASSERT_GE(first->GetMemberCount(), 4);
    EXPECT_EQ(first->GetMembers().IndexOf("early"), 0);
    EXPECT_LT(first->GetMembers().IndexOf("early"), first->GetMembers().IndexOf("f"));
    EXPECT_EQ(second->GetMembers().IndexOf("early"), 0);

    // Each owner gets a function object of its own, bound to it.
    auto functionOn = [](ScriptTestHost* host) {
        Cy_Variable* member = host->FindMember("f");
        return member ? static_cast<Cy_JFunctionObject*>(member->value.ToObject()) : nullptr;
    };
    Cy_JFunctionObject* onFirst = functionOn(first.Get());
    Cy_JFunctionObject* onSecond = functionOn(second.Get());
    ASSERT_NE(onFirst, nullptr);
    ASSERT_NE(onSecond, nullptr);
    EXPECT_NE(onFirst, onSecond);
    EXPECT_EQ(onFirst->GetOwner(), first.Get());
    EXPECT_EQ(onSecond->GetOwner(), second.Get());
    // The function objects differ but share one compiled body, so a change to that body reaches
    // each owner.
    EXPECT_EQ(onFirst->GetMainBody(), onSecond->GetMainBody());
    // Registered kinds carry the bits 1 and 2 beside the declared ones.
    EXPECT_EQ(first->FindMember("k")->value.GetVarAttrib() & 0x7, 0x7);

    // Without a global object there is nothing to bind functions to.
    Cy_ObjectPtr bare(new Cy_Object);
    // A plain object can't stand in for a host here, and registering says so with a code.
    EXPECT_EQ(uint32_t(compiled.module->RegisterLocalVariables(bare.Get())), 0x85000002u);
}

}  // namespace

namespace {

// Keeps what a recording compile tells of, as "code@start/length" items.
class TokenLog : public Cy_ScriptTokenRecorder {
public:
    void OnToken(int code, int start, int, int length) override { Add(code, start, length); }
    // Marks are items of length 0. Line marks are left out, so the expected texts do not depend on
    // them.
    void OnMark(int code, int at, int) override
    {
        if (code != CYEXPR_RV_LINEMARK)
            Add(code, at, 0);
    }
    // Logs where a body begins, just past its brace, under 0x5000 for a declared function and
    // 0x5001 for a function expression.
    void OnFunctionBody(Cy_JFunctionObject* function, int start, int, bool declared) override
    {
        Add(declared ? 0x5000 : 0x5001, start, 0);
        bodies.push_back(function);
    }
    int RecordCount() const override { return int(items.size()); }
    // The argument is the number of records to keep and not the number to remove. Together with
    // RecordCount this lets the compiler note a position, look ahead and then take back what the
    // look-ahead logged. The function bodies are kept apart and are not cut.
    void DropRecords(int count) override { items.resize(size_t(count)); }

    std::string Text() const
    {
        std::string text;
        for (const std::string& item : items)
            text += (text.empty() ? "" : " ") + item;
        return text;
    }
    std::vector<std::string> items;
    // Plain pointers without ownership; they are to be read while the module that was compiled
    // still exists.
    std::vector<Cy_JFunctionObject*> bodies;

private:
    void Add(int code, int start, int length)
    {
        // Room for the longest item: 8 hex digits, two separators, two integers of up to 11
        // characters and the final zero make 33.
        char item[40];
        std::snprintf(item, sizeof item, "%X@%d/%d", unsigned(code), start, length);
        items.push_back(item);
    }
};

// Runs a recording compile of the text into the module and the log and returns its code. The
// tokenizer is local to the call and gets the module's own operation list.
int32_t RecordTokens(Cy_ScriptModule& module, const char* text, TokenLog& log)
{
    Cy_ParseUtil tokenizer;
    tokenizer.Set(text, int(std::strlen(text)), &module.GetOpList(), 0);
    const int32_t result = CyScriptRecordTokens(module, tokenizer, log);
    // The log belongs to the caller, so the tokenizer must not keep a pointer to it once the
    // compile is over, whether it succeeded or not.
    EXPECT_EQ(tokenizer.m_recorder, nullptr);
    return result;
}

}  // namespace

// Items read as code, start and length in the text: "1210@26/3" is the name "get" at offset 26,
// logged once although the compiler looked past it. "5001@33/0" is the body after the brace at 32.
// Items of length 0 are marks, such as the one at 47, where the last statement ends with the text.
TEST(Cy_ScriptCompiler, RecordsTheTokensItTakes)
{
    // Names after "." and declared names as the compiler took them, the
    // ":" of a type, a function body and the statement ends; the look-ahead
    // of "get" taken back.
    Cy_ScriptModule module;
    TokenLog log;
    ASSERT_EQ(RecordTokens(module, "var o : T; o.p = function get() {}\nx = {get: 1}", log), 0);
    EXPECT_EQ(log.Text(), "52A0@0/3 1210@4/1 5F41@6/1 1210@8/1 5110@9/1 5110@10/0 1211@11/1 390E@12/1 1222@13/1 "
                          "3601@15/1 5030@17/8 1210@26/3 201E@29/1 211E@30/1 203E@32/1 5001@33/0 213E@33/1 5110@34/0 "
                          "1210@35/1 3601@37/1 1350@39/0 203E@39/1 1210@40/3 3810@43/1 1140@45/1 213E@46/1 "
                          "5110@47/0");
    ASSERT_EQ(log.bodies.size(), 1u);
    EXPECT_NE(log.bodies[0], nullptr);
    // A recording compile still enters variables in the module's table.
    EXPECT_EQ(module.GetLocalVariables().IndexOf("o"), 0);
}

// An include after a statement passes here, though a plain compile refuses it with 0x85000129. The
// members of the class leave no tokens: after "class" at 26 the log goes on at 44, where the text
// ends.
TEST(Cy_ScriptCompiler, RecordingCompileWritesOutWhatItDoesNotRun)
{
    // The include is not resolved (no owner is asked), the class declares
    // nothing, `yield` starts no statement; a plain compile does otherwise.
    Cy_ScriptModule module;
    TokenLog log;
    EXPECT_EQ(RecordTokens(module, "x = 1;\ninclude \"lib.jjs\";\nclass C { var v; }", log), 0);
    EXPECT_EQ(module.GetLocalVariables().IndexOf("C"), -1);
    EXPECT_EQ(log.Text(), "1210@0/1 3601@2/1 1140@4/1 5110@5/1 5110@6/0 58C0@7/7 1110@15/9 5110@24/1 5110@25/0 "
                          "5820@26/5 58A0@44/0 5110@44/0");
    Cy_ScriptModule recorded;
    TokenLog refused;
    EXPECT_EQ(RecordTokens(recorded, "yield;", refused), int32_t(0x8500002Cu));
    // The refusal is in the return value alone; the last managed error stays 0, unlike after a
    // plain compile that fails.
    EXPECT_EQ(CyLastManagedError(), 0);

    Cy_ScriptModule plain;
    plain.SetScriptInfo(Cy_XString("p.vex"), Cy_XString("yield;\nclass C { var v; }"), 0);
    // The same "yield;" is an ordinary name in a plain compile, and the class C is declared.
    EXPECT_EQ(plain.ParseScript(nullptr), 0);
    EXPECT_GE(plain.GetLocalVariables().IndexOf("C"), 0);
}
