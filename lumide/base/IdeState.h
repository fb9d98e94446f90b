// The part of the IDE's application object that the option model, the data
// files and the project environment read: the IDE's folders, the country
// code, the default project and output folders, the paths remembered while
// the data files are written, and where output-pane lines go.
//
// The IDE writes only below its data folder ($XDG_CONFIG_HOME/lumetra/14,
// ~/.config/lumetra/14 when the variable is unset). Read-only files that
// ship with the program (skins, the default theme, help) are looked up in
// the program's folder first, then in the data folder. An empty data folder
// means nothing is read or written.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumide {

// One output-pane line: the pane of the IDE implements it; the model code
// and its tests only hand lines on. kind 0 is an error line.
class IdeOutputLines {
public:
    virtual ~IdeOutputLines() = default;
    virtual void AddMessage(int kind, uint32_t stringId, const Cy_XString& text) = 0;
};

// The string-table text of a failed save, and its id.
inline constexpr uint32_t kIdsFailToSaveFile = 16557;
inline constexpr const char* kFailToSaveFileText = "Fail to save file : \"%s\"";

struct IdeState {
    Cy_XString dataFolder;      // written files, no trailing separator
    Cy_XString programFolder;   // shipped read-only files
    Cy_XString countryCode;     // "81", "82", "1" ... from the locale (LC_ALL, LC_MESSAGES, LANG)
    Cy_XString defaultProjectFolder;
    Cy_XString defaultOutputFolder;
    Cy_XString componentPropPath;  // remembered by the data-file writer
    Cy_XString emptyAdlPath;
    IdeOutputLines* output = nullptr;

    // The process's one state, filled from the environment on first use.
    static IdeState& Get();
    // Fills the folders from the environment as the program starts.
    void FillFromEnvironment();
};

// dataFolder joined with name ("" when there is no data folder).
Cy_XString DataFilePath(const char* name);
// The first of programFolder/name and dataFolder/name that exists, else "".
Cy_XString FindShippedFile(const char* name);
// The runtime's library folder the IDE ships (no trailing separator):
// programFolder/lumetra14lib, as installed beside the programs; else the
// prefix's share/lumetra/lumetra14lib above programFolder, where the build
// tree keeps it; else programFolder/lumetra14lib all the same.
Cy_XString EngineLibraryFolder();
// Whether the project whose file is at projectPath is read-only for this
// user: its folder takes no new file, and every save writes a temporary
// beside the file it replaces, so nothing of it can be saved. Edits of such
// a project are refused rather than made and lost.
bool IsReadOnlyProject(const char* projectPath);
// The line an edit refused in a read-only project gives (an error line).
inline constexpr const char* kReadOnlyProjectEditText =
    "The project is read only, the change is not made : \"%s\"";
void ReportReadOnlyEdit(const char* projectPath);
// The line of string 16557 with the path, as an error line.
void ReportSaveFailure(const Cy_XString& path);
// text followed by " : " and the system's reason for error (an errno
// value) when it is not 0: what a user needs to mend a failed write.
Cy_XString WithSystemReason(const Cy_XString& text, int error);
// The line of string 16557 with the path and the reason for error.
Cy_XString SaveFailureText(const Cy_XString& path, int error);
void ReportSaveFailure(const Cy_XString& path, int error);

} // namespace lumide
