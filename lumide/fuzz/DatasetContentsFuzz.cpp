// Hunts for crashes, hangs, undefined behaviour, leaks and damaged
// documents when undo and redo replay the records of a dataset's contents
// (areas 22 to 26: the column list, a constant column, a column, the rows,
// a row) onto a form's datasets: any path ("Const", "Col", "Row" with any
// numbers, any dataset), any attribute name and value, any stored element
// and any sequences, through the three operations (an element inserted,
// an element removed, an attribute or a cell value set). Checked after
// every record: the form definition is still a document that reads back
// to the same text, the engine's datasets read their contents again and
// stay the form's, under their ids, and a component's element takes none
// of a dataset's contents. One canvas serves the whole run:
// each input starts from the elements of the objects a path may name, put
// back as they were.
//
// Input: a run of records, each a flags byte (kind = 22 + flags % 5,
// operation = 31 + flags / 5 % 3, replayed as Undo when flags / 15 is
// odd), a sequence byte and a local-sequence byte (see Number), then five
// lines: the path, the attribute name, the value before, the value after
// and the stored element's XML (bytes outside printable ASCII become '?').
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/fuzz/FuzzDesignEngine.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>
#include <sanitizer/lsan_interface.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr char kForm[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.5\">\n"
    "  <Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "    <Layout>\n"
    "      <Button id=\"A\" left=\"10\" top=\"20\" width=\"100\" height=\"30\" text=\"A\" taborder=\"0\"/>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds\">\n"
    "        <ColumnInfo>\n"
    "          <ConstColumn id=\"k\" type=\"STRING\" size=\"10\" value=\"1\"/>\n"
    "          <Column id=\"a\" type=\"STRING\" size=\"10\"/>\n"
    "          <Column id=\"b\" type=\"BLOB\" size=\"10\"/>\n"
    "        </ColumnInfo>\n"
    "        <Rows>\n"
    "          <Row>\n"
    "            <Col id=\"a\">x</Col>\n"
    "            <Col id=\"b\">eA==</Col>\n"
    "          </Row>\n"
    "          <Row>\n"
    "            <Col id=\"a\">y</Col>\n"
    "          </Row>\n"
    "        </Rows>\n"
    "      </Dataset>\n"
    "      <Dataset id=\"empty\"/>\n"
    "    </Objects>\n"
    "  </Form>\n"
    "</FDL>\n";

constexpr size_t kMostRecords = 32;

struct Process {
    Process()
    {
        global = lumide_fuzz::StartCanvasEngine();
        // The output pane's lines (cells kept as they were) go nowhere, as
        // the frame sites' answers of none have it.
        sites.global = global;
        // The form is written once; every input opens it afresh.
        char folder[] = "/tmp/lumfuzz-datasetcontents-XXXXXX";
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

// A sequence from one byte: small numbers around the children's counts,
// and the ends of the range.
int Number(uint8_t byte)
{
    switch (byte) {
    case 0xFF: return INT_MAX;
    case 0xFE: return INT_MIN;
    case 0xFD: return 1 << 30;
    case 0xFC: return 100000000;
    default: return int(byte) - 8;
    }
}

std::string DocumentText(CQDFormCtrl& canvas)
{
    Cy_XmlDoc* document = canvas.GetFormDoc();
    xmlDoc* doc = document && document->GetRootNode() ? document->GetRootNode()->doc : nullptr;
    if (!doc)
        return {};
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(doc, &text, &length);
    std::string out(text ? reinterpret_cast<const char*>(text) : "", size_t(length));
    xmlFree(text);
    return out;
}

// The text read back and written again is the same text.
bool ReadsBack(const std::string& text)
{
    xmlDoc* again = CyXmlReadMemory(text.data(), int(text.size()), nullptr, true);
    if (!again)
        return false;
    xmlChar* written = nullptr;
    int length = 0;
    xmlDocDumpMemory(again, &written, &length);
    const bool same = written && std::string(reinterpret_cast<const char*>(written), size_t(length)) == text;
    xmlFree(written);
    xmlFreeDoc(again);
    return same;
}


// The form opened once onto one canvas, with copies of the elements a
// record may change (each object's own: what holds the nodes keeps them).
struct Scene {
    Scene()
    {
        const HTREEITEM formTree = model.GetTree().InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        item = dynamic_cast<CTiFDLItem*>(model.GetTree().GetItemData(formTree));
        if (!item || item->Open(Cy_XString(Process().path.c_str()), 127) != 1)
            __builtin_trap();
        if (!frame.CreateEx(0, nullptr, u"fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0) ||
            !canvas.Create(QDFORMCTRL_DIALOG, &frame))
            __builtin_trap();
        canvas.SetView(&view);
        if (canvas.LoadForm(item, nullptr) != 1 || model.LoadFormTree(item, formTree) != 1)
            __builtin_trap();
        form = canvas.GetDesignForm();
        dataset = form->GetInvObjByIDList(Cy_XString("ds"));
        for (const char* id : kObjects) {
            CTiObject* object = item->FindObjectItem(id);
            if (!object || !object->GetNode() || !dataset)
                __builtin_trap();
            kept.push_back({object->GetNode(), xmlCopyNode(object->GetNode(), 1)});
        }
        original = DocumentText(canvas);
    }
    // Every object's element as it was, and the datasets' engine objects
    // reading them again.
    void Restore()
    {
        for (const Kept& at : kept) {
            while (_xmlNode* child = at.element->children) {
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            }
            xmlFreePropList(at.element->properties);
            at.element->properties = xmlCopyPropList(at.element, at.copy->properties);
            for (_xmlNode* child = at.copy->children; child; child = child->next)
                (void)xmlAddChild(at.element, xmlDocCopyNode(child, at.element->doc, 1));
        }
        for (const char* id : {"ds", "empty"}) {
            _xmlNode* element = item->FindObjectItem(id)->GetNode();
            form->ApplyInvObjectContents(Cy_XString(id), xmlFirstElementChild(element) ? element : nullptr);
        }
        if (DocumentText(canvas) != original) {
            if (std::getenv("LUM_FUZZ_SHOW"))
                std::fprintf(stderr, "%s\n----\n%s\n", original.c_str(), DocumentText(canvas).c_str());
            __builtin_trap();
        }
    }
    static Process& Process()
    {
        static ::Process* process = plat::KeptForever(new ::Process());
        return *process;
    }

    static constexpr const char* kObjects[] = {"ds", "empty", "A"};
    struct Kept {
        _xmlNode* element;
        _xmlNode* copy;
    };
    lumide::project::CBarProjectModel model;
    CTiFDLItem* item = nullptr;
    CWnd frame;
    lumide_fuzz::UndoListsView view;
    CQDFormCtrl canvas{&frame, Process().sites.Sites()};
    CQDPIDFormBase* form = nullptr;
    Cy_Object* dataset = nullptr;
    std::vector<Kept> kept;
    std::string original;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    if (Scene::Process().path.empty())
        return 0;
    static Scene* scene = [] {
        // What the scene makes lives as long as the process, and is no leak
        // of an input.
        __lsan::ScopedDisabler lifetime;
        return plat::KeptForever(new Scene());
    }();
    CQDFormCtrl& canvas = scene->canvas;

    const uint8_t* at = data;
    const uint8_t* end = data + size;
    for (size_t record = 0; record < kMostRecords && end - at >= 3; ++record) {
        const uint8_t flags = at[0];
        const int sequence = Number(at[1]);
        const int local = Number(at[2]);
        at += 3;
        const int kind = 22 + flags % 5;
        const int action = 31 + flags / 5 % 3;
        const int undo = (flags / 15) & 1;
        const std::string path = Line(at, end);
        const std::string name = Line(at, end);
        const std::string before = Line(at, end);
        const std::string after = Line(at, end);
        const std::string xml = Line(at, end);

        CTiUndoItem group;
        if (action == 33) {
            if (group.Add(kind, __qd_action_basic{33}, Cy_XString(path.c_str()), Cy_XString(name.c_str()),
                          Cy_XString(before.c_str()), Cy_XString(after.c_str()), 0) != 1)
                continue;
        } else {
            xmlDoc* parsed = CyXmlReadMemory(xml.data(), int(xml.size()), nullptr);
            _xmlNode* stored = parsed ? xmlDocGetRootElement(parsed) : nullptr;
            const int added = stored ? group.Add(kind, __qd_action_basic{action}, scene->dataset, sequence,
                                                 action == 32 ? stored : nullptr, action == 31 ? stored : nullptr,
                                                 local)
                                     : 0;
            if (parsed)
                xmlFreeDoc(parsed);
            if (added != 1)
                continue;
            // The path as the record holds it, whatever it names.
            (void)xmlSetProp(xmlLastElementChild(group.GetRootNode().GetNode()), reinterpret_cast<const xmlChar*>("ID"),
                             reinterpret_cast<const xmlChar*>(path.c_str()));
        }
        canvas.ApplyUndoRecord(group, 0, undo);
        // The datasets stay the form's, under their ids.
        for (const char* id : {"ds", "empty"}) {
            Cy_Object* object = scene->form->GetInvObjByIDList(Cy_XString(id));
            if (!object || !object->GetName() || std::strcmp(object->GetName(), id) != 0 ||
                object->GetParentObject() != scene->form)
                __builtin_trap();
        }
        // A path naming the Button writes nothing into its element.
        if (CTiObject* button = scene->item->FindObjectItem("A"); !button || xmlFirstElementChild(button->GetNode()))
            __builtin_trap();
        const std::string text = DocumentText(canvas);
        if (!ReadsBack(text)) {
            if (std::getenv("LUM_FUZZ_SHOW"))
                std::fprintf(stderr, "%s\n", text.c_str());
            __builtin_trap();
        }
    }
    scene->Restore();
    return 0;
}
