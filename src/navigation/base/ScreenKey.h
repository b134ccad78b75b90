// The key of one showing of a screen: a random identifier in the usual 8-4-4-4-12 form.
#pragma once
#include <random>
#include <string>

namespace mibble::navigation {

// Each navigator draws from its own seeded generator, so runs repeat exactly.
std::string NewScreenKey(std::mt19937_64& random);

} // namespace mibble::navigation
