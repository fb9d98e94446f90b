// A component's picture: captured from its canvas with everything on it,
// and saved to a file (saveToImage), handed to the script as an image
// object (saveToImageObject) or printed (print).
//
// A script names the file, so where it lands is decided on the folder as
// the system resolves it: a file inside the user's documents goes ahead,
// any other place needs the application's trust or the user's yes, and
// the bytes are written beside the name and renamed over it, so a link
// standing at the name is replaced rather than written through.
#include "lumcore/PlatformLib/Component/Cy_ComponentCapture.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

// --- the script's words ---------------------------------------------------------------------

_CY_IMAGETYPE CyImageTypeFromText(const Cy_XString& text)
{
    struct Entry {
        const char* name;
        _CY_IMAGETYPE type;
    };
    static const Entry kTypes[] = {
        {"JPG", CY_IMAGETYPE_JPEG},      {"JPG_32", CY_IMAGETYPE_JPEG},     {"PNG", CY_IMAGETYPE_PNG},
        {"PNG_32", CY_IMAGETYPE_PNG},    {"TIF", CY_IMAGETYPE_TIFF},        {"TIF_32", CY_IMAGETYPE_TIFF},
        {"TIF_24", CY_IMAGETYPE_TIFF_24}, {"TIF_MONO", CY_IMAGETYPE_TIFF_MONO}, {"GIF", CY_IMAGETYPE_GIF},
        {"BMP_MONO", CY_IMAGETYPE_BMP_MONO},
    };
    const char* name = text.GetString() ? text.GetString() : "";
    for (const Entry& entry : kTypes)
        if (strcasecmp(name, entry.name) == 0)
            return entry.type;
    return CY_IMAGETYPE_BMP;
}

namespace {

// The items of an options text; "\;" keeps the separator in its item.
std::vector<std::string> SplitItems(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
            item += ';';
            ++i;
        } else if (text[i] == ';') {
            items.push_back(std::move(item));
            item.clear();
        } else {
            item += text[i];
        }
    }
    if (!item.empty() || !items.empty())
        items.push_back(std::move(item));
    return items;
}

// The number a text starts with, after blanks and a sign; 0 when it
// starts with none, the nearest int32 when it is too long.
int32_t LeadingInt(const std::string& text, size_t from)
{
    size_t i = from;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
    value = negative ? -value : value;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Where the value after key starts in item (one character past the key,
// which skips the "="), or npos when the item does not hold the key.
size_t ValueAfter(const std::string& item, const char* key)
{
    const size_t length = std::char_traits<char>::length(key);
    for (size_t at = 0; at + length <= item.size(); ++at)
        if (strncasecmp(item.c_str() + at, key, length) == 0)
            return at + length + 1;
    return std::string::npos;
}

std::string Trimmed(const std::string& text, size_t from)
{
    if (from >= text.size())
        return std::string();
    const size_t first = text.find_first_not_of(" \t", from);
    const size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

bool CyParseImageSaveOptions(const Cy_XString& text, Cy_ImageSaveOptions& options)
{
    const std::vector<std::string> items = SplitItems(text.GetString() ? text.GetString() : "");
    if (items.empty())
        return false;
    bool foundX = false, foundY = false, taken = false;
    for (const std::string& item : items) {
        size_t at;
        if (!foundX && (at = ValueAfter(item, "ResolutionX")) != std::string::npos) {
            options.resolutionX = LeadingInt(item, at);
            foundX = true;
        } else if (!foundY && (at = ValueAfter(item, "ResolutionY")) != std::string::npos) {
            options.resolutionY = LeadingInt(item, at);
            foundY = true;
        } else if (taken) {
            continue;
        } else if ((at = ValueAfter(item, "Compress")) != std::string::npos) {
            static const char* const kCompressions[] = {"LZW", "CCITT3", "CCITT4", "NONE"};
            const std::string value = Trimmed(item, at);
            bool named = false;
            for (int32_t code = 0; code < 4 && !named; ++code)
                if (strcasecmp(value.c_str(), kCompressions[code]) == 0) {
                    options.compression = code;
                    named = true;
                }
            if (!named)
                options.quality = LeadingInt(item, at);
            taken = true;
        } else {
            options.quality = LeadingInt(item, 0);
            taken = options.quality >= 0 && options.quality <= 100;
        }
    }
    return foundX || foundY || taken;
}

// --- capture and writing ------------------------------------------------------------------

namespace {

// Keeps an object alive across calls that may run script, when something
// holds it already (an object never counted is nobody's to free).
template <class T>
Cy_ObjectPtrT<T> HoldIfCounted(T* object)
{
    return Cy_ObjectPtrT<T>(object && object->GetRefCount() > 0 ? object : nullptr);
}

// The picture of canvas at the size of the component's canvas, as an
// image of the image loader; null when there is nothing to capture.
void* CaptureImage(Cy_Component& component, Cy_Canvas* canvas)
{
    Cy_Rect rect;
    (void)component.GetCanvasRect(rect, CY_COORD_PARENT);
    if (rect.Width() <= 0 || rect.Height() <= 0 || rect.Width() > Cy_WindowUtil::kMaxCaptureSide ||
        rect.Height() > Cy_WindowUtil::kMaxCaptureSide)
        return nullptr;
    const std::unique_ptr<Cy_CanvasOwnBitmap> bitmap =
        Cy_WindowUtil::CaptureCanvas(canvas, int32_t(rect.Width()), int32_t(rect.Height()));
    return bitmap ? Cy_ImageLoader::LoadRawBitmapData(bitmap->pixels, bitmap->width, bitmap->height, 1) : nullptr;
}

// The image's bytes in the asked encoding; the image is given back.
bool Encode(void* image, _CY_IMAGETYPE type, const Cy_ImageSaveOptions& options, Cy_Buffer& out)
{
    Cy_ImageLoader::Startup();
    const int32_t encoded = Cy_ImageLoader::ConvertImageToBuffer(&out, image, type, options.compression,
                                                              options.resolutionX, options.resolutionY,
                                                              unsigned(options.quality));
    Cy_ImageLoader::Shutdown();
    (void)Cy_ImageLoader::UnLoadImage(image);
    return encoded == 0;
}

// The application layer, while an application object exists.
Cy_PlatformWndHost* ApplicationHost(Cy_Component& component)
{
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(component.GetPlatformGlobal());
    Cy_PlatformWndHost* host = windows ? windows->GetPlatformWndHost() : nullptr;
    return host && host->HasApplicationObject() ? host : nullptr;
}

// Where a script's file name may be written: the real path (the folders'
// links followed), or empty when it is refused. A place outside the user's
// documents that the application does not trust needs the user's yes.
Cy_XString PermittedPath(Cy_Component& component, const Cy_XString& given)
{
    const Cy_XString path = Cy_SystemUtil::GetRealFilePath(Cy_SystemUtil::GetNormalFilePath(given));
    if (path.IsEmpty())
        return Cy_XString();
    if (Cy_SystemUtil::IsPersonalPath(path))
        return path;
    Cy_PlatformWndHost* host = ApplicationHost(component);
    const Cy_AppUrls* urls = Cy_AppUrlsOf(component.GetPlatformGlobal());
    if (!host || !urls)
        return Cy_XString();
    if (urls->IsTrustPath(path) != 1 && host->CallUserConfirm(path, 0) == 0)
        return Cy_XString();
    return path;
}

}  // namespace

int32_t Cy_Component::method_saveToImage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(false);
    if (!args || argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    if (!canvas)
        return 0;
    // The component may go while script draws it or while the user is
    // asked: it stays until the call is done.
    const Cy_ObjectPtrT<Cy_Component> hold = HoldIfCounted<Cy_Component>(this);
    void* image = CaptureImage(*this, canvas.Get());
    if (!image)
        return 0;
    const _CY_IMAGETYPE type = CyImageTypeFromText(argc > 1 ? args[1].ToString() : Cy_XString());
    Cy_ImageSaveOptions options;
    const Cy_XString optionText = argc > 2 ? args[2].ToString() : Cy_XString();
    if (!optionText.IsEmpty() && !CyParseImageSaveOptions(optionText, options)) {
        (void)Cy_ImageLoader::UnLoadImage(image);
        return 0;
    }
    Cy_Buffer bytes;
    if (!Encode(image, type, options, bytes))
        return 0;
    const Cy_XString path = PermittedPath(*this, args[0].ToString());
    if (path.IsEmpty())
        return 0;
    result.SetBoolean(Cy_SystemUtil::SaveFileFromBuffer(path, bytes) == 0);
    return 0;
}

int32_t Cy_Component::SaveCanvasToImage(Cy_Canvas* target, int type, int quality, Cy_XString path,
                                        Cy_Variant& result)
{
    result.SetBoolean(false);
    if (!target)
        return -1;
    const Cy_ObjectPtrT<Cy_Component> hold = HoldIfCounted<Cy_Component>(this);
    void* image = CaptureImage(*this, target);
    if (!image)
        return -1;
    Cy_ImageSaveOptions options;
    options.quality = quality;
    Cy_Buffer bytes;
    if (type < CY_IMAGETYPE_BMP || type > CY_IMAGETYPE_TIFF_MONO)
        type = CY_IMAGETYPE_BMP;
    if (!Encode(image, _CY_IMAGETYPE(type), options, bytes))
        return -1;
    const Cy_XString permitted = PermittedPath(*this, path);
    if (permitted.IsEmpty())
        return -1;
    const int32_t written = Cy_SystemUtil::SaveFileFromBuffer(permitted, bytes);
    result.SetBoolean(written == 0);
    return written;
}

int32_t Cy_Component::SaveCanvasToImageObject(Cy_Canvas* target, Cy_Variant& result)
{
    if (!target)
        return 0;
    const Cy_ObjectPtrT<Cy_Component> hold = HoldIfCounted<Cy_Component>(this);
    void* image = CaptureImage(*this, target);
    if (!image)
        return 0;
    Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
    picture->SetImageIdx(image);
    if (Cy_ImageResourceItem* item = picture->GetImageItem())
        item->SetStatus(1);
    result.SetObject(picture.Get(), 0);
    return 0;
}

int32_t Cy_Component::method_saveToImageObject(const Cy_Variant*, int, Cy_Variant& result)
{
    return SaveCanvasToImageObject(canvas.Get(), result);
}

// --- printing ------------------------------------------------------------------------------

int32_t Cy_Component::method_print(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(false);
    if (!canvas) {
        result.SetBoolean(true);
        return 0;
    }
    auto text = [&](int index) {
        return args && argc > index ? args[index].ToString() : Cy_XString();
    };
    const Cy_XString h = text(2), v = text(1);
    const char* hText = h.GetString() ? h.GetString() : "";
    const char* vText = v.GetString() ? v.GetString() : "";
    const int hAlign = strcasecmp(hText, "left") == 0 ? 1 : strcasecmp(hText, "right") == 0 ? 2 : 0;
    const int vAlign = strcasecmp(vText, "top") == 0 ? 1 : strcasecmp(vText, "bottom") == 0 ? 2 : 0;
    const int printDefault = args && argc > 0 ? args[0].ToBoolean() : 1;

    const Cy_ObjectPtrT<Cy_Component> hold = HoldIfCounted<Cy_Component>(this);
    const Cy_ObjectPtrT<Cy_Canvas> target(canvas);
    Cy_Rect rect;
    (void)target->GetCanvasRect(rect, CY_COORD_PARENT);

    // The components drawn on this canvas know that they draw for paper.
    struct Marked {
        Cy_Component* component;
        Cy_ObjectPtrT<Cy_Component> hold;
        uint32_t flags;
    };
    std::vector<Marked> marked;
    for (int i = 0; i < target->GetChildCount(); ++i) {
        Cy_Canvas* child = target->GetChildCanvas(i);
        Cy_Object* attached = child ? child->GetAttachedObject() : nullptr;
        if (!attached || !attached->IsInstanceOf("Component"))
            continue;
        auto* component = static_cast<Cy_Component*>(attached);
        marked.push_back({component, HoldIfCounted(component), component->statusFlags});
        component->statusFlags |= CY_COMPONENT_PRINTING;
    }
    const int printed = Cy_WindowUtil::DoPrintCanvas(target.Get(), rect, printDefault, vAlign, hAlign);
    for (const Marked& entry : marked)
        entry.component->statusFlags = (entry.component->statusFlags & ~CY_COMPONENT_PRINTING) |
                                       (entry.flags & CY_COMPONENT_PRINTING);
    if (printed)
        result.SetBoolean(true);
    return 0;
}
