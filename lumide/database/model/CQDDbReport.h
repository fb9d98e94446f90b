// DbReport: the shared report of the database tools (the query pane, the
// database view and its record grid) and their SQL keyword list. What a report reaches is a DbOutput: the output pane's lines and
// the design-time application's system-error road, given by the window
// that owns the tools (EngineDbOutput below joins them to the IDE's).
//
// ReportError(object, module, step, code, errorInfo):
//   code != 0  the system error (code, object, module, step) with the
//              error information's arguments: none without one; one, two
//              or three texts in order; with none or more than three
//              nothing is raised.
//   code == 0, -1 or -2 (the wrapper's bad call and SQLite's refusal)
//              the plain line "\"<module>\", <errormsg> (<errorcode>)" of
//              the object's own error record.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <cstdint>
#include <string>
#include <vector>

class CBarMessage;
class CQDPlatformGlobalTools;

namespace lumide::database {

// Kinds of output lines: 0 an error ("[Error:] " before it), 2 plain.
inline constexpr int kLineError = 0;
inline constexpr int kLinePlain = 2;

class DbOutput {
public:
    virtual ~DbOutput() = default;
    virtual void AddLine(int kind, const std::string& text) = 0;
    virtual void RaiseSystemError(int32_t code, const Cy_Object* object, const char* module, int step,
                                  const std::vector<std::string>& args) = 0;
};

// The IDE's: lines to the output pane, errors to the design-time engine
// of tools (made when missing). Either may be null: that half is dropped.
class EngineDbOutput : public DbOutput {
public:
    EngineDbOutput(CBarMessage* pane, CQDPlatformGlobalTools* tools) : m_pane(pane), m_tools(tools) {}
    void AddLine(int kind, const std::string& text) override;
    void RaiseSystemError(int32_t code, const Cy_Object* object, const char* module, int step,
                          const std::vector<std::string>& args) override;

private:
    CBarMessage* m_pane;
    CQDPlatformGlobalTools* m_tools;
};

class DbReport {
public:
    static const char* GetSqlKeywords();
    // errorInfo: the failed call's result, or null.
    static void ReportError(DbOutput& output, const Cy_Object* object, const char* module, int step, int32_t code,
                            const Cy_Object* errorInfo);
};

// The reporting modules.
inline constexpr const char* kDatabaseViewModule = ".\\DatabaseView";
inline constexpr const char* kBarQueryModule = ".\\BarQuery";

}  // namespace lumide::database
