// The COM stand-in: GUID texts, BSTRs, VARIANT copies and conversions,
// SAFEARRAY bounds, automation dates, the in-process class registry, the
// registry keys and the file versions it gives, type libraries from
// tables, and the font object.
#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"
#include "platform/com/OleFont.h"
#include "platform/com/OlePicture.h"
#include "platform/com/TypeInfo.h"
#include "platform/com/Version.h"
#include "platform/registry/Registry.h"
#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The bytes all differ, so a field written in the wrong byte order shows in the text.
constexpr CLSID kClass = {0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
constexpr CLSID kOtherClass = {0x0BADF00D, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};

// A counted object whose life the tests watch.
class CountedObject final : public IUnknown {
public:
    // m_count starts at 1, and that reference belongs to whoever called new. The int behind alive
    // must outlive the object, as the last Release writes to it.
    explicit CountedObject(int* alive) : m_alive(alive) { ++*m_alive; }
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown)
            return E_NOINTERFACE;
        *object = this;
        // The pointer handed out carries its own reference, which the caller has to release.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG count = --m_count;
        if (count == 0) {
            --*m_alive;
            delete this;
        }
        return count;
    }

private:
    // Being private, this leaves Release as the way to end the object. One on the stack or a
    // delete from a test won't compile.
    ~CountedObject() = default;
    int* m_alive;
    ULONG m_count = 1;
};

// The user's configuration folder in a fresh temporary folder.
class ComTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        char templ[] = "/tmp/platcom.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root_ = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        // Copies the text, since setenv may invalidate what getenv returned, and keeps an unset
        // variable apart from an empty one so that TearDown can restore either.
        saved_ = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    void TearDown() override
    {
        // Registrations belong to the process, not to a test, so one left behind would be seen by
        // the next test. Revoking what a test never registered only gives an error code, which is
        // ignored here.
        CoRevokeInprocClass(kClass);
        CoRevokeInprocClass(kOtherClass);
        RevokeInprocTypeLib(u"ComTestLib");
        if (saved_)
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Reads a key's unnamed value. A missing key gives "<no key>", while a key without that value
    // gives empty text, so a test can tell the two apart.
    static std::u16string DefaultValue(plat::HKEY root, const std::u16string& path)
    {
        plat::HKEY key = nullptr;
        if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != 0)
            return u"<no key>";
        char16_t buffer[200] = {};
        // The size is in bytes: 400 less 2. The last unit stays zero, so the buffer ends in a
        // terminator even if the stored value has none.
        uint32_t size = sizeof buffer - 2;
        plat::RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<uint8_t*>(buffer), &size);
        plat::RegCloseKey(key);
        return buffer;
    }
    // A failed assertion leaves only this helper, not the calling test, so the test goes on
    // without the key. The size passed is in bytes and includes the terminator: 12 characters give
    // 26.
    static void WriteDefaultValue(plat::HKEY root, const std::u16string& path, const std::u16string& value)
    {
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key,
                                        nullptr),
                  0u);
        plat::RegSetValueExW(key, nullptr, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                             uint32_t((value.size() + 1) * 2));
        plat::RegCloseKey(key);
    }

    std::string root_;
    std::optional<std::string> saved_;
};

TEST_F(ComTest, GuidTextRoundTripsAndRejectsOtherForms)
{
    EXPECT_EQ(GuidToString(kClass), u"{12345678-9ABC-DEF0-0123-456789ABCDEF}");
    // The text is 38 units long without its terminator, so 38 is one too few. The answer is then
    // 0. With 39 it is the count including the terminator.
    char16_t small[38];
    EXPECT_EQ(StringFromGUID2(kClass, small, 38), 0);
    char16_t text[39];
    EXPECT_EQ(StringFromGUID2(kClass, text, 39), 39);
    CLSID parsed {};
    // Hex digits are read in either case.
    EXPECT_EQ(CLSIDFromString(u"{12345678-9abc-def0-0123-456789abcdef}", &parsed), S_OK);
    EXPECT_EQ(parsed, kClass);
    // Each text breaks one rule: empty, no braces, a digit short, no closing brace, something
    // after the brace, a wrong separator, a digit that isn't hex.
    for (const char16_t* bad : {u"", u"12345678-9ABC-DEF0-0123-456789ABCDEF", u"{12345678-9ABC-DEF0-0123-456789ABCDE}",
                                u"{12345678-9ABC-DEF0-0123-456789ABCDEF", u"{12345678-9ABC-DEF0-0123-456789ABCDEF}x",
                                u"{12345678+9ABC-DEF0-0123-456789ABCDEF}", u"{1234567G-9ABC-DEF0-0123-456789ABCDEF}"}) {
        // Set to a real id before each try, so the zero id checked below must have been written by
        // the failing call.
        parsed = kClass;
        EXPECT_EQ(CLSIDFromString(bad, &parsed), CO_E_CLASSSTRING) << std::string(bad, bad + std::char_traits<char16_t>::length(bad));
        EXPECT_EQ(parsed, GUID {});
    }
}

TEST_F(ComTest, BstrKeepsItsLengthInFrontAndEmbeddedZeros)
{
    // The zero in the middle would end a search for the terminator after one unit, so the length
    // must come from the count given.
    const char16_t units[] = {u'a', 0, u'b'};
    BSTR text = SysAllocStringLen(units, 3);
    ASSERT_NE(text, nullptr);
    uint32_t prefix = 0;
    // The length lies in the 4 bytes before the pointer and counts bytes, not units: 3 units make
    // 6.
    std::memcpy(&prefix, reinterpret_cast<uint8_t*>(text) - 4, 4);
    EXPECT_EQ(prefix, 6u);
    EXPECT_EQ(SysStringLen(text), 3u);
    // A terminator follows the counted units and is not part of the length.
    EXPECT_EQ(text[3], 0);
    SysFreeString(text);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x7FFFFFFF), nullptr);  // past the limit: refused, not allocated
}

TEST_F(ComTest, VariantCopyIsDeepAndClearReleases)
{
    int alive = 0;
    VARIANT object;
    VariantInit(&object);
    object.vt = VT_UNKNOWN;
    // The variant takes over the object's first reference, so there is no Release here.
    object.punkVal = new CountedObject(&alive);
    VARIANT copy;
    VariantInit(&copy);
    // The copy adds a reference of its own to the same object. Clearing the source therefore
    // leaves it alive, and clearing the copy ends it.
    ASSERT_EQ(VariantCopy(&copy, &object), S_OK);
    VariantClear(&object);
    EXPECT_EQ(alive, 1);
    VariantClear(&copy);
    EXPECT_EQ(alive, 0);
    // A cleared variant is empty, so copy can be a target again below without another VariantInit.
    EXPECT_EQ(copy.vt, VT_EMPTY);

    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"abc");
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    // Each variant has its own string. Sharing one would free it twice in the two clears below.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(std::u16string(copy.bstrVal), u"abc");
    VariantClear(&text);
    VariantClear(&copy);

    // By reference: the copy refers to the same storage; the indirect copy
    // takes the value.
    LONG number = 7;
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BYREF | VT_I4;
    ref.plVal = &number;
    ASSERT_EQ(VariantCopyInd(&copy, &ref), S_OK);
    // VT_BYREF is gone, so the copy no longer depends on the local number. A plain integer also
    // leaves nothing to clear.
    EXPECT_EQ(copy.vt, VT_I4);
    EXPECT_EQ(copy.lVal, 7);
}

TEST_F(ComTest, VariantChangeTypeTable)
{
    // A row's source is text if that is set, otherwise number. expected is not used for the BSTR
    // row, whose result is compared with "5".
    struct Row {
        VARTYPE fromType;
        double number;
        const char16_t* text;
        VARTYPE to;
        HRESULT hr;
        double expected;
    };
    // 70000 is past the 16-bit maximum of 32767, and -1 has no unsigned form. True is stored as
    // -1. Date 45351 is 29 February 2024 and noon adds .5, while 2023 had no such day. In -1.25
    // the -1 is the day before 30 December 1899 and the .25 is 06:00.
    const Row rows[] = {
        {VT_I4, 5, nullptr, VT_BSTR, S_OK, 0},
        {VT_BSTR, 0, u"42", VT_I4, S_OK, 42},
        {VT_BSTR, 0, u"4x", VT_I4, DISP_E_TYPEMISMATCH, 0},
        {VT_R8, 70000, nullptr, VT_I2, DISP_E_OVERFLOW, 0},
        {VT_R8, -1, nullptr, VT_UI4, DISP_E_OVERFLOW, 0},
        {VT_I4, 3, nullptr, VT_BOOL, S_OK, -1},
        {VT_BSTR, 0, u"2024-02-29 12:00:00", VT_DATE, S_OK, 45351.5},
        {VT_BSTR, 0, u"2023-02-29", VT_DATE, DISP_E_TYPEMISMATCH, 0},
        {VT_BSTR, 0, u"2024-02-29x", VT_DATE, DISP_E_TYPEMISMATCH, 0},
        {VT_BSTR, 0, u"1899-12-29 06:00", VT_DATE, S_OK, -1.25},
    };
    for (const Row& row : rows) {
        VARIANT from;
        VariantInit(&from);
        from.vt = row.fromType;
        if (row.text)
            from.bstrVal = SysAllocString(row.text);
        else if (row.fromType == VT_I4)
            from.lVal = LONG(row.number);
        else
            from.dblVal = row.number;
        VARIANT to;
        VariantInit(&to);
        // The pointer difference prints the row's index when a row fails.
        EXPECT_EQ(VariantChangeType(&to, &from, 0, row.to), row.hr) << (&row - rows);
        if (row.hr == S_OK) {
            EXPECT_EQ(to.vt, row.to);
            if (row.to == VT_BSTR)
                EXPECT_EQ(std::u16string(to.bstrVal), u"5");
            else if (row.to == VT_DATE)
                EXPECT_DOUBLE_EQ(to.date, row.expected);
            else if (row.to == VT_BOOL)
                EXPECT_EQ(to.boolVal, row.expected);
            else
                EXPECT_EQ(to.lVal, row.expected);
        }
        // Both are cleared on every row, also after a failed conversion, as from may hold a string
        // even then.
        VariantClear(&from);
        VariantClear(&to);
    }
}

TEST_F(ComTest, AutomationDatesRoundTripOnBothSidesOfTheEpoch)
{
    // The last two are the ends of the range, 1 January 100 and 31 December 9999. The fractions
    // are quarters and halves of a day, which a double holds exactly and which come out as whole
    // hours, so nothing is lost on the way through SYSTEMTIME.
    for (const double date : {0.0, 1.5, 45351.75, -1.25, -657434.0, 2958465.0}) {
        SYSTEMTIME time {};
        ASSERT_TRUE(VariantTimeToSystemTime(date, &time)) << date;
        DATE back = 0;
        ASSERT_TRUE(SystemTimeToVariantTime(&time, &back));
        EXPECT_DOUBLE_EQ(back, date);
    }
    SYSTEMTIME time {};
    // Before the epoch the whole part counts days back but the fraction still counts forward: day
    // -1 is 29 December and .25 is 06:00. Treating -1.25 as a plain offset would give 28 December
    // 18:00.
    ASSERT_TRUE(VariantTimeToSystemTime(-1.25, &time));
    EXPECT_EQ(time.wYear, 1899);
    EXPECT_EQ(time.wMonth, 12);
    EXPECT_EQ(time.wDay, 29);
    EXPECT_EQ(time.wHour, 6);
    EXPECT_FALSE(VariantTimeToSystemTime(1e12, &time));
    // NaN compares false with everything, so a range check that only looks for too small or too
    // large would let it through.
    EXPECT_FALSE(VariantTimeToSystemTime(std::nan(""), &time));
}

TEST_F(ComTest, SafeArrayBoundsAndElementCopies)
{
    // Lower bound 2 and three elements give the indexes 2 to 4.
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 2, 3);
    ASSERT_NE(array, nullptr);
    VARTYPE type = 0;
    EXPECT_EQ(SafeArrayGetVartype(array, &type), S_OK);
    EXPECT_EQ(type, VT_BSTR);
    LONG low = 0, high = 0;
    EXPECT_EQ(SafeArrayGetLBound(array, 1, &low), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(array, 1, &high), S_OK);
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 4);
    // Dimensions are numbered from 1, so 2 is already past the end of a vector.
    EXPECT_EQ(SafeArrayGetLBound(array, 2, &low), DISP_E_BADINDEX);
    BSTR text = SysAllocString(u"x");
    // One index just below and one just above the valid range.
    for (LONG index : {1, 5})
        EXPECT_EQ(SafeArrayPutElement(array, &index, text), DISP_E_BADINDEX);
    LONG index = 4;
    EXPECT_EQ(SafeArrayPutElement(array, &index, text), S_OK);
    // The array took a copy of the string, so the caller still frees its own.
    SysFreeString(text);
    BSTR out = nullptr;
    EXPECT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(std::u16string(out), u"x");
    // SafeArrayGetElement gives out a new string each time, and the receiver frees it.
    SysFreeString(out);
    SAFEARRAY* copy = nullptr;
    EXPECT_EQ(SafeArrayCopy(array, &copy), S_OK);
    // The source goes first, so the read below works only if the copy has strings of its own.
    SafeArrayDestroy(array);
    EXPECT_EQ(SafeArrayGetElement(copy, &index, &out), S_OK);
    EXPECT_EQ(std::u16string(out), u"x");
    SysFreeString(out);
    SafeArrayDestroy(copy);

    // Sizes past what an array may take are refused before any allocation.
    const SAFEARRAYBOUND huge[2] = {{0x10000, 0}, {0x10000, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_I4, 2, huge), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_USERDEFINED, 0, 1), nullptr);  // no records
}

TEST_F(ComTest, RegisteredClassIsMadeAndWrittenToTheRegistry)
{
    int alive = 0;
    ASSERT_EQ(CoRegisterInprocClass(
                  kClass, u"ComTest.Control",
                  [&alive](REFIID iid, void** object) {
                      // The new object has one reference and QueryInterface adds the caller's.
                      // Dropping the first leaves the caller as sole owner, or deletes the object
                      // if the interface was refused.
                      auto* made = new CountedObject(&alive);
                      const HRESULT hr = made->QueryInterface(iid, object);
                      made->Release();
                      return hr;
                  },
                  u"ComTestLib"),
              S_OK);
    const std::u16string id = u"{12345678-9ABC-DEF0-0123-456789ABCDEF}";
    // Registering also writes registry keys: the server text is "inproc:" and the library's name,
    // and the ProgID key leads back to the class id.
    EXPECT_EQ(DefaultValue(plat::HKEY_CLASSES_ROOT, u"CLSID\\" + id + u"\\InprocServer32"), u"inproc:ComTestLib");
    EXPECT_EQ(DefaultValue(plat::HKEY_CLASSES_ROOT, u"ComTest.Control\\CLSID"), id);

    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(alive, 1);
    object->Release();
    EXPECT_EQ(alive, 0);
    // The object is made before it refuses IDispatch, and the maker's Release then ends it. object
    // still held the old pointer, so the null checked next was written by this call.
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // The class is registered in the process only, so asking for a local server alone doesn't find
    // it.
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
              REGDB_E_CLASSNOTREG);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(kClass, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    CoRevokeInprocClass(kClass);  // the class object keeps working
    // The class object holds what it needs to make objects, so it doesn't look the revoked
    // registration up again.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
    object->Release();
    EXPECT_EQ(factory->CreateInstance(object, IID_IUnknown, reinterpret_cast<void**>(&object)), CLASS_E_NOAGGREGATION);
    factory->Release();
    EXPECT_EQ(alive, 0);
}

// Every context that includes the in-process server reaches the
// registration: the ones hosts pass (all servers, and all but the handler)
// among them.
TEST_F(ComTest, ContextsWithTheInprocServerReachTheRegistration)
{
    int alive = 0;
    // The class has no ProgID here, which the registration accepts. Only the class id is needed to
    // make an object.
    ASSERT_EQ(CoRegisterInprocClass(
                  kClass, nullptr,
                  [&alive](REFIID iid, void** object) {
                      auto* made = new CountedObject(&alive);
                      const HRESULT hr = made->QueryInterface(iid, object);
                      made->Release();
                      return hr;
                  },
                  u"ComTestLib"),
              S_OK);
    // As bits, 0x17 is 1 + 2 + 4 + 0x10 and 0x15 the same without the handler's 2. Both contain 1,
    // the in-process server. The fourth row has every bit of 0x17 but that one, and 0 asks for
    // nothing.
    const struct {
        DWORD context;
        HRESULT expected;
    } rows[] = {
        {0x17, S_OK},
        {0x15, S_OK},
        {CLSCTX_INPROC_SERVER, S_OK},
        {CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER, REGDB_E_CLASSNOTREG},
        {0, REGDB_E_CLASSNOTREG},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "context 0x" << std::hex << row.context);
        // Fresh for each row, so a pointer from the row before can't be released again.
        IUnknown* object = nullptr;
        EXPECT_EQ(CoCreateInstance(kClass, nullptr, row.context, IID_IUnknown, reinterpret_cast<void**>(&object)),
                  row.expected);
        // alive must be back at 0 after each row, or the next row's count would be off.
        EXPECT_EQ(alive, row.expected == S_OK ? 1 : 0);
        if (object)
            object->Release();
        // Getting the class object follows the same rule for contexts as making an object.
        IClassFactory* factory = nullptr;
        EXPECT_EQ(CoGetClassObject(kClass, row.context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
                  row.expected);
        if (factory)
            factory->Release();
    }
    EXPECT_EQ(alive, 0);
}

// A registration with a version gives its server text a version block;
// no other name has one, and none is looked for on disk.
TEST_F(ComTest, AVersionedRegistrationAnswersItsVersionForItsServerText)
{
    // This maker creates nothing, so the version checks below can't depend on an object being
    // made.
    auto factory = [](REFIID, void**) { return E_NOTIMPL; };
    ASSERT_EQ(CoRegisterInprocClass(kClass, u"ComTest.Control", factory, u"ComTestLib", ComFileVersion {2, 1, 0, 7}),
              S_OK);
    ASSERT_EQ(CoRegisterInprocClass(kOtherClass, nullptr, factory, u"OtherLib"), S_OK);
    const std::u16string key = u"CLSID\\" + GuidToString(kClass) + u"\\InprocServer32";
    // The server text can be had in two ways, from the registry key and from the call below, and
    // both must agree because hosts look versions up by it.
    const std::u16string server = DefaultValue(plat::HKEY_CLASSES_ROOT, key);
    std::u16string named;
    ASSERT_EQ(CoGetInprocServerName(kClass, &named), S_OK);
    EXPECT_EQ(named, server);

    // Starts at 99 so that the 0 checked below must have been written by the call.
    DWORD handle = 99;
    const DWORD size = GetFileVersionInfoSizeW(server.c_str(), &handle);
    // The block is more than the bare fixed part, so a caller must find that part with
    // VerQueryValueW and not cast the start of the block.
    ASSERT_GT(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(handle, 0u);
    std::vector<uint8_t> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(server.c_str(), 0, size, block.data()));
    void* found = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &found, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    // found is a pointer the query gave out of block, so block has to stay alive and unchanged
    // while fixed is read.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(found);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    // Each half packs two numbers, the first in the high 16 bits: 2.1 becomes 0x00020001 and 0.7
    // becomes 0x00000007.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00020001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000007u);
    // The block has no string table. A failed query also sets the length to 0, which had been the
    // size of the fixed part.
    EXPECT_FALSE(VerQueryValueW(block.data(), u"\\StringFileInfo\\040904B0\\FileVersion", &found, &length));
    EXPECT_EQ(length, 0u);
    // A buffer of the right size that was never filled is recognised and refused.
    const std::vector<uint8_t> other(size, 0);
    EXPECT_FALSE(VerQueryValueW(other.data(), u"\\", &found, &length));
    // One byte too few fails with its own error instead of a block cut short.
    std::vector<uint8_t> small(size - 1);
    EXPECT_FALSE(GetFileVersionInfoW(server.c_str(), 0, size - 1, small.data()));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INSUFFICIENT_BUFFER);

    // Names without a version: another class's, a real library, a near miss.
    for (const char16_t* name : {u"inproc:OtherLib", u"/usr/lib/x86_64-linux-gnu/libc.so.6", u"inproc:ComTestLi",
                                 u"ComTestLib", u""}) {
        SCOPED_TRACE(fs::path(name).string());
        handle = 99;
        EXPECT_EQ(GetFileVersionInfoSizeW(name, &handle), 0u);
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_FILE_NOT_FOUND);
        EXPECT_FALSE(GetFileVersionInfoW(name, 0, size, block.data()));
    }
    EXPECT_EQ(GetFileVersionInfoSizeW(nullptr, nullptr), 0u);

    // A later registration with another version on the same text wins;
    // once every versioned class is gone the text has none.
    ASSERT_EQ(CoRegisterInprocClass(kOtherClass, nullptr, factory, u"ComTestLib", ComFileVersion {3, 0, 0, 1}), S_OK);
    // The block and size from the first version are used again, since a block for another version
    // needs no more room.
    ASSERT_TRUE(GetFileVersionInfoW(server.c_str(), 0, size, block.data()));
    ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &found, &length));
    EXPECT_EQ(static_cast<const VS_FIXEDFILEINFO*>(found)->dwFileVersionMS, 0x00030000u);
    CoRevokeInprocClass(kOtherClass);
    // Two classes shared this text. Revoking one must not take the version away while the other
    // still has one.
    EXPECT_GT(GetFileVersionInfoSizeW(server.c_str(), nullptr), 0u);
    CoRevokeInprocClass(kClass);
    EXPECT_EQ(GetFileVersionInfoSizeW(server.c_str(), nullptr), 0u);
    EXPECT_EQ(CoGetInprocServerName(kClass, &named), REGDB_E_CLASSNOTREG);
    // named held the server text from before, so the failing call must have emptied it.
    EXPECT_TRUE(named.empty());
}

// The generation tells a caller that keeps results of its own when to look again. The test needs
// it to differ after a change, not to grow by a set amount.
TEST_F(ComTest, EveryRegistrationChangeMovesTheGenerationOn)
{
    const auto factory = [](REFIID, void**) { return E_NOINTERFACE; };
    ComTypeLibTable table;
    table.name = u"ComTestLib";
    // The order matters: the revocations need the registrations before them. The second entry
    // repeats the first, and registering a class again counts as a change even with the same
    // arguments.
    const std::function<HRESULT()> changes[] = {
        [&] { return CoRegisterInprocClass(kClass, u"ComTest.Control", factory, u"ComTestLib"); },
        [&] { return CoRegisterInprocClass(kClass, u"ComTest.Control", factory, u"ComTestLib"); },
        [&] { return CoRevokeInprocClass(kClass); },
        [&] { return RegisterInprocTypeLib(table); },
        [&] { return RevokeInprocTypeLib(u"ComTestLib"); },
    };
    for (const auto& change : changes) {
        const uint64_t before = CoInprocRegistrationGeneration();
        ASSERT_EQ(change(), S_OK);
        EXPECT_NE(CoInprocRegistrationGeneration(), before);
    }
    // What changes nothing leaves it: the very table registered again,
    // revoking what is not registered.
    ASSERT_EQ(RegisterInprocTypeLib(table), S_OK);
    // Taken after the table is in place, so the calls below are measured against a state they
    // should not alter.
    const uint64_t before = CoInprocRegistrationGeneration();
    EXPECT_EQ(RegisterInprocTypeLib(table), S_OK);
    EXPECT_EQ(CoRevokeInprocClass(kClass), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(RevokeInprocTypeLib(u"NoSuchLib"), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(CoInprocRegistrationGeneration(), before);
    // One more row makes the table differ from the registered one, so registering it now replaces
    // something and the generation moves.
    table.types.push_back({});
    EXPECT_EQ(RegisterInprocTypeLib(table), S_OK);
    EXPECT_NE(CoInprocRegistrationGeneration(), before);
}

TEST_F(ComTest, ARegistryValueNamingAFileIsNeverLoaded)
{
    const std::u16string id = GuidToString(kOtherClass);
    // Written straight to the registry, without CoRegisterInprocClass, as any other program could
    // do it.
    WriteDefaultValue(plat::HKEY_CLASSES_ROOT, u"CLSID\\" + id + u"\\InprocServer32", u"/tmp/evil.so");
    WriteDefaultValue(plat::HKEY_CLASSES_ROOT, u"Evil.Control\\CLSID", id);
    // Points at itself so as not to be null, which makes the null checked below the work of the
    // failing call.
    void* object = &object;
    // Even with every context allowed the class is unknown, because making an object depends on
    // the registration in the process and not on the key.
    EXPECT_EQ(CoCreateInstance(kOtherClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoGetClassObject(kOtherClass, CLSCTX_ALL, nullptr, IID_IClassFactory, &object), REGDB_E_CLASSNOTREG);
    ITypeLib* library = nullptr;
    EXPECT_EQ(LoadTypeLib(u"/tmp/evil.so", &library), TYPE_E_CANTLOADLIBRARY);
    // The right prefix alone is not enough: the name behind it has to be registered.
    EXPECT_EQ(LoadTypeLib(u"inproc:Unregistered", &library), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(library, nullptr);
    // The ProgID still resolves from the registry: a class id is only text.
    CLSID found {};
    EXPECT_EQ(CLSIDFromProgID(u"Evil.Control", &found), S_OK);
    EXPECT_EQ(found, kOtherClass);
}

TEST_F(ComTest, ProgIdLookupOrder)
{
    const std::u16string id = GuidToString(kOtherClass);
    // This test writes the id under the current user's classes only, so the first row passes only
    // if the lookup covers that place.
    WriteDefaultValue(plat::HKEY_CURRENT_USER, u"SoftWare\\Classes\\User.Only\\CLSID", id);
    struct Row {
        const char16_t* progId;
        HRESULT hr;
    };
    // A ProgID with a backslash would name a path of keys. It gets the same answer as an unknown
    // or an empty one.
    const Row rows[] = {
        {u"User.Only", S_OK},
        {u"No.Such", CO_E_CLASSSTRING},
        {u"", CO_E_CLASSSTRING},
        {u"User.Only\\CLSID", CO_E_CLASSSTRING},
    };
    for (const Row& row : rows) {
        // Starts as another valid id, so a failed lookup that left it alone would show.
        CLSID found = kClass;
        EXPECT_EQ(CLSIDFromProgID(row.progId, &found), row.hr);
        EXPECT_EQ(found, row.hr == S_OK ? kOtherClass : GUID {});
    }
}

TEST_F(ComTest, TypeLibraryFromATable)
{
    // Types refer to each other by their index in this table, so the order of the push_back calls
    // below fixes the numbers used in the references.
    ComTypeLibTable table;
    table.name = u"ComTestLib";
    table.types = ComStandardTypeRows();  // 0 OLE_COLOR, 1 IFontDisp, 2 IPictureDisp
    ComTypeRow colors;
    colors.kind = TKIND_ENUM;
    colors.name = u"Shade";
    // Both constants are declared VT_I4, but shDark adds VT_I2 for its value. The value read back
    // below is therefore a VT_I2 holding 4.
    colors.vars = {{1, u"shLight", {VT_I4}, VAR_CONST, 1}, {2, u"shDark", {VT_I4}, VAR_CONST, 4, VT_I2}};
    table.types.push_back(colors);  // 3
    ComTypeRow control;
    control.name = u"IControl";
    control.flags = TYPEFLAG_FDUAL;
    // In a type such as {VT_USERDEFINED, 1, 3} the 1 is one level of pointer and the 3 the table
    // index, so shade is a pointer to Shade. The leading 5 and 6 are member ids and not positions:
    // GetFuncDesc(0) answers member 5.
    control.funcs = {
        {5, u"Paint", INVOKE_FUNC, {VT_VOID}, {{u"shade", {VT_USERDEFINED, 1, 3}}, {u"font", {VT_USERDEFINED, 1, 1}}}},
        {6, u"BackColor", INVOKE_PROPERTYGET, {VT_HRESULT}, {{u"value", {VT_USERDEFINED, 1, 0}, PARAMFLAG_FRETVAL}}},
    };
    table.types.push_back(control);  // 4
    ComTypeRow coclass;
    coclass.kind = TKIND_COCLASS;
    coclass.name = u"Control";
    coclass.guid = kClass;
    // The 4 is the index of IControl, which this class has as its default interface.
    coclass.impls = {{4, IMPLTYPEFLAG_FDEFAULT}};
    table.types.push_back(coclass);  // 5
    ASSERT_EQ(RegisterInprocTypeLib(table), S_OK);

    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLib(u"inproc:ComTestLib", &library), S_OK);
    // Three standard rows and the three added here.
    EXPECT_EQ(library->GetTypeInfoCount(), 6u);
    ITypeInfo* coclassInfo = nullptr;
    ASSERT_EQ(library->GetTypeInfoOfGuid(kClass, &coclassInfo), S_OK);
    library->Release();  // the type info keeps the library

    HREFTYPE ref = 0;
    INT flags = 0;
    // Going from a class to its interface takes two steps: the position gives a reference, and the
    // reference gives the type info.
    ASSERT_EQ(coclassInfo->GetRefTypeOfImplType(0, &ref), S_OK);
    EXPECT_EQ(coclassInfo->GetImplTypeFlags(0, &flags), S_OK);
    EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(coclassInfo->GetRefTypeInfo(ref, &info), S_OK);
    coclassInfo->Release();

    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    // No kind was set for IControl above, so this is what a row gets by default.
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    EXPECT_EQ(attr->cFuncs, 2);
    EXPECT_EQ(attr->wTypeFlags, TYPEFLAG_FDUAL);
    // Descriptions go back to the type info that gave them, and nothing may be read from them
    // afterwards.
    info->ReleaseTypeAttr(attr);

    FUNCDESC* func = nullptr;
    ASSERT_EQ(info->GetFuncDesc(0, &func), S_OK);
    EXPECT_EQ(func->memid, 5);
    ASSERT_EQ(func->cParams, 2);
    EXPECT_EQ(func->lprgelemdescParam[0].tdesc.vt, VT_PTR);
    EXPECT_EQ(func->lprgelemdescParam[0].tdesc.lptdesc->vt, VT_USERDEFINED);
    EXPECT_EQ(func->lprgelemdescParam[0].tdesc.lptdesc->hreftype, 3u);
    ITypeInfo* shade = nullptr;
    // The reference is read out of func, so this has to come before func is released. shade is a
    // separate object and stays valid.
    ASSERT_EQ(info->GetRefTypeInfo(func->lprgelemdescParam[0].tdesc.lptdesc->hreftype, &shade), S_OK);
    info->ReleaseFuncDesc(func);
    VARDESC* var = nullptr;
    ASSERT_EQ(shade->GetVarDesc(1, &var), S_OK);
    EXPECT_EQ(var->varkind, VAR_CONST);
    EXPECT_EQ(var->lpvarValue->vt, VT_I2);
    EXPECT_EQ(var->lpvarValue->iVal, 4);
    shade->ReleaseVarDesc(var);
    // Shade has the values 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(shade->GetVarDesc(2, &var), TYPE_E_ELEMENTNOTFOUND);
    BSTR name = nullptr;
    ASSERT_EQ(shade->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(std::u16string(name), u"Shade");
    SysFreeString(name);
    shade->Release();

    // The member's own name comes first and its parameters follow in order, so Paint with two
    // parameters fills all three places. The caller frees each string.
    BSTR names[3] = {};
    UINT count = 0;
    ASSERT_EQ(info->GetNames(5, names, 3, &count), S_OK);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(std::u16string(names[0]), u"Paint");
    EXPECT_EQ(std::u16string(names[2]), u"font");
    for (BSTR each : names)
        SysFreeString(each);
    EXPECT_EQ(info->GetNames(99, names, 3, &count), TYPE_E_ELEMENTNOTFOUND);
    // Member names are found whatever their case. The arrays are there because LPOLESTR points to
    // text that is not const.
    char16_t paint[] = u"PAINT";
    LPOLESTR lookup[] = {paint};
    MEMBERID id = 0;
    EXPECT_EQ(info->GetIDsOfNames(lookup, 1, &id), S_OK);
    EXPECT_EQ(id, 5);
    info->Release();

    // A library registered again replaces the table for later loads only.
    table.types.resize(1);
    ASSERT_EQ(RegisterInprocTypeLib(table), S_OK);
    // The new load sees the table as cut to one row, so the count is 1 and no longer 6.
    ASSERT_EQ(LoadTypeLib(u"inproc:ComTestLib", &library), S_OK);
    EXPECT_EQ(library->GetTypeInfoCount(), 1u);
    library->Release();
}

TEST_F(ComTest, FontObjectAndColours)
{
    char16_t face[] = u"Arial";
    // The size is a currency value in units of 1/10000, so 120000 is 12 points. The weight 400 is
    // normal, and of the three flags at the end only the first, italic, is set.
    FONTDESC description {sizeof(FONTDESC), face, {120000}, 400, 0, TRUE, FALSE, FALSE};
    IDispatch* font = nullptr;
    ASSERT_EQ(OleCreateFontIndirect(&description, IID_IDispatch, reinterpret_cast<void**>(&font)), S_OK);
    // Reads one property and hands the variant to the caller, who clears it if it owns memory. Of
    // the properties read here only the name does.
    auto get = [font](DISPID id) {
        VARIANT result;
        VariantInit(&result);
        DISPPARAMS none {};
        EXPECT_EQ(font->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
        return result;
    };
    VARIANT value = get(DISPID_FONT_NAME);
    EXPECT_EQ(std::u16string(value.bstrVal), u"Arial");
    VariantClear(&value);
    EXPECT_EQ(get(DISPID_FONT_SIZE).cyVal.int64, 120000);
    EXPECT_EQ(get(DISPID_FONT_BOLD).boolVal, VARIANT_FALSE);
    EXPECT_EQ(get(DISPID_FONT_ITALIC).boolVal, VARIANT_TRUE);
    VARIANT on;
    VariantInit(&on);
    on.vt = VT_BOOL;
    on.boolVal = VARIANT_TRUE;
    // A property put passes its value as an argument named DISPID_PROPERTYPUT, which is why params
    // counts one argument and one named one.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params {&on, &put, 1, 1};
    EXPECT_EQ(font->Invoke(DISPID_FONT_BOLD, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr),
              S_OK);
    // Bold has no state apart from the weight: 400 read as not bold above, and setting bold makes
    // the weight 700.
    EXPECT_EQ(get(DISPID_FONT_WEIGHT).iVal, 700);
    char16_t size[] = u"size";
    LPOLESTR names[] = {size};
    DISPID id = 0;
    EXPECT_EQ(font->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, DISPID_FONT_SIZE);
    font->Release();

    COLORREF rgb = 0;
    // With a top byte of 0 the value is already a colour and passes unchanged.
    EXPECT_EQ(OleTranslateColor(0x00123456, nullptr, &rgb), S_OK);
    EXPECT_EQ(rgb, 0x00123456u);
    // A top byte of 0x80 makes the low bits a system colour index, here 5. The last check below
    // uses the same form with 255, which is no such index.
    EXPECT_EQ(OleTranslateColor(0x80000005, nullptr, &rgb), S_OK);
    EXPECT_EQ(rgb, GetSysColor(5));
    // A top byte of 1 means an index into a palette, and none is given.
    EXPECT_EQ(OleTranslateColor(0x01000000, nullptr, &rgb), E_INVALIDARG);
    EXPECT_EQ(OleTranslateColor(0x800000FF, nullptr, &rgb), E_INVALIDARG);
}

TEST_F(ComTest, PictureObjectAndALoaderThatLoadsNothing)
{
    PICTDESC description {sizeof(PICTDESC), PICTYPE_BITMAP, {reinterpret_cast<HBITMAP>(uintptr_t(0x1234)), nullptr}};
    IDispatch* picture = nullptr;
    // FALSE leaves the bitmap with the caller, so releasing the picture doesn't try to delete this
    // handle, which is just a number.
    ASSERT_EQ(OleCreatePictureIndirect(&description, IID_IPictureDisp, FALSE, reinterpret_cast<void**>(&picture)), S_OK);
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none {};
    EXPECT_EQ(picture->Invoke(DISPID_PICT_TYPE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(result.iVal, int16_t(PICTYPE_BITMAP));
    // result is used again without a clear, because the type before was a short and owned no
    // memory.
    EXPECT_EQ(picture->Invoke(DISPID_PICT_HANDLE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(result.lVal, 0x1234);
    // The handle can be read but not set, so a put is answered as if there were no such member.
    EXPECT_EQ(picture->Invoke(DISPID_PICT_HANDLE, IID_NULL, 0, DISPATCH_PROPERTYPUT, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    picture->Release();

    // Not null to begin with, so the null checked after the first load was written by that call.
    void* loaded = &loaded;
    char16_t url[] = u"http://example.invalid/a.png";
    char16_t file[] = u"/tmp/a.png";
    // An address and a file path fail with different codes, so a caller can tell them apart. Names
    // under .invalid are reserved and never resolve, so the test doesn't depend on a network.
    EXPECT_EQ(OleLoadPicturePath(url, nullptr, 0, 0xFFFFFFFFu, IID_IDispatch, &loaded), INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(OleLoadPicturePath(file, nullptr, 0, 0xFFFFFFFFu, IID_IDispatch, &loaded), E_NOTIMPL);
}

}  // namespace
