// The title and body of one reminder, as remote configuration lists them.
#pragma once
#include "engine/json/Record.h"

#include <string>

namespace mibble::services::notification {

struct NotificationTextItem {
    std::string Title;
    std::string Text;
};
MIBBLE_RECORD(NotificationTextItem, Title, Text)

} // namespace mibble::services::notification
