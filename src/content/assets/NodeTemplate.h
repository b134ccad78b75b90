// A packaged object template: builds its node tree under a parent and hands its components their collaborators
// from the container it is given.
#pragma once
#include <functional>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::content::assets {

struct NodeTemplate {
    std::function<engine::Node&(engine::Node& parent, engine::Container& container)> build;
};

} // namespace mibble::content::assets
