// The invisible objects: id paths find the object by their last part,
// selecting one gives the overlay the focus (an index past the end
// changes nothing), deleting tells the host first and an unknown id does
// nothing, a property set as text reaches a numeric property converted;
// a drag over a component outlines it and leaving the window clears the
// outline. On the form "bind.jfdl": the invisible objects ds1, ani1, ani2
// and gs1, and the ListBox "all" (40, 40, 160, 120), whose inner dataset
// row makes it a dataset target.
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

namespace Cy_InvCompLayoutTest {

struct InvisibleObjects : TiSurfaceTest {
    void SetUp() override
    {
        TiSurfaceTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("bind.jfdl")), 1);
        ASSERT_EQ(surface->GetInvisibleObjectCount(), 4);
    }
    Cy_InvCompLayout* Layout() const { return surface->GetInvCompLayoutPtr(); }
    Cy_Object* Inv(const char* id) const { return surface->GetInvisibleObject(Cy_XString(id), 0); }
};

TEST_F(InvisibleObjects, AnIdPathFindsTheObjectByItsLastPart)
{
    const struct {
        const char* path;
        const char* found;  // null: none
    } rows[] = {
        {"f.d.ds1", "ds1"}, {"ds1", "ds1"}, {"bind.gs1", "gs1"}, {"f.d.none", nullptr}, {"", nullptr}, {"f.", nullptr},
    };
    for (const auto& row : rows) {
        Cy_Object* found = surface->GetInvObjByIDList(Cy_XString(row.path));
        EXPECT_EQ(found, row.found ? Inv(row.found) : nullptr) << row.path;
    }
    EXPECT_EQ(Layout()->GetInvObjCount(), 4);
    EXPECT_EQ(Layout()->GetInvObject(0), surface->GetInvisibleObject(0));
    EXPECT_EQ(Layout()->GetInvObject(4), nullptr);
    EXPECT_EQ(Layout()->GetInvObject(-1), nullptr);
}

TEST_F(InvisibleObjects, SelectingGivesTheOverlayTheFocusButNotPastTheEnd)
{
    EXPECT_EQ(surface->SetInvSelection(4), 0);
    EXPECT_EQ(surface->IsFocusInvLayout(), 0);
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->Count("OnUpdateInvSelection"), 0u);
    EXPECT_EQ(surface->SetInvSelection(3), 1);
    EXPECT_EQ(surface->IsFocusInvLayout(), 1);
    EXPECT_EQ(surface->Count("OnUpdateInvSelection"), 1u);
    EXPECT_EQ(surface->SetInvSelectionLast(), 1);
    EXPECT_EQ(surface->Count("OnUpdateInvSelection"), 2u);
}

TEST_F(InvisibleObjects, DeletingTellsTheHostFirstAndAnUnknownIdDoesNothing)
{
    surface->DeleteInvObj(Cy_XString("bind.nothing"));
    EXPECT_EQ(surface->Count("OnDeletedInvObject"), 0u);
    EXPECT_EQ(surface->GetInvisibleObjectCount(), 4);
    surface->DeleteInvObj(Cy_XString("bind.gs1"));
    EXPECT_EQ(surface->Calls("OnDeletedInvObject"), (std::vector<std::string>{"OnDeletedInvObject gs1"}));
    EXPECT_EQ(Inv("gs1"), nullptr);
    EXPECT_EQ(surface->GetInvisibleObjectCount(), 3);
}

TEST_F(InvisibleObjects, APropertySetAsTextIsConvertedByTheObject)
{
    surface->SetInvProperty(Cy_XString("bind.ani2"), Cy_XString("duration"), Cy_XString("300"));
    Cy_Variant value;
    ASSERT_EQ(Inv("ani2")->GetProperty(Cy_XString("duration"), value), 0);
    EXPECT_NE(value.Deref().GetTag(), CY_VT_STRING);
    EXPECT_EQ(value.Deref().ToInt32(), 300);
    EXPECT_EQ(surface->Calls("OnUpdateInvProperty"), (std::vector<std::string>{"OnUpdateInvProperty \"duration\""}));
    surface->SetInvProperty(Cy_XString("none"), Cy_XString("duration"), Cy_XString("1"));
    EXPECT_EQ(surface->Count("OnUpdateInvProperty"), 1u);
}

TEST_F(InvisibleObjects, AnObjectMadeFromXmlTakesTheNodesClassAndIdAndTellsTheHost)
{
    TiTestDoc doc("<Dataset id=\"dsNew\"/>");
    Cy_XmlNode node(doc.Root());
    EXPECT_EQ(surface->CreateInvObjByXML(static_cast<Cy_Object*>(nullptr), &node), nullptr);
    EXPECT_EQ(surface->CreateInvObjByXML(surface, nullptr), nullptr);
    EXPECT_EQ(surface->Count("OnCreatedInvObject"), 0u);
    Cy_Object* made = surface->CreateInvObjByXML(Cy_XString("bind"), &node);
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->GetTypeName(), "Dataset");
    EXPECT_EQ(Inv("dsNew"), made);
    EXPECT_EQ(surface->Calls("OnCreatedInvObject"), (std::vector<std::string>{"OnCreatedInvObject dsNew ptr"}));
    EXPECT_EQ(surface->Count("OnUpdateInvSelection"), 1u);
}

TEST_F(InvisibleObjects, ADragOutlinesTheTargetAndLeavingTheWindowClearsIt)
{
    EXPECT_EQ(surface->GetDatasetBindType(Get("all")), 8 + 2) << "an inner dataset row";
    Layout()->SetDragObject(Inv("ds1"));
    // The ListBox in window space, with the rulers' zero at (25, 25).
    const Cy_Rect list(65, 65, 185, 145);
    Layout()->OnMouseMove(Cy_Point(100, 100));
    Layout()->InvalidateLayout(0, 0, 1, 1);
    Cy_Rect grown = list;
    grown.Inflate(2, 2);
    EXPECT_EQ(Layout()->GetLastHighlight(), grown);
    TiPaintBuffer outside(640, 480, 200);
    Layout()->DrawFront(*outside.painter);
    EXPECT_EQ(outside.Drawn(), Cy_Rect()) << "the host says the pointer is off the form window";
    surface->m_answerPtInFormWindow = 1;
    TiPaintBuffer drawn(640, 480, 200);
    Layout()->DrawFront(*drawn.painter);
    // The 2-pixel outline runs along the ListBox's edges.
    const Cy_Rect box = drawn.Drawn();
    EXPECT_TRUE(box.left >= grown.left && box.top >= grown.top && box.right <= grown.right &&
                box.bottom <= grown.bottom && box.left <= list.left && box.bottom >= list.bottom)
        << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    EXPECT_EQ(drawn.At(120, 100), drawn.clear) << "only the outline";
    // On the form beside every component, then out of the window.
    for (const Cy_Point at : {Cy_Point(300, 250), Cy_Point(-40, -40)}) {
        Layout()->OnMouseMove(at);
        Layout()->InvalidateLayout(0, 0, 1, 1);
        EXPECT_EQ(Layout()->GetLastHighlight(), Cy_Rect());
    }
    Layout()->SetDragObject(nullptr);
    TiPaintBuffer after(640, 480, 200);
    Layout()->DrawFront(*after.painter);
    EXPECT_EQ(after.Drawn(), Cy_Rect()) << "no drag, no outline";
}

}  // namespace Cy_InvCompLayoutTest
