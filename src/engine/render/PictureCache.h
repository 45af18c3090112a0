#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Picture;

// The pictures loaded from files, by the path they were asked for, held weakly: the same path
// gives the same picture while anyone holds it, and a picture nobody holds leaves (it is read
// again when next asked for). Main thread only.
class PictureCache {
public:
    static PictureCache& Get();

    // The picture loaded from this path, when someone still holds it.
    std::shared_ptr<Picture> Find(const std::string& path) const;
    void Add(const std::string& path, const std::shared_ptr<Picture>& picture);

private:
    std::unordered_map<std::string, std::weak_ptr<Picture>> _loaded;
};

} // namespace engine
