// Value: the engine's generic value object — nothing, a string, a dictionary of values by key or
// an array of values. It is what messages from outside (the host's JSON) are turned into, so
// every accessor answers something sensible for the wrong kind instead of failing.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Value {
public:
    using Dictionary = std::map<std::string, Value>;
    using Array = std::vector<Value>;
    enum class Type { Null, String, Dictionary, Array };

    Value() = default;
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text ? text : "")) {}
    Value(Dictionary dictionary) : data_(std::move(dictionary)) {}
    Value(Array array) : data_(std::move(array)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isString() const { return type() == Type::String; }
    bool isDictionary() const { return type() == Type::Dictionary; }
    bool isArray() const { return type() == Type::Array; }

    // The string, or "" for any other kind.
    const std::string& asString() const;
    // The dictionary or array, or an empty one for any other kind.
    const Dictionary& asDictionary() const;
    const Array& asArray() const;
    // A dictionary's entry, or null when this is no dictionary or has no such key.
    const Value* find(const std::string& key) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::string, Dictionary, Array> data_;
};

}  // namespace eng
