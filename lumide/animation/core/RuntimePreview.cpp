// The runtime preview: its application definition, file, start and end.
#include "lumide/animation/core/RuntimePreview.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AniPreviewState.h"
#include "lumide/launch/LaunchStartPath.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/project/model/paths/FileUrls.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumide::animation {

namespace {

constexpr const char* kActivateHandler = "MainFrame_onactivate";
constexpr const char* kDeactivateHandler = "MainFrame_ondeactivate";

// Beyond this many numbers taken the folder is not one a preview can use.
constexpr int kMaxPreviewNumber = 10000;

// How often the watch looks whether the runtime still runs.
constexpr auto kWatchPeriod = std::chrono::milliseconds(20);
// The generator's run on the small preview definition takes well under a
// second; one that has not ended within a minute is ended.
constexpr auto kGenerateLimit = std::chrono::seconds(60);
// The project name the generator writes the preview under.
constexpr const char* kGeneratedProject = "preview";

bool NameIs(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE &&
           Cy_XString(reinterpret_cast<const char*>(node->name)).CompareNoCase(name) == 0;
}

_xmlNode* ChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (NameIs(child, name))
            return child;
    return nullptr;
}

void CopyAttributes(const _xmlNode* from, _xmlNode* to, bool dropFormUrl)
{
    for (const xmlAttr* attr = from->properties; attr; attr = attr->next) {
        if (dropFormUrl && Cy_XString(reinterpret_cast<const char*>(attr->name)).CompareNoCase("formurl") == 0)
            continue;
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attr));
        xmlSetProp(to, attr->name, value ? value : BAD_CAST "");
        xmlFree(value);
    }
}

// The element and its element children, no form named anywhere. The depth
// is bounded as every walk of a project file is.
void CopyWithoutForms(const _xmlNode* from, _xmlNode* to, int depth)
{
    CopyAttributes(from, to, true);
    if (depth >= kMaxFdlDepth)
        return;
    for (const _xmlNode* child = from->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            CopyWithoutForms(child, xmlNewChild(to, nullptr, child->name, nullptr), depth + 1);
}

Cy_XString ScriptText(const Cy_XString& animationName, const Cy_XString& target, bool move)
{
    Cy_XString trigger;
    if (move)
        trigger.Format("%s.move(300, 200);", target.IsEmpty() ? "obj" : target.GetString());
    else
        trigger.Format("%s.run(%s);", animationName.GetString(), target.GetString());
    Cy_XString text;
    text.Format("function %s(obj:MainFrame, e:ActivateEventInfo)\r\n{\r\n\texit();\r\n}\r\n"
                "function %s(obj:MainFrame, e:ActivateEventInfo)\r\n{\r\n\t%s\r\n}\r\n",
                kDeactivateHandler, kActivateHandler, trigger.GetString());
    return text;
}

bool FileExists(const Cy_XString& path)
{
    struct stat info {};
    return ::stat(path.GetString(), &info) == 0;
}

// The stem and extension of a path, split at the file name's last ".".
void SplitExtension(const Cy_XString& path, Cy_XString& stem, Cy_XString& extension)
{
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    const int dot = path.ReverseFind('.');
    if (dot > slash) {
        stem = path.Left(dot);
        extension = path.Mid(dot);
    } else {
        stem = path;
        extension = Cy_XString();
    }
}

Cy_XString NumberedName(const Cy_XString& stem, int number, const Cy_XString& extension)
{
    Cy_XString name;
    name.Format("%s_PREV%d%s", stem.GetString(), number, extension.GetString());
    return name;
}

}  // namespace

UINT StopTimerMs(int previewMode, double longestDuration)
{
    const double base = previewMode == kPreviewForm ? 500 : 1500;
    const double total = base + (longestDuration > 0 ? longestDuration : 0);
    return total >= double(UINT32_MAX) ? UINT32_MAX : UINT(total);
}

Cy_ObjectPtrT<Cy_XmlDoc> BuildPreviewDocument(_xmlNode* activeRoot, const Cy_XString& animationName,
                                              const Cy_XString& target, bool move)
{
    _xmlNode* application = ChildNamed(activeRoot, "Application");
    if (!application)
        return nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (!document || !document->LoadXML("<ADL version=\"1.0\"/>", -1))
        return nullptr;
    _xmlNode* root = document->GetRootNode();
    for (const char* name : {"TypeDefinition", "GlobalVariables"})
        if (_xmlNode* found = ChildNamed(activeRoot, name))
            CopyAttributes(found, xmlNewChild(root, nullptr, BAD_CAST name, nullptr), false);
    CopyWithoutForms(application, xmlNewChild(root, nullptr, BAD_CAST "Application", nullptr), 0);

    _xmlNode* mainFrame = ChildNamed(ChildNamed(ChildNamed(root, "Application"), "Layout"), "MainFrame");
    if (!mainFrame)
        return nullptr;
    xmlSetProp(mainFrame, BAD_CAST "onactivate", BAD_CAST kActivateHandler);
    xmlSetProp(mainFrame, BAD_CAST "ondeactivate", BAD_CAST kDeactivateHandler);
    if (move) {
        Cy_XString style;
        style.Format("moveeffect:%s;", animationName.GetString());
        xmlSetProp(mainFrame, BAD_CAST "style", BAD_CAST style.GetString());
    }
    _xmlNode* script = xmlNewChild(root, nullptr, BAD_CAST "Script", nullptr);
    xmlSetProp(script, BAD_CAST "type", BAD_CAST "vexlang5.0");
    const Cy_XString text = ScriptText(animationName, target, move);
    xmlAddChild(script, xmlNewCDataBlock(root->doc, BAD_CAST text.GetString(), text.GetLength()));
    return document;
}

Cy_XString MakePreviewFileName(const Cy_XString& path)
{
    Cy_XString stem, extension;
    SplitExtension(path, stem, extension);
    for (int number = 0; number < kMaxPreviewNumber; ++number) {
        Cy_XString name = NumberedName(stem, number, extension);
        if (!FileExists(name))
            return name;
    }
    return Cy_XString();
}

// --- the watch ----------------------------------------------------------------

ProcessEndWatch::~ProcessEndWatch()
{
    Stop();
}

void ProcessEndWatch::Start(plat::ProcessId id, HWND notify, UINT message)
{
    Stop();
    m_stop = false;
    m_thread = std::thread([this, id, notify, message] { Run(id, notify, message); });
}

void ProcessEndWatch::Stop()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ProcessEndWatch::Run(plat::ProcessId id, HWND notify, UINT message)
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (!m_stop) {
        if (!plat::IsProcessRunning(id)) {
            PostMessageW(notify, message, 0, 0);
            return;
        }
        m_wake.wait_for(hold, kWatchPeriod, [this] { return m_stop; });
    }
}

// --- the preview ---------------------------------------------------------------

RuntimePreview::RuntimePreview(AnimationHost& host)
    : m_host(host)
{
}

RuntimePreview::~RuntimePreview()
{
    Shutdown();
}

int RuntimePreview::WritePreviewFile(const Cy_XString& activePath, const Cy_XString& text)
{
    if (activePath.IsEmpty())
        return 0;
    Cy_XString stem, extension;
    SplitExtension(activePath, stem, extension);
    const Cy_AString bytes = text.ConvertCodePageTo(65001);
    for (int number = 0; number < kMaxPreviewNumber; ++number) {
        const Cy_XString name = NumberedName(stem, number, extension);
        const int fd = ::open(name.GetString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return 0;
        }
        const char* data = bytes.GetString();
        size_t left = size_t(bytes.GetLength());
        bool written = true;
        while (left > 0) {
            const ssize_t put = ::write(fd, data, left);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                written = false;
                break;
            }
            data += put;
            left -= size_t(put);
        }
        if (::close(fd) != 0)
            written = false;
        if (!written) {
            ::unlink(name.GetString());
            return 0;
        }
        m_previewPath = name;
        return 1;
    }
    return 0;
}

int RuntimePreview::GeneratePreview(Cy_XString& startFile)
{
    if (m_previewPath.IsEmpty())
        return 0;
    std::error_code failed;
    std::string pattern = (std::filesystem::temp_directory_path(failed) / "lumide-preview-XXXXXX").string();
    if (failed || !::mkdtemp(pattern.data()))
        return 0;
    m_generatedFolder = pattern;
    std::vector<std::string> arguments{"-A", m_previewPath.GetString(), "-O", m_generatedFolder, "-P",
                                       kGeneratedProject};
    const std::string library = m_host.LibraryFolder().GetString();
    if (!library.empty()) {
        arguments.push_back("-B");
        arguments.push_back(library);
    }
    const std::string program = JoinLaunchPath(m_host.InstallFolder().GetString(), "lumemit");
    plat::ProcessId id = 0;
    int32_t exitCode = -1;
    bool ended = false;
    if (plat::StartProcess(program, arguments, nullptr, id)) {
        const auto deadline = std::chrono::steady_clock::now() + kGenerateLimit;
        while (plat::IsProcessRunning(id) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kWatchPeriod);
        ended = !plat::IsProcessRunning(id);
        if (!ended)
            (void)plat::EndProcess(id, 0);
        if (!plat::WaitProcess(id, exitCode))
            ended = false;
    }
    const std::string start = JoinLaunchPath(JoinLaunchPath(m_generatedFolder, kGeneratedProject), "start.json");
    if (!ended || exitCode != 0 || !std::filesystem::is_regular_file(start, failed)) {
        m_host.AddOutputLine(0, Cy_XString(("The animation preview could not be generated: " + program).c_str()));
        std::filesystem::remove_all(m_generatedFolder, failed);
        m_generatedFolder.clear();
        return 0;
    }
    startFile = start.c_str();
    return 1;
}

int RuntimePreview::PlaceGlobalVariables(_xmlNode* activeRoot, const Cy_XString& startFile)
{
    _xmlNode* globals = ChildNamed(activeRoot, "GlobalVariables");
    xmlChar* url = globals ? xmlGetProp(globals, BAD_CAST "url") : nullptr;
    const std::filesystem::path relative(url ? reinterpret_cast<const char*>(url) : "");
    xmlFree(url);
    // Only a file of the project's folder: no service prefix, no way out.
    const std::string text = relative.generic_string();
    if (text.empty() || relative.is_absolute() || text.find("::") != std::string::npos ||
        text.find(':') != std::string::npos)
        return 0;
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            return 0;
    const std::filesystem::path from =
        std::filesystem::path(m_host.ActiveApplicationPath().GetString()).parent_path() / relative;
    const std::filesystem::path to = std::filesystem::path(startFile.GetString()).parent_path() / relative;
    std::error_code failed;
    std::filesystem::create_directories(to.parent_path(), failed);
    if (failed || !std::filesystem::is_regular_file(from, failed))
        return 0;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failed) &&
                   !failed
               ? 1
               : 0;
}

std::vector<std::string> RuntimePreview::MakeArguments(const Cy_XString& fileUrl)
{
    return MakeRuntimeArguments(std::vector<std::string>{"-S", fileUrl.GetString()},
                                uint64_t(m_host.ReportNumber()), m_host.InstallFolder().GetString(),
                                m_host.LibraryFolder().GetString());
}

int RuntimePreview::LaunchRuntime(const std::vector<std::string>& arguments, HWND notify)
{
    const std::string program = JoinLaunchPath(m_host.InstallFolder().GetString(), "lumetra");
    m_commandText = program.c_str();
    for (const std::string& argument : arguments) {
        m_commandText += " ";
        m_commandText += argument.c_str();
    }
    plat::ProcessId id = 0;
    if (!plat::StartProcess(program, arguments, nullptr, id))
        return 0;
    m_process = id;
    m_watch.Start(id, notify, WM_ANIPREVIEW_ENDED);
    return 1;
}

void RuntimePreview::Shutdown()
{
    m_watch.Stop();
    if (m_process) {
        (void)plat::EndProcess(m_process, 0);
        int32_t exitCode = 0;
        (void)plat::WaitProcess(m_process, exitCode);
        m_process = 0;
    }
    if (!m_previewPath.IsEmpty()) {
        ::unlink(m_previewPath.GetString());
        m_previewPath = Cy_XString();
    }
    if (!m_generatedFolder.empty()) {
        std::error_code failed;
        std::filesystem::remove_all(m_generatedFolder, failed);
        m_generatedFolder.clear();
    }
}

int RuntimePreview::RunInRuntime(Cy_Object* animation, HWND notify)
{
    if (!animation || !animation->IsInstanceOf(Cy_Animation::_TypeCode()))
        return 0;
    Shutdown();
    Cy_Variant targetValue;
    static_cast<Cy_Animation*>(animation)->GetTargetComp(&targetValue);
    const Cy_Variant& given = targetValue.Deref();
    Cy_XString target;
    if (given.GetTag() == CY_VT_OBJECT)
        target = given.ToObject() ? given.ToObject()->GetName() : "";
    else if (!given.IsEmptyOrNull())
        target = given.ToString();
    const bool move = animation->IsInstanceOf(Cy_MoveAnimation::_TypeCode());

    CTiObject* active = m_host.ActiveApplicationItem();
    _xmlNode* activeElement = active ? active->GetNode() : nullptr;
    _xmlNode* activeRoot = activeElement && activeElement->doc ? xmlDocGetRootElement(activeElement->doc) : nullptr;
    if (!activeRoot)
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> document = BuildPreviewDocument(activeRoot, animation->GetName(), target, move);
    Cy_XString text;
    if (!document || SaveDOM(document.Get(), text) != 1)
        return 0;
    if (!WritePreviewFile(m_host.ActiveApplicationPath(), text))
        return 0;
    Cy_XString startFile, url;
    if (!GeneratePreview(startFile) || !project::MakeRuntimeStartUrl(startFile.GetString(), url))
        return 0;
    (void)PlaceGlobalVariables(activeRoot, startFile);
    return LaunchRuntime(MakeArguments(url), notify);
}

}  // namespace lumide::animation
