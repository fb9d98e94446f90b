// The file part of a flush: each piece of the buffer is appended to the
// output file and the buffer emptied, so that the file holds one head and
// one tail however many pieces a grid takes. The clipboard part of a flush
// belongs to the paste road.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Writer/Cy_ExportGridWork.h"

namespace {

constexpr int32_t kEndOfItem = -99;

}  // namespace

int32_t Cy_ExportObjectAsync::FlushChunk(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work,
                                         int32_t bandKind)
{
    if (m_fileMode) {
        if (bandKind == kEndOfItem)
            WriteHtmlTail(buffer);
        if (!m_opened && OpenOutput() != 1)
            return -1;
        const int32_t written = AppendToFile(m_outputPath, buffer, m_opened);
        m_opened = 1;
        // A piece that could not be written is dropped all the same: the
        // buffer must not grow with every row that follows.
        buffer.Set(nullptr, 0);
        if (!written)
            return -1;
        if (!m_useAutomation)
            return 1;
    }
    return FlushChunkToClipboard(buffer, driver, work, bandKind);
}

int32_t Cy_ExportObjectAsync::AppendToFile(const Cy_XString& path, const Cy_Buffer& buffer, int32_t opened)
{
    if (m_outputFile.IsOpen())
        (void)m_outputFile.Close();
    if (m_outputFile.Open(path.GetString(), opened ? "a" : "w") != 0)
        return 0;
    const int32_t length = buffer.GetLength();
    const int32_t written = length > 0 ? m_outputFile.Write(buffer.GetData(), length) : 0;
    // Each piece is flushed as it is written, so the close reports nothing
    // the write did not.
    (void)m_outputFile.Close();
    return written == length ? 1 : 0;
}
