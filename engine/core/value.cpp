/*
 * Reads the variant without throwing: each accessor tests the kind with get_if and, on a mismatch,
 * answers a shared empty object or a null pointer.
 */
#include "value.h"

namespace eng {

const std::string& Value::asString() const {
    // Static because the result is a reference: a local string would be destroyed on return.
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : empty;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary empty;
    const auto* dictionary = std::get_if<Dictionary>(&data_);
    return dictionary ? *dictionary : empty;
}

const Value::Array& Value::asArray() const {
    static const Array empty;
    const auto* array = std::get_if<Array>(&data_);
    return array ? *array : empty;
}

const Value* Value::find(const std::string& key) const {
    const auto* dictionary = std::get_if<Dictionary>(&data_);
    if (!dictionary) return nullptr;
    auto it = dictionary->find(key);
    return it == dictionary->end() ? nullptr : &it->second;
}

}  // namespace eng
