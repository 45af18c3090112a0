/*
 * Keeps object templates by path in a table held by the run's services, builds copies of them, and
 * reads text files from the data folder. A copy is made by running the template's Build on a new
 * root inside a registry build.
 */
#include "engine/object/Resources.h"

#include <map>

#include "engine/Engine.h"
#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/io/AssetFiles.h"
#include "engine/system/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace {
struct TemplateTable {
    std::map<std::string, ObjectTemplate> Templates;
};

std::map<std::string, ObjectTemplate>& Templates() { return RunServices::Current().Get<TemplateTable>().Templates; }
} // namespace

void Resources::RegisterTemplate(const std::string& path, std::function<void(GameObject& root)> build) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name is what follows the last slash: "Prefabs/Props/Lamp" gives "Lamp". Registering a
    // path again replaces the template behind pointers that Load gave out.
    Templates()[path] = ObjectTemplate{name, std::move(build)};
}

const ObjectTemplate* Resources::Load(const std::string& path) {
    const auto it = Templates().find(path);
    return it == Templates().end() ? nullptr : &it->second;
}

GameObject& Resources::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    ObjectRegistry& registry = Engine::Current()->GetObjects();
    registry.BeginBuild();
    GameObject& root = CreateGameObject(objectTemplate.Name + "(Clone)", parent);
    try {
        if (objectTemplate.Build) objectTemplate.Build(root);
    } catch (...) {
        // The build must be closed on this path too, or the depth would stay above zero and later
        // components would never wake.
        registry.EndBuild();
        throw;
    }
    registry.EndBuild();
    return root;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // A dot anywhere in the name counts as an extension: "notes" reads notes.json, "notes.txt"
    // reads itself.
    const bool hasExtension = name.find('.') != std::string::npos;
    const std::string path = Application::DataPath() + "/" + name + (hasExtension ? "" : ".json");
    return AssetFiles::Read(path).Text;
}

namespace services {
void MakeObjectTemplates(RunServices& services) { services.Make<TemplateTable>(); }
} // namespace services

} // namespace engine
