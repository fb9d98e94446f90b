// The thread's error object: read once, per thread, released when replaced.
#include "platform/com/ErrorInfo.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Checks the per-thread error slot by putting objects in and counting who still holds them.
// MakeError builds an object through its creating interface and returns one reference that the
// caller must release; Description copies the text and frees the string it was given. The tests
// store objects with SetErrorInfo, read them back with GetErrorInfo and compare Release results
// with zero.
IErrorInfo* MakeError(const char16_t* text)
{
    ICreateErrorInfo* create = nullptr;
    EXPECT_EQ(CreateErrorInfo(&create), S_OK);
    create->SetDescription(const_cast<LPOLESTR>(text));
    IErrorInfo* info = nullptr;
    EXPECT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
    create->Release();
    return info;
}

std::u16string Description(IErrorInfo* info)
{
    BSTR text = nullptr;
    EXPECT_EQ(info->GetDescription(&text), S_OK);
    std::u16string result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

}  // namespace

TEST(ErrorInfo, IsHandedOverOnceAndReplaced)
{
    // A non-null start value shows that an empty slot also clears the out pointer.
    IErrorInfo* read = reinterpret_cast<IErrorInfo*>(1);
    EXPECT_EQ(GetErrorInfo(0, &read), S_FALSE);
    EXPECT_EQ(read, nullptr);

    IErrorInfo* first = MakeError(u"first");
    IErrorInfo* second = MakeError(u"Invalid password");
    ASSERT_EQ(SetErrorInfo(0, first), S_OK);
    ASSERT_EQ(SetErrorInfo(0, second), S_OK);
    EXPECT_EQ(first->Release(), 0u);  // the slot let the first one go
    second->Release();

    ASSERT_EQ(GetErrorInfo(0, &read), S_OK);
    EXPECT_EQ(Description(read), u"Invalid password");
    // Reading emptied the slot, so this is the last reference and the next read finds nothing.
    EXPECT_EQ(read->Release(), 0u);
    EXPECT_EQ(GetErrorInfo(0, &read), S_FALSE);

    ASSERT_EQ(SetErrorInfo(0, MakeError(u"x")), S_OK);  // our reference given up below
    ASSERT_EQ(GetErrorInfo(0, &read), S_OK);
    read->Release();
    read->Release();
}

TEST(ErrorInfo, BelongsToItsThread)
{
    IErrorInfo* mine = MakeError(u"mine");
    SetErrorInfo(0, mine);
    mine->Release();
    HRESULT other = S_OK;
    std::thread([&other] {
        IErrorInfo* info = nullptr;
        other = GetErrorInfo(0, &info);
        IErrorInfo* left = MakeError(u"left behind");
        SetErrorInfo(0, left);  // the thread's slot frees it when the thread ends
        left->Release();
    }).join();
    // The new thread saw an empty slot although this one was filled before it started.
    EXPECT_EQ(other, S_FALSE);
    IErrorInfo* read = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &read), S_OK);
    EXPECT_EQ(Description(read), u"mine");
    read->Release();
}
