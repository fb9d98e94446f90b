// The application, its workbooks collection, a workbook and its sheets
// collection.
#include "Objects_p.h"
#include "SheetObject_p.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace plat::sheet {

namespace {

constexpr int32_t kWorksheetTemplate = -4167;

// The sheet an index names: 1-based number or name; null when none.
SheetRef SheetByIndex(const Workbook& book, const Invocation& call, size_t index)
{
    const VARIANT* raw = call.Raw(index);
    if (!raw)
        return nullptr;
    if (raw->vt == VT_BSTR)
        return book.FindSheet(std::u16string(raw->bstrVal ? raw->bstrVal : u"", SysStringLen(raw->bstrVal)));
    const auto number = call.Int(index);
    if (!number || *number < 1 || size_t(*number) > book.Sheets().size())
        return nullptr;
    return book.Sheets()[size_t(*number) - 1];
}

// Item-style access shared by Workbook.WorkSheets/Sheets and
// Application.Sheets: the collection without an index, else one sheet.
HRESULT SheetOrCollection(const State& state, const BookRef& book, Invocation& call)
{
    if (!book)
        return call.Refuse(u"No workbook is open");
    if (!call.Has(0))
        return call.ReturnObject(NewSheets(state, book));
    SheetRef sheet = SheetByIndex(*book, call, 0);
    if (!sheet)
        return DISP_E_BADINDEX;
    return call.ReturnObject(NewWorksheet(state, book, sheet));
}

class Application final : public SheetObject {
public:
    explicit Application(State state) : m_state(std::move(state)) {}
    ApplicationState* Model() { return m_state.get(); }

private:
    enum : DISPID {
        kVersion = 1, kReady, kHwnd, kWorkbooks, kActiveWorkbook, kSheets, kWindowState, kVisible,
        kDisplayAlerts, kCutCopyMode, kDisplayClipboardWindow, kQuit, kWorksheets, kName,
    };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {
            {u"Version", kVersion}, {u"Ready", kReady}, {u"Hwnd", kHwnd}, {u"WorkBooks", kWorkbooks},
            {u"ActiveWorkbook", kActiveWorkbook}, {u"Sheets", kSheets}, {u"WindowState", kWindowState},
            {u"Visible", kVisible}, {u"DisplayAlerts", kDisplayAlerts}, {u"CutCopyMode", kCutCopyMode},
            {u"DisplayClipboardWindow", kDisplayClipboardWindow}, {u"Quit", kQuit},
            {u"WorkSheets", kWorksheets}, {u"Name", kName},
        };
        return members;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        ApplicationState& state = *m_state;
        if (call.IsPut())
            return Put(id, call);
        switch (id) {
        case kVersion: return call.ReturnText(ReportedVersion());
        case kReady: return call.ReturnBool(true);
        case kHwnd: return call.ReturnInt(0);
        case kName: return call.ReturnText(u"Microsoft Excel");
        case kWorkbooks: return call.ReturnObject(NewWorkbooks(m_state));
        case kActiveWorkbook:
            if (!state.active)
                return call.ReturnEmpty();
            return call.ReturnObject(NewWorkbook(m_state, state.active));
        case kSheets:
        case kWorksheets: return SheetOrCollection(m_state, state.active, call);
        case kWindowState: return call.ReturnInt(state.windowState);
        case kVisible: return call.ReturnBool(state.visible);
        case kDisplayAlerts: return call.ReturnBool(state.displayAlerts);
        case kCutCopyMode: return call.ReturnBool(state.copying);
        case kDisplayClipboardWindow: return call.ReturnBool(state.displayClipboardWindow);
        case kQuit:
            state.workbooks.clear();
            state.active = nullptr;
            return call.ReturnEmpty();
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Put(DISPID id, Invocation& call)
    {
        ApplicationState& state = *m_state;
        if (id == kWindowState) {
            const auto value = call.ValueInt();
            if (!value || (*value != 1 && *value != 2 && *value != -4143 && *value != -4137 && *value != -4140))
                return call.Refuse(u"WindowState takes -4137, -4140, -4143, 1 or 2");
            state.windowState = *value;
            return S_OK;
        }
        const auto flag = call.ValueBool();
        if (!flag)
            return DISP_E_TYPEMISMATCH;
        switch (id) {
        case kVisible: state.visible = *flag; return S_OK;
        case kDisplayAlerts: state.displayAlerts = *flag; return S_OK;
        case kDisplayClipboardWindow: state.displayClipboardWindow = *flag; return S_OK;
        case kCutCopyMode:
            state.copying = state.copying && *flag;
            if (!state.copying)
                state.copied.clear();
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    State m_state;
};

class Workbooks final : public SheetObject {
public:
    explicit Workbooks(State state) : m_state(std::move(state)) {}

private:
    enum : DISPID { kAdd = 1, kOpen, kCount, kItem };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {{u"Add", kAdd}, {u"Open", kOpen}, {u"Count", kCount}, {u"Item", kItem}};
        return members;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        ApplicationState& state = *m_state;
        if (call.IsPut())
            return DISP_E_MEMBERNOTFOUND;
        switch (id) {
        case kCount: return call.ReturnInt(int32_t(state.workbooks.size()));
        case kItem: {
            const auto index = call.Int(0);
            if (!index || *index < 1 || size_t(*index) > state.workbooks.size())
                return DISP_E_BADINDEX;
            return call.ReturnObject(NewWorkbook(m_state, state.workbooks[size_t(*index) - 1]));
        }
        case kAdd: {
            if (call.Has(0) && call.Int(0) != kWorksheetTemplate)
                return call.Refuse(u"Workbooks.Add takes no template but xlWorksheet");
            auto book = std::make_shared<Workbook>();
            book->Sheets().push_back(std::make_shared<Worksheet>(u"Sheet1"));
            return Adopt(std::move(book), call);
        }
        case kOpen: {
            const auto path = call.Text(0);
            if (!path || path->empty())
                return call.Refuse(u"Workbooks.Open needs a file name");
            for (const BookRef& open : state.workbooks) {
                if (open->path == *path)
                    return call.Refuse(u"A workbook of this name is already open");
            }
            auto book = std::make_shared<Workbook>();
            std::u16string reason;
            if (!ReadWorkbookFile(*path, *book, reason))
                return call.Refuse(reason);
            book->path = *path;
            return Adopt(std::move(book), call);
        }
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Adopt(BookRef book, Invocation& call)
    {
        IDispatch* object = NewWorkbook(m_state, book);
        if (!object)
            return E_OUTOFMEMORY;
        m_state->workbooks.push_back(book);
        m_state->active = book;
        return call.ReturnObject(object);
    }

    State m_state;
};

class WorkbookObject final : public SheetObject {
public:
    WorkbookObject(State state, BookRef book) : m_state(std::move(state)), m_book(std::move(book)) {}

private:
    enum : DISPID { kWorksheets = 1, kSheets, kClose, kSave, kSaveAs, kName, kActivate, kFullName };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {
            {u"WorkSheets", kWorksheets}, {u"Sheets", kSheets}, {u"Close", kClose}, {u"Save", kSave},
            {u"SaveAs", kSaveAs}, {u"Name", kName}, {u"Activate", kActivate}, {u"FullName", kFullName},
        };
        return members;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        if (call.IsPut())
            return DISP_E_MEMBERNOTFOUND;
        switch (id) {
        case kWorksheets:
        case kSheets: return SheetOrCollection(m_state, m_book, call);
        case kFullName: return call.ReturnText(m_book->path);
        case kName: {
            const size_t slash = m_book->path.find_last_of(u"/\\");
            return call.ReturnText(slash == std::u16string::npos ? m_book->path : m_book->path.substr(slash + 1));
        }
        case kActivate: m_state->active = m_book; return S_OK;
        case kClose: return Close(call);
        case kSave:
            if (m_book->path.empty())
                return call.Refuse(u"The workbook has no file name yet");
            return Write(m_book->path, call);
        case kSaveAs: return SaveAs(call);
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    // SaveChanges, Filename, RouteWorkbook: a close that saves needs a name.
    HRESULT Close(Invocation& call)
    {
        const auto save = call.Int(0);
        if (save && *save) {
            const auto name = call.Text(1);
            const std::u16string path = name && !name->empty() ? *name : m_book->path;
            if (path.empty())
                return call.Refuse(u"The workbook has no file name to save to");
            if (const HRESULT hr = Write(path, call); FAILED(hr))
                return hr;
        }
        auto& books = m_state->workbooks;
        books.erase(std::remove(books.begin(), books.end(), m_book), books.end());
        if (m_state->active == m_book)
            m_state->active = books.empty() ? nullptr : books.back();
        return S_OK;
    }
    // Filename, FileFormat, Password, ...: OOXML only, never encrypted.
    HRESULT SaveAs(Invocation& call)
    {
        const auto path = call.Text(0);
        if (!path || path->empty())
            return call.Refuse(u"SaveAs needs a file name");
        if (call.Has(1)) {
            const auto format = call.Int(1);
            if (format == kFormatWorkbookNormal)
                return call.Refuse(u"This server cannot write the binary .xls format");
            if (format != kFormatOpenXml)
                return call.Refuse(u"This server writes the Open XML workbook format (51) only");
        }
        const auto password = call.Text(2);
        const auto writePassword = call.Text(3);
        if ((password && !password->empty()) || (writePassword && !writePassword->empty()))
            return call.Refuse(u"This server cannot protect a workbook with a password");
        return Write(*path, call);
    }
    HRESULT Write(const std::u16string& path, Invocation& call)
    {
        std::u16string reason;
        if (!WriteWorkbookFile(*m_book, path, reason))
            return call.Refuse(reason);
        m_book->path = path;
        return S_OK;
    }

    State m_state;
    BookRef m_book;
};

class Sheets final : public SheetObject {
public:
    Sheets(State state, BookRef book) : m_state(std::move(state)), m_book(std::move(book)) {}

private:
    enum : DISPID { kCount = 1, kAdd, kItem };
    enum : DISPID { kBefore = 1, kAfter };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {{u"Count", kCount}, {u"Add", kAdd}, {u"Item", kItem}};
        return members;
    }
    std::span<const MemberName> Parameters() const override
    {
        static constexpr MemberName parameters[] = {{u"Before", kBefore}, {u"After", kAfter}};
        return parameters;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        if (call.IsPut())
            return DISP_E_MEMBERNOTFOUND;
        auto& sheets = m_book->Sheets();
        switch (id) {
        case kCount: return call.ReturnInt(int32_t(sheets.size()));
        case kItem: return SheetOrCollection(m_state, m_book, call);
        case kAdd: {
            // Before or After name a sheet of this server; without either
            // the new sheet goes first.
            size_t at = 0;
            for (size_t position : {size_t(0), size_t(1)}) {
                if (!call.Has(position))
                    continue;
                const SheetRef anchor = AnchorSheet(call.Raw(position));
                auto found = std::find(sheets.begin(), sheets.end(), anchor);
                if (!anchor || found == sheets.end())
                    return call.Refuse(u"Sheets.Add: Before or After names no sheet of this workbook");
                at = size_t(found - sheets.begin()) + position;
            }
            auto sheet = std::make_shared<Worksheet>(m_book->FreeSheetName());
            IDispatch* object = NewWorksheet(m_state, m_book, sheet);
            if (!object)
                return E_OUTOFMEMORY;
            sheets.insert(sheets.begin() + std::ptrdiff_t(at), sheet);
            return call.ReturnObject(object);
        }
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    SheetRef AnchorSheet(const VARIANT* value) const;

    State m_state;
    BookRef m_book;
};

SheetRef Sheets::AnchorSheet(const VARIANT* value) const
{
    if (!value || value->vt != VT_DISPATCH)
        return nullptr;
    return SheetBehind(value->pdispVal);
}

}  // namespace

IDispatch* NewWorkbooks(State state)
{
    return new (std::nothrow) Workbooks(std::move(state));
}

IDispatch* NewWorkbook(State state, BookRef book)
{
    return new (std::nothrow) WorkbookObject(std::move(state), std::move(book));
}

IDispatch* NewSheets(State state, BookRef book)
{
    return new (std::nothrow) Sheets(std::move(state), std::move(book));
}

namespace {

std::mutex g_lastStateMutex;
std::weak_ptr<ApplicationState> g_lastState;

}  // namespace

std::shared_ptr<ApplicationState> LastApplicationState()
{
    std::lock_guard<std::mutex> lock(g_lastStateMutex);
    return g_lastState.lock();
}

HRESULT CreateApplication(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    auto state = std::make_shared<ApplicationState>();
    {
        std::lock_guard<std::mutex> lock(g_lastStateMutex);
        g_lastState = state;
    }
    auto* application = new (std::nothrow) Application(std::move(state));
    if (!application)
        return E_OUTOFMEMORY;
    const HRESULT hr = application->QueryInterface(iid, object);
    application->Release();
    return hr;
}

ApplicationState* ModelOf(IDispatch* object)
{
    if (!object)
        return nullptr;
    void* own = nullptr;
    if (FAILED(object->QueryInterface(kSheetObjectIid, &own)))
        return nullptr;
    auto* sheetObject = static_cast<SheetObject*>(static_cast<IDispatch*>(own));
    auto* application = dynamic_cast<Application*>(sheetObject);
    sheetObject->Release();
    return application ? application->Model() : nullptr;
}

}  // namespace plat::sheet
