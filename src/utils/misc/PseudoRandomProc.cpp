#include "utils/misc/PseudoRandomProc.h"

namespace mibble::utils {

// A miss shrinks the divisor in Threshold: at a chance of 0.25 it climbs 0.25, 0.33, 0.44 and
// passes 1 on the sixth roll.
bool PseudoRandomProc::Proc(float chance)
{
    bool success = chance > 0 && static_cast<float>(_random.Uniform()) <= Threshold(chance);
    _prevChance = success ? 1 : (1 - chance) * _prevChance;
    return success;
}

} // namespace mibble::utils
