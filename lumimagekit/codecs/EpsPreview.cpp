// The preview of an EPS file with a DOS binary header: the header names
// where the PostScript program, a Windows metafile and a TIFF picture lie;
// only the TIFF is read, by the platform's TIFF decoder. The program is
// never run: an EPS is code, and one without a TIFF preview shows nothing.
#include "codecs/ByteSpan_p.h"
#include "codecs/Readers.h"

namespace lumimagekit {

void DecodeEpsPreview(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    // C5 D0 D3 C6, then six little-endian 32-bit offsets and lengths and a
    // 16-bit checksum: 30 bytes.
    if (!data || size < 30)
        return;
    const uint64_t offset = Le32At(data + 20);
    const uint64_t length = Le32At(data + 24);
    if (length == 0 || offset < 30 || offset >= size)
        return;
    // A cut file keeps what arrived of its preview; the TIFF decoder keeps
    // the rows it can read from that.
    const uint64_t available = size - offset;
    cy_image::DecodeTiff(data + offset, size_t(length < available ? length : available), sink);
}

}  // namespace lumimagekit
