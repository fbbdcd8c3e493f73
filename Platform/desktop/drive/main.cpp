// quillaby-drive: the game without a window, played from standard input. Answers go to standard output, one
// line of JSON per command; everything else the game prints goes to standard error.

#include "drive/Driver.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

bool parseSize(const std::string& text, int& width, int& height)
{
    std::smatch match;
    static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
    if (!std::regex_match(text, match, pattern)) {
        return false;
    }
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return width > 0 && height > 0;
}

// Keeps standard output for the answers alone: whatever else writes to it lands on standard error.
FILE* takeStandardOutput()
{
    std::fflush(stdout);
    int answers = dup(STDOUT_FILENO);
    if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        return nullptr;
    }
    return fdopen(answers, "w");
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Plays Quillaby from a script: one command a line on standard input, one JSON answer a line on "
                 "standard output."};
    DriveOptions options;
    std::string size = "640x960";
    app.add_option("--size", size, "frame size in pixels, WxH")->capture_default_str();
    app.add_option("--seed", options.seed, "random seed")->capture_default_str();
    app.add_option("--data", options.data, "folder for writable/ and storage/ (default: a temporary folder)");
    app.add_option("--resources", options.resources, "baked resources folder");
    app.add_option("--promo-url", options.promoUrl, "promotion server address");
    app.add_option("--picture-url", options.pictureUrl, "promotion picture address");
    CLI11_PARSE(app, argc, argv);
    if (!parseSize(size, options.width, options.height)) {
        std::cerr << "quillaby-drive: --size takes WxH, for example 640x960.\n";
        return 2;
    }

    FILE* answers = takeStandardOutput();
    if (!answers) {
        std::cerr << "quillaby-drive: cannot keep standard output for the answers.\n";
        return 1;
    }
    Driver driver;
    std::string error;
    if (!driver.launch(options, error)) {
        std::cerr << "quillaby-drive: " << error << "\n";
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string answer = driver.run(line);
        std::fprintf(answers, "%s\n", answer.c_str());
        std::fflush(answers);
    }
    driver.shutdown();
    std::fclose(answers);
    return 0;
}
