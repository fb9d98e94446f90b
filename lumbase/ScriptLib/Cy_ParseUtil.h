// Cy_ParseUtil: the tokenizer of script text (UTF-8), which also carries the
// compiler's per-compile state (block variables, labels, block records).
//
// FindToken never consumes: it skips blanks and comments, leaves the offset
// at the token's first byte and answers its code and length; the caller adds
// the length. Line feeds inside string literals are not counted.
#pragma once

#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_ScriptTokenRecorder;

// One open compound statement of the statement compiler, innermost last.
struct Cy_BlockRecord {
    int statement = 0;        // token code that opened it
    int continueTarget = -1;  // loops: where `continue` jumps
    int blockVarStart = 0;    // block variables in scope when opened
    int blockVarSpan = 0;
    bool withBody = false;    // the body of a `with`: leaving it ends its scope
    std::vector<Cy_XString> labels;
    std::vector<int> breaks;  // JUMP operations of `break` leaving it
    Cy_ExprOpList cases;      // switch: the compiled case tests
    int defaultPos = 0;       // switch: start of the default body, 0 when none
    int caseCount = 0;        // switch: `case` labels seen
};

class Cy_ParseUtil {
public:
    Cy_ParseUtil();
    ~Cy_ParseUtil();
    Cy_ParseUtil(const Cy_ParseUtil&) = delete;
    Cy_ParseUtil& operator=(const Cy_ParseUtil&) = delete;

    // Takes text (not owned) and the list to fill; keep 0 empties the list.
    void Set(const char* text, int length, Cy_ExprOpList* ops, int keep);
    // The next token's code (0 at the end, negative on a lexical error) and
    // its length in bytes; the offset is left at its start.
    int FindToken(int& length);

    static int FindWordEnd(const char* text, int length);
    static int FindQuoteEnd(const char* text, int length);
    static int FindRegExpEnd(const char* text, int length);
    // Length of the identifier that starts at text, 0 when none does.
    static int MatchIdentifier(const char* text, int length);

    // --- tokenizer state ------------------------------------------------------
    const char* m_text = nullptr;
    int m_length = 0;
    int m_offset = -1;
    int m_line = -1;
    int m_terminator = 0;
    int m_numberKind = 0;  // 1 INT32, 2 DOUBLE
    int32_t m_numberInt = 0;
    double m_numberDouble = 0;
    Cy_ExprOpList* m_ops = nullptr;

    // --- compiler state -------------------------------------------------------
    std::vector<Cy_XString> m_blockNames;
    int m_evalMode = 0;
    // Global code and eval text: the last expression statement's value is
    // the run's result, also when a ";" ends it.
    bool m_keepsLastValue = false;
    // A function body that makes no function, runs no eval and uses neither
    // `with` nor `arguments`: no call can reach its variables.
    bool m_localsPrivate = false;
    int m_usesEval = 0;
    int m_usesArguments = 0;
    int m_superState = -2;
    // Function bodies are found by matching their brackets and left
    // uncompiled: a parse for what the text declares, not for running it.
    bool m_bodiesUnread = false;
    int m_labelPos = -1;
    std::vector<Cy_XString> m_pendingLabels;
    int m_lastLineMark = -1;
    std::vector<Cy_BlockRecord> m_blocks;
    // Nesting depth of the compiler's recursion (blocks, bodies, brackets);
    // bounded so hostile text cannot exhaust the stack.
    int m_depth = 0;
    // Told of every token the compiler takes, when set (a recording
    // compile, Cy_ScriptTokenRecorder.h); not owned.
    Cy_ScriptTokenRecorder* m_recorder = nullptr;

private:
    int ScanNumber(int& length);
    int KeywordCode(const char* word, int length) const;
};
