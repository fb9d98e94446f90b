// The IDE's list of every class the engine and component libraries
// register, each with its class group, read from the libraries' class
// exports. The toolbar and the toolbox consult it to decide which
// components a user may place; a catalogue reads the libraries one at a
// time, only as far as a question needs.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <cstdint>
#include <memory>
#include <vector>

// One listed class: its script name (copied) and class group.
struct _BINARY_COMP_INFO_ {
    Cy_XString name;
    int32_t group = 0;
};

using InnerClassList = std::vector<std::unique_ptr<_BINARY_COMP_INFO_>>;

// The libraries tried, in order, by module name. Those without class
// exports here (lumnet, lumsqlite) and the test adapter, which names no
// library, are left out.
const std::vector<const char*>& InnerClassLibraries();

// The class list read lazily, library by library in the list's order. A
// class's group is the one of its first listed row, as in the full list:
// the rows read so far are every row of the libraries before the next one,
// so a match among them is the first match of all. A question stops at
// the library that lists the name; only a name no library lists reads them
// all. A library read is one that loads from the module folder and has the
// five class exports (in library and row order, nothing de-duplicated);
// those that passed stay loaded: they are the engines' own. Loading one
// maps and relocates it and runs its constructors, which a start need not
// pay for libraries whose classes its project never names.
class InnerClassCatalog {
public:
    using Loader = plat::ModuleHandle (*)(const char* library);

    explicit InnerClassCatalog(std::vector<const char*> libraries = InnerClassLibraries(),
                               Loader load = plat::LoadModule);

    // The group of the first listed class of that name (case matters), 6
    // when none.
    int GetClassGroup(const Cy_XString& name);
    // Every library read.
    const InnerClassList& GetAll();

private:
    // Reads the next library's rows; false when none is left.
    bool ReadNext();

    std::vector<const char*> m_libraries;
    Loader m_load;
    size_t m_next = 0;
    InnerClassList m_rows;
};
