// RenameEditorSearch: a rename's patterns found in an open view's code
// editor, and an occurrence selected and replaced there. The editor's line
// numbers are 1-based here, as the result tree shows them.
//
// The editor searches ignore case; an occurrence that follows a prefix
// byte is no prefix occurrence (RenamePatterns.h) and is passed over.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <functional>

class CLumcodeedit;

namespace lumide::rename {

// The flags of every editor search here: without kFindMatchCase, so case
// is ignored.
inline constexpr int kRenameFindFlags = 0;

// line: 1-based; tagForm: 0 opening, 1 closing (-1 for a prefix).
using EditorHitSink = std::function<void(int line, int tagForm, const Cy_XString& text)>;

// Each prefix occurrence in the editor, in text order (one call per
// occurrence, so a line may come twice).
void SearchEditorPrefix(CLumcodeedit& editor, const Cy_XString& oldId, const EditorHitSink& sink);
// Each opening or closing tag occurrence, in text order.
void SearchEditorTags(CLumcodeedit& editor, const Cy_XString& oldId, const EditorHitSink& sink);

// Moves the caret to the line (1-based), shows it and selects the first
// occurrence of pattern on it; its position, or -1 when the line holds
// none (nothing is selected then).
int SelectOccurrenceOnLine(CLumcodeedit& editor, int line, const Cy_XString& pattern, int kind);
// Replaces the selected occurrence and each later one on its line with
// replacement; the last one replaced stays selected: the new prefix
// without "::", or the tag name after "<" (with "/" for a closing tag).
// The number replaced.
int ReplaceOccurrencesOnLine(CLumcodeedit& editor, const Cy_XString& pattern, const Cy_XString& replacement,
                             int kind);

} // namespace lumide::rename
