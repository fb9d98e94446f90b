// Cy_Folder: folder operations and listings (Cy_Dir, cy_getfilelist,
// cy_findfilelist).
//
// Names cross the interface as UTF-8 in the engine's own path form: drive
// letters and backslashes stay in the text and are converted only at the
// system call, by the platform layer (CySystemPath shows the result). A drive
// letter stands for the file system root, so "C:\tmp\x" and "\tmp\x" both
// reach the system as "/tmp/x".
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <string>

// The system's form of an engine path, as plat::SystemPath makes it: "X:" in
// front is dropped (a rooted rest stays rooted, a drive alone is "/"), every
// backslash becomes a slash.
std::string CySystemPath(const char* path);

class Cy_Dir {
public:
    // 1 when the file or folder exists. One trailing backslash is ignored,
    // and a leading "file://" (any case) is skipped. 0 for null or empty.
    static int IsExist(const char* path);
    // 1 when the path exists and is a folder.
    static int IsDir(const char* path);
    // Creates the folder with every missing parent; 1 when created or
    // already there, 0 otherwise.
    static int MakeDir(const char* path);
    // Removes an empty folder; 1 on success.
    static int DelDir(const char* path);
    // Moves or renames a file or folder; 0 when the target already exists.
    static int MoveDir(const char* oldPath, const char* newPath);
    // 1 for a rooted path ("\x", "/x") or one holding ":\" or ":/" (a drive
    // or a scheme); 0 for one holding "::" (a service-prefixed name) and for
    // relative paths.
    static int IsAbsolutePath(const char* path);
    // The drive root of the system folder ("C:\"); the engine maps every
    // drive to the file system root.
    static Cy_XString GetSystemRootDir();
    // cy_getfilelist(folder, list, pattern, 3).
    static int GetFileList(const char* folder, Cy_XStrArray& list, const char* pattern);
    // All entries whose name ends in "." and one of the semicolon-separated
    // extensions (lower-cased, then compared byte for byte), sorted; without
    // extensions, all entries replace the list.
    static int GetList(const char* folder, Cy_XStrArray& list, const char* extensions);
};

// Appends the names of the entries of one folder that match the wildcard
// pattern ('*' and '?', ASCII case ignored; "*.*" matches every name; an
// empty pattern means "*"). kind 1: folders only, 2: files only, other: both.
// The list's new count; 0 when the folder cannot be read or nothing matched;
// -1 when the listing broke off or memory ran out (names found so far stay).
int cy_getfilelist(const char* folder, Cy_XStrArray& list, const char* pattern, int kind);

// Appends the matching files of folder (and, with recurse, of all its
// subfolders, depth first) as paths relative to it, each after prefix.
int cy_findfilelist(const char* folder, Cy_XStrArray& list, const char* pattern, int recurse, const char* prefix);
