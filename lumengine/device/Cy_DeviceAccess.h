// What a device object asks of the application before it touches a path
// the script named: the folder aliases expanded, and whether the user's
// trust rules let the application reach the resolved path. The platform
// global answers; the natives hand it to every object they create.
//
// CyResolveDevicePath makes the path the check sees the path that will be
// opened: separators made "/", "." and ".." folded, and symbolic links of
// the part that exists followed, so neither "..\" nor a link leads a
// trusted name elsewhere.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class Cy_DeviceAccessHost {
public:
    virtual ~Cy_DeviceAccessHost() = default;
    // The path with its folder aliases expanded; 0, or -1 (out empty).
    virtual int ConvertRealPath(const Cy_XString& path, Cy_XString& out) = 0;
    // 0 when the resolved path may be used, -1 when the user's rules (or
    // the user, asked) refuse it.
    virtual int CheckFileAccess(const Cy_XString& resolvedPath) = 0;
};

// The absolute path resolved as above; 0, or -1 for an empty or relative
// path (out empty).
LUMRT_API int CyResolveDevicePath(const Cy_XString& path, Cy_XString& out);

// Aliases expanded, resolved and checked through host (none: refused);
// 0 with out the path to use, or -1.
LUMRT_API int CyCheckDevicePath(Cy_DeviceAccessHost* host, const Cy_XString& path, Cy_XString& out);

}  // namespace lumrt
