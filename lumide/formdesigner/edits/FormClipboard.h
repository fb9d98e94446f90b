// The form clipboard: components and invisible objects of a design form
// copied as a `QdFormClipBoard` document, and pasted back into any design
// form from that document or from a `QdDatasetClipBoard` of the global
// dataset view.
//
// The document (indented UTF-8 XML, handed to the clipboard as Unicode
// text, format 13):
//
//   <QdFormClipBoard version="1.5">
//     <Button id="Button00" ...>        a copy of the component's element
//       <Button id="Button00" .../>     its initial-value entry, when it has one
//     </Button>
//     <BindItem id=".." compid="Button00" .../>   its bind items
//     <Dataset id="ds1">...</Dataset>   copied invisible objects
//   </QdFormClipBoard>
//
// Clipboard text is outside input: any program may put such a document
// there. It is read with the engine's safe parser (no network, no
// entities, no DTD), refused above kMaxClipboardUnits characters, and
// checked whole before anything is made: an element nested deeper than
// kMaxFdlDepth ends the paste with nothing created. Classes come only
// from the design form's class registry.
//
// What belongs to the canvas host and its view (the Paste Special dialog,
// the undo group, copying nested initial values, the selection shown
// afterwards) comes through FormPastePort.
#pragma once

#include "lumide/core/ClipboardRoots.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstddef>
#include <functional>
#include <vector>

struct _xmlNode;
class CTiFDLItem;
class Cy_Object;
class Cy_PIDFormBase;

namespace lumide::formbindings {
class BindItemsPort;
}

namespace lumide::formclipboard {

using clipboard::kDatasetClipboardRoot;
using clipboard::kFormClipboardRoot;
using clipboard::kMaxClipboardUnits;
inline constexpr const char* kFormClipboardVersion = "1.5";

// The depth of the deepest element below root (root at 1), walked without
// recursion; stops counting past limit.
int DocumentDepth(_xmlNode* root, int limit);
// Undo action of a component's InitValue element replaced.
inline constexpr int kActionInitValue = 18;

// The six paste options (design options, 1 by default).
struct PasteOptions {
    int normal = 1;     // property values
    int style = 1;      // the style attribute
    int user = 1;       // user properties
    int event = 1;      // event handlers
    int bindItem = 1;   // bind items
    int initValue = 1;  // initial values
};

// --- copying ------------------------------------------------------------------------------------

// The components the design form's trackers stand for, in selection order;
// empty when the only tracker is missing or marks the form (type 2).
std::vector<Cy_Object*> TrackedComponents(Cy_PIDFormBase* designForm);

// The enable tests while the form overlay has the focus (the in-place
// editor, the graphic-path overlay and the invisible objects are the
// view's): Copy needs trackers other than a lone missing or form tracker;
// Cut and Delete also a form that is not read-only; Paste a form that is
// not read-only and a clipboard text it would paste.
int CanCopyComponents(Cy_PIDFormBase* designForm);
int CanCutComponents(Cy_PIDFormBase* designForm);
int CanPasteComponents(Cy_PIDFormBase* designForm);

// The document of the components (tab pages and components whose ancestor
// is also given are left out) as indented UTF-8 text: 1, or 0 when none
// was written.
int BuildComponentsText(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                        Cy_XString& text);
// The same for invisible objects (their elements under Objects).
int BuildInvisibleObjectsText(CTiFDLItem* form, const std::vector<Cy_Object*>& objects, Cy_XString& text);

// The text on the clipboard as Unicode text: 1, or 0 when the clipboard
// did not take it.
int PutClipboardText(const Cy_XString& text);
// The clipboard's Unicode text: 1, or 0 when there is none or it is longer
// than the cap (out is then empty).
int GetClipboardText(Cy_XString& out);

// Copy: the document built and put on the clipboard: 1, or 0 when nothing
// was copied.
int CopyComponents(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components);
int CopyInvisibleObjects(CTiFDLItem* form, const std::vector<Cy_Object*>& objects);
// Cut: copied, and only when the clipboard took the copy deleted as by the
// Delete command (the canvas host's): 1 when cut.
int CutComponents(CTiFDLItem* form, Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                  const std::function<void()>& deleteSelection);

// --- reading ------------------------------------------------------------------------------------

enum class ClipboardKind { None, Form, Dataset };

// A clipboard document accepted for pasting.
struct ClipboardDocument {
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    ClipboardKind kind = ClipboardKind::None;
    // The version of a form document, 0 when it has none or another.
    double version = 0;
    _xmlNode* Root() const { return doc ? doc->GetRootNode() : nullptr; }
};

// Parses the text: the kind of its root (compared without case), None for
// other XML, text that is no XML, text over the cap or a document nested
// deeper than kMaxFdlDepth. A form document older than 1.5 has its
// positions migrated (children before their parents).
ClipboardKind ReadClipboardDocument(const Cy_XString& text, ClipboardDocument& out);
// Whether the text would be pasted.
int CanPasteText(const Cy_XString& text);
// Whether the clipboard's text would be pasted.
int CanPasteClipboard();

// --- pasting -----------------------------------------------------------------------------------

class FormPastePort {
public:
    virtual ~FormPastePort() = default;
    // The Paste Special dialog over the options; false when cancelled. The
    // dialog stores them as the defaults itself when asked to.
    virtual bool ShowPasteSpecial(PasteOptions& /*options*/) { return true; }
    // Action 18 for the target whose InitValue element changed: a copy of
    // it before (null when it had none) and the element now.
    virtual void RecordInitValue(Cy_Object* /*target*/, _xmlNode* /*before*/, _xmlNode* /*after*/) {}
    // A pasted container's nested InitValue elements copied from its source.
    virtual void CopyInitValues(Cy_Object* /*component*/, _xmlNode* /*source*/) {}
    // The pasted objects shown as the selection (by default the design
    // form's trackers and its invisible selection).
    virtual void SelectPasted(Cy_PIDFormBase* designForm, const std::vector<Cy_Object*>& components,
                              const std::vector<Cy_Object*>& invisibles);
    virtual void CommitUndoGroup() {}
    // Bind items pasted are added through this port.
    virtual formbindings::BindItemsPort& Binds() = 0;
};

// What one paste made.
struct PasteResult {
    std::vector<Cy_Object*> components;
    std::vector<Cy_Object*> invisibles;
};

// The container a paste goes into: from the first selected object up to
// the first one the design form lets components be inserted into and that
// has a parent; the design form itself when none does. Null when nothing
// is selected.
Cy_Object* PasteTarget(Cy_PIDFormBase* designForm);

// Pastes the document into the design form: 1 when it pasted (objects
// made, or a paste that the dialog cancelled after the first objects), 0
// when nothing happened, -1 when options were to be applied without the
// class registry. pasteSpecial is the canvas host's one-shot flag: the
// dialog shows at the first visible component and clears it.
int PasteDocument(CTiFDLItem* form, Cy_PIDFormBase* designForm, ClipboardDocument& document, PasteOptions options,
                  int& pasteSpecial, FormPastePort& port, PasteResult* result = nullptr);
// The clipboard's text read and pasted as above.
int PasteClipboard(CTiFDLItem* form, Cy_PIDFormBase* designForm, const PasteOptions& options, int& pasteSpecial,
                   FormPastePort& port, PasteResult* result = nullptr);

}  // namespace lumide::formclipboard
