/*
 * Opens a plug-in library with dlopen, resolving all its symbols at once and keeping them local.
 * It finds the entry point under VSTPluginMain, or else main, and calls it on request. The effect
 * descriptor it returns must be non-null and carry the expected magic. Every failure becomes a
 * ToolError that names the path the user gave.
 */
#include "plugin_library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "tool_error.h"

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// dlerror() starts with the path it was given; the message names it already.
std::string loaderMessage(const std::string& loadedPath) {
    const char* error = dlerror();
    std::string message = error != nullptr ? error : "unknown loader error";
    const std::string prefix = loadedPath + ": ";
    // Strips only a leading "path: "; with loadedPath "./x.so", a message "./x.so: reason" becomes
    // "reason".
    if (message.compare(0, prefix.size(), prefix) == 0) {
        message.erase(0, prefix.size());
    }
    return message;
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) : path_(path) {
    struct stat status {};
    // stat follows links, so a link to a directory is refused by the check below as well.
    if (::stat(path.c_str(), &status) != 0) {
        throw ToolError("cannot load plug-in " + quoted(path) + ": " + std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        throw ToolError("cannot load plug-in " + quoted(path) + ": it is a directory");
    }
    // Without a slash dlopen would search the library path instead of
    // opening the file the user named.
    const std::string loadedPath = path.find('/') == std::string::npos ? "./" + path : path;
    handle_ = dlopen(loadedPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        throw ToolError("cannot load plug-in " + quoted(path) + ": " + loaderMessage(loadedPath));
    }
    void* symbol = dlsym(handle_, "VSTPluginMain");
    if (symbol == nullptr) {
        symbol = dlsym(handle_, "main");
    }
    if (symbol == nullptr) {
        // Closed here because the destructor does not run when the constructor throws.
        dlclose(handle_);
        throw ToolError("plug-in " + quoted(path) + " has no entry point (neither VSTPluginMain nor main)");
    }
    entry_ = reinterpret_cast<EntryPoint>(symbol);
}

PluginLibrary::~PluginLibrary() { dlclose(handle_); }

AEffect* PluginLibrary::createEffect(audioMasterCallback host) const {
    AEffect* effect = entry_(host);
    if (effect == nullptr) {
        throw ToolError("plug-in " + quoted(path_) + " made no effect: its entry point returned null");
    }
    if (effect->magic != kEffectMagic) {
        throw ToolError("plug-in " + quoted(path_) + " is not a VST 2 effect: its descriptor's magic is not 'VstP'");
    }
    return effect;
}
