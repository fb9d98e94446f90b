// The change, focus, text, size and animation event infos and the
// content-item base: registration, member rows and enumeration, the texts
// character infos read and write in the component's record, the
// components a focus record names, and what an animation reports as its
// component.
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ShowEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "tests/PlatformLib/Component/EventInfo/Cy_EventInfoTestUtil.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cy_info_test;

namespace {

using Names = std::vector<std::string>;

}  // namespace

// ExpectRegistered does the checking: for each row it creates an instance through the class
// object, tests its bases, then looks the script name up in the platform class table and in a
// newly built registry. A class without a row here is not covered by this test.
TEST(Cy_ChangeEventInfo, ClassesAreNamedRegisteredAndKnowTheirBases)
{
    // These bases are given as literal type names. The character rows use C, so those infos have
    // to answer to both levels, CharMsgEventInfo and WinMsgEventInfo, and not just to the nearer
    // one.
    const std::vector<const char*> W = {"WinMsgEventInfo"};
    const std::vector<const char*> C = {"CharMsgEventInfo", "WinMsgEventInfo"};
    // The three class objects are held in variables because each serves twice, as a row of its own
    // and as a base in the rows of the classes built on it. The helper asks a base for
    // GetClassName when it runs the check, since registration changes that name.
    Cy_ClassObjectBase* change = Cy_ChangeEventInfo::GetClassObject();
    Cy_ClassObjectBase* item = Cy_ItemChangeEventInfo::GetClassObject();
    Cy_ClassObjectBase* animation = Cy_AnimationEventInfo::GetClassObject();
    // The step row names item as well as change, so its instance test has to climb two levels.
    // Rows that end without a literal list are tested just for their own name, their listed bases
    // and Cy_EventInfo.
    ExpectRegistered({
        {"SetFocusEventInfo", "Cy_SetFocusEventInfo", Cy_SetFocusEventInfo::GetClassObject(), 0x11, 1, {}, W},
        {"KillFocusEventInfo", "Cy_KillFocusEventInfo", Cy_KillFocusEventInfo::GetClassObject(), 0x11, 1, {}, W},
        {"ShowEventInfo", "Cy_ShowEventInfo", Cy_ShowEventInfo::GetClassObject(), 0x11, 1, {}, W},
        {"SizeEventInfo", "Cy_SizeEventInfo", Cy_SizeEventInfo::GetClassObject(), 0x11, 1, {}, W},
        {"MoveEventInfo", "Cy_MoveEventInfo", Cy_MoveEventInfo::GetClassObject(), 0x11, 1, {}, W},
        {"CharEventInfo", "Cy_CharEventInfo", Cy_CharEventInfo::GetClassObject(), 0, 0, {}, C},
        {"CanCharEventInfo", "Cy_CanCharEventInfo", Cy_CanCharEventInfo::GetClassObject(), 0, 0, {}, C},
        {"TextChangeEventInfo", "Cy_TextChangeEventInfo", Cy_TextChangeEventInfo::GetClassObject(), 0x11, 0, {}, C},
        {"TextChangedEventInfo", "Cy_TextChangedEventInfo", Cy_TextChangedEventInfo::GetClassObject(), 0x11, 0, {},
         C},
        {"ChangeEventInfo", "Cy_ChangeEventInfo", change, 0x11, 1, {}},
        {"ItemChangeEventInfo", "Cy_ItemChangeEventInfo", item, 0x11, 1, {change}},
        {"StepChangeEventInfo", "Cy_StepChangeEventInfo", Cy_StepChangeEventInfo::GetClassObject(), 0, 1,
         {item, change}},
        {"CheckBoxChangeEventInfo", "Cy_CheckBoxChangeEventInfo", Cy_CheckBoxChangeEventInfo::GetClassObject(), 0,
         1, {change}},
        {"AnimationEventInfo", "Cy_AnimationEventInfo", animation, 0, 1, {}},
        {"AnimationRepeatEventInfo", "Cy_AnimationRepeatEventInfo", Cy_AnimationRepeatEventInfo::GetClassObject(), 0,
         1, {animation}},
    });
}

// One record stands behind four infos in turn, so a write through one info shows up when another
// one reads. The record is declared before them and therefore outlives them, which matters because
// they are given its address.
TEST(Cy_ChangeEventInfo, CharacterTextsAreTheComponentsRecord)
{
    Cy_CharObject record;
    record.chartext = Cy_XString("b");
    record.pretext = Cy_XString("a");
    record.posttext = Cy_XString("ab");
    record.preimetext = Cy_XString("k");
    record.postimetext = Cy_XString("ka");
    // The first argument is null for the infos in this test, so the texts can come from nowhere
    // but the record passed second.
    Cy_ObjectPtrT<Cy_CharEventInfo> info(new Cy_CharEventInfo(nullptr, &record));
    EXPECT_EQ(Text(Read(info.Get(), "chartext")), "b");
    EXPECT_EQ(Text(Read(info.Get(), "pretext")), "a");
    EXPECT_EQ(Text(Read(info.Get(), "posttext")), "ab");

    // A handler's write lands in the record; a number is written as text.
    EXPECT_EQ(info->SetProperty(Cy_XString("chartext"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(std::string(record.chartext.GetString()), "7");
    // The same text again keeps the record's text as it is.
    const char* kept = record.chartext.GetString();
    EXPECT_EQ(info->SetProperty(Cy_XString("chartext"), Cy_Variant(Cy_XString("7"))), 0);
    // Both sides are const char pointers, so EXPECT_EQ compares addresses and not characters. It
    // passes when writing "7" over "7" leaves the string buffer in place, which a comparison of
    // the text alone could not show.
    EXPECT_EQ(record.chartext.GetString(), kept);

    // Read-only: the texts around the entry, and all of a can-change info's.
    Cy_ObjectPtrT<Cy_CanCharEventInfo> can(new Cy_CanCharEventInfo(nullptr, &record));
    // The can-change info reads "7" and not the "b" the record began with, because the first
    // info's write went into the shared record.
    EXPECT_EQ(Text(Read(can.Get(), "chartext")), "7");
    // The first entry spells out its pair type because the element type of the list is deduced
    // from it; the braced entries after it convert to that type. Cy_Object pointers let two info
    // classes share one loop.
    for (const auto& [object, name] : {std::pair<Cy_Object*, const char*>{info.Get(), "pretext"},
                                       {info.Get(), "posttext"},
                                       {can.Get(), "chartext"},
                                       {can.Get(), "pretext"}}) {
        // The write goes straight to the member row through InvokeSetProperty, so the refusal is
        // seen as its exact code. The row has to be asserted first, as the next step dereferences
        // it.
        _MAP_OBJPROP_INFO* row = object->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(object->InvokeSetProperty(&row->info, Cy_Variant(Cy_XString("x"))), CY_E_READONLY_PROPERTY)
            << object->GetTypeName() << "." << name;
    }
    // A refused write must also leave the record alone: the text is still "a" and not the "x" that
    // was offered.
    EXPECT_EQ(std::string(record.pretext.GetString()), "a");

    Cy_ObjectPtrT<Cy_TextChangeEventInfo> change(new Cy_TextChangeEventInfo(nullptr, &record));
    EXPECT_EQ(Text(Read(change.Get(), "preimetext")), "k");
    // Writing postimetext changes that one field. The posttext read just after is still "ab", so
    // the info does not work out one text from the other.
    EXPECT_EQ(change->SetProperty(Cy_XString("postimetext"), Cy_Variant(Cy_XString("kan"))), 0);
    EXPECT_EQ(std::string(record.postimetext.GetString()), "kan");
    EXPECT_EQ(Text(Read(change.Get(), "posttext")), "ab");
    Cy_ObjectPtrT<Cy_TextChangedEventInfo> changed(new Cy_TextChangedEventInfo(nullptr, &record));
    // The list starts with the info's own two texts and goes on with the three members of the
    // event info base. The entered text and the two ime texts are not among the names, unlike the
    // members read from the change info before.
    EXPECT_EQ(Listed(changed.Get()), (Names{"posttext", "pretext", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(Text(Read(changed.Get(), "pretext")), "a");

    // Made by script: every text read and write fails.
    for (Cy_ObjectPtr scriptMade : {Cy_ObjectPtr(Make<Cy_CanCharEventInfo>().Get()),
                                    Cy_ObjectPtr(Make<Cy_TextChangeEventInfo>().Get()),
                                    Cy_ObjectPtr(Make<Cy_TextChangedEventInfo>().Get())}) {
        // Declared inside the loop so that each class starts with an empty variant and nothing is
        // carried over from the previous read.
        Cy_Variant value;
        EXPECT_EQ(scriptMade->GetProperty(Cy_XString("pretext"), value), -1) << scriptMade->GetTypeName();
    }
    // The chartext member of this class has a setter, so the -1 comes from having no record to
    // write to and is a different answer from CY_E_READONLY_PROPERTY.
    EXPECT_EQ(Make<Cy_TextChangeEventInfo>()->SetProperty(Cy_XString("chartext"), Cy_Variant(Cy_XString("x"))), -1);
}

// The set-focus info names the old side of the record and the kill-focus info the new side, so one
// record can feed both. Each side has a component and a reference component, and GetRefComponent
// gives the latter to C++ callers.
TEST(Cy_ChangeEventInfo, FocusInfosNameTheComponentsOfTheRecordsCanvases)
{
    // An edit made by a combo (its reference canvas is the combo's), and a
    // plain component elsewhere.
    Cy_ObjectPtrT<Cy_TestComponent> combo(new Cy_TestComponent);
    Cy_ObjectPtrT<Cy_TestComponent> edit(new Cy_TestComponent);
    Cy_ObjectPtrT<Cy_TestComponent> other(new Cy_TestComponent);
    Cy_ObjectPtrT<Cy_ContainerCanvas> comboCanvas(new Cy_ContainerCanvas);
    Cy_ObjectPtrT<Cy_ContainerCanvas> otherCanvas(new Cy_ContainerCanvas);
    comboCanvas->Create(combo, nullptr, nullptr, Cy_Rect(0, 0, 100, 20), 0, 0);
    otherCanvas->Create(other, nullptr, nullptr, Cy_Rect(0, 40, 100, 60), 0, 0);
    // Passing the combo's canvas and the combo itself ties the edit's canvas to its maker. That is
    // why a record whose oldFocus is the edit's canvas is expected to name the combo below.
    EXPECT_EQ(edit->CreateCanvas(nullptr, comboCanvas, combo, Cy_Rect(0, 0, 80, 20), 0, 0), 0);

    CY_WINMSG_FOCUS_ARG record;
    // The size tells which form the record has. The full size is set here so that the infos may
    // use the focus fields; the plain header near the end of the test stands for the shorter form.
    record.size = sizeof record;
    record.code = CYWM_SETFOCUS;
    record.oldFocus = edit->GetComponentCanvas();
    record.oldBoundary = comboCanvas;
    record.focusRequest = otherCanvas;
    record.newBoundary = otherCanvas;
    // Both infos keep pointing at this record, so the changes made to it further down are seen
    // without creating new infos.
    Cy_ObjectPtrT<Cy_SetFocusEventInfo> set(new Cy_SetFocusEventInfo(&record));
    Cy_ObjectPtrT<Cy_KillFocusEventInfo> kill(new Cy_KillFocusEventInfo(&record));
    // A canvas answers the component it stands for: the edit's is the combo.
    EXPECT_EQ(Read(set.Get(), "oldcomponent").ToObject(), combo.Get());
    EXPECT_EQ(Read(set.Get(), "oldreferencecomponent").ToObject(), combo.Get());
    EXPECT_EQ(set->GetRefComponent(), combo.Get());
    EXPECT_EQ(Read(kill.Get(), "newcomponent").ToObject(), other.Get());
    EXPECT_EQ(Read(kill.Get(), "newreferencecomponent").ToObject(), other.Get());
    EXPECT_EQ(kill->GetRefComponent(), other.Get());

    // One field of each side is cleared. The set info loses its oldcomponent and the kill info its
    // reference component, which shows that the answers are looked up at each call and not stored
    // when the info is made.
    record.oldFocus = nullptr;
    record.newBoundary = nullptr;
    EXPECT_TRUE(Read(set.Get(), "oldcomponent").IsEmpty());
    EXPECT_EQ(kill->GetRefComponent(), nullptr);
    // No record, or a record of a shorter form: nothing to name.
    CY_WINDOW_MESSAGE_ARGUMENT header;
    // A plain header ends before the focus fields. An info that read oldBoundary from it would
    // read beyond the object, so the expected answer is an empty value from a read that still
    // succeeds.
    set->SetMessageArgument(&header);
    EXPECT_TRUE(Read(set.Get(), "oldreferencecomponent").IsEmpty());
    EXPECT_TRUE(Read(Make<Cy_KillFocusEventInfo>().Get(), "newcomponent").IsEmpty());

    // AttachObject(nullptr) undoes the links between canvases and components that CreateCanvas and
    // Create set up, while the local pointers still hold both sides.
    edit->GetComponentCanvas()->AttachObject(nullptr);
    comboCanvas->AttachObject(nullptr);
    otherCanvas->AttachObject(nullptr);
}

TEST(Cy_ChangeEventInfo, ShowSizeAndMoveValues)
{
    CY_WINDOW_MESSAGE_ARGUMENT record;
    Cy_ObjectPtrT<Cy_ShowEventInfo> show(new Cy_ShowEventInfo(&record));
    // The message word counts as shown whenever it is not zero: 5 gives 1, just as 1 does. The tag
    // check makes sure scripts get a boolean and not the raw word.
    for (const auto& [word, shown] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{5, 1}}) {
        record.lParam = word;
        const Cy_Variant value = Read(show.Get(), "show");
        EXPECT_EQ(value.GetTag(), CY_VT_BOOLEAN);
        EXPECT_EQ(value.ToBoolean(), shown) << word;
    }
    EXPECT_TRUE(Read(Make<Cy_ShowEventInfo>().Get(), "show").IsEmpty());

    auto size = Make<Cy_SizeEventInfo>();
    const std::pair<int32_t, const char*> orientations[] = {
        {0, "resize"}, {1, "portrait"}, {2, "landscape"}, {3, nullptr}, {-1, nullptr}};
    // The same info is used for the whole table, so code 3, which follows "landscape", also proves
    // that an unknown code does not leave the earlier name behind. Codes beyond either end, 3 and
    // -1, give an empty value.
    for (const auto& [code, name] : orientations) {
        size->SetOrientation(code);
        const Cy_Variant value = Read(size.Get(), "orientation");
        if (name) {
            EXPECT_EQ(Text(value), name);
        } else {
            EXPECT_TRUE(value.IsEmpty()) << code;
        }
    }
    // As with the shown word, a nonzero setting of 2 reads back as 1.
    size->SetReverse(2);
    EXPECT_EQ(Read(size.Get(), "reverse").ToBoolean(), 1);

    auto move = Make<Cy_MoveEventInfo>();
    // A negative x has to survive, since a position can lie left of or above the origin.
    move->SetPosition(-4, 12);
    EXPECT_EQ(Read(move.Get(), "x").ToInt32(), -4);
    EXPECT_EQ(Read(move.Get(), "y").ToInt32(), 12);
}

TEST(Cy_ChangeEventInfo, ChangeInfosAndTheirOwnPairs)
{
    auto step = Make<Cy_StepChangeEventInfo>();
    // The step info carries two pairs, and preindex and postindex exist for both. Its own pair
    // wins: with 1, 2 and 3, 4 stored, the reads give 3 and 4, while the item info below reads its
    // 2.
    step->SetIndexes(1, 2);  // the item pair
    step->SetSteps(3, 4);
    EXPECT_EQ(Read(step.Get(), "preindex").ToInt32(), 3);
    EXPECT_EQ(Read(step.Get(), "postindex").ToInt32(), 4);
    auto item = Make<Cy_ItemChangeEventInfo>();
    item->SetIndexes(1, 2);
    EXPECT_EQ(Read(item.Get(), "postindex").ToInt32(), 2);

    auto check = Make<Cy_CheckBoxChangeEventInfo>();
    // The base pair gets texts and the check pair gets numbers, so reading 0 and 1 proves which
    // pair the check box info answers from.
    check->SetValues(Cy_Variant(Cy_XString("old")), Cy_Variant(Cy_XString("new")));
    check->SetCheckValues(Cy_Variant(int32_t(0)), Cy_Variant(int32_t(1)));
    check->SetTexts(Cy_XString("off"), Cy_XString("on"));
    EXPECT_EQ(Read(check.Get(), "postvalue").ToInt32(), 1);
    EXPECT_EQ(Read(check.Get(), "prevalue").ToInt32(), 0);
    // The texts are hidden from enumeration yet readable.
    EXPECT_EQ(Listed(check.Get()), (Names{"postvalue", "prevalue", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(Text(Read(check.Get(), "posttext")), "on");
    EXPECT_EQ(Text(Read(check.Get(), "pretext")), "off");

    auto change = Make<Cy_ChangeEventInfo>();
    // The general change info lists its texts as well as its values, each name once. This is the
    // counterpart of the check box list above, where the two texts are left out.
    EXPECT_EQ(Listed(change.Get()), (Names{"posttext", "pretext", "postvalue", "prevalue", "eventid", "fromobject",
                                           "fromreferenceobject"}));
    EXPECT_TRUE(Read(change.Get(), "prevalue").IsEmpty());
    _MAP_OBJPROP_INFO* row = change->FindObjPropInfo("postvalue");
    EXPECT_EQ(change->InvokeSetProperty(&row->info, Cy_Variant(int32_t(1))), CY_E_READONLY_PROPERTY);
    // The row is looked up on the check box info, where posttext carries the flag word 0x80; the
    // listing and reading above show how a member with that word behaves.
    const _MAP_OBJPROP_INFO* hidden = check->FindObjPropInfo("posttext");
    EXPECT_EQ(hidden->info.flags, 0x80u);
    EXPECT_EQ(hidden->info.designFlag, 0);
}

TEST(Cy_ChangeEventInfo, AnimationInfosNameTheAnimatedComponent)
{
    Cy_ObjectPtrT<Cy_TestComponent> component(new Cy_TestComponent);
    Cy_ObjectPtr plain(new Cy_Object);
    Cy_ObjectPtrT<Cy_AnimationEventInfo> onComponent(new Cy_AnimationEventInfo(component, CY_ANIMATION_PROPERTY));
    // A target that is no component is accepted by the constructor but read back as null. The
    // value is null rather than empty, which is also the answer of an info with no target.
    Cy_ObjectPtrT<Cy_AnimationEventInfo> onPlain(new Cy_AnimationEventInfo(plain, CY_ANIMATION_PROPERTY));
    EXPECT_EQ(Read(onComponent.Get(), "targetcomp").ToObject(), component.Get());
    EXPECT_TRUE(Read(onPlain.Get(), "targetcomp").IsNull());
    EXPECT_TRUE(Read(Make<Cy_AnimationEventInfo>().Get(), "targetcomp").IsNull());

    Cy_ObjectPtrT<Cy_AnimationRepeatEventInfo> repeat(new Cy_AnimationRepeatEventInfo(component, 3));
    EXPECT_EQ(Read(repeat.Get(), "repeatcount").ToInt32(), 3);
    EXPECT_EQ(Listed(repeat.Get()),
              (Names{"repeatcount", "targetcomp", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(Read(Make<Cy_AnimationRepeatEventInfo>().Get(), "repeatcount").ToInt32(), 0);
    // Asking the repeat info for targetcomp also checks that the lookup reaches the row of its
    // base class. Neither row has a setter, so both refuse the write by code.
    for (const char* name : {"targetcomp", "repeatcount"}) {
        _MAP_OBJPROP_INFO* row = repeat->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.designFlag, 0) << name;
        EXPECT_STREQ(row->info.defaultText, "0") << name;
        EXPECT_EQ(repeat->InvokeSetProperty(&row->info, Cy_Variant(int32_t(1))), CY_E_READONLY_PROPERTY) << name;
    }
}

TEST(Cy_ChangeEventInfo, ContentItemsKeepTheirNameAsText)
{
    Cy_ObjectPtrT<Cy_ContentsItem_Interface> item(new Cy_ContentsItem_Interface);
    EXPECT_STREQ(item->GetTypeName(), "ContentsItem_Interface");
    EXPECT_EQ(item->IsInstanceOf("ContentsItem_Interface"), 1);
    EXPECT_EQ(item->IsInstanceOf(Cy_EventInfo::_TypeCode()), 0);
    // The number 12 is accepted and turned into text on the way in, so the later read has the
    // string tag and gives "12". Script code can rely on name being a string whatever was
    // assigned.
    EXPECT_EQ(item->SetProperty(Cy_XString("name"), Cy_Variant(int32_t(12))), 0);
    const Cy_Variant name = Read(item.Get(), "name");
    EXPECT_EQ(name.GetTag(), CY_VT_STRING);
    EXPECT_EQ(Text(name), "12");
    const _MAP_OBJPROP_INFO* row = item->FindObjPropInfo("name");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->info.typeCode, 6);
    EXPECT_EQ(row->info.flags, 0x20u);
}

TEST(Cy_ChangeEventInfo, MemberRowsCarryTheirWords)
{
    // One expected member row. The field wordBeforeFlags is compared with designFlag, and writable
    // with the presence of a setter.
    struct Row {
        Cy_ClassObjectBase* classObject;
        const char* name;
        int32_t typeCode;
        const char* defaultText;
        int32_t wordBeforeFlags;
        bool writable;
    };
    const Row rows[] = {
        {Cy_SetFocusEventInfo::GetClassObject(), "oldcomponent", 0, "0", 1, false},
        {Cy_KillFocusEventInfo::GetClassObject(), "newreferencecomponent", 0, "0", 1, false},
        {Cy_ShowEventInfo::GetClassObject(), "show", 2, "0", 0, false},
        {Cy_SizeEventInfo::GetClassObject(), "cx", 0, "0", 1, false},
        {Cy_SizeEventInfo::GetClassObject(), "orientation", 1, "resize", 1, false},
        {Cy_SizeEventInfo::GetClassObject(), "reverse", 2, "false", 0, false},
        {Cy_MoveEventInfo::GetClassObject(), "y", 0, "0", 1, false},
        {Cy_CharEventInfo::GetClassObject(), "chartext", 1, "", 1, true},
        {Cy_CanCharEventInfo::GetClassObject(), "posttext", 1, "", 0, false},
        {Cy_TextChangeEventInfo::GetClassObject(), "chartext", 1, "", 1, true},
        {Cy_TextChangeEventInfo::GetClassObject(), "postimetext", 1, "", 1, true},
        {Cy_TextChangeEventInfo::GetClassObject(), "preimetext", 1, "", 1, false},
        {Cy_ItemChangeEventInfo::GetClassObject(), "preindex", 0, "0", 1, false},
        {Cy_StepChangeEventInfo::GetClassObject(), "postindex", 0, "0", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An instance made without any record is enough, because just the description of the
        // member is examined and its value is not read.
        Cy_ObjectPtr info(row.classObject->CreateInstanceObject());
        const _MAP_OBJPROP_INFO* found = info->FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->info.typeCode, row.typeCode);
        EXPECT_STREQ(found->info.defaultText, row.defaultText);
        // The columns not kept in the table are the same for these rows: no help text, id 0, flags
        // 0 and category 8. A member that differs in one of them cannot simply be added to the
        // list.
        EXPECT_STREQ(found->info.helpText, "");
        EXPECT_EQ(found->info.propertyId, 0);
        EXPECT_EQ(found->info.designFlag, row.wordBeforeFlags);
        EXPECT_EQ(found->info.flags, 0u);
        EXPECT_EQ(found->info.category, 8);
        EXPECT_EQ(CyHasSetter(&found->info), row.writable);
    }
    // None of these infos has script methods of its own.
    EXPECT_EQ(Make<Cy_SizeEventInfo>()->FindObjMethodInfo("stopPropagation"), nullptr);
    EXPECT_EQ(Make<Cy_ChangeEventInfo>()->FindObjMethodInfo("preventDefault"), nullptr);
}
