// Hunts crashes, leaks and unbounded work in the command-line walk and the
// list splitter: the input is an argument vector, its arguments separated
// by zero bytes. Nothing is checked against the disk, so no input makes a
// folder.
#include "lumemit/driver/EmitOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments{"lumemit"};
    std::string current;
    for (size_t i = 0; i < size && arguments.size() < 256; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    arguments.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    lumemit::ResetOptions();
    (void)lumemit::ReadArguments(int(argv.size()), argv.data());
    const lumemit::EmitOptions& options = lumemit::Options();
    (void)lumemit::SplitOptionList(options.fileList);
    (void)lumemit::SplitOptionList(options.themeList);
    (void)lumemit::ChooseMode();
    return 0;
}
