// What the code-editor views (text, application source, application
// script) answer alike before their editor does: "/" typed where nothing
// is selected, though the key stands for Comment Selection; Print under
// the view's title; and the caret's place in the status bar.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <optional>

class CLumcodeedit;
class CQDView;

namespace lumide::views {

class TextViewSite;

inline constexpr UINT kCmdCommentSelection = 32919;
inline constexpr UINT kCmdPrint = 57607;
inline constexpr UINT kCmdListMembers = 32915;

// The answer to command id (code CN_COMMAND or CN_UPDATE_COMMAND_UI) when
// it is one of the two; nullopt otherwise, and for Comment Selection over
// a selection, which is the editor's.
std::optional<BOOL> AnswerEditorViewCommand(TextViewSite& site, CLumcodeedit& edit, bool readOnly, UINT id, int code,
                                            void* extra, const CString& printTitle);
// The caret moved: "line,column" in pane 3, panes 2 and 4 emptied, the
// insert-mode pane following the editor.
void ShowCaretPosition(CLumcodeedit& edit, TextViewSite& site);
// Whether the script lexer styles position as a comment or a string.
bool InCommentOrString(CLumcodeedit& edit, int position);
// The member list of a script view's editor: asked for explicitly
// (Ctrl+Space, the style read one before a caret at the end of the text)
// or after a typed "." (the style at the caret); nothing in a comment or a
// string. A list made is shown at once.
void ListMembers(TextViewSite& site, CQDView& view, CLumcodeedit& edit, bool afterDot);

}  // namespace lumide::views
