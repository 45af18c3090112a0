#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// Arrays through the JSON serializer, which writes objects only: an array travels as an object
// with the single member "Items", for example {"Items":[1,2,3]}. T needs the serializer's
// to_json and from_json.
class JsonUtilityArrays {
public:
    JsonUtilityArrays() = delete;

    template <typename T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The items of the wrapper in the text; none when the text is no JSON object with an "Items"
    // member of elements of T.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        const nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
        if (value.is_discarded() || !value.is_object()) return std::nullopt;
        const auto items = value.find("Items");
        if (items == value.end() || !items->is_array()) return std::nullopt;
        try {
            Wrapper<T> wrapper;
            wrapper.Items = items->template get<std::vector<T>>();
            return wrapper.Items;
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    // Compact text, or indented by four spaces per level with prettyPrint.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper{array};
        nlohmann::ordered_json value = nlohmann::ordered_json::object();
        value["Items"] = wrapper.Items;
        return prettyPrint ? value.dump(4) : value.dump();
    }
};

} // namespace game
