// Picture files turned into renderer textures.
#include "platform/sdl/SdlTextureCache.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlEdgeBleed.h"
#include "platform/sdl/SdlScaledPngDecode.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace platform_sdl {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    // When the renderer cannot be queried this stays false, and pictures take the route through a
    // separate surface.
    _lendsPixels =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::Target SdlTextureCache::lockedTarget(const std::string& fullPath,
                                                      float scale) const {
    Target target;
    // An empty target is a normal answer, not an error: startDecode sees no texture in it and has
    // the file decoded into a surface.
    if (!_lendsPixels || !readablePngSize(fullPath, target.fileWidth, target.fileHeight)) {
        return target;
    }
    const int width = scaledPictureSide(target.fileWidth, scale);
    const int height = scaledPictureSide(target.fileHeight, scale);
    target.texture = {SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STREAMING, width, height),
                      SDL_DestroyTexture};
    void* pixels = nullptr;
    int pitch = 0;
    // SDL chooses the pitch, which may be more than width * 4 bytes, so the surface below is built
    // with it rather than with a computed row length.
    if (!target.texture || SDL_LockTexture(target.texture.get(), nullptr, &pixels, &pitch) != 0) {
        target.texture.reset(); // decoded into a picture of its own instead
        return target;
    }
    // This surface borrows the locked memory and does not own it, so it must be gone before the
    // texture is unlocked.
    target.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                           SDL_PIXELFORMAT_RGBA32));
    // The texture goes too: the decode job tests only the texture before it dereferences the
    // pixels, so the two are either both set or both empty.
    if (!target.pixels) {
        SDL_UnlockTexture(target.texture.get());
        target.texture.reset();
    }
    return target;
}

SdlTextureCache::Decoded SdlTextureCache::decode(const std::string& fullPath, float scale) {
    Decoded decoded;
    if (scale < 1.0f) {
        ScaledPng scaled = decodeScaledPng(fullPath, scale);
        // With neither a surface nor an error the file was not one for the row reader, and it
        // falls through to SDL_image. An error ends here, without a second try.
        if (scaled.surface || !scaled.error.empty()) {
            decoded.surface = std::move(scaled.surface);
            decoded.fileWidth = scaled.fileWidth;
            decoded.fileHeight = scaled.fileHeight;
            decoded.error = std::move(scaled.error);
            return decoded;
        }
    }
    // Other files, and pictures kept at full size, are decoded whole.
    SurfacePtr picture(IMG_Load(fullPath.c_str()));
    // A PNG with alpha decodes straight into the format textures are made from: no copy.
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface. If it fails, the pointer becomes
        // null and the check below reports it, since IMG_GetError reads SDL's own error.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) {
        decoded.error = IMG_GetError(); // SDL keeps the error per thread
        return decoded;
    }
    // Taken before the shrink below, because callers give texture regions in the file's pixels.
    decoded.fileWidth = picture->w;
    decoded.fileHeight = picture->h;
    // Comes before the stretch, whose linear filter mixes neighbouring pixels, the colours of
    // transparent ones included.
    bleedIntoTransparentPixels(*picture);
    // Rounded to the nearest pixel and never 0: 101 pixels at 0.75 give 75.75, so 76; 1 pixel at
    // 0.25 gives 0, raised to 1.
    const int width = std::max(1, static_cast<int>(std::lround(picture->w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture->h * scale)));
    if (width < picture->w || height < picture->h) {
        SurfacePtr scaled(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // If the smaller surface cannot be made or filled, the full-size picture is kept: it costs
        // memory but still draws correctly.
        if (scaled && SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) == 0) {
            picture = std::move(scaled); // the file's pixels go at once
        }
    }
    decoded.surface = std::move(picture);
    return decoded;
}

SdlTextureCache::Picture SdlTextureCache::storeFilled(const std::string& fullPath, Target target,
                                                      const std::string& error) {
    // The surface points into the locked pixels, so it is dropped first; unlocking then hands the
    // written pixels to the texture.
    target.pixels.reset();
    SDL_UnlockTexture(target.texture.get());
    Entry entry;
    if (error.empty()) {
        // Ownership passes between two pointer types with different deleters, hence release and
        // reset. On an error the texture stays in target and is destroyed with it on return.
        entry.texture.reset(target.texture.release());
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = target.fileWidth;
        entry.height = target.fileHeight;
    } else {
        engine::logError("render", "cannot load the picture %s: %s", fullPath.c_str(),
                         error.c_str());
    }
    // A failure is stored as well, as an entry without a texture; picture() and preload() find it
    // and leave the file alone. Emplace would keep an older entry, but callers come here only for
    // paths not yet stored.
    const Entry& stored = _textures.emplace(fullPath, std::move(entry)).first->second;
    return {stored.texture.get(), stored.width, stored.height};
}

SdlTextureCache::Picture SdlTextureCache::store(const std::string& fullPath, Decoded decoded) {
    Entry entry;
    if (decoded.surface) {
        // Uses the renderer, so it belongs on the renderer's thread, never in a decode job.
        entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, decoded.surface.get()));
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = decoded.fileWidth;
        entry.height = decoded.fileHeight;
    } else {
        // A surface without a texture means the upload failed just now on this thread; otherwise
        // the reason is the text the decode brought along from its own thread.
        engine::logError("render", "cannot load the picture %s: %s", fullPath.c_str(),
                         decoded.surface ? SDL_GetError() : decoded.error.c_str());
    }
    const Entry& stored = _textures.emplace(fullPath, std::move(entry)).first->second;
    return {stored.texture.get(), stored.width, stored.height};
}

void SdlTextureCache::setScale(float scale) {
    scale = std::min(scale, 1.0f);
    // Larger scales were cut to 1 above, so asking for 1.5 while at 1 changes nothing.
    if (scale <= 0.0f || scale == _scale) {
        return;
    }
    // Jobs in flight were started at the old scale. Storing them first puts them among the
    // textures dropped below; otherwise they would arrive later at the wrong size.
    finishDecoding();
    _scale = scale;
    std::vector<std::string> loaded;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.texture) {
            loaded.push_back(it->first);
            // Destroys the texture, so a pointer obtained from picture() before this call must not
            // be used after it.
            it = _textures.erase(it);
        } else {
            ++it; // a failed picture is not tried again
        }
    }
    preload(loaded);
}

SdlTextureCache::~SdlTextureCache() {
    finishDecoding(); // the workers write into their jobs until they end
}

SdlTextureCache::Picture SdlTextureCache::picture(const std::string& fullPath) {
    const auto found = _textures.find(fullPath);
    if (found != _textures.end()) {
        return {found->second.texture.get(), found->second.width, found->second.height};
    }
    std::unique_ptr<Decode> decode;
    const auto decoding = _decoding.find(fullPath);
    if (decoding != _decoding.end()) {
        // Taken out of the map before it is adopted, so adoptDecoded cannot store the same job
        // again.
        decode = std::move(decoding->second);
        _decoding.erase(decoding);
    } else {
        decode = startDecode(fullPath, false); // drawn now: no worker to wait for
    }
    return adopt(*decode);
}

SdlTextureCache::Picture SdlTextureCache::adopt(Decode& decode) {
    // No thread means the job already ran in startDecode. Waiting also frees the thread, so the
    // handle is cleared and never waited for twice.
    if (decode.thread) {
        SDL_WaitThread(decode.thread, nullptr);
        decode.thread = nullptr;
    }
    if (decode.target.texture) {
        return storeFilled(decode.path, std::move(decode.target), decode.targetError);
    }
    return store(decode.path, std::move(decode.decoded));
}

std::unique_ptr<SdlTextureCache::Decode> SdlTextureCache::startDecode(const std::string& path,
                                                                      bool onWorker) {
    // SDL's own threads, so that SDL frees what a worker's error message left behind.
    const auto work = [](void* data) {
        auto* job = static_cast<Decode*>(data);
        if (job->target.texture) {
            job->targetError = decodePngInto(job->path, *job->target.pixels);
        } else {
            job->decoded = decode(job->path, job->scale);
        }
        // Set last: once adoptDecoded reads a nonzero value, the results above are complete.
        SDL_AtomicSet(&job->done, 1);
        return 0;
    };
    auto job = std::make_unique<Decode>();
    job->path = path;
    job->scale = _scale;
    // Creating and locking the texture happens here, on the calling thread; the worker only writes
    // into its pixels.
    job->target = lockedTarget(path, _scale);
    // The worker keeps this raw pointer. The job lives on the heap, so its address holds while the
    // owning pointer moves into the map.
    job->thread = onWorker ? SDL_CreateThread(work, "decode", job.get()) : nullptr;
    if (!job->thread) {
        work(job.get()); // here (no thread to spare, or no reason to use one)
    }
    return job;
}

void SdlTextureCache::preload(const std::vector<std::string>& fullPaths) {
    for (const std::string& path : fullPaths) {
        // A path listed twice starts one decode: the second time it is found in _decoding.
        if (!_textures.count(path) && !_decoding.count(path)) {
            _decoding.emplace(path, startDecode(path, true));
        }
    }
}

void SdlTextureCache::adoptDecoded() {
    for (auto it = _decoding.begin(); it != _decoding.end();) {
        if (SDL_AtomicGet(&it->second->done) == 0) {
            ++it;
            continue;
        }
        // Still joins the thread, but that has nothing left to do except return.
        adopt(*it->second);
        it = _decoding.erase(it);
    }
}

void SdlTextureCache::finishDecoding() {
    // Adopting touches only _textures, so the loop over _decoding stays valid; the finished jobs
    // are cleared together afterwards.
    for (auto& [path, job] : _decoding) {
        adopt(*job);
    }
    _decoding.clear();
}

} // namespace platform_sdl
