// Downloading and parsing the bootstrap (jansson), its file list and the
// completion event the platform global waits on.
#include "lumengine/platform/Cy_Bootstrap.h"

#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"

#include <jansson.h>

#include <string>

namespace lumrt {

namespace {

const char16_t kFrameworkMarker[] = u"/lumetra14lib/framework/";
const char16_t kComponentMarker[] = u"/lumetra14lib/component/";

// A member of the stated type, else null (another type counts as absent).
json_t* Member(json_t* object, const char* key, int type)
{
    json_t* value = json_is_object(object) ? json_object_get(object, key) : nullptr;
    return value && json_typeof(value) == type ? value : nullptr;
}

Cy_XString StringMember(json_t* object, const char* key)
{
    Cy_XString out;
    if (json_t* value = Member(object, key, JSON_STRING))
        out.SetUtf8(json_string_value(value), static_cast<int32_t>(json_string_length(value)));
    return out;
}

Cy_XString AfterLast(const Cy_XString& text, char16_t unit)
{
    const int32_t at = text.ReverseFind(unit);
    return at < 0 ? text : text.Mid(at + 1);
}

void ReplaceAll(std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Cy_Bootstrap::Cy_Bootstrap(Cy_PlatformGlobal* owner) : m_owner(owner) {}

Cy_Bootstrap::~Cy_Bootstrap() = default;

int Cy_Bootstrap::Download(const Cy_XString& url)
{
    Cy_Buffer bytes;
    if (!m_loads || m_loads->LoadBuffer(url, bytes) != 0) {
        m_owner->ShowStartupFailure();
        return 0;
    }
    Cy_XString text;
    text.SetUtf8(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
    bytes.Empty();
    const int parsed = Parse(text, url);
    m_owner->m_appDefUrl = GetJADL();
    if (parsed == 0)
        return 1;
    if (parsed == -1)
        m_owner->ShowStartupFailure();
    return 0;
}

int Cy_Bootstrap::Parse(const Cy_XString& text, const Cy_XString& url)
{
    m_bootstrapUrl = url;
    const int32_t slash = url.ReverseFind(u'/');
    m_baseUrl = slash < 0 ? Cy_XString() : url.Left(slash + 1);

    // The generator writes its start files with a byte-order mark, which
    // JSON itself does not allow: it goes before the parse.
    std::string utf8 = text.ToUtf8String();
    if (utf8.rfind("\xEF\xBB\xBF", 0) == 0)
        utf8.erase(0, 3);
    json_error_t error{};
    json_t* root = json_loadb(utf8.data(), utf8.size(), 0, &error);
    if (!root) {
        Cy_XString line;
        line.SetUtf8(("ParseBootstrap error: on line " + std::to_string(error.line) + ": " + error.text + "\n").c_str());
        line.Replace(u"%", u"%%");
        m_owner->TraceLevel(line, 1);
    }
    if (!json_is_object(root)) {
        m_owner->TraceLevel(Cy_XString(u"ParseBootstrap error: root_node is not an object\n"), 1);
        json_decref(root);
        return -1;
    }
    m_version = StringMember(root, "version");
    json_t* runtime = Member(root, "runtime", JSON_OBJECT);
    if (runtime) {
        m_targetOS = StringMember(Member(runtime, "target", JSON_OBJECT), "os");
        const char* lists[] = {"framework", "component", "form"};
        for (int32_t kind = kFramework; kind <= kForm; ++kind) {
            json_t* list = Member(runtime, lists[kind - 1], JSON_ARRAY);
            for (size_t i = 0; list && i < json_array_size(list); ++i) {
                json_t* item = json_array_get(list, i);
                if (!json_is_string(item))
                    continue;
                Cy_XString listed;
                listed.SetUtf8(json_string_value(item), static_cast<int32_t>(json_string_length(item)));
                AddFile(kind, listed);
            }
        }
        if (json_t* jadl = Member(runtime, "jadl", JSON_OBJECT)) {
            const char* entry = m_owner->m_quickViewFormUrl.IsEmpty() ? "launch" : "quickview";
            if (Member(jadl, entry, JSON_STRING)) {
                m_jadl = ResolveRelative(StringMember(jadl, entry));
                AddFile(kForm, StringMember(jadl, entry));
            }
            m_engineUrl = ResolveRelative(StringMember(jadl, "engineurl"));
            m_engineSetupKey = StringMember(jadl, "enginesetupkey");
            m_engineVersion = StringMember(jadl, "engineversion");
        }
        ReadAdaptors(Member(Member(runtime, "protocol", JSON_OBJECT), "adaptors", JSON_ARRAY));
        // The update description: the engine update, then the component
        // update, through the same loads. A started engine setup ends the
        // start-up.
        if (m_loads &&
            m_owner->RunStartupUpdate(Member(runtime, "resource", JSON_OBJECT), m_bootstrapUrl, m_baseUrl,
                                      m_engineVersion, m_engineUrl, m_engineSetupKey, m_loads) == -3) {
            json_decref(root);
            return -3;
        }
    }
    json_decref(root);
    return 0;
}

Cy_XString Cy_Bootstrap::ResolveRelative(const Cy_XString& listed) const
{
    if (listed.IsEmpty() || listed.Find(u"://") >= 0)
        return listed;
    return Cy_SystemUtil::TransURL(m_bootstrapUrl, listed);
}

Cy_XString Cy_Bootstrap::OverrideUrl(int32_t kind, const Cy_XString& listed) const
{
    const Cy_XString& setting = kind == kFramework ? m_owner->m_frameworkJSPath : m_owner->m_componentJSPath;
    std::u16string folder(setting.GetString());
    if (folder[0] == u'\\' || folder[0] == u'/' || (folder.size() > 2 && (folder[2] == u'\\' || folder[2] == u'/')))
        folder = u"file://" + folder;
    const size_t scheme = folder.find(u"://");
    if (scheme != std::u16string::npos) {
        std::u16string rest = folder.substr(scheme + 3);
        ReplaceAll(rest, u"//", u"/");
        ReplaceAll(rest, u"\\", u"/");
        ReplaceAll(rest, u"//", u"/");
        folder = folder.substr(0, scheme + 3) + rest;
    }
    const char16_t* marker = kind == kFramework ? kFrameworkMarker : kComponentMarker;
    const int32_t at = listed.Find(marker);
    const Cy_XString remainder = at < 0 ? listed : listed.Mid(at + 24);
    if (folder.empty() || folder.back() != u'/')
        folder += u'/';
    Cy_XString url(folder.c_str());
    url.ConcatInPlace(remainder);
    return url;
}

void Cy_Bootstrap::AddFile(int32_t kind, const Cy_XString& listed)
{
    FileEntry entry;
    entry.kind = kind;
    entry.fileName = AfterLast(listed, u'/');
    const bool local = kind != kForm &&
                       !(kind == kFramework ? m_owner->m_frameworkJSPath : m_owner->m_componentJSPath).IsEmpty();
    entry.url = local ? OverrideUrl(kind, listed) : ResolveRelative(listed);
    const Cy_XString key = entry.url;
    std::lock_guard<std::mutex> hold(m_lock);
    m_files.Add(key, std::move(entry));  // a URL listed twice keeps its first kind
}

void Cy_Bootstrap::ReadAdaptors(void* list)
{
    auto* adaptors = static_cast<json_t*>(list);
    for (size_t i = 0; adaptors && i < json_array_size(adaptors); ++i) {
        json_t* item = json_array_get(adaptors, i);
        const Cy_XString protocol = StringMember(item, "protocolname");
        const Cy_XString module = StringMember(item, "modulename");
        Cy_XString target;
        Cy_SystemUtil::ConvertRealPath(StringMember(item, "targetpath"), m_owner->m_componentPath, target);
        if (Cy_ModuleAgent* agent = m_owner->GetModuleAgent())
            agent->LoadModule(module, target, Cy_XString(), CY_MODULE_PROTOCOL, protocol);
    }
}

int Cy_Bootstrap::Fetch(int32_t kind)
{
    std::vector<Cy_XString> urls;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        for (int32_t i = 0; i < m_files.Count(); ++i)
            if (m_files.ValueAt(i).kind == kind)
                urls.push_back(m_files.ValueAt(i).url);
    }
    for (const Cy_XString& url : urls) {
        if (!m_loads || m_loads->StartTextLoad(url, m_owner->m_appDefUrl) != 0)
            FileFinished(url, Cy_Buffer(), 0);
    }
    return 1;
}

int Cy_Bootstrap::FileFinished(const Cy_XString& url, const Cy_Buffer& bytes, int success)
{
    std::lock_guard<std::mutex> hold(m_lock);
    FileEntry* entry = m_files.Lookup(url);
    if (!entry)
        return 0;
    entry->finished = 1;
    if (success) {
        entry->text.SetUtf8(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
        entry->hasText = 1;
    }
    int32_t all = 0, done = 0;
    for (int32_t i = 0; i < m_files.Count(); ++i) {
        const FileEntry& e = m_files.ValueAt(i);
        if (e.kind == entry->kind) {
            ++all;
            done += e.finished;
        }
    }
    if (all == done && m_event)
        m_event->Set();
    return 0;
}

int32_t Cy_Bootstrap::Count(int32_t kind, int finishedOnly)
{
    std::lock_guard<std::mutex> hold(m_lock);
    int32_t n = 0;
    for (int32_t i = 0; i < m_files.Count(); ++i) {
        const FileEntry& e = m_files.ValueAt(i);
        n += e.kind == kind && (!finishedOnly || e.finished);
    }
    return n;
}

int32_t Cy_Bootstrap::CountWithText(int32_t kind)
{
    std::lock_guard<std::mutex> hold(m_lock);
    int32_t n = 0;
    for (int32_t i = 0; i < m_files.Count(); ++i)
        n += m_files.ValueAt(i).kind == kind && m_files.ValueAt(i).hasText;
    return n;
}

const Cy_Bootstrap::FileEntry* Cy_Bootstrap::Entry(int32_t kind, int32_t n)
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (int32_t i = 0; i < m_files.Count(); ++i) {
        const FileEntry& e = m_files.ValueAt(i);
        if (e.kind == kind && n-- == 0)
            return &e;
    }
    return nullptr;
}

void Cy_Bootstrap::CreateEvent()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_event = std::make_unique<plat::Event>(false, false);
}

void Cy_Bootstrap::CloseEvent()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_event.reset();
}

void Cy_Bootstrap::WaitEvent()
{
    plat::Event* event = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        event = m_event.get();
    }
    if (event)
        event->Wait(plat::INFINITE);
}

}  // namespace lumrt
