#include "engine/render/gl/Context.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>

#include <SDL.h>
#include <malloc.h>

#include "engine/render/Display.h"

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps memory for good, and once it is unloaded that looks like a leak. So it stays loaded, and real leaks still
// show. These live here so that every program that draws is linked with them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

// The driver loads LLVM, whose thread-local variables glibc keeps in a block it allocates with malloc when a thread
// first touches them. The runtime watches __tls_get_addr to learn each such block, and where one starts 16 bytes past
// a page it takes the 16 bytes before it for a header that old glibc put there. With our malloc those are the heap's
// own chunk header, so the block seems to start at the id of the stack that allocated it, a small number, and the leak
// check at exit dies reading there ("Tracer caught signal 11"). Only one chunk in 256 of LLVM's size sits so, and which
// one the block gets shifts with what was allocated before, so this is rare. Not watching costs nothing: every chunk
// that the loader allocates is a root of the leak check anyway (use_ld_allocations), so what such a block points to is
// still reachable and real leaks still show. Runtimes from GCC 14 and Clang 17 on ask the heap where the block starts,
// and no longer take the loader's chunks for roots, so they keep watching.
#if defined(__clang__) ? __clang_major__ < 17 : __GNUC__ < 14
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif

namespace velmora {
namespace {

// SDL's video is one for the process, while launches may run on several threads.
std::recursive_mutex videoMutex;

// A software rasteriser takes megabytes for each frame's binned triangles and hands them back at its end. Left to
// itself, the C heap returns that to the system each time and the next frame faults it in again, page by page, which
// cost more than a millisecond of every battle frame. So the heap keeps what it has, up to a bound.
void keepFrameMemory() {
    constexpr int kKept = 256 << 20;       // bytes free at the top of the heap before it gives any back
    constexpr int kOwnMapping = 32 << 20;  // bytes from which a block gets a mapping of its own
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_TRIM_THRESHOLD, kKept);
        mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    });
}

std::string withReason(std::string message) {
    message = message + " (" + SDL_GetError() + ")";
    std::ranges::replace(message, '\n', ' ');
    return message;
}

bool isDriverNamed() {
    const char* name = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return name && *name;
}

// Null leaves the choice to SDL. Outside a session Wayland can't work, and would print a complaint of its own.
const char* windowDrivers() {
    const bool mayBeWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    const bool isLinux = std::string_view(SDL_GetPlatform()) == "Linux";
    return isLinux && !mayBeWayland && !isDriverNamed() ? "x11,kmsdrm" : nullptr;
}

}  // namespace

Context::Context(const std::optional<WindowRequest>& window) : hasWindow_(window.has_value()) {
    const std::lock_guard lock(videoMutex);
    startVideo();
    openSurface(window.value_or(WindowRequest{.size = {16, 16}}));
    isSoftware_ = IsSoftware();
    if (isSoftware_) keepFrameMemory();
}

Context::~Context() {
    close();
}

void Context::startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hasWindow_ ? "0" : "1");
    const char* drivers = hasWindow_ ? windowDrivers() : "offscreen";
    if (drivers) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (drivers) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoStarted_) fail(withReason("there is no display to draw on"));

    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (hasWindow_ && showsNothing && !isDriverNamed()) fail("there is no display to open a window on");
}

void Context::openSurface(const WindowRequest& request) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn in targets of our own, and only copied to the window

    const Uint32 kind = hasWindow_ ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.size.x,
                               request.size.y, SDL_WINDOW_OPENGL | kind);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail(withReason("OpenGL ES 3.0 is not available"));
    if (hasWindow_) SDL_GL_SetSwapInterval(1);
}

void Context::fail(const std::string& message) {
    close();
    throw DisplayError(message);
}

void Context::close() {
    const std::lock_guard lock(videoMutex);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Context::IsSoftware() const {
    constexpr std::array kRasterisers{"llvmpipe", "softpipe", "SwiftShader", "Software"};
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(kRasterisers, [&](const char* known) { return name.find(known) != name.npos; });
}

bool Context::IsMinimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

PixelSize Context::WindowSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// The heap keeps what a software rasteriser frees, for its next frame; every few seconds what has stayed unused since,
// such as what building the scene took, goes back to the system.
void Context::Swap() {
    constexpr int kSwapsBetweenTrims = 300;
    SDL_GL_SwapWindow(window_);
    if (isSoftware_ && ++swaps_ % kSwapsBetweenTrims == 0) malloc_trim(0);
}

}  // namespace velmora
