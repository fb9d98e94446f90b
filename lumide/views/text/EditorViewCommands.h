// What the code-editor views (text, application source, application
// script) answer alike before their editor does: "/" typed where nothing
// is selected, though the key stands for Comment Selection; Print under
// the view's title; and the caret's place in the status bar.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <optional>

class CLumcodeedit;

namespace lumide::views {

inline constexpr UINT kCmdCommentSelection = 32919;
inline constexpr UINT kCmdPrint = 57607;

// The answer to command id (code CN_COMMAND or CN_UPDATE_COMMAND_UI) when
// it is one of the two; nullopt otherwise, and for Comment Selection over
// a selection, which is the editor's.
std::optional<BOOL> AnswerEditorViewCommand(CLumcodeedit& edit, bool readOnly, UINT id, int code, void* extra,
                                            const CString& printTitle);
// The caret moved: "line,column" in pane 3, panes 2 and 4 emptied, the
// insert-mode pane following the editor.
void ShowCaretPosition(CLumcodeedit& edit);

}  // namespace lumide::views
