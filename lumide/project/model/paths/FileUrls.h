// File URLs, file kinds, titles and folder removal: the free path helpers
// that the project pane, the form designer, the document views, the
// output pane and the generator front end share.
//
// The design-time engine and the generated start files take local files as
// "file://" directly followed by the path; no third slash is added, so
// "/p/a.jfdl" becomes "file:///p/a.jfdl" and "C:\a" (with slashes asked
// for) "file://C:/a". Paths inside the program use "/".
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumide::project {

// The kinds of project files; they equal the tree item types of such files.
inline constexpr int kFileKindProject = 0;
inline constexpr int kFileKindApplication = 21;
inline constexpr int kFileKindStyleSheet = 34;
inline constexpr int kFileKindForm = 38;
inline constexpr int kFileKindScript = 47;
inline constexpr int kFileKindTheme = 49;
inline constexpr int kFileKindText = 54;

// Walks of a project's folders go no deeper than this.
inline constexpr int kMaxProjectFolderDepth = 64;

inline constexpr uint32_t kIdsFailToDeleteFile = 16545;
inline constexpr const char* kFailToDeleteFileText = "Fail to delete file : \"%s\"";
inline constexpr uint32_t kIdsFailToDeleteFolder = 16607;
inline constexpr const char* kFailToDeleteFolderText = "Fail to delete directory : \"%s\"";

// "file://" + path unless the text holds "file://" anywhere; with slashes
// every "\" becomes "/". 1 and out set when the result is not empty, else
// 0 with out unchanged.
int MakeFileUrl(const char* path, Cy_XString& out, int slashes);
// The address the runtime is started on: the file URL of a local path with
// every "%" of the path written "%25", as the runtime decodes the escapes
// of a file address. A text already holding "file://" is taken as it is.
int MakeRuntimeStartUrl(const char* path, Cy_XString& out);
// Drops a leading "file://" (at the start only) and turns every "\" into
// "/". 1 and out set when the result is not empty, else 0.
int StripFileUrl(const char* url, Cy_XString& out);
// The kind of the extension after the last dot (any case), -1 for others.
int GetProjectFileKind(const char* path);
// The name after the last separator; without keepExtension the part before
// its last dot, so a name without a dot gives "".
Cy_XString GetFileTitleFromPath(const char* path, int keepExtension);
// Whether the text ends with the suffix, compared without case.
bool EndsWithNoCase(const char* text, const char* suffix);
// BMP, JPG, JPEG, JPE, JFIF, GIF (any case), and PNG with withPng.
bool IsImageFileName(const char* path, int withPng);
// Removes a folder tree. Without deleteFiles a folder that holds a file
// (at any depth) stays, with every folder on the way to it, and the result
// is 0; empty sub-folders go. A file that cannot be deleted is reported
// (16545) and the walk goes on; a folder that cannot be removed is
// reported (16607). 1 when the folder is gone or was never there. Links
// are removed, never followed.
int DeleteFolderTree(const char* folder, int deleteFiles);

inline constexpr const char* kInvalidThemeFilesText = "Cannot use the files. Invalid files.";
inline constexpr const char* kInvalidThemeFileText = "Cannot use the file. Invalid file.";
// Tells the user of the theme packages in the theme folder ("*.jtheme",
// any case) that do not start with the package header: one in a message,
// more in a list; nothing is moved or deleted. The number found invalid.
int CheckThemeFolderFiles();

} // namespace lumide::project
