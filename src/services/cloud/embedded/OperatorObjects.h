// Objects of the operators' buckets that the embedded cloud makes on first request instead of reading them from the
// folder that ships with the game: those that are made from the game's own content, and of which there are too many to
// ship. A deployment's buckets hold the same objects, written out beforehand.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class OperatorObjects {
public:
    // The object under that key, or nothing when there is none or it can't be made.
    using Source = std::function<std::optional<std::string>(std::string_view key)>;

    // Makes the launch's bucket of that name one whose objects come from `source`. Puts into it are refused.
    static void Provide(std::string bucket, Source source);
    // The launch's source for that bucket, or null.
    static const Source* Find(std::string_view bucket);

private:
    std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace velmora
