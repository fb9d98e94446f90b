// Format cells: their defaults, the mask analysis, bindings and expressions
// registered with the owner grid, and reading a cell element.
#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_GridXml.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The grid as far as a cell sees it: records the registrations it is asked
// for (accepting them) and the redraws.
class Cy_RecordingGrid : public Cy_Component {
public:
    // Notes the request and accepts it with 1. The holder gets the length of the log as its
    // column, so the first call gives 1 and later calls give other numbers.
    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        calls.push_back("bind " + std::string(text.GetString()));
        holder->SetBindColIdx(static_cast<int>(calls.size()));
        return 1;
    }
    // Works like the binding side and writes to the same log, so bindings and expressions share
    // one numbering and their relative order can be checked.
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        calls.push_back("expr " + std::string(text.GetString()));
        holder->SetExprColIdx(static_cast<int>(calls.size()));
        return 1;
    }
    void Redraw(int kind) override { calls.push_back("redraw " + std::to_string(kind)); }

    // Bindings, expressions and redraws in the order they came in. Tests clear it between steps to
    // see only what the next step causes.
    std::vector<std::string> calls;
};

// The Created flag is what lets a setter register with the owner and redraw. It is set by hand
// here, as no grid creates the cell.
Cy_ObjectPtrT<Cy_Cell> CreatedCell(Cy_Component* owner)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(owner));
    cell->AddStatusFlags(Cy_VisualObject::Created);
    return cell;
}

// Reads a property into a value that already holds "untouched", so a getter that writes nothing
// can be told from one that returns an empty text. The cast is needed because GetProperty is not
// const.
std::string Source(const Cy_Cell& cell, const char* name)
{
    Cy_Variant out(Cy_XString("untouched"));
    const_cast<Cy_Cell&>(cell).GetProperty(Cy_XString(name), out);
    return out.ToString().GetString();
}

// Finds a property's index by its exact name in the property table, or gives -1 when the name
// isn't there.
int PropIndex(const char* name)
{
    for (int i = 0; i < kCellPropCount; ++i)
        if (std::string(g_CellProps[i].name) == name)
            return i;
    return -1;
}

int32_t LoadCell(Cy_Cell& cell, const char* xml)
{
    // -2 is the mark for a callback that never ran. The loader is expected to hand back exactly
    // what the cell's Load returned, and EXPECT_EQ reads result only after the loader has
    // finished.
    int32_t result = -2;
    EXPECT_EQ(CyGridLoadText(Cy_XString(xml), [&](Cy_XmlNode& node) { return result = cell.Load(node); }), result);
    return result;
}

}  // namespace

TEST(CyCell, NewCellDefaults)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    EXPECT_STREQ(cell->GetTypeName(), "Cy_Cell");
    // The type name of the raw cell is written without the class prefix, unlike the one the cell
    // itself reports.
    EXPECT_STREQ(Cy_RawCell::_TypeName(), "RawCell");
    EXPECT_EQ(cell->GetRow(), 0);
    EXPECT_EQ(cell->GetCol(), 0);
    EXPECT_EQ(cell->GetRowSpan(), 1);
    EXPECT_EQ(cell->GetColSpan(), 1);
    // A new cell stands at row 0 and column 0, so it doesn't count as default even though nothing
    // has been set.
    EXPECT_EQ(cell->ChkDefault(), 0);

    struct Keyword {
        int prop;
        const char* name;
    };
    for (const Keyword& k :
         {Keyword{kDisplaytype, "normal"}, Keyword{kCombotype, "dropdown"}, Keyword{kEditlengthunit, "utf16"},
          Keyword{kEditclipmode, "includespace"}, Keyword{kEdituseime, "global"}, Keyword{kEditlimitbymask, "decimal"},
          Keyword{kSuppressalign, "first"}, Keyword{kAutosizerow, "default"},
          Keyword{kCalendardisplaynulltype, "default"}}) {
        // The cast is unchecked, so a property added to this table must be one whose value object
        // is a Cy_Enum.
        const auto* value = static_cast<const Cy_Enum*>(cell->GetValueObject(k.prop));
        ASSERT_NE(value, nullptr) << k.name;
        EXPECT_STREQ(value->GetCurName().GetString(), k.name) << g_CellProps[k.prop].name;
    }
    struct Number {
        int prop;
        int32_t value;
    };
    for (const Number& n : {Number{kCombodisplayrowcount, 5}, Number{kExpandsize, 13}, Number{kEditlimit, -1},
                            Number{kEditlimitdec, -1}, Number{kDisplayexpdec, -1}, Number{kSuppress, 0}})
        EXPECT_EQ(cell->GetScalarValue(n.prop), n.value) << g_CellProps[n.prop].name;
    EXPECT_STREQ(cell->GetTextValue(kMaskchar).GetString(), "_");
    // The locale starts with no keyword chosen, which shows as index -1.
    EXPECT_EQ(static_cast<const Cy_Enum*>(cell->GetValueObject(kLocale))->GetCurIdx(), -1);
    // Style properties have no value object of their own.
    EXPECT_EQ(cell->GetValueObject(kAlign), nullptr);
    // An index below the table gives null instead of reading in front of it.
    EXPECT_EQ(cell->GetValueObject(-1), nullptr);
}

TEST(CyCell, OnlyRowAndColBothMinusOneCountAsDefault)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    cell->SetProperty(Cy_XString("row"), Cy_Variant(-1));
    // A row of -1 alone is not enough, as the column is still 0.
    EXPECT_EQ(cell->ChkDefault(), 0);
    cell->SetProperty(Cy_XString("col"), Cy_Variant(-1));
    EXPECT_EQ(cell->ChkDefault(), 1);
}

TEST(CyCell, MaskAnalysis)
{
    struct Case {
        const char* mask;
        uint16_t kind;
        int16_t group, intDigits, reqInt, decDigits, reqDec, zeroFill;
        const char *prefix, *suffix, *pattern;
    };
    const Case cases[] = {
        {"#,##0.00", 0x1, 3, 4, 1, 2, 2, 1, "", "", ""},
        {"yyyy-MM-dd", 0x4, 0, 0, 0, 0, 0, 0, "", "", "____-__-__"},
        {"(###)", 0x1, 0, 3, 0, 0, 0, 0, "(", ")", ""},
        {"", 0, 3, -1, 0, -1, 0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // The cell is marked created because the setter of one that isn't only stores the text.
        Cy_ObjectPtrT<Cy_Cell> cell(CreatedCell(nullptr));
        cell->SetProperty(Cy_XString("mask"), Cy_Variant(Cy_XString(c.mask)));
        const Cy_CellMaskInfo& m = cell->GetMaskInfo();
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.groupSize, c.group);
        EXPECT_EQ(m.intDigits, c.intDigits);
        EXPECT_EQ(m.reqIntDigits, c.reqInt);
        EXPECT_EQ(m.decDigits, c.decDigits);
        EXPECT_EQ(m.reqDecDigits, c.reqDec);
        EXPECT_EQ(m.zeroFill, c.zeroFill);
        // Compared without folding null to "": a cell's mask info has to hold real empty strings,
        // as EXPECT_STREQ treats null and "" as different. The pattern is filled with the cell's
        // default mask character "_".
        EXPECT_STREQ(m.prefix.GetString(), c.prefix);
        EXPECT_STREQ(m.suffix.GetString(), c.suffix);
        EXPECT_STREQ(m.editPattern.GetString(), c.pattern);
    }
}

TEST(CyCell, NumericMaskTurnsNormalDisplayTypeIntoTheKind)
{
    Cy_ObjectPtrT<Cy_Cell> cell(CreatedCell(nullptr));
    cell->SetProperty(Cy_XString("mask"), Cy_Variant(Cy_XString("#,##0")));
    EXPECT_EQ(cell->GetEnumValue(kDisplaytype), 0x1);
    // With a brace no keyword has the kind's value: the display type ends unset.
    cell->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("normal")));
    // The display type was put back to normal first, because the earlier mask had already replaced
    // it with its own kind.
    cell->SetProperty(Cy_XString("mask"), Cy_Variant(Cy_XString("{#}")));
    EXPECT_EQ(static_cast<const Cy_Enum*>(cell->GetValueObject(kDisplaytype))->GetCurIdx(), -1);
}

TEST(CyCell, BindAndExpressionPrefixes)
{
    struct Case {
        const char* prop;
        const char* text;
        bool bound, computed;
    };
    // The prefix is matched without regard to case and needs its colon or parenthesis, so
    // "bindColumn0" is plain text. The expr property can be bound but doesn't count an "expr:"
    // text as computed, and autosizerow takes no binding.
    const Case cases[] = {
        {"text", "bind:Column0", true, false},  {"text", "BIND(Column0)", true, false},
        {"text", "BiNd:Column0", true, false},  {"text", "bindColumn0", false, false},
        {"text", "expr:a+b", false, true},      {"text", "Hello", false, false},
        {"expr", "expr:a+b", false, false},     {"expr", "bind:Column0", true, false},
        {"align", "bind:Column1", true, false}, {"autosizerow", "bind:Column0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prop) + " " + c.text);
        // The grid is declared before the cell, so it is destroyed after it and the cell's owner
        // pointer stays valid for the cell's whole life.
        Cy_ObjectPtrT<Cy_RecordingGrid> grid(new Cy_RecordingGrid());
        Cy_ObjectPtrT<Cy_Cell> cell(CreatedCell(grid.Get()));
        cell->SetProperty(Cy_XString(c.prop), Cy_Variant(Cy_XString(c.text)));
        const Cy_BindExprProperty* holder = cell->GetHolder(PropIndex(c.prop));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->isSetBind() != 0, c.bound);
        EXPECT_EQ(holder->isSetExpr() != 0, c.computed);
        // The holder keeps the full text with its prefix, also when it is bound or computed, so
        // the property reads back as it was written.
        EXPECT_STREQ(holder->GetSetValue().GetString(), c.text);
        EXPECT_EQ(Source(*cell, c.prop), c.text);
    }
}

TEST(CyCell, SettersOfACreatedCellRegisterAndRedraw)
{
    Cy_ObjectPtrT<Cy_RecordingGrid> grid(new Cy_RecordingGrid());
    Cy_ObjectPtrT<Cy_Cell> cell(CreatedCell(grid.Get()));
    cell->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("expr:a+b")));
    // The expression is registered before the redraw is asked for, so the repaint can already rely
    // on it.
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"expr expr:a+b", "redraw 4"}));

    grid->calls.clear();
    cell->SetProperty(Cy_XString("autosizerow"), Cy_Variant(Cy_XString("limitmax")));
    cell->SetProperty(Cy_XString("editlimit"), Cy_Variant(Cy_XString("bind:Col")));
    // Neither setter asks for a redraw, and the keyword leaves no call at all. Redrawing therefore
    // depends on the property and is not a part of setting as such.
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"bind bind:Col"}));
    EXPECT_STREQ(Source(*cell, "autosizerow").c_str(), "limitmax");

    // Entities are decoded before the text is kept.
    cell->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("&lt;b&gt;")));
    // What reads back is the decoded text, and the value made from it agrees.
    EXPECT_EQ(Source(*cell, "tooltiptext"), "<b>");
    EXPECT_STREQ(cell->GetTextValue(kTooltiptext).GetString(), "<b>");

    // Before creation a setter only stores the text.
    Cy_ObjectPtrT<Cy_Cell> loading(new Cy_Cell(grid.Get()));
    grid->calls.clear();
    loading->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("bind:Column0")));
    EXPECT_TRUE(grid->calls.empty());
    // The text is held but has no column yet. Registering it is left to ResetBindPropInfo.
    EXPECT_EQ(loading->GetHolder(kText)->GetBindColIdx(), Cy_BindExprProperty::kNone);
}

TEST(CyCell, WithoutAnOwnerNothingIsRegistered)
{
    Cy_ObjectPtrT<Cy_Cell> cell(CreatedCell(nullptr));
    cell->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("bind:Column0")));
    // Even a created cell leaves the column at kNone when there is no owner to ask.
    EXPECT_EQ(cell->GetHolder(kText)->GetBindColIdx(), Cy_BindExprProperty::kNone);
    // Both resets still report 1, so a missing owner is not a failure to their caller.
    EXPECT_EQ(cell->ResetBindPropInfo(0), 1);
    EXPECT_EQ(cell->ResetExprPropInfo(0), 1);
}

TEST(CyCell, UnsetGettersLeaveTheResult)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    // The getter of an unset text leaves the caller's variable alone, so a caller that reuses one
    // variable would see the previous value. The row has a value from the start and is written.
    for (const char* name : {"text", "displaytext", "checktruevalue"})
        EXPECT_EQ(Source(*cell, name), "untouched") << name;
    EXPECT_EQ(Source(*cell, "row"), "0");
}

TEST(CyCell, ResetsRenewTheirOwnSetsAndTheSubCells)
{
    Cy_ObjectPtrT<Cy_RecordingGrid> grid(new Cy_RecordingGrid());
    // The cell isn't created, so the setters below make no calls and the log shows only what the
    // resets do.
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(grid.Get()));
    cell->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("bind:Kind")));
    cell->SetProperty(Cy_XString("expr"), Cy_Variant(Cy_XString("bind:Sum")));
    Cy_Cell* sub = cell->SubAppend(nullptr);
    ASSERT_NE(sub, nullptr);
    sub->SetProperty(Cy_XString("mask"), Cy_Variant(Cy_XString("expr:m")));

    EXPECT_EQ(cell->ResetBindPropInfo(0), 1);
    // The binding of expr comes first although displaytype was set first: the order is the cell's
    // own and not the order of setting. The sub-cell's expression is absent, as this reset deals
    // only with bindings.
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"bind bind:Sum", "bind bind:Kind"}));
    grid->calls.clear();
    EXPECT_EQ(cell->ResetExprPropInfo(0), 1);
    // The call on the parent reaches the sub-cell's mask. The parent's expr property is bound, so
    // it isn't registered here.
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"expr expr:m"}));
    // The sub-cell has its mask set by an expression and gives 1, while the parent has no mask and
    // gives 0.
    EXPECT_EQ(sub->RefreshMaskInfo(0), 1);
    EXPECT_EQ(cell->RefreshMaskInfo(0), 0);
}

TEST(CyCell, ReadsAnElement)
{
    Cy_ObjectPtrT<Cy_RecordingGrid> grid(new Cy_RecordingGrid());
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(grid.Get()));
    // The unknown attribute is skipped and doesn't make the load fail.
    ASSERT_EQ(LoadCell(*cell, "<Cell row=\"2\" col=\"3\" colspan=\"2\" text=\"bind:Name\" "
                              "mask=\"#,##0\" "
                              "nosuch=\"x\" editlimitdec=\"4\" combofilter=\"a\">"
                              "<Cell row=\"0\" text=\"inner\"/><Cell row=\"1\"/></Cell>"),
              0);
    EXPECT_EQ(cell->GetRow(), 2);
    EXPECT_EQ(cell->GetCol(), 3);
    EXPECT_EQ(cell->GetColSpan(), 2);
    // The mask has been analysed by the end of the load, though the binding of text has not been
    // registered.
    EXPECT_EQ(cell->GetMaskInfo().kind, 0x1);
    EXPECT_TRUE(grid->calls.empty());  // nothing registers while loading
    EXPECT_TRUE(cell->HasStatus(Cy_VisualObject::Loaded));
    EXPECT_EQ(cell->FindObjPropInfo("nosuch"), nullptr);
    EXPECT_EQ(cell->GetScalarValue(kEditlimitdec), 4);
    EXPECT_STREQ(cell->GetHolder(kCombofilter)->GetSetValue().GetString(), "a");
    // Nested elements become sub-cells in document order and get the owner of the outer cell.
    ASSERT_EQ(cell->SubCount(), 2);
    EXPECT_EQ(Source(*cell->SubGet(0), "text"), "inner");
    EXPECT_EQ(cell->SubGet(1)->GetRow(), 1);
    EXPECT_EQ(cell->SubGet(0)->GetOwner(), grid.Get());

    // Scripts may not move a cell.
    const _MAP_OBJPROP_INFO* row = cell->FindObjPropInfo("row");
    ASSERT_NE(row, nullptr);
    // The row refuses the script's write with a nonzero result and the cell stays at 2.
    // SetProperty by name has no such check and can move a cell. The cast is there because the
    // call takes a non-const info.
    EXPECT_NE(cell->InvokeSetProperty(const_cast<_OBJECTPROPINFO*>(&row->info), Cy_Variant(9)), 0);
    EXPECT_EQ(cell->GetRow(), 2);
}

TEST(CyCell, ReadsAText)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    // The character reference is decoded on loading, so &#32; becomes a space.
    EXPECT_EQ(cell->Load(Cy_XString("<Cell col=\"4\" text=\"a&#32;b\"/>")), 0);
    EXPECT_EQ(cell->GetCol(), 4);
    EXPECT_EQ(Source(*cell, "text"), "a b");
    // The result is 0 here too, so a caller can't tell from it that the text was not taken.
    EXPECT_EQ(cell->Load(Cy_XString("<Cell col=")), 0);  // does not parse: kept
    EXPECT_EQ(cell->GetCol(), 4);
    // An empty text is different from one that doesn't parse: it puts the cell back to its
    // defaults, so the column goes from 4 to 0.
    EXPECT_EQ(cell->Load(Cy_XString("")), 0);
    EXPECT_EQ(cell->GetCol(), 0);
}

// A cell's text comes back from the saved format as it was held, whatever
// entity-like runs it holds. Setting a text decodes its references once
// (a script that wants "&amp;" itself sets "&amp;amp;").
TEST(CyCell, TextsSurviveASaveAndALoad)
{
    // One pass only: "&amp;#65;" becomes "&#65;" and is not decoded again to "A", and a lone "&"
    // that starts no reference stays.
    const struct {
        const char* set;
        const char* held;
    } rows[] = {
        {"&amp;amp;", "&amp;"}, {"&lt;", "<"},       {"&", "&"},     {"&amp;#65;", "&#65;"},
        {"&#65;", "A"},         {"a &amp;lt; b &", "a &lt; b &"}, {"\"'>", "\"'>"}, {"plain", "plain"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
        cell->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(row.set)));
        EXPECT_EQ(Source(*cell, "text"), row.held);
        Cy_XString saved;
        // Saving has to escape what is held so that the single decoding on loading undoes it. A
        // held "&lt;" written as it is would come back as "<".
        ASSERT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
        // A new cell, so the text it holds can only have come from the saved XML.
        Cy_ObjectPtrT<Cy_Cell> loaded(new Cy_Cell());
        ASSERT_EQ(loaded->Load(saved), 0);
        EXPECT_EQ(Source(*loaded, "text"), row.held) << saved.GetString();
    }
}

// A format's cells set a handful of their properties each: a cell makes a
// holder for what it sets, and reading the others makes none.
TEST(CyCell, HoldersAreMadeOnlyForWhatIsSet)
{
    Cy_RecordingGrid grid;
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(&grid));
    EXPECT_EQ(cell->GetMadeHolderCount(), 0);
    ASSERT_EQ(LoadCell(*cell, "<Cell col=\"3\" text=\"bind:a\"/>"), 0);
    // The column is kept without a holder, so only the bound text counts.
    EXPECT_EQ(cell->GetMadeHolderCount(), 1);
    (void)cell->ResetBindPropInfo(0);
    (void)cell->ResetExprPropInfo(0);
    for (int prop = 0; prop < kCellPropCount; ++prop) {
        Cy_BindExprProperty* holder = cell->GetHolder(prop);
        // Asking for a property that was not set still gives a holder to read, one that answers as
        // unset. Callers need no null check, and the count further down shows that none of these
        // reads made a holder.
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->isSetted(), prop == kText) << g_CellProps[prop].name;
        EXPECT_EQ(holder->isSetBind(), prop == kText) << g_CellProps[prop].name;
        EXPECT_EQ(holder->isSetExpr(), 0) << g_CellProps[prop].name;
    }
    Cy_XString saved;
    EXPECT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
    // Only what differs from a new cell is written: the row, still 0, is left out.
    EXPECT_STREQ(saved.GetString(), "    <Cell col=\"3\" text=\"bind:a\"/>\n");
    EXPECT_EQ(cell->GetMadeHolderCount(), 1);
    // A written property gets its holder, and the writer's order holds
    // whatever the order of setting.
    cell->SetProperty(Cy_XString("mask"), Cy_Variant(Cy_XString("999")));
    cell->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("number")));
    EXPECT_EQ(cell->GetMadeHolderCount(), 3);
    // The string is used again, and Save replaces its content instead of adding to it.
    EXPECT_EQ(cell->Save(saved, Cy_XString("Cell"), 0), 0);
    EXPECT_STREQ(saved.GetString(),
                 "    <Cell col=\"3\" displaytype=\"number\" text=\"bind:a\" mask=\"999\"/>\n");
}

TEST(CyCell, DeepNestingIsCut)
{
    // Nests 200 elements, more than a cell may hold.
    std::string xml;
    for (int i = 0; i < 200; ++i)
        xml += "<Cell>";
    for (int i = 0; i < 200; ++i)
        xml += "</Cell>";
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    // The load reports the cut with -1 but keeps the levels it had read, so a failed load doesn't
    // mean an empty cell.
    EXPECT_EQ(LoadCell(*cell, xml.c_str()), -1);
    int depth = 0;
    // Counts the levels below the outermost cell by following the first sub-cell. The outermost is
    // itself one level, hence kMaxDepth - 1.
    for (Cy_Cell* at = cell.Get(); at->SubCount(); at = at->SubGet(0))
        ++depth;
    EXPECT_EQ(depth, Cy_Cell::kMaxDepth - 1);
}

TEST(CyCell, MemberTable)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    // Positions matter in this table: a member added to it shifts the ones behind it and changes
    // the count checked below.
    EXPECT_STREQ(cell->GetObjPropInfo(0)->item.name, "subcell");
    EXPECT_EQ(cell->GetObjPropInfo(-1), nullptr);
    // controlalign once, then the visual object's currentstyle.
    EXPECT_EQ(cell->GetObjPropMapCount(), 103);
    EXPECT_STREQ(cell->GetObjPropInfo(102)->item.name, "currentstyle");
    // With 103 members the last index is 102, and the next one gives null, as -1 does.
    EXPECT_EQ(cell->GetObjPropInfo(103), nullptr);
    EXPECT_EQ(cell->FindObjPropInfo("ctrlalign"), nullptr);
    const _MAP_OBJPROP_INFO* align = cell->FindObjPropInfo("controlalign");
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->info.designFlag, 1);
    EXPECT_EQ(align->info.category, 5);
    // An element can set editlimitdec, but the table has no row for it, so a lookup by name
    // doesn't find it.
    EXPECT_EQ(cell->FindObjPropInfo("editlimitdec"), nullptr);
}

TEST(CyCell, PseudoStates)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
    ASSERT_EQ(cell->GetObjPseudoMapCount(), 5);
    const _MAP_OBJPSEUDO_INFO* focused = cell->FindObjPseudoInfo("focused");
    ASSERT_NE(focused, nullptr);
    // The state is looked up as "focused", but its text is "focus", so the two can't stand in for
    // each other.
    EXPECT_EQ(focused->pseudoValue, 0xc);
    EXPECT_STREQ(focused->pseudoText, "focus");
    EXPECT_EQ(cell->FindObjPseudoInfo("blinked")->pseudoValue, 0x4);
    // State names are matched with regard to case.
    EXPECT_EQ(cell->FindObjPseudoInfo("Focused"), nullptr);

    // Marks the style as resolved by hand, so that the next steps can show whether a change of
    // state drops the mark.
    cell->SetStyleState(Cy_Cell::kStyleResolved);
    cell->SetCurPseudo(0x11);
    EXPECT_EQ(cell->onchange_pseudo(nullptr), 0);
    // A changed state clears the mark, so that the style is resolved again for the new state.
    EXPECT_EQ(cell->GetStyleState() & Cy_Cell::kStyleResolved, 0);
    cell->SetStyleState(Cy_Cell::kStyleResolved);
    cell->onchange_pseudo(nullptr);  // the same state again keeps the style
    EXPECT_EQ(cell->GetStyleState(), Cy_Cell::kStyleResolved);
}
