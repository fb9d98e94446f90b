// The member list's assistant and its popup (see MemberList.h). The owner's
// texts are bounded: an entry or a tip longer than kMaxEntryChars is cut,
// and no more than kMaxEntries entries are kept.
#include "lumcodeedit/assist/MemberList.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/view/EditorAssistant.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CPaintDC.h"
#include "view/EditorCore_p.h"

#include <algorithm>
#include <map>

namespace codeedit {

namespace {

// Caps each Split result and also the store, so repeated AddMemberString calls cannot push
// entries_ past it.
constexpr size_t kMaxEntries = 65536;
// Counted in UTF-16 units on the raw part, before an entry's "?type" ending is taken off.
constexpr size_t kMaxEntryChars = 1024;
constexpr int kIconWidth = 18;
// A long name or tip is cut at the list's widest.
constexpr int kMaxListWidth = 600;
constexpr COLORREF kTipBack = RGB(255, 255, 225);
constexpr COLORREF kTipRule = RGB(160, 160, 160);

// Show also passes single UTF-8 bytes here. Every byte of a non-ASCII character is 0x80 or more,
// so such characters count as part of the word.
bool IsNameUnit(char16_t c)
{
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == '$';
}

// Folds ASCII letters only: 'G' (71) becomes 'g' (103), while an accented capital stays as it is.
char16_t Fold(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c;
}

// With ignoreCase "ge" matches "GetName". An empty prefix matches every name, and the length test
// keeps name[i] in range.
bool StartsWith(std::u16string_view name, std::u16string_view prefix, bool ignoreCase)
{
    if (prefix.size() > name.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (ignoreCase ? Fold(name[i]) != Fold(prefix[i]) : name[i] != prefix[i])
            return false;
    return true;
}

// Runs of separators give no empty parts: "  ab  cd " gives "ab" and "cd". The parts are views
// into text, so they must not outlive it.
std::vector<std::u16string_view> Split(std::u16string_view text, bool (*separator)(char16_t))
{
    std::vector<std::u16string_view> parts;
    size_t at = 0;
    while (at < text.size() && parts.size() < kMaxEntries) {
        while (at < text.size() && separator(text[at]))
            ++at;
        size_t end = at;
        while (end < text.size() && !separator(text[end]))
            ++end;
        if (end > at)
            parts.push_back(text.substr(at, std::min(end - at, kMaxEntryChars)));
        // Continues after the whole part even when it was cut, so the tail of an overlong part
        // does not come back as a part of its own.
        at = end;
    }
    return parts;
}

class MemberAssistant;

// The popup: one row a matching entry, the chosen one highlighted.
class MemberListWindow : public CWnd {
public:
    explicit MemberListWindow(MemberAssistant& owner) : m_owner(owner) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    MemberAssistant& m_owner;
};

// Holds the owner's entries and drives the popup over them. Command opens the list through Show,
// which finds the word before the caret, and Filter collects the entries starting with it. While
// the list is up, Before takes the navigation keys ahead of the editor, and After filters again
// once the editor has moved the caret or changed the text. Choose writes the picked name over the
// typed part. A list that is up has at least one match: Show and After close it when none is left.
class MemberAssistant : public EditorAssistant {
public:
    MemberAssistant(EditorCore& core, CWnd& editor) : core_(core), editor_(editor) {}
    // The popup refers back to this object, so it has to go first.
    ~MemberAssistant() override { Close(); }

    struct Entry {
        std::u16string name;
        int type = -1;  // -1: no icon
        std::u16string tip;
    };

    bool Before(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void After(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Command(WPARAM wParam, LPARAM lParam) override;
    void ClearListImage() override { images_.clear(); }
    void RegisterListImage(int type, const void* png, size_t bytes) override;
    // matches_ holds indexes into entries_, so the list closes before the entries go.
    void ClearMemberString() override
    {
        Close();
        entries_.clear();
    }
    void AddMemberString(std::u16string_view entries, std::u16string_view tips, int shown) override;

    // The handle is tested too, because list_ may hold a window object whose creation failed.
    bool Shown() const { return list_ != nullptr && list_->m_hWnd != nullptr; }
    MemberListView Describe() const;
    void PaintList(CDC& dc, const CRect& client);
    void ClickRow(int y, bool choose);
    void PaintIcon(CDC& dc, const CBitmap& image, int y);

private:
    void Show();
    void Close();
    void Filter();
    void Choose();
    void Move(int by);
    void Place();
    int RowHeight() { return core_.LineHeight(); }
    // The chosen entry's tip, drawn in a band under the rows; empty: no band.
    const std::u16string& ChosenTip() const;
    // One text row plus the one-pixel rule above it; PaintList draws the band to the same measure.
    int TipBandHeight() { return ChosenTip().empty() ? 0 : RowHeight() + 1; }

    EditorCore& core_;
    CWnd& editor_;
    std::vector<Entry> entries_;
    // The most rows visible at once, and the step of Page Up and Page Down.
    int shown_ = 7;
    // Each registered type's picture, premultiplied for blending.
    std::map<int, std::unique_ptr<CBitmap>> images_;
    std::unique_ptr<MemberListWindow> list_;
    // Indexes into entries_ in the order the owner gave them; emptied by Close.
    std::vector<size_t> matches_;
    // Indexes matches_, not entries_, as does top_, the first visible row.
    int selected_ = 0;
    int top_ = 0;
    // Document position, in bytes, where the word being completed starts; fixed by Show while the
    // list is up.
    int32_t wordStart_ = 0;
    // Enter, Tab or Escape was taken from its key: its character goes too.
    bool swallowChar_ = false;
};

LRESULT MemberListWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        m_owner.PaintList(dc, client);
        return 0;
    }
    // PaintList fills the whole client area itself, so erasing first would only flicker.
    case WM_ERASEBKGND:
        return 1;
    // A click must leave the focus in the editor: Before closes the list on WM_KILLFOCUS.
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
        m_owner.ClickRow(GET_Y_LPARAM(lParam), false);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Choosing closes the list and deletes this window object, so no member may be touched
        // after this call.
        m_owner.ClickRow(GET_Y_LPARAM(lParam), true);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void MemberAssistant::RegisterListImage(int type, const void* png, size_t bytes)
{
    // Data over 1 MiB (1048576 bytes) is ignored like empty data, and a picture registered earlier
    // for the type stays.
    if (png == nullptr || bytes == 0 || bytes > (1u << 20))
        return;
    auto image = std::make_unique<CBitmap>();
    if (!image->LoadFromMemory(png, bytes)) {
        images_.erase(type);  // a picture that does not decode shows none
        return;
    }
    // AlphaBlend with AC_SRC_ALPHA in PaintIcon expects colours already multiplied by their alpha.
    image->PremultiplyAlpha();
    images_[type] = std::move(image);
}

void MemberAssistant::AddMemberString(std::u16string_view entries, std::u16string_view tips, int shown)
{
    const auto blank = [](char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto semicolon = [](char16_t c) { return c == ';'; };
    const std::vector<std::u16string_view> names = Split(entries, +blank);
    const std::vector<std::u16string_view> texts = Split(tips, +semicolon);
    for (size_t i = 0; i < names.size() && entries_.size() < kMaxEntries; ++i) {
        Entry entry;
        const size_t mark = names[i].find(u'?');
        // Without a '?' mark is npos and substr takes the whole part.
        entry.name = std::u16string(names[i].substr(0, mark));
        if (mark != std::u16string_view::npos) {
            int type = 0;
            bool digits = mark + 1 < names[i].size();
            for (size_t d = mark + 1; d < names[i].size() && digits; ++d) {
                digits = names[i][d] >= '0' && names[i][d] <= '9';
                // "name?12" gives 1, then 12. The cap at every step keeps a long run of digits
                // from overflowing int.
                type = std::min(type * 10 + (names[i][d] - '0'), 1 << 20);
            }
            // "name?" and "name?1x" both end with digits false, so the entry is kept without an
            // icon.
            entry.type = digits ? type : -1;
        }
        if (i < texts.size())
            entry.tip = std::u16string(texts[i]);
        if (!entry.name.empty())
            entries_.push_back(std::move(entry));
    }
    shown_ = std::clamp(shown, 1, 50);
}

bool MemberAssistant::Command(WPARAM wParam, LPARAM)
{
    // The low word alone decides for 32915, whatever the notification code; 98451 is 65536 +
    // 32915, the same command with code 1. The command counts as handled even when Show finds
    // nothing to list.
    const bool show = wParam == kCommandShowMemberList || LOWORD(wParam) == kCommandListMembers;
    if (!show)
        return false;
    Show();
    return true;
}

void MemberAssistant::Show()
{
    if (entries_.empty())
        return;
    const Document& doc = core_.Doc();
    wordStart_ = core_.Caret();
    // Tests the byte before the caret but steps back by whole characters, so wordStart_ does not
    // land inside a multi-byte one.
    while (wordStart_ > 0 && IsNameUnit(static_cast<unsigned char>(doc.CharAt(wordStart_ - 1))))
        wordStart_ = doc.PrevCharPosition(wordStart_);
    selected_ = 0;
    top_ = 0;
    Filter();
    if (matches_.empty()) {
        Close();
        return;
    }
    // A popup already up is reused. A new one is created hidden at a token size, and Place then
    // sizes and shows it.
    if (!Shown()) {
        list_ = std::make_unique<MemberListWindow>(*this);
        list_->CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, nullptr, u"", WS_POPUP | WS_BORDER, 0, 0,
                        10, 10, editor_.GetTopLevelParent() != nullptr ? editor_.GetTopLevelParent()->m_hWnd : nullptr,
                        nullptr);
    }
    Place();
}

void MemberAssistant::Place()
{
    if (!Shown())
        return;
    CClientDC dc(&editor_);
    // The font PaintList draws with; measuring in another would give wrong widths.
    dc.SelectObject(core_.Styles().Font(kStyleDefault));
    int width = 80;
    // Measures all matches, not just the visible rows, so scrolling through names does not change
    // the width.
    for (size_t index : matches_) {
        const std::u16string& name = entries_[index].name;
        width = std::max(width, static_cast<int>(dc.GetTextExtent(name.c_str(), static_cast<int>(name.size())).cx));
    }
    width += kIconWidth + 8;
    const std::u16string& tip = ChosenTip();
    if (!tip.empty())
        width = std::max(width, static_cast<int>(dc.GetTextExtent(tip.c_str(), static_cast<int>(tip.size())).cx) + 8);
    width = std::min(width, kMaxListWidth);
    const int rows = std::min(shown_, static_cast<int>(matches_.size()));
    CPoint at = core_.CaretPoint();
    at.y += RowHeight();
    editor_.ClientToScreen(&at);
    // The extra 2 is the border's top and bottom line. With 16-pixel rows, 3 matches and a tip the
    // height is 3 * 16 + 17 + 2 = 67.
    list_->SetWindowPos(&CWnd::wndTopMost, at.x, at.y, width, rows * RowHeight() + TipBandHeight() + 2,
                        SWP_NOACTIVATE | SWP_SHOWWINDOW);
    list_->Invalidate(FALSE);
}

// Keeps entries_, so a later command can show the list again without the owner refilling it.
void MemberAssistant::Close()
{
    if (list_ != nullptr) {
        if (list_->m_hWnd != nullptr)
            list_->DestroyWindow();
        list_.reset();
    }
    matches_.clear();
}

void MemberAssistant::Filter()
{
    const Document& doc = core_.Doc();
    // Everything from the word start to the caret, so each typed character narrows the list and
    // Backspace widens it again.
    const std::u16string prefix = Utf8ToUtf16(doc.Range(wordStart_, core_.Caret()));
    matches_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (StartsWith(entries_[i].name, prefix, core_.autoCompleteIgnoreCase))
            matches_.push_back(i);
    // Keeps the row number, not the entry: row 5 with 3 matches left becomes row 2. The inner max
    // keeps the upper bound from falling to -1 when nothing matches.
    selected_ = std::clamp(selected_, 0, std::max(0, static_cast<int>(matches_.size()) - 1));
}

// Needs at least one match, or the clamp's upper bound would lie below its lower one; Before calls
// it only while the list is up.
void MemberAssistant::Move(int by)
{
    const int count = static_cast<int>(matches_.size());
    selected_ = std::clamp(selected_ + by, 0, count - 1);
    // Scrolls just far enough to show the choice: with 7 rows visible from top_ 0, moving from row
    // 6 to row 7 makes top_ 1.
    if (selected_ < top_)
        top_ = selected_;
    else if (selected_ >= top_ + shown_)
        top_ = selected_ - shown_ + 1;
    Place();
}

void MemberAssistant::Choose()
{
    if (matches_.empty()) {
        Close();
        return;
    }
    // Copied out before Close, which empties matches_.
    const std::string name = Utf16ToUtf8(entries_[matches_[static_cast<size_t>(selected_)]].name);
    const int32_t start = wordStart_;
    const int32_t end = std::max(start, core_.Caret());
    Close();
    if (core_.readOnly)
        return;
    // Selects the typed part so that the name replaces it: with the word starting at 10 and the
    // caret at 12, bytes 10 and 11 give way.
    core_.SetSelection(start, end);
    core_.ReplaceSelection(name);
}

bool MemberAssistant::Before(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    // Stands before the Shown test because Enter, Tab or Escape has already closed the list when
    // its WM_CHAR arrives. Any WM_CHAR clears the flag, so it cannot swallow a later key's
    // character.
    if (swallowChar_ && message == WM_CHAR) {
        swallowChar_ = false;
        if (wParam == '\r' || wParam == '\t' || wParam == 0x1B)
            return true;
    }
    if (!Shown())
        return false;
    *result = 0;
    switch (message) {
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP: Move(-1); return true;
        case VK_DOWN: Move(1); return true;
        case VK_PRIOR: Move(-shown_); return true;
        case VK_NEXT: Move(shown_); return true;
        case VK_RETURN:
        case VK_TAB:
            swallowChar_ = true;
            Choose();
            return true;
        case VK_ESCAPE:
            swallowChar_ = true;
            Close();
            return true;
        default:
            return false;
        }
    case WM_CHAR:
        // The character still goes on to the editor. Backspace leaves the list open for After to
        // filter again.
        if (wParam != '\b' && !IsNameUnit(static_cast<char16_t>(wParam)))
            Close();
        return false;
    // The list goes away but the editor still gets the message, so a click also places the caret.
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_MOUSEWHEEL:
        Close();
        return false;
    default:
        return false;
    }
}

void MemberAssistant::After(UINT message, WPARAM wParam, LPARAM)
{
    if (!Shown())
        return;
    if (message != WM_CHAR && !(message == WM_KEYDOWN && (wParam == VK_LEFT || wParam == VK_RIGHT)))
        return;
    // The caret has moved left of the word. Exactly at its start the list stays, with an empty
    // prefix that matches every entry.
    if (core_.Caret() < wordStart_) {
        Close();
        return;
    }
    Filter();
    if (matches_.empty())
        Close();
    else
        Place();
}

void MemberAssistant::PaintList(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BASELINE | TA_LEFT);
    dc.SelectObject(core_.Styles().Font(kStyleDefault));
    const int height = RowHeight();
    for (int row = 0; row < shown_ && top_ + row < static_cast<int>(matches_.size()); ++row) {
        const Entry& entry = entries_[matches_[static_cast<size_t>(top_ + row)]];
        const bool chosen = top_ + row == selected_;
        const int y = row * height;
        if (chosen)
            dc.FillSolidRect(0, y, client.right, height, RGB(0, 120, 215));
        // The sign test keeps an entry without a type from picking up a picture registered under a
        // negative number.
        if (const auto image = images_.find(entry.type); entry.type >= 0 && image != images_.end())
            PaintIcon(dc, *image->second, y);
        dc.SetTextColor(chosen ? RGB(255, 255, 255) : RGB(0, 0, 0));
        dc.ExtTextOut(kIconWidth, y + core_.Styles().Ascent(), 0, nullptr, entry.name.c_str(),
                      static_cast<UINT>(entry.name.size()), nullptr);
    }
    const std::u16string& tip = ChosenTip();
    if (tip.empty())
        return;
    // Must use the same row count as Place, or the band would miss the space left for it.
    const int top = std::min(shown_, static_cast<int>(matches_.size())) * height;
    const CRect band(0, top + 1, client.right, top + 1 + height);
    dc.FillSolidRect(0, top, client.right, 1, kTipRule);
    dc.FillSolidRect(&band, kTipBack);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.ExtTextOut(4, band.top + core_.Styles().Ascent(), ETO_CLIPPED, &band, tip.c_str(),
                  static_cast<UINT>(tip.size()), nullptr);
}

// The picture centred in the row's icon cell, shrunk to fit it when larger.
void MemberAssistant::PaintIcon(CDC& dc, const CBitmap& image, int y)
{
    // At most 16 pixels, less when the rows are lower than 18.
    const int side = std::max(1, std::min(kIconWidth - 2, RowHeight() - 2));
    const int w = image.GetWidth(), h = image.GetHeight();
    const int longer = std::max(w, h);
    // Scales by the longer side to keep the proportions: 32 x 16 in a side of 16 becomes 16 x 8.
    // The lower bound of 1 keeps a very thin picture from vanishing.
    const int drawW = longer > side ? std::max(1, w * side / longer) : w;
    const int drawH = longer > side ? std::max(1, h * side / longer) : h;
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* old = memory.SelectObject(const_cast<CBitmap*>(&image));
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    dc.AlphaBlend((kIconWidth - drawW) / 2, y + (RowHeight() - drawH) / 2, drawW, drawH, &memory, 0, 0, w, h, blend);
    // The bitmap outlives this device context and can be selected into only one at a time, so it
    // is taken out again before memory goes.
    memory.SelectObject(old);
}

const std::u16string& MemberAssistant::ChosenTip() const
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::u16string none;
    if (matches_.empty())
        return none;
    return entries_[matches_[static_cast<size_t>(selected_)]].tip;
}

void MemberAssistant::ClickRow(int y, bool choose)
{
    // With top_ 3 and 16-pixel rows, y 40 gives row 3 + 2 = 5. The max guards against dividing by
    // zero.
    const int row = top_ + y / std::max(1, RowHeight());
    if (row < 0 || row >= static_cast<int>(matches_.size()))
        return;
    selected_ = row;
    if (choose)
        Choose();
    else
        Place();
}

MemberListView MemberAssistant::Describe() const
{
    MemberListView view;
    view.shown = Shown();
    view.popup = Shown() ? list_->m_hWnd : nullptr;
    // Lists every match, also those scrolled out of view; selected indexes these rows.
    for (size_t index : matches_)
        view.rows.push_back(entries_[index].name);
    view.selected = matches_.empty() ? -1 : selected_;
    view.rowsVisible = std::min(shown_, static_cast<int>(matches_.size()));
    view.tip = ChosenTip();
    return view;
}

std::unique_ptr<EditorAssistant> MakeMemberAssistant(EditorCore& core, CWnd& window)
{
    return std::make_unique<MemberAssistant>(core, window);
}

// Every control of the library gets the member list.
const bool kInstalled = [] {
    SetEditorAssistantFactory(&MakeMemberAssistant);
    return true;
}();

}  // namespace

MemberListView DescribeMemberList(CLumcodeedit& editor)
{
    // An editor with no assistant, or with one of another class, gives a null pointer here and so
    // a default view.
    if (auto* assistant = dynamic_cast<MemberAssistant*>(editor.Core().assistant.get()))
        return assistant->Describe();
    return {};
}

}  // namespace codeedit
