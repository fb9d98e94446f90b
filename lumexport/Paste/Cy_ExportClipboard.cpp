// The clipboard half of the paste road: a finished piece of the grid's
// HTML goes onto the clipboard as Unicode text and is pasted at the
// worksheet row the piece begins at; the buffer then starts the next piece.
//
// The clipboard protocol a piece follows:
//   1. open the clipboard (no owner window) and empty it; pause 100 ms so
//      the application lets go of what it held;
//   2. a global memory block of the UTF-16LE text behind the mark FF FE,
//      two zero bytes after it, is handed over as CF_UNICODETEXT: from then
//      on it is the clipboard's (a block the clipboard refused is freed
//      here);
//   3. close the clipboard, so the application can read it.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Core/Cy_Grid.h"

#include "platform/thread/Thread.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <cstring>

namespace {

constexpr uint32_t kPauseAfterEmpty = 100;
// The band kind of the flush that ends an item.
constexpr int32_t kFinalPiece = -99;

// The piece as the clipboard carries it: FF FE, then UTF-16LE.
bool MakeUnicodeText(const Cy_Buffer& piece, Cy_Buffer& unicode)
{
    // The writer's UTF-8 mark is not part of the text.
    const Cy_XString text = piece.ToString(65001);
    return unicode.AppendStr(text, 1200) && unicode.SetBOM(1200);
}

// The bytes in a zero-filled movable block two bytes longer (the
// terminator); null when no block can be had.
HGLOBAL CopyIntoBlock(const Cy_Buffer& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(bytes.GetLength()) + 2);
    if (!block)
        return nullptr;
    void* address = GlobalLock(block);
    if (!address) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(address, bytes.GetData(), size_t(bytes.GetLength()));
    GlobalUnlock(block);
    return block;
}

}  // namespace

int32_t Cy_ExportObjectAsync::PutOnClipboard(const Cy_Buffer& buffer)
{
    if (buffer.IsEmpty() || !OpenClipboard(nullptr))
        return 0;
    EmptyClipboard();
    plat::Sleep(kPauseAfterEmpty);

    Cy_Buffer unicode;
    HGLOBAL block = MakeUnicodeText(buffer, unicode) ? CopyIntoBlock(unicode) : nullptr;
    if (!block) {
        CloseClipboard();
        return 0;
    }
    if (!SetClipboardData(CF_UNICODETEXT, block)) {
        GlobalFree(block);
        CloseClipboard();
        return 0;
    }
    CloseClipboard();
    return 1;
}

int32_t Cy_ExportObjectAsync::FlushChunkToClipboard(Cy_Buffer& buffer, Cy_ExcelAutomation* driver,
                                                    Cy_ExportGridWork& work, int32_t bandKind)
{
    if (!m_useAutomation)
        return 1;
    WriteHtmlTail(buffer);
    int32_t result = 1;
    // A piece that cannot reach the clipboard or is refused by the
    // application fails the item: later pieces are dropped, not pasted
    // below a gap.
    if (m_pasteFailure == 0) {
        if (!PutOnClipboard(buffer)) {
            result = m_pasteFailure = -1;
        } else if (driver) {
            int32_t code = driver->SelectCell(m_pasteRow, m_startColumn);
            if (code == 0)
                code = driver->PasteAll();
            if (code < 0)
                m_pasteFailure = code;
        }
    }
    if (bandKind == kFinalPiece)
        return result;

    // The next piece is a document of its own; a piece that could not be
    // pasted is dropped all the same, so the buffer never holds more than
    // one piece.
    WriteHtmlHead(buffer, Cy_XString());
    Cy_CellBand* band = nullptr;
    if (work.grid)
        band = bandKind == -1 ? work.grid->GetHeadBand()
             : bandKind == -2 ? work.grid->GetSummBand()
             : bandKind == 0  ? work.grid->GetBodyBand()
                              : nullptr;
    if (band)
        m_pasteRow = m_startRow + band->GetMaxRow();
    return result;
}
