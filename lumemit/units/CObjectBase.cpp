// Loading a unit's source file, its result paths and the writing of one
// result file.
#include "lumemit/units/CObjectBase.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/log/SourceFaults.h"
#include "lumemit/services/EmitPaths.h"
#include "lumemit/templates/Templates.h"

#include <libxml/tree.h>

namespace lumemit {

int CObjectBase::ReadSource(const Cy_XString& path, Cy_Buffer& bytes)
{
    const int32_t read = Cy_File::ReadFile(path, bytes);
    if (read < 0) {
        LogMessage(kLogError, "Failed Reading : %s\n", path.GetString());
        SourceFault fault = ReadFault(path);
        if (fault.reason.IsEmpty())
            fault.reason = "cannot be read";
        m_context.FileFailed(path, fault);
        return 0;
    }
    if (read == 0 || bytes.GetLength() == 0) {
        LogMessage(kLogWarning, "Skipped Empty File : %s\n", path.GetString());
        m_context.FileFailed(path, SourceFault{0, "the file is empty"});
        return 0;
    }
    return 1;
}

int CObjectBase::Load(const Cy_XString& path)
{
    LogMessage(kLogPlain, "Loading... : %s\n", path.GetString());
    Cy_Buffer bytes;
    if (!ReadSource(path, bytes))
        return 0;
    m_path = path;
    m_text.Set(reinterpret_cast<const char*>(bytes.GetData()), int(bytes.GetLength()));
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    const XmlFaultCatcher catcher;
    if (!parsed->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) ||
        !parsed->GetRootNode()) {
        LogMessage(kLogError, "Failed Converting XML : %s\n", path.GetString());
        m_context.FileFailed(path, catcher.Fault(bytes));
        return 0;
    }
    m_document = parsed;
    if (!Analyze()) {
        LogMessage(kLogError, "Failed Analyzing File : %s\n", path.GetString());
        m_context.FileFailed(path, AnalyzeFault());
        return 0;
    }
    return 1;
}

SourceFault CObjectBase::AnalyzeFault() const
{
    const Cy_XmlNode root = Root();
    SourceFault fault;
    fault.line = root.IsNull() ? 0 : int32_t(xmlGetLineNo(root.GetNode()));
    fault.reason.Format("expected %s, found the root element <%s>", ExpectedDocument(),
                        root.IsNull() ? "" : root.GetName());
    return fault;
}

Cy_XString CObjectBase::GetFileName() const
{
    const Cy_XString title = FileTitleOf(m_path);
    const Cy_XString extension = ExtensionOf(m_path);
    if (title.IsEmpty() || extension.IsEmpty())
        return title;
    Cy_XString name = title;
    name += ".";
    name += extension;
    return name;
}

Cy_XString CObjectBase::GetRelativeSourcePath() const
{
    Cy_XString path = m_path;
    Cy_XString relative;
    if (CTiFile::GetRelativePath(Options().applicationPath, path, relative, 0) < 0)
        return Cy_XString();
    return relative;
}

Cy_XString CObjectBase::ResultPath(const char* suffix) const
{
    const EmitOptions& options = Options();
    if (m_path.IsEmpty() || options.rootFolder.IsEmpty())
        return Cy_XString();
    // Normalised first, so that ".." parts cannot walk a result out of
    // the output folder while the text still begins with the root.
    Cy_XString root = NormalPath(options.rootFolder);
    if (!EndsWithSeparator(root))
        root += "/";
    const Cy_XString source = NormalPath(m_path);
    if (source.GetLength() <= root.GetLength() || source.Find(root, 0) != 0)
        return Cy_XString();
    Cy_XString result = options.outputFolder;
    if (!options.ReportsFiles()) {
        result += "/";
        result += options.projectName;
    }
    result += source.Mid(root.GetLength() - 1);
    result += suffix;
    return result;
}

int CObjectBase::WriteResult(const PlaceholderTable& table, const Cy_XString& path, const char* shown)
{
    ++m_context.success;
    LogMessage(kLogPlain, "    Save a Result File : %s\n", path.GetString());
    SourceFault fault;
    if (path.IsEmpty()) {
        // No place below the output folder: the line names the result by
        // its source.
        Cy_XString result = shown ? Cy_XString(shown) : GetFileName();
        if (!shown)
            result += ".js";
        LogMessage(kLogError, "Failed Write File... : %s of %s\n", result.GetString(), m_path.GetString());
        fault.reason.Format("lies outside the root folder %s, so %s has no place in the output",
                            Options().rootFolder.GetString(), result.GetString());
    } else if (!WriteTemplate(table.Pairs(), table.kind, path)) {
        fault.reason.Format("its result %s cannot be written", path.GetString());
    } else {
        return 1;
    }
    // The run still writes the unit's other results.
    m_context.FileFailed(m_path, fault);
    ++m_context.fail;
    return 0;
}

}  // namespace lumemit
