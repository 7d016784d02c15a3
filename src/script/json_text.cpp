/*
 * Writes text as a JSON string and reads JSON text into a JsonNode tree with a recursive-descent
 * reader. The reader keeps a single byte offset into the text. value looks at the next byte and
 * hands off to object, array, string, the three literals or number. Each of these advances the
 * offset past what it read and calls value again for nested items. Malformed input raises
 * JsonError naming the 1-based byte where reading stopped.
 */
#include "script/json_text.h"

#include "platform/number_conversions.h"

#include <cstdio>

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                // Eight bytes hold the six characters of the escape and the terminator.
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

const JsonNode* JsonNode::member(std::string_view name) const
{
    const auto* object = std::get_if<Object>(&value);
    if (object == nullptr)
        return nullptr;
    // The map's transparent comparator std::less<> lets a string_view be looked up without
    // building a std::string.
    const auto found = object->find(name);
    return found == object->end() ? nullptr : &found->second;
}

std::optional<std::string> JsonNode::text() const
{
    if (const auto* held = std::get_if<std::string>(&value))
        return *held;
    return std::nullopt;
}

namespace {

class JsonNodeReader {
  public:
    explicit JsonNodeReader(std::string_view text) : text_(text) {}

    JsonNode whole()
    {
        JsonNode read = value();
        skipBlanks();
        // Trailing blanks are allowed, but anything else after the top value fails, so "1 2" is
        // rejected.
        if (at_ != text_.size())
            fail("text after the value");
        return read;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const
    {
        // at_ counts from 0, so one is added to report the byte counting from 1.
        throw JsonError("JSON: " + what + " at byte " + std::to_string(at_ + 1));
    }

    void skipBlanks()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n'))
            ++at_;
    }

    bool take(std::string_view word)
    {
        // substr clamps at the end of the text, so a word running past the end simply does not
        // match.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    JsonNode value()
    {
        skipBlanks();
        if (at_ == text_.size())
            fail("a value is missing");
        const char c = text_[at_];
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"')
            return {string()};
        if (take("null"))
            return {nullptr};
        if (take("true"))
            return {true};
        if (take("false"))
            return {false};
        // Anything unrecognised falls to number, which fails on a byte that cannot be part of a
        // number.
        return {number()};
    }

    JsonNode object()
    {
        // Steps over the '{' that value saw.
        ++at_;
        JsonNode::Object members;
        skipBlanks();
        if (take("}"))
            return {members};
        while (true) {
            skipBlanks();
            if (at_ == text_.size() || text_[at_] != '"')
                fail("a member name is missing");
            std::string name = string();
            skipBlanks();
            if (!take(":"))
                fail("':' is missing");
            // A repeated member name keeps the value read last.
            members[name] = value();
            skipBlanks();
            if (take("}"))
                return {members};
            if (!take(","))
                fail("',' or '}' is missing");
        }
    }

    JsonNode array()
    {
        ++at_;
        JsonNode::Array items;
        skipBlanks();
        if (take("]"))
            return {items};
        while (true) {
            // value skips its own leading blanks; a trailing comma before ']' reaches number and
            // fails there as "not a value".
            items.push_back(value());
            skipBlanks();
            if (take("]"))
                return {items};
            if (!take(","))
                fail("',' or ']' is missing");
        }
    }

    std::string string()
    {
        ++at_;
        std::string read;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            // A backslash as the very last byte leaves the loop, and the unclosed-string check
            // below reports it.
            if (c == '\\') {
                if (at_ == text_.size())
                    break;
                c = text_[at_++];
                switch (c) {
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'u': {
                    // Only the escapes of control bytes this program writes.
                    const std::string digits(text_.substr(at_, 4));
                    at_ += 4;
                    // The digits are read as hexadecimal and kept as a single byte.
                    c = static_cast<char>(std::stoi(digits, nullptr, 16));
                    break;
                }
                // Any other escaped byte, such as '"', '\\' or '/', stands for itself.
                default:
                    break;
                }
            }
            read += c;
        }
        if (!take("\""))
            fail("a string is not closed");
        return read;
    }

    double number()
    {
        const std::size_t start = at_;
        // Gathers the longest run of bytes that can occur in a number; readCNumber then decides
        // whether the run is one, e.g. "1.5e3" reads as 1500.
        while (at_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)
            ++at_;
        const std::optional<double> read = readCNumber(text_.substr(start, at_ - start));
        // An empty run, as at a letter or a stray ']', also fails here.
        if (start == at_ || !read)
            fail("not a value");
        return *read;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

JsonNode parseJsonNode(std::string_view text)
{
    return JsonNodeReader(text).whole();
}
