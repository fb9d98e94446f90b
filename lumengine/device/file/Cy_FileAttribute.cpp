// Folder-entry attributes through statx.
#include "lumengine/device/file/Cy_FileAttribute.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace lumrt {

int Cy_FileAttribute::GetStat(const std::string& path)
{
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return -1;
    accessTime = info.stx_atime.tv_sec;
    modifyTime = info.stx_mtime.tv_sec;
    createTime = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_ctime.tv_sec;
    size = info.stx_size;
    isDirectory = S_ISDIR(info.stx_mode);
    isReadOnly = (info.stx_mode & S_IWUSR) == 0;
    return 0;
}

}  // namespace lumrt
