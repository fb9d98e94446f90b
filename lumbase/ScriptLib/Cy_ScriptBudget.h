// The operation budget of script runs and the limit of the texts they
// build, for native code that does a script's work in bulk: a grid writing
// its rows as text, a chart evaluating a label expression per row. Such
// loops charge their work here so that a budgeted run stops as it would had
// the script looped itself, and build no text the script could not.
#pragma once

#include <cstddef>
#include <cstdint>

// A budget of operations for the runs of the calling thread (0: none, the
// default). Once spent, every run ends with the stop result: hosts that run
// untrusted or generated text (the fuzz harness) bound the work this way.
// A run that started without a budget is not counted by one set while it
// runs (from a native call); the runs that start after it are.
void CyScriptSetStepBudget(int64_t steps);
// What is left of the calling thread's budget (0 or less once spent);
// false when it has none.
bool CyScriptStepsLeft(int64_t& left);
// Bounds the runs that native code starts while the scope lives (an
// expression evaluated for a cell, a label per row) to at most steps
// operations in all, charged to the budget in force around it: inside a
// budgeted run they get what is left of it (at most steps) and the run goes
// on with what they left, so that a spent budget stays spent; without one
// the thread is unbudgeted again once the scope ends. Scopes nest.
class CyScriptStepScope {
public:
    explicit CyScriptStepScope(int64_t steps);
    ~CyScriptStepScope();
    CyScriptStepScope(const CyScriptStepScope&) = delete;
    CyScriptStepScope& operator=(const CyScriptStepScope&) = delete;

private:
    bool m_outerBudgeted;
    int64_t m_outerLeft;
    int64_t m_given;
};
// Charges n operations' worth of native work (an element loop) to the
// budget: false once it is spent, and the caller then returns
// CY_SCRIPT_STOP. Without a budget it costs nothing and answers true.
bool CyScriptChargeSteps(int64_t n);
// Building a text is such work too: each CY_SCRIPT_TEXT_BYTES_PER_STEP bytes
// a text gains cost one operation (fewer cost nothing). A budgeted run thus
// builds about that many bytes of text per operation of its budget at most,
// in all, whatever it keeps alive; the text limit below bounds each text.
inline constexpr int64_t CY_SCRIPT_TEXT_BYTES_PER_STEP = 1024;
// Charges bytes of text about to be built (or just built, where the size is
// known only then): false once the budget is spent, as CyScriptChargeSteps.
inline bool CyScriptChargeText(int64_t bytes)
{
    return bytes < CY_SCRIPT_TEXT_BYTES_PER_STEP || CyScriptChargeSteps(bytes / CY_SCRIPT_TEXT_BYTES_PER_STEP);
}

// The longest text the engine builds for a script, and native code that
// builds texts for scripts (a grid's CSV) too: `+` and `+=` end the run (as
// when memory runs out), join, replace and the other builders fail and the
// text forms stop short rather than go past it. A loop that doubles a text
// would otherwise reach gigabytes within a few dozen operations, well
// inside any step budget.
inline constexpr size_t CY_SCRIPT_TEXT_LIMIT = size_t(256) << 20;
// Sets the limit for the runs of the calling thread and returns the old
// one: tests lower it to show the cap without building 256 MiB.
size_t CyScriptSetTextLimit(size_t bytes);
// The calling thread's limit (CY_SCRIPT_TEXT_LIMIT unless set).
size_t CyScriptTextLimit();
// Whether a text of have bytes may take more bytes within limit.
inline bool CyScriptTextFitsWithin(size_t have, size_t more, size_t limit)
{
    return more <= limit && have <= limit - more;
}
// The same within the thread's limit: the one test every builder of a
// script's text makes before it grows the text (a builder that appends in
// small pieces reads the limit once and asks CyScriptTextFitsWithin).
inline bool CyScriptTextFits(size_t have, size_t more)
{
    return CyScriptTextFitsWithin(have, more, CyScriptTextLimit());
}
