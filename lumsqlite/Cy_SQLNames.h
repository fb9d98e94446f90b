// What SQLite itself says about a name, for the tools that write names
// into SQL text.
#pragma once

#include <string>

// Whether SQLite reads name as one of its keywords (any case): such a name
// is written as a quoted identifier even when it is otherwise plain.
bool CySqlIsKeyword(const std::string& name);
