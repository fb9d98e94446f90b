// lumdsconv: the dataset library's own reading and writing of variable and
// dataset streams, as a program other libraries' tests can run beside
// their converters without linking this library.
//
//   lumdsconv ssv2bin IN OUT   SSV text (UTF-8) read, binary stream written
//   lumdsconv bin2ssv IN OUT   binary stream read, SSV text (UTF-8) written
//   lumdsconv dump IN OUT      either form read (binary when it starts with
//                              0xFE), its values written one per line
//   lumdsconv time IN OUT      bin2ssv, with the seconds the reading and
//                              writing took (not the files) on stderr
//
// Rows are written with their row types and an updated row's originals.
// The exit code is 0 on success, 1 for bad arguments or files, 2 when the
// library refuses the input or output.
#include "Data/Cy_DataStreamFunctions.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kAllRowTypes = 1;

bool ReadFile(const char* path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteFile(const char* path, const void* data, size_t length)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(length));
    return bool(out);
}

int Load(const std::string& data, Cy_VariableArray& variables, Cy_DatasetArray& datasets)
{
    if (!data.empty() && uint8_t(data[0]) == 0xFE) {
        const Cy_Buffer bytes(reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
        return CyBinStreamLoad(variables, datasets, bytes);
    }
    return CySsvStreamLoad(variables, datasets, Cy_XString(data.data(), int(data.size())), 0xFFFFFFFFu);
}

void DumpValue(std::string& out, const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    out += std::to_string(int(v.GetTag()));
    out += ':';
    if (v.GetTag() == CY_VT_BLOB) {
        const Cy_XString text = v.GetBlobRaw().EncodeBase64();
        out.append(text.GetString(), size_t(text.GetLength()));
    } else if (!v.IsEmptyOrNull()) {
        const Cy_XString text = v.ToString();
        out.append(text.GetString(), size_t(text.GetLength()));
    }
}

std::string Dump(const Cy_VariableArray& variables, const Cy_DatasetArray& datasets)
{
    std::string out;
    for (int i = 0; i < variables.GetCount(); ++i)
        if (const Cy_Variable* variable = variables.GetAt(i)) {
            out += "variable ";
            out.append(variable->name.GetString(), size_t(variable->name.GetLength()));
            out += ' ';
            DumpValue(out, variable->value);
            out += '\n';
        }
    for (int d = 0; d < datasets.GetCount(); ++d) {
        const Cy_Dataset* dataset = datasets.GetDataset(d);
        if (!dataset)
            continue;
        out += "dataset ";
        out += dataset->GetName();
        out += '\n';
        const Cy_VariableArray& constants = dataset->GetConsts();
        for (int i = 0; i < constants.GetCount(); ++i)
            if (const Cy_Variable* constant = constants.GetAt(i)) {
                out += " constant ";
                out.append(constant->name.GetString(), size_t(constant->name.GetLength()));
                out += ' ';
                DumpValue(out, constant->value);
                out += '\n';
            }
        const int columns = dataset->GetRawColCount();
        for (int c = 0; c < columns; ++c)
            if (const Cy_ColInfo* info = dataset->GetRawColInfo(c)) {
                out += " column ";
                out.append(info->GetId().GetString(), size_t(info->GetId().GetLength()));
                out += ' ' + std::to_string(info->GetColType()) + ' ' + std::to_string(info->GetColSize()) + ' ' +
                       std::to_string(info->GetColProp()) + '\n';
            }
        for (int row = 0; row < dataset->GetRowCount(); ++row) {
            const int type = dataset->GetRowType(row);
            out += " row " + std::to_string(type);
            for (int c = 0; c < columns; ++c) {
                Cy_Variant value;
                dataset->GetColumn(row, c, value, -1);
                out += ' ';
                DumpValue(out, value);
            }
            if (type == CY_ROWTYPE_UPDATE) {
                out += " |";
                for (int c = 0; c < columns; ++c) {
                    Cy_Variant value;
                    dataset->GetOrgColumn(row, c, value, -1);
                    out += ' ';
                    DumpValue(out, value);
                }
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumdsconv ssv2bin|bin2ssv|dump IN OUT\n");
        return 1;
    }
    const std::string mode = argv[1];
    std::string input;
    if (!ReadFile(argv[2], input)) {
        std::fprintf(stderr, "lumdsconv: cannot read %s\n", argv[2]);
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    if (Load(input, variables, datasets) < 0) {
        std::fprintf(stderr, "lumdsconv: the input does not read\n");
        return 2;
    }
    if (mode == "dump") {
        const std::string text = Dump(variables, datasets);
        return WriteFile(argv[3], text.data(), text.size()) ? 0 : 1;
    }
    Cy_Buffer output;
    int written = -1;
    if (mode == "ssv2bin")
        written = CyBinStreamSave(variables, datasets, output, 65001, kAllRowTypes);
    else if (mode == "bin2ssv" || mode == "time")
        written = CySsvStreamSave(variables, datasets, output, 65001, kAllRowTypes);
    else {
        std::fprintf(stderr, "lumdsconv: unknown mode %s\n", argv[1]);
        return 1;
    }
    if (written < 0) {
        std::fprintf(stderr, "lumdsconv: the output cannot be written\n");
        return 2;
    }
    if (mode == "time")
        std::fprintf(stderr, "%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return WriteFile(argv[3], output.GetData(), size_t(output.GetLength())) ? 0 : 1;
}
