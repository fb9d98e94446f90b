// What the layout tests share: a layout list written as one line, in the
// form the independent reader (tests/oracles/layout_oracle.py) prints, and
// the running of that reader over files.
//
//   0 NAME/nokey/repeat/noreg/check/field,field,.../key=pos,key=pos,...
//
// layouts separated by " | "; "-1" for a refused document.
#pragma once

#include "Tyrse/Layout/Cy_LayOut.h"
#include "tests/Cy_TestPeers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tyrse_test {

inline constexpr char kSystemPython[] = "/usr/bin/python3";

inline std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

inline std::string Describe(const Cy_LayOut& layout)
{
    std::string line = Text(layout.name) + "/" + std::to_string(layout.noKey) + "/" + std::to_string(layout.repeat) +
                       "/" + std::to_string(layout.noRegister) + "/" + std::to_string(layout.checkField) + "/";
    const int32_t fields = layout.fields ? layout.fields->GetCount() : 0;
    for (int32_t i = 0; i < fields; ++i) {
        const Cy_Field* field = layout.fields->GetFieldAt(i);
        line += (i ? "," : "") + (field ? Text(field->id) : std::string("<none>"));
    }
    line += "/";
    const int keys = layout.keyFields ? layout.keyFields->GetCount() : 0;
    for (int i = 0; i < keys; ++i) {
        const Cy_Variable& entry = layout.keyFields->GetAt(i);
        line += (i ? "," : "") + Text(entry.name) + "=" + std::to_string(entry.value.ToInt32());
    }
    return line;
}

// The line of a reading's result and the list it filled.
inline std::string Describe(int32_t result, const Cy_LayOutArrayObject* list)
{
    if (result != 0)
        return std::to_string(result);
    std::string line = "0";
    const int32_t count = list ? list->GetCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const Cy_LayOut* layout = list->GetLayoutAt(i);
        line += (i ? " | " : " ") + (layout ? Describe(*layout) : std::string("<none>"));
    }
    return line;
}

inline std::string OracleScript()
{
    return (std::filesystem::path(TYRSE_ORACLES) / "layout_oracle.py").string();
}

// The reader's line for each file, in order; empty when it did not run or
// ended with an error (what it wrote is then in why).
inline std::vector<std::string> RunLayoutOracle(const lumtest::TempDir& folder, const std::vector<std::string>& files,
                                                std::string& why)
{
    std::vector<std::string> argv = {kSystemPython, OracleScript()};
    for (const std::string& file : files)
        argv.push_back(folder.File(file));
    const std::string log = "oracle.out";
    const int status = lumtest::RunProgram(argv, folder.File(log));
    const std::string output = folder.Read(log);
    std::filesystem::remove(folder.File(log));
    if (status != 0) {
        why = "layout_oracle.py ended with " + std::to_string(status) + ": " + output;
        return {};
    }
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < output.size()) {
        const size_t end = output.find('\n', at);
        lines.push_back(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? output.size() : end + 1;
    }
    return lines;
}

}  // namespace tyrse_test
