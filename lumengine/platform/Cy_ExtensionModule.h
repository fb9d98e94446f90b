// The contract of an extension module, a library a script names and the
// runtime loads by plain name from its module folder. It exports, with C
// names:
//   "ExtensionInitialize"  bool (void): once, after the first load; false
//                          refuses the module (it stays loaded);
//   "ExtensionEntryPoint"  void (Cy_ExtensionEntry*): on every add; the
//                          module sets the callback, which is then called
//                          with the script object it extends;
//   "ExtensionShutdown"    void (void), optional: before it is removed.
// The record's words are pointer-sized, so the callback fits on 64 bits.
#pragma once

#include <v8.h>

#include <cstdint>

namespace lumrt {

struct Cy_ExtensionEntry {
    intptr_t reserved;  // not read
    void (*callback)(v8::Local<v8::Object>* target);
};

using Cy_ExtensionInitializeFn = bool (*)();
using Cy_ExtensionEntryPointFn = void (*)(Cy_ExtensionEntry* entry);
using Cy_ExtensionShutdownFn = void (*)();

}  // namespace lumrt
