// The direct road of the expression row loops: every value it gives must be
// the value a script run gives for the same row, tag and bits, over the
// number edges (overflow, NaN, negative zero, division by zero) and the
// conversions a column object makes; what it does not take on stays with
// the script run, and runs that a step budget bounds keep every row there.
#include "Cy_DatasetExpr_p.h"

#include "Cy_DatasetTestUtil.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "lumbase/error/Cy_LastError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Stores v unconverted in stored row raw, column col.
void Store(Cy_NormalDataset& ds, int raw, int col, const Cy_Variant& v)
{
    ASSERT_TRUE(ds.GetRecordset().WritableRecordset()->SetColumnValue(raw, col, v));
}

// Columns i, j (INT), f (FLOAT), s (STRING) and the constant k = 3; rows
// over the edges of the number operators, shown sorted by f so that a
// visible row is not its stored row.
DatasetPtr EdgeRows()
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("j"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 8, 0);
    ds->AddConstColumn("k", Cy_Variant(int32_t(3)));
    struct Row {
        Cy_Variant i, j, f, s;
    };
    const Row rows[] = {
        {int32_t(7), int32_t(2), 100.25, Cy_XString("12")},
        {int32_t(-3), int32_t(0), kNaN, Cy_XString("x")},
        {int32_t(INT32_MAX), int32_t(1), -0.0, Cy_XString("")},
        {int32_t(INT32_MIN), int32_t(-1), 1e308, Cy_XString("1")},
        {int32_t(0), int32_t(0), kInf, Cy_XString("a")},
        {int32_t(5), Cy_Variant(), 0.5, Cy_XString("b")},
        {Cy_Variant(Cy_XString("9")), int32_t(4), 2.0, Cy_XString("c")},
        {int32_t(100), int32_t(7), -kInf, Cy_XString("d")},
    };
    ds->SetLoadStatus(1);
    for (const Row& row : rows) {
        const int raw = lumtest::AddRawRow(*ds);
        Store(*ds, raw, 0, row.i);
        Store(*ds, raw, 1, row.j);
        Store(*ds, raw, 2, row.f);
        Store(*ds, raw, 3, row.s);
    }
    ds->SetLoadStatus(0);
    ds->SetCurrentKeyStr(Cy_XString("S:f"));
    ds->SortOrGroup();
    return ds;
}

bool SameValue(const Cy_Variant& a, const Cy_Variant& b)
{
    if (a.GetTag() != b.GetTag() || a.GetVarAttrib() != b.GetVarAttrib())
        return false;
    switch (a.GetTag()) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return a.GetInt32Raw() == b.GetInt32Raw();
    case CY_VT_DOUBLE: {
        const double x = a.GetDoubleRaw();
        const double y = b.GetDoubleRaw();
        return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0;
    }
    case CY_VT_DECIMAL: return std::strcmp(a.ToString().GetString(), b.ToString().GetString()) == 0;
    default: return false;
    }
}

std::string Described(const Cy_Variant& v)
{
    return std::string(v.ToString().GetString()) + " (tag " + std::to_string(v.GetTag()) + ", attribute " +
           std::to_string(v.GetVarAttrib()) + ")";
}

Cy_ObjectPtrT<Cy_ScriptModule> Compiled(const char* text)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module = lumdata::NewExprModule(Cy_XString(text));
    EXPECT_EQ(module->ParseScript(nullptr), 0) << text;
    return module;
}

TEST(DatasetExprProgram, EveryRowItTakesGivesWhatTheScriptRunGives)
{
    // Rows in both record forms: packed as a store makes them, and plain.
    for (bool plain : {false, true}) {
        DatasetPtr ds = EdgeRows();
        for (int raw = 0; plain && raw < ds->GetRawCount(); ++raw) {
            ASSERT_TRUE(ds->GetRecordset().WritableRecord(raw)->Unpack());
        }
        const char* const texts[] = {
            "i * 2 + j",   "i + j",       "i - 1",        "1 - i",           "i % j",
            "j % i",       "i / j",       "i % 0",        "f * 2 + i",       "i + f",
            "f - i",       "i + 2147483647", "1 + i + 2", "i * 2 + 1",       "(i + 1) * (j - 1)",
            "f > 100",     "i < 100 && f > 1", "i > 5 || f < 0", "i == 1.5",  "i != 1.5",
            "i >= -3",     "i <= j + 0",  "100 > i",      "i == 7",          "f == f + 0",
            "i > 0 && j > 0 && f > 0", "i > 0 || j > 0 || f > 0", "(i > 0 && j > 0) || f > 1e300",
            "i + k",       "k * f",       "s + 1",        "j / 0 > 0",       "i * -1.5",
            "-i + +j",     "i - j",       "f / i",        "i % j * f",
        };
        for (const char* text : texts) {
            Cy_ObjectPtrT<Cy_ScriptModule> module = Compiled(text);
            lumdata::ExprRowProgram program;
            ASSERT_TRUE(program.Build(*module, *ds)) << text;
            int taken = 0;
            for (int row = 0; row < ds->GetRowCount(); ++row) {
                Cy_Variant direct;
                if (!program.Run(*ds, row, -1, 1, direct))
                    continue;
                ++taken;
                Cy_Variant run;
                ASSERT_EQ(ds->GetExprValue(Cy_XString(text), row, run, -1, nullptr, nullptr), 0) << text;
                EXPECT_TRUE(SameValue(direct, run)) << text << " row " << row << ": " << Described(direct)
                                                    << " against " << Described(run);
            }
            // A text cell is never taken on; every other expression takes most
            // rows.
            if (std::strcmp(text, "s + 1") == 0)
                EXPECT_EQ(taken, 0);
            else
                EXPECT_GE(taken, 4) << text;
        }
    }
}

TEST(DatasetExprProgram, WhatAColumnObjectWouldShowStaysWithTheScriptRun)
{
    DatasetPtr ds = EdgeRows();
    // A bare column is its object; two columns meet as objects; the strict
    // comparisons see the object's own tag; a column's truth is an object's;
    // and names that are not column ids, other operators and statements are
    // not worked out here at all.
    const char* const texts[] = {"i",      "i == j",     "i + j * 0 == f", "i === 7",  "i !== 7", "i && j > 0",
                                 "i || 1", "x + 1",      "currow + 1",     "~i",       "!i",      "i ? 1 : 2",
                                 "i + 'a'", "i; j + 1",  "Math.abs(i)",    "i & 1",    "i << 1",  "(i > 1) + 1 > j"};
    for (const char* text : texts) {
        Cy_ObjectPtrT<Cy_ScriptModule> module = lumdata::NewExprModule(Cy_XString(text));
        ASSERT_EQ(module->ParseScript(nullptr), 0) << text;
        lumdata::ExprRowProgram program;
        Cy_Variant direct;
        if (std::strcmp(text, "i + j * 0 == f") == 0 || std::strcmp(text, "(i > 1) + 1 > j") == 0) {
            // Built (one side is a plain value), but a row whose operand is
            // no number is left to the script run.
            ASSERT_TRUE(program.Build(*module, *ds)) << text;
            continue;
        }
        EXPECT_FALSE(program.Build(*module, *ds)) << text;
    }
    // A BOOLEAN operand of arithmetic is not taken on.
    Cy_ObjectPtrT<Cy_ScriptModule> module = Compiled("(i > 1) + 1 > j");
    lumdata::ExprRowProgram program;
    ASSERT_TRUE(program.Build(*module, *ds));
    Cy_Variant direct;
    EXPECT_FALSE(program.Run(*ds, 0, -1, 1, direct));
}

// The stored rows a filter text leaves shown, in shown order; with
// scriptOnly every row is a script run (a budget far beyond the rows keeps
// the loops off the direct road).
std::vector<int> Shown(Cy_NormalDataset& ds, const char* filter, bool scriptOnly)
{
    if (scriptOnly)
        CyScriptSetStepBudget(int64_t(1) << 40);
    ds.SetCurrentFilterStr(Cy_XString(filter));
    ds.ReFilter(0);
    CyScriptSetStepBudget(0);
    std::vector<int> raws;
    for (int row = 0; row < ds.GetRowCount(); ++row)
        raws.push_back(ds.GetRawIndex(row, -1));
    return raws;
}

Cy_Variant ExprSum(const Cy_Dataset& ds, const char* text, bool scriptOnly)
{
    if (scriptOnly)
        CyScriptSetStepBudget(int64_t(1) << 40);
    Cy_Variant sum;
    ds.GetExprSum(Cy_XString(text), 0, -1, sum);
    CyScriptSetStepBudget(0);
    return sum;
}

TEST(DatasetExprProgram, LoopsGiveWhatScriptRunsGiveAndABudgetKeepsEveryRowARun)
{
    DatasetPtr ds = EdgeRows();
    {
        lumdata::ExprRowLoop loop(*ds, -1, 1);
        ASSERT_EQ(loop.Compile(Cy_XString("i * 2 + j")), 0);
        EXPECT_TRUE(loop.UsesProgram());
    }
    CyScriptSetStepBudget(1000000);
    {
        lumdata::ExprRowLoop loop(*ds, -1, 1);
        ASSERT_EQ(loop.Compile(Cy_XString("i * 2 + j")), 0);
        EXPECT_FALSE(loop.UsesProgram());
    }
    CyScriptSetStepBudget(0);

    // Rows with a text or an empty cell are script runs between the others.
    for (const char* text : {"i + 1", "f * 2 + i", "i > 0 && j > 0", "i * 2 + j"}) {
        const Cy_Variant direct = ExprSum(*ds, text, false);
        const Cy_Variant run = ExprSum(*ds, text, true);
        EXPECT_TRUE(SameValue(direct, run)) << text << ": " << Described(direct) << " against " << Described(run);
    }
    for (const char* filter : {"i > 0 && j > 0", "f > 1 || i < 0", "i % 2 == 1", "j - 1 < 1"})
        EXPECT_EQ(Shown(*ds, filter, false), Shown(*ds, filter, true)) << filter;

    // Spent, the budget stops every run: the filter then shows no row, as it
    // did when each row was a script run.
    CyScriptSetStepBudget(1);
    CyScriptChargeSteps(1);
    ds->SetCurrentFilterStr(Cy_XString("f > -1e300"));
    ds->ReFilter(0);
    EXPECT_EQ(ds->GetRowCount(), 0);
    CyScriptSetStepBudget(0);
}

TEST(DatasetExprProgram, AFilterWorkedOutDirectlyClearsTheLastErrorAsARunDoes)
{
    DatasetPtr ds = EdgeRows();
    CySetLastManagedError(5, Cy_Variant(int32_t(1)));
    ds->SetCurrentFilterStr(Cy_XString("f > 1"));
    ds->ReFilter(0);
    EXPECT_EQ(CyLastManagedError(), 0);
    EXPECT_EQ(ds->GetRowCount(), 4);
}

}  // namespace
