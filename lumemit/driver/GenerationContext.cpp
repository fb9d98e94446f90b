// Loading the start-up's project files and the context's small services.
#include "lumemit/driver/GenerationContext.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"

namespace lumemit {

namespace {

// The url of a root child, made absolute against the document's path.
Cy_XString ChildUrl(const Cy_XmlNode& root, const char* name, const Cy_XString& documentPath)
{
    const Cy_XmlNode child(root.GetChild(name, 0));
    if (child.IsNull())
        return Cy_XString();
    Cy_XString url(child.GetAttrStr("url"));
    // An empty url is returned as it is, never resolved against the document, so
    // InitializeGeneration can still tell a missing entry from a file that cannot be read.
    if (url.IsEmpty())
        return url;
    CTiFile::GetAbsolutePath(url, documentPath);
    return url;
}

}  // namespace

int ProjectDocument::Load(const Cy_XString& filePath)
{
    // Dropped before anything can fail, so after a failed reload Root() is null instead of the
    // previous file's root. The path stays set even when the load fails.
    document = Cy_ObjectPtrT<Cy_XmlDoc>();
    path = filePath;
    fault = SourceFault();
    Cy_Buffer bytes;
    if (filePath.IsEmpty()) {
        fault.reason = "no file is named";
        return 0;
    }
    const int32_t read = CTiFile::ReadFile(filePath, bytes);
    // Zero bytes and a failed read both end here. The reason from ReadFault wins; the words below
    // only fill in when it has none.
    if (read <= 0) {
        fault = ReadFault(filePath);
        if (fault.reason.IsEmpty())
            fault.reason = read == 0 ? "the file is empty" : "cannot be read";
        return 0;
    }
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    const XmlFaultCatcher catcher;
    if (!parsed->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) ||
        !parsed->GetRootNode()) {
        fault = catcher.Fault(bytes);
        return 0;
    }
    // Set only once the parse has succeeded and a root element exists, so a held document has a
    // root.
    document = parsed;
    return 1;
}

Cy_XmlNode ProjectDocument::Root() const
{
    return Cy_XmlNode(document ? document->GetRootNode() : nullptr);
}

// Load is not virtual: called through a ProjectDocument reference it would fill neither the two
// paths nor the theme ids.
int ApplicationDocument::Load(const Cy_XString& filePath)
{
    typeDefinitionPath = Cy_XString();
    globalVariablesPath = Cy_XString();
    themeIds.clear();
    if (!ProjectDocument::Load(filePath))
        return 0;
    const Cy_XmlNode root = Root();
    typeDefinitionPath = ChildUrl(root, "TypeDefinition", path);
    globalVariablesPath = ChildUrl(root, "GlobalVariables", path);
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (Cy_XString(child.GetName()).CompareNoCase("Application") != 0)
            continue;
        // Each Application child adds one entry, repeats included. Two children with themeid
        // "blue" and none give "blue" and "default.jtheme".
        const Cy_XString themeId(child.GetAttrStr("themeid"));
        themeIds.push_back(themeId.IsEmpty() ? Cy_XString("default.jtheme") : themeId);
    }
    return 1;
}

GenerationUnits& GenerationContext::Units()
{
    static SpineUnits spine;
    return units ? *units : spine;
}

void GenerationContext::FileFailed(const Cy_XString& path, const SourceFault& fault)
{
    LogFileFault(path, fault);
    lastFault = path;
}

bool GenerationContext::MayRead(const Cy_XString& path, const Cy_XString& url, const Cy_XString& usedFrom,
                                bool themePackage)
{
    // Both sides are compared with links resolved, so a link inside the root that leads out of it
    // does not pass.
    const Cy_XString real = RealPathOf(path);
    if (IsBelowFolder(RealPathOf(Options().rootFolder), real))
        return true;
    if (themePackage) {
        const Cy_XString engine = EngineFolder();
        if (IsBelowFolder(RealPathOf(ThemeFolder()), real) ||
            (!engine.IsEmpty() && IsBelowFolder(RealPathOf(engine), real)))
            return true;
    }
    if (usedFrom.IsEmpty())
        LogRefusal(kLogError, "Refused Outside the Project : %s\n", url.GetString());
    else
        LogRefusal(kLogError, "Refused Outside the Project [%s], which is used from [%s]\n", url.GetString(),
                   usedFrom.GetString());
    // The refusal is logged and counted here, so a caller passes the file over without calling
    // FileFailed or raising fail again.
    lastFault = path;
    ++fail;
    return false;
}

ServiceScope GenerationContext::Scope() const
{
    ServiceScope scope;
    scope.applicationPath = application.path;
    scope.typeDefinitionPath = typeDefinition.path;
    const Cy_XmlNode root = typeDefinition.Root();
    if (!root.IsNull())
        scope.services = Cy_XmlNode(root.GetChild("Services", 0));
    return scope;
}

GenerationContext& TheContext()
{
    static GenerationContext context;
    return context;
}

// Assigns into the one static record, so references to it stay valid, while its units pointer goes
// back to null and its mode to -1.
void ResetContext() { TheContext() = GenerationContext(); }

}  // namespace lumemit
