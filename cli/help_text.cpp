/*
 * Holds the program's fixed texts as string literals, whose adjacent pieces the compiler joins
 * into one, so the returned views stay valid for the whole run. In cli/main.cpp, main writes the
 * usage text to standard error after a usage mistake, and Run writes the help and version texts to
 * standard output.
 */
#include "cli/help_text.h"

namespace vintrel {

std::string_view UsageText()
{
    // The text carries its own final "\n", because Write in cli/main.cpp adds nothing.
    return "Usage: vintrel-turns [--locale] [F AE BS U D | -f F -a AE -b BS -u U -d D | --batch [FILE]]\n"
           "Try 'vintrel-turns --help' for more information.\n";
}

std::string_view HelpText()
{
    // Nothing ties this text to the code. The option names must be kept in step by hand with
    // kValueOptions and TakeLongOption, the defaults with ParameterTable, and the exit statuses
    // with the constants in cli/main.cpp.
    return "Usage: vintrel-turns [--locale] F AE BS U D\n"
           "  or:  vintrel-turns [--locale] [OPTION]...\n"
           "  or:  vintrel-turns [--locale] --batch [FILE]\n"
           "Print the number of primary turns N = (D*U)/((f*Ae)*Bs) of a gate-drive\n"
           "transformer, to 15 significant digits, exactly as Vintrel's window shows it.\n"
           "\n"
           "  -f, --frequency=F  operating frequency in kHz (default 100)\n"
           "  -a, --area=AE      core cross-section Ae in mm^2 (default 51)\n"
           "  -b, --flux=BS      flux density amplitude Bs in mT (default 300)\n"
           "  -u, --voltage=U    supply voltage in V (default 12)\n"
           "  -d, --duty=D       duty factor (default 0.5)\n"
           "      --batch        read one design per line from FILE, or standard input\n"
           "                     when FILE is absent or -, and write each line back\n"
           "                     with its turn count or its error appended\n"
           "      --locale       read and write numbers with the decimal separator of\n"
           "                     LC_NUMERIC instead of '.'\n"
           "      --help         display this help and exit\n"
           "      --version      output version information and exit\n"
           "\n"
           "A value that starts with '-' and a digit is a value, not an option.\n"
           "In batch mode the five fields are separated by commas, semicolons or tabs:\n"
           "the first of them found on the first line decides. A first line of\n"
           "non-numbers is a header and gains the column N; blank lines pass unchanged.\n"
           "\n"
           "Exit status: 0 when every turn count was computed, 1 when a value is not a\n"
           "number or the arithmetic failed (in batch mode: when any line failed), 2 for\n"
           "a usage mistake or a file that cannot be read.\n";
}

// VINTREL_VERSION and VINTREL_COPYRIGHT must expand to string literals, since they are joined to
// their neighbours at compile time; a bare 1.0 would not compile.
std::string_view VersionText()
{
    // The copyright line comes from LICENSE, through the build.
    return "vintrel-turns (Vintrel) " VINTREL_VERSION "\n" VINTREL_COPYRIGHT "\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vintrel
