// The preview's frame objects: their rows (order, look, which frame has
// which), the values made on first read and not made for a peeking read,
// clearing by a null value, and the effect trigger given as an object.
#include "lumide/controls/designobjects/FrameObjects.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace frame_objects_test {

using lumide::designobjects::kPeekHeldTag;

// The part of a row that has to be listed for each property. The texts are copied into strings so
// that rows compare by content, not by pointer.
struct RowLook {
    std::string name;
    int32_t editType;
    int32_t designFlag;
    std::string defaultText;
};

// The caller gives the count because the visual object's rows follow the frame's own in the same
// map. It must not exceed the map's size, as each row is used without a null check.
std::vector<RowLook> OwnRows(const Cy_Object& object, int count)
{
    std::vector<RowLook> rows;
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = object.GetObjPropInfo(i);
        rows.push_back({row->item.name, row->info.typeCode, row->info.designFlag, row->info.defaultText});
        // The name row stands apart, with flags 0 and category 8, while the other own rows have
        // flags 8 and category 5. Checking that here keeps both numbers out of the tables.
        const bool isName = rows.back().name == "name";
        EXPECT_EQ(row->info.flags, isName ? 0u : 8u) << rows.back().name;
        EXPECT_EQ(row->info.category, isName ? 8 : 5) << rows.back().name;
        EXPECT_EQ(row->info.propertyId, 0) << rows.back().name;
    }
    return rows;
}

bool operator==(const RowLook& a, const RowLook& b)
{
    return a.name == b.name && a.editType == b.editType && a.designFlag == b.designFlag &&
           a.defaultText == b.defaultText;
}

// Lets a failed list comparison print readable rows, such as "opacity/100/1/100".
std::ostream& operator<<(std::ostream& os, const RowLook& r)
{
    return os << r.name << "/" << r.editType << "/" << r.designFlag << "/" << r.defaultText;
}

// Returns the object behind a property, or null if the getter answered with anything else. Callers
// use the pointer after the local variant is gone, so they depend on the frame still holding the
// value.
Cy_Object* Read(Cy_Object& object, const char* name, uint8_t tag = CY_VT_EMPTY)
{
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    EXPECT_NE(row, nullptr) << name;
    if (!row)
        return nullptr;
    // The variant carries something in as well as out: its tag tells the getter what kind of read
    // this is, and the getter then puts its answer in the same place.
    Cy_Variant out;
    // The tag is the value's first byte; a peeking read arrives tagged so.
    std::memcpy(static_cast<void*>(&out), &tag, 1);
    EXPECT_EQ((object.*row->info.getter.byValue)(out), 0);
    return out.GetTag() == CY_VT_OBJECT ? out.GetObjectRaw() : nullptr;
}

// Takes a variant instead of text, so the tests can also write a null, an object or a reference.
void Write(Cy_Object& object, const char* name, const Cy_Variant& value)
{
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ((object.*row->info.setter.byValue)(value), 0);
}

// The run of rows both frames have in the same order. The main frame puts it right after name, the
// child frame after name and align.
const std::vector<RowLook> kShared = {
    {"background", 100, 1, ""}, {"border", 100, 1, ""},     {"bordertype", 100, 0, ""},
    {"color", 9, 1, ""},        {"font", 8, 1, ""},         {"gradation", 100, 1, ""},
};

TEST(QdFrameObjects, RowsStandInTheirOrderWithTheirLook)
{
    CQdMainFrameObject main;
    CQdChildFrameObject child;
    // One name row, the six shared rows and six more give the 13 own rows read below. The child
    // frame has align as well, which makes 14.
    std::vector<RowLook> mainRows = {{"name", 1, 1, "0"}};
    mainRows.insert(mainRows.end(), kShared.begin(), kShared.end());
    mainRows.insert(mainRows.end(), {{"menubarheight", 0, 1, ""}, {"opacity", 100, 1, "100"},
                                     {"openstatuseffect", 111, 1, ""}, {"padding", 100, 0, ""},
                                     {"statusbarheight", 0, 1, ""}, {"titlebarheight", 0, 1, ""}});
    std::vector<RowLook> childRows = {{"name", 1, 1, "0"}, {"align", 100, 1, ""}};
    childRows.insert(childRows.end(), kShared.begin(), kShared.end());
    childRows.insert(childRows.end(), {{"margin", 100, 0, ""}, {"opacity", 100, 1, "100"},
                                       {"openstatuseffect", 111, 1, ""}, {"padding", 100, 0, ""},
                                       {"statusbarheight", 0, 1, ""}, {"titlebarheight", 0, 1, ""}});
    EXPECT_EQ(OwnRows(main, 13), mainRows);
    EXPECT_EQ(OwnRows(child, 14), childRows);

    EXPECT_NE(main.FindObjPropInfo("menubarheight"), nullptr);
    // The search covers the visual object's rows too, so a null here means the property isn't
    // inherited either.
    EXPECT_EQ(child.FindObjPropInfo("menubarheight"), nullptr);
    for (const char* only : {"align", "margin"}) {
        EXPECT_EQ(main.FindObjPropInfo(only), nullptr) << only;
        EXPECT_NE(child.FindObjPropInfo(only), nullptr) << only;
    }
    // The visual object's rows follow.
    EXPECT_GE(main.GetObjPropMapCount(), 13);
    EXPECT_STREQ(main.GetTypeName(), "QdMainFrameObject");
    EXPECT_STREQ(child.GetTypeName(), "QdChildFrameObject");
    EXPECT_TRUE(main.IsInstanceOf("QdMainFrameObject"));
    EXPECT_TRUE(child.IsInstanceOf(Cy_VisualObject::_TypeCode()));
    EXPECT_FALSE(main.IsInstanceOf("QdChildFrameObject"));
}

TEST(QdFrameObjects, NameRowReadsAndWritesTheName)
{
    CQdChildFrameObject child;
    // A write by row shows in GetName, and the SetName after it shows in a read by row, so the two
    // share one value.
    Write(child, "name", Cy_Variant(Cy_XString("ChildFrame0")));
    EXPECT_STREQ(child.GetName(), "ChildFrame0");
    child.SetName("other");
    Cy_Variant out;
    EXPECT_EQ((child.*child.FindObjPropInfo("name")->info.getter.byValue)(out), 0);
    EXPECT_EQ(std::string(out.ToString().GetString()), "other");
}

// The order of steps matters: the peeking read has to come first, while nothing has yet made the
// background value.
template <class Frame>
void ValuesAreMadeOnDemand()
{
    Frame frame;
    // A peeking read of a fresh holder makes nothing and answers null.
    EXPECT_EQ(Read(frame, "background", kPeekHeldTag), nullptr);
    Cy_Object* background = Read(frame, "background");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsInstanceOf(Cy_BackGround::_TypeCode()));
    // A value made just because it was read must still count as default.
    EXPECT_EQ(static_cast<Cy_PropertyValue_Interface*>(background)->ChkDefault(), 1);
    // Made once: the next reads, peeking or not, see the same value.
    EXPECT_EQ(Read(frame, "background"), background);
    // A peeking read answers null only while the holder is empty; now it must find the value made
    // above.
    EXPECT_EQ(Read(frame, "background", kPeekHeldTag), background);

    Write(frame, "opacity", Cy_Variant(Cy_XString("50")));
    // Peeking makes nothing, so a value found here must come from the write and not from this
    // read.
    Cy_Object* opacity = Read(frame, "opacity", kPeekHeldTag);
    ASSERT_NE(opacity, nullptr);
    Cy_XString text;
    (void)static_cast<Cy_PropertyValue_Interface*>(opacity)->Save(text, Cy_XString(""));
    EXPECT_EQ(std::string(text.GetString()), "50");
    // A null variant empties the holder. The peeking read after it proves that, since an ordinary
    // read would make a new value and hide the result.
    Cy_Variant null;
    null.SetNULL();
    Write(frame, "opacity", null);
    EXPECT_EQ(Read(frame, "opacity", kPeekHeldTag), nullptr);
    Cy_Object* fresh = Read(frame, "opacity");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsInstanceOf(Cy_Scalar::_TypeCode()));
    // The new value starts at its default, so the 50 written earlier must not come back.
    EXPECT_EQ(static_cast<Cy_PropertyValue_Interface*>(fresh)->ChkDefault(), 1);
}

TEST(QdFrameObjects, ValuesAreMadeOnDemandOnBothFrames)
{
    ValuesAreMadeOnDemand<CQdMainFrameObject>();
    ValuesAreMadeOnDemand<CQdChildFrameObject>();
}

TEST(QdFrameObjects, AnEffectGivenAsAnObjectIsShared)
{
    // Held by the test across both passes, so its address stays valid for the comparison at the
    // end.
    Cy_ObjectPtr animation(new Cy_Animation);
    // The object is given once directly and once through a reference to the variant holding it;
    // the setter has to follow the reference to the same animation.
    for (bool byReference : {false, true}) {
        CQdMainFrameObject frame;
        Cy_Variant object;
        object.SetObject(animation.Get(), 0);
        Cy_Variant reference;
        reference.SetReference(&object);
        Write(frame, "openstatuseffect", byReference ? reference : object);
        // Read by peeking, so the trigger must have been made by the write, which was given an
        // animation and not a trigger.
        auto* trigger = static_cast<Cy_EffectTrigger*>(Read(frame, "openstatuseffect", kPeekHeldTag));
        ASSERT_NE(trigger, nullptr) << byReference;
        EXPECT_TRUE(trigger->IsInstanceOf(Cy_EffectTrigger::_TypeCode()));
        // Compares addresses: the trigger has to hold the very animation it was given, not a copy.
        EXPECT_EQ(static_cast<Cy_Object*>(trigger->GetAnimation()), animation.Get()) << byReference;
    }
}

} // namespace frame_objects_test
