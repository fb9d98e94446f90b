// The IDE's list of every class the engine and component libraries
// register, each with its class group, read once from the libraries' class
// exports. The toolbar and the toolbox consult it to decide which
// components a user may place.
#pragma once

#include "lumbase/text/Cy_XString.h"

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

// Appends the class rows of every library of the list that loads from the
// module folder and has the five class exports, in library and row order
// (nothing de-duplicated). The libraries that passed stay loaded: they are
// the engines' own.
void LoadInnerClassInfo(InnerClassList& list);

// The group of the first listed class of that name (case matters), 6 when
// none.
int GetClassGroup(const InnerClassList& list, const Cy_XString& name);
