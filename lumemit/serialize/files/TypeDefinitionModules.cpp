// The component modules of a type definition: each module's script names
// as script tags of the HTML start page and as the path list of the start
// files. A module url is read against the component folder and must stay
// inside it once its ".." parts and symbolic links are resolved: one that
// leads out is refused, so a type definition never makes the generator
// read a file of the machine's.
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/emit/StartFileFragments.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "lumemit/text/TextEncoders.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumjson/TiJsonObject.h"

#include <filesystem>
#include <system_error>

namespace lumemit {

namespace {

// The folder of the running program, without a trailing "/".
Cy_XString ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return Cy_XString(self.parent_path().c_str());
    return FolderOf(Options().programPath);
}

Cy_XString WithSlash(Cy_XString folder)
{
    if (!EndsWithSeparator(folder))
        folder += "/";
    return folder;
}

// The names a JSON module's "scripts" value lists: an array's strings or
// a string's comma-separated parts; none for an absent value.
std::vector<Cy_XString> ListedScripts(const std::string& value)
{
    std::vector<Cy_XString> names;
    if (value.empty() || value == "undefined")
        return names;
    Cy_XStrArray parts;
    (void)parts.Parse(value.data(), int(value.size()), ",", '\\', 1, 1, 1, 1, 0);
    for (int i = 0; i < parts.GetCount(); ++i)
        if (!parts.GetAt(i).IsEmpty())
            names.push_back(parts.GetAt(i));
    return names;
}

// The path with its "." and ".." parts and the links on its way
// resolved, as far as it exists.
Cy_XString ResolvedPath(const Cy_XString& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path.GetString(), error);
    return error ? NormalPath(path) : Cy_XString(resolved.c_str());
}

}  // namespace

Cy_XString ComponentModuleFolder()
{
    const Cy_XString& library = Options().libraryFolder;
    if (!library.IsEmpty())
        return WithSlash(library) + "component/";
    return WithSlash(ProgramFolder()) + "lumetra14lib/component/";
}

std::vector<Cy_XString> ReadModuleScripts(const Cy_XString& url, const Cy_XString& folder, bool mergedFramework)
{
    Cy_XString path = url;
    CTiFile::GetAbsolutePath(path, folder);
    const Cy_XString resolved = ResolvedPath(path);
    if (!IsBelowFolder(ResolvedPath(folder), resolved)) {
        LogMessage(kLogError, "Module outside the component folder: %s (%s)\n", url.GetString(), resolved.GetString());
        return {};
    }
    if (!CTiFile::IsExist(path.GetString())) {
        LogMessage(kLogError, "Not Found Module: %s\n", path.GetString());
        return {};
    }
    if (ExtensionOf(url).CompareNoCase("json") != 0)
        return {url};
    if (mergedFramework) {
        const int dot = url.ReverseFind(u'.');
        return {url.Left(dot) + ".js"};
    }
    const CTiJsonObject module(path.GetString());
    if (!module.IsLoaded()) {
        LogMessage(kLogError, "Failed Reading Module: %s\n", path.GetString());
        return {};
    }
    std::vector<Cy_XString> names = ListedScripts(module.GetValue("scripts"));
    const Cy_XString moduleFolder = FolderOf(url);
    if (!moduleFolder.IsEmpty())
        for (Cy_XString& name : names)
            name = moduleFolder + "/" + name;
    return names;
}

void CSerializeTypeDefinition::WriteModules()
{
    if (!m_unit || m_unit->Modules().IsNull())
        return;
    const Cy_XString folder = ComponentModuleFolder();
    for (Cy_XmlNode module(m_unit->Modules().GetFirstChild()); !module.IsNull(); module.SetNode(module.GetNext())) {
        const Cy_XString url(module.GetAttrStr("url"));
        for (const Cy_XString& name : ReadModuleScripts(url, folder, Options().mergedFramework)) {
            m_scriptTags += ComponentScriptTag(EscapeXmlText(name));
            m_scriptTags += "\n";
            m_componentPaths += " ";
            m_componentPaths += ComponentScriptUrl(EscapeScriptString(name));
            m_componentPaths += ",\n";
        }
    }
    // The last entry's separator goes.
    if (m_componentPaths.GetLength() >= 2)
        m_componentPaths = m_componentPaths.Left(m_componentPaths.GetLength() - 2);
}

}  // namespace lumemit
