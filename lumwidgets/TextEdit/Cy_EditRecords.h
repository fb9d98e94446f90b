// The records of the text-edit core: a text position, and the state of
// typed text and IME composition the edit context nests (the undo records
// are in Cy_EditUndo.h).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// A position in a text: index is the byte offset into the UTF-8 text, line
// the zero-based line of the line table, col the byte offset of index from
// that line's start. The edit context derives line and col from index.
struct _CY_TEXT_INDEX {
    int32_t index = 0;
    int32_t line = 0;
    int32_t col = 0;

    bool operator==(const _CY_TEXT_INDEX&) const = default;
};

// --- typing and IME composition (Cy_EditContextCompose.cpp) ---------------------
//
// The two records the edit context embeds for typed text between messages.
// While an input method composes, its text is shown in the display text
// only; the value text and the undo history change at the commit.

// The composition in progress: where its text lies in the display text,
// the input method's target clause and cursor, and the selected text the
// composition took the place of (the backup), which the value text keeps
// until the commit replaces it.
class Cy_EditCompositeContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // How a paste during a composition treats it: before or after it,
    // keeping it or completing it first.
    enum : int32_t {
        PasteBeforeKeep = 2,
        PasteAfterKeep = 3,
        PasteBeforeComplete = 4,
        PasteAfterComplete = 5,
    };

    const char* GetTypeName() const override;
    // Ends the composition (spans unknown, paste mode after-and-complete);
    // clearBackup also lets the backup go (its text stays for inspection).
    void ResetComposition(int clearBackup);
    // Everything back to its start, the backup included.
    void Clear();

    int32_t active = 0;        // 1 while composition text is in the display text
    int32_t plainLength = 0;   // 0 for a clause composition, else its length
    int32_t cursorOffset = 0;  // the IME cursor less the composition's length (0 or below)
    int32_t length = 0;        // bytes of composition text in the display text
    int32_t start = -1;        // the composition's span in display bytes, -1 unknown
    int32_t end = -1;
    int32_t targetStart = -1;  // the target clause, -1 unknown
    int32_t targetEnd = -1;
    int32_t resume = 0;  // continue at the caret on the next character change
    int32_t pasteMode = PasteAfterComplete;
    int32_t backup = 0;  // 1 while a backup is held
    int32_t backupLength = 0;
    Cy_XString backupText;
};

// A provisional overwrite: in overwrite mode a typed character first
// replaces the character under the caret in the display text only.
class Cy_EditUpdateModeContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    void Clear();

    int32_t pending = 0;  // 1 until the overwrite is committed or cancelled
    Cy_XString pendingText;
    Cy_XString overwrittenText;  // the value text's character it replaced
};
