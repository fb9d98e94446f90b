// Hunts for crashes, reads past the end and broken invariants in the frame
// view's rules: a frame tree grown from the input by the Add and Insert
// entries the rules enable (and tried with those they refuse), every
// lookup by a dotted id made of the input's names. The tree must stay one
// the application definition can hold: a MainFrame with at most one frame,
// pages only in TabFrames, frames only in frame sets and nothing below a
// ChildFrame or a page; a found item's names must be the id's parts.
#include "lumide/views/adl/FrameLayoutRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace lumide::views::frames;

struct Node {
    int type = kMainFrame;
    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

struct Tree {
    Node* root;
    Node* Root() const { return root; }
    Node* FirstChild(Node* node) const { return node->children.empty() ? nullptr : node->children.front().get(); }
    Node* NextSibling(Node* node) const
    {
        if (!node->parent)
            return nullptr;
        auto& siblings = node->parent->children;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i].get() == node)
                return siblings[i + 1].get();
        return nullptr;
    }
    const std::string& Name(Node* node) const { return node->name; }
};

FrameFocus FocusOf(Node* node)
{
    FrameFocus focus;
    focus.type = node->type;
    focus.holdsFrame = node->type == kMainFrame && !node->children.empty();
    focus.selected = 1;
    if (node->parent) {
        focus.parentType = node->parent->type;
        focus.parentHoldsFrame = node->parent->type == kMainFrame && !node->parent->children.empty();
    }
    return focus;
}

bool Holds(int parent, int child)
{
    if (parent == kTabFrame)
        return child == kTabFramePage;
    if (parent == kMainFrame || IsFrameSet(parent))
        return child >= kFrameSet && child <= kTabFrame;
    return false;
}

void Check(const Node* node)
{
    if (node->type == kMainFrame && node->children.size() > 1)
        std::abort();
    for (const auto& child : node->children) {
        if (!Holds(node->type, child->type))
            std::abort();
        Check(child.get());
    }
}

void Collect(Node* node, std::vector<Node*>& out)
{
    out.push_back(node);
    for (auto& child : node->children)
        Collect(child.get(), out);
}

std::string DottedOf(const Node* node)
{
    std::string id = node->name;
    for (const Node* at = node->parent; at; at = at->parent)
        id = at->name + "." + id;
    return id;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Node root;
    root.name = "MainFrame";
    const Tree tree{&root};
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    for (int step = 0; step < 64 && at < size; ++step) {
        std::vector<Node*> nodes;
        Collect(&root, nodes);
        Node* focused = nodes[next() % nodes.size()];
        const int kind = kFrameSet + next() % 7;
        const bool insert = (next() & 1) != 0;
        const FrameFocus focus = FocusOf(focused);
        Node* parent = insert ? focused->parent : focused;
        if (!parent || !(insert ? CanInsert(focus, kind) : CanAdd(focus, kind)))
            continue;
        auto made = std::make_unique<Node>();
        made->type = kind;
        // Ids are unique in the file, as new frames are named.
        made->name = std::string(1, static_cast<char>('a' + next() % 4)) + std::to_string(step);
        made->parent = parent;
        auto& siblings = parent->children;
        size_t place = siblings.size();
        for (size_t i = 0; insert && i < siblings.size(); ++i)
            if (siblings[i].get() == focused)
                place = i;
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), std::move(made));
        Check(&root);
    }
    // Lookups by the rest of the input as a dotted id, and by each item's
    // own id.
    const std::string query(reinterpret_cast<const char*>(data) + at, size - at);
    if (Node* found = FindTreeItem(tree, query); found && DottedOf(found) != query)
        std::abort();
    std::vector<Node*> nodes;
    Collect(&root, nodes);
    for (Node* node : nodes) {
        Node* found = FindTreeItem(tree, DottedOf(node));
        if (!found || DottedOf(found) != DottedOf(node))
            std::abort();
    }
    int32_t index = 0;
    (void)ParseTabIndex(query, &index);
    return 0;
}
