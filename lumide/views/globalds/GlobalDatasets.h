// The window-free half of the global dataset view: naming a pasted or
// imported dataset so that the list never shows an id twice, the exported
// file of datasets, and the walk over an imported file.
//
// Two case rules are kept apart on purpose:
//   1. the property pane's "is this id used?" and an import's collision
//      compare without case (IsIdShownNoCase);
//   2. a paste's collision and the free number MakeUniqueDatasetID looks
//      for compare exactly (IsIdShown).
//
// An exported file (UTF-8):
//
//   <Root xmlns="<kDatasetXmlNamespace>">
//     <Dataset id="ds1">...</Dataset>       copies of the exported elements,
//     <FilteredDataset id="f1">...</...>    in list order
//   </Root>
//
// Imported files are outside input: read whole under kMaxImportBytes and
// parsed by the engine's safe parser (no network, no DTD, no entities).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
class Cy_XmlDoc;

namespace lumide::globalds {

inline constexpr uint64_t kMaxImportBytes = 64ull << 20;

// The element names a paste takes; an import takes the first two.
inline constexpr const char* kPasteableDatasetNames[] = {"Dataset", "FilteredDataset", "PivotDataset",
                                                         "MergedDataset"};

// The view's texts (strings 16510, 16554, 16549, 16556, 16592).
inline constexpr const char* kFileNotExistText = "File is not exist.\n\"%s\"";
inline constexpr const char* kFailReadText = "Fail to read file.\n\"%s\"";
inline constexpr const char* kFailLoadXmlText = "Fail to load xml : \"%s\", %s";
inline constexpr const char* kFailSaveXmlText = "Fail to save xml.\n\"%s\"";
inline constexpr const char* kSelectDatasetsText = "Select dataset(s).";
inline constexpr const char* kExportedText = "Export dataset : \"%s\"";
inline constexpr const char* kImportFailText = "Fail to import '%s'. %s";
inline constexpr const char* kEmptyIdReason = "Dataset ID is empty.";
inline constexpr const char* kImportSummaryText = "Import dataset : Success %d, Fail %d, Total %d.";

struct XmlDocFree {
    void operator()(_xmlDoc* doc) const;
};
using XmlDocPtr = std::unique_ptr<_xmlDoc, XmlDocFree>;

// The text with each %s replaced in turn by the arguments.
std::string FormatText(const char* format, const std::vector<std::string>& arguments);

bool IsIdShown(const std::vector<std::string>& shown, const std::string& id);
bool IsIdShownNoCase(const std::vector<std::string>& shown, const std::string& id);

// The id's trailing digits split off: prefix + n for n = 0, 1, ..., written
// with at least as many digits as the id had (1 when none), the first that
// the list does not show (exactly). The digits' own value plays no part:
// "ds01" gives "ds00" when that is free.
std::string MakeUniqueDatasetID(const std::string& id, const std::vector<std::string>& shown);

// The node's name, "" for none.
const char* ElementNameOf(_xmlNode* node);
// The element's "id", "" without one.
std::string DatasetIdOf(_xmlNode* element);
// Whether a paste takes an element of this name (exact names).
bool IsPasteableDatasetName(const char* name);
// Whether an import takes it: Dataset or FilteredDataset, without case.
bool IsImportableDatasetName(const char* name);

// A copy of source (name, attributes, content) appended to parent, out of
// the dataset namespace an exported file puts its children in, so that a
// dataset comes back into a project as it left it. Null when it cannot be
// made.
_xmlNode* AppendDatasetCopy(_xmlNode* parent, _xmlNode* source);

// ---- export ----
// The chosen name with ".xml" appended unless it ends so (any case).
std::string ExportFilePath(const std::string& chosen);
// The document of the exported datasets; false for none.
bool MakeExportDocument(const std::vector<_xmlNode*>& datasets, Cy_XmlDoc& document);

struct ExportResult {
    enum class Outcome { Written, NothingSelected, Failed } outcome = Outcome::Failed;
    // The box text (NothingSelected, Failed) or the output line (Written).
    std::string message;
};
// Writes the file through a temporary file beside it renamed over it, so a
// failed write leaves an old file as it was.
ExportResult ExportDatasets(const std::string& path, const std::vector<_xmlNode*>& datasets);

// ---- import ----
struct ImportFile {
    enum class Status { Read, Missing, Unreadable, NotXml } status = Status::Missing;
    XmlDocPtr doc;
    // The box text (Missing, Unreadable) or the output pane's error line
    // (NotXml).
    std::string message;
};
ImportFile ReadImportFile(const std::string& path);

struct ImportEntry {
    _xmlNode* element = nullptr;  // a child of the imported root
    std::string id;               // the id it takes in the list
};
struct ImportWalk {
    std::vector<ImportEntry> accepted;
    std::vector<std::string> errorLines;
    int failures = 0;
    int total = 0;
    std::string Summary() const;
};
// Every element child of root counts for the total. A child that is no
// Dataset or FilteredDataset fails; so do one without an id and a Dataset
// the contents editor's dataset check refuses, each with an error line. An id the list (or an earlier child) already shows without
// case becomes MakeUniqueDatasetID of id + "_" ("ds" next to "DS" is
// "ds_0").
// The check answers "" for a Dataset it takes, else the reason.
using DatasetCheck = std::function<std::string(_xmlNode*)>;
ImportWalk WalkImport(_xmlNode* root, std::vector<std::string> shown, const DatasetCheck& check);

}  // namespace lumide::globalds
