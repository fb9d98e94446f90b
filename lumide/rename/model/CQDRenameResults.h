// CQDRenameResults: the occurrences a rename run found, as the three-level
// check-box tree the rename window shows:
//   rename item  "Rename 'old' to 'new'", bold, image 0, one per (old, new,
//                kind), texts compared without case;
//   file item    the file's full path, bold, image the project-tree item's
//                type, one per project-tree item under its rename item;
//   line item    "path(line): text" or, in a form's script,
//                "path(line,script line): text", image 54.
// Every item is appended last under its parent and starts checked. The
// window draws this model and hears each insertion (SetInsertedHook) to
// expand, repaint and scroll at once.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumide::rename {

inline constexpr int kRenameItemImage = 0;
inline constexpr int kLineItemImage = 54;

// A rename item's record.
struct RenameRecord {
    Cy_XString oldId;
    Cy_XString newId;
    int kind = 0;  // RenameKind
};

// A line item's record.
struct RenameLineRecord {
    int line = 0;
    int scriptLine = -1;  // -1: not in a form's script
    int tagForm = 0;      // tag renames: 0 opening, 1 closing pattern
    // The editor the occurrence was found in (a form view's 2: its script
    // editor, also for a tag found there with plain numbering); 0 else.
    int page = 0;
    // Read from the file on disk (no view had it open at the search): the
    // lines are the file's, which a form view's own text need not keep.
    bool fromFile = false;
};

class CQDRenameResults {
public:
    enum Level { kRenameLevel = 0, kFileLevel = 1, kLineLevel = 2 };

    struct Item {
        int level = kRenameLevel;
        Cy_XString text;
        int image = 0;
        bool bold = false;
        bool checked = true;
        Item* parent = nullptr;
        std::vector<std::unique_ptr<Item>> children;
        RenameRecord rename;            // rename items
        HTREEITEM treeItem = nullptr;   // file items: the project-tree item
        RenameLineRecord record;        // line items
    };

    // Adds a line item under the rename and file items it belongs to,
    // making them first when they are not there yet.
    Item* AddLine(const RenameRecord& rename, HTREEITEM treeItem, int treeItemType, const Cy_XString& path,
                  const RenameLineRecord& record, const Cy_XString& lineText);
    void Clear();

    const std::vector<std::unique_ptr<Item>>& GetRenameItems() const { return m_renames; }
    // Line items at the third level, of all rename and file items.
    int CountLineItems() const;
    // "items Found : %d" with that count.
    Cy_XString GetCountText() const;

    // A click on item's check box: every item below it, at all depths,
    // takes the opposite of item's state before the click, then item
    // toggles. Nothing above it changes.
    void ClickCheckBox(Item* item);

    void SetInsertedHook(std::function<void(Item* item)> hook) { m_inserted = std::move(hook); }

    // "path(line): text", or "path(line,script line): text" for a script
    // line of 0 or more.
    static Cy_XString MakeLineText(const Cy_XString& path, const RenameLineRecord& record, const Cy_XString& text);

private:
    Item* Append(Item* parent, std::unique_ptr<Item> item);

    std::vector<std::unique_ptr<Item>> m_renames;
    std::function<void(Item* item)> m_inserted;
};

} // namespace lumide::rename
