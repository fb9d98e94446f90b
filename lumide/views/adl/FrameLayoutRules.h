// The window-free rules of the application frame view: which frames a
// focused frame may hold (Add, Insert, Change Type, Delete and the four
// buttons), the lookup of a view item by dotted id, the element a frame's
// contents stand in, the check of a TabFrame's "tabindex", and the copy
// that changes a frame set's kind.
//
// Containment, by the focused item (Add makes a last child, Insert a frame
// before the focused one, inside its parent):
//
//   focused                  Add                  Insert
//   MainFrame, no frame      the five kinds       nothing (no parent)
//   MainFrame with a frame   nothing              nothing
//   frame set (23-26)        the five kinds       by its parent
//   TabFrame                 TabFramePage only    by its parent
//   ChildFrame, page         nothing              by its parent
//
// The five kinds are FrameSet, VFrameSet, HFrameSet, TileFrameSet and
// ChildFrame; a TabFrame follows their rules. Change Type turns a frame set
// into one of the other three frame-set kinds, never into a ChildFrame.
//
// Element names are compared without case, ids byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace lumide::views::frames {

inline constexpr int kMainFrame = 22;
inline constexpr int kFrameSet = 23;
inline constexpr int kVFrameSet = 24;
inline constexpr int kHFrameSet = 25;
inline constexpr int kTileFrameSet = 26;
inline constexpr int kChildFrame = 27;
inline constexpr int kTabFrame = 28;
inline constexpr int kTabFramePage = 29;
inline constexpr int kApplicationMenu = 30;

bool IsFrameSet(int type);
// The element name of a frame item type (22-29), null for any other.
const char* FrameElementName(int type);
// The item type of a frame element name (without case), -1 for none.
int FrameTypeOfName(std::string_view name);

// What the rules look at: the focused item, its parent, and how many
// items are selected.
struct FrameFocus {
    int type = -1;               // -1: nothing focused
    bool holdsFrame = false;     // a MainFrame that already holds a frame
    int parentType = -1;         // -1: no parent item
    bool parentHoldsFrame = false;
    int selected = 0;
};

// The popup entries' states.
bool CanAdd(const FrameFocus& focus, int kind);
bool CanInsert(const FrameFocus& focus, int kind);
bool CanChangeType(const FrameFocus& focus, int kind);
bool CanDelete(const FrameFocus& focus);

// The four buttons after a selection change (a read-only view disables
// them all).
struct FrameButtons {
    bool add = false;
    bool insert = false;
    bool changeType = false;
    bool remove = false;
};
FrameButtons ButtonStates(const FrameFocus& focus, bool readOnly);

// The dotted id split at ".".
std::vector<std::string> SplitDottedId(std::string_view dotted);

// The view item of a dotted id: with one part the root when its name is
// the whole id; otherwise each further part is looked for among the
// children of the last match, from the root's children on. Null when a
// part is missing. Tree is walked through Root, FirstChild, NextSibling
// and Name (a std::string or const char*).
template <class Tree>
auto FindTreeItem(const Tree& tree, std::string_view dotted) -> decltype(tree.Root())
{
    using Item = decltype(tree.Root());
    Item root = tree.Root();
    if (!root)
        return Item{};
    const std::vector<std::string> parts = SplitDottedId(dotted);
    if (parts.size() == 1)
        return std::string_view(tree.Name(root)) == dotted ? root : Item{};
    Item match{};
    Item at = tree.FirstChild(root);
    for (size_t part = 1; part < parts.size(); ++part) {
        while (at && std::string_view(tree.Name(at)) != parts[part])
            at = tree.NextSibling(at);
        if (!at)
            return Item{};
        match = at;
        at = tree.FirstChild(at);
    }
    return match;
}

// The child a frame's frames or pages stand in: "Frames" for a frame set
// (the set itself when it holds its frames right below it, as files
// written by hand may), "TabFramePages" for a TabFrame (names without
// case); null for other elements or when missing. With create a missing
// holder is appended.
_xmlNode* FrameContents(_xmlNode* frame, bool create);
// The frame element of a dotted id below a MainFrame element (the first
// part, the MainFrame's own id, is not compared); null when a part is
// missing.
_xmlNode* FindFrameNode(_xmlNode* mainFrame, std::string_view dotted);

// The text of a "tabindex" read as a whole signed 32-bit decimal number;
// false for anything else ("2abc", "", "99999999999").
bool ParseTabIndex(std::string_view text, int32_t* value);
// A TabFrame's new tabindex is inside [0, pages).
bool IsValidTabIndexText(std::string_view text, int pages);

// A deep copy of the element (attributes and descendants), named after
// the kind, as the root of scratch (which owns it); null when it cannot
// be made.
_xmlNode* CopyFrameAs(_xmlNode* element, int kind, _xmlDoc* scratch);

} // namespace lumide::views::frames
