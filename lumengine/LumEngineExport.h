// What the script runtime's engine library exports. The library builds
// with hidden visibility: only the classes and calls other libraries of the
// runtime use are marked LUMRT_API, so a process that loads both engines
// binds every call inside its own library.
#pragma once

#define LUMRT_API __attribute__((visibility("default")))
