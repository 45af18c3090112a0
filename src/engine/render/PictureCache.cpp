/*
 * Maps each path to a weak reference, so Find yields null once the last owner is gone, and Add
 * then overwrites the expired entry.
 */
#include "engine/render/PictureCache.h"

#include "engine/render/Picture.h"

namespace engine {

PictureCache& PictureCache::Get() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Picture> PictureCache::Find(const std::string& path) const {
    auto it = _loaded.find(path);
    return it == _loaded.end() ? nullptr : it->second.lock();
}

void PictureCache::Add(const std::string& path, const std::shared_ptr<Picture>& picture) { _loaded[path] = picture; }

} // namespace engine
