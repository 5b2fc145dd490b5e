// Persistable's file side, through engine::FileUtils.
#include "Classes/shell/Persistable.h"

#include "engine/files/FileUtils.h"

namespace {

// The writable folder, then "/" and the name (without doubling a slash the folder ends in).
std::string pathInWritableFolder(const std::string& name) {
    std::string path = engine::FileUtils::getInstance().getWritablePath();
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path + name;
}

} // namespace

bool Persistable::save(const std::string& name) {
    return engine::FileUtils::getInstance().writeValueMapToFile(toValueMap(),
                                                                pathInWritableFolder(name));
}

bool Persistable::load(const std::string& name) {
    return fromValueMap(
        engine::FileUtils::getInstance().getValueMapFromFile(pathInWritableFolder(name)));
}
