// Naming, export and import of global datasets, without windows.
#include "lumide/views/globalds/GlobalDatasets.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace lumide::globalds {

// Supplies the naming rules, XML copying and file reading and writing behind the global dataset
// edits, holding no state between calls. For an export, MakeExportDocument copies the datasets
// under a root with the dataset namespace, and the text then replaces the chosen file. For an
// import, ReadImportFile yields a parsed document or a status with a message, and WalkImport sorts
// its children into accepted entries and failures. AppendDatasetCopy then puts an accepted element
// into the project's document and takes the namespace off again.
void XmlDocFree::operator()(_xmlDoc* doc) const
{
    if (doc)
        xmlFreeDoc(doc);
}

// Each %s takes the next argument; a missing argument leaves nothing, and surplus ones are
// ignored. Inserted text is not scanned again, so a path containing %s stays as it is. Other
// percent signs are copied unchanged.
std::string FormatText(const char* format, const std::vector<std::string>& arguments)
{
    std::string out;
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next < arguments.size())
                out += arguments[next++];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsDatasetNamespace(const xmlNs* ns)
{
    // The namespace is recognised by its URI, so the prefix a file uses for it does not matter.
    return ns && ns->href && std::strcmp(reinterpret_cast<const char*>(ns->href), kDatasetXmlNamespace) == 0;
}

// The dataset namespace taken off a copied subtree: its elements are the
// project's own again. The copy declares the namespace itself (the copy
// across documents brings its declarations along); references go first,
// then the declarations they pointed to.
void DropDatasetNamespaceUses(_xmlNode* node)
{
    // The walk follows siblings too. It must therefore run on a copy not yet attached to a parent,
    // as in AppendDatasetCopy; otherwise it would also change the elements after it.
    for (_xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (IsDatasetNamespace(n->ns))
            n->ns = nullptr;
        for (xmlAttr* attribute = n->properties; attribute; attribute = attribute->next)
            if (IsDatasetNamespace(attribute->ns))
                attribute->ns = nullptr;
        DropDatasetNamespaceUses(n->children);
    }
}

void DropDatasetNamespaceDeclarations(_xmlNode* node)
{
    for (_xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // The link points at whichever pointer leads to the current declaration, so the first one
        // is removed in the same way as a later one. It advances only when a declaration is kept.
        for (xmlNs** link = &n->nsDef; *link;) {
            xmlNs* ns = *link;
            if (IsDatasetNamespace(ns)) {
                *link = ns->next;
                ns->next = nullptr;
                xmlFreeNs(ns);
            } else {
                link = &ns->next;
            }
        }
        DropDatasetNamespaceDeclarations(n->children);
    }
}

}  // namespace

bool IsIdShown(const std::vector<std::string>& shown, const std::string& id)
{
    for (const std::string& text : shown)
        if (text == id)
            return true;
    return false;
}

bool IsIdShownNoCase(const std::vector<std::string>& shown, const std::string& id)
{
    for (const std::string& text : shown)
        if (EqualNoCase(text, id))
            return true;
    return false;
}

std::string MakeUniqueDatasetID(const std::string& id, const std::vector<std::string>& shown)
{
    // Trailing digits set the width of the new number, but counting starts from 0 and not from
    // their value. "ds007" tries ds000, ds001 and so on; "Dataset" has no digits and tries
    // Dataset0 first. The width is a minimum: with ds0 to ds9 taken, "ds9" gives ds10.
    size_t digitsStart = id.size();
    while (digitsStart > 0 && std::isdigit(static_cast<unsigned char>(id[digitsStart - 1])))
        --digitsStart;
    const std::string prefix = id.substr(0, digitsStart);
    const int width = digitsStart == id.size() ? 1 : int(id.size() - digitsStart);
    // At most shown.size() numbers are taken, so the loop ends by then.
    for (unsigned long long n = 0;; ++n) {
        std::string number = std::to_string(n);
        if (int(number.size()) < width)
            number.insert(0, size_t(width) - number.size(), '0');
        std::string candidate = prefix + number;
        if (!IsIdShown(shown, candidate))
            return candidate;
    }
}

const char* ElementNameOf(_xmlNode* node)
{
    // The result is not null, so callers can pass it straight to strcmp or strcasecmp. It belongs
    // to the node and must not be used once the node is freed.
    return node && node->name ? reinterpret_cast<const char*>(node->name) : "";
}

std::string DatasetIdOf(_xmlNode* element)
{
    if (!element)
        return {};
    // xmlGetProp returns an allocated copy that has to be freed here. A missing id and an empty
    // one both come out as an empty string.
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>("id"));
    std::string id = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return id;
}

bool IsPasteableDatasetName(const char* name)
{
    // The case must match here, unlike in IsImportableDatasetName, which accepts either name in
    // any case.
    for (const char* accepted : kPasteableDatasetNames)
        if (name && std::strcmp(name, accepted) == 0)
            return true;
    return false;
}

bool IsImportableDatasetName(const char* name)
{
    return name && (EqualNoCase(name, "Dataset") || EqualNoCase(name, "FilteredDataset"));
}

_xmlNode* AppendDatasetCopy(_xmlNode* parent, _xmlNode* source)
{
    if (!parent || !source)
        return nullptr;
    // The copy is made for the parent's document, so the source's document can be freed
    // afterwards. The namespace is dropped before attaching, while the copy still has no siblings.
    _xmlNode* copy = xmlDocCopyNode(source, parent->doc, 1);
    if (!copy)
        return nullptr;
    DropDatasetNamespaceUses(copy);
    DropDatasetNamespaceDeclarations(copy);
    // xmlAddChild frees a text node it merges; an element always stays.
    return xmlAddChild(parent, copy);
}

std::string ExportFilePath(const std::string& chosen)
{
    const size_t n = chosen.size();
    // An .xml ending in any case is kept, so "a.XML" stays; another extension is not replaced, so
    // "a.txt" becomes "a.txt.xml".
    if (n >= 4 && EqualNoCase(chosen.substr(n - 4), ".xml"))
        return chosen;
    return chosen + ".xml";
}

bool MakeExportDocument(const std::vector<_xmlNode*>& datasets, Cy_XmlDoc& document)
{
    if (datasets.empty() || !document.CreateLibXml2())
        return false;
    _xmlNode* root = document.GetRootNode();
    xmlNodeSetName(root, reinterpret_cast<const xmlChar*>("Root"));
    // Declared without a prefix, this is the default namespace of the written file. Elements
    // copied below without a namespace of their own are therefore in it when the file is read
    // back, which is why AppendDatasetCopy strips it.
    xmlSetNs(root, xmlNewNs(root, reinterpret_cast<const xmlChar*>(kDatasetXmlNamespace), nullptr));
    for (_xmlNode* dataset : datasets) {
        _xmlNode* copy = xmlDocCopyNode(dataset, document.GetDocument(), 1);
        if (!copy)
            return false;
        xmlAddChild(root, copy);
    }
    return true;
}

ExportResult ExportDatasets(const std::string& path, const std::vector<_xmlNode*>& datasets)
{
    ExportResult result;
    if (datasets.empty()) {
        result.outcome = ExportResult::Outcome::NothingSelected;
        result.message = kSelectDatasetsText;
        return result;
    }
    Cy_XmlDoc document;
    Cy_XString text;
    // The order protects an existing file: it is replaced only after the document has been built
    // and turned into text. Note the different success values, 1 for SaveDOM and 0 for
    // ReplaceFile.
    const bool saved = MakeExportDocument(datasets, document) && SaveDOM(&document, text) == 1 &&
                       CTiFile::ReplaceFile(path.c_str(), text) == 0;
    result.outcome = saved ? ExportResult::Outcome::Written : ExportResult::Outcome::Failed;
    result.message = FormatText(saved ? kExportedText : kFailSaveXmlText, {path});
    return result;
}

ImportFile ReadImportFile(const std::string& path)
{
    ImportFile file;
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        file.status = ImportFile::Status::Missing;
        file.message = FormatText(kFileNotExistText, {path});
        return file;
    }
    // The size is checked before reading, so a file over the limit is not loaded. The error
    // overloads report through the code instead of throwing.
    const uintmax_t size = std::filesystem::file_size(path, error);
    Cy_Buffer bytes;
    if (error || size > kMaxImportBytes || CTiFile::ReadFile(path.c_str(), bytes) < 0) {
        file.status = ImportFile::Status::Unreadable;
        file.message = FormatText(kFailReadText, {path});
        return file;
    }
    file.doc.reset(CyXmlReadMemory(reinterpret_cast<const char*>(bytes.GetData()), int(bytes.GetLength()), path.c_str()));
    if (!file.doc || !xmlDocGetRootElement(file.doc.get())) {
        Cy_XString last;
        (void)Cy_XmlDoc::GetLastErrorMsg(last);
        // Line breaks in the parser's message become spaces, so the reason stays on one line of
        // the output pane.
        std::string reason = last.GetString() ? last.GetString() : "";
        for (char& c : reason)
            if (c == '\r' || c == '\n')
                c = ' ';
        // A document without a root element also ends here; dropping it means that a document is
        // held only with the status Read.
        file.doc.reset();
        file.status = ImportFile::Status::NotXml;
        file.message = FormatText(kFailLoadXmlText, {path, reason});
        return file;
    }
    file.status = ImportFile::Status::Read;
    return file;
}

std::string ImportWalk::Summary() const
{
    char line[128];
    std::snprintf(line, sizeof line, kImportSummaryText, int(accepted.size()), failures, total);
    return line;
}

ImportWalk WalkImport(_xmlNode* root, std::vector<std::string> shown, const DatasetCheck& check)
{
    ImportWalk walk;
    if (!root)
        return walk;
    for (_xmlNode* child = root->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // Each element child ends up either accepted or as a failure, so on return the total is
        // the sum of both.
        ++walk.total;
        if (!IsImportableDatasetName(ElementNameOf(child))) {
            // A child with an unsuitable name is counted but gets no error line, unlike one with
            // an empty id or a failed check.
            ++walk.failures;
            continue;
        }
        std::string id = DatasetIdOf(child);
        std::string reason = id.empty() ? kEmptyIdReason : "";
        // Only Dataset elements are checked, so a FilteredDataset needs just an id. An empty check
        // function is allowed and skips this step.
        if (reason.empty() && check && strcasecmp(ElementNameOf(child), "Dataset") == 0)
            reason = check(child);
        if (!reason.empty()) {
            walk.errorLines.push_back(FormatText(kImportFailText, {id, reason}));
            ++walk.failures;
            continue;
        }
        // The underscore ends the id in a non-digit, so the old number survives: with Orders1
        // shown, another Orders1 becomes Orders1_0.
        if (IsIdShownNoCase(shown, id))
            id = MakeUniqueDatasetID(id + "_", shown);
        // The walk's own copy of the ids grows with each accepted entry, so duplicates within the
        // file are caught too: two datasets "ds" in one file become ds and ds_0.
        shown.push_back(id);
        walk.accepted.push_back({child, id});
    }
    return walk;
}

}  // namespace lumide::globalds
