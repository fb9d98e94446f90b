// The usage text of lumminify in its three languages: blocks 4003 to 4011
// in order, one line each entry, chosen by the country code.
#include "Cy_MinifyHost.h"

namespace lumrt {

namespace {

// Builds the help text as one UTF-16 string from one of three constant tables of lines. UsageText
// picks the table by country number and hands it to Join, which puts a newline after each entry
// and returns the result by value, so nothing is kept between calls. Each table has 26 entries,
// and the usage test counts 26 newlines in whichever language the program prints, so a line added
// to one table has to be added to the others and to that count.
const char16_t* const kEnglish[] = {
    u"How to use: lumminify -F -O [args...]",
    u"        lumminify -P -O [args...]",
    u"The following commands can be used.",
    u" -F <file1>,[<file2>,...]    Specify the path of files to compress.",
    u"                             Separated by a comma or semicolon when multiple inputs exist.",
    u"                             -F or -P option must be entered, but both options can not overlap.",
    u"                             Note: -F and -O must have the same order and number of files.",
    u" -P <directory>              Specify a target directory to compress.",
    u"                             -F or -P option must be entered, but both options can not overlap.",
    u"                             Note : Only one directory must be specified for -O and -P respectively.",
    u" -O <file1>,[<file2>,...]    -F used",
    u"                                 Specify the output path to save compressed files.",
    u"                                 Separated by a comma or semicolon when multiple inputs exist.",
    u"                                 Note : If -F is used, -F and -O must have the same order and number of files.",
    u" -O <directory>              -P used",
    u"                                 Specify the output path to save compressed files.",
    u"                                 Note : If -P is used, only one directory must be specified for -O and -P respectively.",
    u"                             Automatically generate a route if the specified path does not exist.",
    u"                             This option must be entered.",
    u"                             Note : If -F is used, -F and -O must have the same order and number of files.",
    u" -S <string>                 Specify the suffix in the name of a compressed file.",
    u" -Shrink                     Obfuscate a variable name.",
    u"                             The eval function is included in the process of obfuscating a variable name.",
    u" -IgnoreEval                 Exclude the eval function in the process of obfuscating a variable name.",
    u"                             Note: To use this option, the -Shrink option must be used first.",
    u" -H                          Provide the help for \"lumminify\".",
};

// A comma must end each entry: the compiler joins two neighbouring literals without one into a
// single entry, so the table would shrink to 25 lines and still build. The u prefix makes the text
// UTF-16 whatever the console uses; turning it into output bytes is left to the caller.
const char16_t* const kKorean[] = {
    u"사용법: lumminify -F -O [args...]",
    u"        lumminify -P -O [args...]",
    u"아래와 같은 명령어를 입력 받습니다.",
    u" -F <file1>,[<file2>,...]    Compress할 파일 경로를 지정합니다.",
    u"                             복수 입력시 ','(Comma) 또는 ';'(Semicolon)으로 구분합니다.",
    u"                             -F 또는 -P 옵션은 반드시 입력되어야 하며, 중복으로 사용할 수 없습니다.",
    u"                             주의 : -F와 -O는 파일 순서와 개수가 일치해야 합니다.",
    u" -P <directory>              Compress할 디렉토리 경로를 지정합니다.",
    u"                             -F 또는 -P 옵션은 반드시 입력되어야 하며, 중복하여 사용할 수 없습니다.",
    u"                             주의 : -P와 -O는 각각 하나의 디렉토리만 지정해야 합니다.",
    u" -O <file1>,[<file2>,...]    -F로 파일을 지정한 경우",
    u"                                 Compress된 파일이 저장될 Output 경로를 지정합니다.",
    u"                                 복수 입력시 ','(Comma) 또는 ';'(Semicolon)으로 구분합니다.",
    u"                                 주의 : -F를 사용할 경우 -F와 -O는 파일 순서와 개수가 일치해야 합니다.",
    u" -O <directory>              -P로 Directory를 지정한 경우",
    u"                                 Compress된 파일이 저장될 Output 경로를 지정합니다.",
    u"                                 주의 : -P를 사용할 경우 -P와 -O는 각각 하나의 디렉토리만 지정해야 합니다.",
    u"                             지정된 경로가 존재하지 않는 경우 자동으로 경로를 생성합니다.",
    u"                             이 옵션은 반드시 입력되어야 합니다.",
    u"                             주의 : -F를 사용할 경우 -F와 -O는 파일 순서와 개수가 일치해야 합니다.",
    u" -S <string>                 Compress된 파일명에 접미사를 지정합니다.",
    u" -Shrink                     변수명을 난독화합니다.",
    u"                             변수명 난독화는 eval 함수까지 포함됩니다.",
    u" -IgnoreEval                 변수명을 난독화할 때, eval 함수는 제외합니다.",
    u"                             주의 : 이 옵션을 사용하려면 -Shrink 옵션을 먼저 사용해야 합니다.",
    u" -H                          \"lumminify\" 명령어에 관한 도움말을 제공합니다.",
};

// The leading spaces are part of the text: they set the descriptions in one column, with the lines
// under the two -O forms set in further. Keep them when the wording changes, since Join adds no
// indentation.
const char16_t* const kJapanese[] = {
    u"使い方: lumminify -F -O [args...]",
    u"        lumminify -P -O [args...]",
    u"以下のようなコマンドが入力されます。",
    u" -F <file1>,[<file2>,...]    Compressするファイルパスを指定します。",
    u"                             複数で入力時 ','(Comma)または ';'(Semicolon)で区切ります。",
    u"                             -Fまたは-Pオプションは、必ず入力する必要があり、重複して使用することができません。",
    u"                             注意：-Fと-Oは、ファイルの順序と数が一致する必要があります。",
    u" -P <directory>              Compressするディレクトリのパスを指定します。",
    u"                             -Fまたは-Pオプションは、必ず入力する必要があり、重複して使用することができません。",
    u"                             注意：-Pと-Oには、それぞれ１つのディレクトリのみを指定する必要があります。",
    u" -O <file1>,[<file2>,...]    -Fでファイルを指定した場合",
    u"                                 Compressされたファイルが保存されるOutputパスを指定します。",
    u"                                 複数で入力時 ','(Comma)または ';'(Semicolon)で区切ります。",
    u"                                 注意：-Fを使用する場合、-Fと-Oはファイルの順序と数が一致する必要があります。",
    u" -O <directory>              -Pでディレクトリを指定した場合",
    u"                                 Compressされたファイルが保存されるOutputパスを指定します。",
    u"                                 注意：-Pを使用する場合、-Pと-Oはファイルの順序と数が一致する必要があります。",
    u"                             指定されたパスが存在しない場合、自動的にパスを作成します。",
    u"                             このオプションは、必ず入力される必要があります。",
    u"                             注意：-Fを使用する場合、-Fと-Oはファイルの数が一致する必要があります。",
    u" -S <string>                 Compressされたファイル名にサフィックスを指定します。",
    u" -Shrink                     変数名を難読化します。",
    u"                             変数名の難読化はeval関数まで含まれます。",
    u" -IgnoreEval                 変数名を難読化するとき、eval関数は除きます。",
    u"                             注意：このオプションを使用するには、-Shrinkオプションを先に使用する必要があります。",
    u" -H                          \"lumminify\"コマンドのヘルプ情報を提供します。",
};

// Takes the table by reference so that the compiler deduces N from its length; a plain pointer
// would lose the count and the range loop would not compile. A table can grow or shrink without a
// number to update here.
template <size_t N>
std::u16string Join(const char16_t* const (&lines)[N])
{
    std::u16string out;
    for (const char16_t* line : lines) {
        // Copies up to the entry's terminating zero, so an entry must not be null; an empty one
        // would still give a blank line.
        out += line;
        // The last line gets its newline too, so the text can be printed as it is.
        out += u'\n';
    }
    return out;
}

}  // namespace

// The number selects the language alone; the lines and their order are fixed by the table. The
// returned string is the caller's own.
std::u16string Cy_MinifyHost::UsageText(int country)
{
    // The usage test reaches this table with LANG=ko_KR.UTF-8, and also with LANG=C when LC_ALL
    // names that locale.
    if (country == 82)
        return Join(kKorean);
    if (country == 81)
        return Join(kJapanese);
    // Any other number, 0 included, ends here, so an unknown country still gets a full text and
    // there is no error to handle.
    return Join(kEnglish);
}

}  // namespace lumrt
