// Creating, copying and deleting objects on the design surface: drops with
// the default size, the id rule over sibling sets (a table, and a model of
// the rule over random sets), the composite-component refusal, id paths,
// copies and the deletion of the selection with the host's veto.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace PIDFormBaseCreateTest {

// A form without components, so all ids are free and a test sees just the objects it makes itself.
constexpr const char* kEmptyForm = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="empty" left="0" top="0" width="400" height="300">
    <Layout/>
  </Form>
</FDL>)";

struct PIDCreate : TiSurfaceTest {
    // A failed ASSERT leaves this helper but not the test that called it; the test runs on and
    // fails at its next check.
    void LoadEmpty() { ASSERT_EQ(scene.Load(kEmptyForm), 1); }
    // Objects made here lie on top of each other at the parent's corner, since the tests that use
    // it care about ids. A null parent means the form.
    Cy_Object* Make(const char* className, const char* id, Cy_Object* parent = nullptr)
    {
        return surface->CreateComponent(Cy_XString(className), Cy_XString(id), 0, 0, 20, 20, parent, 0);
    }
    // The characters are copied into a std::string while the returned string object is still
    // alive; keeping the bare pointer would leave it dangling.
    std::string Next(const char* base) { return surface->GetNextID(Cy_XString(base), nullptr).GetString(); }
};

TEST_F(PIDCreate, DropTakesTheDefaultSizeAndTheFirstFreeId)
{
    LoadEmpty();
    // Loading may write to the log too, so it is emptied here to have the counts below cover the
    // drop alone.
    surface->m_log.clear();
    Cy_Object* button = surface->CreateComponent(Cy_XString("Button"), 40, 30, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->GetName(), "Button00");
    // The drop point becomes the left-top corner and the default size of 100 x 40 is added: 40 +
    // 100 = 140 and 30 + 40 = 70.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(button), Cy_Rect(40, 30, 140, 70));
    EXPECT_EQ(Get("Button00"), button);
    EXPECT_NE(Cy_PIDFormBase::GetCanvas(button), nullptr);
    // The last word tells how the object came about: "null" for a drop or a copy, "ptr" for one
    // made from an XML element.
    EXPECT_EQ(surface->Calls("OnCreatedComponent"), std::vector<std::string>{"OnCreatedComponent Button00 null"});
    EXPECT_EQ(surface->Count("GetDefaultCompWidth \"Button\""), 1u);
    // The next drop is hit where it lies and named after the first.
    Cy_Object* second = surface->CreateComponent(Cy_XString("Button"), 200, 100, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->GetName(), "Button01");
    // The point is 10 pixels inside the second button, moved by the zero point (25, 25) into
    // window pixels.
    EXPECT_EQ(surface->HitTest(Cy_Point(25 + 210, 25 + 110)), second);

    // Read only, an unknown class and an invisible class create nothing.
    surface->m_log.clear();
    EXPECT_EQ(surface->CreateComponent(Cy_XString("NoSuchClass"), 10, 10, nullptr), nullptr);
    EXPECT_EQ(surface->CreateComponent(Cy_XString("Dataset"), 10, 10, nullptr), nullptr);
    // Read only is set after the two class checks, since it refuses a valid class too and would
    // hide what they show.
    surface->SetReadOnly(1);
    EXPECT_EQ(surface->CreateComponent(Cy_XString("Button"), 10, 10, nullptr), nullptr);
    EXPECT_EQ(surface->Count("OnCreatedComponent"), 0u);
}

// The siblings are created in this order below one form; the base may carry a number of its own.
struct IdRow {
    std::vector<const char*> siblings;
    const char* base;
    const char* expected;
};

TEST_F(PIDCreate, NextIdTable)
{
    std::vector<const char*> hundred;
    // Static, so it outlives the test body, and therefore cleared first: a repeated run in the
    // same process would otherwise add to the old names.
    static std::vector<std::string> names;
    names.clear();
    for (int i = 0; i < 100; ++i) {
        char id[16];
        // Two digits at least: Button00 to Button99 fill all two-digit numbers, so the next id has
        // to grow to Button100.
        std::snprintf(id, sizeof id, "Button%02d", i);
        names.emplace_back(id);
    }
    // The pointers are collected in a second loop, once the vector of names is complete. Taken
    // while it still grew, they could dangle when it moves its strings.
    for (const std::string& name : names)
        hundred.push_back(name.c_str());
    // Digits at the end of the base are cut off, so "Button17" searches like "Button" and finds 2
    // free, because "button01" holds 1 regardless of case. "Buttonx01" and a bare "Button" hold no
    // number. "123" leaves an empty prefix, under which "Button00" is not a number, so the answer
    // is "00".
    const IdRow rows[] = {
        {{}, "Button", "Button00"},
        {{"Button00", "Button02"}, "Button", "Button01"},
        {hundred, "Button", "Button100"},
        {{"Button00", "button01", "Button03"}, "Button", "Button02"},
        {{"Button00", "button01", "Button03"}, "Button17", "Button02"},
        {{"BUTTON00"}, "Button", "Button01"},
        {{"Buttonx01", "Button"}, "Button", "Button00"},
        {{"Button00", "Static07"}, "123", "00"},
        // A digit run too long for a number never blocks one.
        {{"Button12345678901234567890", "Button00"}, "Button", "Button01"},
        {{"Button1000000000", "Button00"}, "Button", "Button01"},
        {{"Button999999999", "Button00"}, "Button", "Button01"},
    };
    for (const IdRow& row : rows) {
        SCOPED_TRACE(std::string(row.base) + " over " + std::to_string(row.siblings.size()));
        // Each row starts from a form of its own; siblings left from the row before would hold
        // numbers.
        ASSERT_EQ(surface->ClearFDL(), 0);
        LoadEmpty();
        for (const char* id : row.siblings)
            ASSERT_NE(Make("Button", id), nullptr) << id;
        EXPECT_EQ(Next(row.base), row.expected);
    }
}

// The rule restated in a few lines: the smallest n >= 0 that no sibling
// "<prefix><digits>" (case-blind, at most nine digits) holds.
std::string ModelNextId(const std::string& base, const std::vector<std::string>& ids)
{
    std::string prefix = base;
    // A base of digits alone, such as "7", ends up as an empty prefix. The cast is needed because
    // isdigit is undefined for a negative char.
    while (!prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix.back())))
        prefix.pop_back();
    std::set<long long> taken;
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const std::string& id : ids) {
        // The length is compared first because the sizes are unsigned: subtracting from a shorter
        // id would wrap round to a huge number. An id equal to the prefix is skipped too, as it
        // has no digits.
        if (id.size() <= prefix.size() || id.size() - prefix.size() > 9 ||
            lower(id.substr(0, prefix.size())) != lower(prefix))
            continue;
        const std::string digits = id.substr(prefix.size());
        // Nine digits at most reach this point, so stoll cannot overflow. Leading zeros fall away:
        // "Button1" and "Button01" both hold 1.
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            taken.insert(std::stoll(digits));
    }
    // Walks up from 0 to the first gap: with 0, 1 and 3 taken it stops at 2. The set is finite, so
    // the walk ends.
    long long n = 0;
    while (taken.count(n))
        ++n;
    char number[32];
    std::snprintf(number, sizeof number, "%02lld", n);
    // The prefix keeps the spelling of the base and not that of the siblings: "button00" over
    // "BUTTON00" gives "button01".
    return prefix + number;
}

TEST_F(PIDCreate, NextIdAgreesWithTheModelOverRandomSiblingSets)
{
    // The seed is fixed and the numbers are cut down with a remainder, so the generator yields the
    // same sequence on every run and a failure can be repeated.
    std::mt19937 random(146);
    // Three spellings of one word test the blindness to case, "Bu" is a shorter start of the same
    // word, and the empty prefix gives ids made of digits.
    const char* const prefixes[] = {"Button", "button", "BUTTON", "Btn", "Bu", ""};
    const char* const bases[] = {"Button", "Button17", "Btn", "7", "button00"};
    int checked = 0;
    // The sets live in one form at a time; ClearFDL and a reload between
    // rounds keep each set on its own.
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(surface->ClearFDL(), 0);
        LoadEmpty();
        std::vector<std::string> ids;
        std::set<std::string> used;
        // Between 0 and 11 siblings, so the empty form is among the cases.
        const int count = int(random() % 12);
        for (int i = 0; i < count; ++i) {
            std::string id = prefixes[random() % 6];
            // About one id in four gets eleven digits, which is over the limit of nine and must
            // not hold a number. The others get one to three.
            const int digits = int(random() % 4) == 0 ? 11 : 1 + int(random() % 3);
            // The first digit stays between 0 and 3, which keeps the numbers small and close
            // together, so the answer often has to step over taken ones.
            for (int d = 0; d < digits; ++d)
                id += char('0' + random() % (d == 0 ? 4 : 10));
            // An id may not begin with a digit here, so "012" from the empty prefix becomes
            // "x012". Bases without a prefix therefore find no number taken.
            if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0])))
                id = "x" + id;
            // Exact repeats are dropped, but "Button01" and "button01" count as different and may
            // both be created below one form.
            if (!used.insert(id).second)
                continue;
            // About one object in five is an invisible Dataset. The model counts its id like the
            // others, so the surface has to look among the invisible objects as well.
            const bool invisible = random() % 5 == 0;
            Cy_Object* made = invisible ? surface->CreateInvisibleObject(Cy_XString("Dataset"), Cy_XString(id.c_str()),
                                                                        nullptr, 0)
                                        : Make("Button", id.c_str());
            ASSERT_NE(made, nullptr) << id;
            ids.push_back(id);
        }
        // Many bases per set: 10,000 comparisons over the rounds.
        for (int k = 0; k < 250; ++k) {
            // Half of the bases come from the fixed list; the other half are a random prefix with
            // a number from 0 to 99, which both sides have to cut off again.
            std::string base = bases[random() % 5];
            if (random() % 2)
                base = prefixes[random() % 6] + std::to_string(random() % 100);
            ASSERT_EQ(Next(base.c_str()), ModelNextId(base, ids)) << base;
            ++checked;
        }
    }
    // 40 rounds of 250 comparisons; the count shows that no round was cut short.
    EXPECT_EQ(checked, 10000);
}

TEST_F(PIDCreate, CompositeIdIsRefusedByClassAndByElement)
{
    LoadEmpty();
    Cy_XString id("MyComp");
    surface->SetCompositeCompForm(1, id);
    surface->m_log.clear();
    // The form itself is the composite component "MyComp", and a form must not contain itself. The
    // class is given in another case to show that the comparison ignores it.
    EXPECT_EQ(surface->CreateComponent(Cy_XString("mycomp"), Cy_XString("x00"), 0, 0, 10, 10, nullptr, 1), nullptr);
    Cy_ObjectPtrT<Cy_XmlDoc> doc = TiSurfaceScene::Document("<mycomp id=\"m\" left=\"0\" top=\"0\"/>");
    ASSERT_TRUE(doc);
    Cy_XmlNode node(doc->GetRootNode());
    // The cast picks the overload that takes a parent object; the other one takes a path. Here the
    // class comes from the name of the root element.
    EXPECT_EQ(surface->CreateObjectByXML(static_cast<Cy_Object*>(surface), &node), nullptr);
    EXPECT_EQ(surface->Count("OnCreated"), 0u);
}

TEST_F(PIDCreate, ObjectsByXmlAndByPath)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_ObjectPtrT<Cy_XmlDoc> doc =
        TiSurfaceScene::Document("<Button id=\"btn07\" left=\"5\" top=\"5\" width=\"30\" height=\"20\"/>");
    ASSERT_TRUE(doc);
    Cy_XmlNode node(doc->GetRootNode());
    surface->m_log.clear();
    const std::string formName = surface->GetName();
    // The path names the surface, then the parent, then the new object: the part before the last
    // dot has to exist already, and the last part is the id.
    Cy_Object* made = surface->CreateObjectByXML(Cy_XString((formName + ".div00.btn07").c_str()), &node);
    ASSERT_NE(made, nullptr);
    // The surface's name may be left out of a path, and two lines further down it is found in
    // capitals as well.
    EXPECT_EQ(surface->GetObjectByIDList(Cy_XString("div00.btn07")), made);
    std::string upper = formName;
    for (char& ch : upper)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(surface->GetObjectByIDList(Cy_XString((upper + ".div00.btn07").c_str())), made);
    EXPECT_EQ(surface->Calls("OnCreatedComponent"), std::vector<std::string>{"OnCreatedComponent btn07 ptr"});
    // The parent does not exist, so nothing is created; missing containers are not made on the
    // way.
    EXPECT_EQ(surface->CreateObjectByXML(Cy_XString("nodiv.btn08"), &node), nullptr);
    EXPECT_EQ(surface->GetObjectByIDList(Cy_XString("div00.nothing")), nullptr);

    Cy_XStrArray paths;
    surface->GetAllObjectsIDList(surface->GetComponentCanvas(), paths, Cy_XString(""), 1);
    std::vector<std::string> got;
    for (int i = 0; i < paths.GetCount(); ++i)
        got.emplace_back(paths.GetAt(i).GetString());
    // The grid and chart classes live in libraries this scene leaves out.
    const std::vector<std::string> expected{"btn00", "sta00", "edt00", "div00", "div00.btn01", "div00.btn07",
                                            "tab00", "ds1"};
    // The tab control's pages come after it; the rest is exact.
    std::vector<std::string> withoutPages;
    // Finding the text at position 0 is a test for a beginning. The dot keeps "tab00" itself in
    // the list and drops just its pages.
    for (const std::string& path : got)
        if (path.rfind("tab00.", 0) != 0)
            withoutPages.push_back(path);
    // The order counts too: children follow their container directly, and the new btn07 comes
    // after btn01, which was there before it.
    EXPECT_EQ(withoutPages, expected);
}

// Undo records keep the surface's name of the time they were made; the
// property pane renames the surface after the form's id meanwhile. A path
// under a former name still finds its object, unless a child bears that
// name (a path from below the surface).
TEST_F(PIDCreate, APathUnderAFormerNameOfTheSurfaceStillFindsItsObject)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    const std::string loaded = surface->GetName();
    Cy_Object* button = surface->GetObjectByIDList(Cy_XString((loaded + ".div00.btn01").c_str()));
    ASSERT_NE(button, nullptr);
    // Two renames, so that "div00" becomes a former name of the surface while a child bears it
    // too. This is the ambiguous case in the rows below.
    surface->SetName("div00");
    surface->SetName("entry");
    EXPECT_STREQ(surface->GetName(), "entry");
    struct Row {
        std::string path;
        // The loaded name is two renames old and still leads to the button, while "other" was
        // never a name of the surface. In "div00.btn01" the child wins over the former name, so
        // the path is read from below the surface.
        bool found;
    } rows[] = {{loaded + ".div00.btn01", true}, {"entry.div00.btn01", true}, {"ENTRY.div00.btn01", true},
                {"div00.btn01", true},           {"other.div00.btn01", false}};
    for (const Row& row : rows) {
        EXPECT_EQ(surface->GetObjectByIDList(Cy_XString(row.path.c_str())), row.found ? button : nullptr) << row.path;
        // The part before the first dot is asked for on its own. The loaded name, "entry" and
        // "ENTRY" name the surface; "div00" does not, because the child takes it, and neither does
        // "other".
        EXPECT_EQ(surface->NamesSurface(row.path.substr(0, row.path.find('.')).c_str()),
                  row.path.rfind("div00", 0) != 0 && row.path.rfind("other", 0) != 0)
            << row.path;
    }
    Cy_ObjectPtrT<Cy_XmlDoc> doc =
        TiSurfaceScene::Document("<Button id=\"btn09\" left=\"5\" top=\"5\" width=\"30\" height=\"20\"/>");
    ASSERT_TRUE(doc);
    Cy_XmlNode node(doc->GetRootNode());
    // Creation resolves the path by the same rule, so the new button lands in the present div00
    // although the path bears the old name.
    Cy_Object* made = surface->CreateObjectByXML(Cy_XString((loaded + ".div00.btn09").c_str()), &node);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetParentObject(), Get("div00"));
}

TEST_F(PIDCreate, CopyTakesEveryCopiedPropertyAndAFreshId)
{
    LoadEmpty();
    Cy_Object* div = Make("Div", "Div00");
    // The source has number 3 on purpose, so a copy that kept its id would be noticed.
    Cy_Object* edit = surface->CreateComponent(Cy_XString("Edit"), Cy_XString("Edit03"), 10, 20, 110, 44, nullptr, 0);
    ASSERT_TRUE(div && edit);
    ASSERT_EQ(edit->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("copied"))), 0);
    surface->m_log.clear();
    Cy_Object* copy = surface->CopyCreateComponent(edit, div);
    ASSERT_NE(copy, nullptr);
    // The number is looked for among the new parent's children. Div00 is empty, so the copy
    // becomes Edit00 although the source is Edit03.
    EXPECT_STREQ(copy->GetName(), "Edit00");
    EXPECT_EQ(copy->GetParentObject(), div);
    // The position is taken over as it is, now relative to the Div, and the source stays where it
    // was.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(copy), Cy_Rect(10, 20, 110, 44));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(edit), Cy_Rect(10, 20, 110, 44));
    Cy_Variant value;
    ASSERT_EQ(copy->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(value.ToString(), Cy_XString("copied"));
    EXPECT_EQ(surface->Calls("OnCreatedComponent"), std::vector<std::string>{"OnCreatedComponent Edit00 null"});
    // Beside its source, the copy takes the next number.
    Cy_Object* beside = surface->CopyCreateComponent(edit, nullptr);
    ASSERT_NE(beside, nullptr);
    // A null parent puts the copy beside its source. Edit03 is the one Edit in the form, so 0 is
    // still free there; the Edit00 inside the Div belongs to another set of siblings.
    EXPECT_STREQ(beside->GetName(), "Edit00");
    EXPECT_EQ(surface->CopyCreateComponent(nullptr, div), nullptr);
}

TEST_F(PIDCreate, DeletingTheSelectionAsksTheHost)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* div = Get("div00");
    Cy_Object* inner = static_cast<Cy_FormBase*>(div)->GetComponentObject(Cy_XString("btn01"));
    ASSERT_TRUE(div && inner);
    // The first call replaces the selection and the other three add to it. The selection then
    // holds a container, a component inside that container and two components of the form.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, div, 0), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, inner, 1), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, Get("btn00"), 1), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, Get("sta00"), 1), 1);
    // The objects the host refuses to have deleted, by name.
    surface->m_keep = {"btn00"};
    surface->m_log.clear();
    unsigned key = 46;
    EXPECT_EQ(surface->OnFormKeyDown(key), 0);
    // btn01 is not asked about, since it goes with its container div00. btn00 is in the log
    // although it survives: the call is the question, and the host's answer decides.
    EXPECT_EQ(surface->Calls("OnDeletedComponent"),
              (std::vector<std::string>{"OnDeletedComponent div00", "OnDeletedComponent btn00",
                                        "OnDeletedComponent sta00"}));
    EXPECT_EQ(Get("div00"), nullptr);
    EXPECT_EQ(Get("sta00"), nullptr);
    EXPECT_NE(Get("btn00"), nullptr);
    // The selection falls back to the form even though btn00 was kept.
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
    // One selection update and one undo point for the whole key press, so a single undo brings all
    // the deleted objects back together.
    EXPECT_EQ(surface->Count("OnUpdateSelection"), 1u);
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);

    // Only the form selected: nothing changes.
    surface->m_log.clear();
    // btn00 is no longer selected, so the key does not ask about it again, and no empty undo point
    // is made.
    EXPECT_EQ(surface->OnFormKeyDown(key), 0);
    EXPECT_EQ(surface->Count("OnDeletedComponent"), 0u);
    EXPECT_EQ(surface->Count("OnUndoPoint"), 0u);
    EXPECT_NE(Get("btn00"), nullptr);
}

TEST_F(PIDCreate, DeleteObjectByPathIgnoresTheAnswer)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    // Both objects are on the host's list of refusals, yet deletion by path removes them: the host
    // is told, but its answer does not count.
    surface->m_keep = {"btn01", "sta00"};
    surface->m_log.clear();
    surface->DeleteObject(Cy_XString("div00.btn01"));
    surface->DeleteObject(Cy_XString("sta00"));
    surface->DeleteObject(Cy_XString("div00.unknown"));
    EXPECT_EQ(surface->Count("OnDeletedComponent"), 2u);
    EXPECT_EQ(surface->GetObjectByIDList(Cy_XString("div00.btn01")), nullptr);
    EXPECT_EQ(Get("sta00"), nullptr);
    // One update for each of the two deletions; the unknown path adds neither a question nor an
    // update.
    EXPECT_EQ(surface->Count("OnUpdateSelection"), 2u);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
}

TEST_F(PIDCreate, InsertIntoAndDatasetBindType)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    // A Div takes children, a button does not. The surface itself and null are refused as well.
    EXPECT_EQ(surface->CanInsertInto(Get("div00")), 1);
    EXPECT_EQ(surface->CanInsertInto(Get("btn00")), 0);
    EXPECT_EQ(surface->CanInsertInto(surface), 0);
    EXPECT_EQ(surface->CanInsertInto(nullptr), 0);
    EXPECT_EQ(surface->GetDatasetBindType(nullptr), 0);
    // The two lowest bits are masked out, so any answer from 8 to 11 passes: 10 & ~3 is 8.
    EXPECT_EQ(surface->GetDatasetBindType(Get("btn00")) & ~3, 8);
}

// The marks hold plain pointers: once the main selection is deleted the
// press state, the cursor walk and the paint must not reach it (the
// address sanitizer watches this).
TEST_F(PIDCreate, NothingReachesADeletedMainSelection)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("abc.jfdl")), 1);
    Cy_Object* b = Get("B");
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, Get("A"), 0), 1);
    // B is added last and is therefore the main selection, the one the press state refers to.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    // Pressed on B (the main selection), then deleted before the release.
    (void)surface->OnFormLButtonDown(Cy_Point(25 + 150, 25 + 40), 0);
    unsigned key = 46;
    (void)surface->OnFormKeyDown(key);
    // A was selected too, so the one key press deletes both.
    EXPECT_EQ(Get("B"), nullptr);
    EXPECT_EQ(Get("A"), nullptr);
    // Six moves from 150 to 250 cross the place where B was, with the button still held down, so
    // the drag code runs after its object is gone.
    for (int x = 150; x < 260; x += 20)
        (void)surface->OnFormMouseMove(Cy_Point(25 + x, 25 + 40), 0);
    (void)surface->OnFormLButtonUp(Cy_Point(25 + 250, 25 + 40), 0);
    ASSERT_NE(surface->GetFormBaseWnd(), nullptr);
    // Marks the window as needing paint; UpdateWindow then paints at once instead of waiting for
    // the message loop, so the paint code runs inside this test.
    surface->InvalidateForm();
    (void)UpdateWindow(scene.Window());
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
}

}  // namespace PIDFormBaseCreateTest

namespace PIDFormBaseCreateTest {

// The containers of a form keep their components wherever their layouts
// sit: directly below them ("nested.jfdl", format 1.3) or in a "Layouts"
// element ("nested-layouts.jfdl", the same form as format 1.4 writes it,
// the outer Div with a named layout before its default one).
TEST(PIDCreateLayouts, ContainersLoadTheirComponentsFromEitherPlaceOfTheirLayouts)
{
    // Containers come before their contents and each branch is finished before the next begins.
    // "tab.first.onfirst" shows that the pages of a tab hold components of their own.
    const std::vector<std::string> expected{"outer",     "outer.inner",  "outer.inner.deep",
                                            "tab",       "tab.first",    "tab.first.onfirst",
                                            "tab.second", "tab.second.onsecond"};
    for (const char* fixture : {"nested.jfdl", "nested-layouts.jfdl"}) {
        SCOPED_TRACE(fixture);
        // A scene of its own for each fixture, so nothing from the first form can fill a gap in
        // the second.
        TiSurfaceScene own;
        ASSERT_EQ(own.InitSurface(), 1);
        ASSERT_EQ(own.Load(TiSurfaceScene::Fixture(fixture)), 1);
        Cy_XStrArray paths;
        own.Surface()->GetAllObjectsIDList(own.Surface()->GetComponentCanvas(), paths, Cy_XString(""), 1);
        std::vector<std::string> got;
        for (int i = 0; i < paths.GetCount(); ++i)
            got.emplace_back(paths.GetAt(i).GetString());
        // Both fixtures have to give the same list in the same order, wherever their layouts are
        // stored.
        EXPECT_EQ(got, expected);
        Cy_Object* deep = own.Surface()->GetObjectByIDList(Cy_XString("outer.inner.deep"));
        ASSERT_NE(deep, nullptr);
        Cy_Variant text;
        ASSERT_EQ(deep->GetProperty(Cy_XString("text"), text), 0);
        // The innermost object is also checked for its text, which shows that its properties were
        // read and not just its id.
        EXPECT_STREQ(text.Deref().ToString().GetString(), "deep");
    }
}

}  // namespace PIDFormBaseCreateTest
