// The dispatch classes of the operation codes (FastKind) the loop's one
// dense switch tells apart, and a result set to null in its fewest words.

namespace {

// --- dispatch ----------------------------------------------------------------------------

// What a normal run does with an operation, by its code: the common ones
// are told apart by one dense switch, everything else goes through Step.
enum FastKind : uint8_t {
    K_OTHER = 0,
    K_LOCAL,
    K_NUMBER,
    K_JUMP,
    K_LINEMARK,
    K_NOTHING,
    K_BINARY,
    K_ASSIGN,
    K_INCDEC,
    K_NAME,
    K_MEMBER,
    K_CALL,
    K_THIS,
    K_BRANCH,
    K_OPERAND,
    K_STATEMENT,
    K_DECLARE,
    K_BLOCKEND,
    K_RETURN,
    K_LOGICAL,
    // A function's variable whose site has learnt which road of LocalAtOnce
    // follows it (its shape): the dispatch takes that road straight away.
    // A site's first run narrows K_LOCAL to one of these (QuickLocalKind).
    K_LOCAL_INCDEC,
    K_LOCAL_LITERAL,
    K_LOCAL_PAIR,
    K_LOCAL_STORE_LITERAL,
    K_LOCAL_STORE_LOCAL,
    K_LOCAL_ELEMENT_STORE,
    K_LOCAL_ELEMENT_MARKED,
    K_LOCAL_ELEMENT,
    K_LOCAL_MEMBER,
    K_LOCAL_LENGTH_PAIR,
    K_LOCAL_RIGHT,
    // A call whose site has learnt whether a store of its result follows
    // it (CallStoresNext): a site's first run narrows K_CALL to one of them.
    K_CALL_ONLY,
    K_CALL_STORE,
};

struct FastKindTable {
    uint8_t kinds[65536];
    constexpr FastKindTable() : kinds{}
    {
        kinds[CYEXPR_OP_LOCALVAR] = K_LOCAL;
        kinds[CYEXPR_OP_NUMBER] = K_NUMBER;
        kinds[CYEXPR_RV_JUMP] = K_JUMP;
        kinds[CYEXPR_RV_LINEMARK] = K_LINEMARK;
        for (uint16_t code : {CYEXPR_OP_PAREN, CYEXPR_OP_BRACKET, CYEXPR_OP_BRACE, CYEXPR_OP_QUESTION, CYEXPR_OP_TO})
            kinds[code] = K_NOTHING;
        for (uint16_t code : {CYEXPR_OP_ADD, CYEXPR_OP_MIN, CYEXPR_OP_MUL, CYEXPR_OP_DIV, CYEXPR_OP_MOD, CYEXPR_OP_EQ,
                              CYEXPR_OP_NTEQ, CYEXPR_OP_GT, CYEXPR_OP_GTEQ, CYEXPR_OP_LT, CYEXPR_OP_LTEQ,
                              CYEXPR_OP_EXEQ, CYEXPR_OP_EXNTEQ, CYEXPR_OP_BAND, CYEXPR_OP_BOR, CYEXPR_OP_BXOR})
            kinds[code] = K_BINARY;
        for (uint16_t code : {CYEXPR_OP_SET, CYEXPR_OP_ADDSET, CYEXPR_OP_MINSET, CYEXPR_OP_MULSET, CYEXPR_OP_DIVSET,
                              CYEXPR_OP_MODSET})
            kinds[code] = K_ASSIGN;
        for (uint16_t code : {CYEXPR_OP_SININC, CYEXPR_OP_SINDEC, CYEXPR_OP_SININC2, CYEXPR_OP_SINDEC2})
            kinds[code] = K_INCDEC;
        kinds[CYEXPR_OP_VAR] = K_NAME;
        kinds[CYEXPR_OP_PROPERTY] = K_MEMBER;
        kinds[CYEXPR_OP_FUNCCALL] = K_CALL;
        kinds[CYEXPR_OP_THIS] = K_THIS;
        kinds[CYEXPR_RV_JUMPZ] = K_BRANCH;
        kinds[CYEXPR_RV_JUMPNZ] = K_BRANCH;
        for (uint16_t code : {CYEXPR_OP_ARRAYIDX, CYEXPR_OP_STRING, CYEXPR_OP_TRUE, CYEXPR_OP_FALSE, CYEXPR_OP_NULL})
            kinds[code] = K_OPERAND;
        for (uint16_t code : {CYEXPR_RV_SET_MARK, CYEXPR_RV_STACKPOP, CYEXPR_RV_MAKEDELAY, CYEXPR_RV_SWITCH,
                              CYEXPR_RV_PRI_JUMP, CYEXPR_RV_STACKCOPY})
            kinds[code] = K_STATEMENT;
        kinds[CYEXPR_OP_POPBRACE] = K_BLOCKEND;
        kinds[CYEXPR_RV_RETURN] = K_RETURN;
        kinds[CYEXPR_OP_AND] = K_LOGICAL;
        kinds[CYEXPR_OP_OR] = K_LOGICAL;
        kinds[CYEXPR_RV_VAR] = K_DECLARE;
        kinds[CYEXPR_RV_CONST] = K_DECLARE;
    }
};

constexpr FastKindTable kFastKinds;

// Null's words, for a result that holds a plain word and no declared type.
const Cy_Variant kNullWord = [] {
    Cy_Variant word;
    word.SetNULL();
    return word;
}();

// A run's result set to null: a result that holds a plain word of no
// declared type (the caller's fresh entry, nearly always) takes null's words
// as they are; any other goes through SetNULL.
[[gnu::always_inline]] inline void SetResultNull(Cy_Variant& result)
{
    const uint8_t kind = result.GetVarAttrib() & 0xF0;
    if (result.GetTag() <= CY_VT_DOUBLE && kind != 0x30 && kind != 0x40)
        result.SetPlainWord(kNullWord);
    else
        result.SetNULL();
}

}  // namespace
