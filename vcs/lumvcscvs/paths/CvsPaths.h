// The path functions the CVS adaptor's core, runner and dialogs share:
// tests and splits of local paths, the recognition of a working folder by
// its administrative subfolder "CVS" and the reading of its "Root" and
// "Repository" files, a folder listing, the folder picker, and the loading
// of the library's pictures.
//
// Paths are local POSIX paths; the "backslash" names are kept and work on
// "/". A hidden entry is one whose name starts with ".".
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CImageList.h"
#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

namespace lumcvs {

BOOL IsDirectory(const CString& path);
void AddTrailingBackslash(CString& text);
void RemoveTrailingBackslash(CString& text);

// 1 and (folder, name) split at the last "/" after one trailing "/" is
// dropped; 0 when there is no "/".
int SplitPath(CString path, CString& folder, CString& name);

// 1 when the folder of the path (the path itself for a folder) holds
// "CVS/Repository".
int IsUnderCvs(CString path);

// 1 when the folder's "CVS/Entries" lists the file or folder by name.
int IsInEntries(CString path);

// The working folder's CVSROOT and the repository path of the path: the
// folder's own for a folder, with "/" and the name for a file. 1 when both
// were read and are not empty.
int ReadCvsInfo(CString path, CString& root, CString& repository);

// Appends the full path of every entry of the folder that is not hidden
// and not named "CVS", sorted by name; with recursive set, a folder's
// entries follow it. The list's length, or -1 when the folder can't be
// listed.
int CollectFiles(CString folder, CStringArray& list, BOOL recursive);

// The folder browser ("Folder Selection"); the chosen folder without a
// trailing "/", or empty on Cancel.
CString SelectFolder();

// The library's PNG pictures.
int LoadMaskedImageList(CImageList& list, UINT pictureId, COLORREF mask, int cx, int cy);
int LoadPngBitmap(CBitmap& bitmap, UINT pictureId);

}  // namespace lumcvs
