// Hunts for crashes, undefined behaviour, leaks and edits that Undo cannot
// take back when the property pane's edits (message 3024) reach the design
// canvas: any text as the value, any dotted id (a plain row, a part of a
// compound row, a style row) for any selection of a small form's
// components, in the ordinary and the initial-value mode, with either
// answer to the canvas's questions. Checked after every edit whose group
// reached the undo list: one Undo gives the form definition back, every
// element with the same attributes and values in the same order of
// elements (an attribute Undo adds may only state the value the component
// has anyway), so the next edit starts from the same document; an edit
// that recorded nothing left the document as it was.
//
// Input: a run of edits, each a flags byte (bits 0-2 the selection of A, B
// and D.E; bit 3 a style row, which the row of a style property of the
// first selected component is anyway; bit 4 the questions answered OK;
// bit 5 the initial-value mode), then a line holding the dotted id and a
// line holding the value (bytes outside printable ASCII become '?').
#include "lumide/fuzz/FuzzIdle.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/fuzz/FuzzDesignEngine.h"
#include "lumide/fuzz/FuzzFlags.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <libxml/tree.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kForm[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.5\">\n"
    "  <Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "    <Bind>\n"
    "      <BindItem id=\"item0\" compid=\"A\" propid=\"text\" datasetid=\"ds\" columnid=\"c\"/>\n"
    "    </Bind>\n"
    "    <Layout>\n"
    "      <Button id=\"A\" left=\"10\" top=\"20\" width=\"100\" height=\"30\" text=\"A\" taborder=\"0\" "
    "style=\"color:red;\"/>\n"
    "      <Button id=\"B\" left=\"40\" top=\"80\" width=\"100\" height=\"30\" text=\"B\" taborder=\"1\" note=\"n\"/>\n"
    "      <Div id=\"D\" left=\"200\" top=\"20\" width=\"150\" height=\"100\" taborder=\"2\">\n"
    "        <Layout>\n"
    "          <Button id=\"E\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/>\n"
    "        </Layout>\n"
    "      </Div>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds\"/>\n"
    "    </Objects>\n"
    "  </Form>\n"
    "</FDL>\n";

constexpr const char* kSelectable[] = {"A", "B", "D.E"};
constexpr UINT kMsgPropertyChanged = 3024;
constexpr size_t kMostEdits = 16;
constexpr size_t kMostParts = 8;

struct Process {
    Process()
    {
        global = lumide_fuzz::StartCanvasEngine();
        sites.global = global;
        // The form is written once; every input opens it afresh.
        char folder[] = "/tmp/lumfuzz-propertyedits-XXXXXX";
        if (::mkdtemp(folder))
            path = std::string(folder) + "/design.jfdl";
        std::ofstream(path, std::ios::binary) << kForm;
    }
    Cy_PlatformGlobal* global = nullptr;
    lumide_fuzz::FrameSites sites{nullptr};
    std::string path;
};

std::string Line(const uint8_t*& at, const uint8_t* end)
{
    const auto* stop = static_cast<const uint8_t*>(std::memchr(at, '\n', size_t(end - at)));
    if (!stop)
        stop = end;
    std::string line(reinterpret_cast<const char*>(at), size_t(stop - at));
    for (char& c : line)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    at = stop < end ? stop + 1 : end;
    return line;
}

// The document as elements in order, each with its attributes sorted by
// name: an attribute that Undo puts back after it was removed comes last
// among its element's attributes, which changes no value.
void Canonical(_xmlNode* node, std::string& out)
{
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (xmlChar* text = xmlNodeGetContent(node)) {
                out += reinterpret_cast<const char*>(text);
                xmlFree(text);
            }
            continue;
        }
        if (node->type != XML_ELEMENT_NODE)
            continue;
        std::vector<std::string> attributes;
        for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            xmlChar* value = xmlGetProp(node, attribute->name);
            attributes.push_back(std::string(reinterpret_cast<const char*>(attribute->name)) + "=\"" +
                                 (value ? reinterpret_cast<const char*>(value) : "") + "\"");
            xmlFree(value);
        }
        std::sort(attributes.begin(), attributes.end());
        out += "<" + std::string(reinterpret_cast<const char*>(node->name));
        for (const std::string& attribute : attributes)
            out += " " + attribute;
        out += ">";
        Canonical(node->children, out);
        out += "</" + std::string(reinterpret_cast<const char*>(node->name)) + ">";
    }
}

std::string DocumentText(CQDFormCtrl& canvas)
{
    Cy_XmlDoc* document = canvas.GetFormDoc();
    std::string text;
    if (document)
        Canonical(document->GetRootNode(), text);
    return text;
}

// Whether the undone document differs from the base only by attributes
// that state the value the component has anyway: a property the element
// did not hold is put back as the engine's value it had before the edit.
bool SameButStatedValues(_xmlNode* original, CQDFormCtrl& canvas, Cy_PIDFormBase* form)
{
    struct Walk {
        Cy_PIDFormBase* form;
        bool Same(_xmlNode* a, _xmlNode* b, const std::string& path)
        {
            for (; a || b; a = a ? a->next : nullptr, b = b ? b->next : nullptr) {
                if (!a || !b || a->type != b->type)
                    return false;
                if (a->type != XML_ELEMENT_NODE)
                    continue;
                if (xmlStrcmp(a->name, b->name) != 0)
                    return false;
                const char* id = reinterpret_cast<const char*>(xmlGetProp(a, BAD_CAST "id"));
                const bool component = id && xmlStrcmp(a->name, BAD_CAST "Form") != 0 &&
                                       xmlStrcmp(a->name, BAD_CAST "FDL") != 0;
                const std::string own = component ? (path.empty() ? id : path + "." + id) : path;
                xmlFree(const_cast<char*>(id));
                for (xmlAttr* attribute = a->properties; attribute; attribute = attribute->next) {
                    xmlChar* left = xmlGetProp(a, attribute->name);
                    xmlChar* right = xmlGetProp(b, attribute->name);
                    const bool equal = right && xmlStrcmp(left, right) == 0;
                    xmlFree(left);
                    xmlFree(right);
                    if (!equal)
                        return false;
                }
                for (xmlAttr* attribute = b->properties; attribute; attribute = attribute->next) {
                    if (xmlHasProp(a, attribute->name))
                        continue;
                    Cy_Object* object = component ? form->GetObjectByIDList(Cy_XString(own.c_str())) : nullptr;
                    Cy_Variant value;
                    if (!object ||
                        object->GetProperty(Cy_XString(reinterpret_cast<const char*>(attribute->name)), value) < 0)
                        return false;
                    xmlChar* stated = xmlGetProp(b, attribute->name);
                    const bool equal = xmlStrcmp(stated, BAD_CAST(value.ToString().GetString() ? value.ToString().GetString() : "")) == 0;
                    xmlFree(stated);
                    if (!equal)
                        return false;
                }
                if (!Same(a->children, b->children, own))
                    return false;
            }
            return true;
        }
    } walk{form};
    Cy_XmlDoc* now = canvas.GetFormDoc();
    return now && original && walk.Same(original, now->GetRootNode(), std::string());
}

// The row of a dotted id: one row per part, the last one holding the value.
struct Rows {
    Rows(const std::string& id, const std::string& value, bool style)
    {
        std::vector<std::string> parts(1);
        for (char c : id) {
            if (c == '.' && parts.size() < kMostParts)
                parts.emplace_back();
            else
                parts.back() += c;
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            auto* row = new CTiPropGridItem(CString(parts[i].c_str()),
                                            i + 1 == parts.size() ? CString(value.c_str()).GetString() : nullptr);
            if (i == 0) {
                top.reset(row);
                if (style)
                    row->SetPropType(row->GetPropType() | TI_ROW_STYLE);
            } else {
                (void)last->AddChildItem(row);  // the parent owns it
            }
            last = row;
        }
    }
    std::unique_ptr<CTiPropGridItem> top;
    CTiPropGridItem* last = nullptr;
};

// The pane's mode and every question's answer, as an input sets them.
struct PaneAnswers : lumide::PropertyPaneSite {
    bool InitValueMode() override { return initValues; }
    std::optional<int> Ask(const Cy_XString&, const Cy_XString&, UINT) override { return answer; }
    bool initValues = false;
    int answer = IDOK;
};

// The form open on its canvas, kept from one input to the next: every
// edit an input records is undone (and checked to give the document
// back), so the next input starts where the first one did. A document
// that came back only up to stated values is opened afresh.
struct Scene {
    explicit Scene(Process& process) : frameSites(process.sites.Sites())
    {
        formTree = model.GetTree().InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        item = dynamic_cast<CTiFDLItem*>(model.GetTree().GetItemData(formTree));
        if (!item || item->Open(Cy_XString(process.path.c_str()), 127) != 1)
            __builtin_trap();
        if (!frame.CreateEx(0, nullptr, u"fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0))
            return;
        canvas = std::make_unique<CQDFormCtrl>(
            &frame, lumide::CanvasSites{frameSites.shell, frameSites.images, frameSites.engine, frameSites.project, pane});
        if (!canvas->Create(QDFORMCTRL_DIALOG, &frame))
            return;
        canvas->SetView(&view);
        if (canvas->LoadForm(item, nullptr) != 1 || model.LoadFormTree(item, formTree) != 1)
            __builtin_trap();
        first = DocumentText(*canvas);
        if (Cy_XmlDoc* document = canvas->GetFormDoc())
            firstCopy.reset(xmlCopyNode(document->GetRootNode(), 1));
    }
    ~Scene()
    {
        if (canvas) {
            (void)canvas->ClearForm();
            canvas->DestroyWindow();
        }
        canvas.reset();
        frame.DestroyWindow();
    }
    bool Ready() const { return canvas && canvas->GetDesignForm(); }
    // Back to an empty undo list and no selection; whether the document,
    // as last read, is the first one again.
    bool Reset(const std::string& document)
    {
        view.design.Clear();
        view.subEdit.Clear();
        (void)canvas->GetDesignForm()->ClearTracker();
        (void)canvas->GetDesignForm()->OnUpdateSelection();
        return document == first;
    }

    lumide::project::CBarProjectModel model;
    HTREEITEM formTree = nullptr;
    CTiFDLItem* item = nullptr;
    CWnd frame;
    lumide_fuzz::UndoListsView view;
    PaneAnswers pane;
    lumide::CanvasSites frameSites;
    std::unique_ptr<CQDFormCtrl> canvas;
    std::string first;
    std::unique_ptr<_xmlNode, void (*)(_xmlNode*)> firstCopy{nullptr, xmlFreeNode};
};

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    static Process* process = plat::KeptForever(new Process());
    if (process->path.empty())
        return 0;
    static Scene* scene = nullptr;
    if (!scene) {
        // The scene lives until an input leaves a document it cannot
        // give back; what it keeps is not an input's leak.
        __lsan::ScopedDisabler lifetime;
        scene = new Scene(*process);
    }
    if (!scene->Ready())
        return 0;
    CQDFormCtrl& canvas = *scene->canvas;
    lumide_fuzz::UndoListsView& view = scene->view;
    CQDPIDFormBase* form = canvas.GetDesignForm();
    bool& initValues = scene->pane.initValues;
    int& answer = scene->pane.answer;
    const std::string& base = scene->first;
    // The document as the last check read it: the next edit starts there.
    std::string current = base;

    const uint8_t* at = data;
    const uint8_t* end = data + size;
    for (size_t edit = 0; edit < kMostEdits && at < end; ++edit) {
        const uint8_t flags = *at++;
        const std::string id = Line(at, end);
        std::string value = Line(at, end);
        answer = (flags & 16) ? IDOK : IDCANCEL;
        initValues = (flags & 32) != 0;

        (void)form->ClearTracker();
        Cy_Object* first = nullptr;
        for (int pick = 0; pick < 3; ++pick) {
            if (!(flags & (1 << pick)))
                continue;
            Cy_Object* object = form->GetObjectByIDList(Cy_XString(kSelectable[pick]));
            if (object && form->AddTracker(CYTRCK_COMPONENT, nullptr, object, first ? 1 : 0) == 1 && !first)
                first = object;
        }
        (void)form->OnUpdateSelection();
        // A style property's row is a style row, as the pane shows it.
        const std::string top = id.substr(0, id.find('.'));
        const _MAP_OBJPROP_INFO* property = first ? CTiObject::FindPropInfo(first, top.c_str()) : nullptr;
        const bool style = (flags & 8) != 0 || (property && (TiRowKinds(property, false) & TI_ROW_STYLE));
        // The pane takes every ";" out of a style value first.
        if (style || id.rfind("style", 0) == 0)
            value.erase(std::remove(value.begin(), value.end(), ';'), value.end());
        Rows rows(id, value, style);
        // The undone group before stays in the list for Redo until this
        // one replaces it: only the cursor tells whether a group came.
        const int cursor = view.design.GetCurrentPos();
        const std::string before = std::move(current);
        const LRESULT result = canvas.SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(first),
                                                  reinterpret_cast<LPARAM>(rows.last));
        if (result != 0 && result != -1)
            __builtin_trap();
        // An edit that recorded nothing changed nothing.
        if (view.design.GetCurrentPos() == cursor) {
            current = DocumentText(canvas);
            if (current != before) {
                if (std::getenv("LUM_FUZZ_SHOW"))
                    std::fprintf(stderr, "%s\n----\n%s\n", before.c_str(), current.c_str());
                __builtin_trap();
            }
            continue;
        }
        if (std::getenv("LUM_FUZZ_SHOW"))
            for (CTiUndoItem* group = view.design.GetUndoItem(); group && group == view.design.GetUndoItem();
                 group = nullptr)
                for (int i = 0; i < group->Count(); ++i)
                    std::fprintf(stderr, "record %d %s %s>%s\n", group->GetAction(i),
                                 group->GetXmlAttrID(i, 1).GetString(), group->GetXmlAttrVal(i, 1).GetString(),
                                 group->GetXmlAttrVal(i, 0).GetString());
        // One Undo takes the whole edit back.
        CTiUndoItem* pending = canvas.GetPendingUndo();
        if (!pending)
            __builtin_trap();
        (void)lumide::formundo::RunFormUndoCommand(
            form, view.design, view.subEdit, *pending, 1,
            [&canvas](CTiUndoItem& group, int index, int how) { canvas.ApplyUndoRecord(group, index, how); },
            nullptr);
        current = DocumentText(canvas);
        if (current != base && !SameButStatedValues(scene->firstCopy.get(), canvas, form)) {
            if (std::getenv("LUM_FUZZ_SHOW"))
                std::fprintf(stderr, "%s\n----\n%s\n", base.c_str(), current.c_str());
            __builtin_trap();
        }
    }
    if (!scene->Reset(current)) {
        __lsan::ScopedDisabler lifetime;
        delete scene;
        scene = new Scene(*process);
    }
    lumide_fuzz::RunIdleCleanup();
    return 0;
}
