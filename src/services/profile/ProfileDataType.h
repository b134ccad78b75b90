// The fields of the child's profile.
#pragma once
#include "engine/json/Record.h"

namespace mibble::services::profile {

enum class ProfileDataType { Name = 0, Age = 1, WordsCount = 2, Gender = 3 };
MIBBLE_ENUM(ProfileDataType, Name, Age, WordsCount, Gender)

} // namespace mibble::services::profile
