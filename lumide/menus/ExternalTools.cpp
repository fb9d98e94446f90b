// The external tools (ExternalTools.h).
#include "lumide/menus/ExternalTools.h"

#include "lumide/options/ConfigXml.h"
#include "platform/process/Process.h"
#include "platform/window/MessageBox.h"

#include <sys/stat.h>

namespace lumide {

std::vector<ExternalTool> ReadExternalTools(_xmlNode* list)
{
    std::vector<ExternalTool> tools;
    if (list == nullptr)
        return tools;
    for (_xmlNode* at = Cy_XmlNode(list).GetFirstChild(); at != nullptr; at = Cy_XmlNode(at).GetNext())
        tools.push_back({CString::FromUtf8(AttrText(at, "id")), AttrText(at, "path"), AttrText(at, "arg")});
    return tools;
}

CString MakeExternalToolTip(const ExternalTool& tool)
{
    CString tip;
    const CString path = CString::FromUtf8(tool.path.c_str());
    if (tool.arg.empty())
        tip.Format(u"%s\n%s", tool.caption.GetString(), path.GetString());
    else
        tip.Format(u"%s\n%s %s", tool.caption.GetString(), path.GetString(),
                   CString::FromUtf8(tool.arg.c_str()).GetString());
    return tip;
}

bool RunExternalTool(const ExternalTool& tool, HWND owner)
{
    struct stat status {};
    if (tool.path.empty() || ::stat(tool.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        CString text;
        text.Format(kIdsFileNotExist, u"This file", CString::FromUtf8(tool.path.c_str()).GetString());
        ::MessageBoxW(owner, text.GetString(), u"Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    plat::ProcessId started = 0;
    return plat::StartProcess(tool.path, plat::SplitCommandLine(tool.arg), nullptr, started);
}

}  // namespace lumide
