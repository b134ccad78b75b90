// Strict reads of the configuration document: a member that is missing or of the wrong kind is an error that
// names it, so a malformed document fails the activation rather than half-applying.
#pragma once
#include "engine/json/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mibble::corvel::document {

struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using engine::json::Value;

const Value& Member(const Value& object, const char* name);
std::int32_t Int(const Value& object, const char* name);
std::string Text(const Value& object, const char* name);
// A null text reads as empty.
std::string TextOrEmpty(const Value& object, const char* name);
bool Bool(const Value& object, const char* name);
// A null number reads as 0.
float Number(const Value& object, const char* name, bool nullable = false);
// An array whose elements are objects.
const Value& Objects(const Value& object, const char* name);
const Value& Object(const Value& object, const char* name);

} // namespace mibble::corvel::document
