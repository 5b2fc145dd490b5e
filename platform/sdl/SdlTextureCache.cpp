// Picture files turned into renderer textures.
#include "platform/sdl/SdlTextureCache.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlEdgeBleed.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace platform_sdl {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SurfacePtr SdlTextureCache::decode(const std::string& fullPath, std::string& error) {
    SurfacePtr loaded(IMG_Load(fullPath.c_str()));
    SurfacePtr picture;
    if (loaded) {
        picture.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) {
        error = IMG_GetError(); // SDL keeps the error per thread
        return nullptr;
    }
    bleedIntoTransparentPixels(*picture);
    return picture;
}

SdlTextureCache::Picture SdlTextureCache::store(const std::string& fullPath, SurfacePtr decoded,
                                                const std::string& error) {
    Entry entry;
    if (decoded) {
        entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, decoded.get()));
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
    } else {
        engine::logError("render", "cannot load the picture %s: %s", fullPath.c_str(),
                         decoded ? SDL_GetError() : error.c_str());
    }
    const Entry& stored = _textures.emplace(fullPath, std::move(entry)).first->second;
    return {stored.texture.get(), stored.width, stored.height};
}

SdlTextureCache::~SdlTextureCache() = default;

SdlTextureCache::Picture SdlTextureCache::picture(const std::string& fullPath) {
    const auto found = _textures.find(fullPath);
    if (found != _textures.end()) {
        return {found->second.texture.get(), found->second.width, found->second.height};
    }
    std::string error;
    SurfacePtr decoded = decode(fullPath, error);
    return store(fullPath, std::move(decoded), error);
}

void SdlTextureCache::preload(const std::vector<std::string>& fullPaths) {
    struct Job {
        std::string path;
        SurfacePtr surface;
        std::string error;
        SDL_Thread* thread = nullptr;
    };
    std::vector<Job> jobs;
    jobs.reserve(fullPaths.size()); // the workers hold pointers to their jobs
    for (const std::string& path : fullPaths) {
        const bool queued = std::any_of(jobs.begin(), jobs.end(),
                                        [&path](const Job& job) { return job.path == path; });
        if (!queued && !_textures.count(path)) {
            jobs.push_back({path, nullptr, {}, nullptr});
        }
    }
    // SDL's own threads, so that SDL frees what a worker's error message left behind.
    const auto work = [](void* data) {
        auto* job = static_cast<Job*>(data);
        job->surface = decode(job->path, job->error);
        return 0;
    };
    for (Job& job : jobs) {
        job.thread = SDL_CreateThread(work, "decode", &job);
        if (!job.thread) {
            work(&job); // no thread to spare: decode it here
        }
    }
    for (Job& job : jobs) {
        if (job.thread) {
            SDL_WaitThread(job.thread, nullptr);
        }
        store(job.path, std::move(job.surface), job.error);
    }
}

} // namespace platform_sdl
