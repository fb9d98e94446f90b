// A view host that records what the views ask of their neighbours, one
// line a call, and answers from its fields (the lock result, whether the
// file stays listed, whether a generation runs, the toggle's outcome). A
// test makes its templates with it (CQDDocTemplate).
#pragma once

#include "lumide/core/ViewHost.h"

#include <string>
#include <vector>

namespace lumide::views::tests {

// Requests that act are written as text to calls through Note, tab refreshes and accelerator
// attempts only raise a counter, and queries answer from a public field or a fixed rule and leave
// no trace. A test sets the answer fields before it drives a view and reads calls afterwards, in
// the order the requests came. Nothing here empties the list or the counters, so a host used for
// several steps still holds the entries of the earlier ones.
class RecordingViewHost : public ViewHost {
public:
    views::TextViewSite* TextViews() override { return textViews; }
    views::TextViewSite* textViews = nullptr;
    int LockFile(const CString& path, int mode) override
    {
        // Noted whatever lockResult holds, so a failed attempt shows as well: path a.txt with mode
        // 1 gives "lock a.txt 1".
        Note("lock " + path.ToUtf8() + " " + std::to_string(mode));
        return lockResult;
    }
    bool IsFileLocked(const CString&) override { return stillLocked; }
    void SaveRecoveryCopy(CQDView*) override { Note("recovery"); }
    void DeleteRecoveryCopy(CQDView*) override { Note("delete copy"); }
    void EnableRecoveryTimer(bool on) override { Note(on ? "timer on" : "timer off"); }
    void GeneratePendingTargets() override { Note("generate"); }
    void RefreshMdiTabs() override { ++tabRefreshes; }
    void ShowItemTypeIcon(CQDView*, int type) override { Note("icon " + std::to_string(type)); }
    int GetTreeItemType(HTREEITEM) override { return itemType; }
    CTiFileItem* GetTreeFileItem(HTREEITEM) override { return fileItem; }
    void RefreshTreeItem(HTREEITEM) override { Note("refresh"); }
    void RebuildTreeItem(HTREEITEM) override { Note("rebuild"); }
    bool TranslateMainAccelerator(MSG* msg) override
    {
        ++acceleratorTries;
        // Only a key-down message counts as translated; a null or other message returns false but
        // has already been counted.
        return msg != nullptr && msg->message == WM_KEYDOWN;
    }
    bool HasCommandBars() override { return commandBars; }
    void BookmarksChanged(CQDView* view, LPARAM lParam) override
    {
        // The line in calls carries lParam alone, so the latest view is kept here, as a pointer
        // this class never deletes.
        bookmarksView = view;
        Note("bookmarks " + std::to_string(lParam));
    }
    void RemoveBreakpoint(const CString& path, int line) override
    {
        Note("breakpoint " + path.ToUtf8() + " " + std::to_string(line));
    }
    bool ToggleBreakpoint() override { return toggles; }
    // Type 22 alone has a name; any other gives an empty string.
    CString GetItemTypeName(int type) override { return type == 22 ? CString(u"MainFrame") : CString(); }
    bool SaveFileItem(CTiFileItem*) override
    {
        Note("save item");
        return true;
    }
    void AddPendingTarget(const CString& path, int first, int second) override
    {
        Note("queue " + path.ToUtf8() + " " + std::to_string(first) + " " + std::to_string(second));
    }

    bool IsGenerating() override { return generating; }
    int GetSelectedStatus() override { return selectedStatus; }
    // The main frame's records (22) keep theirs in area 13.
    int GetUndoAreaOfItemType(int type) override { return type == 22 ? 13 : type; }

    void Note(std::string call) { calls.push_back(std::move(call)); }

    std::vector<std::string> calls;
    int lockResult = 0;
    bool stillLocked = true;
    // Given for every tree item, since the handle is ignored.
    int itemType = -1;
    bool commandBars = true;
    bool toggles = false;
    int tabRefreshes = 0;
    int acceleratorTries = 0;
    int selectedStatus = 0;
    CTiFileItem* fileItem = nullptr;
    CQDView* bookmarksView = nullptr;
    bool generating = false;
};

} // namespace lumide::views::tests
