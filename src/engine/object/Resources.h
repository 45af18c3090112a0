#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

// An object template: code that fills a fresh root object, as a template file would.
struct ObjectTemplate {
    std::string Name;
    std::function<void(GameObject& root)> Build;
};

// Object templates registered under resource paths ("Prefabs/<category>/<name>", windows,
// panels), and the game's text resources.
class Resources {
public:
    static void RegisterTemplate(const std::string& path, std::function<void(GameObject& root)> build);
    // The template at the path, or none.
    static const ObjectTemplate* Load(const std::string& path);

    // A copy of the template named "<name>(Clone)", under `parent` or at the root of the active
    // scene. Its components wake once the whole copy is built.
    static GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);

    // A text resource by name: the file <data folder>/<name>.json, or <name> itself when it has
    // an extension. None when it cannot be read.
    static std::optional<std::string> LoadText(const std::string& name);

};

} // namespace engine
