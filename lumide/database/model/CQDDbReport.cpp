// The database tools' report and keyword list (CQDDbReport.h).
#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/DbObjectCalls.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/panes/output/CBarMessage.h"

#include <cstdio>

namespace lumide::database {

// Turns a failed database call into one report: a plain output line built from the object's own
// error record, or a numbered system error with up to three argument texts. ReportError chooses
// between the two and hands the result to a DbOutput. EngineDbOutput is the DbOutput that forwards
// to the pane and the engine it was given. The keyword list stands apart from this path.
const char* DbReport::GetSqlKeywords()
{
    return "and as after autoincrement between by begin before blob binary create count case check char clob "
           "collate delete distance distinct desc date datetime double default end exec each from for foreign "
           "float group insert into in inner index instead integer join key not numeric nocase null max min "
           "order or on of primary row references real rtrim sum select set to to_date to_char table trigger "
           "text time timestamp update unique view varchar values where when";
}

void DbReport::ReportError(DbOutput& output, const Cy_Object* object, const char* module, int step, int32_t code,
                            const Cy_Object* errorInfo)
{
    // -1 and -2 are the wrapper's own answers (a bad call, SQLite's
    // refusal), not catalogue codes: their text is the object's record.
    if (code == -1 || code == -2)
        code = 0;
    // The plain line needs no errorInfo. With module .\BarQuery, errormsg "no such table: t" and
    // errorcode 1 it reads: ".\BarQuery", no such table: t (1).
    if (code == 0) {
        const std::string message = TextMember(object, "errormsg");
        const int32_t number = NumberMember(object, "errorcode");
        output.AddLine(kLinePlain, "\"" + std::string(module) + "\", " + message + " (" + std::to_string(number) + ")");
        return;
    }
    std::vector<std::string> args;
    // A null errorInfo or one of another class leaves args empty, and the error is still raised.
    if (const auto* info = dynamic_cast<const Cy_ErrorInfo*>(errorInfo)) {
        const int count = info->arguments.GetCount();
        if (count < 1 || count > 3)
            return;
        for (int i = 0; i < count; ++i)
            args.push_back(ToText(info->arguments.GetAt(i).ToString()));
    }
    output.RaiseSystemError(code, object, module, step, args);
}

void EngineDbOutput::AddLine(int kind, const std::string& text)
{
    // The text goes in as an argument of "%s", so a percent sign in SQL or in an error message is
    // not read as a format.
    if (m_pane)
        m_pane->AddMessage(kind, "%s", text.c_str());
}

void EngineDbOutput::RaiseSystemError(int32_t code, const Cy_Object* object, const char* module, int step,
                                      const std::vector<std::string>& args)
{
    Cy_PlatformGlobal* global = m_tools ? m_tools->GetPlatformGlobal() : nullptr;
    if (!global)
        return;
    std::vector<Cy_FmtArg> values;
    for (const std::string& arg : args)
        values.emplace_back(arg.c_str());
    global->OnSystemError(0, code, object, module, step, values);
}

}  // namespace lumide::database
