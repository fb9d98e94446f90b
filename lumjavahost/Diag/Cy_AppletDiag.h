// The applet host's diagnostics: the process-wide texts a script reads
// through the component's debug properties ("debugjdk", "debugjvm",
// "debugload", "debuglistprop", "debuglistmethod") and the trace sink of
// the component and the LiveConnect natives.
//
// The texts live as long as the process and are written and read on the
// window thread only; the load trace's step counter is never reset, so
// after 101 lines the trace stops growing for good.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct JavaVMInitArgs;

// The trace sink. Messages have no destination here; the sink exists so
// that the callers say what they would report, with the source file's name
// ("Cy_AppletComp", "Cy_AppletLiveConnect") and line.
void WriteTrace(int level, const char* source, int line, const char* message);

// One line of the load trace: "_OK_" for ok == 1, "_NG_" otherwise; a
// null text counts as "Unknown".
void TraceStep(int ok, const char* text);

// The VM-arguments text, rewritten from the arguments a start passes.
void DumpVMArgs(const JavaVMInitArgs& arguments);

// The JDK text: the current Java version the locator answers and the
// running program's path.
void DumpJavaInfo();

// For the tests: the texts and the step counter as a fresh process has
// them.
void CyAppletResetDiagnostics();

const Cy_XString& CyAppletJdkText();
const Cy_XString& CyAppletVMArgsText();
const Cy_XString& CyAppletLoadTrace();
const Cy_XString& CyAppletPropertyListText();
const Cy_XString& CyAppletMethodListText();
