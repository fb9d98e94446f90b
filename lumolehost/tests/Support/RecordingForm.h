// A base form that keeps the errors it is told to report, in order, with
// the code, the source and line and the texts of each. The ActiveX
// libraries' tests read through it who hears a failure and what it says;
// "valid" at 0 makes it a base no component reports to.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ole_test {

class RecordingForm : public Cy_FormBase {
public:
    struct Report {
        int fire;
        int32_t code;
        std::string file;
        int line;
        std::vector<std::string> args;
    };
    using Cy_FormBase::OnSystemError;
    int IsValidBase() const override { return valid; }
    void OnSystemError(int fire, int32_t code, const char* file, int line,
                       std::initializer_list<Cy_FmtArg> args) override
    {
        Report report {fire, code, file ? file : "", line, {}};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.s);
        reports.push_back(report);
    }
    int valid = 1;
    std::vector<Report> reports;
};

}  // namespace ole_test
