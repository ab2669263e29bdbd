#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Launch.h"

namespace velmora {
namespace {

struct Shelf {
    // A prefix sorts before its extensions, so in descending order the first match is the longest.
    std::map<std::string, Resources::Maker<void>, std::greater<>> makers;
    std::map<std::string, std::shared_ptr<void>, std::less<>> made;
};

using Shelves = std::map<std::type_index, Shelf>;

Shelves& shelves() {
    return Launch::Current().Service<Shelves>();
}

}  // namespace

void Resources::addFamily(std::type_index type, std::string prefix, Maker<void> make) {
    shelves()[type].makers[std::move(prefix)] = std::move(make);
}

std::shared_ptr<void> Resources::load(std::type_index type, std::string_view path) {
    Shelf& shelf = shelves()[type];
    if (const auto kept = shelf.made.find(path); kept != shelf.made.end()) return kept->second;

    for (const auto& [prefix, make] : shelf.makers) {
        if (!path.starts_with(prefix)) continue;
        std::shared_ptr<void> resource = make(path.substr(prefix.size()));
        if (resource) shelf.made.emplace(path, resource);
        return resource;
    }
    return nullptr;
}

void Resources::ReleaseUnused() {
    // Releasing one resource can leave those that it was made of unused.
    for (std::size_t released = 1; released > 0;) {
        released = 0;
        for (auto& [type, shelf] : shelves()) {
            released += std::erase_if(shelf.made, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

}  // namespace velmora
