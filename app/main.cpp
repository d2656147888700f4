#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Application.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "Localization/LanguageChecker.h"
#include "platform/DataFolder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "cindervault: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    if (parsed.options.checkLanguages) {
        if (parsed.options.dataDir) cv::DataFolder::SetRoot(*parsed.options.dataDir);
        std::filesystem::path dir = *parsed.options.checkLanguages;
        if (dir.empty()) dir = cv::DataFolder::Root() / "Languages";
        return Localization::LanguageChecker::Check(dir, std::cout);
    }
    app::InputScript script;
    if (parsed.options.input) {
        script = app::InputScript::Load(*parsed.options.input);
        if (!script.error.empty()) {
            std::fprintf(stderr, "cindervault: %s: %s\n", parsed.options.input->string().c_str(), script.error.c_str());
            return 2;
        }
    }
    int code;
    {
        app::Application application(std::move(parsed.options), std::move(script));
        code = application.Run();
    }
    SDL_Quit();
    return code;
}
