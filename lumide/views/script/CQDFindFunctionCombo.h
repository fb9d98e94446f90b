// CQDFindFunctionCombo: the script editor panel's list of the script's
// objects and functions, an extended combo box kept sorted by text without
// case. Each entry carries an image (0 function, 1 object) and, as item
// data, the byte offset of its declaration in the script text; the
// placeholder "(none)" carries -1. Keys go straight to the window (the
// extended combo box's own key handling is skipped).
#pragma once

#include "lummfc/controls/CComboBoxEx.h"

class CQDFindFunctionCombo : public CComboBoxEx {
    LUM_DECLARE_DYNAMIC(CQDFindFunctionCombo)
public:
    static constexpr int kFunctionImage = 0;
    static constexpr int kObjectImage = 1;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Where text goes: before the first entry greater than it without
    // case, else at the end.
    int FindInsertPosition(const CString& text) const;
    // The entry at its sorted place with its image and data; its index.
    int AddEntry(const CString& text, int data, int image);
    // Empty but for "(none)" (data -1).
    void ResetToNone();
    // An entry's data as the signed offset it was given.
    int GetEntryData(int index) const { return static_cast<int>(static_cast<intptr_t>(GetItemData(index))); }

    LUM_DECLARE_MESSAGE_MAP()
};
