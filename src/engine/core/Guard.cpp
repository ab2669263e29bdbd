/*
 * Turns type names and exceptions in flight into text for the log. LogCurrentException rethrows to
 * learn what it was given, so call it only while an exception is being handled.
 */
#include "engine/core/Guard.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace velmora {

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. When it fails it returns null, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void LogCurrentException(const std::type_info& owner, std::string_view handler) noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Log::Write({LogLevel::Exception, what, fmt::format("{} {}", ReadableName(owner), handler)});
}

}  // namespace velmora
