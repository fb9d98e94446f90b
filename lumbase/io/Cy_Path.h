// Cy_Path: a path text split into drive, folder, name and extension, and
// put together again; NormalizePath cleans "." and ".." parts.
//
// Paths are kept in the engine's own form (drive letters, backslashes);
// only backslashes separate folders when splitting. The text is converted to
// the system's form at the system call, by plat::SystemPath.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Path {
public:
    Cy_Path() = default;
    explicit Cy_Path(const char* path) { Set(path); }

    // Empties all five parts.
    void Clear();
    // Splits the text: drive before the first colon, folder up to the last
    // backslash, then name and extension at the last dot.
    void Set(const char* path);
    // Non-empty texts only; each composes the full path again.
    void SetDrive(const char* drive);
    void SetPath(const char* path);
    void SetFileName(const char* fileName);
    void SetFileExt(const char* ext);

    const Cy_XString& GetDrive() const { return m_strDrive; }
    const Cy_XString& GetDir() const { return m_strDir; }
    const Cy_XString& GetName() const { return m_strName; }
    const Cy_XString& GetExt() const { return m_strExt; }
    const Cy_XString& GetFullPath() const { return m_strFullPath; }
    // Drive and folder without the file name ("C:\dir").
    Cy_XString GetPurePath() const;

    // One pass that removes "." parts, resolves ".." against the part before
    // it, collapses separator runs into one backslash (a leading "\\" of a
    // network path stays) and puts the system drive in front of a rooted
    // path without one. A ".." with no part above it in a relative path is
    // kept; at a root it is dropped.
    static Cy_XString NormalizePath(const char* path);

    // 1 when path (relative to folder, or absolute) still lies inside folder
    // after normalisation; for paths built from outside input.
    static int IsInsideFolder(const char* folder, const char* path);

protected:
    // Composes the full path from the other four parts.
    void SetFullPath();

private:
    Cy_XString m_strDrive;
    Cy_XString m_strDir;
    Cy_XString m_strName;
    Cy_XString m_strExt;
    Cy_XString m_strFullPath;
};
