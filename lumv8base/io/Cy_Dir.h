// Folders and path texts: Cy_Dir asks the file system, Cy_Path only
// rewrites text. Both take engine path text (either slash, a drive letter
// in front), as the platform layer reads it.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XStrArray.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class LUMV8BASE_API Cy_Dir {
public:
    // 1 when path is a folder (a file of that name is not).
    static int IsExist(const Cy_XString& path);
    // Makes the folder and its missing parents; 0 when it is there
    // afterwards, -1 otherwise.
    static int MakeDir(const Cy_XString& path);
    // The names of the folder's entries, files and folders, sorted by
    // units; the count, or -1 when the folder cannot be read (out is then
    // empty).
    static int32_t GetList(const Cy_XString& path, Cy_XStrArray& out);
    // The names of the folder's files that match pattern ("*" any run,
    // "?" one unit, letters of A-Z in either case), sorted; the count or -1.
    static int32_t GetFileList(const Cy_XString& path, const Cy_XString& pattern, Cy_XStrArray& out);
    // The wildcard match GetFileList uses; 1 on a match.
    static int IsMatchName(const char16_t* name, const char16_t* pattern);
};

class LUMV8BASE_API Cy_Path {
public:
    // The folder part: everything up to and with the last slash or
    // backslash; the empty text for a bare name.
    static Cy_XString GetPurePath(const Cy_XString& path);
    // "." segments and doubled separators removed, each ".." taken back
    // with the segment before it (never above the start: a root, drive or
    // "\\server" keeps its place, leading ".." of a relative path stay).
    // The separator kept is the path's first one.
    static Cy_XString NormalizePath(const Cy_XString& path);
};

}  // namespace lumrt
