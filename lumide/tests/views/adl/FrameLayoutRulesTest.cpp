// The frame view's window-free rules: what each focused frame may hold,
// the lookup of an item by dotted id (ids with case), the frame element of
// a dotted id (names without case), and the tabindex text read whole as a
// 32-bit number.
#include "lumide/views/adl/FrameLayoutRules.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace frame_layout_rules_test {

using namespace lumide::views::frames;

// Each character stands for one kind, at position kind minus kFrameSet. "......1" therefore means
// that only kTabFramePage passes the rule, and "111111." that everything but kTabFramePage does.
std::string Enabled(const FrameFocus& focus, bool (*rule)(const FrameFocus&, int))
{
    std::string out;
    // The loop relies on the kinds being consecutive from kFrameSet to kTabFramePage. A kind added
    // in between would lengthen each expected string below.
    for (int kind = kFrameSet; kind <= kTabFramePage; ++kind)
        out += rule(focus, kind) ? '1' : '.';
    return out;
}

// Kinds 23-29 in order: FrameSet, VFrameSet, HFrameSet, TileFrameSet,
// ChildFrame, TabFrame, TabFramePage.
TEST(FrameLayoutRules, ContainmentByTheFocusedItem)
{
    struct Row {
        const char* what;
        // The five values are the focused kind, whether a MainFrame already holds its frame, the
        // parent's kind (-1 for none), whether the item sits right below the MainFrame, and how
        // many items are selected.
        FrameFocus focus;
        const char* add;
        const char* insert;
    };
    // Adding goes by the focused item itself, inserting by its parent. A TabFrame in a frame set
    // takes only pages inside it, but a sibling may be any kind its parent set takes. Below the
    // MainFrame nothing can be inserted, since the MainFrame has room for one frame.
    const Row rows[] = {
        {"MainFrame without a frame", {kMainFrame, false, -1, false, 1}, "111111.", "......."},
        {"MainFrame with a frame", {kMainFrame, true, -1, false, 1}, ".......", "......."},
        {"FrameSet below the MainFrame", {kFrameSet, false, kMainFrame, true, 1}, "111111.", "......."},
        {"VFrameSet in a frame set", {kVFrameSet, false, kHFrameSet, false, 1}, "111111.", "111111."},
        {"TabFrame in a frame set", {kTabFrame, false, kFrameSet, false, 1}, "......1", "111111."},
        {"ChildFrame in a frame set", {kChildFrame, false, kTileFrameSet, false, 1}, ".......", "111111."},
        {"TabFramePage", {kTabFramePage, false, kTabFrame, false, 1}, ".......", "......1"},
        {"nothing selected, set focused", {kFrameSet, false, kFrameSet, false, 0}, "111111.", "111111."},
        {"two selected", {kFrameSet, false, kFrameSet, false, 2}, ".......", "......."},
        {"nothing focused", {-1, false, -1, false, 0}, ".......", "......."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Enabled(row.focus, CanAdd), row.add) << row.what;
        EXPECT_EQ(Enabled(row.focus, CanInsert), row.insert) << row.what;
    }
}

TEST(FrameLayoutRules, ChangeTypeAndDelete)
{
    // A frame set may turn into one of the other set kinds but not into its own. For the VFrameSet
    // position 1 is off, which leaves FrameSet, HFrameSet and TileFrameSet.
    EXPECT_EQ(Enabled({kVFrameSet, false, kMainFrame, true, 1}, CanChangeType), "1.11...");
    EXPECT_EQ(Enabled({kFrameSet, false, kMainFrame, true, 1}, CanChangeType), ".111...");
    EXPECT_EQ(Enabled({kTileFrameSet, false, kFrameSet, false, 1}, CanChangeType), "111....");
    EXPECT_EQ(Enabled({kChildFrame, false, kFrameSet, false, 1}, CanChangeType), ".......");
    // The same focus as in the first line, but with two items selected, so no change of type is
    // offered.
    EXPECT_EQ(Enabled({kVFrameSet, false, kMainFrame, true, 2}, CanChangeType), ".......");

    // The MainFrame cannot be deleted when it is the sole selected item. With three selected the
    // others give the command something to do, and with none selected it is off.
    EXPECT_FALSE(CanDelete({kMainFrame, true, -1, false, 1}));
    EXPECT_TRUE(CanDelete({kMainFrame, true, -1, false, 3}));  // the MainFrame among others
    EXPECT_TRUE(CanDelete({kChildFrame, false, kFrameSet, false, 1}));
    EXPECT_FALSE(CanDelete({kChildFrame, false, kFrameSet, false, 0}));
}

TEST(FrameLayoutRules, ButtonsFollowTheSelection)
{
    // Writes the four buttons as letters in a fixed place, so "A-CD" reads as add, change type and
    // delete on, insert off.
    auto text = [](const FrameButtons& b) {
        return std::string(b.add ? "A" : "-") + (b.insert ? "I" : "-") + (b.changeType ? "C" : "-") +
               (b.remove ? "D" : "-");
    };
    EXPECT_EQ(text(ButtonStates({kMainFrame, false, -1, false, 1}, false)), "A---");
    EXPECT_EQ(text(ButtonStates({kMainFrame, true, -1, false, 1}, false)), "----");
    EXPECT_EQ(text(ButtonStates({kFrameSet, false, kMainFrame, true, 1}, false)), "A-CD");
    EXPECT_EQ(text(ButtonStates({kChildFrame, false, kFrameSet, false, 1}, false)), "-I-D");
    EXPECT_EQ(text(ButtonStates({kTabFramePage, false, kTabFrame, false, 1}, false)), "-I-D");
    // With two items selected, add, insert and change type all drop out and delete alone remains.
    EXPECT_EQ(text(ButtonStates({kFrameSet, false, kFrameSet, false, 2}, false)), "---D");
    // A second argument of true overrides the focus: all four buttons are off even for one
    // selected set.
    EXPECT_EQ(text(ButtonStates({kFrameSet, false, kFrameSet, false, 1}, true)), "----");
}

// A small tree of named nodes for the lookup.
struct Node {
    std::string name;
    std::vector<Node*> children;
    // The sibling link is kept apart from the parent's children list and must be set by hand. The
    // lookup gets the first child from the list and the others through this pointer.
    Node* next = nullptr;
};
// FindTreeItem is handed this plain struct instead of a tree control, so these accessors are all
// it has to walk with. A null pointer ends both the descent and the row of siblings.
struct Tree {
    Node* root;
    Node* Root() const { return root; }
    Node* FirstChild(Node* node) const { return node->children.empty() ? nullptr : node->children.front(); }
    Node* NextSibling(Node* node) const { return node->next; }
    const std::string& Name(Node* node) const { return node->name; }
};

TEST(FrameLayoutRules, FindTreeItemByDottedId)
{
    // The nodes live on the stack and point at each other without owning, so they must stay in
    // this scope as long as the tree is used.
    Node child0{"ChildFrame0", {}}, child1{"ChildFrame1", {}}, set{"FrameSet0", {}}, main{"MainFrame0", {}};
    // Without this link ChildFrame1 could not be reached, although it is listed in the set's
    // children.
    child0.next = &child1;
    set.children = {&child0, &child1};
    main.children = {&set};
    const Tree tree{&main};
    struct Row {
        const char* dotted;
        Node* found;
    };
    // Each part has to match one level further down. A wrong part in the middle fails even when
    // the last name exists elsewhere, and a trailing dot leaves an empty last part that matches
    // nothing.
    const Row rows[] = {
        {"MainFrame0", &main},
        {"MainFrame0.FrameSet0", &set},
        {"MainFrame0.FrameSet0.ChildFrame1", &child1},
        {"MainFrame0.FrameSet0.ChildFrame2", nullptr},
        {"MainFrame0.Missing.ChildFrame1", nullptr},
        {"MainFrame0.frameset0", nullptr},  // ids with case
        {"mainframe0", nullptr},
        {"", nullptr},
        {"MainFrame0.", nullptr},
        {"MainFrame0.FrameSet0.ChildFrame1.More", nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FindTreeItem(tree, row.dotted), row.found) << row.dotted;
    // A tree without a root is searched like any other and finds nothing.
    EXPECT_EQ(FindTreeItem(Tree{nullptr}, "MainFrame0"), nullptr);
}

TEST(FrameLayoutRules, FrameNodeOfADottedId)
{
    // The element names are written in mixed case on purpose, while the holders FRAMES and
    // TabFramePages carry no id. The dotted id steps over them: "m.v.t.p" passes two holders on
    // its way.
    const char* text = "<MainFrame id=\"m\"><vframeset id=\"v\"><FRAMES><ChildFrame id=\"a\"/>"
                       "<TabFrame id=\"t\"><TabFramePages><TabFramePage id=\"p\"/></TabFramePages></TabFrame>"
                       "</FRAMES></vframeset></MainFrame>";
    xmlDoc* doc = xmlReadMemory(text, int(std::strlen(text)), "m.xml", nullptr, XML_PARSE_NONET);
    _xmlNode* main = xmlDocGetRootElement(doc);
    // xmlGetProp returns a copy that the caller must release with xmlFree. The node must have an
    // id, since a std::string cannot be built from a null pointer.
    auto idOf = [](_xmlNode* node) {
        if (!node)
            return std::string("<none>");
        xmlChar* id = xmlGetProp(node, BAD_CAST "id");
        std::string out = reinterpret_cast<const char*>(id);
        xmlFree(id);
        return out;
    };
    // The first part stands for the start element and is not compared with its id, so a path of
    // one part gives the MainFrame whatever it says.
    EXPECT_EQ(idOf(FindFrameNode(main, "anything")), "m");
    EXPECT_EQ(idOf(FindFrameNode(main, "m.v.a")), "a");
    EXPECT_EQ(idOf(FindFrameNode(main, "m.v.t.p")), "p");
    // Element names match without case but the id values do not: "A" is not "a".
    EXPECT_EQ(idOf(FindFrameNode(main, "m.v.A")), "<none>");
    EXPECT_EQ(idOf(FindFrameNode(main, "m.v.a.x")), "<none>");  // a ChildFrame holds nothing
    // A frame set without a holder gets one on request, a ChildFrame never.
    _xmlNode* child = FindFrameNode(main, "m.v.a");
    EXPECT_EQ(FrameContents(child, true), nullptr);
    _xmlNode* set = FindFrameNode(main, "m.v");
    // The text has no white space between its elements, so the first child is the FRAMES holder
    // itself and not a text node.
    EXPECT_EQ(FrameContents(set, false), set->children);
    // All nodes of the first document go with it. Only main is used again, after it has been set
    // to the new root.
    xmlFreeDoc(doc);
    // Frames right below their set: the set holds them itself.
    const char* direct = "<MainFrame id=\"m\"><HFrameSet id=\"h\"><ChildFrame id=\"a\"/></HFrameSet>"
                         "<FrameSet id=\"empty\"/></MainFrame>";
    doc = xmlReadMemory(direct, int(std::strlen(direct)), "m.xml", nullptr, XML_PARSE_NONET);
    main = xmlDocGetRootElement(doc);
    EXPECT_EQ(idOf(FindFrameNode(main, "m.h.a")), "a");
    // With frames right below it the set counts as its own holder, so even a request to create one
    // returns the set.
    EXPECT_EQ(FrameContents(main->children, true), main->children);
    // The second set is empty. Without the request to create, the answer is null and nothing is
    // added to the tree.
    EXPECT_EQ(FrameContents(main->children->next, false), nullptr);
    xmlFreeDoc(doc);
}

TEST(FrameLayoutRules, TabIndexIsReadWholeAsA32BitNumber)
{
    struct Row {
        const char* text;
        bool valid;  // for a TabFrame of three pages
    };
    // Three pages allow the indexes 0 to 2, and blanks around the number are accepted. 4294967297
    // is 2^32 + 1: cut down to 32 bits it would be 1 and pass, so the range must be checked before
    // narrowing.
    const Row rows[] = {
        {"0", true},     {"2", true},     {" 1 ", true},  {"3", false},         {"-1", false},
        {"2abc", false}, {"", false},     {"abc", false}, {"99999999999", false}, {"4294967297", false},
        {"-2147483649", false}, {"1.0", false}, {"0x1", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsValidTabIndexText(row.text, 3), row.valid) << row.text;
    int32_t value = 0;
    // Parsing alone knows no page count, so the lowest 32-bit value is read here, although a
    // negative index is refused by IsValidTabIndexText.
    EXPECT_TRUE(ParseTabIndex("-2147483648", &value));
    EXPECT_EQ(value, INT32_MIN);
}

TEST(FrameLayoutRules, ChangedCopyKeepsEverything)
{
    const char* text = "<VFrameSet id=\"v\" size=\"1,2\"><Frames><ChildFrame id=\"a\"/></Frames></VFrameSet>";
    xmlDoc* doc = xmlReadMemory(text, int(std::strlen(text)), "v.xml", nullptr, XML_PARSE_NONET);
    xmlDoc* scratch = xmlNewDoc(BAD_CAST "1.0");
    // The copy is made for the scratch document and leaves the source as it was. The element's
    // name changes, while attributes and children come along.
    _xmlNode* copy = CopyFrameAs(xmlDocGetRootElement(doc), kHFrameSet, scratch);
    ASSERT_NE(copy, nullptr);
    xmlBuffer* buffer = xmlBufferCreate();
    // Level 0 and format 0 add no indentation or line breaks, so the dump can be compared
    // character by character.
    xmlNodeDump(buffer, scratch, copy, 0, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer))),
              "<HFrameSet id=\"v\" size=\"1,2\"><Frames><ChildFrame id=\"a\"/></Frames></HFrameSet>");
    xmlBufferFree(buffer);
    // Kind 40 lies outside the frame kinds 23 to 29, so there is no element to make and the result
    // is null.
    EXPECT_EQ(CopyFrameAs(xmlDocGetRootElement(doc), 40, scratch), nullptr);
    xmlFreeDoc(scratch);
    xmlFreeDoc(doc);
}

} // namespace frame_layout_rules_test
