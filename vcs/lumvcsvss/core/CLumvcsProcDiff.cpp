// The difference between a local file and its item's latest version: the
// server's copy is fetched into the scratch folder and both go to the
// user's diff program.
#include "core/CLumvcsProc.h"
#include "core/CoreShared_p.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/process/Process.h"
#include "platform/window/MessageBox.h"
#include "vcs/common/paths/LocalPaths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumvss {

namespace {

constexpr UINT kInformationBox = 0x40;

bool IsOneName(const CString& name)
{
    return !name.IsEmpty() && name.Find(u'/') < 0 && name != u"." && name != u"..";
}

}  // namespace

int CLumvcsProc::ShowDifference(const CString& path, CString&)
{
    if (!EnsureConnected())
        return 0;
    ComRef<IVSSItem> item;
    if (!IsInProject(path) || !LookUpItem(path, item))
        return 0;
    Bstr local(path);
    int32_t different = 0;
    if (item->get_IsDifferent(local.Get(), &different) != S_OK)
        return 0;
    if (different == 0) {
        MsgBox(nullptr, u"The files are identical", kCaption, kInformationBox);
        return 1;
    }
    BSTR rawName = nullptr;
    const CString name = item->get_Name(&rawName) == S_OK ? BstrToText(rawName) : CString();
    bool refused = false;
    const CString copy = FetchToScratch(*item.Get(), name, &refused);
    if (refused)
        return 0;
    RunDiffProgram(path, copy);
    return 1;
}

// The server's name and the path its Get hands back name the copy: it
// must stay a file of the scratch folder.
CString CLumvcsProc::FetchToScratch(IVSSItem& item, const CString& name, bool* refused)
{
    *refused = false;
    if (!IsOneName(name)) {
        MsgBox(nullptr, CString(u"Skipped \"") + name + u"\": not a name of one file.", kCaption, kWarningBox);
        *refused = true;
        return CString();
    }
    std::error_code ec;
    std::filesystem::create_directories(LocalPath(m_scratchFolder), ec);
    BSTR target = SysAllocString((m_scratchFolder + name).GetString());
    if (item.Get(&target, 0) != S_OK) {
        SysFreeString(target);
        return CString();
    }
    const CString copy = BstrToText(target);
    if (!lumvcs::IsInsideFolder(m_scratchFolder.ToUtf8(), copy.ToUtf8())) {
        MsgBox(nullptr, CString(u"Skipped \"") + copy + u"\": outside the scratch folder.", kCaption, kWarningBox);
        *refused = true;
        return CString();
    }
    return copy;
}

// The program is split into its arguments first and each "%s" filled in
// its own argument, so a path never adds or joins arguments; it starts
// by its argument vector, never through a shell.
int CLumvcsProc::RunDiffProgram(const CString& first, const CString& second)
{
    if (m_diffProgram.IsEmpty()) {
        MsgBox(nullptr, u"You have to select the application for diff! \nTool -> Option -> Source Control", kCaption,
               kErrorBox);
        return 0;
    }
    std::vector<std::string> args = plat::SplitCommandLine(m_diffProgram.ToUtf8());
    if (args.empty())
        return 0;
    const std::string paths[] = {first.ToUtf8(), second.ToUtf8()};
    size_t filled = 0;
    for (std::string& arg : args) {
        for (size_t at = arg.find("%s"); at != std::string::npos && filled < 2; at = arg.find("%s", at)) {
            arg.replace(at, 2, paths[filled]);
            at += paths[filled].size();
            ++filled;
        }
    }
    const std::string program = args.front();
    args.erase(args.begin());
    plat::ProcessId id = 0;
    if (!plat::StartProcess(program, args, nullptr, id))
        return 0;
    plat::ReleaseProcess(id);
    return 1;
}

}  // namespace lumvss
