// Picture files turned into renderer textures.
#include "platform/sdl/SdlTextureCache.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlEdgeBleed.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform_sdl {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SurfacePtr SdlTextureCache::decode(const std::string& fullPath, std::string& error) {
    SurfacePtr picture(IMG_Load(fullPath.c_str()));
    // A PNG with alpha decodes straight into the format textures are made from: no copy.
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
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

SdlTextureCache::~SdlTextureCache() {
    finishDecoding(); // the workers write into their jobs until they end
}

SdlTextureCache::Picture SdlTextureCache::picture(const std::string& fullPath) {
    const auto found = _textures.find(fullPath);
    if (found != _textures.end()) {
        return {found->second.texture.get(), found->second.width, found->second.height};
    }
    const auto decoding = _decoding.find(fullPath);
    if (decoding != _decoding.end()) {
        const std::unique_ptr<Decode> decode = std::move(decoding->second);
        _decoding.erase(decoding);
        return adopt(*decode);
    }
    std::string error;
    SurfacePtr decoded = decode(fullPath, error);
    return store(fullPath, std::move(decoded), error);
}

SdlTextureCache::Picture SdlTextureCache::adopt(Decode& decode) {
    if (decode.thread) {
        SDL_WaitThread(decode.thread, nullptr);
        decode.thread = nullptr;
    }
    return store(decode.path, std::move(decode.surface), decode.error);
}

void SdlTextureCache::preload(const std::vector<std::string>& fullPaths) {
    // SDL's own threads, so that SDL frees what a worker's error message left behind.
    const auto work = [](void* data) {
        auto* job = static_cast<Decode*>(data);
        job->surface = decode(job->path, job->error);
        SDL_AtomicSet(&job->done, 1);
        return 0;
    };
    for (const std::string& path : fullPaths) {
        if (_textures.count(path) || _decoding.count(path)) {
            continue;
        }
        auto job = std::make_unique<Decode>();
        job->path = path;
        job->thread = SDL_CreateThread(work, "decode", job.get());
        if (!job->thread) {
            work(job.get()); // no thread to spare: decode it here
        }
        _decoding.emplace(path, std::move(job));
    }
}

void SdlTextureCache::adoptDecoded() {
    for (auto it = _decoding.begin(); it != _decoding.end();) {
        if (SDL_AtomicGet(&it->second->done) == 0) {
            ++it;
            continue;
        }
        adopt(*it->second);
        it = _decoding.erase(it);
    }
}

void SdlTextureCache::finishDecoding() {
    for (auto& [path, job] : _decoding) {
        adopt(*job);
    }
    _decoding.clear();
}

} // namespace platform_sdl
