// Rows that name their work: reads and writes through members and free
// functions with leading arguments, the codes they answer, rows without a
// setter, the enumeration order of a table, and the status and pseudo maps.

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

// The object under test. It gives each kind of row something to bind to: an indexed member pair,
// plain members, fields reached directly or through free helpers, an event, and a reader with a
// fixed text. The default values of its fields are the results the read test expects, so changing
// one means changing that table too.
class Dial : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    // The map operations a visual object overrides.
    int GetObjStatusMapCount() const;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const;
    int GetObjPseudoMapCount() const;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const;

    int32_t marks[3] = {10, 20, 30};
    // The struct has no name, so the table reaches its field type through decltype(Dial::point).
    struct {
        int32_t x = 4;
        int32_t y = 8;
    } point;
    Cy_XString caption;
    // Counts entries into LoadMark, refused values included, so zero proves that the writer was
    // not reached at all.
    int32_t writes = 0;
    Cy_ObjectPtrT<Cy_EventObject> onturn;

    // An indexed pair, the way several values share one piece of work.
    int32_t StoreMark(int index, Cy_Variant& out) const
    {
        // The index comes from the row, not from the caller: CyRead<&Dial::StoreMark, 1> makes
        // "second" read marks[1], which is 20.
        out.Set(marks[index]);
        return 0;
    }
    int32_t LoadMark(int index, const Cy_Variant& value)
    {
        ++writes;
        // The refusal comes before the store, so a negative value leaves the old mark in place.
        if (value.ToInt32() < 0)
            return CY_NOT_FOUND;
        marks[index] = value.ToInt32();
        return 0;
    }
    // A reader that returns its value, a writer that answers nothing.
    int32_t Total() const { return marks[0] + marks[1] + marks[2]; }
    // A void writer has no code to pass on; the write to "total" is expected to answer 0.
    void Reset(const Cy_Variant&) { marks[0] = marks[1] = marks[2] = 0; }
    // A reader that takes a text given in the table.
    int32_t Labelled(const char* label, Cy_Variant& out) const
    {
        out.Set(Cy_XString(label));
        return 0;
    }
    // Not declared const, as some natives are.
    int32_t Code(Cy_Variant& out)
    {
        // The value is set although the code is nonzero, so the read test can see that 7 and 5
        // both arrive.
        out.Set(7);
        return 5;
    }
};

// A helper over one field, shared by many rows of a class.
int32_t ReadText(const Cy_XString& field, Cy_Variant& out)
{
    out.Set(field);
    return 0;
}

// Answers 3 after storing the text, which shows that a nonzero code is passed on and does not undo
// the write.
int32_t WriteText(Cy_XString& field, const Cy_Variant& value)
{
    field = value.ToString();
    return 3;
}

// Helpers that do not take the value last.
int32_t ReadNumber(Cy_Variant& out, const int32_t& field)
{
    out.Set(field);
    return 0;
}

// The value stands in the middle here, so the row marks its slot with CyValue and supplies the
// field before it and the scale 10 after it.
int32_t WriteScaled(int32_t& field, const Cy_Variant& value, int32_t scale)
{
    field = value.ToInt32() * scale;
    return 0;
}

// The order is part of the contract: the enumeration test expects the rows as written, with ids
// running from 1 in step with the position. A new row therefore needs the next id and an entry in
// that test's name list.
constexpr _MAP_OBJPROP_INFO kDialRows[] = {
    CyPropRow<CyRead<&Dial::StoreMark, 1>, CyWrite<&Dial::LoadMark, 1>>("second", 1),
    CyPropRow<CyRead<&Dial::StoreMark, 0>>("first", 2),
    CyPropRow<CyRead<&Dial::Total>, CyWrite<&Dial::Reset>>("total", 3),
    CyPropRow<CyRead<&ReadText, &Dial::caption>, CyWrite<&WriteText, &Dial::caption>>("caption", 4),
    CyPropRow<CyRead<&Dial::Code>>("code", 5),
    CyReadOnly(CyPropRow<CyRead<&Dial::StoreMark, 2>, CyWrite<&Dial::LoadMark, 2>>("third", 6)),
    CyDescribed(CyPropRow<CyRead<&Dial::StoreMark, 2>>("designed", 7, 0, "Designed", "30"),
                {.level = 2, .typeCode = 21, .editor = "Enum"}),
    CyPropRow<CyRead<&ReadNumber, CyValue, CyField<&Dial::marks, 2>>,
              CyWrite<&WriteScaled, CyField<&Dial::marks, 2>, CyValue, 10>>("scaled", 8),
    CyPropRow<CyReadMember<CyField<&Dial::point, &decltype(Dial::point)::y>>,
              CyWriteMember<CyField<&Dial::point, &decltype(Dial::point)::y>>>("y", 9),
    CyPropRow<CyReadEvent<&Dial::onturn, "onturn">>("onturn", 10, CY_PROPFLAG_EVENT),
    CyPropRow<CyRead<&Dial::Labelled, CyName("north")>>("label", 11),
};

// The names stand out of alphabetical order and the empty entry comes last, so the sorted result
// the map test expects differs from this order.
_MAP_OBJSTATUS_INFO g_dialStatus[] = {
    {{CY_MAP_STATUS, "selected"}, 0x157c1, 14, 1, "select status"},
    {{CY_MAP_STATUS, "disabled"}, 0x157c1, 2, 1, "disable status"},
    {},
};

// The empty entry sits in the middle and is still counted. Taking it as an end mark would lose
// "focused" and give a count of 1 instead of 3.
_MAP_OBJPSEUDO_INFO g_dialPseudo[] = {
    {{CY_MAP_STATUS, "pushed"}, 0, 18, 0, ""},
    {},
    {{CY_MAP_STATUS, "focused"}, 0, 12, 0, ""},
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Dial, Cy_Object, kDialRows, {})
CY_IMPLEMENT_STATUS_MAP(Dial, g_dialStatus)
CY_IMPLEMENT_PSEUDO_MAP(Dial, g_dialPseudo)

namespace {

using DialPtr = Cy_ObjectPtrT<Dial>;

TEST(Cy_ScriptRows, ReadsAndWritesAnswerWhatTheNamedWorkAnswers)
{
    DialPtr dial(new Dial);
    dial->caption = "north";
    // A value of -1 marks a text row. Both such rows must give "north", "caption" from the field
    // set above and "label" from the literal in its table row.
    const struct {
        const char* name;
        int32_t readCode;
        int32_t value;  // or -1 for the caption
    } reads[] = {
        {"second", 0, 20}, {"first", 0, 10},  {"total", 0, 60}, {"caption", 0, -1},
        {"code", 5, 7},    {"scaled", 0, 30}, {"y", 0, 8},      {"label", 0, -1},
    };
    for (const auto& row : reads) {
        Cy_Variant out;
        // The value is checked even when the code is not 0: "code" answers 5 and still delivers 7.
        EXPECT_EQ(dial->GetProperty(Cy_XString(row.name), out), row.readCode) << row.name;
        if (row.value < 0)
            EXPECT_EQ(out.ToString(), Cy_XString("north"));
        else
            EXPECT_EQ(out.ToInt32(), row.value) << row.name;
    }

    EXPECT_EQ(dial->SetProperty(Cy_XString("second"), Cy_Variant(25)), 0);
    EXPECT_EQ(dial->marks[1], 25);
    // The writer's own refusal reaches the script unchanged.
    EXPECT_EQ(dial->SetProperty(Cy_XString("second"), Cy_Variant(-4)), CY_NOT_FOUND);
    EXPECT_EQ(dial->marks[1], 25);
    EXPECT_EQ(dial->SetProperty(Cy_XString("caption"), Cy_Variant(Cy_XString("south"))), 3);
    EXPECT_EQ(dial->caption, Cy_XString("south"));
    // Zeroing the marks also prepares the "scaled" check below. Without it marks[2] would already
    // hold 30, the same number that writing 3 times 10 produces, and the check could not fail.
    EXPECT_EQ(dial->SetProperty(Cy_XString("total"), Cy_Variant(1)), 0);
    EXPECT_EQ(dial->marks[0] + dial->marks[1] + dial->marks[2], 0);
    // The value in its slot, an element and a field of a member.
    EXPECT_EQ(dial->SetProperty(Cy_XString("scaled"), Cy_Variant(3)), 0);
    EXPECT_EQ(dial->marks[2], 30);
    // The text "12" is converted to the integer type of the field, and x keeping its 4 shows that
    // the neighbouring field is not touched.
    EXPECT_EQ(dial->SetProperty(Cy_XString("y"), Cy_Variant(Cy_XString("12"))), 0);
    EXPECT_EQ(dial->point.y, 12);
    EXPECT_EQ(dial->point.x, 4);
}

TEST(Cy_ScriptRows, RowsWithoutASetterRefuseWritesAndTouchNothing)
{
    DialPtr dial(new Dial);
    // Two ways of having no setter: "first", "code" and "designed" name no writer, while "third"
    // names LoadMark but is wrapped in CyReadOnly.
    for (const char* name : {"first", "code", "third", "designed"}) {
        EXPECT_EQ(dial->SetProperty(Cy_XString(name), Cy_Variant(99)), CY_NOT_FOUND) << name;
        EXPECT_FALSE(CyHasSetter(&dial->FindObjPropInfo(name)->info)) << name;
    }
    // Had the writer of "third" been called with 99, it would have counted here and changed
    // marks[2].
    EXPECT_EQ(dial->writes, 0);
    EXPECT_EQ(dial->marks[0], 10);
    EXPECT_EQ(dial->marks[2], 30);
    EXPECT_NE(dial->FindObjPropInfo("third")->info.flags & CY_PROPFLAG_READONLY, 0u);
}

TEST(Cy_ScriptRows, TheTableKeepsItsOrderAndDescriptions)
{
    DialPtr dial(new Dial);
    const char* const order[] = {"second",   "first",  "total", "caption", "code", "third",
                                 "designed", "scaled", "y",     "onturn",  "label"};
    // Must stop the test on a mismatch, since the loop below uses the length of the name list as
    // the range of row indexes.
    ASSERT_EQ(dial->GetObjPropMapCount(), static_cast<int>(std::size(order)));
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) {
        const _MAP_OBJPROP_INFO* row = dial->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, order[i]);
        EXPECT_EQ(row->info.callKind, 1) << order[i];
        EXPECT_EQ(row->info.propertyId, i + 1) << order[i];
    }
    // The description lands in differently named fields: level becomes designFlag and editor
    // becomes typeName, while the help and default texts come from the CyPropRow arguments.
    const _OBJECTPROPINFO& designed = dial->FindObjPropInfo("designed")->info;
    EXPECT_EQ(designed.designFlag, 2);
    EXPECT_EQ(designed.typeCode, 21);
    EXPECT_STREQ(designed.typeName, "Enum");
    EXPECT_STREQ(designed.helpText, "Designed");
    EXPECT_STREQ(designed.defaultText, "30");
    EXPECT_EQ(designed.valueTable, nullptr);
    // A row left undescribed keeps the plain row's empty editor.
    EXPECT_STREQ(dial->FindObjPropInfo("first")->info.typeName, "");
}

TEST(Cy_ScriptRows, AnEventRowMakesItsNamedEventOnFirstReadAndKeepsIt)
{
    DialPtr dial(new Dial);
    // The event starts out null, and the read that follows creates it.
    EXPECT_TRUE(dial->onturn.IsNull());
    Cy_Variant first, second;
    EXPECT_EQ(dial->GetProperty(Cy_XString("onturn"), first), 0);
    ASSERT_TRUE(dial->onturn);
    EXPECT_EQ(first.ToObject(), dial->onturn.Get());
    EXPECT_STREQ(dial->onturn->GetName(), "onturn");
    EXPECT_EQ(dial->GetProperty(Cy_XString("onturn"), second), 0);
    EXPECT_EQ(second.ToObject(), first.ToObject());
    // Scripts cannot replace the event object.
    EXPECT_EQ(dial->SetProperty(Cy_XString("onturn"), Cy_Variant(1)), CY_NOT_FOUND);
    EXPECT_EQ(dial->onturn.Get(), first.ToObject());
    EXPECT_NE(dial->FindObjPropInfo("onturn")->info.flags & CY_PROPFLAG_EVENT, 0u);
}

TEST(Cy_ScriptRows, StatusAndPseudoMapsAreTheWholeArraySortedByName)
{
    DialPtr dial(new Dial);
    ASSERT_EQ(dial->GetObjStatusMapCount(), 3);
    const _MAP_OBJSTATUS_INFO* status = dial->GetObjStatusMap();
    // The empty row sorts first, as the normal state.
    EXPECT_EQ(status[0].item.name, nullptr);
    EXPECT_STREQ(status[1].item.name, "disabled");
    EXPECT_STREQ(status[2].item.name, "selected");
    ASSERT_NE(dial->FindObjStatusInfo("selected"), nullptr);
    EXPECT_EQ(dial->FindObjStatusInfo("selected")->statusValue, 14);
    // Lookup is case-sensitive: "selected" is found and "Selected" is not.
    EXPECT_EQ(dial->FindObjStatusInfo("Selected"), nullptr);
    EXPECT_EQ(dial->FindObjStatusInfo("mouseover"), nullptr);

    ASSERT_EQ(dial->GetObjPseudoMapCount(), 3);
    const _MAP_OBJPSEUDO_INFO* pseudo = dial->GetObjPseudoMap();
    EXPECT_EQ(pseudo[0].item.name, nullptr);
    EXPECT_STREQ(pseudo[1].item.name, "focused");
    EXPECT_STREQ(pseudo[2].item.name, "pushed");
    ASSERT_NE(dial->FindObjPseudoInfo("pushed"), nullptr);
    EXPECT_EQ(dial->FindObjPseudoInfo("pushed")->pseudoValue, 18);
    EXPECT_EQ(dial->FindObjPseudoInfo("hover"), nullptr);
}

}  // namespace
