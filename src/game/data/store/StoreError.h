// What the store throws when a stored value can't be read. A bad argument is a std::invalid_argument instead.
#pragma once

#include <stdexcept>

namespace velmora {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text is not base64, or not the number or GUID that it should be.
struct FormatError : StoreError {
    using StoreError::StoreError;
};

// The ciphertext is damaged, or was made under another key.
struct CipherError : StoreError {
    using StoreError::StoreError;
};

}  // namespace velmora
