// Saving a form definition: the shape a document is brought to before it
// is written, the backup kept of the previous file, the write itself, and
// the type-definition component whose body the saved form is.
//
// The written file is the document as SaveDOM gives it, in UTF-8 behind
// its byte-order mark, but laid out as the file it replaces wherever no
// edit touched the form (SaveDOM over the previous bytes). Both the backup and the target are replaced whole:
// the bytes go to a temporary file in the same folder, are flushed and
// renamed over the name, so a failed write (a full disk, a crash) leaves
// the previous file as it was.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/formdesigner/view/FormViewOpen.h"
#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <functional>

class CFormDesignView;
class CTiFDLItem;
class CTiFile;
class Cy_XmlDoc;
struct _xmlNode;

namespace lumide::formview {

// The output lines of a failed save (kind 0).
inline constexpr char kFailToCreateBackupText[] = "Fail to create backup file : \"%s\"";
// A failed write: lumide::kIdsFailToSaveFile (16557) with its text.
// The command "Save &As...".
inline constexpr UINT kCmdSaveAs = 57604;

// The backup name of path: a ".jfdl" extension (any case) is cut, then
// ".bak" appended: Main.jfdl gives Main.bak, x.txt gives x.txt.bak.
Cy_XString BackupPathOf(const Cy_XString& path);

// What CanonicaliseForSave changed.
struct SaveShape {
    bool attributesRemoved = false;  // an empty cachelevel or version on Form
    bool raised = false;             // the root's version below 1.4 made "1.4"
    bool scriptMoved = false;        // a Script child of Form made the last one
};
// Brings the document to the shape it is saved in: Form loses an empty
// `cachelevel` and an empty `version`; a root whose `version` is below 1.4
// gets "1.4" and every element of the Form subtree its `Layout` children
// (in order) in a new first child `Layouts`; Form's first `Script` child
// becomes its last child, attributes and content kept. A document without
// a Form under its root is left alone.
SaveShape CanonicaliseForSave(Cy_XmlDoc* document);

enum class FormWriteResult { kWritten, kBackupFailed, kWriteFailed };
// Writes text (the document's serialisation) to path as the UTF-8 file
// with its mark. With makeBackup and a file at path, that file is first
// copied to BackupPathOf(path) (an older backup replaced); when the copy
// fails, path is not touched. lockHolder, when it holds uses, has its lock
// released around the write and taken again on the file written. error,
// when given, takes the errno value of a failed backup or write.
FormWriteResult WriteFormFile(const Cy_XString& path, const Cy_XString& text, bool makeBackup,
                              CTiFile* lockHolder = nullptr, int* error = nullptr);

// A file path from a component's module text (a plain path, or a service
// prefix, "::" and a file); false when it names none.
using ComponentModuleResolver = std::function<bool(const Cy_XString& module, Cy_XString& path)>;
// The id of the first `Components` child of the type definition whose
// `type` is "Composite" or "UserForm" (any case) and whose module resolves
// to savedPath (any case); empty when none does.
Cy_XString FindFormComponent(_xmlNode* typeDefinitionRoot, const Cy_XString& savedPath, const ComponentModuleResolver& resolve);

// The `url` of a root's TypeDefinition rewritten for a form moved from
// oldPath to newPath so that it names the same file; false (nothing
// changed) without a TypeDefinition, with an empty url, or when the new
// folder shares no part with the file.
bool RebaseTypeDefinitionUrl(Cy_XmlDoc* document, const Cy_XString& oldPath, const Cy_XString& newPath);

// Whether two paths name the same file as the save compares them (without
// regard to case).
bool IsSamePathNoCase(const Cy_XString& a, const Cy_XString& b);

}  // namespace lumide::formview
