// The box fills compare as the dialog's lists do: folders without case
// (one folder however it is spelt), texts and types with case.
#include "lumide/find/FindDialogModel.h"

#include "lumide/find/FindHistory.h"

#include <algorithm>

namespace lumide::find {

namespace {

void AddUnlessHeld(std::vector<CString>& box, const CString& text, bool ignoreCase)
{
    const bool held = std::any_of(box.begin(), box.end(), [&](const CString& item) {
        return ignoreCase ? item.CompareNoCase(text.GetString()) == 0 : item.Compare(text.GetString()) == 0;
    });
    if (!held)
        box.push_back(text);
}

// The history is read into a list of its own because LoadSearchHistory compares with case, while
// folders need the check without case: with C:\Src already in the box, a stored c:\src is not
// added.
void FillFromHistory(std::vector<CString>& box, const char16_t* listName, bool ignoreCase)
{
    std::vector<CString> history;
    LoadSearchHistory(listName, history);
    for (const CString& entry : history)
        AddUnlessHeld(box, entry, ignoreCase);
}

}  // namespace

// The order of the pushes decides item 0: a preset text or folder goes in ahead of the history.
// The fixed types come first, so a stored *.css is not listed twice, and 16 other stored types
// make 20 items.
FindDialogBoxes FillFindBoxes(const CString& presetText, const CString& presetFolder)
{
    FindDialogBoxes boxes;
    if (!presetFolder.IsEmpty())
        boxes.folders.push_back(presetFolder);
    FillFromHistory(boxes.folders, kFindFolderHistory, true);
    for (const char16_t* type : kFixedFileTypes)
        boxes.types.emplace_back(type);
    FillFromHistory(boxes.types, kFindTypesHistory, false);
    if (!presetText.IsEmpty())
        boxes.texts.push_back(presetText);
    FillFromHistory(boxes.texts, kFindTextHistory, false);
    return boxes;
}

int CheckFindAll(FindDialogBoxes& boxes, FindInFilesRequest& request)
{
    // All three checks precede the first save, so a refused request leaves boxes and stored lists
    // unchanged.
    if (request.text.IsEmpty())
        return kFindTextBox;
    if (request.pattern.IsEmpty())
        return kFileTypesBox;
    if (request.folder.IsEmpty())
        return kFolderBox;
    // Saving also reorders the box: the used entry moves to the front and items past 16 are
    // dropped.
    SaveSearchHistory(kFindTextHistory, boxes.texts, request.text, true);
    SaveSearchHistory(kFindTypesHistory, boxes.types, request.pattern, true);
    SaveSearchHistory(kFindFolderHistory, boxes.folders, request.folder, true);
    return 0;
}

}  // namespace lumide::find
