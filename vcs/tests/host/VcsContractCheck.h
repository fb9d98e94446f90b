// The contract every adaptor library keeps at the interface, as one table
// of checks run over a library through VcsTestLoader (each adaptor's tests
// call it with its own library and tool name):
//   1. each export it should have resolves by its name, each other one of
//      the family is absent, and nothing of its own code is exported;
//   2. IsQdSCMAdaptor with an empty string fills the tool name, answers 1
//      and creates no adaptor object;
//   3. CreateAdaptor with the name in lower case answers a handle, with a
//      foreign name null; a second one while an object lives answers null;
//   4. DeleteAdaptor(null) is harmless, and the handle is released;
//   5. its resources are in the framework's lookup while it is loaded and
//      gone once it is unloaded.
#pragma once

#include "vcs/api/VcsPluginApi.h"

#include "platform/window/WinDef.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct VcsContractSubject {
    std::string folder;          // the module folder holding the library
    std::string module;          // its module name ("LUMVCSTest.dll")
    CString toolName;            // what IsQdSCMAdaptor should fill in
    std::vector<std::string> absent;  // exports of the family it leaves out
    // Resources of the library (type, id) that its load puts in the lookup.
    std::vector<std::pair<LPCWSTR, UINT>> resources;
    // The adaptor objects it has made so far, when the library can tell
    // (the test adaptor's record); null: not checked.
    std::function<int()> createdObjects;
};

void CheckVcsContract(const VcsContractSubject& subject);
