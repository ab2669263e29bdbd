// A dictionary with two keys: `table[first][second] = value`.
#pragma once

#include <map>

namespace velmora {

template <class Key1, class Key2, class Value>
class MultiKeyDictionary {
public:
    // The inner dictionary, made on first use.
    std::map<Key2, Value>& operator[](const Key1& key1) { return inner_[key1]; }

    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto found = inner_.find(key1);
        return found != inner_.end() && found->second.contains(key2);
    }

private:
    std::map<Key1, std::map<Key2, Value>> inner_;
};

}  // namespace velmora
