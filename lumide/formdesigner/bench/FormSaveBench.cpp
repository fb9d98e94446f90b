// One measured run of the form view's save of a generated form, the program
// the form-save bench (save_bench.sh beside it) runs round after round
// beside xmllint --format of the same file. The form file is opened into
// its form item as the project pane opens it; then, timed, the save's work
// on the document, REPEAT times over: the saved shape, the serialisation,
// the file replaced whole (temporary file, flush, rename) with the item's
// lock released around it, and the canvas host's fresh snapshot (the text
// written, kept). xmllint --repeat parses and writes the file 100 times, so
// REPEAT is 100 by default.
//
//   lumide_formsave_bench FORM.jfdl OUT.jfdl [REPEAT]
//
// Prints "ours: save-ms N" (all repeats) and "ours: bytes N" (the file
// written); exits 1 with the reason when a step fails.
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/view/FormViewSave.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Fail(const char* why)
{
    std::fprintf(stderr, "ours: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Fail("usage: lumide_formsave_bench FORM.jfdl OUT.jfdl [REPEAT]");
    const int repeat = argc > 3 ? std::atoi(argv[3]) : 100;
    std::error_code error;
    std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return Fail("the form cannot be copied");
    Cy_ObjectPtrT<CTiFDLItem> item(new CTiFDLItem());
    if (!item->Open(Cy_XString(argv[2]), 127) || !item->GetDocument())
        return Fail("the form does not open");
    const Cy_XString path(argv[2]);
    Cy_XString text;
    Cy_XString snapshot;
    const double start = NowMs();
    for (int i = 0; i < repeat; ++i) {
        lumide::formview::CanonicaliseForSave(item->GetDocument());
        if (!SaveDOM(item->GetDocument(), text) || text.IsEmpty())
            return Fail("the form does not serialise");
        if (lumide::formview::WriteFormFile(path, text, false, item->GetFile()) !=
            lumide::formview::FormWriteResult::kWritten)
            return Fail("the form cannot be written");
        snapshot = text;
    }
    const double elapsed = NowMs() - start;
    std::printf("ours: save-ms %.1f\n", elapsed);
    std::printf("ours: bytes %lld\n", static_cast<long long>(std::filesystem::file_size(argv[2], error)));
    return 0;
}
