// Cy_ScriptDebugControl: what the IDE's debugger asks of its end of the debug
// channel to a running engine. The requests go to the engine; the reports
// the engine sends come back as calls of the Response/Get operations, which
// the IDE's controller overrides to drive its panes. Every operation answers
// 1 for done and 0 for not done.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_ScriptDebugControl {
public:
    Cy_ScriptDebugControl() = default;
    virtual ~Cy_ScriptDebugControl() = default;
    Cy_ScriptDebugControl(const Cy_ScriptDebugControl&) = delete;
    Cy_ScriptDebugControl& operator=(const Cy_ScriptDebugControl&) = delete;

    virtual int32_t Initialize() = 0;
    virtual int32_t Finalize() = 0;

    // The engine's start probe, and the end of debugging.
    virtual int32_t ResponseDebugStart() = 0;
    virtual int32_t ResponseDebugEnd() = 0;
    // The engine stopped before a line, entered a function or is leaving
    // one; each waits for the IDE's answer.
    virtual int32_t ResponseDebugGo(const Cy_XString& script, int32_t line) = 0;
    virtual int32_t ResponseDebugStepInto(const Cy_XString& script, int32_t line) = 0;
    virtual int32_t ResponseDebugStepOut(const Cy_XString& script, int32_t line) = 0;

    // Frame 0 is the innermost.
    virtual int32_t RequestCallStackInfo(int32_t frame) = 0;
    virtual int32_t RequestAutoVariableList(int32_t frame) = 0;
    // member -1 evaluates the expression; n >= 0 asks for member n of its
    // value.
    virtual int32_t RequestWatchExpression(const Cy_XString& expression, int32_t member) = 0;

    // The engine's answers.
    virtual int32_t GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                                     int32_t line) = 0;
    virtual int32_t GetAutoVariableList(int32_t frame, const Cy_XString& text) = 0;
    // kindOrMember: for an evaluation -1 plain value, -2 array, -3 object, -4
    // failed; for a member request the member's number (-1: no such member).
    virtual int32_t GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember,
                                       const Cy_XString& text) = 0;

    virtual int32_t SetActiveCallStack(int32_t frame) = 0;
    // -1: no frame is active.
    virtual int32_t ResponseActiveCallStack(int32_t frame) = 0;
};
