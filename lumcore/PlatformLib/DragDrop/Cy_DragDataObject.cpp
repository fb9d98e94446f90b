// The script classes "DragDataObject" and "DragDataFormats" and the blocks
// each drop format travels in.
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"

#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "platform/codepage/CodePage.h"
#include "platform/com/DragDrop.h"
#include "platform/window/Clipboard.h"

#include <array>
#include <cstring>
#include <span>

// Moves script values into global memory blocks and back, one block layout per drop format.
// SetData turns a value into a block and hands it to the object's own carrier; GetData fetches a
// block from that carrier, or from a foreign data object when one is wrapped, and decodes it by
// the same format. An object holds a carrier with its drop source or a foreign object, not both,
// and Init lets go of whatever was held before. Dropped file names pass through the list in
// g_DragDropMgr on their way to a script.
const char* const __DRAGFORMAT_UNICODETEXT = "CF_UNICODETEXT";
const char* const __DRAGFORMAT_TEXT = "CF_TEXT";
const char* const __DRAGFORMAT_CSV = "CF_CSV";
const char* const __DRAGFORMAT_FILEDROP = "CF_HDROP";
const char* const __FILEDROP = "FILEDROP";

namespace {

using FormatsClassObject = Cy_DragDataFormats::Cy_DragDataFormatsClassObject;

constexpr auto kDragDataMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyGraphicMethodRow<&Cy_DragDataObject::method_setData>("setData", "setData(nFormat,varData)"),
    CyGraphicMethodRow<&Cy_DragDataObject::method_getData>("getData", "getData(nFormat,varData)"),
    CyGraphicMethodRow<&Cy_DragDataObject::method_isAvailableData>("isAvailableData", "isAvailableData(nFormat)"),
});

constexpr auto kFormatConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&FormatsClassObject::GetConstant<CY_DRAGFORMAT_UNICODETEXT>>("UNICODETEXT"),
    CyGraphicConstantRow<&FormatsClassObject::GetConstant<CY_DRAGFORMAT_TEXT>>("TEXT"),
    CyGraphicConstantRow<&FormatsClassObject::GetConstant<CY_DRAGFORMAT_CSV>>("CSV"),
    CyGraphicConstantRow<&FormatsClassObject::GetConstant<CY_DRAGFORMAT_FILEDROP>>("FILEDROP"),
});

constexpr int32_t kWrongCount = int32_t(0x8500012Bu);
// The DROPFILES header is a 4-byte offset, an 8-byte point and two 4-byte flags, 20 bytes in all.
// The second flag, at byte 16, says whether the names are UTF-16.
constexpr size_t kFileDropHeader = 20;
// Names are read into buffers of this many characters, the zero included.
constexpr size_t kMaxFileName = 260;

// Converts in two passes, the first only asking for the length. The byte count is passed
// explicitly, so no closing zero is added; callers that need one append it. Null or empty text and
// a failed conversion give an empty string.
std::u16string ToUtf16(const Cy_XString& text)
{
    const char* bytes = text.GetString();
    const int length = text.GetLength();
    if (!bytes || length <= 0)
        return {};
    const int units = plat::MultiByteToWideChar(plat::CP_UTF8, bytes, length, nullptr, 0);
    std::u16string wide(size_t(units > 0 ? units : 0), u'\0');
    if (units > 0)
        plat::MultiByteToWideChar(plat::CP_UTF8, bytes, length, wide.data(), units);
    return wide;
}

std::string ToUtf8(const char16_t* text, size_t units)
{
    if (!units)
        return {};
    const int bytes = plat::WideCharToMultiByte(plat::CP_UTF8, text, int(units), nullptr, 0);
    std::string narrow(size_t(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        plat::WideCharToMultiByte(plat::CP_UTF8, text, int(units), narrow.data(), bytes);
    return narrow;
}

// Copies the bytes into a movable block the caller owns, or returns null when the allocation
// fails. Clipboard and OLE transfers expect movable memory, whose handle must be locked to get an
// address.
HGLOBAL BlockOf(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return nullptr;
    // A movable block of zero bytes has no memory to lock, so nothing is copied.
    if (size) {
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

// The pushed zero is part of the block, since readers of CF_UNICODETEXT find the end by it: "ab"
// takes 6 bytes and an empty text 2.
HGLOBAL Utf16Block(const Cy_XString& text)
{
    std::u16string wide = ToUtf16(text);
    wide.push_back(u'\0');
    return BlockOf(wide.data(), wide.size() * sizeof(char16_t));
}

// Goes through UTF-16 because the script text is UTF-8 and the conversion calls work to or from
// UTF-16. An empty text still yields a block of one zero byte.
HGLOBAL CodePageBlock(const Cy_XString& text)
{
    const std::u16string wide = ToUtf16(text);
    std::string narrow;
    if (!wide.empty()) {
        const int bytes = plat::WideCharToMultiByte(plat::CP_ACP, wide.data(), int(wide.size()), nullptr, 0);
        narrow.resize(size_t(bytes > 0 ? bytes : 0));
        if (bytes > 0)
            plat::WideCharToMultiByte(plat::CP_ACP, wide.data(), int(wide.size()), narrow.data(), bytes);
    }
    narrow.push_back('\0');
    return BlockOf(narrow.data(), narrow.size());
}

// The names a FILEDROP value stands for: the elements of an array, or the
// value's text as one name.
std::vector<std::string> FileNamesOf(const Cy_Variant& value)
{
    std::vector<std::string> names;
    const Cy_Variant& given = value.Deref();
    Cy_Object* object = given.ToObject();
    if (object && object->IsInstanceOf(Cy_VariantArrayObject::_TypeCode())) {
        auto* array = static_cast<Cy_VariantArrayObject*>(object);
        for (int i = 0; i < array->GetCount(); ++i) {
            const Cy_XString name = array->GetAt(i).ToString();
            // An empty name must not reach the block: its lone zero would read as the end of the
            // list, and the names after it would be lost.
            if (name.GetLength() > 0)
                names.emplace_back(name.GetString(), size_t(name.GetLength()));
        }
        return names;
    }
    const Cy_XString text = given.ToString();
    if (text.GetLength() > 0)
        names.emplace_back(text.GetString(), size_t(text.GetLength()));
    return names;
}

void SetText(Cy_Variant& out, const std::string& text)
{
    out.SetStrValue(text.data(), int(text.size()));
}

}  // namespace

// Matches one format exactly, not a mask: 3 (UNICODETEXT and TEXT together) gives 0. ChkDataMulti
// splits masks before it gets here.
UINT CyDragClipboardFormat(int dropFormat)
{
    switch (dropFormat) {
    case CY_DRAGFORMAT_UNICODETEXT:
        return CF_UNICODETEXT;
    case CY_DRAGFORMAT_TEXT:
        return CF_TEXT;
    case CY_DRAGFORMAT_CSV:
        return g_DragDropMgr.RegisterFormats(__DRAGFORMAT_CSV);
    case CY_DRAGFORMAT_FILEDROP:
        return CF_HDROP;
    case CY_DRAGFORMAT_BYTES:
        return CF_BITMAP;
    default:
        return 0;
    }
}

// For the one name "a.txt" the list is 5 units, its zero and the final zero, 14 bytes, so the
// block has 34 bytes. With no names just the final zero follows the header, 22 bytes in all.
HGLOBAL CyMakeFileDropBlock(const std::vector<std::string>& names)
{
    std::u16string list;
    for (const std::string& name : names) {
        list += ToUtf16(Cy_XString(name.data(), int(name.size())));
        list.push_back(u'\0');
    }
    list.push_back(u'\0');
    std::string bytes(kFileDropHeader, '\0');
    const uint32_t offset = uint32_t(kFileDropHeader);
    const uint32_t wide = 1;
    std::memcpy(bytes.data(), &offset, 4);
    std::memcpy(bytes.data() + 16, &wide, 4);
    bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(char16_t));
    return BlockOf(bytes.data(), bytes.size());
}

bool CyReadFileDropBlock(const std::string& bytes, std::vector<std::string>& names)
{
    if (bytes.size() < kFileDropHeader)
        return false;
    uint32_t offset = 0;
    uint32_t wide = 0;
    std::memcpy(&offset, bytes.data(), 4);
    std::memcpy(&wide, bytes.data() + 16, 4);
    // An offset inside the header or past the end is refused. One equal to the size passes and
    // gives no names with a true result.
    if (offset < kFileDropHeader || offset > bytes.size())
        return false;
    const char* cursor = bytes.data() + offset;
    const char* const end = bytes.data() + bytes.size();
    // Every read stays inside the block: a list without its final zero ends
    // with the block.
    while (cursor < end) {
        std::u16string name;
        if (wide) {
            while (end - cursor >= 2) {
                char16_t unit;
                // Copied out rather than read through a pointer, as the offset comes from the
                // block and may be odd.
                std::memcpy(&unit, cursor, 2);
                cursor += 2;
                if (!unit)
                    break;
                name.push_back(unit);
            }
            if (end - cursor < 2 && end != cursor)
                cursor = end;
        } else {
            while (cursor < end) {
                const char byte = *cursor++;
                if (!byte)
                    break;
                name.push_back(char16_t(uint8_t(byte)));
            }
        }
        // An empty name is the final zero, which ends the list.
        if (name.empty())
            break;
        if (name.size() > kMaxFileName - 1)
            name.resize(kMaxFileName - 1);
        names.push_back(ToUtf8(name.data(), name.size()));
    }
    return true;
}

// --- DragDataObject ------------------------------------------------------------------

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_DragDataObject, std::span<const _MAP_OBJPROP_INFO>(), kDragDataMethods)

Cy_DragDataObject::Cy_DragDataObject()
{
    // The carrier is given this object and the drop source. The constructor's own reference to the
    // drop source is dropped only after Init has taken another through the carrier, so it never
    // runs out in between.
    auto* dropSource = new Cy_DropSource();
    dropSource->AddRef();
    auto* carrier = new Cy_IDataObject(this, dropSource);
    Init(carrier);
    dropSource->Release();
}

Cy_DragDataObject::~Cy_DragDataObject()
{
    Init(nullptr);
}

void Cy_DragDataObject::InitForeign(IDataObject* data)
{
    // Also drops the carrier the constructor made. SetData needs a carrier, so an object that
    // wraps foreign data can be read and tested but answers 0 to SetData.
    Init(nullptr);
    if (data)
        data->AddRef();
    m_foreign = data;
}

void Cy_DragDataObject::Init(Cy_IDataObject* dataObject)
{
    if (m_foreign) {
        m_foreign->Release();
        m_foreign = nullptr;
    }
    Cy_DropSource* dropSource = dataObject ? dataObject->GetDropSource() : nullptr;
    // The new references are taken before the old ones are released. Otherwise, passing the
    // carrier already held could destroy it before it is stored again.
    if (dataObject)
        dataObject->AddRef();
    if (dropSource)
        dropSource->AddRef();
    if (m_dropSource)
        m_dropSource->Release();
    if (m_dataObject)
        m_dataObject->Release();
    m_dataObject = dataObject;
    m_dropSource = dropSource;
}

int Cy_DragDataObject::SetData(int format, const Cy_Variant& value)
{
    const UINT clipFormat = CyDragClipboardFormat(format);
    if (!clipFormat || !m_dataObject)
        return 0;
    const Cy_XString text = value.Deref().ToString();
    HGLOBAL block = nullptr;
    switch (format) {
    case CY_DRAGFORMAT_UNICODETEXT:
    case CY_DRAGFORMAT_CSV:
        block = Utf16Block(text);
        break;
    case CY_DRAGFORMAT_TEXT:
        block = CodePageBlock(text);
        break;
    case CY_DRAGFORMAT_FILEDROP:
        // File names travel as a real file-drop block, the only form a
        // reader of CF_HDROP understands.
        block = CyMakeFileDropBlock(FileNamesOf(value));
        break;
    // Only CY_DRAGFORMAT_BYTES gets here, as unknown formats have left above. The text's bytes go
    // in as they are, with no closing zero.
    default:
        block = BlockOf(text.GetString(), size_t(text.GetLength()));
        break;
    }
    if (!block)
        return 0;
    CY_DRAGFORMATETC entry;
    entry.format = clipFormat;
    CY_DRAGMEDIUM medium;
    medium.block = block;
    // Once stored, the block is the carrier's; after a failure it is still ours and must be
    // released here.
    if (m_dataObject->SetData(&entry, &medium, 1) != CY_DD_S_OK) {
        CyReleaseDragMedium(medium);
        return 0;
    }
    return 1;
}

int Cy_DragDataObject::GetData(int format, Cy_Variant& out)
{
    if (format != CY_DRAGFORMAT_UNICODETEXT && format != CY_DRAGFORMAT_TEXT && format != CY_DRAGFORMAT_CSV &&
        format != CY_DRAGFORMAT_FILEDROP)
        return 0;
    if (!m_dataObject && !m_foreign)
        return 0;
    std::string bytes;
    if (m_foreign) {
        if (!plat::GetDataBytes(m_foreign, CLIPFORMAT(CyDragClipboardFormat(format)), bytes))
            return 1;
    } else {
        CY_DRAGFORMATETC entry;
        entry.format = CyDragClipboardFormat(format);
        CY_DRAGMEDIUM medium;
        if (m_dataObject->GetData(&entry, &medium) != CY_DD_S_OK)
            return 1;
        // The block is copied out and the medium released at once, so the decoding below works on
        // plain bytes whichever source they came from.
        plat::CopyGlobalBlock(medium.block, bytes);
        CyReleaseDragMedium(medium);
    }
    switch (format) {
    case CY_DRAGFORMAT_TEXT: {
        // Stops at the first zero. A global block can be larger than the size asked for, so bytes
        // behind the terminator are not text.
        const std::string narrow(bytes.c_str());
        std::u16string wide;
        if (!narrow.empty()) {
            const int units = plat::MultiByteToWideChar(plat::CP_ACP, narrow.data(), int(narrow.size()), nullptr, 0);
            wide.resize(size_t(units > 0 ? units : 0));
            if (units > 0)
                plat::MultiByteToWideChar(plat::CP_ACP, narrow.data(), int(narrow.size()), wide.data(), units);
        }
        SetText(out, ToUtf8(wide.data(), wide.size()));
        break;
    }
    case CY_DRAGFORMAT_UNICODETEXT:
    case CY_DRAGFORMAT_CSV: {
        // A stray odd byte is dropped: 7 bytes give 3 units. Text without a zero is taken whole.
        std::u16string wide(bytes.size() / 2, u'\0');
        std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
        const size_t end = wide.find(u'\0');
        if (end != std::u16string::npos)
            wide.resize(end);
        SetText(out, ToUtf8(wide.data(), wide.size()));
        break;
    }
    default: {
        std::vector<std::string> names;
        // The names go into the manager's shared list, and out is given that list's array object.
        // A malformed block adds nothing.
        if (CyReadFileDropBlock(bytes, names))
            for (const std::string& name : names)
                g_DragDropMgr.AddFileDropName(Cy_XString(name.data(), int(name.size())));
        if (Cy_VariantArrayObject* array = g_DragDropMgr.GetFileDropNameArrayObject())
            out.SetObject(array, 1);
        break;
    }
    }
    return 1;
}

int Cy_DragDataObject::ChkData(int format) const
{
    const UINT clipFormat = CyDragClipboardFormat(format);
    if (!clipFormat || (!m_dataObject && !m_foreign))
        return 0;
    if (m_foreign) {
        const FORMATETC wanted{CLIPFORMAT(clipFormat), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return m_foreign->QueryGetData(&wanted) == S_OK ? 1 : 0;
    }
    CY_DRAGFORMATETC entry;
    entry.format = clipFormat;
    return m_dataObject->QueryGetData(&entry) == CY_DD_S_OK ? 1 : 0;
}

int Cy_DragDataObject::ChkDataMulti(int formats) const
{
    // For the mask 9 this tests UNICODETEXT and then FILEDROP, and one hit is enough. Bits other
    // than these five are ignored.
    static constexpr int kOrder[] = {CY_DRAGFORMAT_TEXT, CY_DRAGFORMAT_UNICODETEXT, CY_DRAGFORMAT_CSV,
                                     CY_DRAGFORMAT_FILEDROP, CY_DRAGFORMAT_BYTES};
    for (int format : kOrder)
        if ((formats & format) && ChkData(format))
            return 1;
    return 0;
}

int32_t Cy_DragDataObject::method_setData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return kWrongCount;
    result.SetBoolean(SetData(args[0].ToInt32(), args[1]) ? 1 : 0);
    return 0;
}

int32_t Cy_DragDataObject::method_getData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return kWrongCount;
    // The return value of GetData is not passed on: an unsupported format and missing data both
    // give the script this value as it was first made.
    Cy_Variant value;
    GetData(args[0].ToInt32(), value);
    result = value;
    return 0;
}

int32_t Cy_DragDataObject::method_isAvailableData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Too few arguments give false here, where setData and getData return an error code.
    result.SetBoolean(argc >= 1 && args && ChkData(args[0].ToInt32()) ? 1 : 0);
    return 0;
}

// --- DragDataFormats -----------------------------------------------------------------

CY_IMPLEMENT_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_DragDataFormats, std::span<const _MAP_OBJPROP_INFO>(),
                                          std::span<const _MAP_OBJMETHOD_INFO>(), kFormatConstants)

CY_PUBLISH_CLASS(Platform, 66, "DragDataObject", Cy_DragDataObject, 0, CY_CLASSGROUP_TEMPLATE)
CY_PUBLISH_CLASS(Platform, 67, "DragDataFormats", Cy_DragDataFormats, 0, CY_CLASSGROUP_TEMPLATE)
