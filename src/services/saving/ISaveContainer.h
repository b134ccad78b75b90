// A save package: one live value that its holders read and write directly and the saving service stores.
#pragma once

namespace mibble::services::saving {

template <typename T> class ISaveContainer {
public:
    virtual ~ISaveContainer() = default;
    T Item{};
};

} // namespace mibble::services::saving
