// The SourceSafe automation interfaces the adaptor calls, and the routines
// that open a database and turn automation errors, BSTRs and dates into
// text.
//
// The interfaces are declared here from the slot positions the adaptor
// relies on: each starts with IDispatch's seven entries, and every member
// sits at its fixed position in the function table. Positions the adaptor
// never calls are kept as placeholders so the later ones stay in place.
// Strings pass as BSTRs, flags as 32-bit ints, and every call answers an
// HRESULT; a failure leaves its description in the thread's error object.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/com/ComBase.h"
#include "platform/com/OleAuto.h"

#include <cstdint>
#include <utility>

namespace lumvss {

inline constexpr IID IID_IVSSDatabase = {
    0x783CD4E2, 0x9D54, 0x11CF, {0xB8, 0xEE, 0x00, 0x60, 0x8C, 0xC9, 0xA7, 0x1F}};
inline constexpr IID IID_IVSSVersion = {0x783CD4E8, 0x9D54, 0x11CF, {0xB8, 0xEE, 0x00, 0x60, 0x8C, 0xC9, 0xA7, 0x1F}};

// Flags of Get and Versions.
inline constexpr int32_t kGetYes = 0x4000000;
inline constexpr int32_t kRecurseNo = 0x1000;
// Versions of a project: its own, without those of its files.
inline constexpr int32_t kHistoryIgnoreFiles = 0x40000000;
// IsCheckedOut: checked out to the user of the open database.
inline constexpr int32_t kCheckedOutToMe = 2;
// Type of a project item (a file is 1).
inline constexpr int32_t kItemProject = 0;

class IVSSItem;
class IVSSCheckouts;
class IVSSCheckout;
class IVSSVersions;
class IVSSVersion;

class IVSSDatabase : public IDispatch {
public:
    virtual HRESULT Open(BSTR databasePath, BSTR userName, BSTR password) = 0;  // 7
    virtual HRESULT get_SrcSafeIni(BSTR* path) = 0;                              // 8
    virtual HRESULT Unused9() = 0;
    virtual HRESULT Unused10() = 0;
    virtual HRESULT Unused11() = 0;
    virtual HRESULT Unused12() = 0;
    virtual HRESULT get_VSSItem(BSTR path, int32_t deleted, IVSSItem** item) = 0;  // 13

protected:
    ~IVSSDatabase() = default;
};

class IVSSItem : public IDispatch {
public:
    virtual HRESULT Unused7() = 0;
    virtual HRESULT Unused8() = 0;
    virtual HRESULT Unused9() = 0;
    virtual HRESULT Unused10() = 0;
    virtual HRESULT put_Deleted(int32_t deleted) = 0;  // 11
    virtual HRESULT get_Type(int32_t* type) = 0;       // 12
    virtual HRESULT Unused13() = 0;
    virtual HRESULT Unused14() = 0;
    virtual HRESULT get_Name(BSTR* name) = 0;  // 15
    virtual HRESULT put_Name(BSTR name) = 0;   // 16
    virtual HRESULT Unused17() = 0;
    virtual HRESULT Unused18() = 0;
    virtual HRESULT Unused19() = 0;
    virtual HRESULT Get(BSTR* localPath, int32_t flags) = 0;                       // 20
    virtual HRESULT Checkout(BSTR comment, BSTR localPath, int32_t flags) = 0;     // 21
    virtual HRESULT Checkin(BSTR comment, BSTR localPath, int32_t flags) = 0;      // 22
    virtual HRESULT UndoCheckout(BSTR localPath, int32_t flags) = 0;               // 23
    virtual HRESULT get_IsCheckedOut(int32_t* state) = 0;                          // 24
    virtual HRESULT get_Checkouts(IVSSCheckouts** checkouts) = 0;                  // 25
    virtual HRESULT get_IsDifferent(BSTR localPath, int32_t* different) = 0;       // 26
    virtual HRESULT Add(BSTR localPath, BSTR comment, int32_t flags, IVSSItem** item) = 0;  // 27
    virtual HRESULT NewSubproject(BSTR name, BSTR comment, IVSSItem** item) = 0;   // 28
    virtual HRESULT Unused29() = 0;
    virtual HRESULT Unused30() = 0;
    virtual HRESULT Unused31() = 0;
    virtual HRESULT Unused32() = 0;
    virtual HRESULT get_Versions(int32_t flags, IVSSVersions** versions) = 0;  // 33
    // The item as it was in one version (a VT_I4 version number): its Get,
    // Checkout and IsDifferent act on that version.
    virtual HRESULT get_Version(VARIANT version, IVSSItem** item) = 0;  // 34

protected:
    ~IVSSItem() = default;
};

class IVSSCheckouts : public IDispatch {
public:
    virtual HRESULT get_Count(int32_t* count) = 0;                      // 7
    virtual HRESULT get_Item(VARIANT index, IVSSCheckout** checkout) = 0;  // 8

protected:
    ~IVSSCheckouts() = default;
};

class IVSSCheckout : public IDispatch {
public:
    virtual HRESULT Unused7() = 0;
    virtual HRESULT Unused8() = 0;
    virtual HRESULT Unused9() = 0;
    virtual HRESULT Unused10() = 0;
    virtual HRESULT Unused11() = 0;
    virtual HRESULT get_Comment(BSTR* comment) = 0;  // 12

protected:
    ~IVSSCheckout() = default;
};

class IVSSVersions : public IDispatch {
public:
    // An object that answers IEnumVARIANT over the versions, newest first.
    virtual HRESULT _NewEnum(IUnknown** enumerator) = 0;  // 7

protected:
    ~IVSSVersions() = default;
};

class IVSSVersion : public IDispatch {
public:
    virtual HRESULT get_Username(BSTR* user) = 0;        // 7
    virtual HRESULT get_VersionNumber(int32_t* number) = 0;  // 8
    virtual HRESULT get_Action(BSTR* action) = 0;        // 9
    virtual HRESULT get_Date(DATE* date) = 0;            // 10
    virtual HRESULT get_Comment(BSTR* comment) = 0;      // 11
    virtual HRESULT get_Label(BSTR* label) = 0;          // 12
    virtual HRESULT Unused13() = 0;
    virtual HRESULT get_LabelComment(BSTR* comment) = 0;  // 14

protected:
    ~IVSSVersion() = default;
};

// Holds one reference to an interface and releases it on every way out.
template <class Interface>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { Reset(); }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // For an out argument: whatever was held goes first.
    Interface** Out()
    {
        Reset();
        return &m_object;
    }
    void Reset()
    {
        if (m_object)
            m_object->Release();
        m_object = nullptr;
    }
    void Swap(ComRef& other) { std::swap(m_object, other.m_object); }

private:
    Interface* m_object = nullptr;
};

// A BSTR freed on every way out.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const CString& text) : m_text(SysAllocStringLen(text.GetString(), UINT(text.GetLength()))) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_text); }
    BSTR Get() const { return m_text; }
    BSTR* Out()
    {
        SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }
    // Gives the BSTR up to the caller.
    BSTR Release()
    {
        BSTR text = m_text;
        m_text = nullptr;
        return text;
    }

private:
    BSTR m_text = nullptr;
};

// Creates the database object of the ProgID "SourceSafe" and opens the
// database with the login. On success database holds the open object and
// the result is 1; on any failure database holds nothing, error is the
// thread's error text (left as it was when there is none) and the result
// is 0. Initialises COM for the calling thread.
int OpenDatabase(const CString& userName, const CString& password, const CString& databasePath, CString& error,
                 ComRef<IVSSDatabase>& database);

// The description of the thread's error object into text (1), or 0 with
// the text unchanged when the thread has none. The object is consumed.
int GetComErrorText(CString& text);

// The BSTR's text (null gives ""), through the ANSI code page (UTF-8 here:
// only units it cannot hold, lone surrogates, are lost); frees the BSTR.
CString BstrToText(BSTR text);

// "yyyy/MM/dd HH:mm:ss" of an automation date, or "Format error" for a date
// that is no calendar day.
CString FormatVersionDate(DATE date);

// The text of a failing HRESULT where no error object says more.
CString HResultText(HRESULT result);

}  // namespace lumvss
