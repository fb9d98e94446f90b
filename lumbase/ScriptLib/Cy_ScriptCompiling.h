// Whether this thread is compiling script text at this moment. A host's
// includeScript is asked for a file in two ways: by an include directive,
// while the including module compiles (the included module then runs as
// part of the including one, so the host only hands it over), and by a
// running script, which wants the file run there and then.
#pragma once

// True from the start of a module's compile to its end, including the
// compiles of function bodies and included files within it.
bool CyScriptIsCompiling();
