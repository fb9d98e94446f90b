// The spreadsheet automation server: made through the class registry by
// its ProgID, driven through IDispatch only as a late-bound driver drives
// it, and read back from its workbook model.
#include "lumsheetserver/CellAddress.h"
#include "lumsheetserver/SheetServer.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace plat::sheet;

// The VARIANTs made by Int, Double and Missing own nothing, so they can be copied into an argument
// list and dropped without VariantClear.
VARIANT Int(int32_t value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT Double(double value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

// Owns its text until the call is made.
struct Text {
    // Copies of `value` in an argument list share this one BSTR, and the destructor here is what
    // frees it. So a Text has to outlive the call it is passed to, the copies must not be cleared,
    // and a Text itself must not be copied.
    explicit Text(const char16_t* text) { value.vt = VT_BSTR, value.bstrVal = SysAllocString(text); }
    ~Text() { VariantClear(&value); }
    VARIANT value {};
};

// VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation marks an optional argument as left out
// while it still holds its position.
VARIANT Missing()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// A call as the driver makes it: the name looked up, the arguments given
// first-first and passed last-first, a put's value named DISPID_PROPERTYPUT.
HRESULT Call(IDispatch* object, const char16_t* name, WORD kind, std::vector<VARIANT> args, VARIANT* result = nullptr,
             std::u16string* reason = nullptr)
{
    DISPID id = 0;
    auto* names = const_cast<LPOLESTR>(name);
    // A name the object does not know ends the call here with the lookup's own failure code,
    // before anything is invoked.
    HRESULT hr = object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        return hr;
    // {A, B} goes out as {B, A}. Only the VARIANT structs are copied; what they point to still
    // belongs to the caller.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    // A named argument's id pairs with the front of the array, which after the reversal is the
    // last one given. A put's value therefore has to stand last in `args`.
    DISPPARAMS params {reversed.data(), kind == DISPATCH_PROPERTYPUT ? &put : nullptr, UINT(reversed.size()),
                       kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
    EXCEPINFO exception {};
    VARIANT ignored;
    VariantInit(&ignored);
    // Invoke gets a place for its result even when the caller wants none. Whatever lands in
    // `ignored` is cleared below, so a returned string or object does not leak; if the caller gave
    // a result, `ignored` is still empty and clearing it does nothing.
    hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result ? result : &ignored, &exception,
                        nullptr);
    VariantClear(&ignored);
    // Without a description `reason` keeps its old text, so a test that reuses the string has to
    // clear it between calls.
    if (reason && exception.bstrDescription)
        *reason = exception.bstrDescription;
    // Source and description are the caller's to free. SysFreeString accepts null, so a call that
    // raised nothing passes through here as well.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    return hr;
}

// An object a GET hands back, or null.
IDispatch* Get(IDispatch* object, const char16_t* name, std::vector<VARIANT> args = {})
{
    VARIANT result;
    VariantInit(&result);
    // Null covers both a failed call and an answer that is not an object; in the second case the
    // clear frees what came back, such as a string.
    if (FAILED(Call(object, name, DISPATCH_PROPERTYGET, std::move(args), &result)) || result.vt != VT_DISPATCH) {
        VariantClear(&result);
        return nullptr;
    }
    // The reference held by `result` passes to the caller, who must Release it. Clearing `result`
    // here would give that reference away.
    return result.pdispVal;
}

// Each test starts with a workbook added and its first sheet in hand, reached through the same
// chain of gets a driver would use: application, WorkBooks, Add, WorkSheets(1). Tests act through
// these interfaces and then check `model`, the server's own state, so that a wrong put and a wrong
// get cannot hide each other.
class SheetServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CLSID clsid {};
        ASSERT_EQ(CLSIDFromProgID(u"Excel.Application", &clsid), S_OK);
        ASSERT_EQ(clsid, kApplicationClass);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&app)),
                  S_OK);
        // A plain pointer that TearDown does not release, to be used while `app` is held.
        model = ModelOf(app);
        ASSERT_NE(model, nullptr);
        books = Get(app, u"WorkBooks");
        ASSERT_NE(books, nullptr);
        book = Get(books, u"Add", {Int(-4167)});
        ASSERT_NE(book, nullptr);
        sheet = Get(book, u"WorkSheets", {Int(1)});
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override
    {
        // A fatal failure in SetUp skips the test body but not TearDown, so the pointers after the
        // failed step are still null here. The objects are let go from the innermost outwards.
        for (IDispatch* object : {sheet, book, books, app}) {
            if (object)
                object->Release();
        }
        // The version is set through a free function and not on an object of this fixture, so it
        // is put back for the tests that follow; the version test expects 16.0 before it sets one.
        SetReportedVersion(u"");
    }
    // Looks the sheet up anew on each call, so after a Close and an Open it gives the sheet of the
    // book now active. It needs an active workbook: once the last one is closed, `model->active`
    // is null.
    Worksheet& FirstSheet() { return *model->active->Sheets().front(); }
    // The range of the first sheet that spans both cells.
    IDispatch* Range(const char16_t* first, const char16_t* second)
    {
        // Both texts live until Get has returned, which covers the whole call. The caller releases
        // the range.
        Text a(first), b(second);
        return Get(sheet, u"Range", {a.value, b.value});
    }

    IDispatch* app = nullptr;
    IDispatch* books = nullptr;
    IDispatch* book = nullptr;
    IDispatch* sheet = nullptr;
    ApplicationState* model = nullptr;
};

TEST_F(SheetServerTest, TheApplicationReportsItsVersionReadinessAndNoWindow)
{
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(Call(app, u"Version", DISPATCH_PROPERTYGET, {}, &result), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(std::u16string(result.bstrVal), u"16.0");
    // `result` is used again for the next get, so a string has to be cleared first. The VT_BOOL
    // and VT_I4 answers further down hold nothing to free.
    VariantClear(&result);
    for (const char16_t* version : {u"9.0", u"11.0", u"12.0", u"14.0"}) {
        // The new version has to show on the application that already exists; `app` is not made
        // again between the rounds.
        SetReportedVersion(version);
        ASSERT_EQ(Call(app, u"Version", DISPATCH_PROPERTYGET, {}, &result), S_OK);
        EXPECT_EQ(std::u16string(result.bstrVal), version);
        VariantClear(&result);
    }
    ASSERT_EQ(Call(app, u"Ready", DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(Call(app, u"Hwnd", DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);

    // Every name asked costs one lookup, on any object of the server.
    const uint64_t before = IdLookupCount();
    // One name on the application and one on the sheet, hence `before + 2`: the count is shared by
    // the objects and not kept for each.
    Call(app, u"Ready", DISPATCH_PROPERTYGET, {}, &result);
    Call(sheet, u"Name", DISPATCH_PROPERTYGET, {}, &result);
    VariantClear(&result);
    EXPECT_EQ(IdLookupCount(), before + 2);
    DISPID id = 0;
    auto* unknown = const_cast<LPOLESTR>(u"NoSuchMember");
    // Asked directly and after the count was compared, so this lookup does not disturb the sum
    // above.
    EXPECT_EQ(app->GetIDsOfNames(IID_NULL, &unknown, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);

    // A test that holds only a driver finds the model of the application
    // made last.
    EXPECT_EQ(LastApplicationState().get(), model);
}

TEST_F(SheetServerTest, ApplicationPutsReachTheModel)
{
    VARIANT visible;
    VariantInit(&visible);
    visible.vt = VT_I2;
    // Truth values reach the server in more than one type: here a VT_I2 of -1, below a VT_I4 of 0.
    // Both have to end up as a bool in the model.
    visible.iVal = -1;
    EXPECT_EQ(Call(app, u"WindowState", DISPATCH_PROPERTYPUT, {Int(1)}), S_OK);
    EXPECT_EQ(Call(app, u"Visible", DISPATCH_PROPERTYPUT, {visible}), S_OK);
    EXPECT_EQ(Call(app, u"DisplayAlerts", DISPATCH_PROPERTYPUT, {Int(0)}), S_OK);
    EXPECT_EQ(Call(app, u"DisplayClipboardWindow", DISPATCH_PROPERTYPUT, {Int(0)}), S_OK);
    EXPECT_EQ(model->windowState, 1);
    EXPECT_TRUE(model->visible);
    EXPECT_FALSE(model->displayAlerts);
    EXPECT_FALSE(model->displayClipboardWindow);
    // A state outside the accepted values is refused with an exception and not stored silently.
    EXPECT_EQ(Call(app, u"WindowState", DISPATCH_PROPERTYPUT, {Int(7)}), DISP_E_EXCEPTION);
}

// One row: a range, the member asked of it (or of its part), the value put
// and what the first sheet holds afterwards.
struct RangeRow {
    const char16_t* first;
    const char16_t* second;
    // Null asks the member of the range itself. Otherwise this names an object fetched from the
    // range first, as in Interior and then Color.
    const char16_t* part;
    const char16_t* member;
    // Called when its row runs. The result is passed on uncleared, so it must not own anything;
    // texts come from the statics of the test.
    std::function<VARIANT()> value;
    std::function<void(const Worksheet&)> check;
};

TEST_F(SheetServerTest, RangeMembersWriteTheCellsOfTheModel)
{
    // Static, so that the lambdas below can name them without a capture and still convert freely;
    // their BSTRs stay valid for the whole table.
    static Text name(u"Gulim"), general(u"#,##0.00"), number(u"1234.5"), text(u"007 agents");
    // The rows run in order on one sheet and build on each other: B3 gets its value first and its
    // number format later, and A1 gathers one format after another. Moving a row can change what a
    // later check finds.
    const RangeRow rows[] = {
        {u"B3", u"B3", nullptr, u"Value", [] { return number.value; },
         [](const Worksheet& s) {
             // Find takes the row and then the column, both from 0, so B3 is (2, 1). The value was
             // put as the text "1234.5" and must be stored as a number, while "007 agents" in the
             // next row stays text. A failed ASSERT leaves this lambda only, and the loop goes on.
             ASSERT_TRUE(s.Find(2, 1));
             EXPECT_EQ(s.Find(2, 1)->kind, Cell::Kind::Number);
             EXPECT_EQ(s.Find(2, 1)->number, 1234.5);
         }},
        {u"C3", u"C3", nullptr, u"Value", [] { return text.value; },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(2, 2)->text, u"007 agents"); }},
        {u"B3", u"B3", nullptr, u"NumberFormat", [] { return general.value; },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(2, 1)->format.numberFormat, u"#,##0.00"); }},
        {u"A1", u"B2", u"Interior", u"Color", [] { return Int(0x332211); },
         [](const Worksheet& s) {
             // Two opposite corners stand for the four cells of A1:B2. B3 lies just below them and
             // exists because the first row wrote it, so its empty fill shows that the colour
             // stopped at the edge of the range.
             EXPECT_EQ(s.Find(0, 0)->format.fill, 0x332211);
             EXPECT_EQ(s.Find(1, 1)->format.fill, 0x332211);
             EXPECT_EQ(s.Find(2, 1)->format.fill, std::nullopt);
         }},
        {u"A1", u"A1", u"Borders", u"LineStyle", [] { return Int(1); },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.borders, (CellBorders {1, 1, 1, 1})); }},
        {u"A1", u"A1", u"Font", u"Name", [] { return name.value; },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.font.name, u"Gulim"); }},
        {u"A1", u"A1", u"Font", u"Size", [] { return Int(11); },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.font.size, 11); }},
        {u"A1", u"A1", u"Font", u"Color", [] { return Int(0xFF); },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.font.color, 0xFF); }},
        {u"A1", u"A1", u"Font", u"Bold", [] { return Int(1); },
         [](const Worksheet& s) { EXPECT_TRUE(s.Find(0, 0)->format.font.bold); }},
        {u"A1", u"A1", u"Font", u"Italic", [] { return Int(1); },
         [](const Worksheet& s) { EXPECT_TRUE(s.Find(0, 0)->format.font.italic); }},
        {u"A1", u"A1", u"Font", u"Strikethrough", [] { return Int(0); },
         [](const Worksheet& s) { EXPECT_FALSE(s.Find(0, 0)->format.font.strikethrough); }},
        {u"A1", u"A1", nullptr, u"HorizontalAlignment", [] { return Int(kAlignCenter); },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.horizontal, kAlignCenter); }},
        {u"A1", u"A1", nullptr, u"VerticalAlignment", [] { return Int(kAlignTop); },
         [](const Worksheet& s) { EXPECT_EQ(s.Find(0, 0)->format.vertical, kAlignTop); }},
        {u"C1", u"E1", nullptr, u"ColumnWidth", [] { return Double(10.8); },
         [](const Worksheet& s) {
             // C1:E1 covers columns 2 to 4, and the width is kept for each column and not for the
             // cells. Comparing the whole map also catches a width set on a neighbour.
             EXPECT_EQ(s.ColumnWidths(), (std::map<int32_t, double> {{2, 10.8}, {3, 10.8}, {4, 10.8}}));
         }},
        {u"A4", u"A4", nullptr, u"RowHeight", [] { return Double(21); },
         [](const Worksheet& s) { EXPECT_EQ(s.RowHeights(), (std::map<int32_t, double> {{3, 21}})); }},
    };
    for (const RangeRow& row : rows) {
        // Names the row in a failure message. Narrowing unit by unit is enough because the member
        // names are ASCII.
        SCOPED_TRACE(std::string(row.member, row.member + std::char_traits<char16_t>::length(row.member)));
        IDispatch* range = Range(row.first, row.second);
        ASSERT_NE(range, nullptr);
        IDispatch* target = row.part ? Get(range, row.part) : range;
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Call(target, row.member, DISPATCH_PROPERTYPUT, {row.value()}), S_OK);
        row.check(FirstSheet());
        // Without a part, `target` is the range itself and carries a single reference, so it must
        // not be released twice.
        if (target != range)
            target->Release();
        range->Release();
    }
}

TEST_F(SheetServerTest, MergeCopyAndPasteOfValues)
{
    IDispatch* area = Range(u"A3", u"A5");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(Call(area, u"Merge", DISPATCH_METHOD, {}), S_OK);
    // An Area is first row, first column, last row, last column, counted from 0 with both ends
    // included: A3:A5 is {2, 0, 4, 0}.
    EXPECT_EQ(FirstSheet().Merges(), (std::vector<Area> {{2, 0, 4, 0}}));

    Text value(u"42");
    IDispatch* source = Range(u"A1", u"A1");
    Call(source, u"Value", DISPATCH_PROPERTYPUT, {value.value});
    IDispatch* font = Get(source, u"Font");
    ASSERT_NE(font, nullptr);
    // The source is made bold so that the paste below can show that it leaves the format behind.
    Call(font, u"Bold", DISPATCH_PROPERTYPUT, {Int(1)});
    font->Release();
    EXPECT_EQ(Call(source, u"Copy", DISPATCH_METHOD, {}), S_OK);
    IDispatch* target = Range(u"D7", u"D7");
    EXPECT_EQ(Call(target, u"PasteSpecial", DISPATCH_METHOD, {Int(-4163)}), S_OK);
    // D7 is row 6, column 3. The put text "42" became a number in A1 and arrives here as one.
    const Cell* pasted = FirstSheet().Find(6, 3);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->number, 42);
    EXPECT_FALSE(pasted->format.font.bold);
    // Clearing the copy mode ends what a paste of values can read.
    Call(app, u"CutCopyMode", DISPATCH_PROPERTYPUT, {Int(0)});
    // The same call succeeded a few lines up; the only step between that touches the copy is the
    // put of CutCopyMode.
    EXPECT_EQ(Call(target, u"PasteSpecial", DISPATCH_METHOD, {Int(-4163)}), DISP_E_EXCEPTION);
    // Clearing the range also dissolves the merge made at the start, not just the cells' contents.
    EXPECT_EQ(Call(area, u"Clear", DISPATCH_METHOD, {}), S_OK);
    EXPECT_TRUE(FirstSheet().Merges().empty());
    for (IDispatch* object : {area, source, target})
        object->Release();
}

TEST_F(SheetServerTest, SheetsAreNamedAddedAfterFoundAndDeleted)
{
    Text data(u"Data");
    EXPECT_EQ(Call(sheet, u"Name", DISPATCH_PROPERTYPUT, {data.value}), S_OK);
    IDispatch* sheets = Get(book, u"Sheets");
    ASSERT_NE(sheets, nullptr);

    // Add with the last sheet as the named argument "After".
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Add"), const_cast<LPOLESTR>(u"After")};
    DISPID ids[2] = {};
    // The first name is the member and those after it are names of its arguments, so ids[0] is Add
    // and ids[1] is the id of After for that member.
    ASSERT_EQ(sheets->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids), S_OK);
    VARIANT after;
    VariantInit(&after);
    after.vt = VT_DISPATCH;
    // Borrowed from the fixture without an AddRef, so `after` must not be cleared: that would
    // release `sheet` once too often.
    after.pdispVal = sheet;
    // One argument, and it is a named one, so both counts are 1. Call cannot build this form,
    // since it names an argument only for a put.
    DISPPARAMS params {&after, &ids[1], 1, 1};
    VARIANT added;
    VariantInit(&added);
    ASSERT_EQ(sheets->Invoke(ids[0], IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &added, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(added.vt, VT_DISPATCH);
    Text second(u"Sheet2");
    EXPECT_EQ(Call(added.pdispVal, u"Name", DISPATCH_PROPERTYPUT, {second.value}), S_OK);
    // Drops the test's reference to the new sheet. The workbook keeps the sheet alive, as the
    // count of 2 below shows.
    VariantClear(&added);
    ASSERT_EQ(model->active->Sheets().size(), 2u);
    EXPECT_EQ(model->active->Sheets()[1]->Name(), u"Sheet2");

    // Names: found without case, refused when taken or malformed.
    Text lower(u"sheet2"), bad(u"a/b"), missing(u"Nope");
    IDispatch* found = Get(app, u"Sheets", {lower.value});
    ASSERT_NE(found, nullptr);
    // `found` is Sheet2, and the first sheet already bears the name Data.
    EXPECT_EQ(Call(found, u"Name", DISPATCH_PROPERTYPUT, {data.value}), DISP_E_EXCEPTION);
    EXPECT_EQ(Call(found, u"Name", DISPATCH_PROPERTYPUT, {bad.value}), DISP_E_EXCEPTION);
    EXPECT_EQ(Get(app, u"Sheets", {missing.value}), nullptr);
    VARIANT count;
    VariantInit(&count);
    ASSERT_EQ(Call(sheets, u"Count", DISPATCH_PROPERTYGET, {}, &count), S_OK);
    // Still two: neither the refused names nor the lookup of a missing sheet added one.
    EXPECT_EQ(count.lVal, 2);

    // The sheet leaves the model at once although `found` still holds a reference, which is
    // released only afterwards.
    EXPECT_EQ(Call(found, u"Delete", DISPATCH_METHOD, {}), S_OK);
    ASSERT_EQ(model->active->Sheets().size(), 1u);
    EXPECT_EQ(Call(sheet, u"Delete", DISPATCH_METHOD, {}), DISP_E_EXCEPTION) << "the last sheet stays";
    found->Release();
    sheets->Release();
}

TEST_F(SheetServerTest, OpenSaveAndCloseAnswerWithoutAFile)
{
    // Open takes the path and ten more arguments, IgnoreReadOnlyRecommended
    // the sixth; a file that cannot be read is a clear failure.
    Text path(u"/nonexistent/book.xlsx");
    VARIANT ignore;
    VariantInit(&ignore);
    ignore.vt = VT_BOOL;
    ignore.boolVal = VARIANT_TRUE;
    std::u16string reason;
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(Call(books, u"Open", DISPATCH_METHOD,
                   {path.value, Missing(), Missing(), Missing(), Missing(), ignore, Missing(), Missing(), Missing(),
                    Missing(), Missing()},
                   &result, &reason),
              DISP_E_EXCEPTION);
    EXPECT_FALSE(reason.empty());
    // A failed Open must not hand back an object, so the result stays as VariantInit left it.
    EXPECT_EQ(result.vt, VT_EMPTY);

    Text out(u"/tmp/out.xls"), password(u"secret");
    // Emptied so that the comparison below cannot be met by the text left from the failed Open.
    reason.clear();
    EXPECT_EQ(Call(book, u"SaveAs", DISPATCH_METHOD, {out.value, Int(-4143)}, nullptr, &reason), DISP_E_EXCEPTION);
    EXPECT_EQ(reason, u"This server cannot write the binary .xls format");
    // The saving test further down writes format 51 without trouble, so here the password alone is
    // the reason for the refusal.
    EXPECT_EQ(Call(book, u"SaveAs", DISPATCH_METHOD, {out.value, Int(51), password.value}, nullptr, &reason),
              DISP_E_EXCEPTION);
    EXPECT_EQ(reason, u"This server cannot protect a workbook with a password");

    Text empty(u"");
    EXPECT_EQ(Call(book, u"Close", DISPATCH_METHOD, {Int(0), empty.value, Int(0)}), S_OK);
    // The workbook from SetUp was the only one, so closing it leaves no active book, and
    // FirstSheet must not be called from here on.
    EXPECT_TRUE(model->workbooks.empty());
    EXPECT_EQ(model->active, nullptr);
}

// The clipboard text a paste reads: FF FE, then the HTML as UTF-16LE.
void PutHtmlOnClipboard(const std::u16string& html)
{
    std::string bytes = "\xFF\xFE";
    // Low byte first: '<' (0x003C) becomes 3C 00.
    for (char16_t unit : html) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    // GHND fills the block with zeros, so the two bytes beyond the text serve as its UTF-16
    // terminator.
    HGLOBAL block = GlobalAlloc(GHND, bytes.size() + 2);
    ASSERT_NE(block, nullptr);
    // GHND gives a movable block, whose handle has to be locked to get an address and unlocked
    // before it is handed over.
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Once this succeeds the clipboard owns the block, so it is not freed here. The clipboard has
    // to be open and emptied first.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    CloseClipboard();
}

// A paste of everything, the kind given as the named argument
// DISPID_PROPERTYPUT, as the driver passes it.
HRESULT PasteAll(IDispatch* range)
{
    DISPID id = 0;
    auto* name = const_cast<LPOLESTR>(u"PasteSpecial");
    if (HRESULT hr = range->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr))
        return hr;
    // Call is of no use here: it names an argument only together with DISPATCH_PROPERTYPUT, while
    // this is a method call.
    VARIANT kind = Int(-4104);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&kind, &named, 1, 1};
    // No result and no EXCEPINFO are asked for, so tests of this paste can check the HRESULT but
    // not a reason.
    return range->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

// The head that the tests put before their rows; it ends inside an open table, so each adds its
// rows and the closing tag. Its own U+FEFF comes on top of the FF FE that PutHtmlOnClipboard
// writes, so the reader meets the mark twice. There is no blank before `xmlns:x`, and the style
// rules sit in an HTML comment; cells refer to them by class, such as btb.
constexpr char16_t kPastedHead[] =
    u"\uFEFF<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n"
    u"<head>\r\n<meta http-equiv=Content-Type content=\"text/html; charset=utf-16\">\r\n<style>\r\n"
    u"br {mso-data-placement:same-cell;}\r\n<!--\r\n"
    u".btb {mso-style-parent:style0;white-space:normal;border-right:.5pt solid black;border-left:.5pt solid black;"
    u"border-top:.5pt solid black;border-bottom:.5pt solid black;word-wrap:keep-all;}\r\n"
    u".bnn {mso-style-parent:style0;white-space:normal;border-right:.5pt solid black;border-left:.5pt solid black;"
    u"border-top:none;border-bottom:none;word-wrap:keep-all;}\r\n"
    u".td {mso-font-charset:129;}\r\n-->\r\n</style>\r\n</head>\r\n<body>\r\n"
    u"<table border=0 cellspacing=0 bordercolor=black>\r\n";

TEST_F(SheetServerTest, PasteAllWritesTheClipboardTableAtTheRange)
{
    // Pasted at C2, the first row takes (1, 2) with a span of two rows, (1, 3), (1, 4) with a span
    // of two columns, and (1, 6). Two cells carry two style attributes in one tag, and the checks
    // need both: the font from the first and the number format from the second.
    const std::u16string html = std::u16string(kPastedHead) +
        u"<tr>\n<td rowspan=2  bgcolor=#112233 class=btb style=\"font-family:Gulim;font-size:9pt;font-weight:bold;"
        u"color:#ff0000\" align=center valign=middle style=\"mso-number-format:'\\@';\" x:str>007</td>"
        u"<td class=bnn style=\"font-family:Arial;font-size:12px;font-style:oblique;\" align=right "
        u"style=\"mso-number-format:'\\#\\,\\#\\#0\\.00_ '\"; x:num>1,234.50</td>"
        u"<td colspan=2 >a&amp;b<br>line 2</td><td><s>gone</s></td>\r\n</tr>\r\n"
        u"<tr>\n<td x:num>12</td><td></td><td> \u4e00 </td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>";
    PutHtmlOnClipboard(html);
    IDispatch* target = Range(u"C2", u"C2");
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(PasteAll(target), S_OK);
    EXPECT_EQ(model->htmlPastes, 1);
    const Worksheet& s = FirstSheet();

    const Cell* text = s.Find(1, 2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, Cell::Kind::Text);
    // The leading zeros survive: a cell marked as text is not turned into the number 7.
    EXPECT_EQ(text->text, u"007");
    // HTML writes #112233 as red, green, blue. The model keeps red in the low byte, which gives
    // 0x332211; in the same way #ff0000 becomes 0x0000FF in the font below.
    EXPECT_EQ(text->format.fill, 0x332211);
    EXPECT_EQ(text->format.borders, (CellBorders {1, 1, 1, 1}));
    EXPECT_EQ(text->format.font, (CellFont {u"Gulim", 9, 0x0000FF, true, false, false, false}));
    EXPECT_EQ(text->format.horizontal, kAlignCenter);
    // The middle of `valign` is stored as the same constant as the centre of `align`.
    EXPECT_EQ(text->format.vertical, kAlignCenter);

    const Cell* number = s.Find(1, 3);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->kind, Cell::Kind::Number);
    // The grouping comma of "1,234.50" is dropped on the way to the number.
    EXPECT_EQ(number->number, 1234.5);
    // The backslashes that escape the format in the style are gone, but the blank after the
    // underscore is part of the format and has to stay.
    EXPECT_EQ(number->format.numberFormat, u"#,##0.00_ ");
    // Class bnn draws left and right but neither top nor bottom, so the first two members are the
    // top and bottom pair and the last two the sides.
    EXPECT_EQ(number->format.borders, (CellBorders {kLineNone, kLineNone, 1, 1}));
    // A size of 12px is kept in points: 12 * 72 / 96 = 9.
    EXPECT_EQ(number->format.font.size, 9);
    // The style says oblique, which the model keeps as italic.
    EXPECT_TRUE(number->format.font.italic);
    EXPECT_EQ(number->format.horizontal, kAlignRight);

    ASSERT_NE(s.Find(1, 4), nullptr);
    // The entity is decoded to a plain & and <br> becomes a line feed within the one cell.
    EXPECT_EQ(s.Find(1, 4)->text, u"a&b\nline 2");
    ASSERT_NE(s.Find(1, 6), nullptr);
    // Column 6 and not 5, because the cell before spans columns 4 and 5.
    EXPECT_TRUE(s.Find(1, 6)->format.font.strikethrough);
    // The second row starts right of the first row's row span.
    ASSERT_NE(s.Find(2, 3), nullptr);
    EXPECT_EQ(s.Find(2, 3)->number, 12);
    ASSERT_NE(s.Find(2, 5), nullptr);
    // The blanks around the character are trimmed. The empty cell before it still took column 4,
    // which puts this one in column 5.
    EXPECT_EQ(s.Find(2, 5)->text, u"\u4e00");
    // A row span and a column span both become merges: C2:C3 from the first, E2:F2 from the
    // second.
    EXPECT_EQ(s.Merges(), (std::vector<Area> {{1, 2, 2, 2}, {1, 4, 1, 5}}));
    target->Release();
}

// Each row's cells start right of what the spans of the rows above still
// cover there: spans that end, that touch and that overlap.
TEST_F(SheetServerTest, PastedCellsSkipTheColumnsOfSpansFromAbove)
{
    // In row 0, a takes column 0 for three rows, b column 1 for two, c column 2, and d columns 3
    // and 4 for two. Row 1 is free at column 2 for e and then at 5 for f. In row 2 only a still
    // reaches down, so g goes to 1, h to 2 through 4, and i to 5.
    const std::u16string html = std::u16string(kPastedHead) +
        u"<tr><td rowspan=3>a</td><td rowspan=2>b</td><td>c</td><td rowspan=2 colspan=2>d</td></tr>"
        u"<tr><td>e</td><td>f</td></tr>"
        u"<tr><td>g</td><td colspan=3>h</td><td>i</td></tr></table>";
    PutHtmlOnClipboard(html);
    IDispatch* target = Range(u"A1", u"A1");
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(PasteAll(target), S_OK);
    const Worksheet& s = FirstSheet();
    const struct {
        int32_t row;
        int32_t column;
        const char16_t* text;
    } placed[] = {
        {0, 0, u"a"}, {0, 1, u"b"}, {0, 2, u"c"}, {0, 3, u"d"},
        {1, 2, u"e"}, {1, 5, u"f"},
        {2, 1, u"g"}, {2, 2, u"h"}, {2, 5, u"i"},
    };
    for (const auto& cell : placed) {
        const Cell* found = s.Find(cell.row, cell.column);
        ASSERT_NE(found, nullptr) << cell.row << "," << cell.column;
        EXPECT_TRUE(found->text == cell.text) << cell.row << "," << cell.column;
    }
    // Nine cells and no more: the places that a span merely covers hold no cell of their own.
    EXPECT_EQ(s.Cells().size(), std::size(placed));
    EXPECT_EQ(s.Merges(), (std::vector<Area> {{0, 0, 2, 0}, {0, 1, 1, 1}, {0, 3, 1, 4}, {2, 2, 2, 4}}));
    target->Release();
}

TEST_F(SheetServerTest, PastesBeyondTheCapsOrWithoutATableAreRefusedWhole)
{
    IDispatch* target = Range(u"A1", u"A1");
    ASSERT_NE(target, nullptr);
    Text kept(u"kept");
    // Every refused paste below aims at this cell, so its text shows whether anything was written
    // before the refusal.
    Call(target, u"Value", DISPATCH_PROPERTYPUT, {kept.value});
    // In turn: a span over 2000 * 2000 = 4,000,000 cells, after a first cell that would fit by
    // itself; a span that fills all 16384 columns and pushes y past the last one; text without a
    // table; and one cell of 9 * 2^20 characters, about 18 MB in UTF-16.
    const std::u16string cases[] = {
        std::u16string(kPastedHead) + u"<tr><td>1</td><td rowspan=2000 colspan=2000>x</td></tr></table>",
        std::u16string(kPastedHead) + u"<tr><td colspan=16384>x</td><td>y</td></tr></table>",
        u"no markup at all",
        std::u16string(kPastedHead) + u"<tr><td>" + std::u16string(9u << 20, u'x') + u"</td></tr></table>",
    };
    for (const std::u16string& html : cases) {
        PutHtmlOnClipboard(html);
        EXPECT_EQ(PasteAll(target), DISP_E_EXCEPTION);
        const Cell* cell = FirstSheet().Find(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->text == u"kept");
        EXPECT_TRUE(FirstSheet().Merges().empty());
    }
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(PasteAll(target), DISP_E_EXCEPTION) << "an empty clipboard";
    // Refused pastes are not counted.
    EXPECT_EQ(model->htmlPastes, 0);
    target->Release();
}

// What the oracle (openpyxl on the system Python) reads from a file.
std::string ReadBack(const std::string& path)
{
    // The error stream is joined to the output, so a failing script shows its message in the
    // comparison instead of an empty text. The path stands in single quotes and so must not
    // contain one.
    const std::string command = std::string("/usr/bin/python3 ") + LUM_SHEET_ORACLE + " '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    // If the pipe could not be opened the loop does not run and the result is empty, which no
    // expected text matches.
    for (size_t got; pipe && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    if (pipe)
        pclose(pipe);
    return out;
}

TEST_F(SheetServerTest, SaveAsWritesAnOpenXmlWorkbookOthersRead)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sheetserver-test";
    // Remains of an earlier run would upset the count of files in the folder below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "out.xlsx").string();

    Text data(u"Data"), label(u"bold label"), format(u"#,##0.00");
    Call(sheet, u"Name", DISPATCH_PROPERTYPUT, {data.value});
    IDispatch* a1 = Range(u"A1", u"A1");
    Call(a1, u"Value", DISPATCH_PROPERTYPUT, {Double(1234.5)});
    Call(a1, u"NumberFormat", DISPATCH_PROPERTYPUT, {format.value});
    IDispatch* b2 = Range(u"B2", u"B2");
    Call(b2, u"Value", DISPATCH_PROPERTYPUT, {label.value});
    IDispatch* fill = Get(b2, u"Interior");
    // The oracle reports this colour as FF112233: alpha first, then red, green and blue, the
    // reverse of the model's byte order.
    Call(fill, u"Color", DISPATCH_PROPERTYPUT, {Int(0x332211)});
    IDispatch* font = Get(b2, u"Font");
    Call(font, u"Bold", DISPATCH_PROPERTYPUT, {Int(1)});
    IDispatch* merge = Range(u"A3", u"A5");
    Call(merge, u"Merge", DISPATCH_METHOD, {});
    // Put on the single cell B2, the width applies to the whole of column B and the height to the
    // whole of row 2.
    Call(b2, u"ColumnWidth", DISPATCH_PROPERTYPUT, {Double(10.8)});
    Call(b2, u"RowHeight", DISPATCH_PROPERTYPUT, {Double(21)});
    for (IDispatch* object : {a1, b2, fill, font, merge})
        object->Release();

    // Widened byte by byte, which is right as long as the temporary folder's path is ASCII.
    std::u16string path(file.begin(), file.end());
    Text target(path.c_str());
    ASSERT_EQ(Call(book, u"SaveAs", DISPATCH_METHOD, {target.value, Int(51)}), S_OK);
    // The width is kept as the application stores it: 10.8 characters
    // with the padding of the default font (11.5703125).
    EXPECT_EQ(ReadBack(file),
              "Data height 2 21.0\n"
              "Data merge A3:A5\n"
              "Data width B 11.5703125\n"
              "Data!A1 format #,##0.00\n"
              "Data!A1 value 1234.5\n"
              "Data!B2 bold Calibri 11.0\n"
              "Data!B2 fill FF112233\n"
              "Data!B2 value 'bold label'\n"
              "sheets Data\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no scratch file left";

    // A save that fails leaves the file as it was.
    const auto before = std::filesystem::file_size(file);
    Text missingFolder(u"/nonexistent-folder/out.xlsx");
    EXPECT_EQ(Call(book, u"SaveAs", DISPATCH_METHOD, {missingFolder.value, Int(51)}), DISP_E_EXCEPTION);
    // Cutting the last letter turns out.xlsx into out.xls. No format is given this time, so the
    // refusal has to come without that argument.
    Text xls((path.substr(0, path.size() - 1)).c_str());
    EXPECT_EQ(Call(book, u"SaveAs", DISPATCH_METHOD, {xls.value}), DISP_E_EXCEPTION);
    EXPECT_EQ(std::filesystem::file_size(file), before);

    // Opened again: sheets, strings, numbers, merges, widths, heights and
    // the cells' formats, so that a second save keeps them.
    VARIANT opened;
    VariantInit(&opened);
    // The first book has to go before the file is opened, so that what FirstSheet returns can only
    // come from the file.
    ASSERT_EQ(Call(book, u"Close", DISPATCH_METHOD, {Int(0)}), S_OK);
    ASSERT_EQ(Call(books, u"Open", DISPATCH_METHOD, {target.value}, &opened), S_OK);
    ASSERT_EQ(opened.vt, VT_DISPATCH);
    // Lets the returned reference go. The workbook stays open in the model, and `read` refers to
    // its sheet there.
    VariantClear(&opened);
    const Worksheet& read = FirstSheet();
    EXPECT_EQ(read.Name(), u"Data");
    ASSERT_NE(read.Find(0, 0), nullptr);
    EXPECT_EQ(read.Find(0, 0)->number, 1234.5);
    ASSERT_NE(read.Find(1, 1), nullptr);
    EXPECT_EQ(read.Find(1, 1)->text, u"bold label");
    EXPECT_EQ(read.Merges(), (std::vector<Area> {{2, 0, 4, 0}}));
    // The width comes back as 10.86, not 10.8. The numbers fit 7 pixels a digit and 5 of padding:
    // 10.8 * 7 = 75.6, rounded to 76; (76 + 5) / 7 cut to 1/256 is the stored 11.5703125; and 76 /
    // 7 is 10.86 on reading.
    EXPECT_EQ(read.ColumnWidths(), (std::map<int32_t, double> {{1, 10.86}}));
    EXPECT_EQ(read.RowHeights(), (std::map<int32_t, double> {{1, 21}}));
    CellFormat numberFormat;
    numberFormat.numberFormat = u"#,##0.00";
    // Compared with a default format in which one field is changed, so a fill, font or border that
    // the file brought in by mistake would fail too.
    EXPECT_EQ(read.Find(0, 0)->format, numberFormat);
    CellFormat labelFormat;
    labelFormat.fill = 0x332211;
    labelFormat.font.bold = true;
    EXPECT_EQ(read.Find(1, 1)->format, labelFormat);
    std::filesystem::remove_all(folder);
}

TEST_F(SheetServerTest, FilesThatAreNoWorkbookFailToOpenAndStayAsTheyWere)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sheetserver-open-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Made by the system Python's zipfile: a zip of malformed XML and one
    // whose sheet inflates to 300 MB of zeros.
    const std::string script =
        "import sys, zipfile\n"
        "d = sys.argv[1]\n"
        "open(d + '/plain.xlsx', 'w').write('not a zip')\n"
        "with zipfile.ZipFile(d + '/broken.xlsx', 'w') as z:\n"
        "    z.writestr('xl/workbook.xml', '<workbook><sheets><sheet')\n"
        "with zipfile.ZipFile(d + '/bomb.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    z.writestr('xl/workbook.xml', '<workbook xmlns:r=\"r\"><sheets><sheet name=\"A\" r:id=\"x\"/></sheets></workbook>')\n"
        "    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id=\"x\" Target=\"s.xml\"/></Relationships>')\n"
        "    with z.open('xl/s.xml', 'w', force_zip64=True) as f:\n"
        "        for i in range(300):\n"
        "            f.write(bytes(1 << 20))\n";
    std::filesystem::path maker = folder / "make.py";
    FILE* out = std::fopen(maker.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(script.c_str(), out);
    std::fclose(out);
    // The exit status has to be 0, or the loop below would pass merely because the files do not
    // exist.
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + maker.string() + "' '" + folder.string() + "'").c_str()), 0);
    // The script makes the first three; missing.xlsx and old.xls do not exist, and for them the
    // size is taken as 0.
    for (const char* name : {"plain.xlsx", "broken.xlsx", "bomb.xlsx", "missing.xlsx", "old.xls"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder / name;
        const auto size = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
        const std::string text = file.string();
        const std::u16string path(text.begin(), text.end());
        Text argument(path.c_str());
        std::u16string reason;
        EXPECT_EQ(Call(books, u"Open", DISPATCH_METHOD, {argument.value}, nullptr, &reason), DISP_E_EXCEPTION);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0, size);
        // The one workbook is that of SetUp: a failed Open must not leave a half-read book in the
        // model.
        EXPECT_EQ(model->workbooks.size(), 1u);
    }
    std::filesystem::remove_all(folder);
}

TEST(SheetAddressTest, CellTextsReadAsTheirRowAndColumn)
{
    struct Row {
        const char16_t* text;
        std::optional<Area> area;
    } rows[] = {
        {u"A1", Area {0, 0, 0, 0}},
        {u"ab12", Area {11, 27, 11, 27}},
        {u"$B$3", Area {2, 1, 2, 1}},
        {u"C4:A1", Area {0, 0, 3, 2}},
        {u"XFD1048576", Area {1048575, 16383, 1048575, 16383}},
        {u"XFE1", std::nullopt},
        {u"A0", std::nullopt},
        {u"A1048577", std::nullopt},
        {u"1A", std::nullopt},
        {u"", std::nullopt},
        {u"A1:", std::nullopt},
    };
    // Case and dollar signs do not matter, and corners may come in any order: C4:A1 gives {0, 0,
    // 3, 2}. Letters count in base 26 from A = 1, so "ab" is 1 * 26 + 2 = 28, index 27, and XFD is
    // 24 * 676 + 6 * 26 + 4 = 16384, the last column. XFE and row 1048577 are one too far, and row
    // 0 does not exist.
    for (const Row& row : rows)
        EXPECT_EQ(ParseArea(row.text), row.area) << std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text));
    EXPECT_EQ(ColumnLetters(0), u"A");
    // There is no letter for zero, so the lengths follow on: 26 single letters and 676 pairs take
    // indexes 0 to 701, and 702 starts the triples.
    EXPECT_EQ(ColumnLetters(701), u"ZZ");
    EXPECT_EQ(ColumnLetters(702), u"AAA");
}

}  // namespace
