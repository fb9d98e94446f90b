// The device services together, as an application meets them: a form
// served from a loopback server holds a database connection, a statement,
// an asynchronous file and a map named "Branches". Its onload opens a
// database in the documents folder, creates a table, inserts 1 000 rows
// through named parameters inside a transaction, queries them back into a
// dataset, writes the dataset's CSV with the file object, lists the folder
// and loads the map, each step started from the completion of the one
// before. The test then reads the database with the sqlite3 program, the
// CSV and the folder with a Python oracle (tests/oracles/services_oracle.py),
// the script's event log line by line, and the painted form, compared with
// scenes/services.png headless and, with LUM_WINDOW_BACKEND=gtk on an X
// display, on the screen. LUM_SERVICES_SCENE_SAVE=<folder> writes what the
// window showed there (services.png headless, services-gtk.png on a
// display: how the references are made).
#include "tests/EndToEnd/DeviceFormScene.h"
#include "tests/Support/ChildProgram.h"
#include "tests/Support/DeviceApplication.h"

#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// fontconfig is pinned to the DejaVu families with "arial" taken by
// DejaVu Sans (the map's own test configuration), before anything starts
// it, so the map's name has the same glyphs on every machine.
const bool g_testFonts = [] {
    const std::string config = std::string(LUM_ENGINE_SOURCE_DIR) + "lumdevice/tests/Map/fonts.conf";
    char resolved[PATH_MAX];
    const char* path = realpath(config.c_str(), resolved) ? resolved : config.c_str();
    setenv("FONTCONFIG_FILE", path, 1);
    return true;
}();

constexpr int kRows = 1000;
constexpr int kWidth = 240;
constexpr int kHeight = 140;

// The invisible objects: the statement finds its connection by name
// among the form's variables once the form is created.
constexpr const char* kObjects =
    "<LiteDBConnection id=\"conn\" datasource=\"%MYDOCUMENT%branches.db\" openflag=\"openReadWriteCreate\"/>"
    "<LiteDBStatement id=\"stmt\" ldbconnection=\"conn\"/>"
    "<AsyncVFile id=\"file\"/>";

constexpr const char* kLayout = "<Map id=\"Branches\" left=\"20\" top=\"20\" width=\"200\" height=\"100\"/>";

// The onload script. Every completion notes one log line and starts the
// next step; a run of equal lines is noted once with its count ("x1000").
// An error notes its line and ends the chain, so a failure shows in the
// log instead of as a wait that runs out. The rows follow the rule the
// oracle repeats: every 250th city holds a quote, a comma and double
// quotes, which must stay data on the way into the table and out to the
// CSV.
constexpr const char* kScript = R"js(
var log = "";
var last = "";
var repeats = 0;
var finished = false;
var created = false;
var inserted = 0;
var csv = "";
var params = null;

function note(line) {
  if (line == last) { repeats += 1; return; }
  if (last != "") log += last + (repeats > 1 ? " x" + repeats : "") + "\n";
  last = line;
  repeats = 1;
}
function events() { return log + (last == "" ? "" : last + (repeats > 1 ? " x" + repeats : "") + "\n"); }
function isFinished() { return finished ? "yes" : "no"; }
function fail(line) { note(line); finished = true; }

function city(no) { return no % 250 == 0 ? "O'Hare, \"North\" " + no : "Branch " + no; }
function insertNext() {
  var no = inserted + 1;
  params.no = no;
  params.city = city(no);
  params.staff = (no * 7) % 50 + 1;
  params.revenue = no * 1.25;
  stmt.executeUpdate();
}

function conn_onsuccess(obj, e) {
  note("conn.onsuccess reason=" + e.reason + " returnvalue=" + e.returnvalue + " eventid=" + e.eventid);
  if (e.reason == 5) {
    stmt.query = "CREATE TABLE branches (no INTEGER PRIMARY KEY, city TEXT NOT NULL, staff INTEGER, revenue REAL)";
    stmt.executeUpdate();
  } else if (e.reason == 1) {
    params = new AsyncLiteDBParameters();
    stmt.parameters = params;
    stmt.query = "INSERT INTO branches (no, city, staff, revenue) VALUES (:no, :city, :staff, :revenue)";
    insertNext();
  } else if (e.reason == 3) {
    // A statement refuses parameters its SQL does not name: the query
    // gets an empty list.
    stmt.parameters = new AsyncLiteDBParameters();
    stmt.query = "SELECT no, city, staff, revenue FROM branches ORDER BY no";
    stmt.executeQuery();
  } else if (e.reason == 2) {
    // openWrite | openText | openCreate
    file.open("%MYDOCUMENT%branches.csv", 2 | 256 | 4096);
  }
}
function conn_onerror(obj, e) {
  fail("conn.onerror statuscode=" + e.statuscode + " errormsg=" + e.errormsg + " ldberrorcode=" + e.ldberrorcode +
       " ldberrormsg=" + e.ldberrormsg);
}

function stmt_onsuccess(obj, e) {
  if (e.reason == 7) {
    var ds = e.returnvalue;
    var columns = [];
    for (var i = 0; i < ds.colcount; i++) columns.push(ds.getColID(i));
    note("stmt.onsuccess reason=7 rows=" + ds.rowcount + " columns=" + columns.join(",") + " eventid=" + e.eventid);
    csv = ds.saveCSV("branches");
    stmt.close();
    return;
  }
  if (e.reason == 9) {
    note("stmt.onsuccess reason=9 eventid=" + e.eventid);
    conn.close();
    return;
  }
  note("stmt.onsuccess reason=" + e.reason + " returnvalue=" + e.returnvalue + " eventid=" + e.eventid);
  if (!created) {
    created = true;
    conn.begin();
  } else if (++inserted < 1000) {
    insertNext();
  } else {
    conn.commit();
  }
}
function stmt_onerror(obj, e) {
  fail("stmt.onerror statuscode=" + e.statuscode + " errormsg=" + e.errormsg + " ldberrorcode=" + e.ldberrorcode +
       " ldberrormsg=" + e.ldberrormsg);
}

function file_onsuccess(obj, e) {
  var line = "file.onsuccess reason=" + e.reason + " eventid=" + e.eventid;
  if (e.reason == 8) {
    var names = [];
    var list = e.fileattributelist;
    for (var i = 0; i < list.length; i++) names.push(list[i].filename);
    line += " files=" + names.join(",");
  }
  note(line);
  if (e.reason == 1) file.write(csv);
  else if (e.reason == 6) file.close();
  else if (e.reason == 2) file.getFileList("", "*", 2);
  else if (e.reason == 8) Branches.load();
}
function file_onerror(obj, e) { fail("file.onerror statuscode=" + e.statuscode + " errormsg=" + e.errormsg); }

function map_onload(obj, e) {
  note("Branches.onload");
  finished = true;
}

function main_onload(obj, e) {
  conn.addEventHandler("onsuccess", conn_onsuccess, this);
  conn.addEventHandler("onerror", conn_onerror, this);
  stmt.addEventHandler("onsuccess", stmt_onsuccess, this);
  stmt.addEventHandler("onerror", stmt_onerror, this);
  file.addEventHandler("onsuccess", file_onsuccess, this);
  file.addEventHandler("onerror", file_onerror, this);
  Branches.addEventHandler("onload", map_onload, this);
  conn.open();
}
)js";

// The completions in order: open (5), the table's creation (8, no row
// changed), begin (1), the inserts (8, one row each), commit (3), the
// query (7) with its dataset, the statement's close (9), the
// connection's close (2), then the file's open (1), write (6), close (2)
// and listing (8; files only, byte-wise order), and the map's load.
const std::vector<const char*> kLog = {
    "conn.onsuccess reason=5 returnvalue=true eventid=onsuccess",
    "stmt.onsuccess reason=8 returnvalue=0 eventid=onsuccess",
    "conn.onsuccess reason=1 returnvalue=true eventid=onsuccess",
    "stmt.onsuccess reason=8 returnvalue=1 eventid=onsuccess x1000",
    "conn.onsuccess reason=3 returnvalue=true eventid=onsuccess",
    "stmt.onsuccess reason=7 rows=1000 columns=no,city,staff,revenue eventid=onsuccess",
    "stmt.onsuccess reason=9 eventid=onsuccess",
    "conn.onsuccess reason=2 returnvalue=true eventid=onsuccess",
    "file.onsuccess reason=1 eventid=open",
    "file.onsuccess reason=6 eventid=write",
    "file.onsuccess reason=2 eventid=close",
    "file.onsuccess reason=8 eventid=getFileList files=README.txt,branches.csv,branches.db",
    "Branches.onload",
};

class ServicesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        char pattern[] = "/tmp/lumservices.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        documents = m_root + "/Documents/";
        // A folder and a file already there: the listing takes files only,
        // and byte-wise order puts the capital first.
        std::filesystem::create_directories(documents + "archive");
        std::ofstream(documents + "README.txt") << "kept\n";
        ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    }

    void TearDown() override
    {
        if (app.form) {
            app.form->Destroy();
            app.form = nullptr;
        }
        if (m_window) {
            m_window->Destroy();
            app.PumpPending();
            m_window->DetachCanvas();
            m_window = nullptr;
        }
        if (m_root.empty())
            return;
        if (m_rootCanvas)
            m_rootCanvas->AttachObject(nullptr);
        m_rootCanvas = nullptr;
        m_rootComponent = nullptr;
        ::unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // A window of the scene's size whose root container fills it white,
    // holding the form of the scene, its components on canvases as a frame
    // places them; the form's onload has run (its requests are under way).
    bool BuildScene()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        m_rootComponent = new cy_paint_test::PaintComponent();
        m_rootComponent->SetPlatformGlobal(app.global.Get());
        m_rootComponent->fill = 0xFFFFFFFF;
        m_rootCanvas = new Cy_ContainerCanvas();
        const Cy_Rect all(0, 0, kWidth, kHeight);
        m_rootCanvas->Create(m_rootComponent.Get(), nullptr, nullptr, all, 0, 0);
        m_window = new Cy_Window();
        m_window->AttachCanvas(m_rootCanvas.Get(), 0);
        EXPECT_EQ(m_window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr), 1);

        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\" onload=\"main_onload\"><Objects>" +
                                       std::string(kObjects) + "</Objects><Layout>" + kLayout +
                                       "</Layout><Script type=\"vexlang4.0\"><![CDATA[" + kScript +
                                       "]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&app.Registry());
        app.form = new Cy_FormBase();
        Cy_FormBase& form = *app.form;
        form.SetPlatformGlobal(app.global);
        form.SetClassObjectBase(m_formClass.Get());
        form.SetUrl(Cy_XString(app.site.Url("/services.xfdl").c_str()));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || form.LoadUrl(m_doc.Get(), nullptr, 0) != 0) {
            ADD_FAILURE() << "the form does not load";
            return false;
        }
        if (form.CreateCanvas(nullptr, m_rootCanvas.Get(), nullptr, all, 0, form.GetCanvasCreateFlag()) != 0) {
            ADD_FAILURE() << "the form has no canvas";
            return false;
        }
        (void)form.SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        for (int i = 0; i < form.GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form.GetComponentObject(i));
            if (!component->CreateComponentCanvas(component, form.GetComponentCanvas(), &form)) {
                ADD_FAILURE() << "component " << i << " has no canvas";
                return false;
            }
        }
        (void)form.RunOnCreated();
        form.Cy_Component::MovePosition(all);
        return true;
    }

    // The window painted a few times over (a new window on a display
    // shows a little later) and read back.
    plat::WindowPixels Painted()
    {
        for (int round = 0; round < 3; ++round) {
            m_window->GetAttachedCanvas()->RedrawCanvas(4);
            m_window->UpdateWindow();
            app.PumpPending();
        }
        plat::WindowPixels image;
        EXPECT_TRUE(plat::ReadWindowPixels(m_window->GetWindowHandle(), &image));
        return image;
    }

    // A pixel of what the window showed, as 0xAARRGGBB.
    static uint32_t Pixel(const plat::WindowPixels& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return 0xDEADBEEF;
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    // The window against scenes/services.png beside this file, on either
    // back end.
    static void ExpectScene(const plat::WindowPixels& shown)
    {
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const bool headless = std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
        if (const char* folder = std::getenv("LUM_SERVICES_SCENE_SAVE"))
            std::ofstream(std::string(folder) + (headless ? "/services.png" : "/services-gtk.png"),
                          std::ios::binary | std::ios::trunc)
                << png;
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumdevice/tests/EndToEnd/scenes/services.png";
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream("services-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in services-actual.png";
        }
    }

    // What the sqlite3 program answers for sql over the scene's database,
    // opened read-only; the exit status is checked.
    std::string Sqlite(const std::string& sql)
    {
        const device_test::ChildResult run =
            device_test::RunChild({"/usr/bin/sqlite3", "-batch", "-readonly", documents + "branches.db", sql}, "",
                                  device_test::OracleEnvironment());
        EXPECT_EQ(run.status, 0) << sql << ": " << run.output;
        return run.output;
    }

    device_test::DeviceApplication app;
    std::string documents;

private:
    std::string m_root;
    Cy_ObjectPtrT<cy_paint_test::PaintComponent> m_rootComponent;
    Cy_ObjectPtrT<Cy_ContainerCanvas> m_rootCanvas;
    Cy_ObjectPtrT<Cy_Window> m_window;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

TEST_F(ServicesEndToEnd, OnloadFillsQueriesWritesListsAndLoads)
{
    if (!std::filesystem::exists("/usr/bin/sqlite3"))
        GTEST_SKIP() << "no /usr/bin/sqlite3";
    if (!BuildScene())
        return;
    // Each step waits for the one before: nothing has completed inside
    // the onload.
    EXPECT_EQ(app.Call("events"), "");
    EXPECT_TRUE(app.PumpUntil([&] { return app.Call("isFinished") == "yes"; }, 60000))
        << "the chain stopped after:\n"
        << app.Call("events");
    app.PumpPending();
    EXPECT_EQ(app.Call("events"), device_test::Lines(kLog));

    // The table as SQLite reads it: every row, the parameters' values
    // stored as data (the quotes and the comma included), the transaction
    // committed and the file whole.
    long staff = 0;
    for (int no = 1; no <= kRows; ++no)
        staff += (no * 7) % 50 + 1;
    EXPECT_EQ(Sqlite("SELECT count(*), sum(no), sum(staff), sum(revenue) FROM branches;"),
              "1000|500500|" + std::to_string(staff) + "|625625.0\n");
    EXPECT_EQ(Sqlite("SELECT no, city, typeof(staff), typeof(revenue) FROM branches WHERE no IN (1, 250, 1000);"),
              "1|Branch 1|integer|real\n"
              "250|O'Hare, \"North\" 250|integer|real\n"
              "1000|O'Hare, \"North\" 1000|integer|real\n");
    EXPECT_EQ(Sqlite("PRAGMA integrity_check;"), "ok\n");

    // The CSV and the folder as Python reads them: the listing the script
    // saw is the folder's.
    const device_test::ChildResult oracle = device_test::RunChild(
        {"/usr/bin/python3", std::string(LUMDEVICE_ORACLES) + "/services_oracle.py", documents, "branches.csv",
         std::to_string(kRows)},
        "", device_test::OracleEnvironment());
    EXPECT_EQ(oracle.status, 0) << oracle.output;
    EXPECT_EQ(oracle.output, "files=README.txt,branches.csv,branches.db\ncsv=ok\n");

    // The map sits where the layout put it: its outline on its edges,
    // white outside.
    const plat::WindowPixels shown = Painted();
    EXPECT_EQ(Pixel(shown, 20, 70), 0xFF000000u);
    EXPECT_EQ(Pixel(shown, 120, 119), 0xFF000000u);
    EXPECT_EQ(Pixel(shown, 10, 70), 0xFFFFFFFFu);
    ExpectScene(shown);
}

}  // namespace
