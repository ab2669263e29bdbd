// The border between the engine and a handler: an exception ends that handler only.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace velmora {

// The name of a type as it is written in the source.
std::string ReadableName(const std::type_info& type);

// Logs the exception being handled, naming the class and the handler that it escaped from.
void LogCurrentException(const std::type_info& owner, std::string_view handler) noexcept;

template <class Handler>
void RunGuarded(const std::type_info& owner, std::string_view name, Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        LogCurrentException(owner, name);
    }
}

}  // namespace velmora
