// The accessible servers as clients see them: the accessible face's
// answers and result codes, child ids of the wrong type, navigation, the
// enumerator, interface identity and the client count, the cursor object,
// events with the ids clients know objects by, and the strings handed out.
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include "tests/PlatformLib/Accessibility/Cy_AccessibleTestComponent.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;
using namespace cy_accessible_test;

namespace {

// The text of a string handed out, which is freed; "<null>" for the null
// string.
std::u16string Text(CY_BSTR text)
{
    // Null and empty are different answers here, so null gets a text of its own that no empty
    // string can be mistaken for.
    if (!text)
        return u"<null>";
    // The length comes from the string's own count, not from the first zero, so a zero inside the
    // text survives. The copy has to be made before the string is freed.
    std::u16string copy(text, CyAccStringLength(text));
    CyAccFreeString(text);
    return copy;
}

// A child id that is wrong only in its type: lVal is 1, so a server that ignored vt would take it
// for child 1 and answer. No string stands behind the tag, so the variant must not be read or
// cleared as one.
CY_ACC_VARIANT StringChild()
{
    CY_ACC_VARIANT child;
    child.vt = CY_ACC_VT_BSTR;
    child.lVal = 1;
    return child;
}

// A server of a component the test holds.
struct Served {
    // The accessible is made from the component, so component has to stay declared before
    // accessible: members are initialised in the order of their declaration, not of this list.
    Served() : component(new AccComponent()), accessible(Take(component->GetAccessible())) {}
    Cy_IAccessible* Face() const { return FaceOf(accessible); }
    // Like Face, this lends the pointer without a reference; it is good only while something else
    // keeps the server alive.
    Cy_IEnumVARIANT* Enum() const { return static_cast<Cy_WinAccessible*>(accessible.Get())->GetEnumFace(); }

    Cy_ObjectPtrT<AccComponent> component;
    AccPtr accessible;
};

}  // namespace

// Checks the layout of a string handed out: a byte count in front, the text, then a zero that is
// not counted. Both the empty string and null are covered, since they behave differently.
TEST(Cy_WinAccessibleStrings, CarryTheirLengthAndAZero)
{
    // The length 3 is given outright because a view made from the bare literal would end at the
    // zero after "a".
    CY_BSTR text = CyAccAllocString(std::u16string_view(u"a\0b", 3));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(CyAccStringLength(text), 3u);
    uint32_t bytes = 0;
    // The count sits in the four bytes before the text and is in bytes, not characters: 3
    // characters of 2 bytes make 6. memcpy reads it without treating the text as another type.
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - 4, 4);
    EXPECT_EQ(bytes, 6u);
    EXPECT_EQ(text[3], u'\0');
    CyAccFreeString(text);
    // An empty text is still an allocation that has to be freed, unlike null, which has length 0
    // and may be passed to the free function as well.
    CY_BSTR empty = CyAccAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CyAccStringLength(empty), 0u);
    CyAccFreeString(empty);
    EXPECT_EQ(CyAccStringLength(nullptr), 0u);
    CyAccFreeString(nullptr);
}

// Every method taking a child id refuses one of another type, on both
// servers, and leaves its outputs cleared.
TEST(Cy_WinAccessibleTest, AChildIdOfAnotherTypeIsRefusedEverywhere)
{
    Served served;
    Cy_ObjectPtrT<Cy_Object> plain(new Cy_Object());
    // The cursor server is built on an object that is no component, so both kinds of server go
    // through the same rows below.
    AccPtr cursor = Take(CyCreateWinCursorAccessible(plain.Get()));
    const CY_ACC_VARIANT bad = StringChild();
    int dummy = 0;
    // A non-null value that is no string. An output still equal to it was never cleared, and it
    // must not be passed to CyAccFreeString.
    auto* junk = reinterpret_cast<CY_BSTR>(&dummy);
    using Call = std::function<int32_t(Cy_IAccessible*, bool& cleared)>;
    // Builds the call for any getter that returns a string. The inner lambda copies what it uses,
    // because it runs from the table long after the method parameter has gone.
    auto text = [&](int32_t (Cy_IAccessible::*method)(const CY_ACC_VARIANT&, CY_BSTR*)) {
        return Call([=](Cy_IAccessible* face, bool& cleared) {
            CY_BSTR out = junk;
            const int32_t result = (face->*method)(bad, &out);
            cleared = out == nullptr;
            return result;
        });
    };
    // The same for getters that answer in a variant. The output starts as the number 99, so
    // VT_EMPTY afterwards can only come from the method clearing it.
    auto number = [&](int32_t (Cy_IAccessible::*method)(const CY_ACC_VARIANT&, CY_ACC_VARIANT*)) {
        return Call([=](Cy_IAccessible* face, bool& cleared) {
            CY_ACC_VARIANT out = CyAccChildId(99);
            const int32_t result = (face->*method)(bad, &out);
            cleared = out.vt == CY_ACC_VT_EMPTY;
            return result;
        });
    };
    const struct {
        const char* method;
        Call call;
    } rows[] = {
        {"get_accChild",
         [&](Cy_IAccessible* face, bool& cleared) {
             // Starts as a real face, so that null afterwards shows the method wrote to it.
             Cy_IAccessible* out = face;
             const int32_t result = face->get_accChild(bad, &out);
             cleared = out == nullptr;
             return result;
         }},
        {"get_accName", text(&Cy_IAccessible::get_accName)},
        {"get_accValue", text(&Cy_IAccessible::get_accValue)},
        {"get_accDescription", text(&Cy_IAccessible::get_accDescription)},
        {"get_accHelp", text(&Cy_IAccessible::get_accHelp)},
        {"get_accKeyboardShortcut", text(&Cy_IAccessible::get_accKeyboardShortcut)},
        {"get_accDefaultAction", text(&Cy_IAccessible::get_accDefaultAction)},
        {"get_accRole", number(&Cy_IAccessible::get_accRole)},
        {"get_accState", number(&Cy_IAccessible::get_accState)},
        {"get_accHelpTopic",
         [&](Cy_IAccessible* face, bool& cleared) {
             CY_BSTR file = junk;
             // Only the file name decides whether the outputs count as cleared; the topic is
             // passed but not looked at.
             int32_t topic = 5;
             const int32_t result = face->get_accHelpTopic(&file, bad, &topic);
             cleared = file == nullptr;
             return result;
         }},
        {"accSelect", [&](Cy_IAccessible* face, bool&) { return face->accSelect(1, bad); }},
        {"accLocation",
         [&](Cy_IAccessible* face, bool& cleared) {
             // All four start at 1, because starting from 0 would hide a method that leaves them
             // alone.
             int32_t left = 1, top = 1, width = 1, height = 1;
             const int32_t result = face->accLocation(&left, &top, &width, &height, bad);
             cleared = left == 0 && top == 0 && width == 0 && height == 0;
             return result;
         }},
        {"accNavigate",
         [&](Cy_IAccessible* face, bool& cleared) {
             CY_ACC_VARIANT end = CyAccChildId(99);
             const int32_t result = face->accNavigate(CY_NAVDIR_NEXT, bad, &end);
             cleared = end.vt == CY_ACC_VT_EMPTY;
             return result;
         }},
        {"accDoDefaultAction", [&](Cy_IAccessible* face, bool&) { return face->accDoDefaultAction(bad); }},
        {"put_accName", [&](Cy_IAccessible* face, bool&) { return face->put_accName(bad, u"x"); }},
        {"put_accValue", [&](Cy_IAccessible* face, bool&) { return face->put_accValue(bad, u"x"); }},
    };
    for (Cy_IAccessible* face : {served.Face(), FaceOf(cursor)}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.method);
            // Starts true for the rows without outputs, such as accSelect and put_accName, which
            // never set it.
            bool cleared = true;
            // 0x80070057 is the standard E_INVALIDARG; the cast is needed because the number does
            // not fit a positive int32_t. The type check comes before all else: put_accName
            // answers "not implemented" to a proper id, but this to a bad one.
            EXPECT_EQ(row.call(face, cleared), int32_t(0x80070057u));
            EXPECT_TRUE(cleared);
        }
    }
    // Nothing reached the component.
    EXPECT_TRUE(served.component->asked.empty());
}

// Follows one component's answers through the face, changing its fields between calls. The order
// matters: later steps rely on values set earlier, such as the select result left by the last row
// of its table.
TEST(Cy_WinAccessibleTest, TextsAndNumbersComeFromTheComponent)
{
    Served served;
    Cy_IAccessible* face = served.Face();
    // The component's text is UTF-8 and the client's is UTF-16: the bytes ED 95 9C have to arrive
    // as the single unit D55C.
    served.component->infoSuffix = " \xED\x95\x9C";  // a Hangul syllable
    const CY_ACC_VARIANT two = CyAccChildId(2);
    CY_BSTR out = nullptr;
    // Each getter asks the component for its own kind of text, and the component puts that kind
    // into its answer: the name is kind 3, so child 2 gives "info 3 2". A getter asking for the
    // wrong kind shows up in the text.
    const struct {
        int32_t (Cy_IAccessible::*method)(const CY_ACC_VARIANT&, CY_BSTR*);
        const char16_t* text;
    } texts[] = {
        {&Cy_IAccessible::get_accName, u"info 3 2 \uD55C"},
        {&Cy_IAccessible::get_accValue, u"info 1 2 \uD55C"},
        {&Cy_IAccessible::get_accDescription, u"info 2 2 \uD55C"},
        {&Cy_IAccessible::get_accHelp, u"info 5 2 \uD55C"},
        {&Cy_IAccessible::get_accKeyboardShortcut, u"info 6 2 \uD55C"},
    };
    for (const auto& row : texts) {
        EXPECT_EQ((face->*row.method)(two, &out), CY_ACC_S_OK);
        // Text also frees the string, so out dangles until the next call overwrites it.
        EXPECT_EQ(Text(out), row.text);
    }

    CY_ACC_VARIANT number;
    served.component->state = 0x104;
    EXPECT_EQ(face->get_accRole(CyAccChildId(0), &number), CY_ACC_S_OK);
    EXPECT_EQ(number.vt, CY_ACC_VT_I4);
    EXPECT_EQ(number.lVal, 43);
    EXPECT_EQ(face->get_accRole(two, &number), CY_ACC_S_OK);
    // Id 0 was answered with role and id 2 with childRole, which shows that the id reaches the
    // component.
    EXPECT_EQ(number.lVal, 34);
    EXPECT_EQ(face->get_accState(two, &number), CY_ACC_S_OK);
    EXPECT_EQ(number.lVal, 0x104);

    // No help file, ever: S_FALSE with an empty name, the topic untouched.
    int32_t topic = 77;
    // Text has freed the last string but left the pointer in out; without this reset the check for
    // non-null could pass on the old value.
    out = nullptr;
    EXPECT_EQ(face->get_accHelpTopic(&out, two, &topic), CY_ACC_S_FALSE);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Text(out), u"");
    EXPECT_EQ(topic, 77);

    // The default action: the role's when the component has none of its
    // own (push button: "Press"), its own otherwise, nothing on a refusal.
    EXPECT_EQ(face->get_accDefaultAction(CyAccChildId(0), &out), CY_ACC_S_OK);
    EXPECT_EQ(Text(out), u"Press");
    // The component still answers -2 here, so the name comes from the role of the child asked
    // about: 34 for child 2, not the 43 of the object.
    EXPECT_EQ(face->get_accDefaultAction(two, &out), CY_ACC_S_OK);
    EXPECT_EQ(Text(out), u"Double Click");
    served.component->defaultActionResult = 0;
    EXPECT_EQ(face->get_accDefaultAction(two, &out), CY_ACC_S_OK);
    EXPECT_EQ(Text(out), u"own");
    // Any refusal is not alike: -2 falls back to the role's name, while -1 gives S_FALSE and null,
    // although the component has filled in "own" in both cases.
    served.component->defaultActionResult = -1;
    EXPECT_EQ(face->get_accDefaultAction(two, &out), CY_ACC_S_FALSE);
    EXPECT_EQ(out, nullptr);

    int32_t left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(face->accLocation(&left, &top, &width, &height, two), CY_ACC_S_OK);
    // The component gives the edges 10, 20, 110, 70; clients get a size instead of the far corner,
    // so 110 - 10 = 100 and 70 - 20 = 50.
    EXPECT_EQ((std::vector<int32_t>{left, top, width, height}), (std::vector<int32_t>{10, 20, 100, 50}));

    // Answers of the component: -2 is "not supported", other negative
    // answers S_FALSE.
    const struct {
        int answer;
        int32_t result;
    } selects[] = {{7, CY_ACC_S_OK}, {0, CY_ACC_S_OK}, {-2, CY_ACC_DISP_E_MEMBERNOTFOUND}, {-1, CY_ACC_S_FALSE}};
    // A positive answer such as 7 is not passed on; clients see plain S_OK for it, as for 0.
    for (const auto& row : selects) {
        served.component->selectResult = row.answer;
        EXPECT_EQ(face->accSelect(2, two), row.result) << row.answer;
    }
    // The component would still answer -1 from the last row, which gives S_FALSE. S_OK shows that
    // flags of 0 are settled without asking it.
    EXPECT_EQ(face->accSelect(0, two), CY_ACC_S_OK);
    // The component has no selection to give.
    CY_ACC_VARIANT selection = CyAccChildId(4);
    EXPECT_EQ(face->get_accSelection(&selection), CY_ACC_DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(selection.vt, CY_ACC_VT_EMPTY);

    // The id is of the right type here, so the call gets past the type check and reaches the
    // answer for names and values that cannot be set.
    EXPECT_EQ(face->put_accName(two, u"x"), CY_ACC_E_NOTIMPL);
    EXPECT_EQ(face->put_accValue(two, u"x"), CY_ACC_E_NOTIMPL);
    uint32_t count = 9;
    EXPECT_EQ(face->GetTypeInfoCount(&count), CY_ACC_E_NOTIMPL);
    // Even a call that is not implemented clears its output, so a client that ignores the result
    // reads 0 and not 9.
    EXPECT_EQ(count, 0u);
    void* info = &count;
    EXPECT_EQ(face->GetTypeInfo(0, 0, &info), CY_ACC_E_NOTIMPL);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(face->Invoke(0, CY_IID_IUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr), CY_ACC_E_NOTIMPL);

    // Null outputs are refused, not written through.
    EXPECT_EQ(face->get_accName(two, nullptr), CY_ACC_E_POINTER);
    EXPECT_EQ(face->get_accFocus(nullptr), CY_ACC_E_POINTER);
    EXPECT_EQ(face->accHitTest(0, 0, nullptr), CY_ACC_E_POINTER);
}

// Goes up and down from one server. Each face that comes back carries a reference for the caller,
// so every successful call is paired with a Release; a failed one gives null and nothing to
// release.
TEST(Cy_WinAccessibleTest, ChildrenAndParentAreTheirFaces)
{
    Served parent;
    Served served;
    Served item;
    served.component->SetParentObject(parent.component.Get());
    Cy_IAccessible* face = served.Face();

    Cy_IAccessible* got = nullptr;
    EXPECT_EQ(face->get_accParent(&got), CY_ACC_S_OK);
    EXPECT_EQ(got, parent.Face());
    got->Release();
    // The parent component has no parent itself, so the way up ends with S_FALSE and null.
    EXPECT_EQ(parent.Face()->get_accParent(&got), CY_ACC_S_FALSE);
    EXPECT_EQ(got, nullptr);

    int32_t count = -1;
    served.component->childCount = 2;
    EXPECT_EQ(face->get_accChildCount(&count), CY_ACC_S_OK);
    EXPECT_EQ(count, 2);

    // Ids with zero low 16 bits name the object itself.
    for (int32_t id : {0, 0x10000, 0x7FFF0000}) {
        EXPECT_EQ(face->get_accChild(CyAccChildId(id), &got), CY_ACC_S_OK) << id;
        EXPECT_EQ(got, face);
        got->Release();
    }
    // childAccessible is still null, so child 1 exists by count but has no object of its own; the
    // client has to go on addressing it by its id through this face.
    EXPECT_EQ(face->get_accChild(CyAccChildId(1), &got), CY_ACC_S_FALSE);
    EXPECT_EQ(got, nullptr);
    served.component->childAccessible = item.accessible.Get();
    EXPECT_EQ(face->get_accChild(CyAccChildId(2), &got), CY_ACC_S_OK);
    EXPECT_EQ(got, item.Face());
    got->Release();
    // Clients count children from 1 and the component from 0, so id 2 has to arrive as index 1.
    EXPECT_EQ(served.component->asked.back(), "child 1");
    // A child that is the object itself is no child.
    served.component->childAccessible = served.accessible.Get();
    // Handing the object out as its own child would send a client that walks down the tree round
    // in a circle.
    EXPECT_EQ(face->get_accChild(CyAccChildId(1), &got), CY_ACC_S_FALSE);
    EXPECT_EQ(got, nullptr);
    // The field holds no reference, so it is emptied before the accessible it points to is let go
    // at the end of the test.
    served.component->childAccessible = nullptr;
    served.component->SetParentObject(nullptr);
}

// The component's childCount stays 0 throughout, so the limit of three does not come from the
// number of children.
TEST(Cy_WinAccessibleTest, NavigationStepsToTheNextIdUpToThree)
{
    Served served;
    Cy_IAccessible* face = served.Face();
    // Only next and down step, and only from a non-zero id: 2 gives 3, while 3 would give 4 and
    // ends with S_FALSE. Up, previous, right and any step from 0 that is no child direction answer
    // S_OK with an empty variant, so a client has to look at vt as well as the result.
    const struct {
        int32_t direction, start, result;
        uint16_t vt;
        int32_t id;
    } rows[] = {
        {CY_NAVDIR_NEXT, 3, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_NEXT, 2, CY_ACC_S_OK, CY_ACC_VT_I4, 3},
        {CY_NAVDIR_DOWN, 1, CY_ACC_S_OK, CY_ACC_VT_I4, 2},
        {CY_NAVDIR_DOWN, 9, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_NEXT, 0, CY_ACC_S_OK, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_FIRSTCHILD, 1, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_LASTCHILD, 2, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_UP, 2, CY_ACC_S_OK, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_PREVIOUS, 2, CY_ACC_S_OK, CY_ACC_VT_EMPTY, 0},
        {CY_NAVDIR_RIGHT, 0, CY_ACC_S_OK, CY_ACC_VT_EMPTY, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.direction << " from " << row.start);
        // Starts as a number no row expects, so that an empty or stepped result must have been
        // written by the call.
        CY_ACC_VARIANT end = CyAccChildId(-7);
        EXPECT_EQ(face->accNavigate(row.direction, CyAccChildId(row.start), &end), row.result);
        EXPECT_EQ(end.vt, row.vt);
        if (row.vt == CY_ACC_VT_I4)
            EXPECT_EQ(end.lVal, row.id);
    }
    // From the object itself the first and the last child are the object,
    // with a reference for the caller.
    for (int32_t direction : {CY_NAVDIR_FIRSTCHILD, CY_NAVDIR_LASTCHILD}) {
        CY_ACC_VARIANT end;
        // The count is taken relative to its value before the call; it is not 0 even without
        // clients.
        const uint32_t before = static_cast<Cy_WinAccessible*>(served.accessible.Get())->GetClientRefCount();
        EXPECT_EQ(face->accNavigate(direction, CyAccChildId(0), &end), CY_ACC_S_OK);
        EXPECT_EQ(end.vt, CY_ACC_VT_DISPATCH);
        EXPECT_EQ(end.pdispVal, face);
        EXPECT_EQ(static_cast<Cy_WinAccessible*>(served.accessible.Get())->GetClientRefCount(), before + 1);
        // Clearing the variant gives back the reference inside it, which the next line confirms.
        CyAccClearVariant(end);
        EXPECT_EQ(static_cast<Cy_WinAccessible*>(served.accessible.Get())->GetClientRefCount(), before);
    }
}

// One enumerator is used for the whole test and keeps its position between calls, so each step
// depends on the one before it unless Reset comes first.
TEST(Cy_WinAccessibleTest, TheEnumeratorWalksTheChildIds)
{
    Served served;
    served.component->childCount = 2;
    Cy_IEnumVARIANT* walk = served.Enum();

    CY_ACC_VARIANT items[5];
    uint32_t fetched = 99;
    // Asking for 5 with only 2 children is still S_OK. The number fetched, not the result, tells
    // how many items were filled.
    EXPECT_EQ(walk->Next(5, items, &fetched), CY_ACC_S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(items[0].vt, CY_ACC_VT_I4);
    EXPECT_EQ(items[0].lVal, 1);
    EXPECT_EQ(items[1].lVal, 2);
    EXPECT_EQ(items[2].vt, CY_ACC_VT_EMPTY);
    // The walk stands behind id 2 now. Skip reports the end with S_FALSE, where Next does not.
    EXPECT_EQ(walk->Skip(1), CY_ACC_S_FALSE);
    // Past the end Next fills nothing and still answers S_OK.
    EXPECT_EQ(walk->Next(1, items, &fetched), CY_ACC_S_OK);
    EXPECT_EQ(fetched, 0u);

    EXPECT_EQ(walk->Reset(), CY_ACC_S_OK);
    EXPECT_EQ(walk->Skip(1), CY_ACC_S_OK);
    // The count of fetched items may be left out. Skipping one from the start leaves id 2 as the
    // next item.
    EXPECT_EQ(walk->Next(1, items, nullptr), CY_ACC_S_OK);
    EXPECT_EQ(items[0].lVal, 2);
    EXPECT_EQ(walk->Reset(), CY_ACC_S_OK);
    // Taken as a signed number this count would be -1 and seem to lie before the end; it has to be
    // treated as a step far beyond it.
    EXPECT_EQ(walk->Skip(0xFFFFFFFFu), CY_ACC_S_FALSE);
    // Without room for the items the call is refused, and fetched is still set to 0.
    EXPECT_EQ(walk->Next(3, nullptr, &fetched), CY_ACC_E_INVALIDARG);
    EXPECT_EQ(fetched, 0u);

    // No copies are made, and the caller is told so.
    Cy_IEnumVARIANT* copy = walk;
    EXPECT_EQ(walk->Clone(&copy), CY_ACC_E_NOTIMPL);
    EXPECT_EQ(copy, nullptr);
    // A null output makes no difference to Clone, unlike the getters of the accessible face, which
    // answer a null output with a pointer error.
    EXPECT_EQ(walk->Clone(nullptr), CY_ACC_E_NOTIMPL);

    // Without children the walk is over at once.
    served.component->childCount = 0;
    // The position goes back to the start, so the empty walk below is due to the new child count
    // and not to the skip made earlier.
    walk->Reset();
    EXPECT_EQ(walk->Next(2, items, &fetched), CY_ACC_S_OK);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(walk->Skip(1), CY_ACC_S_FALSE);
}

// Both faces are one object: each gives the other, and their references
// are one client count.
TEST(Cy_WinAccessibleTest, BothFacesShareOneIdentityAndCount)
{
    Served served;
    auto* server = static_cast<Cy_WinAccessible*>(served.accessible.Get());
    Cy_IAccessible* face = served.Face();
    // The count is 1 before any client has asked for anything, so a client's first reference makes
    // it 2.
    EXPECT_EQ(server->GetClientRefCount(), 1u);
    const struct {
        const CY_GUID* iid;
        void* expected;
    } rows[] = {
        {&CY_IID_IUnknown, face},
        {&CY_IID_IDispatch, face},
        {&CY_IID_IAccessible, face},
        {&CY_IID_IEnumVARIANT, served.Enum()},
    };
    for (const auto& row : rows) {
        void* out = nullptr;
        EXPECT_EQ(face->QueryInterface(*row.iid, &out), CY_ACC_S_OK);
        EXPECT_EQ(out, row.expected);
        EXPECT_EQ(server->GetClientRefCount(), 2u);
        out = nullptr;
        // The second query goes through the other face and raises the same count to 3. One release
        // through each face then brings it to 2 and back to 1, so it does not matter which face a
        // reference is given back through.
        EXPECT_EQ(served.Enum()->QueryInterface(*row.iid, &out), CY_ACC_S_OK);
        EXPECT_EQ(out, row.expected);
        EXPECT_EQ(face->Release(), 2u);
        EXPECT_EQ(served.Enum()->Release(), 1u);
    }
    const CY_GUID other = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    // Starts non-null, so that null after the failed query shows the output was cleared.
    void* out = face;
    EXPECT_EQ(face->QueryInterface(other, &out), CY_ACC_E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(face->QueryInterface(CY_IID_IAccessible, nullptr), CY_ACC_E_POINTER);
    // Neither failed query may leave a reference behind, since the client has no pointer through
    // which to release it.
    EXPECT_EQ(server->GetClientRefCount(), 1u);
}

// A client's reference keeps the server alive after its component and
// every engine holder are gone; it answers as for no component.
TEST(Cy_WinAccessibleTest, AClientReferenceOutlivesTheComponent)
{
    Cy_IAccessible* face = nullptr;
    {
        Served served;
        served.component->childCount = 3;
        void* out = nullptr;
        // Unlike Face, this call hands over a counted reference, and that is what keeps the server
        // alive past the end of the block.
        EXPECT_EQ(served.accessible->GetAccessibleInterface(&out), 0);
        face = static_cast<Cy_IAccessible*>(out);
        ASSERT_EQ(face, served.Face());
    }
    int32_t count = -1;
    EXPECT_EQ(face->get_accChildCount(&count), CY_ACC_S_OK);
    // The component said 3 while it lived; without it the answer is 0, still with S_OK, so a
    // client cannot tell from the result that the component has gone.
    EXPECT_EQ(count, 0);
    CY_BSTR name = nullptr;
    EXPECT_EQ(face->get_accName(CyAccChildId(0), &name), CY_ACC_S_OK);
    // The name is an empty string and not null, so it has to be freed like any other.
    EXPECT_EQ(Text(name), u"");
    // The last client reference lets the server go (the sanitizer sees to
    // it that nothing touches it afterwards).
    EXPECT_EQ(face->Release(), 1u);

    // Releasing more than was taken destroys nothing and says 0.
    Served served;
    // No client reference was taken here, so the first release uses up the starting 1. The second
    // must stay at 0 and not wrap round to a huge count.
    EXPECT_EQ(served.Face()->Release(), 0u);
    EXPECT_EQ(served.Face()->Release(), 0u);
    // Engine references are counted apart from client ones, so releasing too often on the client
    // side leaves them at 2.
    EXPECT_EQ(served.accessible->GetRefCount(), 2);
    // The engine side still holds it and it still answers.
    count = -1;
    EXPECT_EQ(served.Face()->get_accChildCount(&count), CY_ACC_S_OK);
    EXPECT_EQ(count, 0);
}

// The focus is the focused element's child id: 0 for the object itself;
// VT_EMPTY when neither it nor one of its children holds it.
TEST(Cy_WinAccessibleTest, FocusNamesTheFocusedChildOrNothing)
{
    Served served;
    Served other;
    Cy_IAccessible* face = served.Face();
    // The component itself is recognised without a child id, so -1 still gives 0. For another
    // component the answer of FindAccessibleChild decides: 3 names the child, and -1 means the
    // focus lies outside this object.
    const struct {
        const char* what;
        Cy_Component* focused;
        Cy_Object* child;
        int childId;
        int32_t result;
        uint16_t vt;
        int32_t id;
    } rows[] = {
        {"itself", served.component.Get(), nullptr, -1, CY_ACC_S_OK, CY_ACC_VT_I4, 0},
        {"a child", other.component.Get(), other.component.Get(), 3, CY_ACC_S_OK, CY_ACC_VT_I4, 3},
        {"elsewhere", other.component.Get(), nullptr, -1, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
        {"nowhere", nullptr, nullptr, -1, CY_ACC_S_FALSE, CY_ACC_VT_EMPTY, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        served.component->focused = row.focused;
        served.component->focusedChild = row.child;
        served.component->focusedChildId = row.childId;
        // Starts as the number -5, so an empty variant in the last two rows must have been written
        // by the call.
        CY_ACC_VARIANT focus = CyAccChildId(-5);
        EXPECT_EQ(face->get_accFocus(&focus), row.result);
        EXPECT_EQ(focus.vt, row.vt);
        if (row.vt == CY_ACC_VT_I4)
            EXPECT_EQ(focus.lVal, row.id);
    }
}

// The cursor server shares the accessible face with the component's server but answers much of it
// by itself. The checks mark where the two differ, above all for child 0, the value and the
// description.
TEST(Cy_WinAccessibleCursorTest, NamesTheCursorShapeAndHasNoChildren)
{
    Cy_ObjectPtrT<Cy_Object> plain(new Cy_Object());
    AccPtr cursor = Take(CyCreateWinCursorAccessible(plain.Get()));
    auto* server = static_cast<Cy_WinCursorAccessible*>(cursor.Get());
    EXPECT_STREQ(server->GetTypeName(), "WinCursorAccessible");
    EXPECT_TRUE(server->IsInstanceOf("Accessible"));
    Cy_IAccessible* face = FaceOf(cursor);
    const CY_ACC_VARIANT self = CyAccChildId(0);

    // The rows run on one server in this order: 0 follows a known shape, so "Unknown" shows that
    // the earlier name is not kept. 32652 lies just above the known 32651.
    const struct {
        int type;
        const char16_t* name;
    } names[] = {{32649, u"Up"},          {0, u"Unknown"},          {32512, u"Normal"},
                 {106, u"Forbidden"},     {32651, u"Help"},         {32644, u"Horizontal size"},
                 {32650, u"App start"},   {-1, u"Unknown"},         {32652, u"Unknown"}};
    CY_BSTR text = nullptr;
    for (const auto& row : names) {
        // A shape without a name is accepted with 0 as well; only the name changes to "Unknown".
        EXPECT_EQ(server->SetCursorShape(row.type), 0);
        EXPECT_EQ(face->get_accName(self, &text), CY_ACC_S_OK);
        EXPECT_EQ(Text(text), row.name) << row.type;
    }
    // Without a window nobody hears of the change.
    EXPECT_TRUE(CyTakeAccessibleEvents().empty());

    int32_t count = -1;
    EXPECT_EQ(face->get_accChildCount(&count), CY_ACC_S_OK);
    EXPECT_EQ(count, 0);
    Cy_IAccessible* child = face;
    // A component's server answers id 0 with itself; the cursor has no child under any id, not
    // even that one.
    EXPECT_EQ(face->get_accChild(self, &child), CY_ACC_S_FALSE);
    EXPECT_EQ(child, nullptr);
    CY_ACC_VARIANT role;
    EXPECT_EQ(face->get_accRole(self, &role), CY_ACC_S_OK);
    EXPECT_EQ(role.vt, CY_ACC_VT_I4);
    EXPECT_EQ(role.lVal, 6);
    EXPECT_EQ(face->get_accValue(self, &text), CY_ACC_S_OK);
    // S_OK with a null string: there is nothing to free. The help text further down is an empty
    // string instead, which Text frees.
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(face->get_accDescription(self, &text), CY_ACC_S_OK);
    EXPECT_EQ(text, nullptr);
    // As the visual object's server would answer without a visual object.
    EXPECT_EQ(face->get_accHelp(self, &text), CY_ACC_S_OK);
    EXPECT_EQ(Text(text), u"");
    CY_ACC_VARIANT state;
    EXPECT_EQ(face->get_accState(self, &state), CY_ACC_S_OK);
    EXPECT_EQ(state.lVal, 0);
    int32_t topic = 0;
    EXPECT_EQ(face->get_accHelpTopic(&text, self, &topic), CY_ACC_S_FALSE);
    EXPECT_EQ(Text(text), u"");
    // Starts as child 3, so the empty variant shows that the cursor claims no point, not even as
    // itself.
    CY_ACC_VARIANT hit = CyAccChildId(3);
    EXPECT_EQ(face->accHitTest(5, 5, &hit), CY_ACC_S_OK);
    EXPECT_EQ(hit.vt, CY_ACC_VT_EMPTY);
    // There is no action to run, and that is reported as success, not as a missing member.
    EXPECT_EQ(face->accDoDefaultAction(self), CY_ACC_S_OK);
    EXPECT_EQ(face->put_accName(self, u"x"), CY_ACC_E_NOTIMPL);
    Cy_IAccessible* parent = face;
    EXPECT_EQ(face->get_accParent(&parent), CY_ACC_S_FALSE);
    EXPECT_EQ(parent, nullptr);
    CY_ACC_VARIANT items[2];
    uint32_t fetched = 7;
    Cy_IEnumVARIANT* walk = server->GetEnumFace();
    EXPECT_EQ(walk->Next(2, items, &fetched), CY_ACC_S_OK);
    // The enumerator agrees with the child count of 0 and, as for components, says so through
    // fetched and not through its result.
    EXPECT_EQ(fetched, 0u);
}

// Nobody takes the events of a process without a client: they must not
// pile up without end, and those kept are the newest, in order.
TEST(Cy_WinAccessibleTest, EventsNobodyTakesAreKeptUpToALimit)
{
    Served served;
    // At 4096 kept events the next one first drops the older half: 4097 raised leaves 4096 - 2048
    // + 1 = 2049, beginning with child 2048. Raising 10000 drops 2048 three times, at the 4097th,
    // 6145th and 8193rd event, so 10000 - 6144 = 3856 remain.
    const struct {
        int raised;
        size_t kept;
        int firstChild;
    } rows[] = {{3, 3, 0}, {4096, 4096, 0}, {4097, 2049, 2048}, {10000, 3856, 6144}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.raised);
        (void)CyTakeAccessibleEvents();
        // The loop index is passed as the child id, so the first and last id show which events
        // survived.
        for (int i = 0; i < row.raised; ++i)
            served.accessible->NotifyEvent(0x8005, i);
        // Taking the events also empties the list, so each row starts from nothing and later tests
        // do not find leftovers.
        const std::vector<CY_ACCESSIBLE_EVENT> events = CyTakeAccessibleEvents();
        // This has to stop the test on failure, because front and back must not be called on an
        // empty vector.
        ASSERT_EQ(events.size(), row.kept);
        EXPECT_EQ(events.front().child, row.firstChild);
        EXPECT_EQ(events.back().child, row.raised - 1);
        EXPECT_EQ(events.back().accessible, served.accessible.Get());
        EXPECT_EQ(events.back().objectId, static_cast<Cy_WinAccessible*>(served.accessible.Get())->GetObjectId());
    }
}
