// lumemit: the generator's entry and its usage text. The IDE starts the
// program with the project to generate and, with -Q, the number of the
// host socket its log records go to; a user may run it by hand. The exit
// code is 0 after a run in which no file failed and after the usage; it is
// 1 when the program cannot start, when a check or the start-up refused
// the run or its mode stopped with nothing generated, and when the run's
// failure counter is not 0 at its end. Those lines, and one line for each
// file that failed (its path, line and reason), also go to standard error.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/driver/GenerationRun.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/units/ProjectUnits.h"
#include "platform/codepage/Country.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// An option's description lines (the second and third may be absent).
struct OptionEntry {
    const char* lines[3];
};

struct UsageLanguage {
    const char* usage;
    const char* introduction;
    OptionEntry options[10];
};

const char* const kColumns[10] = {
    "-A <target ADL path>", "-O <output directory>", "-P <project name>", "-B <library directory>", "-AO",
    "-S <serviceid>", "-F <path1>,[<path2>,...]", "-T <themeid1>,[<themeid2>,...]", "-L <path>", "-H",
};

const UsageLanguage kEnglish = {
    "How to use: lumemit -A -O [args...]",
    "The following commands can be used.",
    {
        {{"Specifiy the targeted ADL path of Application to generate.", "This option must be entered."}},
        {{"Specify the output path where generate files are stored.",
          "Automatically generate a route if the specified path does not exist.", "This option must be entered."}},
        {{"Specify the name of a project where generated files are saved.",
          "The project name will be added to the output directory to serve as a path for saving files.",
          "If a project name is not entered, the JADL file name entered in the target ADL path is used "
          "automatically."}},
        {{"Specify the path to the library files needed to generate files.",
          "If the path is not entered, the default library files in the path where \"lumetra\" is installed "
          "are used."}},
        {{"Only used to generate JADL files.",
          "Can be changed to the application(ADL) path of the lumetra executable files.",
          "Note : Can not be used in combination with -S, -F, -T."}},
        {{"Specify the Service Prefix ID to generate.",
          "Can specify only Service Prefix IDs defined in TypeDefinition.",
          "Note : Can not be used in combination with -AO, -F, -T."}},
        {{"Specify a list of paths of files to generate.",
          "Separated by a comma or semicolon when multiple inputs exist.",
          "Note : Can not be used in combination with -AO, -S, -T."}},
        {{"Specify the Theme ID to generate.", "Separated by a comma or semicolon when multiple inputs exist.",
          "Note : Can not be used in combination with -AO, -S, -F."}},
        {{"Specify the log file path to save the generator process.",
          "Automatically generate a route if the specified path does not exist.",
          "Creating a log file may increase generator processing time."}},
        {{"Provide the help for \"lumemit\"."}},
    },
};

const UsageLanguage kKorean = {
    "사용법: lumemit -A -O [args...]",
    "아래와 같은 명령어를 입력 받습니다.",
    {
        {{"Generate할 Application의 Target ADL 경로를 지정합니다.", "이 옵션은 반드시 입력되어야 합니다."}},
        {{"Generate된 파일이 저장될 Output 경로를 지정합니다.",
          "지정된 경로가 존재하지 않는 경우 자동으로 경로를 생성합니다.", "이 옵션은 반드시 입력되어야 합니다."}},
        {{"Generate된 파일을 저장할 프로젝트명을 지정합니다.",
          "입력된 프로젝트명은 -O의 입력값에 추가되어 파일이 저장될 경로로 지정됩니다.",
          "입력하지 않으면 -A에 입력된 JADL 파일명이 프로젝트명으로 자동 지정됩니다."}},
        {{"Generate에 필요한 라이브러리 파일들이 있는 경로를 지정합니다.",
          "입력하지 않으면 \"lumetra\"가 설치된 경로에 있는 기본 라이브러리 파일을 사용합니다."}},
        {{"JADL 파일만 Generate할 때 사용합니다.", "lumetra 실행파일의 application(ADL) 경로도 변경합니다.",
          "주의 : -S, -F, -T 와 같이 사용할 수 없습니다."}},
        {{"Generate할 Service Prefix ID를 지정합니다.",
          "TypeDefinition에서 정의한 Service Prefix ID만 지정할 수 있습니다.",
          "주의 : -AO, -F, -T와 같이 사용할 수 없습니다."}},
        {{"Generate할 파일 경로 목록을 지정합니다.", "복수 입력시 ','(Comma) 또는 ';'(Semicolon)으로 구분합니다.",
          "주의 : -AO, -S, -T 와 같이 사용할 수 없습니다."}},
        {{"Generate할 Theme ID를 지정합니다.", "복수 입력시 ','(Comma) 또는 ';'(Semicolon)으로 구분합니다.",
          "주의 : -AO, -S, -F 와 같이 사용할 수 없습니다."}},
        {{"Generate 진행 과정을 저장할 로그 파일의 경로를 지정합니다.",
          "지정된 경로가 존재하지 않는 경우 자동으로 경로를 생성합니다.",
          "로그 파일 생성시 Generate 수행 시간이 증가할 수 있습니다."}},
        {{"\"lumemit\" 명령어에 관한 도움말을 제공합니다."}},
    },
};

const UsageLanguage kJapanese = {
    "使い方: lumemit -A -O [args...]",
    "以下のようなコマンドが入力されます。",
    {
        {{"GenerateするアプリケーションのTarget ADLパスを指定します.",
          "このオプションは, 必ず入力される必要があります."}},
        {{"Generateされたファイルが保存されるOutputパスを指定します.",
          "指定されたパスが存在しない場合, 自動的にパスを作成します.",
          "このオプションは, 必ず入力される必要があります."}},
        {{"Generateされたファイルを保存するプロジェクト名を指定します.",
          "入力されたプロジェクト名は-Oの入力値に追加され, ファイルが保存されるパスとして指定されます.",
          "入力しない場合は, -Aに入力されたJADLファイル名がプロジェクト名に自動的に指定されます."}},
        {{"Generateに必要なライブラリファイルがあるパスを指定します.",
          "入力しないと, \"lumetra\"がインストールされたパスにあるデフォルトライブラリファイルを使用します."}},
        {{"JADLファイルのみGenerateするときに使用します.", "lumetra実行ファイルのapplication(ADL)パスも変更します.",
          "注意：-S、-F、-Tと一緒に使用することができません。"}},
        {{"GenerateするService Prefix IDを指定します。",
          "TypeDefinitionで定義したService Prefix IDのみを指定することができます。",
          "注意：-AO、-F、-Tと一緒に使用することができません。"}},
        {{"Generateするファイルのパスのリストを指定します。", "複数の入力時 ','(Comma)または ';'(Semicolon)で区切ります。",
          "注意：-AO、-S、-Tと一緒に使用することができません。"}},
        {{"GenerateするTheme IDを指定します。", "複数の入力時 ','(Comma)または ';'(Semicolon)で区切ります。",
          "注意：-AO、-S、-Fと一緒に使用することができません。"}},
        {{"Generateの進行過程を保存するログファイルのパスを指定します。",
          "指定されたパスが存在しない場合、自動的にパスを作成します。",
          "ログファイルの作成時にGenerate実行時間が増加することがあります。"}},
        {{"\"lumemit\"コマンドのヘルプ情報を提供します。"}},
    },
};

// The usage text of a country (82 Korean, 81 Japanese, else English):
// each option's first line is a blank, the option column padded to 31
// characters and its first description; further lines are indented 32.
std::string BuildUsageText(int country)
{
    const UsageLanguage& language = country == 82 ? kKorean : country == 81 ? kJapanese : kEnglish;
    std::string text = std::string(language.usage) + "\n" + language.introduction + "\n";
    for (int i = 0; i < 10; ++i) {
        std::string column = kColumns[i];
        column.resize(31, ' ');
        const OptionEntry& entry = language.options[i];
        text += " " + column + entry.lines[0] + "\n";
        for (int line = 1; line < 3 && entry.lines[line]; ++line)
            text += std::string(32, ' ') + entry.lines[line] + "\n";
    }
    return text;
}

void WriteOut(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The start: a program started with a standard descriptor closed would
// hand that number to the first file it opens; each closed one is held on
// /dev/null instead.
bool StartProgram()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened >= 0)
                ::close(opened);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int country = plat::UserCountryCode();
    if (!StartProgram()) {
        WriteOut("심각한 오류: MFC를 초기화하지 못했습니다.\n");
        return 1;
    }
    // --verbose, the one option of the program's own beside the
    // generator's set, adds the component libraries' registry notes.
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--verbose") == 0)
            CySetRegistryNotes(true);
        else
            arguments.push_back(argv[i]);
    }
    const int parsed = lumemit::ParseCommandLine(int(arguments.size()), arguments.data());
    bool refused = parsed == lumemit::kParseStop;
    if (parsed == lumemit::kParseRun) {
        lumemit::ProjectUnits units;
        lumemit::GenerationContext& context = lumemit::TheContext();
        context.units = &units;
        refused = !lumemit::RunGeneration(context) || context.fail > 0;
        lumemit::EngineUnits::Finish(context);
        context.units = nullptr;
    }
    else if (parsed == lumemit::kParseUsage) {
        WriteOut(BuildUsageText(country));
        // Arguments the program cannot run with fail the start, after the
        // usage, with the line that names the fault.
        const Cy_XString& fault = lumemit::Options().usageFault;
        if (!fault.IsEmpty()) {
            lumemit::LogRefusal(lumemit::kLogError, "%s\n", fault.GetString());
            refused = true;
        }
    }
    lumemit::SendEndRecord();
    return refused ? 1 : 0;
}
