// `lumetra`: class look-up, class constructor rows and the utility methods.
#include "lumcore/PlatformLib/App/Cy_ZorvGlobalObject.h"

#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

CY_IMPLEMENT_TYPE(Cy_ZorvGlobalObject, Cy_Object, "ZorvGlobalObject")

namespace {

constexpr const char kPrefix[] = "lumetra.";
constexpr int kPrefixLength = int(sizeof kPrefix - 1);

constexpr auto kZorvMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_ZorvGlobalObject::method_base64Decode>("base64Decode", "base64Decode(input)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_base64Encode>("base64Encode", "base64Encode(input)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_utf8Decode>("utf8Decode", "utf8Decode(string)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_utf8Encode>("utf8Encode", "utf8Encode(string)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_ceil>("ceil", "ceil(nNumber[, fractiondigit])"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_floor>("floor", "floor(nNumber[, fractiondigit])"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_round>("round", "round(nNumber[, fractiondigit])"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isAlpha>("isAlpha", "isAlpha(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isNumeric>("isNumeric", "isNumeric(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isAlphaNumeric>("isAlphaNumeric", "isAlphaNumeric(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isLower>("isLower", "isLower(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isUpper>("isUpper", "isUpper(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_isSpace>("isSpace", "isSpace(nChar|strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_toNumber>("toNumber",
                                                       "toNumber(variant[, nanValue[, pinfvalue[, ninfvalue]]])"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_parseDate>("parseDate", "parseDate(strDate)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_wrapQuote>("wrapQuote", "wrapQuote(strChar)"),
    CyMethodRow<&Cy_ZorvGlobalObject::method_stripQuote>("stripQuote", "stripQuote(strChar)"),
});

bool HasPrefix(const char* name)
{
    return name && std::strncmp(name, kPrefix, kPrefixLength) == 0;
}

// A class that came from a module's class table: its registration made it
// a module (BIN) class.
bool IsModuleClass(const Cy_ClassObjectBase* classObject)
{
    return classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()) &&
           static_cast<const Cy_ClassObject*>(classObject)->GetComponentType() == CY_COMPTYPE_BIN;
}

// --- rounding ------------------------------------------------------------------------

template <class Round>
int32_t RoundTo(const Cy_Variant* args, int argc, Cy_Variant& result, Round round)
{
    if (argc < 1 || !args) {
        result = Cy_Variant();
        return CY_OK;
    }
    const double x = args[0].ToDouble();
    const int32_t digits = argc >= 2 ? args[1].ToInt32() : 0;
    if (digits > 0) {
        const double scale = std::pow(10.0, digits);
        result = Cy_Variant(round(x * scale) / scale);
    } else {
        result = Cy_Variant(round(x));
    }
    return CY_OK;
}

double RoundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

// --- character tests -------------------------------------------------------------------

// The text a character test looks at: a text, a string object's text, or
// the character of a UTF-16 code; false for any other value.
bool TextOfCharArgument(const Cy_Variant& given, Cy_XString& text)
{
    const Cy_Variant& value = given.Deref();
    switch (value.GetTag()) {
    case CY_VT_STRING:
        text = value.GetStringRaw();
        return true;
    case CY_VT_INT32: {
        const int32_t code = value.GetInt32Raw();
        if (code < 0 || code > 0xFFFF)
            return false;
        text = Cy_XString(char16_t(code), 1);
        // The text of U+0000 is one character that passes no test.
        if (code == 0)
            text = Cy_XString("\x01");
        return true;
    }
    case CY_VT_OBJECT: {
        const Cy_Object* object = value.GetObjectRaw();
        if (!object || !object->IsInstanceOf(Cy_JStringObject::_TypeCode()))
            return false;
        (void)object->ConvToString(text);
        return true;
    }
    default:
        return false;
    }
}

template <class Test>
int32_t TestCharacters(const Cy_Variant* args, int argc, Cy_Variant& result, Test test)
{
    Cy_XString text;
    if (argc < 1 || !args || !TextOfCharArgument(args[0], text) || text.IsEmpty()) {
        result = Cy_Variant();
        return CY_OK;
    }
    // Bytes of multi-byte characters are above 0x7F and pass no test.
    bool all = true;
    for (const char* p = text.GetString(); *p && all; ++p)
        all = test(static_cast<unsigned char>(*p));
    result = Cy_Variant(all);
    return CY_OK;
}

bool IsUpperChar(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerChar(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }

// --- Base64 and UTF-8 -------------------------------------------------------------------

// Strict standard Base64 (RFC 4648 section 4): groups of four, "=" only as
// padding at the end, unused bits zero. False for anything else.
bool DecodeBase64Strict(const std::string& text, std::string& bytes)
{
    if (text.size() % 4 != 0)
        return false;
    bytes.clear();
    for (size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        int digits[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[at + size_t(k)]);
            if (c == '=' && last && k >= 2) {
                ++padding;
                digits[k] = 0;
                continue;
            }
            if (padding > 0)
                return false;
            digits[k] = CyBase64DigitValue(c);
            if (digits[k] < 0)
                return false;
        }
        const uint32_t group = uint32_t(digits[0]) << 18 | uint32_t(digits[1]) << 12 | uint32_t(digits[2]) << 6 |
                               uint32_t(digits[3]);
        if ((padding == 1 && (group & 0xFF)) || (padding == 2 && (group & 0xFFFF)))
            return false;
        bytes += char(group >> 16);
        if (padding < 2)
            bytes += char((group >> 8) & 0xFF);
        if (padding < 1)
            bytes += char(group & 0xFF);
    }
    return true;
}

// Decodes well-formed UTF-8 into code points; false for malformed input
// (overlong forms, surrogates and values past U+10FFFF included).
bool DecodeUtf8(const unsigned char* p, size_t n, std::u32string& out)
{
    out.clear();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        char32_t code;
        size_t extra;
        if (c < 0x80) {
            code = c;
            extra = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            code = c & 0x1F;
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            code = c & 0x0F;
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            code = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (extra > 0 && i + extra >= n)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = p[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        out += code;
        i += extra + 1;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

Cy_XString TextOf(const std::string& bytes)
{
    return Cy_XString(bytes.data(), int(bytes.size()));
}

std::string BytesOf(const Cy_XString& text)
{
    const char* p = text.GetString();
    return p ? std::string(p, size_t(text.GetLength())) : std::string();
}

// The one text argument of the conversions; false without one.
bool TextArgument(const Cy_Variant* args, int argc, Cy_XString& text)
{
    if (argc < 1 || !args)
        return false;
    const Cy_Variant& value = args[0].Deref();
    if (value.IsEmptyOrNull())
        return false;
    text = value.ToString();
    return true;
}

}  // namespace

Cy_ZorvGlobalObject::~Cy_ZorvGlobalObject() = default;

const char* Cy_ZorvGlobalObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_ZorvGlobalObject::OnDestroy()
{
    m_table.Clear();
    Cy_Object::OnDestroy();
}

const Cy_ObjectMapPtr& Cy_ZorvGlobalObject::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(), nullptr);
}

const Cy_ObjectMapPtr& Cy_ZorvGlobalObject::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kZorvMethods), nullptr);
}

// Own rows, once there are any, stand for the class-wide table.
int Cy_ZorvGlobalObject::GetObjPropMapCount() const
{
    return CyObjMapCount(GetObjPropertyMap());
}

const Cy_ObjectMapPtr& Cy_ZorvGlobalObject::GetObjPropertyMap() const
{
    return m_table.HasOwnProperties() ? m_table.GetPropertyMap() : GetPropertyMapList();
}

_MAP_OBJPROP_INFO* Cy_ZorvGlobalObject::GetObjPropInfo(int index) const
{
    return CyObjMapPropAt(GetObjPropertyMap(), index);
}

_MAP_OBJPROP_INFO* Cy_ZorvGlobalObject::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(GetObjPropertyMap(), name);
}

int Cy_ZorvGlobalObject::GetObjMethodMapCount() const
{
    return CyObjMapCount(GetObjMethodMap());
}

const Cy_ObjectMapPtr& Cy_ZorvGlobalObject::GetObjMethodMap() const
{
    return m_table.HasOwnMethods() ? m_table.GetMethodMap() : GetMethodMapList();
}

_MAP_OBJMETHOD_INFO* Cy_ZorvGlobalObject::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(GetObjMethodMap(), index);
}

_MAP_OBJMETHOD_INFO* Cy_ZorvGlobalObject::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(GetObjMethodMap(), name);
}

// --- names ---------------------------------------------------------------------------------

Cy_ClassObjectBase* Cy_ZorvGlobalObject::FindClass(const Cy_XString& name) const
{
    const char* text = name.GetString();
    if (!m_global || !text || !*text)
        return nullptr;
    if (HasPrefix(text))
        text += kPrefixLength;
    Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
    if (Cy_ClassObjectBase* registered = classes.Find(text))
        return registered;
    return classes.Request(text, m_global->GetTypeDefinitionName().GetString(), 0);
}

int Cy_ZorvGlobalObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                         CY_OBJECT_RELATION relation) const
{
    info.any = nullptr;
    if (Cy_Variable* stored = m_table.FindValue(name.GetString())) {
        if (holder)
            holder->SetReference(&stored->value);
        return 1;
    }
    auto answerClass = [&](Cy_ClassObjectBase* classObject) {
        if (holder)
            holder->SetObjectValue(classObject, 0);
        return 3;
    };
    const char* text = name.GetString();
    if (m_global && text && *text)
        if (Cy_ClassObjectBase* registered =
                m_global->GetClassObjectManager().Find(HasPrefix(text) ? text + kPrefixLength : text))
            return answerClass(registered);
    // A utility method answers before a class the registry would have to
    // resolve; a class row stands for its class.
    const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (own == CY_MAP_METHOD && info.method && info.method->callKind != 2)
        return own;
    if (own != CY_NOT_FOUND && own != CY_MAP_METHOD)
        return own;
    if (Cy_ClassObjectBase* classObject = FindClass(name))
        return answerClass(classObject);
    return own;
}

int32_t Cy_ZorvGlobalObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (Cy_ClassObjectBase* classObject = FindClass(name)) {
        out.SetObjectValue(classObject, 0);
        return CY_OK;
    }
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_ZorvGlobalObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (const Cy_Variable* stored = m_table.FindValue(name.GetString())) {
        out = stored->value;
        return CY_OK;
    }
    return Cy_Object::GetProperty(name, out);
}

int32_t Cy_ZorvGlobalObject::AddProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return m_table.AddProperty(name, value);
}

// --- classes --------------------------------------------------------------------------------

void Cy_ZorvGlobalObject::CopyClassMethods()
{
    m_table.CopyMethodRows(GetMethodMapList());
}

int32_t Cy_ZorvGlobalObject::AddClassConstructor(const Cy_XString& name, Cy_ClassObjectBase* classObject)
{
    if (!classObject)
        return -1;
    const char* key = name.GetString() ? name.GetString() : "";
    if (classObject->IsInstanceOf("DummyClassObject") && HasPrefix(key))
        key += kPrefixLength;
    if (!IsModuleClass(classObject) && !HasPrefix(key))
        return -1;
    if (classObject->GetStatus() & CY_CLASSSTATUS_INTERNAL)
        return -1;
    const char* fullName = classObject->GetClassName() ? classObject->GetClassName() : "";
    const char* className = HasPrefix(fullName) ? fullName + kPrefixLength : fullName;
    // Registration names a class by the text its class object keeps: the
    // row shares the name given wherever it reads the same.
    const auto shared = [&name](const char* text) {
        return name.GetString() && std::strcmp(name.GetString(), text) == 0 ? name : Cy_XString(text);
    };
    return m_table.SetClassRow(shared(key), shared(className), shared(fullName), CyClassRowStatus(classObject),
                               static_cast<CY_METHOD_NAMED_HANDLER>(&Cy_ZorvGlobalObject::method_construct));
}

int32_t Cy_ZorvGlobalObject::method_construct(const char* name, const Cy_Variant* args, int argc,
                                              Cy_Variant& result)
{
    Cy_ClassObjectBase* classObject = FindClass(Cy_XString(name));
    if (!classObject)
        return CY_OK;
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    if (!instance)
        return CY_OK;
    result = Cy_Variant();
    const int32_t code = instance->CallMethod(Cy_XString("constructor"), args, argc, result);
    if (code != CY_OK && code != CY_NO_VARIABLE && code != CY_NO_MEMBER)
        return code;
    if (result.IsEmpty())
        result.SetObjectValue(instance.Get(), 0);
    return CY_OK;
}

// --- utilities -----------------------------------------------------------------------------

int32_t Cy_ZorvGlobalObject::method_ceil(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RoundTo(args, argc, result, [](double x) { return std::ceil(x); });
}

int32_t Cy_ZorvGlobalObject::method_floor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RoundTo(args, argc, result, [](double x) { return std::floor(x); });
}

int32_t Cy_ZorvGlobalObject::method_round(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RoundTo(args, argc, result, RoundHalfUp);
}

int32_t Cy_ZorvGlobalObject::method_isAlpha(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result, [](unsigned char c) { return IsUpperChar(c) || IsLowerChar(c); });
}

int32_t Cy_ZorvGlobalObject::method_isNumeric(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result, IsDigitChar);
}

int32_t Cy_ZorvGlobalObject::method_isAlphaNumeric(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result,
                          [](unsigned char c) { return IsUpperChar(c) || IsLowerChar(c) || IsDigitChar(c); });
}

int32_t Cy_ZorvGlobalObject::method_isLower(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result, IsLowerChar);
}

int32_t Cy_ZorvGlobalObject::method_isUpper(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result, IsUpperChar);
}

int32_t Cy_ZorvGlobalObject::method_isSpace(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TestCharacters(args, argc, result,
                          [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

int32_t Cy_ZorvGlobalObject::method_toNumber(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args) {
        result = Cy_Variant(std::numeric_limits<double>::quiet_NaN());
        return CY_OK;
    }
    const Cy_Variant none;
    result = args[0].ToNumber(argc >= 2 ? args[1] : none, argc >= 3 ? args[2] : none, argc >= 4 ? args[3] : none,
                              10);
    return CY_OK;
}

int32_t Cy_ZorvGlobalObject::method_wrapQuote(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args) {
        result = Cy_Variant(Cy_XString("\"\""));
        return CY_OK;
    }
    result = Cy_Variant(CyQuoteStr(args[0].Deref().ToString(), '"'));
    return CY_OK;
}

int32_t Cy_ZorvGlobalObject::method_stripQuote(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args) {
        result = Cy_Variant(Cy_XString("\"\""));
        return CY_OK;
    }
    result = Cy_Variant(CyUnQuoteStr(args[0].Deref().ToString()));
    return CY_OK;
}

// The bytes of a text (its UTF-8 form) or of a binary value, as Base64.
int32_t Cy_ZorvGlobalObject::method_base64Encode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Variant& value = args[0].Deref();
    Cy_Buffer bytes;
    if (value.GetTag() == CY_VT_BLOB) {
        bytes = value.GetBlobRaw();
    } else {
        Cy_XString text;
        if (!TextArgument(args, argc, text))
            return CY_E_MORE_ARGUMENTS;
        bytes.Set(reinterpret_cast<const unsigned char*>(text.GetString() ? text.GetString() : ""),
                  text.GetLength());
    }
    result = Cy_Variant(bytes.EncodeBase64());
    return CY_OK;
}

// Base64 back to its bytes: a text when they are UTF-8, else a binary
// value. Text that is not Base64 fails.
int32_t Cy_ZorvGlobalObject::method_base64Decode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    if (!TextArgument(args, argc, text))
        return CY_E_MORE_ARGUMENTS;
    std::string bytes;
    if (!DecodeBase64Strict(BytesOf(text), bytes))
        return CY_E_DATATYPE_MISMATCH;
    std::u32string codes;
    if (DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), codes))
        result = Cy_Variant(TextOf(bytes));
    else
        result.SetBinary(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    return CY_OK;
}

// Each UTF-8 byte of the text becomes the character of that code.
int32_t Cy_ZorvGlobalObject::method_utf8Encode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    if (!TextArgument(args, argc, text))
        return CY_E_MORE_ARGUMENTS;
    std::string encoded;
    for (const unsigned char byte : BytesOf(text))
        AppendUtf8(encoded, byte);
    result = Cy_Variant(TextOf(encoded));
    return CY_OK;
}

// The reverse: characters below 0x100 taken as bytes, which must form
// UTF-8.
int32_t Cy_ZorvGlobalObject::method_utf8Decode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    if (!TextArgument(args, argc, text))
        return CY_E_MORE_ARGUMENTS;
    const std::string given = BytesOf(text);
    std::u32string codes;
    if (!DecodeUtf8(reinterpret_cast<const unsigned char*>(given.data()), given.size(), codes))
        return CY_E_DATATYPE_MISMATCH;
    std::string bytes;
    for (const char32_t code : codes) {
        if (code > 0xFF)
            return CY_E_DATATYPE_MISMATCH;
        bytes += char(code);
    }
    std::u32string check;
    if (!DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), check))
        return CY_E_DATATYPE_MISMATCH;
    result = Cy_Variant(TextOf(bytes));
    return CY_OK;
}

// The instant a date text stands for, in milliseconds since 1970 UTC, as
// the script's Date.parse reads it; text that is no date fails.
int32_t Cy_ZorvGlobalObject::method_parseDate(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    if (!TextArgument(args, argc, text))
        return CY_E_MORE_ARGUMENTS;
    const double ms = CyParseDateText(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
    if (std::isnan(ms))
        return CY_E_DATATYPE_MISMATCH;
    result = Cy_Variant(ms);
    return CY_OK;
}
