// The frame view's rules (FrameLayoutRules.h).
#include "lumide/views/adl/FrameLayoutRules.h"

#include "lumbase/text/Cy_CompareStr.h"

#include <libxml/tree.h>

#include <charconv>

namespace lumide::views::frames {

namespace {

// Indexed by item type less kMainFrame, so the order must follow the constants 22 to 29: type 28
// reads index 6, "TabFrame".
constexpr const char* kNames[] = {"MainFrame",  "FrameSet", "VFrameSet", "HFrameSet",   "TileFrameSet",
                                  "ChildFrame", "TabFrame", "TabFramePage"};

const char* NameOf(const _xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

std::string IdOf(_xmlNode* node)
{
    // xmlGetProp returns an allocated copy, which is why it is freed after being copied to the
    // string. A missing id and an empty one both come out as "".
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

_xmlNode* FirstChildElementNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && CompareStrNoCase(NameOf(child), name) == 0)
            return child;
    return nullptr;
}

// Add may make a frame of the kind below the item of the type.
bool HoldsKind(int type, bool holdsFrame, int kind)
{
    // Pages are settled first, because the range test below would refuse them everywhere.
    if (kind == kTabFramePage)
        return type == kTabFrame;
    // Lets through 23 to 28: the frame sets, ChildFrame and TabFrame. A MainFrame or the
    // application menu can never be added.
    if (kind < kFrameSet || kind > kTabFrame)
        return false;
    return (type == kMainFrame && !holdsFrame) || IsFrameSet(type);
}

} // namespace

bool IsFrameSet(int type)
{
    // Relies on the four frame-set constants being consecutive, 23 to 26.
    return type >= kFrameSet && type <= kTileFrameSet;
}

const char* FrameElementName(int type)
{
    return type >= kMainFrame && type <= kTabFramePage ? kNames[type - kMainFrame] : nullptr;
}

int FrameTypeOfName(std::string_view name)
{
    // Copied because the comparison needs a NUL-terminated string, which a string_view does not
    // promise.
    const std::string text(name);
    for (int type = kMainFrame; type <= kTabFramePage; ++type)
        if (CompareStrNoCase(text.c_str(), kNames[type - kMainFrame]) == 0)
            return type;
    return -1;
}

bool CanAdd(const FrameFocus& focus, int kind)
{
    return focus.selected <= 1 && focus.type != -1 && HoldsKind(focus.type, focus.holdsFrame, kind);
}

bool CanInsert(const FrameFocus& focus, int kind)
{
    // The parent decides, as the new frame becomes its child. Beside a frame directly below the
    // MainFrame nothing can be inserted, since that MainFrame already holds one.
    return focus.selected <= 1 && focus.type != -1 && focus.parentType != -1 &&
           HoldsKind(focus.parentType, focus.parentHoldsFrame, kind);
}

bool CanChangeType(const FrameFocus& focus, int kind)
{
    return focus.selected == 1 && IsFrameSet(focus.type) && IsFrameSet(kind) && kind != focus.type;
}

bool CanDelete(const FrameFocus& focus)
{
    return focus.selected > 1 || (focus.selected == 1 && focus.type != kMainFrame);
}

// Coarser than the Can functions, because no kind is chosen yet: a button is on when at least one
// kind would do. Add is thus on for a TabFrame, which takes only pages.
FrameButtons ButtonStates(const FrameFocus& focus, bool readOnly)
{
    FrameButtons out;
    if (readOnly)
        return out;
    // Without exactly one focused item only remove can be on, and it needs at least one selected
    // item.
    if (focus.selected != 1 || focus.type == -1) {
        out.remove = focus.selected >= 1;
        return out;
    }
    const int type = focus.type;
    out.add = !(type == kMainFrame && focus.holdsFrame) && type != kChildFrame && type != kTabFramePage;
    out.changeType = IsFrameSet(type);
    out.remove = type != kMainFrame;
    const int parent = focus.parentType;
    out.insert = !(parent == -1 || (parent == kMainFrame && focus.parentHoldsFrame) || parent == kChildFrame ||
                   parent == kTabFramePage);
    return out;
}

// Never returns an empty list: "" gives one empty part and "a..b" gives "a", "" and "b".
// FindTreeItem relies on this when it treats a single part as the root.
std::vector<std::string> SplitDottedId(std::string_view dotted)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = dotted.find('.', start);
        parts.emplace_back(dotted.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

_xmlNode* FrameContents(_xmlNode* frame, bool create)
{
    if (!frame || frame->type != XML_ELEMENT_NODE)
        return nullptr;
    const int type = FrameTypeOfName(NameOf(frame));
    const char* holder = IsFrameSet(type) ? "Frames" : type == kTabFrame ? "TabFramePages" : nullptr;
    if (!holder)
        return nullptr;
    // A named holder wins over frames standing directly below the set.
    if (_xmlNode* found = FirstChildElementNamed(frame, holder))
        return found;
    if (IsFrameSet(type)) {
        // Written by hand, a set may hold its frames right below it.
        for (_xmlNode* child = frame->children; child; child = child->next) {
            const int kind = child->type == XML_ELEMENT_NODE ? FrameTypeOfName(NameOf(child)) : -1;
            // Returning the set itself, even with create, keeps new frames beside the existing
            // ones. A "Frames" element added here would hide those from later lookups, which take
            // the holder first.
            if (kind >= kFrameSet && kind <= kTabFrame)
                return frame;
        }
    }
    return create ? xmlNewChild(frame, nullptr, reinterpret_cast<const xmlChar*>(holder), nullptr) : nullptr;
}

// For "Main.a.b" the loop looks for "a" in the MainFrame, then "b" in the contents of "a". A
// single part returns the MainFrame whatever its id.
_xmlNode* FindFrameNode(_xmlNode* mainFrame, std::string_view dotted)
{
    if (!mainFrame)
        return nullptr;
    const std::vector<std::string> parts = SplitDottedId(dotted);
    _xmlNode* at = mainFrame;
    for (size_t part = 1; part < parts.size() && at; ++part) {
        // A MainFrame has its frame directly below it, and FrameContents answers null for one. A
        // null container ends the walk with null.
        _xmlNode* container = FrameTypeOfName(NameOf(at)) == kMainFrame ? at : FrameContents(at, false);
        _xmlNode* next = nullptr;
        for (_xmlNode* child = container ? container->children : nullptr; child && !next; child = child->next)
            if (child->type == XML_ELEMENT_NODE && IdOf(child) == parts[part])
                next = child;
        at = next;
    }
    return at;
}

bool ParseTabIndex(std::string_view text, int32_t* value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check refuses trailing text: "2abc" parses 2 but stops at "a". Overflow sets the
    // error, and on failure the caller's value is left untouched.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    *value = parsed;
    return true;
}

bool IsValidTabIndexText(std::string_view text, int pages)
{
    int32_t index = 0;
    // With 3 pages, 0 to 2 pass; with no pages nothing does.
    return ParseTabIndex(text, &index) && index >= 0 && index < pages;
}

_xmlNode* CopyFrameAs(_xmlNode* element, int kind, _xmlDoc* scratch)
{
    const char* name = FrameElementName(kind);
    if (!element || !scratch || !name)
        return nullptr;
    _xmlNode* copy = xmlDocCopyNode(element, scratch, 1);
    if (!copy)
        return nullptr;
    xmlNodeSetName(copy, reinterpret_cast<const xmlChar*>(name));
    // Setting a root hands back the previous one, which scratch no longer owns, so it is freed
    // here. Reusing scratch therefore invalidates the copy returned before.
    if (_xmlNode* old = xmlDocSetRootElement(scratch, copy)) {
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    return copy;
}

} // namespace lumide::views::frames
