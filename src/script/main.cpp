// specdesk-script SCRIPT [ARG...]: runs the window's start-up with ARG... as the command line, then the
// user actions of SCRIPT ("-" for standard input) against the same handlers, without a display.
// specdesk-script SCRIPT --each FILE... [--out DIR] [--jobs N] [--shard K/N] [--window X1 X2] [--params CSV]
// [--catalogue FILE] [--keep none|results|all] [--resume] [--timeout S] [--files-from LIST]: the same once
// per file.
// specdesk-script --merge-catalogues OUT IN...: the catalogues of several batches in one.
// specdesk-script --commands: the manual's list of every command, as HTML.

#include "app/command_list.h"
#include "script/batch_command.h"
#include "script/batch_options.h"
#include "script/headless_session.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: specdesk-script SCRIPT [ARG...]   (SCRIPT \"-\" reads standard input)\n"
                 "       specdesk-script SCRIPT --each FILE... [--out DIR] [--jobs N] [--shard K/N] "
                 "[--window X1 X2]\n"
                 "           [--params TABLE.csv] [--catalogue FILE] [--keep none|results|all] [--resume] "
                 "[--timeout S] [--files-from LIST]\n"
                 "       specdesk-script --merge-catalogues OUT IN...\n"
                 "       specdesk-script --commands   (the list of every command, as HTML)\n";
    return ScriptFaulty;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    if (commandLine.size() == 1 && commandLine.front() == "--commands") {
        std::cout << programCommandListHtml();
        return 0;
    }
    if (commandLine.front() == "--merge-catalogues")
        return runMergeCataloguesCommand(commandLine, std::cerr);
    if (isBatchCommandLine(commandLine)) {
        const int status = runBatchCommand(commandLine, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
        if (status > BatchStoppedBySignal) {
            // The summary is out; now end as the signal ends a program, so the caller sees it.
            std::cout.flush();
            std::signal(status - BatchStoppedBySignal, SIG_DFL);
            std::raise(status - BatchStoppedBySignal);
        }
        return status;
    }

    const std::string scriptName = commandLine.front();
    const std::vector<std::string> arguments(commandLine.begin() + 1, commandLine.end());
    std::ifstream scriptFile;
    if (scriptName != "-") {
        std::error_code error;
        if (!std::filesystem::is_directory(scriptName, error))
            scriptFile.open(scriptName, std::ios::binary);
        if (!scriptFile.is_open()) {
            std::cerr << "specdesk-script: cannot read the script \"" << scriptName << "\"\n";
            return ScriptFaulty;
        }
    }
    std::istream& script = scriptName == "-" ? std::cin : scriptFile;

    HeadlessSession session([](const std::string& line) { std::cout << line << std::endl; },
                            DriveMapping::fromEnvironment());
    return session.startAndRun(arguments, script, std::cerr, {}, scriptFolderOf(scriptName));
}
