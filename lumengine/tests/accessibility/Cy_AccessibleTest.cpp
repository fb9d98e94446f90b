// The nodes' accessibility and their served objects, headless: a runtime
// window whose scene holds a form (the root's first child) with buttons,
// asked through IAccessible and IEnumVARIANT as a screen reader asks, its
// events heard through the exchange, its trace lines read on the IDE's
// socket, and objects that outlive their node (the leak and address
// checkers hold the husks to their word).
#include "lumengine/accessibility/Cy_AccessibleExchange.h"
#include "lumengine/accessibility/Cy_AccessibleNames.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"

#include "../platform/IdeSocketPeer.h"
#include "../window/RuntimeWindowTestSupport.h"
#include "platform/ipc/HostReport.h"
#include "platform/window/Accessible.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lumrt {
namespace {

// Runs the thread's message queue dry. Events that a node posts instead of raising at once are
// delivered from the dispatch here, so a test that posts must call this before it takes the
// events. TearDown calls it too, between destroying the window and releasing it.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Id 0 means the object itself; its children count from 1.
VARIANT Id(LONG id)
{
    return CyAccChildVariant(id);
}

// Wraps the string without copying it, so the caller still owns it and must free it after the
// variant's last use. The tests pass such a variant where a child id is expected, to see the wrong
// type refused.
VARIANT Text(BSTR text)
{
    VARIANT v{};
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}

// Copies by the stored length and then frees the string, so the argument must not be used
// afterwards. A null comes back as "<null>", which keeps a getter that gave no string apart from
// one that gave an empty string.
std::u16string Take(BSTR text)
{
    std::u16string out = text ? std::u16string(text, SysStringLen(text)) : u"<null>";
    SysFreeString(text);
    return out;
}

// A served object's interface, released as the holder goes.
struct Face {
    // Null, or one reference that this holder gives back. The constructors take over a reference
    // the caller already has and add none, so a borrowed pointer must not be wrapped.
    IAccessible* p = nullptr;
    Face() = default;
    explicit Face(IAccessible* face) : p(face) {}
    explicit Face(IDispatch* face) : p(static_cast<IAccessible*>(face)) {}
    // Deleting the copy keeps two holders from releasing the same reference. It also leaves the
    // type without a move constructor, so a function has to return a freshly built Face, as the
    // ones below do, and not a named local.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Swapping hands the old pointer to the temporary on the right, whose destructor then releases
    // it.
    Face& operator=(Face&& other) noexcept
    {
        std::swap(p, other.p);
        return *this;
    }
    ~Face()
    {
        if (p)
            p->Release();
    }
    IAccessible* operator->() const { return p; }
};

// The face a node's object hands out, with a reference of its own.
Face FaceOfNode(Cy_SGNode* node)
{
    // Stays null when the node gives no object, as it does while accessibility is switched off,
    // and the Face is then empty. Otherwise the object is left with two references: the node's and
    // the one returned here.
    void* face = nullptr;
    if (Cy_Accessible* object = node->GetAccessible())
        object->GetAccessibleInterface(nullptr, &face);
    return Face(static_cast<IAccessible*>(face));
}

// Expects S_OK even for an object whose node is gone; such an object answers with an empty name
// and not with an error.
std::u16string Name(IAccessible* face, LONG child = 0)
{
    BSTR text = nullptr;
    EXPECT_EQ(face->get_accName(Id(child), &text), S_OK);
    return Take(text);
}

// Takes the getter as a member pointer, so role and state share one check: the call succeeds and
// the result is a VT_I4.
LONG Number(IAccessible* face, HRESULT (IAccessible::*query)(VARIANT, VARIANT*), LONG child = 0)
{
    VARIANT v{};
    EXPECT_EQ((face->*query)(Id(child), &v), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    return v.lVal;
}

// A window at (10, 20), 200 x 100, whose scene holds the form at (0, 0)
// with buttons placed by the tests; accessibility is on.
class AccessibleScene : public testwin::HeadlessWindows {
protected:
    // Events left from an earlier test are thrown away first, so the counts the tests make start
    // from nothing. The switch in m_global is set before the window is given its address, and the
    // form is placed last because Place needs the window.
    void SetUp() override
    {
        testwin::HeadlessWindows::SetUp();
        (void)CyTakeAccessibleEvents();
        m_global.m_accessibilityEnabled = 1;
        m_window = testwin::Held(new Cy_Window);
        ASSERT_EQ(m_window->Create(WS_POPUP | WS_VISIBLE, 10, 20, 200, 100, nullptr, 0), 1);
        m_window->SetPlatformGlobal(&m_global);
        m_window->scene.SetSceneSize(200, 100);
        m_form = Place(new Cy_SGControlNode, m_window->scene.GetRoot(), {0, 0, 200, 100});
    }

    // The order matters: Destroy may leave messages in the queue, and they are run while the
    // test's reference still keeps the window object alive. The events are then emptied for the
    // next test, and the base class is torn down last.
    void TearDown() override
    {
        m_window->Destroy();
        Pump();
        m_window->Release();
        (void)CyTakeAccessibleEvents();
        testwin::HeadlessWindows::TearDown();
    }

    // Readies a node and hangs it under its parent: window, bounds, handle and element are set
    // before it is registered and added. The element pointer is just the handle's number in
    // pointer form, so it may be tested for null but not followed. Note the two success values:
    // Register answers 1, AddChildNode 0.
    template <class Node>
    Node* Place(Node* node, Cy_SGNode* parent, const Cy_Rect& bound)
    {
        node->SetWindow(m_window);
        node->SetBoundRect(bound);
        node->SetElementHandle(++m_nextHandle);
        // Hit tests pass nodes without a script element.
        node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(m_nextHandle)));
        EXPECT_EQ(Cy_ElementHandleManager::Register(m_nextHandle, node), 1);
        EXPECT_EQ(parent->AddChildNode(node), 0);
        return node;
    }

    // Button i spans x from 10 + 60i to 60 + 60i and y from 10 to 40 in the scene. Button 1 is
    // thus {70, 10, 120, 40}, which the location tests rely on. A third button and those after it
    // share the label "Help".
    std::vector<Cy_SGControlNode*> AddButtons(int count)
    {
        std::vector<Cy_SGControlNode*> buttons;
        for (int i = 0; i < count; ++i) {
            buttons.push_back(Place(new Cy_SGControlNode, m_form, {10 + 60 * i, 10, 60 + 60 * i, 40}));
            buttons.back()->SetAccessibileRole(43);
            buttons.back()->SetAccessibileLabel(Cy_XString(i == 0 ? u"OK" : i == 1 ? u"Cancel" : u"Help"));
        }
        return buttons;
    }

    // The window's answer to WM_GETOBJECT turned back into its object.
    Face ObjectOfWindow(LONG id, WPARAM wParam = 7)
    {
        // The same wParam goes into the request and into ObjectFromLresult, because an answer can
        // be redeemed just for the request it was made for. An answer of 0 means no object and
        // gives an empty Face.
        const LRESULT answer = SendMessageW(m_window->hwnd, WM_GETOBJECT, wParam, LPARAM(id));
        if (answer == 0)
            return Face();
        void* face = nullptr;
        EXPECT_EQ(ObjectFromLresult(answer, IID_IAccessible, wParam, &face), S_OK);
        return Face(static_cast<IAccessible*>(face));
    }

    Cy_PlatformGlobal m_global;
    Cy_Window* m_window = nullptr;
    // The root's first child, and so the node the window answers with for OBJID_CLIENT. A test
    // that deletes it sets this to null.
    Cy_SGControlNode* m_form = nullptr;
    int32_t m_nextHandle = 9100;
};

// --- the nodes ----------------------------------------------------------------------------

TEST_F(AccessibleScene, DefaultsAndTheStateTheNodeAdds)
{
    Face form = FaceOfNode(m_form);
    ASSERT_TRUE(form.p);
    EXPECT_EQ(Number(form.p, &IAccessible::get_accRole), 10);
    EXPECT_EQ(Name(form.p), u"");
    EXPECT_EQ(Number(form.p, &IAccessible::get_accState), 0);

    struct Row {
        int32_t visible, enabled, focused, bits;
        LONG state;
    };
    // The state is the node's own conditions joined with the bits set by script. Hidden adds
    // 0x8000, disabled 0x1 and focused 0x4, so the last row, hidden and focused with bit 0x2,
    // reads 0x8000 + 0x4 + 0x2 = 0x8006.
    for (const Row& row : {Row{0, 0, 0, 0, 0x8001}, Row{1, 1, 1, 0, 0x4}, Row{1, 1, 0, 0x100010, 0x100010},
                           Row{0, 1, 1, 0x2, 0x8006}}) {
        m_form->SetVisible(row.visible);
        m_form->SetEnable(row.enabled);
        m_form->SetFocus(row.focused);
        // Clears the script bits of the row before. Without this the 0x100010 of the third row
        // would stay and the fourth would read 0x108016.
        m_form->SetAccessibileState(~0, 0);
        m_form->SetAccessibileState(row.bits, 1);
        EXPECT_EQ(Number(form.p, &IAccessible::get_accState), row.state) << row.bits;
    }
    // Any other "on" clears.
    m_form->SetAccessibileState(0x2, 2);
    // The node is still hidden and focused from the last row; just the 0x2 is gone from 0x8006.
    EXPECT_EQ(m_form->GetAccessibleState(0), 0x8004);
}

TEST_F(AccessibleScene, DisabledAccessibilityKeepsRoleAndStateOnly)
{
    m_form->SetAccessibileLabel(Cy_XString(u"Login"));
    m_form->SetAccessibileDescription(Cy_XString(u"The login form"));
    m_form->SetAccessibileValue(Cy_XString(u"alice"));
    m_form->SetAccessibileHotKey(Cy_XString(u"Alt+L"));
    m_form->SetAccessibileRole(20);
    // This disables the control itself, which gives the state its one bit. SetAccessibileEnable
    // below is a separate switch that blanks the texts and leaves role and state alone.
    m_form->SetEnable(0);
    Face form = FaceOfNode(m_form);
    using Getter = HRESULT (IAccessible::*)(VARIANT, BSTR*);
    const std::pair<Getter, const char16_t*> texts[] = {
        {&IAccessible::get_accName, u"Login"},
        {&IAccessible::get_accDescription, u"The login form"},
        {&IAccessible::get_accValue, u"alice"},
        {&IAccessible::get_accKeyboardShortcut, u"Alt+L"},
        {&IAccessible::get_accHelp, u""},
    };
    // The same object is asked in both passes, so the switch must take effect when a text is read.
    // Switched off, a getter still returns S_OK, with an empty string. Help is empty in both
    // passes because none was set.
    for (int enabled : {1, 0}) {
        m_form->SetAccessibileEnable(enabled);
        for (const auto& [getter, expected] : texts) {
            BSTR text = nullptr;
            EXPECT_EQ((form.p->*getter)(Id(0), &text), S_OK);
            EXPECT_EQ(Take(text), enabled ? std::u16string(expected) : u"");
        }
        EXPECT_EQ(Number(form.p, &IAccessible::get_accRole), 20);
        EXPECT_EQ(Number(form.p, &IAccessible::get_accState), STATE_SYSTEM_UNAVAILABLE);
    }
}

TEST_F(AccessibleScene, DescriptionLevelOneHidesTheChildren)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    Face form = FaceOfNode(m_form);
    // Level 1 is the one that hides; 2, 3 and the out-of-range 7 all show both buttons.
    // FindAccessibleChild gives the child's id counted from 1, so the second button is 2, and -1
    // when it is hidden or no child.
    for (const auto& [level, count] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 2}, std::pair{7, 2}}) {
        m_form->SetAccessibileDescLevel(level);
        LONG children = -5;
        EXPECT_EQ(form->get_accChildCount(&children), S_OK);
        EXPECT_EQ(children, count) << level;
        EXPECT_EQ(m_form->FindAccessibleChild(buttons[1]), count ? 2 : -1);
    }
    // The search goes down one way: a node is not its own child, and a parent is not found from
    // its child.
    EXPECT_EQ(m_form->FindAccessibleChild(m_form), -1);
    EXPECT_EQ(buttons[0]->FindAccessibleChild(m_form), -1);
    EXPECT_EQ(buttons[0]->GetAccessibleChild(0), nullptr);
}

TEST_F(AccessibleScene, DefaultActionsComeFromTheRoleTable)
{
    Face form = FaceOfNode(m_form);
    struct Row {
        int32_t role;
        const char16_t* action;
    };
    // A role without an action and a number that is no role both give an empty string with S_OK.
    // Role 33 differs: its action is the word "None".
    for (const Row& row : {Row{43, u"Press"}, Row{10, u""}, Row{34, u"Double Click"}, Row{37, u"Switch"},
                           Row{45, u"Check"}, Row{33, u"None"}, Row{99, u""}, Row{-1, u""}}) {
        m_form->SetAccessibileRole(row.role);
        BSTR text = nullptr;
        EXPECT_EQ(form->get_accDefaultAction(Id(0), &text), S_OK);
        EXPECT_EQ(Take(text), row.action) << row.role;
    }
}

TEST_F(AccessibleScene, NameTables)
{
    EXPECT_EQ(std::u16string(CyAccessibleRoleName(1)), u"TITLEBAR");
    EXPECT_EQ(std::u16string(CyAccessibleRoleName(64)), u"OUTLINEBUTTON");
    EXPECT_EQ(std::u16string(CyAccessibleRoleName(43)), u"PUSHBUTTON");
    EXPECT_EQ(std::u16string(CyAccessibleRoleName(65)), u"");
    // The table ends with a row whose role is -1, after 64 real ones.
    EXPECT_EQ(CyAccessibleRoleTable()[64].role, -1);
    // Event names cover two separate ranges, 1 to 0x17 and 0x8000 to 0x8012, tested here at both
    // ends. A number outside them, such as 0x18, has an empty name and not a null one.
    EXPECT_EQ(std::u16string(CyAccessibleEventName(1)), u"SYSTEM_SOUND");
    EXPECT_EQ(std::u16string(CyAccessibleEventName(0x17)), u"SYSTEM_MINIMIZEEND");
    EXPECT_EQ(std::u16string(CyAccessibleEventName(0x8000)), u"OBJECT_CREATE");
    EXPECT_EQ(std::u16string(CyAccessibleEventName(0x8012)), u"OBJECT_ACCELERATORCHANGE");
    EXPECT_EQ(std::u16string(CyAccessibleEventName(0x18)), u"");
    EXPECT_EQ(std::u16string(CyAccessibleEventName(-1)), u"");
    struct Row {
        int32_t state;
        const char16_t* text;
    };
    // Each name is followed by a space, the last one too. The bit 0x20 carries two names, so both
    // are printed. VALID is no state of its own: it closes the text when a bit below 0x40000000 is
    // set, which is why 0x40000000 gives "HASPOPUP " alone.
    for (const Row& row : {Row{0, u""}, Row{0x8001, u"UNAVAILABLE INVISIBLE VALID "},
                           Row{0x20, u"MIXED INDETERMINATE VALID "}, Row{0x40000000, u"HASPOPUP "},
                           Row{int32_t(0x80000000), u""}, Row{0x20000004, u"FOCUSED PROTECTED VALID "}}) {
        const Cy_XString text = CyAccessibleStateText(row.state);
        EXPECT_EQ(std::u16string(text.GetString()), row.text) << row.state;
    }
}

TEST_F(AccessibleScene, PostedEventsArriveOnlyAfterTheWindowRanThem)
{
    Face form = FaceOfNode(m_form);
    const LONG id = Cy_WinAccessible::FromInterface(form.p)->GetObjectId();
    // A last argument of 0 posts the event to the window and 1 raises it within the call. The
    // posted one returns success before anybody has heard it.
    EXPECT_EQ(m_form->NotifyEvent(0x800C, 0, 0), 0);
    EXPECT_TRUE(CyTakeAccessibleEvents().empty());
    Pump();
    std::vector<Cy_AccessibleEventRecord> heard = CyTakeAccessibleEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].event, 0x800Cu);
    EXPECT_EQ(heard[0].hwnd, m_window->hwnd);
    EXPECT_EQ(heard[0].objectId, id);
    EXPECT_EQ(heard[0].child, 0);

    // At once: heard before anything is pumped.
    EXPECT_EQ(m_form->NotifyEvent(0x8005, 2, 1), 0);
    // Taking the events also empties the list, so one record is expected here and not two. The
    // child number is passed on as given; the form has no child 2.
    heard = CyTakeAccessibleEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].child, 2);
}

TEST_F(AccessibleScene, SwitchedOffNothingIsMadeHeardOrTraced)
{
    testide::Ide ide(7, 1);
    m_global.m_ideWindow = 7;
    m_global.m_accessibilityEnabled = 0;
    EXPECT_EQ(m_form->GetAccessible(), nullptr);
    EXPECT_EQ(m_form->NotifyEvent(0x800C, 0, 1), 0);
    EXPECT_EQ(m_form->NotifyEvent(0x800C, 0, 0), 0);
    Pump();
    // Posted while on, run after the switch went off.
    m_global.m_accessibilityEnabled = 1;
    // This message is queued while the switch is on, so the switch has to be looked at again when
    // the message runs. A check made just at the time of posting would let the event through.
    EXPECT_EQ(m_form->NotifyEvent(0x800E, 0, 0), 0);
    m_global.m_accessibilityEnabled = 0;
    Pump();
    // PeekAccessible does not create an object as GetAccessible would, so null here shows that
    // none of the calls above made one.
    EXPECT_EQ(m_form->PeekAccessible(), nullptr);
    EXPECT_TRUE(CyTakeAccessibleEvents().empty());
    EXPECT_EQ(SendMessageW(m_window->hwnd, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT)), 0);
    EXPECT_TRUE(ide.Received().empty());
    // m_global is still in use during TearDown, when the socket peer of this test has gone, so the
    // IDE window is taken out first.
    m_global.m_ideWindow = 0;
}

TEST_F(AccessibleScene, TraceLinesReachOnlyAnIde)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(1);
    buttons[0]->SetFocus(1);
    buttons[0]->SetAccessibileValue(Cy_XString(u"v"));
    {
        testide::Ide ide(7, 1);
        // A peer is listening already, but without a window number in the global nothing is sent.
        // That is why two messages are expected below from three events.
        EXPECT_EQ(buttons[0]->NotifyEvent(0x800C, 0, 1), 0);  // no IDE window yet
        m_global.m_ideWindow = 7;
        m_global.m_key = Cy_XString(u"demo");
        EXPECT_EQ(buttons[0]->NotifyEvent(0x800C, 0, 1), 0);
        // An event number without a name, for a child. The line then shows an empty event name and
        // the child's index from 0, so child 2 is written as index 1, while the role is the form's
        // own.
        EXPECT_EQ(m_form->NotifyEvent(0x18, 2, 1), 0);
        const auto received = ide.Received();
        const std::u16string lines[] = {
            u"accessibility {event='OBJECT_NAMECHANGE' name='OK' role='PUSHBUTTON' value='v' description=''"
            u" state='FOCUSED VALID '}",
            u"accessibility child index = 1 {event='' name='' role='CLIENT' value='' description='' state=''}",
        };
        ASSERT_EQ(received.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // The expected record is built with the same call the sender's side uses, with this
            // process's id since the sender runs here. What arrives has four bytes in front of the
            // record, so the comparison starts at offset 4.
            const std::vector<plat::HostRecord> expected =
                plat::MakeHostTextRecords(uint32_t(::getpid()), 0, u"demo", lines[i], 3);
            ASSERT_EQ(expected.size(), 1u);
            EXPECT_EQ(testide::Get32(received[i].data()), 102u);
            EXPECT_TRUE(std::equal(expected[0].bytes.begin(), expected[0].bytes.end(), received[i].begin() + 4))
                << i;
        }
    }
    m_global.m_ideWindow = 0;
}

TEST_F(AccessibleScene, SelectionAndFocusGoToTheNode)
{
    Face form = FaceOfNode(m_form);
    EXPECT_EQ(form->accSelect(SELFLAG_TAKESELECTION, Id(0)), DISP_E_MEMBERNOTFOUND);
    // The node refuses selection with -2, and the object turns that into DISP_E_MEMBERNOTFOUND for
    // its client.
    EXPECT_EQ(m_form->AccessibleSelect(SELFLAG_TAKESELECTION, 0), -2);
    EXPECT_EQ(form->accSelect(SELFLAG_TAKEFOCUS, Id(0)), S_OK);
    EXPECT_EQ(form->accSelect(SELFLAG_TAKEFOCUS, Id(1)), S_OK);
    EXPECT_EQ(form->accSelect(SELFLAG_NONE, Id(1)), S_OK);
    // The child variant is checked before the flag: the same flag with a proper id gave
    // DISP_E_MEMBERNOTFOUND above.
    EXPECT_EQ(form->accSelect(SELFLAG_TAKESELECTION, Text(nullptr)), E_INVALIDARG);
    EXPECT_EQ(form->accDoDefaultAction(Id(0)), S_OK);
    VARIANT focus{};
    EXPECT_EQ(form->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 0);
    VARIANT selection{};
    // Filled in beforehand so that VT_EMPTY shows the call wrote the result. Many tests below seed
    // their out values for the same reason.
    selection.vt = VT_I4;
    EXPECT_EQ(form->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.vt, VT_EMPTY);
}

// --- the served object ----------------------------------------------------------------------

TEST_F(AccessibleScene, EnumerationWalksTheChildIds)
{
    AddButtons(3);
    Face form = FaceOfNode(m_form);
    IEnumVARIANT* walk = nullptr;
    // The enumerator is another interface of the form's object, not an object of its own. Its
    // position is kept there, so two walks over one node would move each other, and the pointer
    // obtained here is one more reference to release.
    ASSERT_EQ(form->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)), S_OK);
    VARIANT items[10]{};
    ULONG fetched = 99;
    // Asking for more than is left hands over what there is and returns S_FALSE: 3 of 10 here,
    // then 0 of 1 at the end. S_OK means the full number was fetched.
    EXPECT_EQ(walk->Next(10, items, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 3u);
    for (LONG i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].vt, VT_I4);
        EXPECT_EQ(items[i].lVal, i + 1);
    }
    EXPECT_EQ(items[3].vt, VT_EMPTY);
    EXPECT_EQ(walk->Next(1, items, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(walk->Next(1, nullptr, &fetched), E_INVALIDARG);
    EXPECT_EQ(walk->Reset(), S_OK);
    EXPECT_EQ(walk->Next(1, items, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(items[0].lVal, 1);
    // The count pointer may be null even for more than one item. The walk stood after id 1, so
    // this fetches 2 and 3.
    EXPECT_EQ(walk->Next(2, items, nullptr), S_OK);
    EXPECT_EQ(items[1].lVal, 3);
    IEnumVARIANT* copy = reinterpret_cast<IEnumVARIANT*>(walk);
    // A clone is answered with S_OK but a null pointer, so the result has to be tested before use.
    EXPECT_EQ(walk->Clone(&copy), S_OK);
    EXPECT_EQ(copy, nullptr);

    // Skip stops at the child count.
    m_form->DelChildNode(m_form->GetChild(2));
    // With two children left, skipping 5 from the start stops at position 2 and returns S_FALSE,
    // while skipping 1 fits and returns S_OK.
    EXPECT_EQ(walk->Reset(), S_OK);
    EXPECT_EQ(walk->Skip(5), S_FALSE);
    EXPECT_EQ(Cy_WinAccessible::FromInterface(form.p)->GetEnumPosition(), 2);
    EXPECT_EQ(walk->Reset(), S_OK);
    EXPECT_EQ(walk->Skip(1), S_OK);
    walk->Release();
}

TEST_F(AccessibleScene, ChildrenParentsAndTheVariantCheck)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    Face form = FaceOfNode(m_form);
    // Any non-null value will do here; it is never used as an interface, and it shows that a
    // failed get_accChild clears the pointer.
    IDispatch* child = reinterpret_cast<IDispatch*>(form.p);
    EXPECT_EQ(form->get_accChild(Id(3), &child), S_FALSE);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(form->get_accChild(Id(-1), &child), S_FALSE);
    // Id 0 gives the object itself with a further reference, which the temporary Face gives back.
    EXPECT_EQ(form->get_accChild(Id(0), &child), S_OK);
    EXPECT_EQ(Face(child).p, form.p);
    ASSERT_EQ(form->get_accChild(Id(2), &child), S_OK);
    Face cancel(child);
    EXPECT_EQ(Name(cancel.p), u"Cancel");
    IDispatch* parent = nullptr;
    ASSERT_EQ(cancel->get_accParent(&parent), S_OK);
    EXPECT_EQ(Face(parent).p, form.p);
    EXPECT_EQ(buttons[1]->GetAccessibleParent(), m_form);

    // Every member that takes a child refuses anything but VT_I4.
    BSTR name = SysAllocString(u"x");
    // The variant borrows the string, so name is freed after the last call that is passed wrong.
    // text starts as the same pointer and is set to null by the refused call, which does not free
    // it.
    const VARIANT wrong = Text(name);
    VARIANT out{};
    out.vt = VT_I4;
    EXPECT_EQ(form->get_accRole(wrong, &out), E_INVALIDARG);
    EXPECT_EQ(out.vt, VT_EMPTY);
    out.vt = VT_I4;
    EXPECT_EQ(form->get_accState(wrong, &out), E_INVALIDARG);
    EXPECT_EQ(out.vt, VT_EMPTY);
    BSTR text = name;
    EXPECT_EQ(form->get_accName(wrong, &text), E_INVALIDARG);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(form->get_accDefaultAction(wrong, &text), E_INVALIDARG);
    EXPECT_EQ(form->get_accHelpTopic(&text, wrong, nullptr), E_INVALIDARG);
    EXPECT_EQ(form->get_accChild(wrong, &child), E_INVALIDARG);
    EXPECT_EQ(form->accDoDefaultAction(wrong), E_INVALIDARG);
    LONG x = 1, y = 1, w = 1, h = 1;
    EXPECT_EQ(form->accLocation(&x, &y, &w, &h, wrong), E_INVALIDARG);
    // One comparison for all four: the values started at 1, and their bits joined give 0 when each
    // was cleared.
    EXPECT_EQ(x | y | w | h, 0);
    EXPECT_EQ(form->accNavigate(NAVDIR_NEXT, wrong, &out), E_INVALIDARG);
    SysFreeString(name);

    EXPECT_EQ(form->get_accHelpTopic(&text, Id(0), nullptr), S_FALSE);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(form->put_accName(Id(0), nullptr), E_NOTIMPL);
    void* other = form.p;
    EXPECT_EQ(form->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    UINT count = 5;
    EXPECT_EQ(form->GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(count, 0u);
    out.vt = VT_I4;
    EXPECT_EQ(form->Invoke(0, IID_NULL, 0, 0, nullptr, &out, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(out.vt, VT_EMPTY);
}

TEST_F(AccessibleScene, NavigationStaysWithinTheChildren)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    Face form = FaceOfNode(m_form);
    struct Row {
        LONG direction, start;
        HRESULT result;
        VARTYPE vt;
        LONG id;
    };
    // First and last child can be asked from id 0 alone. Next and down step to the following id, 1
    // to 2, and fail beyond the last. Up, previous and an unknown direction return S_OK with
    // nothing found, so a caller has to look at the variant type as well as the result.
    const Row rows[] = {
        {NAVDIR_FIRSTCHILD, 2, S_FALSE, VT_EMPTY, 0},
        {NAVDIR_LASTCHILD, 1, S_FALSE, VT_EMPTY, 0},
        {NAVDIR_NEXT, 0, S_OK, VT_EMPTY, 0},
        {NAVDIR_NEXT, 1, S_OK, VT_I4, 2},
        {NAVDIR_DOWN, 1, S_OK, VT_I4, 2},
        // Past the last child, and from an id that names no child.
        {NAVDIR_NEXT, 2, S_FALSE, VT_EMPTY, 0},
        {NAVDIR_NEXT, 7, S_FALSE, VT_EMPTY, 0},
        {NAVDIR_NEXT, -3, S_FALSE, VT_EMPTY, 0},
        {NAVDIR_UP, 1, S_OK, VT_EMPTY, 0},
        {NAVDIR_PREVIOUS, 2, S_OK, VT_EMPTY, 0},
        {99, 0, S_OK, VT_EMPTY, 0},
    };
    for (const Row& row : rows) {
        VARIANT end{};
        end.vt = VT_BOOL;
        EXPECT_EQ(form->accNavigate(row.direction, Id(row.start), &end), row.result) << row.direction << " " << row.start;
        EXPECT_EQ(end.vt, row.vt);
        if (row.vt == VT_I4)
            EXPECT_EQ(end.lVal, row.id);
    }
    // First and last child reach those children's own objects.
    for (const auto& [direction, label] : {std::pair{NAVDIR_FIRSTCHILD, u"OK"}, std::pair{NAVDIR_LASTCHILD, u"Cancel"}}) {
        VARIANT end{};
        ASSERT_EQ(form->accNavigate(direction, Id(0), &end), S_OK);
        ASSERT_EQ(end.vt, VT_DISPATCH);
        // The variant is never cleared, so the Face takes over the reference that came in it.
        Face reached(end.pdispVal);
        EXPECT_EQ(Name(reached.p), label);
    }
    Face lone = FaceOfNode(buttons[0]);
    VARIANT end{};
    EXPECT_EQ(lone->accNavigate(NAVDIR_FIRSTCHILD, Id(0), &end), S_FALSE);
    EXPECT_EQ(end.vt, VT_EMPTY);
}

TEST_F(AccessibleScene, LocationAndHitTestInScreenCoordinates)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    Face cancel = FaceOfNode(buttons[1]);
    LONG x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(cancel->accLocation(&x, &y, &w, &h, Id(0)), S_OK);
    // The scene position plus the window's: 70 + 10 = 80 and 10 + 20 = 30, with the size 120 - 70
    // = 50 by 40 - 10 = 30.
    EXPECT_EQ(std::vector<LONG>({x, y, w, h}), std::vector<LONG>({80, 30, 50, 30}));

    Face form = FaceOfNode(m_form);
    VARIANT hit{};
    // Screen point (85, 35) is (75, 15) in the scene, inside the second button. Below, (12, 110)
    // becomes (2, 90), on the form but on no button, and (300, 300) lies outside the 200 x 100
    // window; both answer id 0.
    ASSERT_EQ(form->accHitTest(85, 35, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    // Pointers can be compared because a node keeps one object and hands out that same one each
    // time.
    EXPECT_EQ(Face(hit.pdispVal).p, cancel.p);
    // Over the form itself, and over empty window space.
    for (const auto& [px, py] : {std::pair{12, 110}, std::pair{300, 300}}) {
        hit = VARIANT{};
        ASSERT_EQ(form->accHitTest(px, py, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, 0);
    }
}

TEST_F(AccessibleScene, WindowAnswersOnlyTheClientAndAnnouncedIds)
{
    AddButtons(2);
    Face client = ObjectOfWindow(OBJID_CLIENT);
    ASSERT_TRUE(client.p);
    EXPECT_EQ(client.p, FaceOfNode(m_form).p);

    // An id only once an event named it; never the standard ids.
    Cy_SGNode* ok = m_form->GetChild(0);
    Face button = FaceOfNode(ok);
    const LONG id = Cy_WinAccessible::FromInterface(button.p)->GetObjectId();
    EXPECT_GT(id, 0);
    EXPECT_FALSE(ObjectOfWindow(id).p);
    // Announcing the event is what makes the id answerable; merely having an object, as the button
    // did above, is not enough.
    EXPECT_EQ(ok->NotifyEvent(0x8005, 0, 1), 0);
    const std::vector<Cy_AccessibleEventRecord> heard = CyTakeAccessibleEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].objectId, id);
    EXPECT_EQ(ObjectOfWindow(id).p, button.p);
    for (LONG never : {id + 1000, 0, LONG(OBJID_CURSOR), LONG(0xFFFFFFF0), LONG(0xFFFFFF00)})
        EXPECT_EQ(SendMessageW(m_window->hwnd, WM_GETOBJECT, 0, LPARAM(never)), 0) << never;

    // A handle is no address, is spent once, and only for its request.
    const LRESULT answer = SendMessageW(m_window->hwnd, WM_GETOBJECT, 3, LPARAM(OBJID_CLIENT));
    EXPECT_GT(answer, 0);
    EXPECT_LT(answer, 0x10000);
    void* face = nullptr;
    // A request with the wrong wParam is refused without using up the handle, so the proper one on
    // the next line still succeeds.
    EXPECT_EQ(ObjectFromLresult(answer, IID_IAccessible, 4, &face), E_INVALIDARG);
    EXPECT_EQ(ObjectFromLresult(answer, IID_IAccessible, 3, &face), S_OK);
    Face taken(static_cast<IAccessible*>(face));
    EXPECT_EQ(ObjectFromLresult(answer, IID_IAccessible, 3, &face), E_INVALIDARG);
    EXPECT_EQ(face, nullptr);
}

TEST_F(AccessibleScene, HandlesNobodyTakesAreLetGoPastTheLimit)
{
    Face form = FaceOfNode(m_form);
    const ULONG before = Cy_WinAccessible::FromInterface(form.p)->GetRefCount();
    std::vector<LRESULT> answers;
    for (int i = 0; i < 1100; ++i)
        answers.push_back(SendMessageW(m_window->hwnd, WM_GETOBJECT, 5, LPARAM(OBJID_CLIENT)));
    // Each unclaimed answer holds one reference, and at most 1024 are kept. Of 1100 answers the 76
    // oldest were let go, so the first is refused below and the loop starts at index 76.
    EXPECT_EQ(Cy_WinAccessible::FromInterface(form.p)->GetRefCount(), before + 1024);
    void* face = nullptr;
    EXPECT_EQ(ObjectFromLresult(answers.front(), IID_IAccessible, 5, &face), E_INVALIDARG);
    for (size_t i = answers.size() - 1024; i < answers.size(); ++i) {
        ASSERT_EQ(ObjectFromLresult(answers[i], IID_IAccessible, 5, &face), S_OK);
        // Redeeming passes the reference on to the caller. Once all are released the count is back
        // where it began, so none stayed behind in the table.
        static_cast<IAccessible*>(face)->Release();
    }
    EXPECT_EQ(Cy_WinAccessible::FromInterface(form.p)->GetRefCount(), before);
}

// What the window layer's back ends read: the runtime's registered client
// turns the window's answer into elements.
TEST_F(AccessibleScene, TheRegisteredClientReadsTheScene)
{
    // Without a registered client the window layer has nothing to turn the answer into elements,
    // so this comes before the first lookup.
    CyRegisterAccessibleClient();
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    buttons[1]->SetAccessibileState(0x100000, 1);
    m_form->SetAccessibileLabel(Cy_XString(u"Login form"));
    std::unique_ptr<plat::AccessibleElement> form = plat::AccessibleElementOfWindow(m_window->hwnd, OBJID_CLIENT);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->ChildId(), 0);
    EXPECT_EQ(form->Role(), 10);
    EXPECT_EQ(form->Text(plat::AccessibleText::Name), u"Login form");
    EXPECT_EQ(form->ChildCount(), 2);
    // Elements number their children from 0, unlike IAccessible's ids. Child(1) is therefore the
    // second button, and Child(2) is past the end.
    EXPECT_EQ(form->Child(2), nullptr);
    std::unique_ptr<plat::AccessibleElement> cancel = form->Child(1);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->Role(), 43);
    EXPECT_EQ(cancel->State(), 0x100000u);
    EXPECT_EQ(cancel->Text(plat::AccessibleText::Name), u"Cancel");
    EXPECT_EQ(cancel->Text(plat::AccessibleText::DefaultAction), u"Press");
    EXPECT_EQ(cancel->ChildCount(), 0);
    RECT place{};
    ASSERT_TRUE(cancel->Location(&place));
    // A rectangle with edges, not a size as accLocation gives: 80 + 50 = 130 and 30 + 30 = 60.
    EXPECT_EQ(std::vector<LONG>({place.left, place.top, place.right, place.bottom}),
              std::vector<LONG>({80, 30, 130, 60}));
    EXPECT_TRUE(cancel->DoDefaultAction());
    EXPECT_TRUE(cancel->TakeFocus());
    std::unique_ptr<plat::AccessibleElement> parent = cancel->Parent();
    ASSERT_TRUE(parent);
    // Elements are separate wrappers, so whether two stand for the same object is told by Identity
    // and not by their addresses.
    EXPECT_EQ(parent->Identity(), form->Identity());
    // The same object behind both reads; the element outlives its node.
    EXPECT_EQ(form->Child(1)->Identity(), cancel->Identity());
    EXPECT_FALSE(cancel->IsDefunct());
    EXPECT_EQ(m_form->DelChildNode(buttons[1]), 0);
    EXPECT_TRUE(cancel->IsDefunct());
    EXPECT_EQ(cancel->Text(plat::AccessibleText::Name), u"");
    EXPECT_EQ(form->ChildCount(), 1);
}

TEST_F(AccessibleScene, AnEmptySceneAndAWindowWithoutAGlobal)
{
    m_window->scene.GetRoot()->DelChildNode(m_form);
    // Deleting the child ended the node, so the fixture's pointer must not be kept.
    m_form = nullptr;
    EXPECT_EQ(SendMessageW(m_window->hwnd, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT)), 0);
    // Without a platform global accessibility is on, but no id is answered.
    Cy_SGControlNode* form = Place(new Cy_SGControlNode, m_window->scene.GetRoot(), {0, 0, 10, 10});
    m_window->SetPlatformGlobal(nullptr);
    Face face = FaceOfNode(form);
    ASSERT_TRUE(face.p);
    // The event is still raised and heard, yet its id gets no answer from the window, while
    // OBJID_CLIENT continues to work.
    EXPECT_EQ(form->NotifyEvent(0x8005, 0, 1), 0);
    const std::vector<Cy_AccessibleEventRecord> heard = CyTakeAccessibleEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(SendMessageW(m_window->hwnd, WM_GETOBJECT, 0, LPARAM(heard[0].objectId)), 0);
    EXPECT_EQ(ObjectOfWindow(OBJID_CLIENT).p, face.p);
    m_window->SetPlatformGlobal(&m_global);
}

TEST_F(AccessibleScene, AnObjectOutlivesItsNodeAsAHusk)
{
    const std::vector<Cy_SGControlNode*> buttons = AddButtons(2);
    Face form = FaceOfNode(m_form);
    Face ok = FaceOfNode(buttons[0]);
    IEnumVARIANT* walk = nullptr;
    ASSERT_EQ(ok->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)), S_OK);
    buttons[0]->NotifyEvent(0x8005, 0, 1);
    const LONG id = CyTakeAccessibleEvents().at(0).objectId;
    // Just the announced button is listed; the form has an object as well but raised no event.
    // Deleting the node has to take the entry out, or the id would lead to an object without a
    // node.
    EXPECT_EQ(m_global.m_accessibleObjects->size(), 1u);

    EXPECT_EQ(m_form->DelChildNode(buttons[0]), 0);
    EXPECT_TRUE(m_global.m_accessibleObjects->empty());
    EXPECT_EQ(Name(ok.p), u"");
    EXPECT_EQ(Number(ok.p, &IAccessible::get_accRole), 0);
    EXPECT_EQ(Number(ok.p, &IAccessible::get_accState), 0);
    LONG count = 9;
    EXPECT_EQ(ok->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    IDispatch* parent = reinterpret_cast<IDispatch*>(ok.p);
    EXPECT_EQ(ok->get_accParent(&parent), S_FALSE);
    EXPECT_EQ(parent, nullptr);
    VARIANT hit{};
    // The point is where the deleted button's corner was, (10, 10) in the scene. The husk answers
    // with its own id 0 and looks no further.
    EXPECT_EQ(ok->accHitTest(20, 30, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(ok->accSelect(SELFLAG_TAKESELECTION, Id(0)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(SendMessageW(m_window->hwnd, WM_GETOBJECT, 0, LPARAM(id)), 0);
    EXPECT_EQ(Cy_WinAccessible::FromObjectId(id), nullptr);
    ULONG fetched = 1;
    VARIANT items[2]{};
    EXPECT_EQ(walk->Next(2, items, &fetched), S_FALSE);
    // The count left is the one held by ok. The node's own reference was given up when the node
    // went, and this was the enumerator's.
    EXPECT_EQ(fetched, 0u);
    // The last release frees the husk (the checkers see to it).
    EXPECT_EQ(walk->Release(), 1u);
    LONG children = 0;
    EXPECT_EQ(form->get_accChildCount(&children), S_OK);
    EXPECT_EQ(children, 1);
}

TEST_F(AccessibleScene, ANodeDeletedWithoutDestroyLeavesAHuskToo)
{
    Face face;
    {
        // A node on the stack, never registered or placed, so its destructor alone has to cut the
        // object loose. face is declared outside the block to outlive it.
        Cy_SGControlNode kept;
        kept.SetWindow(m_window);
        kept.SetAccessibileLabel(Cy_XString(u"kept"));
        face = FaceOfNode(&kept);
        EXPECT_EQ(Name(face.p), u"kept");
    }
    EXPECT_EQ(Name(face.p), u"");
    EXPECT_EQ(Cy_WinAccessible::FromInterface(face.p)->GetNode(), nullptr);
}

TEST_F(AccessibleScene, AClientThatReleasesTooMuchEndsTheObjectNotTheNode)
{
    // The temporary Face releases its reference at the end of this statement. The bare pointer
    // stays usable because the node still holds one.
    IAccessible* face = FaceOfNode(m_form).p;  // the face's own reference already given back
    ASSERT_NE(m_form->PeekAccessible(), nullptr);
    face->Release();  // the node's reference: the object goes
    // The object must clear the node's pointer as it goes, or the node would keep a dangling one.
    // The next request then makes a new object, with two references again: the node's and that of
    // again.
    EXPECT_EQ(m_form->PeekAccessible(), nullptr);
    Face again = FaceOfNode(m_form);
    ASSERT_TRUE(again.p);
    EXPECT_EQ(Cy_WinAccessible::FromInterface(again.p)->GetRefCount(), 2u);
}

TEST_F(AccessibleScene, TheParentRuleSkipsALoneControl)
{
    // A control made but never placed: its children see no parent.
    auto* lone = new Cy_SGControlNode;
    auto* inner = new Cy_SGControlNode;
    inner->SetWindow(m_window);
    ASSERT_EQ(lone->AddChildNode(inner), 0);
    Face face = FaceOfNode(inner);
    IDispatch* parent = nullptr;
    // The node tree does link inner to lone, but the accessible parent is refused for a control in
    // this state, so the object answers S_FALSE with no interface.
    EXPECT_EQ(face->get_accParent(&parent), S_FALSE);
    EXPECT_EQ(inner->GetAccessibleParent(), nullptr);
    lone->Destroy();
    // A plain container in the same place is a parent.
    auto* box = new Cy_SGContainerNode;
    auto* held = new Cy_SGControlNode;
    ASSERT_EQ(box->AddChildNode(held), 0);
    Face inBox = FaceOfNode(held);
    ASSERT_EQ(inBox->get_accParent(&parent), S_OK);
    Face boxFace(parent);
    EXPECT_EQ(held->GetAccessibleParent(), box);
    // inBox and boxFace still hold references here, so both objects live on without their nodes
    // until the holders go at the end of the test.
    box->Destroy();
}

}  // namespace
}  // namespace lumrt
