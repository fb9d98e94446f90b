// The component update: collecting the described modules, comparing them
// with what is installed and recorded, fetching and installing the theme
// packages and plain files among them, and the record file.
#include "lumengine/update/Cy_UpdateComponents.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/update/Cy_UpdateItemContext.h"
#include "lumengine/xml/Cy_XmlDoc.h"
#include "lumengine/xml/Cy_XmlNode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lumrt {

namespace {

bool EndsWithSeparator(const Cy_XString& text)
{
    const char16_t last = text.GetAt(text.GetLength() - 1);
    return last == u'/' || last == u'\\';
}

bool HasFileScheme(const Cy_XString& text)
{
    return text.Left(7).CompareNoCase(u"file://") == 0;
}

// The text as a path of this system: no "file://", "/" for "\".
std::string SystemPath(Cy_XString text)
{
    if (HasFileScheme(text))
        text = text.Mid(7);
    (void)text.Replace(u"\\", u"/");
    return text.ToUtf8String();
}

// ".dll" for a component module, ".jtheme" for a theme, when name has no
// extension.
Cy_XString WithKindExtension(const Cy_XString& name, int32_t kind)
{
    if (name.Find(u'.') >= 0)
        return name;
    if (kind == kUpdateKindObject)
        return name + u".dll";
    if (kind == kUpdateKindTheme)
        return name + u".jtheme";
    return name;
}

int32_t KindOf(const Cy_XString& type, bool record)
{
    if (type.CompareNoCase(u"object") == 0)
        return kUpdateKindObject;
    if (type.CompareNoCase(u"theme") == 0)
        return kUpdateKindTheme;
    if (!record && type.CompareNoCase(u"engine") == 0)
        return kUpdateKindEngine;
    return kUpdateKindFile;
}

const char16_t* KindText(int32_t kind)
{
    return kind == kUpdateKindObject ? u"object" : kind == kUpdateKindTheme ? u"theme" : u"file";
}

// The folder part of T resolved against the component folder, with a
// trailing separator of this system.
Cy_XString Folder(const Cy_XString& text, const Cy_XString& componentFolder)
{
    Cy_XString out;
    (void)Cy_SystemUtil::ConvertRealPath(text, componentFolder, out);
    if (HasFileScheme(out)) {
        if (!out.IsEmpty() && out.GetAt(out.GetLength() - 1) != u'/')
            (void)out.ConcatInPlace(u"/");
        return out;
    }
    (void)out.Replace(u"\\", u"/");
    if (!out.IsEmpty() && !EndsWithSeparator(out))
        (void)out.ConcatInPlace(u"/");
    return out;
}

bool FileExists(const std::string& path)
{
    struct stat status {};
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Writes bytes beside path and renames the new file over it.
bool WriteReplacing(const std::string& path, const uint8_t* bytes, int32_t length)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    Cy_XString folder;
    (void)folder.SetUtf8(path.substr(0, slash + 1).c_str());
    Cy_XString name;
    int fd = -1;
    if (Cy_SystemUtil::MakeUniqueFile(folder, "lumupd", &name, &fd) != 0 || fd < 0)
        return false;
    const std::string temporary = path.substr(0, slash + 1) + name.ToUtf8String();
    int32_t written = 0;
    while (written < length) {
        const ssize_t n = ::write(fd, bytes + written, size_t(length - written));
        if (n <= 0)
            break;
        written += int32_t(n);
    }
    const bool whole = written == length && ::fsync(fd) == 0;
    ::close(fd);
    if (!whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int Cy_UpdateModuleArray::IsExist(const Cy_XString& name, const Cy_XString& target) const
{
    return m_modules.Lookup(target + name) ? 1 : 0;
}

Cy_UpdateModule* Cy_UpdateModuleArray::Find(const Cy_XString& key)
{
    Cy_ObjectPtrT<Cy_UpdateModule>* found = m_modules.Lookup(key);
    return found ? found->Get() : nullptr;
}

bool Cy_UpdateModuleArray::AddFirst(const Cy_XString& key, Cy_UpdateModule* module)
{
    return m_modules.Add(key, Cy_ObjectPtrT<Cy_UpdateModule>(module));
}

void Cy_UpdateModuleArray::Put(const Cy_XString& key, Cy_UpdateModule* module)
{
    if (Cy_ObjectPtrT<Cy_UpdateModule>* found = m_modules.Lookup(key))
        *found = module;
    else
        (void)m_modules.Add(key, Cy_ObjectPtrT<Cy_UpdateModule>(module));
}

Cy_UpdateComponents::Cy_UpdateComponents(Cy_UpdateItemContext* context) : m_context(context) {}

Cy_XString Cy_UpdateComponents::RecordPath(const Cy_XString& tempFolder, const Cy_XString& contextName)
{
    Cy_XString name = contextName;
    for (const char16_t* unit : {u"\\", u"/", u".", u" ", u":", u"'", u"\""})
        (void)name.Replace(unit, u"");
    return Cy_XString(u"file://") + tempFolder + name;
}

Cy_ObjectPtrT<Cy_UpdateModule> Cy_UpdateComponents::MakeModule(const Cy_Resource& resource,
                                                                const Cy_XString& deviceUpdateUrl,
                                                                const Cy_XString& componentFolder)
{
    Cy_ObjectPtrT<Cy_UpdateModule> module(new Cy_UpdateModule);
    if (!module)
        return module;
    module->m_kind = KindOf(resource.m_type, false);
    module->m_version = resource.m_version;
    module->m_state = kUpdateStateCurrent;

    const Cy_XString& t = resource.m_targetPath;
    const int32_t lastSeparator = std::max(t.ReverseFind(u'/'), t.ReverseFind(u'\\'));
    const int32_t p1 = t.Find(u'%');
    const int32_t p2 = p1 < 0 ? -1 : t.Find(u'%', p1 + 1);
    const bool oneAlias = p1 >= 0 && p2 < 0;
    const bool twoAliases = p1 >= 0 && p2 >= 0;
    const char16_t last = t.GetAt(t.GetLength() - 1);
    Cy_XString target;
    Cy_XString nameFromTarget;
    if (t.Find(u'.') < 0) {
        if (!t.IsEmpty()) {
            if (oneAlias) {
                // A lone "%" is a literal character of the folder's name.
                target = t;
                (void)target.Replace(u"\\", u"/");
                if (!EndsWithSeparator(target))
                    (void)target.ConcatInPlace(u"/");
            } else {
                target = Folder(t, componentFolder);
            }
        }
    } else {
        if (lastSeparator >= 0) {
            nameFromTarget = t.Mid(lastSeparator + 1);
            target = Folder(t.Left(lastSeparator + 1), componentFolder);
        } else if (twoAliases) {
            nameFromTarget = t.Mid(p2 + 1);
            target = Folder(t.Left(p2 + 1), componentFolder);
        } else {
            nameFromTarget = t;
        }
    }
    (void)last;

    Cy_XString file = resource.m_file;
    (void)file.Replace(u"\\", u"/");
    Cy_XString fileName = file.Mid(file.ReverseFind(u'/') + 1);
    if (fileName.Find(u'.') < 0 && (module->m_kind == kUpdateKindObject || module->m_kind == kUpdateKindTheme)) {
        fileName = WithKindExtension(fileName, module->m_kind);
        file = WithKindExtension(file.Left(file.ReverseFind(u'/') + 1) + fileName, module->m_kind);
    }

    if (target.IsEmpty() && t.FindOneOf(u"\\/%") < 0 && last != u':')
        target = Folder(Cy_XString(u"%LUMETRA%"), componentFolder);

    module->m_target = target;
    module->m_name = !nameFromTarget.IsEmpty() ? nameFromTarget : fileName;
    module->m_url = Cy_SystemUtil::TransURL(deviceUpdateUrl, file);
    return module;
}

void Cy_UpdateComponents::Collect(const Cy_UpdateItemContext& context, const Cy_UpdateHost& host,
                                  Cy_UpdateModuleArray& out)
{
    const Cy_UpdateItem* item = context.WindowsItem();
    if (!item)
        return;
    const Cy_OSItem* chosen[2] = {Cy_UpdateItemContext::MatchOSItem(*item, host.osVersion), nullptr};
    if (!chosen[0])
        chosen[0] = item->FindOSItem(Cy_XString(u"default"));
    chosen[1] = item->FindOSItem(Cy_XString(u"all"));
    if (chosen[1] == chosen[0])
        chosen[1] = nullptr;
    for (const Cy_OSItem* os : chosen) {
        if (!os)
            continue;
        const Cy_Device* devices[3] = {nullptr, nullptr, nullptr};
        if (!host.deviceName.IsEmpty())
            devices[0] = os->FindDevice(host.deviceName);
        if (host.deviceName.CompareNoCase(u"default") != 0)
            devices[1] = os->FindDevice(Cy_XString(u"default"));
        devices[2] = os->FindDevice(Cy_XString(u"all"));
        for (int i = 0; i < 3; ++i) {
            const Cy_Device* device = devices[i];
            if (!device || (i > 0 && device == devices[0]) || (i == 2 && device == devices[1]))
                continue;
            for (int32_t r = 0; r < device->m_resources.GetSize(); ++r) {
                Cy_ObjectPtrT<Cy_UpdateModule> module =
                    MakeModule(*device->m_resources[r], device->m_keys.Get(kUpdateUrl), host.componentFolder);
                if (module)
                    out.Put(module->m_target + module->m_name, module.Get());
            }
        }
    }
}

int Cy_UpdateComponents::IsInstallable(int32_t kind)
{
    return kind == kUpdateKindTheme || kind == kUpdateKindFile ? 1 : 0;
}

Cy_XString Cy_UpdateComponents::InstallPath(const Cy_UpdateModule& module, const Cy_XString& componentFolder)
{
    const Cy_XString name = WithKindExtension(module.m_name, module.m_kind);
    // A name is a file name: one with a separator or a climb is refused.
    if (name.IsEmpty() || name.FindOneOf(u"/\\") >= 0 || name == u"." || name == u"..")
        return Cy_XString();
    Cy_XString destination = module.m_target.IsEmpty() ? componentFolder : module.m_target;
    if (HasFileScheme(destination))
        destination = destination.Mid(7);
    (void)destination.Replace(u"\\", u"/");
    if (!EndsWithSeparator(destination))
        (void)destination.ConcatInPlace(u"/");
    destination = destination + name;
    if (!Cy_SystemUtil::IsPathUnderOf(destination, componentFolder) ||
        Cy_SystemUtil::IsPathUnderOf(componentFolder, destination))
        return Cy_XString();
    return destination;
}

int Cy_UpdateComponents::ReadRecord()
{
    std::ifstream in(SystemPath(m_recordPath), std::ios::binary);
    if (!in)
        return -1;
    std::stringstream bytes;
    bytes << in.rdbuf();
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (!doc || !doc->LoadXML(bytes.str()))
        return -1;
    Cy_XmlNode root(doc->GetRootNode());
    if (root.IsNull() || root.CompareTag(u"TypeDefinition") != 0)
        return -1;
    Cy_XmlNode resources(root.GetChild("Resources", 0));
    if (resources.IsNull())
        return -1;
    for (Cy_XmlNode node(resources.GetFirstChild()); !node.IsNull(); node = Cy_XmlNode(node.GetNext())) {
        if (node.CompareTag(u"Component") != 0)
            continue;
        Cy_ObjectPtrT<Cy_UpdateModule> module(new Cy_UpdateModule);
        if (!module)
            return -1;
        Cy_XString type;
        node.GetAttrStr(u"module", module->m_name);
        node.GetAttrStr(u"version", module->m_version);
        node.GetAttrStr(u"fullpath", module->m_url);
        node.GetAttrStr(u"target", module->m_target);
        node.GetAttrStr(u"type", type);
        module->m_kind = KindOf(type, true);
        module->m_state = kUpdateStateRecorded;
        (void)m_installed.AddFirst(module->m_target + module->m_name, module.Get());
    }
    return 0;
}

int Cy_UpdateComponents::WriteRecord()
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (!doc || !doc->CreateLibXml2())
        return -1;
    Cy_XmlNode root(doc->GetRootNode());
    root.SetName("TypeDefinition");
    Cy_XmlNode resources(root.AppendChild("Resources"));
    for (int32_t i = 0; i < m_installed.Count(); ++i) {
        const Cy_UpdateModule* module = m_installed.At(i);
        if (module->m_state == kUpdateStateRecorded)
            continue;
        Cy_XmlNode component(resources.AppendChild("Component"));
        Cy_XString state;
        (void)state.Format(u"%d", int(module->m_state));
        (void)component.SetAttrStr(u"module", module->m_name.GetString());
        (void)component.SetAttrStr(u"fullpath", module->m_url.GetString());
        (void)component.SetAttrStr(u"target", module->m_target.GetString());
        (void)component.SetAttrStr(u"version", module->m_version.GetString());
        (void)component.SetAttrStr(u"state", state.GetString());
        (void)component.SetAttrStr(u"type", KindText(module->m_kind));
    }
    std::string text;
    if (!doc->SaveXML(text, "UTF-8", 1))
        return -1;
    return WriteReplacing(SystemPath(m_recordPath), reinterpret_cast<const uint8_t*>(text.data()),
                          int32_t(text.size()))
               ? 0
               : -1;
}

bool Cy_UpdateComponents::Compare(Cy_UpdateModuleArray& described, const Cy_UpdateHost& host)
{
    bool needed = false;
    for (int32_t i = 0; i < described.Count(); ++i) {
        Cy_UpdateModule& module = *described.At(i);
        // Native code is refused as an untrusted server's would be: not
        // compared, and not recorded as if it had been installed.
        if (!IsInstallable(module.m_kind))
            continue;
        module.m_name = WithKindExtension(module.m_name, module.m_kind);
        const Cy_XString key = module.m_target + module.m_name;
        Cy_UpdateModule* recorded = m_installed.Find(key);
        if (recorded && recorded->m_state == kUpdateStateNeeded)
            continue;
        Cy_XString folder;
        if (module.m_kind == kUpdateKindObject) {
            folder = host.componentFolder;
        } else if (!module.m_target.IsEmpty()) {
            folder = Cy_SystemUtil::TransURL(host.documentsFolder, module.m_target);
            const int32_t at = folder.Find(module.m_name.GetString());
            if (at >= 0)
                folder = folder.Left(at);
        } else {
            folder = host.documentsFolder;
        }
        Cy_XString installed;
        if (Cy_SystemUtil::LoadResourceVersion(module.m_name, folder, installed) == 0) {
            if (installed.IsEmpty())
                installed = module.m_version;
        } else if (recorded) {
            installed = recorded->m_version;
        }
        const bool newer = Cy_SystemUtil::VersionCompare(module.m_version, installed) > 0;
        if (newer && !recorded) {
            Cy_ObjectPtrT<Cy_UpdateModule> made(new Cy_UpdateModule);
            if (!made)
                continue;
            made->m_name = module.m_name;
            m_installed.Put(key, made.Get());
            recorded = made.Get();
        }
        if (!recorded)
            continue;
        recorded->m_state = newer ? kUpdateStateNeeded : kUpdateStateCurrent;
        needed = needed || newer;
        recorded->m_kind = module.m_kind;
        recorded->m_target = module.m_target.IsEmpty() ? folder : module.m_target;
        recorded->m_version = module.m_version;
        recorded->m_url = module.m_url;
    }
    return needed;
}

int Cy_UpdateComponents::Download(const Cy_XString& base, const Cy_UpdateHost& host)
{
    for (int32_t i = 0; i < m_installed.Count(); ++i) {
        Cy_UpdateModule& module = *m_installed.At(i);
        if (module.m_state == kUpdateStateCurrent || module.m_state == kUpdateStateRecorded)
            continue;
        // Native code named by a downloaded description is never fetched.
        if (!IsInstallable(module.m_kind))
            continue;
        const Cy_XString destination = InstallPath(module, host.componentFolder);
        if (destination.IsEmpty())
            continue;
        if (module.m_url.IsEmpty())
            module.m_url = base + module.m_name;
        const Cy_XString url = Cy_SystemUtil::TransURL(host.command ? host.command->m_bootstrapUrl : Cy_XString(),
                                                       module.m_url);
        if (!host.checkValidDomain || host.checkValidDomain(url) != 1)
            continue;
        const Cy_XString cached = host.getCachedVersion ? host.getCachedVersion(url) : Cy_XString();
        const int comparison = Cy_SystemUtil::VersionCompare(module.m_version, cached);
        const std::string installedFile = destination.ToUtf8String();
        if (FileExists(installedFile) && comparison <= 0) {
            module.m_state = kUpdateStateCurrent;
            continue;
        }
        Cy_Buffer body;
        if (!host.loadBuffer || host.loadBuffer(url, body) != 0 || body.IsEmpty() ||
            body.GetLength() > kMaxFileBytes)
            return -1;
        if (comparison != 0 && host.storeCachedVersion)
            host.storeCachedVersion(url, module.m_version, !cached.IsEmpty());
        const std::string temporary = SystemPath(host.tempFolder + module.m_name);
        if (!WriteReplacing(temporary, body.GetData(), body.GetLength()))
            return -1;
        module.m_state = kUpdateStateDownloaded;
    }
    return 0;
}

void Cy_UpdateComponents::Install(const Cy_UpdateHost& host)
{
    for (int32_t i = 0; i < m_installed.Count(); ++i) {
        Cy_UpdateModule& module = *m_installed.At(i);
        if (module.m_state != kUpdateStateDownloaded || !IsInstallable(module.m_kind))
            continue;
        const Cy_XString destination = InstallPath(module, host.componentFolder);
        const std::string source = SystemPath(host.tempFolder + module.m_name);
        if (destination.IsEmpty()) {
            ::unlink(source.c_str());
            continue;
        }
        const std::string target = destination.ToUtf8String();
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
        std::ifstream in(source, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string body = bytes.str();
        if (in && WriteReplacing(target, reinterpret_cast<const uint8_t*>(body.data()), int32_t(body.size())))
            module.m_state = kUpdateStateCurrent;
        ::unlink(source.c_str());
    }
}

int Cy_UpdateComponents::Update(const Cy_XString& updatePath, const Cy_UpdateHost& host)
{
    if (!m_context || !host.command)
        return -1;
    Cy_XString base = Cy_SystemUtil::TransURL(host.command->m_bootstrapUrl, updatePath);
    if (base.IsEmpty() || !host.checkValidDomain || host.checkValidDomain(base) != 1)
        return -1;
    if (!EndsWithSeparator(base))
        (void)base.ConcatInPlace(u"/");
    if (m_recordPath.IsEmpty())
        m_recordPath = RecordPath(host.tempFolder, m_context->GetName());
    (void)ReadRecord();
    Cy_UpdateModuleArray described;
    Collect(*m_context, host, described);
    if (!Compare(described, host))
        return -1;
    if (Download(base, host) != 0) {
        (void)WriteRecord();
        return -1;
    }
    Install(host);
    (void)WriteRecord();
    return 0;
}

}  // namespace lumrt
