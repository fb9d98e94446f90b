// FindDialogModel: what the "Find In Files" dialog shows and checks,
// without its window. Opening fills the three boxes (the preset, then the
// stored history; the file types after the four fixed entries) with item 0
// selected; "&Find All" refuses an empty box, focusing it, and otherwise
// saves the three histories and hands the frame its request.
#pragma once

#include "lumide/frame/FramePorts.h"
#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumide::find {

// The four file-type entries every dialog starts with.
inline constexpr const char16_t* kFixedFileTypes[] = {u"*.jprj;*.jadl;*.jfdl;*.xml;", u"*.jjs", u"*.css", u"*.*"};

// The dialog's control ids.
inline constexpr int kFindTextBox = 1010;
inline constexpr int kFileTypesBox = 1011;
inline constexpr int kFolderBox = 1012;

struct FindDialogBoxes {
    std::vector<CString> texts;
    std::vector<CString> types;
    std::vector<CString> folders;
};

// The boxes' items as the dialog opens (item 0 of each is selected).
FindDialogBoxes FillFindBoxes(const CString& presetText, const CString& presetFolder);

// The box "&Find All" stops at (its id, focus goes there), or 0 when the
// request is complete: then the histories are saved with the boxes' items
// in display order and request holds the texts and flags.
int CheckFindAll(FindDialogBoxes& boxes, FindInFilesRequest& request);

}  // namespace lumide::find
