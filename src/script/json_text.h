#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/** @brief `text` as a JSON string, quotes included (control bytes escaped, other bytes as they are). */
std::string jsonString(std::string_view text);

/** @brief A value read from JSON text: null, true/false, a number, a string, an array or an object. */
struct JsonNode {
    using Array = std::vector<JsonNode>;
    using Object = std::map<std::string, JsonNode, std::less<>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    /** @brief The member `name` of an object; nullptr when this is no object or has no such member. */
    const JsonNode* member(std::string_view name) const;
    /** @brief The string this holds; nothing for any other value. */
    std::optional<std::string> text() const;
};

/** @brief JSON that cannot be read; the text says where. */
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/** @brief Reads one JSON value (with blanks around it); JsonError for anything else. */
JsonNode parseJsonNode(std::string_view text);
