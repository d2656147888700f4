/*
 * Turns the command line into one run of the game, or into a language check that ends before any
 * application is built. Options are parsed first, then the folders and the input recording are
 * checked, and a problem found on the way leaves through Refuse. The exit code is 2 for a refusal,
 * otherwise what the language check or the application's run returns.
 */
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Application.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "LaunchCheck.h"
#include "Localization/LanguageChecker.h"
#include "platform/DataFolder.h"
#include "platform/FolderSource.h"

namespace {

/// A command line that cannot be used: one line saying why, then the usage, and exit code 2.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "cindervault: %s\n%s", why.c_str(), app::Usage().c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) return Refuse(parsed.error);
    if (parsed.options.help) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    if (parsed.options.dataDir) {
        if (const std::string why = app::LaunchCheck::Data(cv::FolderSource(*parsed.options.dataDir)); !why.empty())
            return Refuse("--data " + parsed.options.dataDir->string() + ": " + why);
    }
    // An empty value means the game's own data, looked up under "Languages"; a given folder is
    // itself the root to check. SetRoot has to come first, since the empty case reads through
    // DataFolder::Source.
    if (parsed.options.checkLanguages) {
        if (parsed.options.dataDir) cv::DataFolder::SetRoot(*parsed.options.dataDir);
        if (!parsed.options.checkLanguages->empty())
            return Localization::LanguageChecker::Check(cv::FolderSource(*parsed.options.checkLanguages), "", std::cout);
        return Localization::LanguageChecker::Check(cv::DataFolder::Source(), "Languages", std::cout);
    }
    if (parsed.options.shots)
        if (const std::string why = app::LaunchCheck::ShotsFolder(*parsed.options.shots); !why.empty())
            return Refuse(why);
    app::InputScript script;
    std::string input;
    if (parsed.options.input) {
        input = "--input " + parsed.options.input->string() + ": ";
        script = app::InputScript::Load(*parsed.options.input);
        if (!script.error.empty()) return Refuse(input + script.error);
    }
    // A recording's scene wins over the command line's, so a bad one is refused by its line.
    const std::string scene = script.start.scene.value_or(parsed.options.scene);
    const std::string sceneSource =
        script.start.scene ? input + "line " + std::to_string(script.start.sceneLine) + ": scene " : "--scene ";
    int code;
    {
        app::Application application(std::move(parsed.options), std::move(script));
        // The known scenes come from the application, so the name can only be checked once it is
        // built.
        if (const std::string why = app::LaunchCheck::Scene(scene, application.Scenes()); !why.empty())
            return Refuse(sceneSource + scene + ": " + why);
        code = application.Run();
    }
    // The block above has already destroyed the application, so its destructor runs before SDL
    // shuts down.
    SDL_Quit();
    return code;
}
