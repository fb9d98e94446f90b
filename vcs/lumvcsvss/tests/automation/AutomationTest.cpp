// Opening the database through the registered server, and the texts made
// of automation errors, BSTRs and dates.
#include "VssStore.h"

#include "automation/SsAutomation.h"

#include "platform/com/ErrorInfo.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace lumvss;

TEST(VssAutomation, FormatVersionDate)
{
    const struct {
        double date;
        const char16_t* text;
    } rows[] = {
        {41703.5, u"2014/03/05 12:00:00"},
        {0.0, u"1899/12/30 00:00:00"},
        {-1.25, u"1899/12/29 06:00:00"},
        {41703.999999, u"2014/03/05 23:59:59"},
        {std::nan(""), u"Format error"},
        {std::numeric_limits<double>::infinity(), u"Format error"},
        {1e300, u"Format error"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::u16string(FormatVersionDate(row.date).GetString()), row.text) << row.date;
}

TEST(VssAutomation, BstrToTextFreesAndKeepsWhatUtf8Holds)
{
    EXPECT_EQ(BstrToText(nullptr).GetLength(), 0);
    const char16_t units[] = {u'a', 0xD83D, 0xDE00, u'b', 0xD800, u'c', 0xDC00};
    const CString text = BstrToText(SysAllocStringLen(units, 7));
    EXPECT_EQ(std::u16string(text.GetString()), (std::u16string{u'a', 0xD83D, 0xDE00, u'b', u'c'}));
}

TEST(VssAutomation, HResultTexts)
{
    EXPECT_EQ(std::u16string(HResultText(REGDB_E_CLASSNOTREG).GetString()), u"Class not registered");
    EXPECT_EQ(std::u16string(HResultText(MakeHResult(0x80040205u)).GetString()), u"IDispatch error #5");
    EXPECT_EQ(std::u16string(HResultText(MakeHResult(0x80040200u)).GetString()), u"Unknown error 0x80040200");
    EXPECT_EQ(std::u16string(HResultText(MakeHResult(0x80070002u)).GetString()), u"Unknown error 0x80070002");
}

TEST(VssAutomation, GetComErrorTextReadsTheErrorOnce)
{
    CString text(u"kept");
    EXPECT_EQ(GetComErrorText(text), 0);
    EXPECT_EQ(std::u16string(text.GetString()), u"kept");
}

TEST(VssAutomation, OpenDatabase)
{
    VssStore store;
    const CString ini = VssStore::Text(store.IniPath());
    const struct {
        const char16_t* user;
        const char16_t* password;
        CString path;
        int result;
        std::u16string error;
    } rows[] = {
        {u"alice", u"secret", ini, 1, u"untouched"},
        {u"ALICE", u"secret", ini, 1, u"untouched"},
        {u"alice", u"wrong", ini, 0, u"Invalid SourceSafe password for alice"},
        {u"carol", u"x", ini, 0, u"User \"carol\" not found"},
        {u"alice", u"secret", CString(), 0, u"The SourceSafe database path  does not exist."},
    };
    for (const auto& row : rows) {
        ComRef<IVSSDatabase> database;
        CString error(u"untouched");
        EXPECT_EQ(OpenDatabase(row.user, row.password, row.path, error, database), row.result)
            << std::string(row.error.begin(), row.error.end());
        EXPECT_EQ(std::u16string(error.GetString()), row.error);
        EXPECT_EQ(bool(database), row.result == 1);
        // The error object was consumed, not left for the next call.
        IErrorInfo* left = nullptr;
        EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);
    }
    EXPECT_EQ(vsspeer::CallLog().front(), (std::u16string(u"Open(") + ini.GetString() + u", alice, ***)"));
}

TEST(VssAutomation, OpenDatabaseReplacesTheHeldObject)
{
    VssStore store;
    const CString ini = VssStore::Text(store.IniPath());
    ComRef<IVSSDatabase> database;
    CString error;
    ASSERT_EQ(OpenDatabase(u"alice", u"secret", ini, error, database), 1);
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
    ASSERT_EQ(OpenDatabase(u"alice", u"secret", ini, error, database), 1);
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
    // A failed open keeps nothing, the earlier database included.
    EXPECT_EQ(OpenDatabase(u"alice", u"bad", ini, error, database), 0);
    EXPECT_FALSE(database);
    EXPECT_EQ(vsspeer::LiveObjects(), 0);
}

TEST(VssAutomation, OpenDatabaseWithoutTheServerSaysSo)
{
    ComRef<IVSSDatabase> database;
    CString error;
    EXPECT_EQ(OpenDatabase(u"alice", u"secret", u"/nowhere/srcsafe.ini", error, database), 0);
    EXPECT_EQ(std::u16string(error.GetString()), u"Class not registered");
    EXPECT_FALSE(database);
}
