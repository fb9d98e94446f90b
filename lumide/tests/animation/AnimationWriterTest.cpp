// Edits of an animation written back into the fixture form and a global
// variables file: the property set with its undo record, a member's edit
// rewriting the composite's items, the items' elements byte for byte with
// the interpolation, target and empty values, the undo records of a form
// and of the global variables, and the rename.
#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationWriter.h"

#include "tests/ModelTestSupport.h"
#include "tests/formdesigner/bindings/FormTreeViewScene.h"
#include "tests/formdesigner/XmlNodeText.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace AnimationWriterTest {

using namespace form_tree_view_test;
using namespace lumide::animation;
using formdesigner_test::NodeText;

// Stands in for the IDE and logs what the writer asks of it. The fixture makes a new one for each
// test, so undo records count from 0.
struct RecordingHost : AnimationHost {
    CTiUndoItem undo;
    int stops = 0;
    std::vector<std::tuple<std::string, std::string, std::string>> updates;
    std::vector<std::string> refreshed;
    // Hands out the same list whatever the item, so form edits and global edits are both read from
    // undo.
    CTiUndoItem* UndoGroupOf(CTiObject*) override { return &undo; }
    void StopPreview() override { ++stops; }
    void UpdateGlobalItem(_xmlNode*, const char* elementName, const char* oldId, const char* newId) override
    {
        updates.emplace_back(elementName, oldId, newId);
    }
    void RefreshPropertyRow(CTiObject*, const char* name) override { refreshed.emplace_back(name); }
    void FormObjectRenamed(CTiObject* item) override { renamed.push_back(item); }
    // Kept as bare pointers and only compared by identity.
    std::vector<CTiObject*> renamed;
};

// Opens the fixture form through the project tree, so the writer works on real design items with
// both an XML element and an engine object.
class AnimationWriterFixture : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return ModelTest::Fixture("animation/animations.jfdl"); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the tree is used.
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("animations");
        ASSERT_NE(view, nullptr);
    }
    // Looks the id up anew on each call, so after a rename the new id must be used. A dotted id
    // such as d.inner reaches a nested component.
    CTiObject* Item(const char* id) { return view->GetFDLItem()->FindObjectItem(id); }
    std::string UndoText()
    {
        Cy_XString text;
        host.undo.SaveXML(text);
        return text.GetString();
    }

    CFormDesignView* view = nullptr;
    RecordingHost host;
};

TEST_F(AnimationWriterFixture, PropertySetAddsTheChangeRecord)
{
    AnimationWriter writer(host);
    writer.SetItem(Item("ani1"));
    ASSERT_EQ(writer.GetOwnerKind(), kOwnerForm);
    // No member is selected, so the edit goes to the animation itself.
    EXPECT_EQ(writer.SetAnimationProperty("duration", "700", false), 1);
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(NodeText(Item("ani1")->GetNode()),
              "<MoveAnimation id=\"ani1\" duration=\"700\" targetcomp=\"b\" interpolation=\"Interpolation.linear\"/>");
    // The whole record is compared as text: the id is qualified by the form, and the values before
    // and after, 1000 and 700, are both kept so that undo and redo can each find theirs.
    EXPECT_EQ(UndoText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UndoItemList>\n"
                          "  <Undo Area=\"1\" Action=\"23\" ID=\"QdForm.ani1\" Pseudo=\"\">\n"
                          "    <PreVal Type=\"Prop\">\n      <Property Name=\"duration\" Value=\"1000\"/>\n    </PreVal>\n"
                          "    <PostVal Type=\"Prop\">\n      <Property Name=\"duration\" Value=\"700\"/>\n    </PostVal>\n"
                          "  </Undo>\n</UndoItemList>\n");
    EXPECT_EQ(host.refreshed, std::vector<std::string>{"duration"});
}

// A composite with a member of each kind that has items or an easing.
struct Members {
    // Adds the property animation first and the transition second, the order in which their
    // elements are later expected. The checks are EXPECT because a fatal assertion cannot return
    // from a constructor.
    explicit Members(Cy_Object* composite)
        : property(new Cy_PropertyAnimation)
        , transition(new Cy_TransitionAnimation)
    {
        // The name given here becomes the id of the written element.
        property->SetName("PropertyAnimation00");
        property->OnCreated();
        transition->SetName("TransitionAnimation00");
        transition->OnCreated();
        auto* parent = static_cast<Cy_CompositeAnimation*>(composite);
        EXPECT_GE(parent->AddItem(property.Get()), 0);
        EXPECT_GE(parent->AddItem(transition.Get()), 0);
    }
    // These pointers hold references of their own, so a test can go on using the members while the
    // struct lives.
    Cy_ObjectPtrT<Cy_PropertyAnimation> property;
    Cy_ObjectPtrT<Cy_TransitionAnimation> transition;
};

TEST_F(AnimationWriterFixture, ItemsWrittenWithTheirEasingTargetAndEmptyValues)
{
    AnimationWriter writer(host);
    writer.SetItem(Item("ani5"));
    // The file's own items are not in the engine's composite, so these two are all it has. That is
    // why the file's durations of 900 and 100 become 0 in the written items.
    Members members(Item("ani5")->GetObject());
    Cy_Variant easing;
    easing.SetObjectValue(Cy_InterpolationObject::GetClassObject()->GetFunction(4), 0);  // curve3In
    ASSERT_EQ(members.property->SetProperty(Cy_XString("interpolation"), easing), 0);
    // The target is set as an object, and the writer has to turn it back into the dotted path
    // d.inner.
    Cy_Object* inner = view->GetFDLItem()->FindObjectItem("d.inner")->GetObject();
    Cy_Variant target;
    target.SetObjectValue(inner, 0);
    ASSERT_EQ(members.property->SetProperty(Cy_XString("targetcomp"), target), 0);
    ASSERT_EQ(members.property->SetProperty(Cy_XString("targetprop"), Cy_Variant(Cy_XString("text"))), 0);

    ASSERT_EQ(writer.WriteItems(), 1);
    // Empty values differ by kind: the transition's null target is written as an empty targetcomp
    // and its empty list as an empty items element, while its unset interpolation and the property
    // animation's unset tovalue leave no attribute.
    const std::string items =
        "<CompositeAnimationItems id=\"items\">"
        "<PropertyAnimation id=\"PropertyAnimation00\" targetprop=\"text\" endingmode=\"to\" repeat=\"1\" "
        "repeattype=\"normal\" duration=\"0\" starttime=\"0\" targetcomp=\"d.inner\" "
        "interpolation=\"Interpolation.curve3In\"/>"
        "<TransitionAnimation id=\"TransitionAnimation00\" direction=\"left\" duration=\"0\" starttime=\"0\" "
        "targetcomp=\"\"><TransitionPropItems id=\"items\"/></TransitionAnimation>"
        "</CompositeAnimationItems>";
    EXPECT_EQ(NodeText(Item("ani5")->GetNode()), "<CompositeAnimation id=\"ani5\" duration=\"200\">" + items + "</CompositeAnimation>");
    // The record: the element's items before (as the file had them) and after.
    ASSERT_EQ(host.undo.Count(), 1);
    EXPECT_EQ(host.undo.GetArea(0), 1);
    EXPECT_EQ(host.undo.GetAction(0), 24);
    // A second argument of 1 gives the state before the edit and 0 the state after. The items
    // element sits one level inside the node returned.
    EXPECT_EQ(NodeText(xmlFirstElementChild(host.undo.GetXmlUndoNode(0, 1))),
              "<CompositeAnimationItems id=\"items\"><PropertyAnimation id=\"PropertyAnimation00\" duration=\"900\" "
              "targetcomp=\"b\" targetprop=\"text\" tovalue=\"x\"/><TransitionAnimation id=\"TransitionAnimation00\" "
              "duration=\"100\" type=\"wipe\"/></CompositeAnimationItems>");
    EXPECT_EQ(NodeText(xmlFirstElementChild(host.undo.GetXmlUndoNode(0, 0))), items);

    // A script function as the easing is written by its bare name.
    Cy_ObjectPtrT<Cy_JFunctionObject> script(new Cy_JFunctionObject);
    script->SetFunctionName("myEasing");
    Cy_Variant scripted;
    scripted.SetObjectValue(script.Get(), 0);
    ASSERT_EQ(members.transition->SetProperty(Cy_XString("interpolation"), scripted), 0);
    // A loose element outside the form's document, so writing a single property to it leaves the
    // form as it was.
    _xmlNode* element = xmlNewNode(nullptr, BAD_CAST "TransitionAnimation");
    Cy_Variant value;
    members.transition->GetProperty(Cy_XString("interpolation"), value);
    EXPECT_EQ(writer.WriteItemProperty(members.transition.Get(), element, "interpolation", value), 1);
    EXPECT_EQ(NodeText(element), "<TransitionAnimation interpolation=\"myEasing\"/>");
    // The same function value under another name gives 0, so the property's name decides as well
    // as the kind of value.
    EXPECT_EQ(writer.WriteItemProperty(members.transition.Get(), element, "duration", value), 0);
    // The element was never linked into a document, so nothing else would free it.
    xmlFreeNode(element);
}

TEST_F(AnimationWriterFixture, AMembersEditRewritesTheComposite)
{
    AnimationWriter writer(host);
    writer.SetItem(Item("ani5"));
    Members members(Item("ani5")->GetObject());
    // From here on an edit with false as its last argument goes to this member, and one with true
    // still goes to the composite.
    writer.SetSubItem(members.property.Get());
    EXPECT_EQ(writer.SetAnimationProperty("duration", "50", false), 1);
    Cy_Variant duration;
    members.property->GetProperty(Cy_XString("duration"), duration);
    EXPECT_EQ(duration.Deref().ToInt32(), 50);
    // The composite's own duration is 200 and the transition's is 0, so a 50 can only come from
    // the member.
    EXPECT_NE(NodeText(Item("ani5")->GetNode()).find(" duration=\"50\""),
              std::string::npos);
    // A member's edit is recorded as a change of the composite's element, since its items are
    // rewritten as a whole.
    EXPECT_EQ(host.undo.GetAction(0), kUndoActionElementChange);

    // The composite-level pages edit the composite itself.
    EXPECT_EQ(writer.SetAnimationProperty("duration", "250", true), 1);
    EXPECT_EQ(host.undo.GetAction(1), kUndoActionPropertyChange);
    EXPECT_EQ(writer.RenameAnimation("member", false), 1);
    EXPECT_STREQ(members.property->GetName(), "member");
    // A member is no object of the form's lists; the composite is.
    EXPECT_TRUE(host.renamed.empty());
    EXPECT_EQ(writer.RenameAnimation("both", true), 1);
    // Looking the item up as both also shows that the form now finds the composite under its new
    // id.
    EXPECT_EQ(host.renamed, (std::vector<CTiObject*>{Item("both")}));
}

TEST_F(AnimationWriterFixture, AnEmptyTransitionListLeavesOneEmptyItemsElement)
{
    AnimationWriter writer(host);
    writer.SetItem(Item("ani4"));
    auto* transition = static_cast<Cy_TransitionAnimation*>(Item("ani4")->GetObject());
    // Deletes the first item until none is left, so no index has to follow the shrinking list.
    while (transition->GetItemCount() > 0)
        transition->DeleteItem(0);
    ASSERT_EQ(writer.WriteItems(), 1);
    EXPECT_EQ(NodeText(Item("ani4")->GetNode()), "<TransitionAnimation id=\"ani4\" duration=\"400\" targetcomp=\"nosuch\" "
                                                 "type=\"fade\"><TransitionPropItems id=\"items\"/></TransitionAnimation>");
}

TEST_F(AnimationWriterFixture, GlobalAnimationsRecordTheirOwnUndoAndTellTheEngines)
{
    // The tree item and the element below point into this document, so it has to outlive them.
    Cy_ObjectPtrT<Cy_XmlDoc> globals(new Cy_XmlDoc());
    ASSERT_TRUE(globals->LoadXML("<GlobalVariables><TransitionAnimation id=\"g1\" type=\"fade\"/></GlobalVariables>", -1));
    _xmlNode* element = xmlFirstElementChild(globals->GetRootNode());
    lumide::project::CQDFilterTreeModel& tree = model->GetTree();
    // The global variables type of this folder is what sets the item apart from a form's, and the
    // writer must report kOwnerGlobals for it.
    HTREEITEM folder = tree.InsertItem("globals", QD_ITEM_GLOBALVARS, globals->GetRootNode(), 0, TVI_ROOT);
    auto* item = static_cast<CTiObject*>(tree.GetItemData(tree.InsertItem("g1", 0, element, 0, folder)));
    ASSERT_NE(item, nullptr);
    Cy_ObjectPtrT<Cy_TransitionAnimation> animation(new Cy_TransitionAnimation);
    animation->SetName("g1");
    animation->OnCreated();
    // Ties the engine's animation to the tree item; the writer reads the items from this object
    // and writes them to the element.
    item->SetObject(animation.Get(), 0);

    AnimationWriter writer(host);
    writer.SetItem(item);
    ASSERT_EQ(writer.GetOwnerKind(), kOwnerGlobals);
    ASSERT_EQ(writer.WriteItems(), 1);
    EXPECT_EQ(NodeText(element), "<TransitionAnimation id=\"g1\" type=\"fade\"><TransitionPropItems id=\"items\"/></TransitionAnimation>");
    ASSERT_EQ(host.undo.Count(), 1);
    // Area 9 and action 4 mark a global edit, where the same write in a form gives 1 and 24. The
    // id is the bare g1, with no form name before it.
    EXPECT_EQ(host.undo.GetArea(0), 9);
    EXPECT_EQ(host.undo.GetAction(0), 4);
    EXPECT_EQ(host.undo.GetSequence(0), 0);
    EXPECT_STREQ(host.undo.GetIDList(0).GetString(), "g1");

    EXPECT_EQ(writer.RenameAnimation("g2", false), 1);
    ASSERT_EQ(host.updates.size(), 1u);
    // The host gets the element's name with the old and the new id, so it can find the global by
    // the id it still knows.
    EXPECT_EQ(host.updates[0], std::make_tuple(std::string("TransitionAnimation"), std::string("g1"), std::string("g2")));
    // The name is held in three places, the engine object, the tree item and the element's id, and
    // a rename must change them together.
    EXPECT_STREQ(animation->GetName(), "g2");
    EXPECT_STREQ(item->GetName(), "g2");
    // The 28 characters are the start of the element up to the closing quote of its id.
    EXPECT_EQ(NodeText(element).substr(0, 28), "<TransitionAnimation id=\"g2\"");
    // An empty name is refused with 0.
    EXPECT_EQ(writer.RenameAnimation("", false), 0);
    // A global rename is reported through UpdateGlobalItem alone; FormObjectRenamed is for objects
    // of a form.
    EXPECT_TRUE(host.renamed.empty());
}

}  // namespace AnimationWriterTest
