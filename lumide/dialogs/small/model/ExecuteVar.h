// ExecuteVar: the variables a form's quick view starts with, without the
// grid: rows of an id and a value, a new row named "ExeVar<n>" with the
// smallest n no row uses (ids compared without case), and the text the
// quick view passes on, "ID=Value" for each row in order, joined by single
// blanks. The rows are taken as they stand: the runtime gets the text as
// one argument, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace lumide::dialogs {

struct VariableRow {
    std::string id;
    std::string value;
};

class ExecuteVar {
public:
    static std::string NextId(const std::vector<VariableRow>& rows);
    static std::string Text(const std::vector<VariableRow>& rows);
};

}  // namespace lumide::dialogs
