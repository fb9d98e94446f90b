// CQDCommentManager: the descriptions of the properties, methods and events
// of the component classes, read once from the IDE's catalogue file (one per
// user-interface language) and looked up by class and member name for the
// property pane, the event list and the CSS view. A missing or malformed
// catalogue leaves the manager empty, and every lookup then finds nothing.
//
// GetUserClassKindText: the kind text of a user-defined class that the
// component toolbox and toolbar show in their tooltips.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CQDPlatformGlobalTools;

// One member: its name ("font", or "font.size" for a sub-property), its
// description and whether it is used by the AJAX run-time.
struct _QdCompCommentItem {
    Cy_XString id;
    Cy_XString comment;
    bool ajaxused = false;
};

// One component: its dotted id, and its members by kind.
struct _QdCompInfoItem {
    static constexpr int kEvents = 0;
    static constexpr int kMethods = 1;
    static constexpr int kProperties = 2;

    Cy_XString id;
    std::vector<_QdCompCommentItem> members[3];
};

class CQDCommentManager {
public:
    // The largest catalogue read: the shipped ones are a few megabytes.
    static constexpr size_t kMaxCatalogueBytes = 64u << 20;

    // 1 when the catalogue at path was read, 0 otherwise (the manager then
    // stays as it was).
    int Load(const char* path);
    // The same from the catalogue's bytes.
    int LoadText(const char* data, size_t size);

    // 1 with the description in result when the class (the last part of an
    // entry's dotted id) has the member of that kind; 0 otherwise. Names
    // compare without regard to case.
    int FindItemComment(int kind, const char* className, const char* member, Cy_XString& result) const;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const _QdCompInfoItem* GetAt(int index) const;

private:
    std::vector<std::unique_ptr<_QdCompInfoItem>> m_items;
};

// The process's comment manager, made on first use; the first call once
// the data-file writer has named the catalogue (IdeState) reads it.
CQDCommentManager& GetComponentInfoArray();

// "User Object", "Composit Component", "User Form", "Protocol" or empty,
// by the class object of that name in the default design-time engine.
CString GetUserClassKindText(const Cy_XString& className, CQDPlatformGlobalTools& tools);
