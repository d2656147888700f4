// What a phone's activity does, on the desktop: load the game's shared library and call its SDL_main
// with the command line. A port's build is tried by building the game so and starting it through this.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Found beside this program (its run path is its own folder), as the activity finds libmain.so
    // among the package's libraries.
    void* game = dlopen("libmain.so", RTLD_NOW | RTLD_LOCAL);
    if (!game) {
        std::fprintf(stderr, "cindervault: the game's library does not load: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(game, "SDL_main"));
    if (!entry) {
        std::fprintf(stderr, "cindervault: the game's library has no SDL_main: %s\n", dlerror());
        return 1;
    }
    // The library stays loaded: its objects live until the process ends.
    return entry(argc, argv);
}
