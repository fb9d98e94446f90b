// The generation unit: the work for one source file of a project. A unit
// reads its file, keeps the parts of the document its kind needs
// (Analyze), and writes its result files by filling templates with the
// texts its serialisers produce (Generate). The base holds the source path
// and the parsed document, the loading with its log lines, the names and
// places of the result files, and the writing of one result file.
//
// A result file lands below the output folder (-O), in the project's folder
// (-P) unless the run deploys or archives, at the part of the source path
// behind the root folder (-R), with ".js" (or ".quickview.js") appended. A
// source that does not lie below the root has no result path; its writes
// fail and are logged.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumemit/log/SourceFaults.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/units/PlaceholderTable.h"

namespace lumemit {

struct GenerationContext;

class CObjectBase {
public:
    explicit CObjectBase(GenerationContext& context) : m_context(context) {}
    // Units are owned and destroyed through the base.
    virtual ~CObjectBase() = default;
    CObjectBase(const CObjectBase&) = delete;
    CObjectBase& operator=(const CObjectBase&) = delete;

    // Keeps what the kind needs of the parsed document; 1 when the
    // document is of this kind.
    virtual int Analyze() = 0;
    // Reads and parses the file, then analyses it; 1, or 0 with the reason
    // logged.
    virtual int Load(const Cy_XString& path);
    // Writes the result files; the kinds without files of their own
    // answer 0.
    virtual int Generate() = 0;

    // The name with its extension ("a.b.jfdl"), or the title alone.
    virtual Cy_XString GetFileName() const;
    virtual Cy_XString GetFullPath() const { return m_path; }
    // Relative to the application definition's folder, without "./".
    virtual Cy_XString GetRelativeSourcePath() const;
    // "" when the source lies outside the root folder.
    virtual Cy_XString GetOutputPath() const { return ResultPath(".js"); }
    virtual Cy_XString GetQuickViewOutputPath() const { return ResultPath(".quickview.js"); }

    const Cy_ObjectPtrT<Cy_XmlDoc>& Document() const { return m_document; }
    Cy_XmlNode Root() const { return Cy_XmlNode(m_document ? m_document->GetRootNode() : nullptr); }
    // The file's bytes as read (the serialisers' views parse them again).
    const Cy_XString& SourceText() const { return m_text; }
    GenerationContext& Context() const { return m_context; }

protected:
    // Reads the whole file; 0 with "Failed Reading" (level 2) or
    // "Skipped Empty File" (level 1) logged and the file's fault said.
    int ReadSource(const Cy_XString& path, Cy_Buffer& bytes);
    // What Analyze wants, for the line of a file it refused ("an <ADL>").
    virtual const char* ExpectedDocument() const { return "a root element"; }
    // Why Analyze refused the document: what was expected and the root
    // element found, at the root's line.
    SourceFault AnalyzeFault() const;
    // The result path of the source with suffix appended, or "".
    Cy_XString ResultPath(const char* suffix) const;
    // One result file: counts it, logs it, writes the filled template.
    // 1 written, 0 when the write failed (logged, said with the source's
    // fault line and counted as a failure). A file without a path is never
    // written anywhere; its failure names it by shown ("start.json") or
    // the source's name with ".js", and the source.
    int WriteResult(const PlaceholderTable& table, const Cy_XString& path, const char* shown = nullptr);

    GenerationContext& m_context;
    Cy_XString m_path;
    Cy_XString m_text;
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
};

}  // namespace lumemit
