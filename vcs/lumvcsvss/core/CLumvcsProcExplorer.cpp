// The SourceSafe explorer (CLumvcsProc::RunExplorer).
#include "core/CLumvcsProc.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

#include "platform/process/Process.h"

namespace lumvss {

CString CLumvcsProc::ReadServerPath(CAdaptorRegKey& key)
{
    CString path;
    if (!key.ReadString(u"SCCServerPath", path))
        return {};
    return path;
}

// The machine's key is opened for reading: an ordinary user may not
// write it.
int CLumvcsProc::RunExplorer()
{
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\SourceSafe", 0))
        return 0;
    const CString server = ReadServerPath(key);
    key.Close();
    if (server.IsEmpty())
        return 0;
    std::string path = server.ToUtf8();
    // The explorer stands beside the server; a path without a folder
    // names none (never one looked up from the current folder).
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return 0;
    path = path.substr(0, slash + 1) + "ssexp";
    m_explorerPath = CString::FromUtf8(path);
    plat::ProcessId id = 0;
    if (plat::StartProcessIn({}, path, {}, nullptr, id))
        plat::ReleaseProcess(id);
    return 1;
}

}  // namespace lumvss
