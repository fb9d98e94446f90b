// The external tools of the IDE configuration ("extrnaltools": children
// with "id", the caption; "path", the program; "arg", its arguments):
// tool n has command 45001 + n, up to 46000. A tool runs as its program
// with its arguments split as a command line into an argument vector,
// never through a shell.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide {

inline constexpr UINT kFirstExternalTool = 45001;
inline constexpr UINT kLastExternalTool = 46000;
inline constexpr UINT kIdsFileNotExist = 16510;  // "%s is not exist.\n\"%s\""

struct ExternalTool {
    CString caption;
    std::string path;
    std::string arg;
};

// The tools of the list element in order; none for a null list.
std::vector<ExternalTool> ReadExternalTools(_xmlNode* list);
// "id\npath arg", or "id\npath" when arg is empty.
CString MakeExternalToolTip(const ExternalTool& tool);
// Runs the tool: a path that is not a file shows string 16510 with "This
// file" and the path (title "Error", stop icon) and runs nothing. True
// when the program started.
bool RunExternalTool(const ExternalTool& tool, HWND owner);

}  // namespace lumide
