// The variable scan over the script tokenizer. Each level keeps the last
// five tokens it read, which is all the context a declaration needs
// ("obj . fn = function", "var x :"). Levels nest per "(", "{", function
// body and class body up to CY_SCRIPT_VARIABLE_NESTING_LIMIT; stretches that
// declare nothing of interest ("[" ... "]", an initializer's call
// arguments) are skipped flat, by counting.
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include <cstring>

namespace {

struct Token {
    int code = 0;  // 0: none (the end, a lexical error, or before the level's first token)
    int start = 0;
    int length = 0;
};

// The last five tokens of a level, newest last.
class TokenWindow {
public:
    void Push(const Token& token)
    {
        m_items[m_next] = token;
        m_next = (m_next + 1) % kSize;
        if (m_count < kSize)
            ++m_count;
    }
    // back 1 is the newest; a token before the level's first reads as none.
    const Token& Back(int back) const
    {
        static const Token none;
        if (back < 1 || back > m_count)
            return none;
        return m_items[(m_next - back + kSize) % kSize];
    }

private:
    static constexpr int kSize = 5;
    Token m_items[kSize];
    int m_next = 0;
    int m_count = 0;
};

bool IsOpener(int code)
{
    return code == CYEXPR_OP_PAREN || code == CYEXPR_OP_BRACKET || code == CYEXPR_OP_BRACE;
}

bool IsCloser(int code)
{
    return code == CYEXPR_MASK_SS_POP || code == CYEXPR_OP_POPBRACKET || code == CYEXPR_OP_POPBRACE;
}

// The statement words and marks after which an expression starts: no
// operand ends with them, so a "/" there cannot divide.
bool StartsAnExpression(int code)
{
    switch (code) {
    case CYEXPR_RV_RETURN:
    case CYEXPR_RV_TYPED_RETURN:
    case CYEXPR_RV_THROW:
    case CYEXPR_RV_YIELD:
    case CYEXPR_RV_CASE:
    case CYEXPR_RV_DO:
    case CYEXPR_RV_ELSE:
    case CYEXPR_RV_SEMICOL:
    case CYEXPR_RV_COMMA:
        return true;
    default:
        return false;
    }
}

// Where a "/" starts a regular expression rather than dividing: at the
// start, after an operator, an opening bracket or a word that starts an
// expression.
bool RegExpMayFollow(const Token& previous)
{
    return previous.code == 0 || CyExprOpClass(previous.code) == CYEXPR_CLASS_OPERATOR || IsOpener(previous.code) ||
           StartsAnExpression(previous.code);
}

bool IsSlash(int code) { return code == CYEXPR_OP_DIV || code == CYEXPR_OP_DIVSET; }

// A record's code as the tokenizer reads the same text: the parse renames
// names by what they are and the ":" of a type by its place.
int TokenizerCode(int kind)
{
    switch (kind) {
    case CYEXPR_OP_LOCALVAR:
    case CYEXPR_OP_BLOCKVAR:
    case CYEXPR_OP_PROPERTY:
    case CYEXPR_OP_ARGUMENTS:
        return CYEXPR_OP_VAR;
    case CYEXPR_RV_STRICT_TYPE_G:
    case CYEXPR_RV_STRICT_TYPE_V:
    case CYEXPR_RV_STRICT_TYPE_L:
    case CYEXPR_RV_STRICT_TYPE_C:
        return CYEXPR_OP_COLON;
    default:
        return kind;
    }
}

class VariableScan {
public:
    VariableScan(const Cy_ScriptModule& module, Cy_ParseUtil& tokenizer)
        : m_fileName(module.GetFileName()), m_tokenizer(tokenizer)
    {
    }
    // Over the records of a parse of the tokenizer's text: the tokens
    // outside function bodies, as the parse took them. What the records
    // leave out of a class (all but its keyword) is read from the text.
    VariableScan(const Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, const Cy_ScriptTokenList& records)
        : m_fileName(module.GetFileName()), m_tokenizer(tokenizer), m_records(&records)
    {
    }

    // True when the level ended on its closer, false at the text's end.
    bool Level(Cy_ScriptVariableNode* node);

private:
    // The next token, left in place; code 0 at the end or on an error. A
    // token of no length (a tokenizer corner) ends the scan like an error.
    Token Peek()
    {
        if (m_records)
            return PeekRecord();
        int length = 0;
        const int code = m_tokenizer.FindToken(length);
        if (code <= 0 || length <= 0)
            return Token{0, m_tokenizer.m_offset, 0};
        return Token{code, m_tokenizer.m_offset, length};
    }
    // The records the parse inserted (length 0) are no tokens of the text.
    Token PeekRecord()
    {
        const Cy_ScriptTokenList& records = *m_records;
        while (m_next < records.GetCount() && records[m_next].length <= 0)
            ++m_next;
        if (m_next >= records.GetCount())
            return Token{0, m_tokenizer.m_length, 0};
        const Cy_ScriptTokenRecord& record = records[m_next];
        int code = TokenizerCode(record.kind);
        // The parse records a type word after the ":" of a type as a name;
        // the tokenizer reads the reserved word it is.
        if (code == CYEXPR_OP_VAR && m_next > 0 && TokenizerCode(records[m_next - 1].kind) == CYEXPR_OP_COLON &&
            records[m_next - 1].kind != CYEXPR_OP_COLON) {
            const int offset = m_tokenizer.m_offset;
            m_tokenizer.m_offset = record.start;
            int length = 0;
            const int read = m_tokenizer.FindToken(length);
            m_tokenizer.m_offset = offset;
            if (read > 0 && length == record.length)
                code = read;
        }
        return Token{code, record.start, record.length};
    }
    void Take(const Token& token)
    {
        m_tokenizer.m_offset = token.start + token.length;
        if (m_records)
            SkipRecordsBefore(m_tokenizer.m_offset);
    }
    void SkipRecordsBefore(int offset)
    {
        while (m_next < m_records->GetCount() && (*m_records)[m_next].start < offset)
            ++m_next;
    }
    // Peek, and take the token when it has the code.
    bool TakeIf(int code, Token& token)
    {
        token = Peek();
        if (token.code != code)
            return false;
        Take(token);
        return true;
    }
    // Ends the whole scan: every level meets the end of the text next.
    void Stop()
    {
        m_tokenizer.m_offset = m_tokenizer.m_length;
        if (m_records)
            m_next = m_records->GetCount();
    }

    Cy_XString Text(const Token& token) const { return Cy_XString(m_tokenizer.m_text + token.start, token.length); }
    bool Is(const Token& token, const char* word) const
    {
        const size_t n = std::strlen(word);
        return token.code == CYEXPR_OP_VAR && size_t(token.length) == n &&
               std::memcmp(m_tokenizer.m_text + token.start, word, n) == 0;
    }
    // 9 for "get", 10 for "set", else 0.
    int AccessorKind(const Token& token) const
    {
        return Is(token, "get") ? CY_SCRIPTVAR_GETTER : Is(token, "set") ? CY_SCRIPTVAR_SETTER : 0;
    }

    Cy_ScriptVariableNode* Add(Cy_ScriptVariableNode* parent, int32_t kind, int32_t position)
    {
        Cy_ScriptVariableNode* node = parent->AddChildNode(kind, position, m_fileName);
        if (!node)
            Stop();
        return node;
    }
    // A nested level into node, unless it would pass the nesting bound,
    // which stops the scan.
    bool Nested(Cy_ScriptVariableNode* node)
    {
        if (m_tokenizer.m_depth >= CY_SCRIPT_VARIABLE_NESTING_LIMIT) {
            Stop();
            return false;
        }
        ++m_tokenizer.m_depth;
        const bool closed = Level(node);
        --m_tokenizer.m_depth;
        return closed;
    }
    // A braced body scanned into node, which then ends past its closer.
    void Body(Cy_ScriptVariableNode* node)
    {
        const bool closed = Nested(node);
        node->m_end = closed ? m_tokenizer.m_offset : CY_SCRIPTVAR_OPEN_END;
    }
    // The closer a nested level or a skip took, as the window sees it.
    Token Closed() const { return Token{CYEXPR_MASK_SS_POP, m_tokenizer.m_offset - 1, 1}; }

    void SkipGroup(const Token& opener);
    Token SkipRegExp(const Token& slash);
    Cy_XString DottedName();
    void Function(Cy_ScriptVariableNode* node, TokenWindow& window, const Token& keyword);
    void Parameters(Cy_ScriptVariableNode* function);
    void Declaration(Cy_ScriptVariableNode* node, TokenWindow& window, int32_t kind);
    void Class(Cy_ScriptVariableNode* node, TokenWindow& window);

    const Cy_XString& m_fileName;
    Cy_ParseUtil& m_tokenizer;
    const Cy_ScriptTokenList* m_records = nullptr;
    int m_next = 0;  // the next record to read
};

bool VariableScan::Level(Cy_ScriptVariableNode* node)
{
    if (!Add(node, CY_SCRIPTVAR_SCOPE, 0))
        return false;
    TokenWindow window;
    for (;;) {
        const Token token = Peek();
        if (!token.code)
            return false;
        Take(token);
        switch (token.code) {
        case CYEXPR_OP_PAREN:
            window.Push(token);
            Nested(node);
            window.Push(Closed());
            break;
        case CYEXPR_OP_BRACKET:
            window.Push(token);
            SkipGroup(token);
            window.Push(Closed());
            break;
        case CYEXPR_OP_BRACE:
            window.Push(token);
            if (Cy_ScriptVariableNode* block = Add(node, CY_SCRIPTVAR_BLOCK, token.start + 1))
                Body(block);
            window.Push(Closed());
            break;
        case CYEXPR_MASK_SS_POP:
        case CYEXPR_OP_POPBRACE:
            return true;
        case CYEXPR_OP_DIV:
        case CYEXPR_OP_DIVSET:
            window.Push(!m_records && RegExpMayFollow(window.Back(1)) ? SkipRegExp(token) : token);
            break;
        case CYEXPR_RV_FUNCTION:
            Function(node, window, token);
            break;
        case CYEXPR_RV_VAR:
        case CYEXPR_RV_LET:
            window.Push(token);
            Declaration(node, window, token.code == CYEXPR_RV_VAR ? CY_SCRIPTVAR_VAR : CY_SCRIPTVAR_LET);
            break;
        case CYEXPR_RV_CLASS:
            window.Push(token);
            if (m_records) {
                // The records hold the keyword alone: the class is read
                // from the text after it, and the records resume past it.
                const Cy_ScriptTokenList* records = m_records;
                m_records = nullptr;
                Class(node, window);
                m_records = records;
                SkipRecordsBefore(m_tokenizer.m_offset);
            } else {
                Class(node, window);
            }
            break;
        default:
            window.Push(token);
            break;
        }
    }
}

// From just after opener to the closer that balances it (taken), counting
// every kind of bracket alike: a closer of another kind balances too.
void VariableScan::SkipGroup(const Token& opener)
{
    int open = 1;
    Token previous = opener;
    for (;;) {
        const Token token = Peek();
        if (!token.code)
            return;
        Take(token);
        if (IsOpener(token.code)) {
            ++open;
        } else if (IsCloser(token.code)) {
            if (--open == 0)
                return;
        } else if (!m_records && IsSlash(token.code) && RegExpMayFollow(previous)) {
            previous = SkipRegExp(token);
            continue;
        }
        previous = token;
    }
}

// A regular-expression literal from the "/" on, as the token it makes; a
// "/" that starts none is left as the operator it was read as.
Token VariableScan::SkipRegExp(const Token& slash)
{
    const int length = Cy_ParseUtil::FindRegExpEnd(m_tokenizer.m_text + slash.start, m_tokenizer.m_length - slash.start);
    if (length <= 0)
        return slash;
    m_tokenizer.m_offset = slash.start + length;
    return Token{CYEXPR_OP_REGEXP, slash.start, length};
}

// Identifiers joined by dots ("x.Y"), as far as they go, or one of the
// language's own type words ("int"), which the tokenizer reads as
// reserved words.
Cy_XString VariableScan::DottedName()
{
    Cy_XString name;
    Token token = Peek();
    switch (token.code) {
    case CYEXPR_RV_INT:
    case CYEXPR_RV_BYTE:
    case CYEXPR_RV_CHAR:
    case CYEXPR_RV_FLOAT:
    case CYEXPR_RV_DOUBLE:
    case CYEXPR_RV_DECIMAL:
    case CYEXPR_RV_BOOLEAN:
        Take(token);
        return Text(token);
    default:
        break;
    }
    while (TakeIf(CYEXPR_OP_VAR, token)) {
        name += Text(token);
        if (!TakeIf(CYEXPR_OP_DOT, token))
            break;
        name += ".";
    }
    return name;
}

// After `function`. A declaration or method names itself; a function stored
// into a name ("f = function", "obj.fn = function") takes that name.
void VariableScan::Function(Cy_ScriptVariableNode* node, TokenWindow& window, const Token& keyword)
{
    int32_t kind = CY_SCRIPTVAR_FUNCTION;
    Cy_XString name;
    int32_t position = 0;
    Token token;
    if (window.Back(1).code != CYEXPR_OP_SET) {
        window.Push(keyword);
        if (!TakeIf(CYEXPR_OP_VAR, token))
            return;  // anonymous: its parameters and body read as a group and a block
        Token named = token;
        if (const int accessor = AccessorKind(token); accessor && TakeIf(CYEXPR_OP_VAR, token)) {
            kind = accessor;
            named = token;
        }
        name = Text(named);
        position = named.start;
    } else {
        const Token target = window.Back(2);
        const Token dot = window.Back(3);
        const Token object = window.Back(4);
        window.Push(keyword);
        if (target.code != CYEXPR_OP_VAR)
            return;
        name = Text(target);
        position = target.start;
        if (dot.code == CYEXPR_OP_DOT && object.code && object.code != CYEXPR_OP_THIS) {
            name = Text(object) + "." + name;
            position = object.start;
        }
        if (const int accessor = AccessorKind(target); accessor && TakeIf(CYEXPR_OP_VAR, token)) {
            kind = accessor;
            name = Text(token);
            position = token.start;
        } else {
            (void)TakeIf(CYEXPR_OP_VAR, token);  // a function expression's own name is not the one used
        }
    }
    Cy_ScriptVariableNode* function = Add(node, kind, position);
    if (!function)
        return;
    function->m_name = name;
    if (TakeIf(CYEXPR_OP_PAREN, token))
        Parameters(function);
    if (TakeIf(CYEXPR_OP_COLON, token))
        function->m_type = DottedName();
    if (TakeIf(CYEXPR_OP_BRACE, token)) {
        Body(function);
        window.Push(Closed());
    }
}

// From just after "(" to the ")" (taken): each identifier a parameter, an
// annotation after ":" its type. A "{" ends a list whose ")" is missing,
// so that the body still counts as the body.
void VariableScan::Parameters(Cy_ScriptVariableNode* function)
{
    Cy_ScriptVariableNode* parameter = nullptr;
    for (;;) {
        const Token token = Peek();
        if (!token.code || token.code == CYEXPR_OP_BRACE)
            return;
        Take(token);
        switch (token.code) {
        case CYEXPR_MASK_SS_POP:
            return;
        case CYEXPR_OP_VAR:
            parameter = Add(function, CY_SCRIPTVAR_PARAMETER, token.start);
            if (!parameter)
                return;
            parameter->m_name = Text(token);
            break;
        case CYEXPR_OP_COLON: {
            const Cy_XString type = DottedName();
            if (parameter)
                parameter->m_type = type;
            break;
        }
        case CYEXPR_RV_COMMA:
            parameter = nullptr;
            break;
        default:
            break;
        }
    }
}

// After `var` or `let`: one node per declarator. The type is the last name
// of an annotation, or else of the initializer while it reads as names and
// call groups (getForm() gives getForm); anything else (an operator, `new`,
// a literal) ends the initializer and, unless it is "," or ";", is left to
// the level.
void VariableScan::Declaration(Cy_ScriptVariableNode* node, TokenWindow& window, int32_t kind)
{
    Token token;
    for (;;) {
        if (!TakeIf(CYEXPR_OP_VAR, token))
            return;
        window.Push(token);
        Cy_ScriptVariableNode* variable = Add(node, kind, token.start);
        if (!variable)
            return;
        variable->m_name = Text(token);
        token = Peek();
        if (token.code == CYEXPR_OP_COLON) {
            Take(token);
            window.Push(token);
            for (token = Peek(); token.code == CYEXPR_OP_VAR || token.code == CYEXPR_OP_DOT; token = Peek()) {
                Take(token);
                window.Push(token);
                if (token.code == CYEXPR_OP_VAR)
                    variable->m_type = Text(token);
            }
        }
        if (token.code == CYEXPR_OP_SET) {
            Take(token);
            window.Push(token);
            for (token = Peek(); token.code == CYEXPR_OP_VAR || token.code == CYEXPR_OP_PAREN; token = Peek()) {
                Take(token);
                window.Push(token);
                if (token.code == CYEXPR_OP_VAR) {
                    variable->m_type = Text(token);
                } else {
                    SkipGroup(token);
                    window.Push(Closed());
                }
            }
        }
        if (token.code == CYEXPR_RV_COMMA) {
            Take(token);
            window.Push(token);
            continue;
        }
        if (token.code == CYEXPR_RV_SEMICOL) {
            Take(token);
            window.Push(token);
        }
        return;
    }
}

// After `class`: the class node, a child for the base after `extends`, and
// the body scanned into the class.
void VariableScan::Class(Cy_ScriptVariableNode* node, TokenWindow& window)
{
    Token token;
    if (!TakeIf(CYEXPR_OP_VAR, token))
        return;
    window.Push(token);
    Cy_ScriptVariableNode* declared = Add(node, CY_SCRIPTVAR_CLASS, token.start);
    if (!declared)
        return;
    declared->m_name = Text(token);
    for (;;) {
        token = Peek();
        switch (token.code) {
        case CYEXPR_RV_EXTENDS:
            Take(token);
            if (TakeIf(CYEXPR_OP_VAR, token)) {
                Cy_ScriptVariableNode* base = Add(declared, CY_SCRIPTVAR_BASE_CLASS, token.start);
                if (!base)
                    return;
                base->m_name = Text(token);
            }
            break;
        case CYEXPR_OP_VAR:
        case CYEXPR_OP_DOT:
        case CYEXPR_RV_IMPLEMENTS:
            Take(token);
            break;
        case CYEXPR_OP_BRACE:
            Take(token);
            Body(declared);
            window.Push(Closed());
            return;
        default:
            return;
        }
    }
}

}  // namespace

int32_t CyScriptParseVariableLevel(const Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, Cy_ScriptVariableNode* node)
{
    if (node)
        (void)VariableScan(module, tokenizer).Level(node);
    return 0;
}

int32_t CyScriptParseDeclarations(Cy_ScriptCompileModule& module, Cy_ScriptVariableNode* node)
{
    if (!node)
        return -1;
    node->m_fileName = module.GetFileName();
    const Cy_XString& text = module.GetScriptText();
    Cy_ParseUtil tokenizer;
    tokenizer.Set(text.GetString(), text.GetLength(), &module.GetOpList(), 0);
    tokenizer.m_superState = 0;
    tokenizer.m_depth = 0;
    VariableScan(module, tokenizer, module.GetTokenList()).Level(node);
    return 0;
}

int32_t CyScriptParseVariables(Cy_ScriptModule& module, Cy_ScriptVariableNode* node)
{
    if (!node)
        return -1;
    node->m_fileName = module.GetFileName();
    const Cy_XString& text = module.GetScriptText();
    Cy_ParseUtil tokenizer;
    tokenizer.Set(text.GetString(), text.GetLength(), &module.GetOpList(), 0);
    tokenizer.m_superState = 0;
    tokenizer.m_depth = 0;
    return CyScriptParseVariableLevel(module, tokenizer, node);
}
