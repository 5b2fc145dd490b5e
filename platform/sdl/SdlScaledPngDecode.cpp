// Reads a PNG file straight into a smaller picture, row by row.
#include "platform/sdl/SdlScaledPngDecode.h"

#include "platform/sdl/SdlEdgeBleed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

namespace platform_sdl {

namespace {

constexpr int kChannels = 4; // RGBA, 8 bits each after the reader's transforms

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// libpng reports errors by a long jump back into the function that set it; the functions
// that call it below hold nothing that needs destroying, so the jump skips no destructor.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    char error[200] = "";
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

void keepError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Reads the header and asks for 8-bit RGBA rows. False on a broken file; interlaced is set
// for a file whose rows come in passes (it cannot be read row by row).
bool readHeader(Reader& reader, FILE* file, png_uint_32& width, png_uint_32& height,
                bool& interlaced) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    png_init_io(reader.png, file);
    png_set_sig_bytes(reader.png, 8);
    png_read_info(reader.png, reader.info);
    width = png_get_image_width(reader.png, reader.info);
    height = png_get_image_height(reader.png, reader.info);
    interlaced = png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE;
    const png_byte colour = png_get_color_type(reader.png, reader.info);
    png_set_expand(reader.png); // palette, grey below 8 bits and tRNS into plain channels
    png_set_strip_16(reader.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(reader.png);
    }
    png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(reader.png, reader.info);
    return png_get_rowbytes(reader.png, reader.info) == width * kChannels;
}

// Adds a file row's pixels to the picture's columns, by the share of each file pixel that
// falls into each column (scale = picture columns per file column): colour premultiplied by
// alpha (0..1), alpha itself last.
void spreadRow(const png_byte* row, int fileWidth, int width, float* into) {
    const double scale = static_cast<double>(width) / fileWidth;
    for (int i = 0; i < fileWidth; ++i) {
        const png_byte* pixel = row + i * kChannels;
        const float alpha = pixel[3] / 255.0f;
        const double start = i * scale;
        const int x = std::min(static_cast<int>(start), width - 1);
        const float first = static_cast<float>(std::min(x + 1.0, start + scale) - start);
        const float second = static_cast<float>(scale) - first;
        float* target = into + x * kChannels;
        for (int c = 0; c < 3; ++c) {
            target[c] += first * pixel[c] * alpha;
        }
        target[3] += first * alpha;
        if (second > 0.0f && x + 1 < width) {
            for (int c = 0; c < 3; ++c) {
                target[kChannels + c] += second * pixel[c] * alpha;
            }
            target[kChannels + 3] += second * alpha;
        }
    }
}

// Turns a finished row of sums into RGBA32 pixels (colour 0 where nothing is visible).
void writeRow(const float* sums, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const float* sum = sums + x * kChannels;
        const float alpha = std::min(sum[3], 1.0f);
        for (int c = 0; c < 3; ++c) {
            out[x * kChannels + c] =
                alpha > 0.0f
                    ? static_cast<std::uint8_t>(std::min(255.0f, std::round(sum[c] / sum[3])))
                    : 0;
        }
        out[x * kChannels + 3] = static_cast<std::uint8_t>(std::round(alpha * 255.0f));
    }
}

// Reads every row, spreading each over the (at most two) picture rows it falls into, and
// writes each picture row as soon as no later file row reaches it. sums holds three rows:
// the row being summed, the one after it and the file row spread over the columns.
bool readRows(Reader& reader, int fileWidth, int fileHeight, png_byte* row, float* sums,
              SDL_Surface& picture) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    const int width = picture.w;
    const int height = picture.h;
    const size_t rowSums = static_cast<size_t>(width) * kChannels;
    const double scale = static_cast<double>(height) / fileHeight;
    // The picture row a file row starts in, and the rows done once it is read, agree on
    // rounding: a file row always starts in the first row not written yet.
    const auto rowAt = [&](int y) { return static_cast<int>(y * scale + 1e-9); };
    int written = 0;
    float* current = sums;
    float* next = sums + rowSums;
    float* spread = sums + 2 * rowSums;
    for (int y = 0; y < fileHeight; ++y) {
        png_read_row(reader.png, row, nullptr);
        const double start = y * scale;
        const float first = static_cast<float>(std::min(written + 1.0 - start, scale));
        const float second = static_cast<float>(scale) - first;
        std::fill(spread, spread + rowSums, 0.0f);
        spreadRow(row, fileWidth, width, spread);
        for (size_t i = 0; i < rowSums; ++i) {
            current[i] += first * spread[i];
            next[i] += second * spread[i];
        }
        const int done = y + 1 == fileHeight ? height : std::min(height, rowAt(y + 1));
        while (written < done) {
            writeRow(current, width,
                     static_cast<std::uint8_t*>(picture.pixels) + written * picture.pitch);
            std::swap(current, next);
            std::fill(next, next + rowSums, 0.0f);
            ++written;
        }
    }
    png_read_end(reader.png, nullptr);
    return true;
}

// An open PNG with its header read: the state of one read.
struct OpenPng {
    std::unique_ptr<FILE, FileCloser> file;
    Reader reader;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool interlaced = false;
};

// Opens the file and reads its header. False with no error for a file that is not a PNG (or
// cannot be read: the general loader says which), false with the error for a broken one.
bool openPng(const std::string& fullPath, OpenPng& png, std::string& error) {
    png.file.reset(std::fopen(fullPath.c_str(), "rb"));
    png_byte signature[8];
    if (!png.file ||
        std::fread(signature, 1, sizeof signature, png.file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return false;
    }
    Reader& reader = png.reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, keepError, ignoreWarning);
    reader.info = reader.png ? png_create_info_struct(reader.png) : nullptr;
    if (!reader.info) {
        error = "out of memory";
        return false;
    }
    if (!readHeader(reader, png.file.get(), png.width, png.height, png.interlaced)) {
        error = reader.error[0] ? reader.error : "unsupported PNG pixel layout";
        return false;
    }
    return true;
}

// Reads every row of a picture at the file's own size straight into it.
bool readRowsWhole(Reader& reader, SDL_Surface& picture) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    for (int y = 0; y < picture.h; ++y) {
        png_read_row(reader.png, static_cast<png_bytep>(picture.pixels) + y * picture.pitch,
                     nullptr);
    }
    png_read_end(reader.png, nullptr);
    return true;
}

} // namespace

int scaledPictureSide(int fileSide, float scale) {
    return std::max(1, static_cast<int>(std::lround(fileSide * scale)));
}

bool readablePngSize(const std::string& fullPath, int& width, int& height) {
    OpenPng png;
    std::string error;
    if (!openPng(fullPath, png, error) || png.interlaced) {
        return false;
    }
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    return true;
}

std::string decodePngInto(const std::string& fullPath, SDL_Surface& picture) {
    OpenPng png;
    std::string error;
    if (!openPng(fullPath, png, error) || png.interlaced) {
        return error.empty() ? "not a PNG file read row by row" : error;
    }
    const int fileWidth = static_cast<int>(png.width);
    const int fileHeight = static_cast<int>(png.height);
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32 || picture.w > fileWidth ||
        picture.h > fileHeight || picture.w <= 0 || picture.h <= 0) {
        return "the picture does not fit the file";
    }
    bool read = false;
    if (picture.w == fileWidth && picture.h == fileHeight) {
        read = readRowsWhole(png.reader, picture);
    } else {
        std::vector<png_byte> row(static_cast<size_t>(fileWidth) * kChannels);
        std::vector<float> sums(3 * static_cast<size_t>(picture.w) * kChannels, 0.0f);
        read = readRows(png.reader, fileWidth, fileHeight, row.data(), sums.data(), picture);
    }
    if (!read) {
        return png.reader.error;
    }
    bleedIntoTransparentPixels(picture);
    return "";
}

ScaledPng decodeScaledPng(const std::string& fullPath, float scale) {
    ScaledPng decoded;
    int fileWidth = 0;
    int fileHeight = 0;
    {
        OpenPng png;
        if (!openPng(fullPath, png, decoded.error) || png.interlaced) {
            return decoded; // not a PNG read here, or a broken one (error)
        }
        fileWidth = static_cast<int>(png.width);
        fileHeight = static_cast<int>(png.height);
    }
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, scaledPictureSide(fileWidth, scale),
                                                      scaledPictureSide(fileHeight, scale), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!picture) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    decoded.error = decodePngInto(fullPath, *picture);
    if (!decoded.error.empty()) {
        return decoded;
    }
    decoded.fileWidth = fileWidth;
    decoded.fileHeight = fileHeight;
    decoded.surface = std::move(picture);
    return decoded;
}

} // namespace platform_sdl
