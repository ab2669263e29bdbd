// Content by path. The content floor says how each thing is made; it is built on first use and kept for the launch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace velmora {

// Each type has its own paths: a Mesh and a Texture may both be called "Jib/010".
class Resources {
public:
    // Given what follows the prefix in the path; answers null when it has no such thing.
    template <class T>
    using Maker = std::function<std::shared_ptr<T>(std::string_view rest)>;

    // Answers for every path that starts with `prefix`. Where several prefixes match, the longest is asked.
    template <class T>
    static void AddFamily(std::string prefix, Maker<T> make) {
        addFamily(typeid(T), std::move(prefix), [make = std::move(make)](std::string_view rest) {
            return std::const_pointer_cast<std::remove_const_t<T>>(make(rest));
        });
    }

    // Answers for one path.
    template <class T>
    static void Add(std::string path, std::function<std::shared_ptr<T>()> make) {
        AddFamily<T>(std::move(path),
                     [make = std::move(make)](std::string_view rest) { return rest.empty() ? make() : nullptr; });
    }

    // Null when there is no such resource.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(load(typeid(T), path));
    }

    // Forgets what nothing else refers to; it will be built again if it is asked for.
    static void ReleaseUnused();

private:
    static void addFamily(std::type_index type, std::string prefix, Maker<void> make);
    static std::shared_ptr<void> load(std::type_index type, std::string_view path);
};

}  // namespace velmora
