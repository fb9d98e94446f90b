// What a component tells accessibility clients: which components a
// container's description level hides, the names, values and descriptions
// read from the "accessibility" value, tooltips and texts, the states, the
// children on the canvas, the location, and the notices that go to the
// agent at once or through the platform window after the current handler.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component with a "text" property, as the component classes have.
class Labelled : public Cy_Component {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        // Any other name, such as the "tooltiptext" and "hotkey" the tests set, falls through to
        // the base class.
        if (name == "text") {
            out = Cy_Variant(text);
            return 0;
        }
        return Cy_Component::GetProperty(name, out);
    }
};

// A platform global whose application settings the test gives (none: no
// application) and whose engine window is the one the test made.
class AccessGlobal : public Cy_PlatformGlobal {
public:
    int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const override
    {
        // Both a missing application and any other property answer -1 and leave "out" untouched,
        // so a caller can tell "no setting" from a setting of "false".
        if (!hasApplication || std::string(property) != "enableaccessibility")
            return -1;
        out = Cy_Variant(Cy_XString(enableAccessibility));
        return 0;
    }
    Cy_Window* GetEngineWindow() const override { return window; }

    bool hasApplication = false;
    const char* enableAccessibility = "true";
    // Stays null in a plain Tree; PostingTree points it at its own window and clears it again
    // before that window is destroyed.
    Cy_Window* window = nullptr;  // not counted
};

void SetAccessibility(Cy_Component& component, const char* text)
{
    (void)component.set_accessibility(Cy_Variant(Cy_XString(text)));
}

// A container with one child on its canvas, and a grandchild on the
// child's, all created.
struct Tree {
    // The steps build on each other: the global and the parent links come first, then the canvases
    // from the top down, since each lower canvas is made on the one above it. Parent links and
    // canvas nesting are set separately, so a test can change one and leave the other as it was.
    Tree()
    {
        global = new AccessGlobal;
        for (Labelled* item : {container.Get(), child.Get(), grandchild.Get()})
            item->SetPlatformGlobal(global.Get());
        child->SetParentObject(container.Get());
        grandchild->SetParentObject(child.Get());
        EXPECT_EQ(container->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
        // The rectangle is left, top, right, bottom: 60 - 10 gives a width of 50 and 50 - 20 a
        // height of 30, which the location test relies on.
        EXPECT_EQ(child->CreateCanvas(nullptr, container->canvas.Get(), nullptr, Cy_Rect(10, 20, 60, 50), 0, 0), 0);
        EXPECT_EQ(grandchild->CreateCanvas(nullptr, child->canvas.Get(), nullptr, Cy_Rect(1, 1, 5, 5), 0, 0), 0);
        // The flag is set by hand once the canvases exist; without it the component sends no
        // notices, as the "not created" case below shows.
        for (Labelled* item : {container.Get(), child.Get(), grandchild.Get()})
            item->statusFlags |= CY_COMPONENT_CREATED;
    }
    // Takes the tree down from the bottom up, so no canvas outlives the one it was made on. The
    // global is detached from each component while it still exists.
    ~Tree()
    {
        for (Labelled* item : {grandchild.Get(), child.Get(), container.Get()}) {
            item->Destroy();
            item->DestroyComponentCanvas(item);
            item->SetParentObject(nullptr);
            item->SetPlatformGlobal(nullptr);
        }
    }

    // Declared first, so it is destroyed last, after the three components that were given it.
    Cy_ObjectPtrT<AccessGlobal> global;
    Cy_ObjectPtrT<Labelled> container{new Labelled};
    Cy_ObjectPtrT<Labelled> child{new Labelled};
    Cy_ObjectPtrT<Labelled> grandchild{new Labelled};
};

}  // namespace

// The level acts differently on the component itself and on what is below it. "self" keeps the
// container exposed but hides child and grandchild, "none" and "disable" hide all three, and "all"
// and "child" hide nothing here.
TEST(Cy_ComponentAccessibilityTest, AContainersLevelDecidesWhatBelowItIsExposed)
{
    struct Case {
        const char* container;  // "" for no value
        const char* child;
        // The first three are GetAccessibleEnable answers for the three components. The last is
        // the container's child count, where -1 is the answer of a "self" container and differs
        // from 0, the answer of a component without a canvas.
        int containerEnable, childEnable, grandchildEnable, containerChildren;
    };
    // The count does not follow exposure: with "disable all" on the child, the child answers 0 and
    // yet the container still counts 1. Only "self" on the container itself changes the count.
    const Case cases[] = {
        {"", "", 1, 1, 1, 1},
        {"enable all '' '' ''", "", 1, 1, 1, 1},
        {"enable self '' '' ''", "", 1, 0, 0, -1},
        {"enable none '' '' ''", "", 0, 0, 0, 1},
        {"enable child '' '' ''", "", 1, 1, 1, 1},
        {"disable all '' '' ''", "", 0, 0, 0, 1},
        {"", "enable self '' '' ''", 1, 1, 0, 1},
        {"", "disable all '' '' ''", 1, 0, 0, 1},
        {"", "enable none '' '' ''", 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // A new tree for each row keeps values and remembered answers of one row out of the next.
        Tree tree;
        SetAccessibility(*tree.container, c.container);
        SetAccessibility(*tree.child, c.child);
        const std::string row = std::string("'") + c.container + "' / '" + c.child + "'";
        EXPECT_EQ(tree.container->GetAccessibleEnable(), c.containerEnable) << row;
        EXPECT_EQ(tree.child->GetAccessibleEnable(), c.childEnable) << row;
        EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), c.grandchildEnable) << row;
        EXPECT_EQ(tree.container->GetAccessibleChildCount(), c.containerChildren) << row;
    }
}

// The answers are remembered between focus changes: each later change of
// a value, replaced, cleared or loaded in place, is seen at the next ask.
TEST(Cy_ComponentAccessibilityTest, ValuesChangedAfterAnAskAreSeen)
{
    Tree tree;
    // This first ask matters: it gives the component an answer to remember, which the change on
    // the next line must then make out of date.
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    SetAccessibility(*tree.container, "enable self '' '' ''");
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    EXPECT_EQ(tree.container->GetAccessibleEnable(), 1);
    SetAccessibility(*tree.container, "disable all '' '' ''");  // loaded into the same value
    EXPECT_EQ(tree.container->GetAccessibleEnable(), 0);
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    (void)tree.container->set_accessibility(Cy_Variant());
    EXPECT_EQ(tree.container->GetAccessibleEnable(), 1);
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    SetAccessibility(*tree.grandchild, "enable none '' '' ''");
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    // A value reaches downwards only, so hiding the grandchild leaves its parent exposed.
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 1);
}

// The answer is kept between asks; what a parent's value says reaches the
// components below it however it changes: a part set in place, or the
// component moved under another parent.
TEST(Cy_ComponentAccessibilityTest, AKeptAnswerFollowsTheParentsValuesAndLinks)
{
    Tree tree;
    SetAccessibility(*tree.container, "enable all '' '' ''");
    // Holding the value object lets the test change its parts directly, without passing through
    // set_accessibility on the container.
    Cy_Accessibility* value = tree.container->GetAccessibilityValue();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    // Asked twice with no change in between, so the second answer may come from the kept one and
    // must agree with the first.
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    (void)value->set_enable(Cy_Variant(false));
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    (void)value->set_enable(Cy_Variant(true));
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    (void)value->set_desclevel(Cy_Variant(Cy_XString("self")));
    // The enable part is true again at this point, so it is the level alone that hides the
    // components below.
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 0);
    // Moving up one step changes nothing, as the new parent is the "self" container itself. With
    // no parent the grandchild has nothing above to hide it and answers 1; back under the child,
    // which has no value of its own, it is hidden by the container two steps up.
    tree.grandchild->SetParentObject(tree.container.Get());
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
    tree.grandchild->SetParentObject(nullptr);
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 1);
    tree.grandchild->SetParentObject(tree.child.Get());
    EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0);
}

// Parent links come from definitions and scripts: a chain that loops back
// (to the component itself, or through its own descendants) ends the walk
// up instead of running on, and what it passed still counts.
TEST(Cy_ComponentAccessibilityTest, AParentChainThatLoopsBackEndsTheWalk)
{
    for (const bool throughDescendants : {false, true}) {
        Tree tree;
        SetAccessibility(*tree.child, "enable self '' '' ''");
        // Either the container is its own parent, or its parent is the grandchild, which closes
        // the ring container, grandchild, child, container.
        tree.container->SetParentObject(throughDescendants ? tree.grandchild.Get() : tree.container.Get());
        EXPECT_EQ(tree.child->GetAccessibleEnable(), 1) << throughDescendants;
        EXPECT_EQ(tree.grandchild->GetAccessibleEnable(), 0) << throughDescendants;
        // In the ring the container's walk up passes the child, whose "self" level hides it. As
        // its own parent it meets no value at all and stays exposed. The child answers 1 both
        // times, since its own "self" does not hide it.
        EXPECT_EQ(tree.container->GetAccessibleEnable(), throughDescendants ? 0 : 1) << throughDescendants;
        // Opens the loop before the tree is taken down, so that Destroy and the canvas teardown
        // run on a chain that ends.
        tree.container->SetParentObject(nullptr);
    }
}

// A name comes from the accessibility value, else the tooltip, else the text; a description from
// the value, else the tooltip, else it is empty. In the fourth row the value holds neither, so
// "Tip" serves as both. At level "child" both are empty, even with a name, a tooltip and a text at
// hand.
TEST(Cy_ComponentAccessibilityTest, NamesValuesAndDescriptionsFollowTheValueAndTheTexts)
{
    struct Case {
        const char* accessibility;
        const char* tooltip;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {"", "", "OK", ""},
        {"", "Saves", "Saves", "Saves"},
        {"button enable all 'Save' 'Stores the form' ''", "Tip", "Save", "Stores the form"},
        {"button enable all '' '' ''", "Tip", "Tip", "Tip"},
        {"button enable child 'Save' 'Stores the form' ''", "Tip", "", ""},
        {"button enable self 'Save' '' ''", "", "Save", ""},
    };
    for (const Case& c : cases) {
        Tree tree;
        tree.child->text = "OK";
        SetAccessibility(*tree.child, c.accessibility);
        (void)tree.child->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString(c.tooltip)));
        const std::string row = std::string(c.accessibility) + " / " + c.tooltip;
        EXPECT_STREQ(tree.child->GetAccessibleName(0).GetString(), c.name) << row;
        EXPECT_STREQ(tree.child->GetAccessibleDescription(0).GetString(), c.description) << row;
        // The value is the text whatever the level.
        EXPECT_STREQ(tree.child->GetAccessibleValue(0).GetString(), "OK") << row;

        // Starting from "stale" shows that an empty answer is really written and not just left
        // over. Kind 3 gives the name and kind 1 the value; kind 4 also returns 0 but empties the
        // text.
        Cy_XString text("stale");
        EXPECT_EQ(tree.child->GetAccessibleInfo(3, 0, text), 0);
        EXPECT_STREQ(text.GetString(), c.name) << row;
        EXPECT_EQ(tree.child->GetAccessibleInfo(1, 0, text), 0);
        EXPECT_STREQ(text.GetString(), "OK") << row;
        EXPECT_EQ(tree.child->GetAccessibleInfo(4, 0, text), 0);
        EXPECT_STREQ(text.GetString(), "") << row;
    }
}

TEST(Cy_ComponentAccessibilityTest, AHiddenComponentAnswersEmptyInfoAndTheHotKeyIsKindSix)
{
    Tree tree;
    tree.child->text = "OK";
    (void)tree.child->SetProperty(Cy_XString("hotkey"), Cy_Variant(Cy_XString("CTRL+S")));
    Cy_XString hotKey;
    EXPECT_EQ(tree.child->GetAccessibleInfo(6, 0, hotKey), 0);
    EXPECT_FALSE(hotKey.IsEmpty());
    // The key's text is compared with the direct getter and not with a fixed spelling, so only the
    // agreement of the two ways of asking is tested.
    EXPECT_EQ(hotKey, tree.child->GetAccessibleHotKey(0));
    EXPECT_TRUE(tree.container->GetAccessibleHotKey(0).IsEmpty());

    SetAccessibility(*tree.container, "enable self '' '' ''");
    // The child has a text and a hot key, so the empty answers come from the container's level.
    // The call still returns 0: a caller learns nothing about hiding from the return value.
    for (int kind : {1, 2, 3, 6}) {
        Cy_XString text("stale");
        EXPECT_EQ(tree.child->GetAccessibleInfo(kind, 0, text), 0);
        EXPECT_TRUE(text.IsEmpty()) << kind;
    }
}

TEST(Cy_ComponentAccessibilityTest, TheStateWordReadsTheStatusPairsAndTheCanvas)
{
    Tree tree;
    Labelled& c = *tree.child;
    // The canvas's own state decides only whether it can take the focus;
    // the status words are set after it, as its changes write them too.
    c.canvas->SetFocusAcceptable(1);
    c.canvas->SetEnable(0, 0);
    c.focusStatus = CY_STATUS_FOCUSED;
    c.enableStatus = CY_STATUS_DISABLED;
    // Focused and disabled together give 0x5. Once the canvas can take the focus, the same two
    // status words give 0x100005, so 0x100000 is the part that comes from the canvas.
    EXPECT_EQ(c.GetAccessibleState(0), 0x5);
    c.canvas->SetEnable(1, 0);
    // Checked first, because the next expected state means nothing unless the canvas can really
    // take the focus.
    ASSERT_NE(c.canvas->CanAcceptFocus(), 0);
    c.focusStatus = CY_STATUS_FOCUSED;
    c.enableStatus = CY_STATUS_DISABLED;
    EXPECT_EQ(c.GetAccessibleState(0), 0x100005);

    c.canvas->SetEnable(0, 0);
    c.focusStatus = CY_STATUS_UNFOCUSED;
    c.enableStatus = CY_STATUS_ENABLED;
    c.visibleStatus = CY_STATUS_HIDDEN;
    // The canvas is disabled here while the status word says enabled, and no disabled bit shows
    // up: that bit follows the status word. Unfocused and enabled add nothing, which leaves 0x8000
    // for hidden.
    EXPECT_EQ(c.GetAccessibleState(0), 0x8000);

    // Has neither a canvas nor a platform global, and must still answer.
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->GetAccessibleState(0), 0x1);
}

TEST(Cy_ComponentAccessibilityTest, ChildrenAreTheComponentsOnTheCanvas)
{
    Tree tree;
    Cy_Accessible* agent = tree.container->GetAccessibleChild(0);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetVisualObject(), tree.child.Get());
    // GetAccessibleChild hands over a reference that the caller has to release, so the agent is
    // not used after this line.
    agent->Release();
    EXPECT_EQ(tree.container->GetAccessibleChild(1), nullptr);
    // The two calls count differently: GetAccessibleChild takes an index from 0, while
    // FindAccessibleChild answers from 1 and uses -1 for not found. The same child is therefore
    // index 0 above and position 1 here. Only direct children are found, so the grandchild gives
    // -1.
    EXPECT_EQ(tree.container->FindAccessibleChild(tree.child.Get()), 1);
    EXPECT_EQ(tree.container->FindAccessibleChild(tree.grandchild.Get()), -1);

    // A "self" container reports no children to look through.
    SetAccessibility(*tree.container, "enable self '' '' ''");
    EXPECT_EQ(tree.container->FindAccessibleChild(tree.child.Get()), -1);

    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->GetAccessibleChildCount(), 0);
    EXPECT_EQ(bare->GetAccessibleChild(0), nullptr);
    EXPECT_EQ(bare->FindAccessibleChild(tree.child.Get()), -1);
}

TEST(Cy_ComponentAccessibilityTest, TheLocationIsTheCanvasOnTheScreenForTheComponentOnly)
{
    Tree tree;
    Cy_Rect rect;
    // A child number other than 0 is refused with -2; 0 stands for the component itself.
    EXPECT_EQ(tree.child->AccessibleLocation(1, rect), -2);
    EXPECT_EQ(tree.child->AccessibleLocation(0, rect), 0);
    Cy_Rect expected;
    tree.child->canvas->GetCanvasRect(expected, CY_COORD_SCREEN);
    EXPECT_EQ(rect, expected);
    EXPECT_EQ(rect.right - rect.left, 50);
    EXPECT_EQ(rect.bottom - rect.top, 30);
}

TEST(Cy_ComponentAccessibilityTest, SetAccessibleEnableWritesOnlyAnExistingValueAboveNone)
{
    Tree tree;
    // With no value present the call has nothing to write to and does not create one, so the
    // component stays exposed.
    tree.child->SetAccessibleEnable(0);
    EXPECT_EQ(tree.child->GetAccessibilityValue(), nullptr);
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 1);

    SetAccessibility(*tree.child, "enable all '' '' ''");
    tree.child->SetAccessibleEnable(0);
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 0);
    tree.child->SetAccessibleEnable(1);
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 1);

    SetAccessibility(*tree.child, "enable none '' '' ''");
    tree.child->SetAccessibleEnable(1);
    EXPECT_EQ(tree.child->GetAccessibilityValue()->GetEnable(), 1);  // untouched
    // An enable part of 1 does not help at level "none": the level still hides the component.
    EXPECT_EQ(tree.child->GetAccessibleEnable(), 0);
}

// --- notices ---------------------------------------------------------------------------------

namespace {

// A tree whose global has a platform window to post to.
struct PostingTree : Tree {
    // The Tree base is complete by now, so the global exists to own the window. Create reports
    // success with 1, unlike CreateCanvas above, which returns 0. The final take empties the
    // record, so a test sees only its own notices.
    PostingTree()
    {
        window = new Cy_PlatformWnd;
        window->SetOwner(global.Get());
        EXPECT_EQ(window->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
        global->window = window.Get();
        CyTakeAccessibleEvents();
    }
    // Runs before the Tree destructor. Pumping first delivers notices still queued while their
    // window and components exist; the global's uncounted pointer is cleared before the window
    // goes, and the last take keeps leftovers out of the next test.
    ~PostingTree()
    {
        Pump();
        global->window = nullptr;
        window->Destroy();
        window->SetOwner(nullptr);
        CyTakeAccessibleEvents();
    }
    // Dispatches what is queued for this thread, whichever window it is for, and returns once the
    // queue is empty instead of waiting.
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    Cy_ObjectPtrT<Cy_PlatformWnd> window;
};

}  // namespace

TEST(Cy_ComponentAccessibilityTest, ADeferredNoticeArrivesAfterTheHandlerAnImmediateOneAtOnce)
{
    PostingTree tree;
    Labelled& c = *tree.container;
    // The last argument picks the way: 0 posts the notice through the window, 1 sends it at once.
    // The deferred one is raised first on purpose, so that its later arrival shows the difference.
    c.NotifyEvent(0x800C, 2, 0);
    c.NotifyEvent(0x8005, 0, 1);
    // Only the immediate one has reached the agent while the handler runs.
    auto events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 0x8005u);
    EXPECT_EQ(events[0].child, 0);

    PostingTree::Pump();
    events = CyTakeAccessibleEvents();
    // One and not two, because the earlier take also removed the immediate notice from the record.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 0x800Cu);
    EXPECT_EQ(events[0].child, 2);
    EXPECT_EQ(events[0].accessible, c.GetExistingAccessible());
}

// Each row takes away one condition for sending and leaves the others in place, so a row that
// fails points to the check that let the notice through.
TEST(Cy_ComponentAccessibilityTest, NoticesAreDroppedWhereNobodyMayHearThem)
{
    struct Case {
        const char* what;
        void (*arrange)(PostingTree&);
    };
    const Case cases[] = {
        {"not created", [](PostingTree& t) { t.container->statusFlags &= uint16_t(~CY_COMPONENT_CREATED); }},
        {"application off",
         [](PostingTree& t) {
             // The setting is read only when there is an application; without this line the
             // "false" below would go unseen and the notices would pass, as they do in the test
             // above.
             t.global->hasApplication = true;
             t.global->enableAccessibility = "false";
         }},
        {"not exposed", [](PostingTree& t) { SetAccessibility(*t.container, "enable none '' '' ''"); }},
        {"no platform global", [](PostingTree& t) { t.container->SetPlatformGlobal(nullptr); }},
    };
    for (const Case& c : cases) {
        PostingTree tree;
        c.arrange(tree);
        tree.container->NotifyEvent(0x8005, 0, 1);
        tree.container->NotifyEvent(0x800C, 0, 0);
        // Pumping before the check matters: a deferred notice posted by mistake would otherwise
        // still sit in the queue and the row would pass.
        PostingTree::Pump();
        EXPECT_TRUE(CyTakeAccessibleEvents().empty()) << c.what;
    }

    // An application that has switched accessibility on lets both through.
    PostingTree tree;
    // The setting keeps its initial "true", so this differs from the "application off" row in that
    // value alone.
    tree.global->hasApplication = true;
    tree.container->NotifyEvent(0x8005, 0, 1);
    tree.container->NotifyEvent(0x800C, 0, 0);
    PostingTree::Pump();
    EXPECT_EQ(CyTakeAccessibleEvents().size(), 2u);
}
