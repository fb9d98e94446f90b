// The member list: the owner fills it (AddMemberString) and shows it
// (command 98451, or 32915 from an accelerator) when a word is being typed;
// it offers the entries whose names start with the word typed so far (case
// ignored after message 2115 with 1), at most the owner's count of rows at
// a time, in a caption-less popup under the caret that never takes the
// focus. While it shows, the editor hands it the keys:
//   Up, Down, Page Up, Page Down   move the choice;
//   Enter, Tab                     put the chosen name in place of the word;
//   Escape                         closes it;
//   a character                    typed as usual, then the list follows the
//                                  longer word; one that cannot be part of a
//                                  name closes it.
// A click elsewhere or the editor losing the focus closes it too.
// An entry "name?type" shows the picture registered for its type
// (RegisterListImage: PNG bytes) before its name; a type without one, or an
// entry without "?", shows none. The chosen entry's tip shows in a band
// under the rows.
#pragma once

#include "lumcodeedit/view/CLumcodeedit.h"

#include <string>
#include <vector>

namespace codeedit {

// What the list shows now, for tests and the IDE's own checks.
struct MemberListView {
    bool shown = false;
    std::vector<std::u16string> rows;  // the matching names, in the owner's order
    int selected = -1;
    int rowsVisible = 0;
    std::u16string tip;  // the chosen entry's tip
    HWND popup = nullptr;
};
MemberListView DescribeMemberList(CLumcodeedit& editor);

}  // namespace codeedit
