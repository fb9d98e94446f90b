// A control rendered into an image: encoded into a file under the trust
// rule of the window's application, or shown by an image node parked in
// the unlinked pool. Both run on the script thread beside the pre-render
// thread and read the control's current state.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "scenegraph/Cy_SGCommandShape_p.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace lumrt {

namespace {

Cy_SGControlNode* AsControl(Cy_SGNode* node)
{
    return CySGHasBits(node, kNodeBitControl) ? static_cast<Cy_SGControlNode*>(node) : nullptr;
}

// The control as a new picture object; null when nothing could be made.
Cy_ObjectPtrT<Cy_ImageObject> RenderControl(Cy_SGControlNode* control, Cy_RawImage& raw)
{
    if (control->MakeImage(raw) != 1 || !raw.pixels || raw.width <= 0 || raw.height <= 0)
        return {};
    Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
    if (!picture.Get() || picture->LoadFromPixels(raw.pixels, raw.width, raw.height, raw.premultiplied) != 0)
        return {};
    return picture;
}

// The name with ".", ".." and repeated separators folded; false when ".."
// climbs above the start or nothing is left.
bool FoldPath(const std::u16string& path, std::u16string& out)
{
    const bool absolute = !path.empty() && path[0] == u'/';
    std::vector<std::u16string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(u'/', start);
        if (end == std::u16string::npos)
            end = path.size();
        const std::u16string part = path.substr(start, end - start);
        if (part == u"..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty())
        return false;
    out = absolute ? u"/" : u"";
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? u"/" : u"") + parts[i];
    return true;
}

// Writes bytes to a new file beside file and renames it over file: the
// file holds the whole picture or stays as it was.
void WriteWhole(const Cy_XString& folder, const Cy_XString& file, const Cy_Buffer& bytes)
{
    Cy_XString name;
    int fd = -1;
    if (Cy_SystemUtil::MakeUniqueFile(folder, "lumimage", &name, &fd) != 0 || fd < 0)
        return;
    Cy_XString temporary(folder);
    temporary.ConcatInPlace(u"/");
    temporary.ConcatInPlace(name);
    const std::string from = temporary.ToUtf8String();
    // The new file is made private; the picture gets an ordinary file's
    // mode, as a direct write would give it.
    (void)fchmod(fd, 0644);
    const uint8_t* data = bytes.GetData();
    size_t left = size_t(bytes.GetLength());
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            data += n, left -= size_t(n);
    }
    ok = close(fd) == 0 && ok;
    if (!ok || rename(from.c_str(), file.ToUtf8String().c_str()) != 0)
        unlink(from.c_str());
}

}  // namespace

Cy_SGCMD_SaveToImageFile::~Cy_SGCMD_SaveToImageFile() = default;

int Cy_SGCMD_SaveToImageFile::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_path, m_type, m_kind, m_xdpi, m_ydpi, m_quality));
}

int Cy_SGCMD_SaveToImageFile::ExecuteCommand(Cy_SceneGraph*, Cy_SGNode* node, const Cy_XString& path,
                                             _CY_IMAGETYPE type, int32_t kind, int32_t xdpi, int32_t ydpi,
                                             int32_t quality)
{
    return SaveFor(node ? Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext() : nullptr, node, path, type,
                   kind, xdpi, ydpi, quality);
}

int Cy_SGCMD_SaveToImageFile::SaveFor(Cy_PlatformGlobal* application, Cy_SGNode* node, const Cy_XString& path,
                                      _CY_IMAGETYPE type, int32_t kind, int32_t xdpi, int32_t ydpi,
                                      int32_t quality)
{
    if (!node)
        return 0;
    Cy_SGControlNode* control = AsControl(node);
    if (!control)
        return -1;
    Cy_RawImage raw;
    Cy_ObjectPtrT<Cy_ImageObject> picture = RenderControl(control, raw);
    if (!picture.Get())
        return -1;
    Cy_Buffer bytes;
    Cy_ImageLoader::Startup();
    const int encoded =
        Cy_ImageLoader::ConvertImageToBuffer(&bytes, picture->GetImage(), type, kind, xdpi, ydpi, unsigned(quality));
    Cy_ImageLoader::Shutdown();
    if (encoded != 0 || bytes.GetLength() <= 0 || bytes.GetLength() > kMaxEncodedBytes)
        return -1;

    Cy_XString resolved;
    std::u16string folded;
    if (Cy_SystemUtil::ConvertRealPath(path, Cy_XString(), resolved) != 0 ||
        !FoldPath(std::u16string(resolved.GetString(), size_t(resolved.GetLength())), folded))
        return -1;
    const size_t slash = folded.rfind(u'/');
    if (slash == std::u16string::npos || slash + 1 == folded.size())
        return -1;
    const Cy_XString file(folded.c_str(), int32_t(folded.size()));
    const Cy_XString folder(folded.c_str(), int32_t(slash == 0 ? 1 : slash));
    if (!Cy_SystemUtil::IsPersonalPath(file) && application) {
        if (application->CheckAccessSwitch(0) != 1)
            return -1;
        if (!application->IsTrustPath(folder) && application->ConfirmAccess(file, 0) != 1)
            return -1;
    }
    WriteWhole(folder, file, bytes);
    return 0;
}

Cy_SGCMD_SaveToImageObject::~Cy_SGCMD_SaveToImageObject() = default;

int Cy_SGCMD_SaveToImageObject::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node, m_target));
}

int Cy_SGCMD_SaveToImageObject::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGImageNode* target)
{
    if (!node)
        return 0;
    Cy_SGControlNode* control = AsControl(node);
    if (!control || !target)
        return -1;
    Cy_RawImage raw;
    Cy_ObjectPtrT<Cy_ImageObject> picture = RenderControl(control, raw);
    if (!picture.Get())
        return -1;
    const Cy_XString when = Cy_DateTime::GetCurrentTime().Format(u"%Y-%m-%d %H:%M:%S");
    Cy_XString name;
    name.Format(u"imageObject::%s[%s]", control->GetElementId().GetString(), when.GetString());
    picture->SetName(name);

    target->SetBoundRect(CySGSizeRect(raw.width, raw.height));
    target->SetStretch(true);
    target->SetWindow(control->GetWindow());
    target->SetImage(picture.Get());
    // Parked, not shown: the pool is the parent until a script links it.
    if (graph && graph->GetWindow() && !target->GetParent() &&
        Cy_SGCMD_AddNode::ExecuteCommand(graph, graph->GetUnlinkedPool(), target) == 0)
        target->UnLinked();
    return 0;
}

}  // namespace lumrt
