// A small JSON reader for scene files: objects, arrays, strings (with \u escapes and surrogate
// pairs), numbers, true, false and null. Depth and size are limited because the files are data
// from outside the program; errors give the line, column and byte offset.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::json {

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Value() = default;
    static Value makeBool(bool b);
    static Value makeNumber(double n);
    static Value makeString(std::string s);
    static Value makeArray();
    static Value makeObject();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool asBool() const { return bool_; }
    double asNumber() const { return number_; }
    const std::string& asString() const { return string_; }
    const std::vector<Value>& items() const { return items_; }
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

    // An object's member, or null when absent (or when this is not an object).
    const Value* find(std::string_view key) const;

    void append(Value v) { items_.push_back(std::move(v)); }
    // A repeated key replaces the earlier value, keeping its place.
    void set(std::string key, Value v);

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
};

struct ParseError {
    std::string message;
    size_t offset = 0;
    int line = 1;
    int column = 1;
};

struct ParseLimits {
    size_t maxBytes = size_t(16) << 20;
    int maxDepth = 256;
};

std::optional<Value> parse(std::string_view text, ParseError& error, const ParseLimits& limits = {});

}  // namespace eng::json
