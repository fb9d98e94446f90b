// Auto-recovery copies: while documents are open the IDE keeps a copy of
// each one's current text beside its file ("$" + name + "$"), refreshed on
// timer 4097; when a project opens and copies are found in its folder, the
// user is told the IDE was shut down by a problem and may put them back.
//
// Copies are written to a temporary file beside them and renamed over, so
// a failed write leaves the previous copy. A copy that could not be put
// back is kept (it may be the only copy of the unsaved work) and reported.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class CTiFileItem;
class CTiObject;

namespace lumide::project {

class AutoRecoverChooser;
class RecoveryView;

inline constexpr uint32_t kAutoRecoveryTimerId = 4097;
inline constexpr uint32_t kIdsFailToCopyFile = 16606;
inline constexpr const char* kFailToCopyFileText = "Fail to copy file : \"%s\"";
inline constexpr const char* kRecoverPromptText =
    "lumetra razori14 encountered a problem and was shut down. Do you want to recover file(s)?";

// The "useautorecovery" option.
bool IsAutoRecoveryOn();
// The folder part (up to its last "/"), "$", the name, "$"; "" for a path
// without a folder part.
Cy_XString MakeRecoveryFilePath(const char* path);
// With auto-recovery on, a path and text, and the file present: writes the
// text (UTF-8) as its recovery copy. 1 when written.
int WriteRecoveryFile(const char* path, const Cy_XString& text);
// 1 when the path's recovery copy is gone (or was never there).
int DeleteRecoveryFile(const char* path);
// "autosavetime" minutes in milliseconds.
int64_t GetAutoSaveIntervalMs();
// ---- the timer and the views (AutoRecoveryViews.cpp) ----
// The window timer 4097 runs on (the main frame's); the timer runs only
// while one is set.
void SetAutoRecoveryTimerWindow(HWND window);
// On: starts the timer when auto-recovery is on and it is not running.
// Off: stops it when it runs. The process's flag takes the value asked.
bool EnableAutoRecoveryTimer(bool on);
bool IsAutoRecoveryTimerRunning();
// The tick: stops the timer, writes the copy of every open view when
// auto-recovery is on and views are open, and starts it again with the
// current interval.
void OnAutoRecoveryTimer(const std::vector<RecoveryView*>& views);
// The view's current text as its copy: 0 when off, without a window or
// text; theme views and theme-linked style sheets are skipped with 1.
int SaveAutoRecoveryCopy(RecoveryView& view);
// The item's document (serialised) as the copy of its file.
int SaveAutoRecoveryCopyOfItem(CTiFileItem* item);
int DeleteAutoRecoveryCopyOfView(RecoveryView& view);
// The copy of the file of the object's file item.
int DeleteAutoRecoveryCopyOfItem(CTiObject* object);

// After a crash: finds the files below the project folder that have a
// recovery copy, asks (Yes/No), lets the chooser pick, copies the chosen
// back (each file keeping its permission bits) and removes the copies.
// 0 when off, for an empty folder or one that cannot be listed.
int RecoverCrashedFiles(const char* projectFolder, AutoRecoverChooser& chooser);

} // namespace lumide::project
